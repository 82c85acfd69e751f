#pragma once
// Numbers and dates written by the picture patterns the programs use
// ("###,###", "000,000,000", "0.00", "dd.mm.yy  hh:mm", "dd-mmm-yyyy").
// The result goes into files and messages of a fixed form, so "," groups
// digits, "." is the decimal point and month and day names are English,
// whatever the user's locale.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vh {

// Number patterns: "0" a digit always shown, "#" a digit shown only when
// it counts (so "###,###" gives "" for 0 and "####.##" gives "5." for 5
// and ".5" for 0.5), "," anywhere among the integer places groups the
// digits by three, "." the decimal point, "%" multiplies by 100; other
// characters before or after the placeholders stand as they are.  Digits
// beyond the integer places are shown all the same.  Rounding is to the
// nearest, halves away from zero, on the value's 15 significant digits.
// An empty pattern gives the value's general form ("2.5", "1E+20").
QString formatNumber(double value, const QString &pattern);
// The same for a count or size a user reads: where the picture leaves no
// digit at all (0 under "###,###,###") it shows "0" rather than nothing.
QString formatCount(double value, const QString &pattern);
// A whole number's digits with a comma between thousands ("-1,234"), what
// formatNumber gives under "###,###,###" for any value from 1 to below
// 10^15, where its 15 significant digits hold every digit; without the
// detour through a double, for lists that show one on every row.
QString digitsInThousands(qint64 value);

// Date and time patterns, case ignored: d dd ddd dddd (day, with zero,
// short and full weekday), m mm mmm mmmm (month; m and mm after an hour
// are minutes), yy yyyy, y (day of the year), h hh, n nn (minutes), s ss;
// AM/PM, am/pm, A/P, a/p and AMPM put the hours on the 12-hour clock.
// Other characters stand as they are.  An invalid date gives "".
QString formatDateTime(const QDateTime &when, const QString &pattern);
QString formatDate(const QDate &date, const QString &pattern);
QString formatTime(const QTime &time, const QString &pattern);

// A run of digits with `separator` between its thousands: "1234567" gives
// "1,234,567"; a sign and decimals stay outside, with the caller.
QString groupedInThousands(const QString &digits, QChar separator = u',');

}  // namespace vh
