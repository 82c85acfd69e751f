// Two text transformations of the editors beside the system's tools, in
// interleaved rounds, on a text of about 5 MB: 20,000 markers "T ??" turned
// into numbered text clips "Table #" without questions, beside perl
// ('s/T \?\?/"Table ".++$n/ge', the markers are all upper case, so its
// case-sensitive find meets what our find without regard to case meets);
// the initials of words raised to upper case with the small words left
// alone (the word processor's letters), beside GNU sed
// ('s/(^|[[:space:]])([a-z])/\1\u\2/g').  Each side reads its input and
// writes its result; the clips' outputs are compared.  mawk's
// 'while(sub(/T \?\?/,"Table " ++n))' was the clips' peer before: it grows
// with the square of the text (4 s at 1.6 MB, minutes at 5 MB), so the
// benchmark never ended.  Arguments: the number of rounds (at least 5,
// default 5) and the text's size in MB (default 5; markers in proportion).

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/text_windows/case_alteration_window.h"
#include "common/text_windows/marker_numbering.h"

namespace {

qsizetype gTextBytes = 5 * 1024 * 1024;
int gMarkers = 20000;

QByteArray readAll(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) std::exit(4);
  return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::exit(4);
}

using vh::bench::runToFile;

// Words of a running text: made-up ones of 2 to 9 letters, the small words
// among them, a capital now and then; lines of about 70 characters.
QByteArray makeText() {
  const char *small[] = {"the", "of", "and", "in", "to", "a", "for", "with", "on", "by"};
  QByteArray text;
  text.reserve(gTextBytes + 128);
  quint32 seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
  const qsizetype markerEvery = gTextBytes / gMarkers;
  qsizetype nextMarker = markerEvery / 2, line = 0;
  int markers = 0;
  while (text.size() < gTextBytes) {
    if (markers < gMarkers && text.size() >= nextMarker) {
      text += "T ?? ";
      ++markers;
      nextMarker += markerEvery;
    } else if (next() % 4 == 0) {
      text += small[next() % 10];
      text += ' ';
    } else {
      const int n = 2 + int(next() % 8);
      for (int i = 0; i < n; ++i) text += char((i == 0 && next() % 9 == 0 ? 'A' : 'a') + next() % 26);
      text += ' ';
    }
    if (text.size() - line > 70) {
      text += '\n';
      line = text.size();
    }
  }
  return text;
}

}  // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  vh::bench::requirePeers({{"perl", "perl"}, {"sed", "sed"}});
  if (argc > 2) {
    const double megabytes = std::atof(argv[2]);
    if (megabytes <= 0) return 1;
    gTextBytes = qsizetype(megabytes * 1024 * 1024);
    gMarkers = std::max(1, int(megabytes * 4000));
  }
  vh::bench::WorkFolder dir;
  const QString textFile = dir.filePath(QStringLiteral("text.txt"));
  const QByteArray made = makeText();
  writeAll(textFile, made);
  if (made.count("T ??") != gMarkers) {
    std::fprintf(stderr, "the text holds %lld markers\n", qlonglong(made.count("T ??")));
    return 5;
  }

  vh::bench::Rounds bench;
  const QString oursClips = QStringLiteral("markers to numbered clips");
  const QString peerClips = QStringLiteral("perl s///ge");
  const QString oursCase = QStringLiteral("initials to upper case, small words skipped");
  const QString peerCase = QStringLiteral("sed -E initials");
  qsizetype clipped = 0, raised = 0;
  bench.add(oursClips, [&] {
    const QString text = QString::fromUtf8(readAll(textFile));
    const vh::ClipRun run = vh::markersToClips(text, 0, QStringLiteral("T ??"), QStringLiteral("Table #"), 1);
    clipped = run.edits.size();
    writeAll(dir.filePath(QStringLiteral("ours_clips.txt")), vh::withClipEdits(text, run.edits).toUtf8());
  });
  bench.add(peerClips, [&] {
    runToFile(QStringLiteral("perl"), {QStringLiteral("-pe"), QStringLiteral("s/T \\?\\?/\"Table \".++$n/ge"), textFile},
            dir.filePath(QStringLiteral("perl_out.txt")));
  });
  bench.add(oursCase, [&] {
    QString text = QString::fromUtf8(readAll(textFile));
    vh::CaseOptions o;
    o.mode = vh::CaseInitialsUpper;
    o.skipShortWords = true;
    o.asciiLettersOnly = true;
    QChar *out = text.data();
    raised = vh::caseLetterChanges(text, 0, o, {}, {}, [out](qsizetype at, QChar letter) { out[at] = letter; });
    writeAll(dir.filePath(QStringLiteral("ours_case.txt")), text.toUtf8());
  });
  bench.add(peerCase, [&] {
    runToFile(QStringLiteral("sed"), {QStringLiteral("-E"), QStringLiteral("s/(^|[[:space:]])([a-z])/\\1\\u\\2/g"), textFile},
            dir.filePath(QStringLiteral("sed_out.txt")));
  });
  bench.run(rounds);
  const QByteArray perlOut = readAll(dir.filePath(QStringLiteral("perl_out.txt")));
  if (clipped != gMarkers || raised == 0 || perlOut.count("Table ") < gMarkers) {
    std::fprintf(stderr, "clips %lld, initials %lld\n", qlonglong(clipped), qlonglong(raised));
    return 5;
  }
  if (perlOut != readAll(dir.filePath(QStringLiteral("ours_clips.txt"))))
    std::fprintf(stderr, "warning: the clips' output differs from perl's\n");
  bench.printTimes();
  bench.printRatio(oursClips, peerClips);
  bench.printRatio(oursCase, peerCase);
  std::printf("ratio text_transforms_bench clips %.3f\n", bench.ratio(oursClips, peerClips));
  std::printf("ratio text_transforms_bench case %.3f\n", bench.ratio(oursCase, peerCase));
  return 0;
}
