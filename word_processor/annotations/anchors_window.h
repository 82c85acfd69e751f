#pragma once
// frmAnchorTargot, "Anchors and Targets": the fields of the active text in
// a checkable list and a preview of the text, in which the anchor position
// (the text's caret) shows as a red "***" and the Insert key chooses the
// target position (a red "###").  Its commands make, renumber, reformat,
// check and delete anchor/target pairs (anchor_fields.h); the list edits,
// swaps and clips the fields.  A row's "No." is its field's identifier.

#include <QDialog>
#include <QTextCursor>

#include "common/platform/system/modal_driver.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTreeWidget;

namespace vh {
class TextControl;
class TextStatusBar;
}

namespace vh::scribe {

class frmAnchorTargot : public QDialog, public ModalDriver<frmAnchorTargot> {
 public:
  explicit frmAnchorTargot(TextControl *document, QWidget *parent = nullptr);
  ~frmAnchorTargot() override;
  static void showModal(TextControl *document, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QTreeWidget *ListView1;
  TextControl *TXTextControl1;  // the preview
  TextStatusBar *TXStatusBar1;   // the preview's line, column, section, page
  QLabel *lbl1, *lbl2, *lbl3, *lbl4;
  QLabel *lblFieldNumber, *lblFieldStart, *lblFieldEnd, *lblFieldLength;
  QFrame *Frame1;  // the edit frame
  QLineEdit *txtText, *txtContents;
  QPushButton *cmdAccept, *cmdReject, *cmdTarget, *cmdEditContents, *cmdClip;
  QPushButton *cmdManage, *cmdNew, *cmdInsert, *cmdDelete, *cmdRenumber, *cmdCheck, *cmdRefresh;
  QPushButton *cmdFind, *cmdCentreWindow, *cmdHelp, *cmdExit;
  int AnchorPosition = 0;
  int TargetPosition = -1;

  void FillFieldList();
  void ShowNewAnchorNumber();
  void SetTargetPosition();
  void NewAnchorTarget();
  void DeleteCheckedItems();
  int DeleteCheckedFields(int count);
  void Reformat();
  void Renumber();
  // "&Find string": the find window over the preview's text.
  void FindStringInText();
  void CheckConsistency();
  void ShowFieldDetails(int fieldId);
  void GotoField();
  void EditContents();
  void AcceptEdit();
  void RejectEdit();
  // direction 1 up, 0 down: the selected field and its neighbour trade
  // their texts and contents, in the list and in the text.
  void MoveFieldEntry(int direction);
  void DeselectAll();
  void ClipSelectedItems();
  void CentreWindow();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  int currentSection() const;
  int rowFieldId(int row) const;
  void clearFieldDetails();
  // The text changed under the window (a deletion, an edited or swapped
  // field, a renumbering): the anchor and target positions follow their
  // places, and the preview and the new anchor's number show the text as
  // it is now.
  void textChanged();
  void fillPreview();
  TextControl *doc_;
  // The anchor's and the target's places in the text, which move with the
  // window's own edits before them; the target's is null while none is chosen.
  QTextCursor anchorPlace_, targetPlace_;
  QSplitter *split_ = nullptr;
  int targetMark_ = -1;  // where the preview shows "###", -1 while none
};

}  // namespace vh::scribe
