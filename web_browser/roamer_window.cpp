#include "web_browser/roamer_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <algorithm>
#include <memory>

#include "common/core/command_availability.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/mdi_helpers.h"
#include "common/core/window_keys.h"
#include "common/core/host.h"
#include "common/core/rename_window.h"
#include "common/core/single_instance.h"
#include "common/core/load_list_window.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_window_print.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/window_size_place.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/tab_styles.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/web_view/page_error_codes.h"
#include "common/web_view/page_request_filter.h"
#include "common/web_view/page_view.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/viewer_dialogs/bookmarks_window.h"
#include "common/viewer_dialogs/page_history_window.h"
#include "web_browser/address_box.h"
#include "web_browser/ask_close.h"
#include "web_browser/new_page.h"
#include "web_browser/address_list.h"
#include "web_browser/drop_down_editor.h"
#include "web_browser/editor_tools.h"
#include "web_browser/find_dialog.h"
#include "web_browser/sandbox_window.h"
#include "web_browser/settings_window.h"
#include "web_browser/roamer_chooser.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/status_codes.h"
#include "web_browser/tab_window.h"
#include "web_browser/text_editor.h"
#include "web_browser/tool_pictures.h"

namespace vh::roamer {

namespace {

struct ToolButtonRow {
  const char *name;
  const char *tip;
};

// Left to right along the tool bar.
constexpr ToolButtonRow kToolButtons[] = {
    {"cmdExitBrowser", "Exit program"},
    {"cmdSettings", "View/edit settings"},
    {"cmdHome", "Goto your homepage"},
    {"cmdStartup", "Goto the startup page"},
    {"cmdRefresh", "Reload current page"},
    {"cmdZoomOut", "Zoom out"},
    {"cmdZoomIn", "Zoom in"},
    {"cmdLoaded", "Show list of loaded pages"},
    {"cmdBack", "Move back a page"},
    {"cmdForward", "Move forward a page"},
    {"cmdSwitchTabsBack", "Previous tab"},
    {"cmdSwitchTabsForward", "Next tab"},
    {"cmdClose", "Close current text"},
    {"cmdNewPage", "Start new page"},
    {"cmdLoad", "Load a file into current tab"},
    {"cmdNewPageWithLink", "New page with link from Windows clipboard"},
    {"cmdFavourite", "Goto your favourite website"},
    {"cmdCapture", "Capture screen"},
    {"cmdTextEditor", "Goto text editor"},
    {"cmdRTF", "Copy page contents to RTF file"},
    {"cmdDirLister", "Directory lister"},
    {"cmdExplorer", "Windows Explorer"},
    {"cmdWebList", "Load page from list of websites"},
    {"cmdHistory", "Consult list of visited websites"},
    {"cmdSetBookmark", "Bookmark current page"},
    {"cmdBookmarks", "Open bookmarks window"},
};

// Twips at 96 dots an inch.
int px(int twips) { return twips / 15; }

// The bars and the window take the colour as their background and a text
// colour that reads on it; a button takes it as its face.
void paintWithColour(QWidget *w, const QColor &face) {
  QPalette p = w->palette();
  const QColor ink = contrastingInk(face);
  if (qobject_cast<QPushButton *>(w)) {
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, ink);
  } else {
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, ink);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

}  // namespace

frmMDIParent::frmMDIParent(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), settings(roamerSettingsLayout()), folder_(programFolder) {
  setObjectName(QStringLiteral("frmMDIParent"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  setAcceptDrops(true);
  profile_ = QWebEngineProfile::defaultProfile();
  // A local page of a tab or of the favourite-site window reads only what
  // it was opened with: its script never reaches the files beside it or
  // anywhere else on the disk.  Every page of the profile takes this.
  profile_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  // An address of a scheme the browser does not open itself goes nowhere:
  // handed to the desktop it would start whatever program claims it.
  profile_->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  filter_ = new PageRequestFilter(this);
  tabFilter_ = new PageRequestFilter(this);
  profile_->setUrlRequestInterceptor(filter_);
  connect(profile_, &QWebEngineProfile::downloadRequested, this, &frmMDIParent::onDownload);
  buildBars();
  buildMenus();
  // A page's text field claims Ctrl+E, Ctrl+K and other keys as its own
  // editing keys; the frame's menu keys come first wherever the focus is.
  keepMenuKeysFirst(this);
  installRoamerChooser();
  // Every failed save or delete of the browser gives its reason as a sentence.
  setProgramFailureWording(FailureWording::ReasonSentence);
}

frmMDIParent::~frmMDIParent() {
  profile_->setUrlRequestInterceptor(nullptr);
  disconnect(profile_, nullptr, this, nullptr);
  // The pages go before the profile's interceptor does.
  for (const QPointer<frmMDIChild> &tab : std::as_const(TabWindows)) delete tab.data();
  delete sandbox_.data();
}

QString frmMDIParent::settingsPath() const { return QDir(folder_).filePath(QStringLiteral("VH_Roamer.ini")); }
QString frmMDIParent::addressListPath() const {
  return QDir(folder_).filePath(QStringLiteral("VH_Roamer_DropDownList-1.lst"));
}

void frmMDIParent::buildBars() {
  auto *central = new QWidget(this);
  auto *column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  Picture1 = new QWidget(central);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  for (const ToolButtonRow &row : kToolButtons) {
    auto *button = new QPushButton(Picture1);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setToolTip(QString::fromLatin1(row.tip));
    toolButtons << button;
  }
  Picture2 = new QWidget(central);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  cmdStop = new QPushButton(Picture2);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  cmdStop->setToolTip(QStringLiteral("Stop loading current page"));
  cmdGo = new QPushButton(Picture2);
  cmdGo->setObjectName(QStringLiteral("cmdGo"));
  cmdGo->setToolTip(QStringLiteral("Load page/file at address on right"));
  txtAddress = new QComboBox(Picture2);
  txtAddress->setObjectName(QStringLiteral("txtAddress"));
  txtAddress->setEditable(true);
  txtAddress->setInsertPolicy(QComboBox::NoInsert);
  QFont addressFont(QStringLiteral("Calibri"));
  addressFont.setPointSizeF(11.25);
  txtAddress->setFont(addressFont);
  // The box keeps the focus for its edit line and hands typed keys to it
  // past any filter on the line: Enter is caught at the box.
  txtAddress->installEventFilter(this);
  txtAddress->lineEdit()->installEventFilter(this);
  cmdStyleBack = new QPushButton(Picture2);
  cmdStyleBack->setObjectName(QStringLiteral("cmdStyleBack"));
  cmdStyleBack->setToolTip(QStringLiteral("Next style"));
  cmdStyleForward = new QPushButton(Picture2);
  cmdStyleForward->setObjectName(QStringLiteral("cmdStyleForward"));
  cmdStyleForward->setToolTip(QStringLiteral("Previous style"));
  // The strips place their buttons and the address box themselves, again
  // whenever the frame's width changes.
  Picture1->installEventFilter(this);
  Picture2->installEventFilter(this);
  MDITabs1 = new QTabWidget(central);
  MDITabs1->setObjectName(QStringLiteral("MDITabs1"));
  MDITabs1->setMovable(false);
  MDITabs1->tabBar()->installEventFilter(this);
  MDITabs1->installEventFilter(this);
  column->addWidget(Picture1);
  column->addWidget(Picture2);
  column->addWidget(MDITabs1, 1);
  setCentralWidget(central);

  panelStatus = new StatusPanel(this);
  panelStatus->setObjectName(QStringLiteral("Panel1"));
  panelTime = new StatusPanel(this);
  panelTime->setObjectName(QStringLiteral("Panel2"));
  panelDate = new StatusPanel(this);
  panelDate->setObjectName(QStringLiteral("Panel3"));
  statusBar()->addWidget(panelStatus, 1);
  // Panel 1 takes what the two clock panels leave: the bar less 2,800 twips.
  for (StatusPanel *clockPanel : {panelTime, panelDate}) clockPanel->setFixedWidth(px(1400));
  statusBar()->addPermanentWidget(panelTime);
  statusBar()->addPermanentWidget(panelDate);
  // A click on any panel offers the last status text as an address.
  for (StatusPanel *panel : {panelStatus, panelTime, panelDate}) panel->installEventFilter(this);
  auto *clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, &frmMDIParent::updateClock);
  clock->start(1000);
  updateClock();

  auto on = [this](const char *name, auto handler) { connect(toolButton(QString::fromLatin1(name)), &QPushButton::clicked, this, handler); };
  auto onTab = [this, on](const char *name, void (frmMDIChild::*command)()) {
    pageButtons_.push_back(toolButton(QString::fromLatin1(name)));
    on(name, [this, command] {
      if (frmMDIChild *tab = activeTab()) (tab->*command)();
    });
  };
  on("cmdExitBrowser", [this] { close(); });
  on("cmdSettings", [this] { frmSettings::showModal(*this); });
  on("cmdHome", [this] { GotoHomepage(); });
  on("cmdStartup", [this] { GotoStartup(); });
  onTab("cmdRefresh", &frmMDIChild::reload);
  onTab("cmdZoomOut", &frmMDIChild::mnuView_ZoomOut_Clack);
  onTab("cmdZoomIn", &frmMDIChild::mnuView_ZoomIn_Clack);
  on("cmdLoaded", [this] { ShowLoadedPages(); });
  onTab("cmdBack", &frmMDIChild::goBack);
  onTab("cmdForward", &frmMDIChild::goForward);
  on("cmdSwitchTabsBack", [this] { SwitchTabsBack(); });
  on("cmdSwitchTabsForward", [this] { SwitchTabsForward(); });
  on("cmdClose", [this] { CloseActiveTab(); });
  on("cmdNewPage", [this] { NewPage(); });
  on("cmdLoad", [this] { OpenHtmlFiles(QString()); });
  on("cmdNewPageWithLink", [this] {
    const QString link = QApplication::clipboard()->text().trimmed();
    // Text that makes no address (a sentence copied from a page) would open
    // a blank tab and stand in the history as a visit.
    if (!link.isEmpty() && !link.contains(QLatin1Char('\n')) && urlOfAddress(link).isValid()) OpenAddressInNewTab(link);
    // Else no tab opens: say why, or the command would seem not to work.
    else msgBox(QStringLiteral("The clipboard holds no link to open: copy one line with the address first."),
                mb::OkOnly | mb::Information, QString(), this);
  });
  on("cmdFavourite", [this] { GotoFavourite(); });
  onTab("cmdCapture", &frmMDIChild::mnuView_ScreenCapture_Clack);
  on("cmdTextEditor", [this] { ShowTextEditor(this); });
  onTab("cmdRTF", &frmMDIChild::mnuEdit_CopyToRTF_Clack);
  on("cmdDirLister", [this] { showDirectoryLister(this); });
  on("cmdExplorer", [this] { ExploreFolder(QDir::currentPath(), this); });
  on("cmdWebList", [this] { ShowWebsiteList(); });
  on("cmdHistory", [this] { ConsultHistory(); });
  on("cmdSetBookmark", [this] { BookmarkThisPage(); });
  on("cmdBookmarks", [this] { ListBookmarks(); });
  for (QPushButton *b : findChildren<QPushButton *>()) b->installEventFilter(this);
  refreshButtonPictures();
  connect(cmdGo, &QPushButton::clicked, this, &frmMDIParent::Go);
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    if (frmMDIChild *tab = activeTab()) tab->stop();
  });
  connect(cmdStyleBack, &QPushButton::clicked, this, [this] { StepTabStyle(false); });
  connect(cmdStyleForward, &QPushButton::clicked, this, [this] { StepTabStyle(true); });
  connect(MDITabs1, &QTabWidget::currentChanged, this, [this] {
    if (frmMDIChild *tab = activeTab()) txtAddress->setEditText(tab->currentAddress());
    updateCaption();
  });
}

