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
//
// Some programs show the window in a form of their own (QuickFontForm):
// their caption and lists, only the controls they have, and the choice in a
// record of their own; such a window reads and writes none of the host
// values above (DialogResult only where the form asks for it).

#include "common/file_dialogs/file_dialog.h"
#include <QDialog>
#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace vh {

class TextControl;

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

// A program's own form of the window: its caption, its lists and the few
// controls it has, with its choice handed back in a record of its own
// rather than in the host values.  The program keeps what the form
// remembers between openings.
struct QuickFontMemory {
  int nameIndex = 0, sizeIndex = 0, attrIndex = 0;
  bool onlyThis = false;
  long lastUsedColour = 0;  // 0x00BBGGRR
};

struct QuickFontFormResult {
  bool applied = false;
  QString fontName;  // empty: keep the font
  int size = 0;      // 0: keep the size
  int attribute = 0;  // position of the attribute entry
  QString attributeText;
  bool onlyThis = false;
  long colour = 0;  // the colour shown when applied
  // The font dialog ("All &fonts") chose the font: its styles came with it.
  bool fromFontDialog = false;
  bool bold = false, italic = false, underline = false, strikethru = false;
  bool lineSet = false;  // a line button changed the text's paragraphs
};

// A check box of the program's own, kept where the program says.
struct QuickFontOption {
  const char *name;
  QString caption;
  bool checked = false;
  std::function<void(bool)> toggled;
  bool underLabel = false;  // in the row of `QuickFontForm::optionsLabel`
};

struct QuickFontForm {
  QString caption;
  QuickFontMemory *memory = nullptr;  // the program's; required
  QStringList names;  // with the keep entry first; empty: "-----" and the screen's fonts
  bool sortedNames = false;
  QStringList sizes, attributes;
  QString onlyThis;  // caption of `chkOnlyThis`; empty: no such box
  // The offset box "Superscript offset", where the program keeps the offset;
  // no entries, no box.
  QStringList offsets;
  int selectableOffsets = -1;  // an equal offset selects only one of the first n entries; -1 any
  std::function<int()> offset;
  std::function<void(int)> setOffset;
  // Every change of the box taken at once (a number from 0 to 32767, else
  // nothing); otherwise the box is checked on Apply and a bad offset said.
  bool offsetTakenAsTyped = false;
  bool enterInOffsetApplies = false;
  // `Picture2` (the colour dialog), the label showing the colour (black at
  // every opening) and `lblLastUsed`, whose click takes the last used one.
  bool colours = false;
  QString colourLabel, lastUsedLabel, lastUsedTip;
  // "&No line", "&Single line", "&Double": the line under this text's
  // paragraphs at once; nullptr: no such buttons.
  TextControl *lines = nullptr;
  // "All &fonts": the font the font dialog starts from (the lists' choice
  // goes over it); unset: no such button.  The entries standing for bold
  // alone and italic alone in the font dialog's answer.
  std::function<QFont()> allFontsStart;
  int boldAloneEntry = 0, italicAloneEntry = 0;
  bool needNameAndSize = false;  // Apply refuses an empty name or size 0
  bool setsDialogResult = false;  // DialogResult 0 at opening, 1 on Apply
  enum class Placement { Natural, OverParent, OverMainWindow } placement = Placement::Natural;
  // Where the program's control font leaves the offset box alone.
  bool controlFontKeepsTextBoxes = false;
  QString optionsLabel;
  QList<QuickFontOption> options;
};

class frmQuickNameSize : public QDialog, public ModalDriver<frmQuickNameSize> {
 public:
  explicit frmQuickNameSize(QWidget *parent = nullptr);
  // The window in a program's own form.
  explicit frmQuickNameSize(const QuickFontForm &form, QWidget *parent = nullptr);
  static QuickFontFormResult showForm(const QuickFontForm &form, QWidget *parent = nullptr);
  // The window on the host values (see above).
  static void showModal(QWidget *parent = nullptr);
  // For callers that hold the values themselves: the current font's name
  // and size preselect their entries; `flags` (0 bold, 1 italic, 2
  // underline, 3 strikethrough, 4 superscript, 5 subscript) tick the style
  // boxes and come back as chosen (as they were after a cancel).
  static QuickFontChoice ask(const QString &fontName, const QString &fontSize, std::array<int, 7> &flags,
                             QWidget *parent = nullptr);

