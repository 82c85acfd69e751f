#pragma once
// The internal editor's output commands: "Print" (the output options
// first: print, print preview, page setup, print colours, export to PDF or
// another format by the name's extension), "Page si&ze" (the page dialog
// bound to the editor's text), "Save text to draft" (the drafts window on
// the editor's text) and "Export text to &Word" (a word-processor
// document through LibreOffice).

class QWidget;

namespace vh {
class frm_RTF_HTM;
}

namespace vh::shelver {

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
// "Save text to draft": the drafts window saves the editor's text.
void EditorDrafts(frm_RTF_HTM &w);
// "Export text to &Word": the confirmation, then the export.
void EditorExportToWord(frm_RTF_HTM &w);

}  // namespace vh::shelver
