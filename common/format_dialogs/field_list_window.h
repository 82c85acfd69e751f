#pragma once
// frmListFields ("Fields in text"): every field of a text in a grid
// (number, text, contents, type, location); it moves the text's caret to a
// field, follows a link, edits a field's contents, removes fields keeping
// their words and copies the chosen fields' descriptions.
//
// The text is the TextControl in host value "FieldTextTarget"; with
// "FieldListFromNotePane" 1 the list is for looking only; with
// "FieldListMode" 1 it lists only the anchors and targets (text fields
// whose data begins "AX-" or "TX-") and starts in the anchor browse mode.
// With "FieldListAnchors" 1 (a program with anchors and targets) the list
// has "&Anchors-Targets", which switches the anchor browse mode, and "Edit
// &field from text" (F5), which runs the host's "FieldListEditField" on the
// field at the text's caret (host value "FieldListEdited" 1 when the text
// changed).  In the anchor browse mode every row shown hands its anchor to
// the host's "AnchorTargetWindow" (host values "AnchorFieldNumber",
// "AnchorFieldText", "AnchorFieldContents"); a row that is no anchor is
// said.  A text field's data kept as rich text
// is listed as its plain text.  Kept values:
// the window's place "FieldList", "FieldList.FontName", "FieldList.FontSize",
// "FieldList.RowHeight", "FieldList.AutoRowHeight", "BrowserProgram" and
// "UseBrowserProgram".
//
// The browser's form lists number, text, contents and position, sorts on a
// header click (numbers by value) and exports the chosen fields' data into
// its text pane; it has none of the other commands.
//
// The corpus program's form has the standard form's commands less "Ro&w
// height", "&Font" and "&Edit contents", in its own menu and context-menu
// order; it asks before deleting only while kept value "ConfirmDelete" is 1,
// "&URL/ File" hands a link only to the user's browser (nothing while
// "UseBrowserProgram" is not 1), and the grid shows "Calibri" 11 in rows 36
// high unless a font and row height are kept.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QFrame;
class QSlider;
class QToolBar;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace vh {

class Host;
class TextControl;

struct ListedField {
  int number = 0;
  QString text;
  QString contents;  // a text field's data, a link's address
  bool link = false;
  int location = 0;  // from 1
  int type = 0;      // 0 a text field, 1 and 2 links
};
// The fields of a text in its order.
QList<ListedField> listedFields(TextControl &text);
// The same, `read` called with the count after each field: false stops the
// reading, the fields read so far returned.
QList<ListedField> listedFields(TextControl &text, const std::function<bool(int read)> &read);
// The block "Clip selection" writes for one field.
QString fieldClipBlock(const ListedField &field);

// The word processor's form (see below the class).
enum class FieldListForm { Standard, Browser, Corpus, Scribe };

class frmListFields : public QDialog, public ModalDriver<frmListFields> {
  Q_OBJECT
 public:
  explicit frmListFields(QWidget *parent = nullptr, FieldListForm form = FieldListForm::Standard);
  static void showModal(QWidget *parent = nullptr, FieldListForm form = FieldListForm::Standard);
  bool browserForm() const { return form_ == FieldListForm::Browser; }
  bool corpusForm() const { return form_ == FieldListForm::Corpus; }
  bool scribeForm() const { return form_ == FieldListForm::Scribe; }

  void BuildFieldList();
  void cmdGoto_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  void SelectAll();
  void cmdClip_Click();
  void cmdClipToText_Click();
  void mnuRowHeight_Click();
  void mnuFont_Click();
  void mnuRefresh_Click();
  void mnuEditContents_Click();
  void cmdAccept_Click();
  void cmdReject_Click();
  void cmdLoad_Click();
  void mnuAnchorsTargets_Click();
  void mnuEditFieldFromText_Click();
  bool anchorBrowse() const { return anchorBrowse_; }
  void ToggleContentsFrame();
  void SizeFieldColumns();
  void ExportFields();
  // The field a row shows; rows move when the list is sorted.
  const ListedField &fieldAt(int row) const;

