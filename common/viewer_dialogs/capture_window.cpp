#include "common/viewer_dialogs/capture_window.h"

#include <QApplication>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/event_wait.h"
#include "common/platform/system/message_box.h"
#include "common/file_dialogs/file_information_window.h"

namespace vh {

QString captureImageName(int counter) {
  return QStringLiteral("ScreenCapture_") + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0')) +
         QStringLiteral(".jpg");
}

QString captureSavePath(const QString &chosen) {
  if (QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) return chosen;
  return chosen + QStringLiteral(".jpg");
}

QString captureFormatOf(const QString &path) {
  const QString ending = QFileInfo(path).suffix().toLower();
  if (ending == QLatin1String("jpg") || ending == QLatin1String("jpeg")) return QStringLiteral("jpeg");
  if (ending == QLatin1String("tif") || ending == QLatin1String("tiff")) return QStringLiteral("tiff");
  if (ending == QLatin1String("png") || ending == QLatin1String("bmp") || ending == QLatin1String("gif")) return ending;
  return QString();
}

namespace {
std::function<QImage()> &screenGrabber() {
  static std::function<QImage()> grab;
  return grab;
}
}  // namespace

void setScreenGrabber(std::function<QImage()> grab) { screenGrabber() = std::move(grab); }

// --- The picture and its selection rectangle ---

class CaptureImageView : public QWidget {
 public:
  explicit CaptureImageView(QWidget *parent) : QWidget(parent) {}
  QImage image;
  QRect selection;
  int mode = 3;
  // Drag mode: the mouse moves the picture in its scroll area.
  bool dragMode = false;
  QScrollArea *scroll = nullptr;

  void showImage(const QImage &picture) {
    image = picture;
    selection = QRect();
    fit();
  }
  void fit() {
    if (mode == 3) {
      setFixedSize(image.size());
    } else {
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (image.isNull()) return;
    p.drawImage(rect(), image);
    if (!selection.isEmpty()) {
      p.setPen(QPen(Qt::black, 1, Qt::DashLine));
      p.drawRect(toView(selection).adjusted(0, 0, -1, -1));
    }
  }
  void mousePressEvent(QMouseEvent *e) override {
    if (dragMode) {
      grabbedAt_ = e->globalPosition().toPoint();
      if (scroll) scrolledAt_ = QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value());
      return;
    }
    anchor_ = toImage(e->position().toPoint());
    selection = QRect();
    update();
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (!(e->buttons() & Qt::LeftButton) || image.isNull()) return;
    if (dragMode) {
      if (!scroll) return;
      const QPoint moved = e->globalPosition().toPoint() - grabbedAt_;
      scroll->horizontalScrollBar()->setValue(scrolledAt_.x() - moved.x());
      scroll->verticalScrollBar()->setValue(scrolledAt_.y() - moved.y());
      return;
    }
    selection = QRect(anchor_, toImage(e->position().toPoint())).normalized() & image.rect();
    update();
  }

