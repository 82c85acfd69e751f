#pragma once
// frmCommentManage, "MS Word compatible comment": where the user writes the
// text of a new comment of the internal editor's text, or edits the text
// of the comment the caret has entered.  Formatting in the box is written
// as tags (AssignHTMLCode), never as character formatting, since a comment
// keeps plain text.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QMenuBar;
class QPushButton;
class QFrame;

namespace vh {
class TextControl;
}

namespace vh::shelver {

// The tag pair of a code (0 to 9): <I>, <B>, <U>, <S>, <SUP>, <SUB>, <H1>
// to <H4>; empty strings for any other code.
std::pair<QString, QString> commentTagPair(int code);
// The text without the tags "Clear formatting" removes: the opening and
// closing tags of italic, bold, underline and strike-through.
QString withoutCommentFormatTags(const QString &text);

// A character typed in the comment or footnote box: the tab its key-down
// handler has put in is dropped, and with "SmartQuotesWhenTyping" 1 a
// straight quote is typed as the curly one the character before asks for.
void boxKeyPress(TextControl &box, int &code);
// Alt+S of the comment and footnote boxes: the characters before and
// after the caret change places.
void swapCharactersAtCaret(TextControl &box);

class frmCommentManage : public QDialog, public ModalDriver<frmCommentManage> {
 public:
  // `editor` is the text whose current comment "Write text back" writes.
  explicit frmCommentManage(TextControl *editor, QWidget *parent = nullptr);
  // Shown modally; DialogResult 1 when the user proceeded (the box's text
  // is then in `proceeded`).
  static int showModal(TextControl *editor, const QString &commentText, QWidget *parent = nullptr,
                       QString *proceeded = nullptr);

  QMenuBar *menuBar;
  QFrame *Frame1;
  TextControl *txtComment;
  QPushButton *cmdProceed, *cmdExit, *cmdWriteBack, *cmdWordList, *cmdSelectAll, *cmdBrowser, *cmdExplorer,
      *cmdDesktop, *cmdBold, *cmdItalic, *cmdUnderline, *cmdStrikethru, *cmdUnicode, *cmdSymbols, *cmdClip,
      *cmdCopyToClip, *cmdClose;
  bool DataChanged = false;
  int DialogResult = 0;

  // The box's text at the proceed, as plain text (tags as typed).
  QString proceededText() const { return proceeded_; }
  void Proceed();
  void WriteTextBack();
  void AssignHTMLCode(int code, TextControl *target);
  void ClearFormatting();
  void SwapCharacters();
  void ExitThisLevel();
  void WordList();
  void EnterDate();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void keyDown(int &key, int &shift);
  void copyAllToClipboard();
  TextControl *editor_;
  QString proceeded_;
  bool firstActivation_ = true;
  bool mayClose_ = false;
};

// The comment the editor's caret stands in: above 0 in one, 0 after it
// left one, -1 before the first comment event.
int &currentCommentNumber();

}  // namespace vh::shelver
