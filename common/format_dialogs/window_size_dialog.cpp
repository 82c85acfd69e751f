#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/window_size_place.h"

#include <QGridLayout>
#include <algorithm>
#include <iterator>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

frmWindowSize::frmWindowSize(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWindowSize"));
  setWindowTitle(QStringLiteral("Program window size"));
  Host &h = Host::current();
  lstPosition = objectNamed(new QListWidget(this), "lstPosition");
  lstPosition->addItems({QStringLiteral("Whole work area"), QStringLiteral("Left half"), QStringLiteral("Top half"),
                         QStringLiteral("Right half"), QStringLiteral("Bottom half"),
                         QStringLiteral("Centred at present size"), QStringLiteral("Full height, centred")});
  lstPosition->setCurrentRow(std::clamp(h.setting(QStringLiteral("WindowSize.Position"), 0).toInt(), 0, 6));
  lstSize = objectNamed(new QListWidget(this), "lstSize");
  for (int percent : kWindowSizePercent) lstSize->addItem(QString::number(percent) + QStringLiteral(" %"));
  lstSize->setCurrentRow(std::clamp(h.setting(QStringLiteral("WindowSize.Step")).toInt(), 0, 7));
  cmdPosition = objectNamed(new QPushButton(QStringLiteral("&Position"), this), "cmdPosition");
  cmdSize = objectNamed(new QPushButton(QStringLiteral("&Size"), this), "cmdSize");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Position"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Size of the work area"), this), 0, 1);
  grid->addWidget(lstPosition, 1, 0);
  grid->addWidget(lstSize, 1, 1);
  grid->addWidget(cmdPosition, 2, 0);
  grid->addWidget(cmdSize, 2, 1);
  grid->addWidget(cmdCancel, 3, 1);
  h.DialogResult = 0;
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  connect(cmdPosition, &QPushButton::clicked, this, [this] {
    Host &host = Host::current();
    host.setValue(QStringLiteral("WindowPositionPreset"), std::max(0, lstPosition->currentRow()));
    host.setSetting(QStringLiteral("WindowSize.Position"), std::max(0, lstPosition->currentRow()));
    host.DialogResult = 1;
    accept();
  });
  connect(cmdSize, &QPushButton::clicked, this, [this] {
    Host &host = Host::current();
    host.setSetting(QStringLiteral("WindowSize.Step"), std::max(0, lstSize->currentRow()));
    host.DialogResult = 2;
    accept();
  });
  connect(lstPosition, &QListWidget::itemDoubleClicked, cmdPosition, &QPushButton::click);
  connect(lstSize, &QListWidget::itemDoubleClicked, cmdSize, &QPushButton::click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
}

frmWindowSize::frmWindowSize(const QStringList &sizes, int chosen, QWidget *parent) : QDialog(parent), chosen_(chosen) {
  setObjectName(QStringLiteral("frmWindowSize"));
  setWindowTitle(QStringLiteral("Set screen size"));
  Host::current().DialogResult = 0;
  List1 = objectNamed(new QListWidget(this), "List1");
  List1->addItems(sizes);
  List1->setCurrentRow(std::clamp(chosen, 0, std::max(0, int(List1->count()) - 1)));
  List1->installEventFilter(this);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  for (QPushButton *b : {cmdOk, cmdCancel}) b->setAutoDefault(false);
  connect(cmdOk, &QPushButton::clicked, this, &frmWindowSize::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
  auto *grid = new QGridLayout(this);
  grid->addWidget(List1, 0, 0, 1, 3);
  grid->setColumnStretch(0, 1);
  grid->addWidget(cmdOk, 1, 1);
  grid->addWidget(cmdCancel, 1, 2);
}

void frmWindowSize::Accept() {
  chosen_ = List1 ? List1->currentRow() : chosen_;
  Host::current().DialogResult = 1;
  accept();
}

bool frmWindowSize::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmWindowSize::showModal(QWidget *parent) {
  frmWindowSize window(parent);
  runModal(window);
}

TwipsRect programWindowPlace(int result, int value, const TwipsRect &a, const TwipsRect &current) {
  // One placement rule for every program: halves are halves of the work
  // area wherever it begins.
  return windowSizePlace(result, value, QList<int>(std::begin(kWindowSizePercent), std::end(kWindowSizePercent)), a,
                         current);
}

bool PlaceByWindowSizeDialog(QWidget *window) {
  Host &h = Host::current();
  // The suite's chooser, with its placements and this rule's size steps.
  WindowSizeLists lists;
  lists.placements = screenSizePlacements();
  for (int percent : kWindowSizePercent) lists.percents << QStringLiteral("  ") + QString::number(percent) + QLatin1Char('%');
  lists.placeButton = QStringLiteral("&Size");
  lists.percentButton = QStringLiteral("&Percent");
  lists.placeChoice = h.keptValue(QStringLiteral("WindowSize.Position"), 0).toInt();
  lists.percentChoice = h.setting(QStringLiteral("WindowSize.Step"), 0).toInt();
  h.DialogResult = 0;
  frmWindowSize::showModal(lists, window);
  const int result = h.DialogResult;
  if (result == 1)
    h.keepValue(QStringLiteral("WindowSize.Position"), h.value(QStringLiteral("WindowPositionPreset")).toInt());
  if (result == 2)
    h.setSetting(QStringLiteral("WindowSize.Step"),
                 std::clamp(h.value(QStringLiteral("WindowPercentIndex")).toInt(), 0, int(std::size(kWindowSizePercent)) - 1));
  if (!window || (result != 1 && result != 2)) return false;
  const std::optional<TwipsRect> area = workAreaOf(window);
  if (!area) return false;
  window->setWindowState(Qt::WindowNoState);
  const int value = result == 1 ? h.value(QStringLiteral("WindowPositionPreset")).toInt()
                                : h.setting(QStringLiteral("WindowSize.Step"), 0).toInt();
  applyPlacement(window, programWindowPlace(result, value, *area, placementOf(window)));
  return true;
}

}  // namespace vh
