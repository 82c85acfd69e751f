#pragma once
// The internal editor's output commands: "Print" (the output options
// first: print, print preview, page setup, print colours, export to PDF or
// another format by the name's extension), "Page si&ze" (the page dialog
// bound to the editor's text), "Save text to draft" (the drafts window on
// the editor's text) and "Export text to &Word" (a word-processor
// document through LibreOffice).  Also where the editor shows its text:
// the text column centred in the window, the zoom the editor opened with,
// and the text's left edge moved by the page dialog's "Left edge" buttons;
// the keys Alt+Z and Shift+Alt+F9 of the editor's key table reach the
// first two by name.

#include <QString>

class QWidget;

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

class frmFileManager;

// Binds the settings these commands keep to the file manager's lines.
void bindEditorOutputSettings();

// "Print": page view first, "Output options", then the print dialog and
// the printout when the options said print.
void EditorPrint(frm_RTF_HTM &w);
// "&Export to PDF" of the output options: asks for the name ("*.pdf",
// "Export document"), writes the text in the format of its extension (a
// PDF after "PDF Settings", with its password) and opens the file with
// the program for its type.  True when a file was written or the name
// question was given up (the output options then close).
bool EditorExportFile(frm_RTF_HTM &w, QWidget *owner);
// "Page si&ze": the page dialog on the editor's text.
void EditorPageSize(frm_RTF_HTM &w, QWidget *owner = nullptr);
// "Save text to draft": the drafts window saves the editor's text, in the
// program's form (its folder asked in the picker, its explorer keys on the
// main window's folder).
void EditorDrafts(frm_RTF_HTM &w, frmFileManager &main);
// "Export text to &Word": the confirmation, then the export.
void EditorExportToWord(frm_RTF_HTM &w);

// The left offset (twips) that centres a page's text column of
// `pageWidth` less both margins in a window `innerWidth` wide, at `zoom`
// per cent.  Page width and margins count as rounded to a hundredth of
// `unit` (1 inches, 2 centimetres), as the page dialog shows them; the
// zoom shifts the offset by 1/1.25 of a per cent per per cent.  May be
// below 0 when the column is wider than the window.
int centredTextOffset(int pageWidth, int leftMargin, int rightMargin, int innerWidth, int zoom, int unit);

// In normal view: the text column centred, the offset kept (kept from 0
// to where the text still shows); in page view nothing happens.
void CentreTextInWindow(frm_RTF_HTM &w);
// The zoom the editor opened with, when the zoom differs now.
void RestoreOpeningZoom(frm_RTF_HTM &w);
// One step of the text's left edge (direction 0 left, 1 right), kept from
// 0 to where the text still shows, and kept as the left offset.
void StepTextLeftEdge(frm_RTF_HTM &w, int direction);

// Remembers the opening zoom of `w` and provides the named key commands.
void installEditorView(frm_RTF_HTM &w);

}  // namespace vh::shelver
