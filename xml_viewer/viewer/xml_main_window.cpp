#include "xml_viewer/viewer/xml_main_window.h"

#include <QGuiApplication>

#include <QClipboard>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <vector>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/command_availability.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "xml_viewer/viewer/large_text_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/core/text_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "xml_viewer/viewer/desktop_windows.h"
#include "xml_viewer/viewer/settings_window.h"
#include "xml_viewer/viewer/task_list_window.h"
#include "common/core/about_box.h"
#include <QSysInfo>
#include "xml_viewer/viewer/tag_colouring.h"
#include "xml_viewer/viewer/tag_list_window.h"
#include "xml_viewer/viewer/tree_find_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/locate_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "xml_viewer/viewer/tagscope_global.h"
#include "xml_viewer/viewer/tagscope_host.h"
#include "xml_viewer/viewer/tagscope_settings.h"

namespace vh::xml {

namespace {
constexpr long kPanelColour = 10327187;  // &H9D9493
constexpr long kWhite = 0xFFFFFF;
constexpr int kToolbarHeight = 520, kListBarTop = 540, kListBarHeight = 240, kPanelTop = 760, kPanelWidth = 2280;
constexpr int kTreeLeft = 2400, kTreeTop = 600, kTabsTop = 540;
constexpr int kMinimumWidthTwips = 3000;

struct SideRow {
  const char *caption;
  QStyle::StandardPixmap icon;
};
const SideRow kSideRows[15] = {
    {"Open file", QStyle::SP_DialogOpenButton},       {"Open tree", QStyle::SP_ArrowRight},
    {"Export to text", QStyle::SP_FileDialogDetailedView}, {"Save text", QStyle::SP_DialogSaveButton},
    {"Save text as...", QStyle::SP_DriveFDIcon},      {"Show text info", QStyle::SP_FileDialogInfoView},
    {"Load VH_Seeker", QStyle::SP_FileDialogContentsView}, {"Load VH_Hunter", QStyle::SP_FileDialogListView},
    {"Directory lister", QStyle::SP_DirIcon},         {"Explorer", QStyle::SP_DirHomeIcon},
    {"Browser", QStyle::SP_DesktopIcon},              {"Clipboard", QStyle::SP_FileLinkIcon},
    {"Settings", QStyle::SP_FileDialogInfoView},      {"Show Desktop", QStyle::SP_ComputerIcon},
    {"Exit program", QStyle::SP_DialogCloseButton},
};

QString changedTextQuestion(const QString &file) {
  return QStringLiteral("The following text has changed.\r\n\r\n") + file +
         QStringLiteral("\r\n\r\nDo you want to save the changes?\r\n");
}

// The pane's line ends are CR LF; a section keeps the file's own.
QString withPaneLineEnds(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  return text;
}
}  // namespace

int clampSplitter(int position, int clientWidth) {
  if (position > clientWidth - 40) position = clientWidth - 40;
  if (position < 40) position = 40;
  return position;
}

frmXML::frmXML(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmXML"));
  declareTagscopeSettings(settings);
  Host::current().setSettingsStore(&settings);
  Host::current().setMainWindow(this);
  installTagscopeChooserForm();
  buildPanes();
  buildSidePanel();
  buildToolbar();
  buildMenus();
  buildStatusBar();
  buildAvailability();
  setMinimumWidth(twipsToPixels(kMinimumWidthTwips));
  resize(twipsToPixels(14910), twipsToPixels(9540));
  LoadTreeIcons();
}

namespace {
// The locator searches the one XML pane of the window.
class TagscopeLocateDocuments : public LocateDocuments {
 public:
  explicit TagscopeLocateDocuments(frmXML &window) : window_(window) {}
  int slotCount() const override { return 1; }
  TextControl *document(int slot) const override { return slot == 0 ? window_.pane() : nullptr; }
  QString caption(int) const override { return window_.CurrentFile; }
  int activeSlot() const override { return 0; }
  void activate(int) override { window_.selectTab(2); }
  void showMaximised(int) override { window_.selectTab(2); }
  void showFileInformation(int) override { window_.ShowFileInfo(); }
  void showHelp() override { window_.ShowHelp(); }
  void tellRowsCopied() override { TellPasteFromClipboard(); }
  // Highlights are a view over the pane, as the tag colours are.
  bool highlightFind(int, long fore, long back) override {
    window_.highlightSelection(fore, back);
    return true;
  }
  bool clearHighlights(TextControl &) override {
    window_.clearHighlights();
    return true;
  }

