// The corpus program against the tools a user would compare it with, on
// about 100 MB of real English text (the GCIDE dictionary of the Debian
// package dict-gcide, stripped of its markup) in a thousand plain texts
// with a dataset over them.  Every contestant runs once per round, the
// rounds interleave them, and each ratio is the median of the ratios
// taken within the rounds (see common/testing/bench_rounds.h):
//   - the advanced search for a frequent word (entire word, ignoring case,
//     4 words of context each side) beside `rg -o -i -F -w WORD | wc -l`,
//     which also prints every find, beside `rg -c -i -F -w`, which only
//     counts lines, and beside a minimal single-threaded program that does
//     the search's job with memmem (40 bytes of context each side, kept as
//     strings);
//   - the same search for a rare word beside `rg -c -i -F -w`, and beside
//     reading the texts alone on as many threads;
//   - the quick search in collect mode for the frequent word (whole word,
//     ignoring case, 32 characters of context, all texts) beside the same
//     `rg -o -i -F -w WORD | wc -l`;
//   - a word list beside a single-threaded std::unordered_map count with the
//     same tokenising.  The list covers as many texts from the first on as
//     keep it under its 256,000-row limit, so it never times a cut list;
//   - the keyness list of the word lists of the corpus's two halves (read
//     from their files and compared) beside a plain C++ hash join of the
//     same two files;
//   - the 3-word clusters of the whole corpus (context 40), with their rows
//     put in list order and "List contexts by frequency", beside a plain
//     C++ hash count of the 3-word sequences of the same bytes;
//   - a concordance of every text for an input list of one frequent word
//     ("the"), 40 characters of context, beside `rg -o -i -F -w -b WORD |
//     wc -l`, which prints every occurrence with its offset (the line
//     counts differ where punctuation sticks to a word: rg's -w takes
//     "the," while the concordance's word is "the,").
// Peak resident memory of a search and of a word list, each measured in a
// process of its own, is printed in bytes against the corpus size; the
// quick search's as bytes a kept return against 200: ratio quick-memory for
// all the run adds to the peak, ratio quick-search-memory for that less
// what the same run adds for the rare word, which keeps next to no rows.
// The quick search window's list of those returns is measured apart, in a
// process of its own for each form, as heap bytes a row (malloc's count of
// bytes in use, so that freed run buffers cannot hide it): the list over
// the search's own rows beside one checkable list item a row holding its
// text, the form the window had before; ratio quick-window-memory is what
// a shown return costs in all (kept by the run and listed) against 200.
// The time each form takes to fill and lay out is printed beside (one run,
// not a ratio: no tool a user would run shows such a list).
// The word list, keyness and clusters run on several threads beside
// baselines on one: their ratios are printed for the wall time and, as
// "-cpu", for the processor time of all threads.
// Usage: corpus_bench [--rounds N] [--word W] [--rare W] [--concord W]
//                     [--keyness-clusters | --no-keyness-clusters | --quick | --wordlist
//                      | --only search|rare|list|hash|concord|quick] [folder]
// --quick runs the quick search beside rg -o and its memory alone;
// --wordlist the word list beside the hash-map count alone (its two lines);
// --no-keyness-clusters everything but the keyness and the clusters;
// --only one contestant alone, with no peer, for a profiler.
// Of --quick, --wordlist, --keyness-clusters and --only, one at most.
// Needs the Debian packages dict-gcide and ripgrep (./vh bench installs them).

#include <QApplication>
#include <QListWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/datasets/dataset.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_work_folder.h"
#include "common/testing/bench_rounds.h"
#include "corpus/search/advanced_search.h"
#include "corpus/search/quick_returns_list.h"
#include "corpus/search/quick_search.h"
#include "corpus/search/text_pipeline.h"
#include "corpus/word_lists/concordance_build.h"
#include "corpus/word_lists/cluster_list.h"
#include "corpus/word_lists/keyness.h"
#include "corpus/word_lists/word_list_build.h"
#include "corpus/word_lists/word_key.h"

namespace {

using namespace vh::corpus;

constexpr int kFiles = 1000;
constexpr qsizetype kTargetBytes = 100 * 1024 * 1024 + 1;
constexpr qint64 kTypesBelowLimit = 250000;

// Every question gets its first button; other messages are printed.
class AnswerYes : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &r) override {
    if (r.buttons == vh::mb::YesNo)
      return vh::mb::Yes;
    std::fprintf(stderr, "message: %s\n", qPrintable(r.text.left(120)));
    return vh::mb::Ok;
  }
  std::optional<QString> input(const vh::InputRequest &r) override { return r.defaultText; }
};

QByteArray gcideText() {
  QProcess zcat;
  zcat.start(QStringLiteral("zcat"), {QStringLiteral("/usr/share/dictd/gcide.dict.dz")});
  if (!zcat.waitForFinished(120000) || zcat.exitCode() != 0)
    return {};
  QString text = QString::fromUtf8(zcat.readAllStandardOutput());
  // Headword marks, cross-reference braces, source lines and indentation.
  text.remove(QRegularExpression(QStringLiteral("\\[[0-9]{4} Webster\\]|\\[PJC\\]|\\[WordNet[^\\]]*\\]")));
  text.replace(QRegularExpression(QStringLiteral("\\\\[^\\\\\\n]*\\\\")), QString());
  text.remove(u'{').remove(u'}');
  text.replace(QRegularExpression(QStringLiteral("\\n[ \\t]+")), QStringLiteral("\n"));
  text.replace(QRegularExpression(QStringLiteral("\\n{2,}")), QStringLiteral("\n"));
  text.replace(u'\n', QStringLiteral("\r\n"));
  return text.toLatin1();  // the dictionary's few other characters become "?"
}

bool buildCorpus(const QString &folder) {
  QDir dir(folder);
  if (dir.exists(QStringLiteral("bench.vhx")))
    return true;
  // A folder of the user's own, a link or a stranger's is refused, not filled.
  if (!vh::bench::openBenchCache(folder))
    return false;
  const QByteArray source = gcideText();
  if (source.isEmpty()) {
    std::fprintf(stderr, "cannot read /usr/share/dictd/gcide.dict.dz (apt-get install dict-gcide)\n");
    return false;
  }
  // The dictionary read through as often as the target size needs, each
  // pass cut at other places.
  QStringList names;
  const qsizetype perFile = kTargetBytes / kFiles + 1;
  qsizetype at = 0;
  for (int i = 0; i < kFiles; ++i) {
    QByteArray chunk;
    while (chunk.size() < perFile) {
      qsizetype end = std::min(source.size(), at + perFile - chunk.size());
      const qsizetype lineEnd = source.indexOf("\r\n", end);
      end = lineEnd < 0 ? source.size() : lineEnd + 2;
      chunk += source.mid(at, end - at);
      at = end >= source.size() ? 0 : end;
    }
    const QString name = QStringLiteral("text%1.txt").arg(i, 4, 10, QLatin1Char('0'));
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(chunk) != chunk.size())
      return false;
    names << name;
  }
  const vh::DatasetDocument doc = vh::listDataset(QStringLiteral("bench"), names, QStringLiteral(";"));
  return vh::writeDatasetFile(dir.filePath(QStringLiteral("bench.vhx")), vh::serializeDataset(doc));
}