 private:
  double sx() const { return image.isNull() || width() == 0 ? 1.0 : double(image.width()) / width(); }
  double sy() const { return image.isNull() || height() == 0 ? 1.0 : double(image.height()) / height(); }
  QPoint toImage(QPoint v) const { return QPoint(int(v.x() * sx()), int(v.y() * sy())); }
  QRect toView(const QRect &r) const {
    return QRect(QPoint(int(r.left() / sx()), int(r.top() / sy())), QPoint(int((r.right() + 1) / sx()), int((r.bottom() + 1) / sy())));
  }
  QPoint anchor_, grabbedAt_, scrolledAt_;
};

// --- The window ---

namespace {
QToolButton *toolButton(QWidget *parent, QHBoxLayout *bar, const char *name, const char *glyph, const char *tip) {
  auto *b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(QString::fromUtf8(glyph));
  b->setToolTip(QString::fromLatin1(tip));
  b->setMinimumSize(32, 28);
  bar->addWidget(b);
  return b;
}

// The pointer shows the wait while the object lives.
struct BusyPointer {
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

frmCaptureScreen::frmCaptureScreen(QWidget *target, CaptureForm form, QWidget *parent)
    : QDialog(parent), form_(std::move(form)) {
  auto *bar = new QHBoxLayout;
  cmdExit = toolButton(this, bar, "cmdExit", "\u2716", "Close this window");
  cmdImageActualSize = toolButton(this, bar, "cmdImageActualSize", "1:1", "Actual size of image ");
  cmdImageStretch = toolButton(this, bar, "cmdImageStretch", "\u2922", "Stretch image to fit screen");
  cmdCropImage = toolButton(this, bar, "cmdCropImage", "\u2702", "Crop image to selection rectangle");
  cmdClipImage = toolButton(this, bar, "cmdClipImage", "\u2750", "Store image in Windows clipboard");
  cmdSave = toolButton(this, bar, "cmdSave", "\u21E9", "Save image to disk");
  cmdImageEditor = toolButton(this, bar, "cmdImageEditor", "\u270E", "Load image editor with image in clipboard");
  cmdFileInfo = toolButton(this, bar, "cmdFileInfo", "i", "File info");
  view_ = new CaptureImageView(this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(view_);
  scroll_->setBackgroundRole(QPalette::Base);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);

  connect(cmdExit, &QToolButton::clicked, this, &QDialog::close);
  connect(cmdImageActualSize, &QToolButton::clicked, this, [this] { setDisplayMode(3); });
  connect(cmdImageStretch, &QToolButton::clicked, this, [this] { setDisplayMode(2); });
  connect(cmdCropImage, &QToolButton::clicked, this, [this] { cmdCropImage_Click(); });
  connect(cmdClipImage, &QToolButton::clicked, this, [this] { cmdClipImage_Click(); });
  connect(cmdSave, &QToolButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdImageEditor, &QToolButton::clicked, this, [this] { cmdImageEditor_Click(); });
  connect(cmdFileInfo, &QToolButton::clicked, this, [this] { cmdFileInfo_Click(); });
  // The keys of the picture: the buttons' commands.
  const auto key = [this](QKeySequence sequence, QToolButton *button) {
    auto *a = new QAction(this);
    a->setShortcut(sequence);
    connect(a, &QAction::triggered, button, &QToolButton::click);
    addAction(a);
  };
  key(QKeySequence(Qt::CTRL | Qt::Key_X), cmdExit);
  key(QKeySequence(Qt::CTRL | Qt::Key_Insert), cmdCropImage);
  key(QKeySequence(Qt::Key_F4), cmdClipImage);
  key(QKeySequence(Qt::Key_F10), cmdSave);
  key(QKeySequence(Qt::Key_F12), cmdSave);
  key(QKeySequence(Qt::CTRL | Qt::Key_S), cmdSave);
  key(QKeySequence(Qt::CTRL | Qt::Key_I), cmdFileInfo);
  key(QKeySequence(Qt::CTRL | Qt::Key_E), cmdImageEditor);
  view_->scroll = scroll_;
  if (form_.commandMenus) {
    btnToggleDragEdit = toolButton(this, bar, "btnToggleDragEdit", "\u270B", "Drag or select with the mouse");
    btnToggleDragEdit->setCheckable(true);
    cmdCentreOnScreen = toolButton(this, bar, "cmdCentreOnScreen", "\u25CE", "Centre window on screen");
    connect(btnToggleDragEdit, &QToolButton::toggled, this, [this](bool on) {
      view_->dragMode = on;
      view_->setCursor(on ? Qt::OpenHandCursor : Qt::CrossCursor);
    });
    connect(cmdCentreOnScreen, &QToolButton::clicked, this, [this] { cmdCentreOnScreen_Click(); });
    menuBar = new QMenuBar(this);
    const auto entry = [this](const char *caption, QToolButton *button) {
      QAction *a = menuBar->addAction(QString::fromLatin1(caption));
      connect(a, &QAction::triggered, button, &QToolButton::click);
    };
    entry("E&xit", cmdExit);
    entry("&Actual size", cmdImageActualSize);
    entry("Stretc&h image", cmdImageStretch);
    entry("&Drag/select", btnToggleDragEdit);
    entry("C&rop image", cmdCropImage);
    entry("To &clipboard", cmdClipImage);
    entry("&Save image", cmdSave);
    entry("File &info", cmdFileInfo);
    entry("Image &editor", cmdImageEditor);
    layout->setMenuBar(menuBar);
    const auto program = [this](QKeySequence sequence, std::function<void()> run) {
      auto *a = new QAction(this);
      a->setShortcut(sequence);
      connect(a, &QAction::triggered, this, [run = std::move(run)] {
        if (run) run();
      });
      addAction(a);
    };
    // F10 and F12 save whatever modifier is held with them.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier), Qt::ShiftModifier | Qt::ControlModifier,
          Qt::ShiftModifier | Qt::AltModifier, Qt::ControlModifier | Qt::AltModifier,
          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier})
      for (const Qt::Key f : {Qt::Key_F10, Qt::Key_F12}) key(QKeySequence(QKeyCombination(mods, f)), cmdSave);
    program(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K), form_.newRichText);
    program(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), form_.userFolders);
    program(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), [] { ToggleDesktop(); });
    program(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), form_.imageViewer);
    program(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), form_.exploreMainFolder);
  }
  bar->addStretch();

  QWidget *main = Host::current().mainWindow();
  resize(800, 600);
  restoreWindowPlacement(this, form_.placeRole, main ? main : parentWidget());
  BusyPointer busy;
  NewCaptureImage();
  CaptureScreen(target);
}

