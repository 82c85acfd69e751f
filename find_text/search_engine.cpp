#include "find_text/search_engine.h"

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
#include "find_text/file_kinds.h"
#include "find_text/search_text.h"
#include "find_text/section_replacement.h"
#include "find_text/word_text.h"

namespace vh::seeker {

namespace {

QString folderPrefix(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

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
  enum Kind { Search, Document, Converted, NotConverted, NotLoaded, Word, UnicodeName, Missing, Section };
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

SearchOutcome SearchEngine::run() {
  SearchOutcome out;
  const SearchPattern pattern(request_.findString, request_.caseSensitive);
  const int threads = threadsFor(request_);
  qint64 seq = 0;
  bool listEnded = false;
  WordTextConverter converter;

  // Every file the walk or the list offers, with the checks that decide
  // whether and how it is searched.
  auto makeJobs = [&](const QString &folder, const QList<WalkedFile> &files, bool fromList,
                      const std::function<bool(std::vector<Job> &&)> &sink) -> bool {
    const QString prefix = folderPrefix(folder);
    const bool folderHoldable = ansiCanHold(prefix);
    std::vector<Job> jobs;
    jobs.reserve(size_t(files.size()));
    QStringList documents;
    for (const WalkedFile &file : files) {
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
      job.modified = file.modified;
      if (!(fromList ? ansiCanHold(job.path) : folderHoldable && ansiCanHold(job.name))) {
        job.kind = Job::UnicodeName;
        jobs.push_back(std::move(job));
        continue;
      }
      if (fromList && !QFileInfo(job.path).isFile()) {
        job.kind = Job::Missing;
        job.reason = folder;
        jobs.push_back(std::move(job));
        break;  // the rest of the list is left
      }
      if (request_.date.on) {
        if (!job.modified.isValid()) job.modified = QFileInfo(job.path).lastModified();
        if (!request_.date.passes(job.modified)) continue;
      }
      if (request_.exclusionsOn && !request_.justCollect) {
        bool excluded = false;
        for (const QString &e : request_.exclusions)
          if (!e.trimmed().isEmpty() && job.path.endsWith(e.trimmed(), Qt::CaseInsensitive)) excluded = true;
        if (excluded) continue;
      }
      if (request_.sectionsMode) {
        job.kind = Job::Section;
      } else if (isNeverSearched(job.name)) {
        job.kind = Job::NotLoaded;
      } else if (isWordDocument(job.name)) {
        job.kind = request_.docWithWord ? Job::Word : Job::NotConverted;
        if (!request_.docWithWord) documents << job.path;
      } else if (job.name.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)) {
        job.kind = Job::Document;
      } else if (request_.htmlAsHtml && isHtmlName(job.name)) {
        job.kind = Job::Document;
        job.html = true;
      }
      jobs.push_back(std::move(job));
    }
    // The Word documents of the folder in one run of the converter.
    if (!documents.isEmpty() && !stop_) {
      const QHash<QString, QString> texts = converter.convert(documents, &stop_);
      for (Job &job : jobs) {
        if (job.kind != Job::NotConverted) continue;
        job.textPath = texts.value(job.path);
        if (job.textPath.isEmpty())
          job.reason = converter.lastError();
        else
          job.kind = Job::Converted;
      }
    }
    if (stop_) return false;
    for (Job &job : jobs) {
      job.seq = seq++;
      if (job.kind == Job::Missing) listEnded = true;
    }
    if (!jobs.empty() && !sink(std::move(jobs))) return false;
    return !listEnded;
  };

  // The walk or the list, feeding `sink` a folder's jobs at a time.
  auto produceAll = [&](const std::function<bool(std::vector<Job> &&)> &sink) {
    const QString start = QDir::cleanPath(QDir::fromNativeSeparators(request_.startFolder));
    if (request_.useListOfFiles) {
      QList<WalkedFile> entries;
      for (const QString &entry : request_.listOfFiles) {
        if (entry.trimmed().isEmpty()) continue;
        WalkedFile f;
        f.name = entry;
        entries << f;
      }
      if (!entries.isEmpty()) {
        ++out.foldersWithFiles;
        setProgress(&start, nullptr);
        makeJobs(start, entries, true, sink);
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
      if (folder.files.isEmpty()) return true;
      ++out.foldersWithFiles;
      // Only the start folder's files, though every folder is walked.
      if (request_.onlyStartFolder && folder.depth != 0) return true;
      return makeJobs(folder.path, folder.files, false, sink);
    });
    out.foldersSearched = walked.foldersVisited;
    for (const QString &f : walked.unreadableFolders) out.unreadable << withReason(f, QStringLiteral("folder"));
    for (const QString &f : walked.unreadableNames) out.unreadable << withReason(f, QStringLiteral("name"));
  };

  if (threads <= 1) {
    PlainFileSearcher searcher;
    produceAll([&](std::vector<Job> &&jobs) {
      for (Job &job : jobs) {
        matchFile(job, searcher, pattern, stop_);
        handle(job, out);
        if (stop_) return false;
      }
      return true;
    });
  } else {
    Shared shared;
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
      workers.emplace_back([&] {
        PlainFileSearcher searcher;
        for (;;) {
          std::vector<Job> batch;
          {
            std::unique_lock<std::mutex> lock(shared.mutex);
            shared.jobsReady.wait(lock, [&] { return !shared.batches.empty() || shared.producerDone || stop_; });
            if (stop_ || shared.batches.empty()) return;
            batch = std::move(shared.batches.front());
            shared.batches.pop_front();
            shared.queued -= batch.size();
          }
          for (Job &job : batch) matchFile(job, searcher, pattern, stop_);
          {
            std::lock_guard<std::mutex> lock(shared.mutex);
            for (Job &job : batch) {
              const qint64 key = job.seq;
              shared.done.emplace(key, std::move(job));
            }
          }
          shared.resultsReady.notify_one();
        }
      });
    }
    std::thread producer([&] {
      produceAll([&](std::vector<Job> &&jobs) {
        std::unique_lock<std::mutex> lock(shared.mutex);
        shared.spaceFree.wait(lock, [&] { return shared.queued + shared.done.size() < Shared::kCapacity || stop_; });
        if (stop_) return false;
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
      });
      {
        std::lock_guard<std::mutex> lock(shared.mutex);
        shared.producerDone = true;
      }
      shared.jobsReady.notify_all();
      shared.resultsReady.notify_all();
    });
    // The finds in the walk's order, on this thread.
    qint64 next = 0;
    for (bool more = true; more && !stop_;) {
      std::vector<Job> ready;
      {
        std::unique_lock<std::mutex> lock(shared.mutex);
        shared.resultsReady.wait(lock, [&] {
          return shared.done.count(next) || (shared.producerDone && next >= shared.produced) || stop_;
        });
        if (stop_) break;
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
        if (stop_) break;
      }
    }
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      if (!shared.producerDone) stop_ = true;  // only a stop ends the loop early
    }
    shared.jobsReady.notify_all();
    shared.spaceFree.notify_all();
    shared.resultsReady.notify_all();
    producer.join();
    for (std::thread &w : workers) w.join();
  }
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
      out.notSearched << withReason(job.path, job.reason);
      return;
    case Job::Section: {
      SectionConfirmation confirm;
      if (request_.confirmSections)
        confirm = [&](const QString &text, qint64 at, qint64 length) {
          return interaction_.confirmSection(job.path, text, at, length);
        };
      const SectionResult r = replaceSectionsInFile(job.path, request_.sectionToFind, request_.sectionToReplace, confirm);
      if (r.aborted) {
        stop();
        return;
      }
      if (!r.problem.isEmpty()) out.notSearched << withReason(job.path, r.problem);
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
  const QDateTime modified = job.modified.isValid() ? job.modified : QFileInfo(job.path).lastModified();
  if (request_.justCollect && found != request_.onlyNegative) {
    out.collected << job.name + QStringLiteral("  |  ") + job.prefix;
    if (request_.onlyNegative) out.finds << FindRecord{job.path, modified, 0};
  }
  if (!found) return;
  ++out.filesWithFinds;
  {
    std::lock_guard<std::mutex> lock(progressMutex_);
    progress_.filesWithFinds = out.filesWithFinds;
  }
  if (request_.haltAtFinds) {
    if (!interaction_.showFind(job.path, position)) stop();
    if (!stop_ && request_.askToContinue && !interaction_.askToContinue()) stop();
    if (stop_) return;
  }
  if (!request_.onlyNegative) out.finds << FindRecord{job.path, modified, position};
}

}  // namespace vh::seeker
