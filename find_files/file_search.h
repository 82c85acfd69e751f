#pragma once
// The file search of VH_Hunter, apart from any window: walks a folder tree
// and yields, folder by folder, every file whose name fits the search, with
// its folder, size and date.  Each folder is read once; both passes match
// its names in memory.
//
// Order: the subfolders of a folder from the last to the first, each one
// before the folder's own files; within a folder, first the names that the
// fragment matches as a pattern (first pass), then the other names that fit
// the template and contain the fragment (second pass), each pass in name
// order.

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vh::hunter {

struct FileSearchRequest {
  QString startFolder;
  QString templates;  // ";"-separated file templates
  QString fragment;
  bool caseSensitive = false;
  // Date filter: a file passes when its last-write date (yyyymmdd) lies
  // before the limit (dateBefore) or on or after it.
  bool useDateFilter = false;
  bool dateBefore = false;
  qint64 dateLimit = 0;
};

struct FoundFile {
  QString name;
  QString folder;  // ends in "/"
  qint64 size = 0;
  qint64 modified = 0;  // seconds since the epoch
};

// How a name fits a search: the fragment as a pattern (first pass), or a
// name that fits the template and holds the fragment (second pass).
class NameMatcher {
 public:
  NameMatcher(const QString &templates, const QString &fragment, bool caseSensitive);
  bool firstPass(const QString &name) const;
  bool secondPass(const QString &name) const;
  // The first pass takes every name ("*" or "*.*" among the fragment's
  // patterns).
  bool firstPassTakesAll() const;

 private:
  QStringList templates_;
  QStringList fragmentPatterns_;
  QString fragment_;
  bool everyName_ = false;
  Qt::CaseSensitivity case_;
};

// "yyyymmdd" of a time as a number, in local time.
qint64 dateNumber(qint64 secondsSinceEpoch);
bool passesDateFilter(const FileSearchRequest &request, qint64 modified);

// A full path that the file functions of the programs cannot take.
bool pathTooLong(const QString &path);

struct FileSearchOutcome {
  qint64 rowsFound = 0;
  qint64 foldersVisited = 0;
  QStringList longNames;          // full paths too long to be opened
  QStringList unicodeNames;       // paths with characters Windows-1252 lacks
  QStringList unreadableFolders;  // skipped: they could not be read
  bool stopped = false;
};

class FileSearch {
 public:
  explicit FileSearch(FileSearchRequest request);

  // Walks the tree on the calling thread.  Rows go to `deliver` in their
  // order, in batches; `folderEntered` (may be empty) hears each folder as
  // it is listed.  Both are called on the walking thread.
  using Deliver = std::function<void(QList<FoundFile> &&rows)>;
  FileSearchOutcome run(const Deliver &deliver, const std::function<void(const QString &)> &folderEntered = {});

  // From any thread: the walk ends as the find-files program's stop ends
  // it (the folder being entered and its parent add nothing more; those
  // further up still add their own files).
  void stop() { stop_.store(true); }
  bool stopRequested() const { return stop_.load(); }

  // Rows are handed over when this many have gathered, and at the end.
  static constexpr int kBatchRows = 1024;

 private:
  FileSearchRequest request_;
  std::atomic<bool> stop_{false};
};

}  // namespace vh::hunter
