#include "common/core/pdf_pages.h"

#include "common/platform/system/suite_module.h"

namespace vh {

namespace {

template <typename F>
F pdfModuleFunction(const char *symbol, QString *why) {
  return suiteModuleFunctionAs<F>(QString::fromLatin1(pdf_document_module::kModule), symbol, why);
}

}  // namespace

std::unique_ptr<PdfDocument> newPdfDocument(QString *why) {
  const auto make = pdfModuleFunction<pdf_document_module::NewDocument>(pdf_document_module::kNewDocument, why);
  return std::unique_ptr<PdfDocument>(make ? make() : nullptr);
}

QWidget *newPdfView(PdfDocument *document, bool allPages, QWidget *parent, QString *why) {
  const auto make = pdfModuleFunction<pdf_document_module::NewView>(pdf_document_module::kNewView, why);
  return make && document ? make(document, allPages, parent) : nullptr;
}

QString pdfViewerMissingText(const QString &why) { return QStringLiteral("The PDF viewer cannot be loaded: ") + why; }

}  // namespace vh
