// The scheme reader over any text: it either refuses it or gives a scheme
// whose values lie in their ranges; and every scheme it gives, written out
// again, reads back as the same scheme.  The statistics' word scan over the
// same text, its first characters taken as the scan's settings: every word
// it gives is non-empty and free of separators and dropped punctuation,
// the count agrees with the scan, and a stop keeps what was counted.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "common/platform/system/ansi.h"
#include "common/core/appearance_scheme.h"
#include "common/core/text_statistics.h"

namespace {

void check(const QString &text, bool treeFont) {
  QString why;
  const std::optional<vh::AppearanceScheme> s = vh::readAppearanceScheme(text, treeFont, &why);
  if (!s) {
    if (why.isEmpty()) __builtin_trap();
    return;
  }
  if (s->buttonSize < 0 || s->buttonSize > 4) __builtin_trap();
  if (s->menuFontSize < 1 || s->menuFontSize > 1638) __builtin_trap();
  if (s->menuFontName.trimmed().isEmpty()) __builtin_trap();
  if (treeFont && (s->treeFontSize < 1 || s->treeFontName.trimmed().isEmpty())) __builtin_trap();
  // A name with a line end in it cannot be one line of the file; the
  // reader never gives one, so what it gives survives the round trip.
  if (s->menuFontName.contains(u'\n') || s->menuFontName.contains(u'\r')) __builtin_trap();
  const QString written = vh::appearanceSchemeText(*s);
  const std::optional<vh::AppearanceScheme> again =
      vh::readAppearanceScheme(vh::fromAnsi(vh::toAnsi(written)), treeFont);
  // Characters the code page lacks may change on the way through the file;
  // the rest of the scheme must come back whole.
  if (!again) __builtin_trap();
  if (vh::ansiCanHold(written) && !(*again == *s)) __builtin_trap();
}

// The text's first four characters set the end-of-line character, the
// comment character, a sentence delimiter and one punctuation mark (a
// blank standing for none); the scan runs over the whole text.
void checkWordScan(const QString &text) {
  const auto setting = [&text](int i) {
    return i < text.size() && text.at(i) != u' ' ? QString(text.at(i)) : QString();
  };
  vh::WordScanOptions o;
  o.endOfLine = setting(0);
  o.commentChar = setting(1);
  o.sentenceDelimiters = setting(2) + QStringLiteral(".!?");
  o.yieldEvery = 7;  // short runs, so the yields and the stop are reached
  std::array<bool, 256> &table = vh::PunctuationTable();
  table.fill(false);
  vh::MarkPunctuation(QStringLiteral("'\",.;:") + setting(3));
  const std::array<bool, 256> punctuation = table;
  const auto dropped = [&punctuation](QChar c) {
    const int code = vh::unicodeToAnsi(c.unicode());
    return code >= 0 && code < 256 && punctuation[size_t(code)];
  };

  qint64 words = 0, letters = 0, inSentences = 0;
  vh::WordScanSink sink;
  sink.word = [&](QStringView w) {
    if (w.isEmpty()) __builtin_trap();
    for (const QChar c : w) {
      if (c == u' ' || c == u'\t' || c == u'\f' || c == u'\r' || c == u'\n') __builtin_trap();
      if (o.endOfLine.size() == 1 && c == o.endOfLine.at(0)) __builtin_trap();
      if (o.sentenceDelimiters.contains(c) || dropped(c)) __builtin_trap();
    }
    ++words;
    letters += w.size();
  };
  sink.sentence = [&](qint64 n) {
    if (n < 1) __builtin_trap();
    inSentences += n;
  };
  if (!vh::WordScan(text, o, sink)) __builtin_trap();  // no yield asked: never stopped
  if (inSentences > words || letters > text.size()) __builtin_trap();

  vh::TextStatistics s;
  if (!vh::CountTextStatistics(text, o, true, s)) __builtin_trap();
  if (s.words != words || s.wordLengthSum != letters || s.sentenceLengthSum != inSentences) __builtin_trap();
  if (s.unique.size() > s.words || (s.words == 0) != s.unique.isEmpty()) __builtin_trap();
  if (s.words > 0 && (s.shortestWord < 1 || s.shortestWord > s.longestWord || s.averageWordLength() < s.shortestWord ||
                      s.averageWordLength() > s.longestWord))
    __builtin_trap();
  if (s.words == 0 && (s.shortestWord != 0 || s.averageWordLength() != 0)) __builtin_trap();
  for (const QString &u : s.unique)
    if (u != u.toLower()) __builtin_trap();
  // The report always has its lines, whatever was counted.
  if (!vh::StatisticsReport(s, QStringLiteral("fuzz"), 0).endsWith(QStringLiteral("\r\n"))) __builtin_trap();

  // Stopped at the first yield: what was counted is part of the whole.
  vh::TextStatistics part;
  const bool finished = vh::CountTextStatistics(text, o, true, part, [](qint64) { return true; });
  if (finished != (text.size() <= o.yieldEvery)) __builtin_trap();
  if (part.words > s.words || part.unique.size() > s.unique.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString text = vh::fromAnsi(reinterpret_cast<const char *>(data), qsizetype(size));
  check(text, false);
  check(text, true);
  checkWordScan(text);
  return 0;
}
