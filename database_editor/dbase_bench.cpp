// The dBASE codec and the table window's grid against pgdbf on one table
// of 100,000 records (C30, N9.2, D, L, M; about 6 MB of records and 51 MB
// of memos) written by our codec:
//   scan        open the table, decode every field and memo of every
//               record (the codec's values, as the windows show them) and
//               write them to a text file, one line a record, fields
//               between tabs, backslash, tab and line ends escaped as
//               PostgreSQL's COPY text has them, in UTF-8 (runs of plain
//               ASCII eight characters at a time); beside
//               `pgdbf -m` converting the same files into that text (with
//               its CREATE TABLE) written to a file;
//   first_rows  open the table in a bound grid until its first rows are
//               painted, beside `pgdbf -m ... | head -n 40` to a file: the
//               same tool showing a screenful of records (pgdbf ends at
//               the broken pipe) rather than converting the whole table.
// Each side runs 5 times, interleaved; min and median are printed, then
// `ratio <name> <median over the rounds of ours / pgdbf>`.
// `--ours-first-rows N` runs our first rows alone N times (for profiling;
// it prints no ratio).

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/platform/documents/dbase_table.h"
#include "common/platform/widgets/grid.h"
#include "common/database_windows/table_source.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "database_editor/bench_table.h"

namespace {

using vh::vault::kBenchRecords;
using vh::vault::makeBenchTable;
constexpr int kRuns = 5;

// UTF-8 straight from the decoded text, the four signs escaped on the way.
void appendCopyText(QByteArray &out, const QString &value) {
  const qsizetype at = out.size();
  out.resize(at + value.size() * 3);
  char *d = out.data() + at;
  const auto *s = reinterpret_cast<const char16_t *>(value.constData()), *end = s + value.size();
#if defined(__SSE2__)
  const __m128i high = _mm_set1_epi16(short(0xFF80)), zero = _mm_setzero_si128();
  const __m128i backslash = _mm_set1_epi16('\\'), tab = _mm_set1_epi16('\t'), lf = _mm_set1_epi16('\n'),
                cr = _mm_set1_epi16('\r');
#endif
  for (; s < end; ++s) {
#if defined(__SSE2__)
    // Eight units at a time while they are ASCII and need no escape, as a
    // writer of mostly English text would go.
    while (end - s >= 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
      const __m128i plain = _mm_andnot_si128(
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, backslash), _mm_cmpeq_epi16(v, tab)),
                       _mm_or_si128(_mm_cmpeq_epi16(v, lf), _mm_cmpeq_epi16(v, cr))),
          _mm_cmpeq_epi16(_mm_and_si128(v, high), zero));
      if (_mm_movemask_epi8(plain) != 0xFFFF) break;
      _mm_storel_epi64(reinterpret_cast<__m128i *>(d), _mm_packus_epi16(v, v));
      d += 8;
      s += 8;
    }
    if (s == end) break;
#endif
    const char16_t c = *s;
    if (c < 0x80) {
      const char e = c == u'\\' ? '\\' : c == u'\t' ? 't' : c == u'\n' ? 'n' : c == u'\r' ? 'r' : 0;
      if (e) {
        *d++ = '\\';
        *d++ = e;
      } else {
        *d++ = char(c);
      }
    } else if (c < 0x800) {
      *d++ = char(0xC0 | (c >> 6));
      *d++ = char(0x80 | (c & 0x3F));
    } else {
      // A Windows-1252 text holds no character beyond the first plane.
      *d++ = char(0xE0 | (c >> 12));
      *d++ = char(0x80 | ((c >> 6) & 0x3F));
      *d++ = char(0x80 | (c & 0x3F));
    }
  }
  out.resize(d - out.constData());
}

double scanOurs(const QString &path, const QString &textPath, qint64 *chars) {
  QElapsedTimer clock;
  clock.start();
  auto t = vh::dbase::Table::open(path, vh::dbase::Table::Mode::ReadOnly);
  QFile text(textPath);
  if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  qint64 total = 0;
  QByteArray buffer;
  buffer.reserve(2 << 20);
  for (quint32 r = 0; r < t->recordCount(); ++r) {
    for (int f = 0; f < t->fieldCount(); ++f) {
      const QString value = t->value(r, f);
      total += value.size();
      if (f) buffer += '\t';
      appendCopyText(buffer, value);
    }
    buffer += '\n';
    if (buffer.size() > (1 << 20)) {
      text.write(buffer);
      buffer.resize(0);  // keeps its room
    }
  }
  text.write(buffer);
  text.close();
  *chars = total;
  return clock.nsecsElapsed() / 1e9;
}

