#pragma once
// frmProgramLocations in VH_Shelver's one-path form: where one outside
// program or file lies (the mail program, the browser, the players, an
// office program, the notes file, the default website, the cache folder,
// the image editor), by the mode it is shown in; Accept keeps the path in its
// settings line.  The five office paths together are the suite's shared
// window (common/file_dialogs).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::shelver {

class ShelverSettings;

// The caption and the settings line of a mode; 0 for a mode without one.
struct ProgramLocationSlot {
  const char *caption;
  int line;
};
ProgramLocationSlot programLocationSlot(int mode);

class frmOneProgramLocation : public QDialog, public ModalDriver<frmOneProgramLocation> {
 public:
  frmOneProgramLocation(ShelverSettings &settings, int mode, QWidget *parent = nullptr);
  // DialogResult 1 after Accept, else 0.
  static void showModal(ShelverSettings &settings, int mode, QWidget *parent = nullptr);

  QLineEdit *prgText1;
  QLabel *lblFileExsts, *lblFileExistsCaption;
  QPushButton *cmdBrowse1, *cmdToggle86, *cmdLoadNow, *cmdAccept, *cmdCancel;

  void Browse();
  void Toggle86();
  void LoadNow();
  void Accept();
  bool fileExists() const { return fileExists_; }

 private:
  void showFileExists();
  ShelverSettings &settings_;
  int mode_;
  bool fileExists_ = false;
};

}  // namespace vh::shelver
