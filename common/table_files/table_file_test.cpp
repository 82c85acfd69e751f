#include "common/table_files/table_file.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace vh {
namespace {

// A file of the writer's layout with the given column and row records.
QByteArray tableBytes(const QByteArray &header, const QByteArray &columns, const QByteArray &rows,
                      bool trailer = true) {
  QByteArray out = ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n" + header +
                   ";\r\n; Column names\r\n;\r\n" + columns + ";\r\n; File data\r\n;\r\n" + rows;
  if (trailer) out += ";\r\n; End of File: /t/a.tbx\r\n;\r\n";
  return out;
}

const QByteArray kHeader = "!16777215\r\n!Cambria\r\n!12\r\n!372\r\n";
const QByteArray kTwoColumns = "!Word\r\n!800\r\n!Note\r\n!1600\r\n";

TableFile read(const QByteArray &bytes) { return readTableFile(bytes).table; }

TEST(TableFile, WriterLayoutByteForByte) {
  TableFile t;
  t.header = {16777215, QStringLiteral("Cambria"), 12, 25};
  t.columns = {{QStringLiteral("Word"), 100}, {QStringLiteral("Note"), 200}};
  TableFileRow a;
  a.check = 1;
  a.bold = true;
  a.backColour = 16777215;
  a.foreColour = 0;
  a.cells = {QStringLiteral("alpha"), QStringLiteral("x\r\ny")};
  TableFileRow deleted;
  deleted.check = 0;
  deleted.cells = {QStringLiteral("---"), QStringLiteral("gone")};
  TableFileRow c;  // check box in neither state, one cell only
  c.backColour = 255;
  c.foreColour = -2147483643;
  c.cells = {QString()};
  t.rows = {a, deleted, c};
  const TableFileWriteResult w = writeTableFile(t, QStringLiteral("/t/a.tbx"));
  EXPECT_FALSE(w.utf8);
  EXPECT_TRUE(w.changedCells.isEmpty());
  const QByteArray expected = tableBytes("!16777215\r\n!Cambria\r\n!12\r\n!387.5\r\n", kTwoColumns,
                                         "@row_1\r\n?10B0\r\n\xA7" "16777215\r\n\xA7" "0\r\n"
                                         "@col_1\r\nalpha\r\n@col_2\r\nx\r\ny\r\n"
                                         "@row_3\r\n\xA7" "255\r\n\xA7-2147483643\r\n"
                                         "@col_1\r\n\r\n@col_2\r\n\r\n");
  EXPECT_EQ(w.bytes, expected);
}

TEST(TableFile, ReaderTakesTheWritersFileBack) {
  const TableFile t = read(tableBytes(kHeader, kTwoColumns,
                                      "@row_1\r\n?10B0\r\n\xA7" "16777215\r\n\xA7" "0\r\n"
                                      "@col_1\r\nalpha\r\n@col_2\r\nx\r\ny\r\n"
                                      "@row_3\r\n\xA7" "255\r\n\xA7-999\r\n@col_1\r\n\r\n@col_2\r\n\r\n"));
  EXPECT_EQ(t.header, (TableFileHeader{16777215, QStringLiteral("Cambria"), 12, 24}));
  ASSERT_EQ(t.columns.size(), 2);
  EXPECT_EQ(t.columns[1], (TableFileColumn{QStringLiteral("Note"), 200}));
  ASSERT_EQ(t.rows.size(), 2u);  // markers are counted, never read
  EXPECT_EQ(t.rows[0].check, 1);
  EXPECT_TRUE(t.rows[0].bold);
  EXPECT_FALSE(t.rows[0].italic);
  EXPECT_EQ(t.rows[0].backColour, 16777215);
  EXPECT_EQ(t.rows[0].foreColour, 0);
  EXPECT_TRUE(t.rows[0].centred);
  EXPECT_EQ(t.rows[0].cells, (QList<QString>{"alpha", "x\r\ny"}));
  EXPECT_EQ(t.rows[1].check, -1);
  EXPECT_EQ(t.rows[1].backColour, 255);
  EXPECT_FALSE(t.rows[1].foreColour.has_value());  // -999 leaves it
  EXPECT_FALSE(t.rows[1].centred);
  EXPECT_EQ(t.rows[1].cells, (QList<QString>{"", ""}));
}

TEST(TableFile, HeaderNumbers) {
  struct Case {
    const char *rowHeight;
    int expected;
  };
  const Case cases[] = {
      {"!372", 24}, {"!380", 25},      // 24.52 rounded
      {"!387.5", 25}, {"! 3 7 2", 24},  // blanks anywhere
      {"!0", 24}, {"!-31", 24},         // no height below one: the default stays
      {"!9999999", 24},                 // beyond 16 bits
      {"!&H174", 24},                   // 372 as a hexadecimal number
      {"!", 24}, {"", 24},
  };
  for (const Case &c : cases) {
    const TableFile t = read(tableBytes("!255\r\n!Arial\r\n!9\r\n" + QByteArray(c.rowHeight) + "\r\n", "", ""));
    EXPECT_EQ(t.header.rowHeight, c.expected) << c.rowHeight;
  }
  // Halves to the even neighbour: 24.5 x 15.5 and 25.5 x 15.5.
  EXPECT_EQ(read(tableBytes("!0\r\n!A\r\n!1\r\n!379.75\r\n", "", "")).header.rowHeight, 24);
  EXPECT_EQ(read(tableBytes("!0\r\n!A\r\n!1\r\n!395.25\r\n", "", "")).header.rowHeight, 26);
  const TableFile sys = read(tableBytes("!-2147483643\r\n!Times\r\n!40000\r\n!372\r\n", "", ""));
  EXPECT_EQ(sys.header.backColour, -2147483643);
  EXPECT_EQ(sys.header.fontSize, 0);  // out of range: kept
}

TEST(TableFile, FlagsAndColourLines) {
  struct Case {
    QByteArray lines;
    int check;
    bool italic, bold, strikeout;
  };
  const Case cases[] = {
      {"?1\r\n", 1, false, false, false},  // an older writer's flags line
      {"?0I0X\r\n", 0, true, false, true},
      {"?\r\n", -1, false, false, false},
      {"?x\r\n", -1, false, false, false},
      {"", -1, false, false, false},
  };
  for (const Case &c : cases) {
    const TableFile t = read(tableBytes(kHeader, kTwoColumns, "@row_1\r\n" + c.lines + "@col_1\r\na\r\n"));
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].check, c.check) << c.lines.constData();
    EXPECT_EQ(t.rows[0].italic, c.italic) << c.lines.constData();
    EXPECT_EQ(t.rows[0].bold, c.bold) << c.lines.constData();
    EXPECT_EQ(t.rows[0].strikeout, c.strikeout) << c.lines.constData();
  }
  // The second colour line paints the text and centres the cells.
  const TableFile t = read(tableBytes(kHeader, kTwoColumns, "@row_1\r\n\xA7-999\r\n\xA7" "255\r\n@col_1\r\na\r\n"));
  EXPECT_FALSE(t.rows[0].backColour.has_value());
  EXPECT_EQ(t.rows[0].foreColour, 255);
  EXPECT_TRUE(t.rows[0].centred);
}

