#pragma once
// The field editor frmViewEditField: one field of the internal editor's
// text (its visible text, its data or link, its kind), written back into
// the text or made a new field there; a second pane lists all its fields.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;

// The values the field editor shares with the internal editor.
struct FieldEditValues {
  int FieldEditMode = 0;  // 1 edits the field at the caret, 0 makes a new one
  QString NewFieldLabel;  // proposed label of a new field; the label written
  int FieldNumber = 0;
  long HyperlinkColour = 0, TextFieldColour = 0;
  // The file "&Save to disk" last wrote: the field editor's own, never the
  // internal editor's document.
  QString FieldFileName;
};
FieldEditValues &fieldEditValues();

class frmViewEditField : public QDialog, public ModalDriver<frmViewEditField> {
 public:
  frmViewEditField(TextControl &editor, CorpusSettings &settings, QWidget *parent = nullptr);
  static void showModal(TextControl &editor, CorpusSettings &settings, QWidget *parent = nullptr);

  QLineEdit *txtFieldLabel, *txtFieldURL;
  QPlainTextEdit *txtFieldEntry, *txtAllFields;
  QRadioButton *optTextField, *optHyperLink;
  QLabel *lblURL, *lblText;
  QWidget *singleFieldPane;
  QAction *mnuSave, *mnuHelp, *mnuExit, *mnuWriteBack, *mnuNewField, *mnuGetFile, *mnuAllFields,
      *mnuHideAllFieldsPane, *mnuFont, *mnuFontEdit, *mnuTextlinkColour, *mnuHyperlinkColour, *mnuUpdateColours;
  bool altered = false;

  void WriteBack();
  void NewField();
  void SaveToDisk();
  void GetFile();
  void AllFields();
  void HideAllFields();
  void ChooseColour(bool hyperlink);
  void UpdateColours();
  void HelpNote();
  // Ctrl+Y in the data box: the selection to the storage area.
  void ToStorage();

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc and the other ways through done() ask the same question as the
  // close box.
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The write-back question; false keeps the window and its changes.
  bool mayClose();
  DialogClosing closing_{this, [this] { return mayClose(); }};
  TextControl &editor_;
  CorpusSettings &settings_;
  // The kind, data and colour of the current field of the editor from the
  // window's boxes.
  void applyToCurrentField();
  bool singlePaneShown();
  bool writeBack();
  bool makeNewField();
  void colourRange(int from, int length, long colour);
};

}  // namespace vh::corpus
