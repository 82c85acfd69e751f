#pragma once
// The advanced search run: walks a range of the corpus's texts, loads each
// text once, matches one string or a pair of strings in its bytes and
// records every find with its flanking words.  The run knows no window: the
// caller hands in the corpus, the parameters and the callbacks for progress
// and text loading, and receives the returns as a plain list that the
// returns grid fills once at the end.

#include <QList>
#include <QString>
#include <QStringList>
#include <QByteArray>
#include <functional>

#include "corpus/search/cocoa_filter.h"
#include "corpus/frame/node_tree.h"
#include "corpus/search/search_parameters.h"
#include "corpus/search/strings.h"

namespace vh::corpus {

class StopWordList;

inline constexpr int kReturnsLimit = 256000;

// One find.  The first six strings are the grid's columns.
struct Return {
  QString leftFlank;
  QString find;        // with the find delimiters when they are in use
  QString rightFlank;  // in a double search: the gap, String 2 framed, its flank
  QString location;    // "<offset - 1> : <find in text>", e.g. "1043 : 3"
  QString fileName;    // as the dataset holds it
  QString nodeLabel;
  int node = 0;           // 1-based node index
  qint64 position = 0;    // text pane position of String 1's first character
  int length = 0;         // String 1's length
  qint64 position2 = -1;  // String 2's position in a double search, else -1
  int length2 = 0;
  qint64 findInText = 0;  // 1 for the first find of its text
};

// The corpus as the main window holds it.
struct SearchCorpus {
  NodeTable nodes;
  QString datasetFolder;      // node file names are relative to it
  QString textExtension;      // the dataset's default; "***" or empty: none
  int selectedNode = 1;       // the tree's selected node or file list entry + 1
  QList<bool> checked;        // ticked entries of the file list, index node - 1
  bool listDisplay = false;   // the file list is shown instead of the tree
  QStringList listLabels;     // the file list's entries as it shows them, index node - 1
};

// What the run shows while it goes; handed to the progress callback.
struct SearchProgress {
  int textsLoaded = 0;
  int textsToSearch = 0;  // the progress bar's maximum
  QString numberText;     // "12 of 340 (checked files)"
  QString currentFile;    // the file name after the last separator
  QString currentPath;
  qint64 totalFinds = 0;
  int cycle = 0;          // 1-based
  int cycles = 1;
  QString string1;
  QString string2;
  QString lookingFor;     // "\"s1\"" or "\"s1\"  +  \"s2\""
};

// ---- loading the texts of a run

// A node's text as the byte buffer the matchers run over: the text pane's
// plain text (CR LF paragraph ends) in Windows-1252, so byte i is pane
// position i.
struct LoadedText {
  bool ok = false;
  QString error;
  QByteArray buffer;
  // The same text's opening characters before the code page took them
  // (kLoadedHeadLength at most): the COCOA header is read from these, so a
  // tag holding a letter Windows-1252 lacks keeps it.
  QString head;
};
inline constexpr qsizetype kLoadedHeadLength = 8192;

// Loads a node's file as the text pane's plain text.  False when the file
// cannot be read; the reason goes into error.
using TextLoader = std::function<bool(const QString &path, QString &plainText, QString *error)>;

// Reads a file by its format without a widget.  Plain text takes a direct
// road that gives the same bytes as loading it into the pane.  Safe to call
// from a worker thread for plain-text files only.
LoadedText loadTextBuffer(const QString &path, int format);
// Through the loader when one is given (on the calling thread only), else
// as above.
LoadedText loadTextBuffer(const QString &path, int format, const TextLoader &loader);
// The line ends of a plain text made the pane's: CR LF, a lone CR, a lone LF
// and the line and paragraph separators each become CR LF.
QString paneLineEnds(const QString &text);
// The bytes of a plain-text file as that buffer: decoded by their byte
// order mark or as UTF-8 or Windows-1252, line ends made the pane's, back
// in Windows-1252.  ASCII whose line ends are the pane's already is the
// buffer as it stands.
QByteArray plainTextBuffer(const QByteArray &fileBytes);

// Everything besides the parameters that a run reads.  The run always
// matches bytes and collects its statistics (it sets both settings to 1 for
// every run, so the caller saves them as 1).
struct SearchOptions {
  bool confirmComplexSearches = false;
  int markupWarning = 0;  // 1: ask about the markup checks before the run
  bool selectFilesWithFinds = false;
  bool deselectFilesWithoutFinds = false;
  CommentSettings comments;
  CocoaStrings cocoaValues;
  const StopWordList *stopWords = nullptr;
  bool useStopWordList = false;
  // Empty: the file is read from disk by its format (plain text, RTF, HTML),
  // plain text on worker threads.  Given, every text is loaded through it
  // on the calling thread.
  TextLoader loadText;
  // Milliseconds between two yields to the message loop.
  int yieldIntervalMs = 30;
  // Called on every yield and after each text; may be empty.
  std::function<void(const SearchProgress &)> progress;
  // A node whose file is missing: false ends the run (the main window's
  // "Continue with search ?").  Empty: the run goes on.
  std::function<bool(int node, const QString &path)> missingText;
  // Each text as the run takes it up, for showing it; may be empty.
  std::function<void(int node, const QString &path, const QByteArray &buffer)> textTaken;
  // A run that ends without a find, before it says so: the window shows
  // itself idle again under the message.  May be empty.
  std::function<void()> runEnding;
};

// The per-text figures the statistics and the report read.
struct SearchStatistics {
  QStringList wordTotals;        // lstWordTotal, one per text with finds
  QStringList sentenceTotals;    // lstSentenceTotal
  QStringList sentencePercents;  // lstSentencePercent, "0.0000"
  QString wordsSentences;        // txtWordsSentences
  QString findsPerFile;          // FindsPerFile
  qint64 totalWords = 0;
  qint64 totalSentences = 0;
};

struct SearchOutcome {
  QList<Return> returns;
  qint64 totalFinds = 0;
  int textsLoaded = 0;
  int textsSearched = 0;
  int textsWithFinds = 0;
  int inputItems = 1;           // for the search summary
  double elapsedSeconds = 0;
  QString startLabel;           // the first node's label
  int firstNode = 0;            // to give the selection back
  QList<bool> checked;          // the file list's ticks after the run
  SearchStatistics statistics;
  QStringList unreadableFiles;  // skipped: missing or not loadable
  QString findsSoFarText;       // " Finds thus far:  n" for the interrupt window of a stopped run
  int markupWarning = 0;        // the new markup-warning switch
  bool started = false;         // false when the run never began
  bool stopped = false;         // Stop, Esc or a declined question
  bool limitExceeded = false;   // more than kReturnsLimit returns: nothing for the grid
  bool anyFind() const { return totalFinds > 0; }
};

class AdvancedSearch {
 public:
  // The run; asks its questions and shows its messages through the
  // suite's message service.  A call while a run is in progress asks
  // whether to terminate it and starts nothing.
  SearchOutcome run(const SearchCorpus &corpus, const SearchParameters &parameters, const SearchOptions &options);

  // The Stop button and Esc: the run ends at its next check.
  void requestStop() { stopRequested_ = true; }
  bool isRunning() const { return running_; }

  // The "No match ..." message of a run without finds.
  static QString noMatchText(const SearchParameters &parameters, int textsSearched);
  // The number of input items a run of these parameters notes for the
  // search summary.
  static int inputItems(const SearchParameters &parameters);

 private:
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace vh::corpus
