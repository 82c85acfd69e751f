#pragma once
// The mini texts of VH_Shelver's internal editor ("Text &buffers",
// Alt+Backspace, and the tool strip's "Buffers"): the shared window in
// the file manager's form, a box going in over the editor's selection.

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

void ShowMiniTextsFor(frm_RTF_HTM &w);

}  // namespace vh::shelver
