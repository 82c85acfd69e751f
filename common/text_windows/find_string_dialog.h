#pragma once
// frmFindString: the find dialog of the text windows.  It finds the string
// of its combo box in a target text, down or up, with or without case; the
// strings, the direction and the case rule live for the program's run, so
// "Next find" of a window goes on with the string the dialog (or a search
// that has started) left behind.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QTextEdit;
class QPushButton;
class QRadioButton;

namespace vh {

class LineTextView;
class TextControl;

// A text the dialog searches: its characters, its selection, and how a
// find is selected (and scrolled into view) in it.
struct FindTarget {
  std::function<QString()> text;
  std::function<int()> selStart;
  std::function<int()> selLength;
  std::function<void(int start, int length)> select;
  // The dialog keeps the focus while it searches: a text that hides its
  // selection without the focus shows it all the same while the dialog is
  // open (on), and goes back to its own way after (off).  Gives the state
  // it had.  None: the text always shows its selection.
  std::function<bool(bool on)> showSelection;
};
FindTarget findTargetOf(QPlainTextEdit *box);
FindTarget findTargetOf(QTextEdit *box);
// A long read-only text: positions as the view gives them (a line end two).
FindTarget findTargetOf(LineTextView *view);
// `scroll` puts a find in view the window's own way; none: the control's.
FindTarget findTargetOf(TextControl *text, std::function<void(int position)> scroll = {});

struct FindDialogState {
  QString lastFindString;
  QStringList history;
  bool up = false;
  bool ignoreCase = false;
  // The dialog's last find in a text window, 0-based; -1 for none.
  int resultStart = -1;
  int resultLength = 0;
  // A search is running: a text without a (further) find hands back to it.
  bool searchActive = false;
};
FindDialogState &findDialogState();

// Downwards: the first occurrence from the end of the selection on.
// Upwards: the last occurrence that ends before the selection starts.
// -1 when there is none (or the string is empty).
int findFromSelection(const QString &text, const QString &s, int selStart, int selLength, bool up, bool ignoreCase);

// "No (further) find for this string !", the string, after a beep.
void ShowNoFurtherFind(const QString &s);

// The windows' "Next find": the last string, behind the present find (from
// the caret when nothing is selected), with the dialog's case rule.  False
// (after saying so) when there is none further.
bool FindNextInTarget(const FindTarget &target);

// Where a program's find dialog differs from the text windows': its
// caption, a restart question that names the string ("No (further) find
// for this string:" and the string in double quotes), whether a selected
// text is proposed as the search text, and the search box's font.
struct FindDialogForm {
  QString caption;  // empty: "Find string"
  bool questionNamesString = false;
  // Yes is the restart question's default button (Enter searches on from
  // the start); otherwise No, and Enter closes the dialog.
  bool restartByDefault = false;
  bool proposeSelection = true;
  QString fontName;
  double fontSize = 0;
  // "Out&set" (the text tool's form): closes the dialog and calls this,
  // so the caller puts its caret back where the search began; none: no
  // such button.
  std::function<void()> outset;
  // Called once a showing, as its first search begins (before the target's
  // caret moves): where the search began, for "Out&set".
  std::function<void()> firstSearch;
  // "C&hars.": the suite's character table, whose pick goes into the
  // search box.
  bool characterTable = false;
  // The file manager's form: the note "Ctrl-K = Wordlist" under the
  // search box, and Ctrl+Shift+F2 in it centres the window on the main
  // window.
  bool wordListNote = false;
  // Ctrl+Shift+F2 in the search box centres the window on the main window
  // without the note (the text tool's form).
  bool centreKey = false;
  // The file manager's list search: the caption "Find file containing
  // string", the search options disabled, and "&Find" only hands back the
  // string (see askFileListString).
  bool fileListMode = false;
  // The kept top and left are each taken when above 0, and the window is
  // then kept inside the work area (the XML viewer's form); otherwise both
  // must be above 0.
  bool placeEachCoordinate = false;
};
// A program's own settings of the dialog, applied to the form of every
// opening; none: the form as the caller gave it.
void setProgramFindDialogForm(std::function<void(FindDialogForm &)> adjust);
QString restartQuestionText(const QString &s);

class frmFindString : public QDialog, public ModalDriver<frmFindString> {
 public:
  frmFindString(FindTarget target, QWidget *parent = nullptr, FindDialogForm form = {});
  ~frmFindString() override;
  // Shows the dialog modally over a text window's text, then selects its
  // last find again.
  static void showFor(const FindTarget &target, QWidget *parent);
  static void showFor(const FindTarget &target, QWidget *parent, const FindDialogForm &form);
  // The file-list mode: opens on `last` and gives the string "&Find" was
  // pressed with, none when the window was closed otherwise.
  static std::optional<QString> askFileListString(const QString &last, QWidget *parent);

  QComboBox *cboFindString = nullptr;
  QCheckBox *chkCase = nullptr;
  QRadioButton *optUp = nullptr, *optDown = nullptr;
  QPushButton *cmdFind = nullptr, *cmdTop = nullptr;
  // Only in the forms that ask for them.
  QPushButton *cmdGotoOutset = nullptr, *cmdChar = nullptr;

  void cmdFind_Click();
  void cmdTop_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void keepState();
  FindTarget target_;
  FindDialogForm form_;
  std::optional<QString> fileListString_;
  bool kept_ = false;
  bool searched_ = false;  // the first search of this showing was made
};

}  // namespace vh
