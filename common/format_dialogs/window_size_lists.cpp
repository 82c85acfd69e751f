#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "common/core/host.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/window_size_place.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {

// Enter in a list stands for its button.
class EnterClicks : public QObject {
 public:
  EnterClicks(QObject *parent, QPushButton *button) : QObject(parent), button_(button) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    button_->click();
    return true;
  }

 private:
  QPushButton *button_;
};

}  // namespace

frmWindowSize::frmWindowSize(const WindowSizeLists &lists, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWindowSize"));
  setWindowTitle(QStringLiteral("Program window size"));
  lstPosition = objectNamed(new QListWidget(this), "lstPosition");
  lstPosition->addItems(lists.placements);
  lstPosition->setCurrentRow(std::clamp(lists.placeChoice, 0, std::max(0, int(lists.placements.size()) - 1)));
  lstSize = objectNamed(new QListWidget(this), "lstSize");
  lstSize->addItems(lists.percents);
  lstSize->setCurrentRow(std::clamp(lists.percentChoice, 0, std::max(0, int(lists.percents.size()) - 1)));
  cmdPosition = objectNamed(new QPushButton(lists.placeButton, this), "cmdPosition");
  cmdSize = objectNamed(new QPushButton(lists.percentButton, this), "cmdSize");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *grid = new QGridLayout(this);
  grid->addWidget(lstPosition, 0, 0);
  grid->addWidget(lstSize, 0, 1);
  grid->addWidget(cmdPosition, 1, 0);
  grid->addWidget(cmdSize, 1, 1);
  grid->addWidget(cmdCancel, 2, 1);
  Host::current().DialogResult = 0;
  connect(cmdPosition, &QPushButton::clicked, this, [this] {
    Host &host = Host::current();
    host.setValue(QStringLiteral("WindowPositionPreset"), std::max(0, lstPosition->currentRow()));
    host.DialogResult = 1;
    accept();
  });
  connect(cmdSize, &QPushButton::clicked, this, [this] {
    Host &host = Host::current();
    host.setValue(QStringLiteral("WindowPercentIndex"), std::max(0, lstSize->currentRow()));
    host.DialogResult = 2;
    accept();
  });
  connect(lstPosition, &QListWidget::itemDoubleClicked, cmdPosition, &QPushButton::click);
  connect(lstSize, &QListWidget::itemDoubleClicked, cmdSize, &QPushButton::click);
  lstPosition->installEventFilter(new EnterClicks(this, cmdPosition));
  lstSize->installEventFilter(new EnterClicks(this, cmdSize));
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
}

void frmWindowSize::showModal(const WindowSizeLists &lists, QWidget *parent) {
  frmWindowSize window(lists, parent);
  runModal(window);
}

TwipsRect windowSizePlace(int result, int index, const QList<int> &percents, const TwipsRect &a,
                          const TwipsRect &current) {
  if (result == 2) {
    const int percent = percents.isEmpty() ? 100 : percents[std::clamp(index, 0, int(percents.size()) - 1)];
    TwipsRect r{0, 0, a.width * percent / 100, a.height * percent / 100};
    r.top = (a.height - r.height) / 2 + a.top;
    r.left = (a.width - r.width) / 2 + a.left;
    return r;
  }
  // The halves are halves of the work area, wherever it begins.
  const int halfWidth = a.width / 2, halfHeight = a.height / 2;
  switch (index) {
    case 1: return {a.left, a.top, halfWidth, a.height};
    case 2: return {a.left, a.top, a.width, halfHeight};
    case 3: return {a.left + halfWidth, a.top, a.width - halfWidth, a.height};
    case 4: return {a.left, a.top + halfHeight, a.width, a.height - halfHeight};
    case 5: return {(a.width - current.width) / 2 + a.left, (a.height - current.height) / 2 + a.top, current.width,
                    current.height};
    case 6: return {(a.width - current.width) / 2 + a.left, a.top, current.width, a.height};
    default: return a;
  }
}

}  // namespace vh
