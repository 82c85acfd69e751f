#include "common/text_windows/paragraph_sort.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace vh {
namespace {

// The character and paragraph formats made for a document.
qsizetype oneFormatCount(const QTextDocument &doc) {
  const QList<QTextFormat> formats = doc.allFormats();
  return std::count_if(formats.begin(), formats.end(),
                       [](const QTextFormat &f) { return f.isCharFormat() || f.isBlockFormat(); });
}

QStringList blocks(const QTextDocument &doc) {
  QStringList out;
  for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next()) out << b.text();
  return out;
}

TEST(ParagraphSort, TheSelectedParagraphsAreSortedInPlaceWithTheirFormatting) {
  QTextDocument doc;
  doc.setHtml(QStringLiteral("<p>first</p><p>beta</p><p><b>alpha</b></p><p style='margin-left:40px'>Charlie</p><p>last</p>"));
  QTextCursor c(&doc);
  c.setPosition(doc.findBlockByNumber(1).position());
  c.setPosition(doc.findBlockByNumber(3).position() + 1, QTextCursor::KeepAnchor);
  ASSERT_TRUE(sortParagraphsInPlace(c, false));
  EXPECT_EQ(blocks(doc), (QStringList{"first", "alpha", "beta", "Charlie", "last"}));
  EXPECT_TRUE(doc.findBlockByNumber(1).begin().fragment().charFormat().font().bold());
  EXPECT_FALSE(doc.findBlockByNumber(2).begin().fragment().charFormat().font().bold());
  EXPECT_GT(doc.findBlockByNumber(3).blockFormat().leftMargin(), 0);
  EXPECT_EQ(c.selectedText().size(), QStringLiteral("alpha beta Charlie").size());
  // One step undoes it all.
  doc.undo();
  EXPECT_EQ(blocks(doc), (QStringList{"first", "beta", "alpha", "Charlie", "last"}));
}

// The paragraphs the paragraph window would collect: from the selection's
// start, the last one whole, the blank ones left out.
TEST(ParagraphSort, TheRangeIsTheOneTheParagraphWindowCollects) {
  const struct {
    const char *text;
    int from, to;  // the selection
    QStringList sorted;
  } cases[] = {
      {"top\nzeta one\nalpha two\nbottom", 4, 18, {"top", "alpha two", "zeta one", "bottom"}},
      // From the middle of a paragraph: its part from the selection on is one.
      {"head\nbeta\nalpha\ntail", 1, 16, {"halpha", "beta", "ead", "tail"}},
      // Blank paragraphs are no entries and are not in the sorted text.
      {"pear\n\n  \napple\nfig", 0, 0, {"apple", "fig", "pear"}},
      // A paragraph of a tab is text, and goes back with the rest.
      {"pear\n\t\napple", 0, 0, {"\t", "apple", "pear"}},
      // Ending at the start of a paragraph leaves it and its line end.
      {"b\na\nc", 0, 4, {"a", "b", "c"}},
  };
  for (const auto &t : cases) {
    QTextDocument doc;
    doc.setPlainText(QString::fromLatin1(t.text));
    QTextCursor c(&doc);
    c.setPosition(t.from);
    c.setPosition(t.to, QTextCursor::KeepAnchor);
    EXPECT_TRUE(sortParagraphsInPlace(c, false)) << t.text;
    EXPECT_EQ(blocks(doc), t.sorted) << t.text;
  }
}

