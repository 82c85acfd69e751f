#pragma once
// The word-list build: walks a range of the corpus's texts, cuts each text
// into tokens (or finds the input forms anywhere in it), counts the forms
// without regard to letter case and gives the rows of the list in order of
// first occurrence, with the figures of the statistics report.  No window:
// the word-list window fills its grid or plain list from the rows.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "corpus/search/advanced_search.h"
#include "corpus/search/strings.h"

namespace vh::corpus {

class StopWordList;

inline constexpr int kWordListRowLimit = 256000;
inline constexpr int kTokenBytes = 65;
inline constexpr int kRowFigureStep = 200;

struct WordListOptions {
  int scope = 3;  // 0 just current text ... 4 checked files
  bool useInputWordList = false;
  bool rawSearch = false;
  bool keepPunctuation = false;
  bool combineFinds = true;
  bool plainList = false;
  bool fieldFrequency = true;
  bool fieldRelativeFrequency = false;
  bool fieldPercentage = true;
  bool fieldFiles = false;
  bool fieldNodeLabel = false;
  bool fieldLocation = false;
  bool fieldReverse = false;
  int wordDivider = 1000;
  bool useStopWordList = false;
  const StopWordList *stopWords = nullptr;
  DelimiterSettings delimiters;
  bool rawStrip = false;
  QString rawStripCharacters;
  CommentSettings comments;
  QStringList inputForms;  // at most 63 characters each
  // Set while the file interface opened the window for its chosen files.
  bool fileWordListMode = false;
  QStringList chosenFiles;
  TextLoader loadText;
  int yieldIntervalMs = 30;
  std::function<void(const QString &figure)> progress;  // the scan position
  // Rows going into the list: every kRowFigureStep-th row reached, with
  // the rows already in it.  walkEnded comes once every text is counted,
  // before the rows of a combined list are made.
  std::function<void(qint64 row, qint64 rowsInList)> rowsAdded;
  std::function<void()> walkEnded;
  // A text with none of the comment codes while they are to be removed; the
  // window warns and offers the markup codes.  The text is used as it is.
  std::function<void()> noMarkupCodes;
  // A text taken up (the k-th of count, node n or index in the chosen
  // files, its buffer's length in characters), and the same text counted.
  std::function<void(int k, int count, int n, const QString &fileName, qint64 length)> textStarted;
  std::function<void(qint64 wordsInText, qint64 tokenTotal)> textCounted;
};

// One row of the list; the columns the field options ask for are filled.
struct WordListRow {
  QString word;
  qint64 frequency = 0;
  QString relativeFrequency;  // four decimals
  QString percentage;         // "00.0000"
  QString files;
  QString labels;
  QString locations;  // "n:position, ..." without the final ","
  QString reverse;
  qint64 wordTotal = 0;
  QString plainLine;  // the line of the plain list
};

struct WordListOutcome {
  QList<WordListRow> rows;
  qint64 tokenTotal = 0;
  qint64 runningWordCount = 0;
  qint64 combinedWordTotal = 0;
  qint64 typeCount = 0;
  int textsExamined = 0;
  int maxWordLength = 0;
  int minWordLength = 128;
  qint64 sumWordLength = 0;
  double elapsedSeconds = 0;
  QString textSummary;
  QString statisticsNote;
  QString scopeText;
  QStringList unreadableFiles;
  bool started = false;
  bool stopped = false;       // Stop, or the row limit
  bool limitReached = false;
};

class WordListBuild {
 public:
  // A call while a build runs, or still unwinds after Stop, only asks the
  // running build to stop.
  WordListOutcome run(const SearchCorpus &corpus, const WordListOptions &options);
  void requestStop() { stopRequested_ = true; }
  bool isRunning() const { return running_; }

  // The statistics report of a finished build.
  static QString statisticsText(const WordListOutcome &outcome);
  static QString timeText(double seconds);

 private:
  bool running_ = false;
  bool stopRequested_ = false;
};

// One text of a walk over the corpus (word list, concordance).
struct PlannedText {
  int n;             // the node, or the index among the chosen files
  QString fileName;  // as the dataset lists it, or the chosen file's path
  QString label;
  int format;
  bool chosen;  // a file chosen in the file interface, taken as it is named
};
// The texts of a scope (0 just current text ... 4 checked files), or the
// chosen files: placeholders, pictures, sounds and names that are no text
// of the dataset are left out; "Branch only" ends at the first node not
// deeper than the start.
QList<PlannedText> planCorpusTexts(const SearchCorpus &corpus, int scope, bool fileMode, const QStringList &chosenFiles);

// A text's buffer as a build reads it: loaded by its format, its commented
// passages and comment lines removed when the comments ask for it and the
// text holds comment codes.  ok false when the file cannot be read.
QByteArray strippedTextBuffer(const QString &path, int format, const DelimiterSettings &delimiters,
                              const CommentSettings &comments, bool *ok = nullptr);

// A text's buffer as the build counts it: loaded by its format, its
// commented passages and comment lines removed when the comment options ask
// for it and the text holds comment codes; positions of the build are byte
// indexes into it.  ok false when the file cannot be read.
QByteArray wordListTextBuffer(const QString &path, int format, const WordListOptions &options, bool *ok = nullptr);

// "   (only current text)" ... for scope 0 to 4.
QString wordListScopeText(int scope);

// "*" any run (no backtracking), "?" any one byte, other bytes exact.
bool matchInputForm(QByteArrayView token, const QList<QByteArray> &forms);
// Runs of bytes that are no blanks, punctuation or word delimiters.
qint64 quickCountWordsInBuffer(QByteArrayView buffer, const CharacterTables &tables);

}  // namespace vh::corpus
