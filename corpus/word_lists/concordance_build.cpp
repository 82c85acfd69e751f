#include "corpus/word_lists/concordance_build.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "common/core/text_helpers.h"
#include "common/datasets/dataset.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/markup_codes.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/text_pipeline.h"
#include "corpus/search/word_delimiters.h"
#include "corpus/word_lists/word_list_build.h"

namespace vh::corpus {

namespace {
const QString kConcordCrLf = QStringLiteral("\r\n");

struct UpperTable {
  std::array<unsigned char, 256> to{};
  UpperTable() {
    for (int b = 0; b < 256; ++b) to[size_t(b)] = uchar(b);
    for (int b = 'a'; b <= 'z'; ++b) to[size_t(b)] = uchar(b - 32);
    for (int b = 0xE0; b <= 0xFE; ++b)
      if (b != 0xF7) to[size_t(b)] = uchar(b - 32);
    to[0x9A] = 0x8A;
    to[0x9C] = 0x8C;
    to[0x9E] = 0x8E;
    to[0xFF] = 0x9F;
  }
};
const UpperTable kUpper;

// The flank bytes as text, each run of blanks one blank (nothing trimmed).
QString collapsedFlank(const char *data, qsizetype size) {
  QByteArray out;
  out.reserve(size);
  bool blank = false;
  for (qsizetype i = 0; i < size; ++i) {
    const char c = data[i];
    if (c == ' ') {
      if (!blank) out += ' ';
      blank = true;
    } else {
      out += c;
      blank = false;
    }
  }
  return fromAnsi(out);
}

}  // namespace

unsigned char upperAnsi(unsigned char b) { return kUpper.to[b]; }

std::optional<qint64> parseConcordanceLocation(const QString &cell) {
  const QString t = cell.trimmed();
  if (t.isEmpty() || t.size() > 18) return std::nullopt;
  qint64 v = 0;
  for (const QChar ch : t) {
    if (ch < u'0' || ch > u'9') return std::nullopt;
    v = v * 10 + (ch.unicode() - u'0');
  }
  return v;
}


QStringList concordanceTitles() {
  return {QStringLiteral("Left flank"), QStringLiteral("Word"),      QStringLiteral("Right flank"),
          QStringLiteral("Location"),   QStringLiteral("File name"), QStringLiteral("Node label")};
}

// ---- the list

QString ConcordanceList::flank(const Line &line, bool left) const {
  const QByteArray &b = texts_.at(line.text).buffer;
  const qint64 last = b.size() - 1;
  const qint64 c = std::max(0, contextSize);
  if (left) {
    const qint64 s = line.position > c ? line.position - c : 0;
    return collapsedFlank(b.constData() + s, std::max<qint64>(0, line.position - s));
  }
  const qint64 from = line.position + line.length;
  const qint64 to = std::min(last, line.position + line.length + c);
  if (from > to) return QString();
  return collapsedFlank(b.constData() + from, to - from + 1);
}

QString ConcordanceList::cell(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column > 5) return QString();
  const Line &l = lines_[size_t(row)];
  if (l.text < 0) return loaded_[size_t(l.position)].value(column);
  const ConcordanceText &t = texts_.at(l.text);
  switch (column) {
    case LeftFlank: return flank(l, true);
    case Word: return fromAnsi(t.buffer.constData() + l.position, l.length);
    case RightFlank: return flank(l, false);
    case Location: return QString::number(l.position);
    case FileName: return t.fileName;
    default: return t.label;
  }
}

QStringList ConcordanceList::rowCells(int row) const {
  QStringList cells;
  for (int c = 0; c < 6; ++c) cells << cell(row, c);
  return cells;
}

bool ConcordanceList::checked(int row) const {
  return row >= 0 && row < rowCount() && lines_[size_t(row)].checked;
}

void ConcordanceList::setChecked(int row, bool on) {
  if (row >= 0 && row < rowCount()) lines_[size_t(row)].checked = on;
}

void ConcordanceList::setAllChecked(bool on) {
  for (Line &l : lines_) l.checked = on;
}

int ConcordanceList::checkedCount() const {
  return int(std::count_if(lines_.begin(), lines_.end(), [](const Line &l) { return l.checked; }));
}

