#pragma once
// frmIndent, "Align and indent": the alignment or the line spacing of the
// current paragraphs of a text control, or their left, right and hanging
// indent counted in tab widths; and the neighbouring paragraph tools (tab
// width, paragraph spacing, frames, shapes, the control's own paragraph
// and bullet dialogs).  Host values: "IndentMode" (1 opens in indent
// mode), "TabWidth" (twips); kept: "AlignListIndex", "LeftIndentTabs"
// (0 to 6), "RightIndentTabs" (0 to 3), "RightIndentOn", "HangingIndent";
// the window's place "AlignIndent.Top" and ".Left" where a program binds
// them.
// DialogResult 1 when the control's paragraph or bullet dialog was
// confirmed, else 0.  With the host value "AlignChooserMode" 1 the window
// is an alignment chooser: only " Left align text", " Right align text" and
// " Center text" are listed, the chosen index (0 to 2) is the DialogResult
// and no text changes; "E&xit" and the close box leave DialogResult as the
// caller set it.

#include <QDialog>
#include <array>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSlider;
class QPushButton;
class QRadioButton;

namespace vh {

class TextControl;

class frmIndent : public QDialog, public ModalDriver<frmIndent> {
 public:
  explicit frmIndent(TextControl &target, QWidget *parent = nullptr);
  static void showModal(TextControl &target, QWidget *parent = nullptr);

  QListWidget *lstClient;
  QPushButton *cmdAccept, *cmdChooseFunction;
  std::array<QRadioButton *, 7> optLeft{};   // optNoLeftTab, Option1 .. Option6
  std::array<QRadioButton *, 4> optRight{};  // optNoRightIndent .. optThreeRightIndent
  QCheckBox *chkHangingIndent;
  QPushButton *cmdIndent, *cmdDeleteIndent, *cmdDelRightIndent, *cmdSetTabs, *cmdParaSpacing, *cmdParagraph,
      *cmdBullets, *cmdFrames, *cmdStyle, *cmdCancel;

  // The word processor's form (setAlignIndentWordProcessorVariant): the
  // exact line spacing in points, the slider that sets the tab width and
  // indents by it at once with its range button, the width in centimetres.
  QLineEdit *txtExactValue = nullptr, *txtIndentSize = nullptr;
  QSlider *ZoomSlider = nullptr;
  QPushButton *cmdFactor = nullptr;
  void StepSliderRange();
  void ApplySliderIndent();
  void ShowIndentSize();

  // The selected entry of the list on the target; `doubleClicked` keeps
  // the window open.  In the word processor's form "StyleCallerCode" 32
  // hands an alignment back as text ("StyleResultText"), 30 a line spacing.
  void ApplyAlignChoice(bool doubleClicked = false);
  void IndentText();
  void DeleteIndent();
  void DeleteRightIndent();
  void SwitchMode();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void showMode();
  bool indentMode() const;
  bool chooser() const;
  // The host value "TabHairline" (a QWidget): the caller's guide line
  // through its text, placed while the slider moves.
  QWidget *hairline() const;
  TextControl &target_;
};

// The word processor's form, set once at its start.  Host values:
// "ExactLineSpacing" (the exact value's text), "IndentSliderRange" (2400,
// 4800, 7200, 9600 or 12000), "MeasureUnits" (1 metric); "TabWidth" as
// above.
void setAlignIndentWordProcessorVariant(bool on);

// The window on the host's "AlignIndentTarget" (a TextControl), else on
// the text control that has the focus; nothing without either.
void showAlignIndentForHost(QWidget *parent = nullptr);

// The window in its chooser role for the caller `code` on `text`: the
// text it hands back ("StyleResultText"), empty when closed without one.
// The caller code is reset after, or the next window would hand its
// choice back instead of applying it.
QString chooseFromIndentWindow(int code, TextControl &text, QWidget *parent);

}  // namespace vh