 private:
  frmXML &window_;
};
}  // namespace

void frmXML::ShowLocateWindow() {
  selectTab(2);
  if (!locateDocuments_) locateDocuments_ = std::make_unique<TagscopeLocateDocuments>(*this);
  if (!locate_) {
    auto *w = new LocateWindow(*locateDocuments_, this, LocateWindowForm{true});
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Locate string"));
    locate_ = w;
  }
  locate_->show();
  locate_->raise();
  locate_->activateWindow();
}

LocateWindow *frmXML::locateWindow() const { return static_cast<LocateWindow *>(locate_.data()); }

frmXML::~frmXML() {
  // The locator works on the pane; it goes first.
  delete locate_.data();
  if (Host::current().settingsStore() == &settings) Host::current().setSettingsStore(nullptr);
  if (Host::current().mainWindow() == this) Host::current().setMainWindow(nullptr);
  // Emptied before the tree goes, the model lets go of the open rows'
  // indexes all at once instead of one look-up each.
  treeModel->clear();
}

void frmXML::buildAvailability() {
  // Commands that have nothing to act on are greyed instead of doing
  // nothing: New while no text is there to put away, Copy without a
  // selection, Cut and Paste while the XML text is not the tab shown, the
  // tree's commands while there is no tree.
  availability_ = new CommandAvailability(this);
  const auto hasText = [this] { return CurrentFile != kNewFileName || !paneEmpty(); };
  availability_->require(hasText, {action(QStringLiteral("mnuFile_New"))});
  for (QPushButton *b : toolButtons)
    if (b->objectName() == QLatin1String("cmdNewFile")) availability_->requireForWidgets(hasText, {b});
  // The clipboard commands act on the XML pane whichever tab is shown.
  const auto paneSelection = [this] { return paneSelLength() > 0; };
  availability_->require(paneSelection, {action(QStringLiteral("mnuEdit_Copy")), action(QStringLiteral("mnuEdit_Cut"))});
  availability_->require([] { return !QGuiApplication::clipboard()->text().isEmpty(); },
                         {action(QStringLiteral("mnuEdit_Paste"))});
  // The tree's levels have nothing to show without a tree.  The icon
  // style stays at hand: it is kept for the trees to come.
  const auto hasTree = [this] { return treeModel->rowCount() > 0; };
  availability_->require(hasTree, {action(QStringLiteral("mnuView_OpenTree")), action(QStringLiteral("mnuView_CloseTree")),
                                   action(QStringLiteral("mnuOpenTreeEntirely"))});
  for (QPushButton *b : toolButtons)
    if (b->objectName() == QLatin1String("cmdOpenTree") || b->objectName() == QLatin1String("cmdCloseTree") ||
        b->objectName() == QLatin1String("cmdOpenTreeEntirely"))
      availability_->requireForWidgets(hasTree, {b});
  availability_->watch(menuBar());
  availability_->refresh();
}

QAction *frmXML::action(const QString &name) const {
  for (QAction *a : actions_)
    if (a->objectName() == name) return a;
  return nullptr;
}


// --- Building ------------------------------------------------------------

void frmXML::buildMenus() {
  auto add = [this](QMenu *menu, const char *name, const char *caption, const char *keys, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (*keys) {
      a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    actions_.append(a);
    return a;
  };
  auto thenFocus = [this](std::function<void()> run) {
    return [this, run = std::move(run)] {
      run();
      FocusCurrentPane();
    };
  };
  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  add(file, "mnuFile_Open", "&Open", "Ctrl+O", [this] { Open(); });
  add(file, "mnuFile_New", "&New", "Ctrl+N", [this] { StartNewFile(); });
  add(file, "mnuFile_Info", "&Info", "Ctrl+I", [this] { ShowFileInfo(); });
  file->addSeparator();
  add(file, "mnuDirLister", "&Directory lister", "F2", [this] { DirectoryLister(); });
  add(file, "mnuSettings", "Se&ttings", "F3", [this] { ShowSettings(); });
  file->addSeparator();
  add(file, "mnuFile_Save", "&Save", "Ctrl+S", [this] { SaveCurrentFile(); });
  add(file, "mnuFile_SaveAs", "Sa&ve as", "F12", [this] { SaveAs(); });
  file->addSeparator();
  add(file, "mnuFile_Exit", "E&xit", "", [this] { close(); });

  QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  add(edit, "mnuEdit_EditFileContents", "&Edit XML file contents", "F5", [this] { selectTab(2); });
  add(edit, "mnuEdit_ViewSection", "Show sections &again", "Shift+F5", [this] { selectTab(1); });
  add(edit, "mnuTreeToClp", "Export  &tree to text", "Ctrl+F5", [this] { ExportTree(); });
  add(edit, "mnuXMLCopySection", "Copy XML selection", "Ctrl+Shift+F5", [this] { CopyXmlSelection(); });
  edit->addSeparator();
  add(edit, "mnuEdit_TagList", "&List of tags", "F4", [this] { ShowTagList(); });
  add(edit, "mnuEdit_FindInTree", "&Find string in tree", "Ctrl+F", [this] { FindStringInTree(); });
  add(edit, "mnuEdit_Find", "&Find string in Text / XML", "Ctrl+D", [this] {
    FindString(currentTab() == 2 ? 1 : 0, true);
    FocusCurrentPane();
  });
  edit->addSeparator();
  add(edit, "mnuEdit_Locate", "Locate strings in text", "F9", [this] { ShowLocateWindow(); });
  edit->addSeparator();
  add(edit, "mnuEdit_Copy", "&Copy", "Ctrl+C", [this] { CopyText(); });
  add(edit, "mnuEdit_Cut", "C&ut", "Ctrl+X", [this] { CutText(); });
  add(edit, "mnuEdit_Paste", "&Paste", "Ctrl+V", [this] { PasteText(); });
  edit->addSeparator();
  add(edit, "mnuEdit_Repaint", "Sho&w tags in colour", "Ctrl+F8", thenFocus([this] { RecolourXmlPane(); }));
  add(edit, "mnuEdit_RemoveColouring", "&Remove tag colours", "Shift+F8", thenFocus([this] { RemoveTagColours(); }));
  edit->addSeparator();
  add(edit, "mnuShowText", "Goto &text editor", "Ctrl+T", [this] { ShowTextEditor(); });

  QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
  add(view, "mnuView_OpenTree", "Open tree to &right", "Ctrl+R", [this] { OpenTreeOneLevel(); });
  add(view, "mnuView_CloseTree", "Close tree to &left", "Ctrl+L", [this] { CloseTreeOneLevel(); });
  add(view, "mnuOpenTreeEntirely", "Open tree &entirely", "Ctrl+E", [this] { OpenTreeEntirely(); });
  view->addSeparator();
  add(view, "mnuToggleIcon", "To&ggle icon", "Ctrl+G", [this] { ToggleIcon(); });
  add(view, "mnuView_LogFile", "&View log file", "", thenFocus([this] { ViewLogFile(); }));

  QMenu *misc = menuBar()->addMenu(QStringLiteral("&Misc"));
  add(misc, "mnuMisc_Explorer", "E&xplorer", "Ctrl+Shift+F9", thenFocus([this] { ExploreCurrentFolder(); }));
  add(misc, "mnuMisc_Clock", "&Show time", "Shift+F11", [this] { ShowTime(); });
  misc->addSeparator();
  add(misc, "mnuMisc_Help", "&Help", "F1", thenFocus([this] { ShowHelp(); }));
  add(misc, "mnuMisc_LoadedFiles", "&Loaded files", "F8", [this] { ShowTaskList(); });
  misc->addSeparator();
  add(misc, "mnuMisc_About", "&About", "", thenFocus([this] { ShowAbout(); }));

  // Pop-up menus.
  mnuPopupMenu1 = new QMenu(this);
  mnuPopupMenu1->setObjectName(QStringLiteral("mnuPopupMenu1"));
  add(mnuPopupMenu1, "mnuPopSearchTree", "Search tree", "", [this] { FindStringInTree(); });
  mnuPopupMenu1->addSeparator();
  add(mnuPopupMenu1, "mnuPopExpandTree", "Expand tree", "", [this] { OpenTreeEntirely(); });
  add(mnuPopupMenu1, "mnuPopCopyTree", "Copy tree", "", [this] { ExportTree(); });
  mnuPopupMenu1->addSeparator();
  add(mnuPopupMenu1, "mnuPopTextEditor1", "Text editor", "", [this] { ShowTextEditor(); });
  add(mnuPopupMenu1, "mnuPopExplorer1", "Explorer", "", [] { ExploreFolder(QDir::currentPath()); });
  mnuPopupMenu2 = new QMenu(this);
  mnuPopupMenu2->setObjectName(QStringLiteral("mnuPopupMenu2"));
  add(mnuPopupMenu2, "mnuPopFindString2", "Find string", "", [this] { FindString(0, false); });
  mnuPopupMenu2->addSeparator();
  add(mnuPopupMenu2, "mnuPopTextEditor2", "Text editor", "", [this] { ShowTextEditor(); });
  add(mnuPopupMenu2, "mnuPopExplorer2", "Explorer", "", [] { ExploreFolder(QDir::currentPath()); });
  mnuPopupMenu3 = new QMenu(this);
  mnuPopupMenu3->setObjectName(QStringLiteral("mnuPopupMenu3"));
  add(mnuPopupMenu3, "mnuPopFindString3", "Find string", "", [this] { FindString(1, false); });
  mnuPopupMenu3->addSeparator();
  add(mnuPopupMenu3, "mnuPopCopySelection", "Copy selectcion", "", [this] { CopyXmlSelection(); });
  mnuPopupMenu3->addSeparator();
  add(mnuPopupMenu3, "mnuPopTextEditor3", "Text editor", "", [this] { ShowTextEditor(); });
  add(mnuPopupMenu3, "mnuPopExplorer3", "Explorer", "", [] { ExploreFolder(QDir::currentPath()); });
}

void frmXML::buildToolbar() {
  picToolbar = new QWidget(centralWidget());
  picToolbar->setObjectName(QStringLiteral("picToolbar"));
  struct Tool {
    const char *name, *tip, *menu;
    QStyle::StandardPixmap icon;
  };
  static const Tool tools[] = {
      {"cmdExit", "Exit program", "mnuFile_Exit", QStyle::SP_DialogCloseButton},
      {"cmdSettings", "Settings", "mnuSettings", QStyle::SP_FileDialogInfoView},
      {"cmdDirLister", "Directory lister", "mnuDirLister", QStyle::SP_DirIcon},
      {"cmdInfo", "Information on file", "mnuFile_Info", QStyle::SP_MessageBoxInformation},
      {"cmdNewFile", "Start new file", "mnuFile_New", QStyle::SP_FileIcon},
      {"cmdOpen", "Open file", "mnuFile_Open", QStyle::SP_DialogOpenButton},
      {"cmdSave", "Save tree to disk", "mnuFile_Save", QStyle::SP_DialogSaveButton},
      {"cmdSaveAs", "Save tree as...", "mnuFile_SaveAs", QStyle::SP_DriveFDIcon},
      {"cmdTagList", "List of XML tags", "mnuEdit_TagList", QStyle::SP_FileDialogListView},
      {"cmdTextEditor", "Goto text editor", "mnuShowText", QStyle::SP_FileDialogContentsView},
      {"cmdFindInTree", "Find string in tree", "mnuEdit_FindInTree", QStyle::SP_FileDialogDetailedView},
      {"cmdSeeker", "Find string in text section / XML file contents", "mnuEdit_Find", QStyle::SP_FileDialogStart},
      {"cmdLocate", "Locate strings in text", "mnuEdit_Locate", QStyle::SP_FileDialogEnd},
      {"cmdCloseTree", "Close up tree to left", "mnuView_CloseTree", QStyle::SP_ArrowLeft},
      {"cmdOpenTree", "Open up tree to right", "mnuView_OpenTree", QStyle::SP_ArrowRight},
      {"cmdOpenTreeEntirely", "Open up tree entirely", "mnuOpenTreeEntirely", QStyle::SP_ArrowDown},
      {"cmdExportTree", "Export tree to text", "mnuTreeToClp", QStyle::SP_FileDialogBack},
  };
  int x = 60;
  for (const Tool &t : tools) {
    const QString menu = QString::fromLatin1(t.menu);
    // The button runs its menu item's command, found when it is pressed.
    toolButtons.append(addToolButton(picToolbar, t.name, t.tip, t.icon, x, 60, [this, menu] {
      if (QAction *a = action(menu)) a->trigger();
    }));
    x += 480;
  }
}

void frmXML::buildSidePanel() {
  lblListBar = new QLabel(centralWidget());
  lblListBar->setObjectName(QStringLiteral("lblListBar"));
  lblListBar->setAutoFillBackground(true);
  QPalette p = lblListBar->palette();
  p.setColor(QPalette::Window, colourFromValue(kPanelColour));
  p.setColor(QPalette::WindowText, Qt::white);
  lblListBar->setPalette(p);
  iGrid1 = new Grid(centralWidget());
  iGrid1->setObjectName(QStringLiteral("iGrid1"));
  Grid *g = iGrid1;
  g->BeginUpdate();
  g->Clear(true);
  QList<QIcon> icons;
  // The panel's buttons are large: each icon is drawn at 32 x 32, where the
  // style's own icons would come at their smallest size first.
  for (const SideRow &r : kSideRows) {
    QPixmap picture = style()->standardIcon(r.icon).pixmap(QSize(32, 32), 1.0);
    if (picture.size() != QSize(32, 32))
      picture = picture.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    icons.append(QIcon(picture));
  }
  g->SetImageList(icons);
  g->Header().setVisible(false);
  g->setGridLines(grid::LinesNone);
  g->setRowMode(true);
  g->setBackColor(kPanelColour);
  g->setFont(QFont(QStringLiteral("Calibri"), 12));
  g->AddCol(QStringLiteral("cmd"), QString(), 146);
  g->setDefaultRowHeight(64);
  g->setIconAboveText(true);
  for (int row = 1; row <= 15; ++row) {
    g->AddRow();
    g->setCellValue(row, 1, QString::fromLatin1(kSideRows[row - 1].caption));
    g->setCellIcon(row, 1, row);
    g->setCellForeColor(row, 1, kWhite);
  }
  g->EndUpdate();
  connect(g, &Grid::DblClick, this, [this](int row, int) { RunSidePanelCommand(row); });
  connect(
      g, &Grid::KeyDown, this,
      [this](int &key, int &shift) {
        if (key == vk::Enter || key == vk::Space) {
          Q_UNUSED(shift);
          key = 0;
          RunSidePanelCommand(iGrid1->CurRow());
        }
      },
      Qt::DirectConnection);
  InstallSideBarHover(g, kPanelColour);
}

void frmXML::buildPanes() {
  auto *central = new QWidget(this);
  central->setObjectName(QStringLiteral("frmXMLClient"));
  setCentralWidget(central);
  treeModel = new ElementTreeModel(this);
  tvTreeView = new ElementTreeView(treeModel, central);
  tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
  tvTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvTreeView->installEventFilter(this);
  tvTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tvTreeView, &QWidget::customContextMenuRequested, this, [this] { popup(mnuPopupMenu1); });
  connect(tvTreeView, &ElementTreeView::nodeClicked, this, &frmXML::NodeClick);
  // A level the tree already shows is not laid out again (opening the tree
  // entirely and then exporting it would wait twice on a large file).
  const auto shapeChanged = [this] {
    if (!applyingExpansionLevel_) shownExpansionLevel_ = 0;
  };
  connect(tvTreeView, &ElementTreeView::expanded, this, shapeChanged);
  connect(tvTreeView, &ElementTreeView::collapsed, this, shapeChanged);
  connect(treeModel, &QAbstractItemModel::modelReset, this, [this] { shownExpansionLevel_ = 0; });
  imgSplitter = new QFrame(central);
  imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
  imgSplitter->setCursor(Qt::SizeHorCursor);
  imgSplitter->setFrameShape(QFrame::VLine);
  imgSplitter->installEventFilter(this);
  tsTabStrip = new QTabWidget(central);
  tsTabStrip->setObjectName(QStringLiteral("tsTabStrip"));
  txtRTF = new QPlainTextEdit;
  txtRTF->setObjectName(QStringLiteral("txtRTF"));
  txtRTF->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(txtRTF, &QWidget::customContextMenuRequested, this, [this] { popup(mnuPopupMenu2); });
  XML_contents = new TextControl;
  XML_contents->setObjectName(QStringLiteral("XML_contents"));
  XML_contents->editor()->setLineWrapMode(QTextEdit::NoWrap);
  // A node clicked in the tree selects its text here while the focus stays
  // in the tree: the selection must show without the focus.
  XML_contents->setHideSelection(false);
  XML_contents->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(XML_contents->editor(), &QWidget::customContextMenuRequested, this, [this] { popup(mnuPopupMenu3); });
  connect(XML_contents, &TextControl::Change, this, [this] {
    if (loadingPane_) return;
    paneEdited_ = true;
    ShowTextAltered();
  });
  connect(XML_contents, &TextControl::KeyDown, this, [this](int &key, int &shift) {
    // A key the large-text view hands on has had its key-down there.
    if (!forwardingKey_) paneKeyDown(key, shift);
  });
  connect(XML_contents, &TextControl::KeyPress, this, [this](int &code) {
    if (code >= 32 && code <= 126) {
      XML_contents->setDataChanged(true);
      ShowTextAltered();
    }
  });
  largeView = new LargeTextView(XML_contents);
  largeView->setObjectName(QStringLiteral("largeView"));
  largeView->setStyleSource(XML_contents->editor(), XML_contents->document()->defaultTextOption().tabStopDistance());
  largeView->hide();
  largeView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(largeView, &QWidget::customContextMenuRequested, this, [this] { popup(mnuPopupMenu3); });
  connect(largeView, &LargeTextView::KeyDown, this, [this](int &key, int &shift) { paneKeyDown(key, shift); });
  connect(largeView, &LargeTextView::editWanted, this, [this](QKeyEvent *event) {
    QKeyEvent key(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                  ushort(event->count()));
    pane()->editor()->setFocus();
    forwardingKey_ = true;
    QCoreApplication::sendEvent(XML_contents->editor(), &key);
    forwardingKey_ = false;
  });
  XML_contents->installEventFilter(this);
  XML_contents->editor()->installEventFilter(this);
  largeView->installEventFilter(this);
  tagColouring_ = new TagColouring(this);
  // A click on the tab that shows the XML pane colours it.
  connect(tsTabStrip, &QTabWidget::tabBarClicked, this, [this](int index) {
    if (index == 1) QTimer::singleShot(0, this, [this] {
      if (currentTab() == 2) RecolourXmlPane();
    });
  });
  tsTabStrip->addTab(txtRTF, QStringLiteral("Text section"));
  tsTabStrip->addTab(XML_contents, QStringLiteral(" XML file contents"));
}

void frmXML::buildStatusBar() {
  // Each panel holds its picture beside its text: a label would show only
  // one of them.
  auto panel = [this](const char *name, const QString &tip, bool stretch) {
    auto *l = new StatusPanel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(tip);
    statusBar()->addWidget(l, stretch ? 1 : 0);
    return l;
  };
  panelDrive = panel("drive", QStringLiteral("Current directory"), true);
  panel("line", QString(), false);
  panel("CAPS", QString(), false)->setText(QStringLiteral("CAPS"));
  panel("NUM", QString(), false)->setText(QStringLiteral("NUM"));
  panel("INS", QString(), false)->setText(QStringLiteral("INS"));
  panelTime = panel("time", QString(), false);
  panelAltered = panel("altered", QStringLiteral("State of current text"), false);
  panelAltered->setMinimumWidth(twipsToPixels(1500));
  clock_ = new QTimer(this);
  auto tick = [this] { panelTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm"))); };
  connect(clock_, &QTimer::timeout, this, tick);
  tick();
  clock_->start(10000);
}

// --- Start-up and layout -------------------------------------------------

void frmXML::startUp(const QStringList &arguments) {
  // Every box for a program or file not found is the brief warning in the
  // current folder, the launcher's included.
  setCannotLocateForm(CannotLocateForm::BriefInFolder);
  firstActivationPending = true;
  ExpansionLevel = 1;
  const QString commandLine = arguments.join(QLatin1Char(' '));
  const bool commandLineGiven = !commandLine.isEmpty();
  const QString path = settingsPath();
  ReadParameterFile(settings, path, commandLineGiven);
  CurrentFolder = settings.text(line::CurrentFolder);
  TagListFile = programFolder() + QStringLiteral("/XML_Tags.lst");
  // The find window starts a run with case aside.
  findDialogState().ignoreCase = true;
  LoadTreeIcons();
  ApplyMenuFont(menuBar());
  // The place of lines 2 to 5; one never saved (0) gets the default place.
  restoreWindowPlacement(this,
                         TwipsRect{int(settings.number(line::MainLeft)), int(settings.number(line::MainTop)),
                                   int(settings.number(line::MainWidth)), int(settings.number(line::MainHeight))},
                         this);
  if (commandLine.isEmpty()) {
    CommandLineFile.clear();
    CurrentFile = kNewFileName;
  } else if (commandLine.size() >= 2 && commandLine.startsWith(QLatin1Char('"')) && commandLine.endsWith(QLatin1Char('"'))) {
    CommandLineFile = commandLine.mid(1, commandLine.size() - 2);
  } else {
    CommandLineFile = commandLine;
  }
  SplitterPosition = int(settings.number(line::SplitterPosition));
  // A splitter never placed (0) leaves the tree room for its names.
  if (SplitterPosition == 0) SplitterPosition = twipsToPixels(kTreeLeft) + 300;
  if (SplitterPosition < 200) SplitterPosition = 200;
  panelDrive->setText(QDir::toNativeSeparators(CurrentFolder));
  panelDrive->setPicture(programFolder() + QStringLiteral("/drive.ico"));
  panelTime->setPicture(programFolder() + QStringLiteral("/clock.ico"));
  QFont section = txtRTF->font();
  if (settings.number(line::SectionFontSize) > 0) section.setPointSize(int(settings.number(line::SectionFontSize)));
  if (!settings.text(line::SectionFontName).isEmpty()) section.setFamily(settings.text(line::SectionFontName));
  txtRTF->setFont(section);
  SetTVBackColour(long(settings.number(line::TreeBackColour)));
  const QString panelFont = settings.text(line::SidePanelFontName);
  if (!panelFont.isEmpty()) {
    QFont f(panelFont);
    if (settings.number(line::SidePanelFontSize) > 0) f.setPointSize(int(settings.number(line::SidePanelFontSize)));
    f.setBold(settings.number(line::SidePanelFontBold) != 0);
    iGrid1->setFont(f);
  }
  ShowTextUnaltered();
  if (!CommandLineFile.isEmpty()) Open();
  LayoutPanes();
  selectTab(CommandLineFile.isEmpty() ? 1 : 2);
}

void frmXML::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // Without a window manager no activation comes; the first showing serves.
  QTimer::singleShot(0, this, [this] {
    if (firstActivationPending) firstActivation();
  });
}

void frmXML::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && firstActivationPending) firstActivation();
}

