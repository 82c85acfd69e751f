#pragma once
// frmEditNode: one line of text to edit, "&Accept" (also Enter) or
// "&Reject".  The dataset maker edits a node's label in it, the file
// deleter a list entry's path.  As the entry editor ("Edit item content")
// it edits a file name and its folder, which "&Get file" takes from the
// tree file picker; the topical list edits its entries so.  Where the
// program sets the host value "EditNodeFolderKeys" to 1 (the file
// manager), Ctrl+U in the folder box makes its text a file name, trimmed
// and every blank "_", and Ctrl+Shift+U the same with the words in
// capitals (UnderscoreAndTitleCase modes 0 and 1).

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace vh {

// A file name and its folder as the entry editor shows them.
struct EditNodeEntry {
  QString file;
  QString folder;
  friend bool operator==(const EditNodeEntry &, const EditNodeEntry &) = default;
};

class frmEditNode : public QDialog, public ModalDriver<frmEditNode> {
 public:
  frmEditNode(const QString &text, QWidget *parent = nullptr,
              const QString &caption = QStringLiteral("Edit current node"));
  // The entry editor.
  frmEditNode(const EditNodeEntry &entry, QWidget *parent = nullptr);
  // The accepted text, or nothing when rejected.
  // With overParent it opens over the middle of the parent's window, else
  // in the middle of the screen.
  static std::optional<QString> edit(const QString &text, QWidget *parent = nullptr,
                                     const QString &caption = QStringLiteral("Edit current node"),
                                     bool overParent = false);
  // Both boxes as typed (also both empty), or nothing when rejected.
  static std::optional<EditNodeEntry> editEntry(const EditNodeEntry &entry, QWidget *parent = nullptr);

  // "&Get file": a file chosen in the tree file picker fills both boxes,
  // the folder with its closing separator.
  void GetFile();

  QLineEdit *txtEditNode = nullptr;  // the one line
  QLineEdit *txtEditFile = nullptr, *txtEditFolder = nullptr;  // the entry editor's
  QPushButton *GetProgram_Button = nullptr;
  QPushButton *cmdAccept, *cmdReject;
  bool accepted = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QHBoxLayout *addButtons(QBoxLayout *layout);
};

}  // namespace vh
