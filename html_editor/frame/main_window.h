#pragma once
// frmMDIParent, "VH_Pagewright": the HTML editor's main window.  Its
// multi-document area holds the document windows; its status bar has the
// panels "drive", "line", "time", "date" and "altered".  It runs the
// start-up, dropped files, the hand-over box's change and the shut-down.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "common/core/status_panel.h"

#include "html_editor/frame/pagewright.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QKeySequence;
class QMimeData;

namespace vh {
class CommandGrid;
class LoadedFilesPanel;
}

namespace vh::pagewright {

using StatusPanel = vh::StatusPanel;

class frmMDIParent : public QMainWindow {
  Q_OBJECT
 public:
  frmMDIParent();
  ~frmMDIParent() override;

  Pagewright GLOBAL{*this};

  // Start-up with the command line after the program's name; a copy that
  // handed over or found a running copy never gets here.
  void MDIForm_Load(const QStringList &arguments);
  void MDIForm_Resize();
  // The hand-over box's change: a text naming an existing file is opened,
  // once no window is asking the user something and no exit is under way.
  void txtCommand_Change(const QString &text);
  // Data dropped on the window; false for data that is no file list.
  bool MDIForm_OLEDragDrop(const QMimeData *data);

  QString CommandLineFile;
  int FocusSwitchState = 0;

  QMdiArea *mdiArea = nullptr;
  QWidget *picToolbar = nullptr;
  LoadedFilesPanel *picLoadedFiles = nullptr;
  // Refills the loaded-files panel's list.
  void ListLoadedDocuments();
  StatusPanel *panel(const QString &key) const { return panels_.value(key); }
  QMenu *formatMenu = nullptr;
  QMenu *windowMenu = nullptr;

  // The side bar (its grid's rows run the menus' commands).
  QWidget *picDockstrip = nullptr;
  QLabel *lblListBar = nullptr;
  CommandGrid *iGrid1 = nullptr;
  void BuildDockstripGrid();
  void RunDockstripRow(int row);
  // Steps the width (change 1) or applies the current step.
  void ToggleDockstripWidth(int change);
  // "Do&ckstrip": shows or hides the side bar.
  void mnuDockstrip_Click();
  // Sizes the side bar's grid to the bar, shown or hidden by line 228.
  void ArrangeDockstrip();
  // Between the active document's editor and the side bar's grid.
  void mnuSwitchFocus_Click();
  // The document windows: 0 cascade, 1 tile horizontally, 2 tile
  // vertically, 3 the icons of minimised windows.
  void ArrangeDocuments(int how);
  // A command of the main window by its name (the tool bar's, the side
  // bar's and the menus' own); false when it has none of that name.
  bool runFrameCommand(const QString &name);
  bool hasFrameCommand(const QString &name) const { return frameCommands_.contains(name); }

  DocumentWindowBase *activeDocument() const;
  QMdiSubWindow *subWindowOf(const DocumentWindowBase *window) const;
  // Adds the window to the area (when it is not there) and shows it maximised.
  void showDocument(DocumentWindowBase *window);
  // The loaded-files panel's switch: the window comes to the front in the
  // state of the one in front and takes the focus.
  void switchToDocument(DocumentWindowBase *window);
  // The command of the menus by its control name; false when there is none.
  bool runCommand(const QString &name);
  // True when the keys are those of a menu command; an editor then leaves
  // them to the menu, whatever the system's own key scheme gives them.
  bool isMenuKey(const QKeySequence &keys) const;
  // The enabled command of the window of `target`, another window of the
  // program (its menus' item, say), that has these keys and that they reach
  // from `target`; none for this window.
  QAction *windowCommandFor(QWidget *target, const QKeySequence &keys);
  // The window's colour (settings line 180), -1 when none was applied.
  long appliedBackColour() const { return appliedColour_; }
  void applyBackColour(long colour);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  void buildStatusBar();
  void buildMenus();
  void buildToolBar();
  void buildSideBar();
  void buildFrameCommands();
  void fillWindowList();
  QAction *addCommand(QMenu *menu, const char *name, const char *caption, const QKeySequence &keys,
                      std::function<void()> run);
  // False when the exit was cancelled (the settings are written all the same).
  bool MDIForm_Unload();
  // Opens the files handed over while the program was busy.
  void openHandedOverFiles();

  // Handed over while a window was asking something or the program was
  // closing: opening then could close the very document being saved or
  // asked about (the empty untitled one), under the window at work on it.
  QStringList handedOver_;
  bool closing_ = false;

  QHash<QString, StatusPanel *> panels_;
  QList<QAction *> commands_;
  // A key another window has a command for, taken at its override: the
  // key press that follows is that command's, not the focus widget's.
  QPointer<QAction> pendingOwnCommand_;
  QPointer<QWidget> pendingOwnTarget_;
  QKeyCombination pendingOwnKeys_;
  QList<QAction *> windowListActions_;
  QHash<QString, std::function<void()>> frameCommands_;
  long appliedColour_ = -1;
};

}  // namespace vh::pagewright
