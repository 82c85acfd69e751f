#pragma once
// frmAskLoad: before the current-files window opens a file with a program
// ("Ask before loading file with program"), the file, its folder and the
// program (settings line 709) are shown; either can be changed, and
// "&Ok" opens the file with the program shown.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh::shelver {

class frmFileManager;

namespace ask_load_line {
inline constexpr int Program = 709;
}

class frmAskLoad : public QDialog, public ModalDriver<frmAskLoad> {
 public:
  frmAskLoad(frmFileManager &main, const QString &file, QWidget *parent = nullptr);
  // Modally; after "&Ok" the file shown is opened with the program shown
  // (OpenFileOfSet's rules) and DialogResult is 1, else 0.
  static void askAndLoad(frmFileManager &main, const QString &file, QWidget *parent);

  QString file() const { return file_; }
  QString program() const;
  void ChangeFile();
  void ChangeProgram();

  QLabel *lblFile, *lblFolder, *lblProgram;
  QPushButton *cmdChangeFile, *cmdChangeProgram, *cmdOk, *cmdCancel;

 private:
  void fillLabels();
  frmFileManager &main_;
  QString file_;
};

}  // namespace vh::shelver
