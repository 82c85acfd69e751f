#include "common/platform/widgets/text_control_positions.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QRandomGenerator>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <functional>
#include <random>

#include "common/platform/system/ansi.h"

namespace vh {
namespace {

const QString kSurrogatePair = QString::fromUcs4(U"\U0001F600");

struct DocCase {
  const char *name;
  std::function<void(QTextCursor &)> build;
  QString expectedText;
};

void tableOfTwoByTwo(QTextCursor &c) {
  c.insertText(QStringLiteral("a"));
  QTextTable *table = c.insertTable(2, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("x"));
  table->cellAt(0, 1).firstCursorPosition().insertText(kSurrogatePair);
  table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("w"));
  QTextCursor end(c.document());
  end.movePosition(QTextCursor::End);
  end.insertText(QStringLiteral("b"));
}

// Every Qt position maps to the length of the search buffer before it, and
// back; so byte i of toAnsi(text()) is position i.
TEST(TextPositions, EveryQtPositionMatchesTheSearchBuffer) {
  const DocCase cases[] = {
      {"empty", [](QTextCursor &) {}, QString()},
      {"one paragraph", [](QTextCursor &c) { c.insertText(QStringLiteral("abc")); }, QStringLiteral("abc")},
      {"empty paragraphs", [](QTextCursor &c) { c.insertText(QStringLiteral("\u2029a\u2029\u2029b\u2029")); },
       QStringLiteral("\r\na\r\n\r\nb\r\n")},
      {"line break is one LF", [](QTextCursor &c) { c.insertText(QStringLiteral("a\u2028b")); },
       QStringLiteral("a\nb")},
      {"outside the code page", [](QTextCursor &c) { c.insertText(QStringLiteral("\u0100\u20ac\u4e2d\u2029z")); },
       QStringLiteral("\u0100\u20ac\u4e2d\r\nz")},
      {"surrogate pairs", [](QTextCursor &c) { c.insertText(kSurrogatePair + kSurrogatePair + QStringLiteral("x\u2029") + kSurrogatePair); },
       kSurrogatePair + kSurrogatePair + QStringLiteral("x\r\n") + kSurrogatePair},
      {"table cells are paragraphs", tableOfTwoByTwo,
       QStringLiteral("a\r\nx\r\n") + kSurrogatePair + QStringLiteral("\r\n\r\nw\r\nb")},
  };
  for (const DocCase &c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    c.build(cursor);
    TextPositions positions(&doc);
    EXPECT_EQ(positions.text(), c.expectedText);
    EXPECT_EQ(positions.length(), toAnsi(c.expectedText).size());
    const int last = doc.characterCount() - 1;
    for (int qt = 0; qt <= last; ++qt) {
      if (doc.characterAt(qt).isLowSurrogate()) continue;  // no cursor stops inside a pair
      const int control = positions.toControl(qt);
      EXPECT_EQ(control, toAnsi(positions.text(0, qt)).size()) << qt;
      EXPECT_EQ(positions.toQt(control), qt) << qt;
    }
  }
}

// A long text is looked at a stretch of units at a time: a pair at either
// edge of a stretch or across two, and a lone half beside a stretch's
// edge, count as they do in a short text, whether the text or a position
// is asked first.
TEST(TextPositions, PairsAtTheEdgesOfLongStretches) {
  const QChar loneHigh(0xD83D), loneLow(0xDE00);
  for (const int at : {0, 1, 254, 255, 256, 257, 511, 767, 1022}) {
    for (const bool textFirst : {false, true}) {
      SCOPED_TRACE(testing::Message() << "pair at " << at << (textFirst ? ", text first" : ", position first"));
      QString paragraph(1100, QLatin1Char('a'));
      paragraph.replace(at, 2, kSurrogatePair);
      // Lone halves at other edges: a high one ending a stretch before an
      // ordinary unit, a low one starting a stretch (after the pair where
      // that ends at 1023).
      const int loneHighAt = at < 512 ? 767 : 255;
      paragraph[loneHighAt] = loneHigh;
      paragraph[1024] = loneLow;
      QTextDocument doc;
      QTextCursor(&doc).insertText(paragraph + QStringLiteral("\u2029") + paragraph);
      TextPositions positions(&doc);
      QString text;
      if (textFirst) text = positions.text();
      const int length = positions.length();
      if (!textFirst) text = positions.text();
      EXPECT_EQ(text, paragraph + QStringLiteral("\r\n") + paragraph);
      EXPECT_EQ(length, toAnsi(text).size());
      for (const int qt : {at, at + 2, loneHighAt, loneHighAt + 1, 1024, 1025, 1101 + at, 1101 + at + 2, 2201}) {
        EXPECT_EQ(positions.toControl(qt), toAnsi(positions.text(0, qt)).size()) << qt;
        EXPECT_EQ(positions.toQt(positions.toControl(qt)), qt) << qt;
      }
    }
  }
}

// A pair or a lone half at every offset of a text longer than a stretch
// counts as it does unit by unit (controlLength): every load of a
// many-unit test, and the shorter tails after the last full one, is the
// only one that holds it somewhere.
TEST(TextPositions, APairOrAHalfCountsAtEveryOffset) {
  for (const int size : {300, 287, 40}) {
    for (int at = 0; at + 2 <= size; ++at) {
      SCOPED_TRACE(testing::Message() << "size " << size << ", at " << at);
      QString paired(size, QLatin1Char('a'));
      paired.replace(at, 2, kSurrogatePair);
      EXPECT_EQ(StringPositions::length(paired), size - 1);
      EXPECT_EQ(controlLength(paired), size - 1);
      EXPECT_EQ(StringPositions(paired).position(size), size - 1);
      QString lone(size, QLatin1Char('a'));
      lone[at] = kSurrogatePair.at(at % 2);
      EXPECT_EQ(StringPositions::length(lone), size);
      EXPECT_EQ(controlLength(lone), size);
    }
  }
}

// The whole text, read at once where the document holds no table, is the
// one read paragraph by paragraph, and the pairs it finds on the way map
// positions as a scan of its own does.
TEST(TextPositions, TheWholeTextIsTheOneReadParagraphByParagraph) {
  const QString halfPair(QChar(0xD83D));
  const QString texts[] = {
      QString(),
      QStringLiteral("a\r\nb\r\n\r\nc"),
      controlTextToQt(QStringLiteral("line\nbreaks\n\nonly\r\nand one end\r\n")),
      kSurrogatePair + QStringLiteral("x\u2029") + kSurrogatePair + kSurrogatePair + QStringLiteral("\u2028") + kSurrogatePair,
      QStringLiteral("lone ") + halfPair + QStringLiteral("\u2029") + QChar(0xDE00) + QStringLiteral(" half\u2029") + halfPair,
      QStringLiteral("\u2029\u2029\u2028\u2029"),
  };
  for (const QString &t : texts) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(t);
    TextPositions whole(&doc), walked(&doc);
    const QString read = whole.text();
    EXPECT_EQ(read, walked.text(0, doc.characterCount() - 1)) << qPrintable(t);
    TextPositions fresh(&doc);
    for (int qt = 0; qt < doc.characterCount(); ++qt) EXPECT_EQ(whole.toControl(qt), fresh.toControl(qt)) << qt;
  }
  // A table's cells are read paragraph by paragraph.
  QTextDocument doc;
  QTextCursor c(&doc);
  tableOfTwoByTwo(c);
  TextPositions positions(&doc);
  EXPECT_EQ(positions.text(), positions.text(0, doc.characterCount() - 1));
}