void frmCaptureScreen::showModal(QWidget *target, const CaptureForm &form, QWidget *parent) {
  frmCaptureScreen window(target, form, parent);
  runModal(window);
}

void frmCaptureScreen::NewCaptureImage() {
  QImage blank(1024, 768, QImage::Format_RGB888);
  blank.fill(Qt::white);
  Host &h = Host::current();
  const int counter = h.value(QStringLiteral("CaptureCounter"), 0).toInt() + 1;
  h.setValue(QStringLiteral("CaptureCounter"), counter);
  setWindowTitle(captureImageName(counter));
  view_->showImage(blank);
  setDisplayMode(3);
}

// The picture is what the target draws of itself, so a window partly
// covered by another still comes out whole; the pause lets the menu that
// asked for it close and the page repaint first.
void frmCaptureScreen::CaptureScreen(QWidget *target) {
  if (form_.wholeScreen) {
    // The program's windows step aside so the user can bring the wanted
    // view to the front before the picture is taken.
    QWidget *main = Host::current().mainWindow();
    const bool mainShown = main && main->isVisible();
    if (mainShown) main->hide();
    waitProcessingEvents(form_.settleMs);
    QImage picture;
    if (screenGrabber()) {
      picture = screenGrabber()();
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
      picture = screen->grabWindow(0).toImage();
    }
    if (mainShown) main->show();
    if (picture.isNull()) {
      msgBox(QStringLiteral("The screen could not be captured: the display gave no picture."), mb::OkOnly | mb::Exclamation);
      return;
    }
    view_->showImage(picture.convertToFormat(QImage::Format_RGB888));
    unsaved_ = true;
    return;
  }
  if (!target) return;
  QEventLoop settle;
  QTimer::singleShot(form_.settleMs, &settle, &QEventLoop::quit);
  settle.exec();
  if (QWidget *main = Host::current().mainWindow()) main->setVisible(true);
  const QImage picture = target->grab().toImage();
  if (!picture.isNull()) view_->showImage(picture.convertToFormat(QImage::Format_RGB888));
}

