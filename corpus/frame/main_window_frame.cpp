// The main window's frame: panes and splitters, the menu bar, the toolbar,
// the side bar, the key router and the commands the window runs itself.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/units.h"
#include "corpus/frame/command_bar.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/sibling_programs.h"
#include "corpus/frame/recent_corpora_window.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
int combinedKey(const QString &portable) {
  const QKeySequence seq = QKeySequence::fromString(portable, QKeySequence::PortableText);
  return seq.isEmpty() ? 0 : seq[0].toCombined();
}

int combinedKey(const QKeyEvent &e) {
  return QKeyCombination(e.modifiers() & ~Qt::KeypadModifier, Qt::Key(e.key())).toCombined();
}

bool within(const QWidget *outer, const QWidget *w) { return outer && w && (outer == w || outer->isAncestorOf(w)); }

QStyle::StandardPixmap iconOf(const QString &button) {
  static const QHash<QString, QStyle::StandardPixmap> icons = {
      {QStringLiteral("btnExitProg"), QStyle::SP_DialogCloseButton},
      {QStringLiteral("cmdCentreOnScreen"), QStyle::SP_TitleBarMaxButton},
      {QStringLiteral("cmdResetSplitter"), QStyle::SP_TitleBarNormalButton},
      {QStringLiteral("btnQuickHelp"), QStyle::SP_MessageBoxQuestion},
      {QStringLiteral("btnHelp"), QStyle::SP_DialogHelpButton},
      {QStringLiteral("cmdRworkspace"), QStyle::SP_ComputerIcon},
      {QStringLiteral("btnWordList"), QStyle::SP_FileDialogListView},
      {QStringLiteral("btnConcord"), QStyle::SP_FileDialogDetailedView},
      {QStringLiteral("btnClusters"), QStyle::SP_FileDialogContentsView},
      {QStringLiteral("btnKeyness"), QStyle::SP_FileDialogInfoView},
      {QStringLiteral("btnScrSplit"), QStyle::SP_TitleBarShadeButton},
      {QStringLiteral("btnTreeDisplay"), QStyle::SP_DirIcon},
      {QStringLiteral("btnTreeLeft"), QStyle::SP_ArrowLeft},
      {QStringLiteral("btnTreeRight"), QStyle::SP_ArrowRight},
      {QStringLiteral("btnCumulativeClip"), QStyle::SP_DriveFDIcon},
      {QStringLiteral("btnMyProg"), QStyle::SP_DesktopIcon},
      {QStringLiteral("btnLoadEditor"), QStyle::SP_FileIcon},
      {QStringLiteral("btnLoadScribe"), QStyle::SP_FileDialogNewFolder},
      {QStringLiteral("btnFileOpenSet"), QStyle::SP_DialogOpenButton},
      {QStringLiteral("btnDirectLoad"), QStyle::SP_DirOpenIcon},
      {QStringLiteral("cmdRecent"), QStyle::SP_BrowserReload},
      {QStringLiteral("btnCreate"), QStyle::SP_FileDialogNewFolder},
      {QStringLiteral("btnCorpusInfo"), QStyle::SP_MessageBoxInformation},
      {QStringLiteral("btnDirList"), QStyle::SP_DirHomeIcon},
      {QStringLiteral("btnSimpleSearch"), QStyle::SP_FileDialogStart},
      {QStringLiteral("btnQuickFind"), QStyle::SP_ArrowForward},
      {QStringLiteral("btnLocate"), QStyle::SP_FileDialogToParent},
  };
  return icons.value(button, QStyle::SP_FileIcon);
}
}  // namespace

// --- Building -------------------------------------------------------------------