SearchCorpus loadCorpus(const QString &folder) {
  QFile f(QDir(folder).filePath(QStringLiteral("bench.vhx")));
  f.open(QIODevice::ReadOnly);
  const vh::DatasetContent content =
      vh::parseDataset(f.readAll(), QStringLiteral(";"), QDir(folder).filePath(QStringLiteral("DUMMY.RTF")));
  SearchCorpus c;
  for (const vh::NodeRecord &r : content.nodes)
    c.nodes.append(r);
  c.datasetFolder = folder;
  c.textExtension = QString::fromLatin1(vh::kNoEntry);
  c.checked = QList<bool>(c.nodes.count(), false);
  return c;
}

QStringList textPaths(const SearchCorpus &corpus) {
  QStringList paths;
  for (const vh::NodeRecord &r : corpus.nodes.records())
    if (!r.FileName.endsWith(QLatin1String(vh::kPlaceholderName), Qt::CaseInsensitive))
      paths << vh::resolveListedPath(corpus.datasetFolder, r.FileName);
  return paths;
}

// ---- the word list's tokenising, for the hash-map count

struct Tokeniser {
  std::array<bool, 256> separator{};
  std::array<bool, 256> dropped{};
  // The list's own fold of Windows-1252 capitals, so both count the same
  // keys.  A copy, not a reference: through a reference every byte the
  // baseline folds costs one more load than the list's own fold does.
  std::array<unsigned char, 256> fold = vh::corpus::kKeyFold.to;
  Tokeniser() {
    for (const unsigned char b : {' ', '\t', '\n', '\f', '\r'})
      separator[b] = true;
    const DelimiterSettings d;
    for (const char c : vh::ansiBytes(d.punctuation + d.allWordDelimiters()))
      dropped[uchar(c)] = !separator[uchar(c)];
  }
  // Calls take(token, length) for each token, folded as the list keys it.
  template <typename Take>
  void tokens(const QByteArray &bytes, Take take) const {
    char token[kTokenBytes];
    int length = 0;
    for (const char c : bytes) {
      const auto b = uchar(c);
      if (separator[b]) {
        if (length > 0)
          take(token, length);
        length = 0;
      } else if (!dropped[b] && length < kTokenBytes) {
        token[length++] = char(fold[b]);
      }
    }
    if (length > 0)
      take(token, length);
  }
};

// The baseline: one thread, one std::unordered_map, the same tokens.
qint64 hashMapWordCount(const QStringList &paths, size_t &types) {
  static const Tokeniser tokeniser;
  std::unordered_map<std::string, qint64> counts;
  qint64 tokens = 0;
  for (const QString &path : paths) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      continue;
    tokeniser.tokens(f.readAll(), [&](const char *t, int n) {
      ++counts[std::string(t, size_t(n))];
      ++tokens;
    });
  }
  types = counts.size();
  return tokens;
}

// As many texts from the first on as have fewer distinct tokens than the
// word list's row limit.
int textsBelowRowLimit(const QStringList &paths) {
  static const Tokeniser tokeniser;
  std::unordered_map<std::string, qint64> counts;
  for (int i = 0; i < paths.size(); ++i) {
    QFile f(paths.at(i));
    if (!f.open(QIODevice::ReadOnly))
      continue;
    tokeniser.tokens(f.readAll(), [&](const char *t, int n) { ++counts[std::string(t, size_t(n))]; });
    if (qint64(counts.size()) > kTypesBelowLimit)
      return i;
  }
  return int(paths.size());
}

// ---- the minimal program: memmem, 40 bytes of context each side, kept

qint64 memmemSearch(const QStringList &paths, const QByteArray &word, std::vector<std::string> &kept) {
  kept.clear();
  const QByteArray needle = word.toLower();
  qint64 finds = 0;
  for (const QString &path : paths) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      continue;
    const QByteArray text = f.readAll();
    QByteArray lower(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char c = text[i];
      lower[i] = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    }
    const char *base = lower.constData();
    const char *end = base + lower.size();
    for (const char *p = base; p < end;) {
      const void *hit = memmem(p, size_t(end - p), needle.constData(), size_t(needle.size()));
      if (!hit)
        break;
      const auto at = static_cast<const char *>(hit) - base;
      const qsizetype from = std::max<qsizetype>(0, at - 40);
      const qsizetype to = std::min<qsizetype>(text.size(), at + needle.size() + 40);
      kept.emplace_back(text.constData() + from, size_t(to - from));
      ++finds;
      p = static_cast<const char *>(hit) + 1;
    }
  }
  return finds;
}

// ---- reading alone: every text read whole, on as many threads as the
// search uses, and nothing done with it

void readTexts(const QStringList &paths) {
  OrderedPipeline<qint64> pipeline(
      int(paths.size()), [](int) { return true; },
      [&]() -> OrderedPipeline<qint64>::Work {
        return [&](int i, qint64 &bytes, const std::atomic<bool> &) {
          QFile f(paths.at(i));
          bytes = f.open(QIODevice::ReadOnly) ? f.readAll().size() : 0;
        };
      });
  qint64 total = 0;
  for (int i = 0; i < paths.size(); ++i) {
    qint64 bytes = 0;
    pipeline.take(i, bytes, 30, {});
    total += bytes;
  }
  if (total < 0)
    std::printf("?");
}

// ---- ripgrep

// `rg -o ... | wc -l`, the pipe made without a shell; the number wc prints.
qint64 ripgrepOnly(const QString &word, const QString &folder) {
  QProcess rg;
  QProcess wc;
  rg.setStandardOutputProcess(&wc);
  rg.start(QStringLiteral("rg"), {QStringLiteral("-o"), QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-w"),
                                  word, folder});
  wc.start(QStringLiteral("wc"), {QStringLiteral("-l")});
  rg.waitForFinished(600000);
  wc.waitForFinished(600000);
  return wc.readAllStandardOutput().trimmed().toLongLong();
}

// `rg -c ...`: the matching lines of all files added up.
qint64 ripgrepCount(const QString &word, const QString &folder) {
  QProcess rg;
  rg.start(QStringLiteral("rg"), {QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-w"),
                                  word, folder});
  rg.waitForFinished(600000);
  qint64 lines = 0;
  for (const QByteArray &line : rg.readAllStandardOutput().split('\n'))
    lines += line.mid(line.lastIndexOf(':') + 1).toLongLong();
  return lines;
}

