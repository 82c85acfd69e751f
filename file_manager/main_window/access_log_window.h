#pragma once
// frmViewLogFile "Viewing log file" ("View lo&g file", Ctrl+Shift+F8): the
// log of opened files as the program holds it, its two settings (record
// only when "Only update files in list" is ticked, and the log file's
// path), and saving it.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::shelver {

class AccessLog;
class ShelverSettings;

class frmViewLogFile : public QDialog, public ModalDriver<frmViewLogFile> {
 public:
  frmViewLogFile(AccessLog &log, ShelverSettings &settings, QWidget *parent = nullptr);
  static void showModal(AccessLog &log, ShelverSettings &settings, QWidget *parent = nullptr);

  // Reads the file of the path box into the list (the program's log
  // with it); "Save" writes the list to that file whole.
  void ReadLogFile();
  bool SaveLogFile();
  void ViewSelectedFile();

  QListWidget *lstLog = nullptr;
  QCheckBox *chkOnlyUpdateFileInLogList = nullptr;
  QLineEdit *txtLogFile = nullptr;
  QPushButton *cmdRead = nullptr, *cmdSave = nullptr, *cmdView = nullptr, *cmdExit = nullptr;

 private:
  void fill();
  AccessLog &log_;
  ShelverSettings &settings_;
};

}  // namespace vh::shelver
