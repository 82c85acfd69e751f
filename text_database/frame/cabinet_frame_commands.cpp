// The frame's menu bar, tool bar and pop-up menu, built from the one
// command table, and the commands the frame carries out itself.

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <optional>

#include "common/text_windows/text_format_helpers.h"
#include "common/core/command_availability.h"
#include "common/core/command_grid.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/mdi_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/tab_styles.h"
#include "common/text_windows/clock_window.h"
#include "text_database/edit_window/edit_window.h"
#include "text_database/frame/cabinet_commands.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_settings_window.h"
#include "text_database/frame/cabinet_starts.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

namespace {

const QString kCalculator = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Abacus\\VH_Abacus.exe");
const QString kFindText = QStringLiteral("C:\\Drive_G\\Pellbrook\\VH_Seeker\\VH_Seeker.exe");
const QString kFindFiles = QStringLiteral("C:\\Drive_G\\Pellbrook\\VH_Hunter\\VH_Hunter.exe");

QStyle::StandardPixmap toolIcon(int position) {
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_DialogCloseButton,  QStyle::SP_ArrowLeft,         QStyle::SP_ArrowRight,
      QStyle::SP_MediaSeekBackward,  QStyle::SP_MediaSeekForward,  QStyle::SP_FileDialogListView,
      QStyle::SP_DialogOpenButton,   QStyle::SP_TitleBarCloseButton, QStyle::SP_FileDialogNewFolder,
      QStyle::SP_DialogApplyButton,  QStyle::SP_DialogSaveButton,  QStyle::SP_FileDialogContentsView,
      QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogDetailedView, QStyle::SP_DirIcon,
      QStyle::SP_DesktopIcon,        QStyle::SP_DialogResetButton, QStyle::SP_BrowserReload,
      QStyle::SP_DirOpenIcon,        QStyle::SP_ComputerIcon,      QStyle::SP_FileIcon,
      QStyle::SP_ArrowUp,            QStyle::SP_ArrowDown};
  return icons[position % std::size(icons)];
}

// The items that carry an icon in their menu.
std::optional<QStyle::StandardPixmap> menuIcon(const QString &item) {
  static const QHash<QString, QStyle::StandardPixmap> icons = {
      {QStringLiteral("mnuFile_Close"), QStyle::SP_TitleBarCloseButton},
      {QStringLiteral("mnuFile_AreLoaded"), QStyle::SP_FileDialogDetailedView},
      {QStringLiteral("mnuFile_DirLister"), QStyle::SP_DirIcon},
      {QStringLiteral("mnuFile_FileInfo"), QStyle::SP_FileDialogInfoView},
      {QStringLiteral("mnuEdit_Find"), QStyle::SP_FileDialogContentsView},
      {QStringLiteral("mnuEdit_Replace"), QStyle::SP_BrowserReload},
      {QStringLiteral("mnuMisc_Explorer"), QStyle::SP_DirOpenIcon}};
  const auto it = icons.constFind(item);
  if (it == icons.constEnd()) return std::nullopt;
  return *it;
}

// Starts one of the second family's programs; when no place holds it, the
// suite's own copy of it.
void runSecondFamilyProgram(const QString &windowsPath, const QString &title) {
  const bool found = locateSuiteProgram(windowsPath, QString::fromLatin1(kSecondFamilyFolder)).found;
  RunCabinetProgram(found ? windowsPath : suiteProgramPath(title));
}

}  // namespace

namespace {
// Forwarded items that no table window carries: they need no table, and
// say that this installation lacks them whether a table is open or not.
bool needsNoTable(const QString &item) {
  return item == QLatin1String("mnuWindowSize");
}

// The items that act on the active table, greyed while none is open.
// The items that switch between tables or save them all: with a single
// table they work on it, so they are greyed only while no table is open.
bool switchesTables(const QString &item) {
  return item == QLatin1String("mnuFile_SwitchTabsForward") || item == QLatin1String("mnuFile_SwitchTabsBack") ||
         item == QLatin1String("mnuFile_SaveAll");
}

bool actsOnTable(const QString &item) {
  if (item == QLatin1String("mnuFile_Close") || item == QLatin1String("mnuRowUp") ||
      item == QLatin1String("mnuRowDown"))
    return true;
  const MenuItemRow *row = findMenuItem(item);
  return row && row->forwarded && !needsNoTable(item);
}
}  // namespace

