#pragma once
// The drive and folder tree of the file windows: the drives of the drive
// table, each folder read only when it is first opened.  A node's key is
// its folder's path; a node not yet read carries one empty placeholder.
// A folder node takes its name, icon and overlay (a link) from the shell
// information of common/core/shell_info.

#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include "common/platform/system/drives.h"

namespace vh {

// "C:[ label ]  /media/usb" - letter, label, and where it is mounted.
QString driveNodeText(const Drive &drive);
// The subfolders of a folder in name order; dot folders only when asked.
QStringList readSubfolders(const QString &folder, bool withHidden);
bool hasSubfolders(const QString &folder, bool withHidden);

// A subfolder as one reading of its folder gives it: a link to a folder
// counts as a folder; whether it holds subfolders itself only when asked.
struct SubfolderEntry {
  QString name;
  bool link = false;
  bool hasSubfolders = false;
};
// In the order readSubfolders gives (case ignored, then as written).
QList<SubfolderEntry> listSubfolders(const QString &folder, bool withHidden, bool askGrandchildren);

class FolderTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit FolderTree(QWidget *parent = nullptr);

  static constexpr int KeyRole = Qt::UserRole;

  // The tree's pictures by number: 1 removable drive, 2 fixed drive, 3
  // any other drive, 4 folder, 5 open folder (an expanded folder, a folder
  // entered from the tree), 6 the folder a path was shown at.  A node has
  // its picture, an expanded picture and a selected picture (0 = none).
  enum Picture { RemovableDrive = 1, FixedDrive, OtherDrive, Folder, OpenFolder, ShownFolder };
  static QIcon picture(int number);
  static constexpr int PictureRole = Qt::UserRole + 1;
  static constexpr int ExpandedPictureRole = Qt::UserRole + 2;
  static constexpr int SelectedPictureRole = Qt::UserRole + 3;
  // A folder node's own icon from the desktop (its index in the shell's
  // image list) and its overlay as state bits (IndexToOverlayMask); the
  // folder picture stands in for a node without them.
  static constexpr int ShellIconRole = Qt::UserRole + 4;
  static constexpr int OverlayRole = Qt::UserRole + 5;
  // The picture a node shows in its state.
  static int shownPicture(const QTreeWidgetItem *item, bool selected);

  void setShowHidden(bool on) { showHidden_ = on; }
  bool showHidden() const { return showHidden_; }

  // Rebuilds the drive level.
  void FillDriveTree();
  // A tree that starts at one folder instead of the drives: its one root
  // node, named as the desktop names the folder, comes expanded and
  // selected.  Null, and an empty tree, when the path names no folder.
  QTreeWidgetItem *LoadFolderRoot(const QString &path);
  void ClearTree() { clear(); }
  // Opens the tree down to the folder and selects it; stops where the path
  // leaves the tree (a folder that no longer exists).  True when the folder
  // itself was reached.
  bool SetTreePath(const QString &path);

  // The width the names in view need, indentation and pictures included
  // (pixels).
  int namesWidth() const { return sizeHintForColumn(0); }

  QTreeWidgetItem *itemForKey(const QString &key) const;
  static QString keyOf(const QTreeWidgetItem *item);
  static bool isPlaceholder(const QTreeWidgetItem *item);
  QString currentKey() const { return keyOf(currentItem()); }

  // Whether choosing a node changes the listed folder at once (arrow keys
  // walk the tree and list only when released).
  bool selectionRefills() const { return refills_; }
  void setSelectionRefills(bool on) { refills_ = on; }
  // The selected picture a node takes when the user chooses it (default
  // OpenFolder; 0 leaves the node's selected picture as it is).
  void setChosenPicture(int picture) { chosenPicture_ = picture; }
  // A node's picture while it is selected (0 = its own).
  static void markSelectedPicture(QTreeWidgetItem *item, int picture) { setSelectedPicture(item, picture); }
  // Off: the arrow keys only show the folder they reach (folderShown), and
  // Enter or Space lists it; on (the default) releasing them lists it too.
  void setArrowsListOnRelease(bool on) { arrowsList_ = on; }

 Q_SIGNALS:
  // The user chose a folder to list.
  void folderChosen(const QString &path);
  // The folder the selection shows, before it is listed.
  void folderShown(const QString &path);

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;

 private:
  void expandNode(QTreeWidgetItem *item);
  void nodeExpanded(QTreeWidgetItem *item);
  void addPlaceholder(QTreeWidgetItem *item);
  void choose(QTreeWidgetItem *item);
  static void setPictures(QTreeWidgetItem *item, int picture, int expanded, int selected);
  static void setSelectedPicture(QTreeWidgetItem *item, int selected);
  static void refreshIcon(QTreeWidgetItem *item);

  bool showHidden_ = false;
  bool refills_ = false;
  bool arrowsList_ = true;
  int chosenPicture_ = OpenFolder;
};

}  // namespace vh
