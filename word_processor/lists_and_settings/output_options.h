#pragma once
// VH_Scribe's form of the shared "Output options" (frmPrintExport) and
// "PDF Settings" (frmPDFOptions): the active document window's text, its
// print colours (settings line 20), and the file's name stem that can go
// to the clipboard on closing (line 1195).

#include "common/text_windows/output_options.h"

class QWidget;

namespace vh::scribe {

class DocumentWindowBase;

using vh::frmPDFOptions;
using vh::frmPrintExport;
using vh::nameStem;

// The password question, then the export; true when the PDF was written.
bool ExportTextToPdf(DocumentWindowBase *window, QWidget *parent = nullptr);

// "Output options" for the window's text: 0 closed without printing,
// 1 print, 77 exported to PDF.
int ShowOutputOptions(DocumentWindowBase *window, QWidget *parent = nullptr);

}  // namespace vh::scribe
