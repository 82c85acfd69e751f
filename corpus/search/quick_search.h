#pragma once
// The quick search run: one string (plain, with a leading "?", a leading
// "*" or an embedded wildcard) or each form of a list, over a range of the
// corpus's texts; every find becomes a returns row with its character
// context, or is only counted.  The run knows no window: it takes the
// corpus, its options and callbacks and hands back the rows as data, each
// with its node, position, find and length, so that nothing later has to
// take a row's text apart again.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "corpus/search/advanced_search.h"
#include "corpus/search/cocoa_filter.h"
#include "corpus/search/strings.h"

namespace vh::corpus {

inline constexpr int kQuickStringLimit = 64;

enum class QuickWildcard { None, LeadingQuestion, LeadingAsterisk, Embedded };

// What the search box's text allows.  A refused text leaves a message.
struct QuickStringCheck {
  bool ok = false;
  QString refusal;           // the error box's text when refused
  QuickWildcard kind = QuickWildcard::None;
  bool forceWholeWord = false;      // "*ing": whole word on
  bool spacesOff = false;           // a "*" turns "Spaces match wildcards" off
};
QuickStringCheck checkQuickSearchString(const QString &text, bool useWordList);

struct QuickSearchOptions {
  QString searchString;        // the search box
  bool useWordList = false;
  QStringList forms;           // lstInputForms
  bool ignoreCase = true;
  bool wholeWord = false;
  bool spacesMatchWildcards = false;
  bool markFinds = true;
  QString delimiterLeft = QStringLiteral("[");
  QString delimiterRight = QStringLiteral("]");
  bool numberFinds = false;
  int range = 3;               // 0 current text .. 4 checked files
  int mode = 2;                // 1 frequency count, 2 collect finds
  int flanks = 32;
  bool acrossLineBreaks = false;
  bool checkFileNameSection = false;
  QString fileNameSection;
  bool useCocoa = false;
  CocoaStrings cocoaValues;
  CommentSettings comments;
  DelimiterSettings delimiters;
  bool selectFilesWithFinds = false;
  bool deselectFilesWithoutFinds = false;
  // The first text of the first run of a window is searched from here (the
  // byte after the main window's selection); -1: from its start.
  qsizetype continueFrom = -1;
  int originalNode = -1;       // the window's "current text"; -1: the corpus's selected node
  TextLoader loadText;         // empty: files read by format, plain text on worker threads
  int yieldIntervalMs = 30;
  std::function<void(int textsSearched, int textsInRange, qint64 finds, const QString &file)> progress;
  std::function<void(qint64 textWords)> wordsCounted;  // the words of each text searched
  std::function<bool()> stopRequested;  // polled at every yield
  // A text whose comment options cannot apply (no comment codes in it):
  // the caller warns once; the run then searches on without them.
  std::function<void()> warnNoMarkupCodes;
  // The whole-word option lost because the string holds a space.
  std::function<void()> wholeWordReversed;
};

// One returns row: its text and what it was made of.
struct QuickReturn {
  QString text;       // the row as the list shows it
  int node = 0;       // 1-based; 0 when a loaded row names none
  qint64 position = -1;  // byte position of the find in the searched buffer
  QString find;       // the text found
  int length = 0;
  qint64 findInText = 0;  // the find's number within its text (per form)
  QString fileName;   // as the dataset holds it
  QString nodeLabel;
  // Where the row's parts lie in its text: the find with its delimiters
  // (-1: the row could not be split), and the tail with file and label.
  qint32 findFieldStart = -1;
  qint32 findFieldLength = 0;
  qint32 tailStart = -1;

  // The parts for the exports: the context before the find (numbering
  // included; the whole context when the row could not be split), the find
  // as the row shows it, the context after it.
  QString leftContext() const;
  QString findField() const;
  QString rightContext() const;
};

}  // namespace vh::corpus

