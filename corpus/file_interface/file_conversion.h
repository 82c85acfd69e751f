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
// Tags and entities dropped (to the end when unclosed).
QByteArray stripMarkup(const QByteArray &bytes);
// A run of blanks as one; of a stretch of CR and LF bytes only the first
// CR and the first LF stay.
QByteArray removeExcessWhiteSpace(const QByteArray &bytes);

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
