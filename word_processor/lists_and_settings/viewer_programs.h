#pragma once
// The word processor's own programs for files of its file dialog: the
// custom viewer ("Set custom viewer", frmSetCustomViewer), which views
// files in the dialog's place when ticked, and the four programs of
// "Custom load" (frmCustomLoad), which open the dialog's selected file.
// Settings by role: "CustomViewerPath", "UseCustomViewer",
// "CustomLoad.Program1" to "CustomLoad.Program4", "CustomLoad.Choice".

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh::scribe {

class frmSetCustomViewer : public QDialog, public ModalDriver<frmSetCustomViewer> {
 public:
  explicit frmSetCustomViewer(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *prgText1;
  QCheckBox *chkUseCustomViewer;
  QLabel *lblInternalViewer;
  QPushButton *cmdBrowse, *cmdClose;
  void Browse();
};

// The file to load is the host value "CustomLoadFile" (a full path).
class frmCustomLoad : public QDialog, public ModalDriver<frmCustomLoad> {
 public:
  explicit frmCustomLoad(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *prgText[4];
  QRadioButton *Option[4];
  QPushButton *imgSet[4];
  QLabel *lblFile, *lblFolder;
  QPushButton *cmdLoad, *cmdClose;
  // Starts the chosen program with the file (as one argument of its
  // own); a program that names no file is told.  The window closes.
  void Load();
  void Browse(int index);
};

}  // namespace vh::scribe