void CorpusMainWindow::buildToolbar() {
  toolbar_ = new QWidget(client_);
  toolbar_->setObjectName(QStringLiteral("svyToolbar"));
  for (const ToolButtonSpec &spec : toolbarButtons()) {
    auto *b = new QToolButton(toolbar_);
    b->setObjectName(spec.name);
    b->setToolTip(spec.toolTip);
    b->setIcon(style()->standardIcon(iconOf(spec.name)));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    const bool wide = spec.name == QLatin1String("btnSimpleSearch") || spec.name == QLatin1String("btnQuickFind") ||
                      spec.name == QLatin1String("btnLocate");
    const int width = spec.name == QLatin1String("btnExitProg") ? 600 : (wide ? 585 : 460);
    b->setGeometry(twipsToPixels(spec.left), twipsToPixels(60), twipsToPixels(width), twipsToPixels(440));
    const QString command = spec.command;
    connect(b, &QToolButton::clicked, this, [this, command] { runCommand(command); });
    buttons_.insert(spec.name, b);
  }
}

void CorpusMainWindow::buildSideBar() {
  sideBarTitle_ = new QLabel(client_);
  sideBarTitle_->setObjectName(QStringLiteral("lblListBar"));
  sideBar_ = new QListWidget(client_);
  sideBar_->setObjectName(QStringLiteral("iGridListBar"));
  dressCommandBar(sideBar_, sideBarTitle_);
  // The program's own open hand over the items, where it ships one.
  sideBar_->setCursor(SideBarHandCursor());
  QFont f(QStringLiteral("Calibri"));
  f.setPointSize(12);
  sideBar_->setFont(f);
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_DialogOpenButton, QStyle::SP_BrowserReload,   QStyle::SP_MessageBoxQuestion,
      QStyle::SP_ArrowForward,     QStyle::SP_FileDialogToParent, QStyle::SP_MessageBoxInformation,
      QStyle::SP_DirHomeIcon,      QStyle::SP_FileIcon,        QStyle::SP_FileDialogNewFolder,
      QStyle::SP_FileDialogStart,  QStyle::SP_DirOpenIcon,     QStyle::SP_DriveFDIcon,
      QStyle::SP_DesktopIcon,      QStyle::SP_ComputerIcon,    QStyle::SP_DesktopIcon,
      QStyle::SP_DialogCloseButton};
  int i = 0;
  for (const SideBarItem &entry : sideBarItems()) addCommandBarRow(sideBar_, style()->standardIcon(icons[i++]), entry.caption);
  sideBar_->setCurrentRow(0);
  sideBar_->installEventFilter(this);
  connect(sideBar_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { runListBarEntry(sideBar_->row(item) + 1); });
}

void CorpusMainWindow::buildMenus() {
  for (const MenuSpec &spec : mainMenus()) {
    if (spec.items.isEmpty()) {
      QAction *top = menuBar()->addAction(spec.caption);
      top->setObjectName(spec.name);
      const QString command = spec.command;
      connect(top, &QAction::triggered, this, [this, command] { runCommand(command); });
      actions_.insert(spec.caption, top);
      continue;
    }
    QMenu *m = menuBar()->addMenu(spec.caption);
    m->setObjectName(spec.name);
    menus_.insert(spec.name, m);
    for (const MenuItemSpec &item : spec.items) {
      QAction *a = m->addAction(item.caption);
      if (!item.name.isEmpty()) a->setObjectName(item.name);
      a->setData(item.command);
      if (!item.shortcut.isEmpty()) {
        // A caption that names its key in brackets already shows it once.
        if (!item.caption.contains(QLatin1String("( ")))
          a->setShortcut(QKeySequence::fromString(item.shortcut, QKeySequence::PortableText));
        // The window's key router serves the key before any pane sees it;
        // the shortcut here only labels the item.
        a->setShortcutContext(Qt::WidgetShortcut);
        windowKeys_.insert(combinedKey(item.shortcut), item.command);
      }
      const QString command = item.command;
      connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
      actions_.insert(item.caption, a);
    }
    const QString name = spec.name;
    connect(m, &QMenu::aboutToShow, this, [this, name] { updateMenuStates(name); });
  }
  for (const KeyCommand &k : mainWindowKeys())
    if (!windowKeys_.contains(combinedKey(k.key))) windowKeys_.insert(combinedKey(k.key), k.command);
  for (const KeyCommand &k : paneKeys()) paneKeys_.insert(combinedKey(k.key), k.command);
  for (const KeyCommand &k : textPaneKeys()) textPaneKeys_.insert(combinedKey(k.key), k.command);
  applyMenuFont();
}