void CabinetFrame::RefreshCommands() {
  if (availability_) availability_->refresh();
}

void CabinetFrame::buildCommands() {
  QList<QAction *> onTable, switching;
  QList<QWidget *> onTableButtons, switchingButtons;
  for (const MenuRow &m : cabinetMenus()) {
    if (m.items.isEmpty() && QLatin1String(m.name) == QLatin1String("mnuDockstrip")) {
      QAction *a = menuBar()->addAction(QLatin1String(m.caption));
      a->setObjectName(QLatin1String(m.name));
      connect(a, &QAction::triggered, this, [this] { RunMenuItem(QStringLiteral("mnuDockstrip")); });
      continue;
    }
    QMenu *menu = objectNamed(menuBar()->addMenu(QLatin1String(m.caption)), m.name);
    if (QLatin1String(m.name) == QLatin1String("mnuStyles")) {
      for (const StyleEntry &e : cabinetStyleEntries()) {
        QAction *a = menu->addAction(QLatin1String(e.caption));
        a->setObjectName(QStringLiteral("mnuStyle_%1").arg(e.index));
        a->setCheckable(true);
        a->setChecked(e.styleNumber == 13);
        const int index = e.index;
        connect(a, &QAction::triggered, this, [this, index] { mnuStyle_Click(index); });
      }
      continue;
    }
    for (const MenuItemRow &i : m.items) {
      if (QLatin1String(i.name) == QLatin1String("-")) {
        menu->addSeparator();
        continue;
      }
      const QString item = QLatin1String(i.name);
      QAction *a = addMenuCommand(menu, i.name, QLatin1String(i.caption), QLatin1String(i.shortcut),
                                  [this, item] { RunMenuItem(item); });
      if (actsOnTable(item)) onTable.push_back(a);
      if (switchesTables(item)) switching.push_back(a);
      if (const std::optional<QStyle::StandardPixmap> icon = menuIcon(item)) a->setIcon(style()->standardIcon(*icon));
    }
    if (QLatin1String(m.name) == QLatin1String("mnuWindow")) {
      mnuWindow = menu;
      // Below its own items, the open tables; the chosen one comes to the
      // front.
      QAction *listStart = menu->addSeparator();
      connect(menu, &QMenu::aboutToShow, this, [this, menu, listStart] {
        const QList<QAction *> all = menu->actions();
        for (qsizetype k = all.indexOf(listStart) + 1; k < all.size(); ++k) {
          menu->removeAction(all[k]);
          all[k]->deleteLater();
        }
        const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
        for (int k = 0; k < windows.size(); ++k) {
          QMdiSubWindow *w = windows[k];
          QAction *a =
              menu->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(captionShowingAmpersands(w->widget()->windowTitle())));
          a->setCheckable(true);
          a->setChecked(w == mdiArea->activeSubWindow());
          connect(a, &QAction::triggered, this, [this, w] { mdiArea->setActiveSubWindow(w); });
        }
      });
    }
  }

  mnuPopupMenu = objectNamed(new QMenu(QStringLiteral("Popup"), this), "mnuPopupMenu");
  for (const PopupRow &p : cabinetPopupEntries()) {
    if (QLatin1String(p.caption) == QLatin1String("-")) {
      mnuPopupMenu->addSeparator();
      continue;
    }
    QAction *a = mnuPopupMenu->addAction(QLatin1String(p.caption));
    a->setObjectName(QStringLiteral("mnuPopup_%1").arg(p.index));
    // An entry greys with the menu item it stands for.
    const QString item = QLatin1String(p.item);
    if (actsOnTable(item)) onTable.push_back(a);
    if (switchesTables(item)) switching.push_back(a);
    const int index = p.index;
    connect(a, &QAction::triggered, this, [this, index] { mnuPopup_Click(index); });
  }

  picToolbar = objectNamed(new QToolBar(this), "picToolbar");
  picToolbar->setMovable(false);
  picToolbar->setFloatable(false);
  picToolbar->setStyleSheet(QStringLiteral("QToolBar { background: #f0f0f0; }"));
  addToolBar(Qt::TopToolBarArea, picToolbar);
  int position = 0;
  for (const ToolRow &t : cabinetToolButtons()) {
    auto *b = objectNamed(new QToolButton(picToolbar), t.name);
    b->setToolTip(QLatin1String(t.tip));
    b->setIcon(style()->standardIcon(toolIcon(position++)));
    b->setAutoRaise(true);
    if (QLatin1String(t.name) == QLatin1String("cmdExit"))
      b->setStyleSheet(QStringLiteral("QToolButton { background: #ffffe1; }"));
    if (QLatin1String(t.name) == QLatin1String("imgUp")) {
      auto *spacer = new QWidget(picToolbar);
      spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
      picToolbar->addWidget(spacer);
    }
    picToolbar->addWidget(b);
    const QString command = QLatin1String(t.item);
    if (actsOnTable(command)) onTableButtons.push_back(b);
    if (switchesTables(command)) switchingButtons.push_back(b);
    connect(b, &QToolButton::clicked, this, [this, command] { runToolCommand(command); });
  }

  // A command that works on a table is greyed while none is open; About,
  // settings, the lister and the other frame commands always work.
  availability_ = new CommandAvailability(this);
  const auto tableOpen = [this] { return activeTableWindow() != nullptr; };
  availability_->require(tableOpen, onTable);
  for (QWidget *b : std::as_const(onTableButtons)) availability_->requireForWidgets(tableOpen, {b});
  availability_->require(tableOpen, switching);
  for (QWidget *b : std::as_const(switchingButtons)) availability_->requireForWidgets(tableOpen, {b});
  availability_->watch(menuBar());
}