void frmXML::firstActivation() {
  if (!firstActivationPending) return;
  if (!CommandLineFile.isEmpty()) {
    OpenTreeEntirely();
    selectTab(2);
    CommandLineFile.clear();
    QCoreApplication::processEvents();
    tvTreeView->setFocus();
  }
  LayoutPanes();
  firstActivationPending = false;
}

void frmXML::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  LayoutPanes();
}

void frmXML::LayoutPanes() {
  QWidget *client = centralWidget();
  if (!client || !picToolbar) return;
  const int w = client->width(), h = client->height();
  picToolbar->setGeometry(0, 0, w, twipsToPixels(kToolbarHeight));
  const int panelWidth = twipsToPixels(kPanelWidth);
  // The strip ends where the list bar begins (its designed height would
  // reach a pixel into the bar).
  lblListBar->setGeometry(0, twipsToPixels(kListBarTop), panelWidth,
                          std::min(twipsToPixels(kListBarHeight), twipsToPixels(kPanelTop) - twipsToPixels(kListBarTop)));
  iGrid1->setGeometry(0, twipsToPixels(kPanelTop), panelWidth, std::max(0, h - twipsToPixels(kPanelTop)));
  // The saved place is fitted to the window once it has its real size.
  if (firstActivationPending && isVisible()) SplitterPosition = clampSplitter(SplitterPosition, w);
  const int treeLeft = twipsToPixels(kTreeLeft), treeTop = twipsToPixels(kTreeTop);
  const int x = SplitterPosition, sw = 6;
  imgSplitter->setGeometry(x, treeTop, sw, std::max(0, h - treeTop));
  tvTreeView->setGeometry(treeLeft, treeTop, std::max(0, x - treeLeft - 4), std::max(0, h - treeTop));
  const int tabsTop = twipsToPixels(kTabsTop);
  tsTabStrip->setGeometry(x + sw + 3, tabsTop, std::max(0, w - x - sw - 4), std::max(0, h - tabsTop));
  SplitterPosition = imgSplitter->x();
}

