#pragma once
// frmSetMyProg, "Set your program": the user's own program for "Load your
// &program".  The path box only shows the program; "&Browse" chooses it in
// the tree file picker (settings line 26); the check box keeps its state
// on line 27 at every click.  "&Ok" accepts, "&Cancel" does not.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::hunter {

class HunterSettings;

class frmSetMyProg : public QDialog, public ModalDriver<frmSetMyProg> {
 public:
  frmSetMyProg(HunterSettings &settings, const QString &folder, const QString &file, QWidget *parent = nullptr);
  // True after "&Ok".
  static bool ask(HunterSettings &settings, const QString &folder, const QString &file, QWidget *parent = nullptr);

  QLineEdit *prgText1;
  QLabel *lblCurrentFile, *lblCurDir;
  QCheckBox *chkLoadCurrentFile;
  QPushButton *cmdBrowse, *cmdOk, *cmdCancel;

  void Browse();

 private:
  HunterSettings &settings_;
};

}  // namespace vh::hunter
