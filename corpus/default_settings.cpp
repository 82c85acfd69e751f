// Lays the corpus program's settings file beside the built program, as an
// installation ships it: the defaults of every line, the program-folder
// paths pointing at the folder given.  A file that is already there is the
// user's own and stays as it is.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "common/platform/system/suite_paths.h"
#include "corpus/frame/corpus_settings.h"

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  vh::setProgramFolderOverride(QDir(args[1]).absolutePath());
  const QString path = vh::corpus::CorpusSettings::defaultPath();
  if (QFileInfo::exists(path)) return 0;
  const vh::corpus::CorpusSettings defaults;
  QString error;
  if (!defaults.lines().writeFile(path, &error)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
    return 1;
  }
  return 0;
}