void frmXML::selectTab(int tab) { tsTabStrip->setCurrentIndex(tab == 2 ? 1 : 0); }
int frmXML::currentTab() const { return tsTabStrip->currentIndex() == 1 ? 2 : 1; }

void frmXML::FocusCurrentPane() {
  if (currentTab() == 2 && XML_contents->isVisible())
    focusPane();
  else
    tvTreeView->setFocus();
}

void frmXML::popup(QMenu *menu) { menu->popup(QCursor::pos()); }

bool frmXML::eventFilter(QObject *watched, QEvent *event) {
  if (watched == XML_contents && event->type() == QEvent::Resize) largeView->setGeometry(XML_contents->rect());
  // F8 in the pane colours its tags; the window's F8 ("&Loaded files")
  // would otherwise take the key before the pane ever saw it.
  if ((watched == XML_contents->editor() || watched == largeView) && event->type() == QEvent::ShortcutOverride) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F8 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      event->accept();
      return true;
    }
  }
  if (watched == imgSplitter && event->type() == QEvent::MouseMove) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->buttons() & Qt::LeftButton) {
      const int x = imgSplitter->mapTo(centralWidget(), mouse->position().toPoint()).x();
      if (x >= 40 && x <= centralWidget()->width() - 40) {
        SplitterPosition = x;
        LayoutPanes();
      }
    }
    return true;
  }
  if (watched == tvTreeView && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto *key = static_cast<QKeyEvent *>(event);
    const KeyCode code = keyCodeOf(*key);
    const bool closing = (code.key == 'L' && code.shift == vh::shift::Alt) || (code.key == vk::Left && code.shift > 1) ||
                         code.key == vk::Subtract;
    const bool opening = (code.key == 'R' && code.shift == vh::shift::Alt) || (code.key == vk::Right && code.shift > 1) ||
                         code.key == vk::Add;
    if (closing || opening) {
      // The level commands run when the key is released; the view's own
      // opening and closing of one node stays out of it.
      if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        if (closing) CloseTreeOneLevel();
        else OpenTreeOneLevel();
      }
      return true;
    }
    if (event->type() == QEvent::KeyRelease) {
      static const int moves[] = {vk::Up, vk::Down, vk::PageUp, vk::PageDown, vk::Home, vk::End, vk::Left, vk::Right};
      if (code.shift == 0 && std::find(std::begin(moves), std::end(moves), code.key) != std::end(moves))
        NodeClick(tvTreeView->currentNodeIndex());
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Tree ------------------------------------------------------------------

void frmXML::LoadTreeIcons() {
  const int iconStyle = int(settings.number(line::IconStyle));
  static const char *const files[3][2] = {{"BookClosed.ico", "BookOpen.ico"},
                                          {"ArrowClosed.ico", "ArrowOpen.ico"},
                                          {"FolderClosed.ico", "FolderOpen.ico"}};
  static const QStyle::StandardPixmap pictures[3][2] = {{QStyle::SP_FileIcon, QStyle::SP_FileDialogContentsView},
                                                        {QStyle::SP_ArrowRight, QStyle::SP_ArrowDown},
                                                        {QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon}};
  if (iconStyle < 0 || iconStyle > 2) {
    treeModel->setIcons(QIcon(), QIcon());
    return;
  }
  QIcon icons[2];
  for (int i = 0; i < 2; ++i) {
    const QString path = programFolder() + QLatin1Char('/') + QLatin1String(files[iconStyle][i]);
    icons[i] = QFileInfo(path).isFile() ? QIcon(path) : style()->standardIcon(pictures[iconStyle][i]);
    if (icons[i].availableSizes().isEmpty()) icons[i] = QIcon(icons[i].pixmap(16, 16));
  }
  treeModel->setIcons(icons[0], icons[1]);
}

void frmXML::ToggleIcon() {
  const int style = int(settings.number(line::IconStyle));
  if (style >= 0 && style <= 2) settings.setValue(line::IconStyle, (style + 1) % 3);
  LoadTreeIcons();
}

void frmXML::SetTVBackColour(long colour) {
  // 0 is what a first start reads: the tree keeps its own background then,
  // rather than black under black names.
  if (colour <= 0) return;
  QPalette p = tvTreeView->palette();
  p.setColor(QPalette::Base, colourFromValue(colour));
  tvTreeView->setPalette(p);
}

void frmXML::ExpandTreeToLevel() {
  const int maxLevel = treeModel->maxLevel();
  if (ExpansionLevel > maxLevel) ExpansionLevel = maxLevel;
  if (ExpansionLevel <= 0) ExpansionLevel = 1;
  if (ExpansionLevel != shownExpansionLevel_) {
    applyingExpansionLevel_ = true;
    tvTreeView->expandToDepth(ExpansionLevel - 1);
    applyingExpansionLevel_ = false;
    shownExpansionLevel_ = ExpansionLevel;
  }
  const QModelIndex first = treeModel->index(0, 0);
  if (first.isValid()) tvTreeView->setCurrentNodeIndex(first);
}

void frmXML::OpenTreeOneLevel() {
  ++ExpansionLevel;
  ExpandTreeToLevel();
}

void frmXML::CloseTreeOneLevel() {
  --ExpansionLevel;
  ExpandTreeToLevel();
}

void frmXML::OpenTreeEntirely() {
  ExpansionLevel = treeModel->maxLevel();
  ExpandTreeToLevel();
}

void frmXML::ExportTree() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString text;
  bool fits = true;
  if (const NodeTable *t = treeModel->table())
    fits = t->exportText(text);
  else if (treeModel->hasPlaceholder())
    text = QStringLiteral("First Node\r\n");
  if (!fits) {
    // Refused before the tree is opened: opening a tree too large to export
    // would only keep the user waiting for nothing.
    QApplication::restoreOverrideCursor();
    msgBox(QStringLiteral("The tree is too large to be exported as text."), mb::OkOnly | mb::Exclamation);
    return;
  }
  OpenTreeEntirely();
  QApplication::restoreOverrideCursor();
  Host &h = Host::current();
  h.setValue(QStringLiteral("ExportText"), text);
  h.setValue(QStringLiteral("TextWindowMode"), 2);
  h.showTextWindow();
}

