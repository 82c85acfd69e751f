// The document window's commands for the objects of its text: the images
// and objects window and the insertions it chooses, the form fields
// dialog with the control's form-field editor, and the e-mail link the
// hyperlink list window puts on the clipboard.

#include <QApplication>

#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/file_dialogs/file_pick.h"
#include "word_processor/annotations/email_link.h"
#include "word_processor/annotations/form_fields_window.h"
#include "word_processor/annotations/images_objects_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/main_window/document_window.h"

namespace vh::scribe {

void DocumentWindow::addObjectCommands() {
  // The signature fields of the text are named anew with the right button.
  TXTextControl1->setSignatureFieldEditing(true);
  commands_[QStringLiteral("mnuInsert_ImagesObjects_Clack")] = [this] {
    if (!AnyTextLoaded()) return;
    int &kind = frmImagesObjects::ImageInsertKind();
    kind = -1;
    frmImagesObjects::showModal(TXTextControl1, window());
    if (DialogStatus() == 1 && kind >= 0) {
      // Pictures are asked for with the program's tree picker; a fixed one
      // goes to the place 1000 twips into the part of the text in view.
      setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
        const QString chosen = PickFileFromTree(
            window(), pick.title, pick.pattern, pick.startFolder.isEmpty() ? pick.proposed : pick.startFolder + QLatin1Char('/'),
            pick.save);
        return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
      });
      const bool atCaret = kind == 1 || kind == 3;
      if (kind <= 1) InsertImageFromFile(atCaret, *TXTextControl1, 1000, 1000);
      else InsertImageObject(atCaret, *TXTextControl1, 1000, 1000);
      setTextWindowPicker({});
    } else if (DialogStatus() == 33) {
      TXTextControl1->setSignatureFieldDrawing(true);
    }
    kind = -1;
    FocusActiveText();
  };
  commands_[QStringLiteral("mnuEdit_FormFields_Clack")] = [this] {
    if (!AnyTextLoaded()) return;
    frmFormFields::showModal(TXTextControl1, window());
    FocusActiveText();
    if (DialogStatus() != 2) return;
    // The form field under the caret, which the dialog showed: the text's
    // current field may be one an insertion or a walk of the fields left
    // elsewhere.
    const int field = TXTextControl1->fieldAtInputPos();
    if (field <= 0) return;
    TXTextControl1->setFieldCurrent(field);
    if (TXTextControl1->fieldType() >= rtf::kFormCheckBox) TXTextControl1->formFieldEdit();
  };
  commands_[QStringLiteral("mnuInsert_Hyperlink_Clack")] = [this] {
    if (!AnyTextLoaded()) return;
    frmHyperlink::showModal(window());
    if (DialogStatus() != 1) return;
    TXTextControl1->setFocus();
    QApplication::processEvents();
    TXTextControl1->paste();
  };
}

}  // namespace vh::scribe
