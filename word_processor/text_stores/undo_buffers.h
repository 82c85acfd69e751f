#pragma once
// VH_Scribe's two ways back to what Delete and Backspace took from a
// document: the undo blocks (the rich text of the last four selections
// deleted, in the shared frmUndoBuffs) and the quick undelete (single
// characters, one line per run of presses, in the shared frmQuickUndelete),
// both in the word processor's form and on its settings lines.

class QWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// A selection about to be deleted goes into the next undo block (1, 2, 3,
// 4, then 1 again); nothing is stored without a selection.
void StoreUndoBlock(const TextControl &text);
// The undo-buffers window, only while a text is loaded; the block chosen
// goes in at the active text's caret in place of its selection.
void ShowUndoBuffers(QWidget *parent);
// The quick-undelete window; its "Undo buffers" goes on to the undo
// blocks without asking for a loaded text first.
void ShowQuickUndelete(QWidget *parent);

}  // namespace vh::scribe
