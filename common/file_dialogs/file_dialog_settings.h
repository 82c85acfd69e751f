#pragma once
// The file dialog's settings by role.  Where the program binds a role to a
// line of its settings file the value lives there; where it does not, the
// value lasts for the run as a host value of that name, so every command
// works in a program that keeps less.

#include <QFont>
#include <QString>
#include <QVariant>

#include "common/core/host.h"

namespace vh::fd {

inline QVariant setting(const char *role, const QVariant &fallback = QVariant()) {
  const Host &h = Host::current();
  const QString name = QString::fromLatin1(role);
  return h.hasSetting(name) ? h.setting(name, fallback) : h.value(name, fallback);
}
inline int intSetting(const char *role, int fallback = 0) {
  const QVariant v = setting(role);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok ? n : fallback;
}
inline QString textSetting(const char *role) { return setting(role).toString(); }
inline void setSetting(const char *role, const QVariant &value) {
  Host &h = Host::current();
  const QString name = QString::fromLatin1(role);
  if (h.hasSetting(name))
    h.setSetting(name, value);
  else
    h.setValue(name, value);
}

// The text pane's width in 24ths of the window's inner width: 1 to 48; a
// value never set (0) or out of range gives 8.
inline int paneWidthFactor() {
  const int factor = intSetting("TextPaneWidthFactor", 8);
  return factor >= 1 && factor <= 48 ? factor : 8;
}

// The command bars' font: `base` with the settings' name and size where
// they are set, bold unless the setting is 0.
inline QFont listBarFont(QFont base) {
  if (const QString name = textSetting("ListBarFontName"); !name.isEmpty()) base.setFamily(name);
  if (const int size = intSetting("ListBarFontSize"); size > 0) base.setPointSize(size);
  base.setBold(intSetting("ListBarFontBold") != 0);
  return base;
}

}  // namespace vh::fd
