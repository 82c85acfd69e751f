// VH_Hunter's file search beside GNU find: 200,000 files in 4,420 folders,
// each search from the page cache, 5 rounds interleaved:
//   - fragment "notes" with template "*.pdf" (about 4,000 rows) beside
//     find -iname with the same rule (a whole name "notes", or a PDF whose
//     name holds "notes");
//   - fragment "*.*" (every file) beside find -iname '*'.
// find prints each file as the list shows it (-printf '%f %h %s
// %TY.%Tm.%Td %TH:%TM'); the search hands its rows to the list's model in
// batches, as the window does.  Goal: ratio <= 1.0 for both.
// Usage: hunter_bench [folder]; needs find (findutils).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "common/testing/bench_series.h"
#include "find_files/file_search.h"
#include "find_files/found_files_model.h"

namespace {

using namespace vh::hunter;

constexpr int kTop = 20, kMiddle = 20, kBottom = 10;  // 20 + 400 + 4,000 folders
constexpr int kFiles = 200000;
constexpr int kRounds = 5;
const char *const kPrintf = "%f %h %s %TY.%Tm.%Td %TH:%TM\\n";

bool buildTree(const QString &root) {
  QDir dir(root);
  if (dir.exists(QStringLiteral("complete"))) return true;
  dir.removeRecursively();
  QStringList folders;
  for (int a = 0; a < kTop; ++a) {
    const QString top = QStringLiteral("%1/corpus%2").arg(root).arg(a, 2, 10, QLatin1Char('0'));
    folders << top;
    for (int b = 0; b < kMiddle; ++b) {
      const QString middle = QStringLiteral("%1/part %2").arg(top).arg(b, 2, 10, QLatin1Char('0'));
      folders << middle;
      for (int c = 0; c < kBottom; ++c) folders << QStringLiteral("%1/set%2").arg(middle).arg(c);
    }
  }
  for (const QString &f : folders)
    if (!dir.mkpath(f)) return false;
  static const char *const words[] = {"letter", "report", "draft",  "minutes", "essay", "review", "chapter",
                                      "index",  "list",   "corpus", "sample",  "text",  "summary", "appendix"};
  static const char *const endings[] = {".txt", ".txt", ".txt", ".rtf", ".doc", ".docx", ".htm", ".lst", ".jpg",
                                        ".xml", ".csv", ".pdf", ".pdf", ".odt", ".png", ".rtf", ".txt", ".html",
                                        ".asc", ".txt"};
  std::mt19937 rng(31);
  for (int i = 0; i < kFiles; ++i) {
    const QString &folder = folders[size_t(i) % size_t(folders.size())];
    QString name = QString::fromLatin1(words[rng() % 14]) + QLatin1Char(' ') + QString::number(i);
    // One file in fifty is a PDF of notes, one in fifty notes of another kind.
    if (i % 50 == 7) name = QStringLiteral("Notes on ") + name + QStringLiteral(".pdf");
    else if (i % 50 == 19) name = QStringLiteral("notes ") + name + QStringLiteral(".txt");
    else name += QString::fromLatin1(endings[rng() % 20]);
    QFile out(folder + QLatin1Char('/') + name);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(QByteArray(int(rng() % 3000), 'x'));
  }
  QFile done(dir.filePath(QStringLiteral("complete")));
  return done.open(QIODevice::WriteOnly);
}

struct Run {
  double ms = 0;
  qint64 found = 0;  // rows
};

Run runFind(const QStringList &args) {
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(QStringLiteral("find"), args);
  if (!p.waitForStarted(10000)) {
    std::fprintf(stderr, "cannot start find: install findutils\n");
    std::exit(2);
  }
  qint64 lines = 0;
  while (p.state() != QProcess::NotRunning) {
    p.waitForReadyRead(1000);
    lines += p.readAllStandardOutput().count('\n');
  }
  lines += p.readAllStandardOutput().count('\n');
  Run r;
  r.ms = double(t.nsecsElapsed()) / 1e6;
  r.found = lines;
  return r;
}

Run runHunter(const QString &root, const QString &templates, const QString &fragment) {
  FoundFilesModel model;
  FileSearchRequest request;
  request.startFolder = root;
  request.templates = templates;
  request.fragment = fragment;
  QElapsedTimer t;
  t.start();
  FileSearch search(request);
  const FileSearchOutcome out = search.run([&](QList<FoundFile> &&rows) { model.appendRows(rows); });
  Run r;
  r.ms = double(t.nsecsElapsed()) / 1e6;
  r.found = model.rowCount();
  if (r.found != out.rowsFound) std::fprintf(stderr, "rows and count differ\n");
  return r;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vh_hunter_bench");
  if (!buildTree(root)) {
    std::fprintf(stderr, "cannot build the tree in %s\n", qPrintable(root));
    return 1;
  }
  const QStringList findNotes = {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("("),
                                 QStringLiteral("-iname"), QStringLiteral("notes"), QStringLiteral("-o"),
                                 QStringLiteral("("), QStringLiteral("-iname"), QStringLiteral("*.pdf"),
                                 QStringLiteral("-iname"), QStringLiteral("*notes*"), QStringLiteral(")"),
                                 QStringLiteral(")"), QStringLiteral("-printf"), QString::fromLatin1(kPrintf)};
  const QStringList findAll = {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-iname"),
                               QStringLiteral("*"), QStringLiteral("-printf"), QString::fromLatin1(kPrintf)};
  // Every contestant reads from memory.
  runFind(findAll);
  runHunter(root, QStringLiteral("*.*"), QStringLiteral("*.*"));

  vh::test::BenchSeries hunterNotes("VH_Hunter notes / *.pdf"), findNotesRun("find -iname notes, *.pdf"),
      hunterAll("VH_Hunter *.*"), findAllRun("find -iname '*'");
  for (int round = 0; round < kRounds; ++round) {
    hunterNotes.add(runHunter(root, QStringLiteral("*.pdf"), QStringLiteral("notes")));
    findNotesRun.add(runFind(findNotes));
    findAllRun.add(runFind(findAll));
    hunterAll.add(runHunter(root, QStringLiteral("*.pdf"), QStringLiteral("*.*")));
  }
  std::printf("tree: %d files in %d folders, %s\n", kFiles, kTop + kTop * kMiddle + kTop * kMiddle * kBottom,
              qPrintable(root));
  for (const vh::test::BenchSeries *s : {&hunterNotes, &findNotesRun, &hunterAll, &findAllRun})
    std::printf("%-28s rows %7lld   min %7.1f ms   median %7.1f ms\n", s->name, s->found, s->min(),
                s->median());
  if (hunterNotes.found != findNotesRun.found || hunterAll.found != findAllRun.found)
    std::printf("warning: the programs found different numbers of files\n");
  std::printf("ratio hunter_notes_pdf_vs_find %.2f\n", hunterNotes.median() / findNotesRun.median());
  std::printf("ratio hunter_all_vs_find %.2f\n", hunterAll.median() / findAllRun.median());
  return 0;
}
