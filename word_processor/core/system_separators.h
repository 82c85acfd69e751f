#pragma once
// The date and time separators of the user's locale, as its short date and
// time formats write them: the recent list's times and the printout's
// dates and times use them.

#include <QLocale>
#include <QString>

namespace vh::scribe {

// The characters between the first two fields of the short format; "/"
// and ":" where the format has none.
QString dateSeparatorOf(const QLocale &locale);
QString timeSeparatorOf(const QLocale &locale);
// The program's locale: the system's unless the program set another.
inline QString systemDateSeparator() { return dateSeparatorOf(QLocale()); }
inline QString systemTimeSeparator() { return timeSeparatorOf(QLocale()); }

}  // namespace vh::scribe
