#include "common/platform/documents/xlsx_writer.h"

#include <gtest/gtest.h>

#include <QDir>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/xlsx_reader.h"

namespace vh {
namespace {

class XlsxWriterTest : public test::ProgramFolderTest {};

TEST(XlsxNames, XlsBecomesXlsx) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"/t/list.xls", "/t/list.xlsx"},   {"/t/list.XLS", "/t/list.XLSx"}, {"/t/list.xlsx", "/t/list.xlsx"},
      {"/t/list", "/t/list.xlsx"},       {"/t/list.lst", "/t/list.lst.xlsx"},
  };
  for (const auto &c : cases) EXPECT_EQ(xlsxFileName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(XlsxPalette, DefaultPaletteByIndex) {
  const struct {
    int index;
    QRgb rgb;
  } cases[] = {{1, 0x000000}, {2, 0xFFFFFF}, {3, 0xFF0000}, {5, 0x0000FF}, {6, 0xFFFF00},
               {15, 0xC0C0C0}, {35, 0xCCFFCC}, {36, 0xFFFF99}, {56, 0x333333}, {0, 0}, {57, 0}, {-1, 0}};
  for (const auto &c : cases) EXPECT_EQ(xlsxPaletteColour(c.index) & 0xFFFFFF, c.rgb) << c.index;
}

TEST_F(XlsxWriterTest, CellsAreValuesWithTheirLook) {
  for (const bool inOrder : {false, true}) {
    SCOPED_TRACE(inOrder ? "streamed" : "in memory");
    XlsxWriter::Options options;
    options.rowsInOrder = inOrder;
    XlsxWriter w(path(QStringLiteral("table.xls")), options);
    EXPECT_EQ(w.path(), path(QStringLiteral("table.xlsx")));
    ASSERT_TRUE(w.setColumnWidth(0, 0, 20));
    XlsxStyle head;
    head.fontName = QStringLiteral("Arial");
    head.fontSize = 10;
    head.bold = true;
    head.fontColourIndex = 5;
    head.fillColourIndex = 35;
    EXPECT_TRUE(w.writeText(0, 0, QStringLiteral("Item"), head));
    XlsxStyle right;
    right.align = XlsxStyle::Align::Right;
    right.italic = true;
    EXPECT_TRUE(w.writeNumber(0, 1, 2.5, right));
    EXPECT_TRUE(w.writeText(1, 0, QStringLiteral("=SUM(1,2)")));
    EXPECT_TRUE(w.writeText(2, 0, QStringLiteral("Stra\u00dfe \u20ac \U0001F600")));
    EXPECT_TRUE(w.writeText(3, 0, QStringLiteral("tab\there, bell\x07 & <tag>")));
    EXPECT_TRUE(w.writeText(4, 0, QString()));
    EXPECT_TRUE(w.writeText(5, 0, QStringLiteral("  blanks kept  ")));
    EXPECT_EQ(w.rowCount(), 6);
    QString error;
    ASSERT_TRUE(w.close(&error)) << error.toStdString();

    const test::XlsxSheet sheet = test::readXlsx(path(QStringLiteral("table.xlsx")));
    ASSERT_TRUE(sheet.ok);
    const test::XlsxCell a1 = sheet.cells.value(QStringLiteral("A1"));
    EXPECT_EQ(a1.text, QStringLiteral("Item"));
    EXPECT_EQ(a1.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(a1.fontSize, 10);
    EXPECT_TRUE(a1.bold);
    EXPECT_EQ(a1.fontRgb, QStringLiteral("FF0000FF"));
    EXPECT_EQ(a1.fillRgb, QStringLiteral("FFCCFFCC"));
    const test::XlsxCell b1 = sheet.cells.value(QStringLiteral("B1"));
    EXPECT_FALSE(b1.isText);
    EXPECT_EQ(b1.text, QStringLiteral("2.5"));
    EXPECT_EQ(b1.align, QStringLiteral("right"));
    EXPECT_TRUE(b1.italic);
    const test::XlsxCell a2 = sheet.cells.value(QStringLiteral("A2"));
    EXPECT_TRUE(a2.isText);
    EXPECT_FALSE(a2.isFormula);
    EXPECT_EQ(a2.text, QStringLiteral("=SUM(1,2)"));
    EXPECT_EQ(sheet.cells.value(QStringLiteral("A3")).text, QStringLiteral("Stra\u00dfe \u20ac \U0001F600"));
    EXPECT_TRUE(sheet.cells.value(QStringLiteral("A4")).text.startsWith(QStringLiteral("tab\there, bell")));
    EXPECT_TRUE(sheet.cells.value(QStringLiteral("A4")).text.endsWith(QStringLiteral(" & <tag>")));
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("A5")));
    EXPECT_EQ(sheet.cells.value(QStringLiteral("A6")).text, QStringLiteral("  blanks kept  "));
    // The spreadsheet adds its cell padding to the width asked for.
    EXPECT_NEAR(sheet.columnWidths.value(1), 20.71, 0.01);
  }
}

