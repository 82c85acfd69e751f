// The main window's menus, tool bar and side bar, built from their tables,
// and the commands of the main window they run.  A row that forwards calls
// the active document window's member by name; with no document window
// open it does nothing.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/command_grid.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/mdi_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"
#include "html_editor/frame/graphical_settings.h"
#include "html_editor/frame/command_tables.h"
#include "html_editor/frame/main_window.h"

namespace vh::pagewright {

namespace {
constexpr int kToolBarTwips = 600, kButtonWidthTwips = 460, kButtonHeightTwips = 400, kButtonTopTwips = 80;
constexpr int kDockstripTwips = 2355, kGridTwips = 2280, kGridTopTwips = 232, kColumnPixels = 146;
const QColor kButtonBack(0xF7, 0xF2, 0xF3);  // &H00F3F2F7&
const QColor kExitButtonBack(0xFF, 0xFF, 0xF7);  // &H00F7FFFF&
// The side bar's grey (Windows value 10327187) and its label's (&H009D9493&).
const QColor kGridGrey(0x93, 0x94, 0x9D);


QStyle::StandardPixmap toolPicture(const QString &name) {
  static const QHash<QString, QStyle::StandardPixmap> pictures{
      {QStringLiteral("btnExitProg"), QStyle::SP_DialogCloseButton},
      {QStringLiteral("btnFileNew"), QStyle::SP_FileIcon},
      {QStringLiteral("btnFileOpen"), QStyle::SP_DialogOpenButton},
      {QStringLiteral("btnFileSave"), QStyle::SP_DialogSaveButton},
      {QStringLiteral("btnSaveAs"), QStyle::SP_DriveFDIcon},
      {QStringLiteral("btnFileInfo"), QStyle::SP_FileDialogInfoView},
      {QStringLiteral("cmdGraphicalEdit"), QStyle::SP_DesktopIcon},
      {QStringLiteral("btnLocate"), QStyle::SP_FileDialogContentsView},
      {QStringLiteral("btnDirList"), QStyle::SP_DirOpenIcon},
      {QStringLiteral("btnFileList"), QStyle::SP_FileDialogListView},
      {QStringLiteral("btnRecentFiles"), QStyle::SP_FileDialogDetailedView},
      {QStringLiteral("btnCopyButton"), QStyle::SP_ArrowRight},
      {QStringLiteral("btnCutButton"), QStyle::SP_DialogDiscardButton},
      {QStringLiteral("btnPasteButton"), QStyle::SP_ArrowLeft},
      {QStringLiteral("btnTable"), QStyle::SP_FileDialogDetailedView},
      {QStringLiteral("cmdUserBrowser"), QStyle::SP_ComputerIcon},
      {QStringLiteral("btnWebPages"), QStyle::SP_DirLinkIcon},
      {QStringLiteral("btnFont"), QStyle::SP_DialogHelpButton},
      {QStringLiteral("btnCodeDb"), QStyle::SP_DriveHDIcon},
      {QStringLiteral("btnDateTime"), QStyle::SP_BrowserReload},
      {QStringLiteral("btnYourProg"), QStyle::SP_MediaPlay},
      {QStringLiteral("btnHelp"), QStyle::SP_MessageBoxQuestion},
      {QStringLiteral("btnDesktop"), QStyle::SP_DesktopIcon},
  };
  return pictures.value(name, QStyle::SP_FileIcon);
}

QStyle::StandardPixmap rowPicture(int row) {
  static const QStyle::StandardPixmap pictures[17] = {
      QStyle::SP_DialogOpenButton, QStyle::SP_FileIcon,          QStyle::SP_FileDialogInfoView,
      QStyle::SP_DialogSaveButton, QStyle::SP_DriveFDIcon,        QStyle::SP_DriveHDIcon,
      QStyle::SP_FileDialogListView, QStyle::SP_FileDialogDetailedView, QStyle::SP_DirOpenIcon,
      QStyle::SP_DirIcon,          QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogStart,
      QStyle::SP_FileDialogEnd,    QStyle::SP_ComputerIcon,       QStyle::SP_DirHomeIcon,
      QStyle::SP_DesktopIcon,      QStyle::SP_DialogCloseButton};
  return row >= 1 && row <= 17 ? pictures[row - 1] : QStyle::SP_FileIcon;
}
}  // namespace

// --- The commands of the main window ------------------------------------------------------

void frmMDIParent::buildFrameCommands() {
  Pagewright &g = GLOBAL;
  auto &c = frameCommands_;
  const auto inSourceView = [&g](std::function<void()> run) {
    return [&g, run] {
      if (g.ViewMode != view::Source) {
        Pagewright::WarnNotInTxtPadOrPreview();
        return;
      }
      run();
    };
  };
  const auto loaded = [&g] { return g.AnyTextLoaded() && g.activeDocument(); };

  // The menus' own.
  c[QStringLiteral("NewDocument")] = inSourceView([&g] {
    g.NewDocument();
    g.FocusActiveEditor();
  });
  c[QStringLiteral("OpenDocuments")] = inSourceView([&g] { g.OpenDocuments(1); });
  c[QStringLiteral("OpenFromRecentList")] = inSourceView([&g] { g.OpenFromRecentList(); });
  c[QStringLiteral("Nothing")] = [] {};
  c[QStringLiteral("SaveAlteredAndExit")] = [&g] { g.SaveAlteredFilesAndExit(); };
  c[QStringLiteral("SendEmail")] = [&g] {
    g.ShowEmailProgramWindow();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("GetBrowser")] = [&g] {
    g.ShowBrowserWindow();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("YourProgram")] = [&g] {
    g.ShowYourProgramWindow();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("GraphicalSettings")] = [&g] {
    frmGraphicEditSettings::showModal(g, &g.main());
    g.FocusActiveEditor();
  };
  c[QStringLiteral("Settings")] = [&g] {
    g.ShowSettingsWindow();
    g.FocusActiveEditor();
  };
  // The table builder and the font command are the active document's.
  for (const auto &row : {std::pair{"ShowTableMaker", "mnuFormat_Table_Clack"},
                          std::pair{"InsertFontTag", "mnuEdit_NameSize_Clack"}}) {
    const char *member = row.second;
    c[QLatin1String(row.first)] = [&g, member] {
      if (DocumentWindowBase *d = g.activeDocument()) d->runClack(QLatin1String(member));
    };
  }
  c[QStringLiteral("Wallpaper")] = [] { Host::current().showWallpaper(); };
  c[QStringLiteral("AskFileInterface")] = [&g] { g.AskFileInterface(); };
  c[QStringLiteral("WebsiteList")] = [] { Host::current().showWebsiteList(); };
  c[QStringLiteral("ScreenSize")] = [this, &g] {
    if (ApplyScreenSizeChoice(this)) g.ArrangeDocumentWindow();
  };
  c[QStringLiteral("ShowLoadedTexts")] = [this, &g] {
    g.settings.setValue(line::LoadedPanelShown, g.settings.number(line::LoadedPanelShown) == 1 ? 0 : 1);
    picLoadedFiles->ArrangeLoadedFilesPanel();
    ListLoadedDocuments();
  };
  c[QStringLiteral("LoadTextEditor")] = [] { RunTextEditor(); };
  c[QStringLiteral("OpenExplorer")] = [this] {
    const QString kept = QDir::currentPath();
    QString folder;
    if (DocumentWindowBase *w = activeDocument()) folder = folderOfCaption(w->Caption());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::currentPath();
    ExploreFolder(folder, this);
    QDir::setCurrent(kept);
  };
  c[QStringLiteral("LoadTextPadFile")] = [&g] { g.LoadTextPadFile(); };

  // The tool bar's.
  c[QStringLiteral("ExitProgram")] = [this] { close(); };
  c[QStringLiteral("ToolNew")] = [&g] {
    if (g.ViewMode == view::Source) g.NewDocument();
  };
  c[QStringLiteral("ToolOpen")] = [&g] {
    if (g.ViewMode == view::Source) g.OpenDocuments(1);
  };
  const auto save = [&g, loaded](int askForName) {
    return [&g, loaded, askForName] {
      if (g.ViewMode == view::Source && loaded()) {
        DocumentWindowBase *w = g.activeDocument();
        g.SaveDocument(w, w->Tag, w->Caption(), askForName);
      } else if (g.ViewMode == view::TextPad) {
        g.SaveTextPad();
      }
    };
  };
  c[QStringLiteral("ToolSave")] = save(0);
  c[QStringLiteral("ToolSaveAs")] = save(1);
  c[QStringLiteral("ToolFileInfo")] = [&g, loaded] {
    if (g.ViewMode == view::Source && loaded()) g.ShowFileInformation(g.activeDocument()->Caption());
  };
  c[QStringLiteral("ToolLocate")] = [&g] {
    // The find through the documents is the document window's.
    if (g.ViewMode != view::Source) return;
    if (DocumentWindowBase *w = g.activeDocument()) w->runClack(QStringLiteral("mnuEdit_Search_Clack"));
  };
  c[QStringLiteral("ShowDirectoryLister")] = [&g] { g.ShowDirectoryLister(); };
  c[QStringLiteral("ToolFileList")] = [&g, loaded] {
    if (g.ViewMode == view::Source && loaded()) g.ShowLoadedFilesList();
  };
  c[QStringLiteral("ToolRecent")] = [&g] {
    if (g.ViewMode == view::Source) g.OpenFromRecentList();
  };
  c[QStringLiteral("SendCopyKey")] = [&g] {
    g.FocusActiveEditor();
    g.SendCopyKey();
  };
  c[QStringLiteral("SendCutKey")] = [&g] {
    g.FocusActiveEditor();
    g.SendCutKey();
  };
  c[QStringLiteral("SendPasteKey")] = [&g] {
    g.FocusActiveEditor();
    g.SendPasteKey();
  };
  c[QStringLiteral("ToolWebPages")] = [&g] { g.InsertWebAddress(); };
  c[QStringLiteral("ToolCodeDatabase")] = [&g, loaded] {
    if (!loaded()) return;
    if (DocumentWindowBase *d = g.activeDocument()) d->runClack(QStringLiteral("mnuMacro_Dictionary_Clack"));
  };
  c[QStringLiteral("ShowClock")] = [] { Host::current().showClock(); };
  c[QStringLiteral("ShowHelpTree")] = [&g] { g.ShowHelpTree(); };
  c[QStringLiteral("ToggleDesktop")] = [] { ToggleDesktop(); };

  // The side bar's.
  const auto documentFolder = [this] {
    DocumentWindowBase *w = activeDocument();
    return w ? folderOfCaption(w->Caption()) : QString();
  };
  c[QStringLiteral("RunSmallExplorer")] = [documentFolder] { RunSmallExplorer(documentFolder()); };
  c[QStringLiteral("RunTextEditor")] = [] { RunTextEditor(QString()); };
  c[QStringLiteral("RunFileFinder")] = [documentFolder] {
    RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Hunter")), documentFolder(), QStringLiteral("IsDir"));
  };
  c[QStringLiteral("RunTextFinder")] = [documentFolder] {
    RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker")), documentFolder(), QStringLiteral("IsDir"));
  };
  c[QStringLiteral("ExploreDocumentFolder")] = [this, documentFolder] { ExploreFolder(documentFolder(), this); };
}

bool frmMDIParent::runFrameCommand(const QString &name) {
  const auto it = frameCommands_.constFind(name);
  if (it == frameCommands_.constEnd()) return false;
  it.value()();
  return true;
}

// --- The menus ------------------------------------------------------------------------------------

void frmMDIParent::buildMenus() {
  Pagewright &g = GLOBAL;
  for (const MenuTable &table : mainMenus()) {
    QMenu *menu = menuBar()->addMenu(QString::fromUtf8(table.caption));
    menu->setObjectName(QLatin1String(table.name));
    QList<QAction *> items;
    for (const MenuRow &row : table.rows) {
      if (row.kind == RowKind::Separator) {
        menu->addSeparator();
        continue;
      }
      const QString command = QLatin1String(row.command);
      std::function<void()> run;
      if (row.kind == RowKind::Frame) {
        run = [this, command] { runFrameCommand(command); };
      } else {
        const bool sourceOnly = row.kind == RowKind::ForwardSource;
        run = [this, &g, command, sourceOnly] {
          if (sourceOnly && g.ViewMode != view::Source) {
            Pagewright::WarnNotInTxtPadOrPreview();
            return;
          }
          if (DocumentWindowBase *w = activeDocument()) w->runClack(command);
        };
      }
      items << addCommand(menu, row.name, row.caption, QKeySequence(QString::fromLatin1(row.keys)), run);
    }
    if (QLatin1String(table.name) == QLatin1String("mnuFormat")) formatMenu = menu;
    if (QLatin1String(table.name) == QLatin1String("mnuTextPad")) {
      // The pad's commands work while the pad is shown; their keys follow
      // the state the menu had when it was last opened.
      connect(menu, &QMenu::aboutToShow, this, [&g, items] {
        for (QAction *a : items) a->setEnabled(g.ViewMode == view::TextPad);
      });
    }
    if (QLatin1String(table.name) == QLatin1String("mnuWindow")) {
      windowMenu = menu;
      connect(menu, &QMenu::aboutToShow, this, [this] { fillWindowList(); });
    }
  }
  // "Do&ckstrip", a top-level item without sub-items.
  QAction *dock = menuBar()->addAction(QStringLiteral("Do&ckstrip"));
  dock->setObjectName(QStringLiteral("mnuDockstrip"));
  connect(dock, &QAction::triggered, this, [this] { mnuDockstrip_Click(); });
  commands_.append(dock);
}

void frmMDIParent::fillWindowList() {
  for (QAction *a : windowListActions_) {
    windowMenu->removeAction(a);
    a->deleteLater();
  }
  windowListActions_.clear();
  const QList<QMdiSubWindow *> subs = mdiArea->subWindowList();
  if (subs.isEmpty()) return;
  windowListActions_ << windowMenu->addSeparator();
  int n = 0;
  for (QMdiSubWindow *sub : subs) {
    QAction *a = windowMenu->addAction(QStringLiteral("&%1 ").arg(++n) + captionShowingAmpersands(sub->windowTitle()));
    a->setCheckable(true);
    a->setChecked(sub == mdiArea->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, sub] { mdiArea->setActiveSubWindow(sub); });
    windowListActions_ << a;
  }
}

