#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/database_windows/table_structure.h"
#include "common/platform/documents/dbase_table.h"

namespace vh {
namespace {

const QList<HeaderField> kFields{{"SPEAKER", "C", 10, 0}, {"AGE", "N", 5, 2}, {"NOTE", "M", 10, 0},
                                 {"RATE", "F", 8, 3}, {"TENLETTERS", "C", 4, 0}};

TEST(EmptyTable, BytesOfTheHeaderAndTheDescriptors) {
  const QByteArray b = emptyTableBytes(kFields, QDate(2024, 3, 5));
  ASSERT_EQ(b.size(), 32 * 5 + 32 + 3);
  // With a memo field the version says that a memo file belongs to it.
  EXPECT_EQ(b.left(4), QByteArray("\x83\x18\x03\x05", 4));  // version, 24, 3, 5
  EXPECT_EQ(emptyTableBytes({{"NAME", "C", 4, 0}}, QDate(2024, 3, 5)).left(1), QByteArray("\x03", 1));
  EXPECT_EQ(b.mid(4, 4), QByteArray(4, '\0'));
  const int headerLength = uchar(b[8]) + 256 * uchar(b[9]);
  const int recordLength = uchar(b[10]) + 256 * uchar(b[11]);
  EXPECT_EQ(headerLength, 32 * 5 + 34);
  EXPECT_EQ(recordLength, 1 + 10 + 5 + 10 + 8 + 4);
  // The ten-letter name fills its ten bytes, the eleventh is zero.
  EXPECT_EQ(b.mid(32 * 5, 11), QByteArray("TENLETTERS\0", 11));
  // Decimals only for N and F; the memo keeps its letter and length.
  EXPECT_EQ(int(b[32 * 2 + 17]), 2);
  EXPECT_EQ(int(b[32 * 4 + 17]), 3);
  EXPECT_EQ(int(emptyTableBytes({{"CODE", "C", 4, 2}}, QDate(2024, 3, 5))[32 + 17]), 0);
  EXPECT_EQ(b[32 * 3 + 11], 'M');
  EXPECT_EQ(int(b[32 * 3 + 16]), 10);
  EXPECT_EQ(b.right(3), QByteArray("\x0D\x00\x1A", 3));
}

TEST(EmptyTable, ReadsBackAsTheSameStructureAndOpensInTheCodec) {
  QTemporaryDir dir;
  const QString path = dir.filePath("copy.dbf");
  const QList<HeaderField> plain{{"NAME", "C", 12, 0}, {"COUNT", "N", 6, 0}};
  ASSERT_TRUE(writeEmptyTable(path, plain));
  const TableHeader h = readCheckedTableHeader(path);
  ASSERT_EQ(h.status, TableHeader::Ok);
  EXPECT_EQ(h.fields, plain);
  dbase::Problem problem;
  auto table = dbase::Table::open(path, dbase::Table::Mode::Exclusive, &problem);
  ASSERT_TRUE(table) << int(problem.error) << problem.detail.toStdString();
  EXPECT_EQ(table->recordCount(), 0u);
  EXPECT_TRUE(table->appendRecord({"Smith", "42"}));
  EXPECT_EQ(table->value(0, 0), "Smith");
}

TEST(CheckedHeader, DamagedHeadersAreRefused) {
  const QByteArray good = emptyTableBytes({{"A", "C", 3, 0}, {"B", "C", 4, 0}}, QDate(2024, 1, 1));
  EXPECT_EQ(parseCheckedTableHeader(good, good.size()).status, TableHeader::Ok);
  // A header of 32 n + 33 bytes still reads.
  QByteArray short33 = good;
  short33[8] = char(32 * 2 + 33);
  EXPECT_EQ(parseCheckedTableHeader(short33, short33.size()).status, TableHeader::Ok);

  struct Case {
    const char *what;
    QByteArray bytes;
    qint64 fileSize;
  };
  QByteArray longer = good;  // claims a third field whose terminator is missing
  longer[8] = char(32 * 3 + 34);
  QByteArray noTerminator = good;
  noTerminator[32 * 3] = 'X';
  QByteArray huge = good;  // 65535: n = 2047, far past 255 fields
  huge[8] = char(0xFF);
  huge[9] = char(0xFF);
  QByteArray none = good;
  none[8] = char(33);
  none[9] = 0;
  const Case cases[] = {
      {"header longer than the file", longer, longer.size()},
      {"no terminator after the descriptors", noTerminator, noTerminator.size()},
      {"more fields than the format allows", huge, 1 << 20},
      {"no field at all", none, none.size()},
      {"file shorter than the header", good, 40},
  };
  for (const Case &c : cases) {
    const TableHeader h = parseCheckedTableHeader(c.bytes, c.fileSize);
    EXPECT_NE(h.status, TableHeader::Ok) << c.what;
    EXPECT_TRUE(h.fields.isEmpty()) << c.what;
  }
  EXPECT_EQ(readCheckedTableHeader("/no/such/table.dbf").status, TableHeader::Unreadable);
}

TEST(EmptyTable, AMemoFieldBringsAnEmptyMemoFileAndTheCodecOpensBoth) {
  QTemporaryDir dir;
  const QString path = dir.filePath("notes.dbf");
  // A memo file of an earlier table of the name is emptied, not kept.
  QFile old(dir.filePath("notes.dbt"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(2048, 'x'));
  old.close();
  ASSERT_TRUE(writeEmptyTable(path, {{"NAME", "C", 12, 0}, {"TEXT", "M", 10, 0}}));
  QFile memo(dir.filePath("notes.dbt"));
  ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
  const QByteArray m = memo.readAll();
  ASSERT_EQ(m.size(), 512);
  EXPECT_EQ(m.left(4), QByteArray("\x01\x00\x00\x00", 4));
  dbase::Problem problem;
  auto table = dbase::Table::open(path, dbase::Table::Mode::Exclusive, &problem);
  ASSERT_TRUE(table) << problem.detail.toStdString();
  EXPECT_EQ(table->version(), dbase::kVersionDbase3Memo);
  ASSERT_TRUE(table->appendRecord({"Ann", "A memo of its own"}));
  EXPECT_EQ(table->memo(0, 1), "A memo of its own");
}

TEST(EmptyTable, ATableThatCannotBeWrittenLeavesNoMemoFileItMade) {
  QTemporaryDir dir;
  // A folder where the table should be: the memo file beside it is taken
  // away again.
  ASSERT_TRUE(QDir(dir.path()).mkdir("held.dbf"));
  QString error;
  EXPECT_FALSE(writeEmptyTable(dir.filePath("held.dbf"), {{"TEXT", "M", 10, 0}}, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath("held.dbt")));
  // Below a regular file nothing can be made at all.
  QFile plain(dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(writeEmptyTable(dir.filePath("plain/t.dbf"), {{"TEXT", "M", 10, 0}}));
}

TEST(EmptyTable, ATableThatCannotBeWrittenKeepsTheMemoFileThatWasThere) {
  QTemporaryDir dir;
  // The old table's memo texts stay when its replacement fails.
  const QByteArray oldMemos = QByteArray("\x03", 1) + QByteArray(511, '\0') + "memo texts of the old table";
  QFile memo(dir.filePath("held.dbt"));
  ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
  memo.write(oldMemos);
  memo.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir("held.dbf"));
  EXPECT_FALSE(writeEmptyTable(dir.filePath("held.dbf"), {{"TEXT", "M", 10, 0}}));
  ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
  EXPECT_EQ(memo.readAll(), oldMemos);
  memo.close();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"held.dbt"});
  // A replacement that succeeds leaves one empty memo file and nothing aside.
  ASSERT_TRUE(QDir(dir.path()).rmdir("held.dbf"));
  ASSERT_TRUE(writeEmptyTable(dir.filePath("held.dbf"), {{"TEXT", "M", 10, 0}}));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"held.dbf", "held.dbt"}));
  ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
  EXPECT_NE(memo.readAll(), oldMemos);
}