void frmXML::NodeClick(const QModelIndex &index) {
  if (!index.isValid()) return;
  ClickedNodeLabel = treeModel->data(index, Qt::DisplayRole).toString();
  const int node = treeModel->nodeOf(index);
  const QString section = nodeSection(file_, node);
  if (currentTab() == 1) {
    txtRTF->setPlainText(section);
    return;
  }
  if (section.isEmpty()) return;
  // The element's own place while the text is as loaded; after edits (a
  // save of them included) the section is looked for from there, then from
  // the start.
  const qint64 start = file_.positions.toPane(file_.table->start(node));
  const qint64 end = file_.positions.toPane(file_.table->end(node));
  if (!paneEdited_) {
    selectInPane(int(start), int(end - start));
    return;
  }
  const QString text = paneText();
  const QString wanted = withPaneLineEnds(section);
  qsizetype at = text.indexOf(wanted, std::min<qint64>(start, text.size()));
  if (at < 0) at = text.indexOf(wanted);
  if (at < 0) return;  // the selection stays where it was
  selectInPane(int(at), int(wanted.size()));
}

// --- Files -----------------------------------------------------------------

QString frmXML::chooseFile(int kind, int saveMode) {
  Host &h = Host::current();
  h.ChosenFile.clear();
  h.MarkedFileCount = 0;
  h.FileDialogMode = kind == 9 ? fdmode::Lister : fdmode::Ordinary;
  h.FileDialogSaveMode = saveMode;
  h.setValue(QStringLiteral("ChooserKind"), kind);
  h.DialogResult = 0;
  frmMyGetFile chooser(this);
  frmMyGetFile::showModal(chooser);
  h.FileDialogSaveMode = 0;
  return h.DialogResult == 1 ? h.ChosenFile : QString();
}

void frmXML::DirectoryLister() { chooseFile(9, 0); }

void frmXML::Open() {
  QString chosen;
  if (!CommandLineFile.isEmpty()) {
    chosen = CommandLineFile;
  } else {
    if (!StartNewFile()) return;
    chosen = chooseFile(1, 0);
    if (chosen.isEmpty()) return;
  }
  if (!chosen.toLower().endsWith(QLatin1String(".xml"))) {
    msgBox(QStringLiteral("Not an XML file: \r\n\r\n") + chosen, mb::OkOnly | mb::Critical);
    return;
  }
  openFile(chosen);
}

void frmXML::openFile(const QString &chosen) {
  CurrentFile = chosen;
  currentFileBase_ = QDir::currentPath();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QFileInfo info(chosen);
  CurrentFolder = chosen.contains(QLatin1Char('/')) ? info.absolutePath() : QDir::currentPath();
  settings.setValue(line::CurrentFolder, CurrentFolder);
  Host::current().setValue(QStringLiteral("CurrentFolder"), CurrentFolder);
  publishCurrentFile();
  file_ = readXmlFile(chosen);
  BuildElementTree();
  setWindowTitle(chosen);
  QApplication::restoreOverrideCursor();
  if (!file_.readError.isEmpty()) {
    msgBox(QStringLiteral("Cannot read this file :\r\n\r\n") + chosen + QStringLiteral("\r\n\r\n") + file_.readError,
           mb::OkOnly | mb::Critical);
    return;
  }
  if (!file_.decoded.notice.isEmpty())
    msgBox(chosen + QStringLiteral("\r\n\r\n") + file_.decoded.notice, mb::OkOnly | mb::Information);
  if (!file_.paneAlters.isEmpty())
    msgBox(chosen + QStringLiteral("\r\n\r\n") + file_.paneAlters +
               QStringLiteral("\r\n\r\nSo that the file keeps its bytes, Save asks for a name (as \"Save as\" does) "
                              "instead of writing over it."),
           mb::OkOnly | mb::Information);
  const ParseError &error = file_.table->error();
  QString reason;
  const bool logged = updateParseLog(CurrentFolder, chosen, error, &reason);
  if (error.isError()) {
    QString text = parseErrorText(chosen, error);
    text += logged ? QStringLiteral("\r\n\r\n\"View log file\" (menu View) shows this message again.")
                   : QStringLiteral("\r\n\r\nThe log file could not be written: ") + reason;
    msgBox(text, mb::OkOnly | mb::Exclamation);
  }
}

