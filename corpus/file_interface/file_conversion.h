#pragma once
// frm_HTML_convert: the files of the listed folder turned into RTF or plain
// text beside them, in one batch (HTML, Word, RTF, XML).  The originals are
// never changed.  The byte and name rules are free functions.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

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