void CabinetFrame::runToolCommand(const QString &command) {
  if (command == QLatin1String("ToggleDesktop")) ToggleDesktop();
  else if (command == QLatin1String("mnuRowUp") || command == QLatin1String("mnuRowDown")) ForwardToTable(command);
  else if (command == QLatin1String("StyleForward")) StepTabStyle(1);
  else if (command == QLatin1String("StyleBack")) StepTabStyle(0);
  else RunMenuItem(command);
}

void CabinetFrame::ForwardToTable(const QString &stem) {
  QWidget *window = activeTableWindow();
  if (!window) {
    if (needsNoTable(stem)) ShowOptionNotAvailable();
    return;
  }
  const QByteArray method = (stem + QStringLiteral("_Clack")).toLatin1();
  if (window->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(method + "()").constData())) < 0) {
    ShowOptionNotAvailable();
    return;
  }
  // The command works on the table as the user sees it, a cell still being
  // typed into included.
  QMetaObject::invokeMethod(window, "FinishCellEdit", Qt::DirectConnection);
  QMetaObject::invokeMethod(window, method.constData(), Qt::DirectConnection);
}

void CabinetFrame::RunMenuItem(const QString &item) {
  // The main window's size needs no table; an open one's grid has the
  // keyboard afterwards, whatever was chosen, so its keys work at once.
  if (item == QLatin1String("mnuWindowSize")) {
    ApplyScreenSizeChoice(this);
    if (QWidget *table = activeTableWindow()) QMetaObject::invokeMethod(table, "Form_Activate", Qt::DirectConnection);
    return;
  }
  if (const MenuItemRow *row = findMenuItem(item); row && row->forwarded) {
    ForwardToTable(item);
    return;
  }
  if (item == QLatin1String("mnuFile_Open")) mnuFile_Open_Click();
  else if (item == QLatin1String("mnuFile_Close")) mnuFile_Close_Click();
  else if (item == QLatin1String("mnuFile_SaveAll")) mnuFile_SaveAll_Click();
  // A new table is made in a window of its own, opened first.
  else if (item == QLatin1String("mnuEdit_DesignDb") || item == QLatin1String("mnuImport_Clip")) {
    if (newTableWindow && newTableWindow()) ForwardToTable(item);
  }
  else if (item == QLatin1String("mnuFile_Recent")) OpenRecentFiles();
  else if (item == QLatin1String("mnuFile_AreLoaded")) ShowLoadedTables();
  else if (item == QLatin1String("mnuFile_DirLister")) ShowDirectoryLister(this);
  else if (item == QLatin1String("mnuFile_Exit")) close();
  else if (item == QLatin1String("mnuFile_SwitchTabsForward")) mnuFile_SwitchTabsForward_Click();
  else if (item == QLatin1String("mnuFile_SwitchTabsBack")) mnuFile_SwitchTabsBack_Click();
  else if (item == QLatin1String("mnuMisc_Calc")) RunCabinetProgram(kCalculator);
  else if (item == QLatin1String("mnuHelpText")) ShowHelpText();
  else if (item == QLatin1String("mnuMisc_Wallpaper")) Host::current().showWallpaper();
  else if (item == QLatin1String("mnuMisc_Browser")) RunBrowserOfWebsiteList();
  else if (item == QLatin1String("mnuMisc_Websites")) Host::current().showWebsiteList();
  else if (item == QLatin1String("mnuMisc_Clock")) frmShowTimer::showModal(this);
  else if (item == QLatin1String("mnuMisc_Explorer")) OpenWindowsExplorer();
  else if (item == QLatin1String("mnuView_TextEdit")) ShowTextEditWindow(this);
  else if (item == QLatin1String("mnuMisc_About")) ShowAboutCabinet();
  else if (item == QLatin1String("mnuMisc_Settings")) frmSettings::showModal(*this);
  else if (item == QLatin1String("mnuMisc_YourProgram")) ShowYourProgram();
  else if (item == QLatin1String("mnuDockstrip")) mnuDockstrip_Click();
  // The windows of the other commands are not part of this installation.
  else ShowOptionNotAvailable();
}

