#include "common/core/loaded_files_size_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {
const QString kSizeStep = QStringLiteral("LoadedFiles.SizeStep");
}

frmLoadedFilesWinPosition::frmLoadedFilesWinPosition(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLoadedFilesWinPosition"));
  setWindowTitle(QStringLiteral("Size of file window"));
  lstValues = objectNamed(new QListWidget(this), "lstValues");
  lstValues->addItems({QStringLiteral("10%"), QStringLiteral("15%"), QStringLiteral("20%"), QStringLiteral("25%"),
                       QStringLiteral("30%"), QStringLiteral("35%"), QStringLiteral("40%"), QStringLiteral("50%")});
  lstValues->setCurrentRow(std::clamp(Host::current().setting(kSizeStep).toInt(), 0, 7));
  cmdPresetSize = objectNamed(new QPushButton(QStringLiteral("&Set size"), this), "cmdPresetSize");
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Size of file window"), this));
  layout->addWidget(lstValues, 1);
  layout->addWidget(cmdPresetSize);
  connect(cmdPresetSize, &QPushButton::clicked, this, &frmLoadedFilesWinPosition::PresetSize);
  connect(lstValues, &QListWidget::itemDoubleClicked, this, &frmLoadedFilesWinPosition::PresetSize);
  lstValues->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  lstValues->setFocus();
  ApplyWindowStyle(this);
}

void frmLoadedFilesWinPosition::showModal(QWidget *parent) {
  frmLoadedFilesWinPosition window(parent);
  runModal(window);
}

void frmLoadedFilesWinPosition::PresetSize() {
  Host::current().setSetting(kSizeStep, std::max(0, lstValues->currentRow()));
  accept();
}

bool frmLoadedFilesWinPosition::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstValues && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      PresetSize();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