// `rg -o -i -F -w -b WORD | wc -l`: every occurrence with its byte offset.
qint64 ripgrepOffsets(const QString &word, const QString &folder) {
  QProcess rg;
  QProcess wc;
  rg.setStandardOutputProcess(&wc);
  rg.start(QStringLiteral("rg"), {QStringLiteral("-o"), QStringLiteral("-i"), QStringLiteral("-F"), QStringLiteral("-w"),
                                  QStringLiteral("-b"), word, folder});
  wc.start(QStringLiteral("wc"), {QStringLiteral("-l")});
  rg.waitForFinished(600000);
  wc.waitForFinished(600000);
  return wc.readAllStandardOutput().trimmed().toLongLong();
}

// The concordance of every text for one word, 40 characters of context.
ConcordanceOptions concordanceFor(const QString &word) {
  ConcordanceOptions o;
  o.scope = 2;  // from the first file: all texts
  o.contextSize = 40;
  o.useInputWordList = true;
  o.inputWords = {word};
  return o;
}

SearchParameters searchFor(const QString &word) {
  SearchParameters p;
  p.searchString1 = word;
  p.ignoreCase = 1;
  p.searchPosition1 = 3;  // entire word, as rg -w
  p.flankingWords = 4;
  p.searchRange = FromFirstFile;
  return p;
}

QuickSearchOptions quickFor(const QString &word) {
  QuickSearchOptions o;
  o.searchString = word;
  o.ignoreCase = true;
  o.wholeWord = true;
  o.markFinds = true;
  o.flanks = 32;
  o.range = 2;  // from the first file: all texts
  o.mode = 2;   // collect finds in the list
  return o;
}

WordListOptions wordListOptions() {
  WordListOptions o;
  o.scope = 4;  // the checked files: the texts below the row limit
  return o;
}

// The first `texts` texts of the dataset ticked (the checks are indexed by
// node - 1, and headings hold no text).
SearchCorpus withTextsChecked(SearchCorpus corpus, int texts) {
  int ticked = 0;
  for (int node = 1; node <= corpus.nodes.count(); ++node) {
    const bool text = !corpus.nodes.at(node).FileName.endsWith(QLatin1String(vh::kPlaceholderName), Qt::CaseInsensitive);
    corpus.checked[node - 1] = text && ticked < texts;
    ticked += text ? 1 : 0;
  }
  return corpus;
}

// A figure of this process's /proc status in bytes (a "kB" line).
qint64 statusBytes(const char *field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
  return 0;
}

// The high-water mark of this process's resident memory (VmHWM; unlike
// getrusage's figure it does not carry over from the process that started
// this one).
qint64 peakResidentBytes() { return statusBytes("VmHWM:"); }

// The resident memory of this process now.
qint64 residentBytes() { return statusBytes("VmRSS:"); }

// In a process of its own, so that building the corpus and the other
// contestants do not count: the peak of one search, then of one word list.
int measurePeak(const QString &folder, const QString &word, int listTexts) {
  AnswerYes answers;
  vh::setPromptInterceptor(&answers);
  const SearchCorpus corpus = loadCorpus(folder);
  const qint64 before = peakResidentBytes();
  AdvancedSearch search;
  const SearchOutcome found = search.run(corpus, searchFor(word), {});
  const qint64 afterSearch = peakResidentBytes();
  WordListBuild list;
  const WordListOutcome listed = list.run(withTextsChecked(corpus, listTexts), wordListOptions());
  std::printf("%lld %lld %lld %lld %lld\n", static_cast<long long>(before), static_cast<long long>(afterSearch),
              static_cast<long long>(peakResidentBytes()), static_cast<long long>(found.totalFinds),
              static_cast<long long>(listed.typeCount));
  vh::setPromptInterceptor(nullptr);
  return 0;
}

// The peak of one concordance, in a process of its own.
int measureConcordancePeak(const QString &folder, const QString &word) {
  AnswerYes answers;
  vh::setPromptInterceptor(&answers);
  const SearchCorpus corpus = loadCorpus(folder);
  const qint64 before = peakResidentBytes();
  ConcordanceBuild build;
  ConcordanceList list;
  const ConcordanceOutcome out = build.run(corpus, concordanceFor(word), list);
  std::printf("%lld %lld %lld\n", static_cast<long long>(before), static_cast<long long>(peakResidentBytes()),
              static_cast<long long>(out.lines));
  vh::setPromptInterceptor(nullptr);
  return 0;
}

// The peak of one quick search, in a process of its own.
int measureQuickPeak(const QString &folder, const QString &word) {
  AnswerYes answers;
  vh::setPromptInterceptor(&answers);
  const SearchCorpus corpus = loadCorpus(folder);
  const qint64 before = peakResidentBytes();
  QuickSearch quick;
  const QuickOutcome found = quick.run(corpus, quickFor(word));
  std::printf("%lld %lld %lld\n", static_cast<long long>(before), static_cast<long long>(peakResidentBytes()),
              static_cast<long long>(found.rows.size()));
  vh::setPromptInterceptor(nullptr);
  return 0;
}

// Heap bytes in use, freed blocks left out.
qint64 heapInUse() {
  malloc_trim(0);
  const struct mallinfo2 m = mallinfo2();
  return qint64(m.uordblks + m.hblkhd);
}

// Lays a list out as the window shows it, in a window shown before, so
// that the window's own image is not counted with the list.
void showList(QWidget &window, QAbstractItemView &list) {
  list.setParent(&window);
  list.setGeometry(0, 0, window.width(), window.height());
  list.show();
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  list.viewport()->repaint();
}

