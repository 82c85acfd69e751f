// The module vh_pdf_text: a PDF's page text through poppler's own text
// output.  It links Qt Core and libpoppler-cpp alone (see
// pdf_text_module.h).

#include <QFile>
#include <memory>
#include <mutex>
#include <poppler-document.h>
#include <poppler-page.h>
#include <type_traits>

#include "file_manager/editors/pdf_text_module.h"

namespace {

// The Latin ligatures U+FB00 to U+FB06 as the letters they join: what a
// reader searches for and counts, and what Windows-1252 holds.
QLatin1String ligatureLetters(char16_t c) {
  static const char *const letters[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
  return c >= 0xFB00 && c <= 0xFB06 ? QLatin1String(letters[c - 0xFB00]) : QLatin1String();
}

// A page as poppler's text output writes it ends with its last line end and
// a form feed; the conversion puts its own line ends between pages, and its
// line ends are CR LF.
QString pdfPageText(const poppler::ustring &text) {
  const char16_t *units = reinterpret_cast<const char16_t *>(text.data());
  qsizetype n = qsizetype(text.size());
  if (n > 0 && units[n - 1] == u'\f') --n;
  while (n > 0 && (units[n - 1] == u'\n' || units[n - 1] == u'\r')) --n;
  const auto bareLineFeed = [units](qsizetype i) { return units[i] == u'\n' && (i == 0 || units[i - 1] != u'\r'); };
  qsizetype length = n;
  for (qsizetype i = 0; i < n; ++i) {
    if (bareLineFeed(i)) ++length;
    else if (const QLatin1String letters = ligatureLetters(units[i]); !letters.isEmpty()) length += letters.size() - 1;
  }
  QString page(length, Qt::Uninitialized);
  QChar *out = page.data();
  for (qsizetype i = 0; i < n; ++i) {
    if (bareLineFeed(i)) *out++ = QLatin1Char('\r');
    if (const QLatin1String letters = ligatureLetters(units[i]); !letters.isEmpty()) {
      for (const char c : letters) *out++ = QLatin1Char(c);
      continue;
    }
    *out++ = QChar(units[i]);
  }
  return page;
}

}  // namespace

// Looked up by the name kPageTexts and called as PageTexts (file_conversion.cpp).
extern "C" Q_DECL_EXPORT bool vhPdfPageTexts(const QString &path, QStringList *pages) {
  // poppler tells its complaints about a damaged file on standard error;
  // the conversion names the file in its own closing message instead.
  static std::once_flag quiet;
  std::call_once(quiet, [] { poppler::set_debug_error_function([](const std::string &, void *) {}, nullptr); });
  const QByteArray name = QFile::encodeName(path);
  const std::unique_ptr<poppler::document> pdf(
      poppler::document::load_from_file(std::string(name.constData(), size_t(name.size()))));
  // A file that asks for a password to open is as unreadable as a damaged one.
  if (!pdf || pdf->is_locked()) return false;
  const int count = pdf->pages();
  pages->reserve(count);
  for (int p = 0; p < count; ++p) {
    const std::unique_ptr<poppler::page> page(pdf->create_page(p));
    // pdftotext's reading: lines in reading order, a blank line between
    // blocks, neither the raw order of the content nor the page's layout.
    *pages << (page ? pdfPageText(page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout)) : QString());
  }
  return true;
}

// The conversion calls this through the header's type: a change to one
// side that the other does not follow stops here, not at the first PDF.
static_assert(std::is_same_v<decltype(&vhPdfPageTexts), vh::pdf_text_module::PageTexts>);
