#include "common/platform/system/settings_layout.h"

namespace vh {

void SettingsLayout::declare(PositionalSettings &lines) const {
  for (const SettingsLineRange &r : ranges_)
    for (int n = r.first; n <= r.last; ++n) lines.declare(n, r.type);
}

bool SettingsLayout::writtenWithSignBlank(int line) const {
  for (const SettingsLineRange &r : ranges_)
    if (line >= r.first && line <= r.last) return r.signBlank;
  return false;
}

QByteArray SettingsLayout::serialize(const PositionalSettings &lines) const {
  QByteArray out;
  out.reserve(lines.lineCount() * 8);
  for (int n = 1; n <= lines.lineCount(); ++n) {
    QString value = lines.lineText(n);
    const SettingType type = lines.type(n);
    if (type == SettingType::NumText && value.isEmpty()) value = QStringLiteral("0");
    if (type == SettingType::Text) {
      value.remove(QLatin1Char('\r'));
      value.remove(QLatin1Char('\n'));
    } else if (writtenWithSignBlank(n) && !value.startsWith(QLatin1Char('-'))) {
      value.prepend(QLatin1Char(' '));
    }
    out.append(encodeFileLine(value));
    out.append("\r\n");
  }
  return out;
}

}  // namespace vh
