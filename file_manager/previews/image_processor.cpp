#include "file_manager/previews/image_processor.h"

#include <QApplication>
#include <QClipboard>
#include <QColorSpace>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollBar>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/file_dialogs/file_dialog_layout.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/wildcard.h"
#include "common/platform/widgets/image_view.h"
#include "common/text_windows/show_text_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/work_lists_commands.h"
#include "file_manager/previews/image_windows.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/core/host.h"

namespace vh::shelver {

namespace {
// Settings lines of the window.
constexpr int kLeft = 375, kTop = 376, kHeight = 377, kWidth = 378;
constexpr int kFrameColourMode = 147, kButtonColour = 501, kAlwaysFit = 646;
constexpr int kToolbarButtonSize = 481, kGeneralButtonColour = 500, kColouredButtons = 705, kWindows10Style = 706;
constexpr int kMinWidth = 8860, kMinHeight = 7000;  // twips
QPointer<frmImageProcessor> g_current;

QColor fromWindowsColour(qint64 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
}  // namespace

QString imageListPattern() { return QStringLiteral("*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.tif;*.wmf;*.ico"); }

ImageFolderList imageFolderListOf(const QString &file) {
  ImageFolderList l;
  const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
  l.folder = slash < 0 ? QDir::currentPath() : (slash == 0 ? QStringLiteral("/") : file.left(slash));
  const QString name = file.mid(slash + 1);
  const QStringList patterns = splitPatterns(imageListPattern());
  const QDir dir(l.folder);
  for (const QString &n : dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
    if (matchesPatterns(n, patterns)) l.names << n;
  std::sort(l.names.begin(), l.names.end(), folderListLess);
  l.position = std::max(0, int(l.names.indexOf(name)));
  return l;
}

QString imageCaption(const QString &path, int position, int count, bool plain) {
  if (plain) return path;
  return path + QStringLiteral("     [ ") + QString::number(position + 1) + QStringLiteral(" of ") +
         QString::number(count) + QStringLiteral(" ]");
}

bool saveTurnedImage(const QImage &image, const QString &path, int jpegQuality, QString *error,
                     const QByteArray &exif, bool overItsOwnFile, const QColor &shownOver) {
  const QString format = imageWriterFormat(path);
  if (format.isEmpty()) {
    if (error) *error = QStringLiteral("Pictures of this kind cannot be written; the file is as it was.");
    return false;
  }
  // Over its own file, the picture must come back as it is: a file whose
  // ending names another format than it holds (a PNG named .jpg) would
  // lose its see-through pixels, its 16 bits a colour or its colours.
  if (overItsOwnFile && QFileInfo::exists(path)) {
    if (const QString loss = pictureWriteBackLoss(image, path); !loss.isEmpty()) {
      if (error) *error = loss;
      return false;
    }
  }
  // A JPEG or BMP keeps no see-through pixels: they are written as they
  // show, not as the colour each happens to carry.
  if (format.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0)
    return saveJpegWhole(opaqueOver(image, shownOver), path, std::clamp(jpegQuality, 1, 100), error, exif);
  if (format == QLatin1String("bmp")) return saveImageWhole(opaqueOver(image, shownOver), path, error);
  return saveImageWhole(image, path, error);
}

QImage gammaAdjusted(const QImage &image, double gamma) {
  if (image.isNull() || gamma <= 0) return image;
  // 16 bits a colour stay 16 bits: brought to 8 here, the picture would be
  // written back over its file with its finer steps gone.
  if (holdsSixteenBitColour(image)) {
    std::vector<quint16> curve(65536);
    for (int i = 0; i < 65536; ++i)
      curve[size_t(i)] = quint16(std::clamp(std::lround(65535.0 * std::pow(i / 65535.0, gamma)), 0L, 65535L));
    return sixteenBitChannelsMapped(image, [&curve](int, quint16 value) { return curve[value]; }, true);
  }
  uchar table[256];
  for (int i = 0; i < 256; ++i) table[i] = uchar(std::clamp(std::lround(255.0 * std::pow(i / 255.0, gamma)), 0L, 255L));
  QImage out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      line[x] = qRgba(table[qRed(line[x])], table[qGreen(line[x])], table[qBlue(line[x])], qAlpha(line[x]));
  }
  return out;
}

frmImageProcessor::frmImageProcessor(frmFileManager &main, const QString &file, bool plainCaption, QWidget *parent)
    : QDialog(parent), main_(main), file_(file), plainCaption_(plainCaption) {
  setObjectName(QStringLiteral("frmImageProcessor"));
  setSizeGripEnabled(true);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  ImageViewer1 = new ImageView(this);
  ImageViewer1->setObjectName(QStringLiteral("ImageViewer1"));
  ImageViewer1->setBorderShown(false);
  ImageViewer1->installEventFilter(this);
  ImageViewer1->viewport()->installEventFilter(this);
  ImageViewer1->setFocusPolicy(Qt::StrongFocus);
  auto button = [this](const char *name, const char *caption, const char *tip) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), this), name);
    b->setAutoDefault(false);
    b->setToolTip(QString::fromLatin1(tip));
    b->installEventFilter(this);
    return b;
  };
  cmdExit = button("cmdExit", "E&xit", "Close (Ctrl+Q)");
  cmdExit->setStyleSheet(QStringLiteral("background-color: #FFFFF7;"));
  cmdExplorer = button("cmdExplorer", "Explorer", "Windows Explorer (Ctrl+Shift+F9)");
  cmdRotateLeft = button("cmdRotateLeft", "Turn left", "Turn anti-clockwise and save");
  cmdRotateRight = button("cmdRotateRight", "Turn right", "Turn clockwise and save");
  cmdBrighten = button("cmdBrighten", "Brighter", "Brighten image (F3)");
  cmdDarken = button("cmdDarken", "Darker", "Darken image (Shift+F3)");
  lstJPEGQuality = objectNamed(new QComboBox(this), "lstJPEGQuality");
  for (int q = 10; q <= 100; q += 10) lstJPEGQuality->addItem(QString::number(q) + QLatin1Char('%'));
  lstJPEGQuality->setCurrentIndex(8);  // 90%
  lstJPEGQuality->setToolTip(QStringLiteral("JPEG quality used when a picture is written"));
  cmdAlwaysFitToWindow = button("cmdAlwaysFitToWindow", "Always fit", "Always fit to window (Ctrl+F)");
  cmdFirst = button("cmdFirst", "|<", "First image (Home)");
  cmdPrevious = button("cmdPrevious", "<", "Previous image (PageUp)");
  cmdNext = button("cmdNext", ">", "Next image (PageDown)");
  cmdLast = button("cmdLast", ">|", "Last image (End)");
  cmdFitToWindow = button("cmdFitToWindow", "Fit", "Fit image to window (F12)");
  btnFitToWidth = button("btnFitToWidth", "Width", "Fit image to window width (F8)");
  btnFitToHeight = button("btnFitToHeight", "Height", "Fit to window height (Shift+F8)");
  cmdCentreOnScreen = button("cmdCentreOnScreen", "Centre", "Centre screen (Ctrl+Shift+F8)");
  ZoomSlider = objectNamed(new QSlider(Qt::Horizontal, this), "ZoomSlider");
  ZoomSlider->setRange(1, 72);
  ZoomSlider->setValue(36);
  ZoomSlider->setFixedWidth(120);
  ZoomSlider->setToolTip(QStringLiteral("Left: Zoom out; Right: Zoom in; Right mouse click: Outset."));
  ZoomSlider->installEventFilter(this);
  cmdZoomIn = button("cmdZoomIn", "+", "Zoom in (F7)");
  cmdZoomOut = button("cmdZoomOut", "-", "Zoom out (Ctrl+F7)");
  cmdBackColor = button("cmdBackColor", "Frame", "Frame colour (Ctrl+Shift+F11)");
  cmdPanning = button("cmdPanning", "Pan", "Panning mode (F9)");

  cmdOpen = button("cmdOpen", "Open", "Open (Ctrl+O)");
  cmdInfo = button("cmdInfo", "Info", "Info on image (Ctrl+I)");
  cmdSave = button("cmdSave", "Save", "Save (Ctrl+S)");
  cmdSaveAs = button("cmdSaveAs", "Save as", "Save as (Ctrl+F12)");
  cmdPrintImage = button("cmdPrintImage", "Print", "Print image (Ctrl+P)");
  cmdDelete = button("cmdDelete", "Delete", "Delete current image (Del)");
  cmdImageEditor = button("cmdImageEditor", "Editor", "Load with image editor (Ctrl+D)");
  cmdEditImage = button("cmdEditImage", "Edit", "Custom edit file (Ctrl+E)");
  cmdCopyToFile = button("cmdCopyToFile", "Copy", "Copy to file (Ctrl+C)");
  cmdCopyToClipboard = button("cmdCopyToClipboard", "Clip", "Image to clipboard (F2)");
  cmdRotate = button("cmdRotate", "Rotate", "Rotate image (Alt+Backspace)");
  cmdEffects = button("cmdEffects", "Effects", "Visual effects (Ctrl+F11)");
  cmdMoreEffects = button("cmdMoreEffects", "More", "More effects (Shift+F11)");
  cmdSelectRectangle = button("cmdSelectRectangle", "Select", "Selection rectangle (Ctrl+F2)");
  cmdCrop = button("cmdCrop", "Crop", "Crop image (Shift+F2)");
  cmdCroptoClipboard = button("cmdCroptoClipboard", "Crop clip", "Crop to clipboard (Ctrl+Shift+F2)");
  selection = new QRubberBand(QRubberBand::Rectangle, ImageViewer1->viewport());
  selection->setObjectName(QStringLiteral("selection"));
  selection->hide();
  // The file and edit buttons take a row of their own: on a small screen
  // one row would not hold them with the others.
  auto *bar1 = new QHBoxLayout;
  for (QWidget *w : std::initializer_list<QWidget *>{cmdExit, cmdOpen, cmdInfo, cmdSave, cmdSaveAs, cmdPrintImage,
                                                     cmdDelete, cmdImageEditor, cmdEditImage, cmdCopyToFile,
                                                     cmdCopyToClipboard, cmdRotate, cmdEffects, cmdMoreEffects})
    bar1->addWidget(w);
  bar1->addStretch();
  auto *bar1b = new QHBoxLayout;
  for (QWidget *w : std::initializer_list<QWidget *>{cmdExplorer, cmdRotateLeft, cmdRotateRight, cmdBrighten, cmdDarken,
                                                     cmdSelectRectangle, cmdCrop, cmdCroptoClipboard, lstJPEGQuality})
    bar1b->addWidget(w);
  bar1b->addStretch();
  auto *bar2 = new QHBoxLayout;
  for (QWidget *w : std::initializer_list<QWidget *>{cmdAlwaysFitToWindow, cmdFirst, cmdPrevious, cmdNext, cmdLast,
                                                     cmdFitToWindow, btnFitToWidth, btnFitToHeight, cmdCentreOnScreen,
                                                     ZoomSlider, cmdZoomIn, cmdZoomOut, cmdBackColor, cmdPanning})
    bar2->addWidget(w);
  bar2->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(bar1);
  layout->addLayout(bar1b);
  layout->addLayout(bar2);
  layout->addWidget(ImageViewer1, 1);

  connect(cmdExit, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(main_.txtFullPath->text(), this); });
  connect(cmdRotateLeft, &QPushButton::clicked, this, [this] { RotateAndSave(false); });
  connect(cmdRotateRight, &QPushButton::clicked, this, [this] { RotateAndSave(true); });
  connect(cmdOpen, &QPushButton::clicked, this, [this] { OpenImage(); });
  connect(cmdSelectRectangle, &QPushButton::clicked, this, [this] { StartSelection(); });
  connect(cmdCrop, &QPushButton::clicked, this, [this] { CropImage(); });
  connect(cmdCroptoClipboard, &QPushButton::clicked, this, [this] { CropToClipboard(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { ShowInfo(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
  connect(cmdSaveAs, &QPushButton::clicked, this, [this] { SaveAs(); });
  connect(cmdPrintImage, &QPushButton::clicked, this, [this] { PrintImage(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteImage(); });
  connect(cmdImageEditor, &QPushButton::clicked, this, [this] { LoadWithImageEditor(); });
  connect(cmdEditImage, &QPushButton::clicked, this, [this] { CustomEditFile(); });
  connect(cmdCopyToFile, &QPushButton::clicked, this, [this] { CopyToFile(); });
  connect(cmdCopyToClipboard, &QPushButton::clicked, this, [this] { ImageToClipboard(); });
  connect(cmdRotate, &QPushButton::clicked, this, [this] { RotateImage(); });
  connect(cmdEffects, &QPushButton::clicked, this, [this] { VisualEffects(); });
  connect(cmdMoreEffects, &QPushButton::clicked, this, [this] { MoreEffects(); });
  connect(cmdBrighten, &QPushButton::clicked, this, [this] { ChangeLevels(8); });
  connect(cmdDarken, &QPushButton::clicked, this, [this] { ChangeLevels(-8); });
  connect(cmdAlwaysFitToWindow, &QPushButton::clicked, this, &frmImageProcessor::AskAlwaysFit);
  connect(cmdFirst, &QPushButton::clicked, this, &frmImageProcessor::ShowFirstImage);
  connect(cmdPrevious, &QPushButton::clicked, this, &frmImageProcessor::ShowPreviousImage);
  connect(cmdNext, &QPushButton::clicked, this, &frmImageProcessor::ShowNextImage);
  connect(cmdLast, &QPushButton::clicked, this, &frmImageProcessor::ShowLastImage);
  connect(cmdFitToWindow, &QPushButton::clicked, this, &frmImageProcessor::ToggleFitToWindow);
  connect(btnFitToWidth, &QPushButton::clicked, this, &frmImageProcessor::FitToWidth);
  connect(btnFitToHeight, &QPushButton::clicked, this, &frmImageProcessor::FitToHeight);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmImageProcessor::CentreOnScreen);
  connect(cmdZoomIn, &QPushButton::clicked, this, [this] { ZoomStep(true); });
  connect(cmdZoomOut, &QPushButton::clicked, this, [this] { ZoomStep(false); });
  connect(cmdBackColor, &QPushButton::clicked, this, &frmImageProcessor::StepFrameColour);
  connect(cmdPanning, &QPushButton::clicked, this, [this] {
    layout_ = Layout::Natural;
    applyLayout();
  });
  connect(ZoomSlider, &QSlider::valueChanged, this, [this](int value) {
    // 72, the slider's end, zooms no further.
    if (value == 72 || value == sliderValue_) return;
    ZoomStep(value > sliderValue_);
    sliderValue_ = value;
  });
  for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdBrighten, cmdDarken, cmdZoomIn, cmdZoomOut})
    connect(b, &QPushButton::clicked, ImageViewer1, [v = ImageViewer1] { v->setFocus(); });
  buildMenus();

  ShelverSettings &s = main_.settings;
  frameMode_ = int(s.number(kFrameColourMode)) & 3;
  list_ = imageFolderListOf(file_);
  setMinimumSize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight));
  TwipsRect place{int(s.number(kLeft)), int(s.number(kTop)), int(s.number(kWidth)), int(s.number(kHeight))};
  if (place.width < kMinWidth || place.height < kMinHeight) {
    place.width = std::max(place.width, kMinWidth + 2000);
    place.height = std::max(place.height, kMinHeight + 1000);
  }
  restoreWindowPlacement(this, place, &main_);
  layOutToolbars();
  applyFrameColour();
  applyButtonColour();
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

frmImageProcessor *frmImageProcessor::showModeless(frmFileManager &main, const QString &file, bool plainCaption) {
  // One window: a picture opened meanwhile is shown in the open one.
  if (g_current) {
    frmImageProcessor *w = g_current;
    w->file_ = file;
    w->plainCaption_ = plainCaption;
    w->list_ = imageFolderListOf(file);
    w->ShowCurrentImage();
    showOverModalWindow(w);
    w->raise();
    w->activateWindow();
    return w;
  }
  auto *w = new frmImageProcessor(main, file, plainCaption, &main);
  w->setAttribute(Qt::WA_DeleteOnClose);
  g_current = w;
  showOverModalWindow(w);
  return w;
}

frmImageProcessor *frmImageProcessor::current() { return g_current; }

void frmImageProcessor::buildMenus() {
  using K = QKeySequence;
  auto add = [this](QMenu *menu, const char *caption, const QKeySequence &key, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return a;
  };
  QAction *exitBar = menuBar->addAction(QStringLiteral("E&xit"));
  connect(exitBar, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, "&Open", K(Qt::CTRL | Qt::Key_O), [this] { OpenImage(); });
  add(file, "Load from &URL", K(Qt::CTRL | Qt::Key_F6), [this] { LoadFromURL(); });
  add(file, "&Info on image", K(Qt::CTRL | Qt::Key_I), [this] { ShowInfo(); });
  add(file, "&Windows Explorer", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] { ExploreFolder(main_.txtFullPath->text(), this); });
  add(file, "Save", K(Qt::CTRL | Qt::Key_S), [this] { Save(); });
  add(file, "Sa&ve as", K(Qt::CTRL | Qt::Key_F12), [this] { SaveAs(); });
  add(file, "&Print image", K(Qt::CTRL | Qt::Key_P), [this] { PrintImage(); });
  file->addSeparator();
  add(file, "E&xit", K(Qt::CTRL | Qt::Key_Q), [this] { done(QDialog::Accepted); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  add(edit, "&Undo last change", K(Qt::CTRL | Qt::Key_Z), [this] { UndoLastChange(); });
  add(edit, "&Load with image editor", K(Qt::CTRL | Qt::Key_D), [this] { LoadWithImageEditor(); });
  add(edit, "Custom &edit file", K(Qt::CTRL | Qt::Key_E), [this] { CustomEditFile(); });
  add(edit, "Temporary image &area", K(Qt::SHIFT | Qt::Key_F6), [this] {
    frmImageStorage::showModal([this] { return pickImageFile(QString(), QString(), true); }, this);
  });
  add(edit, "&Delete current image", K(Qt::Key_Delete), [this] { DeleteImage(); });
  add(edit, "&Rotate image", K(Qt::ALT | Qt::Key_Backspace), [this] { RotateImage(); });
  add(edit, "Visua&l effects", K(Qt::CTRL | Qt::Key_F11), [this] { VisualEffects(); });
  add(edit, "&More effects", K(Qt::SHIFT | Qt::Key_F11), [this] { MoreEffects(); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  add(view, "&Always fit to window", K(Qt::CTRL | Qt::Key_F), [this] { AskAlwaysFit(); });
  add(view, "&Next image    ( PageDown )", {}, [this] { ShowNextImage(); });
  add(view, "&Previous image    ( PageUp )", {}, [this] { ShowPreviousImage(); });
  add(view, "First image    ( &Home )", {}, [this] { ShowFirstImage(); });
  add(view, "Last image    ( &End )", {}, [this] { ShowLastImage(); });
  add(view, "&Fit image to window", K(Qt::Key_F12), [this] { ToggleFitToWindow(); });
  add(view, "Fit image to window &width", K(Qt::Key_F8), [this] { FitToWidth(); });
  add(view, "Fit to window hei&ght", K(Qt::SHIFT | Qt::Key_F8), [this] { FitToHeight(); });
  add(view, "Centre scree&n", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), [this] { CentreOnScreen(); });
  add(view, "Set b&utton colour", {}, [this] {
    // Cancel keeps no colour (-1).
    const long old = long(main_.settings.number(kButtonColour));
    main_.settings.set(kButtonColour, qint64(PickColour(this, true, old >= 0 ? old : 0)));
    applyFrameColour();
    applyButtonColour();
  });
  add(view, "&Frame colour", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F11), [this] { StepFrameColour(); });
  QAction *border = add(view, "Show &border", K(Qt::CTRL | Qt::Key_B), {});
  border->setCheckable(true);
  connect(border, &QAction::toggled, ImageViewer1, &ImageView::setBorderShown);
  add(view, "&Brighten image", K(Qt::Key_F3), [this] { ChangeLevels(8); });
  add(view, "Dar&ken image", K(Qt::SHIFT | Qt::Key_F3), [this] { ChangeLevels(-8); });
  add(view, "Increase ga&mma value", K(Qt::SHIFT | Qt::Key_Insert), [this] { ChangeGamma(0.9); });
  add(view, "Decrease gamma &value", K(Qt::SHIFT | Qt::Key_Delete), [this] { ChangeGamma(1.1); });
  add(view, "Panning mode", K(Qt::Key_F9), [this] {
    layout_ = Layout::Natural;
    applyLayout();
  });
  add(view, "Zoom &in", K(Qt::Key_F7), [this] { ZoomStep(true); });
  add(view, "Zoom &out", K(Qt::CTRL | Qt::Key_F7), [this] { ZoomStep(false); });
  add(view, "Move to &left", K(Qt::CTRL | Qt::Key_L), [this] { DockFormLeftOfMain(&main_, this, 1); });
  add(view, "Move to &right", K(Qt::CTRL | Qt::Key_R), [this] { DockFormRightOfMain(&main_, this, 1); });
  QMenu *misc = menuBar->addMenu(QStringLiteral("Misc"));
  add(misc, "&Help text", K(Qt::Key_F1), [this] {
    frmShowText::showModal(windowTitle(),
                           QStringLiteral("\nCtrl+RightMouseButton = Menu options for image\n\nBefore saving an image, check "
                                          "the pulldown menu on top of screen for the quality value. Default = 90%"),
                           this);
  });
  add(misc, "&Brief help", K(Qt::CTRL | Qt::Key_H), [this] { ShowShelverBriefHelpWithoutFolder(main_, this); });
  add(misc, "Copy to &file", K(Qt::CTRL | Qt::Key_C), [this] { CopyToFile(); });
  add(misc, "&Image to clipboard", K(Qt::Key_F2), [this] { ImageToClipboard(); });
  add(misc, "&Selection rectangle", K(Qt::CTRL | Qt::Key_F2), [this] { StartSelection(); });
  add(misc, "Cr&op image", K(Qt::SHIFT | Qt::Key_F2), [this] { CropImage(); });
  add(misc, "Crop to clip&board", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), [this] { CropToClipboard(); });
}

void frmImageProcessor::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    ShowCurrentImage();
  }
  ImageViewer1->setFocus();
}

