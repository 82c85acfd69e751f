#pragma once
// A benchmark's work folder, gone however the benchmark ends: on a return
// its destructor removes it as QTemporaryDir's does, and on std::exit (a
// missing peer's status 2, a failed check's own status), which runs no
// destructor of main's objects, the folders still alive are removed by
// the list of them, a static that exit does destroy.  A crash or a kill
// still leaves them.  Header-only, as every benchmark's helpers are.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/testing/bench_process.h"

namespace vh::bench {

class WorkFolder : public QTemporaryDir {
 public:
  WorkFolder() { enrol(); }
  // A folder made from `templatePath` (QTemporaryDir's XXXXXX pattern), for
  // a side that must work on another file system than the temporary one.
  explicit WorkFolder(const QString &templatePath) : QTemporaryDir(templatePath) { enrol(); }
  ~WorkFolder() {
    auto &folders = alive().folders;
    folders.erase(std::remove_if(folders.begin(), folders.end(), [this](const Entry &e) { return e.folder == this; }),
                  folders.end());
  }
  WorkFolder(const WorkFolder &) = delete;
  WorkFolder &operator=(const WorkFolder &) = delete;

 private:
  struct Entry {
    const WorkFolder *folder;
    std::string path;  // its bytes: at exit Qt's own state may be gone already
    pid_t owner;       // the process that made it
  };
  struct Alive {
    std::vector<Entry> folders;
    // A forked child that exits leaves its maker's folders to the maker,
    // which may still work in them.
    ~Alive() {
      for (const Entry &e : folders)
        if (e.owner == ::getpid()) removeTree(AT_FDCWD, e.path.c_str());
    }
  };
  static Alive &alive() {
    static Alive list;
    return list;
  }
  void enrol() {
    if (isValid()) alive().folders.push_back({this, QFile::encodeName(path()).toStdString(), ::getpid()});
  }
};

}  // namespace vh::bench
