#pragma once
// frmRenFile, "Enter new name for file": renames one file within its
// folder.  The caller sets the host values "RenameFolder" and
// "RenameOldName" and DialogResult 0; after a rename "RenameNewName" holds
// the new name and DialogResult is 1.  A caller that listed the file may
// set "RenameListedInode" (the inode number its folder's listing gave it):
// a file that has taken the name since is then not renamed.  A forbidden character, a name that
// is taken or a failed rename keep the window open with a message.  The
// width of a widened window is kept in the setting of role
// "RenameWindow.Width" (twips).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

inline constexpr int kRenameWindowHeightTwips = 3525;
inline constexpr int kRenameWindowMinWidthTwips = 8565;
inline constexpr int kFileManagerRenameHeightTwips = 5355;
inline constexpr int kFileManagerRenameMinWidthTwips = 8820;
// The width the rename and duplicate windows share, and the name boxes'
// font, by role.
inline const QString kNamePromptWidthRole = QStringLiteral("RenameWindow.Width");
inline const QString kNameBoxFontNameRole = QStringLiteral("NameBox.FontName");
inline const QString kNameBoxFontSizeRole = QStringLiteral("NameBox.FontSize");
// A host value: when true the rename window counts the name before its
// first "." and says when that part is longer than eight characters.
inline const QString kRenameShortNameRole = QStringLiteral("RenameWindow.CountsShortName");

// What the name windows share: the name boxes' font (the host's name-box
// font when it names one, never bold), the date stamp at the caret, the
// keys of a name box (Ctrl+T stamps when `stampKey`, Ctrl+U turns blanks to
// "_", Ctrl+Shift+U makes title case with "_"; true when the key was
// taken) and the kept width, which only a window wider than its minimum
// takes.
void applyNameBoxFont(QLineEdit *box);
void stampDateInto(QLineEdit *box);
bool nameBoxKey(QLineEdit *box, QEvent *event, bool stampKey);
// The file manager's name windows: the caption ("Forbidden characters in
// file names", or shorter) and beside it the characters a name may not hold.
QWidget *forbiddenCharactersRow(QWidget *parent, const QString &caption);
int keptNamePromptWidthTwips(int minimumTwips);
void keepNamePromptWidth(const QWidget *window, int minimumTwips);

// The wording of the name windows (this one, frmNewDir, frmRenDir): the
// suite's, or the corpus program's file interface, which says its messages
// in words of its own and, making a folder, uses one that exists already
// rather than refusing it.
// Finder: the find-text program's new-folder window (its own width, font
// and "already exists" warning).
// FileManager: the file manager's windows: the rename window shows the
// folder and the lengths of the name and of the whole path and offers the
// name to the clipboard for a rename utility; the folder rename shows the
// whole old path; both with the file manager's sizes.
// FindFiles: the find-files program's rename window, the suite's with that
// program's own warning for a name that is taken.
enum class NameDialogForm { Suite, FileInterface, Finder, FileManager, FindFiles };

// The find-files program's warning for a file name its folder holds.
QString fileNameExistsText(const QString &name);

class frmRenFile : public QDialog, public ModalDriver<frmRenFile> {
 public:
  explicit frmRenFile(QWidget *parent = nullptr, NameDialogForm form = NameDialogForm::Suite);
  static void showModal(QWidget *parent = nullptr, NameDialogForm form = NameDialogForm::Suite);

  QGroupBox *fraOldName, *fraNewName;
  QLineEdit *Text1, *Text2;
  QLabel *lblLength;
  QLabel *lblLengthMax = nullptr;  // only where the host counts the short name
  // The file manager's form only.
  QLineEdit *Text3 = nullptr;
  QLabel *ldlDir = nullptr, *lblFullPathLength = nullptr;
  QPushButton *cmdRenameUtility = nullptr;
  QPushButton *cmdSpacesToUnderscores, *cmdAccept, *cmdBuffer, *cmdAddDate, *cmdUnderscoreAndCaps, *cmdCancel;

  // The accept routine: true when the file was renamed.
  bool AcceptNewName();
  // True when the text holds none of the nine forbidden characters, else
  // the forbidden-character box.
  static bool NoForbiddenCharacters(const QString &text);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  NameDialogForm form_ = NameDialogForm::Suite;
};

}  // namespace vh
