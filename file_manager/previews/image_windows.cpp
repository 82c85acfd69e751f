#include "file_manager/previews/image_windows.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QColorSpace>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/image_view.h"
#include "common/text_windows/text_window_print.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/previews/image_effects.h"
#include "file_manager/previews/image_processor.h"

namespace vh::shelver {

namespace {
constexpr int kEffectsTop = 242, kEffectsLeft = 243;
constexpr int kMoreTop = 261, kMoreLeft = 262, kMoreWidth = 263, kMoreHeight = 264;
constexpr int kPrintTop = 444, kPrintLeft = 445, kPrintHeight = 446, kPrintWidth = 447;

int &effectStrength() {
  static int strength = 0;
  return strength;
}
int &hueValue(int channel) {
  static int values[3] = {0, 0, 0};
  return values[channel];
}

// The whole picture in the viewer, never larger than its own size; it
// follows the viewer's size, so a window not yet shown shows it whole too.
void showWhole(ImageView *viewer) {
  viewer->setMode(ImageView::FitWindow);
  viewer->viewport()->update();
}

QPushButton *imageButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

void TellImageInClipboard(QWidget *parent) {
  msgBox(QStringLiteral("Image deposited in clipboard.\r\n\r\nPress Ctrl-V or use the \"Paste\" option to retrieve.\r\n"),
         mb::OkOnly | mb::Information, QString(), parent);
}

// --- Visual effects ---

frmImageEffects::frmImageEffects(frmImageProcessor &processor, QWidget *parent)
    : QDialog(parent), processor_(processor) {
  setObjectName(QStringLiteral("frmImageEffects"));
  setWindowTitle(QStringLiteral("Visual effects"));
  auto *frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto *grid = new QGridLayout(frame);
  cmdHue = imageButton(this, "cmdHue", QStringLiteral("Set &hue"));
  cmdBlur = imageButton(this, "cmdBlur", QStringLiteral("Blu&r"));
  cmdTwirl = imageButton(this, "cmdTwirl", QStringLiteral("T&wirl"));
  cmdSaturate = imageButton(this, "cmdSaturate", QStringLiteral("Sat&urate"));
  cmdMosaic = imageButton(this, "cmdMosaic", QStringLiteral("M&osaic"));
  cmdBlackAndWhite = imageButton(this, "cmdBlackAndWhite", QStringLiteral("&Black && white"));
  cmdInvert = imageButton(this, "cmdInvert", QStringLiteral("&Invert"));
  cmdDiffuse = imageButton(this, "cmdDiffuse", QStringLiteral("&Diffuse"));
  cmdMonochrome = imageButton(this, "cmdMonochrome", QStringLiteral("&Grayscale"));
  cmdEmboss = imageButton(this, "cmdEmboss", QStringLiteral("&Emboss"));
  cmdUndo = imageButton(this, "cmdUndo", QStringLiteral("&Undo"));
  cmdExit = imageButton(this, "cmdExit", QStringLiteral("E&xit"));
  cboMosaic = objectNamed(new QComboBox(this), "cboMosaic");
  cboMosaic->setEditable(true);
  for (int i = 1; i <= 32; ++i) cboMosaic->addItem(QString::number(i));
  cboMosaic->setCurrentText(QStringLiteral("1"));
  int row = 0;
  for (QPushButton *b : {cmdHue, cmdBlur, cmdTwirl, cmdSaturate}) grid->addWidget(b, row++, 0);
  grid->addWidget(cmdMosaic, row, 0);
  grid->addWidget(cboMosaic, row++, 1);
  for (QPushButton *b : {cmdBlackAndWhite, cmdInvert, cmdDiffuse, cmdMonochrome, cmdEmboss}) grid->addWidget(b, row++, 0);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(cmdUndo);
  bottom->addWidget(cmdExit);
  layout->addLayout(bottom);

  ShelverSettings &s = processor_.settings();
  const qint64 top = s.number(kEffectsTop), left = s.number(kEffectsLeft);
  if (top > 0 || left > 0) move(twipsToPixels(int(left)), twipsToPixels(int(top)));
  // A place kept from a larger screen would leave the window out of reach.
  adjustSize();
  FitFormIntoWorkArea(parent, this);
  // Undo goes back to the picture as the window found it.
  processor_.keepUndoPoint();

  connect(cmdHue, &QPushButton::clicked, this, [this] { frmImageRGBHex::showModal(*processor_.ImageViewer1, this); });
  connect(cmdBlur, &QPushButton::clicked, this, [this] { apply(effectBlur); });
  connect(cmdTwirl, &QPushButton::clicked, this, [this] { apply([](const QImage &i) { return effectTwirl(i, 135); }); });
  connect(cmdSaturate, &QPushButton::clicked, this,
          [this] { apply([](const QImage &i) { return effectSaturate(i, 128); }); });
  connect(cmdMosaic, &QPushButton::clicked, this, [this] {
    // A text that is no number gives cell size 0 (nothing changes).
    const int cell = cboMosaic->currentText().trimmed().toInt();
    apply([cell](const QImage &i) { return effectMosaic(i, cell); });
  });
  connect(cmdBlackAndWhite, &QPushButton::clicked, this,
          [this] { apply([](const QImage &i) { return effectBlackAndWhite(i, 100); }); });
  connect(cmdInvert, &QPushButton::clicked, this, [this] { apply(effectInvert); });
  connect(cmdDiffuse, &QPushButton::clicked, this, [this] { apply([](const QImage &i) { return effectDiffuse(i, 1); }); });
  connect(cmdMonochrome, &QPushButton::clicked, this, [this] { apply(effectGreyscale); });
  connect(cmdEmboss, &QPushButton::clicked, this, [this] { apply([](const QImage &i) { return effectEmboss(i, 1, 1); }); });
  connect(cmdUndo, &QPushButton::clicked, this, [this] { processor_.UndoLastChange(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

void frmImageEffects::apply(const std::function<QImage(const QImage &)> &effect) {
  ImageView *viewer = processor_.ImageViewer1;
  if (!viewer->hasImage()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QImage result = effect(viewer->picture());
  QApplication::restoreOverrideCursor();
  // An operation that fails (ImageMagick's resource limits, say) leaves the
  // picture as it was, and says so.
  if (result.isNull()) {
    msgBox(QStringLiteral("This effect could not be applied; the picture is as it was."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  processor_.takeChangedPicture(result);
}

void frmImageEffects::done(int result) {
  ShelverSettings &s = processor_.settings();
  s.set(kEffectsTop, pixelsToTwips(y()));
  s.set(kEffectsLeft, pixelsToTwips(x()));
  QDialog::done(result);
}

void frmImageEffects::showModal(frmImageProcessor &processor) {
  frmImageEffects w(processor, &processor);
  runModal(w);
}

// --- Hue ---

frmImageRGBHex::frmImageRGBHex(ImageView &viewer, QWidget *parent) : QDialog(parent), viewer_(viewer) {
  setObjectName(QStringLiteral("frmImageRGBHex"));
  setWindowTitle(QStringLiteral("Set hue for image"));
  base_ = viewer_.picture();
  auto *grid = new QGridLayout(this);
  QScrollBar **bars[3] = {&RedVal, &GreenVal, &BlueVal};
  QLineEdit **texts[3] = {&RedText, &GreenText, &BlueText};
  QLabel **labels[3] = {&RedCol, &GreenCol, &BlueCol};
  const char *names[3][3] = {{"RedVal", "RedText", "RedCol"}, {"GreenVal", "GreenText", "GreenCol"},
                             {"BlueVal", "BlueText", "BlueCol"}};
  const char *captions[3] = {"Red", "Green", "Blue"};
  for (int c = 0; c < 3; ++c) {
    *bars[c] = objectNamed(new QScrollBar(Qt::Horizontal, this), names[c][0]);
    (*bars[c])->setRange(0, 255);
    (*bars[c])->setMinimumWidth(200);
    *texts[c] = objectNamed(new QLineEdit(QStringLiteral("0"), this), names[c][1]);
    (*texts[c])->setReadOnly(true);
    (*texts[c])->setMaximumWidth(50);
    *labels[c] = objectNamed(new QLabel(QStringLiteral("00"), this), names[c][2]);
    grid->addWidget(new QLabel(QString::fromLatin1(captions[c]), this), c, 0);
    grid->addWidget(*bars[c], c, 1);
    grid->addWidget(*texts[c], c, 2);
    grid->addWidget(*labels[c], c, 3);
    connect(*bars[c], &QScrollBar::valueChanged, this, [this, c, texts, labels](int v) {
      (*texts[c])->setText(QString::number(v));
      (*labels[c])->setText(hueHexText(v));
      ApplyHue();
    });
  }
  cmdOk = imageButton(this, "cmdOk", QStringLiteral("&Ok"));
  grid->addWidget(cmdOk, 3, 3);
  connect(cmdOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  // The values of the last opening tint the picture at once.
  RedVal->setValue(hueValue(0));
  GreenVal->setValue(hueValue(1));
  BlueVal->setValue(hueValue(2));
}

void frmImageRGBHex::ApplyHue() {
  if (base_.isNull()) return;
  viewer_.setPicture(effectHue(base_, BlueText->text().toInt(), GreenText->text().toInt(), RedText->text().toInt()));
}

void frmImageRGBHex::done(int result) {
  hueValue(0) = RedVal->value();
  hueValue(1) = GreenVal->value();
  hueValue(2) = BlueVal->value();
  QDialog::done(result);
}

void frmImageRGBHex::showModal(ImageView &viewer, QWidget *beside) {
  frmImageRGBHex w(viewer, beside);
  w.adjustSize();
  if (beside) w.move(beside->x() - w.width(), beside->y());
  // Beside a window near the screen's left edge it would stand off the screen.
  FitFormIntoWorkArea(beside, &w);
  runModal(w);
}

// --- More effects ---

frmImageMoreEffects::frmImageMoreEffects(ShelverSettings &settings, const QImage &picture, QSize viewerSize,
                                         std::function<QString()> askSecondImage, QWidget *parent)
    : QDialog(parent),
      settings_(settings),
      original_(picture),
      backup_(picture),
      working_(picture),
      viewerSize_(viewerSize),
      askSecondImage_(std::move(askSecondImage)) {
  setObjectName(QStringLiteral("frmImageMoreEffects"));
  setWindowTitle(QStringLiteral("More effects"));
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  mnuReject = menuBar->addAction(QStringLiteral("&Reject"));
  mnuStretch = menuBar->addAction(QStringLiteral("&Stretch"));
  mnuUndo = menuBar->addAction(QStringLiteral("&Undo last step"));
  mnuStartAgain = menuBar->addAction(QStringLiteral("Start &again"));
  mnuAccept = menuBar->addAction(QStringLiteral("&Accept"));
  lstOperation = objectNamed(new QListWidget(this), "lstOperation");
  lstOperation->addItems(moreEffectNames());
  lstOperation->setCurrentRow(0);
  lstOperation->installEventFilter(this);
  lstOperation->setMaximumWidth(200);
  auto *strength = new QGroupBox(QStringLiteral("Factor value"), this);
  auto *sl = new QVBoxLayout(strength);
  const char *captions[4] = {"S&light", "&Normal", "&More", "E&xtra"};
  for (int i = 0; i < 4; ++i) {
    optStrength[i] = new QRadioButton(QString::fromLatin1(captions[i]), strength);
    optStrength[i]->setObjectName(QStringLiteral("optStrength%1").arg(i));
    sl->addWidget(optStrength[i]);
  }
  optStrength[std::clamp(effectStrength(), 0, 3)]->setChecked(true);
  picTemp = new ImageView(this);
  picTemp->setObjectName(QStringLiteral("picTemp"));
  auto *left = new QVBoxLayout;
  left->addWidget(lstOperation, 1);
  left->addWidget(strength);
  auto *row = new QHBoxLayout;
  row->addLayout(left);
  row->addWidget(picTemp, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(row);
  showWorking(working_);

  setMinimumSize(twipsToPixels(6000), twipsToPixels(3600));
  const int w = std::max(6000, int(settings_.number(kMoreWidth))), h = std::max(3600, int(settings_.number(kMoreHeight)));
  resize(twipsToPixels(w), twipsToPixels(h));
  if (settings_.number(kMoreTop) > 0 || settings_.number(kMoreLeft) > 0)
    move(twipsToPixels(int(settings_.number(kMoreLeft))), twipsToPixels(int(settings_.number(kMoreTop))));
  FitFormIntoWorkArea(parent, this);

  connect(mnuReject, &QAction::triggered, this, [this] { done(QDialog::Rejected); });
  // The stretch of the working picture to its box was never reachable.
  connect(mnuStretch, &QAction::triggered, this, [] { ShowOptionNotAvailable(); });
  connect(mnuUndo, &QAction::triggered, this, &frmImageMoreEffects::UndoLastStep);
  connect(mnuStartAgain, &QAction::triggered, this, &frmImageMoreEffects::StartAgain);
  connect(mnuAccept, &QAction::triggered, this, &frmImageMoreEffects::Accept);
  connect(lstOperation, &QListWidget::itemDoubleClicked, this, [this] { ApplyOperation(); });
}

void frmImageMoreEffects::showWorking(const QImage &image) {
  picTemp->setPicture(image);
  showWhole(picTemp);
}

void frmImageMoreEffects::ApplyOperation() {
  const int op = lstOperation->currentRow();
  if (op < 0) return;
  const QSize centre(int(std::lround(viewerSize_.width() / 2.0)), int(std::lround(viewerSize_.height() / 2.0)));
  for (int i = 0; i < 4; ++i)
    if (optStrength[i]->isChecked()) effectStrength() = i;
  const int s = moreEffectStrength(op, effectStrength());
  QImage second;
  if (op == 3) {
    // A cancelled choice applies nothing and keeps the backup.
    const QString path = askSecondImage_ ? askSecondImage_() : QString();
    if (path.isEmpty()) return;
    QString error;
    const std::optional<QImage> loaded = decodeImage(path, QSize(), &error);
    if (!loaded) {
      msgBox(QStringLiteral("This picture cannot be shown:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + error,
             mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    second = *loaded;
  }
  backup_ = working_;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QImage result = applyMoreEffect(working_, op, s, centre, second);
  QApplication::restoreOverrideCursor();
  if (result.isNull()) {
    msgBox(QStringLiteral("This effect could not be applied; the picture is as it was."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  working_ = result;
  showWorking(working_);
}

void frmImageMoreEffects::UndoLastStep() {
  working_ = backup_;
  showWorking(working_);
}

void frmImageMoreEffects::StartAgain() {
  working_ = original_;
  showWorking(working_);
}

void frmImageMoreEffects::Accept() {
  accepted_ = working_;
  done(QDialog::Accepted);
}

bool frmImageMoreEffects::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstOperation && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ApplyOperation();
      return true;
    }
    if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
      UndoLastStep();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmImageMoreEffects::done(int result) {
  const TwipsRect place = placementOf(this);
  settings_.set(kMoreTop, place.top);
  settings_.set(kMoreLeft, place.left);
  settings_.set(kMoreWidth, place.width);
  settings_.set(kMoreHeight, place.height);
  for (int i = 0; i < 4; ++i)
    if (optStrength[i]->isChecked()) effectStrength() = i;
  QDialog::done(result);
}

std::optional<QImage> frmImageMoreEffects::run(ShelverSettings &settings, const QImage &picture, QSize viewerSize,
                                               std::function<QString()> askSecondImage, QWidget *parent) {
  frmImageMoreEffects w(settings, picture, viewerSize, std::move(askSecondImage), parent);
  runModal(w);
  return w.accepted();
}

// --- Rotate and flip ---

QImage rotatedByCode(const QImage &image, int code) {
  switch (code) {
    case 90: return image.transformed(QTransform().rotate(90));
    case 91: return image.transformed(QTransform().rotate(-90));
    case 92: return image.mirrored(true, false);
    case 93: return image.mirrored(false, true);
  }
  return image;
}

int rotateFiles(const QStringList &files, int code, int jpegQuality, QWidget *parent) {
  int written = 0;
  frmImageRotate::direction() = code == 90 ? 0 : code == 91 ? 2 : -1;
  // Large pictures take a while each: from a few on the run shows how far
  // it has got, and Esc stops it between two pictures.
  constexpr int kTurnProgressFrom = 5;
  runStepsWithProgress(int(files.size()), kTurnProgressFrom, 1, QStringLiteral("Turning the pictures (Esc stops) ..."),
                       parent, [&](int i) {
    const QString &file = files[i];
    QString error;
    const ImageHeader header = readImageHeader(file);
    std::optional<QImage> image = header.readable && !header.tooLarge ? decodeImage(file, QSize(), &error) : std::nullopt;
    if (!image) {
      msgBox(QStringLiteral("Error: ") + file + QStringLiteral("\r\n\r\n") + (header.error.isEmpty() ? error : header.error),
             mb::OkOnly | mb::Exclamation, QString(), parent);
      return;
    }
    // Written whole over the file (a temporary file of its own renamed
    // over it), so a failure leaves the file as it was.
    // Turned pixels are upright as they stand: the old orientation would turn them again.
    const QImage turned = rotatedByCode(*image, code);
    if (!saveTurnedImage(turned, file, jpegQuality, &error,
                         jpegHeaderParts(file).segments(true, turned.colorSpace().isValid()))) {
      msgBox(QStringLiteral("Save failed!\r\n\r\nCheck all parameters and try again.\t\r\n\r\n") + file +
                 QStringLiteral("\r\n") + error,
             mb::OkOnly | mb::Critical, QString(), parent);
      return;
    }
    ++written;
  });
  return written;
}

frmRotateInfo::frmRotateInfo(int files, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRotateInfo"));
  setWindowTitle(QStringLiteral("Rotate  [ ") + QString::number(files) + QStringLiteral(" ]  files"));
  Option1 = objectNamed(new QRadioButton(QStringLiteral("90 degress clockwise"), this), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("90 degress anti-clockwise"), this), "Option2");
  Option3 = objectNamed(new QRadioButton(QStringLiteral("Flip image(s) horizontally"), this), "Option3");
  Option4 = objectNamed(new QRadioButton(QStringLiteral("Flip image(s) vertically"), this), "Option4");
  cmdProceed = imageButton(this, "cmdProceed", QStringLiteral("&Proceed"));
  cmdCancel = imageButton(this, "cmdCancel", QStringLiteral("&Cancel"));
  auto *layout = new QVBoxLayout(this);
  for (QRadioButton *o : {Option1, Option2, Option3, Option4}) layout->addWidget(o);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    const QRadioButton *options[4] = {Option1, Option2, Option3, Option4};
    for (int i = 0; i < 4; ++i)
      if (options[i]->isChecked()) {
        code_ = 90 + i;
        break;
      }
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    code_ = 0;
    reject();
  });
}

int frmRotateInfo::ask(int files, QWidget *parent) {
  frmRotateInfo w(files, parent);
  runModal(w);
  return w.code();
}

int &frmImageRotate::direction() {
  static int d = 0;
  return d;
}

frmImageRotate::frmImageRotate(const QImage &picture, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmImageRotate"));
  setWindowTitle(QStringLiteral("Rotate image"));
  ImageViewer1 = new ImageView(this);
  ImageViewer1->setObjectName(QStringLiteral("ImageViewer1"));
  ImageViewer1->setPicture(picture);
  showWhole(ImageViewer1);
  auto *frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("frameButtons"));
  auto *fl = new QVBoxLayout(frame);
  opt90cw = objectNamed(new QRadioButton(QStringLiteral("90° clockwise"), frame), "opt90cw");
  opt90acw = objectNamed(new QRadioButton(QStringLiteral("90° anti-clockwise"), frame), "opt90acw");
  (direction() == 0 ? opt90cw : opt90acw)->setChecked(true);
  cmdRotateNinety = imageButton(frame, "cmdRotateNinety", QStringLiteral("&Rotate 90°"));
  cmdFlipHoriz = imageButton(frame, "cmdFlipHoriz", QStringLiteral("Flip &horizontal"));
  cmdFlipVertical = imageButton(frame, "cmdFlipVertical", QStringLiteral("Flip &vertical"));
  cmdCentre = imageButton(frame, "cmdCentre", QStringLiteral("[ + ]"));
  cmdCentre->setToolTip(QStringLiteral("Show the whole image"));
  cmdClipboard = imageButton(frame, "cmdClipboard", QStringLiteral("&Put in clipboard"));
  cmdAcceptNoSave = imageButton(frame, "cmdAcceptNoSave", QStringLiteral("Accept, but &no save"));
  cmdAccept = imageButton(frame, "cmdAccept", QStringLiteral("&Accept and save"));
  cmdCancel = imageButton(frame, "cmdCancel", QStringLiteral("&Cancel"));
  for (QWidget *w : std::initializer_list<QWidget *>{opt90cw, opt90acw, cmdRotateNinety, cmdFlipHoriz, cmdFlipVertical,
                                                     cmdCentre, cmdClipboard, cmdAcceptNoSave, cmdAccept, cmdCancel})
    fl->addWidget(w);
  fl->addStretch();
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(ImageViewer1, 1);
  layout->addWidget(frame);
  resize(800, 600);

  const auto change = [this](const QImage &image) {
    ImageViewer1->setPicture(image);
    showWhole(ImageViewer1);
  };
  connect(opt90cw, &QRadioButton::clicked, this, [] { direction() = 0; });
  connect(opt90acw, &QRadioButton::clicked, this, [] { direction() = 2; });
  connect(cmdRotateNinety, &QPushButton::clicked, this, [this, change] {
    change(rotatedByCode(ImageViewer1->picture(), direction() != 0 ? 91 : 90));
  });
  connect(cmdFlipHoriz, &QPushButton::clicked, this, [this, change] { change(rotatedByCode(ImageViewer1->picture(), 92)); });
  connect(cmdFlipVertical, &QPushButton::clicked, this,
          [this, change] { change(rotatedByCode(ImageViewer1->picture(), 93)); });
  connect(cmdCentre, &QPushButton::clicked, this, [this] { showWhole(ImageViewer1); });
  // The user's clipboard only on the user's command.
  connect(cmdClipboard, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->setImage(ImageViewer1->picture());
    TellPasteContentsFromClipboard();
  });
  connect(cmdAcceptNoSave, &QPushButton::clicked, this, [this] {
    result_ = 0;
    accept();
  });
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    result_ = 99;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    result_ = -1;
    reject();
  });
}

frmImageRotate::Result frmImageRotate::run(const QImage &picture, QWidget *parent) {
  frmImageRotate w(picture, parent);
  runModal(w);
  // The close box changes nothing, as "&Cancel".
  return {w.result(), w.result() >= 0 ? w.ImageViewer1->picture() : picture};
}

// --- Printing ---

bool ImagePrintDialog::ask() {
  setResult(QDialog::Rejected);
  runModal(*this);
  return result() == QDialog::Accepted;
}

QRectF imagePrintRect(const QSizeF &picture, const QRectF &page, double marginX, double marginY, int horizontal,
                      int vertical, bool stretch) {
  const QRectF room = page.adjusted(marginX, marginY, -marginX, -marginY);
  if (picture.isEmpty() || room.width() <= 0 || room.height() <= 0) return {};
  if (stretch) return room;
  const double scale = std::min(1.0, std::min(room.width() / picture.width(), room.height() / picture.height()));
  const QSizeF size = picture * scale;
  const double x = room.left() + (room.width() - size.width()) * std::clamp(horizontal, 0, 2) / 2.0;
  const double y = room.top() + (room.height() - size.height()) * std::clamp(vertical, 0, 2) / 2.0;
  return {QPointF(x, y), size};
}

frmImagePrint::frmImagePrint(ShelverSettings &settings, const QImage &picture, const QString &file,
                             std::function<QString(const QString &)> pickImage, QWidget *parent)
    : QDialog(parent),
      printer(QPrinter::HighResolution),
      settings_(settings),
      file_(file),
      shownFile_(file),
      pickImage_(std::move(pickImage)) {
  setObjectName(QStringLiteral("frmImagePrint"));
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  mnuExit = menuBar->addAction(QStringLiteral("E&xit"));
  mnuSelectImage = menuBar->addAction(QStringLiteral("&Select image"));
  mnuPrintImage = menuBar->addAction(QStringLiteral("&Print image"));
  ImageViewer1 = new ImageView(this);
  ImageViewer1->setObjectName(QStringLiteral("ImageViewer1"));
  ImageViewer1->setPicture(picture);
  showWhole(ImageViewer1);
  chkoutline = objectNamed(new QCheckBox(QStringLiteral("Show outline box"), this), "chkoutline");
  chkstretch = objectNamed(new QCheckBox(QStringLiteral("Stretch Image "), this), "chkstretch");
  chkshowprintdialog = objectNamed(new QCheckBox(QStringLiteral("Printer dialog box"), this), "chkshowprintdialog");
  chkshowprintdialog->setChecked(true);
  txtMarginx = objectNamed(new QLineEdit(QStringLiteral("10"), this), "txtMarginx");
  txtMarginy = objectNamed(new QLineEdit(QStringLiteral("10"), this), "txtMarginy");
  cbovertalign = objectNamed(new QComboBox(this), "cbovertalign");
  cbovertalign->addItems({QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom")});
  cbohoralign = objectNamed(new QComboBox(this), "cbohoralign");
  cbohoralign->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
  cbovertalign->setCurrentIndex(1);
  cbohoralign->setCurrentIndex(1);
  auto *form = new QFormLayout;
  form->addRow(chkoutline);
  form->addRow(chkstretch);
  form->addRow(QStringLiteral("Margin X (mm)"), txtMarginx);
  form->addRow(QStringLiteral("Margin Y (mm)"), txtMarginy);
  form->addRow(QStringLiteral("Vertical align"), cbovertalign);
  form->addRow(QStringLiteral("Horizontal align"), cbohoralign);
  form->addRow(chkshowprintdialog);
  auto *row = new QHBoxLayout;
  row->addLayout(form);
  row->addWidget(ImageViewer1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(row);
  setWindowTitle(QFileInfo(file).fileName());
  setMinimumSize(twipsToPixels(8160), twipsToPixels(8240));
  TwipsRect place{int(settings_.number(kPrintLeft)), int(settings_.number(kPrintTop)), int(settings_.number(kPrintWidth)),
                  int(settings_.number(kPrintHeight))};
  restoreWindowPlacement(this, place, parent);

  connect(mnuExit, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
  connect(mnuSelectImage, &QAction::triggered, this, &frmImagePrint::SelectImage);
  connect(mnuPrintImage, &QAction::triggered, this, &frmImagePrint::PrintImage);
}

void frmImagePrint::SelectImage() {
  const QString chosen = pickImage_ ? pickImage_(ImageViewer1->path().isEmpty() ? file_ : ImageViewer1->path()) : QString();
  if (chosen.isEmpty()) return;
  QString error;
  const ImageHeader header = readImageHeader(chosen);
  if (!header.readable || header.tooLarge || !ImageViewer1->load(chosen)) {
    msgBox(QStringLiteral("This picture cannot be shown:\r\n\r\n") + chosen + QStringLiteral("\r\n\r\n") +
               (header.error.isEmpty() ? ImageViewer1->lastError() : header.error),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  file_ = chosen;
  showWhole(ImageViewer1);
  setWindowTitle(QFileInfo(chosen).fileName());
}

bool frmImagePrint::PrintImage() {
  bool okX = false, okY = false;
  const double mx = txtMarginx->text().trimmed().toDouble(&okX), my = txtMarginy->text().trimmed().toDouble(&okY);
  if (!okX || !okY || mx < 0 || my < 0) {
    msgBox(QStringLiteral("The margins must be numbers of millimetres (0 or more)."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    (okX && mx >= 0 ? txtMarginy : txtMarginx)->setFocus();
    return false;
  }
  const QImage picture = ImageViewer1->picture();
  if (picture.isNull()) return false;
  if (chkshowprintdialog->isChecked()) {
    ImagePrintDialog dialog(&printer, this);
    // A pipe named as the output file would hold the dialog in its check.
    guardPrintFileTarget(dialog);
    // A cancelled dialog is the user's choice: nothing is said.
    if (!dialog.ask()) return false;
  }
  const auto draw = [&](QPainter &painter, int resolution, const QRectF &page) {
    const double perMm = resolution / 25.4;
    const QSizeF natural(picture.width() * resolution / 96.0, picture.height() * resolution / 96.0);
    const QRectF target = imagePrintRect(natural, QRectF(QPointF(0, 0), page.size()), mx * perMm, my * perMm,
                                         cbohoralign->currentIndex(), cbovertalign->currentIndex(), chkstretch->isChecked());
    painter.drawImage(target, picture);
    if (chkoutline->isChecked()) {
      painter.setPen(QPen(Qt::black, resolution / 100.0));
      painter.drawRect(target);
    }
  };
  // A print to a file ("Print to File (PDF)") is drawn in memory and put in
  // place whole: a full disk or a size limit leaves what was there as it
  // was, and neither the picture shown nor the file it came from is ever
  // taken over by the PDF.
  if (const QString out = printer.outputFileName(); !out.isEmpty()) {
    if (pathsReachOneFile(out, file_) || pathsReachOneFile(out, shownFile_)) {
      msgBox(QStringLiteral("This file is the picture shown:\r\n\r\n") + QDir::toNativeSeparators(out) +
                 QStringLiteral("\r\n\r\nNothing was printed. Choose another name for the PDF."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      return false;
    }
    const bool written = drawPrintFile(printer, [&](QPdfWriter &writer) {
      QPainter painter;
      if (!painter.begin(&writer)) return false;
      draw(painter, writer.resolution(), writer.pageLayout().paintRectPixels(writer.resolution()));
      return painter.end();
    }, nullptr);
    if (!written) {
      msgBox(QStringLiteral("Printing failed."), mb::OkOnly | mb::Critical, QString(), this);
      return false;
    }
    return true;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    msgBox(QStringLiteral("Printing failed."), mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  draw(painter, printer.resolution(), printer.pageLayout().paintRectPixels(printer.resolution()));
  // A page that could not be finished is no print.
  if (!painter.end()) {
    msgBox(QStringLiteral("Printing failed."), mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  return true;
}

void frmImagePrint::done(int result) {
  const TwipsRect place = placementOf(this);
  settings_.set(kPrintTop, place.top);
  settings_.set(kPrintLeft, place.left);
  settings_.set(kPrintWidth, place.width);
  settings_.set(kPrintHeight, place.height);
  QDialog::done(result);
}

void frmImagePrint::showModal(ShelverSettings &settings, const QImage &picture, const QString &file,
                              std::function<QString(const QString &)> pickImage, QWidget *parent) {
  frmImagePrint w(settings, picture, file, std::move(pickImage), parent);
  runModal(w);
}

// --- The temporary image area ---

frmImageStorage::frmImageStorage(std::function<QString()> pickTarget, QWidget *parent)
    : QDialog(parent), pickTarget_(std::move(pickTarget)) {
  setObjectName(QStringLiteral("frmImageStorage"));
  setWindowTitle(QStringLiteral("(not yet saved)"));
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  mnuPaste = menuBar->addAction(QStringLiteral("&Paste from clipboard"));
  mnuSave = menuBar->addAction(QStringLiteral("&Save to disk"));
  mnuExit = menuBar->addAction(QStringLiteral("E&xit"));
  ImageViewer1 = new ImageView(this);
  ImageViewer1->setObjectName(QStringLiteral("ImageViewer1"));
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(ImageViewer1);
  resize(640, 480);
  connect(mnuPaste, &QAction::triggered, this, &frmImageStorage::Paste);
  connect(mnuSave, &QAction::triggered, this, &frmImageStorage::SaveToDisk);
  connect(mnuExit, &QAction::triggered, this, [this] { done(QDialog::Rejected); });
}

void frmImageStorage::Paste() {
  const QImage clip = QApplication::clipboard()->image();
  if (clip.isNull()) {
    msgBox(QStringLiteral("The clipboard holds no image."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  ImageViewer1->setPicture(clip);
  showWhole(ImageViewer1);
}

bool frmImageStorage::SaveToDisk() {
  if (!ImageViewer1->hasImage()) {
    msgBox(QStringLiteral("The clipboard holds no image."), mb::OkOnly | mb::Information, QString(), this);
    return false;
  }
  const QString here = QDir::currentPath();
  QString chosen = pickTarget_ ? pickTarget_() : QString();
  QDir::setCurrent(here);
  if (chosen.isEmpty()) return false;
  // A name without an ending is written as a JPEG.
  if (!QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) {
    if (!takeJpegEnding(chosen, this)) return false;
  }
  QString error;
  // A pasted picture has no file of its own to guard.
  if (!saveTurnedImage(ImageViewer1->picture(), chosen, 90, &error, QByteArray(), false, ImageViewer1->background())) {
    msgBox(QStringLiteral("Save to disk failed\r\n\r\n") + chosen + QStringLiteral("\r\n") + error,
           mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  done(QDialog::Accepted);
  return true;
}

void frmImageStorage::showModal(std::function<QString()> pickTarget, QWidget *parent) {
  frmImageStorage w(std::move(pickTarget), parent);
  runModal(w);
}

// --- The program to edit pictures with ---

namespace {
constexpr int kCustomEditProgram = 167;
}

frmImageEditor::frmImageEditor(ShelverSettings &settings, const QString &file, std::function<QString()> pickProgram,
                               QWidget *parent)
    : QDialog(parent), settings_(settings), file_(file), pickProgram_(std::move(pickProgram)) {
  setObjectName(QStringLiteral("frmImageEditor"));
  setWindowTitle(QStringLiteral("Program to edit images with"));
  prgText1 = objectNamed(new QLineEdit(settings_.text(kCustomEditProgram), this), "prgText1");
  prgText1->setReadOnly(true);
  fileText1 = objectNamed(new QLineEdit(QFileInfo(file).fileName(), this), "fileText1");
  fileText1->setReadOnly(true);
  cmdBrowse = imageButton(this, "cmdBrowse", QStringLiteral("&Browse"));
  cmdOk = imageButton(this, "cmdOk", QStringLiteral("&Ok"));
  auto *form = new QFormLayout(this);
  form->addRow(QStringLiteral("Program"), prgText1);
  form->addRow(QStringLiteral("File to edit"), fileText1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdBrowse);
  buttons->addWidget(cmdOk);
  form->addRow(buttons);
  resize(520, 140);
  const QString program = prgText1->text().trimmed();
  const bool ready = !userProgramPath(program).isEmpty();
  cmdOk->setDefault(ready);
  (ready ? cmdOk : cmdBrowse)->setFocus();
  connect(cmdBrowse, &QPushButton::clicked, this, &frmImageEditor::Browse);
  connect(cmdOk, &QPushButton::clicked, this, &frmImageEditor::Ok);
}

void frmImageEditor::Browse() {
  const QString here = QDir::currentPath();
  const QString chosen = pickProgram_ ? pickProgram_() : QString();
  QDir::setCurrent(here);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  settings_.set(kCustomEditProgram, chosen);
  prgText1->setText(chosen);
}

void frmImageEditor::Ok() {
  // A bare name is the program on PATH, never a file of the folder listed;
  // the program and the file are two arguments, blanks in either kept; a
  // start the system refuses is said.
  startUserProgramWith(prgText1->text().trimmed(), file_);
  done(QDialog::Accepted);
}

void frmImageEditor::showModal(ShelverSettings &settings, const QString &file, std::function<QString()> pickProgram,
                               QWidget *parent) {
  frmImageEditor w(settings, file, std::move(pickProgram), parent);
  runModal(w);
}

// --- The options menu ---

frmImageClickOptions::frmImageClickOptions(QWidget *parent) : QMenu(parent) {
  setObjectName(QStringLiteral("frmImageClickOptions"));
  setTitle(QStringLiteral("&Options"));
  const char *entries[16] = {"&Next image",        "&Previous image",    "&First image",    "&Last image",
                             "Save &image",        "Save image as ...",  "R&otate image",   "Fit to &window",
                             "&Copy to clipboard", "&Crop to clipboard", "&Visual effects", "&More effects",
                             "&Delete this image", "Windows Explorer",   "SmallExplorer",   "Goto desktop"};
  for (int i = 0; i < 16; ++i) {
    QAction *a = addAction(QString::fromLatin1(entries[i]));
    if (i == 14) a->setObjectName(QStringLiteral("mnuImage_SmallExplorer"));
    connect(a, &QAction::triggered, this, [this, i] { choice_ = i + 1; });
    if (i == 3 || i == 7 || i == 9 || i == 11 || i == 12) addSeparator();
  }
}

int frmImageClickOptions::choose(const QPoint &at, QWidget *parent) {
  frmImageClickOptions menu(parent);
  menu.move(at);
  runModal(menu);
  return menu.choice();
}

// --- Information ---

QString groupedNumber(qint64 value) {
  if (value == 0) return QString();
  QString digits = QString::number(value < 0 ? -value : value);
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return value < 0 ? QLatin1Char('-') + digits : digits;
}

QStringList imageInfoLines(const QString &file, QSize size, const QString &folder) {
  const QFileInfo info(file);
  const QDateTime now = QDateTime::currentDateTime();
  return {QString(),
          QStringLiteral(" File: ") + file,
          QString(),
          QStringLiteral(" Width: ") + QString::number(size.width()),
          QStringLiteral(" Height: ") + QString::number(size.height()),
          QString(),
          QStringLiteral(" Date & time: ") + info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")),
          QStringLiteral(" File size: ") + groupedNumber(info.size()) + QStringLiteral(" bytes"),
          QString(),
          QStringLiteral(" Folder: ") + folder,
          QString(),
          QStringLiteral(" Date: ") + QLocale::c().toString(now.date(), QStringLiteral("ddd, MMM d yyyy")),
          QStringLiteral(" Time: ") + now.time().toString(QStringLiteral("hh:mm:ss"))};
}

frmImageInfo::frmImageInfo(const QStringList &lines, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmImageInfo"));
  setWindowTitle(QStringLiteral("Info on image"));
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Text1->setReadOnly(true);
  QString text;
  for (const QString &l : lines) text += l + QLatin1Char('\n');
  Text1->setPlainText(text);
  cmdOk = imageButton(this, "cmdOk", QStringLiteral("&Ok"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Text1);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  resize(480, 360);
}

void frmImageInfo::showModal(const QStringList &lines, QWidget *parent) {
  frmImageInfo w(lines, parent);
  runModal(w);
}

// --- Load from an address ---

frmImageURL::frmImageURL(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmImageURL"));
  setWindowTitle(QStringLiteral("Load from URL"));
  auto *label = new QLabel(QStringLiteral("Internet address of the image (http or https). An image shown below is taken "
                                          "with \"From clipboard\"."),
                           this);
  label->setWordWrap(true);
  txtURL = objectNamed(new QLineEdit(this), "txtURL");
  ImageViewer1 = new ImageView(this);
  ImageViewer1->setObjectName(QStringLiteral("ImageViewer1"));
  // Shown on the user's command to load from the address window.
  const QImage clip = QApplication::clipboard()->image();
  if (!clip.isNull()) {
    ImageViewer1->setPicture(clip);
    showWhole(ImageViewer1);
  }
  cmdLoad = imageButton(this, "cmdLoad", QStringLiteral("&Load image"));
  cmdFromClipboard = imageButton(this, "cmdFromClipboard", QStringLiteral("&From clipboard"));
  cmdExit = imageButton(this, "cmdExit", QStringLiteral("E&xit"));
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdLoad, cmdFromClipboard, cmdExit}) buttons->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(txtURL);
  layout->addWidget(ImageViewer1, 1);
  layout->addLayout(buttons);
  resize(560, 420);
  connect(cmdLoad, &QPushButton::clicked, this, [this] {
    answer_ = {1, txtURL->text().trimmed()};
    accept();
  });
  connect(cmdFromClipboard, &QPushButton::clicked, this, [this] {
    answer_ = {2, QApplication::clipboard()->text()};
    accept();
  });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    answer_ = {};
    reject();
  });
}

frmImageURL::Answer frmImageURL::ask(QWidget *parent) {
  frmImageURL w(parent);
  runModal(w);
  return w.answer();
}

QString refusedImageAddress(const QString &address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
    return QStringLiteral("Only internet addresses beginning with http:// or https:// are loaded:\r\n\r\n") + address;
  return QString();
}

std::optional<QImage> decodeImageBytes(const QByteArray &bytes, QString *error) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid()) {
    if (error) *error = QStringLiteral("The data is no picture that can be read.");
    return std::nullopt;
  }
  // Measured before decoding: a header may promise more pixels than fit.
  if (double(size.width()) * size.height() * 4 > double(kImageAllocationLimitMb) * 1024 * 1024) {
    if (error) *error = imageTooLargeText(QStringLiteral("(download)"), size);
    return std::nullopt;
  }
  QImage image;
  if (!reader.read(&image)) {
    if (error) *error = reader.errorString();
    return std::nullopt;
  }
  return image;
}

std::optional<QImage> fetchImage(const QString &address, QString *error, qint64 maxBytes, int timeoutMs,
                                 const QObject *stopWith) {
  const QString refused = refusedImageAddress(address);
  if (!refused.isEmpty()) {
    if (error) *error = refused;
    return std::nullopt;
  }
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(address.trimmed())};
  // Redirects stay on http and https.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(timeoutMs);
  QNetworkReply *reply = manager.get(request);
  QByteArray data;
  QString failure;
  QEventLoop loop;
  const auto stop = [&](const QString &why) {
    if (failure.isEmpty()) failure = why;
    reply->abort();
  };
  QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
    const qint64 told = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (told > maxBytes) stop(QStringLiteral("The picture is larger than %1 MB.").arg(maxBytes / (1024 * 1024)));
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    data += reply->readAll();
    if (data.size() > maxBytes) stop(QStringLiteral("The picture is larger than %1 MB.").arg(maxBytes / (1024 * 1024)));
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] { stop(QStringLiteral("The address did not answer in time.")); });
  timer.start(timeoutMs);
  // Esc gives up the download.
  class EscFilter : public QObject {
   public:
    std::function<void()> onEsc;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        onEsc();
        return true;
      }
      return false;
    }
  } esc;
  esc.onEsc = [&] { stop(QStringLiteral("Stopped.")); };
  // The window that asked may be closed while the picture comes.
  if (stopWith) QObject::connect(stopWith, &QObject::destroyed, &loop, [&] { stop(QStringLiteral("Stopped.")); });
  qApp->installEventFilter(&esc);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  if (!reply->isFinished()) loop.exec();
  QApplication::restoreOverrideCursor();
  qApp->removeEventFilter(&esc);
  if (failure.isEmpty() && reply->error() != QNetworkReply::NoError) failure = reply->errorString();
  if (failure.isEmpty()) data += reply->readAll();
  reply->deleteLater();
  if (!failure.isEmpty()) {
    if (error) *error = failure;
    return std::nullopt;
  }
  return decodeImageBytes(data, error);
}

}  // namespace vh::shelver
