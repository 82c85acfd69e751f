#include "common/text_analysis/clusters.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace vh {

namespace {
constexpr size_t kMappedFrom = size_t(1) << 20;
}  // namespace

void *growBlock(void *block, size_t oldBytes, size_t newBytes) {
  void *grown = nullptr;
  if (newBytes < kMappedFrom) {
    grown = std::realloc(block, newBytes);
  } else if (oldBytes >= kMappedFrom) {
    grown = mremap(block, oldBytes, newBytes, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED) grown = nullptr;
  } else {
    grown = mmap(nullptr, newBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grown == MAP_FAILED) {
      grown = nullptr;
    } else if (block) {
      std::memcpy(grown, block, oldBytes);
      std::free(block);
    }
  }
  if (!grown) throw std::bad_alloc();
  return grown;
}

void freeBlock(void *block, size_t bytes) {
  if (!block) return;
  if (bytes >= kMappedFrom)
    munmap(block, bytes);
  else
    std::free(block);
}

QString paddedCount(qint64 count) { return QStringLiteral("%1").arg(count, 4, 10, QLatin1Char('0')); }

quint64 ClusterCount::hashOf(const quint32 *ids) const {
  quint64 h = 0;
  for (int k = 0; k < length_; ++k) h = (h ^ quint64(ids[k])) * 0x9E3779B97F4A7C15ull;
  // The low bits pick the slot: fold the well-mixed high bits into them.
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 32);
}

namespace {
// The top bits of the hash, kept in a slot above the cluster's number.
inline quint32 tagOf(quint64 h, int slotBits) { return quint32(h >> 32) >> slotBits << slotBits; }
}  // namespace

void ClusterCount::grow() {
  // The slots double; a slot's low slotBits_ bits hold a number up to half
  // the slot count plus one, the rest a tag of the hash.
  const int bits = slots_.empty() ? 10 : slotBits_ + 1;
  PlainArray<quint32> slots;
  slots.resize(size_t(1) << bits, 0);
  const size_t mask = (size_t(1) << bits) - 1;
  const quint32 numberMask = quint32(mask);
  for (size_t c = 0; c < counts_.size(); ++c) {
    quint32 ids[8];
    for (int k = 0; k < length_; ++k) ids[k] = wordOf(quint32(c), k);
    const quint64 h = hashOf(ids);
    size_t at = size_t(h) & mask;
    while (slots[at]) at = (at + 1) & mask;
    slots[at] = tagOf(h, bits) | (quint32(c + 1) & numberMask);
  }
  slots_ = std::move(slots);
  slotBits_ = bits;
}

bool ClusterCount::addText(const QString &text, const KeepGoing &keepGoing) {
  // Each distinct word (without regard to case) gets a number once; a
  // cluster is counted by the numbers of its words.
  if (keepTexts_) texts_.append(text);
  const QString &original = keepTexts_ ? texts_.last() : text;
  const QString folded = original.toCaseFolded();
  const bool foldedInPlace = folded.size() == original.size();
  ++textsAdded_;
  const quint64 firstWord = quint64(words_);
  textFirstWord_.push_back(firstWord);
  textFirstOccurrence_.push_back(quint64(occurrenceClusters_.size()));
  textFirstCheckpoint_.push_back(quint64(checkpoints_.size()));
  std::vector<quint32> ids, starts, ends;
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
    if (ids.size() % kCheckpointEvery == 0) checkpoints_.push_back(quint32(start));
    ids.push_back(wordNumbers_.number(key));
    starts.push_back(quint32(start));
    ends.push_back(quint32(i));
  }
  const qsizetype words = qsizetype(ids.size());
  words_ += words;
  TimeBudget budget(keepGoing);
  for (qsizetype w = 0; w + length_ <= words; ++w) {
    // At most half the slots in use keeps the probe runs short.
    if ((counts_.size() + 1) * 2 > slots_.size()) grow();
    const quint32 *key = ids.data() + w;
    const quint64 h = hashOf(key);
    const quint32 tag = tagOf(h, slotBits_);
    const size_t mask = slots_.size() - 1;
    const quint32 numberMask = quint32(mask);
    size_t at = size_t(h) & mask;
    qint64 found = -1;
    while (const quint32 slot = slots_[at]) {
      if ((slot & ~numberMask) == tag) {
        const quint32 candidate = (slot & numberMask) - 1;
        if (sameKey(candidate, key)) {
          found = candidate;
          break;
        }
      }
      at = (at + 1) & mask;
    }
    const quint32 spelling = quint32(firstWord + quint64(w));
    if (found < 0) {
      found = qint64(counts_.size());
      counts_.push_back(0);
      if (keepTexts_) spellings_.push_back(spelling);
      for (int k = 0; k < length_; ++k) clusterWords_.push_back(key[k]);
      slots_[at] = tag | (quint32(found + 1) & numberMask);
    } else if (keepTexts_ && spelling_ == Spelling::Last) {
      spellings_[size_t(found)] = spelling;
    }
    ++counts_[size_t(found)];
    if (keepOccurrences_) occurrenceClusters_.push_back(quint32(found));
    ++examined_;
    if (!budget.ok()) return false;
  }
  return true;
}

