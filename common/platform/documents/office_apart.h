#pragma once
// LibreOffice run headless apart from the user's copy: a profile of its own,
// so that a running office suite neither takes the job nor is disturbed by
// it, and a temporary folder (TMPDIR) of its own beside the profile.
// LibreOffice leaves a folder of its own (lu*.tmp) in its temporary folder
// when it ends right after setting a profile up, or is ended on a time-out;
// both go with this object's folder when it is destroyed, so no run leaves
// anything in the system's temporary folder.
//
// The office program is a script that starts a launcher, which starts the
// office itself: killing the process QProcess started would leave the
// office running in a profile about to be removed.  Each start therefore
// gets a process group of its own, and an end kills the whole group.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <sys/types.h>

class QProcess;

namespace vh {

// Asked at least every 100 ms while a start of the office is waited for;
// false ends the office (a window's Esc).  Empty: the wait only blocks.
using OfficeKeepGoing = std::function<bool()>;

enum class OfficeWait { Finished, NotStarted, TimedOut, Stopped };

class OfficeApart {
 public:
  OfficeApart();
  // False when its folder, or the office's temporary folder in it, could
  // not be made.
  bool isValid() const { return valid_; }
  QString errorString() const { return error_; }

  // Sets the profile up for `program` with a start that does nothing else:
  // on its first start in a new profile LibreOffice sets the profile up,
  // ends and starts itself again, and a conversion that brought that about
  // started the office twice and hung on the ending copy handing the job
  // over.  False (with `error`) when the start failed, hung or was stopped.
  bool prepare(const QString &program, QString *error = nullptr, const OfficeKeepGoing &keepGoing = {});

  // The arguments that start it in its profile, headless, restoring nothing.
  QStringList arguments() const;
  // Points the process's temporary folder into this object's folder; the
  // rest of the environment the process was given (or the system's) stays.
  void apply(QProcess &process) const;
  // Starts `program` with arguments() and `more`, applied, in a process
  // group of its own; a child-process modifier the caller set runs first
  // and stays set.  False (with `error`) when the group could not be made:
  // an office outside it could not be ended whole, so the program is never
  // run then; false too when the child has not reached its exec within 30
  // seconds (a caller's step that blocks, a child stopped on its way): the
  // child and its group are ended.  A child that ran its exec is the
  // office, however late the start looks at it.  A start QProcess could
  // not make shows in wait().
  bool start(QProcess &process, const QString &program, const QStringList &more, QString *error = nullptr) const;

  // Waits for a start of start() to end, at most `timeoutMs`; on a time-out
  // or a stop the office and every process it started are ended.
  static OfficeWait wait(QProcess &process, int timeoutMs, const OfficeKeepGoing &keepGoing = {});
  // Ends the office start() started with every process of its group.
  static void end(QProcess &process, const OfficeKeepGoing &keepGoing = {});

  // Test hook: makes the folders of the objects made while it is set;
  // false is a folder that could not be made.  nullptr restores the real one.
  using FolderMaker = std::function<bool(const QString &path)>;
  static void setFolderMakerForTests(FolderMaker maker);
  // Test hook: whether a process group still runs (nullptr: the real look
  // in /proc), so an office that is slow to go can be shown.
  using GroupProbe = std::function<bool(pid_t group)>;
  static void setGroupProbeForTests(GroupProbe probe);
  // Test hook: what the child calls for its group instead of setpgid(0, 0)
  // (0, or -1 with errno); nullptr restores the real call.
  using GroupMaker = std::function<int()>;
  static void setGroupMakerForTests(GroupMaker maker);
  // Test hook: how long a start waits for its child to reach its exec (ms;
  // 0 restores the 30 seconds).
  static void setStartBoundForTests(int ms);
  // Test hook: run once QProcess's start has returned, before the start
  // looks at how its child fared (a caller slow to get there); nullptr
  // removes it.
  using AfterStart = std::function<void()>;
  static void setAfterStartForTests(AfterStart hook);
  // Test hook: run by a start's watch once the bound has passed and the
  // child is there, before the watch looks at it, so that a test can first
  // finish putting the child where it wants it (a second process in its
  // group, the child stopped), however slowly a loaded machine gets there;
  // nullptr removes it.
  using BeforeLook = std::function<void()>;
  static void setBeforeLookForTests(BeforeLook hook);

 private:
  QTemporaryDir folder_;
  bool valid_ = false;
  QString error_;
};

}  // namespace vh
