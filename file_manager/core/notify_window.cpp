#include "file_manager/core/notify_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/interrupt_notice.h"

namespace vh::shelver {

namespace {
const QString kSpacePattern = QStringLiteral("###,###,###");
// The width the notice asks for: wide enough for a drive's three numbers
// and a folder path of some depth, never wider than the screen it opens on.
constexpr int kNoticeWidthTwips = 9000;
}  // namespace

QString notifyCaption(const NotifyDrive &drive) {
  return QStringLiteral("Label: ") + drive.label + QStringLiteral("  |  Type: ") + drive.typeText;
}

QString notifySpaceText(const NotifyDrive &drive) {
  return QStringLiteral("Total space  ") + formatNumber(double(drive.totalBytes), kSpacePattern) +
         QStringLiteral("  |  Used by files  ") + formatNumber(double(drive.totalBytes - drive.freeBytes), kSpacePattern) +
         QStringLiteral("  |  Remaining  ") + formatNumber(double(drive.freeBytes), kSpacePattern);
}

frmNotify::frmNotify(const NotifyDrive &drive, int &escapeRequest, QWidget *parent)
    : QDialog(parent), escapeRequest_(escapeRequest) {
  setObjectName(QStringLiteral("frmNotify"));
  setWindowTitle(notifyCaption(drive));
  setModal(false);
  Txt1 = objectNamed(new QLabel(notifySpaceText(drive), this), "Txt1");
  ThisTxt = objectNamed(new QLabel(this), "ThisTxt");
  ThisDirectory = objectNamed(new QLabel(this), "ThisDirectory");
  for (QLabel *label : {Txt1, ThisTxt, ThisDirectory}) label->setTextFormat(Qt::PlainText);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Txt1);
  layout->addWidget(ThisTxt);
  layout->addWidget(ThisDirectory);

  int width = twipsToPixels(kNoticeWidthTwips);
  if (const int widest = WidestNoticeWidth(parent); widest > 0) width = std::min(width, widest);
  width = std::max(width, Txt1->sizeHint().width() + 2 * layout->contentsMargins().left());
  setFixedWidth(width);
  ApplyWindowStyle(this);
}

void frmNotify::setFitted(QLabel *label, const QString &text) {
  label->setToolTip(text);
  const int room = width() - layout()->contentsMargins().left() - layout()->contentsMargins().right();
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
}

void frmNotify::setTask(const QString &text) { setFitted(ThisTxt, text); }

void frmNotify::setFolder(const QString &folder) { setFitted(ThisDirectory, folder); }

void frmNotify::showNotice() {
  adjustSize();
  CentreFormOverWindow(this, parentWidget());
  show();
  KeepFrameInsideWorkAreaOnceShown(this);
  raise();
  activateWindow();
  setFocus();
}

void frmNotify::keyPressEvent(QKeyEvent *event) {
  event->accept();
  if (event->key() != Qt::Key_Escape || escapeRequest_ == kEscapeRequested) return;
  frmInterrupt::showNotice(this, kShelverCancelNotice);
  escapeRequest_ = kEscapeRequested;
}

void frmNotify::closeEvent(QCloseEvent *event) {
  // Closed by its frame while the operation runs: the operation hides it
  // when it ends.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace vh::shelver
