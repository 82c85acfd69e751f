#include "common/platform/system/vb_format.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <limits>

namespace vh {
namespace {

TEST(VbFormat, Numbers) {
  struct Case {
    double value;
    const char *pattern;
    const char *text;
  };
  const Case cases[] = {
      {0, "###,###", ""},
      {1234567, "###,###", "1,234,567"},
      {999, "###,###", "999"},
      {1000, "###,###", "1,000"},
      {-1234, "###,###", "-1,234"},
      {1234567890, "###,###,###", "1,234,567,890"},
      {0, "#,##0", "0"},
      {12345.6, "#,##0", "12,346"},
      {1234, "000,000,000", "000,001,234"},
      {1234, "00,000,000", "00,001,234"},
      {0, "000,000,000", "000,000,000"},
      {42, "0000", "0042"},
      {123456, "0000", "123456"},
      {3.14159, "00.0000", "03.1416"},
      {7.5, "000000.0000", "000007.5000"},
      {0, "0.00", "0.00"},
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {0.125, "#0.0", "0.1"},
      {0.15, "#0.0", "0.2"},
      {-0.04, "0.0", "0.0"},
      {-0.06, "0.0", "-0.1"},
      {5, "####.##", "5."},
      {0.5, "####.##", ".5"},
      {12.345, "####.##", "12.35"},
      {0, "####.##", "."},
      {1234.5, "###,###.####", "1,234.5"},
      {9.999, "0.00", "10.00"},
      {99.996, "##0.#0", "100.00"},
      {99.9, "##0.#0", "99.90"},
      {0.256, ".00", ".26"},
      {3.7, "0.", "4."},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.4567, "0%", "46%"},
      {12, "(#)", "(12)"},
      {1e20, "#", "100000000000000000000"},
      {1.5e-20, "0.00", "0.00"},
      {2.5, "", "2.5"},
      {1e20, "", "1E+20"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
        << c.value << " by \"" << c.pattern << "\"";
}

// A count or size never reads as nothing: 0 under a picture of "#" alone
// shows "0", with the picture's text around it; other values as formatNumber.
// The list's sizes read as the number picture writes them, digit for digit,
// up to the largest value whose every digit the picture still holds.
TEST(VbFormat, DigitsInThousandsAsThePicture) {
  const qint64 values[] = {1,       9,         10,          999,           1000,           1001,
                           99'999, 100'000,   999'999,     1'000'000,     1'234'567,      999'999'999,
                           1'000'000'000, 12'345'678'901, 999'999'999'999'999};
  for (const qint64 v : values) EXPECT_EQ(digitsInThousands(v), formatNumber(double(v), "###,###,###")) << v;
  EXPECT_EQ(digitsInThousands(0), "0");
  EXPECT_EQ(digitsInThousands(-1234), "-1,234");
  EXPECT_EQ(digitsInThousands(-999), "-999");
  EXPECT_EQ(digitsInThousands(std::numeric_limits<qint64>::max()), "9,223,372,036,854,775,807");
  EXPECT_EQ(digitsInThousands(std::numeric_limits<qint64>::min()), "-9,223,372,036,854,775,808");
}

TEST(VbFormat, CountsShowZero) {
  EXPECT_EQ(formatCount(0, QStringLiteral("###,###,###")), QStringLiteral("0"));
  EXPECT_EQ(formatCount(0.2, QStringLiteral("###,###")), QStringLiteral("0"));
  EXPECT_EQ(formatCount(0, QStringLiteral("(#)")), QStringLiteral("(0)"));
  EXPECT_EQ(formatCount(0, QStringLiteral("000,000")), QStringLiteral("000,000"));
  EXPECT_EQ(formatCount(1234567, QStringLiteral("###,###,###")), QStringLiteral("1,234,567"));
  EXPECT_EQ(formatCount(-5, QStringLiteral("###")), QStringLiteral("-5"));
}

TEST(VbFormat, DatesAndTimes) {
  const QDateTime morning(QDate(2024, 3, 5), QTime(9, 7, 3));
  const QDateTime evening(QDate(1999, 12, 31), QTime(23, 59, 58));
  const QDateTime midnight(QDate(2000, 1, 1), QTime(0, 30, 0));
  const QDateTime noon(QDate(2000, 1, 1), QTime(12, 0, 0));
  struct Case {
    QDateTime when;
    const char *pattern;
    const char *text;
  };
  const Case cases[] = {
      {morning, "dd.mm.yy  hh:mm", "05.03.24  09:07"},
      {morning, "yyyy.mm.dd", "2024.03.05"},
      {morning, "dd-mmm-yyyy", "05-Mar-2024"},
      {morning, "mm/dd/yy", "03/05/24"},
      {morning, "mm/dd/yyyy  hh:mm", "03/05/2024  09:07"},
      {morning, "yyyy/mm/dd hh:mm", "2024/03/05 09:07"},
      {morning, "hh:mm", "09:07"},
      {morning, "hh:mm:ss", "09:07:03"},
      {morning, "hh.mm", "09.07"},
      {morning, "dddd, d mmmm yyyy", "Tuesday, 5 March 2024"},
      {morning, "dddd, mmm d yyyy", "Tuesday, Mar 5 2024"},
      {morning, "ddd, d mmm yyyy", "Tue, 5 Mar 2024"},
      {morning, "dddd, d mmmm yyyy   --   hh:mm", "Tuesday, 5 March 2024   --   09:07"},
      {morning, "yyyymmddhhmm", "202403050907"},
      {morning, "YYYY-MM-DD", "2024-03-05"},
      {morning, "h:nn:s", "9:07:3"},
      {morning, "m/d/yy", "3/5/24"},
      {morning, "y", "65"},
      {evening, "mm/dd/yyyy  hh:mm AM/PM", "12/31/1999  11:59 PM"},
      {evening, "hh:mm:ss AMPM", "11:59:58 PM"},
      {evening, "hh:mm am/pm", "11:59 pm"},
      {evening, "h:mm A/P", "11:59 P"},
      {evening, "hh:mm:ss", "23:59:58"},
      {midnight, "hh:mm AMPM", "12:30 AM"},
      {midnight, "h:mm a/p", "12:30 a"},
      {noon, "hh:mm AM/PM", "12:00 PM"},
      {noon, "dd.mm.yyyy, hh:mm", "01.01.2000, 12:00"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(formatDateTime(c.when, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text)) << c.pattern;

  // Years outside four digits and two-digit values given as numbers.
  EXPECT_EQ(formatDate(QDate(812, 11, 25), QStringLiteral("yyyy d/m yy")), QStringLiteral("0812 25/11 12"));
  EXPECT_EQ(formatDate(QDate(12345, 1, 2), QStringLiteral("yyyy")), QStringLiteral("12345"));
  EXPECT_EQ(formatDate(QDate(2024, 12, 1), QStringLiteral("dd-mmm-yyyy hh:mm")), QStringLiteral("01-Dec-2024 00:00"));
  EXPECT_EQ(formatTime(QTime(18, 5), QStringLiteral("hh:mm AMPM")), QStringLiteral("06:05 PM"));
  EXPECT_EQ(formatDateTime(QDateTime(), QStringLiteral("dd.mm.yy")), QString());
  EXPECT_EQ(formatDate(QDate(), QStringLiteral("dd.mm.yy")), QString());
}

TEST(VbFormat, TheUsersLocaleChangesNothing) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString number = formatNumber(1234567.891, QStringLiteral("#,##0.00"));
  const QString date = formatDate(QDate(2024, 5, 2), QStringLiteral("dddd, d mmmm yyyy"));
  QLocale::setDefault(saved);
  EXPECT_EQ(number, QStringLiteral("1,234,567.89"));
  EXPECT_EQ(date, QStringLiteral("Thursday, 2 May 2024"));
}

}  // namespace
}  // namespace vh
