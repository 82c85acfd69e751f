#include "html_editor/frame/picture_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/image_view.h"

namespace vh::pagewright {

frmViewImage::frmViewImage(const QString &path, QWidget *parent) : QDialog(parent), path_(path) {
  setObjectName(QStringLiteral("frmViewImage"));
  setWindowTitle(QStringLiteral("File: ") + path +
                 QStringLiteral("  ( F12 = Stretch Image;  F8 = Toggle window fit;  F4 = Copy to clipboard )"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menuBar = new QMenuBar(this);
  mnuExit = menuBar->addAction(QStringLiteral("E&xit"));
  mnuFitToWindow = menuBar->addAction(QStringLiteral("&Fit to window"));
  mnuStretch = menuBar->addAction(QStringLiteral("&Stretch image"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuFitToWindow->setObjectName(QStringLiteral("mnuFitToWindow"));
  mnuStretch->setObjectName(QStringLiteral("mnuStretch"));
  layout->setMenuBar(menuBar);
  imgPicture = new ImageView(this);
  imgPicture->setObjectName(QStringLiteral("imgPicture"));
  layout->addWidget(imgPicture);
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);
  connect(mnuFitToWindow, &QAction::triggered, this, [this] { ToggleFitMode(); });
  connect(mnuStretch, &QAction::triggered, this, [this] { ToggleStretch(); });
  imgPicture->installEventFilter(this);
  imgPicture->viewport()->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  if (QWidget *main = Host::current().mainWindow())
    setGeometry(main->geometry());
  else
    resize(800, 600);
  loaded_ = !path.isEmpty() && imgPicture->load(path);
  apply();
  // A header that reads says nothing of the pixels after it (a file cut
  // short): the picture is decoded now, at the size it is shown, so that a
  // file that cannot be shown is named instead of an empty window.
  layout->activate();
  if (loaded_ && imgPicture->shownPicture().isNull()) loaded_ = false;
}

QString frmViewImage::loadError() const {
  return loadPictureErrorText(path_, imgPicture->lastError());
}

void frmViewImage::showModal(const QString &path, QWidget *parent) {
  if (path.isEmpty()) return;
  frmViewImage window(path, parent);
  if (!window.loaded()) {
    msgBox(window.loadError(), mb::OkOnly | mb::Exclamation);
    return;
  }
  runModal(window);
}

void frmViewImage::apply() {
  // The bars show exactly in scroll mode, whether or not there is more to see.
  const Qt::ScrollBarPolicy bars = scrollMode_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  imgPicture->setHorizontalScrollBarPolicy(bars);
  imgPicture->setVerticalScrollBarPolicy(bars);
  if (scrollMode_) {
    imgPicture->setMode(ImageView::Normal);
    return;
  }
  switch (look_) {
    case Look::Fitted: imgPicture->setMode(ImageView::FitWindow); break;
    case Look::Natural: imgPicture->setMode(ImageView::Normal); break;
    case Look::Stretched: imgPicture->setMode(ImageView::Stretch); break;
  }
}

void frmViewImage::ToggleStretch() {
  // A fitted or stretched picture goes to its own size, centred; from its
  // own size it is stretched over the window.
  look_ = look_ == Look::Natural ? Look::Stretched : Look::Natural;
  scrollMode_ = false;
  apply();
}

void frmViewImage::ToggleFitMode() {
  scrollMode_ = !scrollMode_;
  if (!scrollMode_) look_ = Look::Fitted;
  apply();
}

void frmViewImage::CopyImageToClipboard() {
  // Whatever the file's ending: every picture shown can be copied.
  const QImage picture = imgPicture->picture();
  if (picture.isNull()) {
    msgBox(loadPictureErrorText(path_, imgPicture->lastError()), mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setImage(picture);
  msgBox(QStringLiteral("Image deposited in clipboard.\r\n\r\nPress Ctrl-V or use the \"Paste\" option to retrieve."),
         mb::OkOnly | mb::Information);
}

bool frmViewImage::handleKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool modified = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (key == Qt::Key_F12) {
    ToggleStretch();
    return true;
  }
  // A modifier pressed alone must not close the window before its key comes.
  if (modified || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
    return true;
  if (key == Qt::Key_F8)
    ToggleFitMode();
  else if (key == Qt::Key_F4)
    CopyImageToClipboard();
  else
    reject();
  return true;
}

void frmViewImage::keyPressEvent(QKeyEvent *event) {
  if (handleKey(event->key(), event->modifiers())) event->accept();
}

void frmViewImage::mousePressEvent(QMouseEvent *event) {
  event->accept();
  reject();
}

bool frmViewImage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == imgPicture || watched == imgPicture->viewport()) {
    if (event->type() == QEvent::KeyPress) {
      auto *key = static_cast<QKeyEvent *>(event);
      return handleKey(key->key(), key->modifiers());
    }
    if (event->type() == QEvent::MouseButtonPress && watched == imgPicture->viewport()) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::pagewright
