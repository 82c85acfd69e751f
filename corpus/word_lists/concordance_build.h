#pragma once
// The concordance: every running word of a range of the corpus's texts, or
// only the words of an input list, each as a line with its left and right
// context, its position, the text's file name and node label.  No window:
// the concordance window shows the lines of the list the build fills.
//
// The lines are kept small: a built line is its text and the word's place
// in that text's buffer; the flanks are cut from the buffer when a cell is
// asked for.  A line read back from a saved list keeps its six cells.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "corpus/search/advanced_search.h"
#include "corpus/search/strings.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

// The most lines a concordance holds.
inline constexpr int kConcordanceRowLimit = 2048000;

namespace cc_line {
inline constexpr int WindowLeft = 345, WindowTop = 346, WindowWidth = 347, WindowHeight = 348;
inline constexpr int ContextLeft = 349, ContextTop = 350, ContextWidth = 351, ContextHeight = 352;
inline constexpr int OutputFileName = 353, Scope = 354, UseInputList = 356, OnlySelectedRows = 357,
                     IgnoreNumerals = 358, HtmlOutput = 359, KeywordBlue = 360, HtmlBorder = 361,
                     ContextSize = 362, ListFontName = 366, ListFontSize = 367;
inline constexpr int OnlySelectedColumns = 128, RemovePunctuation = 298, RemoveFindDelimiters = 264,
                     KeywordHighlighting = 265, ExcelOnlySelectedRows = 512;
inline constexpr int TokensLeft = 479, TokensTop = 480, TokensWidth = 481, TokensHeight = 482, TokensSplitter = 483;
}  // namespace cc_line

// The six columns, in order.
enum ConcordanceColumn { LeftFlank = 0, Word = 1, RightFlank = 2, Location = 3, FileName = 4, NodeLabel = 5 };
QStringList concordanceTitles();

// One text a built list cuts its lines from.
struct ConcordanceText {
  int node = 0;
  QString fileName;  // as the dataset holds it
  QString label;
  QByteArray buffer;  // as scanned: comments removed, punctuation and line bytes converted
};

class ConcordanceList {
 public:
  int contextSize = 40;

  int rowCount() const { return int(lines_.size()); }
  // The cell's text; "" outside the list.
  QString cell(int row, int column) const;
  QStringList rowCells(int row) const;
  bool checked(int row) const;
  void setChecked(int row, bool on);
  void setAllChecked(bool on);
  int checkedCount() const;
  // The word's 0-based position in its text, nullopt for a reloaded line
  // whose location is no number.
  std::optional<qint64> position(int row) const;
  // The node of a built line, 0 for a reloaded one.
  int node(int row) const;

  // Building.
  int addText(ConcordanceText text);
  void addLine(int text, qint64 position, int length);
  void addLoadedRow(QStringList cells);
  void clear();

  // Sorts by a column: "Location" as a number, the others as text in the
  // user's language without regard to case.  Row 1 ends checked.
  void sort(int column, bool descending);
  // Removes the checked rows; the number removed.  firstRemoved: the index
  // of the first removed row (-1 when none).
  int removeChecked(int *firstRemoved = nullptr);
  // The first row after `selectedRow` whose word holds the text (any
  // case); -1 when none.
  int findInWord(const QString &text, int selectedRow) const;

 private:
  struct Line {
    int text;          // -1: a reloaded row, position indexes loaded_
    int length;
    qint64 position;
    bool checked;
  };
  QString flank(const Line &line, bool left) const;
  std::vector<Line> lines_;
  QList<ConcordanceText> texts_;
  std::vector<QStringList> loaded_;
};

struct ConcordanceOptions {
  int scope = 3;  // 0 just current text ... 4 checked files
  int contextSize = 40;
  bool useInputWordList = false;
  QStringList inputWords;  // entries as they stand
  bool ignoreNumerals = false;
  bool useStopWordList = false;
  const StopWordList *stopWords = nullptr;
  bool removePunctuation = false;
  QString punctuationToSpaces;
  QString punctuationToUnderscores;
  DelimiterSettings delimiters;
  CommentSettings comments;
  int rowLimit = kConcordanceRowLimit;
  int yieldIntervalMs = 30;
  // A text with no comment codes while comments are to be removed: the
  // window warns and offers the markup codes; the text is used as it is.
  std::function<void()> noMarkupCodes;
  // The k-th text of count taken up (node, file name, file size in bytes).
  std::function<void(int k, int count, int node, const QString &fileName, qint64 fileBytes)> textStarted;
  std::function<void(qint64 wordsInText, qint64 wordTotal)> textCounted;
  // The row limit was reached; the build ends as stopped.
  std::function<void()> limitReached;
};

struct ConcordanceOutcome {
  bool started = false;
  bool stopped = false;
  bool limitReached = false;
  int textsExamined = 0;
  QString examinedFiles;  // each name trimmed and followed by CR LF
  QStringList unreadableFiles;
  qint64 lines = 0;
  int longestWord = 0;
  int shortestWord = 128;
  qint64 lengthSum = 0;
  qint64 wordTotal = 0;
  double elapsedSeconds = 0;
  QString scopeText;
  int startNode = 0;
};

// The words of one scanned buffer: maximal runs of bytes other than the
// blank (the buffer's line bytes already made blanks), each with its start.
struct ConcordanceWord {
  qint64 position;
  int length;
};
// Converts punctuation (when asked) and the line bytes CR, LF, FF and TAB
// to blanks in place.
void prepareConcordanceBuffer(QByteArray &buffer, const ConcordanceOptions &options);

class ConcordanceFilter {
 public:
  explicit ConcordanceFilter(const ConcordanceOptions &options);
  bool keeps(const char *word, int length) const;

 private:
  bool useInput_;
  bool ignoreNumerals_;
  // A copy: the workers that scan ahead read it while the stop-word window,
  // open during the build, may read the program's list anew.
  std::optional<StopWordList> stopWords_;
  std::vector<QByteArray> inputUpper_;
  std::vector<bool> inputLengths_;
};

// Scans a prepared buffer: the kept words go to `kept`; the number of
// words is returned.
qint64 scanConcordanceBuffer(const QByteArray &buffer, const ConcordanceFilter &filter,
                             std::vector<ConcordanceWord> &kept);

class ConcordanceBuild {
 public:
  // Fills list.  A call while a build runs only asks it to stop.
  ConcordanceOutcome run(const SearchCorpus &corpus, const ConcordanceOptions &options, ConcordanceList &list);
  void requestStop() { stopRequested_ = true; }
  bool isRunning() const { return running_; }

 private:
  bool running_ = false;
  bool stopRequested_ = false;
};

// The statistics report (CR LF line ends).
QString concordanceStatisticsText(const ConcordanceOutcome &outcome, bool inputListUsed,
                                  const QStringList &inputWords);

// A location cell as a position: digits only (blanks around them allowed),
// nullopt for anything else or a number of more than 18 digits.
std::optional<qint64> parseConcordanceLocation(const QString &cell);

// Windows-1252 capitals of a byte (for comparing without case).
unsigned char upperAnsi(unsigned char b);

}  // namespace vh::corpus