void frmXML::loadPane(const QString &text) {
  // A new text comes uncoloured; the tab's click or the command colours it.
  tagColouring_->setTagsShown(false);
  tagColouring_->clearHighlights();
  tagColouring_->setDocument(nullptr);
  largeView->setTagsShown(false);
  const bool focused = largeView->hasFocus();
  // The view shares the text; the document stays empty until an edit.
  // A text with a very long line goes to the document, which shows all of
  // every line.
  largeView->setText(text.size() >= largeTextThreshold ? text : QString());
  const bool large = !largeView->text().isEmpty() && largeView->longestLine() <= LargeTextView::kMaxLineLength;
  if (!large && !largeView->text().isEmpty()) largeView->setText(QString());
  largeShown_ = large;
  fillPaneDocument(large ? QString() : text);
  // Focus that reaches the editor under the view (the tab chain, a
  // command's focus rule) goes on to the view.
  XML_contents->editor()->setFocusProxy(large ? largeView : nullptr);
  if (large) {
    largeView->setGeometry(XML_contents->rect());
    largeView->show();
    largeView->raise();
  } else {
    largeView->hide();
    if (focused) XML_contents->editor()->setFocus();
  }
  XML_contents->setDataChanged(false);
  paneEdited_ = false;
}

void frmXML::fillPaneDocument(const QString &text) {
  loadingPane_ = true;
  // The caret stays at the text's start while the text goes in: carried
  // to the end, as an insertion carries a cursor, it would have the pane
  // lay the whole text out to show it (most of a large file's Open).
  XML_contents->keepCaretAtStartWhile([&] { setDocumentPlainText(XML_contents->document(), text); });
  loadingPane_ = false;
}

TextControl *frmXML::pane() {
  if (!largeShown_) return XML_contents;
  const bool changed = XML_contents->dataChanged();
  const bool focused = largeView->hasFocus();
  const bool tags = largeView->tagsShown();
  const int anchor = largeView->documentAnchor(), position = largeView->documentPosition();
  const int firstLine = largeView->firstShownLine();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  largeShown_ = false;
  XML_contents->editor()->setFocusProxy(nullptr);
  fillPaneDocument(largeView->text());
  QTextEdit *editor = XML_contents->editor();
  QTextCursor cursor(XML_contents->document());
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
  // The first shown line stays on top, as the view had it.
  if (QTextBlock block = XML_contents->document()->findBlockByNumber(firstLine); block.isValid())
    editor->verticalScrollBar()->setValue(int(editor->document()->documentLayout()->blockBoundingRect(block).top()));
  largeView->hide();
  largeView->setText(QString());
  largeView->setTagsShown(false);
  XML_contents->setDataChanged(changed);
  if (tags) HtmlColorCode();
  if (focused) editor->setFocus();
  QApplication::restoreOverrideCursor();
  return XML_contents;
}

QString frmXML::paneText() const {
  return largeShown_ ? largeView->controlText() : documentPlainText(*XML_contents->document());
}
// Without copying the text out: the availability of New asks this before
// every menu and shortcut.
bool frmXML::paneEmpty() const {
  return largeShown_ ? largeView->text().isEmpty() : XML_contents->document()->isEmpty();
}
int frmXML::paneSelStart() const { return largeShown_ ? largeView->selStart() : XML_contents->selStart(); }
int frmXML::paneSelLength() const { return largeShown_ ? largeView->selLength() : XML_contents->selLength(); }
QString frmXML::paneSelText() const { return largeShown_ ? largeView->selText() : XML_contents->selText(); }

void frmXML::selectInPane(int start, int length) {
  if (largeShown_) {
    largeView->setSelStart(start);
    largeView->setSelLength(length);
    return;
  }
  XML_contents->setSelStart(start);
  XML_contents->setSelLength(length);
}

void frmXML::focusPane() {
  if (largeShown_) largeView->setFocus();
  else XML_contents->editor()->setFocus();
}

void frmXML::BuildElementTree() {
  loadPane(file_.decoded.text);
  XmlVersionInfo = xmlVersionInfo(file_.decoded.text);
  Host::current().setValue(QStringLiteral("XmlVersionInfo"), XmlVersionInfo);
  treeModel->setTable(file_.table);
  const QModelIndex first = treeModel->index(0, 0);
  if (first.isValid()) {
    tvTreeView->setCurrentNodeIndex(first);
    tvTreeView->expand(first);
  }
  ShowTextUnaltered();
  panelDrive->setText(QDir::toNativeSeparators(CurrentFolder));
  if (availability_) availability_->refresh();
}

bool frmXML::askChangedText(int *answer) {
  QApplication::beep();
  *answer = msgBox(changedTextQuestion(CurrentFile), mb::YesNoCancel | mb::Exclamation);
  return true;
}

bool frmXML::StartNewFile() {
  selectTab(2);
  if (!paneEmpty() && XML_contents->dataChanged()) {
    for (;;) {
      int answer = mb::Cancel;
      askChangedText(&answer);
      if (answer == mb::Yes) {
        SaveAs();
        if (SavedByDialog) break;
        continue;
      }
      if (answer == mb::No) break;
      Host::current().DialogResult = 0;
      return false;
    }
  }
  treeModel->clear();
  file_ = XmlFile();
  file_.table = std::make_shared<NodeTable>();
  CurrentFile = kNewFileName;
  currentFileBase_.clear();
  publishCurrentFile();
  // The declaration went with the text: the information window would
  // give it to the new file.
  XmlVersionInfo.clear();
  Host::current().setValue(QStringLiteral("XmlVersionInfo"), XmlVersionInfo);
  // The caption names what Save now writes, not the file put away.
  setWindowTitle(CurrentFile);
  loadPane(QString());
  txtRTF->clear();
  selectTab(2);
  ShowTextUnaltered();
  selectTab(1);
  if (availability_) availability_->refresh();
  return true;
}

bool frmXML::SaveCurrentFile() {
  // A text never named goes to Save as: writing "New_File.xml" unasked
  // would put it, and over any such file, wherever the current folder is.
  if (CurrentFile == kNewFileName) return SaveAs();
  // Nor is a file the pane does not hold whole: it is saved only under a
  // name chosen anew.
  if (!fileNotReadWhole().isEmpty()) return SaveAs();
  return writePaneToCurrentFile();
}

QString frmXML::fileNotReadWhole() const {
  // The pane would give the text back otherwise than it came.
  if (!file_.paneAlters.isEmpty()) return file_.paneAlters;
  // The file could not be read, and the empty pane stands for it; a file
  // that is not there yet (named on the command line) has nothing to lose.
  if (!file_.readError.isEmpty() && QFileInfo::exists(currentFilePath())) return file_.readError;
  return QString();
}

bool frmXML::writePaneToCurrentFile() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  statusBar()->showMessage(QStringLiteral("Saving ..."));
  QString error;
  bool saved = false;
  // A name given without its folder (on the command line) stays in the
  // folder it was opened from: every listing of the chooser moves the
  // current directory, and Save would then write over a file of the same
  // name there.
  const QString target = currentFilePath();
  const QString text = paneText();
  const XmlFileFormat format = formatForSaving(text, file_.decoded.format);
  if (const std::optional<QByteArray> bytes = encodeXml(text, format, &error))
    saved = writeWholeFile(target, *bytes, &error);
  statusBar()->clearMessage();
  QApplication::restoreOverrideCursor();
  if (!saved) {
    // The text stays altered, so leaving still asks.
    ReportFileError(CurrentFile, false, error);
    return false;
  }
  // The text written is the file's now, in the form it was written in.
  file_.decoded.format = format;
  file_.readError.clear();
  file_.paneAlters.clear();
  XML_contents->setDataChanged(false);
  ShowTextUnaltered();
  return true;
}

bool frmXML::SaveAs() {
  SavedByDialog = false;
  if (paneEmpty()) {
    msgBox(QStringLiteral("No text present to save!"), mb::OkOnly | mb::Exclamation);
    return false;
  }
  const QString chosen = chooseFile(1, 1);
  if (chosen.isEmpty()) return false;
  // A file the pane would not give back as it came keeps its bytes under
  // its own name too, whatever the chooser's question was answered.
  if (const QString loss = fileNotReadWhole(); !loss.isEmpty() && WritesOverLoadedFile(chosen, currentFilePath())) {
    SayNotSavedOverLoadedFile(currentFilePath(), loss, this);
    return false;
  }
  const QString before = CurrentFile;
  CurrentFile = chosen;
  SavedByDialog = writePaneToCurrentFile();
  // The caption and Save name the file that holds the text: the new one,
  // or the old one still when the new one could not be written.
  if (!SavedByDialog) CurrentFile = before;
  else setWindowTitle(CurrentFile);
  publishCurrentFile();
  return SavedByDialog;
}

