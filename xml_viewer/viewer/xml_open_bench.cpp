// The XML viewer's Open on a 100 MB UTF-8 file (175,000 texts with
// attributes and entities, 960,000 sentences): the node table beside
// `xmllint --noout` and `xmllint --stream --noout`, and the whole Open
// beside `xmllint --noout`.  The whole Open is the program's own, as a user
// starting it with the file waits for it: the shown window reads the file,
// builds the table, loads the XML pane, opens the tree entirely and shows
// the pane's tab (its first activation).  xmllint reads and parses the
// whole file into its tree.  Each side is a fresh process of its own, so
// every one's time and peak memory is its own; whole_open-memory is the
// Open's peak against three times the file.
//
//   xml_open_bench [rounds]     (5 by default)
//   xml_open_bench --make FILE  (writes the benchmark's file, for profiling)
//   xml_open_bench --check FILE (the table as Open reads it equals the stream reader's)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <map>

#include "common/core/host.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "xml_viewer/viewer/tagscope_host.h"
#include "xml_viewer/viewer/xml_file.h"
#include "xml_viewer/viewer/xml_main_window.h"

namespace {

QByteArray makeCorpus() {
  static const char *const words[] = {"river", "stone", "k\xC3\xB6nig", "light", "caf\xC3\xA9", "quiet", "north",
                                      "garden", "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", "window", "paper", "summer"};
  QByteArray out;
  out.reserve(105 * 1024 * 1024);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<corpus name=\"bench\">\n";
  unsigned seed = 7;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  int sentences = 0;
  for (int t = 0; t < 175000; ++t) {
    out += "  <text id=\"t" + QByteArray::number(t) + "\" lang=\"en\">\n    <head><title>Text " +
           QByteArray::number(t) + " &amp; notes</title></head>\n";
    const int count = t < 960000 % 175000 ? 6 : 5;
    for (int s = 0; s < count; ++s, ++sentences) {
      out += "    <s n=\"" + QByteArray::number(s + 1) + "\">";
      for (int w = 0; w < 9; ++w) {
        out += words[next() % 12];
        out += w == 4 ? " &lt;and&gt; " : " ";
      }
      out += "&#233;nd.</s>\n";
    }
    out += "  </text>\n";
  }
  out += "</corpus>\n";
  std::fprintf(stderr, "%d sentences, %.1f MB\n", sentences, out.size() / 1048576.0);
  return out;
}

int nodeTableOnly(const QString &path) {
  const vh::xml::XmlFile f = vh::xml::readXmlFile(path);
  std::fprintf(stdout, "%d elements, table %.1f MB\n", f.table->count(), f.table->memoryBytes() / 1048576.0);
  return f.table->count() > 0 && !f.table->error().isError() ? 0 : 1;
}

int sameAsStreamReader(const QString &path) {
  const vh::xml::XmlFile f = vh::xml::readXmlFile(path);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return 1;
  const vh::xml::NodeTable qt = vh::xml::NodeTable::parseWithStreamReader(f.decoded.text, in.readAll());
  const vh::xml::NodeTable &t = *f.table;
  bool same = t.count() == qt.count() && t.names() == qt.names() && t.error().message == qt.error().message;
  for (int n = 0; same && n < t.count(); ++n)
    same = t.nameId(n) == qt.nameId(n) && t.parent(n) == qt.parent(n) && t.level(n) == qt.level(n) &&
           t.start(n) == qt.start(n) && t.end(n) == qt.end(n) && t.childCount(n) == qt.childCount(n);
  std::printf("%d elements, read by %s, %s\n", t.count(),
              t.reader() == vh::xml::NodeTable::Reader::Sax ? "libxml2" : "the stream reader", same ? "same" : "DIFFERENT");
  return same ? 0 : 1;
}

int wholeOpen(int argc, char **argv, const QString &path) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vh::xml::TagscopeHost host;
  vh::Host::install(&host);
  int rc = 1;
  {
    vh::xml::frmXML window;
    window.CommandLineFile = path;
    window.show();
    window.Open();
    while (window.firstActivationPending) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    rc = window.treeModel->table() && window.treeModel->table()->count() > 0 ? 0 : 1;
  }
  vh::Host::install(nullptr);
  return rc;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--table") return nodeTableOnly(QString::fromLocal8Bit(argv[2]));
  if (argc == 3 && QByteArray(argv[1]) == "--make") {
    QFile out(QString::fromLocal8Bit(argv[2]));
    return out.open(QIODevice::WriteOnly) && out.write(makeCorpus()) >= 0 ? 0 : 1;
  }
  if (argc == 3 && QByteArray(argv[1]) == "--check") return sameAsStreamReader(QString::fromLocal8Bit(argv[2]));
  if (argc == 3 && QByteArray(argv[1]) == "--open") return wholeOpen(argc, argv, QString::fromLocal8Bit(argv[2]));
  const int rounds = argc > 1 ? std::max(5, atoi(argv[1])) : 5;
  QCoreApplication app(argc, argv);
  vh::bench::requirePeer("xmllint", "libxml2-utils");
  vh::bench::WorkFolder dir;
  const QString file = dir.filePath(QStringLiteral("corpus.xml"));
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(makeCorpus()) < 0) return 1;
  }
  const QString self = QCoreApplication::applicationFilePath();
  std::map<QString, std::vector<long>> peaks;
  vh::bench::Rounds r;
  auto side = [&](const QString &name, const QString &program, const QStringList &args) {
    r.add(name, [&, name, program, args] { peaks[name].push_back(vh::bench::runProcess(program, args).peakKb); });
  };
  side(QStringLiteral("node table"), self, {QStringLiteral("--table"), file});
  side(QStringLiteral("xmllint --noout"), QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
  side(QStringLiteral("xmllint --stream --noout"), QStringLiteral("xmllint"),
       {QStringLiteral("--stream"), QStringLiteral("--noout"), file});
  side(QStringLiteral("whole Open"), self, {QStringLiteral("--open"), file});
  r.run(rounds);
  r.printTimes();
  r.printRatio(QStringLiteral("node table"), QStringLiteral("xmllint --noout"));
  r.printRatio(QStringLiteral("node table"), QStringLiteral("xmllint --stream --noout"));
  r.printRatio(QStringLiteral("whole Open"), QStringLiteral("xmllint --noout"));
  std::printf("peak memory (median over the rounds):\n");
  auto peak = [&](const QString &name) { return vh::bench::median(std::vector<double>(peaks[name].begin(), peaks[name].end())) / 1024.0; };
  for (const char *name : {"node table", "xmllint --noout", "xmllint --stream --noout", "whole Open"})
    std::printf("  %-34s %9.1f MB\n", name, peak(QString::fromLatin1(name)));
  // The table's own bytes, beside the text the XML pane needs, which any
  // reading as Open does holds whole.
  const vh::xml::XmlFile read = vh::xml::readXmlFile(file);
  const double tableMb = read.table->memoryBytes() / 1048576.0, textMb = read.decoded.text.size() * 2 / 1048576.0;
  std::printf("  %-34s %9.1f MB\n  %-34s %9.1f MB\n", "node table's own", tableMb, "decoded text", textMb);
  std::printf("ratio node_table_own_memory %.2f\n", tableMb / peak(QStringLiteral("xmllint --noout")));
  std::printf("ratio node_table_time %.2f\n", r.ratio(QStringLiteral("node table"), QStringLiteral("xmllint --noout")));
  std::printf("ratio node_table_memory %.2f\n", peak(QStringLiteral("node table")) / peak(QStringLiteral("xmllint --noout")));
  std::printf("ratio whole_open_time %.2f\n", r.ratio(QStringLiteral("whole Open"), QStringLiteral("xmllint --noout")));
  // The whole Open may hold up to three times the file.
  const double fileMb = QFileInfo(file).size() / 1048576.0;
  std::printf("whole Open's peak: %.1f x the file\n", peak(QStringLiteral("whole Open")) / fileMb);
  std::printf("ratio whole_open-memory %.2f\n", peak(QStringLiteral("whole Open")) / (3 * fileMb));
  return 0;
}
