#pragma once
// frmStatistics, "Text statistics": words, unique words, word and sentence
// lengths and characters of a text's selection, of the text up to the
// caret or of the whole text, with the list of unique words to copy or
// save.  The settings it shows are host roles "Statistics.*" that the
// program binds to its own lines; the counting is text_statistics.h's.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/core/text_statistics.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh {

class TextControl;

class frmStatistics : public QDialog, public ModalDriver<frmStatistics> {
  Q_OBJECT
 public:
  // `document` the text to count (nullptr: none open), `caption` its
  // window's caption (its full path).
  frmStatistics(TextControl *document, const QString &caption, QWidget *parent = nullptr);
  static void showModal(TextControl *document, const QString &caption, QWidget *parent = nullptr);

  // The program's save dialog for the word list: the path chosen, "" when
  // none.  Without one the option is unavailable.
  using SaveChooser = std::function<QString(QWidget *owner, const QString &proposed)>;
  static void setSaveChooser(SaveChooser chooser);
  // The program's help (shown modally); without one the option is
  // unavailable.
  static void setHelpOpener(std::function<void(QWidget *owner)> opener);
  // The program's message for a file it could not write; without one a
  // plain message names the file.
  static void setFileErrorReporter(std::function<void(const QString &path, const QString &reason)> reporter);
  // What follows a copy to the clipboard ("Copy &results", "Copy to
  // clip&board"); without one the clipboard viewer shows what was copied.
  static void setCopyNotice(std::function<void()> notice);

  QPushButton *cmdProceed, *cmdCalcWhoelText, *cmdStop, *cmdExit, *cmdHelp;
  QPushButton *cmdCopytoClipboard, *cmdUniqueWordsSelAll, *cmdUniqueWordsDiskSave;
  QCheckBox *chkCalcUniqueWords;
  QLineEdit *txtStatWordDelimiters, *txtSentenceDelimiters, *txtPunctuation, *txtLineDelimiter, *txtCommentChar;
  QListWidget *lstUniqueWords;
  QLabel *lblUniqueWordTotal;
  QPlainTextEdit *txtResults;
  QFrame *Frame3;
  QLabel *Label7, *Label8, *Label9, *Label10, *Label11;

  void cmdProceed_Click();
  void cmdCalcWhoelText_Click();
  void cmdStop_Click();
  void cmdExit_Click();
  void cmdHelp_Click();
  void cmdCopytoClipboard_Click();
  void cmdUniqueWordsSelAll_Click();
  void cmdUniqueWordsDiskSave_Click();
  bool running() const { return Running != 0; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

 private:
  void RunCount();
  QPointer<TextControl> document_;
  QString caption_;
  int Running = 0, ContinueFlag = 0, WholeTextRequest = 0;
};

}  // namespace vh