QPushButton *frmMDIParent::toolButton(const QString &name) const {
  for (QPushButton *b : toolButtons)
    if (b->objectName() == name) return b;
  return nullptr;
}

void frmMDIParent::buildMenus() {
  auto add = [this](QMenu *menu, const QString &caption, const QKeySequence &keys, auto handler) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(caption);
    if (!keys.isEmpty()) action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  auto tabCommand = [this](void (frmMDIChild::*command)()) {
    return [this, command] {
      if (frmMDIChild *tab = activeTab()) (tab->*command)();
    };
  };
  // A command on the page shown; greyed while no page is open.
  auto addPageCommand = [this, add, tabCommand](QMenu *menu, const QString &caption, const QKeySequence &keys,
                                                void (frmMDIChild::*command)()) {
    pageCommands_.push_back(add(menu, caption, keys, tabCommand(command)));
  };
  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  add(file, QStringLiteral("&Open HTML file(s)"), QKeySequence(QStringLiteral("Ctrl+O")), [this] { OpenHtmlFiles(QString()); });
  add(file, QStringLiteral("&New page with link"), QKeySequence(QStringLiteral("Ctrl+N")),
      [this] { toolButton(QStringLiteral("cmdNewPageWithLink"))->click(); });
  add(file, QStringLiteral("&Blank page"), QKeySequence(QStringLiteral("Ctrl+B")), [this] { NewPage(); });
  add(file, QStringLiteral("&Directory lister"), QKeySequence(QStringLiteral("F12")), [this] { showDirectoryLister(this); });
  add(file, QStringLiteral("Windows E&xplorer"), QKeySequence(QStringLiteral("Ctrl+Shift+F9")),
      [this] { toolButton(QStringLiteral("cmdExplorer"))->click(); });
  addPageCommand(file, QStringLiteral("&Print page"), QKeySequence(QStringLiteral("Ctrl+P")), &frmMDIChild::mnuFile_Print_Clack);
  add(file, QStringLiteral("&Quit program"), QKeySequence(), [this] { close(); });
  QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  add(edit, QStringLiteral("Edit &drop down list"), QKeySequence(QStringLiteral("Ctrl+D")),
      [this] { frmDropDown::showModal(*txtAddress, this); });
  addPageCommand(edit, QStringLiteral("&View source"), QKeySequence(), &frmMDIChild::mnuEdit_ViewSource_Clack);
  addPageCommand(edit, QStringLiteral("Copy page to edito&r"), QKeySequence(QStringLiteral("Ctrl+R")), &frmMDIChild::mnuEdit_CopyToRTF_Clack);
  add(edit, QStringLiteral("Text &editor"), QKeySequence(QStringLiteral("Ctrl+F9")), [this] { ShowTextEditor(this); });
  QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
  add(view, QStringLiteral("Goto your start&up"), QKeySequence(QStringLiteral("Ctrl+U")), [this] { GotoStartup(); });
  add(view, QStringLiteral("&Goto your homepage"), QKeySequence(QStringLiteral("Ctrl+G")), [this] { GotoHomepage(); });
  add(view, QStringLiteral("Goto your &favourite website"), QKeySequence(QStringLiteral("Ctrl+F")),
      [this] { GotoFavourite(); });
  add(view, QStringLiteral("Show list of &websites"), QKeySequence(QStringLiteral("Ctrl+W")), [this] { ShowWebsiteList(); });
  add(view, QStringLiteral("Consult &history list"), QKeySequence(QStringLiteral("Ctrl+H")), [this] { ConsultHistory(); });
  add(view, QStringLiteral("&Bookmark this page"), QKeySequence(QStringLiteral("Ctrl+K")), [this] { BookmarkThisPage(); });
  add(view, QStringLiteral("&List of bookmarks"), QKeySequence(QStringLiteral("Ctrl+L")), [this] { ListBookmarks(); });
  addPageCommand(view, QStringLiteral("Zoom &in"), QKeySequence(QStringLiteral("F4")), &frmMDIChild::mnuView_ZoomIn_Clack);
  addPageCommand(view, QStringLiteral("Zoom &out"), QKeySequence(QStringLiteral("Shift+F4")), &frmMDIChild::mnuView_ZoomOut_Clack);
  addPageCommand(view, QStringLiteral("&Capture screen"), QKeySequence(QStringLiteral("Ctrl+F1")), &frmMDIChild::mnuView_ScreenCapture_Clack);
  add(view, QStringLiteral("Resi&ze buttons"), QKeySequence(QStringLiteral("Ctrl+F11")), [this] { LayoutButtons(1); });
  add(view, QStringLiteral("Program window si&ze"), QKeySequence(QStringLiteral("Ctrl+Shift+F2")), [this] { ProgramWindowSize(); });
  add(view, QStringLiteral("&List of loaded pages"), QKeySequence(QStringLiteral("F8")), [this] { ShowLoadedPages(); });
  QMenu *misc = menuBar()->addMenu(QStringLiteral("Miscellaneous"));
  add(misc, QStringLiteral("&Help text"), QKeySequence(QStringLiteral("F1")), [this] {
    frmShowText::showModalFile(QDir(folder_).filePath(QStringLiteral("VH_Roamer_Help.rtf")), this);
  });
  add(misc, QStringLiteral("&Email program"), QKeySequence(QStringLiteral("Ctrl+E")), [this] { EmailProgram(); });
  addPageCommand(misc, QStringLiteral("Calen&dar"), QKeySequence(QStringLiteral("Ctrl+Shift+F11")), &frmMDIChild::mnuEdit_Calendar_Clack);
  add(misc, QStringLiteral("&Show date and time"), QKeySequence(QStringLiteral("Shift+F11")),
      [this] { frmShowTimer::showModal(this); });
  add(misc, QStringLiteral("&Settings"), QKeySequence(QStringLiteral("F3")), [this] { frmSettings::showModal(*this); });

  availability_ = new CommandAvailability(this);
  const auto pageOpen = [this] { return activeTab() != nullptr; };
  availability_->require(pageOpen, pageCommands_);
  for (QWidget *b : std::as_const(pageButtons_)) availability_->requireForWidgets(pageOpen, {b});
  availability_->watch(menuBar());
  connect(MDITabs1, &QTabWidget::currentChanged, availability_, [this] { availability_->refresh(); });
}

