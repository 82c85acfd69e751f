// Lays VH_Scribe's settings file beside the built program, as an
// installation ships it: every line at its default, the program folder's
// own files named without a folder (the program finds them beside itself,
// wherever it is installed).  A file that is already there is the user's
// own and stays as it is.  The same for the Main commands list.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "common/platform/system/positional_settings.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/main_window/main_commands.h"

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  // The Main commands window's list, made from the codes the program
  // dispatches, unless the user keeps one of their own.
  const QString list = QDir(args[1]).absoluteFilePath(vh::scribe::kCommandListFileName);
  if (!QFileInfo::exists(list)) {
    QString error;
    const QByteArray bytes = vh::scribe::commandListBytes(vh::scribe::shippedCommandList(),
                                                          QStringLiteral("VH_Scribe's commands: caption, key, code"));
    if (!vh::writeWholeFile(list, bytes, &error)) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(list), qPrintable(error));
      return 1;
    }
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