// What the window's list of one quick search's returns adds, in a process
// of its own: "items" the list as it was (a checkable item a row holding
// its own text), "model" the list over the search's rows.  A small list of
// each form is shown first, in the same window, to load the fonts and the
// style every list shares.
int measureQuickListPeak(const QString &folder, const QString &word, const QString &form) {
  AnswerYes answers;
  vh::setPromptInterceptor(&answers);
  const SearchCorpus corpus = loadCorpus(folder);
  QuickSearch quick;
  QuickReturns rows = quick.run(corpus, quickFor(word)).rows;
  QWidget window;
  window.resize(900, 500);
  window.show();
  {
    QListWidget warm;
    for (int i = 0; i < 50; ++i) {
      auto *item = new QListWidgetItem(rows.value(i).text, &warm);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    showList(window, warm);
    QuickReturns few;
    for (int i = 0; i < 50 && i < rows.size(); ++i)
      few << rows.at(i);
    QuickReturnsList warmModel(few);
    showList(window, warmModel);
  }
  const qint64 heapBefore = heapInUse(), residentBefore = residentBytes();
  QElapsedTimer filling;
  filling.start();
  std::unique_ptr<QAbstractItemView> list;
  if (form == QLatin1String("items")) {
    auto *widget = new QListWidget;
    list.reset(widget);
    widget->setUpdatesEnabled(false);
    for (const QuickReturn &r : rows) {
      auto *item = new QListWidgetItem(r.text, widget);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    widget->setUpdatesEnabled(true);
  } else {
    list = std::make_unique<QuickReturnsList>(rows);
  }
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  showList(window, *list);
  const qint64 ms = filling.elapsed();
  std::printf("%lld %lld %lld %lld\n", static_cast<long long>(heapInUse() - heapBefore),
              static_cast<long long>(residentBytes() - residentBefore), static_cast<long long>(rows.size()),
              static_cast<long long>(ms));
  vh::setPromptInterceptor(nullptr);
  return 0;
}

QString groupedBytes(qint64 v);

// Heap bytes a row of the window's list adds in the given form, the
// resident bytes a row, and the milliseconds it took to fill the list and
// lay it out; zeros when the measure failed.
struct QuickListFigures {
  double first = 0, second = 0;
  qint64 ms = 0;
};
QuickListFigures measureQuickList(const QString &folder, const QString &word, const QString &form) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--peak-quick-list"), form, QStringLiteral("--word"), word, folder});
  child.waitForFinished(600000);
  const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
  if (figures.size() < 4 || figures.at(2).toLongLong() <= 0)
    return {};
  const double n = double(figures.at(2).toLongLong());
  return {double(figures.at(0).toLongLong()) / n, double(figures.at(1).toLongLong()) / n, figures.at(3).toLongLong()};
}

// The window's list a row in both forms, side by side; what a shown return
// costs in all, the run's kept bytes with it, against 200.
void printQuickListMemory(const QString &folder, const QString &word, double kept) {
  const auto items = measureQuickList(folder, word, QStringLiteral("items"));
  const auto model = measureQuickList(folder, word, QStringLiteral("model"));
  std::printf("quick search window list, bytes a row (heap / resident): one item a row with its text %.0f / %.0f, "
              "list over the search's rows %.0f / %.0f\n",
              items.first, items.second, model.first, model.second);
  std::printf("quick search window list, filled and laid out (one run each, not a ratio): one item a row %lld ms, "
              "list over the search's rows %lld ms\n",
              static_cast<long long>(items.ms), static_cast<long long>(model.ms));
  if (items.first > 0 && model.first > 0)
    std::printf("ratio quick-window-list/items %.2f\n", model.first / items.first);
  if (kept > 0 && model.first > 0) {
    std::printf("quick search, a shown return: %.0f bytes kept by the run + %.0f listed = %.0f bytes "
                "(with one item a row: %.0f)\n",
                kept, model.first, kept + model.first, kept + items.first);
    std::printf("ratio quick-window-memory %.2f\n", (kept + model.first) / 200);
  }
}

// Bytes a quick search adds to the peak for each return, each run in a
// process of its own.
struct QuickMemory {
  double added = 0;  // all the run adds, a return
  double kept = 0;   // less what the run adds for the rare word
};
QuickMemory measureQuickMemory(const QString &folder, const QString &word, const QString &rare, qint64 bytes) {
  QProcess quickPeak;
  quickPeak.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-quick"), QStringLiteral("--word"), word, folder});
  quickPeak.waitForFinished(600000);
  const QList<QByteArray> quickFigures = quickPeak.readAllStandardOutput().trimmed().split(' ');
  if (quickFigures.size() >= 2)
    std::printf("quick search peak resident memory: %s bytes before, %s after (%.2f x the corpus)\n",
                qPrintable(groupedBytes(quickFigures.at(0).toLongLong())),
                qPrintable(groupedBytes(quickFigures.at(1).toLongLong())),
                double(quickFigures.at(1).toLongLong()) / double(bytes));
  // Bytes the search kept for each return it kept, against 200: all the
  // run added to the peak, and that less what the same run over the same
  // texts costs for the rare word (its readers, buffers and threads), so
  // that what a return keeps is not hidden by the run's working set on a
  // corpus of 100 MB.
  QuickMemory m;
  if (quickFigures.size() >= 3 && quickFigures.at(2).toLongLong() > 0) {
    m.added = double(quickFigures.at(1).toLongLong() - quickFigures.at(0).toLongLong()) /
                          double(quickFigures.at(2).toLongLong());
    std::printf("quick search: %lld returns, %.0f bytes a return\n", quickFigures.at(2).toLongLong(), m.added);
    QProcess rarePeak;
    rarePeak.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--peak-quick"), QStringLiteral("--word"), rare, folder});
    rarePeak.waitForFinished(600000);
    const QList<QByteArray> rareFigures = rarePeak.readAllStandardOutput().trimmed().split(' ');
    if (rareFigures.size() >= 3 && quickFigures.at(2).toLongLong() > rareFigures.at(2).toLongLong()) {
      const qint64 rareAdded = rareFigures.at(1).toLongLong() - rareFigures.at(0).toLongLong();
      m.kept = double(quickFigures.at(1).toLongLong() - quickFigures.at(0).toLongLong() - rareAdded) /
                           double(quickFigures.at(2).toLongLong() - rareFigures.at(2).toLongLong());
      std::printf("quick search \"%s\": %lld returns, %s bytes added to the peak; kept a return beyond that: %.0f bytes\n",
                  qPrintable(rare), rareFigures.at(2).toLongLong(), qPrintable(groupedBytes(rareAdded)),
                  m.kept);
    }
  }
  return m;
}

// ---- keyness and clusters

// The word-list files of the two halves, written as the word list saves
// them with only its frequency column.
bool writeHalfWordLists(const QStringList &paths, const QString &folder) {
  static const Tokeniser tokeniser;
  const qsizetype half = paths.size() / 2;
  for (int part = 0; part < 2; ++part) {
    const QString name = QDir(folder).filePath(part == 0 ? QStringLiteral("half1.lst") : QStringLiteral("half2.lst"));
    if (QFileInfo::exists(name))
      continue;
    std::unordered_map<std::string, qint64> counts;
    std::vector<std::string> order;
    for (const QString &path : part == 0 ? paths.mid(0, half) : paths.mid(half)) {
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly))
        continue;
      tokeniser.tokens(f.readAll(), [&](const char *t, int n) {
        auto [it, fresh] = counts.try_emplace(std::string(t, size_t(n)), 0);
        if (fresh)
          order.push_back(it->first);
        ++it->second;
      });
    }
    QByteArray out("; Word Frequency\r\n;\r\n");
    for (const std::string &w : order)
      out += QByteArray::fromStdString(w) + '\t' + QByteArray::number(counts[w]) + "\r\n";
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
      return false;
  }
  return true;
}

QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ours: both files read as the keyness window reads them, then compared.
qsizetype keynessOfHalves(const QString &folder) {
  const KeynessInput target = readKeynessList(fileBytes(QDir(folder).filePath(QStringLiteral("half1.lst"))), QStringLiteral(";"));
  const KeynessInput reference =
      readKeynessList(fileBytes(QDir(folder).filePath(QStringLiteral("half2.lst"))), QStringLiteral(";"));
  return buildKeynessList(target.rows, reference.rows).rows.size();
}

// The peer: lines split at TABs, a std::unordered_map join, the same five
// cells a row as strings.
qsizetype hashJoinOfHalves(const QString &folder) {
  struct Entry {
    std::string word, frequency;
  };
  const auto read = [](const QString &path) {
    std::vector<Entry> rows;
    const QByteArray bytes = fileBytes(path);
    for (const QByteArray &raw : bytes.split('\n')) {
      QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
      if (line.isEmpty() || line.startsWith(';'))
        continue;
      const qsizetype tab = line.indexOf('\t');
      rows.push_back({line.left(tab < 0 ? line.size() : tab).toStdString(),
                      tab < 0 ? std::string() : line.mid(tab + 1).toStdString()});
    }
    return rows;
  };
  const std::vector<Entry> target = read(QDir(folder).filePath(QStringLiteral("half1.lst")));
  const std::vector<Entry> reference = read(QDir(folder).filePath(QStringLiteral("half2.lst")));
  std::unordered_map<std::string, size_t> first;
  for (size_t i = 0; i < reference.size(); ++i)
    first.try_emplace(reference[i].word, i);
  std::unordered_set<std::string> inTarget;
  std::vector<std::array<std::string, 5>> out;
  const auto diff = [](const std::string &a, const std::string &b) {
    return std::to_string(std::strtod(a.c_str(), nullptr) - std::strtod(b.c_str(), nullptr));
  };
  for (const Entry &t : target) {
    inTarget.insert(t.word);
    if (auto it = first.find(t.word); it != first.end()) {
      const std::string &r = reference[it->second].frequency;
      out.push_back({t.word, t.frequency, r, diff(t.frequency, r), diff(r, t.frequency)});
    }
  }
  for (const Entry &t : target)
    if (!first.count(t.word))
      out.push_back({t.word, t.frequency, "0", diff(t.frequency, "0"), diff("0", t.frequency)});
  for (const Entry &r : reference)
    if (!inTarget.count(r.word))
      out.push_back({r.word, "0", r.frequency, diff("0", r.frequency), diff(r.frequency, "0")});
  return qsizetype(out.size());
}

// Every text's buffer as the cluster build prepares it.
QList<QByteArray> clusterInput(const QStringList &paths) {
  QList<QByteArray> buffers;
  for (const QString &path : paths) {
    QByteArray b = plainTextBuffer(fileBytes(path));
    prepareClusterBuffer(b, false, {}, {});
    buffers << b;
  }
  return buffers;
}

struct ClusterFigures {
  qint64 rows = 0, clusters = 0;
};

// Ours: cut and count, the rows in list order, the frequency list.
ClusterFigures clustersOfCorpus(const QList<QByteArray> &buffers) {
  const auto build = clusterBuffers(buffers, 3, 40);
  ClusterRows rows;
  rows.setBuild(build, false);
  ClusterFigures f;
  f.rows = rows.size();
  f.clusters = clusterFrequencies(rows, 0).size();
  return f;
}

// The peer: the same bytes split at blanks, three words joined, a
// std::unordered_map count with Windows-1252 letters folded.
ClusterFigures hashClusterCount(const QList<QByteArray> &buffers) {
  static const Tokeniser tokeniser;
  std::unordered_map<std::string, qint64> counts;
  ClusterFigures f;
  for (const QByteArray &b : buffers) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : b) {
      if (c == ' ') {
        if (!word.empty())
          words.push_back(std::move(word));
        word.clear();
      } else {
        word += char(tokeniser.fold[uchar(c)]);
      }
    }
    if (!word.empty())
      words.push_back(std::move(word));
    for (size_t i = 0; i + 3 <= words.size(); ++i) {
      ++counts[words[i] + ' ' + words[i + 1] + ' ' + words[i + 2]];
      ++f.rows;
    }
  }
  f.clusters = qint64(counts.size());
  return f;
}

// In a process of its own: the peak of one cluster build with its list
// order and frequency list.
int measureClusterPeak(const QString &folder) {
  const QStringList paths = textPaths(loadCorpus(folder));
  const QList<QByteArray> buffers = clusterInput(paths);
  const qint64 before = peakResidentBytes();
  const ClusterFigures f = clustersOfCorpus(buffers);
  std::printf("%lld %lld %lld\n", static_cast<long long>(before), static_cast<long long>(peakResidentBytes()),
              static_cast<long long>(f.rows));
  return 0;
}

// The keyness and cluster measures, side by side with their peers.
void runKeynessAndClusterBench(const QString &folder, const QStringList &paths, qint64 bytes, int rounds) {
  if (!writeHalfWordLists(paths, folder)) {
    std::fprintf(stderr, "cannot write the word lists of the halves\n");
    return;
  }
  const QList<QByteArray> buffers = clusterInput(paths);
  const qsizetype keynessRows = keynessOfHalves(folder);
  const qsizetype joinRows = hashJoinOfHalves(folder);
  const ClusterFigures ours = clustersOfCorpus(buffers);
  const ClusterFigures peer = hashClusterCount(buffers);
  std::printf("keyness of the halves' word lists: %lld rows; hash join: %lld rows\n",
              static_cast<long long>(keynessRows), static_cast<long long>(joinRows));
  std::printf("3-word clusters, context 40: %lld rows, %lld clusters; hash count: %lld sequences, %lld distinct%s\n",
              static_cast<long long>(ours.rows), static_cast<long long>(ours.clusters),
              static_cast<long long>(peer.rows), static_cast<long long>(peer.clusters),
              ours.rows == peer.rows && ours.clusters == peer.clusters ? " (equal)" : " (DIFFERENT)");
  std::fflush(stdout);
  const QString kn = QStringLiteral("keyness of halves");
  const QString join = QStringLiteral("hash join of halves");
  const QString cl = QStringLiteral("3-word clusters + frequencies");
  const QString hc = QStringLiteral("hash count of 3-word sequences");
  // Two sets of rounds: the gigabyte the clusters take and give back
  // would otherwise fall on whichever list comparison runs after them.
  vh::bench::Rounds k;
  k.add(kn, [&] { keynessOfHalves(folder); });
  k.add(join, [&] { hashJoinOfHalves(folder); });
  k.run(rounds);
  k.printTimes();
  k.printRatio(kn, join);
  vh::bench::Rounds r;
  r.add(cl, [&] { clustersOfCorpus(buffers); });
  r.add(hc, [&] { hashClusterCount(buffers); });
  r.run(rounds);
  r.printTimes();
  r.printRatio(cl, hc);
  QProcess peak;
  peak.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-clusters"), folder});
  peak.waitForFinished(1800000);
  const QList<QByteArray> figures = peak.readAllStandardOutput().trimmed().split(' ');
  if (figures.size() >= 2)
    std::printf("cluster peak resident memory: %s bytes before, %s after (%.2f x the corpus; the texts held as "
                "buffers before count in both)\n",
                qPrintable(groupedBytes(figures.at(0).toLongLong())), qPrintable(groupedBytes(figures.at(1).toLongLong())),
                double(figures.at(1).toLongLong()) / double(bytes));
  std::printf("goals: keyness/hash-join <= 1.0, clusters/hash-count <= 1.5 (memory under 3 x the corpus)\n");
  std::printf("ratio keyness/hash-join %.2f\n", k.ratio(kn, join));
  std::printf("ratio keyness/hash-join-cpu %.2f\n", k.cpuRatio(kn, join));
  std::printf("ratio clusters/hash-count %.2f\n", r.ratio(cl, hc));
  std::printf("ratio clusters/hash-count-cpu %.2f\n", r.cpuRatio(cl, hc));
}

