#pragma once
// VH_Scribe's small strings: the shared window (frmSmallStrings) on the
// program's settings lines, its file dialogs and messages.  Which text an
// entry goes into, InsertCallerCode says: 0 (and any code no window has
// registered) the active document, other codes the boxes that registered
// themselves with SetSmallStringsTarget.

#include <functional>

#include "common/text_windows/small_strings.h"

namespace vh::scribe {

using vh::frmSmallStrings;
using vh::kNewSmallStringsFileName;
using vh::kSmallStringsFileName;
using vh::SmallStringEntry;
using vh::SmallStringsFromText;

// A box that receives small strings for a caller code: `insert` writes the
// text in the font at the box's selection.  An empty function removes it.
using SmallStringsTarget = std::function<void(const QString &fontName, const QString &text)>;
void SetSmallStringsTarget(int callerCode, SmallStringsTarget target);

// The program's form of the window; the program hands it in once.
SmallStringsForm ScribeSmallStringsForm();

}  // namespace vh::scribe
