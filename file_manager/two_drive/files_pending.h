#pragma once
// frmFilesPending "Files pending copy operation": a working list of files
// to copy somewhere later, each with the name its copy gets.  Files come
// from the main window's selection (F5), the clipboard (Ctrl+B, one path a
// line) or a list file (Ctrl+O); the checked ones are copied into a folder
// chosen for the run (Ctrl+F5) or into the main window's folder
// (Ctrl+Shift+F5).  The window lives modeless beside the main window.
//
// A target name is a bare file name: one with "/", "\", a line break or
// that is "." or ".." would put the copy outside the target folder or
// split the entry in the list file, and is refused wherever it comes from.
// A file that would be copied onto itself is passed over and named.
//
// Settings by role: "FilesPending.ListFile" (empty: "FilesPending.lst" in
// the program folder), "FilesPending.AutoLoad" (1 loads it at the first
// showing).

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::shelver {

struct PendingEntry {
  QString sourceName, targetName, sourceFolder, size, modified;
  QString sourcePath() const;
};

// Why a name cannot be a target name in the target folder; "" when it can.
QString pendingTargetNameProblem(const QString &name);

struct PendingListRead {
  QList<PendingEntry> entries;
  // The entries left out: their source names (or target names) as read.
  QStringList refused;
};
// Five lines an entry (source name, target name, source folder, size,
// modified); a last entry of fewer lines is kept.  An entry whose names
// are not bare file names is left out and named in `refused`.
PendingListRead parsePendingList(const QByteArray &bytes);
QStringList pendingListLines(const QList<PendingEntry> &entries);

// The lines of pasted text (split at LF, CRs at the end of a line dropped);
// empty lines are passed over.
QStringList pastedPendingPaths(const QString &text);
// An entry for a full path, size "###,###,###" and date read from the file.
PendingEntry pendingEntryOfPath(const QString &path);

// What the window asks of the main window.
struct FilesPendingServices {
  // The main window's folder and its selected rows (name, size, modified
  // as shown).
  std::function<QString()> mainFolder;
  std::function<QList<PendingEntry>()> mainSelection;
  // The program's file picker ("" when given up) and the target folder of
  // a run ("" when given up).
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)> pickFile;
  std::function<QString(int count)> chooseTarget;
  std::function<void(const QString &file)> viewFile, openWith;
  std::function<void(const QString &folder)> explore, smallExplorer, findFiles, findText;
  std::function<void()> programGroups, recycleBin, mainReread;
};

class frmFilesPending : public QDialog {
 public:
  explicit frmFilesPending(FilesPendingServices services, QWidget *parent = nullptr);

  QMenuBar *menuBar = nullptr;
  QMenu *mnuPopupMenu = nullptr;
  QTreeWidget *ListView1 = nullptr;
  QLabel *lblSourceName = nullptr;
  QLineEdit *txtTargetName = nullptr;
  QPushButton *cmdTargetName = nullptr;

  QAction *action(const QString &caption) const;
  QList<PendingEntry> entries() const;
  QList<int> checkedRows() const;
  void setChecked(int row, bool on);
  QString listFile() const;
  bool listLoaded() const { return listLoaded_; }

  void CopyToList();
  void PasteFromClipboard();
  void OpenPendingList();
  void ReadPendingList(const QString &path);
  void SavePendingList();
  bool WritePendingList(const QString &path);
  // mode 1 through the target chooser, 0 into the main window's folder.
  void CopyCheckedEntries(int mode);
  void CopyListToClipboard();
  void ViewSelectedFile();
  void OpenSelectedWith();
  void ApplyTargetName();
  void RemoveCheckedEntries();
  void EmptyList();
  void CheckAll(bool on);
  void InfoOnList();
  void ToggleAutoLoad();
  void SetCaption();
  // Whether the main window is closing the program (no question then).
  bool programClosing = false;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addEntry(const PendingEntry &e);
  void showSelection();
  QString selectedFolder() const;
  FilesPendingServices services_;
  QHash<QString, QAction *> actions_;
  bool listLoaded_ = false;
  bool firstActivation_ = true;
  int added_ = 0;
};

}  // namespace vh::shelver
