#pragma once
// frmStrikethru, "Remove/collect instances of attributes/font name": every
// run of the active text that is struck through, underlined or set in a
// chosen font (optionally of a chosen size) removed, collected into the
// window's text box, or replaced by a number between two flank texts.
// The scan walks the document's format runs, not its characters.

#include <QDialog>
#include <QList>
#include <functional>

#include "common/platform/system/keys.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextDocument;

namespace vh {
class TextControl;
}

namespace vh::scribe {

enum AttrKindValue { AttrByFontName = 0, AttrByStrikethru = 1, AttrByUnderline = 2 };

struct AttributeQuery {
  int kind = AttrByStrikethru;
  QString fontName;
  int fontSize = 0;
  bool checkFontSize = false;
};
// A run in the document's own positions, end exclusive.
struct AttributeRun {
  int start = 0, end = 0;
};
// The runs of [from, to) that carry the attribute; neighbouring pieces of
// one run (split by other formatting) are one run, a paragraph end ends it.
QList<AttributeRun> findAttributeRuns(const QTextDocument &doc, int from, int to, const AttributeQuery &query);

struct AttributeAction {
  bool justCollect = false;        // collect only, the text stays
  bool replaceWithNumber = false;  // the run becomes left + number + right
  bool addNumbering = false;       // the collected items numbered
  bool highlightBackground = false;
  long highlightColour = 0xFFFF;  // Windows colour of the number's background
  QString leftFlank, rightFlank;
};
enum class RunAnswer { Yes, No, Cancel };
struct AttributeRunResult {
  int done = 0;
  bool stopped = false;
};
// Works through `runs` (in text order, from findAttributeRuns on `doc`):
// each collected into `collect` (when given) on a paragraph of its own,
// then removed, replaced by its flanked number, or left.  `ask` (may be
// empty) sees each run selected through `select`; `stop` is asked before
// each run.
AttributeRunResult applyAttributeRuns(QTextDocument &doc, const QList<AttributeRun> &runs,
                                      const AttributeAction &action, QTextDocument *collect,
                                      const std::function<void(int start, int end)> &select,
                                      const std::function<RunAnswer()> &ask, const std::function<bool()> &stop);

// The collected items shown without the attribute they were found by (a
// font name stays: it is no attribute one could see removed).
void clearSearchedAttribute(QTextDocument &collection, int kind);

class frmStrikethru : public QDialog, public ModalDriver<frmStrikethru> {
 public:
  // `target` the active text's control.
  explicit frmStrikethru(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);

  QGroupBox *Frame1;
  QFrame *Frame2;
  QRadioButton *optFontName, *optStrikethru, *optUnderline;
  QLabel *lblFontName, *lblFontSize, *lblRange, *lblWhichBackHighlight, *lblLeftMargin;
  QCheckBox *chkChosenFontSize, *chkReplaceWithNumber, *chkHighlightBackground, *chkJustCollectItems,
      *chkAddNumbering, *chkConfirmOp;
  QLineEdit *txtBegin, *txtEnd;
  TextControl *TXTextControl1;
  QPushButton *cmdFont, *cmdProceed, *cmdCancel, *cmdStopOp, *cmdBackgroundColour, *cmdEndnoteCharLeft,
      *cmdEndnoteCharRight;
  bool StopRequest = false;

  void cmdFont_Click();
  void cmdProceed_Click();
  void cmdStopOp_Click();
  void cmdBackgroundColour_Click();
  void cmdEndnoteChar_Click(QLineEdit *flank);
  // The text box's editing aids.
  void ToggleStrikeThrough();
  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  void ToggleSmallCaps();
  void ResetCharacterFormat();
  void ToggleViewMode();
  void TransposeCharacters();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  void showFont();
  void showHighlight();
  // The pane's editing and program keys; true when one was handled.
  bool paneKey(const KeyCode &k);
  TextControl *target_;
  bool running_ = false;
  bool loading_ = true;
};

}  // namespace vh::scribe
