#include "find_text/search/search_engine.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <map>
#include <new>
#include <thread>
#include <vector>

#include "common/core/folder_walk.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/positional_settings.h"
#include "find_text/search/file_kinds.h"
#include "find_text/search/search_text.h"
#include "common/platform/system/special_codes.h"
#include "find_text/search/section_replacement.h"
#include "find_text/search/word_text.h"

namespace vh::seeker {

namespace {

QString folderPrefix(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

const QString kReachedBefore = QStringLiteral("the same file as one replaced in before, reached by another path");

QString withReason(const QString &path, const QString &reason) {
  return reason.isEmpty() ? path : path + QStringLiteral("   (") + reason + QLatin1Char(')');
}

// A name of the list of files for search: a collected entry ("name  |
// folder/") names its own folder, an absolute path itself, anything else a
// file in the start folder.
QString listedPath(const QString &entry, const QString &prefix) {
  const qsizetype bar = entry.indexOf(QStringLiteral("  |  "));
  if (bar > 0) return folderPrefix(entry.mid(bar + 5).trimmed()) + entry.left(bar).trimmed();
  if (isAbsoluteListPath(entry)) return nativeListPath(entry);
  return prefix + entry;
}

}  // namespace

bool isNeverSearched(const QString &fileName) {
  return endsWithAnyOf(fileName, {".exe", ".com", ".ppt", ".pptx", ".jpg", ".bmp", ".ico", ".gif", ".xls", ".xlsx",
                                ".ocx", ".dll", ".sys", ".bin", ".zip", ".rar", ".wav", ".mp3", ".mpg", ".mpeg",
                                ".avi", ".wmv", ".tif", ".wmf"});
}

QString expandReplaceCodes(const QString &replacement) {
  // "^vt" is a page break here, as the text windows insert it.
  static const SpecialCodeTable codes = {{QStringLiteral("^p"), QStringLiteral("\r\n")},
                                         {QStringLiteral("^l"), QStringLiteral("\n")},
                                         {QStringLiteral("^c"), QStringLiteral("\r")},
                                         {QStringLiteral("^vt"), QStringLiteral("\f")},
                                         {QStringLiteral("^t"), QStringLiteral("\t")}};
  return expandSpecialCodes(replacement, codes);
}

qint64 DateFilter::value() const { return (qint64(year) * 10000 + month * 100 + day) * 10000; }

bool DateFilter::passes(const QDateTime &modified) const {
  if (!on) return true;
  const QDateTime local = modified.toLocalTime();
  const qint64 file = (qint64(local.date().year()) * 10000 + local.date().month() * 100 + local.date().day()) * 10000 +
                      local.time().hour() * 100 + local.time().minute();
  return after ? file >= value() : file < value();
}

// --- One file to handle ---

struct SearchEngine::Job {
  enum Kind { Search, Document, Converted, NotConverted, NotLoaded, Word, UnicodeName, Missing, NotAFile, Section };
  Kind kind = Search;
  qint64 seq = 0;
  QString path;
  QString name;
  QString prefix;   // the folder with its closing "/"
  QString textPath;  // the text a converter made of a Word document
  QString reason;
  bool html = false;
  QDateTime modified;
  TextFind result;
};

// Jobs go to the matching threads in small batches and come back to the
// search's thread in batches, so that a file costs no lock of its own.
struct SearchEngine::Shared {
  std::mutex mutex;
  std::condition_variable jobsReady, resultsReady, spaceFree;
  std::deque<std::vector<Job>> batches;
  size_t queued = 0;  // jobs in the batches
  std::map<qint64, Job> done;
  qint64 produced = 0;
  bool producerDone = false;
  static constexpr size_t kCapacity = 4096;
  static constexpr size_t kBatch = 16;
};

SearchEngine::SearchEngine(SearchRequest request, SearchInteraction &interaction)
    : request_(std::move(request)), interaction_(interaction) {}

SearchEngine::~SearchEngine() = default;

void SearchEngine::stop() { stop_ = true; }

SearchProgress SearchEngine::progress() const {
  std::lock_guard<std::mutex> lock(progressMutex_);
  return progress_;
}

void SearchEngine::setProgress(const QString *folder, const QString *file) {
  std::lock_guard<std::mutex> lock(progressMutex_);
  if (folder) progress_.folder = *folder;
  if (file) progress_.file = *file;
}

int SearchEngine::threadsFor(const SearchRequest &request) {
  // A search that stops at finds or asks shows its files one by one.
  if (request.haltAtFinds || request.sectionsMode) return 1;
  if (request.threads > 0) return request.threads;
  return std::max(1, QThread::idealThreadCount());
}

// --- The steps of a search ---

// The files the walk or the list offers, made jobs: each with the checks
// that decide whether and how it is searched, the Word documents of a
// folder converted in one run, every job numbered in the order of the walk.
class SearchEngine::JobMaker {
 public:
  JobMaker(const SearchRequest &request, std::atomic<bool> &stop) : request_(request), stop_(stop) {}