namespace {
// Four code units a step: the general string hash, a call for every word,
// cost more than the rest of finding the word.  The last step reads the
// four units ending at the word's end (overlapping the step before), a
// shorter word its units in one or two reads inside it, so nothing past
// the word is read.
quint64 hashOfWord(QStringView w) {
  const char16_t *p = w.utf16();
  const size_t n = size_t(w.size());
  quint64 h = quint64(n) * 0x9E3779B97F4A7C15ull;
  const auto mix = [&h](quint64 v) {
    h = (h ^ v) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  };
  const auto units4 = [](const char16_t *at) {
    quint64 v;
    std::memcpy(&v, at, sizeof v);
    return v;
  };
  const auto units2 = [](const char16_t *at) {
    quint32 v;
    std::memcpy(&v, at, sizeof v);
    return quint64(v);
  };
  size_t i = 0;
  for (; i + 4 < n; i += 4) mix(units4(p + i));
  if (n >= 4)
    mix(units4(p + n - 4));
  else if (n >= 2)
    mix(units2(p) | units2(p + n - 2) << 32);
  else if (n == 1)
    mix(p[0]);
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 29);
}

bool sameUnits(QStringView a, QStringView b) {
  return a.size() == b.size() &&
         (a.isEmpty() || std::memcmp(a.utf16(), b.utf16(), size_t(a.size()) * sizeof(char16_t)) == 0);
}
constexpr quint64 kHigh = 0xFFFFFFFF00000000ull;
}  // namespace

quint32 WordNumbers::number(QStringView word, bool *added) {
  // The table keeps its own copy of each distinct word only.
  if (size_t(size() + 1) * 2 > slots_.size()) {
    PlainArray<quint64> slots;
    const size_t size = std::max<size_t>(1024, slots_.size() * 2);
    slots.resize(size, 0);
    for (const quint64 slot : slots_) {
      if (!slot) continue;
      size_t at = size_t(hashOfWord(this->at(quint32(slot) - 1))) & (size - 1);
      while (slots[at]) at = (at + 1) & (size - 1);
      slots[at] = slot;
    }
    slots_ = std::move(slots);
  }
  const quint64 h = hashOfWord(word);
  const quint64 tag = h & kHigh;
  const size_t mask = slots_.size() - 1;
  size_t at = size_t(h) & mask;
  while (const quint64 slot = slots_[at]) {
    if ((slot & kHigh) == tag && sameUnits(this->at(quint32(slot) - 1), word)) {
      if (added) *added = false;
      return quint32(slot) - 1;
    }
    at = (at + 1) & mask;
  }
  if (starts_.empty()) starts_.push_back(0);
  for (const QChar c : word) chars_.push_back(c.unicode());
  starts_.push_back(quint32(chars_.size()));
  const quint32 id = quint32(size() - 1);
  slots_[at] = tag | quint64(id + 1);
  if (added) *added = true;
  return id;
}

