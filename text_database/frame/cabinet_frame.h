#pragma once
// frmMDIParent: VH_Cabinet's main window, a frame whose documents are the
// table windows, shown as tabs.  Its load is the program's start-up
// (settings, menu font, recent tables, place, the table named on the
// command line); its close request and unload are the program's end (a
// save question per changed table, then the settings file and the recent
// list).  The table windows and the module that opens them live in
// text_database/tables, which installs itself here (installTableWiring);
// the frame reaches a table window's commands by their names.

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "text_database/frame/cabinet_settings.h"

namespace vh {
class CommandAvailability;
class CommandGrid;
}

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace vh::cabinet {

inline constexpr char kProgramTitle[] = "VH_Cabinet";

// One slot of the window table (`DocumentSlots`): a table window's number.
struct DocumentSlot {
  int Free = 0;     // -1 free, 0 holds an open table window
  int Altered = 0;  // -1 marks the slot as changed in the loaded-tables list
  int Reserved = 0;
  QString FilePath;  // as opened, or "Untitled_<slot>.tbx"
  QString FileName;  // the part after the last "/"
  QPointer<QWidget> window;
};

// Program-wide values of the modules GLOBAL and FILE.
struct CabinetState {
  QString HelpFilePath, SettingsFilePath;
  QString WordDelimiters;
  std::array<bool, 257> WordDelimiterTable{};
  QString Punctuation;
  int ShapeSize = 0, SymbolSize = 0;
  // The quick font dialog's exchange values.
  std::array<int, 7> QuickFontFlags{};
  std::array<QString, 3> QuickFontTexts;
  // The window table: slot s is DocumentSlots[s - 1]; it never shrinks.
  QList<DocumentSlot> DocumentSlots;
  int CurrentTableSlot = 0;
  // Set while a table window saves on its way to closing (the file
  // information window then offers Cancel).
  int SavingWhileClosing = 0;
  // The copy commands' values, shared with the delimiter window: 1 the text
  // edit window, 2 the clipboard; the rows to copy; per column 1 copied.
  int CopyTarget = 1;
  int CopyRowCount = 0;
  QList<int> CopyColumnFlags = QList<int>(24, 0);
  // The row-colour window's option "Remove all checks in grid first",
  // kept while the program runs.  Its entry chosen last is the one the
  // colour window for selected text keeps ("ColourListIndex").
  bool RowColourRemoveChecks = false;
};

// The word-delimiter test: blank, TAB, LF, form feed, CR or one of the
// punctuation characters the start-up set.
bool IsWordDelimiter(const CabinetState &state, QChar c);

class CabinetFrame : public QMainWindow {
  Q_OBJECT
 public:
  CabinetFrame();
  ~CabinetFrame() override;

  CabinetSettings settings;
  CabinetState state;
  QMdiArea *mdiArea;  // the document area; its tab bar is the tab strip

  // The start-up, with the command line after the program's name.
  void startUp(const QStringList &arguments);
  QString CommandLineFile;
  int FirstActivationPending = 0;
  int FocusSwitchState = 0;

  // What the table subsystem does for the frame (installTableWiring).
  std::function<void(const QString &path, int newWindow)> openTextDatabases;
  std::function<void()> closeUntouchedUntitledTable;
  std::function<bool()> saveRecentTablesList;
  std::function<QWidget *()> newTableWindow;

  // The recent-files command: the recent-files window, then the chosen
  // tables open in new windows.
  void OpenRecentFiles();
  // The loaded-tables command: the list of open tables; the chosen one
  // comes to the front.
  void ShowLoadedTables();

  // The table window of the active tab, or of a slot; null when none.
  QWidget *activeTableWindow() const;
  QWidget *tableWindowInSlot(int slot) const;
  // Adds a table window as a maximised tab and makes it the active one.
  QMdiSubWindow *addTableWindow(QWidget *window);
  void activateTableWindow(QWidget *window);

  // The tab strip, switched off while the program ends.
  void setTabStripOn(bool on);
  bool tabStripOn() const { return tabStripOn_; }

  // Greys the commands that need a table while none is open; run after a
  // table window opened or closed.
  void RefreshCommands();

  // The font of lines 7 to 9 on the menu bar, its menus and the grid's
  // pop-up menu; a line left empty keeps what the menus show.
  void ApplyMenuBarFont();

  // The first activation's step, run once (also by tests).
  void FirstActivation();

  // --- Commands: menus, tool bar, pop-up menu ---
  QToolBar *picToolbar;
  QMenu *mnuPopupMenu;  // never in the menu bar: the grid's pop-up menu
  QMenu *mnuWindow;
  // Runs a menu item by its name (the tool buttons, the pop-up entries and
  // other windows run the items this way).
  Q_INVOKABLE void RunMenuItem(const QString &item);
  // Calls the active table window's command "<stem>_Clack".  With no table
  // open nothing happens; a command this installation does not have shows
  // the not-available box.
  void ForwardToTable(const QString &stem);
  Q_INVOKABLE void mnuPopup_Click(int index);
  // Shows the pop-up menu at a screen position.
  void ShowPopupMenu(const QPoint &globalPos);
  void mnuFile_Open_Click();
  void mnuFile_SwitchTabsForward_Click();
  void mnuFile_SwitchTabsBack_Click();
  void mnuFile_Close_Click();
  // Saves every open table; the report names the saved ones and, apart,
  // those that were not saved.
  void mnuFile_SaveAll_Click();
  // The slot of a table window, 0 for none.
  int slotOf(const QWidget *window) const;
  // The side list bar's commands: the find-text and find-files programs.
  void LoadFindText();
  void LoadFindFiles();
  void RunBrowserOfWebsiteList();
  void OpenWindowsExplorer();
  void ShowHelpText();
  // "Abo&ut Cabinet": the about window with the program's three lines.
  void ShowAboutCabinet();
  // "&Your program" (F9): "Set your program" on settings line 129; "&Browse"
  // asks the lister for an executable file, "&Ok" starts the program and
  // says so when it does not start.
  void ShowYourProgram();
  // The user's browser (settings line 111), checked first; the webmail
  // page asked for and opened in it.
  void RunBrowser();
  // The same browser as Alt+B starts it: a line left empty starts nothing
  // and says nothing.
  void RunBrowserOfSettings();
  void OpenWebmail();
  // The tab strip's styles: the style menu's entry (by its index) shows a
  // style and gives the frame its colours; the style buttons step the
  // stored style forwards (1) or back (0).
  void mnuStyle_Click(int index);
  void StepTabStyle(int direction);
  void ApplyStyleColours();
  int TabStyleShown = 13;
  // The focus between the active table's grid and the side list bar.
  void mnuSwitchFocus_Click();

  // --- The side list bar at the left edge ---
  QWidget *Picture2 = nullptr;
  QLabel *lblListBar = nullptr;
  vh::CommandGrid *iGridListBar = nullptr;
  // Builds the bar's sixteen rows (once, at start-up).
  void SetupListBar();
  void SetListBarCaption(int row);
  // Runs a row's command (1 to 16); the bar's current row stays.
  void RunListBarCommand(int row);
  // Applies the width state of line 171, stepped on first when `step` is 1.
  void SetDockstripWidth(int step);
  // Shows the bar when line 170 is 1, hides it otherwise.
  void MDIForm_Resize();
  // "&Dockstrip": the bar on or off.
  void mnuDockstrip_Click();
  // The bar's font from lines 167 to 169.
  void ApplyListBarFont();

 protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void placeWindow();
  void showTabStyle(int style);
  void buildCommands();
  void buildListBar();
  void runToolCommand(const QString &command);
  void showTabNames();
  bool tabStripOn_ = false;
  // The table window shown last: the status line's report of a save
  // belongs to it.
  QPointer<QMdiSubWindow> lastShown_;
  vh::CommandAvailability *availability_ = nullptr;
};

}  // namespace vh::cabinet