TEST_F(XlsxWriterTest, StopsAtTheLastRowOfTheSheet) {
  XlsxWriter::Options options;
  options.rowsInOrder = true;
  XlsxWriter w(path(QStringLiteral("long.xlsx")), options);
  EXPECT_TRUE(w.writeText(0, 0, QStringLiteral("first")));
  EXPECT_TRUE(w.writeText(kXlsxMaxRows - 1, 0, QStringLiteral("last")));
  EXPECT_FALSE(w.rowLimitReached());
  EXPECT_FALSE(w.writeText(kXlsxMaxRows, 0, QStringLiteral("one too many")));
  EXPECT_FALSE(w.writeNumber(kXlsxMaxRows + 5, 0, 1));
  EXPECT_TRUE(w.rowLimitReached());
  EXPECT_EQ(w.rowCount(), kXlsxMaxRows);
  ASSERT_TRUE(w.close());
  const test::XlsxSheet sheet = test::readXlsx(w.path());
  EXPECT_EQ(sheet.lastRow, kXlsxMaxRows);
  EXPECT_EQ(sheet.cells.value(QStringLiteral("A1048576")).text, QStringLiteral("last"));
}

TEST_F(XlsxWriterTest, RefusedCells) {
  XlsxWriter::Options options;
  options.rowsInOrder = true;
  XlsxWriter w(path(QStringLiteral("x.xlsx")), options);
  EXPECT_TRUE(w.writeText(3, 0, QStringLiteral("row 4")));
  EXPECT_TRUE(w.writeText(3, 1, QStringLiteral("same row")));
  EXPECT_FALSE(w.writeText(2, 0, QStringLiteral("an earlier row")));
  EXPECT_FALSE(w.writeText(4, kXlsxMaxColumns, QStringLiteral("past the last column")));
  EXPECT_FALSE(w.writeText(-1, 0, QStringLiteral("before the first row")));
  EXPECT_FALSE(w.rowLimitReached());
  EXPECT_EQ(w.rowCount(), 4);
}

TEST_F(XlsxWriterTest, ATextLongerThanACellIsCut) {
  XlsxWriter w(path(QStringLiteral("cut.xlsx")));
  const QString longText = QString(kXlsxMaxCellText - 1, QLatin1Char('a')) + QStringLiteral("\U0001F600tail");
  EXPECT_TRUE(w.writeText(0, 0, longText));
  EXPECT_TRUE(w.writeText(1, 0, QString(kXlsxMaxCellText, QLatin1Char('b'))));
  EXPECT_EQ(w.cutTexts(), 1);
  ASSERT_TRUE(w.close());
  const test::XlsxSheet sheet = test::readXlsx(w.path());
  EXPECT_EQ(sheet.cells.value(QStringLiteral("A1")).text, longText.left(kXlsxMaxCellText + 1));
  EXPECT_EQ(sheet.cells.value(QStringLiteral("A2")).text.size(), kXlsxMaxCellText);
}

TEST_F(XlsxWriterTest, AFailedWriteKeepsTheOldFile) {
  const QByteArray old = "an older workbook";
  const QString p = writeFile(QStringLiteral("keep.xlsx"), old);
  {
    XlsxWriter w(path(QStringLiteral("no such folder/keep.xlsx")));
    EXPECT_TRUE(w.writeText(0, 0, QStringLiteral("x")));
    QString error;
    EXPECT_FALSE(w.close(&error));
    EXPECT_FALSE(error.isEmpty());
  }
#if defined(Q_OS_UNIX)
  {
    XlsxWriter w(p);
    for (int row = 0; row < 200; ++row) w.writeText(row, 0, QStringLiteral("row %1").arg(row));
    QString error;
    {
      test::WriteLimit limit(256);
      ASSERT_TRUE(limit.active());
      EXPECT_FALSE(w.close(&error));
    }
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(readFile(QStringLiteral("keep.xlsx")), old);
#endif
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("keep.xlsx")});
  // A writer dropped without closing writes nothing.
  { XlsxWriter w(path(QStringLiteral("dropped.xlsx"))); w.writeText(0, 0, QStringLiteral("x")); }
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("dropped.xlsx"))));
}

#if defined(Q_OS_UNIX)
// The library's temporary files take the sheet before the zip does: a disk
// that takes only part of them leaves parts cut short in a zip small
// enough to be written.
TEST_F(XlsxWriterTest, AWorkbookWhosePartsWereCutShortIsNotWritten) {
  for (const bool inOrder : {false, true}) {
    SCOPED_TRACE(inOrder ? "streamed" : "in memory");
    const QByteArray old = "an older workbook";
    writeFile(QStringLiteral("cut.xlsx"), old);
    QString error;
    {
      const test::WriteLimit limit(64 * 1024);
      ASSERT_TRUE(limit.active());
      XlsxWriter::Options options;
      options.rowsInOrder = inOrder;
      XlsxWriter w(path(QStringLiteral("cut.xlsx")), options);
      for (int row = 0; row < 20000; ++row) {
        w.writeNumber(row, 0, row);
        w.writeText(row, 1, QStringLiteral("text of row %1").arg(row));
      }
      EXPECT_FALSE(w.close(&error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("could not be written whole"))) << error.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("cut.xlsx")), old);
  }
  // A whole workbook passes, whatever its cells hold.
  XlsxWriter w(path(QStringLiteral("cut.xlsx")));
  w.writeText(0, 0, QStringLiteral("no character \uFFFF of XML, </sst> and </worksheet>"));
  QString error;
  EXPECT_TRUE(w.close(&error)) << error.toStdString();
}
#endif

}  // namespace
}  // namespace vh
