#include "text_tool/analysis/word_count.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <vector>

namespace vh::workbench {

namespace {

constexpr qint64 kYieldMs = 30;

bool isWordBreak(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

// Calls keepGoing when the time budget is spent; false once it says stop.
class Budget {
 public:
  explicit Budget(const KeepGoing &keepGoing, int ms = kYieldMs) : keepGoing_(keepGoing), ms_(ms) { timer_.start(); }
  bool ok() {
    if (!keepGoing_ || ++tick_ < 4096) return true;
    tick_ = 0;
    if (timer_.elapsed() < ms_) return true;
    timer_.restart();
    return keepGoing_();
  }

 private:
  const KeepGoing &keepGoing_;
  qint64 ms_;
  QElapsedTimer timer_;
  int tick_ = 0;
};

int compareWords(const QString &a, const QString &b, bool heedCase) {
  const int folded = QString::compare(a, b, Qt::CaseInsensitive);
  if (folded != 0 || !heedCase) return folded;
  // Case variants of one word: identical tokens stay together.
  return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

QString paddedCount(qint64 count) { return QStringLiteral("%1").arg(count, 4, 10, QLatin1Char('0')); }

WordListResult buildWordList(const QString &text, const WordListOptions &options, const KeepGoing &keepGoing) {
  WordListResult result;
  const QChar comment = options.commentMark.size() == 1 ? options.commentMark.front() : QChar();
  const bool comments = options.commentMark.size() == 1;
  std::vector<bool> punctuation(0x10000, false);
  if (!options.keepPunctuation)
    for (QChar c : options.punctuation) punctuation[c.unicode()] = true;
  QSet<QString> input, inputFolded, stop;
  for (const QString &w : options.inputWords) {
    input.insert(w);
    inputFolded.insert(w.toCaseFolded());
  }
  for (const QString &w : options.stopWords) stop.insert(w.toCaseFolded());
  const bool filtered = options.useInputWordList || options.useStopWordList;

  auto passes = [&](const QString &word, const QString &folded) {
    bool ok = true;
    if (options.useInputWordList) ok = options.heedCase ? input.contains(word) : inputFolded.contains(folded);
    if (options.useStopWordList && (!options.useInputWordList || ok)) ok = !stop.contains(folded);
    return ok;
  };

  // Keys are views: into the folded text for a word as it stands, into
  // kept strings for a word that lost punctuation.  With Heed case on the
  // key is the word itself, else its folded form; the first form met is
  // the one shown.
  QString folded = options.heedCase ? text : text.toCaseFolded();
  const bool foldedInPlace = folded.size() == text.size();
  std::deque<QString> kept;
  QHash<QStringView, WordListRow> counts;
  auto count = [&](QStringView word, QStringView key) {
    if (filtered && !passes(word.toString(), options.heedCase ? word.toString().toCaseFolded() : key.toString()))
      return;
    ++result.tokens;
    auto it = counts.find(key);
    if (it == counts.end()) it = counts.insert(key, WordListRow{word.toString(), 0});
    ++it->frequency;
  };
  const QChar *p = text.constData();
  qsizetype start = -1;  // of the pending word
  bool lostPunctuation = false;
  auto take = [&](qsizetype end) {
    if (start < 0) {
      lostPunctuation = false;
      return;
    }
    if (!lostPunctuation && foldedInPlace) {
      count(QStringView(text).mid(start, end - start), QStringView(folded).mid(start, end - start));
    } else {
      QString word;
      for (qsizetype k = start; k < end; ++k)
        if (!punctuation[p[k].unicode()]) word.append(p[k]);
      if (!word.isEmpty()) {
        kept.push_back(options.heedCase ? word : word.toCaseFolded());
        count(word, kept.back());
      }
    }
    start = -1;
    lostPunctuation = false;
  };

  Budget budget(keepGoing, options.yieldMs);
  const qsizetype n = text.size();
  qsizetype i = 0;
  for (; i < n; ++i) {
    const QChar c = p[i];
    if (comments && c == comment) {
      take(i);
      while (i < n && p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r') && p[i] != QLatin1Char('\f')) ++i;
      if (i >= n) break;
      continue;
    }
    if (isWordBreak(c)) {
      take(i);
    } else if (punctuation[c.unicode()]) {
      lostPunctuation = true;
    } else if (start < 0) {
      start = i;
    }
    if (options.position) *options.position = i + 1;
    if (!budget.ok()) {
      // A word cut short by Stop is not counted.
      result.stopped = true;
      break;
    }
  }
  if (!result.stopped) take(std::min(i, n));
  if (options.position) *options.position = result.stopped ? i + 1 : n;

  result.rows.reserve(counts.size());
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) result.rows.append(it.value());
  std::sort(result.rows.begin(), result.rows.end(), [&](const WordListRow &a, const WordListRow &b) {
    return compareWords(a.word, b.word, options.heedCase) < 0;
  });
  if (result.rows.size() > kWordListRowLimit) {
    result.rows.resize(kWordListRowLimit);
    result.limitReached = true;
  }
  result.types = result.rows.size();
  return result;
}

quint64 ClusterCount::hashAt(qsizetype at) const {
  quint64 h = 0;
  for (int k = 0; k < length_; ++k) h = (h ^ quint64(quint32(ids_[size_t(at + k)]))) * 0x9E3779B97F4A7C15ull;
  // The low bits pick the slot: fold the well-mixed high bits into them.
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 32);
}

bool ClusterCount::sameKey(qsizetype a, qsizetype b) const {
  return std::equal(ids_.begin() + a, ids_.begin() + a + length_, ids_.begin() + b);
}

void ClusterCount::grow() {
  const size_t size = slots_.empty() ? 1024 : slots_.size() * 2;
  std::vector<quint64> slots(size, 0);
  const size_t mask = size - 1;
  for (quint64 slot : slots_) {
    if (!slot) continue;
    const qsizetype index = qsizetype(quint32(slot)) - 1;
    size_t at = size_t(hashAt(entries_[size_t(index)].key)) & mask;
    while (slots[at]) at = (at + 1) & mask;
    slots[at] = slot;
  }
  slots_.swap(slots);
}

bool ClusterCount::addText(const QString &text, const KeepGoing &keepGoing) {
  // Each distinct word (without regard to case) gets a number once; a
  // cluster is counted by the numbers of its words.
  texts_.append(text);
  const QString &original = texts_.last();
  QString folded = original.toCaseFolded();
  const bool foldedInPlace = folded.size() == original.size();
  folded_.append(foldedInPlace ? folded : QString());
  const QString &keys = folded_.last();
  const int textIndex = int(texts_.size()) - 1;
  const qsizetype firstId = qsizetype(ids_.size());
  std::vector<qsizetype> starts, ends;
  const qsizetype n = original.size();
  for (qsizetype i = 0; i < n;) {
    while (i < n && isWordBreak(original[i])) ++i;
    const qsizetype start = i;
    while (i < n && !isWordBreak(original[i])) ++i;
    if (i == start) break;
    QStringView key;
    if (foldedInPlace) {
      key = QStringView(keys).mid(start, i - start);
    } else {
      kept_.push_back(QStringView(original).mid(start, i - start).toString().toCaseFolded());
      key = kept_.back();
    }
    auto it = wordIds_.find(key);
    if (it == wordIds_.end()) it = wordIds_.insert(key, int(wordIds_.size()));
    ids_.push_back(it.value());
    starts.push_back(start);
    ends.push_back(i);
  }
  const qsizetype words = qsizetype(ids_.size()) - firstId;
  words_ += words;
  Budget budget(keepGoing);
  for (qsizetype w = 0; w + length_ <= words; ++w) {
    // At most half the slots in use keeps the probe runs short.
    if ((entries_.size() + 1) * 2 > slots_.size()) grow();
    const qsizetype key = firstId + w;
    const quint64 h = hashAt(key);
    const quint64 tag = h & 0xFFFFFFFF00000000ull;
    const size_t mask = slots_.size() - 1;
    size_t at = size_t(h) & mask;
    Entry *e = nullptr;
    while (const quint64 slot = slots_[at]) {
      if ((slot & 0xFFFFFFFF00000000ull) == tag) {
        Entry &candidate = entries_[size_t(quint32(slot)) - 1];
        if (sameKey(candidate.key, key)) {
          e = &candidate;
          break;
        }
      }
      at = (at + 1) & mask;
    }
    if (!e) {
      entries_.push_back(Entry{0, key, 0, 0, 0});
      slots_[at] = tag | quint64(entries_.size());
      e = &entries_.back();
    }
    ++e->count;
    e->text = textIndex;
    e->start = starts[size_t(w)];
    e->end = ends[size_t(w + length_ - 1)];
    ++examined_;
    if (!budget.ok()) return false;
  }
  return true;
}

QString ClusterCount::formOf(const Entry &e) const {
  // The words from the text with one blank between them.
  const QString &t = texts_[e.text];
  QString form;
  form.reserve(e.end - e.start);
  qsizetype i = e.start;
  while (i < e.end) {
    const qsizetype s = i;
    while (i < e.end && !isWordBreak(t[i])) ++i;
    if (!form.isEmpty()) form.append(QLatin1Char(' '));
    form.append(QStringView(t).mid(s, i - s));
    while (i < e.end && isWordBreak(t[i])) ++i;
  }
  return form;
}

namespace {

// Compares two words as if a blank followed each: a word that begins
// another sorts before it exactly when a blank sorts before the longer
// word's next character.
int compareFollowedByBlank(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  if (const int c = a.first(n).compare(b.first(n))) return c;
  if (a.size() == b.size()) return 0;
  const char16_t next = a.size() < b.size() ? b[n].unicode() : a[n].unicode();
  const int blankFirst = next > u' ' ? -1 : 1;
  return a.size() < b.size() ? blankFirst : -blankFirst;
}

// Ranks of the words in one order: rank[id] is the place of word id.
template <typename Less>
std::vector<quint32> ranksOf(const std::vector<QStringView> &words, Less less) {
  std::vector<quint32> order(words.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = quint32(i);
  std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) { return less(words[a], words[b]); });
  std::vector<quint32> rank(words.size());
  for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = quint32(i);
  return rank;
}

}  // namespace

QList<ClusterRow> ClusterCount::byCluster() const {
  const std::vector<quint32> order = clusterOrder();
  QList<ClusterRow> rows;
  rows.reserve(qsizetype(order.size()));
  for (quint32 i : order) rows.append(ClusterRow{formOf(entries_[i]), entries_[i].count});
  return rows;
}

std::vector<quint32> ClusterCount::clusterOrder() const {
  // The folded cluster texts are the words joined by blanks.  Comparing
  // them equals comparing the word numbers place by place, a word before
  // the last ranked as if a blank followed it: no word holds a blank, so
  // two texts first differ inside the first word that differs or at the
  // blank after it.  Sorting by ranks spares building and comparing a
  // folded text per cluster.
  std::vector<QStringView> words(size_t(wordIds_.size()));
  for (auto it = wordIds_.cbegin(); it != wordIds_.cend(); ++it) words[size_t(it.value())] = it.key();
  const std::vector<quint32> lastRank =
      ranksOf(words, [](QStringView a, QStringView b) { return a.compare(b) < 0; });
  const std::vector<quint32> innerRank =
      length_ > 1 ? ranksOf(words, [](QStringView a, QStringView b) { return compareFollowedByBlank(a, b) < 0; })
                  : std::vector<quint32>();

  // Least significant place first, each pass a stable counting sort.
  std::vector<quint32> order(entries_.size()), next(entries_.size()), keys(entries_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = quint32(i);
  std::vector<size_t> starts(words.size() + 1);
  for (int place = length_ - 1; place >= 0; --place) {
    const std::vector<quint32> &rank = place == length_ - 1 ? lastRank : innerRank;
    std::fill(starts.begin(), starts.end(), 0);
    for (size_t i = 0; i < order.size(); ++i) {
      keys[i] = rank[size_t(ids_[size_t(entries_[order[i]].key + place)])];
      ++starts[keys[i] + 1];
    }
    for (size_t r = 1; r < starts.size(); ++r) starts[r] += starts[r - 1];
    for (size_t i = 0; i < order.size(); ++i) next[starts[keys[i]]++] = order[i];
    order.swap(next);
  }
  return order;
}

QList<ClusterRow> frequencyOrder(QList<ClusterRow> rows) {
  std::reverse(rows.begin(), rows.end());
  // Counts compare as numbers (10,000 above 2,000).
  std::stable_sort(rows.begin(), rows.end(), [](const ClusterRow &a, const ClusterRow &b) { return a.count > b.count; });
  return rows;
}

qsizetype ClusterCount::textLengthAt(quint32 cluster) const {
  const Entry &e = entries_[cluster];
  const QString &t = texts_[e.text];
  qsizetype length = 0;
  qsizetype i = e.start;
  while (i < e.end) {
    const qsizetype s = i;
    while (i < e.end && !isWordBreak(t[i])) ++i;
    length += (length > 0 ? 1 : 0) + (i - s);
    while (i < e.end && isWordBreak(t[i])) ++i;
  }
  return length;
}

ClusterList::ClusterList(std::shared_ptr<const ClusterCount> count, std::vector<quint32> order, bool byFrequency)
    : count_(std::move(count)), order_(std::move(order)) {
  if (!byFrequency) return;
  std::reverse(order_.begin(), order_.end());
  // Counts compare as numbers (10,000 above 2,000).
  std::stable_sort(order_.begin(), order_.end(),
                   [this](quint32 a, quint32 b) { return count_->countAt(a) > count_->countAt(b); });
}

qsizetype ClusterList::longest() const {
  qsizetype longest = 0;
  for (quint32 i : order_) longest = std::max(longest, count_->textLengthAt(i));
  return longest;
}

ClusterList ClusterList::frequencyOrder() const { return ClusterList(count_, order_, true); }

QList<ClusterRow> ClusterCount::byFrequency() const { return frequencyOrder(byCluster()); }

int longestText(const QList<ClusterRow> &rows) {
  int longest = 0;
  for (const ClusterRow &r : rows) longest = std::max(longest, int(r.text.size()));
  return longest;
}

QList<CharacterChange> punctuationChanges(const QString &text, const QString &toBlanks, const QString &toUnderscores,
                                          const QString &markers) {
  QList<CharacterChange> changes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
    if (markers.contains(c)) {
      changes.append({i, QLatin1Char(' '), true});
      if (i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') && text[i + 1] <= QLatin1Char('9'))
        changes.append({++i, QLatin1Char(' '), false});
    } else if (toBlanks.contains(c)) {
      changes.append({i, QLatin1Char(' '), true});
    } else if (toUnderscores.contains(c)) {
      changes.append({i, QLatin1Char('_'), true});
    }
  }
  return changes;
}

qint64 replacePunctuation(QString &text, const QString &toBlanks, const QString &toUnderscores,
                          const QString &markers) {
  qint64 counted = 0;
  for (const CharacterChange &c : punctuationChanges(text, toBlanks, toUnderscores, markers)) {
    text[c.position] = c.replacement;
    if (c.counted) ++counted;
  }
  return counted;
}

}  // namespace vh::workbench
