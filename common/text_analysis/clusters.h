#pragma once
// Lexical clusters: every run of n words (1 to 8) at every word of a text,
// words being runs of characters between blanks (space, TAB, LF, FF, CR).
// The clusters are counted without regard to letter case; each distinct
// cluster keeps one spelling (the first or the last met).  The corpus
// program's and the text tool's cluster windows both cut and count here;
// each shows the result its own way.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <new>
#include <functional>
#include <memory>
#include <vector>

namespace vh {

// Asked now and then during a long count (on a time budget, not per
// character); false ends the scan.
using KeepGoing = std::function<bool()>;

// Calls keepGoing once the time budget is spent; false once it says stop.
class TimeBudget {
 public:
  explicit TimeBudget(const KeepGoing &keepGoing, int ms = 30) : keepGoing_(keepGoing), ms_(ms) { timer_.start(); }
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

inline bool isClusterBlank(char16_t u) { return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f'; }

// "0001" for one; five digits and more as they are.
QString paddedCount(qint64 count);

struct ClusterRow {
  QString text;
  qint64 count = 0;
};

// One place a cluster occurs: the cluster's number, the text it is in (in
// the order the texts were added) and its span there, from its first
// character to the end of its last word.
struct ClusterOccurrence {
  quint32 cluster = 0;
  quint32 text = 0;
  quint32 start = 0;
  quint32 end = 0;
};

// The blocks of PlainArray: malloc below a megabyte, mapped pages above.
void *growBlock(void *block, size_t oldBytes, size_t newBytes);
void freeBlock(void *block, size_t bytes);

// A growable array of plain values.  A large block is mapped pages that
// grow by remapping (mremap), never by a copy beside the old block, and
// pages not yet written take no memory: the count's arrays of millions of
// values never stand twice.
template <typename T>
class PlainArray {
 public:
  PlainArray() = default;
  PlainArray(const PlainArray &) = delete;
  PlainArray &operator=(const PlainArray &) = delete;
  PlainArray(PlainArray &&o) noexcept { swap(o); }
  PlainArray &operator=(PlainArray &&o) noexcept {
    swap(o);
    return *this;
  }
  ~PlainArray() { release(); }
  void push_back(T v) {
    if (size_ == capacity_) reserve(std::max<size_t>(256, capacity_ * 2));
    data_[size_++] = v;
  }
  void reserve(size_t n) {
    if (n <= capacity_) return;
    data_ = static_cast<T *>(growBlock(data_, capacity_ * sizeof(T), n * sizeof(T)));
    capacity_ = n;
  }
  // Room for n values at least, growing by doubling.
  void growTo(size_t n) {
    if (n > capacity_) reserve(std::max({n, capacity_ * 2, size_t(256)}));
  }
  // New values are set to v.
  void resize(size_t n, T v = T()) {
    reserve(n);
    for (size_t i = size_; i < n; ++i) data_[i] = v;
    size_ = n;
  }
  void release() {
    freeBlock(data_, capacity_ * sizeof(T));
    data_ = nullptr;
    size_ = capacity_ = 0;
  }
  T &operator[](size_t i) { return data_[i]; }
  const T &operator[](size_t i) const { return data_[i]; }
  T *data() { return data_; }
  const T *data() const { return data_; }
  const T *begin() const { return data_; }
  const T *end() const { return data_ + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  void swap(PlainArray &o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
    std::swap(capacity_, o.capacity_);
  }
  T *data_ = nullptr;
  size_t size_ = 0, capacity_ = 0;
};

// Numbers (of clusters or words) of three bytes each while they fit (up to
// 16,777,215), four from then on.
class PackedNumbers {
 public:
  size_t size() const { return size_; }
  quint32 at(size_t i) const {
    const quint8 *p = bytes_.data() + i * size_t(width_);
    return width_ == 3 ? quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16
                       : quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
  }
  void set(size_t i, quint32 v) {
    quint8 *p = bytes_.data() + i * size_t(width_);
    for (int k = 0; k < width_; ++k) p[k] = quint8(v >> (8 * k));
  }
  void push_back(quint32 v) {
    if (width_ == 3 && v > 0xFFFFFFu) widen();
    bytes_.growTo((size_ + 1) * size_t(width_));
    bytes_.resize((size_ + 1) * size_t(width_));
    set(size_++, v);
  }
  void release() {
    bytes_.release();
    size_ = 0;
    width_ = 3;
  }

 private:
  void widen() {
    bytes_.resize(size_ * 4);
    for (size_t i = size_; i-- > 0;) {
      const quint8 *p = bytes_.data() + i * 3;
      const quint32 v = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
      quint8 *q = bytes_.data() + i * 4;
      for (int k = 0; k < 4; ++k) q[k] = quint8(v >> (8 * k));
    }
    width_ = 4;
  }
  PlainArray<quint8> bytes_;
  size_t size_ = 0;
  int width_ = 3;
};

// Distinct words by number, each held once: their characters one after
// another, where each begins (and one more), and open addressing over the
// numbers (the number plus one in a slot's low half, the hash's high half
// above it; 0 empty).  A word costs one hash and mostly one compare, and a
// new one no allocation of its own.
class WordNumbers {
 public:
  // The number of `word`; a word not held yet gets the next number (the
  // count held before it) and `added` says so.
  quint32 number(QStringView word, bool *added = nullptr);
  // The number of `word`, or -1 when it is not held.
  qint64 find(QStringView word) const;
  QStringView at(quint32 id) const {
    return QStringView(chars_.data() + starts_[id], qsizetype(starts_[id + 1] - starts_[id]));
  }
  qsizetype size() const { return starts_.empty() ? 0 : qsizetype(starts_.size()) - 1; }
  // Only finding words needs the slots: a holder done adding lets them go
  // and keeps the words.
  void releaseSlots() { slots_.release(); }
  void release() {
    slots_.release();
    chars_.release();
    starts_.release();
  }

 private:
  PlainArray<char16_t> chars_;
  PlainArray<quint32> starts_;
  PlainArray<quint64> slots_;
};

class ClusterCount {
 public:
  enum class Spelling { Last, First };
  // Without keepTexts the texts are not held: the caller keeps them (as it
  // likes) and builds cluster texts itself; textAt and text are then not
  // to be called, and an occurrence's span is found in the text the caller
  // hands in.
  explicit ClusterCount(int length, Spelling spelling = Spelling::Last, bool keepOccurrences = false,
                        bool keepTexts = true)
      : length_(qBound(1, length, 8)), spelling_(spelling), keepOccurrences_(keepOccurrences), keepTexts_(keepTexts) {}
  int length() const { return length_; }
  // Adds the clusters of one text; false when keepGoing stopped it (the
  // clusters counted so far stay).
  bool addText(const QString &text, const KeepGoing &keepGoing = {});
  // One row per distinct cluster in ascending cluster order (the order of
  // the case-folded cluster texts).
  QList<ClusterRow> byCluster() const;
  // The same order as cluster numbers, without their texts: a caller that
  // shows part of the list builds only the texts it shows.
  std::vector<quint32> clusterOrder() const;
  qsizetype clusterCount() const { return qsizetype(settled_ ? clusterEnds_.size() : counts_.size()); }
  qint64 countAt(quint32 cluster) const {
    return settled_ ? qint64(clusterEnds_[cluster]) - firstPlaceOf(cluster) : qint64(counts_[cluster]);
  }
  QString textAt(quint32 cluster) const { return formOf(cluster); }
  // The length textAt would have, without building it.
  qsizetype textLengthAt(quint32 cluster) const;
  // Most frequent first; equal counts in reverse cluster order.
  QList<ClusterRow> byFrequency() const;
  qint64 words() const { return words_; }
  qint64 examined() const { return examined_; }
  // The occurrences, kept only when asked for, in the order met.  An
  // occurrence is held as its cluster's number alone; its text and span
  // follow from its place in the order met.
  qsizetype occurrenceCount() const { return settled_ ? qsizetype(sorted_.size()) : qsizetype(occurrenceClusters_.size()); }
  // Before settling.
  quint32 clusterOfOccurrence(qsizetype i) const { return occurrenceClusters_.at(size_t(i)); }
  ClusterOccurrence occurrence(qsizetype i) const;  // with the texts kept
  quint32 textOfOccurrence(qsizetype i) const;
  // The span of an occurrence in its text: from the kept text, or from
  // `text`, the text it is in as bytes (one a character) when the caller
  // keeps the texts.
  std::pair<quint32, quint32> spanOfOccurrence(qsizetype i) const;
  std::pair<quint32, quint32> spanOfOccurrence(qsizetype i, QByteArrayView text) const;
  const QString &text(quint32 index) const { return texts_[qsizetype(index)]; }
  qsizetype textCount() const { return textsAdded_; }
  // Ends the count for a caller that keeps the occurrences and builds the
  // cluster texts itself: the clusters are numbered anew in cluster order
  // (clusterOrder() is then 0, 1, 2 ...), the occurrences are put in
  // cluster order (each cluster's in the order met), and what was held
  // only for counting and ordering is let go.  No more texts are added.
  void settleInClusterOrder();
  bool settled() const { return settled_; }
  // After settling: place k of the occurrences in cluster order, its
  // occurrence (in the order met) and its cluster; a cluster's first place.
  quint32 occurrenceAtPlace(qsizetype k) const { return sorted_[size_t(k)]; }
  quint32 clusterAtPlace(qsizetype k) const;
  qsizetype firstPlaceOf(quint32 cluster) const { return cluster ? qsizetype(clusterEnds_[cluster - 1]) : 0; }
  // The words of a span with one blank between them.
  static QString wordsOf(QStringView text, qsizetype start, qsizetype end);

 private:
  // Every 16th word's start in a text is kept; a span is found by walking
  // from the one before it.
  static constexpr int kCheckpointEvery = 16;
  // Word number `place` of a distinct cluster.
  quint32 wordOf(quint32 cluster, int place) const { return clusterWords_.at(size_t(cluster) * size_t(length_) + size_t(place)); }
  bool sameKey(quint32 cluster, const quint32 *ids) const {
    for (int k = 0; k < length_; ++k)
      if (wordOf(cluster, k) != ids[k]) return false;
    return true;
  }
  QString formOf(quint32 cluster) const;
  quint64 hashOf(const quint32 *ids) const;
  void grow();
  // The text and the word there of a global word number.
  std::pair<quint32, quint32> wordPlace(quint64 word) const;
  template <typename Ch>
  std::pair<quint32, quint32> spanIn(quint32 text, quint32 word, const Ch *chars, qsizetype size) const;

  int length_;
  Spelling spelling_;
  bool keepOccurrences_;
  bool keepTexts_;
  bool settled_ = false;
  int textsAdded_ = 0;
  qint64 words_ = 0, examined_ = 0;
  QList<QString> texts_;
  // One case-folded copy of each distinct word, by its number.
  WordNumbers wordNumbers_;
  // Per text: its first global word number, its first occurrence and where
  // its word starts stand in checkpoints_.
  std::vector<quint64> textFirstWord_, textFirstOccurrence_, textFirstCheckpoint_;
  PlainArray<quint32> checkpoints_;
  // Per distinct cluster: its count, its word numbers (length_ of them)
  // and, with the texts kept, the global number of the word where its kept
  // spelling begins.
  PlainArray<quint32> counts_;
  PackedNumbers clusterWords_;
  PlainArray<quint32> spellings_;
  // Open addressing: a slot holds the cluster's number plus one in its low
  // bits and the top bits of the hash above them.
  PlainArray<quint32> slots_;
  int slotBits_ = 0;
  PackedNumbers occurrenceClusters_;
  // After settling: the occurrences in cluster order and where each
  // cluster's places end.
  PlainArray<quint32> sorted_;
  PlainArray<quint32> clusterEnds_;
};

// The clusters of a count in one of its orders; the row texts are built
// when asked for.
class ClusterList {
 public:
  ClusterList() = default;
  ClusterList(std::shared_ptr<const ClusterCount> count, std::vector<quint32> order, bool byFrequency);
  qsizetype size() const { return qsizetype(order_.size()); }
  qint64 count(qsizetype row) const { return count_->countAt(order_[size_t(row)]); }
  QString text(qsizetype row) const { return count_->textAt(order_[size_t(row)]); }
  quint32 cluster(qsizetype row) const { return order_[size_t(row)]; }
  // The longest text of the list.
  qsizetype longest() const;
  // The other order of the same clusters.
  ClusterList frequencyOrder() const;

 private:
  std::shared_ptr<const ClusterCount> count_;
  std::vector<quint32> order_;
};

// Rows re-ordered most frequent first, equal counts in reverse order.
QList<ClusterRow> frequencyOrder(QList<ClusterRow> rows);
// The length of the longest row text.
int longestText(const QList<ClusterRow> &rows);

}  // namespace vh
