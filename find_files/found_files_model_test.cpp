#include "find_files/found_files_model.h"

#include <QDateTime>
#include <QPersistentModelIndex>
#include <limits>
#include <random>
#include <utility>
#include <gtest/gtest.h>

namespace vh::hunter {
namespace {

TEST(FoundFilesModel, SizesWithThousandsSeparators) {
  const std::pair<qint64, const char *> cases[] = {
      {0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {20000, "20,000"}, {1234567, "1,234,567"},
      {123456789012, "123,456,789,012"}};
  for (const auto &[size, text] : cases) EXPECT_EQ(groupedSize(size), QString::fromLatin1(text)) << size;
}

// The row's date is the local time Qt gives, in every zone and across
// summer-time changes, also when the zone changes between two rows.
TEST(FoundFilesModel, DatesInLocalTimeAsQtGivesThem) {
  const QByteArray before = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  const char *const zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Australia/Lord_Howe",
                               "Pacific/Chatham"};
  const qint64 times[] = {0,          59,         60,         86399,      951782400,  1616893200, 1616896800,
                          1635642000, 1635645600, 1711846800, 1711850400, 1767225599, 2147483647, -1,
                          -86400 * 366, 2147483648LL, 4102444800LL};
  for (const char *zone : zones) {
    qputenv("TZ", zone);
    for (const qint64 t : times)
      EXPECT_EQ(rowDateText(t), QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy.MM.dd  HH:mm")))
          << zone << " " << t;
  }
  if (hadZone) qputenv("TZ", before);
  else qunsetenv("TZ");
  EXPECT_EQ(rowDateText(1616893200), QDateTime::fromSecsSinceEpoch(1616893200).toString(QStringLiteral("yyyy.MM.dd  HH:mm")));
}

// Every second around minute ends and offset changes (summer time, a
// quarter-hour change of zone, a half-hour summer time) reads as Qt gives
// it, row after row, as a list shows a folder of files of one minute.
TEST(FoundFilesModel, DatesOfNeighbouringSecondsAcrossMinutesAndOffsetChanges) {
  const QByteArray before = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  const struct {
    const char *zone;
    qint64 change;
  } cases[] = {{"Europe/Berlin", 1711846800}, {"Europe/Berlin", 1729990800}, {"Asia/Kathmandu", 504901800},
               {"Australia/Lord_Howe", 1712415600}, {"UTC", 1700000000}};
  for (const auto &c : cases) {
    qputenv("TZ", c.zone);
    for (qint64 t = c.change - 130; t <= c.change + 130; ++t)
      ASSERT_EQ(rowDateText(t), QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy.MM.dd  HH:mm")))
          << c.zone << " " << t;
    // Back and forth within a minute, and the same moment again in another zone.
    for (const qint64 t : {c.change + 59, c.change + 1, c.change + 58, c.change - 1, c.change + 59})
      EXPECT_EQ(rowDateText(t), QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy.MM.dd  HH:mm")))
          << c.zone << " " << t;
  }
  qputenv("TZ", "Asia/Kolkata");
  EXPECT_EQ(rowDateText(1700000000), "2023.11.15  03:43");
  qputenv("TZ", "UTC");
  EXPECT_EQ(rowDateText(1700000000), "2023.11.14  22:13");
  if (hadZone) qputenv("TZ", before);
  else qunsetenv("TZ");
}

// A pass over every row in one zone gives the texts rows give one by one;
// once the pass (and a pass within it) has ended, a change of zone shows
// at the next row again.
TEST(FoundFilesModel, DatesOfASteadyPassAreThoseOfSingleRows) {
  const QByteArray before = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  const qint64 times[] = {0, 59, 60, 1616893200, 1616893259, 1616893260, 1711846799, 1711846800, 1711846860,
                          1711846800, 2147483647, -1, 4102444800LL};
  for (const char *zone : {"Europe/Berlin", "Asia/Kathmandu", "UTC"}) {
    qputenv("TZ", zone);
    QStringList single, steady;
    for (const qint64 t : times) single << rowDateText(t);
    {
      const SteadyZone pass;
      for (const qint64 t : times) {
        const SteadyZone inner;
        steady << rowDateText(t);
      }
      for (const qint64 t : times) steady << rowDateText(t);
    }
    EXPECT_EQ(steady, single + single) << zone;
    for (const qint64 t : times)
      EXPECT_EQ(rowDateText(t), QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy.MM.dd  HH:mm")))
          << zone << " " << t;
  }
  qputenv("TZ", "Asia/Kolkata");
  {
    const SteadyZone pass;
    EXPECT_EQ(rowDateText(1700000000), "2023.11.15  03:43");
  }
  qputenv("TZ", "UTC");
  EXPECT_EQ(rowDateText(1700000000), "2023.11.14  22:13");
  if (hadZone) qputenv("TZ", before);
  else qunsetenv("TZ");
}

TEST(FoundFilesModel, RowsShowTheirColumnsKeysAndKinds) {
  FoundFilesModel m;
  const qint64 when = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30)).toSecsSinceEpoch();
  m.appendRows({{"notes.PDF", "/data/", 1234, when}, {"readme", "/", 0, when}});
  m.appendTextRow("No find for: \"x\"");
  ASSERT_EQ(m.rowCount(), 3);
  EXPECT_EQ(m.columnCount(), 4);
  EXPECT_EQ(FoundFilesModel::headers(), QStringList({"Name", "Folder", "Size", "yyyy.mm.dd  hh:mm"}));
  EXPECT_EQ(m.text(0, 0), "notes.PDF");
  EXPECT_EQ(m.text(0, 1), "/data/");
  EXPECT_EQ(m.text(0, 2), "1,234");
  EXPECT_EQ(m.text(0, 3), "2024.03.05  14:07");
  EXPECT_EQ(m.fullPath(0), "/data/notes.PDF");
  EXPECT_EQ(m.text(1, 2), "") << "an empty file shows no size";
  EXPECT_EQ(m.text(2, 3), "");
  EXPECT_EQ(m.kind(0), 10);
  EXPECT_EQ(m.kind(1), 1) << "a name without a dot is unidentified";
  EXPECT_EQ(m.key(0), "K_1");
  EXPECT_EQ(m.key(2), "K_3");
  EXPECT_FALSE(m.data(m.index(0, 0), Qt::DecorationRole).isNull());
  EXPECT_TRUE(m.data(m.index(2, 0), Qt::DecorationRole).isNull());
  // Keys stay unique after a clear.
  m.clear();
  m.appendRows({{"a", "/", 1, when}});
  EXPECT_EQ(m.key(0), "K_4");
}

TEST(FoundFilesModel, TickBoxesOnlyWhenShown) {
  FoundFilesModel m;
  m.appendRows({{"a.txt", "/", 1, 0}});
  EXPECT_FALSE(m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(m.data(m.index(0, 0), Qt::CheckStateRole).isNull());
  m.setTickBoxes(true);
  EXPECT_TRUE(m.flags(m.index(0, 0)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(m.isTicked(0));
}


// The names of the rows in list order.
QStringList names(const FoundFilesModel &m) {
  QStringList out;
  for (int r = 0; r < m.rowCount(); ++r) out << m.text(r, 0);
  return out;
}

qint64 at(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute)).toSecsSinceEpoch();
}

TEST(FoundFilesModelSort, EachColumnByItsMeaningAndEveryClickFlipsTheOrder) {
  // name, size, date: sizes beyond nine digits, names in mixed case, the
  // same minute in two rows.
  const QList<FoundFile> files = {{"beta.txt", "/b/", 20000, at(2024, 3, 5, 14, 7)},
                                  {"Alpha.txt", "/C/", 1000, at(2023, 12, 31, 8, 30)},
                                  {"gamma.txt", "/a/", 1500000000, at(2024, 3, 5, 14, 7)},
                                  {"delta.txt", "/a/", 0, at(2025, 1, 1, 0, 0)}};
  struct Case {
    int column;
    QStringList descending, ascending;
  };
  const Case cases[] = {
      {0, {"gamma.txt", "delta.txt", "beta.txt", "Alpha.txt"}, {"Alpha.txt", "beta.txt", "delta.txt", "gamma.txt"}},
      // Equal folders keep the order they came in, either way.
      {1, {"Alpha.txt", "beta.txt", "gamma.txt", "delta.txt"}, {"gamma.txt", "delta.txt", "beta.txt", "Alpha.txt"}},
      {2, {"gamma.txt", "beta.txt", "Alpha.txt", "delta.txt"}, {"delta.txt", "Alpha.txt", "beta.txt", "gamma.txt"}},
      {3, {"delta.txt", "beta.txt", "gamma.txt", "Alpha.txt"}, {"Alpha.txt", "beta.txt", "gamma.txt", "delta.txt"}},
  };
  for (const Case &c : cases) {
    FoundFilesModel m;
    m.appendRows(files);
    // The order of the last run (ascending): the first click sorts descending.
    m.setSortOrder(0);
    ASSERT_TRUE(m.sortByColumn(c.column));
    EXPECT_EQ(m.sortColumn(), c.column);
    EXPECT_EQ(m.sortOrder(), 1);
    EXPECT_EQ(names(m), c.descending) << c.column;
    ASSERT_TRUE(m.sortByColumn(c.column));
    EXPECT_EQ(m.sortOrder(), 0);
    EXPECT_EQ(names(m), c.ascending) << c.column;
  }
  // The size texts stay as they were.
  FoundFilesModel m;
  m.appendRows(files);
  m.setSortOrder(1);
  m.sortByColumn(2);
  EXPECT_EQ(m.text(1, 2), "1,000");
  EXPECT_EQ(m.text(2, 2), "20,000");
  // Another column flips the order too.
  m.sortByColumn(0);
  EXPECT_EQ(m.sortOrder(), 1);
}

TEST(FoundFilesModelSort, FewerThanTwoRowsChangeNothing) {
  FoundFilesModel m;
  EXPECT_FALSE(m.sortByColumn(2));
  m.appendRows({{"a.txt", "/", 1234, 0}});
  m.setSortColumn(1);
  EXPECT_FALSE(m.sortByColumn(2));
  EXPECT_FALSE(m.sorting());
  EXPECT_EQ(m.sortColumn(), 1);
  EXPECT_EQ(m.sortOrder(), 0);
  EXPECT_EQ(m.text(0, 2), "1,234");
  // A stored column beyond the four is the first.
  m.setSortColumn(7);
  EXPECT_EQ(m.sortColumn(), 0);
}

TEST(FoundFilesModelSort, OnceSortedNewRowsArePlacedByTheSort) {
  FoundFilesModel m;
  m.appendRows({{"m.txt", "/", 1, 0}, {"c.txt", "/", 1, 0}});
  EXPECT_EQ(names(m), QStringList({"m.txt", "c.txt"})) << "unsorted rows stand as they came";
  m.setSortOrder(1);
  m.sortByColumn(0);  // ascending
  m.appendRows({{"z.txt", "/", 1, 0}, {"a.txt", "/", 1, 0}, {"k.txt", "/", 1, 0}});
  m.appendTextRow("No find for: \"q\"");
  m.appendListRows({{"D.txt", "/x/", "12", "2024.01.01  10:00"}});
  EXPECT_EQ(names(m), QStringList({"a.txt", "c.txt", "D.txt", "k.txt", "m.txt", "No find for: \"q\"", "z.txt"}));
  // Keys go with their rows.
  EXPECT_EQ(m.key(0), "K_4");
  // A clear keeps the sort for the rest of the run.
  m.clear();
  m.appendRows({{"b", "/", 1, 0}, {"a", "/", 1, 0}});
  EXPECT_EQ(names(m), QStringList({"a", "b"}));
}

TEST(FoundFilesModelSort, RowsReadFromAListAndRemovedRowsSortByTheirTexts) {
  FoundFilesModel m;
  m.appendListRows({{"big", "/", "2,000,000,000", "2020.05.05  10:00"},
                    {"odd", "/", "", "not a date"},
                    {"small", "/", "999", ""}});
  m.appendRows({{"found", "/", 5000, at(2021, 1, 1, 0, 0)}});
  m.markRemoved(3);
  m.setSortOrder(1);
  m.sortByColumn(2);
  EXPECT_EQ(names(m), QStringList({"odd", "- - -", "small", "big"})) << "empty sizes count as none";
  m.setSortOrder(1);
  m.sortByColumn(3);
  EXPECT_EQ(names(m), QStringList({"- - -", "small", "big", "odd"})) << "empty dates first, other texts last";
}

TEST(FoundFilesModelSort, SelectionAndCurrentRowGoWithTheirRows) {
  FoundFilesModel m;
  m.appendRows({{"b", "/", 1, 0}, {"c", "/", 1, 0}, {"a", "/", 1, 0}});
  const QPersistentModelIndex c = m.index(1, 0);
  m.setSortOrder(1);
  m.sortByColumn(0);
  EXPECT_EQ(c.row(), 2);
  m.appendRows({{"aa", "/", 1, 0}});
  EXPECT_EQ(c.row(), 3);
  EXPECT_EQ(m.text(c.row(), 0), "c");
}

TEST(FoundFilesModel, ARemovedListRowLeavesTheOthersInOrder) {
  FoundFilesModel m;
  m.appendRows({{"b", "/", 1, 0}, {"c", "/", 1, 0}, {"a", "/", 1, 0}});
  m.setSortOrder(1);
  m.sortByColumn(0);
  m.removeListRow(1);
  EXPECT_EQ(names(m), QStringList({"a", "c"}));
  m.removeListRow(5);
  EXPECT_EQ(m.rowCount(), 2);
  m.appendRows({{"b2", "/", 1, 0}});
  EXPECT_EQ(names(m), QStringList({"a", "b2", "c"}));
  EXPECT_EQ(m.key(1), "K_4");
}

// A list longer than a block of rows: rows removed in the first block, at
// a block's edge and in the last leave the others in order with their
// keys; ticks, a sort and a clear reach every block.
TEST(FoundFilesModel, ManyRowsAcrossBlocksStayInOrder) {
  constexpr int kRows = 3 * 4096 + 7;
  FoundFilesModel m;
  QList<FoundFile> batch;
  for (int i = 0; i < kRows; ++i) {
    batch.push_back({QString("f%1").arg(i, 5, 10, QChar('0')), "/d/", i + 1, 0});
    if (batch.size() == 1000 || i + 1 == kRows) m.appendRows(std::exchange(batch, {}));
  }
  ASSERT_EQ(m.rowCount(), kRows);
  for (const int row : {kRows - 1, 4096, 4095, 10}) m.removeListRow(row);
  ASSERT_EQ(m.rowCount(), kRows - 4);
  QStringList expected;
  for (int i = 0; i < kRows; ++i)
    if (i != 10 && i != 4095 && i != 4096 && i != kRows - 1) expected << QString("f%1").arg(i, 5, 10, QChar('0'));
  EXPECT_EQ(names(m), expected);
  EXPECT_EQ(m.text(4094, 2), groupedSize(4098));
  EXPECT_EQ(m.key(4094), "K_4098");
  EXPECT_EQ(m.text(4095, 0), "f04098");
  m.setTickBoxes(true);
  for (const int row : {0, 5000, kRows - 5}) m.setTicked(row, true);
  m.untickAll();
  for (int row = 0; row < m.rowCount(); ++row) ASSERT_FALSE(m.isTicked(row)) << row;
  m.setSortOrder(0);
  m.sortByColumn(FoundFilesModel::NameColumn);
  EXPECT_EQ(m.text(0, 0), QString("f%1").arg(kRows - 2, 5, 10, QChar('0')));
  m.clear();
  m.appendRows({{"again", "/", 1, 0}});
  EXPECT_EQ(names(m), QStringList({"again"}));
}

TEST(FoundFilesModel, TextsOfSizesAndDatesAsNumbers) {
  const std::pair<const char *, qint64> sizes[] = {{"", 0}, {"7", 7}, {"1,000", 1000}, {"1,500,000,000", 1500000000}};
  for (const auto &[text, value] : sizes) EXPECT_EQ(sizeFromText(QString::fromLatin1(text)), value) << text;
  EXPECT_EQ(dateKeyFromText(QStringLiteral("2024.03.05  14:07")), 202403051407);
  EXPECT_EQ(dateKeyFromText(QString()), -1);
  for (const char *odd : {"2024.03.05 14:07", "2024-03-05  14:07", "abcd.ef.gh  ij:kl"})
    EXPECT_EQ(dateKeyFromText(QString::fromLatin1(odd)), std::numeric_limits<qint64>::max()) << odd;
}


// Rows handed over whole keep their texts; the keys a sort makes beside the
// rows follow a rename, a new date, a removed row and a change of column,
// as a sort of fresh rows with the same texts would order them.
TEST(FoundFilesModelSort, RowsTakenOverAndSortKeysFollowChangesInPlace) {
  const qint64 early = at(2020, 1, 1, 9, 0), middle = at(2021, 6, 1, 9, 0), late = at(2022, 12, 1, 9, 0);
  QList<FoundFile> found = {{"Beta.txt", "/b/", 20, middle}, {"alpha.txt", "/c/", 3000, late},
                            {"Gamma.txt", "/a/", 100, early}};
  const QList<FoundFile> copy = found;
  FoundFilesModel m, shared;
  m.appendRows(std::move(found));
  shared.appendRows(copy);
  EXPECT_TRUE(found.isEmpty());
  ASSERT_EQ(m.rowCount(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(m.listRow(r), shared.listRow(r)) << r;
  EXPECT_EQ(m.listRow(1), ListRow({"alpha.txt", "/c/", "3,000", rowDateText(late)}));

  m.setSortOrder(1);
  m.sortByColumn(FoundFilesModel::NameColumn);  // ascending
  EXPECT_EQ(names(m), QStringList({"alpha.txt", "Beta.txt", "Gamma.txt"}));
  m.setName(0, "zeta.txt");
  m.sortByColumn(FoundFilesModel::NameColumn);  // descending
  EXPECT_EQ(names(m), QStringList({"zeta.txt", "Gamma.txt", "Beta.txt"})) << "the new name sorts";

  m.sortByColumn(FoundFilesModel::DateColumn);  // ascending
  EXPECT_EQ(names(m), QStringList({"Gamma.txt", "Beta.txt", "zeta.txt"}));
  m.setModified(0, late + 86400);
  m.setSortOrder(1);
  m.sortByColumn(FoundFilesModel::DateColumn);
  EXPECT_EQ(names(m), QStringList({"Beta.txt", "zeta.txt", "Gamma.txt"})) << "the new date sorts";

  m.markRemoved(2);
  m.setSortOrder(1);
  m.sortByColumn(FoundFilesModel::DateColumn);
  EXPECT_EQ(names(m), QStringList({"- - -", "Beta.txt", "zeta.txt"})) << "a removed row has no date";
  EXPECT_EQ(m.listRow(0), ListRow({"- - -", "", "", ""}));

  m.removeListRow(1);
  m.appendListRows({{"delta.txt", "/0/", "7", "2019.01.01  00:00"}});
  m.setSortOrder(1);
  m.sortByColumn(FoundFilesModel::NameColumn);
  EXPECT_EQ(names(m), QStringList({"- - -", "delta.txt", "zeta.txt"})) << "the rows after a removed one";
  m.setSortOrder(1);
  m.sortByColumn(FoundFilesModel::FolderColumn);
  EXPECT_EQ(names(m), QStringList({"- - -", "delta.txt", "zeta.txt"})) << "folders, the list row's too";
  m.setSortOrder(1);
  m.sortByColumn(FoundFilesModel::SizeColumn);
  EXPECT_EQ(names(m), QStringList({"- - -", "delta.txt", "zeta.txt"}));
  EXPECT_EQ(m.listRow(1), ListRow({"delta.txt", "/0/", "7", "2019.01.01  00:00"}));
  m.sortByColumn(FoundFilesModel::NameColumn);  // descending after the size's ascending
  EXPECT_EQ(names(m), QStringList({"zeta.txt", "delta.txt", "- - -"}));
}

// Batches of many sizes placed one after another give what one stable
// sort of all the rows gives, for every column and both orders.
TEST(FoundFilesModelSort, BatchesPlacedOneByOneEqualOneSortOfAll) {
  std::mt19937 random(7);
  for (int column = 0; column < FoundFilesModel::ColumnCount; ++column)
    for (int order = 0; order < 2; ++order) {
      FoundFilesModel placed;
      QList<FoundFile> all;
      auto batch = [&](int size) {
        QList<FoundFile> rows;
        for (int i = 0; i < size; ++i) {
          const int v = int(random() % 50);
          rows.push_back({QStringLiteral("N%1").arg(v % 7) + (v % 2 ? "a" : "B"), QStringLiteral("/f%1/").arg(v % 5),
                          qint64(v % 9) * 1000, qint64(v % 11) * 86400});
        }
        all += rows;
        placed.appendRows(rows);
      };
      batch(3);
      placed.setSortOrder(order == 0 ? 1 : 0);
      placed.sortByColumn(column);
      for (const int size : {1, 40, 2, 300, 7, 0, 64}) batch(size);
      FoundFilesModel once;
      once.appendRows(all);
      once.setSortOrder(order == 0 ? 1 : 0);
      once.sortByColumn(column);
      ASSERT_EQ(placed.rowCount(), once.rowCount());
      // The same rows in the same places: ties too stand as they came.
      QStringList a, b;
      for (int r = 0; r < once.rowCount(); ++r) {
        a << placed.key(r);
        b << once.key(r);
      }
      EXPECT_EQ(a, b) << column << " " << order;
    }
}

}  // namespace
}  // namespace vh::hunter
