#include "common/format_dialogs/window_size_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmWindowSize::frmWindowSize(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWindowSize"));
  setWindowTitle(QStringLiteral("Program window size"));
  Host &h = Host::current();
  lstPosition = objectNamed(new QListWidget(this), "lstPosition");
  lstPosition->addItems({QStringLiteral("Whole work area"), QStringLiteral("Left half"), QStringLiteral("Top half"),
                         QStringLiteral("Right half"), QStringLiteral("Bottom half"),
                         QStringLiteral("Centred at present size"), QStringLiteral("Full height, centred")});
  lstPosition->setCurrentRow(0);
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

void frmWindowSize::showModal(QWidget *parent) {
  frmWindowSize window(parent);
  runModal(window);
}

}  // namespace vh