  // The jobs of one folder's files, or of the list's, handed to sink;
  // false when the walk or the list ends here.
  bool make(const QString &folder, const QList<WalkedFile> &files, bool fromList, const JobSink &sink) {
    const QString prefix = folderPrefix(folder);
    const bool folderHoldable = ansiCanHold(prefix);
    std::vector<Job> jobs;
    jobs.reserve(size_t(files.size()));
    QStringList documents;
    for (const WalkedFile &file : files) {
      Job job = offered(file, prefix, fromList);
      if (!(fromList ? ansiCanHold(job.path) : folderHoldable && ansiCanHold(job.name))) {
        job.kind = Job::UnicodeName;
        jobs.push_back(std::move(job));
        continue;
      }
      if (fromList && !QFileInfo(job.path).isFile()) {
        // A pipe or a device listed is there but holds no text to search
        // (a pipe would hold the search until someone writes to it): it
        // is named, and the list goes on.
        if (const QFileInfo there(job.path); there.exists()) {
          job.kind = Job::NotAFile;
          job.reason = there.isDir() ? QStringLiteral("a folder, not a file") : notAFileReason();
          jobs.push_back(std::move(job));
          continue;
        }
        job.kind = Job::Missing;
        job.reason = folder;
        jobs.push_back(std::move(job));
        break;  // the rest of the list is left
      }
      if (!passesFilters(job))
        continue;
      decideKind(job);
      if (job.kind == Job::NotConverted)
        documents << job.path;
      jobs.push_back(std::move(job));
    }
    if (!documents.isEmpty() && !stop_)
      convertDocuments(documents, jobs);
    if (stop_)
      return false;
    for (Job &job : jobs) {
      job.seq = seq_++;
      if (job.kind == Job::Missing)
        listEnded_ = true;
    }
    if (!jobs.empty() && !sink(std::move(jobs)))
      return false;
    return !listEnded_;
  }

 private:
  // The file's path, name and folder: a listed name as the list names it.
  static Job offered(const WalkedFile &file, const QString &prefix, bool fromList) {
    Job job;
    if (fromList) {
      job.path = listedPath(file.name, prefix);
      job.name = QFileInfo(job.path).fileName();
      job.prefix = folderPrefix(QFileInfo(job.path).path());
    } else {
      job.path = prefix + file.name;
      job.name = file.name;
      job.prefix = prefix;
    }
    job.modified = file.modified();
    return job;
  }

  // The date filter and the exclusions.
  bool passesFilters(Job &job) const {
    if (request_.date.on) {
      if (!job.modified.isValid())
        job.modified = QFileInfo(job.path).lastModified();
      if (!request_.date.passes(job.modified))
        return false;
    }
    if (request_.exclusionsOn && !request_.justCollect) {
      for (const QString &e : request_.exclusions)
        if (!e.trimmed().isEmpty() && job.path.endsWith(e.trimmed(), Qt::CaseInsensitive))
          return false;
    }
    return true;
  }

