#pragma once
// frmViewEditField: the fields of a text window's text.  It edits the field
// at the caret and writes it back (edit mode), or prepares a new field whose
// parts it hands back to the caller (new-field mode); it also lists every
// field, colours them and saves what it shows.
//
// The text is the TextControl in host value "FieldTextTarget".  Host values:
// "FieldEditMode" (1 edit, 0 new), "FieldEditorKind" (1 hyperlink, 0 text
// field; kept as the window closes), "FieldEditText", "FieldEditData",
// "NewFieldLabel", and after Create new field "NewFieldKind" (0 hyperlink,
// 1 text field; "FieldKindsSwapped" 1 swaps them, as the corpus program
// expects), "NewFieldLink", "NewFieldData" with DialogResult the kind.
// With "FieldDataRich" 1 a text field's data is rich text: edit mode shows
// it formatted, the write-back stores the entry's rich text, and a new
// field's rich text is in "NewFieldRtf" as well.
// Kept values: the four field colours "HyperlinkForeColour",
// "HyperlinkBackColour", "TextFieldForeColour", "TextFieldBackColour"; the
// link font "LinkFontName", "LinkFontSize", "LinkFontBold", "LinkBaseline"
// (0, 1 raised, 2 lowered) with "SubSuperOffset" (twips); "TextWindowFile"
// for saving (never the document the fields are in, "FieldTextDocument"
// or the text window's file); the window's place "FieldEditor".
// With "FieldEntryToStorage" 1 (the corpus program) Ctrl+Y in the entry
// hands its selection as plain text in "ClipDepositPlainText" (empty when
// nothing is selected) to the host's storage area.
// With "FieldMarkerTools" 1 (the word processor) the editor also keeps the
// markers of numbered text fields ("TextFieldStartMarker",
// "TextFieldEndMarker"), renumbers those fields (per section with
// "FieldRenumberPerSection" 1), checks that the markers stand only in
// fields, proposes the next label, shows the text fields as endnotes (the
// heading "NoteSectionHeading", tabs "TabWidthDefault" twips apart) and opens
// the character tables on its boxes; Write back is F12 there.  Its boxes
// also hand their selection as rich text to the host's storage area
// (Ctrl+Y), show the desktop (Ctrl+Alt+D) and open the file manager on the
// active text's folder (Ctrl+Alt+X).

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vh {

class Host;
class TextControl;

// "Colours updated for " + count ("###,###"; 0 as "0") + " fields".
QString coloursUpdatedText(int count);
// The heading of a field's block in the all-fields pane.
QString allFieldsHeading(int number, const QString &text);
// The save format by the name's ending (case ignored): rich text, HTML,
// DOC, DOCX, else plain text.
int fieldSaveFormat(const QString &path);

// The colours fields are painted in: the kept ones ("TextFieldForeColour"
// and the others), or green (text field) and blue (link) on white while
// what is kept cannot be read (the same colour twice, as in settings lines
// never set).
struct FieldColours {
  long fore = 0, back = 0;
};
FieldColours fieldColours(bool link);

// Opens the editor modally in edit mode on field fieldId of text (made
// current first), through the program's own "ViewEditField" when it has
// one, else the shared "FieldEditor".  True when the field was written
// back.
bool EditFieldInEditor(TextControl &text, int fieldId, QWidget *parent = nullptr);

class frmViewEditField : public QDialog, public ModalDriver<frmViewEditField> {
  Q_OBJECT
 public:
  explicit frmViewEditField(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // The word processor's typing aid in both field boxes: every Tab is
  // dropped and, while the host role "SmartQuotesWhenTyping" is 1, a
  // straight quote becomes the curly one the character before the caret
  // asks for.  Off (as before) unless a program turns it on.
  static void setPaneTypingAid(bool on);

  void mnuAllFields_Click();
  void mnuHideAllFieldsPane_Click();
  void mnuUpdateColours_Click();
  void mnuTextlinkColour_Click();
  void mnuHyperlinkColour_Click();
  bool AskSaveFile();
  void mnuHelp_Click();
  // False (after saying why) when nothing was written back.
  bool mnuWriteBack_Click();
  void mnuNewField_Click();
  void mnuGetFile_Click();
  void mnuFont_Click();
  void mnuFontEdit_Click();
  void SwapCharacters(TextControl &box);
  // Marker tools (host value "FieldMarkerTools" 1).
  void mnuRenumberFields_Click();
  // True when no marker stands outside a field; else the editor closes
  // with the document's caret at the stray marker.
  bool mnuConsistency_Click();
  void cmdMakeFootntoe_Click();
  void mnuFieldsAsEndnotes_Click();
  void mnuCharacterTable_Click(bool unicode);
  bool markerTools() const { return markerTools_; }
  void SetEntryState();
  bool allFieldsShown() const;

  QMenuBar *menuBar = nullptr;
  QAction *mnuWriteBack = nullptr, *mnuNewField = nullptr;
  QPushButton *cmdWriteBack = nullptr, *cmdNewField = nullptr, *cmdGetFile = nullptr;
  QAction *tbNewField = nullptr, *tbWriteBack = nullptr;  // the toolbar's two
  TextControl *txtFieldLabel = nullptr;
  QLineEdit *txtFieldURL = nullptr;
  TextControl *txtFieldEntry = nullptr, *txtAllFields = nullptr;
  QRadioButton *optTextField = nullptr, *optHyperlink = nullptr;
  QLabel *lblText = nullptr, *lblURL = nullptr;
  QLineEdit *txtFieldStart = nullptr, *txtFieldEnd = nullptr;
  QPushButton *cmdRenumberFields = nullptr, *cmdConsistency = nullptr, *cmdMakeFootntoe = nullptr;
  QPushButton *cmdTextFieldStart = nullptr, *cmdTextFieldEnd = nullptr;
  bool altered = false;

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Esc asks the closing question as the close box does.
  void reject() override;

 private:
  TextControl *target() const;
  // The file of the document the fields are in: host value
  // "FieldTextDocument" where the caller names it, else the file of the
  // secondary text window that holds the text; "" when none is known.
  QString documentOfFields() const;
  // The label box's text as one trimmed line.
  QString labelText() const;
  bool writeBack();
  // Create new field's hand-over without closing; false (after saying why)
  // when nothing was handed back.
  bool handBackNewField();
  bool warnIfAllFields();
  void entryKeyDown(TextControl &box, int &vkCode, int &shiftSum);
  void showSamples();
  void showAllFields(bool endnotes);
  void restoreDocumentCaret();
  bool closing_ = false;
  bool markerTools_ = false;
  int loadCaret_ = 0;
  bool inCloseEvent_ = false;
};

// The windows of fields that the programs' hosts open by name:
// "FieldEditor" (frmViewEditField) and "FieldContents"
// (frmShowFieldContents).
void installSharedFieldWindows(Host &host);

}  // namespace vh
