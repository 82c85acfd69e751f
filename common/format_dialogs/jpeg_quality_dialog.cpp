#include "common/format_dialogs/jpeg_quality_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vh {

frmJpgQuality::frmJpgQuality(int stored, QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("JPEG quality"));
  lstQuality = new QListWidget(this);
  for (int q = 10; q <= 100; q += 10) lstQuality->addItem(QString::number(q) + QLatin1Char('%'));
  if (stored >= 10 && stored <= 100 && stored % 10 == 0) lstQuality->setCurrentRow(stored / 10 - 1);
  cmdProceed = new QPushButton(QStringLiteral("&Procced"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdProceed->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  auto *frame = new QGroupBox(QStringLiteral("JPG quality"), this);
  auto *inFrame = new QVBoxLayout(frame);
  inFrame->addWidget(lstQuality);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstQuality, &QListWidget::itemDoubleClicked, this, [this] { Proceed(); });
  connect(lstQuality, &QListWidget::itemActivated, this, [this] { Proceed(); });
  resize(220, 300);
}

void frmJpgQuality::Proceed() {
  const int row = lstQuality->currentRow();
  if (row < 0) return;
  chosen_ = (row + 1) * 10;
  accept();
}

std::optional<int> frmJpgQuality::choose(int stored, QWidget *parent) {
  frmJpgQuality dialog(stored, parent);
  runModal(dialog);
  return dialog.chosen();
}

}  // namespace vh
