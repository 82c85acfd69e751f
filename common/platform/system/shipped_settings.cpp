#include "common/platform/system/shipped_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

int layShippedSettings(int argc, char *argv[], const std::function<QString()> &path,
                       const ShippedSettingsWriter &write) {
  QCoreApplication app(argc, argv);
  return layShippedSettings(app.arguments(), path, write);
}

int layShippedSettings(const QStringList &args, const std::function<QString()> &path,
                       const ShippedSettingsWriter &write) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", qPrintable(args.value(0)));
    return 2;
  }
  setProgramFolderOverride(QDir(args[1]).absolutePath());
  const QString file = path();
  if (QFileInfo::exists(file)) return 0;
  QString error;
  if (!write(file, &error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
    return 1;
  }
  return 0;
}

ShippedSettingsWriter shippedBytes(const std::function<QByteArray()> &contents) {
  return [contents](const QString &path, QString *error) { return writeWholeFile(path, contents(), error); };
}

QString fileBesideProgram(const QString &value, const QString &programFolder) {
  if (value.isEmpty() || value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\'))) return value;
  return QDir(programFolder).filePath(value);
}

}  // namespace vh
