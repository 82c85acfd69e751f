#pragma once
// The search of VH_Seeker: the files below a folder (or the files of the
// list of files for search) that fit the templates and filters are searched
// for a string, and every file with a find (or, collecting, without one)
// is recorded.  The engine has no windows: what a search must ask or show
// goes to its SearchInteraction, which the main window answers on its own
// thread.
//
// Order: the subfolders of a folder from the last to the first, all of them
// before the folder's own files, which go in their list's order.  Several
// threads may read and match files at once; the finds are still recorded,
// and every question still asked, in that order.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "common/core/file_helpers.h"

namespace vh::seeker {

class PlainFileSearcher;
class SearchPattern;

// Answers to a replacement's question.
namespace replaceanswer {
inline constexpr int Yes = 0, No = 2, Cancel = 99;
}

// A find or replace string with the codes of the find-text program made
// characters: "^p" CR LF, "^l" LF, "^c" CR, "^vt" form feed, "^t" tab.
QString expandReplaceCodes(const QString &replacement);

// One file with a find: the three lists of the finds.
struct FindRecord {
  QString path;
  QDateTime modified;
  qint64 position = 0;  // 1-based place of the first find; 0 when it has none
};

struct DateFilter {
  bool on = false;
  int year = 0, month = 0, day = 0;
  bool after = true;  // at or after the date pass; otherwise before it
  // yyyymmdd0000, the form the files' dates are compared in.
  qint64 value() const;
  bool passes(const QDateTime &modified) const;
};

struct SearchRequest {
  QString startFolder;
  QString templates;
  QString findString;
  bool caseSensitive = false;
  bool haltAtFinds = false;
  bool askToContinue = false;  // after each halt
  bool justCollect = false;
  bool onlyNegative = false;
  bool onlyStartFolder = false;
  bool useListOfFiles = false;
  QStringList listOfFiles;
  DateFilter date;
  bool exclusionsOn = false;
  QStringList exclusions;
  bool htmlAsHtml = false;      // HTML by its text, not its source
  bool docWithWord = false;     // Word documents are handed to the word processor, not searched
  // Replacing the finds: each file with a find has every occurrence of the
  // search string (with the search's case) replaced by the replace string,
  // its special codes made characters; asked for each when confirming.
  bool doReplace = false;
  bool confirmReplacements = false;
  QString replaceString;
  // Section replacement.
  bool sectionsMode = false;
  bool confirmSections = false;
  QString sectionToFind;
  QString sectionToReplace;
  // Threads that read and match files; 0: as many as the machine has.
  // Searches that stop at finds or ask for each replacement use one.
  int threads = 0;
};

struct SearchOutcome {
  QList<FindRecord> finds;
  // Entries for the list of files for search: name + "  |  " + folder with
  // its closing "/".
  QStringList collected;
  // Names that hold a character Windows-1252 cannot hold, skipped.
  QStringList unicodeNames;
  // Files and folders that could not be read, and files left unsearched,
  // each with its reason.
  QStringList unreadable;
  QStringList notSearched;
  // Files with replacements that could not be written, each with its
  // reason; they are as they were.
  QStringList notWritten;
  qint64 filesWithFinds = 0;
  qint64 foldersSearched = 0;
  qint64 foldersWithFiles = 0;
  qint64 replacementCount = 0;
  bool stopped = false;
};

// What a search asks or shows.  Called on the search's thread, in the order
// of the files; every answer is awaited.
class SearchInteraction {
 public:
  virtual ~SearchInteraction() = default;
  // Halt at a find: the file is shown at the position; false ends the search.
  virtual bool showFind(const QString &path, qint64 position) { return true; }
  // "Continue with search?" after a halt.
  virtual bool askToContinue() { return true; }
  // A name of the list of files that does not exist; the rest of the list
  // is left.
  virtual void missingListedFile(const QString &path, const QString &folder) {}
  // A Word document handed to the word processor instead of being searched.
  virtual void openInWordProcessor(const QString &path) {}
  // One occurrence of the section: 0 replace, 2 skip, 1 next file, 99 abort.
  virtual int confirmSection(const QString &path, const QString &text, qint64 position, qint64 length) { return 0; }
  // One find to replace, with the replacements made so far in this search.
  virtual int confirmReplacement(const QString &path, const QString &text, qint64 position, qint64 length,
                                 qint64 replacementsSoFar) {
    return replaceanswer::Yes;
  }
  // After Cancel in a file that holds replacements: true writes them.
  virtual bool saveCancelledFile(const QString &path) { return false; }
  // After Cancel, whether the whole search ends ("Cancel search operation ?").
  virtual bool quitAfterCancel(const QString &path) { return false; }
  // The replacing of one file's finds is over (written or not).
  virtual void replacementsDone(const QString &path) {}
};

struct SearchProgress {
  QString folder;
  QString file;
  qint64 filesWithFinds = 0;
  qint64 replacementCount = 0;
};

class SearchEngine {
 public:
  SearchEngine(SearchRequest request, SearchInteraction &interaction);
  ~SearchEngine();

  // Runs the whole search; returns when it is done or stopped.
  SearchOutcome run();
  // From any thread: the search ends at its next file.
  void stop();
  bool stopRequested() const { return stop_.load(); }
  SearchProgress progress() const;

  // Threads a search of this request uses.
  static int threadsFor(const SearchRequest &request);

 private:
  struct Job;
  struct Shared;
  class JobMaker;
  using JobSink = std::function<bool(std::vector<Job> &&)>;

  // The steps of run: the walk (or the list) makes the jobs; they are
  // matched and handled in turn on this thread, or matched on several and
  // handled here in the walk's order.
  void produceJobs(JobMaker &maker, const JobSink &sink, SearchOutcome &out);
  void searchInTurn(JobMaker &maker, const SearchPattern &pattern, SearchOutcome &out);
  void searchOnThreads(JobMaker &maker, const SearchPattern &pattern, int threads, SearchOutcome &out);
  void matchBatches(Shared &shared, const SearchPattern &pattern);
  bool queueJobs(Shared &shared, std::vector<Job> &&jobs);
  void handleInOrder(Shared &shared, SearchOutcome &out);
  // Reads and matches one file: no window, nothing shared.
  static void matchFile(Job &job, PlainFileSearcher &searcher, const SearchPattern &pattern,
                        const std::atomic<bool> &stop);
  void handle(const Job &job, SearchOutcome &out);
  void replaceFinds(const Job &job, SearchOutcome &out);
  void setProgress(const QString *folder, const QString *file);

  SearchRequest request_;
  SearchInteraction &interaction_;
  std::atomic<bool> stop_{false};
  mutable std::mutex progressMutex_;
  SearchProgress progress_;
  // The files written so far: one reached again by another path (a link,
  // a second entry of the list) would have its replacements replaced.
  FilesReached replacedIn_;
};

// The file types that are never loaded for a search (programs, pictures,
// sounds, archives, office sheets and slides).
bool isNeverSearched(const QString &fileName);

}  // namespace vh::seeker
