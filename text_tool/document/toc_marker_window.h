#pragma once
// frmEnterToC: the level and size of a new table-of-contents marker, and
// the marker settings (the two markers, which of them new markers use and
// which the numbering and the structure tree look for), which take effect
// at once; frmMarkers: the comment marker that Alt+C looks for.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh::workbench {

class Workbench;

inline constexpr int kTocMarkerSizes[6] = {6, 8, 9, 10, 11, 12};

class frmEnterToC : public QDialog, public ModalDriver<frmEnterToC> {
 public:
  frmEnterToC(Workbench &wb, QWidget *parent);
  // The caller empties ChosenTocLevel first and reads it afterwards.
  static void showModal(Workbench &wb, QWidget *parent);

  QListWidget *lstLevel, *lstLevelAlpha, *lstFontSize;
  QLineEdit *txtMarker, *txtMarker_2;
  QCheckBox *chkUseFading, *chkUseLetters, *chkUserMarker_2;
  QRadioButton *Option1, *Option2, *Option3;
  QPushButton *cmdOk, *cmdCancel;

  void AcceptLevel();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Workbench &wb_;
};

// "Specify c&omment string": the comment marker (settings line 105), stored
// as typed on "&Ok".
class frmMarkers : public QDialog, public ModalDriver<frmMarkers> {
 public:
  frmMarkers(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);

  QLineEdit *txtText1;
  QPushButton *cmdOK, *cmdCancel;

 private:
  Workbench &wb_;
};

}  // namespace vh::workbench
