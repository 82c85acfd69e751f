#pragma once
// frmEnterToC, "Table of Contents marker": the level (digit or letter) and
// font size of a heading marker about to be entered, and the marker
// settings, which take effect as soon as a control changes; and the
// section manager's pop-up menu "SelOptions".
//
// Settings: 17 marker 1, 132 marker 2, 133 use marker 2, 134 which markers
// the headings tree consults, 107 faded colouring, 108 letters, 33 marker
// font size (points), 1166 Word outline markers as well, 624 Alt+digit as
// heading, 292 and 293 the dialog's top and left, 1167 ToC at top of text.

#include <QDialog>

#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPoint;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace line {
inline constexpr int TocMarkerSize = 33, TocFaded = 107, TocLetters = 108, UseTocMarker2 = 133,
                     TocDialogTop = 292, TocDialogLeft = 293, AltDigitHeading = 624, TocWordMarkers = 1166,
                     TocAtTop = 1167;
}

// The marker sizes of the size list, by index.
inline constexpr int kTocMarkerSizes[6] = {6, 8, 9, 10, 11, 12};

class frmEnterToC : public QDialog, public ModalDriver<frmEnterToC> {
 public:
  explicit frmEnterToC(QWidget *parent = nullptr);
  // DialogStatus 22 before the call: markers only (no level is accepted).
  static void showModal(QWidget *parent = nullptr);

  QListWidget *lstLevel, *lstLevelAlpha, *lstFontSize;
  QLineEdit *txtMarker, *txtMarker_2;
  QCheckBox *chkUserMarker_2, *chkUseFading, *chkUseLetters, *chkEnterWordMarkers, *chkAltPlusDigit;
  QRadioButton *Option1, *Option2, *Option3;
  QPushButton *cmdEndnoteCharLeft, *cmdEndnoteCharRight, *cmdFont, *cmdOk, *cmdCancel;

  void AcceptLevel();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
};

// The document window's "Enter ToC marker into text" on a text: the
// dialog, then the marker and level at the caret (and the marker alone
// after a selection).  False when nothing was entered.
bool EnterTocMarker(TextControl &t, QWidget *parent);

// The section manager's pop-up menu at a screen point; the choice (77
// go to, 66 pane, 111 copy, 44 text box, 1 to 6 levels, 33 clipboard, 22
// close, 0 none) is also left in SectionMenuChoice.
int ShowSectionMenu(QWidget *parent, const QPoint &at);
// A test answers the menu instead of a user (an object name or "").
void setSectionMenuAnswer(std::function<QString()> answer);

}  // namespace vh::scribe
