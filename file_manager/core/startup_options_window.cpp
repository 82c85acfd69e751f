#include "file_manager/core/startup_options_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

frmStartupOptions::frmStartupOptions(ShelverSettings &settings, QWidget *parent)
    : QDialog(parent), settings_(settings), opened_(settings.number(line::StartupWindow)) {
  setObjectName(QStringLiteral("frmStartupOptions"));
  setWindowTitle(QStringLiteral("Startup options"));
  auto *column = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Choose a startup option:"), this);
  column->addWidget(Label1);
  auto *frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto *options = new QVBoxLayout(frame);
  auto *group = new QButtonGroup(this);
  const char *captions[] = {"None of the above", "Current files", "Topical list", "Favourite locations",
                            "Show recent files"};
  for (int i = 0; i < 5; ++i) {
    Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
    Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    group->addButton(Option1[i], i);
    options->addWidget(Option1[i]);
  }
  // A value no button stands for leaves every button clear.
  if (opened_ >= 0 && opened_ <= 4) Option1[opened_]->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, [this](int id) { settings_.set(line::StartupWindow, id); });
  column->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  column->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, &frmStartupOptions::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &frmStartupOptions::Cancel);
}

void frmStartupOptions::showModal(ShelverSettings &settings, QWidget *parent) {
  frmStartupOptions window(settings, parent);
  runModal(window);
}

void frmStartupOptions::Accept() { accept(); }

void frmStartupOptions::Cancel() {
  settings_.set(line::StartupWindow, opened_);
  reject();
}

}  // namespace vh::shelver
