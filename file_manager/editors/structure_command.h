#pragma once
// The internal editor's "&Structure" (Ctrl+F7, the tool strip's Structure):
// the document structure window over the editor's text, with the window's
// settings kept in the file manager's settings lines.

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

void ShowEditorStructure(frm_RTF_HTM &editor);

}  // namespace vh::shelver
