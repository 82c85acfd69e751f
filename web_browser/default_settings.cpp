// Lays the browser's settings file beside the built program, as an
// installation ships it (roamerShippedSettings).  A file that is already
// there is the user's own and stays as it is.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "web_browser/roamer_settings.h"

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  const QString path = QDir(args[1]).absoluteFilePath(QStringLiteral("VH_Roamer.ini"));
  if (QFileInfo::exists(path)) return 0;
  QString error;
  if (!vh::roamer::roamerShippedSettings().writeFile(path, &error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    return 1;
  }
  return 0;
}