void frmMDIParent::ArrangeDocuments(int how) {
  switch (how) {
    case 0: cascadeSubWindows(mdiArea); break;
    case 1: tileSubWindows(mdiArea, Qt::Vertical); break;
    case 2: tileSubWindows(mdiArea, Qt::Horizontal); break;
    default: arrangeMinimisedSubWindows(mdiArea);
  }
}

// --- The tool bar ------------------------------------------------------------------------------

void frmMDIParent::buildToolBar() {
  // The strip above the documents: its buttons stand where their left
  // edges say, and a narrow window cuts off those that do not fit.
  auto *centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("picCentre"));
  auto *column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  picToolbar = new QWidget(centre);
  picToolbar->setObjectName(QStringLiteral("picToolbar"));
  picToolbar->setFixedHeight(twipsToPixels(kToolBarTwips));
  picToolbar->setMinimumWidth(0);
  column->addWidget(picToolbar);
  column->addWidget(mdiArea, 1);
  setCentralWidget(centre);
  for (const ToolButtonRow &row : toolBarButtons()) {
    auto *b = new QToolButton(picToolbar);
    b->setObjectName(QLatin1String(row.name));
    b->setToolTip(QString::fromUtf8(row.toolTip));
    b->setIcon(style()->standardIcon(toolPicture(b->objectName())));
    b->setAutoRaise(false);
    b->setGeometry(twipsToPixels(row.leftTwips), twipsToPixels(kButtonTopTwips), twipsToPixels(kButtonWidthTwips),
                   twipsToPixels(kButtonHeightTwips));
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, b->objectName().contains(QLatin1String("btnExit")) ? kExitButtonBack : kButtonBack);
    b->setPalette(pal);
    const QString command = QLatin1String(row.command);
    connect(b, &QToolButton::clicked, this, [this, command] {
      if (!runFrameCommand(command)) runCommand(command);
    });
  }
}

