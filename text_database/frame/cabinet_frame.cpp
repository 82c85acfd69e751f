#include "text_database/frame/cabinet_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>

#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/load_list_window.h"
#include "common/core/mdi_helpers.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/viewer_dialogs/recent_files.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_database/frame/cabinet_starts.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

namespace {

// The punctuation characters of the word-delimiter test.
const QString kPunctuation = QStringLiteral("\"'`\u00b4!?.:,;-_");

bool invokeBool(QWidget *window, const char *command) {
  bool result = true;
  if (window) QMetaObject::invokeMethod(window, command, Qt::DirectConnection, Q_RETURN_ARG(bool, result));
  return result;
}

}  // namespace

bool IsWordDelimiter(const CabinetState &state, QChar c) {
  const char16_t u = c.unicode();
  if (u == u' ' || u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r') return true;
  return state.Punctuation.contains(c);
}

CabinetFrame::CabinetFrame() {
  setObjectName(QStringLiteral("frmMDIParent"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  mdiArea = objectNamed(new QMdiArea(this), "MDITabs1");
  mdiArea->setViewMode(QMdiArea::TabbedView);
  mdiArea->setDocumentMode(true);
  mdiArea->setBackground(Qt::white);
  // The side list bar stands left of the tabs.
  buildListBar();
  // The tab strip's notifications: the right button on a tab shows the
  // table's file information, the context menu the "&Window" menu.
  if (auto *tabs = mdiArea->findChild<QTabBar *>()) tabs->installEventFilter(this);
  buildCommands();
  // Where the program says what a command did without asking anything.
  statusBar()->setSizeGripEnabled(true);
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
    RefreshCommands();
    // What a save wrote is said of the table shown then, not of another.
    if (w && w != lastShown_) {
      statusBar()->clearMessage();
      lastShown_ = w;
    }
    // Every time a table window becomes the active one, its grid takes the
    // focus (the window's own activation handler).
    if (w && w->widget()) QMetaObject::invokeMethod(w->widget(), "Form_Activate", Qt::DirectConnection);
  });
  setTabStripOn(false);
}

CabinetFrame::~CabinetFrame() {
  // The lister's starts point at this frame.
  setListerPrograms({});
  // The table windows go before the state they point into.
  for (QMdiSubWindow *w : mdiArea->subWindowList()) delete w;
}

// --- Start-up ---------------------------------------------------------------

void CabinetFrame::startUp(const QStringList &arguments) {
  FirstActivationPending = 1;
  FocusSwitchState = 1;
  state.QuickFontFlags.fill(0);
  state.QuickFontTexts.fill(QString());
  state.HelpFilePath = cabinetFile(QStringLiteral("VH_Cabinet_Help.rtf"));
  state.WordDelimiters = defaultWordDelimiters();
  state.WordDelimiterTable.fill(false);
  for (const QChar c : std::as_const(state.WordDelimiters))
    if (c.unicode() < state.WordDelimiterTable.size()) state.WordDelimiterTable[c.unicode()] = true;
  state.Punctuation = kPunctuation;
  state.ShapeSize = 4;
  state.SymbolSize = 4;
  ReadSystemFolders();

  state.SettingsFilePath = CabinetSettings::defaultPath();
  settings.read(state.SettingsFilePath);
  state.WordDelimiters = settings.text(line::WordDelimiters);
  ApplyMenuBarFont();
  // The tab strip shows the stored style.
  showTabStyle(int(settings.number(line::TabStyle)));
  // The tab style number (line 10) is kept as read and written back: Qt's
  // tab bar has no such numbered styles.

  setRecentFilesListPath(cabinetFile(QStringLiteral("VH_Cabinet.rec")));
  TreePickerOptions::ListerPrograms programs;
  programs.findText = [this] { LoadFindText(); };
  programs.findFiles = [this] { LoadFindFiles(); };
  programs.webmail = [this] { OpenWebmail(); };
  programs.browser = [this] { RunBrowserOfSettings(); };
  programs.launcher = [] { RunCabinetProgram(QString::fromLatin1(kSecondFamilyLauncher)); };
  setListerPrograms(std::move(programs));
  setRecentFileTable(readRecentTableList(RecentFilesListPath()));
  placeWindow();
  SetupListBar();
  MDIForm_Resize();

  CommandLineFile = startupArgument(arguments, LoneQuote::NamesNothing);
  setTabStripOn(true);
  if (!CommandLineFile.isEmpty()) {
    // A name given relative to the folder the program was started in is
    // made whole here, so the table window's path stays right when the
    // current folder changes.
    const QString path = QFileInfo(CommandLineFile).absoluteFilePath();
    if (!QFileInfo(path).isFile()) ShowCannotLocate(path, CannotLocateForm::Brief);
    else if (openTextDatabases) openTextDatabases(path, 1);
  }
}

void CabinetFrame::ApplyMenuBarFont() {
  QFont f = menuBar()->font();
  const QString name = settings.text(line::MenuFontName);
  if (!name.isEmpty()) f.setFamily(name);
  if (settings.number(line::MenuFontSize) > 0) f.setPointSize(int(settings.number(line::MenuFontSize)));
  f.setBold(settings.number(line::MenuFontBold) != 0);
  menuBar()->setFont(f);
  // A drop-down menu is a window of its own and takes no font from the bar.
  for (QMenu *menu : menuBar()->findChildren<QMenu *>()) menu->setFont(f);
  if (mnuPopupMenu) mnuPopupMenu->setFont(f);
}

void CabinetFrame::placeWindow() {
  const auto area = workAreaOf(this);
  if (!area) return;
  TwipsRect r{int(settings.number(line::FrameLeft)), int(settings.number(line::FrameTop)),
              int(settings.number(line::FrameWidth)), int(settings.number(line::FrameHeight))};
  // Never placed yet: three quarters of the work area, centred.
  if (r.width <= 0 || r.height <= 0)
    r = {area->left + area->width / 8, area->top + area->height / 8, area->width * 3 / 4, area->height * 3 / 4};
  applyPlacement(this, FitFormIntoWorkArea(r, *area, true));
}

bool CabinetFrame::eventFilter(QObject *watched, QEvent *event) {
  if (auto *tabs = qobject_cast<QTabBar *>(watched); tabs && event->type() == QEvent::ContextMenu) {
    // The right button raises the context-menu event (on the press under
    // X11, on the release elsewhere): on a tab it shows the table's file
    // information; the menu key, or the strip beside the tabs, the Window
    // menu.
    const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    if (menuEvent->reason() == QContextMenuEvent::Mouse && tabs->tabAt(menuEvent->pos()) >= 0) {
      // After the button's own events, so the information window does not
      // open inside the press.
      QMetaObject::invokeMethod(
          this, [this] { RunMenuItem(QStringLiteral("mnuFile_FileInfo")); }, Qt::QueuedConnection);
    } else if (mnuWindow) {
      mnuWindow->popup(menuEvent->globalPos());
    }
    return true;
  }
  if (event->type() == QEvent::Close && qobject_cast<QMdiSubWindow *>(watched))
    QMetaObject::invokeMethod(this, &CabinetFrame::RefreshCommands, Qt::QueuedConnection);
  // The area names the tab after this filter has run.
  if (event->type() == QEvent::WindowTitleChange && qobject_cast<QMdiSubWindow *>(watched))
    QMetaObject::invokeMethod(this, &CabinetFrame::showTabNames, Qt::QueuedConnection);
  return QMainWindow::eventFilter(watched, event);
}

bool CabinetFrame::event(QEvent *event) {
  if (event->type() == QEvent::WindowActivate) FirstActivation();
  return QMainWindow::event(event);
}

void CabinetFrame::FirstActivation() {
  if (FirstActivationPending != 1) return;
  FirstActivationPending = 0;
  if (settings.number(line::RecentAtStart) == 1 && CommandLineFile.isEmpty()) OpenRecentFiles();
}

// --- Tables ---------------------------------------------------------------

QWidget *CabinetFrame::activeTableWindow() const {
  QMdiSubWindow *w = mdiArea->activeSubWindow();
  if (!w) {
    // Without an active window (the program in the background) the current
    // tab still names the table the commands work on.
    const QList<QMdiSubWindow *> all = mdiArea->subWindowList(QMdiArea::StackingOrder);
    if (!all.isEmpty()) w = all.back();
  }
  return w ? w->widget() : nullptr;
}

QWidget *CabinetFrame::tableWindowInSlot(int slot) const {
  if (slot < 1 || slot > state.DocumentSlots.size()) return nullptr;
  const DocumentSlot &s = state.DocumentSlots[slot - 1];
  return s.Free == 0 ? s.window.data() : nullptr;
}

QMdiSubWindow *CabinetFrame::addTableWindow(QWidget *window) {
  QMdiSubWindow *sub = mdiArea->addSubWindow(window, Qt::FramelessWindowHint);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->showMaximized();
  mdiArea->setActiveSubWindow(sub);
  setTabStripOn(tabStripOn_);
  // Once the window has closed, the commands are greyed again when it was
  // the last.
  sub->installEventFilter(this);
  showTabNames();
  RefreshCommands();
  return sub;
}

// A tab reads the table's name as it stands: the tab strip would take a
// "&" in it for an access key, drop it and give the tab Alt and the next
// letter, over the menu bar's own keys.
void CabinetFrame::showTabNames() {
  auto *tabs = mdiArea->findChild<QTabBar *>();
  if (!tabs) return;
  const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
  for (int k = 0; k < tabs->count() && k < windows.size(); ++k) {
    const QString name = captionShowingAmpersands(windows[k]->windowTitle());
    if (tabs->tabText(k) != name) tabs->setTabText(k, name);
  }
}

void CabinetFrame::activateTableWindow(QWidget *window) {
  if (!window) return;
  if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) mdiArea->setActiveSubWindow(sub);
}

