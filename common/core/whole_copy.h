#pragma once
// Copying one file so that the target is either the complete copy or what
// it was before: the bytes go to a temporary name beside the target, take
// the source's modification time and only then replace the target.  A link
// is copied as a link.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vh {

struct WholeCopyResult {
  bool ok = false;
  // The copy came out shorter than the source (the target is left as it was).
  bool tooSmall = false;
  // The source was not there (any more).
  bool vanished = false;
  qint64 sourceSize = 0;
  qint64 copiedSize = 0;
  QString error;  // the reason, for the user
};

WholeCopyResult copyWholeFile(const QString &source, const QString &target);

// A source and a target folder held open over many copies between them:
// each file's name is then looked up in its folder alone, not along its
// whole path again for every step of the copy.  A folder that cannot be
// opened is gone through by its path as copyWholeFile above does.
class CopyFolders {
 public:
  CopyFolders() = default;
  ~CopyFolders();
  CopyFolders(const CopyFolders &) = delete;
  CopyFolders &operator=(const CopyFolders &) = delete;

  // Each keeps the folder open until another one is set.
  void setSource(const QString &folder);
  void setTarget(const QString &folder);

  struct Held {
    QString path;
    int fd = -1;
  };
  // Whether the target folder holds `name` (a link: what it leads to),
  // looked up in the folder held open.
  bool targetExists(const QString &name) const;
  // The size of `name` in the source folder where it is a file or a link
  // (the link's own), -1 where it is not there or something else.
  qint64 sourceSize(const QString &name) const;

  const Held &source() const { return source_; }
  const Held &target() const { return target_; }

 private:
  friend class CopiesAhead;
  static void hold(Held &held, const QString &folder);
  // The same folders as `other` holds, on descriptors of its own.
  void holdSameAs(const CopyFolders &other);
  Held source_, target_;
};

// The file `name` of the source folder copied to the same name in the
// target folder, as copyWholeFile does it.
WholeCopyResult copyWholeFile(const CopyFolders &folders, const QString &name);
// The same with a name of its own for the copy.
WholeCopyResult copyWholeFile(const CopyFolders &folders, const QString &name, const QString &targetName);

// The file `name` of the open folder `sourceDir` copied to `targetName` in
// the open folder `targetDir` (descriptors the caller keeps open, O_PATH
// ones too), as copyWholeFile does it.
WholeCopyResult copyWholeFileAt(int sourceDir, const QString &name, int targetDir, const QString &targetName);

// How many copies a run of many files makes at once: no more than the
// processors the process may use, four at most.  Copies into one folder
// take turns at its lock, and threads beyond the processors would only wait
// for it.
int copyThreadCount();

// The files `names` of the source folder of `folders` copied to the same
// names in its target folder, each as copyWholeFile does it, several at
// once where there are enough of them (up to copyThreadCount() copies, the
// caller's thread making some of them).
// On the caller's thread, `reached` is told each name's index as its copy
// begins, in the order of the names, and `keepGoing` is asked after each
// copy that thread made; once it says no, no further copy begins and those
// under way end whole.  The results are those of the copies begun: the
// first names, in their order.
std::vector<WholeCopyResult> copyWholeFiles(const CopyFolders &folders, const QStringList &names,
                                            const std::function<void(qsizetype index)> &reached,
                                            const std::function<bool()> &keepGoing);

struct CopyPlace;

// A copy made whole beside its target that has not yet taken the target's
// name: made where the copies of many files are made at once, and named in
// their order where the caller must tell each one (a log) as it arrives.
// Given up unnamed, nothing of it stays and the target is as it was.
class PendingCopy {
 public:
  PendingCopy();  // no copy: not ready, and its finish fails
  PendingCopy(PendingCopy &&) noexcept;
  PendingCopy &operator=(PendingCopy &&) noexcept;
  ~PendingCopy();  // gives up a copy not named

  // The copy is whole and waits for its name.
  bool ready() const;
  // Names the copy as the target, as copyWholeFile does once the bytes are
  // in; a copy that failed tells why.  Once only.
  WholeCopyResult finish();

  // The copy of `from` to `to`, made in the folder `folder`: the places
  // are those of whole_copy.cpp alone.
  static PendingCopy prepare(const CopyPlace &from, const CopyPlace &to, const CopyPlace &folder,
                             std::function<QByteArray()> temporaryOf);
  struct State;

 private:
  std::unique_ptr<State> state_;
};

// The file `name` of the source folder of `folders` copied whole to a copy
// that waits for the same name in its target folder; `folders` stays on
// that folder until the copy is finished or given up, as the copy names
// itself in the folder held open.
PendingCopy prepareWholeCopy(const CopyFolders &folders, const QString &name);

// The files `names` copied so, several at once where there are enough of
// them (as copyWholeFiles shares them); on the caller's thread `keepGoing`
// is asked after each copy that thread made, and once it says no, no
// further copy begins.  The copies begun: the first names, in their order.
std::vector<PendingCopy> prepareWholeCopies(const CopyFolders &folders, const QStringList &names,
                                            const std::function<bool()> &keepGoing);

// The copies a run that takes its files in order, and tells or asks about
// each at its turn, makes ahead of its turn on copy threads: each takes its
// name only when the run reaches its file and copies it, so that a run that
// ends part-way, a question or an error leaves in the target exactly the
// files the run reached, told as one copy after another told them.
class CopiesAhead {
 public:
  // What the run says of its file `item` as the copies ahead are planned.
  struct Planned {
    enum Kind {
      End,       // nothing is copied ahead of it (a question at its turn, say)
      PassOver,  // the run copies nothing of it and asks nothing
      Take,
    };
    Kind kind = End;
    // Between the held folders; an empty target name: the same name.
    QString name, targetName;
    qint64 size = 0;
  };
  using Plan = std::function<Planned(qsizetype item)>;

  CopiesAhead();
  CopiesAhead(const CopiesAhead &) = delete;
  CopiesAhead &operator=(const CopiesAhead &) = delete;
  ~CopiesAhead();  // gives up the copies not named

  // The copy of the run's file `item`, `name` to `targetName` between
  // `folders`, as copyWholeFile makes it, at its turn: the copy made ahead
  // where there is one.  `plan` is asked on the caller's thread about the
  // files after those planned (from `item` on where none are), in order,
  // until it says End, up to 64 files and 16 MiB ahead (a larger file is
  // copied alone at its turn).  The files it takes are copied between the
  // folders `folders` held when the first of them was planned: it says End
  // at a file of other folders.  A copy ahead that failed is made again
  // now, alone, so that its fault is the one a copy at its turn meets.
  WholeCopyResult copyAtTurn(const CopyFolders &folders, qsizetype item, const QString &name, const QString &targetName,
                             const Plan &plan);
  // Before a question, a stop or the end of the run: the copies under way
  // end, and nothing made ahead stays.
  void giveUp();
  // The bytes of the files planned ahead whose copies have not taken their
  // names: those hold that much of the target drive.
  qint64 bytesAhead() const;

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

// The error box of a copy shorter than its source, with both sizes.
QString copyTooSmallText(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize);
void ReportCopyTooSmall(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize);

}  // namespace vh