  // How the file is searched: as plain bytes, as a document, through the
  // converter, by the word processor, or not at all.
  void decideKind(Job &job) const {
    if (request_.sectionsMode) {
      job.kind = Job::Section;
    } else if (isNeverSearched(job.name)) {
      job.kind = Job::NotLoaded;
    } else if (isWordDocument(job.name)) {
      job.kind = request_.docWithWord ? Job::Word : Job::NotConverted;
    } else if (job.name.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)) {
      job.kind = Job::Document;
    } else if (request_.htmlAsHtml && isHtmlName(job.name)) {
      job.kind = Job::Document;
      job.html = true;
    }
  }

  // The Word documents of the folder in one run of the converter.
  void convertDocuments(const QStringList &documents, std::vector<Job> &jobs) {
    const QHash<QString, QString> texts = converter_.convert(documents, &stop_);
    for (Job &job : jobs) {
      if (job.kind != Job::NotConverted)
        continue;
      job.textPath = texts.value(job.path);
      if (job.textPath.isEmpty())
        job.reason = converter_.lastError();
      else
        job.kind = Job::Converted;
    }
  }

  const SearchRequest &request_;
  std::atomic<bool> &stop_;
  WordTextConverter converter_;
  qint64 seq_ = 0;
  bool listEnded_ = false;
};

// The walk of the folders, or the list of files for search, feeding sink a
// folder's jobs at a time.
void SearchEngine::produceJobs(JobMaker &maker, const JobSink &sink, SearchOutcome &out) {
  const QString start = QDir::cleanPath(QDir::fromNativeSeparators(request_.startFolder));
  if (request_.useListOfFiles) {
    QList<WalkedFile> entries;
    for (const QString &entry : request_.listOfFiles) {
      if (entry.trimmed().isEmpty())
        continue;
      WalkedFile f;
      f.name = entry;
      entries << f;
    }
    if (!entries.isEmpty()) {
      ++out.foldersWithFiles;
      setProgress(&start, nullptr);
      maker.make(start, entries, true, sink);
    }
    return;
  }
  FolderWalkOptions options;
  options.templates = request_.templates;
  options.subfolderOrder = SubfolderOrder::NameDescending;
  options.filesOrder = FilesOrder::AfterSubfolders;
  options.fileDetails = request_.date.on;
  options.stop = &stop_;
  const FolderWalkResult walked = walkFolderTree(start, options, [&](const WalkedFolder &folder) {
    setProgress(&folder.path, nullptr);
    if (folder.files.isEmpty())
      return true;
    ++out.foldersWithFiles;
    // Only the start folder's files, though every folder is walked.
    if (request_.onlyStartFolder && folder.depth != 0)
      return true;
    return maker.make(folder.path, folder.files, false, sink);
  });
  out.foldersSearched = walked.foldersVisited;
  for (const QString &f : walked.unreadableFolders)
    out.unreadable << withReason(f, QStringLiteral("folder"));
  for (const QString &f : walked.unreadableNames)
    out.unreadable << withReason(f, QStringLiteral("name"));
}

// On this thread alone: each file matched and handled as the walk offers it.
void SearchEngine::searchInTurn(JobMaker &maker, const SearchPattern &pattern, SearchOutcome &out) {
  PlainFileSearcher searcher;
  produceJobs(
      maker,
      [&](std::vector<Job> &&jobs) {
        for (Job &job : jobs) {
          matchFile(job, searcher, pattern, stop_);
          handle(job, out);
          if (stop_)
            return false;
        }
        return true;
      },
      out);
}

// A matching thread: batches of jobs read and matched, handed back.
void SearchEngine::matchBatches(Shared &shared, const SearchPattern &pattern) {
  PlainFileSearcher searcher;
  for (;;) {
    std::vector<Job> batch;
    {
      std::unique_lock<std::mutex> lock(shared.mutex);
      shared.jobsReady.wait(lock, [&] { return !shared.batches.empty() || shared.producerDone || stop_; });
      if (stop_ || shared.batches.empty())
        return;
      batch = std::move(shared.batches.front());
      shared.batches.pop_front();
      shared.queued -= batch.size();
    }
    for (Job &job : batch)
      matchFile(job, searcher, pattern, stop_);
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      for (Job &job : batch) {
        const qint64 key = job.seq;
        shared.done.emplace(key, std::move(job));
      }
    }
    shared.resultsReady.notify_one();
  }
}

