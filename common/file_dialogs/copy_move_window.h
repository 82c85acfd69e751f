#pragma once
// frmCopyMove: copies or moves files chosen in a file window into a target
// folder.  The caller puts the bare names into the host value
// "MarkedFileNames" and sets "CopyMoveMode" (1 copy, 2 move),
// "CopyMoveSourceFolder", MarkedFileCount and "CopyMoveFromTreePicker"
// (which window asks), then shows the window; it closes itself after a run
// and the caller reads its folder again after a move.
//
// The target is the folder in the target box (chosen in the tree, among
// the favourite locations or the folders of today); one marked file may be
// written under a new name (in the file manager's form also to a whole
// path typed there, whatever folder the tree shows).  A run refuses a target that is the source
// folder (by its real path) and a typed name that would leave the target
// folder, decides file by file (the newer-only rule, or the overwrite
// question for an existing target), checks the room on the target drive,
// copies each file whole with its time, deletes a moved source only after
// its complete copy, and ends with a summary that names every file it did
// not write and why.
//
// After a run the window leaves the host values "CopyMoveRan" 1,
// "CopyMoveTargetFolder" and "CopyMoveStopped" (1 when the user stopped it).
//
// Settings by role: "CopyMove.LastTarget", "CopyMove.Left", ".Top",
// ".Width", ".Height" (twips), "CopyMove.Splitter" (pixels),
// "CopyMove.FindString" (the folder search of the file manager's form),
// "FileListFontName", "FileListFontSize"; the host value
// "CopyMoveUpdateOnly" keeps the newer-only box for the run.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/file_dialogs/copy_move.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSplitter;

namespace vh {

class FolderTree;

struct CopyMoveOptions {
  // The text tool's copy (also where the host value
  // "CopyMoveTextToolForm" is 1) beeps before its warnings, its overwrite
  // question and its summary, and deletes the folder the tree shows.
  bool beeps = false;
  bool deleteTreeFolder = false;
  // The calling window's visited folders and path box, for "Fo&lders".
  QStringList visited;
  QString pathBox;
  // The corpus program's file interface: "E&xplorer" on the tree's folder
  // in place of the favourites and today's folders, and its own words for
  // a folder that cannot be deleted.
  bool fileInterfaceForm = false;
  // The directory lister's form (also where the host value
  // "CopyMoveListerForm" is 1): the menu bar "E&xit", "&Delete", "&New
  // folder", "&Source", "&Target", "&Get from target list", "&Proceed"; the
  // buttons that explore the source and the target folder and get the
  // target from the favourites; no file pane and no today's folders.
  bool listerForm = false;
  // The find-text program's form: the caption " Choose target for :  n
  // file(s)", "Name for file copy" over the one marked file's name, "&Delete
  // folder" for the button that deletes the tree's folder, Ctrl+V
  // in the tree for the run, and a window no smaller than 6600 x 8200 twips.
  bool finderForm = false;
  // The file manager's form: "Set file stamp to today's &date" and "Auto
  // rename file if on target" (kept by role "CopyMove.SetFileStamp" and
  // "CopyMove.AutoRename"), the earlier target names of single-file runs
  // in `cboTargets` (host value "CopyTargetNames" while the program runs),
  // the list of the files taken in the progress frame, and the overwrite
  // question's "&Cancel" ending the whole run.
  bool fileManagerForm = false;
  // A caller's window on the files of the target folder: a "&Files at
  // target" button (and Space in the tree) runs it with the tree's folder;
  // no button when empty.
  std::function<void(const QString &folder, QWidget *window)> filesAtTarget;
  // The find-files program's form (with fileManagerForm): the window's
  // menu "Ok", "C&ancel", "Explore &source", "Explore &target", "&Files at
  // target", "&New folder", "&Delete", "&Rename" with buttons of the same,
  // the folder rename, the tree's Ctrl+V (the run), Space (the files at
  // target), Shift+F8 (delete) and Ctrl+F8 (rename), and a window at least
  // 7572 x 6000 twips.
  bool foundFilesForm = false;
  // A window that only wants a target folder (the files pending window's
  // copy from its list): "&Proceed" keeps the folder as the last target and
  // returns it, copying nothing; the newer-only box is disabled.
  bool chooseTargetOnly = false;
  // The caption of the button that deletes the target folder; empty: the
  // form's own.
  QString deleteFolderCaption;
};

// The notice the file manager's form shows after a run the user stopped
// (Sto&p, Esc or "&Cancel"; not the overwrite question's "&Cancel"): the
// program's own notification window, installed once by the program; none
// by default.
void setCopyMoveStopNotice(std::function<void(QWidget *parent, const QString &text)> notice);

// What a program offers the file manager's form besides the copy: its
// settings window, the find-text and find-files programs and the folder
// search window on a folder; installed once by the program, none by
// default (the commands then do nothing).
struct CopyMoveProgramCommands {
  std::function<void(QWidget *window)> settings;
  std::function<void(const QString &folder)> findText, findFiles;
  std::function<void(const QString &folder, QWidget *window)> directorySearch;
  // The program's file picker on the target folder ("&Files at target",
  // Space and the right button in the tree) where the caller gives none.
  std::function<void(const QString &folder, QWidget *window)> filesAtTarget;
};
void setCopyMoveProgramCommands(CopyMoveProgramCommands commands);

// The folder search of the file manager's form, depth first from `start`:
// a folder's subfolders (the last first) before the folder itself.  Each
// folder whose path holds the text (case ignored) is offered: mb::Yes
// takes it and ends, mb::Cancel ends, anything else goes on.  A folder
// that cannot be read is passed over into `passedOver`; `keepGoing`
// false ends the search.  The folder taken, "" for none.
QString searchFolderBranch(const QString &start, const QString &text, const std::function<int(const QString &)> &offer,
                           const std::function<bool()> &keepGoing, QStringList *passedOver = nullptr);

class frmCopyMove : public QDialog, public ModalDriver<frmCopyMove> {
 public:
  explicit frmCopyMove(CopyMoveOptions options = {}, QWidget *parent = nullptr);
  static void showModal(const CopyMoveOptions &options, QWidget *parent = nullptr);
  // The file manager's form on files that each lie in a folder of their
  // own (full paths), in mode 1 (copy) or 2 (move); the host's marked
  // paths are emptied again after.  Where the caller sets the host value
  // "MarkedFileInodes" (the inode numbers its folders' listings gave the
  // paths, `FolderListingInodes`), the run leaves each file whose name
  // another file has taken since, and names it.
  static void showForPaths(int mode, const QStringList &paths, const QString &pathBox, QWidget *parent = nullptr);
  // The window in its choose-target form: the folder chosen, "" when
  // cancelled (Host::DialogResult 1 or 0).
  static QString chooseTarget(CopyMoveOptions options, QWidget *parent = nullptr);

