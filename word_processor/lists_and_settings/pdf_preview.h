#pragma once
// VH_Scribe's side of the shared PDF window: its settings lines, its
// picker and the text a preview was made from, and the preview of the
// active document.

#include "common/viewer_dialogs/folio_lens.h"

namespace vh {
class TextControl;
}

namespace vh::scribe {

using vh::frm_Folio_Lens;
using vh::frmPDFFindString;
using vh::frmPDFTextNoteSettings;
using vh::kZoomFitPage;
using vh::kZoomFitWidth;
using vh::kZoomLargest;
using vh::pdfSaveName;
using vh::rotatedAntiClockwise;
using vh::rotatedClockwise;
using vh::zoomedIn;
using vh::zoomedOut;

// Makes the PDF window the program's: called once as the main window starts.
void InstallScribePdfWindowHost();

// Shows a PDF file in the window, modally or not.
void ShowPdfPreview(const QString &path, int startPage, QWidget *parent, bool modal);
// The preview of the active document: saved as PDF into the backup folder
// and shown at the caret's page.
void PreviewActiveDocumentAsPdf();
// The page (1-based) of a text position in a PDF of `pages` pages, and
// back: by the position's height in the laid-out text.
int pdfPageOfPosition(TextControl *control, int position, int pages);
int positionOfPdfPage(TextControl *control, int page, int pages);

}  // namespace vh::scribe