void frmXML::ShowTextAltered() {
  if (TextAltered || !XML_contents->dataChanged()) return;
  panelAltered->setText(QStringLiteral("Text altered"));
  panelAltered->setToolTip(QStringLiteral("State of current text"));
  panelAltered->setPicture(programFolder() + QStringLiteral("/is_alter.ico"));
  TextAltered = true;
}

void frmXML::ShowTextUnaltered() {
  panelAltered->setText(QString());
  panelAltered->setPicture(programFolder() + QStringLiteral("/no_alter.ico"));
  TextAltered = false;
}

// --- Other commands --------------------------------------------------------

void frmXML::ShowTextEditor() {
  Host::current().setValue(QStringLiteral("TextWindowMode"), 99);
  Host::current().showTextWindow();
}

void frmXML::ViewLogFile() {
  Host::current().setValue(QStringLiteral("CurrentFolder"), CurrentFolder);
  Host::current().setValue(QStringLiteral("TextWindowMode"), 1);
  Host::current().showTextWindow();
}

void frmXML::ShowHelp() {
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  Host::current().showTextWindow();
}

void frmXML::ShowTime() { Host::current().showClock(); }

void frmXML::ShowSettings() { frmSettings::showModal(*this); }

void frmXML::ShowTaskList() {
  // A window closed meanwhile is not brought back, and not said.
  if (const std::optional<quint64> chosen = frmAltTab::choose(this)) bringWindowToFront(*chosen);
}

void frmXML::ShowAbout() {
  AboutBoxContent about;
  about.caption = QStringLiteral("Running under ") + QSysInfo::prettyProductName();
  about.lines = {QStringLiteral("This utility is a small program to illustrate how"),
                 QStringLiteral("XML files are structured and displayed")};
  about.lineAlignment = Qt::AlignHCenter;
  // Without an owner it opens in the middle of the work area.
  frmAbout::showModal(about, nullptr);
}

void frmXML::ExploreCurrentFolder() {
  const QString before = QDir::currentPath();
  ExploreFolder(before);
  if (QDir::currentPath() != before) QDir::setCurrent(before);
}

void frmXML::CopyText() {
  if (paneSelLength() > 0) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(paneSelText());
    TellPasteFromClipboard();
  }
  FocusCurrentPane();
}

void frmXML::CutText() {
  if (pane()->selLength() > 0) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(pane()->selText());
    pane()->setSelText(QString());
    XML_contents->setDataChanged(true);
    ShowTextAltered();
  }
  FocusCurrentPane();
}

void frmXML::PasteText() {
  const int caret = pane()->selStart();
  if (caret > pane()->textLength() - 2) {
    // Text pasted at the end keeps one line break after it.
    pane()->setSelText(QStringLiteral("\r\n"));
    pane()->setSelStart(pane()->textLength() - 2);
  }
  // Plain text, always: a clipboard text that starts like RTF is still
  // the characters the user copied, not a document to be read.
  pane()->setSelText(QGuiApplication::clipboard()->text());
  FocusCurrentPane();
  XML_contents->setDataChanged(true);
  ShowTextAltered();
}

void frmXML::InsertTextAtCaret(const QString &text) {
  if (pane()->selLength() > 0) pane()->setSelText(QString());
  pane()->setSelText(text);
}

void frmXML::PlaceCursor(const QString &, int back) { pane()->setSelStart(std::max(0, pane()->selStart() - back)); }

void frmXML::EnterCommentLine() {
  QString rule;
  for (int i = 0; i < 40; ++i) rule += QStringLiteral("# - ");
  rule += QLatin1Char('#');
  pane()->setSelText(QStringLiteral("\r\n<COMMENT>\r\n"));
  pane()->setSelText(rule);
  pane()->setSelText(QStringLiteral("\r\n</COMMENT>\r\n\r\n"));
}

void frmXML::CleanSelectedText() {
  const QString selected = pane()->selText();
  QString kept;
  kept.reserve(selected.size());
  bool skipping = false;
  for (const QChar c : selected) {
    if (c == QLatin1Char('<')) skipping = true;
    else if (c == QLatin1Char('>')) skipping = false;
    else if (!skipping) kept += c;
  }
  const int start = pane()->selStart();
  pane()->setSelText(kept);
  pane()->setSelStart(start);
}

void frmXML::InsertFormatTag(int which) {
  if (which == 4 || which == 5) {
    const QString selected = pane()->selText();
    pane()->setSelText(which == 4 ? selected.toUpper() : selected.toLower());
    XML_contents->setDataChanged(true);
    return;
  }
  static const char *const pairs[8][2] = {{"", ""},         {"<B>", "</B>"},     {"<I>", "</I>"},
                                          {"<U>", "</U>"},  {"", ""},            {"", ""},
                                          {"<SUP>", "</SUP>"}, {"<SUB>", "</SUB>"}};
  if (which < 1 || which > 7) return;
  const int start = pane()->selStart(), length = pane()->selLength();
  if (length == 0) {
    // Without a selection Alt+Up writes the subscript pair and Alt+Down
    // the superscript pair, as the program always did.
    const int pairOf = which == 6 ? 7 : which == 7 ? 6 : which;
    const QString open = QString::fromLatin1(pairs[pairOf][0]), close = QString::fromLatin1(pairs[pairOf][1]);
    pane()->setSelText(open + close);
    pane()->setSelStart(start + int(open.size()));
  } else {
    const QString open = QString::fromLatin1(pairs[which][0]), close = QString::fromLatin1(pairs[which][1]);
    const int end = start + length;
    pane()->setSelStart(start);
    pane()->setSelText(open);
    pane()->setSelStart(end + int(open.size()));
    pane()->setSelText(close);
  }
  XML_contents->setDataChanged(true);
}

void frmXML::paneKeyDown(int &key, int &shift) {
  if ((shift == 6 && key == 'S') || (shift == 4 && key == 'X')) {
    key = 0;
    return;
  }
  if (key == vk::Tab) {
    pane()->setSelText(QStringLiteral("\t"));
    XML_contents->setDataChanged(true);
    key = 0;
    return;
  }
  const auto consume = [&key](bool changes, frmXML *w) {
    if (changes) w->XML_contents->setDataChanged(true);
    key = 0;
  };
  if (shift == 3 && key == vk::Enter) {
    EnterCommentLine();
    consume(false, this);
  } else if (shift == 3 && key >= '1' && key <= '6') {
    const QString n = QString(QChar(key));
    InsertTextAtCaret(QStringLiteral("<H") + n + QStringLiteral("></H") + n + QStringLiteral(">"));
    PlaceCursor(QString(), 5);
    consume(true, this);
  } else if (shift == 2 && key == vk::Enter) {
    InsertTextAtCaret(QStringLiteral("<P>"));
    consume(true, this);
  } else if (shift == 2 && key == vk::Space) {
    pane()->setSelText(QStringLiteral("&nbsp;"));
    consume(true, this);
  } else if (shift == 1 && key == vk::Enter) {
    InsertTextAtCaret(QStringLiteral("<BR>"));
    consume(true, this);
  } else if (shift == 4 && key == vk::Enter) {
    InsertTextAtCaret(QStringLiteral("<HR>"));
    consume(true, this);
  }
  if (key == 0) {
    focusPane();
    return;
  }
  if (shift == 2 && key == 'D') {
    // The text control reads Ctrl+D as Delete on X11 and would take the
    // menu's find key for a deleted character.
    key = 0;
    action(QStringLiteral("mnuEdit_Find"))->trigger();
    return;
  }
  if (shift == 2 && key == 'C') {
    // The Edit menu's Copy, whose shortcut the text control would take
    // for its own copy without the hint.
    CopyText();
    key = 0;
  } else if (shift == 2 && key == 'X') {
    // Cut through the program's own command, so the clipboard gets text.
    CutText();
    key = 0;
  } else if (shift == 2 && key == 'V') {
    PasteText();
    key = 0;
  } else if (key == vk::Escape) {
    BreakKey = 27;
    // The locator's running search listens for the suite's stop request.
    Host::current().setValue(QStringLiteral("BreakKey"), 27);
    key = 0;
  } else if (key == vk::Enter && shift == 0 && paneSelLength() > 0) {
    key = 0;
  } else if (key == vk::Space && shift == 0 && paneSelLength() > 0) {
    CleanSelectedText();
    key = 0;
  } else if (key == vk::F8 && shift == 0) {
    RecolourXmlPane();
    key = 0;
  } else if (key == vk::F8 && shift == 1) {
    RemoveTagColours();
    key = 0;
  } else if (key == vk::F10 && shift == 0) {
    key = 0;
    SaveAs();
  } else if (key == vk::F12 && shift == 2) {
    key = 0;
    SaveCurrentFile();
  } else if (key == '1' && shift == 2) {
    key = 0;
  } else if (shift >= 3 && (key == 'B' || key == 'I' || key == 'U')) {
    InsertFormatTag(key == 'B' ? 1 : key == 'I' ? 2 : 3);
    key = 0;
  } else if (shift == 4 && (key == vk::Right || key == vk::Left || key == vk::Up || key == vk::Down)) {
    InsertFormatTag(key == vk::Right ? 4 : key == vk::Left ? 5 : key == vk::Up ? 6 : 7);
    key = 0;
  }
  focusPane();
}

