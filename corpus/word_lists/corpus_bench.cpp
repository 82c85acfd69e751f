// The corpus program against the tools a user would compare it with, on
// about 100 MB of real English text (the GCIDE dictionary of the Debian
// package dict-gcide, stripped of its markup) in a thousand plain texts
// with a dataset over them:
//   - an advanced search for a frequent word, ignoring case, 4 words of
//     context each side, beside `rg -c -i` over the same files;
//   - a word list over all texts beside a plain hash-map word count.
// Usage: corpus_bench [word] [folder]; needs dict-gcide and ripgrep.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <string>
#include <unordered_map>

#include "common/platform/system/message_box.h"
#include "corpus/search/advanced_search.h"
#include "common/datasets/dataset.h"
#include "corpus/word_lists/word_list_build.h"

namespace {

using namespace vh::corpus;

constexpr int kFiles = 1000;
constexpr qsizetype kTargetBytes = 100 * 1024 * 1024 + 1;

// Every question gets its first button; messages are printed.
class AnswerYes : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &r) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(r.text.left(120)));
    return r.buttons == vh::mb::YesNo ? vh::mb::Yes : vh::mb::Ok;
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
  dir.mkpath(QStringLiteral("."));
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
  const DatasetDocument doc = listDataset(QStringLiteral("bench"), names, QStringLiteral(";"));
  return writeDatasetFile(dir.filePath(QStringLiteral("bench.vhx")), serializeDataset(doc));
}

SearchCorpus loadCorpus(const QString &folder) {
  QFile f(QDir(folder).filePath(QStringLiteral("bench.vhx")));
  f.open(QIODevice::ReadOnly);
  const DatasetContent content = parseDataset(f.readAll(), QStringLiteral(";"), QDir(folder).filePath("DUMMY.RTF"));
  SearchCorpus c;
  for (const NodeRecord &r : content.nodes)
    c.nodes.append(r);
  c.datasetFolder = folder;
  c.textExtension = QString::fromLatin1(kNoEntry);
  return c;
}

// The baseline: whitespace-separated words, ASCII letters made small.
qint64 hashMapWordCount(const SearchCorpus &corpus, size_t &types) {
  std::unordered_map<std::string, qint64> counts;
  qint64 tokens = 0;
  for (const NodeRecord &r : corpus.nodes.records()) {
    QFile f(resolveListedPath(corpus.datasetFolder, r.FileName));
    if (!f.open(QIODevice::ReadOnly))
      continue;
    const QByteArray bytes = f.readAll();
    std::string word;
    for (const char c : bytes) {
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
        if (!word.empty()) {
          ++counts[word];
          ++tokens;
          word.clear();
        }
      } else {
        word += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
      }
    }
    if (!word.empty()) {
      ++counts[word];
      ++tokens;
    }
  }
  types = counts.size();
  return tokens;
}

qint64 corpusBytes(const QString &folder) {
  qint64 total = 0;
  for (const QFileInfo &fi : QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
    total += fi.size();
  return total;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString word = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("which");
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp/vh_corpus_bench");
  AnswerYes answers;
  vh::setPromptInterceptor(&answers);

  if (!buildCorpus(folder))
    return 1;
  const SearchCorpus corpus = loadCorpus(folder);
  const qint64 bytes = corpusBytes(folder);
  std::printf("corpus: %d texts, %.1f MB in %s\n", corpus.nodes.count() - 1, double(bytes) / 1e6, qPrintable(folder));

  // Warm the page cache so every contestant reads from memory.
  size_t types = 0;
  hashMapWordCount(corpus, types);

  QElapsedTimer t;
  SearchParameters p;
  p.searchString1 = word;
  p.ignoreCase = 1;
  p.flankingWords = 4;
  p.searchRange = FromFirstFile;
  AdvancedSearch search;
  t.start();
  const SearchOutcome found = search.run(corpus, p, {});
  const double searchMs = double(t.nsecsElapsed()) / 1e6;

  QProcess rg;
  QStringList files;
  for (int i = 2; i <= corpus.nodes.count(); ++i)
    files << resolveListedPath(folder, corpus.nodes.at(i).FileName);
  t.start();
  rg.start(QStringLiteral("rg"), QStringList{QStringLiteral("-c"), QStringLiteral("-i"), word, folder});
  rg.waitForFinished(600000);
  const double rgMs = double(t.nsecsElapsed()) / 1e6;
  qint64 rgLines = 0;
  for (const QByteArray &line : rg.readAllStandardOutput().split('\n'))
    rgLines += line.mid(line.lastIndexOf(':') + 1).toLongLong();

  WordListOptions wl;
  wl.scope = 2;
  WordListBuild list;
  t.start();
  const WordListOutcome listed = list.run(corpus, wl);
  const double listMs = double(t.nsecsElapsed()) / 1e6;

  t.start();
  const qint64 baseTokens = hashMapWordCount(corpus, types);
  const double baseMs = double(t.nsecsElapsed()) / 1e6;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMb = double(usage.ru_maxrss) / 1024.0;

  std::printf("advanced search \"%s\": %lld finds in %d texts, %.0f ms\n", qPrintable(word),
              static_cast<long long>(found.totalFinds), found.textsSearched, searchMs);
  std::printf("rg -c -i \"%s\": %lld lines, %.0f ms%s\n", qPrintable(word), static_cast<long long>(rgLines), rgMs,
              rg.exitStatus() == QProcess::NormalExit ? "" : " (rg failed; apt-get install ripgrep)");
  std::printf("word list: %lld types, %lld tokens, %.0f ms\n", static_cast<long long>(listed.typeCount),
              static_cast<long long>(listed.tokenTotal), listMs);
  std::printf("hash-map baseline: %zu types, %lld tokens, %.0f ms\n", types, static_cast<long long>(baseTokens), baseMs);
  std::printf("search / rg         = %.2f (goal <= 2)\n", searchMs / rgMs);
  std::printf("word list / base    = %.2f (goal <= 1.5)\n", listMs / baseMs);
  std::printf("peak memory         = %.0f MB, %.2f x corpus (goal < 2)\n", peakMb, peakMb * 1e6 / 1048576.0 * 1048576.0 / double(bytes));
  vh::setPromptInterceptor(nullptr);
  return 0;
}
