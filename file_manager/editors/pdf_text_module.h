#pragma once
// What the conversion and the module vh_pdf_text (pdf_text_plugin.cpp)
// share: the module reads a PDF's page text with poppler's own text output
// (libpoppler-cpp), the reading pdftotext gives, and is loaded with the
// first PDF converted, so that poppler and the libraries behind it are not
// bound at every start of VH_Shelver.

#include <QString>
#include <QStringList>

namespace vh::pdf_text_module {

inline constexpr char kModule[] = "vh_pdf_text";
inline constexpr char kPageTexts[] = "vhPdfPageTexts";

// The text of each page of the PDF at `path` in `pages`, with CR LF line
// ends, a blank line between blocks and no line end after the last line;
// false when the file is damaged or asks for a password to open.
using PageTexts = bool (*)(const QString &path, QStringList *pages);

}  // namespace vh::pdf_text_module