TEST(FieldChecks, NamesAndShapesNoTableCanHoldAreNamed) {
  EXPECT_EQ(fieldNameProblem("NAME"), "");
  EXPECT_EQ(fieldNameProblem(QString::fromUtf8("R\xc3\xa9sum\xc3\xa9")), "");  // Windows-1252 holds it
  EXPECT_NE(fieldNameProblem(""), "");
  EXPECT_NE(fieldNameProblem("   "), "");
  EXPECT_NE(fieldNameProblem("ELEVENCHARS"), "");
  EXPECT_NE(fieldNameProblem(QString::fromUtf8("\xe5\x90\x8d")), "");
  EXPECT_NE(fieldNameProblem("A\nB"), "");
  EXPECT_NE(fieldNameProblem(QString(QChar(0))), "");
  const struct {
    const char *type;
    int length, decimals;
    bool fits;
  } shapes[] = {{"C", 254, 3, true}, {"C", 255, 0, false}, {"C", 0, 0, false}, {"N", 8, 2, true},
                {"N", 3, 2, false},  {"N", 21, 0, false},  {"D", 8, 0, true},  {"D", 6, 0, false},
                {"L", 1, 0, true},   {"L", 2, 0, false},   {"M", 10, 0, true}, {"M", 4, 0, false},
                {"X", 5, 0, false},  {"", 5, 0, false}};
  for (const auto &s : shapes)
    EXPECT_EQ(fieldShapeProblem(s.type, s.length, s.decimals).isEmpty(), s.fits) << s.type << s.length << s.decimals;
  EXPECT_EQ(tableFieldsProblem({{"A", "C", 4, 0}, {"B", "N", 5, 0}}), "");
  EXPECT_TRUE(tableFieldsProblem({{"Name", "C", 4, 0}, {"NAME", "C", 4, 0}}).startsWith("Fields 1 and 2"));
  EXPECT_TRUE(tableFieldsProblem({{"A", "C", 4, 0}, {"WHEN", "D", 4, 0}}).startsWith("Field 2 (\"WHEN\")"));
  QList<HeaderField> wide;
  for (int i = 0; i < 260; ++i) wide.push_back({QStringLiteral("F%1").arg(i), "C", 254, 0});
  EXPECT_TRUE(tableFieldsProblem(wide).contains("at most 255 fields"));
  wide.resize(255);
  EXPECT_EQ(tableFieldsProblem(wide), "");
}

}  // namespace
}  // namespace vh