// The producer's sink: a folder's jobs queued in batches, once there is
// room; false when the search stops.
bool SearchEngine::queueJobs(Shared &shared, std::vector<Job> &&jobs) {
  std::unique_lock<std::mutex> lock(shared.mutex);
  shared.spaceFree.wait(lock, [&] { return shared.queued + shared.done.size() < Shared::kCapacity || stop_; });
  if (stop_)
    return false;
  for (size_t from = 0; from < jobs.size(); from += Shared::kBatch) {
    const size_t to = std::min(jobs.size(), from + Shared::kBatch);
    shared.batches.emplace_back(std::make_move_iterator(jobs.begin() + qsizetype(from)),
                                std::make_move_iterator(jobs.begin() + qsizetype(to)));
  }
  shared.queued += jobs.size();
  shared.produced += qint64(jobs.size());
  lock.unlock();
  shared.jobsReady.notify_all();
  return true;
}

// The matched jobs handled in the walk's order, on this thread, until the
// producer is done and every job is back, or the search stops.
void SearchEngine::handleInOrder(Shared &shared, SearchOutcome &out) {
  qint64 next = 0;
  for (bool more = true; more && !stop_;) {
    std::vector<Job> ready;
    {
      std::unique_lock<std::mutex> lock(shared.mutex);
      shared.resultsReady.wait(lock, [&] {
        return shared.done.count(next) || (shared.producerDone && next >= shared.produced) || stop_;
      });
      if (stop_)
        break;
      for (auto it = shared.done.find(next); it != shared.done.end() && it->first == next; it = shared.done.find(next)) {
        ready.push_back(std::move(it->second));
        shared.done.erase(it);
        ++next;
      }
      more = !ready.empty();
    }
    shared.spaceFree.notify_one();
    for (const Job &job : ready) {
      handle(job, out);
      if (stop_)
        break;
    }
  }
}

// On several threads: one walks and makes the jobs, the others read and
// match them, and this one handles them in the walk's order.
void SearchEngine::searchOnThreads(JobMaker &maker, const SearchPattern &pattern, int threads, SearchOutcome &out) {
  Shared shared;
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i)
    workers.emplace_back([&] { matchBatches(shared, pattern); });
  std::thread producer([&] {
    produceJobs(maker, [&](std::vector<Job> &&jobs) { return queueJobs(shared, std::move(jobs)); }, out);
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      shared.producerDone = true;
    }
    shared.jobsReady.notify_all();
    shared.resultsReady.notify_all();
  });
  handleInOrder(shared, out);
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.producerDone)
      stop_ = true;  // only a stop ends the loop early
  }
  shared.jobsReady.notify_all();
  shared.spaceFree.notify_all();
  shared.resultsReady.notify_all();
  producer.join();
  for (std::thread &w : workers)
    w.join();
}

SearchOutcome SearchEngine::run() {
  SearchOutcome out;
  // The codes the special-characters window puts into the string stand
  // for the characters they name.
  const SearchPattern pattern(expandReplaceCodes(request_.findString), request_.caseSensitive);
  const int threads = threadsFor(request_);
  JobMaker maker(request_, stop_);
  if (threads <= 1)
    searchInTurn(maker, pattern, out);
  else
    searchOnThreads(maker, pattern, threads, out);
  out.stopped = stop_.load();
  return out;
}

