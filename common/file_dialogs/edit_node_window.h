#pragma once
// frmEditNode: one line of text to edit, "&Accept" (also Enter) or
// "&Reject".  The dataset maker edits a node's label in it, the file
// deleter a list entry's path.
//
// Its entry form, "Edit item content", edits a file name and its folder in
// two boxes ("File", "Folder"); "&Get file" fills both from a file the
// user picks (the folder with its closing separator).  Enter in either box
// accepts what stands there, Esc and the close box reject.  The topical
// list edits its entries in it.

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPushButton;

namespace vh {

struct EditedEntry {
  QString file;
  QString folder;
};

class frmEditNode : public QDialog, public ModalDriver<frmEditNode> {
 public:
  frmEditNode(const QString &text, QWidget *parent = nullptr,
              const QString &caption = QStringLiteral("Edit current node"));
  // The entry form.
  frmEditNode(const QString &file, const QString &folder, QWidget *parent);
  // The accepted text, or nothing when rejected.
  static std::optional<QString> edit(const QString &text, QWidget *parent = nullptr,
                                     const QString &caption = QStringLiteral("Edit current node"));
  // The accepted file and folder as typed, or nothing when rejected.
  static std::optional<EditedEntry> editEntry(const QString &file, const QString &folder, QWidget *parent = nullptr);
  // "&Get file": the picked file's name and folder into the boxes.
  void GetFile();

  QLineEdit *txtEditNode = nullptr;
  // The entry form's boxes and button.
  QLineEdit *txtEditFile = nullptr, *txtEditFolder = nullptr;
  QPushButton *GetProgram_Button = nullptr;
  QPushButton *cmdAccept, *cmdReject;
  bool accepted = false;

 private:
  void addButtons(class QBoxLayout *layout);
};

}  // namespace vh
