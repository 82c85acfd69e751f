#include "corpus/search/flank_scan.h"

#include <gtest/gtest.h>

#include "common/platform/system/ansi.h"
#include "corpus/search/strings.h"

namespace vh::corpus {
namespace {

// The scanners must cut exactly where the string helpers on the decoded text
// cut, for anchors that rise as the finds of a cycle do and again after a
// fall, as at the start of the next cycle.
TEST(FlankScan, CutsWhereTheTextHelpersCut) {
  struct Case {
    QByteArray text;
    int words;
    DelimiterSettings settings;
  };
  DelimiterSettings odd;
  odd.wordDelimiters = QString("'\",;:#") + QChar(0x101) + QChar(0xe9);  // one the code page lacks
  odd.sentenceDelimiters = QString(".") + QChar(0x20ac);
  const Case cases[] = {
      {"one two three. four five! six", 1, {}},
      {"one two three. four five! six", 4, {}},
      {"  lead  and trail  ", 2, {}},
      {"run,,, of;; delimiters... here", 2, {}},
      {"", 3, {}},
      {"nodelimitersatall", 2, {}},
      {"a\r\nb\r\n\r\nc. d?e!f", 0, {}},
      {"caf\xe9 \x80 x?y \x81z\x8d. ?? done\x80", 1, odd},
      {"caf\xe9 \x80 x?y \x81z\x8d. ?? done\x80", 3, odd},
  };
  for (const Case &c : cases) {
    Strings strings;
    strings.buildCharacterTables(c.settings);
    const QString text = fromAnsi(c.text);
    const FlankClasses classes(c.settings);
    BackwardFlankScanner words(classes.words(), c.words + 1);
    BackwardFlankScanner sentences(classes.sentences(), 1);
    RunFlankScanner runs(classes.words(), c.words + 1);
    NextDelimiterScanner sentenceEnd(classes.sentences());
    words.setText(c.text);
    sentences.setText(c.text);
    runs.setText(c.text);
    sentenceEnd.setText(c.text);
    QList<qsizetype> anchors;
    for (qsizetype a = 0; a < c.text.size(); ++a)
      anchors << a;
    for (qsizetype a = 0; a < c.text.size(); a += 3)
      anchors << a;
    for (const qsizetype a : anchors) {
      const qsizetype back = strings.spanOfWordsBefore(c.words, a, text);
      EXPECT_EQ(words.start(a), back < 0 ? 0 : a - back) << c.text.constData() << " at " << a;
      const qsizetype toSentence = strings.distanceBackToSentenceStart(a, text);
      EXPECT_EQ(sentences.start(a), toSentence < 0 ? 0 : a - toSentence) << c.text.constData() << " at " << a;
      qsizetype position = a + 1;
      const qsizetype span = strings.spanOfWordsAfter(c.words, position, text);
      EXPECT_EQ(runs.end(a), std::min(position + span - 1, c.text.size())) << c.text.constData() << " at " << a;
      const qsizetype toEnd = strings.distanceToSentenceEnd(a + 1, text);
      EXPECT_EQ(sentenceEnd.next(a), toEnd < 0 ? -1 : a + toEnd) << c.text.constData() << " at " << a;
    }
  }
}

// A text without delimiters once made every find scan its whole flank back
// to the text's start and on to its end: the work grew with the square of
// the text.  Rising finds now cost one pass each way.
TEST(FlankScan, LongTextWithoutDelimitersIsScannedOnce) {
  const QByteArray text(4 * 1024 * 1024, 'x');
  const FlankClasses classes{DelimiterSettings()};
  BackwardFlankScanner words(classes.words(), 65);
  BackwardFlankScanner sentences(classes.sentences(), 1);
  RunFlankScanner runs(classes.words(), 65);
  NextDelimiterScanner sentenceEnd(classes.sentences());
  words.setText(text);
  sentences.setText(text);
  runs.setText(text);
  sentenceEnd.setText(text);
  for (qsizetype a = 0; a < text.size(); a += 97) {
    ASSERT_EQ(words.start(a), 0);
    ASSERT_EQ(sentences.start(a), 0);
    ASSERT_EQ(runs.end(a), text.size());
    ASSERT_EQ(sentenceEnd.next(a), -1);
  }
  EXPECT_LE(words.bytesExamined(), text.size());
  EXPECT_LE(sentences.bytesExamined(), text.size());
  EXPECT_LE(runs.bytesExamined(), text.size());
  EXPECT_LE(sentenceEnd.bytesExamined(), text.size());
}

}  // namespace
}  // namespace vh::corpus