std::optional<qint64> ConcordanceList::position(int row) const {
  if (row < 0 || row >= rowCount()) return std::nullopt;
  const Line &l = lines_[size_t(row)];
  if (l.text >= 0) return l.position;
  return parseConcordanceLocation(loaded_[size_t(l.position)].value(Location));
}

int ConcordanceList::node(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  const Line &l = lines_[size_t(row)];
  return l.text >= 0 ? texts_.at(l.text).node : 0;
}

int ConcordanceList::addText(ConcordanceText text) {
  texts_.append(std::move(text));
  return int(texts_.size()) - 1;
}

void ConcordanceList::addLine(int text, qint64 position, int length) {
  lines_.push_back({text, length, position, false});
}

void ConcordanceList::addLoadedRow(QStringList cells) {
  while (cells.size() < 6) cells << QString();
  if (cells.size() > 6) cells = cells.mid(0, 6);
  loaded_.push_back(std::move(cells));
  lines_.push_back({-1, 0, qint64(loaded_.size()) - 1, false});
}

void ConcordanceList::clear() {
  lines_.clear();
  texts_.clear();
  loaded_.clear();
}

void ConcordanceList::sort(int column, bool descending) {
  if (rowCount() == 0 || column < 0 || column > 5) return;
  std::vector<size_t> order(lines_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  if (column == Location) {
    std::vector<qint64> keys(lines_.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = position(int(i)).value_or(-1);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return descending ? keys[a] > keys[b] : keys[a] < keys[b];
    });
  } else {
    // As the program's other lists sort their texts: in the user's
    // language, so that "über" stands with "Ufer", not after "zeta".
    const std::vector<qsizetype> textOrder =
        listTextOrder(qsizetype(lines_.size()), [this, column](qsizetype i) { return cell(int(i), column); }, descending);
    order.assign(textOrder.begin(), textOrder.end());
  }
  std::vector<Line> sorted;
  sorted.reserve(lines_.size());
  for (size_t i : order) sorted.push_back(lines_[i]);
  lines_ = std::move(sorted);
  lines_.front().checked = true;
}

int ConcordanceList::removeChecked(int *firstRemoved) {
  int first = -1;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].checked) {
      first = int(i);
      break;
    }
  if (firstRemoved) *firstRemoved = first;
  if (first < 0) return 0;
  const size_t before = lines_.size();
  lines_.erase(std::remove_if(lines_.begin(), lines_.end(), [](const Line &l) { return l.checked; }), lines_.end());
  return int(before - lines_.size());
}

int ConcordanceList::findInWord(const QString &text, int selectedRow) const {
  for (int r = std::max(0, selectedRow + 1); r < rowCount(); ++r)
    if (cell(r, Word).contains(text, Qt::CaseInsensitive)) return r;
  return -1;
}

// ---- cutting and filtering the words

void prepareConcordanceBuffer(QByteArray &buffer, const ConcordanceOptions &o) {
  if (o.removePunctuation) {
    PunctuationTables tables;
    tables.build(o.punctuationToSpaces, o.punctuationToUnderscores);
    tables.convert(buffer);
  }
  char *d = buffer.data();
  const qsizetype n = buffer.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = d[i];
    if (c == '\r' || c == '\n' || c == '\f' || c == '\t') d[i] = ' ';
  }
}

ConcordanceFilter::ConcordanceFilter(const ConcordanceOptions &o)
    : useInput_(o.useInputWordList), ignoreNumerals_(o.ignoreNumerals) {
  if (useInput_) {
    for (const QString &entry : o.inputWords) {
      QByteArray b = ansiBytes(entry);
      if (b.isEmpty()) continue;
      for (char &c : b) c = char(kUpper.to[uchar(c)]);
      if (size_t(b.size()) >= inputLengths_.size()) inputLengths_.resize(size_t(b.size()) + 1, false);
      inputLengths_[size_t(b.size())] = true;
      inputUpper_.push_back(std::move(b));
    }
  } else if (o.useStopWordList && o.stopWords && !o.stopWords->words().isEmpty()) {
    stopWords_ = *o.stopWords;
  }
}

