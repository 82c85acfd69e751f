// Keywords in a plain text: gathered, numbered, deleted and freed of their
// markers, each keyword whole; and the lines the first-line and heading
// lists collect.

#include <gtest/gtest.h>

#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keyword_ops.h"

namespace vh {
namespace {

const KeywordMarkers kBrackets{QStringLiteral("[["), QStringLiteral("]]")};

QStringList keywords(const QString &text, const KeywordMarkers &m, int from = 0) {
  QStringList out;
  for (const KeywordSpan &s : findKeywords(text, m, from)) out << s.keyword;
  return out;
}

TEST(KeywordOps, GatherFindsMarkersInAnyCaseFromTheStartAndSkipsAnUnclosedMarker) {
  const KeywordMarkers tags{QStringLiteral("<k>"), QStringLiteral("</k>")};
  EXPECT_EQ(keywords("a <K>one</k> b <k>two</K> <k>open", tags), (QStringList{"one", "two"}));
  EXPECT_EQ(keywords("a <k>one</k> b <k>two</k>", tags, 3), (QStringList{"two"}));
  EXPECT_EQ(keywords("<k>a <k>b</k>", tags), (QStringList{"a <k>b"}));
  EXPECT_TRUE(keywords("[[x]]", {QString(), QStringLiteral("]]")}).isEmpty());
  const QList<KeywordSpan> spans = findKeywords("ab [[cd]]", kBrackets, 0);
  ASSERT_EQ(spans.size(), 1);
  EXPECT_EQ(spans[0].start, 3);
  EXPECT_EQ(spans[0].length, 6);
}

TEST(KeywordOps, NumberingWritesNumbersAfterWholeMarkersReplacesOldOnesAndReachesAdjacentKeywords) {
  struct Case {
    const char *text, *numbered;
    int count;
  } cases[] = {
      {"[[a]] x [[7. b]] [[c]]", "[[1. a]] x [[2. b]] [[3. c]]", 3},
      // A digit without ". " before the end marker keeps its text.
      {"[[2020]]", "[[1. 2020]]", 1},
      // Keywords close together are all numbered.
      {"[[a]][[b]][[c]]", "[[1. a]][[2. b]][[3. c]]", 3},
      // ". " reaching into the end marker is no old number.
      {"[[4.]] ]]", "[[1. 4.]] ]]", 1},
      {"[[a]] [[unclosed", "[[1. a]] [[unclosed", 1},
  };
  for (const Case &c : cases) {
    PlainKeywordText t(QString::fromLatin1(c.text));
    const KeywordRun run = numberKeywords(t, kBrackets, 0);
    EXPECT_EQ(t.text(), QString::fromLatin1(c.numbered)) << c.text;
    EXPECT_EQ(run.count, c.count) << c.text;
  }
}

TEST(KeywordOps, DeletingResumesWhereTheDeletedKeywordStoodAndCountsOnlyTheConfirmed) {
  PlainKeywordText t(QStringLiteral("x [[a]][[b]] y [[c]] z"));
  EXPECT_EQ(deleteKeywords(t, kBrackets, 0).count, 3);
  EXPECT_EQ(t.text(), QStringLiteral("x  y  z"));
  // No, Yes, Cancel.
  PlainKeywordText asked(QStringLiteral("[[a]] [[b]] [[c]] [[d]]"));
  QList<KeywordAnswer> answers{KeywordAnswer::No, KeywordAnswer::Yes, KeywordAnswer::Cancel};
  const KeywordRun run = deleteKeywords(asked, kBrackets, 0, [&](const KeywordSpan &) { return answers.takeFirst(); });
  EXPECT_EQ(asked.text(), QStringLiteral("[[a]]  [[c]] [[d]]"));
  EXPECT_EQ(run.count, 1);
  EXPECT_TRUE(run.cancelled);
}

TEST(KeywordOps, RemovingTakesBothMarkersOrNoneAndStopsAtTheSelectionEnd) {
  PlainKeywordText t(QStringLiteral("[[a]] [[bb]][[c]]"));
  EXPECT_EQ(removeKeywordMarkers(t, kBrackets, 0).count, 3);
  EXPECT_EQ(t.text(), QStringLiteral("a bbc"));
  // Within the first 9 characters: the second keyword ends past them and keeps both markers.
  PlainKeywordText limited(QStringLiteral("[[a]] [[bb]] [[c]]"));
  const KeywordRun run = removeKeywordMarkers(limited, kBrackets, 0, {9, false, 0, 0xFFFFFF});
  EXPECT_EQ(limited.text(), QStringLiteral("a [[bb]] [[c]]"));
  EXPECT_EQ(run.count, 1);
}

TEST(KeywordOps, TheMissingMarkersMessageNamesBoth) {
  EXPECT_EQ(keywordMarkersMissingText({QStringLiteral("<"), QString()}),
            QStringLiteral("Beginning and End markers must be entered first !\r\n\r\nBeg. marker   <\r\n\r\nEnd marker     \r\n\r\n"));
}

TEST(FirstLines, ShortParagraphsAreListedWithoutTheHeadingMarkerAndEmptyLinesNever) {
  const QString text = QString::fromUtf8("§1Title\r\n\r\n") + QString(48, QLatin1Char('a')) + QStringLiteral("\r\n") +
                       QString(49, QLatin1Char('b')) + QStringLiteral("\r\n#2Other\fLast");
  const QList<CollectedLine> l = collectParagraphLines(text, 48, QString::fromUtf8("§"));
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0].text, QStringLiteral("Title\r\n"));
  EXPECT_EQ(l[0].location, 0);
  EXPECT_EQ(l[1].text, QString(48, QLatin1Char('a')) + QStringLiteral("\r\n"));
  EXPECT_EQ(l[2].text, QStringLiteral("#2Other\f"));
  EXPECT_EQ(l[3].text, QStringLiteral("Last"));
  EXPECT_EQ(collectedLineTarget(text, l[0], QString::fromUtf8("§")), std::make_pair(2, 5));
  EXPECT_EQ(usableLineLength(3), 48);
  EXPECT_EQ(usableLineLength(2000), 48);
  EXPECT_EQ(usableLineLength(60), 60);
}