// The whole text's breaks are found and counted many units a step: breaks
// of both kinds and pairs at each distance from those steps' edges, and
// runs of breaks, read as paragraph by paragraph.
TEST(TextPositions, TheWholeTextHasEveryBreakAtEveryStepEdge) {
  for (const int gap : {0, 1, 6, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
    SCOPED_TRACE(testing::Message() << "gap " << gap);
    QString t;
    for (int i = 0; i < 40; ++i) {
      t += QString(gap, QLatin1Char('a' + i % 26));
      t += i % 3 == 0 ? QStringLiteral("\u2028") : QStringLiteral("\u2029");
      if (i % 7 == 0) t += kSurrogatePair;
    }
    t += QString(gap, QLatin1Char('z'));
    QTextDocument doc;
    QTextCursor(&doc).insertText(t);
    TextPositions whole(&doc), walked(&doc);
    EXPECT_EQ(whole.text(), walked.text(0, doc.characterCount() - 1));
  }
}

// The paragraph ends are counted in lanes emptied every few hundred
// thousand units: a text of more paragraph ends than that, and one just
// short of a lane's emptying, reads as paragraph by paragraph.
TEST(TextPositions, TheWholeTextOfManyParagraphEndsHasThemAll) {
  for (const int ends : {300000, 8 * 0x7FFF - 1}) {
    SCOPED_TRACE(testing::Message() << ends << " paragraph ends");
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("a") + QString(ends, QChar(0x2029)) + QStringLiteral("b"));
    TextPositions whole(&doc), walked(&doc);
    const QString text = whole.text();
    ASSERT_EQ(text.size(), 2 + 2 * qsizetype(ends));
    EXPECT_EQ(text, walked.text(0, doc.characterCount() - 1));
  }
}

