// The section scan: rows, layered numbers, rewrites, and the two text
// helpers it uses.

#include <gtest/gtest.h>

#include "word_processor/structure/section_scan.h"

namespace vh::scribe {
namespace {

const QString S = QStringLiteral("\u00A7");

QString example() {
  return S + "1 Intro\r\nbody one\r\n" + S + "2 Scope\r\nx\r\n" + S + "2 Terms\r\ny\r\n" + S + "1 Method\r\nz\r\n" + S +
         "3 Detail\r\nlast words";
}

QStringList entries(const SectionScan &scan) {
  QStringList out;
  for (const SectionRow &r : scan.rows) out << r.tocEntry;
  return out;
}

TEST(TextHelpersTest, StripSectionMarkersAndTextStartsWith) {
  EXPECT_EQ(StripSectionMarkers(S + "12 Word"), QStringLiteral("2 Word"));
  EXPECT_EQ(StripSectionMarkers(QStringLiteral("ab") + S), QStringLiteral("ab"));
  EXPECT_EQ(StripSectionMarkers(QStringLiteral("a\r\nb")), QStringLiteral("a\rb"));
  EXPECT_TRUE(TextStartsWith(QString(), QString()));
  EXPECT_TRUE(TextStartsWith(QStringLiteral("Miller"), QStringLiteral("Miller")));
  EXPECT_FALSE(TextStartsWith(QStringLiteral("Mil"), QStringLiteral("Miller")));
  EXPECT_FALSE(TextStartsWith(QStringLiteral("miller"), QStringLiteral("Mil")));
}

TEST(SectionScanTest, WorkedExampleRedoTwiceThenRemove) {
  SectionScanOptions o;
  o.numbering = Numbering::Redo;
  const SectionScan first = scanSections(example(), o);
  EXPECT_EQ(entries(first), QStringList({"1   Intro", "1.1   Scope", "1.2   Terms", "2   Method", "2.0.1   Detail"}));
  EXPECT_TRUE(first.text.startsWith(S + "11   Intro\r\n"));
  EXPECT_TRUE(first.text.contains(S + "32.0.1   Detail\r\nlast words"));
  const SectionScan second = scanSections(first.text, o);
  EXPECT_TRUE(second.text.startsWith(S + "11  Intro\r\n"));
  EXPECT_TRUE(second.text.contains(S + "21.1  Scope\r\n"));
  o.numbering = Numbering::Remove;
  const SectionScan removed = scanSections(second.text, o);
  EXPECT_EQ(removed.text, S + "1Intro\r\nbody one\r\n" + S + "2Scope\r\nx\r\n" + S + "2Terms\r\ny\r\n" + S +
                              "1Method\r\nz\r\n" + S + "3Detail\r\nlast words");
  EXPECT_EQ(removed.rows[1].tocEntry, QStringLiteral("      Scope"));
}

TEST(SectionScanTest, OffsetsLengthsAndLines) {
  const QString text = example();
  const SectionScan scan = scanSections(text, {});
  ASSERT_EQ(scan.rows.size(), 5);
  EXPECT_EQ(scan.rows[0].offset, 0);
  EXPECT_EQ(scan.rows[0].length, text.indexOf(S, 1));
  EXPECT_EQ(scan.rows[0].firstLine, QStringLiteral("body one"));
  // The last section runs to the very end of the text.
  EXPECT_EQ(scan.rows[4].offset + scan.rows[4].length, text.size());
  EXPECT_EQ(scan.rows[4].lastLine, QStringLiteral("last words"));
  EXPECT_EQ(scan.rows[4].rowLevel, 2);
  EXPECT_TRUE(scan.edits.isEmpty());
  EXPECT_EQ(scan.text, text);
}

TEST(SectionScanTest, FirstAndLastLinesSkipEmptyParagraphs) {
  // Paragraphs end in CR LF; an empty one between is no line of its own.
  struct Case {
    QString text, first, last;
  } cases[] = {
      {S + "1 A\r\n\r\nfirst words\r\nmore\r\n\r\n" + S + "1 B\r\nx", "first words", "more"},
      {S + "1 A\r\n\r\n\r\nonly\r\n\r\n\r\n", "only", "only"},
      {S + "1 A\r\none\ftwo\r\n", "one\ftwo", "two"},
  };
  for (const Case &c : cases) {
    const SectionScan scan = scanSections(c.text, {});
    ASSERT_FALSE(scan.rows.isEmpty()) << c.text.toStdString();
    EXPECT_EQ(scan.rows[0].firstLine, c.first) << c.text.toStdString();
    EXPECT_EQ(scan.rows[0].lastLine, c.last) << c.text.toStdString();
  }
}

TEST(SectionScanTest, NumberingCases) {
  struct Case {
    QString text;
    int start, depth, selection;
    QStringList entries;
  } cases[] = {
      {S + "1 A\n" + S + "1 B\n", 5, 0, 1, {"5   A", "6   B"}},
      {S + "2 A\n" + S + "1 B\n", 1, 0, 1, {"0.1   A", "1   B"}},
      // Two headings on consecutive lines are both found.
      {S + "1 A\n" + S + "2 B\n" + S + "3 C", 1, 2, 1, {"1   A", "1.1   B", ""}},
      {QStringLiteral("#1 A\n") + S + "1 B\n", 1, 0, 3, {"1   A", "2   B"}},
      {S + "z Title\n", 1, 0, 1, {"   Title"}},
  };
  for (const Case &c : cases) {
    SectionScanOptions o;
    o.startValue = c.start;
    o.depth = c.depth;
    o.selection = c.selection;
    EXPECT_EQ(entries(scanSections(c.text, o)), c.entries) << c.text.toStdString();
  }
}

TEST(SectionScanTest, AMarkerWithoutLevelInRunningTextIsListedAndNeverRewritten) {
  const QString text = S + "1 Law\r\n" + S + " 5 of the act applies.\r\n" + S + "g Title\r\nend";
  for (Numbering n : {Numbering::Redo, Numbering::Remove}) {
    SectionScanOptions o;
    o.numbering = n;
    const SectionScan scan = scanSections(text, o);
    ASSERT_EQ(scan.rows.size(), 3);
    EXPECT_TRUE(scan.rows[1].number.isEmpty());
    EXPECT_EQ(scan.rows[1].rowLevel, 0);
    EXPECT_TRUE(scan.text.contains(S + " 5 of the act applies.\r\n" + S + "g Title\r\n")) << scan.text.toStdString();
    // Redo numbers the level-1 heading alone; remove finds no number to take out.
    EXPECT_EQ(scan.edits.size(), n == Numbering::Redo ? 1 : 0);
  }
}

TEST(SectionScanTest, ClosingMarkerEndsTheHeadingAndTheRestStaysBody) {
  SectionScanOptions o;
  o.numbering = Numbering::Redo;
  const QString text = S + "1 Long title" + S + " body after\n" + S + "1 Next\n";
  const SectionScan scan = scanSections(text, o);
  ASSERT_EQ(scan.rows.size(), 2);  // the grown heading is not met again
  EXPECT_EQ(scan.rows[0].title, QStringLiteral(" Long title"));
  EXPECT_EQ(scan.text, S + "11   Long title" + S + " body after\n" + S + "12   Next\n");
}

TEST(SectionScanTest, HeadingEndingTheTextIsListedOnceAndRewrittenOnce) {
  SectionScanOptions o;
  o.numbering = Numbering::Redo;
  const SectionScan scan = scanSections(QStringLiteral("x\n") + S + "1 End", o);
  ASSERT_EQ(scan.rows.size(), 1);
  EXPECT_EQ(scan.rows[0].firstLine, QString());
  EXPECT_EQ(scan.text, QStringLiteral("x\n") + S + "11   End");
}

TEST(SectionScanTest, ShortTitlesAreListedNeverRewrittenAndLongTitlesGoBackWhole) {
  SectionScanOptions o;
  o.numbering = Numbering::Redo;
  const QString longTitle(300, u'w');
  const SectionScan scan = scanSections(S + "1 x\n" + S + "1 " + longTitle + "\n", o);
  ASSERT_EQ(scan.rows.size(), 2);
  EXPECT_TRUE(scan.text.startsWith(S + "1 x\n"));
  EXPECT_EQ(scan.rows[1].title.size(), 256);
  EXPECT_TRUE(scan.text.contains(longTitle));
}

TEST(SectionScanTest, RowLimit) {
  QString text;
  for (int i = 0; i < 1030; ++i) text += S + "1 H\n";
  EXPECT_EQ(scanSections(text, {}).rows.size(), 1025);
}

}  // namespace
}  // namespace vh::scribe

