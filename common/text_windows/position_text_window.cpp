#include "common/text_windows/position_text_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

const QString kOffsetRole = QStringLiteral("EditorLeftOffset");
const QString kTopRole = QStringLiteral("PositionText.Top");
const QString kLeftRole = QStringLiteral("PositionText.Left");
// A kept place this close to the screen's far edge would leave the
// window out of reach.
constexpr int kEdgeTwips = 240;

}  // namespace

int steppedLeftOffset(int offset, int direction, int largest) {
  if (direction == 0) offset -= kLeftOffsetStepTwips;
  else if (direction == 1) offset += kLeftOffsetStepTwips;
  return std::clamp(offset, 0, std::max(0, largest));
}

frmSetLeftOffset::frmSetLeftOffset(LeftOffsetTarget target, QWidget *parent)
    : QDialog(parent), target_(std::move(target)) {
  setObjectName(QStringLiteral("frmSetLeftOffset"));
  setWindowTitle(QStringLiteral("Position text"));
  Host &host = Host::current();
  opening_ = offset_ = target_.current ? target_.current() : host.setting(kOffsetRole, 0).toInt();
  auto *grid = new QGridLayout(this);
  menuBar = new QMenuBar(this);
  grid->setMenuBar(menuBar);
  mnuLeft = menuBar->addAction(QStringLiteral("&Left"));
  mnuLeft->setObjectName(QStringLiteral("mnuLeft"));
  mnuright = menuBar->addAction(QStringLiteral("&Right"));
  mnuright->setObjectName(QStringLiteral("mnuright"));
  cmdMoveLeft = objectNamed(new QPushButton(QStringLiteral("&Left"), this), "cmdMoveLeft");
  cmdMoveRight = objectNamed(new QPushButton(QStringLiteral("&Right"), this), "cmdMoveRight");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  for (QPushButton *b : {cmdMoveLeft, cmdMoveRight, cmdCancel}) b->setAutoDefault(false);
  cmdAccept->setDefault(true);
  grid->addWidget(cmdMoveLeft, 0, 0);
  grid->addWidget(cmdMoveRight, 0, 1);
  grid->addWidget(cmdAccept, 1, 0);
  grid->addWidget(cmdCancel, 1, 1);
  connect(mnuLeft, &QAction::triggered, this, [this] { MoveText(0); });
  connect(mnuright, &QAction::triggered, this, [this] { MoveText(1); });
  connect(cmdMoveLeft, &QPushButton::clicked, this, [this] { MoveText(0); });
  connect(cmdMoveRight, &QPushButton::clicked, this, [this] { MoveText(1); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  adjustSize();
  const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 720);
  const int top = host.setting(kTopRole, 0).toInt(), left = host.setting(kLeftRole, 0).toInt();
  QPoint at = pos();
  if (top > 0 && top < pixelsToTwips(area.height()) - kEdgeTwips) at.setY(area.top() + twipsToPixels(top));
  if (left > 0 && left < pixelsToTwips(area.width()) - kEdgeTwips) at.setX(area.left() + twipsToPixels(left));
  move(at);
  QWidget *main = parent ? parent->window() : nullptr;
  FitFormIntoWorkArea(main ? main : this, this);
}

void frmSetLeftOffset::showModal(LeftOffsetTarget target, QWidget *parent) {
  frmSetLeftOffset w(std::move(target), parent);
  runModal(w);
}

void frmSetLeftOffset::MoveText(int direction) {
  offset_ = steppedLeftOffset(offset_, direction, target_.largest ? target_.largest() : offset_);
  Host::current().setSetting(kOffsetRole, offset_);
  if (target_.apply) target_.apply(offset_);
}

void frmSetLeftOffset::Cancel() {
  offset_ = opening_;
  Host::current().setSetting(kOffsetRole, offset_);
  if (target_.apply) target_.apply(offset_);
  close();
}

void frmSetLeftOffset::done(int result) {
  Host &host = Host::current();
  const QScreen *s = screen();
  const QPoint origin = s ? s->geometry().topLeft() : QPoint();
  host.setSetting(kTopRole, pixelsToTwips(y() - origin.y()));
  host.setSetting(kLeftRole, pixelsToTwips(x() - origin.x()));
  QDialog::done(result);
}

}  // namespace vh