void CorpusMainWindow::applyMenuFont() {
  const QFont menuFont = menuFontOf(settings, menuBar()->font());
  menuBar()->setFont(menuFont);
  for (QMenu *m : std::as_const(menus_)) m->setFont(menuFont);
}

void CorpusMainWindow::runSibling(const QString &title, const QString &argument, bool restoreFolder) {
  runSiblingProgram(title, argument, restoreFolder);
}

void CorpusMainWindow::explore(const QString &folder) {
  // Where the desktop has no file manager the shared box says so; the
  // command is never silently lost.
  if (!folder.isEmpty()) ExploreFolder(folder, this);
}

void CorpusMainWindow::registerCommands() {
  CorpusCommands &table = CorpusCommands::shared();
  const auto own = [&](const char *id, std::function<void()> handler) {
    table.setFallback(QString::fromLatin1(id), std::move(handler), this);
  };
  const auto sibling = [&](const char *id, const char *title, bool restore) {
    own(id, [this, title, restore] { runSibling(QString::fromLatin1(title), QString(), restore); });
  };
  own("OpenDataset", [this] { openDataset(); });
  // The tool-bar button and the side bar's "Open a corpus" always show the
  // load choice, even where the settings switched it off.
  own("OpenDatasetAnew", [this] {
    settings.set(line::AskHowToLoad, 1);
    openDatasetAnew();
  });
  own("OpenFromRecentList", [this] { openFromRecentList(); });
  own("StartFromDirectoryLevel", [this] { startFromDirectoryLevel(); });
  own("SaveListToDataset", [this] { saveListToDisk(); });
  own("DirectoryLister", [this] { showDirectoryLister(); });
  own("CopyTreeToBuffer", [this] { copyTreeToBuffer(); });
  own("ToggleDesktop", [] { ToggleDesktop(); });
  own("Exit", [this] { close(); });
  own("Undo", [this] { if (ActivePane == 2) textPane_->undo(); });
  own("Redo", [this] { if (ActivePane == 2) textPane_->redo(); });
  own("SelectAll", [this] { if (ActivePane == 2) textPane_->selectAll(); });
  own("Copy", [this] { copyInTextPane(); });
  own("Paste", [this] { pasteInTextPane(); });
  own("Cut", [this] { cutInTextPane(); });
  own("Delete", [this] { deleteInTextPane(); });
  own("FindInTree", [this] { findStringInTree(); });
  own("BranchSize", [this] { showBranchSize(); });
  own("CollapseTree", [this] { collapseOneLevel(); });
  own("ExpandTree", [this] { expandOneLevel(); });
  own("ToggleTreeListDisplay", [this] { toggleTreeListDisplay(); });
  own("ToggleFullScreen", [this] { toggleFullScreen(); });
  own("ToggleScreenSize", [this] { toggleScreenSize(); });
  own("ResetDivision", [this] { resetDivision(); });
  own("SetScreenSize", [this] { setScreenSize(); });
  own("CycleFocus", [this] { cycleFocus(); });
  own("ToggleViewMode", [this] { toggleViewMode(); });
  own("ShowClock", [this] { frmShowTimer::showModal(this); });
  own("WebsiteList", [] { Host::current().showWebsiteList(); });
  own("ShowWallpaper", [] { Host::current().showWallpaper(); });
  own("ShowCalendar", [this] { frmDateType::showModal(this); });
  own("HelpTips", [this] { showHelpTips(); });
  own("FindInTextPane", [this] { findInTextPane(); });
  own("ToggleSideBar", [this] { toggleSideBar(); });
  own("SetEscapePressed", [] { SetEscapePressed(); });
  own("ExploreCurrentFolder", [this] { explore(QDir::currentPath()); });
  own("ExploreCorpusFolder", [this] { explore(BaseFolder); });
  own("ExploreHomeFolder", [this] { explore(programFolder()); });
  // The toolbar's advanced search is the menu's, less making the text pane
  // visible, which is the search window's business.
  own("AdvancedSearchFromToolbar", [] { CorpusCommands::shared().run(QStringLiteral("AdvancedSearch")); });
  own("RunDatasetMaker", [this] { runSibling(QStringLiteral("VH_Grower"), QString(), true); });
  own("RunClipboardViewer", [] { RunClipboardViewer(); });
  sibling("RunTextEditor", "VH_Workbench", true);
  sibling("RunWordProcessor", "VH_Scribe", true);
  sibling("RunFileManager", "VH_Shelver", true);
  sibling("RunCalculator", "VH_Abacus", false);
  sibling("RunRoster", "VH_Roster", true);
  sibling("RunTextDatabase", "VH_Cabinet", false);
  sibling("RunDatabaseEditor", "VH_Vault", true);
  sibling("RunWebBrowser", "VH_Roamer", true);
  sibling("RunHtmlEditor", "VH_Pagewright", true);
  sibling("RunTextFinder", "VH_Seeker", true);
  sibling("RunFileFinder", "VH_Hunter", true);
  sibling("RunFoundry", "VH_Foundry", true);
  // A new, empty dBASE table: the suite's new-table program.
  sibling("NewDatabase", "VH_Foundry", true);
  sibling("RunTabulist", "VH_Tabulist", true);
  // The suite's PDF viewer, where the suite would lay it out; the launcher
  // names it when it is not installed.
  sibling("RunPdfViewer", "Folio_Lens", true);
}