void CabinetFrame::setTabStripOn(bool on) {
  tabStripOn_ = on;
  if (auto *tabs = mdiArea->findChild<QTabBar *>()) tabs->setVisible(on);
}

void CabinetFrame::ShowLoadedTables() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  h.DialogResult = 0;
  // The program's own form of the list: no preview, no small explorer.
  h.setValue(QStringLiteral("LoadList.Tables"), 1);
  QList<LoadListEntry> entries;
  int activeSlot = -1;
  QWidget *active = activeTableWindow();
  // A table whose cell is still being typed into is listed as changed.
  if (active) QMetaObject::invokeMethod(active, "FinishCellEdit", Qt::DirectConnection);
  for (int s = 1; s <= state.DocumentSlots.size(); ++s) {
    const DocumentSlot &slot = state.DocumentSlots[s - 1];
    if (slot.Free != 0 || !slot.window) continue;
    // A table changed in its own window is marked as well, and its size and
    // date are those of its own file, whatever its caption shows.
    QString file;
    QMetaObject::invokeMethod(slot.window, "TableFilePath", Qt::DirectConnection, Q_RETURN_ARG(QString, file));
    LoadListEntry entry(s, slot.window->windowTitle(), slot.Altered == -1 || invokeBool(slot.window, "IsAltered"),
                        file);
    // Numbered by place in the list, the mark right after the name, and a
    // table with no file on disk (never saved) listed without the bracket.
    entry.number = int(entries.size()) + 1;
    entry.marker = QStringLiteral("   * * *");
    entry.bracketWithoutFile = false;
    entries.push_back(entry);
    if (slot.window == active) activeSlot = s;
  }
  frmLoadList::showModal(entries, activeSlot, this);
  const int chosen = h.value(QStringLiteral("ChosenDocumentSlot")).toInt();
  QWidget *window = tableWindowInSlot(chosen);
  if (!window) return;
  QCoreApplication::processEvents();
  activateTableWindow(window);
  QCoreApplication::processEvents();
  window->setFocus();
}

