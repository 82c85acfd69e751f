// Arbitrary bytes as an HTML editor's source: decoded as a file is, coloured
// by the document pass into a text document and as a piece's rich text.
// Read back, the text must be the input's, but for the capitals of tag
// names; the runs must cover it exactly, neighbours differing in colour,
// and every character of the document must carry its run's format.

#include <QByteArray>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "html_editor/frame/html_colour.h"

namespace {

// Equal but for a-z written as capitals.
bool sameButCapitals(const QString &a, const QString &b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const ushort x = a.at(i).unicode(), y = b.at(i).unicode();
    if (x == y) continue;
    if (!(x >= 'a' && x <= 'z' && y == x - 32)) return false;
  }
  return true;
}

QString withoutNul(const QString &text) { return vh::pagewright::richTextCharacters(text); }

bool runsCover(const vh::pagewright::ColouredText &c) {
  int at = 0;
  int colour = -1;
  for (const vh::pagewright::ColourRun &r : c.runs) {
    if (r.start != at || r.length <= 0 || r.colour < 0 || r.colour > 3 || r.colour == colour) return false;
    at += r.length;
    colour = r.colour;
  }
  return at == c.text.size();
}

QTextCharFormat formatOf(int colour, bool grey) {
  QTextCharFormat f;
  const long value = vh::pagewright::colourValue(colour, grey);
  if (value >= 0) f.setForeground(QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)));
  return f;
}

// Every character of the document, paragraph ends included (the format of
// one is the next paragraph's character format), in its run's format.
bool formatsFollowRuns(const QTextDocument &doc, const vh::pagewright::ColouredText &c, bool grey) {
  QList<int> colours;
  colours.reserve(c.text.size());
  for (const vh::pagewright::ColourRun &r : c.runs) colours.insert(colours.size(), r.length, r.colour);
  qsizetype at = 0;
  const auto take = [&](const QTextCharFormat &f, int length) {
    for (int k = 0; k < length; ++k, ++at)
      if (at >= colours.size() || f != formatOf(colours[at], grey)) return false;
    return true;
  };
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (block != doc.begin() && !take(block.charFormat(), 1)) return false;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
      if (!take(it.fragment().charFormat(), it.fragment().length())) return false;
  }
  return at == colours.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "html_colour_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  using namespace vh::pagewright;

  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QTextDocument source;
  vh::setDocumentPlainText(&source, vh::decodePlainText(bytes).text);
  const QString raw = rawText(source);

  for (const bool capitals : {false, true}) {
    const ColouredText coloured = colourHtmlSource(raw, capitals);
    if (!runsCover(coloured)) abort();
    if (capitals ? !sameButCapitals(raw, coloured.text) : coloured.text != raw) abort();
    QTextDocument doc;
    applyColouredText(doc, coloured, capitals);
    if (rawText(doc) != coloured.text) abort();
    if (!formatsFollowRuns(doc, coloured, capitals)) abort();
    // Coloured, the document still writes and reads back as the same text.
    QTextDocument again;
    if (!vh::rtf::read(vh::rtf::write(doc), &again).ok) abort();
    if (withoutNul(vh::documentPlainText(again)) != withoutNul(vh::documentPlainText(doc))) abort();
  }
  if (!runsCover(colourHtmlPiece(raw))) abort();

  const QString plain = vh::documentPlainText(source);
  for (const bool colouring : {false, true}) {
    const QByteArray rtf = colourHtmlAsRtf(plain, QStringLiteral("Courier New"), 9, colouring);
    QTextDocument back;
    if (!vh::rtf::read(rtf, &back).ok) abort();
    if (withoutNul(vh::documentPlainText(back)) != withoutNul(plain)) abort();
  }
  return 0;
}
