#pragma once
// Qt Pdf's document and page view for the windows that show PDF documents
// as pages, taken from the module vh_pdf_document the first time one is
// asked for (pdf_document_module.h).

#include <QString>
#include <memory>

#include "common/core/pdf_document_module.h"

class QWidget;

namespace vh {

using PdfDocument = pdf_document_module::Document;
using PdfOpened = pdf_document_module::Opened;

// A new document; nullptr, with the module's file and the reason in `why`,
// when the module cannot be loaded.
std::unique_ptr<PdfDocument> newPdfDocument(QString *why);
// A page view of `document` (one made by newPdfDocument), fitted to its
// width, one page at a time or all pages one below the other; nullptr, with
// the reason in `why`, when the module cannot be loaded.
QWidget *newPdfView(PdfDocument *document, bool allPages, QWidget *parent, QString *why);

// The message line of a window that could not load the module.
QString pdfViewerMissingText(const QString &why);

}  // namespace vh
