#pragma once
// frmMDIParent, "VH_Workbench": the text tool's main window.  It holds the
// document windows in its multi-document area, the File menu, the status
// bar with the path, line, time, date and altered panels, the loaded-files
// list, and the boxes of its tool bar; it runs the start-up, the first
// activation, dropped files and the shut-down.

#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include "common/core/status_panel.h"
#include <functional>

#include "text_tool/frame/workbench.h"

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMimeData;
class QMenu;
class QProgressBar;
class QSocketNotifier;
class QToolBar;
class QTreeWidget;

namespace vh {
class CommandAvailability;
class TextControl;
}

namespace vh {
class LoadedFilesPanel;
}

namespace vh::workbench {

using StatusPanel = vh::StatusPanel;

class frmMDIParent : public QMainWindow {
  Q_OBJECT
 public:
  frmMDIParent();
  ~frmMDIParent() override;

  Workbench GLOBAL{*this};

  // Start-up (MDIForm_Load) with the program's arguments; the hand-over to
  // a running copy has been dealt with before.
  void MDIForm_Load(const QStringList &arguments);
  void MDIForm_Activate();
  void MDIForm_Resize();

  // --- Windows of the frame ---
  QMdiArea *mdiArea = nullptr;
  QToolBar *picToolbar = nullptr;
  // The bar's buttons and boxes, in their order, on as many lines as the
  // bar's width needs; each button is named as its command.
  QWidget *picToolbarLines = nullptr;
  QLineEdit *txtThisFileName = nullptr;
  QComboBox *cboFontCombo = nullptr, *cboSizeCombo = nullptr;
  QLineEdit *txtBlitzFind = nullptr;
  LoadedFilesPanel *picLoadedFiles = nullptr;
  QTreeWidget *lvLoadedFiles = nullptr;
  // The progress of a long open, in the status bar while it lasts.
  QProgressBar *prgLoading = nullptr;
  // The conversion control: never shown; texts pass through it for plain
  // text, RTF and HTML.
  TextControl *TXTextControl1 = nullptr;
  // The status bar's panels by their keys "drive", "line", "time", "date",
  // "altered".
  StatusPanel *panel(const QString &key) const { return panels_.value(key); }
  // The side bar and its command grid of 18 rows.
  QDockWidget *picDockstrip = nullptr;
  QListWidget *iGrid1 = nullptr;
  QMenu *fileMenu = nullptr;
  QMenu *editMenu = nullptr, *viewMenu = nullptr, *formatMenu = nullptr, *macroMenu = nullptr;
  QMenu *toolsMenu = nullptr;
  QMenu *miscMenu = nullptr;
  QMenu *windowMenu = nullptr;

  // The document window in the area, and showing one maximised.
  DocumentWindow *activeDocument() const;
  void showDocument(DocumentWindow *window);
  QMdiSubWindow *subWindowOf(const DocumentWindow *window) const;
  // Closes a document window as the user would; false when it stayed.
  bool closeDocument(DocumentWindow *window);

  // The commands of the menus by their control names; false when there is
  // none.
  bool runCommand(const QString &name);
  QAction *action(const QString &name) const;
  // The active document's command of that name; nothing without one.
  void forward(const QString &command);

  // Greys or enables the commands that need an open text (after a text
  // was opened or closed).
  void RefreshCommands();
  void ArrangeLoadedFilesPanel();
  void SizeLoadedFilesList();
  void ApplyLoadedFilesFont();
  void ShowDockstrip();
  // The appearance window (Shift+Alt+A): bars, button size, menu font and
  // the two schemes.
  void mnuAppearance_Click();
  // The settings window (F3), as the document windows' library provides it.
  std::function<void()> ShowSettingsWindow;
  // The track-changes window (installed with the document windows).
  std::function<void()> ShowTrackChangesWindow;
  // "Manage auto reloadin&g" and "Save altered files and exi&t" (installed
  // with the file windows).
  std::function<void()> ShowAutoReloadWindow;
  std::function<void()> SaveAlteredAndExit;
  std::function<void()> ShowFileTextInfo;
  // "&Your current text files" and "&Email program" (installed with the
  // file windows).
  std::function<void()> ShowCurrentTextFiles;
  std::function<void()> ShowEmailProgram;
  // The large view of a tile of the tile window ("TileShowFile").
  std::function<void(QWidget *parent)> ShowTileLargeView;
  // "&Quick copy of text" (Shift+F10), installed with the file windows.
  std::function<void()> ShowQuickCopy;
  // The side bar on or off (settings line 373).
  void cmdToggleDockstrip_Click();
  // The tool bar on or off (settings line 535).
  void ToggleToolbar();
  // The side bar's width by its state 0 to 7 (settings line 537) and the
  // tool bar's buttons by their size state 0 to 4 (line 407): mode 0
  // applies the state, 1 steps it first.  A state out of range counts 0.
  void SetDockstripWidth(int mode);
  void SetToolbarButtonSize(int mode);
  // The side bar, panels, tool bar and buttons in the button colour
  // (line 417; -1 leaves them as they are).
  void ApplyMainWindowColour();
  // A row of the side bar's command grid, from 1.
  void RunDockstripCommand(int row);
  // The quick-find box's text becomes the quick-find string and the active
  // text looks for it.
  void RunQuickFind();
  void MenuFile_Explore_Click();
  // Alt+X: the focus from the text to the side bar's command list (shown
  // for it when hidden) and back.
  void mnuSwitchFocus_Click();
  // "Br&ief help" (Alt+H): the brief-help window, then the entry chosen
  // there.
  void ShowBriefHelp();
  void RunBriefHelpAction(int entry);
  // Ctrl+Alt+F12: maximised or normal; Shift+Alt+G: the place and size the
  // settings held at start.
  void ToggleScreenSize();
  void RestoreOriginalSize();
  // Data dropped on the window: its files are opened; false for data that
  // names no files.
  bool MDIForm_OLEDragDrop(const QMimeData *data);
  // Where the clipboard's changes go while the notifier runs.
  void AddClipToClipBoxes();

  // The end of the session (SIGTERM) closes the program as its own close
  // request does, the texts asked about and the lists written; an open
  // under way stops first.  WatchForTermination installs the handler
  // (once; the window's end removes it).
  void WatchForTermination();
  void SessionEnds();

  // The captions of the texts that were open when the close was asked for.
  const QStringList &closingTexts() const { return closingTexts_; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  void buildMenus();
  void buildToolBar();
  // Gives the bar's lines the height their wrapping takes at its width.
  void fitToolbarLines();
  void buildDockstrip();
  QList<QAction *> forwarded_;  // the commands that reach the active text
  void buildStatusBar();
  void buildLoadedFilesPanel();
  void placeWindow();
  void fillFontBoxes();
  void startClipboardWatch(bool on);
  // Writes the settings file whole and, when line 85 asks for it, deletes
  // the interval backups of every slot.
  void SaveParameterFile();
  void MDIForm_Unload();
  QAction *addCommand(const char *name, const QString &caption, const QString &shortcut,
                      std::function<void()> handler);

  QHash<QString, StatusPanel *> panels_;
  CommandAvailability *availability_ = nullptr;
  QList<QAction *> commands_;
  QMenu *buildingMenu_ = nullptr;  // where addCommand puts its item
  QStringList closingTexts_;
  QMetaObject::Connection clipboardWatch_;
  bool unloaded_ = false;
  QSocketNotifier *terminationNotifier_ = nullptr;
};

}  // namespace vh::workbench