void CorpusMainWindow::runCommand(const QString &id) { CorpusCommands::shared().run(id); }

void CorpusMainWindow::toggleViewMode() {
  const bool toPage = textPane_->viewMode() == TextControl::NormalView;
  textPane_->setViewMode(toPage ? TextControl::PageView : TextControl::NormalView);
  settings.set(line::TextViewMode, toPage ? 2 : 0);
  arrangePanes();
}

void CorpusMainWindow::findInTextPane() {
  FindReplaceDialog::run(*textPane_, this);
  ScrollTextToPosition(*textPane_, textPane_->selStart());
}

// --- Layout ----------------------------------------------------------------------

LayoutState CorpusMainWindow::layoutState() const {
  LayoutState s;
  s.clientWidth = client_->width();
  s.clientHeight = client_->height();
  s.fileDisplayMode = FileDisplayMode;
  s.fullScreen = FullScreenMode == 1;
  s.sideBar = settings.number(line::ListBarShown) == 1;
  s.splitterX = int(settings.number(line::MainSplitterX));
  s.splitterY = int(settings.number(line::MainSplitterY));
  s.spanTree = SpanTree && FullScreenMode == 1;
  return s;
}

PaneGeometry CorpusMainWindow::paneGeometry() const { return vh::corpus::arrangePanes(layoutState()); }