TEST(TableFile, CellsByOrderNotByNumber) {
  const TableFile t = read(tableBytes(kHeader, kTwoColumns,
                                      "@row_5\r\n@col_7\r\nfirst\r\n"             // fills column 1
                                      "@row_9\r\n@col_1\r\na\r\n@col_2\r\nb\r\n@col_3\r\nsurplus\r\n"
                                      "@row_2\r\n"                                 // no cells at all
                                      "@row_1\r\n@col_1\r\nonly\r\n"));
  ASSERT_EQ(t.rows.size(), 4u);
  EXPECT_EQ(t.rows[0].cells, (QList<QString>{"first"}));
  EXPECT_EQ(t.rows[1].cells, (QList<QString>{"a", "b"}));  // the third cell is ignored
  EXPECT_TRUE(t.rows[2].cells.isEmpty());
  EXPECT_EQ(t.rows[3].cells, (QList<QString>{"only"}));
}

TEST(TableFile, CellTextsEndAtTheNextRecord) {
  const TableFile t = read(tableBytes(kHeader, kTwoColumns,
                                      "@row_1\r\n@col_1\r\nline 1\r\n!not a column\r\n\r\nline 4\r\n"
                                      "@col_2\r\n@odd\r\n"  // a stray "@" line ends an empty cell
                                      "@row_2\r\n@col_1\r\n!first line\r\n"));
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0].cells, (QList<QString>{"line 1\r\n!not a column\r\n\r\nline 4", ""}));
  EXPECT_EQ(t.columns.size(), 2);
  // A "!" line after the columns were made cannot be a column any more: a
  // file of an older writer has it as a cell's first line.
  EXPECT_EQ(t.rows[1].cells, (QList<QString>{"!first line"}));
}

TEST(TableFile, TheLastLineOfAFileWithoutTrailerIsRead) {
  const TableFile t = read(tableBytes(kHeader, kTwoColumns, "@row_1\r\n@col_1\r\na\r\nb", false));
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0].cells, (QList<QString>{"a\r\nb"}));
}

