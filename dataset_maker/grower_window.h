#pragma once
// frmGrower, "Varnholt Grower": the dataset maker's main window.  It holds
// the dataset being edited (the item list, the header values, the comment)
// and runs every command of its menus, tool strip, side bar, pop-up menu
// and keys.  The rules of the commands are in dataset_items.h; this window
// asks, shows and keeps the state.

#include <QAbstractTableModel>
#include <QFileInfo>
#include <QMainWindow>

#include "common/core/file_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/positional_settings.h"
#include "dataset_maker/dataset_items.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QPushButton;

namespace vh {
class CommandAvailability;
class Grid;
}

namespace vh::grower {

// The item list as the report list shows it: label, first file, second file.
class ItemListModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  const QList<DatasetItem> &items() const { return items_; }
  void setItems(QList<DatasetItem> items);
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QList<DatasetItem> items_;
};

// The side bar's rows, in order.
QStringList dockstripCaptions();
// Where the item list ends and the storage stands in a frame of that width
// (pixels): while the storage is shown it takes the right two fifths and
// the list the rest, so neither covers the other.
struct StoragePlace {
  int listWidth = 0;
  int storageLeft = 0;
  int storageWidth = 0;
};
StoragePlace storagePlace(int frameWidth, bool storageShown);
// The side bar's width in twips for a width state (0 to 7).
int dockstripWidthTwips(int state);

class frmGrower : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmGrower(QWidget *parent = nullptr);
  ~frmGrower() override;

  // Start-up: paths, placement, the dataset named on the command line
  // (quotes already removed; a relative path is taken from the current
  // folder).  Reads no settings file.
  void startUp(const QString &commandLine);
  // The first activation without a command line: the start-up choice.
  void FirstActivation();

  // --- The dataset ---
  bool LoadDatasetFile(const QString &path);
  bool SaveDatasetFile();
  bool SaveDatasetAs();
  void OpenDataset();
  void NewDataset();
  void SaveDataset();

  // --- Editing ---
  void ShiftRight();
  void ShiftLeft();
  void MoveUp();
  void MoveDown();
  void InsertNewItem(int kind);
  void DeleteItem();
  void ConfirmDeleteSetting();
  void EditLabel();
  void CopyToStorage();
  void MoveToStorage();
  void ViewStorage();
  void InsertFromStorage();
  void CloseStorage();
  void DirectLoad();
  void ShowItemCounts();
  void EditComment();

  // --- Other commands ---
  void DirectoryLister();
  void TestWithVarnholt();
  void ToggleMultiSelect();
  void ToggleDockstripWidth(int change);
  void ToggleListFocus();
  void ShowHelp();
  void Explorer();
  void ShowClock();
  void RunDockstripCommand(int row);
  void NotAvailable();

  // --- The settings file ---
  // Reads VH_Grower.ini (its absence named in the cannot-locate box) into
  // the program's values; before startUp.
  void ReadParameterFile();
  // Writes it whole; a failure is said and the program still ends.
  bool SaveParameterFile();
  PositionalSettings settings;
  // The main window's place from the settings file (0: never saved).
  TwipsRect SavedPlace;
  void setMultiSelect(bool on);

  // --- State ---
  QString DatasetPath;
  // The file of the dataset when it was read in part (its last item cut
  // short): never written over, so that what was left out stays on disk.
  QString PartlyReadPath;
  bool namesPartlyReadFile() const {
    // Also through a link: a save writes the file a link names.
    return pathsReachOneFile(DatasetPath, PartlyReadPath);
  }
  QString BaseFolder;
  int DatasetChanged = 0;
  int ConfirmDelete = 1;
  int MultiSelectOn = 0;
  int DockstripWidthState = 0;
  int SaveAnswer = 0;
  int ExitConfirmed = 0;
  DatasetValues values;
  QList<DatasetItem> storage;
  bool untitled = true;

  const QList<DatasetItem> &items() const { return model->items(); }
  int currentRow() const;
  // "&Open file with ...": the item's first file with a program of the
  // open-with list.
  void OpenFileWith();
  // "&File(s) for item": the file check window for the current item.
  // The file check window for the current item; `thenNext` selects the
  // following item afterwards ("&File(s) for item" and its button).
  void CheckFiles(bool thenNext = false);
  // "Edit &header".
  void EditHeader();
  // The current item's first (1) or second (2) file in its viewer.
  void ViewItemFile(int which);
  // Ctrl+1, Ctrl+2: the file as written, from the current folder.
  void QuickView(int which);
  // "File &list" and "&Copy tree to text" in the text window.
  void FileList();
  void TreeToText();
  // "&Preview tree".
  void ShowTreePreview();
  // "&Info on dataset".
  void InfoOnDataset();
  QList<int> selectedRows() const;
  void selectRow(int row);

  // --- Controls ---
  QWidget *picToolbar = nullptr;
  QLabel *lblRunningCount = nullptr;
  QWidget *picDockstrip = nullptr;
  QLabel *lblListBar = nullptr;
  Grid *iGrid1 = nullptr;
  QGroupBox *frameMain = nullptr;
  QTreeView *ListView1 = nullptr;
  ItemListModel *model = nullptr;
  QToolButton *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
  QLabel *Label5 = nullptr;
  QGroupBox *frameTempStuff = nullptr;
  QTreeWidget *ListView2 = nullptr;
  QPushButton *cmdInsert = nullptr, *cmdQuit = nullptr;
  QMenu *popupMenu = nullptr;
  QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuView = nullptr, *mnuMisc = nullptr;
  // Every command by its menu caption (and tool-strip tooltip), for the
  // pop-up menu and for tests.
  QAction *action(const QString &caption) const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildToolStrip();
  void buildDockstrip();
  void buildItemList();
  void LayoutWindow();
  void setItems(QList<DatasetItem> items, int current, const QList<int> &selected = {});
  void showCaption();
  void showStorage();
  void fillStorageList();
  // The selected items in place of the storage's entries; false when the
  // user keeps entries moved there that would be lost.
  bool fillStorage(const QList<int> &selected);
  void afterCommand();
  int askSave();
  void showHandedInText(const QString &text);
  bool listKey(int key, int shift);

  CommandAvailability *availability_ = nullptr;
  bool firstActivationPending_ = true;
  bool hasCommandLine_ = false;
  int focusToggle_ = 0;
  // How many of the storage's first entries were moved out of the list
  // and not inserted since (a direct load adds copies after them).
  int storageMoved_ = 0;
};

}  // namespace vh::grower

namespace vh::grower {
// The box a second copy shows before it ends.
QString alreadyRunningText();
}  // namespace vh::grower
