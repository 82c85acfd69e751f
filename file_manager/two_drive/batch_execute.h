#pragma once
// frmBatchExecute "Batch execute list": command lines kept in a list file
// of their own (BAT_EXEC.LST in the program folder by default), started
// one after another, each by /bin/sh -c as a program of its own that the
// run does not wait for (starting them is the whole job).  Commands that
// could not be started are named after the run.
//
// A list file that cannot be read leaves the list and its path as they
// were, so a later save never writes the old entries under the new name.
// A command beginning with ";" would be read back as a comment and is
// refused.  Settings by role: "BatchExecute.ListFile" (the list path).

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh::shelver {

// The list file's lines for these commands ("---" and empty ones left out).
QStringList batchListLines(const QStringList &commands, const QString &listPath);
// The commands of a list file: every line not empty and not beginning ";".
QStringList parseBatchExecuteList(const QByteArray &bytes);
// Why a text cannot be a command of the list; "" when it can.
QString batchCommandProblem(const QString &command);
// The default list path: BAT_EXEC.LST in the program folder; a bare name
// from the settings lies there too.
QString batchListPath();

class frmBatchExecute : public QDialog, public ModalDriver<frmBatchExecute> {
 public:
  using PickFile = std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)>;
  explicit frmBatchExecute(PickFile pickFile, QWidget *parent = nullptr);
  static void showModal(PickFile pickFile, QWidget *parent = nullptr);

  QTreeWidget *ListView1 = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
  QLabel *Label3 = nullptr;
  QLineEdit *txtNote = nullptr;
  QPushButton *cmdGetFromDisk, *cmdCommand, *cmdAccept, *cmdReject, *cmdAdd, *cmdDelete, *cmdSelectAll, *cmdExecute,
      *cmdSave, *cmdCancel, *cmdCancelCopy;

  QString listPath() const { return listPath_; }
  QStringList commands() const;
  bool modified() const { return modified_; }
  bool running() const { return running_; }

  void GetListFromDisk();
  bool ReadList(const QString &path);
  // False when nothing was written.
  bool WriteList();
  void EnterCommand();
  void AcceptCommand();
  void AddItem();
  void DeleteItems();
  void SelectAll();
  void ExecuteCommands();
  void CancelWindow();
  void StopRun();
  void SetCaption();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  PickFile pickFile_;
  QString listPath_;
  bool modified_ = false;
  bool running_ = false;
  bool stop_ = false;
  bool closeAfterRun_ = false;
  bool written_ = false;
  void addEntry(const QString &text);
};

}  // namespace vh::shelver
