#include "common/core/auto_reload_start.h"

#include <QFile>
#include <QFileInfo>

#include "common/platform/system/positional_settings.h"

namespace vh {

QString withListEnding(const QString &box, const QString &ending) {
  return box.endsWith(ending, Qt::CaseInsensitive) ? box : box + ending;
}

QString startFileForList(const QString &listPath) {
  const QFileInfo info(listPath);
  const QString name = info.fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString base = dot > 0 ? name.left(dot) : name;
  const QString folder = listPath.left(listPath.size() - name.size());
  return folder + base + QStringLiteral(".sh");
}

QString shellQuoted(const QString &word) {
  QString out = word;
  out.replace(QLatin1Char('\''), QLatin1String("'\\''"));
  return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString autoReloadStartScript(const QString &program, const QString &listFile) {
  return QStringLiteral("#!/bin/sh\nexec ") + shellQuoted(program) + QLatin1Char(' ') +
         shellQuoted(QStringLiteral("/A-") + listFile) + QLatin1Char('\n');
}

bool writeAutoReloadStartFile(const QString &path, const QString &program, const QString &listFile, QString *error) {
  if (!writeWholeFile(path, autoReloadStartScript(program, listFile).toUtf8(), error)) return false;
  if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther)) {
    if (error) *error = QStringLiteral("The start file could not be made executable.");
    return false;
  }
  return true;
}

}  // namespace vh
