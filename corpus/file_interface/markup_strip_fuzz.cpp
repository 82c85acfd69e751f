// The markup and white-space removal of the XML conversion on arbitrary
// bytes: nothing grows, a text without "<" and "&" passes unchanged, the
// white-space removal leaves no two blanks side by side and changes
// nothing the second time, and the whole file path of bytes to text never
// fails.  A difference aborts.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/text_document_io.h"
#include "corpus/file_interface/file_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::corpus;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString text = decodePlainText(bytes).text;

  const QString stripped = stripMarkup(text);
  if (stripped.size() > text.size()) std::abort();
  if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')) && stripped != text) std::abort();

  const QString reduced = removeExcessWhiteSpace(stripped);
  if (reduced.size() > stripped.size()) std::abort();
  if (reduced.contains(QLatin1String("  "))) std::abort();
  if (removeExcessWhiteSpace(reduced) != reduced) std::abort();

  (void)xmlFileAsText(bytes, size % 2 == 0);
  return 0;
}
