#pragma once
// frmTrackChanges, "Settings for tracking changes in texts": tracking of
// edits on or off, the colours of inserted, deleted and normal text, those
// colours given to the selection by hand, and all change marking taken out
// of the active text.  frmMarking: one of three kinds of marking (marking,
// fading, normal) with its colour and marker symbol, for the red-marking
// command of the text, which applies the answer.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh::workbench {

class Workbench;

// Settings lines of the marking window.
namespace line {
inline constexpr int MarkingColour = 33, NormalMarkingColour = 35, MarkingSymbol = 36, FadingSymbol = 37,
                     UseMarkingSymbol = 38, UseFadingSymbol = 39, ForegroundColour = 516, BackgroundColour = 517;
}

class frmTrackChanges : public QDialog, public ModalDriver<frmTrackChanges> {
 public:
  frmTrackChanges(Workbench &wb, QWidget *parent);
  static void showModal(Workbench &wb, QWidget *parent);

  QCheckBox *chkTrackChanges;
  QPushButton *cmdInsertionColour, *cmdDeletionColour, *cmdNormalColour;
  QLabel *lblInsertionColour, *lblDeletionColour, *lblNormalColour;
  QPushButton *cmdAssignInsertionColour, *cmdAssignDeletionColour, *cmdAssignNormalColour, *btnRemoveMarking, *btnOk;

  // The colour dialog for one kind (0 insertion, 1 deletion, 2 normal).
  void ChooseColour(int kind);
  // The kind's format on the active text's selection; the window closes.
  void AssignColour(int kind);
  // Underline and strike-through off and the normal colour over the whole
  // active text, after the question; no character goes.
  void RemoveMarking();

 private:
  void showColours();
  Workbench &wb_;
};

// DialogResult: -1 remove marking, 0 cancelled, 1 marking, 2 fading, 3 normal.
class frmMarking : public QDialog, public ModalDriver<frmMarking> {
 public:
  frmMarking(Workbench &wb, QWidget *parent);
  // The dialog result.
  static int showModal(Workbench &wb, QWidget *parent);

  QRadioButton *Option1, *Option2, *Option3;
  QLineEdit *txtMarking, *txtFading, *txtNormal, *txtMarkingSymbol, *txtFadingSymbol;
  QPushButton *cmdColor1, *cmdColor2, *cmdColor3;
  QCheckBox *chkMarkingSymbol, *chkFadingSymbol, *chkStrikethru;
  QPushButton *cmdOk, *cmdRemove, *cmdCancel;
  int result = 0;

  void Accept();

 private:
  void chooseColour(int kind);
  Workbench &wb_;
  long colours_[3] = {0, 0, 0};
};

}  // namespace vh::workbench
