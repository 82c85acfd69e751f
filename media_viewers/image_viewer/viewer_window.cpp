#include "media_viewers/image_viewer/viewer_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "common/core/command_availability.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/wildcard.h"
#include "common/platform/widgets/image_view.h"
#include "media_viewers/image_viewer/preview_windows.h"
#include "media_viewers/image_viewer/viewer_dialogs.h"
#include "media_viewers/image_viewer/viewer_globals.h"

namespace vh::pixelglance {

namespace {

constexpr int kBarHeightTwips = 1120;
constexpr int kDisplayTopTwips = 1140;
constexpr int kMaximisedHeightLossTwips = 280;
const QString kZoomSliderTip = QStringLiteral("Left: Zoom out; Right: Zoom in; Right mouse click: Reset.");

}  // namespace

// --- The folder list -------------------------------------------------------

void FolderFileList::read(const QString &f, const QString &p) {
  folder = f;
  pattern = p;
  names = listMatchingFiles(folder, pattern);
}

QString FolderFileList::pathAt(int index) const {
  if (index < 0 || index >= names.size()) return QString();
  return joinPath(folder, names[index]);
}

QString folderOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QString();
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString joinPath(const QString &folder, const QString &name) { return joinFolder(folder, name); }

void frmViewImage::ReadStamp::take(const QString &file) {
  path = file;
  stamp = fileStampOf(file);
}

bool frmViewImage::ReadStamp::matches(const QString &file) const {
  return WritesOverLoadedFile(file, path) && fileStampOf(file) == stamp;
}

// --- The window --------------------------------------------------------------

frmViewImage::frmViewImage(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmViewImage"));
  setWindowTitle(QStringLiteral("PixelGlance"));
  auto *central = new QWidget(this);
  central->setObjectName(QStringLiteral("surface"));
  setCentralWidget(central);
  central->installEventFilter(this);
  ImageKit1 = objectNamed(new ImageView(central), "ImageKit1");
  // A photo taken with the camera on its side is shown upright.
  ImageKit1->setCameraTurnApplied(true);
  buildToolbar();
  buildMenus();
  buildImageListFrame();
  buildAvailability();
  connect(ImageKit1, &ImageView::keyPressed, this, &frmViewImage::displayKey);
  connect(ImageKit1, &ImageView::doubleClicked, this, &frmViewImage::ToggleStretch);
  resize(900, 650);
}

frmViewImage::~frmViewImage() = default;

void frmViewImage::buildAvailability() {
  // Commands on the picture shown, and the walk through the folder's
  // pictures, are greyed while there is none, instead of doing nothing.
  availability_ = new CommandAvailability(this);
  const auto actions = [this](std::initializer_list<const char *> names) {
    QList<QAction *> list;
    for (const char *n : names)
      if (QAction *a = action(QString::fromLatin1(n))) list << a;
    return list;
  };
  const auto widgets = [this](std::initializer_list<const char *> names) {
    for (const char *n : names)
      if (QToolButton *b = button(QString::fromLatin1(n))) availabilityButtons_ << b;
  };
  const auto hasPicture = [this] { return ImageKit1->hasImage(); };
  const auto hasPictures = [this] { return File1.count() > 0; };
  availability_->require(hasPicture, actions({"mnuInfo", "mnuSave", "mnuSaveAs", "mnuDelete", "mnuClip", "mnuRestore",
                                              "mnuBrighten", "mnuDarken", "mnuRotateRight", "mnuRotateLeft",
                                              "mnuFullScreen", "mnuActualSize", "mnuZoomIn", "mnuZoomOut",
                                              "mnuWallpaper", "mnuBarDelete"}));
  availability_->require(hasPictures, actions({"mnuNext", "mnuPrevious", "mnuFirst", "mnuLast", "mnuImageList",
                                               "mnuBarBeginning", "mnuBarPrevious", "mnuBarNext", "mnuBarEnd",
                                               "mnuBarList"}));
  widgets({"imgCopy", "imgInfo", "cmdDarken", "cmdBrighten", "cmdRotateLeft", "cmdRotateRight", "cmdFitToWidth", "cmdFitToHeight",
           "imgZoomOut", "imgZoomIn", "cmdSetAsDesktopBack", "cmdDelete", "cmdStretch", "cmdActualSize", "imgRestore",
           "cmdSaveImage", "cmdSaveImageAs"});
  for (QWidget *b : availabilityButtons_) availability_->requireForWidgets(hasPicture, {b});
  for (const char *n : {"imgFirst", "imgPrevious", "imgNext", "imgLast"})
    if (QToolButton *b = button(QString::fromLatin1(n))) availability_->requireForWidgets(hasPictures, {b});
  availability_->watch(menuBar());
  availability_->refresh();
}

QToolButton *frmViewImage::button(const QString &name) const {
  for (QToolButton *b : buttons_)
    if (b->objectName() == name) return b;
  return nullptr;
}

QAction *frmViewImage::action(const QString &name) const {
  for (QAction *a : actions_)
    if (a->objectName() == name) return a;
  return nullptr;
}

void frmViewImage::buildToolbar() {
  picToolbar = objectNamed(new QWidget(centralWidget()), "picToolbar");
  // The bar keeps a colour of its own (the system's, or the button colour)
  // while the background behind the picture changes.
  QPalette barPalette = picToolbar->palette();
  barPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  picToolbar->setPalette(barPalette);
  picToolbar->setAutoFillBackground(true);
  auto *grid = new QGridLayout(picToolbar);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setSpacing(4);
  struct Entry {
    const char *name;
    const char *tip;
    const char *text;
    QStyle::StandardPixmap icon;
    void (frmViewImage::*command)();
  };
  const QStyle::StandardPixmap none = QStyle::SP_CustomBase;
  const Entry upper[] = {
      {"imgExit", "Exit image viewer", "Exit", QStyle::SP_DialogCloseButton, nullptr},
      {"cmdGotoDesktop", "Show desktop", "Desk", QStyle::SP_DesktopIcon, &frmViewImage::GotoDesktop},
      {"imgCopy", "Copy image to Windows clipboard", "Copy", none, &frmViewImage::CopyImageToClipboard},
      {"imgInfo", "Info on image file", "Info", QStyle::SP_MessageBoxInformation, &frmViewImage::BuildImageInfo},
      {"imgBackColour", "Set background colour", "Back", none, &frmViewImage::CycleBackground},
      {"cmdYourEditor", "Load your image editor (with current file)", "Edit", none, &frmViewImage::YourEditor},
      {"cmdDarken", "Darken image", "Dark", none, &frmViewImage::Darken},
      {"cmdBrighten", "Brighten image", "Bright", none, &frmViewImage::Brighten},
      {"cmdRotateLeft", "", "Rot L", none, &frmViewImage::RotateLeft},
      {"cmdRotateRight", "", "Rot R", none, &frmViewImage::RotateRight},
      {"cmdFitToWidth", "Fit image to width of window", "Fit W", none, &frmViewImage::FitToWidth},
      {"cmdFitToHeight", "Fit image to height of window", "Fit H", none, &frmViewImage::FitToHeight},
      {"imgZoomOut", "Zoom out", "-", none, &frmViewImage::ZoomOut},
      {"imgZoomIn", "Zoom in", "+", none, &frmViewImage::ZoomIn},
      {"cmdSetAsDesktopBack", "Set current image as desktop background", "Wall", none, &frmViewImage::SetAsDesktopBack},
      {"cmdDelete", "Delete current image from disk", "Del", QStyle::SP_TrashIcon, &frmViewImage::DeleteImage},
  };
  const Entry lower[] = {
      {"cmdStretch", "Toggle stretch and normal view of image", "Str", none, &frmViewImage::FitImageToWindow},
      {"cmdActualSize", "Actual size of image", "1:1", none, &frmViewImage::ActualSize},
      {"cmdCentreOnScreen", "Centre window on screen", "Ctr", none, &frmViewImage::CentreOnScreen},
      {"cmdToggleToolbar", "Toggle display of toolbar", "Bar", none, &frmViewImage::ToggleButtonBar},
      {"imgRestore", "Restore original image", "Rest", none, &frmViewImage::RestoreOriginal},
      {"imgSettings", "Settings window", "Set", none, &frmViewImage::ShowSettings},
      {"cmdExplorerWindow", "Windows Explorer", "Expl", QStyle::SP_DirOpenIcon, &frmViewImage::ExplorerWindow},
      {"imgOpen", "Openimage file", "Open", QStyle::SP_DialogOpenButton, &frmViewImage::OpenWithPicker},
      {"cmdSaveImage", "Save image to file", "Save", QStyle::SP_DialogSaveButton, nullptr},
      {"cmdSaveImageAs", "Save image with user-specified name", "As", none, nullptr},
      {"imgFirst", "First image", "|<", QStyle::SP_MediaSkipBackward, &frmViewImage::GoFirst},
      {"imgPrevious", "Previous image", "<", QStyle::SP_MediaSeekBackward, &frmViewImage::GoPrevious},
      {"imgNext", "Next image", ">", QStyle::SP_MediaSeekForward, &frmViewImage::GoNext},
      {"imgLast", "Last image", ">|", QStyle::SP_MediaSkipForward, &frmViewImage::GoLast},
  };
  auto make = [&](const Entry &e, int row, int column) {
    auto *b = objectNamed(new QToolButton(picToolbar), e.name);
    b->setToolTip(QString::fromLatin1(e.tip));
    if (e.icon != none) {
      b->setIcon(style()->standardIcon(e.icon));
    } else {
      b->setText(QString::fromLatin1(e.text));
    }
    b->setFixedSize(twipsToPixels(520), twipsToPixels(460));
    b->setFocusPolicy(Qt::StrongFocus);
    grid->addWidget(b, row, column);
    buttons_ << b;
    if (e.command) connect(b, &QToolButton::clicked, this, e.command);
    return b;
  };
  int column = 0;
  for (const Entry &e : upper) make(e, 0, column++);
  column = 0;
  for (const Entry &e : lower) make(e, 1, column++);
  ZoomSlider = objectNamed(new QSlider(Qt::Horizontal, picToolbar), "ZoomSlider");
  ZoomSlider->setRange(1, 512);
  ZoomSlider->setValue(256);
  ZoomSlider->setToolTip(kZoomSliderTip);
  ZoomSlider->setFixedWidth(160);
  ZoomSlider->installEventFilter(this);
  grid->addWidget(ZoomSlider, 1, column, 1, 3);
  grid->setColumnStretch(column + 3, 1);
  connect(ZoomSlider, &QSlider::valueChanged, this, &frmViewImage::ApplyZoomSlider);
  connect(button(QStringLiteral("imgExit")), &QToolButton::clicked, this, &QWidget::close);
  connect(button(QStringLiteral("cmdSaveImage")), &QToolButton::clicked, this, [this] { SaveImage(0); });
  connect(button(QStringLiteral("cmdSaveImageAs")), &QToolButton::clicked, this, [this] { SaveImage(1); });
  imgNext = button(QStringLiteral("imgNext"));
  imgPrevious = button(QStringLiteral("imgPrevious"));
  imgNext->installEventFilter(this);
  imgPrevious->installEventFilter(this);
  // The walking buttons keep the focus, so the keys below go on working.
  for (const char *name : {"imgFirst", "imgPrevious", "imgNext", "imgLast"}) {
    QToolButton *b = button(QString::fromLatin1(name));
    connect(b, &QToolButton::clicked, b, [b] { b->setFocus(); });
  }
  connect(button(QStringLiteral("imgOpen")), &QToolButton::clicked, this, [this] { imgNext->setFocus(); });
}

void frmViewImage::buildMenus() {
  auto add = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys,
                    std::function<void()> command) {
    auto *a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) {
      a->setShortcut(keys);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(command));
    if (menu) menu->addAction(a);
    actions_ << a;
    return a;
  };
  QMenuBar *bar = menuBar();
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  add(file, "mnuOpen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenWithPicker(); });
  add(file, "mnuInfo", QStringLiteral("&Info"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { BuildImageInfo(); });
  add(file, "mnuSave", QStringLiteral("&Save image"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveImage(0); });
  add(file, "mnuSaveAs", QStringLiteral("Sa&ve image as ..."), QKeySequence(Qt::SHIFT | Qt::Key_F12), [this] { SaveImage(1); });
  add(file, "mnuDelete", QStringLiteral("&Delete image from disk"), QKeySequence(Qt::Key_Delete), [this] { DeleteImage(); });
  add(file, "mnuYourEditor", QStringLiteral("&Your image editor"), QKeySequence(Qt::Key_F9), [this] { YourEditor(); });
  add(file, "mnuClip", QStringLiteral("To &clipboard"), QKeySequence(Qt::Key_F2), [this] { CopyImageToClipboard(); });
  add(file, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  QMenu *move = bar->addMenu(QStringLiteral("Mo&ve"));
  // PageDown, PageUp, Ctrl+Home and Ctrl+End belong to the display and the
  // walking buttons; the menu only names them.
  add(move, "mnuNext", QStringLiteral("Next image    ( PageDown )"), {}, [this] { GoNext(); });
  add(move, "mnuPrevious", QStringLiteral("&Previous    ( PageUp )"), {}, [this] { GoPrevious(); });
  add(move, "mnuFirst", QStringLiteral("&First image    ( Ctrl-Home )"), {}, [this] { GoFirst(); });
  add(move, "mnuLast", QStringLiteral("&Last image    ( Ctrl-End )"), {}, [this] { GoLast(); });
  add(move, "mnuImageList", QStringLiteral("Get image from &list"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { ShowImageList(); });
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  add(view, "mnuRestore", QStringLiteral("&Restore original image"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { RestoreOriginal(); });
  add(view, "mnuBrighten", QStringLiteral("&Brighten image"), QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { Brighten(); });
  add(view, "mnuDarken", QStringLiteral("&Darken image"), QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { Darken(); });
  add(view, "mnuRotateRight", QStringLiteral("Rotate image to &right"), QKeySequence(Qt::Key_F8), [this] { RotateRight(); });
  add(view, "mnuRotateLeft", QStringLiteral("Rotate image to &left"), QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { RotateLeft(); });
  add(view, "mnuToggleBar", QStringLiteral("Toggle &button bar"), QKeySequence(Qt::CTRL | Qt::Key_F12), [this] { ToggleButtonBar(); });
  add(view, "mnuFullScreen", QStringLiteral("&Toggle stretch"), QKeySequence(Qt::Key_F12), [this] { ToggleStretchMenu(); });
  add(view, "mnuActualSize", QStringLiteral("&Actual size of image"), QKeySequence(Qt::Key_F6), [this] { ActualSize(); });
  add(view, "mnuWindowSize", QStringLiteral("Program window si&ze"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), [this] { ProgramWindowSize(); });
  add(view, "mnuButtonColour", QStringLiteral("Set b&utton colour"), {}, [this] { SetButtonColour(); });
  add(view, "mnuBackColour", QStringLiteral("Background &colour"), QKeySequence(Qt::Key_F5), [this] { CycleBackground(); });
  add(view, "mnuZoomIn", QStringLiteral("&Zoom in"), QKeySequence(Qt::Key_F7), [this] { ZoomIn(); });
  add(view, "mnuZoomOut", QStringLiteral("Zoo&m out"), QKeySequence(Qt::CTRL | Qt::Key_F7), [this] { ZoomOut(); });
  QMenu *misc = bar->addMenu(QStringLiteral("&Miscellaneous"));
  add(misc, "mnuSettings", QStringLiteral("&Settings"), QKeySequence(Qt::Key_F3), [this] { ShowSettings(); });
  add(misc, "mnuExplorer", QStringLiteral("Windows E&xplorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] { ExplorerWindow(); });
  add(misc, "mnuMenuFont", QStringLiteral("Set me&nu font"), {}, [this] { SetMenuFont(); });
  add(misc, "mnuDesktop", QStringLiteral("Show des&ktop"), QKeySequence(Qt::CTRL | Qt::Key_K), [this] { GotoDesktop(); });
  add(misc, "mnuWallpaper", QStringLiteral("Set image as &wallpaper"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { SetAsDesktopBack(); });
  barlessItems = {add(nullptr, "mnuBarBeginning", QStringLiteral("&Beginning"), {}, [this] { GoFirst(); }),
                  add(nullptr, "mnuBarPrevious", QStringLiteral("&Previous"), {}, [this] { GoPrevious(); }),
                  add(nullptr, "mnuBarNext", QStringLiteral("&Next"), {}, [this] { GoNext(); }),
                  add(nullptr, "mnuBarEnd", QStringLiteral("En&d"), {}, [this] { GoLast(); }),
                  add(nullptr, "mnuBarList", QStringLiteral("&List of images"), {}, [this] { ShowImageList(); }),
                  add(nullptr, "mnuBarDelete", QStringLiteral("&Delete image"), {}, [this] { DeleteImage(); })};
  for (QAction *a : barlessItems) {
    bar->addAction(a);
    a->setVisible(false);
  }
}

void frmViewImage::buildImageListFrame() {
  frameDirList = objectNamed(new QFrame(centralWidget()), "frameDirList");
  // Shown centred over the picture while the user picks an image.
  markAsOverlay(frameDirList);
  frameDirList->setFrameShape(QFrame::Panel);
  frameDirList->setFrameShadow(QFrame::Raised);
  frameDirList->setAutoFillBackground(true);
  frameDirList->resize(twipsToPixels(7212), twipsToPixels(5412));
  auto *grid = new QGridLayout(frameDirList);
  txtFilePath = objectNamed(new QLineEdit(frameDirList), "txtFilePath");
  txtFilePath->setReadOnly(true);
  filDirList = objectNamed(new QListWidget(frameDirList), "filDirList");
  filDirList->installEventFilter(this);
  cmdPreview = objectNamed(new QPushButton(QStringLiteral("Previe&w image"), frameDirList), "cmdPreview");
  cmdHideFrame = objectNamed(new QPushButton(QStringLiteral("&Hide image list"), frameDirList), "cmdHideFrame");
  grid->addWidget(txtFilePath, 0, 0, 1, 2);
  grid->addWidget(filDirList, 1, 0, 1, 2);
  grid->addWidget(cmdPreview, 2, 0);
  grid->addWidget(cmdHideFrame, 2, 1);
  connect(cmdPreview, &QPushButton::clicked, this, &frmViewImage::PreviewFromImageList);
  connect(cmdHideFrame, &QPushButton::clicked, this, &frmViewImage::HideImageList);
  connect(filDirList, &QListWidget::itemDoubleClicked, this, &frmViewImage::OpenFromImageList);
  frameDirList->hide();
}

// --- Start-up ------------------------------------------------------------------

void frmViewImage::startUp(const QString &commandLine) {
  // The program's cannot-locate box is the corpus program's, without the
  // suite's note on minor options.
  setCannotLocateForm(CannotLocateForm::Short);
  Globals &g = G();
  g.set(line::Brightness, 0);
  g.set(line::Darkness, 0);
  g.set(line::AutoStretchOnLoad, 0);
  g.set(line::FitOnLoad, QStringLiteral("0"));
  StretchOn = 0;
  ReadParameterFile();
  ApplyBackground();
  g.zoomIncrement = 0.1;
  ApplyButtonColour();
  ApplyMenuFont();
  if (!commandLine.isEmpty()) {
    CommandLineFile = QDir::cleanPath(QDir::current().absoluteFilePath(commandLine));
    QDir::setCurrent(folderOf(CommandLineFile));
  }
  restoreWindowPlacement(this,
                         TwipsRect{int(g.number(line::MainLeft)), int(g.number(line::MainTop)),
                                   int(g.number(line::MainWidth)), int(g.number(line::MainHeight))},
                         this);
  File1.read(QDir::currentPath(), kImageFilePattern);
  if (!CommandLineFile.isEmpty()) {
    g.CurrentImagePath = CommandLineFile;
    g.CurrentImageIndex = std::max(0, File1.indexOf(nameOf(CommandLineFile)));
  } else {
    g.CurrentImagePath = File1.count() ? File1.pathAt(0) : QString();
    g.CurrentImageIndex = 0;
  }
  ZoomSlider->blockSignals(true);
  ZoomSlider->setRange(1, 512);
  ZoomSlider->setValue(256);
  ZoomSlider->blockSignals(false);
  LastZoomValue = 256;
  LayOut();
  if (!g.CurrentImagePath.isEmpty() && QFileInfo(g.CurrentImagePath).isFile()) LoadCurrentImage();
  ImageFolder = ImageKit1->path().isEmpty() ? QDir::currentPath() : folderOf(ImageKit1->path());
  if (g.CurrentImagePath.isEmpty() || !ImageKit1->hasImage()) ShowCaption();
}

// --- Loading -------------------------------------------------------------------

void frmViewImage::LoadCurrentImage() {
  Globals &g = G();
  ImageKit1->setMode(ImageView::Zoomed);
  ImageKit1->setBorderShown(true);
  // A file that cannot be read shows no picture rather than the one before,
  // and says why instead of leaving an empty window; a folder without
  // pictures has no file to load and nothing to say.
  read_.take(g.CurrentImagePath);
  if (!ImageKit1->load(g.CurrentImagePath) && !g.CurrentImagePath.isEmpty()) {
    if (ImageKit1->lastLoadTooLarge())
      msgBox(ImageKit1->lastError(), mb::OkOnly | mb::Exclamation);
    else
      msgBox(QStringLiteral("This picture cannot be shown:\r\n\r\n") + QDir::toNativeSeparators(g.CurrentImagePath) +
                 QStringLiteral("\r\n\r\n") +
                 (ImageKit1->lastError().isEmpty() ? QStringLiteral("(unknown)") : ImageKit1->lastError()),
             mb::OkOnly | mb::Exclamation);
  }
  ResetZoom();
  if (g.number(line::AutoStretchOnLoad) == 1) {
    StretchOn = 1;
    FitImageToWindow();
  }
  const int mode = int(g.number(line::AutoAdjustMode));
  if (mode == 1) {
    const int amount = int(g.number(line::Brightness)) * 5;
    if (amount) ImageKit1->adjustLevels(amount, amount, amount);
  } else if (mode == 2) {
    const int amount = int(g.number(line::Darkness));
    if (amount) ImageKit1->adjustLevels(amount, amount, amount);
  }
  ApplyBackground();
  const int fit = int(g.real(line::FitOnLoad));
  if (fit == 1) ImageKit1->setMode(ImageView::FitWidth);
  if (fit == 2) ImageKit1->setMode(ImageView::FitHeight);
  ImageKit1->show();
  ShowCaption();
}

void frmViewImage::ApplyBackground() {
  QColor colour;
  switch (G().number(line::BackgroundMode)) {
    case 1: colour = Qt::white; break;
    case 2: colour = Qt::black; break;
    case 3:
      colour = G().number(line::ButtonColour) >= 0 ? colourFromValue(long(G().number(line::ButtonColour)))
                                                   : palette().color(QPalette::Button);
      break;
    default: colour = QApplication::palette().color(QPalette::Button); break;
  }
  QPalette p = centralWidget()->palette();
  p.setColor(QPalette::Window, colour);
  centralWidget()->setPalette(p);
  centralWidget()->setAutoFillBackground(true);
  ImageKit1->setBackground(colour);
  ImageKit1->setFocus();
}

void frmViewImage::CycleBackground() {
  G().set(line::BackgroundMode, (G().number(line::BackgroundMode) + 1) % 4);
  ApplyBackground();
}

void frmViewImage::ShowCaption() {
  // A folder without pictures gives no place in a list ("[ 1 of 0 ]").
  if (File1.count() == 0)
    setWindowTitle(G().CurrentImagePath.isEmpty() ? QStringLiteral("PixelGlance") : G().CurrentImagePath);
  else
    setWindowTitle(G().CurrentImagePath + QStringLiteral("  [ ") + QString::number(G().CurrentImageIndex + 1) +
                   QStringLiteral(" of ") + QString::number(File1.count()) + QStringLiteral(" ]"));
  // The caption follows every load: so do the commands that need a picture.
  if (availability_) availability_->refresh();
}

void frmViewImage::FindCurrentIndex() {
  G().CurrentImageIndex = std::max(0, File1.indexOf(nameOf(G().CurrentImagePath)));
}

void frmViewImage::loadPath(const QString &path) {
  G().CurrentImagePath = path;
  LoadCurrentImage();
}

void frmViewImage::GoNext() {
  if (G().CurrentImageIndex >= File1.count() - 1) return;
  ++G().CurrentImageIndex;
  loadPath(File1.pathAt(G().CurrentImageIndex));
}

void frmViewImage::GoPrevious() {
  if (G().CurrentImageIndex <= 0) return;
  --G().CurrentImageIndex;
  loadPath(File1.pathAt(G().CurrentImageIndex));
}

void frmViewImage::GoFirst() {
  G().CurrentImageIndex = 0;
  loadPath(File1.pathAt(0));
}

void frmViewImage::GoLast() {
  // An empty list has no last image: the index stays.
  if (File1.count() == 0) return;
  G().CurrentImageIndex = File1.count() - 1;
  loadPath(File1.pathAt(G().CurrentImageIndex));
}

void frmViewImage::OpenWithPicker() {
  Globals &g = G();
  g.PickerTemplate = kImageFilePattern;
  g.PickerCaption = QStringLiteral("Load image file");
  const QString picked = showImagePicker(this);
  if (picked.isEmpty()) return;
  g.CurrentImagePath = picked;
  QDir::setCurrent(folderOf(picked));
  File1.read(folderOf(picked), kImageFilePattern);
  FindCurrentIndex();
  LoadCurrentImage();
}

void frmViewImage::OpenImagePath(const QString &path) {
  G().CurrentImagePath = path;
  QDir::setCurrent(folderOf(path));
  File1.read(folderOf(path), kImageFilePattern);
  G().CurrentImageIndex = 0;
  LoadCurrentImage();
}

QString frmViewImage::fillImageListFrame() {
  txtFilePath->setText(ImageFolder);
  FolderFileList list;
  list.read(ImageFolder, kImageListPattern);
  filDirList->clear();
  filDirList->addItems(list.names);
  if (filDirList->count()) filDirList->setCurrentRow(0);
  return ImageFolder;
}

void frmViewImage::ShowImageList() {
  fillImageListFrame();
  const QSize client = centralWidget()->size();
  frameDirList->move(std::max(0, (client.width() - frameDirList->width()) / 2),
                     std::max(0, (client.height() - frameDirList->height()) / 2));
  frameDirList->show();
  frameDirList->raise();
  filDirList->setFocus();
}

void frmViewImage::HideImageList() { frameDirList->hide(); }

void frmViewImage::OpenFromImageList() {
  QListWidgetItem *item = filDirList->currentItem();
  if (!item) return;
  const QString path = joinPath(ImageFolder, item->text());
  const int index = filDirList->currentRow();
  G().CurrentImagePath = path;
  QDir::setCurrent(folderOf(path));
  File1.read(folderOf(path), kImageFilePattern);
  G().CurrentImageIndex = index;
  LoadCurrentImage();
  frameDirList->hide();
}

void frmViewImage::PreviewFromImageList() {
  QListWidgetItem *item = filDirList->currentItem();
  if (!item) return;
  Globals &g = G();
  g.PreviewPath = joinPath(ImageFolder, item->text());
  g.MainListPattern = File1.pattern;
  g.MainListFolder = File1.folder;
  g.MainListIndex = g.CurrentImageIndex;
  g.ImageListIndex = filDirList->currentRow();
  frmTempViewImage::showModal(this);
}

void frmViewImage::ToggleButtonBar() {
  G().set(line::ButtonBarShown, G().number(line::ButtonBarShown) == 0 ? 1 : 0);
  LayOut();
}

void frmViewImage::ShowSettings() {
  frmSettings::showModal(this);
  LoadCurrentImage();
}

void frmViewImage::LayOut() {
  const bool shown = G().number(line::ButtonBarShown) != 0;
  picToolbar->setVisible(shown);
  for (QAction *a : barlessItems) a->setVisible(!shown);
  const QSize client = centralWidget()->size();
  picToolbar->setGeometry(0, 0, client.width(), twipsToPixels(kBarHeightTwips));
  const int top = shown ? twipsToPixels(kDisplayTopTwips) : 0;
  if (isMinimized()) return;
  int height = client.height() - top;
  if (isMaximized()) height -= twipsToPixels(kMaximisedHeightLossTwips);
  ImageKit1->setGeometry(0, top, client.width(), std::max(0, height));
}

void frmViewImage::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  LayOut();
}

// --- Zoom and fit --------------------------------------------------------------

void frmViewImage::ZoomIn() {
  const double step = G().zoomIncrement;
  ImageKit1->setMode(ImageView::Zoomed);
  ImageKit1->setZoom(ImageKit1->zoomX() + step, ImageKit1->zoomY() + step);
}

void frmViewImage::ZoomOut() {
  const double step = G().zoomIncrement;
  // The smallest factor keeps a picture of a few pixels at least.
  if (ImageKit1->zoomX() - step < 0.01 || ImageKit1->zoomY() - step < 0.01) return;
  ImageKit1->setMode(ImageView::Zoomed);
  ImageKit1->setZoom(ImageKit1->zoomX() - step, ImageKit1->zoomY() - step);
}

void frmViewImage::ApplyZoomSlider(int value) {
  if (value <= 0 || value >= 512) return;
  if (value > LastZoomValue) ZoomIn();
  if (value < LastZoomValue) ZoomOut();
  LastZoomValue = value;
}

void frmViewImage::ResetZoom() {
  ZoomSlider->blockSignals(true);
  ZoomSlider->setValue(256);
  ZoomSlider->blockSignals(false);
  LastZoomValue = 256;
  ZoomSlider->setToolTip(kZoomSliderTip);
  ImageKit1->setMode(ImageView::Zoomed);
  ImageKit1->setZoom(1.0, 1.0);
  ImageKit1->setMode(ImageView::Normal);
  ImageKit1->show();
}

void frmViewImage::FitImageToWindow() {
  if (StretchOn == 1) {
    ImageKit1->setMode(ImageKit1->height() > ImageKit1->width() ? ImageView::FitWidth : ImageView::FitHeight);
  } else {
    ImageKit1->setMode(ImageView::Zoomed);
    ResetZoom();
  }
}

void frmViewImage::ToggleStretchMenu() {
  StretchOn = StretchOn == 1 ? 0 : 1;
  FitImageToWindow();
}

void frmViewImage::ToggleStretch() {
  if (StretchOn == 1) {
    StretchOn = 0;
    ImageKit1->setMode(ImageView::Normal);
  } else {
    StretchOn = 1;
    ImageKit1->setMode(ImageKit1->height() > ImageKit1->width() ? ImageView::FitWidth : ImageView::FitHeight);
  }
}

void frmViewImage::ActualSize() {
  ImageKit1->setMode(ImageView::Zoomed);
  LastOperationOk = ImageKit1->hasImage();
  ResetZoom();
}

void frmViewImage::FitToWidth() {
  ImageKit1->setMode(ImageView::FitWidth);
  LastOperationOk = ImageKit1->hasImage();
}

void frmViewImage::FitToHeight() {
  ImageKit1->setMode(ImageView::FitHeight);
  LastOperationOk = ImageKit1->hasImage();
}

// --- Keys and mouse ------------------------------------------------------------

void frmViewImage::displayKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  auto done = [event] { event->accept(); };
  if (k.key == vk::Add) return ZoomIn(), done();
  if (k.key == vk::Subtract) return ZoomOut(), done();
  if (k.key == vk::Space || k.key == vk::Down || k.key == vk::Right || k.key == vk::PageDown) return GoNext(), done();
  if (k.key == vk::Up || k.key == vk::Left || k.key == vk::PageUp) return GoPrevious(), done();
  if (k.key == vk::Home && k.shift == shift::Ctrl) return GoFirst(), done();
  if (k.key == vk::End && k.shift == shift::Ctrl) return GoLast(), done();
  if (k.key == vk::Backspace) return FitImageToWindow(), done();
  if (k.key == vk::Escape) {
    if (G().number(line::ButtonBarShown) == 0) ToggleButtonBar();
    return done();
  }
  if (k.key == 'D' && k.shift == (shift::Ctrl | shift::Alt)) return GotoDesktop(), done();
  if (k.key == 'X' && k.shift == (shift::Ctrl | shift::Alt)) return ExplorerWindow(), done();
}

bool frmViewImage::navigationButtonKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  if (k.key == vk::PageUp && k.shift == 0) return GoPrevious(), true;
  if (k.key == vk::PageDown && k.shift == 0) return GoNext(), true;
  if (k.key == vk::PageUp || k.key == vk::Home) return GoFirst(), true;
  if (k.key == vk::PageDown || k.key == vk::End) return GoLast(), true;
  if (k.key == vk::Add) return ZoomIn(), true;
  if (k.key == vk::Subtract) return ZoomOut(), true;
  if (k.key == vk::Backspace) return FitImageToWindow(), true;
  if (k.key == vk::F10) return SaveImage(1), true;
  return false;
}

bool frmViewImage::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == imgNext || watched == imgPrevious) return navigationButtonKey(key);
    if (watched == filDirList) {
      const KeyCode k = keyCodeOf(*key);
      if (k.key == vk::Enter) return OpenFromImageList(), true;
      if (k.key == vk::Space) return PreviewFromImageList(), true;
      if (k.key == 'D' && k.shift == (shift::Ctrl | shift::Alt)) return GotoDesktop(), true;
      if (k.key == 'X' && k.shift == (shift::Ctrl | shift::Alt)) return ExplorerWindow(), true;
    }
  }
  if (watched == ZoomSlider && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    ResetZoom();
    return true;
  }
  if (watched == centralWidget() && event->type() == QEvent::MouseButtonPress) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A press on the picture, the bar or the image list that they leave
    // unanswered comes here too; only the surface itself walks, so a click
    // into the picture (the first of a double-click) keeps it.
    if (centralWidget()->childAt(mouse->position().toPoint())) return QMainWindow::eventFilter(watched, event);
    if (mouse->button() == Qt::LeftButton) GoNext();
    if (mouse->button() == Qt::RightButton) GoPrevious();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmViewImage::closeEvent(QCloseEvent *event) {
  const TwipsRect place = placementOf(this);
  Globals &g = G();
  g.set(line::MainLeft, place.left);
  g.set(line::MainTop, place.top);
  g.set(line::MainWidth, place.width);
  g.set(line::MainHeight, place.height);
  SaveParameterFile();
  event->accept();
}

}  // namespace vh::pixelglance

#include "moc_viewer_window.cpp"
