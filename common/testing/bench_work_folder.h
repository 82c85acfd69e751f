#pragma once
// A benchmark's work folder, gone however the benchmark ends but for a
// crash or a kill: on a return its destructor removes it, and on std::exit
// (a missing peer's status 2, a failed check's own status), which runs no
// destructor of main's objects, the exit list removes it; both by its
// bytes, so a name that is no text goes too (exit_removal.h).  Only what a
// benchmark needs of QTemporaryDir is public: a remove() or a kept folder
// that the exit list did not know of would leave its name on the list for
// whatever stands there later.  Header-only, as every benchmark's helpers are.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "common/testing/bench_process.h"
#include "common/testing/exit_removal.h"

namespace vh::bench {

class WorkFolder : private QTemporaryDir {
 public:
  WorkFolder() { enrol(); }
  // A folder made from `templatePath` (QTemporaryDir's XXXXXX pattern), for
  // a side that must work on another file system than the temporary one.
  explicit WorkFolder(const QString &templatePath) : QTemporaryDir(templatePath) { enrol(); }
  ~WorkFolder() {
    test::ExitRemovals::drop(this);
    if (folder_.stillOurs()) test::removeTreeByBytes(folder_.path);
  }
  WorkFolder(const WorkFolder &) = delete;
  WorkFolder &operator=(const WorkFolder &) = delete;

  using QTemporaryDir::errorString;
  using QTemporaryDir::filePath;
  using QTemporaryDir::isValid;
  using QTemporaryDir::path;

 private:
  void enrol() {
    setAutoRemove(false);  // removed here by its bytes, as at exit
    if (!isValid()) return;
    folder_ = test::OwnedFolder::here(QFile::encodeName(path()).toStdString());
    test::ExitRemovals::add(this, folder_, &test::removeTreeByBytes);
  }
  test::OwnedFolder folder_;
};

// The pattern of the work folder of a benchmark that may be given where to
// work (`given`, its first argument, or null: a file system of the user's
// choice): a fresh folder made inside `given`, else in the temporary
// folder.  Never `given` itself, which the user may keep other things in,
// and never a name shared with a second run.
inline QString workFolderTemplate(const char *given, const char *name) {
  const QString base = given && *given ? QString::fromLocal8Bit(given) : QDir::tempPath();
  // A folder given that is not there yet is made, as the benchmarks always
  // made it; only the work folder inside it is removed at the end.
  if (given && *given) QDir().mkpath(base);
  return base + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral("-XXXXXX");
}

// Ends the benchmark (status 1, said) when its work folder could not be made.
inline void requireWorkFolder(const WorkFolder &work) {
  if (work.isValid()) return;
  std::fprintf(stderr, "no work folder: %s\n", qPrintable(work.errorString()));
  std::exit(1);
}

// A data tree a benchmark keeps between runs on purpose (it takes minutes
// to make), in `root`, a fixed name or the folder the user gave: true when
// it is complete or may be made now.  Only a folder of our own that is
// missing, empty or marked as a benchmark's own tree is emptied for the
// making; any other (the user's own files, a name given by mistake, a link,
// which another user may have put at a fixed name in the shared temporary
// folder to have us empty what it points to, or a folder someone else owns)
// is refused, said, and left as it is with all it points to.  `self` is the
// owner we are, another only for a test that plays a stranger's folder.
inline bool openBenchCache(const QString &root, uid_t self = ::geteuid()) {
  // Without a trailing slash, which would have lstat look through a link.
  const QByteArray name = QFile::encodeName(QDir::cleanPath(root));
  struct stat st {};
  if (::lstat(name.constData(), &st) == 0) {
    const char *refused = S_ISLNK(st.st_mode)   ? "is a link"
                          : !S_ISDIR(st.st_mode) ? "is no folder"
                          : st.st_uid != self    ? "is someone else's folder"
                                                 : nullptr;
    if (refused) {
      std::fprintf(stderr, "%s %s: left as it is (give a folder of your own)\n", qPrintable(root), refused);
      return false;
    }
  } else if (errno != ENOENT) {
    std::fprintf(stderr, "%s cannot be looked at: %s\n", qPrintable(root), std::strerror(errno));
    return false;
  }
  QDir dir(root);
  if (dir.exists(QStringLiteral("complete"))) return true;
  // Not hidden: the trees are counted by finders that skip hidden files
  // beside ones that do not (VH_Hunter against find), as "complete" is.
  const QString mark = dir.filePath(QStringLiteral("vh_bench_tree"));
  if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    if (!QFile::exists(mark)) {
      std::fprintf(stderr,
                   "%s holds files and is no benchmark's tree: left as it is (give an empty or a new folder)\n",
                   qPrintable(root));
      return false;
    }
    if (!removeTree(root)) return false;
  }
  QFile made(mark);
  return QDir().mkpath(root) && made.open(QIODevice::WriteOnly);
}

// The kept tree of a benchmark opened and made (`make`, after openBenchCache
// let it be made, returns whether it is whole): a benchmark that cannot have
// its data could not run, so it ends here, status 2, saying why, as one
// whose peer is missing does.
template <class Make>
void requireBenchCache(const QString &root, Make &&make) {
  if (openBenchCache(root) && make(root)) return;
  std::fprintf(stderr, "the benchmark's data cannot be made in %s\n", qPrintable(root));
  std::exit(2);
}

}  // namespace vh::bench
