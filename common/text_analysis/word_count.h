#pragma once
// Counting the words of a text: the text tool's word list cuts and counts
// them here, the word processor's word list counts the words its own word
// scan cuts.  No window: the word list windows fill their grids from these
// results.  The counts are taken from the text itself (not from a byte copy
// of it), so words outside Windows-1252 keep their letters and stay apart.

#include "common/text_analysis/clusters.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace vh {

// The largest number of rows the word list shows.
inline constexpr int kWordListRowLimit = 64000;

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

// Counts words as they come: each distinct word (exactly with heedCase, else
// whatever its case) gets one row.  A word is copied when it first comes,
// so the caller's views may be short-lived.
class WordCounter {
 public:
  explicit WordCounter(bool heedCase, bool showFirstSorted = false)
      : heedCase_(heedCase), showFirstSorted_(showFirstSorted) {}
  // One occurrence of `word`.
  void add(QStringView word) { addKeyed(word, keyOf(word)); }
  // The key `word` is counted under: the word as it stands with heedCase,
  // else its case-folded form, which lasts until the next call.
  QStringView keyOf(QStringView word);
  // One occurrence of `word` under `key`: the one keyOf gives it, or for a
  // word cut from a text, the one its place in the text's folded form has.
  void addKeyed(QStringView word, QStringView key);
  qint64 tokens() const { return tokens_; }
  qsizetype types() const { return keys_.size(); }
  // The rows in word order (case ignored first, then exact), at most
  // `limit` of them; `limitReached` tells when some were left out.
  QList<WordListRow> sortedRows(qsizetype limit, bool *limitReached = nullptr) const;

 private:
  // Where a row's shown form stands in shownChars_; at -1 it is the key
  // itself, as most words are when first met.
  struct Shown {
    qsizetype at = -1;
    qsizetype size = 0;
  };
  QStringView shownOf(quint32 row) const {
    const Shown &s = shown_[row];
    return s.at < 0 ? keys_.at(row) : QStringView(shownChars_.data() + s.at, s.size);
  }
  void show(quint32 row, QStringView word);
  bool heedCase_;
  // Without heedCase a row shows the case form that sorts first, not the
  // first one met.
  bool showFirstSorted_;
  qint64 tokens_ = 0;
  // The keys by row number, and per row its count and its shown form.
  WordNumbers keys_;
  std::vector<qint64> counts_;
  std::vector<Shown> shown_;
  std::vector<char16_t> shownChars_;
  QString fold_;  // the folded form of the word being counted
};

// Words are separated by blanks, tabs and line ends only; punctuation is
// dropped from inside them.  A comment runs from the comment mark to the
// line's end.
WordListResult buildWordList(const QString &text, const WordListOptions &options, const KeepGoing &keepGoing = {});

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

}  // namespace vh
