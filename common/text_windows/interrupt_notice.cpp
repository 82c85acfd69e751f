#include "common/text_windows/interrupt_notice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
constexpr int kIconSize = 32;
}  // namespace

frmInterrupt::frmInterrupt(QWidget *parent, const QString &text) : QDialog(parent) {
  setObjectName(QStringLiteral("frmInterrupt"));
  setWindowTitle(QStringLiteral("Notification"));
  // The stopped work may have left the hourglass on; its stop request is
  // answered.
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  Host::current().setValue(QStringLiteral("BreakKey"), 0);

  auto *icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize, kIconSize));
  lblMessage = objectNamed(new QLabel(text, this), "lblMessage");
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSize(12);
  lblMessage->setFont(font);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);

  lblFinds = objectNamed(new QLabel(this), "lblFinds");
  lblFinds->hide();
  auto *texts = new QVBoxLayout;
  texts->addWidget(lblMessage);
  texts->addWidget(lblFinds);
  auto *row = new QHBoxLayout;
  row->addWidget(icon);
  row->addLayout(texts, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  fitToText();
}

void frmInterrupt::fitToText() {
  // The notice has the suite's size unless a program's wording needs more;
  // a wording wider than the screen is wrapped instead.  The texts are
  // measured themselves: a layout not shown yet keeps the sizes of the
  // texts it was built with, and a style sheet gives its fonts only once
  // the texts are polished.
  ensurePolished();
  const QMargins margins = layout()->contentsMargins();
  int spacing = layout()->spacing();
  if (spacing < 0) spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
  const int fixedPart = margins.left() + margins.right() + kIconSize + 2 * std::max(spacing, 6);
  int textWidth = lblMessage->sizeHint().width();
  if (!lblFinds->isHidden()) textWidth = std::max(textWidth, lblFinds->sizeHint().width());
  QSize size(std::max(twipsToPixels(kInterruptWidthTwips), fixedPart + textWidth), twipsToPixels(kInterruptHeightTwips));
  size = size.expandedTo(sizeHint());
  const int widest = WidestNoticeWidth(parentWidget());
  if (widest > 0 && size.width() > widest) {
    lblMessage->setWordWrap(true);
    size.setWidth(widest);
    const int textHeight = lblMessage->heightForWidth(size.width() - fixedPart);
    size.setHeight(std::max(size.height(), textHeight + lblFinds->sizeHint().height() + cmdOk->sizeHint().height() +
                                               margins.top() + margins.bottom() + 3 * std::max(spacing, 6)));
  }
  setFixedSize(size);
}

void frmInterrupt::showNotice(QWidget *parent, const QString &text) {
  frmInterrupt window(parent ? parent : Host::current().mainWindow(), text);
  window.run();
}

}  // namespace vh

#include "moc_interrupt_notice.cpp"