// Rows move as bytes when their list grows.
Q_DECLARE_TYPEINFO(vh::corpus::QuickReturn, Q_RELOCATABLE_TYPE);

namespace vh::corpus {

// Rows kept by the thousand: a fixed record of 32 bytes each, every row's
// text in one UTF-8 block, finds and each text's file name, label and node
// kept once, and the tail of a row the run made ("   (file [node:n] :
// pos) - label") made again when the row is read.  A row whose figures
// do not fit the record (a position past 4 GB, a part past 65,534
// characters, a text UTF-8 cannot carry) is kept whole beside the records.
// A row reads back exactly as it was appended or made; a removed row's
// text stays in the block until the store is cleared.
class QuickReturns {
 public:
  QuickReturns() = default;
  QuickReturns(const QList<QuickReturn> &rows);  // NOLINT: rows pass as either
  QuickReturns(std::initializer_list<QuickReturn> rows) : QuickReturns(QList<QuickReturn>(rows)) {}

  qsizetype size() const { return qsizetype(entries_.size()); }
  bool isEmpty() const { return entries_.empty(); }
  void clear();
  QuickReturn at(qsizetype i) const;
  QuickReturn operator[](qsizetype i) const { return at(i); }
  QuickReturn value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QuickReturn(); }
  QuickReturn first() const { return at(0); }
  QuickReturn last() const { return at(size() - 1); }
  // The parts one needs without making the whole row.
  QString textAt(qsizetype i) const;
  int nodeAt(qsizetype i) const;
  const QString &findAt(qsizetype i) const;

  void append(const QuickReturn &row);
  QuickReturns &operator<<(const QuickReturn &row) {
    append(row);
    return *this;
  }
  void removeAt(qsizetype i) { entries_.erase(entries_.begin() + i); }
  QList<QuickReturn> toList() const;

  // A row of a run: its context as the list shows it (the find at lead,
  // findFieldLength long), the tail made from its file and label.
  void appendFound(int node, qint64 position, int length, const QString &find, qint64 findInText,
                   const QString &context, qint32 lead, qint32 findFieldLength, const QString &fileName,
                   const QString &nodeLabel);
  // A counted find that keeps no row text.
  void appendCounted(const QString &find, qint64 findInText);
  // Every row of other after these; with numberFrom > 0 they are numbered
  // on from it ("n)  " before each).
  void appendAll(const QuickReturns &other, qint64 numberFrom = 0);

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = QuickReturn;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = QuickReturn;
    const_iterator(const QuickReturns *rows, qsizetype i) : rows_(rows), i_(i) {}
    QuickReturn operator*() const { return rows_->at(i_); }
    const_iterator &operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator &o) const { return i_ == o.i_; }
    bool operator!=(const const_iterator &o) const { return i_ != o.i_; }

   private:
    const QuickReturns *rows_;
    qsizetype i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  // What a run keeps of a return; the text's node comes with its source.
  struct Entry {
    quint64 textAt : 40 = 0;  // block and place in text_, or the row's index in whole_
    quint64 textSize : 22 = 0;
    quint64 madeTail : 1 = 0;  // the tail is made from the source when read
    quint64 whole : 1 = 0;
    quint32 position = 0;     // the position + 1: 0 stands for none (-1)
    quint32 findInText = 0;
    qint32 source = 0;
    qint32 find = 0;
    quint16 length = 0;
    quint16 findFieldStart = kNone;  // kNone: -1
    quint16 findFieldLength = 0;
    quint16 tailStart = kNone;       // kNone: -1, or at the text's end with a made tail
  };
  static_assert(sizeof(Entry) == 32);
  struct Source {
    QString fileName;
    QString nodeLabel;
    qint32 node = 0;
    bool operator==(const Source &o) const {
      return node == o.node && fileName == o.fileName && nodeLabel == o.nodeLabel;
    }
    friend size_t qHash(const Source &s, size_t seed = 0) { return qHashMulti(seed, s.fileName, s.nodeLabel, s.node); }
  };
  static constexpr quint16 kNone = 0xFFFF;
  qint32 findIndex(const QString &find);
  qint32 sourceIndex(const QString &fileName, const QString &nodeLabel, int node);
  // False when the row's figures do not fit a record.
  static bool fitsRecord(const QuickReturn &row);
  void appendWhole(QuickReturn row);
  // A row that fits, as a record and its text.
  void appendRecord(const QuickReturn &row, const QString &fileName, const QString &nodeLabel, bool madeTail);
  // Puts bytes at the end of the texts; where they lie.
  quint64 storeBytes(QByteArrayView bytes, QByteArrayView before = {});
  QByteArrayView storedBytes(const Entry &e) const;

  // The records in small blocks and the texts in blocks of at most 1 MiB,
  // so that a growing run never copies what it holds.
  std::deque<Entry> entries_;
  QList<QByteArray> text_;
  QList<QuickReturn> whole_;
  QStringList finds_;
  QList<Source> sources_;
  QHash<QString, qint32> findIndex_;
  QHash<Source, qint32> sourceIndex_;
};

