#pragma once
// VH_Shelver's form of the shared small strings: its settings lines, its
// file chooser and messages, and the texts of the program that receive an
// entry (the internal editor, the notes, the cumulative clipboard, the
// comment box).

#include "common/text_windows/small_strings.h"

namespace vh {
class Host;
}

namespace vh::shelver {

class frmFileManager;

// The caller codes that name the receiving text: "DialogResult" 28 the
// editor's text in host value "SmallStringsTarget", 78 the comment box;
// "CallerCode" -8 the notes, 46 the cumulative clipboard.
inline constexpr int kSmallStringsForEditor = 28, kSmallStringsForComment = 78;

void bindSmallStringsSettings(Host &host);
SmallStringsForm ShelverSmallStringsForm(frmFileManager &main);

}  // namespace vh::shelver
