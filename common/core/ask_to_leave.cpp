#include "common/core/ask_to_leave.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

frmAskToLeave::frmAskToLeave(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAskToLeave"));
  // No caption and no task-bar entry: a bare box over the program.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  lblQuestion = objectNamed(new QLabel(QStringLiteral("Do you want to leave the program?"), this), "lblQuestion");
  lblQuestion->setAlignment(Qt::AlignCenter);
  QFont big = lblQuestion->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  lblQuestion->setFont(big);
  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  cmdYes = objectNamed(new QPushButton(QStringLiteral("&Yes"), this), "cmdYes");
  cmdNo = objectNamed(new QPushButton(QStringLiteral("&No"), this), "cmdNo");
  cmdYes->setDefault(true);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdYes);
  buttons->addWidget(cmdNo);
  buttons->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblQuestion, 1);
  layout->addWidget(line);
  layout->addLayout(buttons);
  // The design's size, or what the question needs in the fonts at hand.
  const QSize needed = sizeHint();
  setFixedSize(std::max(twipsToPixels(kAskToLeaveWidthTwips), needed.width()),
               std::max(twipsToPixels(kAskToLeaveHeightTwips), needed.height()));

  connect(cmdYes, &QPushButton::clicked, this, [this] {
    answer_ = 1;
    accept();
  });
  connect(cmdNo, &QPushButton::clicked, this, [this] {
    answer_ = 0;
    reject();
  });
}

int frmAskToLeave::ask(QWidget *parent) {
  frmAskToLeave window(parent ? parent : Host::current().mainWindow());
  runModal(window);
  Host::current().DialogResult = window.answer();
  return window.answer();
}

}  // namespace vh

#include "moc_ask_to_leave.cpp"
