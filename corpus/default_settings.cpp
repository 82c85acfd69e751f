// Lays the corpus program's settings file beside the built program, as an
// installation ships it: the defaults of every line, the program's own
// files named relative to its folder.

#include "common/platform/system/shipped_settings.h"
#include "corpus/frame/corpus_settings.h"

int main(int argc, char *argv[]) {
  using vh::corpus::CorpusSettings;
  return vh::layShippedSettings(argc, argv, &CorpusSettings::defaultPath, [](const QString &path, QString *error) {
    CorpusSettings defaults;
    defaults.nameProgramFilesRelatively();
    return defaults.lines().writeFile(path, error);
  });
}
