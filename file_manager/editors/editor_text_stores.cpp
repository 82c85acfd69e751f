#include "file_manager/editors/editor_text_stores.h"

#include <QTextEdit>

#include "common/core/host.h"
#include "common/core/mini_texts.h"
#include "common/core/text_receivers.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::shelver {

void ShowMiniTextsFor(frm_RTF_HTM &w) {
  // The boxes go into the editor's text, whatever else is open, and an
  // insertion marks the text altered; the active document another window
  // registered receives again afterwards.
  const ScopedTextReceiver editorText(0, [&w] {
    TextReceiver r{w.ThisTextCtrl, [&w] { w.TextAltered = true; }};
    r.replaceSelection = true;
    return r;
  });
  Host::current().setValue(QStringLiteral("ClipInsertPosition"), w.ThisTextCtrl->selStart());
  MiniTextsForm form;
  form.insertSelectedPart = true;
  form.keepWholeBoxSelected = true;
  form.reportMissingBoxFiles = true;
  form.getImagesOpenClipboardView = true;
  form.centreKeyInFirstBox = true;
  // The file manager's box files are VH_File_Text_01.rtf .. _12.rtf.
  frmFormattedStrings::showModal(QStringLiteral("VH_File"), form, &w);
  w.ThisTextCtrl->editor()->setFocus();
}

}  // namespace vh::shelver