QString groupedBytes(qint64 v) {
  QString s = QString::number(v);
  for (qsizetype at = s.size() - 3; at > 0; at -= 3)
    s.insert(at, u',');
  return s;
}

}  // namespace

// The word list beside the hash-map count, one copy for the full run and
// for --wordlist: were they two, an edit to one would leave --wordlist
// measuring something the full run no longer does.
struct WordListContest {
  WordListContest(const SearchCorpus &corpus, const QStringList &paths, int texts, qint64 bytes)
      : corpus(corpus), paths(paths), texts(texts), bytes(bytes) {}
  const SearchCorpus &corpus;  // the first `texts` texts checked
  const QStringList &paths;    // those texts
  const int texts;
  const qint64 bytes;
  WordListBuild list;
  size_t types = 0;
  qint64 baseTokens = 0;
  WordListOutcome listed;
  const QString wl = QStringLiteral("word list");
  const QString hash = QStringLiteral("hash-map count");

  // One pass of each side for its figures (and to warm the page cache).
  void warm() {
    baseTokens = hashMapWordCount(paths, types);
    listed = list.run(corpus, wordListOptions());
  }
  void printFigures() const {
    std::printf("word list over the first %d texts (%s bytes, kept under the 256,000-row limit): "
                "%lld types, %lld tokens%s\n",
                texts, qPrintable(groupedBytes(bytes)), static_cast<long long>(listed.typeCount),
                static_cast<long long>(listed.tokenTotal), listed.limitReached ? " (LIMIT REACHED)" : "");
    std::printf("hash-map count, same tokens: %zu types, %lld tokens\n", types, static_cast<long long>(baseTokens));
  }
  void addTo(vh::bench::Rounds &r) {
    r.add(wl, [this] { list.run(corpus, wordListOptions()); });
    r.add(hash, [this] { hashMapWordCount(paths, types); });
  }
  void printRatios(const vh::bench::Rounds &r) const {
    std::printf("ratio wordlist/hash %.2f\n", r.ratio(wl, hash));
    std::printf("ratio wordlist/hash-cpu %.2f\n", r.cpuRatio(wl, hash));
  }
};

constexpr const char *kUsage =
    "usage: corpus_bench [--rounds N] [--word W] [--rare W] [--concord W]\n"
    "                    [--keyness-clusters | --no-keyness-clusters | --quick | --wordlist\n"
    "                     | --only search|rare|list|hash|concord|quick] [folder]\n";

