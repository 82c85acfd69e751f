#pragma once
// Local time for lists that show a date on every row.  Qt's conversion to
// local time has the C library read the zone file again each time, which
// for a listing of tens of thousands of files costs more than reading the
// folder.  Here the zone is read again when TZ changes and at most once a
// second otherwise, so a change of zone still shows.
#include <QDateTime>
#include <ctime>

namespace vh {

// The local calendar fields of a moment from 1970 to 2038, where the
// system's zone rules answer; false outside it (Qt has rules of its own
// there).
bool localTimeFields(qint64 secondsSinceEpoch, std::tm *fields);

// The same moment with the local date and time and the local offset from
// UTC at that moment: its date() and time() are those of toLocalTime().
// An invalid time stays invalid; outside 1970 to 2038 it is toLocalTime().
QDateTime localDateTime(const QDateTime &when);

}  // namespace vh
