#include "common/file_dialogs/lister_program_window.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"

namespace vh {

namespace {
const QString kProgram = QStringLiteral("ListerProgram");
const QString kExtension = QStringLiteral("ListerExtension");
}  // namespace

frmListerProgram::frmListerProgram(QWidget *parent, bool textTool)
    : frmListerProgram(parent, textTool ? ListerForm::TextTool : ListerForm::Plain) {}

frmListerProgram::frmListerProgram(QWidget *parent, ListerForm form) : QDialog(parent), form_(form) {
  const bool textTool = form_ == ListerForm::TextTool;
  const bool capitals = form_ != ListerForm::Plain;
  setObjectName(QStringLiteral("frmListerProgram"));
  setWindowTitle(textTool ? QStringLiteral("Set customised program and extension")
                           : QStringLiteral("Set program and extension"));
  Host &h = Host::current();
  auto *layout = new QVBoxLayout(this);
  auto *boxes = new QGridLayout;
  txtProgram = new QLineEdit(h.value(kProgram).toString(), this);
  txtProgram->setObjectName(QStringLiteral("txtProgram"));
  txtProgram->setReadOnly(true);
  txtExtension = new QLineEdit(capitals ? h.value(kExtension).toString().toUpper() : h.value(kExtension).toString(), this);
  txtExtension->setObjectName(QStringLiteral("txtExtension"));
  boxes->addWidget(new QLabel(QStringLiteral("Program to load"), this), 0, 0);
  boxes->addWidget(txtProgram, 0, 1);
  boxes->addWidget(new QLabel(QStringLiteral("Extension of files "), this), 1, 0);
  boxes->addWidget(txtExtension, 1, 1);
  if (textTool) boxes->addWidget(new QLabel(QStringLiteral("Only enter the letters"), this), 1, 2);
  boxes->setColumnStretch(1, 1);
  layout->addLayout(boxes);
  auto *buttons = new QHBoxLayout;
  cmdSetProgram = new QPushButton(QStringLiteral("&Set program"), this);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  buttons->addStretch(1);
  for (QPushButton *b : {cmdSetProgram, cmdOk}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(cmdSetProgram, &QPushButton::clicked, this, &frmListerProgram::SetProgram);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(txtExtension, &QLineEdit::textEdited, this,
          [](const QString &text) { Host::current().setValue(kExtension, text.trimmed().toUpper()); });
  resize(520, sizeHint().height());
  ApplyWindowStyle(this);
  CentreFormOnScreen(this, parent);
}

void frmListerProgram::showModal(QWidget *parent, bool textTool) {
  frmListerProgram w(parent, textTool);
  runModal(w);
}

void frmListerProgram::showModal(QWidget *parent, ListerForm form) {
  frmListerProgram w(parent, form);
  runModal(w);
}

void frmListerProgram::SetProgram() {
  const QString before = QDir::currentPath();
  FileDialogRequest request;
  request.title = (form_ != ListerForm::Plain ? QStringLiteral("Get program to load files with extension: ")
                             : QStringLiteral("Program for files in ")) +
                  Host::current().value(kExtension).toString();
  // Programs here have no extension of their own: the dialog lists the
  // files that can be run.
  request.filters = {QStringLiteral("Programs (*)")};
  request.executablesOnly = true;
  const std::optional<QString> chosen = ChooseSettingsPath(request);
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return;
  Host::current().setValue(kProgram, *chosen);
  txtProgram->setText(*chosen);
}

}  // namespace vh
