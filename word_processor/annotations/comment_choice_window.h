#pragma once
// frmCommentChoice, "Compose MS Word compatible comment": which of the
// comment tools to run, and a compose box in which the text of a new Word
// comment is prepared with the writing aids and handed over through the
// clipboard.  It leaves DialogStatus 1 and the choice (0 a new Word
// comment, 1 the list of Word comments, 2 the custom comment editor, 3 the
// program's own comment markers), or DialogStatus 0 on Close.  Text in
// the box that was never put on the clipboard is asked about before the
// window goes, however it came there.

#include <QDialog>
#include <memory>

#include "common/platform/system/modal_driver.h"

class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class CommentBoxTools;

// The option last chosen; kept while the program runs.
int &CommentChoice();

class frmCommentChoice : public QDialog, public ModalDriver<frmCommentChoice> {
 public:
  explicit frmCommentChoice(QWidget *parent = nullptr);
  ~frmCommentChoice() override;
  // The choice (0 to 3), or -1 when closed.
  static int ask(QWidget *parent = nullptr);

  QMenuBar *menuBar = nullptr;
  QRadioButton *optChoice[4] = {};
  TextControl *txtFootNote = nullptr;
  // "&Proceed" and "&Close".
  QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr, *cmdCopyAndClose = nullptr;
  QPushButton *cmdExplorer = nullptr, *cmdBrowser = nullptr, *cmdDesktop = nullptr, *cmdSelectAll = nullptr,
              *cmdCopyToClip = nullptr, *cmdClip = nullptr, *cmdWordList = nullptr, *cmdSymbols = nullptr,
              *cmdUnicode = nullptr, *cmdBold = nullptr, *cmdItalic = nullptr, *cmdUnderline = nullptr,
              *cmdStrikethru = nullptr;
  bool copied = false;    // the box's text is on the clipboard
  bool declined = false;  // the user said No to putting it there
  bool inserted = false;  // a tool put text into the box

  void cmdOK_Click();  // Proceed
  void CopyAndClose();
  void CloseWindow();
  int choice() const;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void putBoxOnClipboard();
  // The closing question, then the window goes (not after Cancel).
  void finish();
  void boxKeyDown(int &key, int &shift);
  std::unique_ptr<CommentBoxTools> tools_;
  bool firstActivation_ = true;
};

}  // namespace vh::scribe
