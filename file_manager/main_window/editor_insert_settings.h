#pragma once
// The settings lines and forms of the shared windows that insert into
// VH_Shelver's texts: the character table (default font line 514, place
// lines 438 to 441, last cell 486 and 487, the character put in the font
// box's font), the HTML-code chooser's nine pairs, the paragraph frames'
// text frame, and the field list's row height (lines 639 and 640).

namespace vh {
class Host;
}

namespace vh::shelver {

void bindEditorInsertTools(Host &host);

}  // namespace vh::shelver
