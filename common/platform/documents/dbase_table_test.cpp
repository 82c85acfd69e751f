#include "common/platform/documents/dbase_table.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/test_write_limit.h"

namespace vh::dbase {
namespace {

QList<Field> sampleFields() {
  return {{"NAME", 'C', 30, 0, 0}, {"AMOUNT", 'N', 9, 2, 0}, {"BORN", 'D', 8, 0, 0},
          {"ACTIVE", 'L', 1, 0, 0}, {"NOTES", 'M', 10, 0, 0}};
}

QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A header of n fields as a writer would make it, without records.
QByteArray header(unsigned char version, const QList<Field> &fields, quint32 records = 0, int recordLength = -1) {
  int length = 1;
  for (const Field &f : fields) length += f.length;
  if (recordLength < 0) recordLength = length;
  const int h = 32 * (int(fields.size()) + 1) + 1;
  QByteArray b(h, '\0');
  b[0] = char(version);
  b[1] = char(124);
  b[2] = 1;
  b[3] = 2;
  for (int i = 0; i < 4; ++i) b[4 + i] = char((records >> (8 * i)) & 0xFF);
  b[8] = char(h & 0xFF);
  b[9] = char(h >> 8);
  b[10] = char(recordLength & 0xFF);
  b[11] = char(recordLength >> 8);
  for (int i = 0; i < fields.size(); ++i) {
    const QByteArray name = fields[i].name.toLatin1();
    b.replace(32 * (i + 1), name.size(), name);
    b[32 * (i + 1) + 11] = fields[i].type;
    b[32 * (i + 1) + 16] = char(fields[i].length);
    b[32 * (i + 1) + 17] = char(fields[i].decimals);
  }
  b[h - 1] = 0x0D;
  return b;
}

class DbaseTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString path(const QString &name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(DbaseTableTest, CreatedTableTakesRecordsAndReadsThemBack) {
  Problem p;
  ASSERT_TRUE(Table::create(path("people.dbf"), sampleFields(), 0, &p));
  EXPECT_TRUE(QFile::exists(path("people.dbt")));
  {
    auto t = Table::open(path("people.dbf"), Table::Mode::Exclusive, &p);
    ASSERT_TRUE(t) << int(p.error);
    EXPECT_EQ(t->version(), kVersionDbase3Memo);
    EXPECT_EQ(t->recordLength(), 1 + 30 + 9 + 8 + 1 + 10);
    ASSERT_TRUE(t->appendRecord({"Ada Lovelace", "12.5", "1815-12-10", "t", "First\r\nprogrammer"}));
    ASSERT_TRUE(t->appendRecord({"Ørsted ÿ €", "-3", "", "", ""}));
    EXPECT_EQ(t->recordCount(), 2u);
  }
  auto t = Table::open(path("people.dbf"), Table::Mode::ReadOnly, &p);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->recordCount(), 2u);
  EXPECT_EQ(t->value(0, 0), "Ada Lovelace");
  EXPECT_EQ(t->rawValue(0, 1), "    12.50");
  EXPECT_EQ(t->value(0, 1), "12.50");
  EXPECT_EQ(t->value(0, 2), "1815-12-10");
  EXPECT_EQ(t->rawValue(0, 2), "18151210");
  EXPECT_EQ(t->value(0, 3), "T");
  EXPECT_EQ(t->value(0, 4), "First\r\nprogrammer");
  EXPECT_EQ(t->value(1, 0), "Ørsted ÿ €");
  EXPECT_EQ(t->rawValue(1, 0).left(10), QByteArray("\xD8rsted \xFF \x80"));
  EXPECT_EQ(t->value(1, 1), "-3.00");
  EXPECT_EQ(t->value(1, 2), "");
  EXPECT_EQ(t->rawValue(1, 3), "?");
  EXPECT_EQ(t->rawValue(1, 4), "          ");
  EXPECT_EQ(t->lastUpdate(), QDate::currentDate());
  // The end-of-file mark follows the last record.
  const QByteArray bytes = readAll(path("people.dbf"));
  EXPECT_EQ(bytes.size(), t->headerLength() + 2 * t->recordLength() + 1);
  EXPECT_EQ(bytes.back(), '\x1A');
}

TEST_F(DbaseTableTest, EditingWritesInPlaceAppendsMemosAndKeepsDeletedRecords) {
  ASSERT_TRUE(Table::create(path("t.dbf"), sampleFields()));
  auto t = Table::open(path("t.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->appendRecord({"one", "1", "", "", "short memo"}));
  ASSERT_TRUE(t->appendRecord({"two", "2", "", "", QString(700, 'x')}));
  const qint64 memoSizeBefore = QFileInfo(path("t.dbt")).size();
  const QByteArray memoPointerBefore = t->rawValue(0, 4);

  ASSERT_TRUE(t->writeRecord(0, {{0, "uno"}, {4, "a longer memo than before"}}));
  EXPECT_EQ(t->value(0, 0), "uno");
  EXPECT_EQ(t->value(0, 1), "1.00");
  EXPECT_EQ(t->value(0, 4), "a longer memo than before");
  EXPECT_NE(t->rawValue(0, 4), memoPointerBefore);
  EXPECT_GT(QFileInfo(path("t.dbt")).size(), memoSizeBefore);
  EXPECT_EQ(t->value(1, 4), QString(700, 'x'));  // the other memo untouched

  // An unchanged memo is not appended again.
  const qint64 memoSize = QFileInfo(path("t.dbt")).size();
  ASSERT_TRUE(t->writeRecord(0, {{4, "a longer memo than before"}, {1, "7"}}));
  EXPECT_EQ(QFileInfo(path("t.dbt")).size(), memoSize);

  ASSERT_TRUE(t->setDeleted(1, true));
  EXPECT_TRUE(t->isDeleted(1));
  t.reset();
  auto again = Table::open(path("t.dbf"), Table::Mode::ReadOnly);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->recordCount(), 2u);
  EXPECT_TRUE(again->isDeleted(1));
  EXPECT_EQ(again->value(1, 0), "two");
  EXPECT_EQ(again->value(0, 1), "7.00");
}

TEST_F(DbaseTableTest, NothingIsWrittenWhenOneValueDoesNotFit) {
  ASSERT_TRUE(Table::create(path("t.dbf"), sampleFields()));
  auto t = Table::open(path("t.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(t->appendRecord({"keep", "1"}));
  const QByteArray before = readAll(path("t.dbf"));
  const QByteArray memoBefore = readAll(path("t.dbt"));
  Problem p;
  EXPECT_FALSE(t->writeRecord(0, {{0, "changed"}, {4, "new memo"}, {2, "31.02.2020"}}, &p));
  EXPECT_EQ(p.error, Error::BadValue);
  EXPECT_EQ(p.detail, "BORN");
  EXPECT_EQ(readAll(path("t.dbf")), before);
  EXPECT_EQ(readAll(path("t.dbt")), memoBefore);
}

// A disk that takes the memo but not the record behind it: both files end
// as they did, and the next record, once there is room, goes in as usual.
TEST_F(DbaseTableTest, ARecordTheDiskCannotTakeWholeLeavesBothFilesAsTheyWere) {
  ASSERT_TRUE(Table::create(path("t.dbf"), sampleFields()));
  auto t = Table::open(path("t.dbf"), Table::Mode::Exclusive);
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(t->appendRecord({QStringLiteral("r%1").arg(i), "1"}));
  const QByteArray before = readAll(path("t.dbf"));
  const QByteArray memoBefore = readAll(path("t.dbt"));
  ASSERT_GT(before.size(), memoBefore.size() + 1024);
  Problem p;
  {
    vh::test::WriteLimit full(rlim_t(before.size()));
    ASSERT_TRUE(full.active());
    EXPECT_FALSE(t->appendRecord({"late", "2", "", "", "a memo"}, nullptr, &p));
  }
  EXPECT_EQ(p.error, Error::WriteFailed);
  EXPECT_EQ(t->recordCount(), 40u);
  EXPECT_EQ(readAll(path("t.dbf")), before);
  EXPECT_EQ(readAll(path("t.dbt")), memoBefore);

  quint32 added = 0;
  ASSERT_TRUE(t->appendRecord({"late", "2", "", "", "a memo"}, &added, &p)) << p.detail.toStdString();
  EXPECT_EQ(added, 40u);
  t.reset();
  auto again = Table::open(path("t.dbf"), Table::Mode::ReadOnly);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->recordCount(), 41u);
  EXPECT_EQ(again->value(40, 0), "late");
  EXPECT_EQ(again->memo(40, 4), "a memo");
}

TEST_F(DbaseTableTest, RecordsAppendedSinceAnEndAreTakenBackToTheSameBytes) {
  ASSERT_TRUE(Table::create(path("t.dbf"), sampleFields()));
  auto t = Table::open(path("t.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(t->appendRecord({"kept", "1", "", "", "its memo"}));
  // A header dated some other day keeps that date once taken back.
  QFile f(path("t.dbf"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(1);
  f.write(QByteArray("\x5A\x01\x02", 3));
  f.close();
  t.reset();
  t = Table::open(path("t.dbf"), Table::Mode::Exclusive);
  const QByteArray before = readAll(path("t.dbf")), memoBefore = readAll(path("t.dbt"));
  const Table::End end = t->end();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(t->appendRecord({QStringLiteral("r%1").arg(i), "2", "", "", "memo"}));
  ASSERT_NE(readAll(path("t.dbt")), memoBefore);
  Problem p;
  ASSERT_TRUE(t->takeBackTo(end, &p)) << p.detail.toStdString();
  EXPECT_EQ(t->recordCount(), 1u);
  EXPECT_EQ(readAll(path("t.dbf")), before);
  EXPECT_EQ(readAll(path("t.dbt")), memoBefore);
  // What comes next goes where the taken-back records were.
  quint32 added = 0;
  ASSERT_TRUE(t->appendRecord({"next", "3", "", "", "new memo"}, &added));
  EXPECT_EQ(added, 1u);
  t.reset();
  auto again = Table::open(path("t.dbf"), Table::Mode::ReadOnly);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->recordCount(), 2u);
  EXPECT_EQ(again->memo(0, 4), "its memo");
  EXPECT_EQ(again->memo(1, 4), "new memo");
  EXPECT_FALSE(again->holdsUncountedRecords());
}

// A table with memo fields is two files: one written without the other
// is no table (or an older table emptied under a failed copy).
TEST_F(DbaseTableTest, ANewTableIsWrittenWithItsMemoFileOrNotAtAll) {
  // Its header fits under the limit, the memo file's first block does not.
  ASSERT_LT(32 * (sampleFields().size() + 1) + 2, 300);
  ASSERT_TRUE(Table::create(path("old.dbf"), sampleFields()));
  {
    auto t = Table::open(path("old.dbf"), Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(t->appendRecord({QStringLiteral("r%1").arg(i), "1", "", "", "memo"}));
  }
  const QByteArray oldTable = readAll(path("old.dbf")), oldMemo = readAll(path("old.dbt"));
  for (const char *name : {"new", "old"}) {
    Problem p;
    {
      vh::test::WriteLimit limit(300);
      ASSERT_TRUE(limit.active());
      EXPECT_FALSE(Table::create(path(QString::fromLatin1(name) + ".dbf"), sampleFields(), 0, &p)) << name;
    }
    EXPECT_EQ(p.error, Error::WriteFailed) << name;
  }
  EXPECT_FALSE(QFile::exists(path("new.dbf")));
  EXPECT_FALSE(QFile::exists(path("new.dbt")));
  EXPECT_EQ(readAll(path("old.dbf")), oldTable);
  EXPECT_EQ(readAll(path("old.dbt")), oldMemo);
}

TEST_F(DbaseTableTest, ValueChecks) {
  ASSERT_TRUE(Table::create(path("t.dbf"), sampleFields()));
  auto t = Table::open(path("t.dbf"), Table::Mode::ReadOnly);
  struct Case {
    int field;
    QString text;
    ValueCheck::Kind kind;
    int length;
  };
  const Case cases[] = {
      {0, QString(30, 'a'), ValueCheck::Fits, 0},
      {0, QString(31, 'a'), ValueCheck::TooLong, 31},
      {0, "price €5", ValueCheck::Fits, 0},
      {0, "Ω", ValueCheck::Unencodable, 0},
      {1, "123456.78", ValueCheck::Fits, 0},
      {1, "1234567.8", ValueCheck::TooLong, 10},
      {1, "12a", ValueCheck::NotNumber, 0},
      {1, "", ValueCheck::Fits, 0},
      {2, "2024-02-29", ValueCheck::Fits, 0},
      {2, "2023-02-29", ValueCheck::BadDate, 0},
      {2, "29.02.2024", ValueCheck::Fits, 0},
      {2, "02/29/2024", ValueCheck::Fits, 0},
      {2, "20240229", ValueCheck::Fits, 0},
      {2, "tomorrow", ValueCheck::BadDate, 0},
      {3, "y", ValueCheck::Fits, 0},
      {3, "?", ValueCheck::Fits, 0},
      {3, "yes", ValueCheck::BadLogical, 0},
      {3, "X", ValueCheck::BadLogical, 0},
      {4, QString(5000, 'm'), ValueCheck::Fits, 0},
      {4, "日本", ValueCheck::Unencodable, 0},
      // A dBASE III memo ends at its first end mark.
      {4, "before\x1A after", ValueCheck::Unencodable, 0},
  };
  for (const Case &c : cases) {
    const ValueCheck v = t->check(c.field, c.text);
    EXPECT_EQ(v.kind, c.kind) << c.field << " " << c.text.left(20).toStdString();
    if (c.kind == ValueCheck::TooLong) {
      EXPECT_EQ(v.length, c.length);
    }
  }
  EXPECT_EQ(t->check(0, "aΩb").character, "Ω");
}

TEST_F(DbaseTableTest, NumbersAreStoredWithEveryDigitTyped) {
  ASSERT_TRUE(Table::create(path("n.dbf"), {{"BIG", 'N', 20, 0, 0}, {"PRICE", 'N', 8, 2, 0}}));
  auto t = Table::open(path("n.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(t);
  struct Case {
    QString big, price;
    QString storedBig, storedPrice;
  };
  // Beyond the 16 or so digits a double holds, and rounding done on the
  // decimal digits themselves.
  const Case cases[] = {
      {"12345678901234567891", "12.345", "12345678901234567891", "12.35"},
      {"-1234567890123456789", "1.005", "-1234567890123456789", "1.01"},
      {"99999999999999999999", "-0.001", "99999999999999999999", "0.00"},
      {"1.2345678901234567e19", "  7 ", "12345678901234567000", "7.00"},
      {"+42", ".5", "42", "0.50"},
      {"0.5", "99999.995", "1", "TOO LONG"},
  };
  for (const Case &c : cases) {
    if (c.storedPrice == QLatin1String("TOO LONG")) {
      EXPECT_EQ(t->check(1, c.price).kind, ValueCheck::TooLong) << c.price.toStdString();
      EXPECT_EQ(t->check(1, c.price).length, 9);
      continue;
    }
    quint32 r = 0;
    ASSERT_TRUE(t->appendRecord({c.big, c.price}, &r)) << c.big.toStdString();
    EXPECT_EQ(t->value(r, 0), c.storedBig) << c.big.toStdString();
    EXPECT_EQ(t->value(r, 1), c.storedPrice) << c.price.toStdString();
  }
  EXPECT_EQ(t->check(0, "123456789012345678901").kind, ValueCheck::TooLong);
  for (const char *no : {"1e", "1e+", "--1", "1.2.3", "e5", "1e400", "inf", "nan", "0x10", "1 2"})
    EXPECT_EQ(t->check(1, QString::fromLatin1(no)).kind, ValueCheck::NotNumber) << no;
  EXPECT_EQ(t->check(1, "1e-500").kind, ValueCheck::Fits);
}

TEST_F(DbaseTableTest, DamagedHeadersAreRefusedWithTheirReason) {
  const QList<Field> two = {{"A", 'C', 5, 0, 0}, {"B", 'N', 4, 0, 0}};
  const QByteArray good = header(0x03, two, 1) + QByteArray(" abcde  12") + '\x1A';
  ASSERT_TRUE(Table::fromBytes(good, QByteArray()));

  struct Case {
    const char *what;
    QByteArray bytes;
    Error error;
  };
  QByteArray lyingHeaderLength = good;
  lyingHeaderLength[8] = char(200);
  QByteArray lyingRecordLength = header(0x03, two, 1, 11) + QByteArray(" abcde  12") + '\x1A';
  QByteArray noEndMark = good;
  noEndMark[32 * 3] = 'x';
  QByteArray tooManyRecords = header(0x03, two, 5) + QByteArray(" abcde  12") + '\x1A';
  QByteArray hugeCount = header(0x03, two, 0xFFFFFFFFu) + QByteArray(" abcde  12");
  QByteArray noFields = header(0x03, {}, 0);
  QByteArray badNumericLength = header(0x03, {{"N", 'N', 30, 0, 0}}, 0);
  QByteArray badDateLength = header(0x03, {{"D", 'D', 6, 0, 0}}, 0);
  QList<Field> many;
  for (int i = 0; i < 256; ++i) many.push_back({QStringLiteral("F%1").arg(i), 'C', 1, 0, 0});
  const Case cases[] = {
      {"empty", QByteArray(), Error::NotDbase},
      {"short", good.left(20), Error::NotDbase},
      {"text file", QByteArray("Name,Amount\r\nAda,12\r\n").repeated(5), Error::NotDbase},
      {"foxpro", QByteArray(1, char(0x30)) + good.mid(1), Error::UnsupportedVersion},
      {"dbase 7", QByteArray(1, char(0x04)) + good.mid(1), Error::UnsupportedVersion},
      {"lying header length", lyingHeaderLength, Error::BadStructure},
      {"lying record length", lyingRecordLength, Error::BadStructure},
      {"no end mark", noEndMark, Error::BadStructure},
      {"truncated records", tooManyRecords, Error::BadStructure},
      {"huge record count", hugeCount, Error::BadStructure},
      {"no fields", noFields, Error::BadStructure},
      {"256 fields", header(0x03, many, 0), Error::BadStructure},
      {"numeric of 30", badNumericLength, Error::BadStructure},
      {"date of 6", badDateLength, Error::BadStructure},
      {"unknown type", header(0x03, {{"G", 'G', 10, 0, 0}}, 0), Error::UnknownFieldType},
      {"memo without memo file", header(0x83, {{"M", 'M', 10, 0, 0}}, 0), Error::MissingMemoFile},
  };
  for (const Case &c : cases) {
    Problem p;
    EXPECT_FALSE(Table::fromBytes(c.bytes, QByteArray(), &p)) << c.what;
    EXPECT_EQ(p.error, c.error) << c.what;
  }
  Problem p;
  Table::fromBytes(header(0x03, {{"G", 'G', 10, 0, 0}}, 0), QByteArray(), &p);
  EXPECT_EQ(p.detail, "G");
  // 255 fields are the most a table holds.
  EXPECT_TRUE(Table::fromBytes(header(0x03, many.mid(0, 255), 0), QByteArray()));
}

TEST_F(DbaseTableTest, MemoPointersPastTheEndAndLyingLengthsReadAsDamaged) {
  const QList<Field> f = {{"M", 'M', 10, 0, 0}};
  QByteArray memo3(512, '\0');
  memo3[0] = 2;
  memo3 += QByteArray("hello") + "\x1A\x1A" + QByteArray(505, '\0');
  const QByteArray dbf = header(0x83, f, 3) + " " + QByteArray("         1") + " " +
                         QByteArray("        99") + " " + QByteArray("   12x    ") + '\x1A';
  auto t = Table::fromBytes(dbf, memo3);
  ASSERT_TRUE(t);
  bool ok = false;
  EXPECT_EQ(t->memo(0, 0, &ok), "hello");
  EXPECT_TRUE(ok);
  EXPECT_EQ(t->memo(1, 0, &ok), "");
  EXPECT_FALSE(ok);
  EXPECT_EQ(t->memo(2, 0, &ok), "");
  EXPECT_FALSE(ok);

  // dBASE IV: a length header; one that runs past the file is damage.
  QByteArray memo4(512, '\0');
  memo4[0] = 3;
  memo4[20] = 0;
  memo4[21] = 2;
  QByteArray block(512, '\0');
  block[0] = char(0xFF);
  block[1] = char(0xFF);
  block[2] = 8;
  block[4] = 8 + 4;
  block.replace(8, 4, "four");
  QByteArray lying = block;
  lying[4] = 0;
  lying[5] = 0;
  lying[6] = 0x10;  // a megabyte
  const QByteArray dbf4 = header(0x8B, f, 2) + " " + QByteArray("         1") + " " + QByteArray("         2") + '\x1A';
  auto t4 = Table::fromBytes(dbf4, memo4 + block + lying);
  ASSERT_TRUE(t4);
  EXPECT_EQ(t4->memo(0, 0, &ok), "four");
  EXPECT_TRUE(ok);
  EXPECT_EQ(t4->memo(1, 0, &ok), "");
  EXPECT_FALSE(ok);
}

TEST_F(DbaseTableTest, ANewMemoNeverOverwritesOnesBehindALaggingHeader) {
  ASSERT_TRUE(Table::create(path("t.dbf"), sampleFields()));
  {
    auto t = Table::open(path("t.dbf"), Table::Mode::Exclusive);
    ASSERT_TRUE(t->appendRecord({"a", "", "", "", "first memo"}));
  }
  // Another program left the next-free-block number at 1.
  QByteArray dbt = readAll(path("t.dbt"));
  dbt[0] = 1;
  writeAll(path("t.dbt"), dbt);
  auto t = Table::open(path("t.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(t->appendRecord({"b", "", "", "", "second memo"}));
  EXPECT_EQ(t->value(0, 4), "first memo");
  EXPECT_EQ(t->value(1, 4), "second memo");
}

TEST_F(DbaseTableTest, ATableIsHeldByOneWriterAtATime) {
  ASSERT_TRUE(Table::create(path("t.dbf"), sampleFields()));
  auto first = Table::open(path("t.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(first);
  Problem p;
  EXPECT_FALSE(Table::open(path("t.dbf"), Table::Mode::Exclusive, &p));
  EXPECT_EQ(p.error, Error::InUse);
  EXPECT_FALSE(Table::open(path("t.dbf"), Table::Mode::ReadOnly, &p));
  EXPECT_EQ(p.error, Error::InUse);
  first.reset();
  EXPECT_TRUE(Table::open(path("t.dbf"), Table::Mode::Exclusive, &p));

  Table::open(path("none.dbf"), Table::Mode::Exclusive, &p);
  EXPECT_EQ(p.error, Error::NotFound);
  QFile::remove(path("t.dbt"));
  Table::open(path("t.dbf"), Table::Mode::Exclusive, &p);
  EXPECT_EQ(p.error, Error::MissingMemoFile);
  EXPECT_TRUE(p.detail.endsWith("t.dbt"));
}

// A program that ignores the lock (a script, another database program)
// and writes to a table held here, or moves it away, leaves its writes in
// place: the holder's next edit, append, deletion or rewrite would write
// its old record count and record bytes over them.
TEST_F(DbaseTableTest, ATableAnotherProgramWroteToOrMovedIsNotWrittenOver) {
  enum Change { AppendedTo, EditedInPlace, MemoGrown, MovedAway };
  for (const Change change : {AppendedTo, EditedInPlace, MemoGrown, MovedAway}) {
    SCOPED_TRACE(int(change));
    const QString p = path(QStringLiteral("c%1.dbf").arg(int(change)));
    ASSERT_TRUE(Table::create(p, sampleFields()));
    {
      auto w = Table::open(p, Table::Mode::Exclusive);
      ASSERT_TRUE(w->appendRecord({"Ann", "1", "", "T", "a memo"}));
      ASSERT_TRUE(w->appendRecord({"Bob", "2", "", "F", ""}));
    }
    auto t = Table::open(p, Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    // Its own writes go on as before.
    ASSERT_TRUE(t->writeRecord(0, {{0, "Ann 2"}}));
    ASSERT_TRUE(t->appendRecord({"Cy", "3", "", "T", "memo"}));
    QString target = p;
    {
      QFile other(change == MemoGrown ? memoPathOf(p) : p);
      ASSERT_TRUE(other.open(QIODevice::ReadWrite));
      const QByteArray before = other.readAll();
      QByteArray after = before;
      if (change == AppendedTo || change == MemoGrown) after.append(QByteArray(512, ' '));
      if (change == EditedInPlace) after[t->headerLength() + t->recordLength() + 1] = 'X';
      other.seek(0);
      other.write(after);
      // Written within the clock's tick of the last own write, the change
      // still shows by its time.
      other.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
      other.close();
    }
    if (change == MovedAway) {
      target = path("moved.dbf");
      QFile::remove(target);
      ASSERT_TRUE(QFile::rename(p, target));
    }
    const QByteArray dbf = readAll(target), dbt = readAll(memoPathOf(p));
    Problem problem;
    EXPECT_FALSE(t->writeRecord(1, {{0, "Bob 2"}}, &problem));
    EXPECT_EQ(problem.error, Error::WriteFailed);
    EXPECT_TRUE(problem.detail.contains(change == MovedAway ? "deleted or replaced" : "changed by another program"))
        << problem.detail.toStdString();
    EXPECT_FALSE(t->appendRecord({"Dee"}, nullptr, &problem));
    EXPECT_FALSE(t->setDeleted(0, true, &problem));
    EXPECT_FALSE(t->replaceFile({0, 1}, false, &problem));
    EXPECT_EQ(readAll(target), dbf);
    EXPECT_EQ(readAll(memoPathOf(p)), dbt);
  }
}

TEST_F(DbaseTableTest, ATableThatCannotBeWrittenLeavesTheMemoFileBesideItAsItWas) {
  // A memo file of an older table, and in the table's place a folder,
  // which no one can write a file over.
  const QByteArray memoBytes("an older table's memo texts");
  writeAll(path("t.dbt"), memoBytes);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("t.dbf")));
  Problem p;
  EXPECT_FALSE(Table::create(path("t.dbf"), sampleFields(), 0, &p));
  EXPECT_EQ(p.error, Error::WriteFailed);
  EXPECT_EQ(readAll(path("t.dbt")), memoBytes);
}

TEST_F(DbaseTableTest, MemoFileIsFoundWhateverTheCaseOfItsEnding) {
  ASSERT_TRUE(Table::create(path("Upper.dbf"), sampleFields()));
  ASSERT_TRUE(QFile::rename(path("Upper.dbt"), path("Upper.DBT")));
  auto t = Table::open(path("Upper.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->appendRecord({"x", "", "", "", "memo"}));
  EXPECT_EQ(t->value(0, 4), "memo");
}

// A table read into memory for one look must answer, and refuse, exactly
// as the mapped one does: the same values and memo bytes, the same error
// and detail for every way a table or its memo file can be wrong.
TEST_F(DbaseTableTest, ACopiedTableReadsAndRefusesAsTheMappedOneDoes) {
  auto memoTable = [&](const QString &name) {
    ASSERT_TRUE(Table::create(path(name + ".dbf"), sampleFields()));
    auto t = Table::open(path(name + ".dbf"), Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRecord({"Ada", "12.50", "1815-12-10", "T", "first memo"}));
    ASSERT_TRUE(t->appendRecord({"Bo", "", "", "", QString(2000, 'm')}));
    ASSERT_TRUE(t->setDeleted(0, true));
  };
  memoTable("good");
  memoTable("nomemo");
  QFile::remove(path("nomemo.dbt"));
  memoTable("foldermemo");
  QFile::remove(path("foldermemo.dbt"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("foldermemo.dbt"));
  memoTable("shortmemo");
  writeAll(path("shortmemo.dbt"), "ab");
  memoTable("emptymemo");
  writeAll(path("emptymemo.dbt"), "");
  memoTable("Mixed");
  ASSERT_TRUE(QFile::rename(path("Mixed.dbt"), path("Mixed.dBt")));
  memoTable("big");  // a memo file too large to copy is mapped
  ASSERT_TRUE(QFile::resize(path("big.dbt"), Table::kCopyLimit + 1));
  memoTable("held");
  writeAll(path("text.dbf"), "Name,Amount\r\nAda,12\r\n");
  writeAll(path("cut.dbf"), readAll(path("good.dbf")).chopped(40));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dbf"));
  const auto holder = Table::open(path("held.dbf"), Table::Mode::Exclusive);
  ASSERT_TRUE(holder);

  const struct {
    const char *name;
    Error error;
  } cases[] = {
      {"good", Error::None},           {"nomemo", Error::MissingMemoFile},
      {"foldermemo", Error::MissingMemoFile}, {"shortmemo", Error::BadMemoFile},
      {"emptymemo", Error::None},      {"Mixed", Error::None},
      {"big", Error::None},            {"held", Error::InUse},
      {"text", Error::NotDbase},       {"cut", Error::BadStructure},
      {"folder", Error::NoAccess},     {"missing", Error::NotFound},
  };
  for (const auto &c : cases) {
    const QString file = path(QString::fromLatin1(c.name) + ".dbf");
    Problem mappedProblem, copiedProblem;
    const auto mapped = Table::open(file, Table::Mode::ReadOnly, &mappedProblem);
    const auto copied = Table::open(file, Table::Mode::ReadOnlyCopy, &copiedProblem);
    EXPECT_EQ(mappedProblem.error, c.error) << c.name;
    EXPECT_EQ(copiedProblem.error, c.error) << c.name;
    EXPECT_EQ(copiedProblem.detail, mappedProblem.detail) << c.name;
    ASSERT_EQ(bool(copied), bool(mapped)) << c.name;
    if (!copied) continue;
    EXPECT_EQ(copied->memoPath(), mapped->memoPath()) << c.name;
    EXPECT_EQ(copied->hasMemo(), mapped->hasMemo()) << c.name;
    EXPECT_FALSE(copied->writable()) << c.name;
    EXPECT_EQ(copied->recordBytes(), mapped->recordBytes()) << c.name;
    EXPECT_EQ(copied->memoFileBytes(), mapped->memoFileBytes()) << c.name;
    EXPECT_EQ(copied->memoFileBytes().size(), QFileInfo(copied->memoPath()).size()) << c.name;
    ASSERT_EQ(copied->recordCount(), 2u) << c.name;
    for (quint32 r = 0; r < 2; ++r) {
      EXPECT_EQ(copied->isDeleted(r), mapped->isDeleted(r)) << c.name;
      for (int f = 0; f < copied->fieldCount(); ++f) EXPECT_EQ(copied->value(r, f), mapped->value(r, f)) << c.name;
    }
  }
  // The values themselves, read from the copy.
  const auto good = Table::open(path("good.dbf"), Table::Mode::ReadOnlyCopy);
  ASSERT_TRUE(good);
  EXPECT_TRUE(good->isDeleted(0));
  EXPECT_EQ(good->value(0, 4), "first memo");
  EXPECT_EQ(good->value(1, 4), QString(2000, 'm'));
  EXPECT_EQ(good->value(0, 2), "1815-12-10");
  // A copy is a reader: a writer cannot take the table while it lives.
  Problem p;
  EXPECT_FALSE(Table::open(path("good.dbf"), Table::Mode::Exclusive, &p));
  EXPECT_EQ(p.error, Error::InUse);
}

TEST_F(DbaseTableTest, DbaseFourMemosRoundTrip) {
  ASSERT_TRUE(Table::create(path("four.dbf"), sampleFields(), kVersionDbase4Memo));
  {
    auto t = Table::open(path("four.dbf"), Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->version(), kVersionDbase4Memo);
    ASSERT_TRUE(t->appendRecord({"a", "", "", "", QString(1000, 'q')}));
    ASSERT_TRUE(t->appendRecord({"b", "", "", "", "tiny"}));
    // Its memos are counted, not ended by a mark.
    ASSERT_TRUE(t->appendRecord({"c", "", "", "", "before\x1A after"}));
  }
  auto t = Table::open(path("four.dbf"), Table::Mode::ReadOnly);
  EXPECT_EQ(t->value(0, 4), QString(1000, 'q'));
  EXPECT_EQ(t->value(1, 4), "tiny");
  EXPECT_EQ(t->value(2, 4), "before\x1A after");
  const QByteArray dbt = readAll(path("four.dbt"));
  EXPECT_EQ(dbt.mid(512, 4), QByteArray("\xFF\xFF\x08\x00", 4));
}

// A table held open here or in another program keeps its file: a new
// character table is not laid in its place, whose holder's edits would go
// on into the file no longer there.  Let go, it is replaced.
TEST_F(DbaseTableTest, ACharacterTableIsNotWrittenOverATableHeldOpen) {
  ASSERT_TRUE(writeCharacterTable(path("held.dbf"), {"OLD"}, {8}, {{"kept"}}));
  const QByteArray before = readAll(path("held.dbf"));
  for (const Table::Mode mode : {Table::Mode::Exclusive, Table::Mode::ReadOnly}) {
    auto holder = Table::open(path("held.dbf"), mode);
    ASSERT_TRUE(holder);
    QString error;
    EXPECT_FALSE(writeCharacterTable(path("held.dbf"), {"NEW"}, {8}, {{"new"}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path("held.dbf")), before);
  }
  ASSERT_TRUE(writeCharacterTable(path("held.dbf"), {"NEW"}, {8}, {{"new"}}));
  auto table = Table::open(path("held.dbf"), Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->value(0, 0), "new");
}

// What a character table cannot hold as it stands, by record and field:
// the first value too long for its field or with a character beyond
// Windows-1252; trimmed values that fit pass.
TEST_F(DbaseTableTest, TheFirstValueACharacterTableCannotHoldIsNamed) {
  struct Case {
    const char *what;
    QList<QStringList> records;
    int record, field;
    ValueCheck::Kind kind;
  };
  const Case cases[] = {
      {"all fit, blanks around", {{"abcd", "  xy  "}, {QStringLiteral("caf\u00e9"), ""}}, -1, -1, ValueCheck::Fits},
      {"too long", {{"abcd", "xy"}, {"abcde", "xy"}}, 1, 0, ValueCheck::TooLong},
      {"beyond the code page", {{"ab", QStringLiteral("\u0436")}}, 0, 1, ValueCheck::Unencodable},
      {"the first of two", {{"ab", "xyz"}, {QStringLiteral("\u0436"), ""}}, 0, 1, ValueCheck::TooLong},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const CharacterMisfit m = firstCharacterMisfit({4, 2}, c.records);
    EXPECT_EQ(m.found(), c.record >= 0);
    EXPECT_EQ(m.record, c.record);
    EXPECT_EQ(m.field, c.field);
    EXPECT_EQ(m.check.kind, c.kind);
  }
}

// --- Interop with the Python dBASE libraries ---

QString python() { return QStringLiteral("/usr/bin/python3"); }

QString runPython(const QString &script, const QStringList &args) {
  QProcess p;
  p.start(python(), QStringList{QStringLiteral("-c"), script} + args);
  if (!p.waitForFinished(60000)) return QStringLiteral("TIMEOUT");
  return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

TEST_F(DbaseTableTest, ReadsWhatPythonDbfWrites) {
  const QString script = QStringLiteral(R"(
import sys, dbf, datetime
t = dbf.Table(sys.argv[1], 'NAME C(30); AMOUNT N(9,2); BORN D; ACTIVE L; NOTES M', codepage='cp1252', dbf_type='db3')
t.open(dbf.READ_WRITE)
t.append(('Grace Hopper', 1.5, datetime.date(1906, 12, 9), True, 'Compiler\r\npioneer ' + 'z' * 600))
t.append(('Café', -42, None, False, ''))
t.append(('gone', 0, None, None, 'deleted memo'))
dbf.delete(t[2])
t.close()
print('ok')
)");
  ASSERT_EQ(runPython(script, {path("py.dbf")}).trimmed(), "ok");
  Problem p;
  auto t = Table::open(path("py.dbf"), Table::Mode::ReadOnly, &p);
  ASSERT_TRUE(t) << int(p.error);
  ASSERT_EQ(t->recordCount(), 3u);
  EXPECT_EQ(t->value(0, 0), "Grace Hopper");
  EXPECT_EQ(t->value(0, 1), "1.50");
  EXPECT_EQ(t->value(0, 2), "1906-12-09");
  EXPECT_EQ(t->value(0, 3), "T");
  EXPECT_EQ(t->value(0, 4), "Compiler\r\npioneer " + QString(600, 'z'));
  EXPECT_EQ(t->value(1, 0), "Café");
  EXPECT_EQ(t->value(1, 1), "-42.00");
  EXPECT_EQ(t->value(1, 3), "F");
  EXPECT_EQ(t->value(1, 4), "");
  EXPECT_TRUE(t->isDeleted(2));
  EXPECT_FALSE(t->isDeleted(0));
}

// The exports' character tables say their code page, so that a reader
// given none (python-dbf takes ASCII then) reads their umlauts.
TEST_F(DbaseTableTest, PythonReadsTheUmlautsOfACharacterTableUntold) {
  ASSERT_TRUE(writeCharacterTable(path("words.dbf"), {"WORD", "N"}, {12, 4},
                                  {{QStringLiteral("Gr\u00fc\u00dfe"), "1"}, {QStringLiteral("Stra\u00dfe"), "2"}}));
  const QString script = QStringLiteral(R"(
import sys, dbf, dbfread
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
print(','.join(r.word.strip() for r in t))
t.close()
print(','.join(r['WORD'] for r in dbfread.DBF(sys.argv[1], char_decode_errors='strict')))
)");
  EXPECT_EQ(runPython(script, {path("words.dbf")}), QStringLiteral("Gr\u00fc\u00dfe,Stra\u00dfe\nGr\u00fc\u00dfe,Stra\u00dfe\n"));
}

TEST_F(DbaseTableTest, PythonReadsWhatWeWriteAndEdit) {
  for (unsigned char version : {kVersionDbase3Memo, kVersionDbase4Memo}) {
    const QString file = path(QStringLiteral("ours%1.dbf").arg(version));
    ASSERT_TRUE(Table::create(file, sampleFields(), version));
    {
      auto t = Table::open(file, Table::Mode::Exclusive);
      ASSERT_TRUE(t->appendRecord({"Ada", "12.5", "1815-12-10", "T", "first memo"}));
      ASSERT_TRUE(t->appendRecord({"Œuvre", "3", "", "N", QString(900, 'w')}));
      ASSERT_TRUE(t->appendRecord({"gone", "", "", "", ""}));
      ASSERT_TRUE(t->writeRecord(0, {{4, "edited memo"}, {1, "99.99"}}));
      ASSERT_TRUE(t->setDeleted(2, true));
    }
    const QString dbfread = QStringLiteral(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict')
for r in t:
    print('|'.join('' if v is None else str(v) for v in r.values()).replace('\r\n', '\\n'))
print('deleted', len(list(t.deleted)))
)");
    const QString out = runPython(dbfread, {file});
    EXPECT_EQ(out, "Ada|99.99|1815-12-10|True|edited memo\n"
                   "Œuvre|3.0|" "|False|" + QString(900, 'w') + "\n"
                   "deleted 1\n")
        << version;
  }
  // python-dbf itself knows dBASE III only.
  const QString pydbf = QStringLiteral(R"(
import sys, dbf
t = dbf.Table(sys.argv[1], codepage='cp1252')
t.open(dbf.READ_ONLY)
for r in t:
    print(r.name.strip(), r.amount, r.born, r.active, r.notes.strip(), dbf.is_deleted(r))
t.close()
)");
  EXPECT_EQ(runPython(pydbf, {path(QStringLiteral("ours%1.dbf").arg(kVersionDbase3Memo))}),
            "Ada 99.99 1815-12-10 True edited memo False\n"
            "Œuvre 3.0 None False " + QString(900, 'w') + " False\n"
            "gone None None None  True\n");
}

}  // namespace
}  // namespace vh::dbase