void CorpusMainWindow::arrangePanes() {
  if (arranging_ || !client_) return;
  arranging_ = true;
  const PaneGeometry g = paneGeometry();
  const bool sideBar = settings.number(line::ListBarShown) == 1;
  toolbar_->setGeometry(g.toolbar);
  sideBarTitle_->setVisible(sideBar);
  sideBar_->setVisible(sideBar);
  if (sideBar) {
    sideBarTitle_->setGeometry(g.sideBarTitle);
    sideBar_->setGeometry(g.sideBar);
  }
  svyTree_->setGeometry(g.tree);
  svyTree_->setVisible(g.treeVisible);
  lstFileLabel_->setGeometry(g.list);
  lstFileLabel_->setVisible(g.listVisible);
  splitV_->setGeometry(g.verticalSplitter);
  splitV_->setVisible(g.verticalSplitterVisible);
  splitH_->setGeometry(g.horizontalSplitter);
  splitH_->setVisible(g.horizontalSplitterVisible);
  textStack_->setGeometry(g.text);
  margin_->setGeometry(g.margin);
  setPaneBackground();
  QPalette p = margin_->palette();
  p.setColor(QPalette::Window, settings.number(line::TextViewMode) != 0
                                   ? colourFromValue(kMarginGrey)
                                   : colourFromValue(long(settings.number(line::TextBackColour))));
  margin_->setPalette(p);
  // Only a laid-out window may write the division back: before the first
  // show the client size is not yet the real one.
  if (client_->isVisible() && client_->width() > 0) {
    if (g.verticalSplitterVisible) settings.set(line::MainSplitterX, g.splitterX);
    if (g.horizontalSplitterVisible) settings.set(line::MainSplitterY, g.splitterY);
  }
  arranging_ = false;
}

void CorpusMainWindow::showDisplayMode() { arrangePanes(); }

int CorpusMainWindow::currentNodeForFullScreen() const {
  if (DirectLoadMode) return lstFileLabel_->currentRow() + 1;
  return nodeOfItem(svyTree_->currentItem());
}

void CorpusMainWindow::toggleFullScreen() {
  const int node = currentNodeForFullScreen();
  if (NodeTable_.valid(node)) {
    const QString name = NodeTable_.at(node).FileName;
    if (isSoundFileName(name) || isImageFileName(name) || name.right(4).toUpper() == QLatin1String(".DBF")) return;
  }
  if (FullScreenMode == 0)
    enterFullScreen();
  else
    leaveFullScreen();
}

void CorpusMainWindow::enterFullScreen() {
  FullScreenMode = 1;
  arrangePanes();
  applyTextPage(textPageFullScreen(paneGeometry().text));
}

void CorpusMainWindow::leaveFullScreen() {
  FullScreenMode = 0;
  SpanTree = false;
  arrangePanes();
  applyTextPage(textPageBesidePane());
}

void CorpusMainWindow::applyTextPage(const TextPage &page) {
  textPane_->setZoomFactor(page.zoom);
  if (page.pageWidth > 0) textPane_->setPageWidth(page.pageWidth);
  if (page.sideMargins >= 0) {
    textPane_->setPageMarginL(page.sideMargins);
    textPane_->setPageMarginR(page.sideMargins);
  }
}

void CorpusMainWindow::toggleScreenSize() {
  if (isMaximized())
    showNormal();
  else
    showMaximized();
  arrangePanes();
}

void CorpusMainWindow::resetDivision() {
  if (FullScreenMode == 1) {
    msgBox(QStringLiteral("Option not available in full-screen mode."), mb::OkOnly + mb::Information);
    return;
  }
  if (FileDisplayMode == 2)
    settings.set(line::MainSplitterY, resetSplitterY(client_->height()));
  else
    settings.set(line::MainSplitterX, resetSplitterX(client_->width()));
  arrangePanes();
}

void CorpusMainWindow::dragVerticalSplitter(int x) {
  if (FullScreenMode == 1 || FileDisplayMode == 2) return;
  const bool sideBar = settings.number(line::ListBarShown) == 1;
  if (const auto moved = dragSplitterX(x, client_->width(), sideBar)) {
    settings.set(line::MainSplitterX, *moved);
    arrangePanes();
  }
}