void CabinetFrame::showTabStyle(int style) {
  TabStyleShown = style;
  applyTabStyle(mdiArea, style);
}

void CabinetFrame::mnuStyle_Click(int index) {
  for (const StyleEntry &e : cabinetStyleEntries()) {
    QAction *a = findChild<QAction *>(QStringLiteral("mnuStyle_%1").arg(e.index));
    if (a) a->setChecked(e.index == index);
    // The stored style stays: the end of the program keeps what is shown.
    if (e.index == index) showTabStyle(e.styleNumber);
  }
  ApplyStyleColours();
}

void CabinetFrame::StepTabStyle(int direction) {
  int stored = int(settings.number(line::TabStyle));
  // A number outside the cycle stays as it is.
  if (isTabStyle(stored)) stored = CycleTabStyle(stored, direction == 1);
  settings.set(line::TabStyle, stored);
  showTabStyle(stored);
}

void CabinetFrame::ApplyStyleColours() {
  const QColor strip = tabStripColour(TabStyleShown);
  picToolbar->setStyleSheet(QStringLiteral("QToolBar { background: %1; }").arg(strip.name()));
  // The exit button leaves its pale yellow for the strip's colour too.
  if (auto *exit = picToolbar->findChild<QToolButton *>(QStringLiteral("cmdExit")))
    exit->setStyleSheet(QStringLiteral("QToolButton { background: %1; }").arg(strip.name()));
  // The side panel and its label round the bar's grid, which keeps its own.
  for (QWidget *w : {Picture2, static_cast<QWidget *>(lblListBar)}) {
    if (!w) continue;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, strip);
    w->setPalette(p);
  }
  showTabStripBase(mdiArea, tabStripBaseForStyle(TabStyleShown));
}

void CabinetFrame::mnuPopup_Click(int index) {
  for (const PopupRow &p : cabinetPopupEntries())
    if (p.index == index && *p.item) {
      RunMenuItem(QLatin1String(p.item));
      return;
    }
}

void CabinetFrame::ShowPopupMenu(const QPoint &globalPos) { mnuPopupMenu->popup(globalPos); }

void CabinetFrame::mnuFile_Open_Click() {
  const QString caption = windowTitle();
  const qsizetype before = mdiArea->subWindowList().size();
  if (openTextDatabases) openTextDatabases(QString(), 1);
  if (mdiArea->subWindowList().size() == before) setWindowTitle(caption);
}

int CabinetFrame::slotOf(const QWidget *window) const {
  if (!window) return 0;
  for (int s = 1; s <= state.DocumentSlots.size(); ++s)
    if (state.DocumentSlots[s - 1].Free == 0 && state.DocumentSlots[s - 1].window == window) return s;
  return 0;
}

namespace {
// The next slot in use after (forwards) or before `slot`, round the table.
int stepSlot(const QList<DocumentSlot> &slots, int slot, bool forwards) {
  const int highest = int(slots.size());
  bool any = false;
  for (const DocumentSlot &s : slots) any = any || (s.Free == 0 && s.window);
  if (!any) return 0;
  int k = slot;
  do {
    k = forwards ? (k >= highest ? 1 : k + 1) : (k < 2 ? highest : k - 1);
  } while (!(slots[k - 1].Free == 0 && slots[k - 1].window));
  return k;
}
}  // namespace

