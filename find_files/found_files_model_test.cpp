#include "find_files/found_files_model.h"

#include <QDateTime>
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

}  // namespace
}  // namespace vh::hunter
