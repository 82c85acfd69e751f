#include "common/platform/system/local_time.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace vh {

bool localTimeFields(qint64 secondsSinceEpoch, std::tm *fields) {
  if (secondsSinceEpoch < 0 || secondsSinceEpoch > INT_MAX) return false;
  thread_local qint64 zoneReadAt = LLONG_MIN;
  thread_local std::optional<std::string> zoneName;
  const qint64 now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const char *zone = std::getenv("TZ");
  if (now != zoneReadAt || zoneName.has_value() != (zone != nullptr) || (zone && *zoneName != zone)) {
    tzset();
    zoneReadAt = now;
    zoneName = zone ? std::optional<std::string>(zone) : std::nullopt;
  }
  const time_t t = time_t(secondsSinceEpoch);
  return localtime_r(&t, fields) != nullptr;
}

QDateTime localDateTime(const QDateTime &when) {
  if (!when.isValid()) return when;
  const qint64 ms = when.toMSecsSinceEpoch();
  const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  std::tm local{};
  if (!localTimeFields(seconds, &local)) return when.toLocalTime();
  const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  // A leap second the zone rules may name is shown as the minute's last.
  const QTime time(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), int(ms - seconds * 1000));
  return QDateTime(date, time, Qt::OffsetFromUTC, int(local.tm_gmtoff));
}

}  // namespace vh
