#pragma once
// frm_HTML_convert: the files of the listed folder turned into RTF or plain
// text beside them, in one batch (HTML, Word, RTF, XML).  The originals are
// never changed.  The byte and name rules are free functions.

#include <QByteArray>
#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/platform/system/modal_driver.h"
#include "common/platform/system/positional_settings.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh::corpus {

class CorpusSettings;

inline constexpr int kConversionTypeLine = 214;

// The six conversions, as the option buttons number them.
enum ConversionType { HtmlToRtf = 0, HtmlToText, WordToRtf, WordToText, RtfToText, XmlToText };

QString conversionFilterText(int type);
// The last four characters of the name, in capitals, occur in the filter.
bool isEligibleForConversion(const QString &name, const QString &filterText);
// Whether the file is converted at all (a ".DOC" passes the filter only).
bool passesConversionTest(const QString &name, int type, bool loadHtmlAsText);
// "page.htm" -> "page.RTF" or "page.TXT".
QString conversionOutputName(const QString &name, int type);
// Tags, comments and processing instructions dropped (a tag left open runs
// to the end); the text of a CDATA section kept as it stands; the five
// named entities and the numeric ones decoded.  An "&" that starts no
// entity of these, or one whose ";" never comes, stays with what follows.
QString stripMarkup(const QString &text);
// A run of blanks as one; of a stretch of CR and LF characters only the
// first CR and the first LF stay.
QString removeExcessWhiteSpace(const QString &text);
// The text of an XML file as it is written out: its encoding taken from
// the byte-order mark (UTF-8 otherwise when valid, else Windows-1252), the
// markup stripped, the white space reduced when asked; Windows-1252 when
// the result fits that code page, else UTF-8, so no character is lost.
QByteArray xmlFileAsText(const QByteArray &bytes, bool reduceWhiteSpace);
// The markup stripped from a text already read, written as xmlFileAsText
// writes it.
QByteArray xmlTextAsFile(const QString &text, bool reduceWhiteSpace);
// The text of an HTML or XML source: by its byte-order mark, else by the
// encoding it names for itself (an XML declaration's, an HTML charset),
// else UTF-8 when valid, else Windows-1252.  False with the reason when the
// bytes are no text at all, are not of the encoding they name, or name one
// that cannot be read here: such a file would be written out as garbage.
bool decodeSourceText(const QByteArray &bytes, bool xml, QString *text, QString *why);

// The converted file's bytes, read from `source` and made as the type
// writes them; false with the reason when the source could not be read.
bool convertedFileBytes(const QString &source, int type, bool reduceWhiteSpace, QByteArray *bytes, QString *error);

// Converted files saved through one WholeFileBatch, so that a run of many
// small files does not wait for the disk once a file.  `saved` hears of
// every file in the order given, with an empty reason once the file is in
// place on the disk, else with the writer's account of why it is not; a
// file counts as converted only then.  A file that could not be written with others waiting is
// tried once more alone after them (their temporaries may be what filled
// the disk), as a one-at-a-time save would have had it.
class ConversionSaves {
 public:
  using Saved = std::function<void(const QString &output, const QString &target, const QString &problem)>;
  static constexpr qsizetype kBatchFiles = 64;
  explicit ConversionSaves(Saved saved) : saved_(std::move(saved)) {}
  ~ConversionSaves() { commit(); }
  ConversionSaves(const ConversionSaves &) = delete;
  ConversionSaves &operator=(const ConversionSaves &) = delete;
  void save(const QString &output, const QString &target, const QByteArray &bytes);
  // Whether `path` is a file that waits for the disk.
  bool waitsFor(const QString &path) const { return targets_.contains(path); }
  qsizetype waiting() const { return qsizetype(pending_.size()); }
  // Puts every waiting file in place and reports each.
  void commit();

 private:
  struct Pending {
    QString output, target;
  };
  Saved saved_;
  WholeFileBatch batch_;
  std::vector<Pending> pending_;
  QSet<QString> targets_;
};

class frm_HTML_convert : public QDialog, public ModalDriver<frm_HTML_convert> {
 public:
  // folder: the listed folder; names: the entries of the visible list.
  frm_HTML_convert(CorpusSettings &settings, const QString &folder, const QStringList &names,
                   QWidget *parent = nullptr);
  // Runs the window; the names of the files written, in order.
  static QStringList open(CorpusSettings &settings, const QString &folder, const QStringList &names, QWidget *parent);

  void SelectAllFiles();
  void Proceed();
  int eligibleCount() const;
  QStringList convertedFiles() const { return converted_; }

  QListWidget *lstAllFiles = nullptr, *lstHTMLfiles = nullptr;
  QLabel *lblFilesToConvert = nullptr, *lblCurrentFile = nullptr, *lblCurrentFileNumber = nullptr;
  QRadioButton *optType[6] = {};
  QCheckBox *chkRemoveWhiteSpace = nullptr;
  QPushButton *cmdSelectAll = nullptr, *cmdProceed = nullptr, *cmdClose = nullptr;

 protected:
  // Esc and the close box stop a run as Stop does; the window stays until
  // the run has ended.
  void reject() override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void filterEligibleFiles(bool showZeroMessage);
  void runConversion();
  CorpusSettings &settings_;
  QString folder_;
  int type_ = 0;
  bool loading_ = true;
  bool running_ = false;
  bool interrupted_ = false;
  QStringList converted_;
};

}  // namespace vh::corpus
