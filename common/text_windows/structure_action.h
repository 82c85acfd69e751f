#pragma once
// "Action for tree node" of the document-structure windows: whether a
// single click on a heading of the tree moves the text marker there.

class QWidget;

namespace vh {

// Asks with the current setting; true only for Yes.  The word processor's
// question adds that relocating is not possible while its text box is open.
bool AskAutoRelocate(bool current, bool wordProcessor, QWidget *parent = nullptr);

}  // namespace vh