// --- The side bar -------------------------------------------------------------------------------

void frmMDIParent::buildSideBar() {
  auto *dock = new QDockWidget(this);
  dock->setObjectName(QStringLiteral("dockDockstrip"));
  auto *noTitle = new QWidget(dock);
  noTitle->setFixedHeight(0);
  dock->setTitleBarWidget(noTitle);
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  picDockstrip = new QWidget(dock);
  picDockstrip->setObjectName(QStringLiteral("picDockstrip"));
  picDockstrip->setFixedWidth(twipsToPixels(kDockstripTwips));
  lblListBar = new QLabel(picDockstrip);
  lblListBar->setObjectName(QStringLiteral("lblListBar"));
  lblListBar->setFixedHeight(twipsToPixels(240));
  lblListBar->setAutoFillBackground(true);
  lblListBar->setStyleSheet(QStringLiteral("background: #93949D; color: white;"));
  iGrid1 = new CommandGrid(picDockstrip);
  iGrid1->setObjectName(QStringLiteral("iGrid1"));
  iGrid1->move(0, twipsToPixels(kGridTopTwips));
  iGrid1->resize(twipsToPixels(kGridTwips), twipsToPixels(5415));
  iGrid1->setFrameShape(QFrame::NoFrame);
  iGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: %1; color: white; }").arg(kGridGrey.name()));
  iGrid1->restoreBack = QBrush();
  iGrid1->restoreFore = QBrush();
  iGrid1->setIconAboveText(true);
  // The column keeps its own width: stretched to the grid, it would make
  // the standard width of the width command whatever the bar was before.
  iGrid1->horizontalHeader()->setStretchLastSection(false);
  iGrid1->onRun = [this](int row) { RunDockstripRow(row); };
  iGrid1->onFocusSwitch = [this] { mnuSwitchFocus_Click(); };
  dock->setWidget(picDockstrip);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
}

