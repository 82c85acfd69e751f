#pragma once
// frmMDIParent: VH_Scribe's main window.  It starts the program (defaults,
// paths, recent list, settings, the command line with a file or "/A-" and
// an auto-reload list), holds the document windows, the tool bar with the
// zoom box and the current-file line, the loaded-files pane and the status
// bar, receives files handed over by a second copy, and runs the exit:
// every window's save question, the exit confirmation, then the settings,
// the recent list and the timed backup copies.

#include <QBrush>
#include <QIcon>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/command_grid.h"
#include "word_processor/core/scribe_globals.h"

class QAction;
class QKeyEvent;
class QMenu;
class QTableWidget;
class QWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QToolBar;

namespace vh {
class CommandAvailability;
class TextControl;
class LoadedFilesPanel;
class TextButtonBar;
class TextStatusBar;
}  // namespace vh

namespace vh::scribe {

class DocumentWindow;

inline const QStringList kZoomSteps = {QStringLiteral("30%"),  QStringLiteral("50%"),  QStringLiteral("62%"),
                                       QStringLiteral("75%"),  QStringLiteral("82%"),  QStringLiteral("90%"),
                                       QStringLiteral("95%"),  QStringLiteral("100%"), QStringLiteral("105%"),
                                       QStringLiteral("110%"), QStringLiteral("115%"), QStringLiteral("120%"),
                                       QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("175%"),
                                       QStringLiteral("200%"), QStringLiteral("250%"), QStringLiteral("300%"),
                                       QStringLiteral("400%"), QStringLiteral("500%")};

// What the command line asks: "/A-" and a list, or a file.
struct CommandLine {
  bool autoReload = false;
  QString listFile;
  QString startFile;
};
CommandLine parseCommandLine(const QString &commandLine);
// One line of an auto-reload list: path and caret; nullopt for a line not
// to open (not ending in " | Y").
struct AutoReloadLine {
  QString path;
  qint64 caret = 0;
};
std::optional<AutoReloadLine> parseAutoReloadLine(const QString &line);

// The paths of an auto-reload list to open: existing files on lines
// ending in " | Y", up to the first empty line.
QList<AutoReloadLine> readAutoReloadList(const QString &listFile);
// The single-copy step of the start-up: false when this copy is to end (a
// running copy was brought to the front or took the file, or every file
// of an "/A-" list, one by one).
bool handOverToRunningCopy(const QString &title, const CommandLine &commandLine);

using vh::HoverCommandRow;

// The program's icon, for its windows and the desktop.
QIcon scribeIcon();

// The tool bar's measures (twips) for a button size state 0 to 4.
struct ToolBarLayout {
  int buttonWidth, buttonHeight, buttonPitch, gap, height, secondRowTop;
};
ToolBarLayout toolBarLayout(int state);

class ScribeMainWindow : public QMainWindow, public Frame {
  Q_OBJECT
 public:
  ScribeMainWindow();
  ~ScribeMainWindow() override;

  QMdiArea *mdiArea;
  // The tool bar's two rows and the formatting bar's row.
  QToolBar *Picture1, *picToolRow2 = nullptr, *picFormatBar = nullptr;
  QComboBox *cboZoom;
  QLabel *lblCurrentFile;
  QLineEdit *txtBlitzFind;
  TextButtonBar *TXButtonBar1;
  TextStatusBar *TXStatusBar1;
  LoadedFilesPanel *picLoadedFiles;
  QString StartFile;

  // The start-up with the command line after the program's name.
  void startUp(const QString &commandLine);
  // The receiver of a handed-over path.
  bool txtCommand_Change(const QString &path);

  // Frame.
  QWidget *frameWidget() override { return this; }
  DocumentWindowBase *createDocumentWindow(int slot) override;
  DocumentWindowBase *activeDocument() const override;
  void ListLoadedDocuments() override;
  void ShowCurrentFileName(const QString &path) override;
  void LayoutActiveText() override;
  void ShowBackupParameters() override;

  DocumentWindow *activeWindow() const;
  void SyncZoomCombo();
  // A menu command by its action's name; false when there is none.
  bool runCommand(const QString &name);
  QAction *action(const QString &name) const;
  // The active document's command, or nothing without one.
  void forward(const QString &command);
  void RunDocumentCommand(const QString &command) override { forward(command); }
  void ShowSavingOptions() override;
  void ShowDocumentProperties() override;
  bool ShowProgramLocations(int mode) override;
  void RestoreMainWindowSize();
  // The View menu as it opens: the control-character and zoom checks.
  void mnuView_Click();
  void ToggleToolbar();
  void ShowToolBarRows(bool shown);
  // The blitz-find box's light colour while it has the focus.
  void ShowBlitzFocus(bool focused);
  // The side bar and tool bar (side_bar.cpp).
  void btnToggleDockstrip_Click();
  void DisplaySideButtonBar();
  // The side bar button colour of the settings, when buttons are in colour
  // and the window style is not the flat one.
  void ApplyDockstripColour();
  // The background of the current-file line (settings line 751).
  void ApplyCurrentFileColour();
  void ResizeButtons(int andToggle);
  // The side bar's width by its width step (settings line 1011); mode 1
  // steps it first (0 the standard width, 1 to 7 wider ones).
  void SetDockstripWidth(int mode);
  void SetDockstripRowCaption(int row);
  // Every row of the side bar at one fixed height that holds its 32-pixel
  // picture above its caption; the side-bar font does not change it.
  void SizeDockstripRows();
  void RunDockstripCommand(int row);
  void FillProgramList();
  void RunProgramListChoice();
  void cmdBlitz_Click();
  void ShowBlitzKeysHelp();
  void cmdPrintPreview_Click();
  void mnuView_LoadScratchpad_Click();
  void cmdDeleteComment_Click();
  QTableWidget *iGrid1 = nullptr;
  QWidget *picDockstrip = nullptr;
  QLabel *lblListBar = nullptr;
  QComboBox *cboProgramList = nullptr;
  // The exit sequence; false when a window kept the program open.
  bool exitProgram();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  // Files dropped on the window open as texts, in the order of the drop.
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  QHash<QString, std::function<void()>> mainHandlers_;
  void buildToolBar();
  void buildSideBar();
  bool sideBarKey(QObject *watched, QKeyEvent *event);
  // The main window's own handlers of the annotation items (annotation_commands.cpp).
  void addAnnotationHandlers();
  // The bookmarks window and the hyperlinks dialog (bookmark_commands.cpp).
  void addBookmarkHandlers();
 public:
  // The track-changes button in the colour of the setting.
  void ColourTrackChangesButton();
 private:
  void placeWindow();
  void showFileNameOfFirstText();
  void firstActivation();
  void attachBars(DocumentWindow *w);
  QAction *addCommand(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                      std::function<void()> handler);
  QList<QAction *> commands_;
  CommandAvailability *availability_ = nullptr;
  // The text that shows its selection while the blitz box has the focus.
  QPointer<TextControl> blitzShownIn_;
  bool blitzTextShowedSelection_ = false;
  bool exiting_ = false;
  bool exited_ = false;
};

// "&Appearance" (Alt+Shift+A): the appearance window on the program's
// folder, its settings shown on the main window after an accepted close.
void ShowScribeAppearance();
// The settings window, then the text takes its selection highlighting.
void ShowScribeSettings();
// The program-locations window of mode 1 (e-mail), 2 (browser) or 3
// (video program); true when a path was accepted.
bool ShowScribeProgramLocations(int mode, QWidget *owner);

}  // namespace vh::scribe
