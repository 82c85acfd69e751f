#include "common/platform/system/shipped_settings.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

int layShippedSettings(const QStringList &arguments, const std::function<QString()> &path,
                       const std::function<QByteArray()> &contents) {
  const QStringList &args = arguments;
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", qPrintable(args.value(0)));
    return 2;
  }
  setProgramFolderOverride(QDir(args[1]).absolutePath());
  const QString file = path();
  if (QFileInfo::exists(file)) return 0;
  QString error;
  if (!writeWholeFile(file, contents(), &error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
    return 1;
  }
  return 0;
}

}  // namespace vh