// A long stretch put in leaves its pairs to be found when next asked for;
// they then map as a fresh scan's, before and after the stretch too.
TEST(TextPositions, ALongInsertionIsScannedWhenNextAsked) {
  QTextDocument doc;
  QTextCursor(&doc).insertText(kSurrogatePair + QStringLiteral("ab\u2029cd") + kSurrogatePair);
  TextPositions kept(&doc);
  kept.length();
  QString page;
  for (int i = 0; i < 5000; ++i) page += QStringLiteral("line ") + kSurrogatePair + QStringLiteral(" of text\u2029");
  QTextCursor cursor(&doc);
  cursor.setPosition(4);
  cursor.insertText(page);
  TextPositions fresh(&doc);
  ASSERT_EQ(kept.length(), fresh.length());
  for (int qt = 0; qt < doc.characterCount(); qt += 7) ASSERT_EQ(kept.toControl(qt), fresh.toControl(qt)) << qt;
  EXPECT_EQ(kept.text(), fresh.text(0, doc.characterCount() - 1));
}

// A long stretch put in that is a small share of the text (a paste, a
// format change of a selection) is scanned from its own stretch at once,
// not left for a scan of the whole text; one that is most of the text is.
// Either way the map is a fresh scan's.
TEST(TextPositions, OnlyAChangeOfMostOfTheTextIsLeftForAWholeScan) {
  const QString line = QStringLiteral("line ") + kSurrogatePair + QStringLiteral(" of text\u2029");
  QString paste, longText;
  while (paste.size() < 70000) paste += line;
  while (longText.size() < 400000) longText += line;
  QTextDocument doc;
  QTextCursor(&doc).insertText(longText);
  TextPositions kept(&doc);
  kept.length();
  const auto sameAsFresh = [&] {
    TextPositions fresh(&doc);
    ASSERT_EQ(kept.length(), fresh.length());
    for (int qt = 0; qt < doc.characterCount(); qt += 97) ASSERT_EQ(kept.toControl(qt), fresh.toControl(qt)) << qt;
  };
  QTextCursor cursor(&doc);
  cursor.setPosition(12345);
  cursor.insertText(paste);
  EXPECT_TRUE(kept.pairsKnown()) << "a paste of a sixth of the text";
  sameAsFresh();
  // Bold over 100,000 positions is reported as that many removed and put in.
  cursor.setPosition(1000);
  cursor.setPosition(101000, QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.mergeCharFormat(bold);
  EXPECT_TRUE(kept.pairsKnown()) << "a format change of a fifth of the text";
  sameAsFresh();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(longText + longText);
  EXPECT_FALSE(kept.pairsKnown()) << "twice the text put in";
  sameAsFresh();
}

TEST(TextPositions, MiddleOfAParagraphEndRoundsAsAsked) {
  QTextDocument doc;
  QTextCursor(&doc).insertText(QStringLiteral("ab\u2029cd"));
  TextPositions positions(&doc);
  // "ab\r\ncd": position 3 lies between CR and LF.
  EXPECT_EQ(positions.toQt(3, TextPositions::Round::Down), 2);
  EXPECT_EQ(positions.toQt(3, TextPositions::Round::Up), 3);
  EXPECT_EQ(positions.toQt(-5), 0);
  EXPECT_EQ(positions.toQt(99), doc.characterCount() - 1);
}

TEST(TextPositions, ControlTextLineEnds) {
  const struct {
    QString in, out;
  } cases[] = {
      {QStringLiteral("a\r\nb"), QStringLiteral("a\u2029b")},
      {QStringLiteral("a\rb"), QStringLiteral("a\u2029b")},
      {QStringLiteral("a\nb"), QStringLiteral("a\u2028b")},
      {QStringLiteral("a\r\n\r\n"), QStringLiteral("a\u2029\u2029")},
      {QStringLiteral("\n\r"), QStringLiteral("\u2028\u2029")},
  };
  for (const auto &c : cases) EXPECT_EQ(controlTextToQt(c.in), c.out) << c.in.toStdString();
}

// The pair list follows each edit without a rescan; after every edit it
// must agree with a list made afresh.
TEST(TextPositions, EditsKeepTheMappingOfAFreshScan) {
  QTextDocument doc;
  TextPositions kept(&doc);
  kept.length();  // scanned once, then only updated
  QRandomGenerator random(7);
  const QString pieces[] = {kSurrogatePair, QStringLiteral("ab"), QStringLiteral("\u2029"), kSurrogatePair + QStringLiteral("\u2029c"),
                            QStringLiteral("\u00e9")};
  for (int step = 0; step < 300; ++step) {
    QTextCursor cursor(&doc);
    const int last = doc.characterCount() - 1;
    int at = random.bounded(last + 1);
    if (doc.characterAt(at).isLowSurrogate()) --at;
    cursor.setPosition(at);
    switch (random.bounded(5)) {
      case 0:
      case 1:
        cursor.insertText(pieces[random.bounded(5)]);
        break;
      case 2:
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 1 + random.bounded(3));
        cursor.removeSelectedText();
        break;
      case 3:
        doc.undo();
        break;
      default:
        if (step % 50 == 0) doc.setPlainText(QStringLiteral("x") + kSurrogatePair + QStringLiteral("\ny"));
        else doc.redo();
        break;
    }
    TextPositions fresh(&doc);
    ASSERT_EQ(kept.length(), fresh.length()) << step;
    for (int qt = 0; qt < doc.characterCount(); qt += 3) ASSERT_EQ(kept.toControl(qt), fresh.toControl(qt)) << step;
  }
}

