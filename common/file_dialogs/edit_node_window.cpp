#include "common/file_dialogs/edit_node_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmEditNode::frmEditNode(const QString &text, QWidget *parent, const QString &caption) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditNode"));
  setWindowTitle(caption);
  txtEditNode = objectNamed(new QLineEdit(text, this), "txtEditNode");
  txtEditNode->setFont(QFont(QStringLiteral("Segoe UI"), 10));
  txtEditNode->selectAll();
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  cmdAccept->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdReject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtEditNode);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted = true;
    accept();
  });
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  resize(520, sizeHint().height());
  CentreFormOnScreen(this, parent);
}

std::optional<QString> frmEditNode::edit(const QString &text, QWidget *parent, const QString &caption) {
  frmEditNode w(text, parent, caption);
  runModal(w);
  if (!w.accepted) return std::nullopt;
  return w.txtEditNode->text();
}

}  // namespace vh
