#pragma once
// The internal editor's side of the comments, footnotes and fields its text
// control keeps: the commands that open the comment and footnote windows
// and act on their answers, the comment window opening on the comment the
// caret enters, and the look of new fields from the program's settings.

#include <QString>

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

// "Insert c&omment    ( Ctrl-Alt-C )": the comment window, and on
// proceeding a comment on the editor's selection with the window's text.
void InsertCommentCommand(frm_RTF_HTM &w);
// A comment on the selection with `text`: "Select text before inserting a
// comment." without one, "Comment insert failed." when the text refuses.
bool InsertNewComment(frm_RTF_HTM &w, const QString &text);
// "Insert foot&note    ( Ctrl-Alt-F )": "No contents in text." for an
// empty text; else page view, the footnote window, and the insertion of
// its text or the move to the footnote it names.
void InsertFootnoteCommand(frm_RTF_HTM &w);
// The comment window on the comment the caret enters (none while text is
// selected), and new fields in the colours, font and position of the
// program's settings.
void installEditorAnnotations(frm_RTF_HTM &w);

}  // namespace vh::shelver