void CabinetFrame::mnuFile_SwitchTabsForward_Click() {
  const int slot = stepSlot(state.DocumentSlots, slotOf(activeTableWindow()), true);
  if (slot > 0) activateTableWindow(tableWindowInSlot(slot));
}

void CabinetFrame::mnuFile_SwitchTabsBack_Click() {
  const int slot = stepSlot(state.DocumentSlots, slotOf(activeTableWindow()), false);
  if (slot > 0) activateTableWindow(tableWindowInSlot(slot));
}

void CabinetFrame::mnuFile_SaveAll_Click() {
  QStringList saved, notSaved;
  for (int s = 1; s <= state.DocumentSlots.size(); ++s) {
    const DocumentSlot &slot = state.DocumentSlots[s - 1];
    QWidget *w = slot.window;
    if (slot.Free != 0 || !w) continue;
    int outcome = 0;
    QMetaObject::invokeMethod(w, "SaveForSaveAll", Qt::DirectConnection, Q_RETURN_ARG(int, outcome));
    // An empty new window holds no table to write.
    if (outcome < 0) continue;
    (outcome == 1 ? saved : notSaved) << w->windowTitle();
  }
  if (saved.isEmpty() && notSaved.isEmpty()) return;
  QString text = QStringLiteral("Databases saved to disk: \r\n\r\n") + saved.join(QStringLiteral("\r\n"));
  if (!saved.isEmpty()) text += QStringLiteral("\r\n");
  // A table that could not be written is never counted among the saved.
  if (!notSaved.isEmpty())
    text += QStringLiteral("\r\nNOT saved (still changed): \r\n\r\n") + notSaved.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n");
  msgBox(text, mb::OkOnly | (notSaved.isEmpty() ? mb::Information : mb::Exclamation));
}

void CabinetFrame::mnuFile_Close_Click() {
  if (QWidget *w = activeTableWindow()) QMetaObject::invokeMethod(w, "mnuFile_Exit_Clack", Qt::DirectConnection);
}

void CabinetFrame::LoadFindText() { runSecondFamilyProgram(kFindText, QStringLiteral("VH_Seeker")); }
void CabinetFrame::LoadFindFiles() { runSecondFamilyProgram(kFindFiles, QStringLiteral("VH_Hunter")); }

void CabinetFrame::RunBrowserOfWebsiteList() { RunCabinetProgram(settings.text(line::WebListBrowser)); }

// The explorer's own start view: the user's home folder.
void CabinetFrame::OpenWindowsExplorer() { ExploreFolder(QDir::homePath(), this); }

void CabinetFrame::ShowHelpText() { RunCabinetProgram(QString::fromLatin1(kTextToolProgram), state.HelpFilePath); }

void CabinetFrame::RunBrowser() {
  const QString program = settings.text(line::BrowserProgram);
  if (program.isEmpty() || !locateSuiteProgram(program, QString::fromLatin1(kSecondFamilyFolder)).found) {
    ShowCannotLocate(program);
    return;
  }
  RunCabinetProgram(program);
}

void CabinetFrame::RunBrowserOfSettings() {
  // A browser named but missing is named as the setting holds it.
  if (!settings.text(line::BrowserProgram).trimmed().isEmpty()) RunBrowser();
}

void CabinetFrame::OpenWebmail() {
  const std::optional<QString> answer = inputBox(QStringLiteral("Enter URL for webmail interface"), QString(),
                                                 settings.text(line::WebmailAddress));
  if (!answer || answer->isEmpty()) return;
  settings.set(line::WebmailAddress, *answer);
  // No browser set: the launcher has no program to start, and says nothing.
  if (settings.text(line::BrowserProgram).trimmed().isEmpty()) return;
  RunProgramWithAddress(settings.text(line::BrowserProgram), *answer, cabinetLaunchOptions());
}

void CabinetFrame::mnuSwitchFocus_Click() {
  if (FocusSwitchState == 0) {
    if (QWidget *w = activeTableWindow()) QMetaObject::invokeMethod(w, "Form_Activate", Qt::DirectConnection);
    FocusSwitchState = 1;
    return;
  }
  if (iGridListBar && iGridListBar->isVisible()) {
    const int row = std::max(0, iGridListBar->currentRow());
    iGridListBar->setCurrentCell(row, 0);
    iGridListBar->setFocus();
  }
  FocusSwitchState = 0;
}

}  // namespace vh::cabinet
