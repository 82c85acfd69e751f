#pragma once
// frmCommentInline: the Word-compatible comments of the active text.  It
// lists them, shows one with its replies, author and time and selects its
// range in the text, writes an edited comment back, deletes one or all,
// searches all comments, extracts them into a report, switches how the
// text highlights them and inserts the default commenter's name.  It is
// modeless and lives with its text: it closes when the text goes or
// another text becomes active.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/annotation_tools.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class CommentBoxTools;

// The comment box's contents for a comment: its text, then each reply's
// text after a blank line and its author line.  ownLength is the length
// of the comment's own text within it.
struct CommentDisplay {
  QString text;
  int ownLength = 0;
  QList<int> authorLines;  // paragraph indices of the author lines
  int ownLines = 1;
};
CommentDisplay commentDisplay(TextControl *document, int number);

class frmCommentInline : public QDialog {
 public:
  explicit frmCommentInline(TextControl *document, QWidget *parent = nullptr);
  ~frmCommentInline() override;
  // Alt+Shift+C of the document window: "No MS-Word compatible comments in
  // text." without comments, else the window (one at a time).
  static frmCommentInline *showFor(TextControl *document, QWidget *parent = nullptr);
  static frmCommentInline *current();
  // Before `document` goes (or, with nullptr, the program): the window of
  // that text asks about its edited comment and closes; false when it
  // stayed (Cancel, or a write-back that found no comment).
  static bool closeForText(TextControl *document);

  QMenuBar *menuBar;
  QListWidget *lstComments;
  TextControl *txComments, *TXTextControl1;
  QLineEdit *txtFindInAll;
  QLabel *lblReviewer, *lblTimeStamp, *lblCount, *lblLeftMargin;
  QPushButton *cmdWriteBack, *cmdRefresh, *cmdDelete, *cmdFind, *cmdClose, *cmdFindInAll, *cmdExtractAll, *cmdCommenter,
      *cmdDirLister, *cmdUnicode, *cmdDockLeft, *cmdDockRight;
  bool Changed = false;
  QString Unknown = QStringLiteral("Unknown");
  TextControl *document() const { return doc_; }

  void FillCommentList();
  // "Reread co&mments": an edited comment is asked about first (Cancel
  // keeps the edit and the list).
  void RereadComments();
  void SelectComment(int &number);
  void SelectNextComment();
  // -1 when the box is to stay as it is: Cancel, or a write-back that
  // found no comment to take it.
  int AskWriteBack(bool withCancel);
  // False, and said so, when the comment shown is no longer in the text.
  bool WriteBack();
  void DeleteComment();
  void DeleteAllComments();
  void SearchAllComments();
  void ExtractAll();
  void HideColouring();
  void InsertDefaultCommenter();
  void SetDefaultCommenter();
  void RemoveFormatTags();
  void SwapCharsAtCaret();
  void ZoomCommentBox(int step);
  void TogglePageView();
  // "&Small strings": the small strings window writes into the comment box.
  void ShowSmallStrings();
  // The comment box's own find dialog, its find-and-replace dialog.
  void FindInBox();
  void ReplaceInBox();
  // "&Word list": the selection's lines go to the word list, or the entry
  // picked there comes into the comment box.
  void WordList();
  // The clipboard viewer, retrieving into the comment box.
  void CopyPaste();
  // "&Unicode table": the symbol tables for the comment box.
  void ShowSymbolTables();
  void MoreSymbols();

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc anywhere closes as "E&xit" does, with the write-back question: the
  // dialog's own rejection would only hide the window and drop an edit.
  void reject() override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // False when the box kept an edit that could not be written back.
  bool chooseRow(int row, bool ask);
  // The shown comment's number now, 0 when it is gone.
  int shownNumber() const;
  void followTextComments();
  void boxKeyDown(int &key, int &shift);
  QPointer<TextControl> doc_;
  bool firstActivation_ = true;
  bool filling_ = false;
  bool movingCaret_ = false;  // while the window itself selects in the text
  std::unique_ptr<CommentBoxTools> tools_;
  QString replies_;  // the reply lines the box shows after the comment's text
  ShownComment shown_;  // the comment the box shows, to write back and delete
};

}  // namespace vh::scribe
