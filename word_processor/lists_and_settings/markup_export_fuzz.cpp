// Feeds arbitrary text to the export's conversions, with and without the
// marker options: nothing crashes, and the text outside tags, notes and
// markers is kept, in its order.

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/rtf_formats.h"
#include "word_processor/lists_and_settings/word_export.h"

namespace {

// The characters the conversions may take away: tags, guillemets, the
// markers and their level digits.  What is left of the input without
// those must come out unchanged (notes move into footnotes but keep
// their place and their text).
QString kept(const QString &text) {
  QString out;
  for (QChar c : text)
    if (c.isLetter() && c != QLatin1Char('H') && c != QLatin1Char('I') && c != QLatin1Char('B') &&
        c != QLatin1Char('U') && c != QLatin1Char('S') && c != QLatin1Char('P'))
      out += c;
  return out;
}

QString documentText(const QTextDocument &doc) {
  QString out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (!it.fragment().charFormat().boolProperty(vh::rtf::kAutoNumberProperty)) out += it.fragment().text();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "markup_export_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  if (size > 20000) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  for (int mode = 0; mode < 3; ++mode) {
    QTextDocument doc;
    doc.setPlainText(text);
    vh::scribe::WordExportOptions o;
    o.removeTocMarkers = mode > 0;
    o.toOutlineLevels = mode == 2;
    const vh::scribe::WordExportCounts counts = vh::scribe::ConvertMarkupForExport(doc, o);
    if (counts.footnotes < 0 || counts.tagPairs < 0) abort();
    if (kept(documentText(doc)) != kept(text)) abort();
  }
  return 0;
}
