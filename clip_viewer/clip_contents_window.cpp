#include "clip_viewer/clip_contents_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/custom_clipboard.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh::snipwatch {

namespace {

const QString kPlaceRole = QStringLiteral("ClipFormatsWindow");

QPointer<frmShowClip> &openWindow() {
  static QPointer<frmShowClip> window;
  return window;
}

}  // namespace

frmShowClip::frmShowClip(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowClip"));
  setWindowTitle(QStringLiteral(" Current contents of Windows clipboard "));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  auto *bar = new QMenuBar(this);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  mnuSelectAll = bar->addAction(QStringLiteral("&Select all"));
  mnuCopy = bar->addAction(QStringLiteral("&Copy"));
  auto button = [this](QPushButton *&b, const char *name, const QString &caption, const QString &tip) {
    b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
  };
  button(cmdExit, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit"));
  button(cmdSelectAll, "cmdSelectAll", QStringLiteral("Select all"), QStringLiteral("Select all"));
  button(cmdCopy, "cmdCopy", QStringLiteral("Copy"), QStringLiteral("Copy text to Windows clipboard"));
  lblFormat = objectNamed(new QLabel(this), "lblFormat");
  lblFormat->setAlignment(Qt::AlignCenter);
  Frame1 = objectNamed(new QFrame(this), "Frame1");
  Frame1->setFrameShape(QFrame::StyledPanel);
  txtView = objectNamed(new TextControl(Frame1), "txtView");
  picView = objectNamed(new QLabel(Frame1), "picView");
  picView->setScaledContents(true);
  picView->setFrameShape(QFrame::Box);
  picView->hide();
  auto *inner = new QVBoxLayout(Frame1);
  inner->addWidget(txtView);
  inner->addWidget(picView);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdExit);
  buttons->addWidget(cmdSelectAll);
  buttons->addWidget(cmdCopy);
  buttons->addWidget(lblFormat, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(buttons);
  layout->addWidget(Frame1, 1);

  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSelectAll, &QPushButton::clicked, this, &frmShowClip::SelectAll);
  connect(cmdCopy, &QPushButton::clicked, this, &frmShowClip::Copy);
  connect(mnuExit, &QAction::triggered, cmdExit, &QPushButton::click);
  connect(mnuSelectAll, &QAction::triggered, cmdSelectAll, &QPushButton::click);
  connect(mnuCopy, &QAction::triggered, cmdCopy, &QPushButton::click);
  connect(txtView, &TextControl::KeyDown, this, [this](int &key, int &shift) {
    if (shift != 2) return;
    if (key == 65 /* A */) {
      SelectAll();
      key = 0;
    } else if (key == 67 /* C */ && txtView->selLength() > 0) {
      Copy();
      key = 0;
    }
  });

  resize(twipsToPixels(8370), twipsToPixels(9090));
  restoreWindowPlacement(this, kPlaceRole, parent);
  fill();
}

frmShowClip::~frmShowClip() = default;

void frmShowClip::fill() {
  const QMimeData *data = QApplication::clipboard()->mimeData();
  const ClipboardKinds kinds = clipboardKinds(data);
  auto showText = [this] {
    txtView->show();
    picView->hide();
  };
  if (kinds.rtf) {
    lblFormat->setText(QStringLiteral("RTF text"));
    txtView->setText(QString());
    txtView->setRtfSelText(rtfOf(*data));
    showText();
  } else if (kinds.text) {
    lblFormat->setText(QStringLiteral("plain text"));
    txtView->setText(data->text());
    showText();
  } else if (kinds.image) {
    lblFormat->setText(QStringLiteral("image"));
    txtView->hide();
    picView->setPixmap(QPixmap::fromImage(qvariant_cast<QImage>(data->imageData())));
    picView->show();
  } else if (kinds.fileList) {
    lblFormat->setText(QStringLiteral("file/folder names"));
    showText();
    cCustomClipboard clipboard;
    try {
      if (clipboard.ClipboardOpen(this)) {
        QStringList files;
        int count = 0;
        if (clipboard.GetFileList(files, count)) {
          QString names;
          for (const QString &f : files) names += f + QStringLiteral("\r\n");
          txtView->setText(names);
        }
      }
    } catch (const ClipboardError &) {
      // The view stays empty; the label already names the kind.
    }
    clipboard.ClipboardClose();
  }
}

void frmShowClip::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  txtView->setSelStart(0);
}

void frmShowClip::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // Each return to the window, from the main window beside it too, starts
  // at the top with nothing selected.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtView->setSelStart(0);
}

void frmShowClip::SelectAll() {
  txtView->setSelStart(0);
  txtView->setSelLength(txtView->textLength());
}

void frmShowClip::Copy() {
  const ClipboardKinds now = clipboardKinds(QApplication::clipboard()->mimeData());
  if (!now.rtf && !now.text && !now.fileList) {
    msgBox(QStringLiteral("This option only works with text display."), mb::OkOnly + mb::Information, QString(), this);
    return;
  }
  if (txtView->selLength() == 0) {
    msgBox(QStringLiteral("No text selected."), mb::OkOnly + mb::Information, QString(), this);
    return;
  }
  auto *out = new QMimeData;
  out->setData(QStringLiteral("text/rtf"), txtView->rtfSelText());
  QApplication::clipboard()->setMimeData(out);
}

void frmShowClip::keepPlace() { saveWindowPlacement(this, kPlaceRole); }

void frmShowClip::done(int result) {
  keepPlace();
  QDialog::done(result);
}

void frmShowClip::closeEvent(QCloseEvent *event) {
  keepPlace();
  QDialog::closeEvent(event);
}

frmShowClip *frmShowClip::showBeside(QWidget *owner) {
  if (frmShowClip *open = openWindow()) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto *window = new frmShowClip(owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  openWindow() = window;
  window->show();
  return window;
}

void frmShowClip::showModalOver(QWidget *owner) {
  frmShowClip window(owner);
  runModal(window);
}

}  // namespace vh::snipwatch
