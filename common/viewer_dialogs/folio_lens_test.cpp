// The name of a PDF's own note: cut at the last dot of the file's name,
// never at a dot of a folder.

#include <gtest/gtest.h>

#include "common/viewer_dialogs/folio_lens.h"

namespace vh {
namespace {

TEST(PdfNoteName, TheNoteIsNamedAfterThePdfUpToItsLastDot) {
  const std::pair<const char *, const char *> cases[] = {
      {"C:\\Papers\\study.final.pdf", "C:\\Papers\\study.final_(PDF_Notes).rtf"},
      {"/papers/report.PDF", "/papers/report_(PDF_Notes).rtf"},
      {"/papers.2024/report", "/papers.2024/report_(PDF_Notes).rtf"},
      {"C:\\a.b\\noext", "C:\\a.b\\noext_(PDF_Notes).rtf"},
      {"report.", "report_(PDF_Notes).rtf"},
  };
  for (const auto &[pdf, note] : cases) EXPECT_EQ(derivedPdfNoteFile(QString::fromLatin1(pdf)), QString::fromLatin1(note)) << pdf;
}

}  // namespace
}  // namespace vh
