// Feeds arbitrary bytes to the search's text loader: the first byte chooses
// case and the string's length, the string follows, the rest is the file.
// The straight reader (raw bytes, chunked) must find what the decoding
// reader finds, at the same place; and with case kept, the decoding reader
// must agree with the text as the document model holds it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control_positions.h"
#include "find_text/search/search_text.h"

// The font configuration the application reads once at start-up stays in
// memory until the process ends; that is no leak of the search.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "search_text_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  static const QString file = QDir::temp().filePath(QStringLiteral("vh_search_text_fuzz_%1.txt").arg(getpid()));
  if (size < 1) return 0;
  const bool caseSensitive = data[0] & 0x80;
  const size_t length = std::min<size_t>(data[0] & 0x07, size - 1);
  const QString patternText = vh::fromAnsi(reinterpret_cast<const char *>(data + 1), qsizetype(length));
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1 + length), qsizetype(size - 1 - length));
  const vh::seeker::SearchPattern pattern(patternText, caseSensitive);

  const vh::seeker::TextFind decoded = vh::seeker::searchDecodedBytes(bytes, pattern);
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return 0;
  }
  // Small chunks, so that finds straddle them.
  vh::seeker::PlainFileSearcher searcher(4096);
  const vh::seeker::TextFind straight = searcher.search(file, pattern);
  if (straight.status != decoded.status || straight.position != decoded.position) abort();

  if (caseSensitive && !patternText.isEmpty()) {
    QTextDocument document;
    vh::setDocumentPlainText(&document, vh::decodePlainText(bytes).text);
    const QString text = vh::TextPositions(&document).text();
    const qsizetype at = text.indexOf(patternText, 0, Qt::CaseSensitive);
    const qint64 expected = at < 0 ? 0 : vh::seeker::controlPositionOfIndex(text, at) + 1;
    if ((decoded.status == vh::seeker::TextFind::Found ? decoded.position : 0) != expected) abort();
  }
  return 0;
}
