#pragma once
// VH_Scribe's text blocks: the shared window (frmTextBlocks) and its
// block editor on the program's settings lines; the chosen blocks replace
// the active text's selection.

class QWidget;

namespace vh {
struct TextBlocksOptions;
}

namespace vh::scribe {

TextBlocksOptions ScribeTextBlocksOptions();
// Shows the window modally, then the text has the keyboard again.
void ShowTextBlocks(QWidget *parent);

}  // namespace vh::scribe
