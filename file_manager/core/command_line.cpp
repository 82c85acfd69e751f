#include "file_manager/core/command_line.h"

#include <QDir>

#include "common/platform/system/drives.h"

namespace vh::shelver {

QString joinArguments(const QStringList &arguments) { return arguments.join(QLatin1Char(' ')); }

CommandLine parseCommandLine(const QString &text) {
  CommandLine result;
  QString t = text;
  // One pair of enclosing quotes is the shell's quoting of a path with
  // blanks, not part of the path.
  if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) t = t.mid(1, t.size() - 2);
  if (t.isEmpty()) return result;
  const QString upper = t.left(3).toUpper();
  if (upper == QLatin1String("/B-") || upper == QLatin1String("/R-")) {
    result.batchMode = upper == QLatin1String("/B-") ? 1 : 2;
    result.batchFile = t.mid(3);
    return result;
  }
  if (t == QLatin1String("/2")) {
    result.twoDrives = true;
    return result;
  }
  if (t.startsWith(QLatin1Char('/'))) {
    result.startFolder = QDir::cleanPath(t);
    return result;
  }
  if (t.size() >= 2 && t[1] == QLatin1Char(':') && t[0].isLetter() && t[0].unicode() < 128) {
    // "D:" alone is that drive's root.
    QString windows = t.size() == 2 ? t + QLatin1Char('\\') : t;
    result.startFolder = nativeListPath(windows);
  }
  return result;
}

}  // namespace vh::shelver
