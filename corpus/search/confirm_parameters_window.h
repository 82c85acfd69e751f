#pragma once
// frmConfirmParameters, "Confirm parameters settings ...": the most
// important settings of the coming search as YES or NO, with the strings
// and their positions in the word.  "&Proceed" accepts, "&Backtrack" and
// Esc go back to the parameters window.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

struct SearchParameters;

// The range as this window names it: "From first file", "Only this
// branch", "Only current text", "Only checked files", "From here to end".
QString confirmedRangeText(int searchRange);
// "Anywhere in word", "At beginning", "At end of word", "Entire word".
QString confirmedPositionText(int position);

class frmConfirmParameters : public QDialog, public ModalDriver<frmConfirmParameters> {
 public:
  // fastRetrieval and quickDisplay are the settings of the same names.
  frmConfirmParameters(const SearchParameters &parameters, bool fastRetrieval, bool quickDisplay,
                       QWidget *parent = nullptr);
  // True for "&Proceed".
  static bool confirm(const SearchParameters &parameters, bool fastRetrieval, bool quickDisplay,
                      QWidget *parent = nullptr);

  int DialogAccepted = 0;
  QLabel *lblFastMode, *lblQuickDisplay, *lblAllowSpaces, *lblDoubleStringSearch, *lblInputList1, *lblInputList2;
  QLabel *lblCocoaSearch, *lblOnlyNoFinds, *lblCaseSensitive, *lblReturnSentenceContext, *lblSearchRange;
  QLabel *lblPosInword1, *lblPosInword2;
  QLineEdit *Text1, *Text2;
  QPushButton *cmdProceed, *cmdBacktrack;
};

}  // namespace vh::corpus
