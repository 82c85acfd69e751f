// The rows of a listing, field by field and in every sort order, against
// what the file system says of each file and against fixed orders, so that
// the lister's reading and sorting can be made faster without the list
// changing.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ctime>

#include "common/core/directory_lister.h"

namespace vh {
namespace {

struct ListedFile {
  const char *name;  // UTF-8
  int size;
  int minutesAfterStart;  // of the modification time, local
};

// Names that differ only in case, accents, digits and extensions; sizes and
// times that tie and that don't.
const ListedFile kFiles[] = {
    {"b.txt", 5, 30},       {"B.txt", 5, 20},       {"a.TXT", 0, 10},      {"A.txt", 7, 10},
    {"a10.rtf", 100, 5},    {"a9.rtf", 1000, 50},   {"\xc3\xa9t\xc3\xa9.lst", 3, 40},
    {"Zebra.pdf", 12, 0},   {"zebra.PDF", 12, 60},  {"_under.asc", 1, 70}, {"~tilde.txt", 2, 80},
    {"noext", 9, 90},       {"x.y.z.htm", 4, 100},  {"\xd0\x96.txt", 6, 110}, {"Ab.txt", 8, 120},
    {"aB.txt", 8, 130},     {"1.txt", 11, 140},     {"10.txt", 11, 150},   {"2.txt", 11, 160},
};

class ListedFolder : public ::testing::Test {
 protected:
  // Local time three hours ahead of UTC, so that a time shown in UTC
  // instead of local time shows.
  void SetUp() override {
    oldZone_ = qgetenv("TZ");
    hadZone_ = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "XST-3");
    tzset();
    const QDateTime kStart(QDate(2021, 3, 4), QTime(5, 6));
    for (const ListedFile &f : kFiles) {
      QFile file(dir.filePath(QString::fromUtf8(f.name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(f.size, 'x'));
      file.flush();  // a write left to the close would set the time again
      ASSERT_TRUE(file.setFileTime(kStart.addSecs(60 * f.minutesAfterStart), QFileDevice::FileModificationTime));
    }
    QFile hidden(dir.filePath(QStringLiteral(".hidden.txt")));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    QDir(dir.path()).mkdir(QStringLiteral("folder.txt"));
  }
  void TearDown() override {
    if (hadZone_)
      qputenv("TZ", oldZone_);
    else
      qunsetenv("TZ");
    tzset();
  }
  QStringList names(const QList<FileRow> &rows) const {
    QStringList out;
    for (const FileRow &r : rows)
      out << r.name;
    return out;
  }
  QTemporaryDir dir;

 private:
  QByteArray oldZone_;
  bool hadZone_ = false;
};

TEST_F(ListedFolder, EachRowHoldsWhatTheFileSystemSays) {
  const ListingResult r = listFolder({dir.path(), QStringLiteral("*.*"), false});
  ASSERT_EQ(r.rows.size(), qsizetype(std::size(kFiles)));
  EXPECT_EQ(r.entryCount, int(std::size(kFiles)));
  double total = 0;
  for (int i = 0; i < r.rows.size(); ++i) {
    const FileRow &row = r.rows.at(i);
    SCOPED_TRACE(row.name.toStdString());
    const QFileInfo info(dir.filePath(row.name));
    EXPECT_EQ(row.size, info.size());
    EXPECT_EQ(row.modified, info.lastModified());
    EXPECT_EQ(row.modified.toMSecsSinceEpoch(), info.lastModified().toMSecsSinceEpoch());
    EXPECT_EQ(row.position, i + 1);
    EXPECT_EQ(row.typeName, fileTypeName(row.name, false));
    total += double(row.size);
  }
  EXPECT_DOUBLE_EQ(r.totalBytes, total);
}

TEST_F(ListedFolder, NameOrderIgnoresCaseThenHeedsIt) {
  const ListingResult r = listFolder({dir.path(), QStringLiteral("*.*"), false});
  EXPECT_EQ(names(r.rows),
            (QStringList{"1.txt", "10.txt", "2.txt", "_under.asc", "A.txt", "a.TXT", "a10.rtf", "a9.rtf", "Ab.txt",
                         "aB.txt", "B.txt", "b.txt", "noext", "x.y.z.htm", "Zebra.pdf", "zebra.PDF", "~tilde.txt",
                         QString::fromUtf8("\xc3\xa9t\xc3\xa9.lst"), QString::fromUtf8("\xd0\x96.txt")}));
}

TEST_F(ListedFolder, EverySortOrderAndTheShownDates) {
  const ListingResult r = listFolder({dir.path(), QStringLiteral("*.*"), false});
  QList<FileRow> rows = r.rows;
  sortRows(rows, {ColSize, false});
  EXPECT_EQ(names(rows).mid(0, 6), (QStringList{"a.TXT", "_under.asc", "~tilde.txt", QString::fromUtf8("\xc3\xa9t\xc3\xa9.lst"),
                                                "x.y.z.htm", "B.txt"}));
  sortRows(rows, {ColModified, false});
  EXPECT_EQ(names(rows).mid(0, 5), (QStringList{"Zebra.pdf", "a10.rtf", "A.txt", "a.TXT", "B.txt"}));
  sortRows(rows, {ColModified, true});
  EXPECT_EQ(names(rows).mid(0, 3), (QStringList{"2.txt", "10.txt", "1.txt"}));
  sortRows(rows, {ColType, false});
  const QStringList byType = names(rows);
  for (int i = 1; i < rows.size(); ++i)
    EXPECT_LE(QString::compare(rows.at(i - 1).typeName, rows.at(i).typeName, Qt::CaseInsensitive), 0) << i;
  sortRows(rows, {ColName, true});
  EXPECT_EQ(names(rows).first(), QString::fromUtf8("\xd0\x96.txt"));
  EXPECT_EQ(names(rows).last(), QStringLiteral("1.txt"));

  FileListModel model;
  model.setDateFormat(listDateFormat(true, true));
  model.setRows(r.rows);
  const int zebra = int(names(model.rows()).indexOf(QStringLiteral("Zebra.pdf")));
  EXPECT_EQ(model.rows().at(zebra).modified.toUTC().time(), QTime(2, 6));  // the zone is in force
  EXPECT_EQ(model.data(model.index(zebra, ColModified), Qt::DisplayRole).toString(), QStringLiteral("04.03.21  05:06"));
  const int late = int(names(model.rows()).indexOf(QStringLiteral("2.txt")));
  EXPECT_EQ(model.data(model.index(late, ColModified), Qt::DisplayRole).toString(), QStringLiteral("04.03.21  07:46"));
  model.setDateFormat(listDateFormat(false, false));
  EXPECT_EQ(model.data(model.index(late, ColModified), Qt::DisplayRole).toString(), QStringLiteral("03/04/21  07:46 AM"));
}

}  // namespace
}  // namespace vh