TEST(TableFile, AnyLineEnds) {
  for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
    QByteArray bytes = tableBytes(kHeader, kTwoColumns, "@row_1\r\n@col_1\r\na\r\nb\r\n@col_2\r\nc\r\n");
    bytes.replace("\r\n", end);
    const TableFile t = read(bytes);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].cells, (QList<QString>{"a\r\nb", "c"}));
    EXPECT_EQ(t.columns.size(), 2);
  }
}

// A table read and written back in the form it was read in gives the file
// byte for byte: its encoding, its byte-order mark and its line ends.
TEST(TableFile, ATableComesBackInTheFormItWasReadIn) {
  using E = TableFileForm::Encoding;
  const QString text = QString::fromUtf8(tableBytes(kHeader, "!Stra\xC3\x9F" "e\r\n!800\r\n!Note\r\n!1600\r\n",
                                                    "@row_1\r\n?1000\r\n\xC2\xA7" "16777215\r\n\xC2\xA7" "0\r\n"
                                                    "@col_1\r\nM\xC3\xBCller\r\n@col_2\r\nzwei\r\nZeilen\r\n"));
  auto wide = [&text](QStringConverter::Encoding e) {
    QStringEncoder encoder(e, QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(text);
    return bytes;
  };
  const struct {
    const char *form;
    QByteArray bytes;
    E encoding;
    QByteArray lineEnd;
  } cases[] = {
      {"Windows-1252", text.toLatin1(), E::Ansi, "\r\n"},
      {"UTF-8", text.toUtf8(), E::Utf8, "\r\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8(), E::Utf8Mark, "\r\n"},
      {"UTF-16 LE", wide(QStringConverter::Utf16LE), E::Utf16LE, "\r\n"},
      {"UTF-16 BE", wide(QStringConverter::Utf16BE), E::Utf16BE, "\r\n"},
      {"UTF-32 LE", wide(QStringConverter::Utf32LE), E::Utf32LE, "\r\n"},
      {"UTF-32 BE", wide(QStringConverter::Utf32BE), E::Utf32BE, "\r\n"},
      {"LF", QByteArray(text.toLatin1()).replace("\r\n", "\n"), E::Ansi, "\n"},
      {"CR", QByteArray(text.toLatin1()).replace("\r\n", "\r"), E::Ansi, "\r"},
      {"UTF-8 with LF", QByteArray(text.toUtf8()).replace("\r\n", "\n"), E::Utf8, "\n"},
      {"UTF-16 with LF", wide(QStringConverter::Utf16LE).replace(QByteArray("\r\0\n\0", 4), QByteArray("\n\0", 2)),
       E::Utf16LE, "\n"},
  };
  for (const auto &c : cases) {
    const TableFileReadResult read = readTableFile(c.bytes, true);
    ASSERT_TRUE(read.looksLikeTable) << c.form;
    EXPECT_FALSE(read.passedOverText) << c.form;
    EXPECT_FALSE(read.form.mixedLineEnds) << c.form;
    EXPECT_EQ(read.form.encoding, c.encoding) << c.form;
    EXPECT_EQ(read.form.lineEnd, c.lineEnd) << c.form;
    ASSERT_EQ(read.table.rows.size(), 1u) << c.form;
    EXPECT_EQ(read.table.rows[0].cells[0], QString::fromUtf8("M\xC3\xBCller")) << c.form;
    EXPECT_EQ(read.table.columns[0].name, QString::fromUtf8("Stra\xC3\x9F" "e")) << c.form;
    const TableFileWriteResult out = writeTableFile(read.table, QStringLiteral("/t/a.tbx"));
    EXPECT_EQ(tableFileBytesInForm(out, read.form), c.bytes) << c.form;
  }
  // A character Windows-1252 cannot hold, typed into a UTF-16 table, stays
  // in UTF-16 too.
  TableFileReadResult read = readTableFile(wide(QStringConverter::Utf16BE), true);
  // A reader that keeps no form takes no wide file for a table.
  EXPECT_FALSE(readTableFile(wide(QStringConverter::Utf16BE)).looksLikeTable);
  read.table.rows[0].cells[1] = QString::fromUtf8("\xCE\xA9mega");
  const QByteArray saved = tableFileBytesInForm(writeTableFile(read.table, QStringLiteral("/t/a.tbx")), read.form);
  EXPECT_TRUE(saved.startsWith("\xFE\xFF"));
  EXPECT_EQ(readTableFile(saved, true).table, read.table);
}

// Line ends of several kinds, or a UTF-8 mark before text that is no
// UTF-8: no form writes such a file back as it stands.
TEST(TableFile, FilesNoFormGivesBackAreTold) {
  const QByteArray bytes = tableBytes(kHeader, kTwoColumns, "@row_1\r\n@col_1\r\na\nb\r\n@col_2\r\nc\r\n");
  TableFileReadResult read = readTableFile(bytes);
  EXPECT_TRUE(read.form.mixedLineEnds);
  EXPECT_EQ(read.table.rows[0].cells[0], "a\r\nb");
  read = readTableFile(QByteArray(bytes).replace("a\nb", "a\rb"));
  EXPECT_TRUE(read.form.mixedLineEnds);
  EXPECT_FALSE(readTableFile(QByteArray(bytes).replace("a\nb", "a\r\nb")).form.mixedLineEnds);
  read = readTableFile("\xEF\xBB\xBF" + QByteArray(bytes).replace("a\nb", "M\xFCller"));
  EXPECT_TRUE(read.passedOverText);
  // A wide mark before units that make no characters is no table.
  EXPECT_FALSE(readTableFile(QByteArray("\xFF\xFE;\0\r", 5), true).looksLikeTable);
  // UTF-8 text beside a Windows-1252 byte: text in two encodings.
  const QByteArray utf8 = tableBytes(kHeader, kTwoColumns, "@row_1\r\n@col_1\r\nM\xC3\xBCller\r\n@col_2\r\nc\r\n");
  EXPECT_FALSE(readTableFile(utf8).passedOverText);
  EXPECT_TRUE(readTableFile(QByteArray(utf8).replace("c\r\n", "\x92" "c\r\n")).passedOverText);
  EXPECT_FALSE(readTableFile(QByteArray(utf8).replace("\xC3\xBC", "\xFC").replace("c\r\n", "\x92" "c\r\n")).passedOverText);
  // What the writer writes is never taken for that: Windows-1252 text that
  // holds the UTF-8 of a character goes out as UTF-8.
  TableFile t = readTableFile(utf8).table;
  t.rows[0].backColour = 255;
  t.rows[0].cells[1] = QString::fromUtf8("\xC3\x83\xC2\xBC");  // "Ã¼"
  const TableFileWriteResult out = writeTableFile(t, QStringLiteral("/t/a.tbx"));
  EXPECT_TRUE(out.utf8);
  read = readTableFile(out.bytes);
  EXPECT_FALSE(read.passedOverText);
  EXPECT_EQ(read.table, t);
}

TEST(TableFile, TwentyFourColumnsLoadAndATwentyFifthStopsTheRead) {
  QByteArray columns;
  for (int k = 1; k <= 24; ++k) columns += "!c" + QByteArray::number(k) + "\r\n!80\r\n";
  TableFileReadResult r = readTableFile(tableBytes(kHeader, columns, "@row_1\r\n@col_24\r\nx\r\n"));
  EXPECT_FALSE(r.tooManyColumns);
  EXPECT_EQ(r.table.columns.size(), 24);
  EXPECT_EQ(r.table.rows.size(), 1u);
  r = readTableFile(tableBytes(kHeader, columns + "!c25\r\n!80\r\n", "@row_1\r\n@col_1\r\nx\r\n"));
  EXPECT_TRUE(r.tooManyColumns);
  EXPECT_TRUE(r.table.columns.isEmpty());
  EXPECT_TRUE(r.table.rows.empty());
  EXPECT_EQ(tableFileColumnLimitText(), "Numbers of columns in this table exceeds the maximum of  24");
}

TEST(TableFile, TextTheTableCannotHoldIsReported) {
  struct Case {
    const char *rows;
    bool passedOver;
  } const cases[] = {
      {"@row_1\r\n?1000\r\n\xA7" "0\r\n\xA7" "0\r\n@col_1\r\na\r\n@col_2\r\nb\r\n", false},
      {"@row_1\r\n@col_1\r\n\r\n@col_2\r\n\r\n", false},                   // empty cells
      {"@row_1\r\n@col_1\r\na\r\n@col_2\r\nb\r\n@col_3\r\nbeyond\r\n", true},  // a third cell of two columns
      {"@row_1\r\n@col_1\r\na\r\n@col_2\r\nb\r\n@col_3\r\n\r\n", false},       // an empty one loses nothing
      {"stray words\r\n@row_1\r\n@col_1\r\na\r\n", true},                 // a line before the rows
      {"\xA7" "255\r\n@row_1\r\n@col_1\r\na\r\n", true},                    // a colour of no row
      {"@row\r\n?1\r\n@col_1\r\na\r\n@row_7\r\n?\r\n@col\r\nb\r\n", false},  // older writers' forms
      {"@row_1\r\n@col_1\r\na\r\n; my note on a\r\n", true},              // a comment of the user's
      {"@row_1\r\n@col_1\r\na\r\n?what\r\n", true},                       // a cell line taken for flags
      {"@row_1\r\n?10B0\r\n?1\r\n@col_1\r\na\r\n", true},               // a second flags line
      {"@row_1\r\n?10B0 \r\n@col_1\r\na\r\n", true},
      {"@row_1\r\n\xA7" "1\r\n\xA7" "2\r\n\xA7" "3\r\n@col_1\r\na\r\n", true},  // a third colour line
      {"@row_1\r\n@col_1\r\na\r\n@column two\r\nb\r\n", true},           // a cell line taken for a marker
      {"@rowing\r\n@col_1\r\na\r\n", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(readTableFile(tableBytes(kHeader, kTwoColumns, c.rows)).passedOverText, c.passedOver) << c.rows;
}

TEST(TableFile, ValueLinesWithoutANumberTheTableCanKeepAreReported) {
  const QByteArray row = "@row_1\r\n@col_1\r\na\r\n@col_2\r\nb\r\n";
  struct Case {
    QByteArray header, columns, rows;
    bool passedOver;
  } const cases[] = {
      {kHeader, kTwoColumns, row, false},
      {"!-2147483643\r\n!Cambria\r\n! 1 2\r\n!387.5\r\n", kTwoColumns, row, false},  // the number rule's forms
      {"!&H80000005\r\n!\r\n!+12\r\n!.5E3\r\n", kTwoColumns, row, false},
      {"!white\r\n!Cambria\r\n!12\r\n!372\r\n", kTwoColumns, row, true},     // a colour that is no number
      {"!4294967295\r\n!Cambria\r\n!12\r\n!372\r\n", kTwoColumns, row, true},  // beyond 32 bits
      {"!16777215\r\n!Cambria\r\n!large\r\n!372\r\n", kTwoColumns, row, true},
      {"!16777215\r\n!Cambria\r\n!12\r\n!\r\n", kTwoColumns, row, true},       // no row height
      {kHeader, "!Word\r\n!wide\r\n!Note\r\n!1600\r\n", row, true},            // a width that is no number
      {kHeader, "!Word\r\n!-800\r\n!Note\r\n!1600\r\n", row, true},
      {kHeader, kTwoColumns, "@row_1\r\n\xA7red\r\n\xA7" "0\r\n@col_1\r\na\r\n", true},
      {kHeader, kTwoColumns, "@row_1\r\n\xA7-999\r\n\xA7" "255\r\n@col_1\r\na\r\n", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(readTableFile(tableBytes(c.header, c.columns, c.rows)).passedOverText, c.passedOver)
        << c.header.constData() << c.columns.constData() << c.rows.constData();
}

TEST(TableFile, TheTextToolsSmallerLayoutIsNeverTakenForAWholeTable) {
  // Five header values and one title line per column: read here, the
  // fifth value becomes a column name and the titles stand where widths do.
  const QByteArray header = "!16777215\r\n!Cambria\r\n!12\r\n!300\r\n";
  const QByteArray oneTitle = "!1200\r\n!Word\r\n";
  const QByteArray threeTitles = "!1200\r\n!Word\r\n!Meaning\r\n!Topic\r\n";
  EXPECT_TRUE(readTableFile(tableBytes(header, oneTitle, "@row_1\r\n@col_1\r\nharbour\r\n")).passedOverText);
  EXPECT_TRUE(readTableFile(tableBytes(header, threeTitles, "")).passedOverText);
}

TEST(TableFile, ColumnsWithoutRowsAreKept) {
  const TableFileReadResult r = readTableFile(tableBytes(kHeader, kTwoColumns, "", false));
  EXPECT_TRUE(r.looksLikeTable);
  EXPECT_EQ(r.table.columns.size(), 2);
  EXPECT_TRUE(r.table.rows.empty());
  // A name without its width line takes the default width.
  EXPECT_EQ(read(tableBytes(kHeader, "!Lonely\r\n", "")).columns,
            (QList<TableFileColumn>{{QStringLiteral("Lonely"), kTableFileDefaultColumnWidth}}));
}

TEST(TableFile, OtherTextIsNoTable) {
  for (const QByteArray &bytes : {QByteArray(), QByteArray(";\r\n;\r\n"), QByteArray("Dear Sir,\r\nthank you\r\n"),
                                  QByteArray("!1\r\n!2\r\n!3\r\n"), QByteArray("\x00\xff\xfe\x01", 4)}) {
    const TableFileReadResult r = readTableFile(bytes);
    EXPECT_FALSE(r.looksLikeTable) << bytes.toHex().constData();
    EXPECT_FALSE(r.tooManyColumns);
  }
}

TEST(TableFile, EncodingsAndTheSectionSign) {
  // Windows-1252: the colour line's mark is byte 0xA7, e-acute 0xE9, the
  // euro sign 0x80.
  TableFile t = read(tableBytes(kHeader, "!Caf\xE9\r\n!80\r\n", "@row_1\r\n\xA7" "255\r\n@col_1\r\n\x80 5\r\n"));
  EXPECT_EQ(t.columns[0].name, QString::fromUtf8("Café"));
  EXPECT_EQ(t.rows[0].backColour, 255);
  EXPECT_EQ(t.rows[0].cells[0], QString::fromUtf8("€ 5"));
  // The same as UTF-8.
  t = read(tableBytes(kHeader, "!Café\r\n!80\r\n", "@row_1\r\n§255\r\n@col_1\r\n€ 5\r\n"));
  EXPECT_EQ(t.columns[0].name, QString::fromUtf8("Café"));
  EXPECT_EQ(t.rows[0].backColour, 255);
  EXPECT_EQ(t.rows[0].cells[0], QString::fromUtf8("€ 5"));
  // A byte-order mark does not hide the first comment.
  EXPECT_EQ(read("\xEF\xBB\xBF" + tableBytes(kHeader, kTwoColumns, "")).header.fontName, "Cambria");

  // Writing: Windows-1252 where it holds every character, else UTF-8.
  TableFile w;
  w.header.fontName = QStringLiteral("Cambria");
  w.columns = {{QString::fromUtf8("Café"), 80}};
  TableFileRow row;
  row.cells = {QString::fromUtf8("€")};
  w.rows = {row};
  TableFileWriteResult out = writeTableFile(w, QStringLiteral("/t/a.tbx"));
  EXPECT_FALSE(out.utf8);
  EXPECT_TRUE(out.bytes.contains("!Caf\xE9\r\n"));
  EXPECT_EQ(read(out.bytes), read(writeTableFile(read(out.bytes), QStringLiteral("/t/a.tbx")).bytes));
  w.rows[0].cells = {QString::fromUtf8("Ωmega 漢字 😀")};
  out = writeTableFile(w, QStringLiteral("/t/a.tbx"));
  EXPECT_TRUE(out.utf8);
  EXPECT_FALSE(out.bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(out.bytes.contains("\n\xC2\xA7"));  // the mark in UTF-8
  EXPECT_EQ(read(out.bytes).rows[0].cells[0], QString::fromUtf8("Ωmega 漢字 😀"));
  EXPECT_EQ(read(out.bytes).columns[0].name, QString::fromUtf8("Café"));
  // Windows-1252 text that would read as UTF-8 ("Ã©" is the UTF-8 of "é")
  // reads back as it was: in a table with rows the colour lines' marks
  // keep the file from being valid UTF-8; without rows it is written as
  // UTF-8.
  w.rows[0].cells = {QString::fromUtf8("Ã©")};
  EXPECT_EQ(read(writeTableFile(w, QStringLiteral("/t/a.tbx")).bytes).rows[0].cells[0], QString::fromUtf8("Ã©"));
  w.rows.clear();
  w.columns = {{QString::fromUtf8("Ã©"), 80}};
  out = writeTableFile(w, QStringLiteral("/t/a.tbx"));
  EXPECT_TRUE(out.utf8);
  EXPECT_EQ(read(out.bytes).columns[0].name, QString::fromUtf8("Ã©"));
}

// The writer turns to UTF-8 at the first character Windows-1252 cannot
// hold, wherever it stands: in a plain cell, on a later line of a cell, or
// before a line break; what it wrote before in Windows-1252 is converted.
TEST(TableFile, TurningToUtf8MidwayKeepsEveryText) {
  const QList<QList<QString>> tables = {
      {QString::fromUtf8("café"), QString::fromUtf8("line 1\r\nΩ line 2"), QString::fromUtf8("€ 5"),
       QStringLiteral("x")},
      {QString::fromUtf8("café"), QString::fromUtf8("漢字\r\n@end"), QString::fromUtf8("é"), QStringLiteral(";y")},
      {QString::fromUtf8("Ω"), QString::fromUtf8("a\r\nb"), QString::fromUtf8("é\r\n"), QStringLiteral("€")},
  };
  for (const QList<QString> &cells : tables) {
    TableFile t;
    t.columns = {{QStringLiteral("A"), 80}, {QStringLiteral("B"), 80}};
    t.rows.resize(2);
    for (int r = 0; r < 2; ++r) {
      t.rows[size_t(r)].cells = {cells[r * 2], cells[r * 2 + 1]};
      t.rows[size_t(r)].check = 0;
      t.rows[size_t(r)].backColour = 16777215;
      t.rows[size_t(r)].foreColour = 0;
    }
    const TableFileWriteResult w = writeTableFile(t, QStringLiteral("/t/a.tbx"));
    EXPECT_TRUE(w.utf8) << cells.join('|').toStdString();
    EXPECT_TRUE(w.bytes.contains("\r\n\xC2\xA7" "16777215\r\n"));
    TableFile back = read(w.bytes);
    for (TableFileRow &row : back.rows) row.centred = false;
    // Lines that would be records get their blank, the changed cells named.
    TableFile expected = t;
    QList<TableFileChangedCell> changed;
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) {
        bool blank = false;
        expected.rows[size_t(r)].cells[c] = tableFileCellText(t.rows[size_t(r)].cells[c], &blank);
        if (blank) changed.push_back({r + 1, c + 1});
      }
    EXPECT_EQ(w.changedCells, changed) << cells.join('|').toStdString();
    EXPECT_EQ(back, expected) << cells.join('|').toStdString();
  }
}

// Line breaks, tabs and letters beyond ASCII at every place of a cell's
// text: each cell reads back as written, in Windows-1252.
TEST(TableFile, EveryCharacterAtEveryPlaceOfACell) {
  const QString base = QStringLiteral("abcdefghijk");
  for (const QString &inserted : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                                  QStringLiteral("\n@row"), QStringLiteral("\r;"), QStringLiteral("\t"),
                                  QString::fromUtf8("é"), QString::fromUtf8("€\r\n?")}) {
    TableFile t;
    t.columns = {{QStringLiteral("A"), 80}};
    for (int at = 1; at <= base.size(); ++at) {
      TableFileRow row;
      row.cells = {QString(base).insert(at, inserted)};
      t.rows.push_back(row);
    }
    const TableFileWriteResult w = writeTableFile(t, QStringLiteral("/t/a.tbx"));
    EXPECT_FALSE(w.utf8);
    // Every line of the file ends with CR LF.
    EXPECT_EQ(w.bytes.count('\r'), w.bytes.count("\r\n"));
    EXPECT_EQ(w.bytes.count('\n'), w.bytes.count("\r\n"));
    const TableFile back = read(w.bytes);
    ASSERT_EQ(back.rows.size(), t.rows.size());
    for (size_t r = 0; r < t.rows.size(); ++r)
      EXPECT_EQ(back.rows[r].cells, QList<QString>{tableFileCellText(t.rows[r].cells[0])})
          << t.rows[r].cells[0].toStdString();
  }
}

TEST(TableFile, LinesThatWouldBeTakenForRecordsGetABlank) {
  struct Case {
    const char *text;
    const char *written;
    bool changed;
  };
  const Case cases[] = {
      {"plain", "plain", false},
      {"a\r\n", "a\r\n", false},  // a last line break stays: it reads back
      {"a\r\n\r\n", "a\r\n\r\n", false},
      {"a\nb\rc", "a\r\nb\r\nc", false},
      {";note", " ;note", true},
      {"x\r\n@row_2", "x\r\n @row_2", true},
      {"?1000", " ?1000", true},
      {"x\r\n\xC2\xA7" "5", "x\r\n \xC2\xA7" "5", true},
      {"!first", " !first", true},
      {"first\r\n!later", "first\r\n!later", false},  // "!" only matters on the first line
      {"", "", false},
  };
  for (const Case &c : cases) {
    bool changed = false;
    EXPECT_EQ(tableFileCellText(QString::fromUtf8(c.text), &changed), QString::fromUtf8(c.written)) << c.text;
    EXPECT_EQ(changed, c.changed) << c.text;
  }
  // The writer names the cells it changed, and they read back with their
  // text whole.
  TableFile t;
  t.columns = {{QStringLiteral("A"), 80}, {QStringLiteral("B"), 80}};
  t.rows.resize(3);
  t.rows[0].cells = {QStringLiteral("ok"), QStringLiteral("@row")};
  t.rows[1].cells = {QStringLiteral("---"), QStringLiteral(";x")};  // left out: no change to name
  t.rows[2].cells = {QStringLiteral("!a\r\n;b\r\n?c"), QStringLiteral("d")};
  const TableFileWriteResult w = writeTableFile(t, QStringLiteral("/t/a.tbx"));
  EXPECT_EQ(w.changedCells, (QList<TableFileChangedCell>{{1, 2}, {3, 1}}));
  const TableFile back = read(w.bytes);
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[0].cells, (QList<QString>{"ok", " @row"}));
  EXPECT_EQ(back.rows[1].cells, (QList<QString>{" !a\r\n ;b\r\n ?c", "d"}));
  const QString message = tableFileChangedCellsText(w.changedCells);
  EXPECT_TRUE(message.contains("Row 1, column 2\r\nRow 3, column 1\r\n"));
  QList<TableFileChangedCell> many(25, TableFileChangedCell{4, 1});
  EXPECT_TRUE(tableFileChangedCellsText(many).endsWith("... and [ 5 ] more\r\n"));
}

TEST(TableFile, HeaderAndColumnValuesStayOnTheirLines) {
  TableFile t;
  t.header.fontName = QStringLiteral("Cam\r\nbria");
  t.columns = {{QStringLiteral("two\nlines"), 80}};
  const TableFile back = read(writeTableFile(t, QStringLiteral("/t/a.tbx")).bytes);
  EXPECT_EQ(back.header.fontName, "Cam bria");
  EXPECT_EQ(back.columns, (QList<TableFileColumn>{{QStringLiteral("two lines"), 80}}));
}

// A cell of a hundred thousand lines and one of a single 4 MB line come
// back whole, beside an ordinary cell.
TEST(TableFile, HugeCellsReadBackWhole) {
  TableFile t;
  t.columns = {{QStringLiteral("A"), 80}, {QStringLiteral("B"), 80}, {QStringLiteral("C"), 80}};
  TableFileRow row;
  QStringList lines;
  for (int i = 0; i < 100000; ++i) lines << QStringLiteral("line %1").arg(i);
  row.cells = {lines.join(QStringLiteral("\r\n")), QString(4 * 1024 * 1024, QLatin1Char('x')), QStringLiteral("z")};
  row.check = 1;
  row.backColour = 255;
  row.foreColour = 0;
  row.centred = true;
  t.rows = {row};
  const TableFile back = read(writeTableFile(t, QStringLiteral("/t/a.tbx")).bytes);
  EXPECT_EQ(back, t);
}

TEST(TableFile, ManyRowsHaveNoSixteenBitLimit) {
  TableFile t;
  t.columns = {{QStringLiteral("n"), 50}};
  t.rows.resize(40000);
  for (size_t r = 0; r < t.rows.size(); ++r) t.rows[r].cells = {QString::number(r)};
  const TableFile back = read(writeTableFile(t, QStringLiteral("/t/a.tbx")).bytes);
  ASSERT_EQ(back.rows.size(), 40000u);
  EXPECT_EQ(back.rows[39999].cells[0], "39999");
  EXPECT_TRUE(writeTableFile(t, QString()).bytes.contains("@row_40000\r\n"));
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// The word processor's text database window marks rows for deletion with
// three em dashes; with that mark the program's own "---" is a cell text
// like any other, and the style letters travel as they do elsewhere.
TEST(TableFile, AnotherDeletionMarkLeavesOutOnlyItsRows) {
  const QString emDashes = QString(3, QChar(0x2014));
  TableFile t;
  t.header = {16777215, QStringLiteral("Calibri"), 12, 24};
  t.columns = {{QStringLiteral("Word"), 100}};
  TableFileRow styled;
  styled.check = 1;
  styled.italic = styled.strikeout = true;
  styled.cells = {QStringLiteral("---")};
  TableFileRow marked;
  marked.check = 0;
  marked.cells = {emDashes};
  TableFileRow last;
  last.check = 0;
  last.bold = true;
  last.cells = {QStringLiteral("kept")};
  t.rows = {styled, marked, last};
  const TableFileWriteResult w = writeTableFile(t, QStringLiteral("/t/a.tbx"), emDashes);
  EXPECT_TRUE(w.bytes.contains("@row_1\r\n?1I0X\r\n"));
  EXPECT_FALSE(w.bytes.contains("@row_2"));
  EXPECT_TRUE(w.bytes.contains("@row_3\r\n?00B0\r\n"));
  const TableFile back = readTableFile(w.bytes).table;
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[0].cells, QList<QString>{QStringLiteral("---")});
  EXPECT_TRUE(back.rows[0].italic && back.rows[0].strikeout && !back.rows[0].bold);
  EXPECT_TRUE(back.rows[1].bold && !back.rows[1].italic);
  // The program's own writer keeps the em-dash row and leaves out "---".
  const TableFile own = readTableFile(writeTableFile(t, QStringLiteral("/t/a.tbx")).bytes).table;
  ASSERT_EQ(own.rows.size(), 2u);
  EXPECT_EQ(own.rows[0].cells.front(), emDashes);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// A header line that does not begin with "!" loses its first character
// as a whole: a character beyond the BMP is not cut in half, and the value
// is written and read back as it was read.
TEST(TableFile, AHeaderLineWithoutItsMarkLosesAWholeCharacter) {
  const QByteArray bytes = "\n\xF1\x8A\x8A\x8A" "Font\n\0\0";
  const TableFile t = readTableFile(bytes).table;
  EXPECT_EQ(t.header.fontName, QStringLiteral("Font"));
  const TableFile back = readTableFile(writeTableFile(t, QStringLiteral("/t/a.tbx")).bytes).table;
  EXPECT_EQ(back.header, t.header);
}

}  // namespace
}  // namespace vh
