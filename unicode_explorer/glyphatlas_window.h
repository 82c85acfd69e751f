#pragma once
// frmMain of GlyphAtlas: a folder tree on the left, the folder's items on
// the right (details or thumbnails), the folder's path above them, four
// tool buttons and a menu bar.  Every other command is in the items'
// context menu (right mouse button), hence the caption.

#include <QMainWindow>
#include <QModelIndex>

#include "common/platform/system/positional_settings.h"
#include "unicode_explorer/folder_listing.h"
#include "unicode_explorer/glyphatlas_settings.h"
#include "unicode_explorer/view_modes.h"

class QAction;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStackedLayout;
class QToolButton;
class QTreeView;

namespace vh::glyphatlas {

inline constexpr int kMinWidthPixels = 780, kMinHeightPixels = 575;
inline constexpr int kSplitterMargin = 40;

// The folder the explorer opens on: the trash for "/RB", else the command
// line's folder or file, else the saved folder, else the current folder.
QString outsetFolder(const QString &commandLine, const QString &savedFolder);

class frmMain : public QMainWindow {
 public:
  explicit frmMain(QWidget *parent = nullptr);
  ~frmMain() override;

  // Settings, window place, fonts, the view as loaded.  The command line's
  // bytes name a folder or file whose name is not UTF-8, which its text
  // cannot.
  void startUp(const QString &commandLine, const QByteArray &commandLineBytes = QByteArray());
  void FirstActivation();
  void LocateOutsetFolder();
  void ArrangePanes();

  // Makes the folder the tree's current item, which lists it; false when
  // the tree cannot show it.
  bool ShowFolder(const QString &path);
  // The same for a folder given by its bytes: one whose name is not UTF-8,
  // which the tree cannot hold, is listed while the tree stays where it is.
  bool ShowFolderBytes(const QByteArray &path);
  QString currentFolder() const { return listModel_->folder(); }

  void SetViewMode(int mode);
  int viewMode() const { return viewMode_; }
  void cmdDetails_Click();
  void cmdThumbnails_Click();
  void ChooseFonts();

  // The context menu of the list's selected items, and of the tree's.
  QMenu *listContextMenu();
  QMenu *treeContextMenu();
  // Activation of a list row (double click, Enter).
  void ActivateRow(int row);
  // The verbs of the context menu on the selected rows.
  void OpenItems(bool explore);
  void CopyItems(bool cut);
  void PasteItems();
  void RenameItem();
  void TrashItems();
  void ShowProperties();
  void SelectRows(const QList<int> &rows);
  QList<int> selectedRows() const;

  QWidget *Picture1;
  QToolButton *btnExitProg, *cmdFonts, *cmdThumbnails, *cmdDetails;
  QLabel *Label1;
  QLineEdit *txtFullPath;
  QTreeView *ExTvw;
  QWidget *imgSplitter;
  QWidget *ExLvw;              // holds the two forms of the list
  QTreeView *ExLvwDetails;     // details
  QListView *ExLvwIcons;       // every other view
  QFrame *Frame1;
  QLabel *lblLocating;
  QAction *mnuExit, *mnuFonts, *mnuViewMode[2];

  FolderListModel *listModel() const { return listModel_; }
  QFileSystemModel *treeModel() const { return treeModel_; }
  PositionalSettings &settings() { return settings_; }

 protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void treeCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
  void treeBranchRead(const QString &folder);
  void listFolderOf(const QModelIndex &item, const QModelIndex &previous);
  bool refuseInvalidNames(const QList<int> &rows);
  // The selected items without ".."; chosenRows is empty, after a message,
  // when one of them has a name that is not UTF-8.
  QList<int> itemRows() const;
  QList<int> chosenRows();
  void relist();
  // The overlay over the panes, for the outset folder's locating and for
  // a paste.
  void ShowOverlay();
  void saveSettings();

  PositionalSettings settings_{line::Count};
  QFileSystemModel *treeModel_;
  FolderListModel *listModel_;
  QStackedLayout *listForms_;
  QString commandLine_;
  QByteArray commandLineBytes_;
  // The command line's text is lossy: its bytes are not UTF-8.
  bool commandLineIsLossy() const;
  // And they name an item that is there.
  bool commandLineNamesByBytes() const;
  int viewMode_ = Details;
  bool firstActivation_ = true;
  bool locating_ = false;
  bool reverting_ = false;
  // The folder made current by the program, kept in view while the tree
  // reads the branches above it, until the user moves in the tree.
  QString revealFolder_;
  bool saved_ = false;
};

}  // namespace vh::glyphatlas