qint64 WordNumbers::find(QStringView word) const {
  if (slots_.empty()) return -1;
  const quint64 h = hashOfWord(word);
  const quint64 tag = h & kHigh;
  const size_t mask = slots_.size() - 1;
  for (size_t at = size_t(h) & mask; const quint64 slot = slots_[at]; at = (at + 1) & mask)
    if ((slot & kHigh) == tag && sameUnits(this->at(quint32(slot) - 1), word)) return qint64(quint32(slot) - 1);
  return -1;
}

std::pair<quint32, quint32> ClusterCount::wordPlace(quint64 word) const {
  // The last text whose first word is not after it (a text without words
  // shares its first number with the next).
  const auto it = std::upper_bound(textFirstWord_.begin(), textFirstWord_.end(), word);
  const size_t t = size_t(it - textFirstWord_.begin()) - 1;
  return {quint32(t), quint32(word - textFirstWord_[t])};
}

quint32 ClusterCount::textOfOccurrence(qsizetype i) const {
  const auto it = std::upper_bound(textFirstOccurrence_.begin(), textFirstOccurrence_.end(), quint64(i));
  return quint32(it - textFirstOccurrence_.begin()) - 1;
}

template <typename Ch>
std::pair<quint32, quint32> ClusterCount::spanIn(quint32 text, quint32 word, const Ch *t, qsizetype n) const {
  // From the kept start of an earlier word, over the words between, then
  // over the cluster's words.
  const auto blank = [t](qsizetype i) { return isClusterBlank(char16_t(std::make_unsigned_t<Ch>(t[i]))); };
  qsizetype i = checkpoints_[size_t(textFirstCheckpoint_[text]) + word / kCheckpointEvery];
  for (quint32 k = word % kCheckpointEvery; k > 0; --k) {
    while (i < n && !blank(i)) ++i;
    while (i < n && blank(i)) ++i;
  }
  const qsizetype start = i;
  for (int k = 0; k < length_; ++k) {
    if (k > 0)
      while (i < n && blank(i)) ++i;
    while (i < n && !blank(i)) ++i;
  }
  return {quint32(start), quint32(i)};
}

std::pair<quint32, quint32> ClusterCount::spanOfOccurrence(qsizetype i) const {
  const quint32 t = textOfOccurrence(i);
  const QString &s = texts_[qsizetype(t)];
  return spanIn(t, quint32(quint64(i) - textFirstOccurrence_[t]), s.utf16(), s.size());
}

std::pair<quint32, quint32> ClusterCount::spanOfOccurrence(qsizetype i, QByteArrayView text) const {
  const quint32 t = textOfOccurrence(i);
  return spanIn(t, quint32(quint64(i) - textFirstOccurrence_[t]), text.data(), text.size());
}

ClusterOccurrence ClusterCount::occurrence(qsizetype i) const {
  const auto [start, end] = spanOfOccurrence(i);
  return {clusterOfOccurrence(i), textOfOccurrence(i), start, end};
}