void frmMDIParent::updateCaption() {
  // As a frame with a maximised document window: the program, then the
  // active tab's caption.
  QString caption = QString::fromLatin1(kProgramTitle);
  if (const frmMDIChild *tab = activeTab()) caption += QStringLiteral(" - [") + tabCaption(tab) + QLatin1Char(']');
  setWindowTitle(caption);
}

void frmMDIParent::updateClock() {
  const QDateTime now = QDateTime::currentDateTime();
  panelTime->setText(now.toString(QStringLiteral("hh:mm")));
  panelDate->setText(now.toString(QStringLiteral("dd.MM.yyyy")));
}

void frmMDIParent::MDIForm_Load(const QStringList &arguments) {
  QString argument = startupArgument(arguments, LoneQuote::NamesNothing);
  // A file named from the folder the program was started in is kept by its
  // whole path, as a handed-over one is: the history and the address box
  // give it back in later runs started elsewhere.
  const QFileInfo startFile(argument);
  if (!argument.isEmpty() && startFile.isFile()) argument = startFile.absoluteFilePath();
  StartAddress = argument;
  const QDir programFolder(folder_);
  panelStatus->setPicture(programFolder.filePath(QStringLiteral("INTERNET.ico")));
  panelTime->setPicture(programFolder.filePath(QStringLiteral("TIME.ico")));
  panelDate->setPicture(programFolder.filePath(QStringLiteral("DATE.ico")));
  ReadSettings();
  ApplyFrameColours();
  // The shared windows and the menus read the menu font from these lines.
  Host &host = Host::current();
  // A file or address handed over by a later copy opens in a new tab here,
  // as one named on the command line does.
  host.setOpenFileHandler([this](const QString &address) {
    OpenAddressInNewTab(address);
    return true;
  });
  host.setSettingsStore(&settings);
  host.bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  host.bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  host.bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  ApplyMenuFont(menuBar());
  const struct {
    const char *role;
    int line;
  } roles[] = {{"History.Left", 30},   {"History.Top", 31},   {"History.Width", 32},   {"History.Height", 33},
               {"Bookmarks.Left", 41}, {"Bookmarks.Top", 42}, {"Bookmarks.Width", 43}, {"Bookmarks.Height", 44},
               {"ConfirmDeletions", line::ConfirmDeletions},
               {"DayFirstDates", line::DateDayFirst},
               {"TwentyFourHourClock", line::Clock24Hours},
               {"ViewerProgram", line::ViewerProgram},
               {"ViewerExtension", line::ViewerExtension},
               {"ControlFont.Name", 91},
               {"ControlFont.Size", 92},
               {"ControlFont.Bold", 93},
               {"ControlFont.Use", 94},
               {"LoadList.Left", 71},
               {"LoadList.Top", 72},
               {"LoadList.Width", 73},
               {"LoadList.Height", 74},
               {"JpegQuality", 62},
               {"CaptureScreen.Left", 63},
               {"CaptureScreen.Top", 64},
               {"CaptureScreen.Width", 65},
               {"CaptureScreen.Height", 66},
               // The rich-text editor's place: height before width.
               {"TextWindow.Left", 98},
               {"TextWindow.Top", 99},
               {"TextWindow.Height", 100},
               {"TextWindow.Width", 101},
               // The chooser's favourite locations: height before width.
               {"Favourites.ListFile", 79},
               {"Favourites.Left", 80},
               {"Favourites.Top", 81},
               {"Favourites.Height", 82},
               {"Favourites.Width", 83},
               // The file chooser's splitter, list-alone mode, pattern,
               // short-term folder, command bar font and the last target
               // of a copy or move outlast the run.
               {"FileDialogSplitterLeft", line::ChooserSplitterLeft},
               {"ChooserMaximised", line::ChooserMaximised},
               {"FileDialogViewMode", line::FileListOnly},
               {"CustomPatternText", line::ChooserPattern},
               {"ShortTermFolder", line::ShortTermFolder},
               {"ListBarFontName", line::ListBarFontName},
               {"ListBarFontSize", line::ListBarFontSize},
               {"ListBarFontBold", line::ListBarFontBold},
               {"CopyMove.LastTarget", line::LastTargetFolder}};
  for (const auto &role : roles) host.bindSetting(QString::fromLatin1(role.role), role.line);
  // The small name windows' width.
  host.bindSetting(kNamePromptWidthRole, 95);
  // The box "Closing altered file..." keeps its width and its tick beyond
  // the run.
  host.bindSetting(QStringLiteral("CloseBoxWidth"), line::MsgBoxWidth);
  host.bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  host.setValue(kPasteHintRole, QStringLiteral("You can retrieve this record by pressing Ctrl-V or using the \"Paste\" option."));
  installSharedFileWindows(host);
  host.setSharedWindow(QStringLiteral("DirectoryLister"), [this] { showDirectoryLister(this); });
  setTextWindowPrinter([](frm_RTF_HTM &window) { PrintTextWindow(window); });
  installEditorTools(host);
  WebListLines webList;
  webList.file = 21;
  webList.browser1 = 26;
  webList.browser2 = 27;
  webList.browser3 = 28;
  webList.choice = 29;
  webList.internalBrowser = 34;
  webList.left = 35;
  webList.top = 36;
  webList.width = 37;
  webList.height = 38;
  bindWebListLines(host, webList);
  defaultListPaths();
  ReadHistory();
  ReadBookmarks();
  applyVideoPermission();
  tabStyle_ = int(settings.number(line::TabStyle));
  applyTabStyle(MDITabs1, tabStyle_);
  statusBar()->setVisible(settings.number(line::StatusBarVisible) == 1);
  LayoutButtons(0);
  if (settings.number(line::MaximiseWindowAtStartup) == 1) {
    setWindowState(Qt::WindowMaximized);
  } else {
    restoreMainWindowPlacement(this, {int(settings.number(line::MainLeft)), int(settings.number(line::MainTop)),
                                      int(settings.number(line::MainWidth)), int(settings.number(line::MainHeight))});
  }
}

