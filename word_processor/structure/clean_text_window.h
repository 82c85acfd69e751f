#pragma once
// frmCleanText, "Remove markers / Collect comments": the markers, the
// conversions of special spaces and line ends and the removals that the
// document window's clean-up then carries out; its menu's "Delete empty
// &lines" asks for the thinning of empty lines alone.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QMenuBar;

namespace vh::scribe {

// What "Proceed" leaves for the clean-up (program-wide values).
struct CleanTextRequest {
  QString commentMarker, tocMarker, tocMarker2;
  bool nonBreakingSpaces = false;
  // 0 none, 1 vertical tabs to new lines, 2 vertical tabs to spaces,
  // 3 new lines to spaces.
  int lineEnds = 0;
  bool commentedLines = false, keywordMarkers = false, tocMarkers = false, secondMarkers = false;
  int rangeEntry = 0;
  bool confirm = false;
  bool emptyLines = false;
};
CleanTextRequest &cleanTextRequest();

class frmCleanText : public QDialog, public ModalDriver<frmCleanText> {
 public:
  explicit frmCleanText(QWidget *parent = nullptr);
  // Shown modal; DialogStatus 1 after "Proceed" or "Delete empty lines".
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *menu;
  QLineEdit *txtCommentMarker, *txtTOC_Marker, *txtTOC_Marker_2;
  QCheckBox *chkNonBreaking, *chkVT2NL, *chkVT2Space, *chkNL2Space;
  QCheckBox *chkCommentedLines, *chkKeywordMarkers, *chkToCMarkers, *chkSecondMarkers, *chkConfirm;
  QComboBox *lstRange;
  QPushButton *cmdProceed, *cmdCancel;

  void cmdProceed_Click();
  void mnuDeleteEmptyLines_Click();
};

}  // namespace vh::scribe
