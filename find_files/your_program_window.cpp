#include "find_files/your_program_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/platform/system/units.h"
#include "find_files/hunter_picker.h"
#include "find_files/hunter_settings.h"

namespace vh::hunter {

frmSetMyProg::frmSetMyProg(HunterSettings &settings, const QString &folder, const QString &file, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmSetMyProg"));
  setWindowTitle(QStringLiteral("Set your program"));
  auto *grid = new QGridLayout(this);
  prgText1 = new QLineEdit(settings.text(line::YourProgram), this);
  prgText1->setReadOnly(true);
  lblCurrentFile = new QLabel(file, this);
  lblCurDir = new QLabel(folder, this);
  chkLoadCurrentFile = new QCheckBox(QStringLiteral("&Load current file with program ?"), this);
  chkLoadCurrentFile->setChecked(settings.number(line::YourProgram + 1) == 1);
  cmdBrowse = new QPushButton(QStringLiteral("&Browse"), this);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdOk->setDefault(true);
  grid->addWidget(new QLabel(QStringLiteral("Program"), this), 0, 0);
  grid->addWidget(prgText1, 0, 1, 1, 2);
  grid->addWidget(cmdBrowse, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Current file"), this), 1, 0);
  grid->addWidget(lblCurrentFile, 1, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Current directory"), this), 2, 0);
  grid->addWidget(lblCurDir, 2, 1, 1, 3);
  grid->addWidget(chkLoadCurrentFile, 3, 0, 1, 4);
  grid->addWidget(cmdOk, 4, 2);
  grid->addWidget(cmdCancel, 4, 3);
  grid->setColumnStretch(1, 1);
  connect(cmdBrowse, &QPushButton::clicked, this, &frmSetMyProg::Browse);
  connect(chkLoadCurrentFile, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(line::YourProgram + 1, on ? 1 : 0); });
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(twipsToPixels(7000), sizeHint().height());
}

void frmSetMyProg::Browse() {
  // The program's own picker; programs here carry no ".exe".
  const std::optional<QString> chosen =
      PickHunterFile(this, QStringLiteral("Select a program to use"), QStringLiteral("*"), settings_.text(line::YourProgram));
  if (!chosen || chosen->isEmpty()) return;
  settings_.set(line::YourProgram, *chosen);
  prgText1->setText(*chosen);
}

bool frmSetMyProg::ask(HunterSettings &settings, const QString &folder, const QString &file, QWidget *parent) {
  frmSetMyProg window(settings, folder, file, parent);
  runModal(window);
  return window.result() == QDialog::Accepted;
}

}  // namespace vh::hunter