// Many positions at once give what each gives alone, both roundings, in
// ascending order and in any order, whatever the text holds: line breaks,
// empty paragraphs, a table, and a character outside the Basic
// Multilingual Plane.
TEST(TextPositions, AscendingPositionsMapAsEachAlone) {
  const std::function<void(QTextCursor &)> builds[] = {
      [](QTextCursor &c) { c.insertText(QStringLiteral("ab\u2029\u2029cd\u2028e\u2029")); },
      [](QTextCursor &c) { c.insertText(QStringLiteral("one\u2029two\u2029three")); },
      [](QTextCursor &c) {
        c.insertText(QStringLiteral("a"));
        QTextTable *table = c.insertTable(2, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("x"));
        table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("w\u2029v"));
        QTextCursor end(c.document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("b"));
      },
      tableOfTwoByTwo,
      [](QTextCursor &c) { c.insertText(QStringLiteral("x") + kSurrogatePair + QStringLiteral("\u2029y")); },
  };
  int built = 0;
  for (const auto &build : builds) {
    QTextDocument doc;
    QTextCursor c(&doc);
    build(c);
    const TextPositions map(&doc);
    std::vector<int> all;
    for (int p = -1; p <= map.length() + 1; ++p) all.push_back(p);
    for (const auto round : {TextPositions::Round::Down, TextPositions::Round::Up}) {
      const std::vector<int> many = map.toQtAscending(all, round);
      ASSERT_EQ(many.size(), all.size());
      for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(many[i], map.toQt(all[i], round)) << built << " " << all[i];
      std::vector<int> shuffled = all;
      std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(unsigned(built)));
      shuffled.push_back(shuffled.front());  // a position asked for twice
      const std::vector<int> any = map.toQtInAnyOrder(shuffled, round);
      ASSERT_EQ(any.size(), shuffled.size());
      for (size_t i = 0; i < shuffled.size(); ++i)
        ASSERT_EQ(any[i], map.toQt(shuffled[i], round)) << built << " " << shuffled[i];
    }
    ++built;
  }
}

// A change of formats alone, announced, leaves the whole text and the
// pairs as they were; where the report of it brings other changes too (an
// edit block around both), all of it is taken as any change is.
TEST(TextPositions, AnAnnouncedFormatChangeKeepsTheTextAndItsPairs) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText(QStringLiteral("ab") + kSurrogatePair + QStringLiteral("cd\u2029ef") + kSurrogatePair);
  TextPositions map(&doc);
  const QString before = map.text();
  ASSERT_EQ(before, QStringLiteral("ab") + kSurrogatePair + QStringLiteral("cd\r\nef") + kSurrogatePair);
  const auto merge = [&doc](int from, int to, Qt::GlobalColor colour) {
    QTextCharFormat format;
    format.setForeground(colour);
    QTextCursor s(&doc);
    s.beginEditBlock();
    s.setPosition(from);
    s.setPosition(to, QTextCursor::KeepAnchor);
    s.mergeCharFormat(format);
    s.endEditBlock();
  };
  const auto sameAsFresh = [&](const char *step) {
    const TextPositions fresh(&doc);
    EXPECT_EQ(map.text(), fresh.text()) << step;
    EXPECT_EQ(map.length(), fresh.length()) << step;
    for (int qt = 0; qt < doc.characterCount(); ++qt) EXPECT_EQ(map.toControl(qt), fresh.toControl(qt)) << step << qt;
  };
  map.expectFormatChange();
  merge(1, 8, Qt::red);
  map.endExpectedReplacement();
  EXPECT_EQ(map.text(), before);
  sameAsFresh("formats alone");
  QTextCursor outer(&doc);
  outer.beginEditBlock();
  outer.setPosition(0);
  outer.insertText(kSurrogatePair + QStringLiteral("x"));
  map.expectFormatChange();
  merge(4, 9, Qt::blue);
  map.endExpectedReplacement();
  outer.endEditBlock();
  EXPECT_EQ(map.text(), kSurrogatePair + QStringLiteral("x") + before);
  sameAsFresh("with an insertion");
  doc.undo();
  EXPECT_EQ(map.text(), before);
  sameAsFresh("undone");
}

}  // namespace
}  // namespace vh
