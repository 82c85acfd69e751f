#include "common/database_windows/cell_size_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/database_windows/export_dialogs.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmResize::frmResize(int height, int width, QWidget *parent) : QDialog(parent), heightStep(height), widthStep(width) {
  setObjectName(QStringLiteral("frmResize"));
  setWindowTitle(QStringLiteral("Resize cells"));
  auto fill = [this](const QString &title, const QStringList &captions, int step, QList<QRadioButton *> *options) {
    auto *frame = new QGroupBox(title, this);
    auto *group = new QButtonGroup(frame);
    auto *layout = new QVBoxLayout(frame);
    for (int i = 0; i < captions.size(); ++i) {
      auto *o = new QRadioButton(captions[i], frame);
      group->addButton(o);
      o->setChecked(i == step);
      layout->addWidget(o);
      options->push_back(o);
    }
    return frame;
  };
  auto *frames = new QHBoxLayout;
  frames->addWidget(fill(QStringLiteral("Row height"), {"Small ", "Standard", "Medium", "Large"}, height, &optHeight));
  frames->addWidget(fill(QStringLiteral("Column width"),
                         {"Small", "Standard", "Medium", "Large", "Very large", "Extra large"}, width, &optWidth));
  cmdOk = objectNamed(new QPushButton(QStringLiteral("Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdOk->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < optHeight.size(); ++i)
      if (optHeight[i]->isChecked()) heightStep = i;
    for (int i = 0; i < optWidth.size(); ++i)
      if (optWidth[i]->isChecked()) widthStep = i;
    accepted = true;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  PlaceDatabaseDialog(this, parent);
}

bool frmResize::showModal(int *height, int *width, QWidget *parent) {
  frmResize dialog(*height, *width, parent);
  runModal(dialog);
  if (!dialog.accepted) return false;
  *height = dialog.heightStep;
  *width = dialog.widthStep;
  return true;
}

}  // namespace vh
