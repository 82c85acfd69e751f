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
  EXPECT_EQ(b.left(4), QByteArray("\x03\x18\x03\x05", 4));  // version, 24, 3, 5
  EXPECT_EQ(b.mid(4, 4), QByteArray(4, '\0'));
  const int headerLength = uchar(b[8]) + 256 * uchar(b[9]);
  const int recordLength = uchar(b[10]) + 256 * uchar(b[11]);
  EXPECT_EQ(headerLength, 32 * 5 + 34);
  EXPECT_EQ(recordLength, 1 + 10 + 5 + 10 + 8 + 4);
  // The ten-letter name fills its ten bytes, the eleventh is zero.
  EXPECT_EQ(b.mid(32 * 5, 11), QByteArray("TENLETTERS\0", 11));
  // Decimals only for N; the memo keeps its letter and length.
  EXPECT_EQ(int(b[32 * 2 + 17]), 2);
  EXPECT_EQ(int(b[32 * 4 + 17]), 0);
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

}  // namespace
}  // namespace vh