TEST(FirstLines, LinesWithTheInitialStringIncludeTheFirstAndAnUnendedLastLine) {
  const QString text = QStringLiteral("Q: first\r\nA: no\r\nq: case\r\nQ: last");
  const QList<CollectedLine> l = collectInitialStringLines(text, QStringLiteral("Q:"), 48);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].text, QStringLiteral("Q: first\r"));
  EXPECT_EQ(l[0].location, 0);
  EXPECT_EQ(l[1].text, QStringLiteral("\nQ: last"));
  EXPECT_EQ(l[1].location, 26);
  EXPECT_EQ(l[1].selStart, 26);
  EXPECT_EQ(l[0].selLength, 8);
  EXPECT_EQ(collectInitialStringLines(text, QStringLiteral("Q:"), 4)[1].text, QStringLiteral("\nQ: "));
}

TEST(FirstLines, TheTextToolsListShowsFortyCharactersAndTheOffsetOfEachLine) {
  const QString text = QStringLiteral("Results\tof it\r\n   \r\n\r\n") + QString(50, QLatin1Char('x'));
  const QStringList items = firstLineItems(text);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0], QStringLiteral("Resultsof it\t>0"));
  EXPECT_EQ(items[1], QString(40, QLatin1Char('x')) + QStringLiteral("\t>22"));
  EXPECT_EQ(firstLineItemOffset(items[1]), 22);
  EXPECT_EQ(firstLineItemOffset(QStringLiteral("none")), -1);
}

TEST(HeadingRows, HeadingsGetTheirIndentFirstAndLastLinesAndTheirOwnPositions) {
  const QString s = QString::fromUtf8("§");
  const QString text = s + QStringLiteral("1Intro\r\n\r\n[Note]\r\n\r\nThis study\r\nends here\r\n\r\n") + s +
                       QStringLiteral("2Method\r\n\r\nSteps\r\n\r\n") + s + QStringLiteral("2Method\r\n\r\nAgain");
  const QList<HeadingRow> rows = buildHeadingRows(text, s, QStringLiteral("#"), 1);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].heading, QStringLiteral("Intro"));
  EXPECT_EQ(rows[0].beginning, QStringLiteral("This study"));
  EXPECT_EQ(rows[0].end, QStringLiteral("ends here"));
  EXPECT_EQ(rows[1].heading, QStringLiteral("     Method"));
  EXPECT_EQ(rows[1].beginning, QStringLiteral("Steps"));
  // A repeated heading keeps its own place.
  EXPECT_EQ(rows[2].headingText, QStringLiteral("Method"));
  EXPECT_NE(rows[1].position, rows[2].position);
  EXPECT_EQ(text.mid(rows[2].position, 6), QStringLiteral("Method"));
  EXPECT_EQ(rows[2].beginning, QStringLiteral("Again"));
  // Both markers, in text order; a heading closing the text still counts.
  const QList<HeadingRow> both = buildHeadingRows(QStringLiteral("#1A\r\n\r\nx\r\n\r\n") + s + QStringLiteral("1B"), s,
                                                  QStringLiteral("#"), 3);
  ASSERT_EQ(both.size(), 2);
  EXPECT_EQ(both[0].heading, QStringLiteral("A"));
  EXPECT_EQ(both[1].heading, QStringLiteral("B"));
  EXPECT_TRUE(both[1].beginning.isEmpty());
  EXPECT_TRUE(buildHeadingRows(QStringLiteral("no headings"), s, QStringLiteral("#"), 1).isEmpty());
  EXPECT_EQ(headingRowsClipText({rows[0]}),
            QStringLiteral("\r\n\r\nHeading :   Intro\r\n\r\nBeginning :   This study\r\nEnd :   ends here\r\n\r\n"));
}

}  // namespace
}  // namespace vh
