// The XML pane's tag colouring of a generated 20 MB XML file, the whole
// pane, beside `highlight -S xml -O rtf` colouring the same file.  Each
// side is a process of its own that reads the file and colours all of it.
//
//   xml_pane_bench [rounds]     (5 by default)

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "xml_viewer/viewer/tag_colouring.h"

namespace {

QByteArray makeXml() {
  static const char *const words[] = {"river", "stone", "k\xC3\xB6nig", "light", "caf\xC3\xA9", "quiet",
                                      "north", "garden", "window", "paper", "summer", "field"};
  QByteArray out;
  out.reserve(21 * 1024 * 1024);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<corpus>\n";
  unsigned seed = 11;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int s = 0; out.size() < 20 * 1024 * 1024; ++s) {
    out += "  <s n=\"" + QByteArray::number(s) + "\" lang=\"en\">";
    for (int w = 0; w < 10; ++w) {
      out += words[next() % 12];
      out += w == 5 ? " &amp; " : " ";
    }
    out += "</s>\n";
  }
  out += "</corpus>\n";
  return out;
}

int colourWhole(int argc, char **argv, const QString &path) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return 1;
  QTextDocument document;
  document.setPlainText(QString::fromUtf8(in.readAll()));
  document.setModified(false);
  vh::xml::TagColouring colouring;
  colouring.setDocument(&document);
  colouring.rehighlight();
  return document.isModified() ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--colour") return colourWhole(argc, argv, QString::fromLocal8Bit(argv[2]));
  const int rounds = argc > 1 ? std::max(5, atoi(argv[1])) : 5;
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("pane.xml"));
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(makeXml()) < 0) return 1;
  }
  const QString self = QCoreApplication::applicationFilePath();
  const QString highlight = QStandardPaths::findExecutable(QStringLiteral("highlight"));
  vh::bench::Rounds r;
  r.add(QStringLiteral("colour"), [&] { vh::bench::runProcess(self, {QStringLiteral("--colour"), file}); });
  if (!highlight.isEmpty())
    r.add(QStringLiteral("highlight -S xml -O rtf"), [&] {
      vh::bench::runProcess(highlight, {QStringLiteral("-S"), QStringLiteral("xml"), QStringLiteral("-O"),
                                        QStringLiteral("rtf"), QStringLiteral("-i"), file, QStringLiteral("-o"),
                                        dir.filePath(QStringLiteral("out.rtf"))});
    });
  r.run(rounds);
  r.printTimes();
  if (highlight.isEmpty()) {
    std::printf("highlight is not installed (apt-get install highlight): no ratio\n");
    return 0;
  }
  r.printRatio(QStringLiteral("colour"), QStringLiteral("highlight -S xml -O rtf"));
  std::printf("ratio colour %.2f\n", r.ratio(QStringLiteral("colour"), QStringLiteral("highlight -S xml -O rtf")));
  return 0;
}