void CorpusMainWindow::dragHorizontalSplitter(int y) {
  if (FullScreenMode == 1 || FileDisplayMode != 2) return;
  if (const auto moved = dragSplitterY(y, client_->height())) {
    settings.set(line::MainSplitterY, *moved);
    arrangePanes();
  }
}

void CorpusMainWindow::setScreenSize() {
  frmWindowSize dialog(windowSizeEntries(), WindowLayoutChoice, this);
  SharedWindowKeys::install(&dialog, false);
  dialog.run();
  if (Host::current().DialogResult != 1) return;
  WindowLayoutChoice = dialog.chosen();
  const auto workArea = workAreaOf(this);
  if (!workArea) return;
  if (isMaximized() || isFullScreen()) showNormal();
  applyPlacement(this, windowSizePlace(WindowLayoutChoice, *workArea, placementOf(this)));
  arrangePanes();
}

void CorpusMainWindow::toggleSideBar() {
  settings.set(line::ListBarShown, settings.number(line::ListBarShown) == 1 ? 0 : 1);
  arrangePanes();
}

// --- Commands on the panes --------------------------------------------------------

QAction *CorpusMainWindow::menuAction(const QString &caption) const { return actions_.value(caption); }
QMenu *CorpusMainWindow::menu(const QString &name) const { return menus_.value(name); }
QToolButton *CorpusMainWindow::toolButton(const QString &name) const { return buttons_.value(name); }

void CorpusMainWindow::updateMenuStates(const QString &menuName) {
  const bool textActive = ActivePane == 2;
  const auto named = [this](const QString &name) { return findChild<QAction *>(name); };
  // Without a dataset or a listed folder these have nothing to act on.
  const bool listed = (DirectLoadMode != 0 ? lstFileLabel_->count() : NodeCount) > 0;
  for (const char *name : {"mnuExtractRecords", "mnuOutputDatabases", "mnuCycleFocus", "mnuTreeListDisplay",
                           "mnuCheckAllFiles"})
    named(QString::fromLatin1(name))->setEnabled(listed);
  named(QStringLiteral("mnuOpenWith"))->setEnabled(listed && NodeTable_.valid(selectedNode()));
  if (menuName == QLatin1String("mnuFile")) {
    named(QStringLiteral("mnuNodesAndFiles"))->setEnabled(!textActive);
    named(QStringLiteral("mnuCopyTree"))->setEnabled(!textActive);
    named(QStringLiteral("mnuSaveList"))->setEnabled(DirectLoadMode == 1);
  } else if (menuName == QLatin1String("mnuSearch") || menuName == QLatin1String("mnuDatabase")) {
    named(QStringLiteral("mnuFindInTree"))->setEnabled(!textActive);
    named(QStringLiteral("mnuLocateInDatabase"))->setEnabled(!textActive);
  } else if (menuName == QLatin1String("mnuEdit")) {
    QAction *undo = named(QStringLiteral("mnuUndo")), *redo = named(QStringLiteral("mnuRedo"));
    const QList<QAction *> clip = {named(QStringLiteral("mnuCopy")), named(QStringLiteral("mnuPaste")),
                                   named(QStringLiteral("mnuCut")), named(QStringLiteral("mnuDelete"))};
    if (!textActive) {
      for (QAction *a : clip) a->setEnabled(false);
      undo->setEnabled(false);
      redo->setEnabled(false);
      named(QStringLiteral("mnuSelectAll"))->setEnabled(false);
      return;
    }
    const int u = textPane_->undoKind(), r = textPane_->redoKind();
    undo->setText(undoCaption(u));
    redo->setText(redoCaption(r));
    undo->setEnabled(u != 0);
    redo->setEnabled(r != 0);
    if (!textPane_->selText().isEmpty())
      for (QAction *a : clip) a->setEnabled(true);
    named(QStringLiteral("mnuSelectAll"))->setEnabled(true);
  }
}