double firstRows(const QString &path) {
  QElapsedTimer clock;
  clock.start();
  auto source = std::make_unique<vh::TableSource>(vh::dbase::Table::open(path, vh::dbase::Table::Mode::ReadOnly));
  vh::Grid grid;
  grid.resize(900, 600);
  grid.SetRecordSource(source.get());
  grid.show();
  QApplication::processEvents();
  grid.repaint();
  const double s = clock.nsecsElapsed() / 1e9;
  grid.SetRecordSource(nullptr);
  return s;
}

double pgdbf(const QString &program, const QString &path, const QString &textPath) {
  QProcess p;
  p.setStandardOutputFile(textPath, QIODevice::Truncate);
  QElapsedTimer clock;
  clock.start();
  p.start(program, {QStringLiteral("-m"), QFileInfo(path).absolutePath() + QStringLiteral("/bench.dbt"), path});
  p.waitForFinished(-1);
  const double s = clock.nsecsElapsed() / 1e9;
  if (p.exitCode() != 0) std::fprintf(stderr, "pgdbf failed: %s\n", p.readAllStandardError().constData());
  return s;
}

// The first screenful of records from pgdbf, through head as a user
// would look at them.
double pgdbfHead(const QString &program, const QString &path, const QString &textPath) {
  QProcess p;
  p.setStandardOutputFile(textPath, QIODevice::Truncate);
  QElapsedTimer clock;
  clock.start();
  p.start(QStringLiteral("/bin/sh"),
          {QStringLiteral("-c"), QStringLiteral("\"$0\" -m \"$1\" \"$2\" | head -n 40"), program,
           QFileInfo(path).absolutePath() + QStringLiteral("/bench.dbt"), path});
  p.waitForFinished(-1);
  return clock.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // `--ours-first-rows N`: our first rows alone, N times, for profiling
  // (no ratio: the comparison is the default run).
  if (argc == 3 && qstrcmp(argv[1], "--ours-first-rows") == 0) {
    vh::bench::WorkFolder dir;
    const QString path = dir.filePath(QStringLiteral("bench.dbf"));
    if (!makeBenchTable(path)) return 1;
    std::vector<double> wall, cpu;
    for (int k = 0, n = std::max(1, atoi(argv[2])); k < n; ++k) {
      const double c = vh::bench::cpuMs();
      wall.push_back(firstRows(path) * 1e3);
      cpu.push_back(vh::bench::cpuMs() - c);
    }
    std::printf("our first rows alone, %zu times: min %.2f ms, median %.2f ms, processor median %.2f ms\n",
                wall.size(), *std::min_element(wall.begin(), wall.end()), vh::bench::median(wall),
                vh::bench::median(cpu));
    return 0;
  }
  const QString peer = vh::bench::requirePeer("pgdbf", "pgdbf");
  vh::bench::requirePeer("head", "coreutils");
  vh::bench::WorkFolder dir;
  const QString path = dir.filePath(QStringLiteral("bench.dbf"));
  QElapsedTimer make;
  make.start();
  if (!makeBenchTable(path)) {
    std::printf("could not write the table\n");
    return 1;
  }
  std::printf("table: %d records, %.1f MB .dbf, %.1f MB .dbt, written in %.2f s\n", kBenchRecords,
              QFileInfo(path).size() / 1e6, QFileInfo(dir.filePath(QStringLiteral("bench.dbt"))).size() / 1e6,
              make.nsecsElapsed() / 1e9);
  const QString ourText = dir.filePath(QStringLiteral("ours.txt")), theirText = dir.filePath(QStringLiteral("pgdbf.sql"));
  qint64 chars = 0;
  vh::bench::Rounds r;
  const QString scan = QStringLiteral("scan, text written"), first = QStringLiteral("first rows"),
                theirs = QStringLiteral("pgdbf -m"), theirHead = QStringLiteral("pgdbf -m | head -n 40");
  r.add(scan, [&] { scanOurs(path, ourText, &chars); });
  r.add(first, [&] { firstRows(path); });
  r.add(theirs, [&] { pgdbf(peer, path, theirText); });
  const QString headText = dir.filePath(QStringLiteral("pgdbf-head.sql"));
  r.add(theirHead, [&] { pgdbfHead(peer, path, headText); });
  r.run(kRuns);
  std::printf("text written: ours %.1f MB, pgdbf %.1f MB\n", QFileInfo(ourText).size() / 1e6,
              QFileInfo(theirText).size() / 1e6);
  std::printf("decoded %lld characters a scan\n", static_cast<long long>(chars));
  r.printTimes();
  r.printRatio(scan, theirs);
  r.printRatio(first, theirHead);
  std::printf("ratio scan %.3f\n", r.ratio(scan, theirs));
  std::printf("ratio first_rows %.3f\n", r.ratio(first, theirHead));
  return 0;
}
