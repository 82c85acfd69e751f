#pragma once
// The drive tree of the main window: the common folder tree with the keys
// of this window (Space lists, Ctrl+Right and Ctrl+Left open or close a
// whole branch, Backspace goes up, Esc stops a branch) and arrow keys that
// list only when the setting asks for it.

#include <QSet>
#include <functional>
#include <utility>

#include "common/core/folder_tree.h"

namespace vh::shelver {

// The folder operation a key of the tree asks for: 1 new folder (Shift+F8),
// 2 rename (F2, Ctrl+F8), 3 copy (Ctrl+C, F11), 4 move (Ctrl+X, Shift+F11),
// 5 delete (Delete with any shift state); 0 none.
int folderCommandOfKey(int key, Qt::KeyboardModifiers modifiers);

// Where the window goes when the folder it showed is gone: the first drive's
// root, "/" when the drive table is empty.
QString firstDriveRoot();

class DriveTree : public FolderTree {
  Q_OBJECT
 public:
  explicit DriveTree(QWidget *parent = nullptr);

  // "Auto update directory on move in tree": arrow keys list the folder on
  // release.  Asked at each release, so the option as it stands now counts.
  void setListOnArrowRelease(std::function<bool()> on) { listOnRelease_ = std::move(on); }
  void setBusy(bool busy) { busy_ = busy; }

  // Opens `levels` levels below the node, folder by folder; a folder
  // reached through a link is shown but never entered, nor a folder that
  // was entered already.  `stopped` is asked after each folder and ends
  // the level; the deeper levels are then skipped.  False when stopped.
  bool expandBranch(QTreeWidgetItem *node, int levels, const std::function<bool()> &stopped);

 Q_SIGNALS:
  void branchRequested(bool expand);
  void parentRequested();
  void escapePressed();
  // A folder operation's key (folderCommandOfKey).
  void folderCommand(int command);
  // The arrow keys moved the selection and were released.
  void walkedTo(const QString &path);

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;

 private:
  std::function<bool()> listOnRelease_;
  bool busy_ = false;
};

}  // namespace vh::shelver
