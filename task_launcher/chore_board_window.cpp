#include "task_launcher/chore_board_window.h"

#include <QPainter>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include "common/core/about_box.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/text_windows/input_box.h"
#include "task_launcher/launcher_routines.h"
#include "task_launcher/launcher_settings.h"
#include "task_launcher/launcher_windows.h"

static void initLauncherPictures() { Q_INIT_RESOURCE(launcher_pictures); }

namespace vh::chore {

namespace {

constexpr qint64 kMainBackColour = 0xF7FFFF;  // a very light cream
const char kHomePage[] = "https://example.org/varnholt/chore-board";

const QHash<QString, QString> &defaultPaths() {
  static const QHash<QString, QString> paths = [] {
    const char *table[][2] = {
        {"LoadSuiteLauncher", "Pellbrook\\Pellbrook.exe"},
        {"LoadFileManager", "PB_Shelver\\PB_Shelver.exe"},
        {"mnuScanner_Click", "PB_Scan\\PB_Scan.exe"},
        {"LoadOwnFiles", "PB_OwnFiles\\PB_OwnFiles.exe"},
        {"LoadFolioBox", "PB_FolioBox\\PB_FolioBox.exe"},
        {"LoadDeskHaven", "Desk_Haven\\Desk_Haven.exe"},
        {"NowLoadDeskHaven", "Desk_Haven\\Desk_Haven.exe"},
        {"LoadScribe", "PB_Scribe\\PB_Scribe.exe"},
        {"LoadWorkbench", "PB_Workbench\\PB_Workbench.exe"},
        {"LoadClipboardViewer", "PB_Snipwatch\\PB_Snipwatch.exe"},
        {"LoadFileFinder", "PB_Hunter\\PB_Hunter.exe"},
        {"LoadTextFinder", "PB_Seeker\\PB_Seeker.exe"},
        {"LoadPdfViewer", "Folio_Lens\\Folio_Lens.exe"},
        {"LoadLatticeTree", "PB_LatticeTree\\PB_LatticeTree.exe"},
        {"LoadEmailManager", "PB_Mailroom\\PB_Mailroom.exe"},
        {"LoadPendingList", "PB_PendingList\\PB_PendingList.exe"},
        {"LoadDiary", "PB_Daybook\\PB_Daybook.exe"},
        {"LoadDiskProbe", "Disk_Probe\\Disk_Probe.exe"},
        {"LoadCalculator", "PB_Abacus\\PB_Abacus.exe"},
        {"LoadFileCopier", "PB_Ferry\\PB_Ferry.exe"},
        {"LoadTextDatabases", "PB_Cabinet\\PB_Cabinet.exe"},
        {"LoadTabbedTexts", "PB_Ringbinder\\PB_Ringbinder.exe"},
        {"LoadTabbedNotes", "PB_Leaflets\\PB_Leaflets.exe"},
        {"LoadNotesEditor", "PB_Memoranda\\PB_Memoranda.exe"},
        {"LoadQuickFinder", "PB_Spotter\\PB_Spotter.exe"},
        {"LoadDawnKit", "Dawn_Kit\\Dawn_Kit.exe"},
        {"LoadScratchpad", "PB_Scratchpad\\PB_Scratchpad.exe"},
        {"LoadSnapText", "PB_SnapText\\PB_SnapText.exe"},
        {"LoadPageEditor", "PB_Pagewright\\PB_Pagewright.exe"},
        {"LoadSecureCourier", "Secure_Courier\\Secure_Courier.exe"},
        {"LoadSqueezer", "PB_Squeezer\\PB_Squeezer.exe"},
        {"LoadTaskCensus", "Task_Census\\Task_Census.exe"},
        {"NowLoadTaskCensus", "Task_Census\\Task_Census.exe"},
        {"LoadClock", "PB_Tickwell\\PB_Tickwell.exe"},
        {"LoadImageEditor", "PB_Retoucher\\PB_Retoucher.exe"},
        {"LoadImageViewer", "PB_Pictorama\\PB_Pictorama.exe"},
        {"LoadDrawingUtility", "PB_Retoucher\\PB_Sketchpad\\PB_Sketchpad.exe"},
        {"LoadSlideShow", "PB_Carousel\\PB_Carousel.exe"},
        {"LoadImageThumbnails", "PB_ContactSheet\\PB_ContactSheet.exe"},
        {"LoadJobStream", "Job_Stream\\Job_Stream.exe"},
        {"LoadMagnifier", "Magnifier\\Magnifier.exe"},
        {"LoadGlyphPad", "PB_GlyphPad\\PB_GlyphPad.exe"},
        {"LoadGlyphAtlas", "PB_GlyphAtlas\\PB_GlyphAtlas.exe"},
    };
    QHash<QString, QString> h;
    for (const auto &row : table)
      h.insert(QString::fromLatin1(row[0]), QStringLiteral("C:\\Drive_G\\Pellbrook\\") + QString::fromLatin1(row[1]));
    return h;
  }();
  return paths;
}

int px(qint64 twips) { return twipsToPixels(int(twips)); }

// A dialog of fixed size: its designed size, or more where its contents
// need it.
void fixDialogSize(QDialog &dialog, int widthTwips, int heightTwips) {
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog.setFixedSize(dialog.sizeHint().expandedTo(QSize(px(widthTwips), px(heightTwips))));
}

// The launcher's input box: prompt and text in Calibri, the text without a
// frame, on light grey, in the launcher's skin.
void prepareLauncherInputBox(QDialog &dialog) {
  auto *box = dynamic_cast<frmMyInputBox *>(&dialog);
  if (!box) return;
  QFont font(QStringLiteral("Calibri"));
  font.setPointSizeF(11.25);
  box->txtBoxCaption->setFont(font);
  box->txtBoxText->setFont(font);
  box->txtBoxText->setFrame(false);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  box->setPalette(palette);
  box->setAutoFillBackground(true);
  auto *skinner = new Skinner(box);
  const QString skinFile = settings().text(line::SkinFile);
  if (isUsableSkinFile(skinFile)) skinner->setSkinPicture(loadSkinPicture(skinFile));
  fixDialogSize(*box, 6735, 2145);
}

}  // namespace

QString defaultPathOf(const QString &command) { return defaultPaths().value(command); }

const std::array<LinkEntry, kLinkCount> &linkTable() {
  static const std::array<LinkEntry, kLinkCount> links = {{
      {"Pellbrook", "LoadSuiteLauncher"},
      {"File Manager", "LoadFileManager"},
      {"Scan Files", "mnuScanner_Click"},
      {"Own Files", "LoadOwnFiles"},
      {"Folio Box", "LoadFolioBox"},
      {"Desk Haven", "LoadDeskHaven"},
      {"Windows Desktop", "ToggleDesktop"},
      {"Windows Explorer", "ExploreCurrentFolder"},
      {"Your browser", "LoadCustomBrowser"},
      {"Webmail Interface", "OpenWebmail"},
      {"MS Word", "LoadWordBlank"},
      {"Scribe", "LoadScribe"},
      {"Workbench", "LoadWorkbench"},
      {"Clipboard Viewer", "LoadClipboardViewer"},
      {"Find Files", "LoadFileFinder"},
      {"Find Text", "LoadTextFinder"},
      {"Folio Lens", "LoadPdfViewer"},
      {"Lattice Tree", "LoadLatticeTree"},
      {"MS Excel", "LoadExcelBlank"},
      {"MS PowerPoint", "LoadPowerPointBlank"},
      {"Email Manager", "LoadEmailManager"},
      {"Addresses", "LoadAddressesFile"},
      {"PendingList", "LoadPendingList"},
      {"Deadlines", "LoadDeadlinesFile"},
      {"Diary", "LoadDiary"},
      {"Disk Probe", "LoadDiskProbe"},
  }};
  return links;
}

LinkImage::LinkImage(int index, QWidget *parent) : QLabel(parent), index_(index) {
  setObjectName(QStringLiteral("imgLink%1").arg(index));
  setScaledContents(true);
  setCursor(Qt::PointingHandCursor);
}

void LinkImage::paintEvent(QPaintEvent *event) {
  QLabel::paintEvent(event);
  if (toolTip().isEmpty()) return;
  const QString name = captionText(toolTip());
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  const Caption caption = captionFor(font(), size(), name);
  painter.setFont(caption.font);
  painter.translate(inner.topLeft());
  painter.scale(caption.squeeze, 1.0);
  const QRect box(0, 0, int(inner.width() / caption.squeeze), inner.height());
  // A dark halo keeps the white name readable on any picture.
  painter.setPen(QColor(0, 0, 0, 160));
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) painter.drawText(box.translated(d), flags, name);
  painter.setPen(Qt::white);
  painter.drawText(box, flags, name);
}

