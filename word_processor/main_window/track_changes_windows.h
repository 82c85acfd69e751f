#pragma once
// VH_Scribe's forms of the shared tracked-change windows: where they keep
// their places, the settings of the listing, the loaded documents, and
// the commands that start other programs.

#include "common/text_windows/review_changes.h"
#include "common/text_windows/track_changes.h"

namespace vh::scribe {

class DocumentWindowBase;

TrackChangesForm scribeTrackChangesForm(QWidget *parent);
ReviewChangesForm scribeReviewChangesForm(DocumentWindowBase &document);
AskInsertDeleteForm scribeAskInsertDeleteForm();
// Whom a change without author is shown as: the document's author, else
// nobody (the windows then say "Unidentified").
QString scribeFallbackAuthor(const TextControl &text);

}  // namespace vh::scribe
