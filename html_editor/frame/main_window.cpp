#include "html_editor/frame/main_window.h"

#include <QStyle>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/mdi_helpers.h"
#include "common/core/launcher.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/core/window_keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/text_format_helpers.h"
#include "html_editor/frame/pagewright_picker.h"

namespace vh::pagewright {

// --- The window ------------------------------------------------------------------

frmMDIParent::frmMDIParent() {
  setObjectName(QStringLiteral("frmMDIParent"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  setAcceptDrops(true);
  mdiArea = new QMdiArea(this);
  mdiArea->setObjectName(QStringLiteral("mdiArea"));
  // With no document open the area holds the focus, so that keys typed
  // then still go to this window and its menus.
  mdiArea->setFocusPolicy(Qt::StrongFocus);
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
    if (!sub) {
      if (mdiArea->subWindowList().isEmpty()) {
        if (isActiveWindow()) mdiArea->setFocus();
        // The last text closed: a row left for it would name a text that is gone,
        // and so would its line.
        ListLoadedDocuments();
        GLOBAL.ShowCaretLine();
      }
      return;
    }
    if (auto *w = dynamic_cast<DocumentWindowBase *>(sub->widget())) {
      const int s = GLOBAL.slotOf(w);
      if (s && GLOBAL.DocumentSlots[s].Free == 0) w->Form_GotFocus();
    }
    ListLoadedDocuments();
  });
  // The suite's loaded-documents panel, docked at the bottom until the
  // settings say otherwise.
  picLoadedFiles = new LoadedFilesPanel(this);
  picLoadedFiles->onSwitchTo = [this](int slot) {
    if (slot < 1 || slot >= GLOBAL.DocumentSlots.size() || GLOBAL.DocumentSlots[slot].Free != 0) return;
    if (DocumentWindowBase *w = GLOBAL.DocumentWindows.value(slot)) switchToDocument(w);
  };
  // Ctrl+Alt+S and Alt+X in its list move the focus as they do in the side bar.
  picLoadedFiles->onSwitchFocus = [this] { mnuSwitchFocus_Click(); };
  // "Show info on selected file" does nothing in this program.
  picLoadedFiles->onFileInformation = nullptr;
  // Beside the side bar at the left edge: below it, a bar that has no
  // height of its own would be squeezed out of sight.
  picLoadedFiles->besideOtherDocks = true;
  LoadedFilesPanel *p = picLoadedFiles;
  p->setButtonOrder({p->cmdLFExit, p->cmdLFPosition, p->cmdLFSize, p->cmdLFMakeList, p->cmdLFInfo, p->cmdLF_HoldCols,
                     p->cmdLFUpdate, p->cmdLFSwitchToText});
  // The menus' keys stay out of the program's other windows.
  qApp->installEventFilter(this);
  buildFrameCommands();
  buildMenus();
  buildToolBar();
  buildSideBar();
  buildStatusBar();
  resize(twipsToPixels(15795), twipsToPixels(12270));
}

namespace {
// Whether an item's key reaches it from `target`, by the item's context.
bool keyReaches(const QAction *a, const QWidget *target) {
  const Qt::ShortcutContext context = a->shortcutContext();
  if (context != Qt::WidgetShortcut && context != Qt::WidgetWithChildrenShortcut) return true;
  for (QObject *o : a->associatedObjects()) {
    const auto *w = qobject_cast<const QWidget *>(o);
    if (w && (w == target || (context == Qt::WidgetWithChildrenShortcut && w->isAncestorOf(target)))) return true;
  }
  return false;
}
}  // namespace

bool frmMDIParent::eventFilter(QObject *watched, QEvent *event) {
  // A key typed in another window of the program (the file picker, say) is
  // that window's, also where a menu item of this one has it.
  // The other window's own command for such a key still runs: taking the
  // key from the shortcuts takes it from that window's menu items too.
  if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
    auto *key = static_cast<QKeyEvent *>(event);
    auto *target = static_cast<QWidget *>(watched);
    const QKeySequence keys(key->keyCombination());
    if (target->window() != this && isMenuKey(keys)) {
      pendingOwnCommand_ = nullptr;
      // A box that uses the key itself (Shift+Del cuts in a text box) keeps
      // it, as does one that names it in its property "ClaimedKeys" (the
      // picker's name box its Ctrl+F, which no override announces).
      QKeyEvent probe(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->text());
      probe.ignore();
      static_cast<QObject *>(target)->event(&probe);
      const bool claimed =
          probe.isAccepted() ||
          target->property("ClaimedKeys").toStringList().contains(keys.toString(QKeySequence::PortableText));
      if (!claimed) {
        if (QAction *own = windowCommandFor(target, keys)) {
          pendingOwnCommand_ = own;
          pendingOwnTarget_ = target;
          pendingOwnKeys_ = key->keyCombination();
        }
      }
      key->accept();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && pendingOwnCommand_ && watched == pendingOwnTarget_.data()) {
    auto *key = static_cast<QKeyEvent *>(event);
    const QPointer<QAction> own = pendingOwnCommand_;
    pendingOwnCommand_ = nullptr;
    if (key->keyCombination() == pendingOwnKeys_) {
      if (own && own->isEnabled()) own->trigger();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

frmMDIParent::~frmMDIParent() {
  qApp->removeEventFilter(this);
  // The document windows go before the table that refers to them, also
  // those closed and waiting for the event loop to delete them.
  QList<QPointer<QMdiSubWindow>> subs;
  for (QMdiSubWindow *sub : findChildren<QMdiSubWindow *>()) subs.append(sub);
  for (const QPointer<QMdiSubWindow> &sub : subs) delete sub.data();
  // Those never shown in a child window have no parent to take them along.
  QList<QPointer<DocumentWindowBase>> left;
  for (DocumentWindowBase *w : GLOBAL.DocumentWindows)
    if (w) left.append(w);
  for (DocumentWindowBase *w : findChildren<DocumentWindowBase *>(Qt::FindDirectChildrenOnly)) left.append(w);
  for (const QPointer<DocumentWindowBase> &w : left) delete w.data();
}

QAction *frmMDIParent::addCommand(QMenu *menu, const char *name, const char *caption, const QKeySequence &keys,
                                  std::function<void()> run) {
  QAction *a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) {
    a->setShortcut(keys);
  }
  connect(a, &QAction::triggered, this, std::move(run));
  commands_.append(a);
  return a;
}

void frmMDIParent::buildStatusBar() {
  QStatusBar *bar = statusBar();
  bar->setObjectName(QStringLiteral("staStatusBar1"));
  for (const char *key : {"drive", "line", "time", "date", "altered"}) {
    auto *p = new StatusPanel(bar);
    p->setObjectName(QLatin1String(key));
    p->setText(QLatin1String(key));
    panels_.insert(QLatin1String(key), p);
    bar->addPermanentWidget(p, QLatin1String(key) == QLatin1String("drive") ? 4 : 1);
  }
  panels_.value(QStringLiteral("drive"))->setToolTip(QStringLiteral("Current directory"));
  auto *clock = new QTimer(this);
  const auto tick = [this] {
    const QDateTime now = QDateTime::currentDateTime();
    panels_.value(QStringLiteral("time"))->setText(now.toString(QStringLiteral("hh:mm")));
    panels_.value(QStringLiteral("date"))->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
  };
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(1000);
  tick();
}

bool frmMDIParent::runCommand(const QString &name) {
  for (QAction *a : commands_) {
    if (a->objectName() == name) {
      a->trigger();
      return true;
    }
  }
  return false;
}

QAction *frmMDIParent::windowCommandFor(QWidget *target, const QKeySequence &keys) {
  QWidget *window = target ? target->window() : nullptr;
  if (!window || window == this) return nullptr;
  for (QAction *a : window->findChildren<QAction *>()) {
    if (!a->isEnabled() || !a->shortcuts().contains(keys) || !keyReaches(a, target)) continue;
    // An item of a menu bar, a menu or a widget of that window.
    for (QObject *o : a->associatedObjects()) {
      // A menu is a window of its own: its menu bar or widget tells.
      for (auto *w = qobject_cast<QWidget *>(o); w; w = w->parentWidget())
        if (w == window) return a;
    }
  }
  return nullptr;
}

bool frmMDIParent::isMenuKey(const QKeySequence &keys) const {
  // Delete stays the editors' own key; the menu's Delete removes only a
  // selection, which the editors remove as well.
  if (keys == QKeySequence(Qt::Key_Delete)) return false;
  for (const QAction *a : commands_)
    if (!a->shortcut().isEmpty() && a->shortcut() == keys) return true;
  return false;
}

void frmMDIParent::ListLoadedDocuments() {
  if (picLoadedFiles) picLoadedFiles->ListLoadedDocuments();
}

void frmMDIParent::applyBackColour(long colour) {
  appliedColour_ = colour;
  const QColor c(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
  QList<QWidget *> painted{this, picToolbar, picLoadedFiles, mdiArea};
  // The tool bar's buttons take it too, but for the exit button.
  for (QWidget *b : picToolbar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (!b->objectName().contains(QLatin1String("btnExit"))) painted << b;
  for (QWidget *w : painted) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
  }
  mdiArea->setBackground(c);
}

DocumentWindowBase *frmMDIParent::activeDocument() const {
  QMdiSubWindow *sub = mdiArea->activeSubWindow();
  if (!sub) sub = mdiArea->currentSubWindow();
  if (!sub) {
    const QList<QMdiSubWindow *> all = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (!all.isEmpty()) sub = all.last();
  }
  return sub ? dynamic_cast<DocumentWindowBase *>(sub->widget()) : nullptr;
}

QMdiSubWindow *frmMDIParent::subWindowOf(const DocumentWindowBase *window) const {
  return subWindowHolding(mdiArea, window);
}

void frmMDIParent::showDocument(DocumentWindowBase *window) {
  QMdiSubWindow *sub = subWindowOf(window);
  if (!sub) {
    sub = mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A document shows a document's picture, not the toolkit's mark.
    sub->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    keepMenuKeysFromChildWindowMenu(sub, [this](const QKeySequence &k) { return isMenuKey(k); });
  }
  sub->showMaximized();
  mdiArea->setActiveSubWindow(sub);
}

void frmMDIParent::switchToDocument(DocumentWindowBase *window) {
  QMdiSubWindow *sub = subWindowOf(window);
  if (!sub) {
    showDocument(window);
    return;
  }
  // The text chosen takes the state of the one in front: cascaded or tiled
  // texts keep their layout.  A minimised one in front would leave the
  // chosen text out of sight, so it comes back in its normal size then.
  const QMdiSubWindow *front = mdiArea->activeSubWindow();
  const bool maximised = front ? front->isMaximized() : sub->isMaximized();
  if (maximised) sub->showMaximized();
  else sub->showNormal();
  mdiArea->setActiveSubWindow(sub);
  GLOBAL.FocusActiveEditor();
}

// --- Start-up ----------------------------------------------------------------------

void frmMDIParent::MDIForm_Load(const QStringList &arguments) {
  Pagewright &g = GLOBAL;
  // The settings make their own folder current before the command line is
  // read; a name given there is relative to the folder the program started in.
  const QDir startFolder(QDir::currentPath());
  FocusSwitchState = 1;
  g.settings.setValue(line::GraphicalZoom, 1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  g.ReadOsGeneration();
  g.settings.setValue(line::NameBoxFontName,
                      g.WindowsGeneration < 6 ? QStringLiteral("Segoe UI") : QStringLiteral("Tahoma"));
  g.settings.setValue(line::NameBoxFontSize, 10);
  ReadSystemFolders();
  g.settings.setValue(line::UseWindowsDialogs, 0);
  g.ProgramReady = 0;

  const QString folder = programFolder();
  const QDir dir(folder);
  panel(QStringLiteral("drive"))->setPicture(dir.filePath(QStringLiteral("FolderOpen.ico")));
  panel(QStringLiteral("time"))->setPicture(dir.filePath(QStringLiteral("TIME.ico")));
  panel(QStringLiteral("date"))->setPicture(dir.filePath(QStringLiteral("DATE.ico")));

  g.SetStartValues(folder);
  g.ReadRecentFileList();
  g.HelpFilePath = dir.filePath(QStringLiteral("VH_PagewrightHelp.rtf"));
  g.SettingsPath = dir.filePath(QStringLiteral("VH_Pagewright.ini"));
  QApplication::restoreOverrideCursor();
  g.ReadSettingsFile();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  g.ApplyMainBackColour();

  const QString menuFont = g.settings.text(line::MenuFontName);
  if (!menuFont.isEmpty()) {
    QFont f(menuFont);
    if (g.settings.number(line::MenuFontSize) > 0) f.setPointSize(int(g.settings.number(line::MenuFontSize)));
    f.setBold(g.settings.number(line::MenuFontBold) != 0);
    menuBar()->setFont(f);
  }

  restoreMainWindowPlacement(
      this, TwipsRect{int(g.settings.number(line::MainLeft)), int(g.settings.number(line::MainTop)),
                      int(g.settings.number(line::MainWidth)), int(g.settings.number(line::MainHeight))});
  Host::current().setMainWindow(this);

  g.settings.setValue(line::DefaultDirectory, QDir::toNativeSeparators(QDir::currentPath()));
  g.Macros = QStringList(kMacroBound + 1);
  g.ReadMacroFile();

  CommandLineFile = startupArgument(arguments);
  g.HandingOver = 0;

  g.DocumentWindows = {nullptr, nullptr};
  g.DocumentSlots = {DocumentSlot{}, DocumentSlot{}};
  DocumentWindowBase *first = g.windowOfSlot(1);

  bool loaded = false;
  if (!CommandLineFile.isEmpty()) {
    const QFileInfo file(startFolder, CommandLineFile);
    if (!file.isFile()) {
      QApplication::restoreOverrideCursor();
      ShowCannotLocate(CommandLineFile);
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (first) {
      const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
      g.settings.setValue(line::DefaultDirectory, QDir::toNativeSeparators(file.absolutePath()));
      g.FileToOpen = path;
      g.ChosenFiles = QStringList{QString(), path};
      g.ChosenFileCount = 1;
      QDir::setCurrent(file.absolutePath());
      first->setCaption(path);
      first->lblFileName = path;
      // The pad is a text of its own: named after the page, a save of the
      // pad would write over the page.
      first->lblTxtPadName = g.TextPadName + QStringLiteral("_1.rtf");
      first->rtfText->setFontName(g.settings.text(line::DocumentFont));
      first->rtfText->setFontSize(double(g.settings.number(line::DocumentFontSize)));
      // A file that could not be read whole leaves the window untitled:
      // under the file's name its empty or partial text would be saved
      // over the whole file.
      if (g.LoadFileIntoWindow(path, 1)) {
        g.RecordRecentFile(path, 0);
        loaded = true;
      }
    }
  }
  if (first && !loaded) {
    first->lblFileName = g.UntitledName + QStringLiteral("_1.htm");
    first->lblTxtPadName = g.TextPadName + QStringLiteral("_1.rtf");
    first->setCaption(first->lblFileName);
  }
  if (first) {
    first->rtfText->setDataChanged(false);
    showDocument(first);
    if (loaded && g.settings.number(line::SyntaxColouringOn) == 1) g.RecolourActiveDocument();
    first->rtfText->setDataChanged(false);
    g.DocumentSlots[1].Altered = 0;
  }
  BuildDockstripGrid();
  ArrangeDockstrip();
  picLoadedFiles->ArrangeLoadedFilesPanel();
  ListLoadedDocuments();
  g.ProgramReady = -1;
  g.ShowCurrentFolder();
  g.ShowDocumentUnaltered();
  g.ShowCaretLine();
  QApplication::restoreOverrideCursor();
}

void frmMDIParent::MDIForm_Resize() {
  ArrangeDockstrip();
  if (StatusPanel *p = panel(QStringLiteral("drive")))
    p->setMinimumWidth(std::max(0, width() - twipsToPixels(6000)));
  if (picLoadedFiles && picLoadedFiles->isVisible()) picLoadedFiles->SizeLoadedFilesList();
}

void frmMDIParent::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  MDIForm_Resize();
}

void frmMDIParent::txtCommand_Change(const QString &text) {
  if (text.isEmpty() || !QFileInfo(text).isFile()) return;
  if (closing_ || QApplication::activeModalWidget()) {
    handedOver_ << text;
    return;
  }
  GLOBAL.FileToOpen = text;
  GLOBAL.OpenDocuments(0);
}

void frmMDIParent::openHandedOverFiles() {
  while (!handedOver_.isEmpty() && !closing_ && !QApplication::activeModalWidget()) {
    const QString path = handedOver_.takeFirst();
    if (!QFileInfo(path).isFile()) continue;
    GLOBAL.FileToOpen = path;
    GLOBAL.OpenDocuments(0);
  }
}

bool frmMDIParent::event(QEvent *event) {
  // The window that asked has closed; the caller that showed it finishes
  // first, the files follow from the event loop.
  if (event->type() == QEvent::WindowUnblocked && !handedOver_.isEmpty())
    QTimer::singleShot(0, this, [this] { openHandedOverFiles(); });
  return QMainWindow::event(event);
}

// --- Dropped files -------------------------------------------------------------------

bool frmMDIParent::MDIForm_OLEDragDrop(const QMimeData *data) {
  const QStringList files = droppedFiles(data);
  if (files.isEmpty()) return false;
  QApplication::processEvents();
  // The directory lister the files may come from closes, as it does when
  // the picker opens files itself.
  CloseShownPicker();
  for (const QString &f : files) {
    GLOBAL.FileToOpen = QDir::toNativeSeparators(f);
    GLOBAL.OpenDocuments(0);
  }
  GLOBAL.ShowLoadedFilesList();
  GLOBAL.FocusActiveEditor();
  return true;
}

void frmMDIParent::dragEnterEvent(QDragEnterEvent *event) { event->acceptProposedAction(); }

void frmMDIParent::dropEvent(QDropEvent *event) {
  MDIForm_OLEDragDrop(event->mimeData());
  event->acceptProposedAction();
}

// --- Shut-down -----------------------------------------------------------------------

void frmMDIParent::closeEvent(QCloseEvent *event) {
  if (GLOBAL.HandingOver == 1 || Host::current().HandOverFlag == 1) {
    event->accept();
    return;
  }
  if (isMinimized()) showMaximized();
  closing_ = true;
  const auto stay = [this, event] {
    closing_ = false;
    event->ignore();
    if (!handedOver_.isEmpty()) QTimer::singleShot(0, this, [this] { openHandedOverFiles(); });
  };
  // Every document window is asked first; one that stays stops the exit.
  for (QMdiSubWindow *sub : mdiArea->subWindowList()) {
    if (!sub->close()) {
      stay();
      return;
    }
  }
  if (!MDIForm_Unload()) {
    stay();
    return;
  }
  // The temporary storage holds text of its own: it asks before that text
  // goes, and its No keeps the program running with it.  Left to go with
  // this window, it would ask only when nothing could stay any more.
  if (QWidget *storage = findChild<QWidget *>(QStringLiteral("frmTextBox"));
      storage && storage->isVisible() && !storage->close()) {
    stay();
    return;
  }
  event->accept();
}

bool frmMDIParent::MDIForm_Unload() {
  Pagewright &g = GLOBAL;
  const TwipsRect place = placementOf(this);
  g.settings.setValue(line::MainLeft, place.left);
  g.settings.setValue(line::MainTop, place.top);
  g.settings.setValue(line::MainHeight, place.height);
  g.settings.setValue(line::MainWidth, place.width);
  g.ExitConfirmed = 0;
  QApplication::processEvents();
  g.WriteSettingsFile();
  if (g.ExitWithoutQuestion == 1) {
    g.ExitConfirmed = 1;
  } else {
    Host::current().DialogResult = 0;
    frmDoExit::showModal(QString::fromLatin1(kProgramTitle), this);
    g.ExitConfirmed = Host::current().DialogResult == 1 ? 1 : 0;
  }
  return g.ExitConfirmed == 1;
}

}  // namespace vh::pagewright

#include "moc_main_window.cpp"
