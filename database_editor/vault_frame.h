#pragma once
// frmMDIParent: VH_Vault's frame.  It starts the program (settings, window
// place, the table named on the command line), keeps the registry of open
// tables, carries the menus, tool bar, side bar and loaded-files panel,
// receives tables handed over by a second copy, and runs the exit.  Almost
// every menu command goes to the active table window by name.

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "database_editor/vault_settings.h"

class QAction;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QTreeWidget;
class QLabel;
class QToolBar;

namespace vh::dbase {
class Table;
}

namespace vh {
class CommandAvailability;
class Grid;
class LoadedFilesPanel;
}

namespace vh::vault {

class TableWindow;
class frmScratchpad;

struct TableSlot {
  bool Free = false;
  QString TableName;  // the table's folder
  QString TablePath;  // the table's file name
  quint32 RecordCount = 0;
  int FieldCount = 0;
  QPointer<TableWindow> window;
};

inline constexpr char kProgramTitle[] = "VH_Vault";

inline constexpr int kSideBarRows = 13;

class VaultFrame : public QMainWindow {
  Q_OBJECT
 public:
  VaultFrame();
  ~VaultFrame() override;

  VaultSettings settings;
  QStringList macros = QStringList(256);
  // The history of entered texts for the run, every entry followed by CR:
  // the cell-editing options window and the locate window list it.
  QString EntryHistory;
  // The accented letter chosen last, where its list opens next.
  int SymbolListPosition = 0;
  // The field the locate command searches alone; empty: every field.
  QString LocateFieldName;
  QString settingsPath;
  bool ClosingWithoutQuestion = false;
  int FocusOnGrid = 1;
  // 1 while the structure chooses the fields to view.
  int FieldSelectionMode = 0;
  // Where the one-record form stood when it last closed (twips), for the run.
  TwipsRect FullScreenPlace;
  // 0 or 1200, as the one-record form's "Field &names" last left it, for the run.
  int FullScreenNamesHidden = 0;
  // 1: the record text frame shows values only.
  int RecordTextValuesOnly = 0;

  // Start-up with the command line after the program's name.
  void startUp(const QStringList &arguments);

  // --- The registry of open tables ---
  QList<TableSlot> TableSlots;  // index 0 is slot 1
  int AllocateTableSlot();
  bool AnyTableOpen() const;
  TableWindow *activeTable() const;
  TableWindow *tableInSlot(int slot) const;
  // Whether a file is a table some window holds open, as its table or its
  // second table, or the memo file of one; the second table of
  // `skipSecondOf` does not count (that window lets it go before writing).
  bool holdsTable(const QString &path, const TableWindow *skipSecondOf = nullptr) const;
  // Whether a file is an open table or the memo file of one: no text may
  // be written over it.
  bool holdsTableFile(const QString &path) const;
  // The table a window shows under this path (as its table or its second
  // table), as it holds it; nothing when none does.
  const dbase::Table *heldTable(const QString &path) const;
  // Opens one table in a new window (start-up, hand-over, the open
  // command); the window when it opened.
  TableWindow *OpenTable(const QString &path);
  void OpenDatabases();
  // Tables chosen in the dialog the settings name; empty when cancelled.
  // The own dialog shows the purpose of the mode.
  QStringList ChooseTables(int mode, const QString &pattern, const QString &returnFolder = QString());
  // "Make delimited text": the active table, or every loaded one.
  void WriteDelimitedText();
  // The sort and purge window, only while no table is open.
  void OpenSortDelete();
  void ShowLoadedDatabases();
  void FillLoadedFilesList();
  // The open tables in slot order, as the shared windows list them.
  QList<LoadedDocumentInfo> loadedDocuments() const;
  void ShowDatabaseInfo();
  // 0 apply, 1 applied, 99 ask for the file first.
  int ColumnWidthsState = 0;
  // The widths (twips) last read from the column-widths file, by field.
  QList<int> StoredColumnWidths;
  void ApplyColumnWidthsFile();
  // On the folder, or where the file dialog was last when it is empty.
  void ShowDirectoryLister(const QString &folder = QString());
  void AskFileInterface();
  void AskUseColumnWidthsFile();
  void ShowAbout();
  void ShowWallpaper();
  void ProgramWindowSize();
  void ExploreFolder(const QString &folder);
  void releaseSlot(int slot);

  // Runs a menu command by its action's name; false when there is none.
  bool runCommand(const QString &name);
  QAction *action(const QString &name) const;
  // The active window's command, or nothing without a table.
  void forward(const QString &command);

  // --- The side bar and the loaded-files panel ---
  vh::Grid *iGridListBar = nullptr;
  QLabel *lblListBar = nullptr;
  QTreeWidget *lvLoadedFiles = nullptr;
  QDockWidget *Picture2 = nullptr;
  LoadedFilesPanel *picLoadedFiles = nullptr;
  QToolBar *Picture1 = nullptr;
  QMdiArea *mdiArea = nullptr;
  void RunDockstripCommand(int row);
  void SetDockstripWidth(int step);
  void ToggleDockstrip();
  void StepDockstripWidth();
  // Greys the commands that need a table while none is open (menus, tool
  // buttons, side bar rows); run after a table opened or closed.
  void RefreshCommands();
  void RefreshSideBarRows();
  void ArrangeLoadedFilesPanel();
  void ApplyLoadedFilesFont();
  // "Load text &editor": the notes window, made by the first command that
  // shows it and kept until it is closed.
  void OpenScratchpad();
  frmScratchpad *scratchpad() const;
  void SizeLoadedFilesList();
  void switchFocus();
  void ApplyButtonColour();
  void ApplyMenuFont();
  void ApplySideBarFont();
  void layOutFrame();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  QPointer<frmScratchpad> scratchpad_;
  void buildMenus();
  void buildToolBar();
  void buildSideBar();
  void buildLoadedFilesPanel();
  void placeWindow();
  QAction *addCommand(class QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                      std::function<void()> handler);
  // A command of the active table window, greyed while no table is open.
  QAction *addTableCommand(class QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                           const char *command);
  QList<QAction *> commands_;
  QList<QAction *> tableCommands_;
  vh::CommandAvailability *availability_ = nullptr;

  QMenu *windowMenu_ = nullptr;
};

}  // namespace vh::vault
