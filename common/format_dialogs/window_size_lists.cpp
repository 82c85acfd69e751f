#include <QCheckBox>
#include <QLabel>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/window_size_place.h"
#include "common/platform/system/object_names.h"
#include "common/text_windows/text_format_helpers.h"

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
  setWindowTitle(lists.caption);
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
  lblChoose = objectNamed(new QLabel(QStringLiteral("Choose size or percent of screen"), this), "lblChoose");
  grid->addWidget(lblChoose, 0, 0, 1, 2);
  grid->addWidget(lstPosition, 1, 0);
  grid->addWidget(lstSize, 1, 1);
  grid->addWidget(cmdPosition, 2, 0);
  grid->addWidget(cmdSize, 2, 1);
  grid->addWidget(cmdCancel, 3, 1);
  if (lists.textOptions) {
    chkMaxHeight = objectNamed(new QCheckBox(QStringLiteral("Always use max. height"), this), "chkMaxHeight");
    chkCentreText = objectNamed(new QCheckBox(QStringLiteral("Also centre text"), this), "chkCentreText");
    chkMaxHeight->setChecked(lists.maxHeight);
    chkCentreText->setChecked(lists.centreText);
    grid->addWidget(chkMaxHeight, 4, 0, 1, 2);
    grid->addWidget(chkCentreText, 5, 0, 1, 2);
  }
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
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
    if (chkMaxHeight) {
      host.setValue(QStringLiteral("ScreenSizeMaxHeight"), chkMaxHeight->isChecked() ? 1 : 0);
      host.setValue(QStringLiteral("ScreenSizeCentreText"), chkCentreText->isChecked() ? 1 : 0);
    }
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
  ScreenSizeChoice choice;
  choice.kind = result == 2 ? 2 : 1;
  choice.placement = index;
  if (result == 2) choice.percent = percents.isEmpty() ? 100 : percents[std::clamp(index, 0, int(percents.size()) - 1)];
  return screenSizeChoicePlace(choice, current, a).value_or(a);
}

void ShowScreenSizeChooser(const ScreenSizeChooserForm &form, QWidget *parent) {
  Host &host = Host::current();
  WindowSizeLists lists;
  lists.caption = form.caption;
  lists.placements = screenSizePlacements();
  if (form.standardSize) lists.placements << QStringLiteral(" Standard program size");
  for (int p : form.percents) lists.percents << QStringLiteral("  ") + QString::number(p) + QLatin1Char('%');
  lists.placeButton = QStringLiteral("&Size");
  lists.percentButton = QStringLiteral("&Percent");
  lists.placeChoice = host.keptValue(QStringLiteral("WindowSize.Position"), 0).toInt();
  lists.percentChoice = host.keptValue(QStringLiteral("WindowSize.Step"), 0).toInt();
  lists.textOptions = form.textOptions;
  lists.maxHeight = host.value(QStringLiteral("ScreenSizeMaxHeight"), 0).toInt() == 1;
  lists.centreText = host.value(QStringLiteral("ScreenSizeCentreText"), 0).toInt() == 1;
  host.DialogResult = 0;
  frmWindowSize::showModal(lists, parent);
  const int result = host.DialogResult;
  host.setValue(QStringLiteral("ScreenSizeKind"), result == 1 || result == 2 ? result : 0);
  if (result == 1) {
    const int index = host.value(QStringLiteral("WindowPositionPreset")).toInt();
    host.keepValue(QStringLiteral("WindowSize.Position"), index);
    host.setValue(QStringLiteral("ScreenSizePlacement"), index);
  } else if (result == 2) {
    const int index = std::clamp(host.value(QStringLiteral("WindowPercentIndex")).toInt(), 0,
                                 std::max(0, int(form.percents.size()) - 1));
    host.keepValue(QStringLiteral("WindowSize.Step"), index);
    host.setValue(QStringLiteral("ScreenSizePercent"), form.percents.value(index));
  }
}

}  // namespace vh