QAction *frmCaptureScreen::menuAction(const QString &caption) const {
  if (!menuBar) return nullptr;
  for (QAction *a : menuBar->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

bool frmCaptureScreen::dragMode() const { return view_->dragMode; }

void frmCaptureScreen::cmdCentreOnScreen_Click() {
  QWidget *main = Host::current().mainWindow();
  if (!main) main = parentWidget();
  if (isMaximized() || isFullScreen()) showNormal();
  if (!main) return;
  const QRect around = main->frameGeometry();
  resize(around.width() * 95 / 100, around.height() * 95 / 100);
  move(around.center() - QPoint(width() / 2, height() / 2));
}

QImage frmCaptureScreen::image() const { return view_->image; }
QRect frmCaptureScreen::selection() const { return view_->selection; }
void frmCaptureScreen::setSelection(const QRect &area) {
  view_->selection = area.normalized() & view_->image.rect();
  view_->update();
}
int frmCaptureScreen::displayMode() const { return view_->mode; }
void frmCaptureScreen::setDisplayMode(int mode) {
  view_->mode = mode == 2 ? 2 : 3;
  scroll_->setWidgetResizable(view_->mode == 2);
  view_->fit();
}

void frmCaptureScreen::cmdCropImage_Click() {
  if (view_->image.isNull()) return;
  if (view_->selection.isEmpty()) {
    msgBox(QStringLiteral("No area of the image has been selected yet!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  view_->showImage(view_->image.copy(view_->selection));
}

void frmCaptureScreen::cmdClipImage_Click() {
  if (view_->image.isNull()) return;
  QApplication::clipboard()->setImage(view_->image);
  msgBox(QStringLiteral("The image has been deposited in the Windows clipboard.\t\r\n\r\n"
                        "It can be retrieved into graphic editing software via\r\n"
                        "the \"Paste\" option or with Ctrl-V"),
         mb::OkOnly | mb::Information);
}

void frmCaptureScreen::cmdImageEditor_Click() {
  if (form_.imageEditor && !view_->image.isNull()) {
    QApplication::clipboard()->setImage(view_->image);
    form_.imageEditor();
    return;
  }
  msgBox(QStringLiteral("This minor option in not available in the Varnholt suite."), mb::OkOnly | mb::Information);
}

void frmCaptureScreen::cmdSave_Click() {
  if (!form_.pickSavePath) return;
  const std::optional<QString> chosen = form_.pickSavePath(windowTitle());
  if (!chosen || chosen->isEmpty()) return;
  if (view_->image.isNull()) return;
  const QString path = captureSavePath(*chosen);
  QString format = captureFormatOf(path);
  if (format.isEmpty() && form_.jpegWhateverEnding) format = QStringLiteral("jpeg");
  if (format.isEmpty()) {
    msgBox(QStringLiteral("A picture is saved as a JPEG, PNG, BMP, GIF or TIFF file: the name must end in one of "
                          "\".jpg\", \".jpeg\", \".png\", \".bmp\", \".gif\", \".tif\" or \".tiff\".\r\n\r\n") +
               path,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  // The chooser asked about the name as it was typed; the name with its
  // ending is another file, and it is asked about here.
  if (path != *chosen && QFileInfo::exists(path) && AskOverwrite(path) != mb::Yes) return;
  Host &h = Host::current();
  std::optional<int> quality;
  if (format == QLatin1String("jpeg") || form_.askQualityForEveryKind) {
    quality = frmJpgQuality::choose(h.setting(form_.qualityRole, 0).toInt(), this);
    if (!quality) return;
    h.setSetting(form_.qualityRole, *quality);
  }
  // Only a JPEG file takes the quality; the other kinds keep every pixel.
  if (format != QLatin1String("jpeg")) quality.reset();
  bool saved = false;
  {
    BusyPointer busy;
    saved = quality ? saveJpegWhole(view_->image, path, *quality) : saveImageWhole(view_->image, path);
  }
  if (saved && form_.saved) form_.saved(path);
  if (saved) {
    setWindowTitle(path);
    unsaved_ = false;
  } else {
    msgBox(QStringLiteral("Saving this file failed!\r\n\r\n") + path, mb::OkOnly | mb::Critical);
  }
}

void frmCaptureScreen::cmdFileInfo_Click() {
  const QString path = windowTitle();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    msgBox(QStringLiteral("Image not saved to disk yet!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  ShowFileInformation(path, this);
}

bool frmCaptureScreen::mayClose() {
  if (closing_ || !form_.askBeforeClosingUnsaved || !unsaved_) return true;
  return msgBox(QStringLiteral("Exit the screen capture window ?\r\n\r\nChoose \"NO\" to be able to save your data."),
                mb::YesNo | mb::Question) == mb::Yes;
}

void frmCaptureScreen::closeEvent(QCloseEvent *event) {
  if (!mayClose()) {
    event->ignore();
    return;
  }
  closing_ = true;
  QDialog::closeEvent(event);
}

void frmCaptureScreen::done(int result) {
  if (!mayClose()) return;
  closing_ = true;
  saveWindowPlacement(this, form_.placeRole);
  QDialog::done(result);
}

}  // namespace vh
