#include "file_manager/editors/structure_command.h"

#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "file_manager/main_window/toc_marker_window.h"

namespace vh::shelver {

void ShowEditorStructure(frm_RTF_HTM &editor) {
  bindDocumentStructureSettings();
  // The rich-text editor is opener kind 0.
  ShowDocumentStructure(*editor.ThisTextCtrl, &editor, 0);
}

}  // namespace vh::shelver
