#pragma once
// frmDrafts, "Draft copies of files": the drafts a program keeps in its
// backup folder ("Draft_(yyyy-mm-dd)_nn.rtf", host value "BackupFolder"),
// one shown beside the list; a draft goes to the trash, opens with another
// program or is viewed, and the folder opens in the file manager.  With no
// draft selected the commands say "No items selected!" and touch nothing.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh {

class TextControl;

class frmDrafts : public QDialog, public ModalDriver<frmDrafts> {
 public:
  explicit frmDrafts(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  // The drafts of the backup folder ("Draft*.*"); which 1 selects the last.
  void RefreshDraftList(int which);
  // The selected draft's full path; "" when none is selected.
  QString SelectedDraftPath() const;
  void ShowSelectedDraft();
  void DeleteDraft();
  void OpenDraftWith();
  void ViewDraft();
  void InfoOnDraft();
  void Explorer();
  void FirstActivation();

  QLineEdit *txtBackupDir = nullptr, *txtDraftFile = nullptr;
  QListWidget *File1 = nullptr;
  TextControl *TXTextControl1 = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdView = nullptr, *cmdEditDraft = nullptr, *cmdInfo = nullptr, *cmdSaveDraft = nullptr,
              *cmdYourProg = nullptr, *cmdExplorer = nullptr, *cmdCancel = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  // The selected draft, or the message that none is and "".
  QString selectedOrSay() const;
  QString folder() const;
  bool activated_ = false;
  bool closed_ = false;
};

}  // namespace vh
