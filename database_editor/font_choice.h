#pragma once
// VH_Vault's quick font chooser "Set font name and size": the suite's quick
// font window in this program's form (its names, sizes and attributes, the
// superscript offset of settings line 38, "Only this attribute"), with the
// choice handed back as the program's font choice.  The cell font, the
// scratchpad, the file dialog's list font and the two "Loaded Files" font
// buttons all take their font from it.

#include "common/database_windows/font_chooser.h"

class QWidget;

namespace vh {
struct QuickFontMemory;
}  // namespace vh

namespace vh::vault {

class VaultSettings;

// The shared chooser's answer, which this program takes as it stands.
using FontChoice = DatabaseFontChoice;

// The three list positions of the last choice, kept for the run.
QuickFontMemory &FontChoicePositions();

// Shows the chooser modally; every change of its offset box goes into
// settings line 38 at once.
FontChoice ChooseFontNameAndSize(VaultSettings &settings, QWidget *parent);

// The cell font: lines 4 to 6 take the chosen name, size and attribute
// position (an entry that keeps the font or size leaves its line as it
// was); true when something was chosen, so the grid shows it.
bool TakeCellFont(VaultSettings &settings, const FontChoice &choice);

// The "Loaded Files" list font: lines 92 and 93 take the name and size,
// "Normal", "Boldface" and "Italic" set line 94 to 0, 1 and 2 (other
// entries leave it).  False when nothing was chosen.
bool TakeLoadedFilesFont(VaultSettings &settings, const FontChoice &choice);

// The "Loaded Files" list colour: the colour dialog from line 100; a colour
// chosen goes into line 100, except black, whose 0 there means the list has
// no colour of its own.  False when line 100 did not change.
bool ChooseLoadedFilesColour(VaultSettings &settings, QWidget *owner);
// The same for any colour line of the settings.
bool ChooseColourLine(VaultSettings &settings, int colourLine, QWidget *owner);

}  // namespace vh::vault