void frmMDIParent::BuildDockstripGrid() {
  Pagewright &g = GLOBAL;
  lblListBar->setFixedWidth(iGrid1->width());
  iGrid1->clear();
  iGrid1->setRowCount(int(sideBarRows().size()));
  iGrid1->setColumnCount(1);
  iGrid1->setColumnWidth(0, kColumnPixels);
  iGrid1->setIconSize(QSize(32, 32));
  for (int i = 0; i < sideBarRows().size(); ++i) {
    auto *item = new QTableWidgetItem(style()->standardIcon(rowPicture(i + 1)), QString::fromUtf8(sideBarRows()[i].caption));
    item->setTextAlignment(Qt::AlignCenter);
    iGrid1->setItem(i, 0, item);
    iGrid1->setRowHeight(i, 64);
  }
  QFont font(QStringLiteral("Calibri"), 12);
  if (const QString name = g.settings.text(line::DockstripFontName); !name.isEmpty()) font.setFamily(name);
  if (const int size = int(g.settings.number(line::DockstripFontSize)); size > 0) font.setPointSize(size);
  font.setBold(g.settings.number(line::DockstripFontBold) != 0);
  iGrid1->setFont(font);
  iGrid1->show();
  iGrid1->setCurrentCell(0, 0);
}

void frmMDIParent::RunDockstripRow(int row) {
  if (row < 1 || row > sideBarRows().size()) return;
  const QString command = QLatin1String(sideBarRows()[row - 1].command);
  if (!runCommand(command)) runFrameCommand(command);
}

