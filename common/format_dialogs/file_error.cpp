#include "common/format_dialogs/file_error.h"

#include <QApplication>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"

namespace vh {

QString fileErrorText(const QString &path, bool deleting, const QString &reason) {
  const QString shown =
      path.trimmed().isEmpty() ? QStringLiteral("( no name specified or name is empty ! )") : path;
  const QString why = reason.isEmpty() ? QStringLiteral("(unknown)") : QLatin1Char('"') + reason + QLatin1Char('"');
  return joinLines({QStringLiteral("Cannot ") + (deleting ? QStringLiteral("delete") : QStringLiteral("save")) +
                        QStringLiteral(" this file :"),
                    QString(), shown, QString(), QStringLiteral("Possible reason :  ") + why});
}

namespace {

void showFileError(const QString &path, bool deleting, const QString &reason) {
  QApplication::beep();
  msgBox(fileErrorText(path, deleting, reason), mb::OkOnly | mb::Critical);
}

}  // namespace

void ReportFileError(const QString &path, bool deleting, const QString &reason) {
  Host &host = Host::current();
  if (host.setting(QStringLiteral("ShowFileErrors"), 1).toInt() != 1) {
    const QString log = host.value(QStringLiteral("FileErrorLog")).toString() + QStringLiteral("- - - - - - - - - - - -\r\n");
    host.setValue(QStringLiteral("FileErrorLog"), log);
    return;
  }
  showFileError(path, deleting, reason);
}

void ReportFailedSave(const QString &path, const QString &reason) { showFileError(path, false, reason); }

}  // namespace vh
