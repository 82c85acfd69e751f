#pragma once
// frmExt_And_Prog "Programs used to load pre-defined file types": the list
// of extensions and the program VH_Shelver opens such files with on Return
// or a double click (EXT_PROG.LST, read and written by file_dispatch).
// Entries deleted are marked "---" until the list is saved; the list is
// saved whole or not at all, its comment lines kept ahead of the entries,
// and closing with changes asks first.  A list file that is missing,
// unreadable or damaged is said in a box, the list stays empty, and a save
// does not write over such a file.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh::shelver {

struct ExtProgOptions {
  // The file to choose (title, pattern, proposed path, save); "" when given
  // up.  Unset: the system's dialog.
  std::function<QString(const QString &, const QString &, const QString &, bool)> pickFile;
  // "&Edit file": the suite's text editor on the list.  Unset: the
  // common text-editor start.
  std::function<void(const QString &)> editFile;
};

class frmExt_And_Prog : public QDialog, public ModalDriver<frmExt_And_Prog> {
 public:
  explicit frmExt_And_Prog(ExtProgOptions options = {}, QWidget *parent = nullptr);
  static void showModal(ExtProgOptions options = {}, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QGroupBox *Frame1;
  QLineEdit *txtNote;
  QPushButton *cmdAccept, *cmdReject, *cmdAdd, *cmdDuplicate, *cmdDelete, *cmdExtension, *cmdProgram, *cmdSave,
      *cmdEditList, *cmdExit;
  int EditMode = 0;
  int ListAltered = 0;

  QString listPath() const { return listPath_; }
  void ReadExtProgList();
  void AddItem();
  void Duplicate();
  void DeleteItems();
  void EditExtension();
  void ChooseProgram();
  void Accept();
  void Reject();
  // False when nothing was written (cancelled, refused or failed).
  bool SaveToDisk();
  void EditFile();

 protected:
  void done(int result) override;

 private:
  void setCaption();
  QString pick(const QString &title, const QString &pattern, const QString &proposed, bool save);
  ExtProgOptions options_;
  QString listPath_;
  // The list file's comment lines, which a save writes back first.
  QStringList comments_;
  int added_ = 0;
};

}  // namespace vh::shelver
