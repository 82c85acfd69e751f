#pragma once
// frmQuickNameSize, the quick font window: a font name, a size and an
// attribute conversion picked from three lists, the six style boxes, a
// superscript offset and a text colour, or a font taken whole from the font
// dialog ("&All fonts").  The first entry of each list ("-----", "0",
// "--------") chooses nothing, so the caller keeps what it had.
//
// The window never touches the caller's text except for the paragraph
// lines and "Set to &zero", which act on the host value "QuickFontTarget"
// (the secondary text window's text control while "CallerCode" is 1).
// Host values in: "FontStyleFlags" (six 0/1: bold, italic, underline,
// strike-through, superscript, subscript), "CurrentFontInfo" (name, size
// text), "CallerCode"; out: "QuickFontApplied" (1 after Apply or the font
// dialog), "QuickFontName", "QuickFontSize", "QuickFontAttribute",
// "QuickFontAttrIndex"; kept between showings: the three list positions,
// "TextForeColour", "UseThisColour", "NoStyleChange", "SubSuperOffset".
// DialogResult is 66 after "All s&ymbols".

#include <QDialog>
#include <QString>
#include <array>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTextEdit;

namespace vh {

inline constexpr int kQuickFontBaseHeight = 7200;  // twips
inline constexpr int kAllSymbolsResult = 66;

struct QuickFontChoice {
  bool accepted = false;
  QString fontName;   // empty: none chosen
  int size = 0;       // 0: none chosen
  int styleCode = 0;  // position of the attribute entry, 0 for "--------"
  // The font came from the font dialog ("&All fonts"): its bold, italic,
  // underline and strike-through are in the style flags, the attribute is
  // "--------".
  bool fromFontDialog = false;
  bool allSymbols = false;  // "All s&ymbols": open the text's own symbol dialog
  bool noStyleChange = false;
  bool useColour = false;
  long colour = 0;        // 0x00BBGGRR
  int subSuperOffset = 0;  // twips, positive
};

class frmQuickNameSize : public QDialog, public ModalDriver<frmQuickNameSize> {
 public:
  explicit frmQuickNameSize(QWidget *parent = nullptr);
  // The window on the host values (see above).
  static void showModal(QWidget *parent = nullptr);
  // For callers that hold the values themselves: the current font's name
  // and size preselect their entries; `flags` (0 bold, 1 italic, 2
  // underline, 3 strikethrough, 4 superscript, 5 subscript) tick the style
  // boxes and come back as chosen (as they were after a cancel).
  static QuickFontChoice ask(const QString &fontName, const QString &fontSize, std::array<int, 7> &flags,
                             QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QListWidget *lstName, *lstSize, *lstAttr;
  std::array<QCheckBox *, 6> chkStyle{};
  QCheckBox *chkNoChange, *chkUseThisColour;
  QPushButton *Picture2;
  QLabel *lblForeColour;
  QComboBox *cboSubSuper;
  QPushButton *cmdZeroBaseline;
  QTextEdit *txtSample;
  QPushButton *cmdApply, *cmdCancel, *cmdAllFonts, *cmdSymbols, *cmdShapes, *cmdAllSymbols, *cmdDrawLine,
      *cmdDrawDoubleLine, *cmdNoLine;

  void ApplyQuickFontChoice();
  void cmdApply_Click() { ApplyQuickFontChoice(); }
  void cmdCancel_Click();
  // The font dialog: a font chosen there is taken whole and closes the
  // window as Apply does.
  void cmdAllFonts_Click();
  void cmdAllSymbols_Click();
  void cmdSymbols_Click();
  void cmdShapes_Click();
  // 1 single, 2 double, 0 none.
  void DrawLine(int kind);
  void cmdZeroBaseline_Click();
  void Picture2_Click();
  void ShowFontSample();
  // The offset box's text taken as `SubSuperOffset`; false (with a
  // message) when it is past 16 bits.
  bool TakeSubSuperOffset();

  // Heights by the sample's size in points: sample box, extra dialog height.
  static std::pair<int, int> sampleHeights(int points);
  static QString sampleText(int points);

 public:
  // A close without a choice: the style flags go back to the caller's.
  void reject() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void storeFlags();
  void showSampleStyles();
  std::array<int, 6> flagsAtOpening_{};
  long colour_ = 0;
  bool applied_ = false;
};

// The size list: "0", then the sizes the window offers; the word
// processor's has "40" between "36" and "48".
QStringList quickFontSizes(bool wordProcessor = false);
// The word processor's lists: size "40" and attribute entry 4 "Smart Case"
// (set once at its start).
void setQuickFontWordProcessorLists(bool on);
// The screen's fonts as the name list shows them: no vertical ("@") ones.
QStringList quickFontNames();

}  // namespace vh
