#pragma once
// The word scan that the text statistics and the word list of a whole text
// share, the program's punctuation table it drops characters by, and the
// statistics count with its plain-text report.  No window: frmStatistics
// shows what these give, and the tests and the benchmark drive them alone.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>

namespace vh {

// 256 flags by Windows-1252 code; a flagged character is punctuation.  One
// for the program, filled at start from its punctuation setting.
std::array<bool, 256> &PunctuationTable();
// Flags every character of `chars` that the code page holds; never clears
// a flag.
void MarkPunctuation(const QString &chars);

struct WordScanOptions {
  // One character that also separates words; a setting of two or more
  // characters (or none) adds no separator.
  QString endOfLine;
  // One character that starts a comment running to the end of its line;
  // empty never matches, nor does a setting of two or more characters.
  QString commentChar;
  bool dropPunctuation = true;
  // Characters that end a sentence; each also ends the word before it, so a
  // full stop right after a word closes that word's sentence.  One between
  // two letters or digits of a word ("3.14") does neither.
  QString sentenceDelimiters;
  // Characters between two calls of `yield`.
  int yieldEvery = 5000;
};

// What the scan hands its caller: each completed word, each completed
// sentence (its word count), and between runs of characters the position
// reached; `yield` answering true stops the scan.
struct WordScanSink {
  std::function<void(QStringView word)> word;
  std::function<void(qint64 words)> sentence;
  std::function<bool(qint64 position)> yield;
};

// Scans `text` character by character; false when `yield` stopped it.
bool WordScan(const QString &text, const WordScanOptions &options, const WordScanSink &sink);

struct TextStatistics {
  qint64 words = 0, wordLengthSum = 0, longestWord = 0, shortestWord = 0;
  qint64 sentences = 0, sentenceLengthSum = 0, longestSentence = 0, shortestSentence = 0;
  qint64 filesExamined = 0;
  double charactersExamined = 0;
  bool uniqueCounted = false;
  QSet<QString> unique;  // lower case
  // Average word and sentence length, halves to the even neighbour; 0 with
  // nothing counted.
  qint64 averageWordLength() const;
  qint64 averageSentenceLength() const;
  // The unique words as the window lists them: case ignored in the order.
  QStringList sortedUnique() const;
};

// Counts `text` with the scan (`unique`: collect unique words too); false
// when stopped, and `out` then holds what was counted so far.  Lengths are
// in characters: a character beyond the Basic Multilingual Plane (an
// emoji) is one, as it is one position of the text control.
bool CountTextStatistics(const QString &text, const WordScanOptions &options, bool unique, TextStatistics &out,
                         const std::function<bool(qint64 position)> &yield = {});

// The report of a finished count, each line ended by CR LF.
QString StatisticsReport(const TextStatistics &s, const QString &caption, double seconds);

}  // namespace vh
