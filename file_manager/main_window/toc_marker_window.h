#pragma once
// frmEnterToC, "Table of Contents marker": the level of a new heading
// marker of the help window, and the two marker texts.  The caller empties
// host value "TocMarkerLevel", shows the window and reads the level chosen
// there ("" when the window was hidden).  A changed "Marker 1" or
// "Marker 2" is the marker text (kept values "TocMarkerText",
// "TocMarkerText2") at once, and so are the markers the structure window
// reads (its marker choice) and "Use marker 2" ("TocUseMarker2"); the
// level chosen last is preselected the next time ("TocMarkerLastLevel").

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh::shelver {

class frmEnterToC : public QDialog, public ModalDriver<frmEnterToC> {
 public:
  explicit frmEnterToC(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QListWidget *lstLevel;
  QLineEdit *txtMarker, *txtMarker_2;
  QPushButton *cmdOk, *cmdCancel;
  QRadioButton *optMarker1, *optMarker2, *optBoth;
  QCheckBox *chkUserMarker_2;

  // "&Enter marker", a double click or Enter on a level.
  void EnterMarker();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// Binds the document structure window's settings (its icons, marker
// choice, place, single click, font and expansion level) to their lines.
void bindDocumentStructureSettings();

}  // namespace vh::shelver
