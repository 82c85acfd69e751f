#include "common/text_analysis/clusters.h"

#include <algorithm>

namespace vh {

QString paddedCount(qint64 count) { return QStringLiteral("%1").arg(count, 4, 10, QLatin1Char('0')); }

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
  if (keepTexts_) texts_.append(text);
  const QString &original = keepTexts_ ? texts_.last() : text;
  const QString folded = original.toCaseFolded();
  const bool foldedInPlace = folded.size() == original.size();
  const int textIndex = textsAdded_++;
  const qsizetype firstId = qsizetype(ids_.size());
  std::vector<quint32> starts, ends;
  const qsizetype n = original.size();
  QString single;
  for (qsizetype i = 0; i < n;) {
    while (i < n && isClusterBlank(original[i].unicode())) ++i;
    const qsizetype start = i;
    while (i < n && !isClusterBlank(original[i].unicode())) ++i;
    if (i == start) break;
    QStringView key;
    if (foldedInPlace) {
      key = QStringView(folded).mid(start, i - start);
    } else {
      single = QStringView(original).mid(start, i - start).toString().toCaseFolded();
      key = single;
    }
    auto it = wordIds_.find(key);
    if (it == wordIds_.end()) {
      // The table keeps its own copy of each distinct word only.
      kept_.push_back(key.toString());
      it = wordIds_.insert(QStringView(kept_.back()), int(wordIds_.size()));
    }
    ids_.push_back(it.value());
    starts.push_back(quint32(start));
    ends.push_back(quint32(i));
  }
  const qsizetype words = qsizetype(ids_.size()) - firstId;
  words_ += words;
  TimeBudget budget(keepGoing);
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
    const bool fresh = !e;
    if (fresh) {
      entries_.push_back(Entry{0, quint32(key), 0, 0, 0});
      slots_[at] = tag | quint64(entries_.size());
      e = &entries_.back();
    }
    ++e->count;
    if (fresh || spelling_ == Spelling::Last) {
      e->text = textIndex;
      e->start = starts[size_t(w)];
      e->end = ends[size_t(w + length_ - 1)];
    }
    if (keepOccurrences_)
      occurrences_.push_back(ClusterOccurrence{quint32(e - entries_.data()), quint32(textIndex), starts[size_t(w)],
                                               ends[size_t(w + length_ - 1)]});
    ++examined_;
    if (!budget.ok()) return false;
  }
  return true;
}

QString ClusterCount::wordsOf(QStringView t, qsizetype start, qsizetype end) {
  QString form;
  form.reserve(end - start);
  qsizetype i = start;
  while (i < end) {
    const qsizetype s = i;
    while (i < end && !isClusterBlank(t[i].unicode())) ++i;
    if (!form.isEmpty()) form.append(QLatin1Char(' '));
    form.append(t.mid(s, i - s));
    while (i < end && isClusterBlank(t[i].unicode())) ++i;
  }
  return form;
}

QString ClusterCount::formOf(const Entry &e) const {
  // The words from the text with one blank between them.
  return wordsOf(texts_[e.text], e.start, e.end);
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
    while (i < e.end && !isClusterBlank(t[i].unicode())) ++i;
    length += (length > 0 ? 1 : 0) + (i - s);
    while (i < e.end && isClusterBlank(t[i].unicode())) ++i;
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

}  // namespace vh