void frmMDIParent::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    QTimer::singleShot(0, this, &frmMDIParent::firstActivation);
  }
}

void frmMDIParent::firstActivation() {
  if (!StartAddress.isEmpty())
    OpenAddressInNewTab(StartAddress);
  else if (settings.number(line::AutoStart) == 1)
    OpenAddressInNewTab(settings.text(line::AutoStartPage));
  else if (settings.number(line::LoadFavouriteSiteOnStart) == 1 && !settings.text(line::YourFavourite).isEmpty())
    GotoFavourite();
  StartAddress.clear();
}

void frmMDIParent::defaultListPaths() {
  // The lists themselves are kept by the history and bookmark windows; the
  // paths are settled here so that the settings name files that exist.
  const struct {
    int line;
    const char *name;
  } lists[] = {{line::HistoryFilePath, "VH_Roamer_History.lst"}, {line::BookmarkFilePath, "VH_Roamer_Bookmarks.lst"}};
  for (const auto &list : lists) {
    const QString stored = settings.text(list.line);
    if (stored.isEmpty() || !QFileInfo(stored).isFile())
      settings.setValue(list.line, QDir(folder_).filePath(QString::fromLatin1(list.name)));
  }
  HistoryFilePath = settings.text(line::HistoryFilePath);
  BookmarkFilePath = settings.text(line::BookmarkFilePath);
}

// --- History and bookmarks ---

void frmMDIParent::ReadHistory() {
  HistoryList.clear();
  const PageListRead read = readPageListFields(HistoryFilePath);
  if (read.status == PageListRead::Unreadable) msgBox(unreadableListText(HistoryFilePath, read.error), mb::OkOnly | mb::Exclamation);
  // The list takes the first entries of an overfull file; written back at
  // exit it would lose every later one, so the file is left as it is.
  if (pageListOverfull(read.fields, 3, kMaxHistoryEntries)) {
    withholdListFile(HistoryFilePath);
    msgBox(unreadableListText(HistoryFilePath, overfullPageListReason(kMaxHistoryEntries, QStringLiteral("entries"))),
           mb::OkOnly | mb::Exclamation);
  }
  HistoryList = historyFromFields(read.fields);
}

void frmMDIParent::ReadBookmarks() {
  const PageListRead read = readPageListFields(BookmarkFilePath);
  if (read.status == PageListRead::Missing) return;
  if (read.status == PageListRead::Unreadable) msgBox(unreadableListText(BookmarkFilePath, read.error), mb::OkOnly | mb::Exclamation);
  if (pageListOverfull(read.fields, 2, kMaxBookmarkEntries)) {
    withholdListFile(BookmarkFilePath);
    msgBox(unreadableListText(BookmarkFilePath, overfullPageListReason(kMaxBookmarkEntries, QStringLiteral("bookmarks"))),
           mb::OkOnly | mb::Exclamation);
  }
  BookmarkList = bookmarksFromFields(read.fields);
}

bool frmMDIParent::WriteHistory() {
  return writeRoamerListFile(HistoryFilePath, historyLines(HistoryList));
}

bool frmMDIParent::WriteBookmarks() {
  int leftOut = 0;
  const QStringList lines = bookmarkLines(BookmarkList, &leftOut);
  const bool written = writeRoamerListFile(BookmarkFilePath, lines);
  if (written && leftOut > 0)
    msgBox(QString::number(leftOut) + QStringLiteral(" bookmark(s) without a website address were left out of ") +
               QDir::toNativeSeparators(BookmarkFilePath) + QLatin1Char('.'),
           mb::OkOnly | mb::Exclamation);
  return written;
}

void frmMDIParent::AddToHistory(const QString &address) {
  recordVisit(HistoryList, address, address, QDate::currentDate());
}

void frmMDIParent::OpenChosenAddresses(const QStringList &addresses) {
  if (addresses.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const QString &address : addresses) OpenAddressInNewTab(address);
  QApplication::restoreOverrideCursor();
}

QStringList frmMDIParent::ChooseFromHistory(QWidget *parent) {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("ChosenAddresses"), QStringList());
  // While the favourite-site window is open one address is chosen at a time.
  frmHistory::showModal(HistoryList, HistoryFilePath, sandboxOpen(), parent ? parent : this);
  settings.setValue(line::HistoryFilePath, HistoryFilePath);
  return host.DialogResult == 1 ? host.value(QStringLiteral("ChosenAddresses")).toStringList() : QStringList();
}

QStringList frmMDIParent::ChooseFromBookmarks(QWidget *parent) {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("ChosenAddresses"), QStringList());
  frmBookmarks::showModal(BookmarkList, BookmarkFilePath, parent ? parent : this);
  settings.setValue(line::BookmarkFilePath, BookmarkFilePath);
  return host.DialogResult == 1 ? host.value(QStringLiteral("ChosenAddresses")).toStringList() : QStringList();
}

