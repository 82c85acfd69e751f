#pragma once
// Tracked changes in VH_Shelver's internal editor: the tool button that
// switches recording (white when off, pink when on, settings line 761),
// "Track / Revi&ew changes" (Ctrl+Shift+E) with the shared tracked-changes
// window, the review, accept or reject all, and the question about the
// change at the caret.

class QPushButton;

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

class frmFileManager;

// The tool button's command; applies the kept state to the editor's text
// and the button now.
void installEditorTrackChanges(frm_RTF_HTM &w, frmFileManager &main, QPushButton &toolButton);
void ShowTrackChanges(frm_RTF_HTM &w);
void ToggleTrackChanges(frm_RTF_HTM &w);
void TrackChangesCommand(frm_RTF_HTM &w, frmFileManager &main);
void ReviewTrackedChanges(frm_RTF_HTM &w);
// Accept (true) or reject all after the question; a change the text will
// not take stops the run, and the user is told.
void AcceptOrRejectAllChanges(frm_RTF_HTM &w, bool accept);
// The change at the caret, offered to accept or reject.
void AcceptRejectChange(frm_RTF_HTM &w);

}  // namespace vh::shelver
