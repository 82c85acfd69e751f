#include "text_tool/analysis/text_collation.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/analysis/placeholder_conversion.h"

namespace vh::workbench {
namespace {

QString collated(const QString &one, const QString &two, CollationOptions options, CollationResult *result = nullptr) {
  QTextDocument a, b, out;
  setDocumentPlainText(&a, one);
  setDocumentPlainText(&b, two);
  const CollationResult r = collateTexts(a, b, out, options);
  if (result) *result = r;
  return documentPlainText(out);
}

TEST(TextCollation, SetsFollowEachOtherAndDifferencesAreMarked) {
  struct Case {
    QString one, two;
    CollationOptions options;
    QString expected;
    int differing;
  } cases[] = {
      {"a\r\nb", "a\r\nb", {}, "a\r\na\r\nb\r\nb", 0},
      {"a\r\nb", "a\r\nB", {true, true, false}, "A1: a\r\nB1: a\r\n\r\n!!!\r\nA2: b\r\nB2: B\r\n", 1},
      // The rest of the longer text is written against an empty partner.
      {"x", "x\r\ny\r\nz", {}, "x\r\nx\r\n!!!\r\n\r\ny\r\n!!!\r\n\r\nz", 2},
      {"p\r\nq\r\nr", "p", {true, false, false}, "A1: p\r\nB1: p\r\n!!!\r\nA2: q\r\nB2: \r\n!!!\r\nA3: r\r\nB3: ", 2},
      // Lone line feeds and carriage returns end lines as CR LF does.
      {"l1\nl2\rl3", "l1\r\nl2\r\nl3\r\n", {}, "l1\r\nl1\r\nl2\r\nl2\r\nl3\r\nl3", 0},
      {"", "", {}, "", 0},
  };
  for (const Case &c : cases) {
    CollationResult r;
    EXPECT_EQ(collated(c.one, c.two, c.options, &r), c.expected) << c.one.toStdString() << " | " << c.two.toStdString();
    EXPECT_EQ(r.differing, c.differing) << c.one.toStdString();
  }
}

TEST(TextCollation, HighlightingColoursTheDifferingSetAndNotTheMark) {
  QTextDocument a, b, out;
  setDocumentPlainText(&a, QStringLiteral("same\r\none"));
  setDocumentPlainText(&b, QStringLiteral("same\r\ntwo"));
  collateTexts(a, b, out, {false, false, true});
  ASSERT_EQ(documentPlainText(out), QStringLiteral("same\r\nsame\r\n!!!\r\none\r\ntwo"));
  auto colourOf = [&out](int block) {
    return out.findBlockByNumber(block).begin().fragment().charFormat().foreground().color();
  };
  EXPECT_NE(colourOf(0), QColor(255, 0, 0));
  EXPECT_NE(colourOf(2), QColor(255, 0, 0));
  EXPECT_EQ(colourOf(3), QColor(255, 0, 0));
  EXPECT_EQ(colourOf(4), QColor(255, 0, 0));
}

TEST(TextCollation, AStopKeepsTheSetsWritten) {
  QTextDocument a, b, out;
  setDocumentPlainText(&a, QStringLiteral("1\r\n2\r\n3"));
  setDocumentPlainText(&b, QStringLiteral("1\r\n2\r\n3"));
  const CollationResult r = collateTexts(a, b, out, {}, [](int sets) { return sets < 2; });
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.sets, 2);
  EXPECT_EQ(documentPlainText(out), QStringLiteral("1\r\n1\r\n2\r\n2"));
}

TEST(TextCollation, LinesKeepTheirCharacterFormat) {
  QTextDocument a, b, out;
  QTextCursor c(&a);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  c.insertText(QStringLiteral("plain "));
  c.insertText(QStringLiteral("bold"), bold);
  setDocumentPlainText(&b, QStringLiteral("other"));
  collateTexts(a, b, out, {});
  ASSERT_EQ(documentPlainText(out), QStringLiteral("!!!\r\nplain bold\r\nother"));
  QTextCursor at(&out);
  at.setPosition(6);
  EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
  at.setPosition(12);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
}

// Texts of one format are written at once, others line by line with
// their formats: the text is the same either way.
TEST(TextCollation, TextsOfOneFormatAndOfManyGiveTheSameText) {
  for (const CollationOptions &options : {CollationOptions{}, CollationOptions{true, true, false}, CollationOptions{true, false, false}}) {
    QTextDocument plainOne, formattedOne, two, fromPlain, fromFormatted;
    setDocumentPlainText(&plainOne, QStringLiteral("same\r\nbold word\r\nthird"));
    setDocumentPlainText(&formattedOne, QStringLiteral("same\r\nbold word\r\nthird"));
    setDocumentPlainText(&two, QStringLiteral("same\r\nbold Word\r\nthird\r\nmore\r\n"));
    QTextCursor c(&formattedOne);
    c.setPosition(formattedOne.findBlockByNumber(1).position());
    c.setPosition(formattedOne.findBlockByNumber(1).position() + 4, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    const CollationResult a = collateTexts(plainOne, two, fromPlain, options);
    const CollationResult b = collateTexts(formattedOne, two, fromFormatted, options);
    EXPECT_EQ(documentPlainText(fromPlain), documentPlainText(fromFormatted)) << options.numbering << options.emptyLine;
    EXPECT_EQ(a.sets, b.sets);
    EXPECT_EQ(a.differing, 2);
    EXPECT_EQ(b.differing, 2);
  }
}

// A text without tables is read in one pass, one with a table paragraph by
// paragraph: lines broken inside a paragraph are lines either way.
TEST(TextCollation, LinesReadTheSameWithAndWithoutATable) {
  QTextDocument plain, withTable, two, fromPlain, fromTable;
  for (QTextDocument *d : {&plain, &withTable})
    QTextCursor(d).insertText(QStringLiteral("one\u2028two\u2029\u2029three\u2029"));
  setDocumentPlainText(&two, QStringLiteral("one\r\nTWO\r\n\r\nthree\r\nfour"));
  QTextCursor end(&withTable);
  end.movePosition(QTextCursor::End);
  end.insertTable(1, 1);
  const QList<std::pair<int, int>> plainLines = documentLines(plain), tableLines = documentLines(withTable);
  ASSERT_EQ(plainLines.size(), 4);
  ASSERT_GE(tableLines.size(), plainLines.size());
  for (int i = 0; i < plainLines.size() - 1; ++i) EXPECT_EQ(tableLines[i], plainLines[i]) << i;
  EXPECT_EQ(plainLines[1], std::make_pair(4, 7));
  const CollationResult a = collateTexts(plain, two, fromPlain, {});
  collateTexts(withTable, two, fromTable, {});
  EXPECT_EQ(a.differing, 2);
  EXPECT_TRUE(documentPlainText(fromPlain).startsWith(QStringLiteral("one\r\none\r\n!!!\r\ntwo\r\nTWO\r\n\r\n\r\nthree")));
  EXPECT_TRUE(documentPlainText(fromTable).startsWith(QStringLiteral("one\r\none\r\n!!!\r\ntwo\r\nTWO\r\n\r\n\r\nthree")));
}

QString converted(const QString &text, int caret, const QString &left, const QString &right, int *count = nullptr) {
  TextControl box;
  box.setText(text);
  box.setSelStart(caret);
  const PlaceholderRun run = convertPlaceholders(box, left, right, {});
  if (count) *count = run.converted;
  return box.text();
}

TEST(PlaceholderConversion, PairsGoAndUnpairedOrEarlierPlaceholdersStay) {
  struct Case {
    QString text;
    int caret;
    QString left, right;
    QString expected;
    int count;
  } cases[] = {
      {"[a] [b]", 0, "[", "]", "a b", 2},
      {"[a] [b]", 1, "[", "]", "[a] b", 1},
      // Letter case counts.
      {"Xa xby", 0, "x", "y", "Xa b", 1},
      // The same character on both sides pairs each with the next.
      {"|a| |b| |c", 0, "|", "|", "a b |c", 2},
      // A left one without a right one after it ends the run unchanged.
      {"[open and more", 0, "[", "]", "[open and more", 0},
      // Text between the pair that holds a left one is converted once.
      {"[a[b] c]", 0, "[", "]", "a[b c]", 1},
      {"[] x", 0, "[", "]", " x", 1},
      // A character outside the Basic Multilingual Plane is one place of
      // the control, before, between and as the placeholders.
      {QString::fromUtf8("\xF0\x9F\x98\x80" " [a] \xF0\x9F\x98\x80" "[b\xF0\x9F\x98\x80" "c] d"), 0, "[", "]",
       QString::fromUtf8("\xF0\x9F\x98\x80" " a \xF0\x9F\x98\x80" "b\xF0\x9F\x98\x80" "c d"), 2},
      {QString::fromUtf8("\xF0\x9F\x98\x80" "[a] [b]"), 2, "[", "]", QString::fromUtf8("\xF0\x9F\x98\x80" "[a] b"), 1},
      {QString::fromUtf8("x \xF0\x9D\x94\xB8" "word\xF0\x9D\x94\xB8" " y"), 0, QString::fromUtf8("\xF0\x9D\x94\xB8"),
       QString::fromUtf8("\xF0\x9D\x94\xB8"), "x word y", 1},
      // Half of such a character matches half of one in the text, which
      // cannot go alone: nothing is taken out.
      {QString::fromUtf8("a\xF0\x9F\x98\x80" "b] \t\xD0\x96] c"), 0, QString(QChar(0xD83D)), "]",
       QString::fromUtf8("a\xF0\x9F\x98\x80" "b] \t\xD0\x96] c"), 0},
      // A placeholder of two characters goes whole.
      {"a<<b] \tc<<d]", 0, "<<", "]", "ab \tcd", 2},
  };
  for (const Case &c : cases) {
    int count = -1;
    EXPECT_EQ(converted(c.text, c.caret, c.left, c.right, &count), c.expected) << c.text.toStdString();
    EXPECT_EQ(count, c.count) << c.text.toStdString();
  }
}

TEST(PlaceholderConversion, TheEnclosedTextTakesTheChosenFormat) {
  TextControl box;
  box.setText(QStringLiteral("a {big} b"));
  box.setSelStart(0);
  convertPlaceholders(box, QStringLiteral("{"), QStringLiteral("}"), {QStringLiteral("Liberation Serif"), 20, 3});
  EXPECT_EQ(box.text(), QStringLiteral("a big b"));
  box.setSelStart(2);
  box.setSelLength(3);
  EXPECT_EQ(box.fontSize(), 20.0);
  EXPECT_EQ(box.fontItalic(), 1);
  EXPECT_EQ(box.fontName(), QStringLiteral("Liberation Serif"));
  box.setSelStart(6);
  box.setSelLength(1);
  EXPECT_EQ(box.fontItalic(), 0);
}

}  // namespace
}  // namespace vh::workbench