void SearchEngine::matchFile(Job &job, PlainFileSearcher &searcher, const SearchPattern &pattern,
                             const std::atomic<bool> &stop) {
  if (stop) return;
  try {
    switch (job.kind) {
      case Job::Search:
        job.result = searcher.search(job.path, pattern, &stop);
        break;
      case Job::Converted:
        job.result = searcher.search(job.textPath, pattern, &stop);
        break;
      case Job::Document:
        job.result = searchDocumentFile(job.path, job.html, pattern);
        break;
      default:
        break;
    }
  } catch (const std::bad_alloc &) {
    job.result.status = TextFind::TooLarge;
    job.result.reason = QStringLiteral("not enough memory");
  }
}

void SearchEngine::handle(const Job &job, SearchOutcome &out) {
  setProgress(nullptr, &job.name);
  bool found = false;
  qint64 position = 0;
  switch (job.kind) {
    case Job::UnicodeName:
      if (!out.unicodeNames.contains(job.path)) out.unicodeNames << job.path;
      return;
    case Job::Missing:
      interaction_.missingListedFile(job.path, job.reason);
      return;
    case Job::NotConverted:
    case Job::NotAFile:
      out.notSearched << withReason(job.path, job.reason);
      return;
    case Job::Section: {
      SectionConfirmation confirm;
      int madeHere = 0;
      // Each confirmed replacement shows in the count at once; a file left
      // unwritten takes its own back below.
      const auto showCount = [&](qint64 count) {
        std::lock_guard<std::mutex> lock(progressMutex_);
        progress_.replacementCount = count;
      };
      if (request_.confirmSections)
        confirm = [&](const QString &text, qint64 at, qint64 length) {
          const int answer = interaction_.confirmSection(job.path, text, at, length);
          if (answer == sectionanswer::Replace) showCount(out.replacementCount + ++madeHere);
          return answer;
        };
      if (replacedIn_.reaches(job.path)) {
        out.notWritten << withReason(job.path, kReachedBefore);
        return;
      }
      SectionResult r;
      try {
        r = replaceSectionsInFile(job.path, request_.sectionToFind, request_.sectionToReplace, confirm);
      } catch (const std::bad_alloc &) {
        // Held several times over, a large file may not fit: it is left
        // as it was and the search goes on.
        out.notSearched << withReason(job.path, QStringLiteral("not enough memory"));
        showCount(out.replacementCount);
        return;
      }
      if (r.written) replacedIn_.add(job.path);
      if (madeHere > 0 && r.replacements == 0) showCount(out.replacementCount);
      if (r.aborted) {
        stop();
        return;
      }
      // A file that was read but could not be written was searched: it is
      // named among those left as they were.
      if (!r.problem.isEmpty()) (r.read ? out.notWritten : out.notSearched) << withReason(job.path, r.problem);
      if (r.replacements > 0) {
        out.replacementCount += r.replacements;
        if (!request_.onlyNegative) {
          out.finds << FindRecord{job.path, QFileInfo(job.path).lastModified(), 0};
          ++out.filesWithFinds;
        }
        std::lock_guard<std::mutex> lock(progressMutex_);
        progress_.replacementCount = out.replacementCount;
        progress_.filesWithFinds = out.filesWithFinds;
      }
      return;
    }
    case Job::Word:
      interaction_.openInWordProcessor(job.path);
      break;
    case Job::NotLoaded:
      break;
    default:
      switch (job.result.status) {
        case TextFind::Found:
          found = true;
          position = job.result.position;
          break;
        case TextFind::NotFound:
          break;
        case TextFind::Unreadable:
        case TextFind::BadContent:
          out.unreadable << withReason(job.path, job.result.reason);
          return;
        case TextFind::TooLarge:
          out.notSearched << withReason(job.path, job.result.reason);
          return;
        case TextFind::Stopped:
          return;
      }
  }
  // Asked only for a file that is listed: this runs on the one thread that
  // takes the files in order, and a stat of every file searched made it
  // the slowest step of a search on many threads.
  const auto modified = [&] { return job.modified.isValid() ? job.modified : QFileInfo(job.path).lastModified(); };
  if (request_.justCollect && found != request_.onlyNegative) {
    out.collected << job.name + QStringLiteral("  |  ") + job.prefix;
    if (request_.onlyNegative) out.finds << FindRecord{job.path, modified(), 0};
  }
  if (!found) return;
  // Taken before a replacement writes the file, as the list showed it.
  const QDateTime foundModified = modified();
  ++out.filesWithFinds;
  {
    std::lock_guard<std::mutex> lock(progressMutex_);
    progress_.filesWithFinds = out.filesWithFinds;
  }
  if (request_.doReplace && !request_.justCollect) {
    replaceFinds(job, out);
    if (!stop_ && request_.askToContinue && !interaction_.askToContinue()) stop();
    if (stop_) return;
  } else if (request_.haltAtFinds) {
    if (!interaction_.showFind(job.path, position)) stop();
    if (!stop_ && request_.askToContinue && !interaction_.askToContinue()) stop();
    if (stop_) return;
  }
  if (!request_.onlyNegative) out.finds << FindRecord{job.path, foundModified, position};
}

