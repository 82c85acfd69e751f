#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>

#include <vector>

#include "common/database_windows/table_source.h"
#include "common/platform/documents/dbase_table.h"

namespace vh {
namespace {

// The records a table shows are those not marked deleted, in file order,
// whichever records carry the mark: none, the first, the last, runs, all.
TEST(TableSource, ShowsTheRecordsNotMarkedDeletedInFileOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::vector<std::vector<quint32>> deletions = {
      {}, {0}, {11}, {0, 1, 2}, {3, 5, 6, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  int k = 0;
  for (const std::vector<quint32> &deleted : deletions) {
    const QString path = dir.filePath(QStringLiteral("t%1.dbf").arg(k++));
    ASSERT_TRUE(dbase::Table::create(path, {{QStringLiteral("NAME"), 'C', 12, 0, 0}, {QStringLiteral("N"), 'N', 4, 0, 0}}));
    {
      auto t = dbase::Table::open(path, dbase::Table::Mode::Exclusive);
      ASSERT_TRUE(t);
      for (int r = 0; r < 12; ++r)
        ASSERT_TRUE(t->appendRecord({QStringLiteral("*row %1").arg(r), QString::number(r)}));
      for (quint32 r : deleted) ASSERT_TRUE(t->setDeleted(r, true));
    }
    TableSource source(dbase::Table::open(path, dbase::Table::Mode::ReadOnly));
    std::vector<quint32> want;
    for (quint32 r = 0; r < 12; ++r)
      if (std::find(deleted.begin(), deleted.end(), r) == deleted.end()) want.push_back(r);
    ASSERT_EQ(source.rowCount(), int(want.size())) << path.toStdString();
    for (int row = 0; row < source.rowCount(); ++row) {
      EXPECT_EQ(source.bookmark(row), qint64(want[size_t(row)]));
      EXPECT_EQ(source.rowOfBookmark(qint64(want[size_t(row)])), row);
      EXPECT_EQ(source.text(row, 1), QString::number(want[size_t(row)]));
    }
    for (quint32 r : deleted) EXPECT_EQ(source.rowOfBookmark(qint64(r)), -1);
    // Rows and records outside the table name nothing.
    EXPECT_EQ(source.bookmark(-1), -1);
    EXPECT_EQ(source.bookmark(source.rowCount()), -1);
    EXPECT_EQ(source.rowOfBookmark(-1), -1);
    EXPECT_EQ(source.rowOfBookmark(12), -1);
  }
}

// In a long table a lone mark is found wherever it stands: the first
// record, either side of the middle, the last.
TEST(TableSource, FindsTheDeletedRecordsOfALongTable) {
  constexpr quint32 kRecords = 150001;  // over a megabyte of records, looked over in halves
  QList<QStringList> records;
  for (quint32 r = 0; r < kRecords; ++r) records.push_back({QString::number(r)});
  const QByteArray plain = dbase::characterTableBytes({QStringLiteral("N")}, {6}, records, QDate(2024, 1, 2));
  const int headerLength = 32 * 1 + 34, recordLength = 7;
  const std::vector<std::vector<quint32>> deletions = {
      {}, {0}, {kRecords / 2 - 1}, {kRecords / 2}, {kRecords - 1}, {5, kRecords / 2 + 3}};
  for (const std::vector<quint32> &deleted : deletions) {
    QByteArray bytes = plain;
    for (quint32 r : deleted) bytes[headerLength + qsizetype(r) * recordLength] = '*';
    TableSource source(dbase::Table::fromBytes(bytes, QByteArray()));
    ASSERT_EQ(source.rowCount(), int(kRecords - deleted.size()));
    for (quint32 r : deleted) {
      EXPECT_EQ(source.rowOfBookmark(r), -1) << r;
      const int before = int(std::count_if(deleted.begin(), deleted.end(), [r](quint32 d) { return d < r; }));
      // The record after a deleted one takes its row.
      if (r + 1 < kRecords) {
        EXPECT_EQ(source.bookmark(int(r) - before), qint64(r + 1)) << r;
      }
    }
    const int last = source.rowCount() - 1;
    EXPECT_EQ(source.text(last, 0), QString::number(source.bookmark(last)));
  }
}

// Records appended and deleted through the window keep the rows in step
// with the file, whether the table had deleted records or none when it
// was opened.
TEST(TableSource, RowsFollowAppendsAndDeletions) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const bool oneDeleted : {false, true}) {
    const QString path = dir.filePath(oneDeleted ? QStringLiteral("d.dbf") : QStringLiteral("n.dbf"));
    ASSERT_TRUE(dbase::Table::create(path, {{QStringLiteral("N"), 'N', 4, 0, 0}}));
    {
      auto t = dbase::Table::open(path, dbase::Table::Mode::Exclusive);
      ASSERT_TRUE(t);
      for (int r = 0; r < 4; ++r) ASSERT_TRUE(t->appendRecord({QString::number(r)}));
      if (oneDeleted) {
        ASSERT_TRUE(t->setDeleted(1, true));
      }
    }
    TableSource source(dbase::Table::open(path, dbase::Table::Mode::Exclusive));
    qint64 added = -1;
    ASSERT_TRUE(source.appendRecord({QStringLiteral("4")}, nullptr, &added));
    EXPECT_EQ(added, 4);
    std::vector<qint64> want = oneDeleted ? std::vector<qint64>{0, 2, 3, 4} : std::vector<qint64>{0, 1, 2, 3, 4};
    ASSERT_EQ(source.rowCount(), int(want.size()));
    EXPECT_EQ(source.rowOfBookmark(4), int(want.size()) - 1);
    EXPECT_EQ(source.text(int(want.size()) - 1, 0), QStringLiteral("4"));
    EXPECT_EQ(source.deleteRecords({2}), 1);
    want.erase(std::find(want.begin(), want.end(), 2));
    ASSERT_EQ(source.rowCount(), int(want.size()));
    for (int row = 0; row < source.rowCount(); ++row) {
      EXPECT_EQ(source.bookmark(row), want[size_t(row)]);
      EXPECT_EQ(source.rowOfBookmark(want[size_t(row)]), row);
      EXPECT_EQ(source.text(row, 0), QString::number(want[size_t(row)]));
    }
    EXPECT_EQ(source.rowOfBookmark(2), -1);
    // A record deleted already is not counted twice.
    EXPECT_EQ(source.deleteRecords({2}), 0);
  }
}

}  // namespace
}  // namespace vh
