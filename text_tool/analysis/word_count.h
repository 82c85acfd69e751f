#pragma once
// Counting the words and the lexical clusters of a text.  No window: the
// word list and cluster windows fill their grids from these results.  The
// counts are taken from the text itself (not from a byte copy of it), so
// words outside Windows-1252 keep their letters and stay apart.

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

namespace vh::workbench {

// The largest number of rows the word list shows.
inline constexpr int kWordListRowLimit = 64000;

using vh::KeepGoing;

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

// The clusters are cut and counted by the routine the corpus program
// shares.
using vh::ClusterCount;
using vh::ClusterList;
using vh::ClusterRow;
using vh::frequencyOrder;
using vh::longestText;
using vh::paddedCount;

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
