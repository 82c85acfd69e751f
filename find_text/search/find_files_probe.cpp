// Find files in a process of its own, as the tools' benchmark starts it:
// the files "*.txt" of at most 250 KB below a folder, one line each,
// "name folder size", in the list's order.  It links the find-files engine
// alone, so its start maps what the engine needs and nothing of the
// program's windows.
// Usage: find_files_probe folder

#include <QByteArray>
#include <QString>

#include <cstdio>

#include "find_text/search/file_find.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: find_files_probe folder\n");
    return 2;
  }
  vh::seeker::FileFindRequest r;
  r.startFolder = QString::fromLocal8Bit(argv[1]);
  r.templates = QStringLiteral("*.txt");
  r.sizeLimitOn = true;
  r.sizeLimit = 250 * 1024;
  QByteArray text;
  for (const vh::seeker::FoundFile &f : vh::seeker::findFiles(r).files)
    text += f.name.toUtf8() + ' ' + f.folder.toUtf8() + ' ' + QByteArray::number(f.size) + '\n';
  return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) ? 0 : 1;
}