bool ConcordanceFilter::keeps(const char *word, int length) const {
  if (length <= 0 || (length == 1 && word[0] == '_')) return false;
  if (useInput_) {
    if (size_t(length) >= inputLengths_.size() || !inputLengths_[size_t(length)]) return false;
    for (const QByteArray &entry : inputUpper_) {
      if (entry.size() != length) continue;
      int i = 0;
      while (i < length && kUpper.to[uchar(word[i])] == uchar(entry[i])) ++i;
      if (i == length) return true;
    }
    return false;
  }
  if (stopWords_ && !stopWords_->passes(QByteArrayView(word, length)))
    return false;
  if (ignoreNumerals_ && word[0] >= '0' && word[0] <= '9') return false;
  return true;
}

qint64 scanConcordanceBuffer(const QByteArray &buffer, const ConcordanceFilter &filter,
                             std::vector<ConcordanceWord> &kept) {
  const char *d = buffer.constData();
  const qsizetype n = buffer.size();
  qint64 words = 0;
  qsizetype i = 0;
  // Every run of non-blank bytes is a word, the last one too when no blank
  // follows it.
  while (i < n) {
    while (i < n && d[i] == ' ') ++i;
    if (i >= n) break;
    const qsizetype start = i;
    const char *hit = static_cast<const char *>(std::memchr(d + i, ' ', size_t(n - i)));
    i = hit ? hit - d : n;
    ++words;
    const int length = int(std::min<qsizetype>(i - start, INT_MAX));
    if (filter.keeps(d + start, length)) kept.push_back({start, length});
  }
  return words;
}

// ---- the build

namespace {
struct ScannedText {
  bool ok = false;
  QString path;
  qint64 fileBytes = 0;
  bool noMarkupCodes = false;
  QByteArray buffer;
  qint64 words = 0;
  std::vector<ConcordanceWord> kept;
};

void scanText(const PlannedText &pl, const QString &datasetFolder, const ConcordanceOptions &o,
              const ConcordanceFilter &filter, ScannedText &out) {
  out.path = pl.chosen ? pl.fileName : resolveListedPath(datasetFolder, pl.fileName);
  out.fileBytes = QFileInfo(out.path).size();
  LoadedText loaded = loadTextBuffer(out.path, pl.format);
  if (!loaded.ok) return;
  out.ok = true;
  if (o.comments.checkCommentCodes || o.comments.checkCommentLines) {
    if (hasCommentCode(fromAnsi(loaded.buffer), o.comments)) {
      Strings strings;
      strings.buildCharacterTables(o.delimiters);
      strings.setCommentSettings(o.comments);
      strings.setBuffer(loaded.buffer);
      strings.removeCommentedText();
      loaded.buffer = strings.textBuffer();
    } else {
      out.noMarkupCodes = true;
    }
  }
  prepareConcordanceBuffer(loaded.buffer, o);
  out.words = scanConcordanceBuffer(loaded.buffer, filter, out.kept);
  // A text without lines need not be kept.
  if (!out.kept.empty()) out.buffer = std::move(loaded.buffer);
}
}  // namespace

namespace {
bool hasTextNodeFrom(const SearchCorpus &corpus, int scope) {
  const NodeTable &nodes = corpus.nodes;
  const int count = nodes.count();
  if (count < 1) return false;
  const int current = std::clamp(corpus.selectedNode, 1, count);
  for (int n = (scope == 2 || scope == 4) ? 1 : current; n <= count; ++n)
    if (isTextDocumentName(nodes.at(n).FileName, corpus.textExtension)) return true;
  return false;
}
}  // namespace

