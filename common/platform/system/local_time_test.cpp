#include "common/platform/system/local_time.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

// The list's local time is Qt's in every zone, across summer-time changes,
// with milliseconds, when the zone changes between two rows, and before
// 1970 and after 2038 (Qt's own rules there).
TEST(LocalTime, FieldsAndOffsetAsQtsLocalTime) {
  const QByteArray before = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  const char *const zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Australia/Lord_Howe",
                               "Pacific/Chatham"};
  const qint64 ms[] = {0,        999,          59'000,         86'399'999,      951'782'400'123, 1'616'893'199'999,
                       1'616'893'200'000, 1'635'645'600'500, 1'711'846'800'000, 2'147'483'647'000, -1,
                       -86'400'000LL * 366, 2'147'483'648'000LL, 4'102'444'800'000LL};
  for (const char *zone : zones) {
    qputenv("TZ", zone);
    for (const qint64 t : ms) {
      const QDateTime utc = QDateTime::fromMSecsSinceEpoch(t, Qt::UTC);
      const QDateTime ours = localDateTime(utc);
      const QDateTime qts = utc.toLocalTime();
      EXPECT_EQ(ours.date(), qts.date()) << zone << " " << t;
      EXPECT_EQ(ours.time(), qts.time()) << zone << " " << t;
      EXPECT_EQ(ours.offsetFromUtc(), qts.offsetFromUtc()) << zone << " " << t;
      EXPECT_EQ(ours.toMSecsSinceEpoch(), t) << zone << " " << t;
    }
  }
  if (hadZone) qputenv("TZ", before);
  else qunsetenv("TZ");
  EXPECT_FALSE(localDateTime(QDateTime()).isValid());
  std::tm fields{};
  EXPECT_FALSE(localTimeFields(-1, &fields));
  EXPECT_FALSE(localTimeFields(2'147'483'648LL, &fields));
}

}  // namespace
}  // namespace vh