void SearchEngine::replaceFinds(const Job &job, SearchOutcome &out) {
  // Only a file read as it stands can be written back: a text made by a
  // converter (Word documents) or a document read for its text alone would
  // come back as something else.
  if (job.kind == Job::Converted || job.kind == Job::Word || job.kind == Job::NotLoaded) {
    out.notWritten << withReason(job.path, QStringLiteral("read through a converter; not written back"));
    return;
  }
  if (job.html) {
    out.notWritten << withReason(job.path, QStringLiteral("HTML searched as its text; not written back"));
    return;
  }
  if (replacedIn_.reaches(job.path)) {
    out.notWritten << withReason(job.path, kReachedBefore);
    return;
  }
  ReplaceOptions options;
  options.sensitivity = request_.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  options.ownLineEnds = true;
  SectionConfirmation confirm;
  if (request_.confirmReplacements) {
    int madeHere = 0;
    confirm = [&](const QString &text, qint64 at, qint64 length) {
      const int answer = interaction_.confirmReplacement(job.path, text, at, length, out.replacementCount + madeHere);
      if (answer == replaceanswer::Cancel) {
        // What was replaced before Cancel is written only when the user
        // says so.
        const int kept = madeHere > 0 && interaction_.saveCancelledFile(job.path) ? sectionanswer::NextFile
                                                                                   : sectionanswer::Abort;
        // As the text window's "&Quit search" after Cancel: the search may
        // end here too.
        if (interaction_.quitAfterCancel(job.path)) stop();
        return kept;
      }
      if (answer == replaceanswer::No) return sectionanswer::Skip;
      ++madeHere;
      return sectionanswer::Replace;
    };
  }
  SectionResult r;
  try {
    r = replaceSectionsInFile(job.path, expandReplaceCodes(request_.findString), expandReplaceCodes(request_.replaceString),
                              confirm, options);
  } catch (const std::bad_alloc &) {
    r.problem = QStringLiteral("not enough memory");
  }
  if (r.written) replacedIn_.add(job.path);
  if (request_.confirmReplacements) interaction_.replacementsDone(job.path);
  if (!r.problem.isEmpty()) out.notWritten << withReason(job.path, r.problem);
  if (r.written) out.replacementCount += r.replacements;
  std::lock_guard<std::mutex> lock(progressMutex_);
  progress_.replacementCount = out.replacementCount;
}

}  // namespace vh::seeker