// The string of every find, in order, each distinct one kept once.
class QuickSearchStrings {
 public:
  void append(const QString &find);
  qsizetype size() const { return order_.size(); }
  QString at(qsizetype i) const { return distinct_[order_[i]]; }
  QStringList toList() const;
  operator QStringList() const { return toList(); }  // NOLINT: read as the list it stands for
  friend bool operator==(const QuickSearchStrings &a, const QStringList &b) { return a.toList() == b; }

 private:
  QList<qint32> order_;
  QStringList distinct_;
  QHash<QString, qint32> index_;
};

struct QuickOutcome {
  bool started = false;
  bool stopped = false;
  QString refusal;               // a refused search string
  QuickReturns rows;
  QuickSearchStrings searchStrings;  // lstSearchString: one per find
  QStringList wordTotals;        // lstWordTotal: one per text with finds
  QString wordsSentences;        // txtWordsSentences
  QString formsFound;            // "\"form\" [n], " per form and text
  QStringList inputFormsFound, nodesWithInputForm, inputFormsStats, inputFormWordTotal;
  qint64 totalFinds = 0;
  qint64 totalWords = 0;
  int textsInRange = 0;
  int textsSearched = 0;
  int textsWithFinds = 0;
  double seconds = 0;
  int firstNode = 0;
  QString rangeSuffix;
  QStringList unreadable;        // texts that could not be loaded: skipped
  QList<bool> checked;           // the file list's ticks after the run
  bool wholeWord = false;        // the options as the run left them
  bool spacesMatchWildcards = false;
  bool acrossLineBreaks = false;
  bool commentsTurnedOff = false;
  QString lastString;            // the last string searched
};

// The context of a find at 0-based start with length len: flanks - 1
// characters before it (fewer at the text's start) and flanks + 2 after.
// lead gets the number of characters before the find.
QString quickFindContext(const QByteArray &buffer, qsizetype start, qsizetype len, int flanks, bool markFinds,
                         const QString &left, const QString &found, const QString &right, qsizetype *lead = nullptr);
// "   (file [node:n] :  pos) - label"
QString quickRowTail(const QString &fileName, int node, qint64 findInText, qint64 position, const QString &label);

// The line breaks of a buffer each made one blank (CR LF, CR and LF alike),
// so that words on two lines stay two words.
QByteArray joinLines(const QByteArray &buffer);

// The progress label's note on the range: "   (from here to end)" ...
QString quickRangeSuffix(int range);

// "0.00" with a point, whatever the locale.
QString fixed2(double value);

class QuickSearch {
 public:
  QuickOutcome run(const SearchCorpus &corpus, const QuickSearchOptions &options);
  void requestStop() { stopRequested_ = true; }
  bool isRunning() const { return running_; }

 private:
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace vh::corpus
