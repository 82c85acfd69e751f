#include "corpus/frame/sibling_programs.h"

#include <QDir>

#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"

namespace vh::corpus {

void runSiblingProgram(const QString &title, const QString &argument, bool restoreFolder) {
  const QString before = QDir::currentPath();
  LaunchOptions options;
  options.argumentFolder = programFolder();
  RunSuiteProgram(suiteProgramPath(title), argument, options);
  if (restoreFolder) QDir::setCurrent(before);
}

}  // namespace vh::corpus