  // A program's form has only some of these; the others are nullptr.
  QMenuBar *menuBar = nullptr;
  QListWidget *lstName = nullptr, *lstSize = nullptr, *lstAttr = nullptr;
  std::array<QCheckBox *, 6> chkStyle{};
  QCheckBox *chkNoChange = nullptr, *chkUseThisColour = nullptr, *chkOnlyThis = nullptr;
  QPushButton *Picture2 = nullptr;
  QLabel *lblForeColour = nullptr, *lblLastUsed = nullptr;
  QComboBox *cboSubSuper = nullptr;
  QPushButton *cmdZeroBaseline = nullptr;
  QTextEdit *txtSample = nullptr;
  QPushButton *cmdApply = nullptr, *cmdCancel = nullptr, *cmdAllFonts = nullptr, *cmdSymbols = nullptr,
              *cmdShapes = nullptr, *cmdAllSymbols = nullptr, *cmdDrawLine = nullptr, *cmdDrawDoubleLine = nullptr,
              *cmdNoLine = nullptr;

  // The word processor's additions (setQuickFontWordProcessorLists): the
  // paragraph boxes, the colour pair with its sample, the way to the
  // heading and custom fonts.  Otherwise nullptr.
  QCheckBox *chkIndent = nullptr, *chkHangingFirstLine = nullptr, *chkJustify = nullptr, *chkLineSpacing = nullptr,
            *chkAlwaysUseThisColour = nullptr;
  QPushButton *cmdSetColours = nullptr, *cmdCustomDefault = nullptr;
  QLabel *lblColour = nullptr;
  // "Set co&lours": the colour dialog; its pair is shown in the sample and,
  // as "ColoursChosen" 1, put on the caller's selection at once.
  void cmdSetColours_Click();
  void cmdCustomDefault_Click();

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
  void lblLastUsed_Click();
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
  void done(int result) override;

 private:
  void buildForm();
  void addWordProcessorParts(QVBoxLayout *layout);
  void showColourSample();
  void applyForm();
  void showFormColours();
  bool listKey(QObject *watched, QKeyEvent *key);
  void storeFlags();
  void showSampleStyles();
  std::array<int, 6> flagsAtOpening_{};
  long colour_ = 0;
  bool applied_ = false;
  std::optional<QuickFontForm> form_;
  QuickFontFormResult formResult_;
  bool closing_ = false;
};

// The size list: "0", then the sizes the window offers; the word
// processor's has "40" between "36" and "48".
QStringList quickFontSizes(bool wordProcessor = false);
// The word processor's lists: size "40" and attribute entry 4 "Smart Case"
// (set once at its start).
void setQuickFontWordProcessorLists(bool on);
// The word processor's "C&ustom/default fonts": the window it opens (set
// once at its start; without it the command says not available).
void setQuickFontCustomDefaultFonts(std::function<void(QWidget *over)> show);
// GLOBAL.ApplyQuickColours: with host value "ColoursChosen" 1 and
// "CallerCode" 0 or 1, the text of "QuickFontTarget" takes the colours
// "QuickFontTextColour" / "QuickFontBackColour" by "QuickFontColourMode"
// (0 both, 1 text only, 2 background only).  True when a text changed.
bool ApplyQuickColours();
// The screen's fonts as the name list shows them: no vertical ("@") ones,
// and a family that several foundries make once, by its own name.
QStringList quickFontNames();
QStringList quickFontNamesOf(const QStringList &families);

// The find-text program's form, the one every command of that program
// opens: "Set font name and size", "-----" before the sorted fonts, the
// sizes from "0", the attributes from "--------", "&Only this attribute"
// and the superscript offset (host value "PlainWindow.SuperscriptOffset");
// the lists' positions kept for the run.
QuickFontForm finderQuickFontForm();

// The file dialog's "Font name and si&ze" for programs that have this
// window: name and size from its lists, its bold box standing for the list's
// bold; a list left at its first entry keeps the list's name or size.  Hosts
// hand it to setQuickFontChooser.
std::optional<QuickFont> askFileListQuickFont(const QuickFont &current);

}  // namespace vh
