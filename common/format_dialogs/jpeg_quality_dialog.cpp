#include "common/format_dialogs/jpeg_quality_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/message_box.h"

namespace vh {

frmJpgQuality::frmJpgQuality(int stored, QWidget *parent) : QDialog(parent), stored_(stored) {
  setObjectName(QStringLiteral("frmJpgQuality"));
  setWindowTitle(QStringLiteral("JPEG quality"));
  lstQuality = new QListWidget(this);
  lstQuality->setObjectName(QStringLiteral("lstJPEGQuality"));
  for (int q = 10; q <= 100; q += 10) lstQuality->addItem(QString::number(q) + QLatin1Char('%'));
  if (stored >= 10 && stored <= 100 && stored % 10 == 0) lstQuality->setCurrentRow(stored / 10 - 1);
  cmdProceed = new QPushButton(QStringLiteral("&Procced"), this);
  cmdProceed->setObjectName(QStringLiteral("cmdClose"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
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
  // The entry chosen is the selected one: a list that has the focus marks
  // its first entry current without anyone choosing it.
  const QList<QListWidgetItem *> chosenItems = lstQuality->selectedItems();
  const int row = chosenItems.isEmpty() ? -1 : lstQuality->row(chosenItems.first());
  if (row >= 0) {
    chosen_ = (row + 1) * 10;
  } else if (stored_ >= 1 && stored_ <= 100) {
    chosen_ = stored_;
  } else {
    msgBox(QStringLiteral("Please choose a JPEG quality from the list."), mb::OkOnly | mb::Exclamation, QString(), this);
    lstQuality->setFocus();
    return;
  }
  accept();
}

std::optional<int> frmJpgQuality::choose(int stored, QWidget *parent) {
  frmJpgQuality dialog(stored, parent);
  runModal(dialog);
  return dialog.chosen();
}

}  // namespace vh
