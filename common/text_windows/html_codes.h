#pragma once
// frmHTMLCodes, the tag chooser: one of ten HTML tag pairs (italics, bold,
// underline, strike-through, superscript, subscript, headings 1 to 4; nine
// without strike-through in VH_Shelver's form, below) to wrap a text's
// selection in.  Host values: DialogResult 1 when a pair was
// chosen, 0 when cancelled (the close box leaves it as it was);
// "HtmlCodeIndex" the pair selected when the window closed, -1 for none.
// A program that sets host value "HtmlCodesForm" 1 gets its own form: the
// pairs listed with their tags, the kind chosen last selected again and the
// window's place kept (roles "HtmlCodes.Kind", "HtmlCodes.Left",
// "HtmlCodes.Top"; without a "HtmlCodes.Kind" line the kind chosen last
// while the program runs), and "&Header font" with "Use bold for heading" (roles
// "HtmlCodes.HeaderFont", "HtmlCodes.HeaderBold").

#include <functional>
#include <QDialog>
#include <QString>
#include <utility>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/markup_convert.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh {

class TextControl;

inline constexpr int kHtmlTagPairs = 10;
// The opening and closing tag of pair `index` (0..9); empty for another.
std::pair<QString, QString> htmlTagPair(int index);
// A program that sets host value "HtmlCodesNinePairs" 1 (VH_Shelver) lists
// nine pairs, "  Italics" to "  Heading 4" without strike-through, and
// opens on the one chosen last; its index 0..8 names the tags here.
inline constexpr int kHtmlNinePairs = 9;
std::pair<QString, QString> htmlNinePairsTagPair(int index);
// The pair "HtmlCodeIndex" names in the form the chooser was shown in.
std::pair<QString, QString> chosenHtmlTagPair();

class frmHTMLCodes : public QDialog, public ModalDriver<frmHTMLCodes> {
 public:
  explicit frmHTMLCodes(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // The same with "Con&vert codes to formatting" and "Confirm each
  // instance", which convert the codes of `convertTarget` pair by pair.
  static void showModal(QWidget *parent, TextControl *convertTarget, const MarkupOptions &options);

  QListWidget *lstClient = nullptr;
  QPushButton *cmdInsert = nullptr, *cmdCancel = nullptr;
  QPushButton *cmdConvert = nullptr;  // shown only with a convert target
  QCheckBox *chkConfirmEach = nullptr;
  // The program form's heading choice (host value "HtmlCodesForm" 1): the
  // font and boldness that converted headings take.
  QPushButton *cmdSetHTMLHeaderFont = nullptr;
  QLabel *lblHTMLHeaderFont = nullptr;
  QCheckBox *chkHTMLHeaderBold = nullptr;
  void SetHeaderFont();
  void Choose();
  void Cancel();
  void Convert();

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void keepIndex();
  TextControl *convertTarget_ = nullptr;
  MarkupOptions options_;
};

// The pair around the selection as one step to undo (undone alone, a
// closing tag would stand without its opening one): the closing tag first,
// so the selection's start stays put; the caret stands behind the opening
// tag.
void WrapSelectionInTags(TextControl &text, const QString &open, const QString &close);

// "&Get HTML code": the chooser, then the chosen pair around the selection
// (the closing tag first, so the selection's start stays put).  Nothing
// happens without a selection or a choice; true when the text changed.
bool WrapInHtmlCode(TextControl &text, QWidget *parent = nullptr);
// The same with the chooser's "Con&vert codes to formatting" on the text.
bool WrapInHtmlCode(TextControl &text, QWidget *parent, const MarkupOptions &convertOptions);
// The same for a plain text box (the cell viewer's), where nothing selected
// takes the empty pair with the caret between its tags.
bool WrapPlainInHtmlCode(QPlainTextEdit &text, QWidget *parent = nullptr);

// "Convert &HTML codes": after a question, the tag pairs of the chooser
// inside the selection become the matching character formatting (heading
// 1 to 4: bold at 18, 16, 14 and 12 points) and their tags go; with
// nothing selected it says so.  True when the text changed.
bool ConvertHtmlMarkup(TextControl &text, QWidget *parent = nullptr);
// A program whose convert commands follow its own form of the conversion
// (the word processor's one pass over the whole text) installs it here;
// ConvertHtmlMarkup then runs it for every shared window.  Empty: the form
// above.
using HtmlMarkupConversion = std::function<bool(TextControl &text, QWidget *parent)>;
void SetHtmlMarkupConversion(HtmlMarkupConversion conversion);

}  // namespace vh
