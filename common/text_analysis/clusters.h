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
#include <QString>
#include <deque>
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

class ClusterCount {
 public:
  enum class Spelling { Last, First };
  // Without keepTexts the texts are not held: the caller keeps them (as it
  // likes) and builds cluster texts itself; textAt and text are then not
  // to be called.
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
  qsizetype clusterCount() const { return qsizetype(entries_.size()); }
  qint64 countAt(quint32 cluster) const { return entries_[cluster].count; }
  QString textAt(quint32 cluster) const { return formOf(entries_[cluster]); }
  // The length textAt would have, without building it.
  qsizetype textLengthAt(quint32 cluster) const;
  // Most frequent first; equal counts in reverse cluster order.
  QList<ClusterRow> byFrequency() const;
  qint64 words() const { return words_; }
  qint64 examined() const { return examined_; }
  // Kept only when asked for, in the order met.
  const std::vector<ClusterOccurrence> &occurrences() const { return occurrences_; }
  const QString &text(quint32 index) const { return texts_[qsizetype(index)]; }
  qsizetype textCount() const { return textsAdded_; }
  // The words of a span with one blank between them.
  static QString wordsOf(QStringView text, qsizetype start, qsizetype end);

 private:
  // 24 bytes: millions of clusters are held at once.
  struct Entry {
    qint64 count = 0;
    quint32 key = 0;  // where its word numbers stand in ids_
    qint32 text = 0;  // where its kept spelling stands
    quint32 start = 0, end = 0;
  };
  QString formOf(const Entry &e) const;
  quint64 hashAt(qsizetype at) const;
  bool sameKey(qsizetype a, qsizetype b) const;
  void grow();

  int length_;
  Spelling spelling_;
  bool keepOccurrences_;
  bool keepTexts_;
  int textsAdded_ = 0;
  qint64 words_ = 0, examined_ = 0;
  QList<QString> texts_;
  // One case-folded copy of each distinct word; the word numbers are
  // looked up by views into these.
  std::deque<QString> kept_;
  QHash<QStringView, int> wordIds_;
  // The word numbers of every text one after another; a cluster is the run
  // of length_ numbers at its key.  The table is open addressing: a slot
  // holds the upper half of the hash and the entry's index plus one.
  std::vector<int> ids_;
  std::vector<Entry> entries_;
  std::vector<quint64> slots_;
  std::vector<ClusterOccurrence> occurrences_;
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
