#pragma once
// frmEditNode: one line of text to edit, "&Accept" (also Enter) or
// "&Reject".  The dataset maker edits a node's label in it, the file
// deleter a list entry's path.

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

class frmEditNode : public QDialog, public ModalDriver<frmEditNode> {
 public:
  frmEditNode(const QString &text, QWidget *parent = nullptr,
              const QString &caption = QStringLiteral("Edit current node"));
  // The accepted text, or nothing when rejected.
  static std::optional<QString> edit(const QString &text, QWidget *parent = nullptr,
                                     const QString &caption = QStringLiteral("Edit current node"));
  QLineEdit *txtEditNode;
  QPushButton *cmdAccept, *cmdReject;
  bool accepted = false;
};

}  // namespace vh
