#include "list_processor/list_io.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/xlsx_reader.h"

namespace vh::roster {
namespace {

class ListIoTest : public test::ProgramFolderTest {};

TEST_F(ListIoTest, ListFileLineEnds) {
  const struct {
    const char *name;
    QByteArray bytes;
    QStringList items;
  } cases[] = {
      {"an empty line is an empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"LF alone ends a line", "a\nb\nc\n", {"a", "b", "c"}},
      {"lone CR ends a line", "a\rb\r", {"a", "b"}},
      {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"last line without an end", "a\r\nb", {"a", "b"}},
      {"CR CR LF: an empty item between", "a\r\r\nb", {"a", "", "b"}},
      {"semicolon is an item", ";comment\r\n;\r\n", {";comment", ";"}},
      {"nothing trimmed", "  a \t\r\n", {"  a \t"}},
      {"empty file", "", {}},
      {"Windows-1252", "caf\xe9\r\n", {"caf\u00e9"}},
      {"UTF-8", "caf\xc3\xa9\r\n", {"caf\u00e9"}},
  };
  for (const auto &c : cases) {
    const ListItems read = loadListFile(writeFile("list.lst", c.bytes));
    EXPECT_TRUE(read.ok()) << c.name;
    EXPECT_EQ(read.lines.toStringList(), c.items) << c.name;
  }
  EXPECT_EQ(loadListFile(path("missing.lst")).status, ListFileStatus::Missing);
  // A file whose reading fails on the way (an unmapped address) is no empty list.
  const ListItems unreadable = loadListFile(QStringLiteral("/proc/self/mem"));
  EXPECT_EQ(unreadable.status, ListFileStatus::ReadError);
  EXPECT_FALSE(unreadable.error.isEmpty());
  QDir().mkpath(path("a folder.lst"));
  EXPECT_EQ(loadListFile(path("a folder.lst")).status, ListFileStatus::ReadError);
}

TEST_F(ListIoTest, ListFilesInEveryEncodingLoadByTheirCharacters) {
  const QString text = QStringLiteral("K\u00e4se\r\n\u043e\u0434\u0438\u043d\r\n\r\napple");
  const QStringList items{"K\u00e4se", "\u043e\u0434\u0438\u043d", "", "apple"};
  const auto encoded = [&](QStringConverter::Encoding e) {
    QStringEncoder encoder(e, QStringConverter::Flag::WriteBom);
    return QByteArray(encoder.encode(text));
  };
  const struct {
    const char *name;
    QByteArray bytes;
    QStringList items;
  } cases[] = {
      {"UTF-16 LE, as Notepad's Unicode", encoded(QStringConverter::Utf16LE), items},
      {"UTF-16 BE", encoded(QStringConverter::Utf16BE), items},
      {"UTF-32 LE", encoded(QStringConverter::Utf32LE), items},
      {"UTF-8 with its mark", encoded(QStringConverter::Utf8), items},
      {"UTF-8 mark before ASCII", "\xef\xbb\xbf" "apple\r\npear", {"apple", "pear"}},
      {"UTF-16 with lone LFs", QByteArray("\xff\xfe" "a\0\n\0b\0", 8), {"a", "b"}},
      {"UTF-16 mark alone", "\xff\xfe", {}},
  };
  for (const auto &c : cases) {
    const ListItems read = loadListFile(writeFile("list.lst", c.bytes));
    EXPECT_TRUE(read.ok()) << c.name << ": " << read.error.toStdString();
    EXPECT_EQ(read.lines.toStringList(), c.items) << c.name;
  }
  // Marked as UTF-16, yet a byte is left over: no character is guessed.
  const ListItems odd = loadListFile(writeFile("odd.lst", QByteArray("\xff\xfe" "a\0b", 5)));
  EXPECT_EQ(odd.status, ListFileStatus::ReadError);
  EXPECT_FALSE(odd.error.isEmpty());
  EXPECT_EQ(odd.controlCode, -1);
  EXPECT_TRUE(odd.lines.isEmpty());
  // A control code among UTF-16 characters is no text either.
  const ListItems coded = loadListFile(writeFile("coded.lst", QByteArray("\xff\xfe" "a\0\x01\0", 6)));
  EXPECT_EQ(coded.status, ListFileStatus::ReadError);
  EXPECT_EQ(coded.controlCode, 1);
}

TEST_F(ListIoTest, BinaryFilesAreRefusedAndEndlessLinesLoad) {
  QByteArray binary;
  for (int i = 0; i < 1 << 20; ++i) binary.append(char((i * 2654435761u) >> 24));
  const ListItems read = loadListFile(writeFile("binary.lst", binary));
  EXPECT_EQ(read.status, ListFileStatus::ReadError);
  EXPECT_GE(read.controlCode, 0);
  EXPECT_TRUE(read.lines.isEmpty());
  // Windows-1252 has no character at 0x81: such a byte is a control code.
  EXPECT_EQ(loadListFile(writeFile("c1.lst", "a\r\n\x81\r\n")).controlCode, 0x81);
  const ListItems endless = loadListFile(writeFile("endless.lst", QByteArray(16 << 20, 'z')));
  ASSERT_EQ(endless.lines.size(), 1);
  EXPECT_EQ(endless.lines[0].size(), 16 << 20);
}

TEST_F(ListIoTest, AFileBeyondTheMemoryLeftIsRefusedNotRead) {
  // A disk image of zeros far larger than the memory left: refused at its
  // first part, never read whole.
  {
    QFile image(path("image.lst"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.resize(qint64(1) << 30));
  }
  // Text larger than the memory left: refused with that reason.
  QByteArray line(99, 'a');
  line += '\n';
  {
    QFile text(path("text.lst"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    for (int i = 0; i < (64 << 20) / 100; ++i) ASSERT_EQ(text.write(line), 100);
  }
  ListItems image, text;
  {
    test::AddressSpaceLimit limit(256 << 20);
    ASSERT_TRUE(limit.active());
    image = loadListFile(path("image.lst"));
  }
  {
    test::AddressSpaceLimit limit(16 << 20);
    ASSERT_TRUE(limit.active());
    text = loadListFile(path("text.lst"));
  }
  EXPECT_EQ(image.status, ListFileStatus::ReadError);
  EXPECT_EQ(image.controlCode, 0);
  EXPECT_EQ(text.status, ListFileStatus::ReadError);
  EXPECT_EQ(text.error, notEnoughMemoryReason());
  EXPECT_TRUE(text.lines.isEmpty());
  // With memory enough, the same text loads whole.
  const ListItems whole = loadListFile(path("text.lst"));
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(whole.lines.size(), (64 << 20) / 100);
}

TEST(ListIo, ClipboardText) {
  const struct {
    const char *name;
    QString text;
    QStringList items;
  } cases[] = {
      {"CR LF pairs, no final break", "a\r\n\r\nb", {"a", "b"}},
      {"every kind of break", "a\rb\nc\r\nd\n", {"a", "b", "c", "d"}},
      {"empty lines dropped", "\r\n\n\r", {}},
      {"tabs and blanks kept", " a\t \n\tb ", {" a\t ", "\tb "}},
      {"empty", "", {}},
  };
  for (const auto &c : cases) EXPECT_EQ(clipboardItems(c.text).toStringList(), c.items) << c.name;
  // Far beyond a 16-bit count.
  QString big;
  for (int i = 0; i < 100000; ++i) big += QStringLiteral("item %1\r\n").arg(i);
  const QStringList items = clipboardItems(big).toStringList();
  ASSERT_EQ(items.size(), 100000);
  EXPECT_EQ(items.last(), "item 99999");
}

TEST(ListIo, RowsForClipboardAndSave) {
  const QStringList items{"1:  a (1)", "", "c"};
  EXPECT_EQ(rowsAsText(items, {0, 2}), "1:  a (1)\r\nc\r\n");
  EXPECT_EQ(rowsAsText(items, {1}), "\r\n");
  EXPECT_EQ(rowsAsText(items, {}), "");
  EXPECT_EQ(rowsToSave(items, {2}, true).toStringList(), QStringList{"c"});
  EXPECT_EQ(rowsToSave(items, {2}, false).toStringList(), items);
  EXPECT_TRUE(rowsToSave(items, {}, true).isEmpty());
}

TEST(ListIo, TrimBlanks) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("\ta\t"), "\ta\t");
  EXPECT_EQ(trimBlanks("   "), "");
  EXPECT_EQ(trimBlanks("x"), "x");
}

TEST_F(ListIoTest, SaveWritesCrLfAndKeepsTheOldFileOnFailure) {
  ASSERT_TRUE(saveListFile(path("out.lst"), {"1:  a (1)", "", "\u00e9"}));
  EXPECT_EQ(readFile("out.lst"), QByteArray("1:  a (1)\r\n\r\n\xe9\r\n"));
  ASSERT_TRUE(saveListFile(path("empty.lst"), {}));
  EXPECT_EQ(readFile("empty.lst"), QByteArray());
  QString error;
  EXPECT_FALSE(saveListFile(path("no folder/out.lst"), {"x"}, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(ListIoTest, ALongListSavedInPartsIsWholeOrLeavesTheOldFile) {
  QStringList many;
  QByteArray expected;
  for (int i = 0; i < 150000; ++i) {
    many << QStringLiteral("%1: \u00e9l\u00e9ment %2").arg(i).arg(i % 7);
    expected += QByteArray::number(i) + ": \xe9l\xe9ment " + QByteArray::number(i % 7) + "\r\n";
  }
  ASSERT_GT(expected.size(), 2 << 20);  // more than one part
  const QString p = path("long.lst");
  ASSERT_TRUE(saveListFile(p, many));
  EXPECT_EQ(readFile("long.lst"), expected);
  QString error;
  {
    test::WriteLimit limit(1 << 20);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(saveListFile(p, QStringList(many.mid(1)), &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile("long.lst"), expected);
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"long.lst"});
}

TEST_F(ListIoTest, ExportCells) {
  const ExportResult r = exportRowsToXlsx(path("table.xls"), {"  1:  a (1) ", "=1+1", "", "b"});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.path, path("table.xlsx"));
  const test::XlsxSheet sheet = test::readXlsx(r.path);
  ASSERT_TRUE(sheet.ok);
  const test::XlsxCell head = sheet.cells.value("A1");
  EXPECT_EQ(head.text, "Item");
  EXPECT_EQ(head.fontName, "Arial");
  EXPECT_EQ(head.fontSize, 10);
  EXPECT_TRUE(head.bold);
  EXPECT_EQ(head.fontRgb, "FF0000FF");  // palette index 5
  EXPECT_EQ(head.fillRgb, "FFCCFFCC");  // palette index 35
  EXPECT_NEAR(sheet.columnWidths.value(1), 20.71, 0.01);
  EXPECT_EQ(sheet.columnA(2), (QStringList{"1:  a (1)", "=1+1", "", "b"}));
  EXPECT_FALSE(sheet.cells.value("A3").isFormula);
}

TEST(ListIo, PathParts) {
  EXPECT_EQ(folderTip("/home/u/lists/a.lst"), "Folder: /home/u/lists");
  EXPECT_EQ(folderTip("a.lst"), "Folder: ");
  EXPECT_EQ(fileNamePart("/home/u/lists/a.xlsx"), "a.xlsx");
}

}  // namespace
}  // namespace vh::roster