quint32 ClusterCount::clusterAtPlace(qsizetype k) const {
  return quint32(std::upper_bound(clusterEnds_.begin(), clusterEnds_.end(), quint32(k)) - clusterEnds_.begin());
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

QString ClusterCount::formOf(quint32 cluster) const {
  // The words from the text with one blank between them.
  const auto [t, w] = wordPlace(spellings_[cluster]);
  const QString &s = texts_[qsizetype(t)];
  const auto span = spanIn(t, w, s.utf16(), s.size());
  return wordsOf(s, span.first, span.second);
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
  for (quint32 i : order) rows.append(ClusterRow{formOf(i), countAt(i)});
  return rows;
}

std::vector<quint32> ClusterCount::clusterOrder() const {
  std::vector<quint32> order(counts_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = quint32(i);
  if (settled_) return order;
  // The folded cluster texts are the words joined by blanks.  Comparing
  // them equals comparing the word numbers place by place, a word before
  // the last ranked as if a blank followed it: no word holds a blank, so
  // two texts first differ inside the first word that differs or at the
  // blank after it.  Sorting by ranks spares building and comparing a
  // folded text per cluster.
  std::vector<QStringView> words(static_cast<size_t>(wordNumbers_.size()));
  for (size_t i = 0; i < words.size(); ++i) words[i] = wordNumbers_.at(quint32(i));
  const std::vector<quint32> lastRank =
      ranksOf(words, [](QStringView a, QStringView b) { return a.compare(b) < 0; });
  const std::vector<quint32> innerRank =
      length_ > 1 ? ranksOf(words, [](QStringView a, QStringView b) { return compareFollowedByBlank(a, b) < 0; })
                  : std::vector<quint32>();
  const size_t wordTotal = words.size();
  words = {};

  // Least significant place first, each pass a stable counting sort.
  std::vector<quint32> next(counts_.size());
  std::vector<size_t> starts(wordTotal + 1);
  for (int place = length_ - 1; place >= 0; --place) {
    const std::vector<quint32> &rank = place == length_ - 1 ? lastRank : innerRank;
    const auto keyAt = [&](quint32 c) { return rank[wordOf(c, place)]; };
    std::fill(starts.begin(), starts.end(), 0);
    for (quint32 c : order) ++starts[keyAt(c) + 1];
    for (size_t r = 1; r < starts.size(); ++r) starts[r] += starts[r - 1];
    for (quint32 c : order) next[starts[keyAt(c)]++] = c;
    order.swap(next);
  }
  return order;
}

void ClusterCount::settleInClusterOrder() {
  if (settled_) return;
  // The tables are only for finding clusters.
  slots_.release();
  wordNumbers_.releaseSlots();
  std::vector<quint32> order = clusterOrder();
  wordNumbers_.release();
  clusterWords_.release();
  // number[c]: the place of cluster c in cluster order.
  PlainArray<quint32> number;
  number.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) number[order[i]] = quint32(i);
  order = {};
  {
    PlainArray<quint32> counts;
    counts.resize(counts_.size());
    for (size_t c = 0; c < counts_.size(); ++c) counts[number[c]] = counts_[c];
    counts_ = std::move(counts);
  }
  if (!spellings_.empty()) {
    PlainArray<quint32> spellings;
    spellings.resize(spellings_.size());
    for (size_t c = 0; c < spellings_.size(); ++c) spellings[number[c]] = spellings_[c];
    spellings_ = std::move(spellings);
  }
  for (size_t i = 0; i < occurrenceClusters_.size(); ++i)
    occurrenceClusters_.set(i, number[occurrenceClusters_.at(i)]);
  number.release();
  // A counting sort of the occurrences: each cluster's in the order met.
  // The counts become where each cluster's places begin, and by the end
  // of the sort where they end.
  quint32 sum = 0;
  for (size_t c = 0; c < counts_.size(); ++c) {
    const quint32 n = counts_[c];
    counts_[c] = sum;
    sum += n;
  }
  sorted_.resize(occurrenceClusters_.size());
  for (size_t i = 0; i < occurrenceClusters_.size(); ++i) sorted_[counts_[occurrenceClusters_.at(i)]++] = quint32(i);
  occurrenceClusters_.release();
  clusterEnds_ = std::move(counts_);
  settled_ = true;
}

QList<ClusterRow> frequencyOrder(QList<ClusterRow> rows) {
  std::reverse(rows.begin(), rows.end());
  // Counts compare as numbers (10,000 above 2,000).
  std::stable_sort(rows.begin(), rows.end(), [](const ClusterRow &a, const ClusterRow &b) { return a.count > b.count; });
  return rows;
}

qsizetype ClusterCount::textLengthAt(quint32 cluster) const {
  const auto [text, w] = wordPlace(spellings_[cluster]);
  const QString &t = texts_[qsizetype(text)];
  const auto [start, end] = spanIn(text, w, t.utf16(), t.size());
  qsizetype length = 0;
  qsizetype i = start;
  while (i < qsizetype(end)) {
    const qsizetype s = i;
    while (i < qsizetype(end) && !isClusterBlank(t[i].unicode())) ++i;
    length += (length > 0 ? 1 : 0) + (i - s);
    while (i < qsizetype(end) && isClusterBlank(t[i].unicode())) ++i;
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