void CorpusMainWindow::copyInTextPane() {
  if (ActivePane != 2) return showTextPaneOnlyMessage(StartingUp == 1);
  textPane_->editor()->setFocus();
  if (settings.number(line::QuickDisplay) != 0 && sendKeystroke)
    sendKeystroke(textPane_->editor(), Qt::Key_Insert, Qt::ControlModifier);
  else
    textPane_->copy();
}

void CorpusMainWindow::pasteInTextPane() {
  if (ActivePane != 2) return showTextPaneOnlyMessage(StartingUp == 1);
  textPane_->editor()->setFocus();
  if (settings.number(line::QuickDisplay) != 0 && sendKeystroke)
    sendKeystroke(textPane_->editor(), Qt::Key_Insert, Qt::ShiftModifier);
  else
    textPane_->paste();
}

void CorpusMainWindow::cutInTextPane() {
  if (ActivePane != 2) return showTextPaneOnlyMessage(StartingUp == 1);
  textPane_->editor()->setFocus();
  textPane_->cut();
}

void CorpusMainWindow::deleteInTextPane() {
  if (ActivePane != 2) return showTextPaneOnlyMessage(StartingUp == 1);
  textPane_->editor()->setFocus();
  textPane_->editor()->textCursor().removeSelectedText();
}

void CorpusMainWindow::cycleFocus() {
  switch (focusStep_) {
    case 0:
      textPane_->editor()->setFocus();
      focusStep_ = 1;
      break;
    case 1:
      (FileDisplayMode == 0 ? static_cast<QWidget *>(svyTree_) : lstFileLabel_)->setFocus();
      focusStep_ = 2;
      break;
    default:
      if (sideBar_->isVisible()) sideBar_->setFocus();
      focusStep_ = 0;
      break;
  }
}

void CorpusMainWindow::runListBarEntry(int row) {
  if (row < 1 || row > sideBarItems().size()) return;
  const int noted = sideBar_->currentRow();
  runCommand(sideBarItems().at(row - 1).command);
  if (sideBar_) sideBar_->setCurrentRow(noted);
}

void CorpusMainWindow::openFromRecentList() {
  RecentCorporaWindow window(recent, this, &settings, &fileDialog);
  window.run();
  if (window.dialogResult() == 1) {
    const int replacedBefore = datasetsReplaced_, shownMode = FileDisplayMode;
    const QString shownCorpus = currentCorpus();
    settings.set(line::CurrentCorpus, window.recentChoice());
    // What is loaded now is this dataset, whatever the load choice said
    // before.
    StartChoice = 0;
    DirectLoadMode = 0;
    loadDataset(false, true);
    keepShownCorpusUnlessReplaced(replacedBefore, shownCorpus, shownMode);
    showDisplayMode();
  } else if (window.dialogResult() == 99) {
    openDatasetAnew();
  }
}

void CorpusMainWindow::startFromDirectoryLevel() {
  ChosenFile.clear();
  StartChoice = 0;
  DirectLoadMode = 1;
  loadDataset(true, false);
  showDisplayMode();
}

void CorpusMainWindow::popupTreeMenu() {
  const QString command = treePopupCommand(ClickOptions::popup(QStringLiteral("MnuTree"), this));
  if (!command.isEmpty()) runCommand(command);
}

void CorpusMainWindow::popupTextMenu() {
  const QString command = textPopupCommand(ClickOptions::popup(QStringLiteral("MnuText"), this));
  if (!command.isEmpty()) runCommand(command);
}

// --- Keys and mouse -------------------------------------------------------------------

