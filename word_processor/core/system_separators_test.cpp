#include "word_processor/core/system_separators.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "word_processor/core/printing.h"
#include "word_processor/core/recent_list.h"

namespace vh::scribe {
namespace {

TEST(SystemSeparators, AreTheLocalesOwn) {
  EXPECT_EQ(dateSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("/"));
  EXPECT_EQ(dateSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("."));
  EXPECT_EQ(timeSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral(":"));
  EXPECT_EQ(timeSeparatorOf(QLocale(QLocale::Finnish, QLocale::Finland)), QStringLiteral("."));
}

// The recent list writes its time and the printout its "/" dates with the
// system's separators.
TEST(SystemSeparators, TheRecentListAndThePrintoutUseThem) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
  const QString entry = RecentList::entryText(QStringLiteral("/a.rtf"), 3, QDateTime(QDate(2024, 3, 7), QTime(14, 5)));
  const QString usDate = HeaderDateText(4, QDate(2024, 3, 7));
  const QString dotted = HeaderDateText(6, QDate(2024, 3, 7));
  const QString time = HeaderTimeText(3, QTime(14, 5));
  QLocale::setDefault(before);
  EXPECT_TRUE(entry.endsWith(QStringLiteral("2024.03.07   14.05"))) << entry.toStdString();
  EXPECT_EQ(usDate, QStringLiteral("03.07.2024"));
  EXPECT_EQ(dotted, QStringLiteral("07.03.2024"));
  EXPECT_EQ(time, QStringLiteral("14.05"));
}

}  // namespace
}  // namespace vh::scribe
