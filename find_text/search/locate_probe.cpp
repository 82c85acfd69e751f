// Locate in a process of its own, as the tools' benchmark starts it:
// "corp*s" in the files "*.txt" below a folder, each find's text on a line
// of its own, in the list's order.  It links the locate's engine and no
// window of the program; the engine reads RTF and Word files into a
// QTextDocument, so it maps Qt Gui beside Core (about 47 libraries against
// find_files_probe's 18) and its start is heavier than the find-files
// driver's.
// Usage: locate_probe folder

#include <QByteArray>
#include <QString>

#include <cstdio>

#include "find_text/search/locate_files.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: locate_probe folder\n");
    return 2;
  }
  vh::seeker::LocateRequest r;
  r.startFolder = QString::fromLocal8Bit(argv[1]);
  r.templates = QStringLiteral("*.txt");
  r.pattern = QStringLiteral("corp*s");
  QByteArray text;
  for (const vh::seeker::LocateFind &f : vh::seeker::runLocate(r).finds) text += f.text.toUtf8() + '\n';
  return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) ? 0 : 1;
}