void frmMDIParent::ToggleDockstripWidth(int change) {
  Pagewright &g = GLOBAL;
  int step = int(g.settings.number(line::SideBarWidthStep));
  if (change == 1) {
    step = nextDockstripStep(step);
    g.settings.setValue(line::SideBarWidthStep, step);
  }
  const int columnTwips = pixelsToTwips(iGrid1->columnWidth(0));
  const int grid = dockstripGridWidth(step, columnTwips);
  iGrid1->resize(twipsToPixels(grid), iGrid1->height());
  picDockstrip->setFixedWidth(twipsToPixels(grid + 120));
  lblListBar->setFixedWidth(twipsToPixels(grid));
  if (change == 1 && grid == columnTwips)
    msgBox(QString::number(grid) + QStringLiteral(" is the standard width of the Dockstrip.\r\n\r\n"
                                                  "You may need to widen it if a vertical scroll bar is visible."),
           mb::OkOnly | mb::Information);
}

void frmMDIParent::mnuDockstrip_Click() {
  Pagewright &g = GLOBAL;
  g.settings.setValue(line::SideBarShown, g.settings.number(line::SideBarShown) == 1 ? 0 : 1);
  ArrangeDockstrip();
}

void frmMDIParent::ArrangeDockstrip() {
  if (!picDockstrip) return;
  const bool shown = GLOBAL.settings.number(line::SideBarShown) == 1;
  picDockstrip->parentWidget()->setVisible(shown);
  if (shown)
    iGrid1->resize(iGrid1->width(), std::max(0, picDockstrip->height() - twipsToPixels(kGridTopTwips) - twipsToPixels(40)));
}

void frmMDIParent::mnuSwitchFocus_Click() {
  if (FocusSwitchState == 0) {
    if (DocumentWindowBase *w = activeDocument()) {
      if (w->rtfText->isVisible()) w->rtfText->setFocus();
      else if (w->TxtPad->isVisible()) w->TxtPad->setFocus();
      else w->setFocus();
    }
    FocusSwitchState = 1;
    return;
  }
  if (iGrid1 && iGrid1->isVisible()) {
    iGrid1->setCurrentCell(std::max(0, iGrid1->currentRow()), 0);
    iGrid1->setFocus();
  }
  FocusSwitchState = 0;
}

}  // namespace vh::pagewright
