#include "common/file_dialogs/edit_node_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmEditNode::frmEditNode(const QString &text, QWidget *parent, const QString &caption) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditNode"));
  setWindowTitle(caption);
  txtEditNode = newWholeLineEdit(text, this, "txtEditNode");
  txtEditNode->setFont(QFont(QStringLiteral("Segoe UI"), 10));
  txtEditNode->selectAll();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtEditNode);
  addButtons(layout);
  resize(520, sizeHint().height());
  CentreFormOnScreen(this, parent);
}

frmEditNode::frmEditNode(const EditNodeEntry &entry, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditNode"));
  setWindowTitle(QStringLiteral("Edit item content"));
  txtEditFile = objectNamed(new QLineEdit(entry.file, this), "txtEditFile");
  txtEditFolder = objectNamed(new QLineEdit(entry.folder, this), "txtEditFolder");
  GetProgram_Button = objectNamed(new QPushButton(QStringLiteral("&Get file"), this), "GetProgram_Button");
  // Enter in a box accepts; the button must not take it as the default.
  GetProgram_Button->setAutoDefault(false);
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("File"), txtEditFile);
  form->addRow(QStringLiteral("Folder"), txtEditFolder);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  addButtons(layout)->insertWidget(0, GetProgram_Button);
  connect(GetProgram_Button, &QPushButton::clicked, this, &frmEditNode::GetFile);
  // Enter in either box accepts what stands there.
  for (QLineEdit *box : {txtEditFile, txtEditFolder}) connect(box, &QLineEdit::returnPressed, cmdAccept, &QPushButton::click);
  if (Host::current().value(QStringLiteral("EditNodeFolderKeys"), 0).toInt() == 1) txtEditFolder->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(560, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

bool frmEditNode::eventFilter(QObject *watched, QEvent *event) {
  if (watched != txtEditFolder || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (key->key() != Qt::Key_U || !(mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)))
    return QDialog::eventFilter(watched, event);
  // The box's own Ctrl+U (delete the line) never runs here.
  QString text = txtEditFolder->text();
  txtEditFolder->setText(UnderscoreAndTitleCase(text, mods == Qt::ControlModifier ? 0 : 1));
  return true;
}

QHBoxLayout *frmEditNode::addButtons(QBoxLayout *layout) {
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  cmdAccept->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdReject);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted = true;
    accept();
  });
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  return buttons;
}

void frmEditNode::GetFile() {
  if (!txtEditFile) return;
  // The picker moves the current folder; the caller's stays as it was.
  const QString current = QDir::currentPath();
  // Asked from a window the tree picker opened, the system's dialog asks
  // instead of a second picker over the first.
  const QString chosen = chooseListFile(this, QStringLiteral("Get file name"), QStringLiteral("*.*"), QString(), false);
  QDir::setCurrent(current);
  const QFileInfo file(chosen);
  if (chosen.isEmpty() || !file.isFile()) return;
  txtEditFile->setText(file.fileName());
  txtEditFolder->setText(QDir::toNativeSeparators(file.absolutePath() + QLatin1Char('/')));
}

std::optional<QString> frmEditNode::edit(const QString &text, QWidget *parent, const QString &caption,
                                         bool overParent) {
  frmEditNode w(text, parent, caption);
  if (overParent) CentreFormOverWindow(&w, parent);
  runModal(w);
  if (!w.accepted) return std::nullopt;
  return w.txtEditNode->text();
}

std::optional<EditNodeEntry> frmEditNode::editEntry(const EditNodeEntry &entry, QWidget *parent) {
  frmEditNode w(entry, parent);
  runModal(w);
  if (!w.accepted) return std::nullopt;
  return EditNodeEntry{w.txtEditFile->text(), w.txtEditFolder->text()};
}

}  // namespace vh
