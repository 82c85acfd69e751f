#include "common/file_dialogs/get_password_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {
namespace {

qsizetype lastSeparator(const QString &path) {
  return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

}  // namespace

QString passwordFileName(const QString &path) { return path.mid(lastSeparator(path) + 1); }

QString passwordFileFolder(const QString &path) {
  const qsizetype at = lastSeparator(path);
  return at < 0 ? QString() : path.left(at);
}

frmGetPassword::frmGetPassword(const QString &file, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGetPassword"));
  setWindowTitle(QStringLiteral("Enter  password"));
  auto *grid = new QGridLayout(this);
  auto label = [this, grid](const char *text, int row) {
    grid->addWidget(new QLabel(QString::fromLatin1(text), this), row, 0);
  };
  auto box = [this](const char *name) {
    auto *b = objectNamed(new QLineEdit(this), name);
    return b;
  };
  label("File:", 0);
  txtFileName = box("txtFileName");
  txtFileName->setReadOnly(true);
  grid->addWidget(txtFileName, 0, 1);
  label("Path:", 1);
  txtPath = box("txtPath");
  txtPath->setReadOnly(true);
  grid->addWidget(txtPath, 1, 1);
  label("Password:", 2);
  txtGetPassword = box("txtGetPassword");
  txtGetPassword->setEchoMode(QLineEdit::Password);
  grid->addWidget(txtGetPassword, 2, 1);
  lblGetSet = objectNamed(
      new QLabel(QStringLiteral("The above file seems to require a password. Please enter this to open it."), this),
      "lblGetSet");
  lblGetSet->setWordWrap(true);
  grid->addWidget(lblGetSet, 3, 0, 1, 2);
  auto *row = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdExit");
  cmdProceed->setDefault(true);
  cmdExit->setAutoDefault(false);
  row->addStretch(1);
  row->addWidget(cmdProceed);
  row->addWidget(cmdExit);
  grid->addLayout(row, 4, 0, 1, 2);
  connect(cmdProceed, &QPushButton::clicked, this, &frmGetPassword::Proceed);
  connect(cmdExit, &QPushButton::clicked, this, &frmGetPassword::Cancel);

  txtFileName->setText(passwordFileName(file));
  txtPath->setText(passwordFileFolder(file));
  txtGetPassword->setText(kPasswordPlaceholder);
  txtGetPassword->selectAll();
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(twipsToPixels(6000), twipsToPixels(2600));
}

void frmGetPassword::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  txtGetPassword->setFocus();
  txtGetPassword->selectAll();
}

void frmGetPassword::Proceed() {
  typed_ = txtGetPassword->text();
  accept();
}

void frmGetPassword::Cancel() {
  typed_.clear();
  reject();
}

QString frmGetPassword::ask(const QString &file, QWidget *parent) {
  frmGetPassword window(file, parent);
  runModal(window);
  QString typed = window.typedPassword();
  // The box itself is emptied so no copy outlives the window.
  window.txtGetPassword->clear();
  return typed;
}

}  // namespace vh
