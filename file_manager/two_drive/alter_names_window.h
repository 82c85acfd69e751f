#pragma once
// frmAlterFileNames: the names of the files selected in the main window's
// list changed all in one go: a section replaced, names shortened one file
// at a time with the user, numbers put in front or taken away, blanks
// turned into underscores.  Every change is logged in " Files altered ".
//
// The window keeps its own copy of the list's names and follows its own
// renames, so a second command of the same opening works on the new names.
// A shortening run waits for the user's decision between files without a
// nested loop: its three buttons (and Enter and Esc in the new-name box)
// move it on, every other command is off while it waits, and closing the
// window ends it.
//
// Settings by role: "AlterNames.OldSection", "AlterNames.NewSection",
// "AlterNames.TargetLength" (the text typed).  Host values: the selected
// count "SelectedFileCount" in, DialogResult 1 out once a run has ended.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh::shelver {

struct AlterEntry {
  QString name;
  bool selected = false;
};

class frmAlterFileNames : public QDialog, public ModalDriver<frmAlterFileNames> {
 public:
  frmAlterFileNames(const QString &folder, const QList<AlterEntry> &entries, QWidget *parent = nullptr);
  // Shows the window modally; the host's DialogResult tells whether a run
  // ended (1) so the caller lists the folder again.
  static void showModal(const QString &folder, const QList<AlterEntry> &entries, QWidget *parent = nullptr);

  QGroupBox *Frame1, *fraFilesAltered;
  QLabel *lblSelected, *lblOldName, *lblOldLength, *lblNewLength;
  QLineEdit *txtOldExtension, *txtNewExtension, *txtTargetFileNameLength, *txtNewName;
  QPlainTextEdit *txtFilesAltered;
  QRadioButton *optDigits[3];
  QPushButton *cmdProceed, *cmdAlterSize, *cmdAcceptNewName, *cmdJustContinue, *cmdCancelThis, *cmdNumberFiles,
      *cmdRemoveNumbering, *cmdSpacesToUnderscores, *cmdSpacesToUnderscoresAndCaps, *cmdToClipboard, *cmdCancel;

  // The names as the window knows them now, in list order.
  const QList<AlterEntry> &entries() const { return entries_; }
  bool lengthRunActive() const { return runActive_; }

  void RenameFiles();
  void AlterLengths();
  void AcceptNewName();
  void JustContinue();
  void CancelThis();
  void NumberFiles();
  void RemoveNumbering();
  void SpacesToUnderscores(int mode);
  void ListToClipboard();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void addLogLine(const QString &oldName, const QString &newName);
  bool renameEntry(int index, const QString &newName);
  int selectedCount() const;
  void runEnded();
  void showNextForLength();
  void endLengthRun(bool withSummary);
  void setRunControls(bool running);
  void keepValues();

  QString folder_;
  QList<AlterEntry> entries_;
  int handedCount_ = 0;
  bool runActive_ = false;
  int runIndex_ = -1;
  int runTarget_ = 0;
  int runCount_ = 0;
};

}  // namespace vh::shelver