void frmImageProcessor::ShowCurrentImage() {
  setWindowTitle(imageCaption(file_, list_.position, int(list_.names.size()), plainCaption_));
  // Measured first: a picture that cannot be shown leaves the one shown,
  // and the user learns why.
  const ImageHeader header = readImageHeader(file_);
  if (!header.readable || header.tooLarge || !ImageViewer1->load(file_)) {
    msgBox(QStringLiteral("This picture cannot be shown:\r\n\r\n") + file_ + QStringLiteral("\r\n\r\n") +
               (header.error.isEmpty() ? ImageViewer1->lastError() : header.error),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  shownFile_ = file_;
  header_ = jpegHeaderParts(file_);
  turned_ = false;
  undoKept_ = false;
  selection->hide();
  selecting_ = false;
  ResetZoom();
  // "Always fit to window" fits every picture (it never alternates).
  layout_ = main_.settings.number(kAlwaysFit) == 1 ? Layout::Fitted : Layout::Natural;
  fitToggle_ = layout_ == Layout::Fitted;
  applyLayout();
  ImageViewer1->setFocus();
}

void frmImageProcessor::applyLayout() {
  const QSize image = ImageViewer1->imageSize();
  const QSize room = ImageViewer1->viewport()->size();
  if (image.isEmpty() || room.isEmpty()) return;
  const double fit = std::min(double(room.width()) / image.width(), double(room.height()) / image.height());
  switch (layout_) {
    case Layout::Natural:
      // A picture larger than the room is shown fitted even here.
      if (image.width() > room.width() || image.height() > room.height()) {
        zoom_ = fit;
        ImageViewer1->setMode(ImageView::Zoomed);
        ImageViewer1->setZoom(zoom_, zoom_);
      } else {
        zoom_ = 1.0;
        ImageViewer1->setMode(ImageView::Normal);
      }
      break;
    case Layout::Fitted:
      zoom_ = fit;
      ImageViewer1->setMode(ImageView::Zoomed);
      ImageViewer1->setZoom(zoom_, zoom_);
      break;
    case Layout::FitWidth: ImageViewer1->setMode(ImageView::FitWidth); break;
    case Layout::FitHeight: ImageViewer1->setMode(ImageView::FitHeight); break;
    case Layout::Zoomed:
      ImageViewer1->setMode(ImageView::Zoomed);
      ImageViewer1->setZoom(zoom_, zoom_);
      break;
  }
  ImageViewer1->viewport()->update();
}

void frmImageProcessor::showAt(int position) {
  list_.position = position;
  file_ = QDir(list_.folder).filePath(list_.names.at(position));
  ShowCurrentImage();
}

void frmImageProcessor::ShowFirstImage() {
  if (list_.names.isEmpty()) return;
  showAt(0);
}

void frmImageProcessor::ShowLastImage() {
  if (list_.names.isEmpty()) return;
  showAt(int(list_.names.size()) - 1);
}

void frmImageProcessor::ShowNextImage() {
  if (list_.position + 1 >= list_.names.size()) return;
  showAt(list_.position + 1);
}

void frmImageProcessor::ShowPreviousImage() {
  if (list_.position <= 0 || list_.names.isEmpty()) return;
  showAt(list_.position - 1);
}

void frmImageProcessor::ToggleFitToWindow() {
  if (!fitToggle_) {
    const QSize screen = this->screen() ? this->screen()->size() : QSize(1, 1);
    layout_ = screen.width() >= screen.height() ? Layout::FitHeight : Layout::FitWidth;
    fitToggle_ = true;
  } else {
    layout_ = Layout::Natural;
    fitToggle_ = false;
  }
  ResetZoom();
  applyLayout();
}

void frmImageProcessor::FitToWidth() {
  ResetZoom();
  layout_ = Layout::FitWidth;
  applyLayout();
}

void frmImageProcessor::FitToHeight() {
  ResetZoom();
  layout_ = Layout::FitHeight;
  applyLayout();
}

void frmImageProcessor::ZoomStep(bool in) {
  if (!ImageViewer1->hasImage()) return;
  // From the scale the picture is drawn at now, a twentieth more or less.
  const double now = ImageViewer1->scaleX() > 0 ? ImageViewer1->scaleX() : zoom_;
  zoom_ = std::clamp(now * (in ? 1.05 : 0.95), 0.01, 64.0);
  layout_ = Layout::Zoomed;
  applyLayout();
  ImageViewer1->setFocus();
}

void frmImageProcessor::ResetZoom() {
  const QSignalBlocker quiet(ZoomSlider);
  ZoomSlider->setValue(36);
  sliderValue_ = 36;
}

void frmImageProcessor::AskAlwaysFit() {
  const bool on = main_.settings.number(kAlwaysFit) == 1;
  const int answer = msgBox(QStringLiteral("Always fit image to window?\r\n\r\nCurrent value: ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo | mb::Question);
  main_.settings.set(kAlwaysFit, answer == mb::Yes ? 1 : 0);
  ShowCurrentImage();
}

int frmImageProcessor::jpegQuality() const { return lstJPEGQuality->currentText().section(QLatin1Char('%'), 0, 0).toInt(); }

void frmImageProcessor::RotateAndSave(bool clockwise) {
  if (!ImageViewer1->hasImage()) return;
  // After a step to a picture that could not be shown, the viewer still
  // holds the previous one: turning it would save it over the named file.
  if (!showsNamedFile()) return;
  keepUndoPoint();
  ImageViewer1->rotate(clockwise);
  turned_ = true;
  layout_ = Layout::Fitted;
  applyLayout();
  QString error;
  if (saveTurnedImage(ImageViewer1->picture(), file_, jpegQuality(), &error, writtenExif()))
    pictureWritten(file_);
  else
    msgBox(QStringLiteral("The turned picture could not be saved:\r\n\r\n") + file_ + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation);
}

void frmImageProcessor::keepUndoPoint() {
  if (!ImageViewer1->hasImage()) return;
  undo_ = ImageViewer1->picture();
  undoKept_ = true;
  undoTurned_ = turned_;
  // A turn saved since sets the block upright, and a picture from an
  // address or the clipboard has none: the picture undone to goes with
  // the header it had.
  undoHeader_ = header_;
}

void frmImageProcessor::takeChangedPicture(const QImage &picture) {
  if (picture.isNull()) return;
  ImageViewer1->setPicture(picture);
  applyLayout();
}

void frmImageProcessor::takeOtherPicture(const QImage &picture) {
  if (picture.isNull()) return;
  takeChangedPicture(picture);
  // Another picture altogether: the shown file's camera block, captions
  // and comments are not its own, nor is its orientation.
  header_ = JpegHeaderParts();
  turned_ = false;
}

void frmImageProcessor::ChangeLevels(int amount) {
  if (!ImageViewer1->hasImage()) return;
  keepUndoPoint();
  ImageViewer1->adjustLevels(amount, amount, amount);
}

void frmImageProcessor::ChangeGamma(double gamma) {
  if (!ImageViewer1->hasImage()) return;
  keepUndoPoint();
  ImageViewer1->setPicture(gammaAdjusted(ImageViewer1->picture(), gamma));
}

void frmImageProcessor::UndoLastChange() {
  // Back to the last undo point; a second undo shows the same picture.
  if (!undoKept_) return;
  ImageViewer1->setPicture(undo_);
  turned_ = undoTurned_;
  header_ = undoHeader_;
  applyLayout();
}

void frmImageProcessor::StepFrameColour() {
  frameMode_ = (frameMode_ + 1) % 4;
  main_.settings.set(kFrameColourMode, frameMode_);
  applyFrameColour();
}

void frmImageProcessor::applyFrameColour() {
  QColor colour = palette().color(QPalette::Button);
  if (frameMode_ == 1) colour = Qt::white;
  if (frameMode_ == 2) colour = Qt::black;
  if (frameMode_ == 3) {
    const qint64 c = main_.settings.number(kButtonColour);
    if (c >= 0) colour = fromWindowsColour(c);
  }
  ImageViewer1->setBackground(colour);
  ImageViewer1->viewport()->update();
}

void frmImageProcessor::layOutToolbars() {
  // Button size step 0 to 4 (line 481): 0, 80, 160, 240 or 320 twips more.
  const int s = buttonGrowth(int(std::clamp<qint64>(main_.settings.number(kToolbarButtonSize), -1, 5)));
  for (QPushButton *b : findChildren<QPushButton *>()) {
    b->setMinimumSize(twipsToPixels(s + 320), twipsToPixels(320 + s / 2));
    b->setMaximumHeight(twipsToPixels(320 + s / 2) + 8);
  }
}

void frmImageProcessor::applyButtonColour() {
  // Only with a general button colour, "Windows 10/11 style" off and
  // "Display buttons in colour" on.
  const ShelverSettings &s = main_.settings;
  const qint64 colour = s.number(kButtonColour);
  const bool shown = s.number(kGeneralButtonColour) != -1 && s.number(kWindows10Style) != 1 &&
                     s.number(kColouredButtons) == 1 && colour >= 0;
  const QString sheet = shown ? QStringLiteral("background-color: %1;").arg(fromWindowsColour(colour).name()) : QString();
  for (QPushButton *b : findChildren<QPushButton *>())
    if (b != cmdExit) b->setStyleSheet(sheet);
}

void frmImageProcessor::CentreOnScreen() {
  switch (centreCycle_) {
    case 0: CentreFormOnMain(this, 1); break;
    case 1: setGeometry(main_.geometry()); break;
    default:
      if (const std::optional<TwipsRect> area = workAreaOf(this, &main_)) applyPlacement(this, *area);
      break;
  }
  centreCycle_ = (centreCycle_ + 1) % 3;
}

bool frmImageProcessor::viewerKey(QKeyEvent *e) {
  const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool keypad = e->modifiers() & Qt::KeypadModifier;
  const bool ctrlOrAlt = m & (Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Right:
      if (ctrlOrAlt) return RotateAndSave(true), true;
      return ShowNextImage(), true;
    case Qt::Key_Left:
      if (ctrlOrAlt) return RotateAndSave(false), true;
      return ShowPreviousImage(), true;
    case Qt::Key_Space:
      ResetZoom();
      layout_ = Layout::Natural;
      applyLayout();
      return true;
    case Qt::Key_Home: return ShowFirstImage(), true;
    case Qt::Key_End: return ShowLastImage(), true;
    case Qt::Key_PageUp: return (m ? ShowFirstImage() : ShowPreviousImage()), true;
    case Qt::Key_PageDown: return (m ? ShowLastImage() : ShowNextImage()), true;
    case Qt::Key_Down: return ShowNextImage(), true;
    case Qt::Key_Up: return ShowPreviousImage(), true;
    case Qt::Key_Backspace:
      if (m & Qt::AltModifier) return false;  // the menu's "&Rotate image"
      return ToggleFitToWindow(), true;
    case Qt::Key_Plus:
      if (keypad) return ZoomStep(true), true;
      return false;
    case Qt::Key_Minus:
      if (keypad) return ZoomStep(false), true;
      return false;
    case Qt::Key_F10: return SaveAs(), true;
    case Qt::Key_S:
      if (m == (Qt::ControlModifier | Qt::ShiftModifier)) return SaveAs(), true;
      return false;
    case Qt::Key_L:
    case Qt::Key_R:
      if (m == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (e->key() == Qt::Key_L)
          DockFormLeftOfMain(&main_, this, 0);
        else
          DockFormRightOfMain(&main_, this, 0);
        return true;
      }
      if (m == (Qt::ControlModifier | Qt::AltModifier)) {
        if (e->key() == Qt::Key_L)
          DockFormLeftOfMain(&main_, this, 1);
        else
          DockFormRightOfMain(&main_, this, 1);
        return true;
      }
      return false;
  }
  return false;
}

bool frmImageProcessor::eventFilter(QObject *watched, QEvent *event) {
  // While a selection is drawn, the left button spans the rectangle.
  if (selecting_ && watched == ImageViewer1->viewport()) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
      const auto *mouse = static_cast<QMouseEvent *>(event);
      const QPoint at = mouse->position().toPoint();
      if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        selectionStart_ = at;
        selection->setGeometry(QRect(at, QSize(1, 1)));
        selection->show();
        return true;
      }
      if (type != QEvent::MouseButtonPress && (mouse->buttons() & Qt::LeftButton || type == QEvent::MouseButtonRelease) &&
          mouse->button() != Qt::RightButton) {
        // From the pressed point to the point under the pointer, that point
        // itself not included.
        selection->setGeometry(QRect(QPoint(std::min(selectionStart_.x(), at.x()), std::min(selectionStart_.y(), at.y())),
                                     QSize(std::abs(at.x() - selectionStart_.x()), std::abs(at.y() - selectionStart_.y()))));
        return true;
      }
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == ImageViewer1 && viewerKey(key)) return true;
    // The step buttons take the paging keys too.
    if ((watched == cmdNext || watched == cmdPrevious) &&
        (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown || key->key() == Qt::Key_Home ||
         key->key() == Qt::Key_End || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_F10 ||
         ((key->modifiers() & Qt::KeypadModifier) && (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus))))
      return viewerKey(key);
  }
  // A right click with Shift, Ctrl or Alt held asks for the picture's
  // options menu.
  if (watched == ImageViewer1->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() == Qt::RightButton &&
        (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      showClickOptions(mouse->globalPosition().toPoint());
      return true;
    }
  }
  if (watched == ZoomSlider && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    ShowCurrentImage();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmImageProcessor::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  applyLayout();
}

void frmImageProcessor::done(int result) {
  const TwipsRect place = placementOf(this);
  ShelverSettings &s = main_.settings;
  s.set(kLeft, place.left);
  s.set(kTop, place.top);
  s.set(kWidth, place.width);
  s.set(kHeight, place.height);
  QDialog::done(result);
  close();
  // A deleted picture leaves the main list behind.
  if (imageDeleted_) {
    imageDeleted_ = false;
    main_.RereadDir();
  }
  if (main_.dirListView->isVisible()) main_.dirListView->setFocus();
}


// --- Saving, files and the clipboard ---

namespace {
constexpr int kImageEditorProgram = 833;
QString imageOpenPattern() { return QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"); }
void showSaveFailed(QWidget *parent, const QString &file, const QString &reason) {
  msgBox(QStringLiteral("Save failed!\r\n\r\nCheck all parameters and try again.\t\r\n\r\n") + file +
             (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason),
         mb::OkOnly | mb::Critical, QString(), parent);
}
}  // namespace

ShelverSettings &frmImageProcessor::settings() { return main_.settings; }

QString frmImageProcessor::pickImageFile(const QString &title, const QString &start, bool save) {
  return pickShelverFile(main_, title, imageOpenPattern(), start, save);
}

bool frmImageProcessor::showsNamedFile() {
  if (file_.isEmpty() || file_ == shownFile_) return true;
  // After a step to a picture that could not be shown, the viewer still
  // holds the previous one: writing it would put it over the named file.
  msgBox(QStringLiteral("This picture cannot be shown:\r\n\r\n") + file_, mb::OkOnly | mb::Exclamation, QString(), this);
  return false;
}

bool frmImageProcessor::Save() {
  if (!ImageViewer1->hasImage() || !showsNamedFile()) return false;
  return saveTo(file_.isEmpty() ? ImageViewer1->path() : file_);
}

QByteArray frmImageProcessor::writtenExif() const {
  return header_.segments(turned_, ImageViewer1->picture().colorSpace().isValid());
}

void frmImageProcessor::pictureWritten(const QString &target) {
  shownFile_ = target;
  // Another kind of file keeps no header segments, so a later save has none.
  if (imageWriterFormat(target) == QLatin1String("jpeg")) {
    if (turned_) header_.exif = exifUpright(header_.exif);
  } else {
    header_ = JpegHeaderParts();
  }
  turned_ = false;
}

bool frmImageProcessor::saveTo(QString target) {
  if (!target.contains(QLatin1Char('/'))) target = QDir::current().filePath(target);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  // Written to a temporary file of its own beside the target and renamed
  // over it: a failure leaves the file as it was, and no other file of the
  // folder is touched.  ".jpg" and ".jpeg" both take the quality box.
  // Another file the user chose to replace is no picture written back.
  const bool overItsOwnFile = shownFile_.isEmpty() || target == file_ || pathsReachOneFile(target, shownFile_);
  const bool saved =
      saveTurnedImage(ImageViewer1->picture(), target, jpegQuality(), &error, writtenExif(), overItsOwnFile,
                      ImageViewer1->background());
  QApplication::restoreOverrideCursor();
  if (!saved) {
    showSaveFailed(this, target, error);
    return false;
  }
  file_ = target;
  pictureWritten(target);
  setWindowTitle(imageCaption(file_, list_.position, int(list_.names.size()), plainCaption_));
  return true;
}

void frmImageProcessor::SaveAs() {
  if (!ImageViewer1->hasImage()) return;
  const QString here = QDir::currentPath();
  const QString caption = windowTitle();
  const qsizetype bracket = caption.lastIndexOf(QLatin1Char('['));
  const QString preset = bracket < 0 ? QString() : caption.left(bracket).trimmed();
  QString chosen = pickImageFile(QString(), preset, true);
  QDir::setCurrent(here);
  if (chosen.isEmpty()) return;
  if (!QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) {
    if (!takeJpegEnding(chosen, this)) return;
  }
  keepUndoPoint();
  // The picture in view goes to the name chosen; a failed save keeps the
  // file the window had.
  saveTo(chosen);
}

void frmImageProcessor::OpenImage() {
  const QString chosen = pickShelverFile(main_, QStringLiteral("Get image file"), imageOpenPattern(), file_, false);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  const QString old = file_;
  file_ = chosen;
  ShowCurrentImage();
  // A picture that cannot be shown leaves the window on the one it had.
  if (shownFile_ != chosen) {
    file_ = old;
    setWindowTitle(imageCaption(file_, list_.position, int(list_.names.size()), plainCaption_));
  }
}

void frmImageProcessor::DeleteImage() {
  if (!ImageViewer1->hasImage()) return;
  keepUndoPoint();
  // The file the picture in view was read from or last written to.
  const QString path = shownFile_.isEmpty() ? ImageViewer1->path() : shownFile_;
  if (path.isEmpty()) return;
  if (msgBox(path + QStringLiteral("\r\n\r\nDelete this image from disk ?\t\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  if (!QFile::remove(path) && QFileInfo::exists(path)) {
    msgBox(QStringLiteral("File:   ") + path + QStringLiteral("\n\r\nError:   the file cannot be deleted\n\r\nIs this file "
                                                              "open elsewhere or access-protected ?"),
           mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  ImageViewer1->clear();
  undoKept_ = false;
  ResetZoom();
  imageDeleted_ = true;
}

void frmImageProcessor::CopyToFile() {
  if (file_.isEmpty()) return;
  Host &h = Host::current();
  const QFileInfo info(file_);
  h.MarkedFileCount = 1;
  h.setValue(QStringLiteral("CopyMoveMode"), 1);
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), info.absolutePath());
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  h.setValue(QStringLiteral("MarkedFileNames"), QStringList{info.fileName()});
  CopyMoveOptions options;
  options.pathBox = main_.txtFullPath->text();
  options.fileManagerForm = true;
  frmCopyMove::showModal(options, this);
  ImageViewer1->setFocus();
}

void frmImageProcessor::ImageToClipboard() {
  if (!ImageViewer1->hasImage()) return;
  QApplication::clipboard()->setImage(ImageViewer1->picture());
  TellImageInClipboard(this);
}

void frmImageProcessor::ShowInfo() {
  if (!ImageViewer1->hasImage()) return;
  frmImageInfo::showModal(imageInfoLines(shownFile_.isEmpty() ? ImageViewer1->path() : shownFile_,
                                         ImageViewer1->imageSize(), QDir::currentPath()),
                          this);
  ImageViewer1->setFocus();
}

void frmImageProcessor::LoadFromURL() {
  // One download at a time: events run while it comes.
  if (fetching_) return;
  const frmImageURL::Answer answer = frmImageURL::ask(this);
  if (answer.result == 1 && !answer.url.isEmpty()) {
    QString error;
    const QPointer<frmImageProcessor> self(this);
    fetching_ = true;
    const std::optional<QImage> image = fetchImage(answer.url, &error, kMaxImageDownload, 30000, this);
    // Closed meanwhile: the download was given up with the window.
    if (!self) return;
    fetching_ = false;
    if (!image) {
      msgBox(QStringLiteral("The image could not be loaded:\r\n\r\n") + answer.url + QStringLiteral("\r\n\r\n") + error,
             mb::OkOnly | mb::Exclamation, QString(), this);
    } else {
      keepUndoPoint();
      takeOtherPicture(*image);
    }
  } else if (answer.result == 2) {
    const QImage clip = QApplication::clipboard()->image();
    if (clip.isNull()) {
      msgBox(QStringLiteral("The clipboard holds no image."), mb::OkOnly | mb::Information, QString(), this);
    } else {
      keepUndoPoint();
      takeOtherPicture(clip);
    }
  }
  ImageViewer1->setFocus();
}

void frmImageProcessor::PrintImage() {
  if (!ImageViewer1->hasImage()) return;
  frmImagePrint::showModal(main_.settings, ImageViewer1->picture(), file_,
                           [this](const QString &start) {
                             return pickShelverFile(main_, QStringLiteral("Select an image file"), imageOpenPattern(),
                                                    start, false);
                           },
                           this);
  ImageViewer1->setFocus();
}

void frmImageProcessor::RotateImage() {
  if (!ImageViewer1->hasImage()) return;
  keepUndoPoint();
  const QImage before = ImageViewer1->picture();
  const frmImageRotate::Result r = frmImageRotate::run(before, this);
  if (r.code >= 0) {
    // Accepted as it came (or turned all the way round), the pixels are
    // as stored and their orientation still applies.
    if (r.picture != before) turned_ = true;
    takeChangedPicture(r.picture);
    ResetZoom();
    if (r.code > 0) Save();
  }
  ImageViewer1->setFocus();
}

void frmImageProcessor::VisualEffects() {
  if (!ImageViewer1->hasImage()) return;
  frmImageEffects::showModal(*this);
  ImageViewer1->setFocus();
}

void frmImageProcessor::MoreEffects() {
  if (!ImageViewer1->hasImage()) return;
  const std::optional<QImage> result = frmImageMoreEffects::run(
      main_.settings, ImageViewer1->picture(), ImageViewer1->viewport()->size(),
      [this] { return pickShelverFile(main_, QStringLiteral("Select an image file"), imageOpenPattern(), file_, false); },
      this);
  if (result) {
    keepUndoPoint();
    takeChangedPicture(*result);
  }
  ImageViewer1->setFocus();
}

void LoadWithImageEditor(frmFileManager &main, const QString &file) {
  // A bare name is the program on PATH, never a file of the folder listed;
  // the file is one argument of its own, blanks and all; a start the
  // system refuses (a file that is no program) is said.
  startUserProgramWith(main.settings.text(kImageEditorProgram).trimmed(), file);
}

void frmImageProcessor::LoadWithImageEditor() { shelver::LoadWithImageEditor(main_, file_); }

void frmImageProcessor::CustomEditFile() {
  frmImageEditor::showModal(
      main_.settings, file_,
      [this] {
        return pickShelverFile(main_, QStringLiteral("Select a program to edit images with"), QStringLiteral("*"),
                               QString(), false);
      },
      this);
  ImageViewer1->setFocus();
}

QRect selectionInPicture(const QRect &onScreen, QSize window, QSize drawn, QPoint scroll, QSize picture) {
  if (drawn.isEmpty() || picture.isEmpty()) return {};
  const QPoint offset(drawn.width() < window.width() ? (window.width() - drawn.width()) / 2 : -scroll.x(),
                      drawn.height() < window.height() ? (window.height() - drawn.height()) / 2 : -scroll.y());
  const double sx = double(picture.width()) / drawn.width(), sy = double(picture.height()) / drawn.height();
  const QRectF inPicture((onScreen.left() - offset.x()) * sx, (onScreen.top() - offset.y()) * sy, onScreen.width() * sx,
                         onScreen.height() * sy);
  return inPicture.toAlignedRect().intersected(QRect(QPoint(0, 0), picture));
}

void frmImageProcessor::StartSelection() {
  if (!ImageViewer1->hasImage()) return;
  selecting_ = true;
  // A small rectangle to start from; the left button draws the real one.
  const QSize drawn = ImageViewer1->drawnSize();
  const QSize room = ImageViewer1->viewport()->size();
  const QPoint origin(std::max(0, (room.width() - drawn.width()) / 2), std::max(0, (room.height() - drawn.height()) / 2));
  selection->setGeometry(QRect(origin + QPoint(twipsToPixels(500), twipsToPixels(500)), QSize(50, 50)));
  selection->show();
  ImageViewer1->setFocus();
}

QRect frmImageProcessor::selectedPart() const {
  if (!selection->isVisible()) return {};
  return selectionInPicture(selection->geometry(), ImageViewer1->viewport()->size(), ImageViewer1->drawnSize(),
                            QPoint(ImageViewer1->horizontalScrollBar()->value(), ImageViewer1->verticalScrollBar()->value()),
                            ImageViewer1->imageSize());
}

void frmImageProcessor::CropImage() {
  const QRect part = selectedPart();
  if (part.isEmpty()) {
    msgBox(QStringLiteral("Draw a selection rectangle over the image first (Ctrl+F2)."), mb::OkOnly | mb::Information,
           QString(), this);
    return;
  }
  keepUndoPoint();
  const QImage cropped = ImageViewer1->picture().copy(part);
  selection->hide();
  selecting_ = false;
  takeChangedPicture(cropped);
  ImageViewer1->setFocus();
}

void frmImageProcessor::CropToClipboard() {
  const QRect part = selectedPart();
  if (part.isEmpty()) {
    msgBox(QStringLiteral("Draw a selection rectangle over the image first (Ctrl+F2)."), mb::OkOnly | mb::Information,
           QString(), this);
    return;
  }
  QApplication::clipboard()->setImage(ImageViewer1->picture().copy(part));
  TellImageInClipboard(this);
}

void frmImageProcessor::RunClickOption(int entry) {
  switch (entry) {
    case 1: ShowNextImage(); break;
    case 2: ShowPreviousImage(); break;
    case 3: ShowFirstImage(); break;
    case 4: ShowLastImage(); break;
    case 5: Save(); break;
    case 6: SaveAs(); break;
    case 7: RotateImage(); break;
    case 8: ToggleFitToWindow(); break;
    case 9: ImageToClipboard(); break;
    case 10: CropToClipboard(); break;
    case 11: VisualEffects(); break;
    case 12: MoreEffects(); break;
    case 13: DeleteImage(); break;
    case 14: ExploreFolder(main_.txtFullPath->text(), this); break;
    case 15: RunSmallExplorer(main_.txtFullPath->text()); break;
    case 16: ToggleDesktop(); break;
    default: break;
  }
  ImageViewer1->setFocus();
}

void frmImageProcessor::showClickOptions(const QPoint &at) {
  const int entry = frmImageClickOptions::choose(at, this);
  QApplication::processEvents();
  if (entry > 0) RunClickOption(entry);
}

}  // namespace vh::shelver