// The order is the case-blind text comparison's, ASCII or not, and
// paragraphs that compare equal keep their order.
TEST(ParagraphSort, TheOrderIsTheCaseBlindComparisonsAndEqualOnesKeepTheirs) {
  const QStringList lines{QStringLiteral("zeta!"), QStringLiteral("Apple"), QStringLiteral("a_b"), QStringLiteral("aZ"),
                          QStringLiteral("a["), QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u00c9T\u00c9"),
                          QStringLiteral("apple"), QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("Zeta"),
                          QStringLiteral("~x"), QStringLiteral("`y"), QStringLiteral("APPLE"), QStringLiteral("\u00dfa"),
                          QStringLiteral("ssa"), QStringLiteral("1 item"), QStringLiteral("10 items"),
                          // Alike in the first eight characters, or shorter than that.
                          QStringLiteral("abcdefgh2"), QStringLiteral("ABCDEFGH1"), QStringLiteral("abcdefgh"),
                          QStringLiteral("abcdefg"), QStringLiteral("AbcdefgH"), QStringLiteral("abcdefgh\u00e9"),
                          QStringLiteral("abcdefghA"), QStringLiteral("abcdefgh\u0001"), QStringLiteral("abcdefg\u00e9")};
  QStringList expected = lines;
  std::stable_sort(expected.begin(), expected.end(),
                   [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  for (const bool rich : {false, true}) {
    QTextDocument doc;
    if (rich) doc.setHtml(QStringLiteral("<p><b>") + lines.join(QStringLiteral("</b></p><p><b>")) + QStringLiteral("</b></p>"));
    else doc.setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor c(&doc);
    ASSERT_TRUE(sortParagraphsInPlace(c, false));
    EXPECT_EQ(blocks(doc), expected) << rich;
    EXPECT_EQ(doc.lastBlock().begin().fragment().charFormat().font().bold(), rich);
  }
}

// A text in one format throughout is read from its raw text; a text with
// a second format somewhere is read paragraph by paragraph: the same
// paragraphs sort the same way either way.
// Paragraphs alike in their first 80 characters sort as equals, in the
// order they stood, after one that is exactly those 80: in a plain text
// and in a formatted one, ASCII and beyond.
TEST(ParagraphSort, KeysAreTheFirstEightyCharacters) {
  const QString m = QStringLiteral("m").repeated(80), e = QStringLiteral("\u00e9").repeated(80);
  const struct {
    QStringList paragraphs, sorted;
  } cases[] = {
      {{m + "z", m + "a", m}, {m, m + "z", m + "a"}},
      {{e + "z", QStringLiteral("\u00c9").repeated(80) + "a", e}, {e, e + "z", QStringLiteral("\u00c9").repeated(80) + "a"}},
      {{e + "b", m + "b", m}, {m, m + "b", e + "b"}},
  };
  for (const auto &t : cases) {
    for (const bool formatted : {false, true}) {
      QTextDocument doc;
      doc.setPlainText(t.paragraphs.join(QLatin1Char('\n')));
      if (formatted) {
        QTextCursor bold(&doc);
        bold.setPosition(1);
        bold.setPosition(3, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        bold.mergeCharFormat(f);
      }
      QTextCursor c(&doc);
      c.select(QTextCursor::Document);
      ASSERT_TRUE(sortParagraphsInPlace(c, false));
      EXPECT_EQ(blocks(doc), t.sorted) << formatted << qPrintable(t.paragraphs.join(QLatin1Char('|')));
    }
  }
}

TEST(ParagraphSort, APlainTextSortsAsTheSameTextWithAFormattedParagraphBehindIt) {
  const QString longOne = QStringLiteral("m").repeated(79) + QStringLiteral("b tail"),
                longTwo = QStringLiteral("m").repeated(79) + QStringLiteral("a end");
  const struct {
    QString text;
    int from, to;
  } cases[] = {
      {QStringLiteral("zeta\nAlpha\n\n   \nbeta\ngamma"), 0, 0},
      {QStringLiteral("top\nzeta one\nalpha two\nbottom"), 4, 18},
      {QStringLiteral("head\nbeta\nalpha\ntail"), 1, 16},
      {QStringLiteral("one") + QChar(QChar::LineSeparator) + QStringLiteral("two\nana\n\U00010428x\n\u00e9t\u00e9"), 0, 0},
      {longOne + QStringLiteral("\n") + longTwo + QStringLiteral("\nm"), 0, 0},
      // Keys cut at 80 characters, alike up to there, beside shorter ones
      // beyond ASCII and not: they compare as their first 80 characters
      // and "...", and equal ones keep their order.
      {longTwo + QStringLiteral("\n") + longOne + QStringLiteral("\n") + QStringLiteral("M").repeated(79) +
           QStringLiteral("\u00e9 x\n") + QStringLiteral("m").repeated(80) + QStringLiteral("\n\u00c9t\u00e9\n\u00e9T\u00c9"),
       0, 0},
      {QStringLiteral("b\na\nc"), 0, 4},
  };
  for (const auto &t : cases) {
    QTextDocument plain, marked;
    plain.setPlainText(t.text);
    const QStringList before = blocks(plain);
    marked.setPlainText(t.text + QStringLiteral("\nX"));
    QTextCursor bold(&marked);
    bold.movePosition(QTextCursor::End);
    bold.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(f);
    const int to = t.from == t.to ? plain.characterCount() - 1 : t.to;
    for (const bool descending : {false, true}) {
      for (QTextDocument *doc : {&plain, &marked}) {
        QTextCursor c(doc);
        c.setPosition(t.from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        EXPECT_TRUE(sortParagraphsInPlace(c, descending)) << qPrintable(t.text);
      }
      QStringList expected = blocks(marked);
      ASSERT_EQ(expected.takeLast(), QStringLiteral("X"));
      EXPECT_EQ(blocks(plain), expected) << qPrintable(t.text) << descending;
      // The sorted text is still in the one format it was in, so the next
      // sort reads it from its raw text too.
      EXPECT_EQ(oneFormatCount(plain), 2) << qPrintable(t.text);
      plain.undo();
      marked.undo();
      EXPECT_EQ(blocks(plain), before);
    }
  }
}

TEST(ParagraphSort, AStopLeavesTheTextAsItWas) {
  QTextDocument doc;
  QStringList lines;
  for (int i = 2000; i > 0; --i) lines << QStringLiteral("line %1").arg(i);
  doc.setPlainText(lines.join(QLatin1Char('\n')));
  int asked = 0;
  const ParagraphSortOutcome outcome =
      sortParagraphRange(doc, paragraphSortRange(doc, 0, 0, true), false, [&asked] { return ++asked < 2; });
  EXPECT_EQ(outcome, ParagraphSortOutcome::Stopped);
  EXPECT_EQ(blocks(doc), lines);
  EXPECT_FALSE(doc.isUndoAvailable());
}

TEST(ParagraphSort, NothingSelectedSortsEveryParagraphAndOneParagraphIsLeftAlone) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("b\na\nc"));
  QTextCursor c(&doc);
  ASSERT_TRUE(sortParagraphsInPlace(c, true));
  EXPECT_EQ(blocks(doc), (QStringList{"c", "b", "a"}));
  QTextCursor inOne(&doc);
  inOne.setPosition(0);
  inOne.setPosition(1, QTextCursor::KeepAnchor);
  EXPECT_FALSE(sortParagraphsInPlace(inOne, false));
  EXPECT_EQ(blocks(doc), (QStringList{"c", "b", "a"}));
}

TEST(ParagraphSort, EachRunOfAFormatKeepsItsFormat) {
  QTextDocument doc;
  doc.setHtml(QStringLiteral("<p>zed <i>tail</i></p><p>mid <u>item</u></p><p>alpha <b>bold</b> end</p>"));
  QTextCursor c(&doc);
  ASSERT_TRUE(sortParagraphsInPlace(c, false));
  EXPECT_EQ(blocks(doc), (QStringList{"alpha bold end", "mid item", "zed tail"}));
  QTextCursor at(&doc);
  at.setPosition(8);  // in "bold"
  EXPECT_TRUE(at.charFormat().font().bold());
  at.setPosition(2);
  EXPECT_FALSE(at.charFormat().font().bold());
  at.setPosition(doc.findBlockByNumber(1).position() + 6);  // in "item"
  EXPECT_TRUE(at.charFormat().font().underline());
  at.setPosition(doc.findBlockByNumber(2).position() + 6);  // in "tail"
  EXPECT_TRUE(at.charFormat().font().italic());
}

TEST(ParagraphSort, AListItemStaysInItsListAndAddsNoParagraph) {
  QTextDocument doc;
  doc.setHtml(QStringLiteral("<p>zed</p><ul><li>mid item</li><li>another</li></ul><p>alpha</p>"));
  QTextCursor c(&doc);
  ASSERT_TRUE(sortParagraphsInPlace(c, false));
  EXPECT_EQ(blocks(doc), (QStringList{"alpha", "another", "mid item", "zed"}));
  EXPECT_EQ(doc.findBlockByNumber(0).textList(), nullptr);
  ASSERT_NE(doc.findBlockByNumber(1).textList(), nullptr);
  EXPECT_EQ(doc.findBlockByNumber(1).textList(), doc.findBlockByNumber(2).textList());
  EXPECT_EQ(doc.findBlockByNumber(3).textList(), nullptr);
}

}  // namespace
}  // namespace vh
