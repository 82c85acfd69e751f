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
#include <unordered_map>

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
  // One row per distinct cluster in ascending cluster order.
  QList<ClusterRow> byCluster() const;
  // Most frequent first; equal counts in reverse cluster order.
  QList<ClusterRow> byFrequency() const;
  qint64 words() const { return words_; }
  qint64 examined() const { return examined_; }
  // The length of the longest cluster text.
  int longest() const;

 private:
  using ClusterKey = std::array<int, 8>;
  struct KeyHash {
    size_t operator()(const ClusterKey &k) const noexcept {
      size_t h = 0;
      for (int v : k) h = h * 1000003u ^ size_t(v);
      return h;
    }
  };
  struct Entry {
    qint64 count = 0;
    int text = 0;  // where its last occurrence stands
    qsizetype start = 0, end = 0;
  };
  QString formOf(const Entry &e) const;

  int length_;
  qint64 words_ = 0, examined_ = 0;
  QList<QString> texts_, folded_;
  std::deque<QString> kept_;
  QHash<QStringView, int> wordIds_;
  std::unordered_map<ClusterKey, Entry, KeyHash> entries_;
};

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
