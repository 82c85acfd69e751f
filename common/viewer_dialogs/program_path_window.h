#pragma once
// "Set your browser" and "Set your program": the path of a program of the
// user's own, whether it is there, a button to choose it and one that
// starts it.  The caller hands in the path it keeps (a setting) and reads
// it back afterwards.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

struct ProgramPathKind {
  QString caption;        // "Set your browser"
  QString browseTitle;    // "Get custom browser"
  QString closeCaption;   // "&Cancel" or "&Close"
  // Shown when "&Ok" finds no program at the path.
  std::function<void(const QString &path)> reportMissing;
  // "Load program with this file:": a tick box and the file's box, ticked
  // when a file is handed in; "&Ok" then starts the program with it.
  bool fileBox = false;
  QString file;
};
ProgramPathKind browserPathKind(std::function<void(const QString &)> reportMissing);
ProgramPathKind ownProgramPathKind(std::function<void(const QString &)> reportMissing);

class frmProgramPath : public QDialog, public ModalDriver<frmProgramPath> {
 public:
  frmProgramPath(ProgramPathKind kind, QString &path, QWidget *parent = nullptr);
  static void showModal(ProgramPathKind kind, QString &path, QWidget *parent = nullptr);

  // "YES" when the path names a file that is there.
  void ShowPresence();
  void Browse();
  // Starts the program (with the file when the box is ticked and names
  // one), or reports it missing; closes.
  void RunProgram();

  QLineEdit *prgText1 = nullptr;
  QLabel *lblFilePresent = nullptr;
  QPushButton *cmdBrowse = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr;
  QCheckBox *chkLoadWithFile = nullptr;  // only with kind.fileBox
  QLineEdit *Text1 = nullptr;

 private:
  ProgramPathKind kind_;
  QString &path_;
};

}  // namespace vh
