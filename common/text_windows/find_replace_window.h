#pragma once
// frmFindReplace, "Find and Replace": finds and replaces plain strings in
// one plain or rich-text box (a macro box, the text editor window's text)
// through the box's own find with the options match case and whole word.
// What the user chose last (case, whole word, the two strings) is kept for
// the program's run.

#include <QDialog>
#include <QString>
#include <QTextCursor>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace vh {

// The program-wide values of the dialog.  Its case rule is the find
// dialog's (findDialogState().ignoreCase): one value, one meaning, for the
// two dialogs of a program.
struct FindReplaceState {
  bool FindReplaceWholeWord = false;
  QString LastFindText, LastReplaceText;
  // 1 selects the find text on opening; a program that binds the settings
  // role "AlwaysSelectFindText" keeps it there instead.
  int AlwaysSelectFindText = 0;
};
FindReplaceState &findReplaceState();

// The searches of the dialog's commands, on a document alone.
// The first find of `s` that starts at `start` (0-based) or behind it;
// a null cursor for none (or an empty `s`).
QTextCursor findInDocument(QTextDocument &document, const QString &s, int start, bool caseSensitive, bool wholeWord);
// Puts `with` in place of `found` and finds the next `s` behind the text
// just put in, so that a replacement holding `s` is never found itself.
// `found` is left on the replacement.
QTextCursor replaceAndFindNext(QTextCursor &found, const QString &with, const QString &s, bool caseSensitive,
                               bool wholeWord);
// Every find from the start replaced, each search going on behind the
// replacement before it, as one undo step; the count.  `last`, when
// given, is left on the last replacement.
int replaceAllInDocument(QTextDocument &document, const QString &s, const QString &with, bool caseSensitive,
                         bool wholeWord, QTextCursor *last = nullptr);

class frmFindReplace : public QDialog, public ModalDriver<frmFindReplace> {
 public:
  frmFindReplace(QTextEdit *box, QWidget *parent = nullptr);
  frmFindReplace(QPlainTextEdit *box, QWidget *parent = nullptr);
  // Shows the dialog modally on the box with `findText` in its find box;
  // true when it replaced anything.
  static bool showModal(QTextEdit *box, const QString &findText, QWidget *parent = nullptr);
  static bool showModal(QPlainTextEdit *box, const QString &findText, QWidget *parent = nullptr);

  QLineEdit *Text1 = nullptr, *Text2 = nullptr;
  QCheckBox *Check1 = nullptr, *Check2 = nullptr;
  QPushButton *cmdFindButton = nullptr, *cmdFindNextButton = nullptr, *cmdReplaceButton = nullptr,
              *cmdReplaceAllButton = nullptr, *cmdSwitch = nullptr, *cmdTextTop = nullptr, *cmdCancel = nullptr;

  void cmdFindButton_Click();
  void cmdFindNextButton_Click();
  void cmdReplaceButton_Click();
  void cmdReplaceAllButton_Click();
  void cmdSwitch_Click();
  void cmdTextTop_Click();

  // The box's find: Text1 from `start` with the options as ticked; the find
  // is selected in the box.  Its position, or -1 for none.
  int find(int start);
  int position() const { return p_; }
  bool replaced = false;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  template <class Box>
  static bool showOn(Box *box, const QString &findText, QWidget *parent);
  frmFindReplace(QWidget *box, QTextDocument *document, std::function<QTextCursor()> cursor,
                 std::function<void(const QTextCursor &)> setCursor, QWidget *parent);
  bool refuseEmpty();
  // A box the user may only read (the macro window's execution view) is
  // searched, never changed: the replace commands say so.
  bool refuseReadOnly();
  // Where a search from the box goes on: after the find it holds, or from
  // the caret when nothing is selected.
  int startFromBox() const;
  bool selectionIsFind() const;
  void ReportNoFurtherFind();

  QWidget *box_;
  QTextDocument *document_;
  std::function<QTextCursor()> cursor_;
  std::function<void(const QTextCursor &)> setCursor_;
  int p_ = 0;
};

}  // namespace vh