void frmMDIParent::ConsultHistory() { OpenChosenAddresses(ChooseFromHistory()); }

void frmMDIParent::ListBookmarks() { OpenChosenAddresses(ChooseFromBookmarks()); }

void frmMDIParent::EmailProgram() {
  frmSetYourProg::Options options;
  options.caption = QStringLiteral("Your email program");
  options.label = QStringLiteral("Program to load");
  options.browseTitle = QStringLiteral("Specify your email program");
  options.decorate = [](frmSetYourProg &window) { ApplyUserFontToControls(&window, 0, UserFontReach::KeepTextBoxes); };
  options.storedPath = settings.text(line::EmailProgram);
  options.store = [this](const QString &path) { settings.setValue(line::EmailProgram, path); };
  options.accepted = [this](frmSetYourProg &dialog) {
    QString path = settings.text(line::EmailProgram);
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
      // Another drive's copy replaces the setting only when it exists:
      // a guess that does not would lose the path the user gave.
      QString candidate = path;
      const QString found = LocateFileOnAnyDrive(candidate);
      if (!found.isEmpty() && QFileInfo(found).isFile()) {
        path = found;
        settings.setValue(line::EmailProgram, found);
      }
    }
    StartStoredProgram(path, &dialog, true);
    dialog.accept();
  };
  frmSetYourProg::showModal(options, this);
}

QStringList frmMDIParent::ChooseFromWebList(QWidget *parent) {
  frmWebList::Options options;
  options.saveTitle = QStringLiteral("Save website list to disk");
  options.internalBrowserChoice = true;
  options.keepsPlace = true;
  options.singleSelection = sandboxOpen();
  options.listFilter = QStringLiteral("List of websites (*.lst)|*.lst|All files (*.*)|*.*");
  options.infoDateFormat = QStringLiteral("dddd, mmm d yyyy");
  options.decorate = [](frmWebList &window) { ApplyUserFontToControls(&window, 0, UserFontReach::KeepTextBoxes); };
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("WebListAddresses"), QStringList());
  frmWebList::showModal(options, parent ? parent : this);
  return host.DialogResult == 1 ? host.value(QStringLiteral("WebListAddresses")).toStringList() : QStringList();
}

void frmMDIParent::ShowWebsiteList() { OpenChosenAddresses(ChooseFromWebList()); }

