#pragma once
// frmEnterToC, "Table of Contents marker": the level of a new heading
// marker of the help window, and the two marker texts.  The caller empties
// host value "TocMarkerLevel", shows the window and reads the level chosen
// there ("" when the window was hidden).  A changed "Marker 1" is the
// marker text (kept value "TocMarkerText") at once; the level chosen last
// is preselected the next time ("TocMarkerLastLevel").

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::shelver {

class frmEnterToC : public QDialog, public ModalDriver<frmEnterToC> {
 public:
  explicit frmEnterToC(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QListWidget *lstLevel;
  QLineEdit *txtMarker, *txtMarker_2;
  QPushButton *cmdOk, *cmdCancel;

  // "&Enter marker", a double click or Enter on a level.
  void EnterMarker();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh::shelver