#include "common/testing/prompt_recorder.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {
namespace {

TEST(TextHelpersTest, OptionNotAvailableNowIsAnInformationBox) {
  vh::test::PromptRecorder::current().clear();
  ReportOptionNotAvailable();
  ASSERT_EQ(vh::test::PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(vh::test::PromptRecorder::current().messages[0].text, QStringLiteral("Option not available now."));
  EXPECT_EQ(vh::test::PromptRecorder::current().messages[0].buttons, mb::OkOnly);
  EXPECT_EQ(vh::test::PromptRecorder::current().messages[0].icon, mb::Information);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// A remove over a marker-2 heading whose number is only "#" signs, at the
// end of the text: the edits replay onto the original.
TEST(SectionScanTest, EditsReplayOnTheOriginal) {
  const QByteArray bytes = QByteArray::fromBase64("CtYjCgojIyPx8Q==");
  SectionScanOptions o;
  o.selection = 1 + bytes[0] % 3;
  o.numbering = bytes[1] & 1 ? Numbering::Redo : Numbering::Remove;
  o.depth = (uchar(bytes[1])) >> 4;
  const QString text = QString::fromUtf8(bytes.mid(2));
  const SectionScan scan = scanSections(text, o);
  QString replay = text;
  for (const SectionEdit &e : scan.edits) {
    ASSERT_LE(e.position + e.length, replay.size());
    EXPECT_FALSE(replay.mid(e.position, e.length).contains(u'\n'));
    replay.replace(e.position, e.length, e.replacement);
  }
  EXPECT_EQ(replay, scan.text);
  for (const SectionRow &r : scan.rows) EXPECT_LE(r.offset + r.length, scan.text.size()) << r.offset << " " << r.length;
}

}  // namespace
}  // namespace vh::scribe
