// Tables in RTF: each cell's position, width, border, background and gaps
// read and written; foreign tables that are ragged, merged or nested read
// in part without losing text.

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_tables.h"

namespace vh::rtf {
namespace {

QTextTable *firstTable(QTextDocument &doc) {
  for (QTextFrame *f : doc.rootFrame()->childFrames())
    if (auto *t = qobject_cast<QTextTable *>(f)) return t;
  return nullptr;
}

constexpr int kWidth = 12240 - 2 * 1800;

TEST(RtfTables, WordsOfARowGiveEachCellItsValues) {
  // Word's reading of the gaps: \clpadt is the left one, \clpadl the top.
  const QByteArray rtf =
      "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}"
      "\\trowd\\trgaph50\\trleft300"
      "\\clcbpat1\\clbrdrt\\brdrs\\brdrw30\\clbrdrb\\brdrs\\brdrw10\\clpadt40\\clpadft3\\clpadl20\\clpadfl3\\clpadr60\\clpadb80\\cellx2300"
      "\\trbrdrt\\brdrs\\brdrw99\\cellx5300"
      "\\pard\\intbl one\\cell two\\cell\\row\\pard after\\par}";
  QTextDocument doc;
  ASSERT_TRUE(read(rtf, &doc).ok);
  QTextTable *t = firstTable(doc);
  ASSERT_NE(t, nullptr);
  const CellValues a = cellValues(t, 0, 0, kWidth), b = cellValues(t, 0, 1, kWidth);
  EXPECT_EQ(a.position, 300);
  EXPECT_EQ(a.width, 2000);
  EXPECT_EQ(a.border, 30);
  EXPECT_EQ(a.gapLeft, 40);
  EXPECT_EQ(a.gapTop, 20);
  EXPECT_EQ(a.gapRight, 60);
  EXPECT_EQ(a.gapBottom, 80);
  EXPECT_EQ(a.background, QColor(255, 0, 0));
  EXPECT_EQ(b.position, 2300);
  EXPECT_EQ(b.width, 3000);
  EXPECT_EQ(b.border, 0) << "a row border is not the cell's";
  EXPECT_EQ(b.gapLeft, 50) << "the row's gap where the cell has none";
  EXPECT_FALSE(b.background.isValid());
  EXPECT_DOUBLE_EQ(t->format().leftMargin(), 300 / 15.0);
  // Written and read again: the same values and the same file.
  const QByteArray written = write(doc);
  EXPECT_TRUE(written.contains("\\trleft300"));
  EXPECT_TRUE(written.contains("\\cellx2300"));
  EXPECT_TRUE(written.contains("\\cellx5300"));
  QTextDocument again;
  ASSERT_TRUE(read(written, &again).ok);
  QTextTable *t2 = firstTable(again);
  ASSERT_NE(t2, nullptr);
  const CellValues a2 = cellValues(t2, 0, 0, kWidth);
  EXPECT_EQ(a2.position, 300);
  EXPECT_EQ(a2.width, 2000);
  EXPECT_EQ(a2.border, 30);
  EXPECT_EQ(a2.gapLeft, 40);
  EXPECT_EQ(a2.gapTop, 20);
  EXPECT_EQ(a2.background, QColor(255, 0, 0));
  EXPECT_EQ(write(again), written);
}

// Every word of the input's text comes out of the reader, whatever shape
// the table has.
void expectAllText(const QByteArray &rtf, const QStringList &words) {
  QTextDocument doc;
  const ReadResult r = read(rtf, &doc);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  const QString text = doc.toPlainText();
  for (const QString &w : words) EXPECT_TRUE(text.contains(w)) << w.toStdString() << " in " << text.toStdString();
  // And what is written of it reads back with the same text.
  QTextDocument again;
  ASSERT_TRUE(read(write(doc), &again).ok);
  EXPECT_EQ(again.toPlainText(), text);
}

TEST(RtfTables, ForeignTablesReadInPartWithoutLosingText) {
  // Ragged rows: two cells, then four, then one.
  expectAllText("{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl a1\\cell a2\\cell\\row"
                "\\trowd\\cellx500\\cellx1000\\cellx1500\\cellx9000\\intbl b1\\cell b2\\cell b3\\cell b4\\cell\\row"
                "\\trowd\\cellx3000\\intbl c1\\cell\\row\\pard end\\par}",
                {"a1", "a2", "b1", "b2", "b3", "b4", "c1", "end"});
  // Merged cells, across and down.
  expectAllText("{\\rtf1 \\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000\\intbl m1\\cell m2\\cell v1\\cell\\row"
                "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000\\intbl n1\\cell n2\\cell v2\\cell\\row}",
                {"m1", "m2", "v1", "n1", "n2", "v2"});
  // A nested table in a cell, with its fallback text.
  expectAllText("{\\rtf1 \\trowd\\cellx4000\\cellx8000\\pard\\intbl outer1\\par"
                "\\itap2 in1\\nestcell in2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"
                "{\\nonesttables in1 in2\\par}\\itap1 \\cell outer2\\cell\\row}",
                {"outer1", "in1", "in2", "outer2"});
  // Cell ends without a row definition, right edges out of order, a cell
  // width below nothing, a row never ended.
  expectAllText("{\\rtf1 x1\\cell x2\\cell\\row \\trowd\\cellx3000\\cellx1000\\cellx-5\\intbl y1\\cell y2\\cell y3\\cell\\row"
                "\\trowd\\trleft-99999999\\cellx99999999\\intbl z1\\cell z2",
                {"x1", "x2", "y1", "y2", "y3", "z1", "z2"});
}

TEST(RtfTables, ATableWithoutCellValuesIsWrittenFromItsColumns) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextTableFormat f;
  f.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 50)});
  c.insertTable(1, 2, f);
  const QByteArray written = write(doc);
  EXPECT_TRUE(written.contains("\\cellx1500\\")) << written.constData();
  EXPECT_TRUE(written.contains("\\cellx2250")) << written.constData();
}

}  // namespace
}  // namespace vh::rtf

namespace vh::rtf {
namespace {

// Found by the fuzz target: a font name holding a tab read as written
// once and trimmed the next time, so the file changed from save to save.
TEST(RtfFonts, AFontNameIsWrittenAsReadersTakeIt) {
  QTextDocument doc;
  ASSERT_TRUE(read("{\\rtf1{\\fonttbl{\\f1\\fnil \\'09 Ar ;}}\\f1 x\\par}", &doc).ok);
  const QByteArray written = write(doc);
  QTextDocument again;
  ASSERT_TRUE(read(written, &again).ok);
  EXPECT_EQ(write(again), written);
  EXPECT_TRUE(written.contains("\\fcharset0 Ar;")) << written.constData();
}

}  // namespace
}  // namespace vh::rtf

namespace vh::rtf {
namespace {

// Found by the fuzz target: a row running past 100 inches (the most a
// reader takes) was written past it and so read back otherwise.
TEST(RtfTables, ARowPastTheLongestEdgeIsWrittenAsItReadsBack) {
  QTextDocument doc;
  ASSERT_TRUE(read("{\\rtf1 \\trowd\\cellx500\\cellx200000\\intbl a\\cell b\\cell c\\cell d\\cell\\row}", &doc).ok);
  const QByteArray written = write(doc);
  EXPECT_FALSE(written.contains("\\cellx144001")) << written.constData();
  QTextDocument again;
  ASSERT_TRUE(read(written, &again).ok);
  EXPECT_EQ(write(again), written);
  EXPECT_EQ(again.toPlainText(), doc.toPlainText());
}

}  // namespace
}  // namespace vh::rtf