void frmMDIParent::BookmarkThisPage() {
  // The page the active tab shows, under its title; with no tab there is
  // no page to keep.
  frmMDIChild *tab = activeTab();
  if (!tab) return;
  const QString address = addressWithoutPassword(tab->currentAddress());
  if (address.isEmpty()) return;
  bool listed = false;
  for (const BookmarkEntry &entry : std::as_const(BookmarkList))
    if (entry.Url == address) listed = true;
  if (!listed && BookmarkList.size() >= kMaxBookmarkEntries) {
    // A full list takes no more; saying it was added would lose the page.
    msgBox(QStringLiteral("The bookmark list is full (") + QLocale(QLocale::English).toString(kMaxBookmarkEntries) +
               QStringLiteral(" entries). This website has not been added:") + kCrLf + kCrLf + address + kCrLf,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!listed) {
    const QString title = tabCaption(tab);
    BookmarkList.append({title.trimmed().isEmpty() ? address : title, address});
  }
  msgBox(QStringLiteral("This website has been added to the bookmark list:") + kCrLf + kCrLf + address + kCrLf,
         mb::OkOnly | mb::Information);
}

void frmMDIParent::readAddressList() { addressListComments_ = readAddressListFile(addressListPath(), *txtAddress); }

void frmMDIParent::writeAddressList() { writeAddressListFile(addressListPath(), addressListComments_, *txtAddress); }

void frmMDIParent::ApplyFrameColours() {
  const long colour = long(settings.number(line::ButtonColour));
  if (colour != -1) {
    const QColor face = colourFromValue(colour);
    paintWithColour(this, face);
    paintWithColour(Picture1, face);
    paintWithColour(Picture2, face);
    // The menu bar draws its captions in the button text colour on the
    // window colour: both must read together.
    QPalette bar = menuBar()->palette();
    bar.setColor(QPalette::Window, face);
    bar.setColor(QPalette::ButtonText, contrastingInk(face));
    bar.setColor(QPalette::WindowText, contrastingInk(face));
    menuBar()->setPalette(bar);
    // Go, Stop and the exit button keep their own colours.
    for (QPushButton *b : findChildren<QPushButton *>()) {
      const QString name = b->objectName();
      if (name.contains(QLatin1String("cmdGo")) || name.contains(QLatin1String("cmdStop")) ||
          name.contains(QLatin1String("cmdExit")))
        continue;
      paintWithColour(b, face);
    }
  }
  refreshButtonPictures();
}

// --- Opening pages ---

frmMDIChild *frmMDIParent::OpenAddressInNewTab(const QString &address, bool recordVisit) {
  const int slot = TabList.FindFreeTabSlot();
  if (slot == 0) return nullptr;
  QString pending = address;
  if (pending.isEmpty()) pending = settings.text(line::DefaultNewPage);
  if (pending.isEmpty()) pending = QString::fromLatin1(kBuiltInStartPage);
  if (recordVisit) AddToHistory(pending);
  auto *tab = new frmMDIChild(*this, slot, pending, MDITabs1);
  TabWindows.insert(slot, tab);
  TabList.take(slot, pending);
  showTab(tab);
  AddAddressToList(pending);
  return tab;
}

frmMDIChild *frmMDIParent::OpenAddressAsNewWindow(const QString &address) {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  txtAddress->setEditText(address);
  // A file or a page's own window is recorded under the title its page
  // reports once loaded.
  const bool listed = historyHolds(HistoryList, address);
  frmMDIChild *tab = OpenAddressInNewTab(address, false);
  QApplication::restoreOverrideCursor();
  if (tab && !listed) {
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(tab->vbWB1, &QWebEngineView::loadFinished, this, [this, tab, address, once](bool) {
      disconnect(*once);
      recordVisit(HistoryList, address, tab->pageTitle(), QDate::currentDate());
    });
  }
  return tab;
}

void frmMDIParent::OpenHtmlFiles(const QString &path) {
  if (!path.isEmpty()) {
    OpenAddressAsNewWindow(path);
    return;
  }
  // Each file chosen in its own new tab, in the list's order.  One that is
  // gone by now, or whose name the list could not show as it is on disk,
  // is named and left out rather than opened as an empty page.
  QStringList missing;
  for (const QString &file : chooseFilesToOpen(this)) {
    if (QFileInfo(file).isFile())
      OpenAddressAsNewWindow(file);
    else
      missing << QDir::toNativeSeparators(file);
  }
  if (!missing.isEmpty())
    msgBox(QStringLiteral("These files cannot be found and were not opened:") + kCrLf + kCrLf +
               missing.join(kCrLf),
           mb::OkOnly | mb::Exclamation);
}

void frmMDIParent::showTab(frmMDIChild *tab) {
  // The tabs stand in slot order, so the strip reads as the slots do.
  int at = 0;
  while (at < MDITabs1->count()) {
    auto *other = qobject_cast<frmMDIChild *>(MDITabs1->widget(at));
    if (other && other->slot() > tab->slot()) break;
    ++at;
  }
  MDITabs1->insertTab(at, tab, captionShowingAmpersands(TabList.entry(tab->slot()).Title));
  MDITabs1->setCurrentWidget(tab);
  tab->vbWB1->setFocus();
}

void frmMDIParent::AddAddressToList(const QString &address) { addAddressToBox(*txtAddress, address); }

QStringList frmMDIParent::addressList() const { return addressBoxEntries(*txtAddress); }

// --- Frame commands ---

void frmMDIParent::Go() {
  // Blanks pasted around an address are no part of it; put behind "http://"
  // they would name a server.
  const QString typed = txtAddress->currentText().trimmed();
  if (typed.isEmpty()) return;
  const QString address = goAddress(typed);
  txtAddress->setEditText(address);
  OpenAddressInNewTab(address);
}

void frmMDIParent::NewPage() {
  if (settings.number(line::AskAboutNewPage) == 1) {
    const std::optional<QString> address = frmNewPage::ask(settings.text(line::AutoStartPage), this);
    if (address) OpenAddressInNewTab(*address);
    return;
  }
  OpenAddressInNewTab(settings.text(line::AutoStartPage));
}

// With its setting empty each of the three does nothing.
void frmMDIParent::GotoStartup() {
  if (!settings.text(line::AutoStartPage).isEmpty()) OpenAddressInNewTab(settings.text(line::AutoStartPage));
}

void frmMDIParent::GotoHomepage() {
  if (!settings.text(line::YourHomepage).isEmpty()) OpenAddressInNewTab(settings.text(line::YourHomepage));
}

void frmMDIParent::GotoFavourite() {
  if (settings.text(line::YourFavourite).isEmpty()) return;
  // An open window only comes to the front; its pages stay as they are.
  if (!sandbox_) sandbox_ = new frmSandBox(*this, settings.text(line::YourFavourite));
  sandbox_->show();
  sandbox_->raise();
  sandbox_->activateWindow();
}

void frmMDIParent::SettingsChanged() {
  // The next page a tab or the favourite-site window opens reads them.
  applyVideoPermission();
}

void frmMDIParent::applyVideoPermission() {
  // "Only in clone window" (2): the profile lets videos through and each
  // tab's own filter keeps them out, so that they play in the
  // favourite-site window alone.
  const int permission = int(settings.number(line::VideoPermission));
  filter_->setVideoPermission(permission == 1 || permission == 2 ? 1 : 0);
  tabFilter_->setVideoPermission(permission == 1 ? 1 : 0);
}

frmSandBox *frmMDIParent::sandbox() const { return sandbox_.data(); }

void frmMDIParent::FindInPage(QWebEnginePage *page, QWidget *parent) {
  if (!page) return;
  if (!seeker_) seeker_ = new frmSeeker(settings, this);
  seeker_->showModalOn(page, parent ? parent : this);
}

frmMDIChild *frmMDIParent::activeTab() const { return qobject_cast<frmMDIChild *>(MDITabs1->currentWidget()); }

void frmMDIParent::setTabCaption(frmMDIChild *tab, const QString &caption) {
  const int index = MDITabs1->indexOf(tab);
  if (index >= 0) MDITabs1->setTabText(index, captionShowingAmpersands(caption));
}

QString frmMDIParent::tabCaption(const frmMDIChild *tab) const {
  // Only captionShowingAmpersands writes the strip, so every "&&" there is
  // one "&".
  const int index = MDITabs1->indexOf(tab);
  return index < 0 ? QString() : MDITabs1->tabText(index).replace(QLatin1String("&&"), QLatin1String("&"));
}

void frmMDIParent::SwitchTabsForward() {
  frmMDIChild *tab = activeTab();
  if (!tab) return;
  const int slot = TabList.nextOpen(tab->slot());
  if (slot && TabWindows.value(slot)) bringTabForward(TabWindows.value(slot));
}

void frmMDIParent::SwitchTabsBack() {
  frmMDIChild *tab = activeTab();
  if (!tab) return;
  const int slot = TabList.previousOpen(tab->slot());
  if (slot && TabWindows.value(slot)) bringTabForward(TabWindows.value(slot));
}

void frmMDIParent::ShowLoadedPages() {
  Host &host = Host::current();
  const frmMDIChild *active = activeTab();
  const QString activeCaption = active ? tabCaption(active) : QString();
  QList<LoadListEntry> entries;
  int activeSlot = -1;
  for (int slot = 1; slot <= TabList.highestSlot(); ++slot) {
    frmMDIChild *tab = TabWindows.value(slot);
    if (!TabList.isOpen(slot) || !tab) continue;
    LoadListEntry entry(slot, tabCaption(tab), false, QString());
    entry.number = slot;
    entry.bracketWithoutFile = false;
    // Of several tabs under the active one's caption, the last is selected.
    if (active && entry.path == activeCaption) activeSlot = slot;
    entries << entry;
  }
  host.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  host.setValue(QStringLiteral("LoadList.Tabs"), 1);
  frmLoadList::showModal(entries, activeSlot, this);
  host.setValue(QStringLiteral("LoadList.Tabs"), 0);
  // The slot is the entry's own number, whatever its digits.
  const int chosen = host.value(QStringLiteral("ChosenDocumentSlot"), -1).toInt();
  frmMDIChild *tab = chosen > 0 && TabList.isOpen(chosen) ? TabWindows.value(chosen).data() : nullptr;
  if (!tab) return;
  bringTabForward(tab);
}

void frmMDIParent::bringTabForward(frmMDIChild *tab) {
  MDITabs1->setCurrentWidget(tab);
  // The page takes the keys at once, as after a click into it.
  tab->vbWB1->setFocus();
}

void frmMDIParent::CloseActiveTab() {
  frmMDIChild *tab = activeTab();
  if (!tab) return;
  Host::current().DialogResult = 0;
  frmAskClose::showModal(TabList.entry(tab->slot()).Title, this);
  if (Host::current().DialogResult == 1) closeTab(tab);
}

bool frmMDIParent::closeTab(frmMDIChild *tab, bool ask) {
  if (ask && !tab->mayClose()) return false;
  txtAddress->setEditText(QString());
  TabList.release(tab->slot());
  TabWindows.remove(tab->slot());
  MDITabs1->removeTab(MDITabs1->indexOf(tab));
  tab->deleteLater();
  return true;
}

int frmMDIParent::zoomStep() const { return std::clamp(int(settings.value(line::ZoomLevel).toDouble()), 0, 4); }
void frmMDIParent::setZoomStep(int step) { settings.setValue(line::ZoomLevel, double(std::clamp(step, 0, 4))); }

int frmMDIParent::buttonStep() const { return std::clamp(int(settings.number(line::ButtonSizeStep)), 0, 4); }

namespace {
constexpr int kButtonAdvance = 426, kButtonWidth = 400, kFirstButtonLeft = 160;
// The right edge of the tool bar's last button at a size step, in twips.
int toolRowRight(int step, int buttons) {
  const int e = 80 * step;
  return (e + kButtonAdvance) * (buttons - 1) + kFirstButtonLeft + e + kButtonWidth;
}
}  // namespace

int frmMDIParent::shownButtonStep() const {
  // A frame too narrow for the chosen size shows the largest size whose
  // buttons all fit; the chosen step stays for a wider frame.
  int step = buttonStep();
  const int room = pixelsToTwips(Picture1->width());
  while (step > 0 && toolRowRight(step, int(toolButtons.size())) > room) --step;
  return step;
}

void frmMDIParent::LayoutButtons(int advance) {
  int step = buttonStep();
  if (advance == 1) step = (step + 1) % 5;
  settings.setValue(line::ButtonSizeStep, step);
  layoutButtonsAt(shownButtonStep());
}

void frmMDIParent::layoutButtonsAt(int step) {
  laidOutStep_ = step;
  const int e = 80 * step, h = e / 2;
  Picture1->setFixedHeight(px(520 + h));
  Picture2->setFixedHeight(px(540 + h));
  int n = 0;
  for (QPushButton *b : toolButtons) {
    b->setGeometry(px((e + kButtonAdvance) * n + kFirstButtonLeft), px(120), px(e + kButtonWidth), px(380 + h));
    ++n;
  }
  for (QPushButton *b : {cmdStop, cmdGo, cmdStyleForward, cmdStyleBack}) b->setFixedSize(px(e + 400), px(380 + h));
  // The signs fill most of the button's height.
  for (QPushButton *b : findChildren<QPushButton *>()) {
    const int side = std::max(b->height() * 4 / 5, 8);
    b->setIconSize(QSize(side, side));
  }
  layoutAddressStrip();
}

void frmMDIParent::refreshButtonPictures() {
  for (QPushButton *b : findChildren<QPushButton *>()) refreshButtonPicture(b);
}

void frmMDIParent::refreshButtonPicture(QPushButton *button) {
  // The sign in the ink of the button's own face: the user's colour, or
  // the desktop's, light or dark.  The active ink even for a greyed
  // button: the icon greys itself while the button is, and not after.
  const QString sign = buttonSign(button->objectName());
  if (!sign.isEmpty())
    button->setIcon(signPicture(sign, button->palette().color(QPalette::Active, QPalette::ButtonText)));
}

void frmMDIParent::layoutAddressStrip() {
  // Stop and Go at the left, the style buttons flush right, the address box
  // between them, ending 160 twips before the style buttons.
  cmdStop->move(px(160), px(80));
  cmdGo->move(cmdStop->x() + cmdStop->width() + px(40), px(80));
  const int inner = Picture2->width();
  cmdStyleForward->move(inner - cmdStyleForward->width(), px(80));
  cmdStyleBack->move(cmdStyleForward->x() - px(40) - cmdStyleBack->width(), px(80));
  const int left = cmdStop->width() + cmdGo->width() + px(280);
  const int width = inner - left - cmdStyleBack->width() - cmdStyleForward->width() - px(160);
  txtAddress->setGeometry(left, px(100), std::max(width, 0), txtAddress->sizeHint().height());
}

void frmMDIParent::StepTabStyle(bool forwards) {
  tabStyle_ = CycleTabStyle(tabStyle_, forwards);
  applyTabStyle(MDITabs1, tabStyle_);
}

void frmMDIParent::ProgramWindowSize() {
  WindowSizeLists lists;
  lists.placements = screenSizePlacements();
  lists.percents = screenSizePercentages();
  lists.placeButton = QStringLiteral("&Size");
  lists.percentButton = QStringLiteral("&Percent");
  lists.placeChoice = int(settings.number(line::WindowSizeChoice));
  lists.percentChoice = int(settings.number(line::WindowSizePercent));
  Host::current().DialogResult = 0;
  frmWindowSize::showModal(lists, this);
  const int result = Host::current().DialogResult;
  if (result != 1 && result != 2) return;
  const int index = Host::current()
                        .value(result == 1 ? QStringLiteral("WindowPositionPreset") : QStringLiteral("WindowPercentIndex"))
                        .toInt();
  settings.setValue(result == 1 ? line::WindowSizeChoice : line::WindowSizePercent, index);
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  setWindowState(Qt::WindowNoState);
  static const QList<int> kPercents = {30, 40, 50, 60, 70, 80, 85, 90, 95};
  applyPlacement(this, windowSizePlace(result, index, kPercents, *area, placementOf(this)));
  if (frmMDIChild *tab = activeTab()) tab->mnuView_WindowSize_Clack();
}

void frmMDIParent::setStatusText(const QString &text) { panelStatus->setText(text); }
QString frmMDIParent::statusText() const { return panelStatus->text(); }

void frmMDIParent::StatusPrompt() {
  const QString text = statusText();
  if (text.isEmpty()) return;
  if (msgBox(QStringLiteral("Load the following URL?") + kCrLf + kCrLf + text, mb::YesNo | mb::Question) != mb::Yes) return;
  txtAddress->setEditText(text);
  AddAddressToList(text);
  if (frmMDIChild *tab = activeTab()) tab->navigate(text);
}

bool frmMDIParent::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == txtAddress || watched == txtAddress->lineEdit()) && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      Go();
      return true;
    }
  }
  // A button whose colours change (the desktop turned dark, the user's
  // colour applied) draws its sign anew.
  if (event->type() == QEvent::PaletteChange)
    if (auto *button = qobject_cast<QPushButton *>(watched)) refreshButtonPicture(button);
  if (watched == Picture2 && event->type() == QEvent::Resize) layoutAddressStrip();
  if (watched == Picture1 && event->type() == QEvent::Resize && shownButtonStep() != laidOutStep_)
    layoutButtonsAt(shownButtonStep());
  if ((watched == panelStatus || watched == panelTime || watched == panelDate) &&
      event->type() == QEvent::MouseButtonRelease) {
    StatusPrompt();
    return true;
  }
  // A double click on the tab strip opens the default page: on a tab, or on
  // the strip beside the tabs, which is the tab widget's own.
  if (event->type() == QEvent::MouseButtonDblClick && (watched == MDITabs1->tabBar() || watched == MDITabs1)) {
    const QRect bar = MDITabs1->tabBar()->geometry();
    const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
    // The strip runs along whichever side the tab style puts it.
    const bool upright = MDITabs1->tabPosition() == QTabWidget::West || MDITabs1->tabPosition() == QTabWidget::East;
    const bool onStrip = watched == MDITabs1->tabBar() ||
                         (MDITabs1->tabBar()->isVisible() && (upright ? at.x() >= bar.left() && at.x() <= bar.right()
                                                                      : at.y() >= bar.top() && at.y() <= bar.bottom()));
    if (onStrip) {
      OpenAddressInNewTab(settings.text(line::DefaultNewPage));
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Downloads ---

frmMDIChild *frmMDIParent::tabOfPage(const QWebEnginePage *page) const {
  for (const QPointer<frmMDIChild> &tab : TabWindows)
    if (tab && tab->vbWB1->page() == page) return tab;
  return nullptr;
}

void frmMDIParent::onDownload(QWebEngineDownloadRequest *download) {
  QPointer<frmMDIChild> tab = tabOfPage(download->page());
  const auto log = [tab](const QString &line) {
    if (tab) tab->AddToLog(line);
  };
  log(QStringLiteral("vbWB1_FileDownloadEx --- FileName: ") + download->downloadFileName() + kCrLf +
      QStringLiteral("URL: ") + download->url().toString() + kCrLf + QStringLiteral("RedirectedURL --- ") +
      download->url().toString() + kCrLf + QStringLiteral("sExtraHeaders") + kCrLf +
      QStringLiteral("Content-Type: ") + download->mimeType());
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  const QString proposed = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(downloadFileName(download->url()));
  const std::optional<QString> answer = inputBox(QStringLiteral("Save the download as:"), QString::fromLatin1(kProgramTitle), proposed);
  if (!answer || answer->trimmed().isEmpty()) {
    log(QStringLiteral("vbWB1_OnFileDLCancelDownload --- CancelledDuringDL: False"));
    download->cancel();
    return;
  }
  const QFileInfo target(QDir(folder).absoluteFilePath(answer->trimmed()));
  if (!target.dir().exists() || target.fileName().isEmpty()) {
    ReportSaveDeleteFailure(target.filePath(), false, QStringLiteral("The folder does not exist."),
                            FailureWording::ReasonSentence);
    log(QStringLiteral("vbWB1_OnFileDLCancelDownload --- CancelledDuringDL: False"));
    download->cancel();
    return;
  }
  download->setDownloadDirectory(target.absolutePath());
  download->setDownloadFileName(target.fileName());
  log(QStringLiteral("vbWB1_OnFileDLBeginningTransaction") + kCrLf + QStringLiteral("URL: ") +
      download->url().toString() + kCrLf + QStringLiteral("RequestHeaders:") + kCrLf);
  // A small file may arrive whole before the first report: its last step
  // is then reported at the end.
  auto reported = std::make_shared<QString>();
  const auto progress = [this, download, log, reported] {
    // An unknown size is known once the file is whole.
    qint64 total = qMax<qint64>(download->totalBytes(), 0);
    if (total == 0 && download->isFinished()) total = download->receivedBytes();
    const QString text = QStringLiteral("vbWB1_OnFileDLProgress: ") + QString::number(download->receivedBytes()) +
                         QStringLiteral(" of ") + QString::number(total);
    if (text == *reported) return;
    *reported = text;
    log(text);
    setStatusText(text);
  };
  connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, progress);
  connect(download, &QWebEngineDownloadRequest::stateChanged, this,
          [this, download, log, progress](QWebEngineDownloadRequest::DownloadState state) {
            const QString path = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
            if (state == QWebEngineDownloadRequest::DownloadCompleted) {
              progress();
              log(QStringLiteral("vbWB1_OnFileDLEndDownload --- ") + path);
              setStatusText(QStringLiteral(" Done."));
            } else if (state == QWebEngineDownloadRequest::DownloadCancelled) {
              log(QStringLiteral("vbWB1_OnFileDLCancelDownload --- CancelledDuringDL: True"));
            } else if (state == QWebEngineDownloadRequest::DownloadInterrupted) {
              log(QStringLiteral("vbWB1_OnFileDLDownloadError: ") + path + kCrLf + QStringLiteral("ErrMsg: ") +
                  download->interruptReasonString());
              const auto reason = download->interruptReason();
              if (reason == QWebEngineDownloadRequest::UserCanceled) return;
              const int code = downloadFailureCode(int(reason));
              if (code != 0)
                msgBox(QStringLiteral("OnFileDLResponse - Server error. CODE: ") + StatusCodeText(code) + kCrLf +
                           QStringLiteral("Aborting Download..."),
                       mb::OkOnly | mb::Critical);
              else
                ReportSaveDeleteFailure(path, false, download->interruptReasonString(), FailureWording::ReasonSentence);
            }
          });
  download->accept();
}

// --- Drops and exit ---

void frmMDIParent::dragEnterEvent(QDragEnterEvent *event) { event->acceptProposedAction(); }

void frmMDIParent::dropEvent(QDropEvent *event) {
  // Only a list of files is taken; a dragged link or text is not one.
  QStringList files;
  for (const QUrl &url : event->mimeData()->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  if (files.isEmpty()) {
    msgBox(QStringLiteral("Data is an unspecified format."), mb::OkOnly | mb::Exclamation);
    return;
  }
  for (const QString &file : std::as_const(files)) OpenHtmlFiles(file);
  event->acceptProposedAction();
}

void frmMDIParent::ReadSettings() {
  const QString path = settingsPath();
  const QFileInfo file(path);
  if (path.isEmpty() || !file.isFile())
    ShowCannotLocate(path);
  else if (file.size() < kSettingsFileLimit)
    settings.readFile(path);  // one that is not readable gives no setting, without a message
  else
    settings.keepUnreadFile(path);  // not read, so never written over
  readAddressList();
}

bool frmMDIParent::WriteSettings() {
  // A maximised or minimised frame keeps the place it returns to.
  const TwipsRect place = placementOf(this);
  settings.setValue(line::MainLeft, place.left);
  settings.setValue(line::MainTop, place.top);
  settings.setValue(line::MainWidth, place.width);
  settings.setValue(line::MainHeight, place.height);
  settings.setValue(line::TabStyle, tabStyle_);
  QString error;
  const bool written = settings.writeFile(settingsPath(), &error);
  if (!written) ReportSaveDeleteFailure(settingsPath(), false, error, FailureWording::ReasonSentence);
  writeAddressList();
  return written;
}

void frmMDIParent::closeEvent(QCloseEvent *event) {
  if (IsRedundantCopy) {
    event->accept();
    return;
  }
  QApplication::restoreOverrideCursor();
  // The favourite-site window keeps its list and place, the find window
  // its text, before the settings are written.
  if (sandbox_) sandbox_->close();
  if (seeker_) seeker_->StoreSettings();
  WriteHistory();
  WriteBookmarks();
  settings.setValue(line::HistoryFilePath, HistoryFilePath);
  settings.setValue(line::BookmarkFilePath, BookmarkFilePath);
  WriteSettings();
  if (settings.number(line::ConfirmExit) == 1) {
    Host::current().DialogResult = 0;
    // The user's control font reaches only the box's smallest captions.
    frmDoExit::showModal(QString::fromLatin1(kProgramTitle), this, nullptr,
                         [](frmDoExit &box) { ApplyUserFontToControls(&box, -1, UserFontReach::KeepTextBoxes); });
    if (Host::current().DialogResult != 1) {
      event->ignore();
      return;
    }
  }
  // Each tab may still ask before it goes, and one kept keeps them all: every
  // tab is asked before any closes.  It comes to the front first: the
  // question names the page in the address box, which is then its own.
  QList<frmMDIChild *> tabs;
  for (int i = MDITabs1->count() - 1; i >= 0; --i)
    if (auto *tab = qobject_cast<frmMDIChild *>(MDITabs1->widget(i))) tabs << tab;
  for (frmMDIChild *tab : std::as_const(tabs)) {
    MDITabs1->setCurrentWidget(tab);
    if (!tab->mayClose()) {
      event->ignore();
      return;
    }
  }
  for (frmMDIChild *tab : std::as_const(tabs)) closeTab(tab, false);
  event->accept();
}

}  // namespace vh::roamer

#include "moc_roamer_window.cpp"
