#pragma once
// frmDirSearch: finds folders by name below a branch root.  Every folder of
// the branch whose full path holds the search text (case ignored) is
// listed, or every folder for "*.*"; the finds can be shown as an indented
// outline, searched, copied, opened in the file manager or handed to the
// caller's own folder command.  "&Copy folders" copies the selected folders
// with their whole subtrees below a target the caller's chooser gives,
// each at its own path below the target (a target inside a source is
// refused, an existing destination asked about first).  A folder that cannot be entered is passed
// over and named when the walk is done; folder links are not followed.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextEdit;

namespace vh {

struct FolderSearchOptions {
  QString branchRoot;
  // The last search text: fills the box at the opening, set after every
  // search.
  QString searchText;
  // "&Goto folder": the caller makes the folder its own; the window stays.
  std::function<void(const QString &folder)> goToFolder;
  // "Files in folder": the caller shows the folder's files.
  std::function<void(const QString &folder)> filesInFolder;
  // The notice after Escape stopped a walk; empty: a message box.
  std::function<void(QWidget *window)> interruptNotice;
  // The target of "&Copy folders" ("" when the user cancelled); without
  // it the copy commands are not offered.
  std::function<QString(QWidget *window)> chooseCopyTarget;
  // The find-files program on a folder; no button without it.
  std::function<void(const QString &folder)> findFiles;
  // The window the docking keys (Ctrl+L, Ctrl+R in the list) place this
  // one beside; none: the keys do nothing.
  QWidget *mainWindow = nullptr;
  // The find-files program's form: "&Find string" asks "Enter string to
  // find in folders of tree" (case ignored) with the last text preset and
  // goes on from the entry after the last find, the marks left as they
  // are; the pop-up menu's separators follow "List / Text", "Find string"
  // and "Exit this level".
  bool findFilesForm = false;
  // The setting roles of the window's place (<role>.Left, .Top, .Width,
  // .Height in twips); none: a place of its own each time.
  QString placeRole;
};

// Where "&Copy folders" puts a found folder: below the target at the
// folder's own path below its drive's root (/data/Proj of drive C to
// /save gives /save/data/Proj); "" for a drive's root.
QString folderWithPathDestination(const QString &source, const QString &target);
// "" when the folder may be copied to the target with its path; else what
// refuses it: the same folder, or a destination inside the source.
QString folderWithPathProblem(const QString &source, const QString &target);

// The outline of the finds: the first entry's part up to its last "/",
// then a line per entry, one tab per "/" beyond the first, and its last
// name part.
QString folderOutline(const QStringList &finds);
// The file manager's text view of the finds: every find cut into its
// folders below its drive's root (below the file system's root where no
// drive holds it), each folder on a line of its own after as many tabs as
// folders stand before it in that find; the folders above a find are
// repeated for every find.
QString folderElementsOutline(const QStringList &finds);
// " 12  finds among  4,400  folders"
QString folderFindsInfo(int finds, qint64 folders);
// The folders below the root (the root too) whose path holds the text,
// sorted as the finds list sorts; `unreadable` gets the folders that
// could not be entered.  Without the window (the benchmark, the tests).
QStringList findFolders(const QString &root, const QString &text, QStringList *unreadable = nullptr,
                        qint64 *walked = nullptr);

class frmDirSearch : public QDialog, public ModalDriver<frmDirSearch> {
 public:
  explicit frmDirSearch(FolderSearchOptions options, QWidget *parent = nullptr);
  // Shows it modally; the last search text comes back.
  static QString showModal(FolderSearchOptions options, QWidget *parent = nullptr);

  QPushButton *cmdSearchForString, *cmdExit, *cmdRecycleBin, *cmdExplorer, *cmdFind, *cmdNext, *cmdSelectAll,
      *cmdDeSelectAll, *cmdClip, *cmdListText, *cmdGotoFolder, *cmdFiles;
  // Only with a copy-target chooser or a find-files program.
  QPushButton *cmdCopyFolders = nullptr, *cmdTarget = nullptr, *cmdFindFile = nullptr;
  // The folder being copied and its target, shown during "&Copy folders".
  QWidget *frameFolderOp = nullptr;
  QLabel *lblTypeOfOp = nullptr, *lblFolderName = nullptr, *lblTargetFolderName = nullptr;
  QLineEdit *txtFindString;
  QLabel *ThisTxt, *Txt1, *ThisDirectory, *lblInfo;
  QListWidget *List1;
  QTextEdit *rtfBox;
  QMenuBar *menuBar;
  QMenu *mnuPopup;

  void cmdSearchForString_Click();
  void mnuFile_GotoFolder_Click();
  void mnuFile_Explorer_Click();
  void mnuEdit_Find_Click();
  void FindNextInList();
  void mnuEdit_Next_Click();
  void mnuEdit_CopyToClip_Click();
  void mnuEdit_SelectAll_Click();
  void mnuEdit_DeSelectAll_Click();
  void mnuView_ListText_Click();
  void FilesInFolder();
  void mnuEdit_CopyDirs_Click();
  void mnuFile_ExploreTarget_Click();
  void FindFileInFolder();
  QString copyTarget() const { return copyTarget_; }
  bool outlineShown() const { return view_ == 1; }
  const FolderSearchOptions &options() const { return options_; }
  QStringList finds() const;

 public:
  // Closing while a walk runs ends the walk; nothing more is said.
  void reject() override;
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QString selectedFolder() const;
  FolderSearchOptions options_;
  int stopCode_ = 0;
  bool running_ = false;
  bool closedWhileRunning_ = false;
  bool syncingTicks_ = false;
  int view_ = 0;
  QString findText_;
  int lastFind_ = -1;
  QString copyTarget_;
};

}  // namespace vh
