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

// The pass with the caret kept; only in the source view and with
// colouring on.  After an edit the colours join that edit's undo step, so
// one undo takes back the edit and the edits before it stay undoable.
void RecolourDocument(DocumentWindowBase &window, Pagewright &g);
// How RecolourDocument would colour the window's source now, or nothing
// where it would leave it alone: an edit may put its text in coloured
// (ReplacePairsInOneStep) instead of having it coloured afterwards.
std::optional<SourceColours> ColoursAfterEdit(DocumentWindowBase &window, Pagewright &g);
// A piece of HTML coloured at the caret; lineBreakFlag -1 puts a line end
// before it.  Typing goes on in the automatic colour.
void InsertColouredHtml(DocumentWindowBase &window, Pagewright &g, const QString &text, int lineBreakFlag);

}  // namespace ColorCode

}  // namespace vh::pagewright