int main(int argc, char **argv) {
  // The window's list needs the widgets; every other measure runs without.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--peak-quick-list") == 0) {
      QApplication widgets(argc, argv);
      const QStringList args = widgets.arguments();
      const qsizetype at = args.indexOf(QStringLiteral("--word"));
      return measureQuickListPeak(args.last(), at > 0 ? args.value(at + 1) : QStringLiteral("which"), args.at(i + 1));
    }
  QCoreApplication app(argc, argv);
  vh::bench::requirePeers({{"rg", "ripgrep"}, {"wc", "coreutils"}, {"zcat", "gzip"}});
  QString word = QStringLiteral("which");
  QString rare = QStringLiteral("aardvark");
  QString concordWord = QStringLiteral("the");
  bool concordPeakOnly = false;
  QString folder = QStringLiteral("/tmp/vh_corpus_bench");
  int rounds = 7;
  bool peakOnly = false;
  bool quickPeakOnly = false;
  bool quickOnly = false;  // --quick: the quick search beside rg -o and its memory alone
  bool wordListOnly = false;  // --wordlist: the word list beside the hash-map count alone
  bool keynessClustersOnly = false;  // --keyness-clusters: those measures alone
  bool withoutKeynessClusters = false;  // --no-keyness-clusters: every measure but those
  QString only;  // --only search|rare|list|hash: that contestant alone, for a profiler
  int peakTexts = 0;
  const QStringList args = app.arguments();
  // An option misspelt or short of its value is refused: taken as the
  // folder, it would have the corpus made in a folder of that name.
  auto refuse = [](const QString &why) {
    std::fprintf(stderr, "corpus_bench: %s\n%s", qPrintable(why), kUsage);
    return 2;
  };
  bool folderGiven = false;
  for (int i = 1; i < args.size(); ++i) {
    const QString &a = args.at(i);
    const bool takesValue = a == QLatin1String("--rounds") || a == QLatin1String("--word") ||
                            a == QLatin1String("--rare") || a == QLatin1String("--concord") ||
                            a == QLatin1String("--only") || a == QLatin1String("--peak") ||
                            a == QLatin1String("--peak-clusters");
    if (takesValue && i + 1 >= args.size()) return refuse(a + QStringLiteral(" needs a value"));
    if (a == QLatin1String("--rounds"))
      rounds = std::max(5, args.at(++i).toInt());
    else if (a == QLatin1String("--word"))
      word = args.at(++i);
    else if (a == QLatin1String("--rare"))
      rare = args.at(++i);
    else if (a == QLatin1String("--concord"))
      concordWord = args.at(++i);
    else if (a == QLatin1String("--peak-concord"))
      concordPeakOnly = true;
    else if (a == QLatin1String("--only"))
      only = args.at(++i);
    else if (a == QLatin1String("--peak")) {
      peakOnly = true;
      peakTexts = args.at(++i).toInt();
    } else if (a == QLatin1String("--peak-quick")) {
      quickPeakOnly = true;
    } else if (a == QLatin1String("--quick")) {
      quickOnly = true;
    } else if (a == QLatin1String("--wordlist")) {
      wordListOnly = true;
    } else if (a == QLatin1String("--peak-clusters")) {
      return measureClusterPeak(args.at(++i));
    } else if (a == QLatin1String("--keyness-clusters")) {
      keynessClustersOnly = true;
    } else if (a == QLatin1String("--no-keyness-clusters")) {
      withoutKeynessClusters = true;
    } else if (a.startsWith(QLatin1Char('-'))) {
      return refuse(QStringLiteral("unknown option ") + a);
    } else if (folderGiven) {
      return refuse(QStringLiteral("one folder at most: ") + a);
    } else {
      folder = a;
      folderGiven = true;
    }
  }
  if (!only.isEmpty() && !QStringList{QStringLiteral("search"), QStringLiteral("rare"), QStringLiteral("list"),
                                       QStringLiteral("hash"), QStringLiteral("concord"), QStringLiteral("quick")}
                             .contains(only))
    return refuse(QStringLiteral("--only takes search, rare, list, hash, concord or quick, not ") + only);
  // Each of these picks what the run measures; taken together, all but one
  // would be dropped without a word.
  if (int(quickOnly) + int(wordListOnly) + int(keynessClustersOnly) + int(!only.isEmpty()) > 1) {
    std::fprintf(stderr, "corpus_bench: --quick, --wordlist, --keyness-clusters and --only each choose what "
                         "runs; give one of them\n");
    return 2;
  }
  if (quickPeakOnly)
    return measureQuickPeak(folder, word);
  if (concordPeakOnly)
    return measureConcordancePeak(folder, concordWord);
  if (peakOnly)
    return measurePeak(folder, word, peakTexts);

  AnswerYes answers;
  vh::setPromptInterceptor(&answers);
  if (!buildCorpus(folder)) {
    std::fprintf(stderr, "corpus_bench: no corpus in %s\n", qPrintable(folder));
    return 2;
  }
  const SearchCorpus corpus = loadCorpus(folder);
  const QStringList paths = textPaths(corpus);
  qint64 bytes = 0;
  for (const QString &p : paths)
    bytes += QFileInfo(p).size();
  std::printf("corpus: %lld texts, %s bytes in %s\n", static_cast<long long>(paths.size()),
              qPrintable(groupedBytes(bytes)), qPrintable(folder));
  std::printf("machine: %d hardware threads, load average %s\n", QThread::idealThreadCount(),
              qPrintable(QString::fromLatin1([] {
                QFile f(QStringLiteral("/proc/loadavg"));
                return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
              }())));

  if (quickOnly) {
    QuickSearch quick;
    const QuickOutcome quickFound = quick.run(corpus, quickFor(word));
    std::printf("quick search \"%s\" (whole word, ignoring case, flanks 32, collect): %lld rows in %d texts\n",
                qPrintable(word), static_cast<long long>(quickFound.rows.size()), quickFound.textsSearched);
    std::printf("rg -o -i -F -w \"%s\" | wc -l: %lld\n", qPrintable(word),
                static_cast<long long>(ripgrepOnly(word, folder)));
    const QString oursQuick = QStringLiteral("quick search ") + word;
    const QString rgo = QStringLiteral("rg -o ") + word + QStringLiteral(" | wc -l");
    vh::bench::Rounds r;
    r.add(oursQuick, [&] { quick.run(corpus, quickFor(word)); });
    r.add(rgo, [&] { ripgrepOnly(word, folder); });
    r.run(rounds);
    r.printTimes();
    r.printRatio(oursQuick, rgo);
    const QuickMemory quickMemory = measureQuickMemory(folder, word, rare, bytes);
    std::printf("ratio quick-frequent/rg-o %.2f\n", r.ratio(oursQuick, rgo));
    if (quickMemory.added > 0) std::printf("ratio quick-memory %.2f\n", quickMemory.added / 200);
    if (quickMemory.kept > 0) std::printf("ratio quick-search-memory %.2f\n", quickMemory.kept / 200);
    printQuickListMemory(folder, word, quickMemory.kept);
    vh::setPromptInterceptor(nullptr);
    return 0;
  }
  if (keynessClustersOnly) {
    runKeynessAndClusterBench(folder, paths, bytes, rounds);
    vh::setPromptInterceptor(nullptr);
    return 0;
  }
  const int listTexts = textsBelowRowLimit(paths);
  const SearchCorpus listCorpus = withTextsChecked(corpus, listTexts);
  if (!only.isEmpty()) {
    for (int i = 0; i < rounds; ++i) {
      QElapsedTimer t;
      t.start();
      const double cpu = vh::bench::cpuMs();
      if (only == QLatin1String("list")) {
        WordListBuild list;
        list.run(listCorpus, wordListOptions());
      } else if (only == QLatin1String("hash")) {
        size_t types = 0;
        hashMapWordCount(paths.mid(0, listTexts), types);
      } else if (only == QLatin1String("concord")) {
        ConcordanceBuild build;
        ConcordanceList lines;
        build.run(corpus, concordanceFor(concordWord), lines);
      } else if (only == QLatin1String("quick")) {
        QuickSearch quick;
        quick.run(corpus, quickFor(word));
      } else {
        AdvancedSearch search;
        search.run(corpus, searchFor(only == QLatin1String("rare") ? rare : word), {});
      }
      std::printf("%s: %.1f ms, processor %.1f ms\n", qPrintable(only), double(t.nsecsElapsed()) / 1e6,
                  vh::bench::cpuMs() - cpu);
    }
    return 0;
  }
  const QStringList listPaths = paths.mid(0, listTexts);
  qint64 listBytes = 0;
  for (const QString &p : listPaths)
    listBytes += QFileInfo(p).size();
  WordListContest wordList(listCorpus, listPaths, listTexts, listBytes);
  if (wordListOnly) {
    wordList.warm();
    wordList.printFigures();
    vh::bench::Rounds r;
    wordList.addTo(r);
    r.run(rounds);
    r.printTimes();
    r.printRatio(wordList.wl, wordList.hash);
    wordList.printRatios(r);
    vh::setPromptInterceptor(nullptr);
    return 0;
  }

  // One pass of each contestant for its figures (and to warm the page cache).
  wordList.warm();
  std::vector<std::string> kept;
  const qint64 memmemFinds = memmemSearch(paths, word.toLatin1(), kept);
  AdvancedSearch search;
  const SearchOutcome found = search.run(corpus, searchFor(word), {});
  const SearchOutcome foundRare = search.run(corpus, searchFor(rare), {});
  QuickSearch quick;
  const QuickOutcome quickFound = quick.run(corpus, quickFor(word));
  const qint64 rgOnly = ripgrepOnly(word, folder);
  const qint64 rgLines = ripgrepCount(word, folder);
  const qint64 rgRareLines = ripgrepCount(rare, folder);
  const bool haveRipgrep = rgOnly > 0;
  ConcordanceBuild concordance;
  ConcordanceList concordLines;
  const ConcordanceOutcome concorded = concordance.run(corpus, concordanceFor(concordWord), concordLines);
  const qint64 rgOffsets = ripgrepOffsets(concordWord, folder);

  std::printf("search \"%s\" (entire word, ignoring case): %lld finds in %d texts\n", qPrintable(word),
              static_cast<long long>(found.totalFinds), found.textsSearched);
  std::printf("rg -o -i -F -w \"%s\" | wc -l: %lld%s\n", qPrintable(word), static_cast<long long>(rgOnly),
              haveRipgrep ? "" : "  (rg failed: apt-get install ripgrep)");
  std::printf("quick search \"%s\" (whole word, ignoring case, flanks 32, collect): %lld rows in %d texts\n",
              qPrintable(word), static_cast<long long>(quickFound.rows.size()), quickFound.textsSearched);
  std::printf("rg -c -i -F -w \"%s\": %lld lines\n", qPrintable(word), static_cast<long long>(rgLines));
  std::printf("memmem \"%s\" anywhere, 40 bytes each side kept: %lld finds\n", qPrintable(word),
              static_cast<long long>(memmemFinds));
  std::printf("search \"%s\": %lld finds; rg -c: %lld lines\n", qPrintable(rare),
              static_cast<long long>(foundRare.totalFinds), static_cast<long long>(rgRareLines));
  wordList.printFigures();
  std::printf("concordance \"%s\" (input list, context 40, all texts): %lld lines in %d texts\n",
              qPrintable(concordWord), static_cast<long long>(concorded.lines), concorded.textsExamined);
  std::printf("rg -o -i -F -w -b \"%s\" | wc -l: %lld lines\n", qPrintable(concordWord),
              static_cast<long long>(rgOffsets));
  std::fflush(stdout);

  const QString ours = QStringLiteral("search ") + word;
  const QString rgo = QStringLiteral("rg -o ") + word + QStringLiteral(" | wc -l");
  const QString rgc = QStringLiteral("rg -c ") + word;
  const QString mm = QStringLiteral("memmem ") + word;
  const QString oursQuick = QStringLiteral("quick search ") + word;
  const QString oursRare = QStringLiteral("search ") + rare;
  const QString rgcRare = QStringLiteral("rg -c ") + rare;
  const QString read = QStringLiteral("read the texts");
  const QString oursConcord = QStringLiteral("concordance ") + concordWord;
  const QString rgb = QStringLiteral("rg -o -b ") + concordWord + QStringLiteral(" | wc -l");
  vh::bench::Rounds r;
  r.add(oursConcord, [&] { concordance.run(corpus, concordanceFor(concordWord), concordLines); });
  r.add(rgb, [&] { ripgrepOffsets(concordWord, folder); });
  r.add(ours, [&] { search.run(corpus, searchFor(word), {}); });
  r.add(rgo, [&] { ripgrepOnly(word, folder); });
  r.add(oursQuick, [&] { quick.run(corpus, quickFor(word)); });
  r.add(rgc, [&] { ripgrepCount(word, folder); });
  r.add(mm, [&] { memmemSearch(paths, word.toLatin1(), kept); });
  r.add(oursRare, [&] { search.run(corpus, searchFor(rare), {}); });
  r.add(rgcRare, [&] { ripgrepCount(rare, folder); });
  r.add(read, [&] { readTexts(paths); });
  wordList.addTo(r);
  r.run(rounds);
  r.printTimes();
  r.printRatio(ours, rgo);
  r.printRatio(oursQuick, rgo);
  r.printRatio(ours, rgc);
  r.printRatio(ours, mm);
  r.printRatio(oursRare, rgcRare);
  r.printRatio(oursRare, read);
  r.printRatio(wordList.wl, wordList.hash);
  r.printRatio(oursConcord, rgb);

  QProcess peak;
  peak.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--peak"), QString::number(listTexts), QStringLiteral("--word"), word, folder});
  peak.waitForFinished(600000);
  const QList<QByteArray> figures = peak.readAllStandardOutput().trimmed().split(' ');
  if (figures.size() >= 3) {
    const qint64 base = figures.at(0).toLongLong();
    const qint64 afterSearch = figures.at(1).toLongLong();
    const qint64 afterList = figures.at(2).toLongLong();
    std::printf("peak resident memory: %s bytes before, %s after the search (%.2f x the corpus's %s bytes), "
                "%s after the word list\n",
                qPrintable(groupedBytes(base)), qPrintable(groupedBytes(afterSearch)),
                double(afterSearch) / double(bytes), qPrintable(groupedBytes(bytes)),
                qPrintable(groupedBytes(afterList)));
  }
  const QuickMemory quickMemory = measureQuickMemory(folder, word, rare, bytes);
  QProcess concordPeak;
  concordPeak.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--peak-concord"), QStringLiteral("--concord"), concordWord, folder});
  concordPeak.waitForFinished(600000);
  const QList<QByteArray> concordFigures = concordPeak.readAllStandardOutput().trimmed().split(' ');
  if (concordFigures.size() >= 2)
    std::printf("concordance peak resident memory: %s bytes before, %s after (%.2f x the corpus)\n",
                qPrintable(groupedBytes(concordFigures.at(0).toLongLong())),
                qPrintable(groupedBytes(concordFigures.at(1).toLongLong())),
                double(concordFigures.at(1).toLongLong()) / double(bytes));
  std::printf("goals: quick-frequent/rg-o <= 1.0 (memory under 2 x the corpus), search-frequent/rg-o <= 1.0, search-rare/rg-c <= 2.0, wordlist/hash <= 0.5, concordance/rg-o-b <= 1.0 (memory under 2 x the corpus)\n");
  std::printf("ratio search-frequent/rg-o %.2f\n", r.ratio(ours, rgo));
  std::printf("ratio search-rare/rg-c %.2f\n", r.ratio(oursRare, rgcRare));
  std::printf("ratio quick-frequent/rg-o %.2f\n", r.ratio(oursQuick, rgo));
  wordList.printRatios(r);
  std::printf("ratio concordance/rg-o-b %.2f\n", r.ratio(oursConcord, rgb));
  if (quickMemory.added > 0) std::printf("ratio quick-memory %.2f\n", quickMemory.added / 200);
  if (quickMemory.kept > 0) std::printf("ratio quick-search-memory %.2f\n", quickMemory.kept / 200);
  printQuickListMemory(folder, word, quickMemory.kept);
  if (!withoutKeynessClusters)
    runKeynessAndClusterBench(folder, paths, bytes, rounds);
  vh::setPromptInterceptor(nullptr);
  return 0;
}