bool CorpusMainWindow::routeKey(QWidget *receiver, QKeyEvent *event, bool overrideOnly) {
  const int key = combinedKey(*event);
  const bool inPane = within(svyTree_, receiver) || within(lstFileLabel_, receiver) ||
                      within(textPane_, receiver) || within(sideBar_, receiver);
  QString command = within(textPane_, receiver) ? textPaneKeys_.value(key) : QString();
  if (command.isEmpty() && inPane) command = paneKeys_.value(key);
  // Alt+L is the tree's and the text's quick search; in the file list it is
  // the window's own key, the directory lister.
  if (command == u"QuickSearch" && within(lstFileLabel_, receiver)) command.clear();
  if (command.isEmpty()) command = windowKeys_.value(key);
  if (command.isEmpty()) return false;
  if (overrideOnly) {
    event->accept();
    return true;
  }
  // Items that a menu disables by state stay off for their keys too.
  for (const char *menuName : {"mnuFile", "mnuSearch"}) updateMenuStates(QString::fromLatin1(menuName));
  // The Edit menu's text commands keep their keys for the text pane, and the
  // tree's find its key for the tree: each says so when the other pane is in use.
  const auto keepsKey = [this](const QAction *a) {
    return (menus_.value(QStringLiteral("mnuEdit"))->actions().contains(a) && a->objectName() != u"mnuOpenWith") ||
           a->objectName() == u"mnuFindInTree";
  };
  for (QAction *a : std::as_const(actions_))
    if (a->data().toString() == command && !a->isEnabled() && !a->objectName().isEmpty() && !keepsKey(a)) return true;
  runCommand(command);
  return true;
}

bool CorpusMainWindow::eventFilter(QObject *watched, QEvent *event) {
  auto *w = qobject_cast<QWidget *>(watched);
  if (!w || !client_ || (w != this && !isAncestorOf(w))) return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (routeKey(w, static_cast<QKeyEvent *>(event), true)) return true;
      break;
    case QEvent::KeyPress: {
      auto *key = static_cast<QKeyEvent *>(event);
      if (w == sideBar_ && key->modifiers() == Qt::NoModifier &&
          (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        runListBarEntry(sideBar_->currentRow() + 1);
        return true;
      }
      if (routeKey(w, key, false)) return true;
      if (w == lstFileLabel_ && key->modifiers() == Qt::NoModifier &&
          (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        onListRowActivated(lstFileLabel_->currentRow());
        return true;
      }
      if (w == svyTree_) {
        // The tree moves its selection right after this filter; the flag
        // lives only as long as that.
        treeKeyMoves_ = key->key() != Qt::Key_Up && key->key() != Qt::Key_Down;
        if (treeKeyMoves_) QTimer::singleShot(0, this, [this] { treeKeyMoves_ = false; });
      }
      break;
    }
    case QEvent::KeyRelease: {
      // Walking the tree with the arrow keys shows each node once its key
      // is let go, not at every step of a held key.
      const auto *key = static_cast<QKeyEvent *>(event);
      if (w == svyTree_) treeKeyMoves_ = false;
      if (within(svyTree_, w) && !key->isAutoRepeat() && key->modifiers() == Qt::NoModifier &&
          (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && selectedNode() > 0) {
        showChosenNode(selectedNode());
        svyTree_->setFocus();
        ActivePane = 1;  // the walk goes on in the tree, as after a click
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (w == lstFileLabel_->viewport()) {
        listPressed_ = true;
        listRowShownByPress_ = -1;
      }
      if (within(textPane_, w)) ActivePane = 2;
      if (within(svyTree_, w)) ActivePane = 1;
      // The right button opens the tree's menu over the node on show and
      // leaves the selection on it, so that the menu's word count and file
      // information name the text they are about.
      if (w == svyTree_->viewport() && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) return true;
      break;
    case QEvent::MouseButtonRelease:
      if (w == lstFileLabel_->viewport()) listPressed_ = false;
      break;
    case QEvent::MouseMove:
      if ((w == splitV_ || w == splitH_) && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
        const QPoint p = client_->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        if (w == splitV_)
          dragVerticalSplitter(p.x());
        else
          dragHorizontalSplitter(p.y());
        return true;
      }
      break;
    case QEvent::Resize:
      if (w == client_) arrangePanes();
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vh::corpus