  FolderTree *TreeView1 = nullptr;
  QListWidget *filList = nullptr;
  QSplitter *imgSplitV = nullptr;
  QLineEdit *txtFullPath = nullptr, *txtTargetName = nullptr;
  QGroupBox *frmCopying = nullptr;
  QCheckBox *chkUpdateOnly = nullptr;
  // Only in the file manager's form.
  QCheckBox *chkSetFileStamp = nullptr, *chkAutoRenameIfTargetExists = nullptr;
  QComboBox *cboTargets = nullptr;
  QGroupBox *frameCopy = nullptr;
  QListWidget *FC_SourceFiles = nullptr;
  QLabel *lblWhichTypeOfOp = nullptr, *lblFilesAffected = nullptr, *FC_MarkedTotal = nullptr, *FC_RunningCount = nullptr;
  QPushButton *cmdFrameCopyOk = nullptr, *cmdFrameCopyStop = nullptr;
  void StoreTargetNames();
  QLabel *lblNewName = nullptr;
  QPushButton *cmdOk, *cmdCancel, *cmdNewDir, *cmdDelDir, *cmdFavLocs, *cmdTodaysFolders;
  QPushButton *cmdExplorer = nullptr;  // only with CopyMoveOptions::fileInterfaceForm
  QPushButton *cmdFilesAtTarget = nullptr;  // only with CopyMoveOptions::filesAtTarget
  // Only in the lister's form.
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdExploreSource = nullptr, *cmdExploreTarget = nullptr;
  void ExploreSource();
  void ExploreTarget();
  // Only in the file manager's form (not the find-files program's): the
  // folder search row and its commands.
  QLineEdit *txtFindString = nullptr, *txtFolderResult = nullptr;
  QPushButton *cmdFindString = nullptr, *cmdStopSearch = nullptr, *cmdGoto = nullptr;
  void FindString();
  void GotoTypedFolder();

  // The action: true when a run took place (the window is then closed).
  bool CopyOrMoveMarkedFiles();
  void SetTreePath(const QString &path);
  void NewFolder();
  void DeleteFolder();
  // Only in the find-files program's form.
  QPushButton *cmdRenameDir = nullptr;
  void RenameFolder();
  void GotoFavouriteByResult();
  void GotoTodaysFolder();
  void OpenSelectedFileWith();
  void ShowSelectedFileInfo();
  void CancelRun();

  QStringList markedNames() const { return names_; }
  QString treeFolder() const { return treeFolder_; }
  bool running() const { return running_; }
  const CopyMoveOutcome &lastOutcome() const { return outcome_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  void nodeChosen(const QString &path);
  void listFiles(const QString &folder);
  void warn(const QString &text, int style);
  CopyMoveOptions options_;
  QStringList names_;
  QString startFolder_, treeFolder_;
  bool firstActivation_ = true;
  int searchStop_ = 0;
  bool searching_ = false;
  bool cancelled_ = false;
  bool running_ = false;
  bool closed_ = false;
  CopyMoveOutcome outcome_;
  QString chosenTarget_;
};

}  // namespace vh
