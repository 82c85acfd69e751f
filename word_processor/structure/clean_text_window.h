#pragma once
// frmCleanText, "Remove markers / Collect comments": the markers, the
// conversions of special spaces and line ends and the removals that the
// document window's clean-up then carries out; its menu's "Delete empty
// &lines" asks for the thinning of empty lines alone.  It also works on
// the active text itself: it collects the comment lines into a list whose
// ticked entries go to the clipboard, and it walks the text to thin double
// spaces or to capitalise sentence beginnings, asking at each place.

#include <QDialog>
#include <QList>
#include <utility>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QMenuBar;
class QRadioButton;

namespace vh {
class TextControl;
}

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

// The comment lines of a text from `from` on: each from the marker up to
// the end of its line (paragraph end or line break, not included; the
// text's end for the last line); a marker that ends the text is none.
// Start and length in the text's positions.
QList<std::pair<int, int>> findCommentLines(const QString &text, int from, const QString &marker);
// The ticked entries, each followed by CR LF.
QString commentsClipboardText(const QStringList &entries, const QList<bool> &ticked);

class frmCleanText : public QDialog, public ModalDriver<frmCleanText> {
 public:
  explicit frmCleanText(QWidget *parent = nullptr);
  // Shown modal; DialogStatus 1 after "Proceed" or "Delete empty lines".
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *menu;
  QAction *mnuExit, *mnuDeleteEmptyLines, *mnuExcessSpaces, *mnuCapitals, *mnuLineEnds, *mnuCollect, *mnuSelectAll,
      *mnuDeselectAll, *mnuCopyComments, *mnuProceed;
  QLineEdit *txtCommentMarker, *txtTOC_Marker, *txtTOC_Marker_2;
  QCheckBox *chkNonBreaking;
  QRadioButton *chkVT2NL, *chkVT2Space, *chkNL2Space;
  QCheckBox *chkCommentedLines, *chkKeywordMarkers, *chkToCMarkers, *chkSecondMarkers, *chkConfirm;
  QComboBox *lstRange;
  QListWidget *lstComments;
  QPushButton *cmdProceed, *cmdCancel;

  void cmdProceed_Click();
  void mnuDeleteEmptyLines_Click();
  void CollectComments();
  void SelectAllComments();
  void DeselectAllComments();
  void CopyCommentsToClipboard();
  void DeleteExcessSpaces();
  void CapSentenceBeginnings();
  void DealWithLineEnds();

 private:
  void tickAll(bool on);
  TextControl *activeText() const;
};

}  // namespace vh::scribe