ConcordanceOutcome ConcordanceBuild::run(const SearchCorpus &corpus, const ConcordanceOptions &o,
                                         ConcordanceList &list) {
  ConcordanceOutcome out;
  if (running_) {
    requestStop();
    return out;
  }
  list.clear();
  list.contextSize = std::max(0, o.contextSize);
  const int scope = o.scope >= 0 && o.scope <= 4 ? o.scope : 3;
  out.scopeText = wordListScopeText(scope);
  out.startNode = corpus.selectedNode;
  const QList<PlannedText> plan = planCorpusTexts(corpus, scope, false, {});
  // Without a text node to start from the build ends at once; with one it
  // runs, and reports its texts, even when every node is then passed over
  // (the current node a placeholder, no node ticked).
  if (plan.isEmpty() && !hasTextNodeFrom(corpus, scope)) return out;
  running_ = true;
  stopRequested_ = false;
  out.started = true;
  struct Unset {
    bool &flag;
    ~Unset() { flag = false; }
  } unset{running_};

  const ConcordanceFilter filter(o);
  QElapsedTimer clock;
  clock.start();
  QElapsedTimer sinceYield;
  sinceYield.start();
  const auto yieldNow = [&] {
    if (sinceYield.elapsed() >= o.yieldIntervalMs) {
      sinceYield.restart();
      QCoreApplication::processEvents();
    }
    return stopRequested_;
  };
  const int count = int(plan.size());
  const auto onWorker = [&](int k) { return plan.at(k).format == textformat::Plain; };
  const auto makeWork = [&]() -> OrderedPipeline<ScannedText>::Work {
    return [&](int k, ScannedText &result, const std::atomic<bool> &) {
      scanText(plan.at(k), corpus.datasetFolder, o, filter, result);
    };
  };
  OrderedPipeline<ScannedText> pipeline(count, onWorker, makeWork);
  for (int k = 0; k < count && !stopRequested_; ++k) {
    ScannedText text;
    const auto taken = pipeline.take(k, text, o.yieldIntervalMs, yieldNow);
    if (taken == OrderedPipeline<ScannedText>::Taken::Stopped) break;
    if (taken == OrderedPipeline<ScannedText>::Taken::ForCaller) scanText(plan.at(k), corpus.datasetFolder, o, filter, text);
    const PlannedText &pl = plan.at(k);
    if (o.textStarted) o.textStarted(k + 1, count, pl.n, pl.fileName.trimmed(), text.fileBytes);
    if (!text.ok) {
      // Skipped and named in the statistics; never listed under another name.
      out.unreadableFiles << pl.fileName.trimmed();
      continue;
    }
    ++out.textsExamined;
    out.examinedFiles += pl.fileName.trimmed() + kConcordCrLf;
    if (text.noMarkupCodes && o.noMarkupCodes) o.noMarkupCodes();
    out.wordTotal += text.words;
    if (o.textCounted) o.textCounted(text.words, out.wordTotal);
    if (!text.kept.empty()) {
      const int t = list.addText({pl.n, pl.fileName, pl.label.trimmed(), std::move(text.buffer)});
      for (const ConcordanceWord &w : text.kept) {
        if (list.rowCount() >= o.rowLimit) {
          out.limitReached = true;
          stopRequested_ = true;
          if (o.limitReached) o.limitReached();
          break;
        }
        list.addLine(t, w.position, w.length);
        out.longestWord = std::max(out.longestWord, w.length);
        out.shortestWord = std::min(out.shortestWord, w.length);
        out.lengthSum += w.length;
        ++out.lines;
      }
    }
    yieldNow();
  }
  out.stopped = stopRequested_;
  out.elapsedSeconds = double(clock.elapsed()) / 1000.0;
  return out;
}

QString concordanceStatisticsText(const ConcordanceOutcome &o, bool inputListUsed, const QStringList &inputWords) {
  const QString &n = kConcordCrLf;
  QString s = n;
  s += QStringLiteral("All words (tokens)       ") + groupedNumber(o.lines) + n + n;
  const qint64 average = o.lines > 0 ? qint64(std::nearbyint(double(o.lengthSum) / double(o.lines))) : 0;
  s += QStringLiteral("Maximum word length      ") + QString::number(o.longestWord) + n;
  s += QStringLiteral("Minimum word length      ") + QString::number(o.shortestWord) + n;
  s += QStringLiteral("Average word length      ") + QString::number(average) + n;
  s += n + QStringLiteral("No. of files examined    ") + QString::number(o.textsExamined) + n + n;
  s += o.examinedFiles + n + n;
  if (!o.unreadableFiles.isEmpty()) {
    s += QStringLiteral("Files that could not be loaded (skipped):") + n;
    for (const QString &f : o.unreadableFiles) s += f + n;
    s += n;
  }
  s += QStringLiteral("Input word list: ") + n + n;
  if (inputListUsed) {
    for (const QString &w : inputWords)
      if (!w.isEmpty()) s += w + n;
  } else {
    s += QStringLiteral("(no list used)");
  }
  s += n + n;
  s += QStringLiteral("Time taken for count     ") + WordListBuild::timeText(o.elapsedSeconds) + n;
  return s;
}

}  // namespace vh::corpus
