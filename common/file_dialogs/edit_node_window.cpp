#include "common/file_dialogs/edit_node_window.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/object_names.h"

namespace vh {

void frmEditNode::addButtons(QBoxLayout *layout) {
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  cmdAccept->setDefault(true);
  auto *buttons = new QHBoxLayout;
  if (GetProgram_Button) buttons->addWidget(GetProgram_Button);
  buttons->addStretch();
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdReject);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted = true;
    accept();
  });
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
}

frmEditNode::frmEditNode(const QString &text, QWidget *parent, const QString &caption) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditNode"));
  setWindowTitle(caption);
  txtEditNode = objectNamed(new QLineEdit(text, this), "txtEditNode");
  txtEditNode->setFont(QFont(QStringLiteral("Segoe UI"), 10));
  txtEditNode->selectAll();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtEditNode);
  addButtons(layout);
  resize(520, sizeHint().height());
  CentreFormOnScreen(this, parent);
}

frmEditNode::frmEditNode(const QString &file, const QString &folder, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditNode"));
  setWindowTitle(QStringLiteral("Edit item content"));
  txtEditFile = objectNamed(new QLineEdit(file, this), "txtEditFile");
  txtEditFolder = objectNamed(new QLineEdit(QDir::toNativeSeparators(folder), this), "txtEditFolder");
  GetProgram_Button = objectNamed(new QPushButton(QStringLiteral("&Get file"), this), "GetProgram_Button");
  GetProgram_Button->setAutoDefault(false);
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("File"), this), 0, 0);
  grid->addWidget(txtEditFile, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Folder"), this), 1, 0);
  grid->addWidget(txtEditFolder, 1, 1);
  layout->addLayout(grid);
  addButtons(layout);
  connect(GetProgram_Button, &QPushButton::clicked, this, &frmEditNode::GetFile);
  // Enter in either box accepts what stands there.
  for (QLineEdit *box : {txtEditFile, txtEditFolder}) connect(box, &QLineEdit::returnPressed, cmdAccept, &QPushButton::click);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(560, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmEditNode::GetFile() {
  const QString kept = QDir::currentPath();
  const QString chosen = chooseListFile(this, QStringLiteral("Get file name"), QStringLiteral("*.*"), QString(), false);
  QDir::setCurrent(kept);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  const QString path = QDir::fromNativeSeparators(chosen);
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  txtEditFile->setText(path.mid(slash + 1));
  txtEditFolder->setText(QDir::toNativeSeparators(path.left(slash + 1)));
}

std::optional<QString> frmEditNode::edit(const QString &text, QWidget *parent, const QString &caption) {
  frmEditNode w(text, parent, caption);
  runModal(w);
  if (!w.accepted) return std::nullopt;
  return w.txtEditNode->text();
}

std::optional<EditedEntry> frmEditNode::editEntry(const QString &file, const QString &folder, QWidget *parent) {
  frmEditNode w(file, folder, parent);
  runModal(w);
  if (!w.accepted) return std::nullopt;
  return EditedEntry{w.txtEditFile->text(), QDir::fromNativeSeparators(w.txtEditFolder->text())};
}

}  // namespace vh