  // The word processor's form.
  void cmdSave_Click();     // "&Save": the two boxes into the row's field
  void cmdWebsite_Click();  // "&Load": a link in the link window, to look at
  void cmdFindBookmark_Click();
  void TakeTypedRowHeight();  // Ctrl+Shift+Enter in the row-height box
  void SetEveryRowHeight();
  void mnuToggleView_Click();
  void mnuCentreWindow_Click();
  void mnuResizeRight_Click();
  void mnuResizeLeft_Click();
  void mnuResizeBottom_Click();
  void cmdEscape_Click();  // "Stop": ends a listing in progress
  bool listing() const { return listing_; }
  QList<int> tickedRows() const;
  QFrame *Frame3 = nullptr;
  QLineEdit *txtText = nullptr, *txtTemplate = nullptr, *txtFindBookmark = nullptr, *txtRowHeight = nullptr;
  QCheckBox *chkUseTemplate = nullptr;
  QSlider *sldRowHeight = nullptr;
  QPushButton *cmdWebsite = nullptr, *cmdReload = nullptr, *cmdFindBookmark = nullptr, *cmdEscape = nullptr;
  QLabel *lblCount = nullptr;
  QToolBar *tbButtons = nullptr;

  QMenuBar *menuBar = nullptr;
  QMenu *mnuGridPopup = nullptr;
  QTableWidget *igFields = nullptr;
  QFrame *fraContents = nullptr, *fraEdit = nullptr, *fraProgress = nullptr;
  TextControl *rtfAllFields = nullptr;
  QLineEdit *txtContents = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdReject = nullptr;
  QLabel *lblProgress = nullptr;
  QList<ListedField> fields;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  TextControl *target() const;
  bool fromNotePane() const;
  QList<int> selectedRows() const;
  void moveCaretToCurrentRow();
  // A row shown: the caret to its field and, browsing anchors, its target.
  void showCurrentRow();
  // The name and contents boxes show the current row's field (empty with
  // no row), "&Save" hidden: what "&Save" writes is always the row's own.
  void fillEditBoxes();
  void browseAnchorOfRow(int row);
  // The browser's export pane over the list.
  void placeContentsPane();
  bool validRow(int row) const;
  void buildScribeMenus();
  void buildScribeControls(QVBoxLayout *layout);
  void listScribeFields();
  void exportTickedRows();
  // The word processor's commands that change a text, refused with the
  // recent-files message for a preview's list.
  bool refusedForPreview();
  void focusNext(QObject *from);
  void keyPressEvent(QKeyEvent *event) override;
  QList<QWidget *> focusCycle_;
  bool listing_ = false, stopListing_ = false;
  int mainHeightAtLoad_ = 0;
  FieldListForm form_ = FieldListForm::Standard;
  int openingCaret_ = 0;
  bool firstActivation_ = true;
  bool anchorBrowse_ = false;
  // The field whose name and contents the two boxes show: "&Save" writes
  // into it, whichever row a find or a right click made current since.
  int shownField_ = 0;
  int rowOfShownField() const;
};

// The word processor's form: the row's name and contents in two boxes with
// "&Save" and "&Load", a filter ("&Use filter for list", kept values
// "FieldList.FilterText" and "FieldList.UseFilter"), a find box
// ("FieldList.FindText"), a row-height box and slider, a tick box on each
// row (the commands work on the ticked rows), the menus "&File", "&Edit",
// "&View" and "&Position", the export pane, "Stop" while listing, and
// "Option not available from "Recent Files"" for the commands that
// change a preview's text.

// The field list the programs' hosts open by name: "FieldList".
void installFieldListWindow(Host &host, FieldListForm form = FieldListForm::Standard);

}  // namespace vh
