#pragma once
// frmCurrentComment, "MS Word-compatible comment": one Word-compatible
// comment of a text, shown when the user clicks into it, edited in its own
// box and written back to that text's comment.  It is modeless and belongs
// to the text it was opened on: it writes only there, and it closes when
// the caret leaves the comment or the text goes.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "word_processor/annotations/annotation_tools.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class CommentBoxTools;

class frmCurrentComment : public QDialog {
 public:
  frmCurrentComment(TextControl *document, int number, QWidget *parent = nullptr);
  ~frmCurrentComment() override;
  // The window for the comment, the open one (and the comments window)
  // closed first; nullptr when the open one stayed (its question).
  static frmCurrentComment *showFor(TextControl *document, int number, QWidget *parent = nullptr);
  static frmCurrentComment *current();
  // Before `document` goes (or, with nullptr, the program): the open
  // window of that text asks about its altered comment and closes; false
  // when it stayed (Cancel, or a write-back that failed).
  static bool closeForText(TextControl *document);
  // A text's comment events open and close the window: a click into a
  // comment with nothing selected opens it, leaving the comment closes it.
  static void follow(TextControl *document, QWidget *parent);

  TextControl *txtCurrentComment = nullptr;
  QLineEdit *txtCommentNumber = nullptr, *txtCommentTime = nullptr;
  QLabel *lblCommentUser = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdWriteBack = nullptr, *cmdClose = nullptr, *cmdCopyNumber = nullptr, *cmdCopyDate = nullptr,
              *cmdCopyUser = nullptr, *cmdFootnote = nullptr, *cmdHelp = nullptr, *cmdShowAll = nullptr,
              *cmdSymbols = nullptr, *cmdUnicode = nullptr, *cmdBold = nullptr, *cmdItalic = nullptr,
              *cmdUnderline = nullptr, *cmdSelectAll = nullptr, *cmdCopyToClip = nullptr, *cmdWordList = nullptr,
              *cmdClip = nullptr, *cmdDesktop = nullptr, *cmdExplorer = nullptr, *cmdBrowser = nullptr;
  bool Changed = false;
  TextControl *document() const { return doc_; }
  int number() const { return number_; }

  // "&Write back": the box becomes the comment's text in its own text;
  // false (the box kept, and said so) when the comment is no longer there.
  bool WriteBack(bool askToClose = true);
  // Puts the line at the start of the box.
  void InsertAtStart(const QString &line);

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void reject() override;

 private:
  void boxKeyDown(int &key, int &shift);
  QPointer<TextControl> doc_;
  int number_ = 0;
  // What the comment held when it was shown or last written, to know it
  // again by.
  ShownComment shown_;
  bool activated_ = false;
  bool filling_ = true;
  std::unique_ptr<CommentBoxTools> tools_;
};

}  // namespace vh::scribe
