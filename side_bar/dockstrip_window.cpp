#include "side_bar/dockstrip_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/core/host.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "side_bar/dockstrip_settings_window.h"
#include "side_bar/dockstrip_starts.h"

namespace vh::dockstrip {

namespace {

constexpr int kButtonTopRow1 = 100, kButtonTopRow2 = 580, kButtonHeight = 480;
constexpr int kListBarLabelTop = 1080, kListBarTop = 1200, kListBarLeft = 120;
constexpr QSize kListBarIconSize(32, 32);

const char *const kRowCaptions[kListBarRows] = {
    "Own Files",      "Email Manager", "File Manager", "File Scanner", "Word Processor", "Text Tool",  "Lattice Tree",
    "Find Text",      "Find Files",    "Disk Probe",   "Diary",        "PendingList",    "Addresses",
};

QIcon rowIcon(const QStyle *style, int row) {
  static const QStyle::StandardPixmap pictures[kListBarRows] = {
      QStyle::SP_DirHomeIcon,       QStyle::SP_MessageBoxInformation, QStyle::SP_DirIcon,
      QStyle::SP_DriveHDIcon,       QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon,
      QStyle::SP_FileDialogListView, QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogInfoView,
      QStyle::SP_DriveFDIcon,       QStyle::SP_FileDialogStart,       QStyle::SP_DialogApplyButton,
      QStyle::SP_DirLinkIcon,
  };
  // One size for every row, the bar's large icons, whatever sizes the
  // style draws its pictures in.
  const QPixmap drawn = style->standardIcon(pictures[row - 1]).pixmap(kListBarIconSize);
  const QPixmap sized = drawn.scaled(kListBarIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPixmap square(kListBarIconSize);
  square.fill(Qt::transparent);
  QPainter painter(&square);
  painter.drawPixmap((square.width() - sized.width()) / 2, (square.height() - sized.height()) / 2, sized);
  return QIcon(square);
}

}  // namespace

QStringList webListInfoLines(const QString &path, int entries, const QDateTime &now) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
  const QFileInfo info(nativeListPath(path));
  const bool exists = !path.trimmed().isEmpty() && info.isFile();
  return {path.mid(cut + 1) + QStringLiteral("    ( ") + QString::number(entries) + QStringLiteral(" items )"),
          path.left(cut + 1),
          QString(),
          exists ? formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss"))
                 : QStringLiteral("(not yet saved / not present on disk)"),
          exists ? formatNumber(double(info.size()), QStringLiteral("###,###,###")) : QString(),
          QString(),
          formatTime(now.time(), QStringLiteral("hh:mm:ss")),
          formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"))};
}

QString listBarRowText(int row) {
  if (row < 1 || row > kListBarRows) return QString();
  return QString::fromLatin1(kRowCaptions[row - 1]);
}

ButtonRow buttonRowFor(int innerWidthTwips) {
  ButtonRow r;
  r.width = int(std::lround(innerWidthTwips / 4.0 - 80));
  for (int i = 0; i < 4; ++i) r.lefts[i] = 120 + i * (r.width + 40);
  return r;
}

frmDockstrip::frmDockstrip(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmDockstrip"));
  setWindowTitle(QStringLiteral("Dockstrip"));
  // No maximise button: the window names its buttons itself, or the window
  // manager draws all three.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  auto *client = new QWidget(this);
  setCentralWidget(client);
  const auto button = [&](const char *name, const QString &tip, QStyle::StandardPixmap picture) {
    auto *b = objectNamed(new QToolButton(client), name);
    b->setToolTip(tip);
    b->setIcon(style()->standardIcon(picture));
    b->setAutoRaise(true);
    return b;
  };
  cmdExit = button("cmdExit", QStringLiteral("Exit program"), QStyle::SP_DialogCloseButton);
  cmdPellbrook = button("cmdPellbrook", QStringLiteral("Pellbrook launcher"), QStyle::SP_DesktopIcon);
  cmdWinExplorer = button("cmdWinExplorer", QStringLiteral("Windows Explorer"), QStyle::SP_DirOpenIcon);
  cmdBrowser = button("cmdBrowser", QStringLiteral("Load your browser"), QStyle::SP_DriveNetIcon);
  cmdYourProg = button("cmdYourProg", QStringLiteral("Load your program"), QStyle::SP_ComputerIcon);
  cmdWord = button("cmdWord", QStringLiteral("MS Word"), QStyle::SP_FileDialogDetailedView);
  cmdPowerPoint = button("cmdPowerPoint", QStringLiteral("MS PowerPoint"), QStyle::SP_MediaPlay);
  cmdExcel = button("cmdExcel", QStringLiteral("MS Excel"), QStyle::SP_FileDialogListView);
  lblListBar = objectNamed(new QLabel(client), "lblListBar");
  lblListBar->setAutoFillBackground(true);
  QPalette barPalette = lblListBar->palette();
  barPalette.setColor(QPalette::Window, colourFromValue(kListBarColour));
  barPalette.setColor(QPalette::WindowText, Qt::white);
  lblListBar->setPalette(barPalette);
  iGridListBar = objectNamed(new Grid(client), "iGridListBar");
  iGridListBar->setFont(QFont(QStringLiteral("Calibri"), 12));
  iGridListBar->setBackColor(kListBarColour);
  buildMenus();

  connect(iGridListBar, &Grid::DblClick, this, [this](int row, int) {
    if (row >= 1) RunListBarRow(row);
  });
  connect(iGridListBar, &Grid::KeyDown, this, [this](int &key, int &shift) {
    if ((key == 83 && shift == 6) || (key == 88 && shift == 4)) {
      StepListBarMode();
      key = 0;
    } else if (key == vk::Space || key == vk::Enter) {
      key = 0;
      RunListBarRow(iGridListBar->CurRow());
    }
  });
  InstallSideBarHover(iGridListBar, kListBarColour);
}

void frmDockstrip::buildMenus() {
  struct Item {
    int menu;  // 0 File, 1 Edit, 2 Misc
    const char *name, *caption, *shortcut;
    std::function<void()> run;
    bool separatorAfter;
  };
  PositionalSettings &s = settings_;
  const auto sibling = [](Sibling which) { return [which] { StartSibling(which); }; };
  const Item items[] = {
      {0, "mnuOwnFiles", "&Own Files", "Ctrl+F8", sibling(Sibling::FileOrganiser), false},
      {0, "mnuPellbrook", "&Pellbrook", "F11", sibling(Sibling::Launcher), false},
      {0, "mnuChoreBoard", "&Chore Board", "Shift+F11", sibling(Sibling::ChoreBoard), false},
      {0, "mnuMyDesktop", "My Des&ktop", "Ctrl+Shift+F11", sibling(Sibling::DesktopTool), false},
      {0, "mnuFileManager", "&File Manager", "F12", sibling(Sibling::FileManager), false},
      {0, "mnuFileScanner", "File &Scanner", "Ctrl+F12", sibling(Sibling::FileScanner), false},
      {0, "mnuWinExplorer", "Windows E&xplorer", "Ctrl+Shift+F9", [] { ExploreFolder(QDir::currentPath()); }, false},
      {0, "mnuLoadedPrograms", "S&how loaded programs", "Ctrl+H", sibling(Sibling::LoadedPrograms), true},
      {0, "mnuExit", "E&xit", "", [this] { close(); }, false},
      {1, "mnuWordProcessor", "&Word Processor", "F5", sibling(Sibling::WordProcessor), false},
      {1, "mnuNotesEditor", "&Notes editor", "Ctrl+F5", sibling(Sibling::NotesEditor), false},
      {1, "mnuTextEditor", "Text &Editor", "Ctrl+E", sibling(Sibling::TextTool), true},
      {1, "mnuSpotter", "&Spotter", "Ctrl+Q", sibling(Sibling::QuickFinder), false},
      {1, "mnuClipViewer", "Clip &Viewer", "Shift+F2", sibling(Sibling::ClipboardViewer), true},
      {1, "mnuYourBrowser", "Your &Browser", "Ctrl+B", [this] { YourBrowser(); }, false},
      {1, "mnuYourProgram", "Your &Program", "F9", [this] { YourProgram(); }, true},
      {1, "mnuWord", "&Word", "F7", [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE")); }, false},
      {1, "mnuExcel", "&Excel", "Ctrl+F7", [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE")); }, false},
      {1, "mnuPowerpoint", "&Powerpoint", "Ctrl+Shift+F7", [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE")); },
       false},
      {2, "mnuDeadlines", "Dead&lines", "Ctrl+L", [&s] { LoadDeadlinesFile(s); }, false},
      {2, "mnuDiary", "&Diary", "Ctrl+D", sibling(Sibling::Diary), false},
      {2, "mnuPendingList", "&PendingList", "Ctrl+Y", sibling(Sibling::ToDoList), false},
      {2, "mnuAddresses", "&Addresses", "Ctrl+A", [&s] { LoadAddressesFile(s); }, true},
      {2, "mnuEmailProgram", "&Email program", "F8", sibling(Sibling::EmailManager), false},
      {2, "mnuWebmail", "Webmail &interface", "Ctrl+Shift+F8", [&s] { OpenWebmail(s); }, false},
      {2, "mnuWebsites", "List of &websites", "Ctrl+W", [this] { WebsiteList(); }, true},
      {2, "mnuLatticeTree", "Lattice &Tree", "Ctrl+T", sibling(Sibling::GridTreeEditor), false},
      {2, "mnuImageEditor", "&Image Editor", "Ctrl+I", sibling(Sibling::ImageEditor), true},
      {2, "mnuCalculator", "Calc&ulator", "Ctrl+U", sibling(Sibling::Calculator), false},
      {2, "mnuDesktop", "&Desktop", "Ctrl+K", [] { ToggleDesktop(); }, false},
      {2, "mnuSettings", "&Settings", "F3", [this] { Settings(); }, false},
  };
  QMenu *menus[3] = {menuBar()->addMenu(QStringLiteral("&File")), menuBar()->addMenu(QStringLiteral("&Edit")),
                     menuBar()->addMenu(QStringLiteral("&Misc"))};
  QFont menuFont(QStringLiteral("Calibri"));
  menuFont.setPointSizeF(11.25);
  menuBar()->setFont(menuFont);
  for (const Item &i : items) {
    addMenuCommand(menus[i.menu], i.name, QString::fromLatin1(i.caption), QString::fromLatin1(i.shortcut), i.run);
    if (i.separatorAfter) menus[i.menu]->addSeparator();
  }
  const auto forward = [this](QToolButton *b, const QString &caption) {
    connect(b, &QToolButton::clicked, this, [this, caption] {
      if (QAction *a = menuItem(caption)) a->trigger();
    });
  };
  forward(cmdExit, QStringLiteral("E&xit"));
  forward(cmdPellbrook, QStringLiteral("&Pellbrook"));
  forward(cmdWinExplorer, QStringLiteral("Windows E&xplorer"));
  forward(cmdBrowser, QStringLiteral("Your &Browser"));
  forward(cmdYourProg, QStringLiteral("Your &Program"));
  forward(cmdWord, QStringLiteral("&Word"));
  forward(cmdPowerPoint, QStringLiteral("&Powerpoint"));
  forward(cmdExcel, QStringLiteral("&Excel"));
}

QAction *frmDockstrip::menuItem(const QString &caption) const {
  for (QAction *bar : menuBar()->actions())
    if (QMenu *m = bar->menu())
      for (QAction *a : m->actions())
        if (a->text() == caption) return a;
  return nullptr;
}

void frmDockstrip::startUp() {
  programFilesFolder_ = FindProgramFilesFolder();
  declareDockstripSettings(settings_);
  ReadSettingsFile(settings_);
  // The least size, but never more than the work area can show.
  QSize least(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));
  if (const std::optional<TwipsRect> area = workAreaOf(this)) least = least.boundedTo(QSize(twipsToPixels(area->width), twipsToPixels(area->height)));
  setMinimumSize(least);
  TwipsRect saved{int(settings_.number(line::Left)), int(settings_.number(line::Top)),
                  int(settings_.number(line::Width)), int(settings_.number(line::Height))};
  // Never saved: the narrow bar at its least size in the work area's corner.
  if (saved.width <= 0 || saved.height <= 0) {
    saved.width = kMinWidthTwips;
    saved.height = kMinHeightTwips;
  }
  saved.width = std::max(saved.width, pixelsToTwips(least.width()));
  saved.height = std::max(saved.height, pixelsToTwips(least.height()));
  // The bar stands where it was left, at the work area's edge too: a place
  // of 0, 0 is the top left corner, not a place never saved to be centred.
  // Only a bar that would stand outside the work area is pulled in.
  if (const std::optional<TwipsRect> area = workAreaOf(this)) {
    saved.width = std::min(saved.width, area->width);
    saved.height = std::min(saved.height, area->height);
    saved.left = std::clamp(saved.left, area->left, area->left + area->width - saved.width);
    saved.top = std::clamp(saved.top, area->top, area->top + area->height - saved.height);
  }
  applyPlacement(this, saved);
  // The bar stands at the work area's edge: once the window manager's frame
  // is known it is kept inside the area too.
  KeepFrameInsideWorkAreaOnceShown(this);
  iGridListBar->setEditable(false);
  BuildListBar();
  const int row = int(settings_.number(line::ListBarRow));
  if (row >= 1 && row <= kListBarRows) {
    iGridListBar->view()->clearSelection();
    iGridListBar->setCurRow(row);
    iGridListBar->setCellSelected(row, 1, true);
  } else {
    // No stored row: Space and Enter start nothing until a row is chosen.
    // Cleared through the view, so that taking the focus does not make the
    // first row current on its own.
    iGridListBar->view()->selectionModel()->clear();
    iGridListBar->view()->setCurrentIndex(QModelIndex());
  }
  // The keys of the bar are the list bar's from the start: Enter runs the
  // stored row without a click.
  iGridListBar->setFocus();
}

void frmDockstrip::BuildListBar() {
  lblListBar->resize(iGridListBar->width(), lblListBar->height());
  iGridListBar->Clear(true);
  iGridListBar->BeginUpdate();
  QList<QIcon> icons;
  for (int row = 1; row <= kListBarRows; ++row) icons << rowIcon(style(), row);
  iGridListBar->SetImageList(icons);
  iGridListBar->Header().setVisible(false);
  iGridListBar->setGridLines(grid::LinesNone);
  iGridListBar->setRowCount(kListBarRows);
  iGridListBar->setColCount(1);
  iGridListBar->setColWidth(1, iGridListBar->width());
  iGridListBar->setIconAboveText(true);
  for (int row = 1; row <= kListBarRows; ++row) {
    iGridListBar->setRowHeight(row, 64);
    iGridListBar->setCellIcon(row, 1, row);
    iGridListBar->setCellAlignH(row, 1, grid::AlignHCenter);
    iGridListBar->setCellForeColor(row, 1, 0xFFFFFF);
    SetListBarRowText(row);
  }
  iGridListBar->EndUpdate();
  iGridListBar->setVisible(true);
  iGridListBar->setCurRow(1);
  iGridListBar->setCellSelected(1, 1, true);
}

void frmDockstrip::SetListBarRowText(int row) {
  if (row < 1 || row > kListBarRows) return;
  iGridListBar->setCellValue(row, 1, listBarRowText(row));
}

void frmDockstrip::runRowStart(int row) {
  static const Sibling siblings[kListBarRows] = {
      Sibling::FileOrganiser, Sibling::EmailManager, Sibling::FileManager, Sibling::FileScanner, Sibling::WordProcessor,
      Sibling::TextTool,      Sibling::GridTreeEditor, Sibling::TextFinder, Sibling::FileFinder, Sibling::DiskProbe,
      Sibling::Diary,         Sibling::ToDoList,     Sibling::AddressGrid,
  };
  if (row == 13)
    LoadAddressesFile(settings_);
  else
    StartSibling(siblings[row - 1]);
}

void frmDockstrip::RunListBarRow(int row) {
  if (row < 1 || row > kListBarRows) return;
  runRowStart(row);
  // The highlight returns to the row that was run.
  QCoreApplication::processEvents();
  iGridListBar->view()->clearSelection();
  QCoreApplication::processEvents();
  iGridListBar->setCurRow(row);
  iGridListBar->setCellSelected(row, 1, true);
  iGridListBar->setFocus();
}

void frmDockstrip::StepListBarMode() { listBarMode_ = (listBarMode_ + 1) % 3; }

void frmDockstrip::YourProgram(QWidget *owner) {
  frmSetYourProg::Options o;
  o.storedPath = settings_.text(line::OwnProgramPath);
  o.store = [this](const QString &p) { settings_.setValue(line::OwnProgramPath, p); };
  o.browseFromStored = false;
  o.fileName = settings_.text(line::OwnProgramFile);
  o.fileFolder = settings_.text(line::OwnProgramFileFolder);
  o.loadFile = settings_.number(line::LoadFileFlag) != 0;
  o.storeFile = [this](const QString &name, const QString &folder) {
    settings_.setValue(line::OwnProgramFile, name);
    settings_.setValue(line::OwnProgramFileFolder, folder);
  };
  o.storeLoadFile = [this](bool on) { settings_.setValue(line::LoadFileFlag, on ? 1 : 0); };
  o.accepted = [this](frmSetYourProg &dialog) {
    StartStoredProgramWithFile(settings_.text(line::OwnProgramPath), settings_.text(line::OwnProgramFileFolder),
                               settings_.text(line::OwnProgramFile), settings_.number(line::LoadFileFlag) != 0,
                               &dialog);
  };
  frmSetYourProg::showModal(std::move(o), owner ? owner : this);
}

void frmDockstrip::YourBrowser() {
  frmSetYourProg::Options o;
  o.caption = QStringLiteral("Set your browser");
  o.label = QStringLiteral("Browser to load");
  o.browseTitle = QStringLiteral("Specify your browser");
  o.storedPath = settings_.text(line::BrowserPath);
  o.store = [this](const QString &p) { settings_.setValue(line::BrowserPath, p); };
  o.browseFromStored = false;
  o.accepted = [this](frmSetYourProg &dialog) { StartStoredProgram(settings_.text(line::BrowserPath), &dialog); };
  frmSetYourProg::showModal(std::move(o), this);
}

void frmDockstrip::WebsiteList() {
  // The shared window reads and writes its file's path and the browser
  // through the host's roles: here lines 13 and 5 of the settings.
  Host &host = Host::current();
  PositionalSettings *before = host.settingsStore();
  host.setSettingsStore(&settings_);
  host.bindSetting(weblistrole::File, line::WebsiteListFile);
  host.bindSetting(weblistrole::Browser1, line::BrowserPath);
  frmWebList::Options o;
  o.groups = false;
  o.oneBrowser = true;
  o.openCommand = false;
  o.editButton = true;
  o.titledCaption = false;
  o.askBeforeSelected = true;
  o.separatorOpensTicked = true;
  o.listDesktopKeys = true;
  o.editsSeparators = true;
  o.moveDownNeedsHighlight = true;
  o.exitKey = QKeySequence();
  o.duplicateKey = QKeySequence(Qt::CTRL | Qt::Key_F5);
  o.saveTitle = QStringLiteral("Save website list to disk");
  o.listFilter = QStringLiteral("List of websites (*.lst)|*.lst|All files (*.*)|*.*");
  o.fixedTwips = QSize(8850, 9240);
  o.runBrowser1 = [](const QString &browser) { RunSuiteProgram(browser); };
  o.cannotLocate = [](const QString &path) { ShowCannotLocate(path, CannotLocateForm::Short); };
  o.showInfo = [](const QStringList &, QWidget *window) {
    const auto *list = static_cast<frmWebList *>(window);
    msgBox(joinLines(webListInfoLines(Host::current().setting(weblistrole::File).toString(), list->entryCount(),
                                      QDateTime::currentDateTime())),
           mb::OkOnly | mb::Information);
  };
  o.saveFailed = [](const QString &path, const QString &) {
    msgBox(QStringLiteral("Cannot save this file: \r\n\r\n\"") + path + QStringLiteral("\""), mb::OkOnly);
  };
  o.decorate = [this](frmWebList &w) {
    QMenu *misc = w.SmartMenuXP1->addMenu(QStringLiteral("&Misc"));
    const QString browser = settings_.text(line::BrowserPath);
    addMenuCommand(misc, "mnuYourBrowser", QStringLiteral("Your &browser"), QStringLiteral("Ctrl+B"),
                   [browser] { RunSuiteProgram(browser); });
    addMenuCommand(misc, "mnuYourProgram", QStringLiteral("Your &program"), QStringLiteral("F9"),
                   [this, list = &w] { YourProgram(list); });
    misc->addSeparator();
    addMenuCommand(misc, "mnuWinExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"),
                   [] { ExploreFolder(QDir::currentPath()); });
  };
  frmWebList::showModal(std::move(o), this);
  host.setSettingsStore(before);
}

void frmDockstrip::Settings() { frmSettings::showModal(settings_, this); }

void frmDockstrip::resizeEvent(QResizeEvent *e) {
  QMainWindow::resizeEvent(e);
  arrange();
}

void frmDockstrip::arrange() {
  if (windowState() & Qt::WindowMinimized) return;
  const QWidget *client = centralWidget();
  const int innerW = pixelsToTwips(client->width()), innerH = pixelsToTwips(client->height());
  const int gridW = std::max(0, innerW - kListBarLeft - 80), gridH = std::max(0, innerH - kListBarTop - 80);
  iGridListBar->setGeometry(twipsToPixels(QRect(kListBarLeft, kListBarTop, gridW, gridH)));
  lblListBar->setGeometry(twipsToPixels(QRect(kListBarLeft, kListBarLabelTop, gridW, kListBarTop - kListBarLabelTop)));
  if (iGridListBar->ColCount() >= 1) iGridListBar->setColWidth(1, twipsToPixels(gridW));
  const ButtonRow row = buttonRowFor(innerW);
  QToolButton *const rows[2][4] = {{cmdExit, cmdPellbrook, cmdWinExplorer, cmdBrowser},
                                   {cmdYourProg, cmdWord, cmdPowerPoint, cmdExcel}};
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 4; ++i)
      rows[r][i]->setGeometry(
          twipsToPixels(QRect(row.lefts[i], r == 0 ? kButtonTopRow1 : kButtonTopRow2, row.width, kButtonHeight)));
}

void frmDockstrip::closeEvent(QCloseEvent *e) {
  if (!saved_) {
    saved_ = true;
    // The place the window returns to, also when it is minimised.
    const TwipsRect place = placementOf(this);
    settings_.setValue(line::ListBarRow, iGridListBar->CurRow());
    settings_.setValue(line::Top, place.top);
    settings_.setValue(line::Left, place.left);
    settings_.setValue(line::Height, place.height);
    settings_.setValue(line::Width, place.width);
    WriteSettingsFile(settings_);
  }
  QMainWindow::closeEvent(e);
}

}  // namespace vh::dockstrip
