// Lays VH_Scribe's settings file beside the built program, as an
// installation ships it: every line at its default, the program folder's
// own files named without a folder (the program finds them beside itself,
// wherever it is installed).  A file that is already there is the user's
// own and stays as it is.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "word_processor/core/scribe_settings.h"

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  const QString path = QDir(args[1]).absoluteFilePath(vh::scribe::kSettingsFileName);
  if (QFileInfo::exists(path)) return 0;
  vh::scribe::ScribeSettings defaults;
  QString error;
  if (!defaults.write(path, &error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    return 1;
  }
  return 0;
}