void frmXML::RecolourXmlPane() {
  const int caret = paneSelStart();
  HtmlColorCode();
  selectInPane(caret, 0);
}

void frmXML::HtmlColorCode() {
  if (largeShown_) {
    // The view colours the lines it shows as it shows them.
    largeView->setTagsShown(true);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The document's changed flag and undo history stay as they were: the
  // colours are a view over the text.
  tagColouring_->setTagsShown(true);
  if (tagColouring_->document() != pane()->document()) tagColouring_->setDocument(pane()->document());
  tagColouring_->rehighlight();
  QApplication::restoreOverrideCursor();
}

void frmXML::RemoveTagColours() {
  const int caret = paneSelStart();
  if (largeShown_) {
    largeView->setTagsShown(false);
  } else {
    tagColouring_->setTagsShown(false);
    if (tagColouring_->hasHighlights()) tagColouring_->rehighlight();
    else tagColouring_->setDocument(nullptr);
  }
  selectInPane(caret, 0);
}

bool frmXML::tagsColoured() const {
  if (largeShown_) return largeView->tagsShown();
  return tagColouring_->tagsShown() && tagColouring_->document() == XML_contents->document();
}

void frmXML::highlightSelection(long fore, long back) {
  const QTextCursor c = pane()->editor()->textCursor();
  if (tagColouring_->document() != pane()->document()) tagColouring_->setDocument(pane()->document());
  tagColouring_->addHighlight(c.selectionStart(), c.selectionEnd(), colourFromValue(fore), colourFromValue(back));
}

void frmXML::clearHighlights() {
  tagColouring_->clearHighlights();
  if (!tagColouring_->tagsShown()) tagColouring_->setDocument(nullptr);
}

void frmXML::CopyXmlSelection() {
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(ClickedNodeLabel + QStringLiteral(":\r\n") + paneSelText());
  TellPasteFromClipboard();
}

void frmXML::ShowTagList() {
  if (currentTab() != 2) {
    msgBox(QStringLiteral("Option available when editing the XML file. Click in tab \"XML file contents\".\r\n"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (TagListFile.isEmpty()) TagListFile = programFolder() + QStringLiteral("/XML_Tags.lst");
  frmTagList window(TagListFile, this);
  frmTagList::showModal(window);
  TagListFile = window.TagListFile;
  if (window.TagListChoice.isEmpty()) return;
  const int s = pane()->selStart();
  pane()->setSelText(window.TagListChoice);
  RecolourXmlPane();
  pane()->setSelStart(s + window.TagListCaretOffset);
  pane()->setSelText(QStringLiteral("\r\n"));
  // The pair is an edit like any other: leaving asks about it.
  XML_contents->setDataChanged(true);
  ShowTextAltered();
  focusPane();
}

void frmXML::FindString(int target, bool keepChangedFlag) {
  const bool changed = XML_contents->dataChanged();
  FindDialogForm form;
  form.caption = QStringLiteral("Find string in Text section / XML file contents");
  form.questionNamesString = true;
  form.restartByDefault = true;
  // A selection in the XML pane is not proposed as the search text.
  form.proposeSelection = target == 0;
  form.fontName = QStringLiteral("Cambria");
  form.fontSize = 11.25;
  form.placeEachCoordinate = true;
  findDialogState().resultStart = -1;
  // A large text is searched in the view: moving it into the document
  // first would take as long as its Open, and the find changes nothing.
  frmFindString::showFor(target == 0      ? findTargetOf(txtRTF)
                         : largeShown_    ? findTargetOf(static_cast<LineTextView *>(largeView))
                                          : findTargetOf(XML_contents),
                         this, form);
  // A find never counts as a change.
  if (keepChangedFlag) XML_contents->setDataChanged(changed);
}

void frmXML::FindStringInTree() {
  frmFindTextInTree window(tvTreeView, treeModel, settings.text(line::TreeFindString), this);
  frmFindTextInTree::showModal(window);
  settings.setValue(line::TreeFindString, window.TreeFindString);
}

QString frmXML::currentFilePath() const {
  return currentFileBase_.isEmpty() ? CurrentFile : QDir(currentFileBase_).absoluteFilePath(CurrentFile);
}

void frmXML::publishCurrentFile() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("CurrentFile"), CurrentFile);
  const QString path = currentFilePath();
  h.setValue(QStringLiteral("ShownXmlFile"), QFileInfo(path).isAbsolute() ? path : QString());
}

void frmXML::ShowFileInfo() { ShowXmlFileInformation(currentFilePath(), XmlVersionInfo, this); }

qsizetype frmXML::InByteStr(qsizetype startPos, const QByteArray &pattern, int caseFlag) const {
  return xml::InByteStr(largeShown_ ? paneText().toUtf8() : XML_contents->text().toUtf8(), startPos, pattern, caseFlag);
}

void frmXML::RunSidePanelCommand(int row) {
  const int before = iGrid1->CurRow();
  switch (row) {
    case 1: Open(); break;
    case 2: OpenTreeEntirely(); break;
    case 3: ExportTree(); break;
    case 4: SaveCurrentFile(); break;
    case 5: SaveAs(); break;
    case 6: ShowFileInfo(); break;
    case 7: RunTextSearchProgram(); break;
    case 8: RunFileSearchProgram(); break;
    case 9: DirectoryLister(); break;
    case 10: ExploreCurrentFolder(); break;
    case 11: {
      QString browser = settings.text(line::BrowserPath);
      RunTagscopeProgram(browser);
      settings.setValue(line::BrowserPath, browser);
      break;
    }
    case 12: RunClipboardProgram(); break;
    case 13: ShowSettings(); break;
    case 14: ToggleDesktop(); break;
    case 15: close(); break;
    default: break;
  }
  if (before >= 1 && !closing_) {
    iGrid1->setCurRow(before);
    iGrid1->setCellSelected(before, 1, true);
  }
}

void frmXML::closeEvent(QCloseEvent *event) {
  if (isMinimized()) showMaximized();
  if (XML_contents->dataChanged()) {
    selectTab(2);
    int answer = mb::Cancel;
    askChangedText(&answer);
    if (answer == mb::Yes) {
      SaveAs();
      if (!SavedByDialog) {
        event->ignore();
        return;
      }
    } else if (answer == mb::Cancel) {
      event->ignore();
      return;
    }
  }
  const TwipsRect place = placementOf(this);
  settings.setValue(line::MainLeft, place.left);
  settings.setValue(line::MainTop, place.top);
  settings.setValue(line::MainWidth, place.width);
  settings.setValue(line::MainHeight, place.height);
  settings.setValue(line::SplitterPosition, SplitterPosition);
  closing_ = true;
  // The other windows go first: one still open (the locator) keeps its
  // place and choices as it closes, and the file must hold them.
  const QList<QWidget *> windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && (*it)->isVisible()) (*it)->close();
  SaveParameterFile(settings, settingsPath());
  event->accept();
}

}  // namespace vh::xml

#include "moc_xml_main_window.cpp"
