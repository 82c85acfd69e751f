#pragma once
// ColorCode: the colouring of a document window's HTML source.  The pass
// puts its colours (and the capitals of tag names in HTML pages) into the
// source box as character formats, so that a rich-text save keeps them.

#include <QString>

#include <optional>

#include "html_editor/frame/html_colour.h"

namespace vh::pagewright {

class DocumentWindowBase;
class Pagewright;

namespace ColorCode {

// The pass on a window's source box (nothing unless markup colouring is
// checked); the caret goes to the start.
void ColourSourceRtf(DocumentWindowBase &window, Pagewright &g);
// The pass with the caret kept; only in the source view and with
// colouring on.
void RecolourDocument(DocumentWindowBase &window, Pagewright &g);
// The same after an edit the user may undo in one step (a replacement
// run): the colours join that edit, and the undo stack stays.
void RecolourAfterEdit(DocumentWindowBase &window, Pagewright &g);
// How RecolourAfterEdit would colour the window's source now, or nothing
// where it would leave it alone: an edit may put its text in coloured
// (ReplacePairsInOneStep) instead of having it coloured afterwards.
std::optional<SourceColours> ColoursAfterEdit(DocumentWindowBase &window, Pagewright &g);
// A piece of HTML coloured at the caret; lineBreakFlag -1 puts a line end
// before it.  Typing goes on in the automatic colour.
void InsertColouredHtml(DocumentWindowBase &window, Pagewright &g, const QString &text, int lineBreakFlag);

}  // namespace ColorCode

}  // namespace vh::pagewright
