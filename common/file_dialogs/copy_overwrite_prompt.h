#pragma once
// frmAskCopyMove, "Please confirm . . .": the question the copy and move
// run asks for a target file that exists.  Host values: in
// "OverwriteSourcePath" and "OverwriteTargetPath"; out "OverwriteAnswer"
// (1 write this file), "OverwriteAll" (1 after "Yes to &All"),
// "SkipAllExisting" (1 after "No to a&ll") and, after an accepted new
// name, the new target in "OverwriteTargetPath".  "&Cancel" and Esc set
// "OverwriteAnswer" -9 (the file manager's copy then ends its run; other
// callers skip the file).  The close box of the suite's form does the
// same; that of the file manager's form sets nothing, so that the
// caller's 0 stands and the one file is skipped.  A new name is checked
// before it is taken: one that names an existing file, holds "/" or ".." or is empty is
// refused and the prompt stays in rename mode.

#include <QDialog>

#include "common/file_dialogs/copy_move.h"
#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

// "Size:  1,234    Modified:  <date and time>" for a file (the parts that
// can be read).
QString fileSizeAndDateText(const QString &path);

class frmAskCopyMove : public QDialog, public ModalDriver<frmAskCopyMove> {
 public:
  // The file manager's form shows the target's folder with its final "/".
  explicit frmAskCopyMove(QWidget *parent = nullptr, bool fileManagerForm = false);
  static void showModal(QWidget *parent = nullptr, bool fileManagerForm = false);
  // The question about one existing target, asked and read: the host
  // values set, the window shown, the answer told ("&Cancel" and the
  // close box alike: Cancel).  A new name the user accepted comes back in
  // `target`.
  static OverwriteChoice ask(const QString &source, QString &target, QWidget *parent = nullptr,
                             bool fileManagerForm = false);

  QGroupBox *Frame1;
  QLabel *lblSource, *Label2, *Label4, *lblTargetPath, *Label3;
  QLineEdit *txtTarget;
  QPushButton *cmdRenameTarget, *cmdAcceptRename, *cmdReject;
  QPushButton *cmdYes, *cmdYesToAll, *cmdNo, *cmdNoToAll, *cmdCancel;

  void ShowTargetFileInfo(const QString &path);
  void RenameTarget();
  // True when the new name was taken and the prompt closed.
  bool AcceptRename();
  void RejectRename();
  bool renameMode() const { return renameMode_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Esc answers as "&Cancel" does; so does the close box, except in the
  // file manager's form.
  void reject() override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void answer(int overwrite, int all, int skipAll);
  void setRenameMode(bool on);
  bool renameMode_ = false;
  bool fileManagerForm_ = false;
  bool closing_ = false;
};

}  // namespace vh
