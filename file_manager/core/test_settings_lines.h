#pragma once
// For tests: a VH_Shelver.ini of all its lines, the given ones set and
// every other line empty.

#include <QByteArray>
#include <QList>
#include <initializer_list>
#include <utility>

#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

inline QByteArray settingsFileWith(std::initializer_list<std::pair<int, QByteArray>> values) {
  QList<QByteArray> lines(kSettingsLines);
  for (const auto &[n, v] : values) lines[n - 1] = v;
  QByteArray out;
  for (const QByteArray &l : lines) out += l + "\r\n";
  return out;
}

}  // namespace vh::shelver
