#pragma once
// Counting the words and the lexical clusters of a text.  No window: the
// word list and cluster windows fill their grids from these results.  The
// counts are taken from the text itself (not from a byte copy of it), so
// words outside Windows-1252 keep their letters and stay apart.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace vh::workbench {

// The largest number of rows the word list shows.
inline constexpr int kWordListRowLimit = 64000;

// Asked now and then during a long count (on a time budget, not per
// character); false ends the scan.
using KeepGoing = std::function<bool()>;

struct WordListOptions {
  QString commentMark;  // one character, or no comments
  QString punctuation;  // dropped from words unless kept
  bool keepPunctuation = false;
  bool heedCase = false;
  bool useInputWordList = false;
  bool useStopWordList = false;
  QStringList inputWords;
  QStringList stopWords;
  int yieldMs = 30;  // how long the scan runs between two calls of keepGoing
  qsizetype *position = nullptr;  // where the scan stands (characters read), for a progress display
};

struct WordListRow {
  QString word;
  qint64 frequency = 0;
};

struct WordListResult {
  QList<WordListRow> rows;  // ascending word order
  qint64 tokens = 0;
  qint64 types = 0;  // the rows made
  bool stopped = false;
  bool limitReached = false;
};

// Words are separated by blanks, tabs and line ends only; punctuation is
// dropped from inside them.  A comment runs from the comment mark to the
// line's end.
WordListResult buildWordList(const QString &text, const WordListOptions &options, const KeepGoing &keepGoing = {});

// "0001" for one; five digits and more as they are.
QString paddedCount(qint64 count);

struct ClusterRow {
  QString text;
  qint64 count = 0;
};

// The occurrences of 1- to 8-word clusters over one or more texts, counted
// without regard to case.
class ClusterCount {
 public:
  explicit ClusterCount(int length) : length_(qBound(1, length, 8)) {}
  int length() const { return length_; }
  // Adds the clusters of one text; false when keepGoing stopped it.
  bool addText(const QString &text, const KeepGoing &keepGoing = {});
  // One row per distinct cluster in ascending cluster order (the order of
  // the case-folded cluster texts).
  QList<ClusterRow> byCluster() const;
  // The same order as positions of clusters, without their texts: a
  // caller that shows part of the list builds only the texts it shows.
  std::vector<quint32> clusterOrder() const;
  qint64 countAt(quint32 cluster) const { return entries_[cluster].count; }
  QString textAt(quint32 cluster) const { return formOf(entries_[cluster]); }
  // The length textAt would have, without building it.
  qsizetype textLengthAt(quint32 cluster) const;
  // Most frequent first; equal counts in reverse cluster order.
  QList<ClusterRow> byFrequency() const;
  qint64 words() const { return words_; }
  qint64 examined() const { return examined_; }

 private:
  struct Entry {
    qint64 count = 0;
    qsizetype key = 0;  // where its word numbers stand in ids_
    int text = 0;       // where its last occurrence stands
    qsizetype start = 0, end = 0;
  };
  QString formOf(const Entry &e) const;
  quint64 hashAt(qsizetype at) const;
  bool sameKey(qsizetype a, qsizetype b) const;
  void grow();

  int length_;
  qint64 words_ = 0, examined_ = 0;
  QList<QString> texts_, folded_;
  std::deque<QString> kept_;
  QHash<QStringView, int> wordIds_;
  // The word numbers of every text one after another; a cluster is the run
  // of length_ numbers at its key.  The table is open addressing: a slot
  // holds the upper half of the hash and the entry's index plus one.
  std::vector<int> ids_;
  std::vector<Entry> entries_;
  std::vector<quint64> slots_;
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

// The heading markers of the tables of contents.
inline const QString kTocMarkers = QStringLiteral("\u00a7#");

// One character to replace: its position and what it becomes.
struct CharacterChange {
  qsizetype position = 0;
  QChar replacement;
  bool counted = true;
};

// The punctuation of a text: a heading marker becomes a blank (a level
// digit 1 to 9 after it too, not counted), then the characters of toBlanks
// become blanks and those of toUnderscores underscores.  Line ends never
// change.
QList<CharacterChange> punctuationChanges(const QString &text, const QString &toBlanks, const QString &toUnderscores,
                                          const QString &markers = kTocMarkers);
// Applies them to the string; returns the count replaced.
qint64 replacePunctuation(QString &text, const QString &toBlanks, const QString &toUnderscores,
                          const QString &markers = kTocMarkers);

}  // namespace vh::workbench
