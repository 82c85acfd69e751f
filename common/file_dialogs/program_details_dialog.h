#pragma once
// frmGetFullInfo: the program and start-up folder of one row of the custom
// program list.  The caller reads resultPath, resultFolder and accepted
// afterwards and takes them only when accepted is 1; "Toggle "(x86)""
// switches the program shown (also one just chosen) and puts it into the
// row's path itself (the caller puts it back when the dialog is given up),
// and keeps the folder shown.

#include <QDialog>
#include <functional>

#include "common/core/custom_program_list.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

// A program's own choice of a program ("Select program no.: n") and of a
// start-up folder for the dialog's "Change program" and "Change folder" (the
// file manager's tree file picker): the chosen path, "" when given up.
// Empty: the system's file dialog and the suite's folder browser.
using ProgramDetailsPicker = std::function<QString(QWidget *owner, const QString &title, bool folder)>;
void setProgramDetailsPicker(ProgramDetailsPicker picker);

class frmGetFullInfo : public QDialog, public ModalDriver<frmGetFullInfo> {
 public:
  struct Options {
    // "&Load this program": starts the program in the folder; the caller's
    // way of saying a program is missing or did not start.
    std::function<void(const QString &path)> cannotLocate;
  };
  frmGetFullInfo(CustomProgramList &list, int row, Options options, QWidget *parent = nullptr);
  static void showModal(frmGetFullInfo &dialog) { runModal(dialog); }

  QString resultPath, resultFolder;
  int accepted = 0;

  QLabel *lblFile, *lblFolder;
  QPushButton *cmdChangeFile, *cmdTogglex86, *cmdGetDirectory, *cmdEmptyLine, *cmdChangeFolder, *cmdLoad, *cmdOk,
      *cmdCancel;

  void ChangeFile();
  void Togglex86();
  void EmptyLine();
  void GetDirectory();
  void ChangeFolder();
  // True when the program started.
  bool LoadProgram();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  bool placed_ = false;
  CustomProgramList &list_;
  int row_;
  Options options_;
};

}  // namespace vh
