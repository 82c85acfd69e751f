#pragma once
// The link window frmShowFieldContents: the label and address of a link
// that was clicked in a text, and the ways to follow it: the user's chosen
// browser, a program from the open-with list, or the address percent-coded.

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QPoint;
class QTextEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

// The address "&Goto link" works on: trimmed, with the line feeds at its end
// taken off one by one.
QString linkToGo(const QString &text);
// Links to texts, lists, rich texts and Word files are not handed to a
// browser: their ending, in any case, is .TXT, .ASC, .LST, .RTF, .DOC or
// .DOCX.
bool linkIsForBrowser(const QString &link);
// Every character above code 125 as "%" and its code in hexadecimal
// capitals (two digits for each byte of its UTF-8 form); the others stay.
QString linkToHex(const QString &link);

// The link under a point of a text: its address and its visible text (the
// run that carries the address); false when no link is there.
bool linkAt(const QTextEdit &text, const QPoint &point, QString &label, QString &address);

// The link window for the link clicked at a point of a text, either an
// address run or a link field; false when there is no link there.
bool showLinkAt(TextControl &text, const QPoint &point, CorpusSettings &settings, QWidget *parent);
// A click on a link in the main window's text pane opens its window.
void installLinkWindowWiring(CorpusMainWindow &window);

class frmShowFieldContents : public QDialog, public ModalDriver<frmShowFieldContents> {
 public:
  frmShowFieldContents(const QString &label, const QString &link, CorpusSettings &settings,
                       QWidget *parent = nullptr);
  static void showModal(const QString &label, const QString &link, CorpusSettings &settings,
                        QWidget *parent = nullptr);

  QLineEdit *txtHyperLabel, *txtHyperLink;
  QCheckBox *chkWhichBrowser;
  QLabel *lblWhichBrowser;
  QPushButton *cmdGotoLink, *cmdGetBrowser, *cmdGetFile, *cmdAscToHex, *cmdProgramForFile, *cmdExit;
  QAction *mnuExit, *mnuGetBrowser, *mnuGetFile, *mnuAscToHex, *mnuProgram, *mnuGotoLink;

  void GotoLink();
  void GetBrowser();
  void GetFile();
  void AscToHex();
  void ProgramForFile();
  // Says a chosen browser that is not on disk, once for each browser path:
  // the message box itself gives the activation back, so a check on every
  // activation would ask again for ever.
  void CheckBrowser();

 protected:
  bool event(QEvent *event) override;

 private:
  CorpusSettings &settings_;
  std::optional<QString> browserChecked_;
  // A link a program would read as an option is never handed over.
  bool linkMayGo(const QString &link);
};

}  // namespace vh::corpus