void CabinetFrame::OpenRecentFiles() {
  Host &h = Host::current();
  h.DialogResult = 0;
  // The window adds the rows chosen to what the lists hold: emptied, they
  // hold this choice only, not the tables loaded from it before as well.
  h.setValue(QStringLiteral("FilesToLoad"), QStringList());
  h.setValue(QStringLiteral("LoadPositions"), QVariantList());
  frmFileList::showModal(this);
  if (h.DialogResult == 99) {
    // "Goto file folder": the directory lister opens there.
    h.setValue(QStringLiteral("PickerFolder"), h.value(QStringLiteral("RecentChosenFolder")));
    ShowDirectoryLister(this);
    return;
  }
  if (h.DialogResult == 11) {
    // "Start new text": a new table.
    if (newTableWindow && newTableWindow()) RefreshCommands();
    return;
  }
  if (h.DialogResult != 1) return;
  const QStringList paths = h.value(QStringLiteral("FilesToLoad")).toStringList();
  for (int i = 0; i < paths.size(); ++i) {
    const QString &path = paths[i];
    if (!QFileInfo(path).isFile()) {
      ShowCannotLocate(path);
      continue;
    }
    if (i == 0 && closeUntouchedUntitledTable) closeUntouchedUntitledTable();
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
    if (openTextDatabases) openTextDatabases(path, 1);
  }
}

// --- End of the program ------------------------------------------------------

void CabinetFrame::closeEvent(QCloseEvent *event) {
  // The frame's own close request: it never cancels the end.
  setTabStripOn(false);
  if (isMinimized()) showMaximized();
  // The place the window returns to from maximised or minimised, which
  // the next start restores.
  const TwipsRect place = placementOf(this);
  settings.set(line::FrameLeft, place.left);
  settings.set(line::FrameTop, place.top);
  settings.set(line::FrameWidth, place.width);
  settings.set(line::FrameHeight, place.height);
  // The style the tab strip shows is kept for the next start.
  settings.set(line::TabStyle, TabStyleShown);

  // Every table window's question first; a Cancel (or a save that failed)
  // keeps every window open and the program running.
  const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
  for (QMdiSubWindow *w : windows) {
    // A table that will be asked about is shown while its question stands.
    if (invokeBool(w->widget(), "IsAltered")) mdiArea->setActiveSubWindow(w);
    if (!invokeBool(w->widget(), "QueryClose")) {
      mdiArea->setActiveSubWindow(w);
      // A cancelled end leaves the tab strip as it found it.
      setTabStripOn(true);
      event->ignore();
      return;
    }
  }
  for (QMdiSubWindow *w : windows)
    if (w->widget()) QMetaObject::invokeMethod(w->widget(), "CloseConfirmed", Qt::DirectConnection);

  // The unload: settings first, then the recent list.
  setTabStripOn(false);
  settings.write(state.SettingsFilePath.isEmpty() ? CabinetSettings::defaultPath() : state.SettingsFilePath);
  if (saveRecentTablesList) saveRecentTablesList();
  event->accept();
}

}  // namespace vh::cabinet

#include "moc_cabinet_frame.cpp"