QString LinkImage::captionText(const QString &name) {
  QString text;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (i > 0 && name.at(i).isUpper() && name.at(i - 1).isLower()) text += QChar(0x200B);  // zero-width space
    text += name.at(i);
  }
  return text;
}

LinkImage::Caption LinkImage::captionFor(const QFont &base, const QSize &picture, const QString &name) {
  const QSize inner = picture - QSize(2, 2);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  Caption caption{base, 1.0};
  for (int pixels = std::max(6, picture.height() / 3); pixels >= 6; --pixels) {
    caption.font.setPixelSize(pixels);
    const QFontMetrics metrics(caption.font);
    // Narrowed to three quarters at most, the letters still read.
    for (const double squeeze : {1.0, 0.9, 0.8, 0.75}) {
      const QRect box(0, 0, int(inner.width() / squeeze), inner.height());
      if (box.contains(metrics.boundingRect(box, flags, name))) {
        caption.squeeze = squeeze;
        return caption;
      }
    }
  }
  caption.squeeze = 0.75;
  return caption;
}

void LinkImage::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked(index_);
  QLabel::mouseReleaseEvent(event);
}

frmMain::frmMain(QWidget *parent) : QMainWindow(parent) {
  initLauncherPictures();
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Chore Board"));
  // A launcher is used while another program has the focus: its links
  // name themselves on hover all the same.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, qColourOf(kMainBackColour));
  setPalette(palette);
  setAutoFillBackground(true);

  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  Picture1->setPalette(palette);
  for (int i = 0; i < kLinkCount; ++i) {
    auto *link = new LinkImage(i, Picture1);
    link->setPixmap(QPixmap(QStringLiteral(":/chore/pictures/link%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    link->setToolTip(QString::fromLatin1(linkTable()[size_t(i)].tooltip));
    connect(link, &LinkImage::clicked, this, [this](int index) { RunLink(index); });
    imgLink[size_t(i)] = link;
  }
  Skinner1 = new Skinner(this);
  connect(Skinner1, &Skinner::skinChanged, this, [this] { SetMenuColors(); });
  registerCommands();
  resize(px(16320), px(3645));
}

void frmMain::registerCommands() {
  for (auto it = defaultPaths().cbegin(); it != defaultPaths().cend(); ++it) {
    const QString path = it.value();
    menus_.setHandler(it.key(), [path] { NowLoadThisProgram(path); });
  }
  const auto office = [this](const char *command, const char *exe) {
    const QString name = QString::fromLatin1(exe);
    menus_.setHandler(QString::fromLatin1(command), [name] { LoadOfficeProgram(name); });
  };
  office("LoadWordBlank", "WINWORD.EXE");
  office("LoadPowerPointBlank", "POWERPNT.EXE");
  office("LoadExcelBlank", "EXCEL.EXE");
  office("LoadAccessBlank", "MSACCESS.EXE");
  office("LoadPublisherBlank", "MSPUB.EXE");
  const auto on = [this](const char *command, LauncherMenus::Handler handler) {
    menus_.setHandler(QString::fromLatin1(command), std::move(handler));
  };
  on("ExploreCurrentFolder", [] { ExploreCurrentFolder(); });
  on("ToggleDesktop", [] { ToggleDesktop(); });
  on("ExitProgram", [this] { ExitProgram(); });
  on("LoadDeadlinesFile", [] { LoadDeadlinesFile(); });
  on("LoadAddressesFile", [] { LoadAddressesFile(); });
  on("GetDeadlinesFile", [this] { GetDeadlinesFile(); });
  on("GetAddressesFile", [this] { GetAddressesFile(); });
  on("SetWebmailAddress", [] { SetWebmailAddress(); });
  on("OpenWebmail", [] { RunCustomBrowser(settings().text(line::WebmailAddress)); });
  on("LoadCustomBrowser", [] {
    const QString browser = settings().text(line::CustomBrowserPath);
    if (browser.isEmpty() || !QFileInfo(browser).isFile()) {
      ShowCannotLocate(browser, QString());
      return;
    }
    ExecuteProcess(browser, {}, launchElevated());
  });
  on("GetCustomBrowser", [this] { GetCustomBrowser(); });
  on("UseScreenWidth", [this] { UseScreenWidth(); });
  on("IncreaseImageSize", [this] { IncreaseImageSize(); });
  on("DecreaseImageSize", [this] { DecreaseImageSize(); });
  on("ShowSkinChooser", [this] { ShowSkinChooser(); });
  on("SetMenuFont", [this] { SetMenuFont(); });
  on("ShowAbout", [this] { ShowAbout(); });
  on("ToggleLinkBar", [this] { ToggleLinkBar(); });
  on("ToggleTopBottom", [this] { ToggleTopBottom(); });
  on("ShowProgramLocations", [this] { chore::ShowProgramLocations(this); });
  on("ShowCustomPrograms", [this] { chore::ShowCustomPrograms(this); });
  on("ShowSetYourProgram", [this] { chore::ShowSetYourProgram(this); });
  on("ShowWallpaper", [this] { chore::ShowWallpaper(this); });
  on("ShowWebList", [this] { chore::ShowWebList(this); });
}

TwipsRect frmMain::workAreaTwips() const {
  if (const std::optional<TwipsRect> area = workAreaOf(this)) return *area;
  return {0, 0, 19200, 10800};
}

TwipsRect frmMain::placeTwips() const { return placementOf(this); }

void frmMain::setPlaceTwips(const TwipsRect &place) { applyPlacement(this, place); }

void frmMain::startUp() {
  LauncherSettings &s = settings();
  bindLauncherSettings();
  setInputBoxButtons({false, [this] { menus_.dispatch(QStringLiteral("Sca&n Files")); }});
  // The suite's input box, over the window that asks.
  setInputPresenter([](const InputRequest &request, QWidget *parent) {
    return presentInputBox(request, parent ? parent : QApplication::activeWindow());
  });
  setInputBoxPreparer(prepareLauncherInputBox);
  frmAbout::setPreparer([](frmAbout &box) {
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(8.25);
    box.setFont(font);
    fixDialogSize(box, 5805, 2730);
  });
  layoutReady_ = true;

  s.SettingsPath = LauncherSettings::defaultPath();
  s.ReadParameterFile();

  const TwipsRect area = workAreaTwips();
  const TwipsRect saved{int(s.number(line::MainLeft)), int(s.number(line::MainTop)), int(s.number(line::MainWidth)),
                        int(s.number(line::MainHeight))};
  // The strip's size follows from its link bar below; a place never saved
  // (0) is the work area's corner less the main window's margin.
  setPlaceTwips({saved.left == 0 ? area.left + kMainWindowMargin : saved.left,
                 saved.top == 0 ? area.top + kMainWindowMargin : saved.top, saved.width, saved.height});
  if (area.width < s.number(line::LinkBarWidth)) s.set(line::LinkBarWidth, area.width);
  ReadSystemFolders();
  ChangeLinkImageSize(0);
  dockedAtTop_ = placeTwips().top == area.top;

  if (s.text(line::SkinFile).isEmpty() || !QFileInfo(s.text(line::SkinFile)).isFile())
    s.set(line::SkinFile, QDir(programFolder()).filePath(QStringLiteral("Skin_Alba.bmp")));
  applySkinToAllWindows(s.text(line::SkinFile));

  menus_.BuildLauncherMenus(menuBar());
  setMenuFont(menuBar(), s.text(line::MenuFontName), int(s.number(line::MenuFontSize)),
              s.number(line::MenuFontBold) != 0);
  SetMenuColors();

  TwipsRect place = placeTwips();
  if (s.number(line::ShowLinkBar) == 1) {
    Picture1->show();
    place.height = barShownHeight(imgLink[0]->height() * kTwipsPerPixel);
    place.width = barShownWidth(int(s.number(line::LinkBarWidth)), place.width);
  } else {
    Picture1->hide();
    place.height = kBarHiddenHeight;
    place.width = kBarHiddenWidth;
  }
  // The strip stays inside the work area whatever its settings said.
  layoutReady_ = false;
  setPlaceTwips(FitFormIntoWorkArea(place, area, true));
  layoutReady_ = true;
  layOutLinks();
}

void frmMain::layOutLinks() {
  const int inner = width() * kTwipsPerPixel;
  const int size = int(settings().number(line::LinkImageSize));
  Picture1->setGeometry(px(kPanelLeft), px(kPanelTop), std::max(0, px(panelWidth(inner))),
                        std::max(0, px(sizedPanelHeight(size))));
  for (int i = 0; i < kLinkCount; ++i) {
    // The links stand in the panel; their lefts count from the window's.
    const int left = px(int(linkLeft(i, inner))) - px(kPanelLeft);
    imgLink[size_t(i)]->move(left, 0);
  }
}

void frmMain::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  // The bar's width is the whole window's, its frame included, as every
  // place and size of a window is.
  if (layoutReady_ && settings().number(line::ShowLinkBar) == 1) settings().set(line::LinkBarWidth, placeTwips().width);
  layOutLinks();
}

void frmMain::RunLink(int index) {
  if (index < 0 || index >= kLinkCount) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  menus_.run(QString::fromLatin1(linkTable()[size_t(index)].command));
  // The default pointer again, also after an action that failed.
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  QCoreApplication::processEvents();
  update();
}

void frmMain::ChangeLinkImageSize(int step) {
  LauncherSettings &s = settings();
  const int size = stepLinkImageSize(int(s.number(line::LinkImageSize)), step);
  s.set(line::LinkImageSize, size);
  for (LinkImage *link : imgLink) link->resize(px(size), px(size));
  TwipsRect place = placeTwips();
  place.height = sizedWindowHeight(size);
  setPlaceTwips(place);
  layOutLinks();
}

void frmMain::ToggleLinkBar() {
  LauncherSettings &s = settings();
  layoutReady_ = false;
  setUpdatesEnabled(false);
  TwipsRect place = placeTwips();
  place.top = workAreaTwips().top;
  if (s.number(line::ShowLinkBar) != 0) {
    s.set(line::ShowLinkBar, 0);
    Picture1->hide();
    place.height = kBarHiddenHeight;
    place.width = kBarHiddenWidth;
  } else {
    s.set(line::ShowLinkBar, 1);
    Picture1->show();
    place.height = barShownHeight(imgLink[0]->height() * kTwipsPerPixel);
    place.width = barShownWidth(int(s.number(line::LinkBarWidth)), place.width);
    // Kept also when the width stays, which no resize would keep.
    s.set(line::LinkBarWidth, place.width);
  }
  setPlaceTwips(place);
  setUpdatesEnabled(true);
  layoutReady_ = true;
  layOutLinks();
}

void frmMain::UseScreenWidth() {
  const TwipsRect area = workAreaTwips();
  TwipsRect place = placeTwips();
  place.left = area.left;
  place.width = area.width;
  setPlaceTwips(place);
}

void frmMain::ToggleTopBottom() {
  // The place is the frame's, so the strip ends at the work area's bottom
  // edge.
  TwipsRect place = placeTwips();
  place.top = dockedTop(dockedAtTop_, workAreaTwips(), place.height);
  dockedAtTop_ = !dockedAtTop_;
  setPlaceTwips(place);
}

void frmMain::SetMenuFont() {
  LauncherSettings &s = settings();
  const FontSetting current{s.text(line::MenuFontName), int(s.number(line::MenuFontSize)),
                            s.number(line::MenuFontBold) != 0};
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, current);
  if (!chosen) return;
  s.set(line::MenuFontName, chosen->name);
  s.set(line::MenuFontSize, chosen->size);
  s.set(line::MenuFontBold, chosen->bold ? -1 : 0);
  setMenuFont(menuBar(), chosen->name, chosen->size, chosen->bold);
}

void frmMain::SetMenuColors() {
  menuColours_ = menuColoursFor(Skinner1->isOn(), Skinner1->colours(), Skinner1->backColour(),
                                Skinner1->textColour(), menuColours_);
  menuBar()->setStyleSheet(menuStyleSheet(menuColours_));
  QPalette palette = Picture1->palette();
  palette.setColor(QPalette::Window, qColourOf(Skinner1->backColour()));
  Picture1->setPalette(palette);
}

void frmMain::ShowSkinChooser() { frmChooseSkin::showModal(Skinner1, this); }

void frmMain::ShowAbout() {
  AboutBoxContent content;
  content.caption = QStringLiteral("About Chore Board");
  content.lines = {QStringLiteral("Chore Board is a launcher with which you can "),
                   QStringLiteral("start any of the programs in the Pellbrook suite"),
                   QStringLiteral("as well as those of the Microsoft Office group."),
                   QStringLiteral("Part of the Varnholt suite.")};
  content.picture1 = QPixmap(QStringLiteral(":/chore/pictures/link00.png"));
  content.picture2 = QPixmap(QStringLiteral(":/chore/pictures/link08.png"));
  content.picture2Clicked = [] { RunCustomBrowser(QString::fromLatin1(kHomePage)); };
  frmAbout::showModal(content, this);
}

void frmMain::ExitProgram() { close(); }

void frmMain::chooseFileSetting(int settingLine, const QString &title, const QString &filter) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = title;
  request.fileName = settings().text(settingLine);
  request.filters = dialogFilters(filter);
  request.executablesOnly = settingLine == line::CustomBrowserPath;
  const std::optional<QString> chosen = ChooseSettingsPath(request);
  if (chosen && !chosen->isEmpty()) settings().set(settingLine, *chosen);
}

void frmMain::GetCustomBrowser() {
  chooseFileSetting(line::CustomBrowserPath, QStringLiteral("Get custom browser"),
                    QStringLiteral("Program files (*)|*"));
}

void frmMain::GetDeadlinesFile() {
  chooseFileSetting(line::DeadlinesFile, QStringLiteral("Specify Deadlines file"),
                    QStringLiteral("All files (*.*)|*.*"));
}

void frmMain::GetAddressesFile() {
  chooseFileSetting(line::AddressesFile, QStringLiteral("Specify Addresses file"),
                    QStringLiteral("All files (*.*)|*.*"));
}

void frmMain::closeEvent(QCloseEvent *event) {
  if (!unloaded_ && Host::current().HandOverFlag == 0) {
    unloaded_ = true;
    LauncherSettings &s = settings();
    const TwipsRect place = placeTwips();
    s.set(line::MainTop, place.top);
    s.set(line::MainLeft, place.left);
    s.set(line::MainWidth, place.width);
    s.set(line::MainHeight, place.height);
    s.set(line::MainBackColor, kMainBackColour);
    s.SaveParameterFile();
  }
  event->accept();
}

}  // namespace vh::chore

#include "moc_chore_board_window.cpp"
