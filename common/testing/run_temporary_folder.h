#pragma once
// The temporary folders of the tests, removed whole: a test may leave a
// name that is no text in the system's encoding, which Qt's paths cannot
// name again, or a folder it made unreadable.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <sys/types.h>

#include "common/testing/exit_removal.h"

namespace vh::test {

// Removes the tree at `path` by its bytes, links not followed.  A tree that
// refuses (a folder without write or search permission, which binds a
// developer who is not root) is opened to its owner and tried once more;
// a tree that still stays is named on stderr: false.
bool removeTreeWhole(const std::filesystem::path &path);

// Test hook: one attempt of removeTreeWhole (nullptr: the real one), so a
// refused removal can be shown where root is never refused.
using TreeRemover = std::function<void(const std::filesystem::path &, std::error_code &)>;
void setTreeRemoverForTests(TreeRemover remover);

// A temporary folder of the run's own: everything a run puts in the
// temporary folder (a fixture's folder that a failed assertion left, what
// LibreOffice, the page engine and the programs' exports leave there) goes
// into it, as TMPDIR for the run and every process it starts, and goes
// with it when the run ends normally or through exit().  A crash, an abort
// or a kill on a time-out leaves this one folder.
class RunTemporaryFolder {
 public:
  // Below `base` (TMPDIR as the run was given it) when that is an absolute
  // name of a folder, else below /tmp: Qt gives no temporary folder at all
  // for a TMPDIR that is relative or missing, and its temporary files then
  // go to the root folder.  When no folder can be made, TMPDIR stays.
  explicit RunTemporaryFolder(const char *base);
  // Removes the folder and puts TMPDIR back as it was.
  ~RunTemporaryFolder();
  RunTemporaryFolder(const RunTemporaryFolder &) = delete;
  RunTemporaryFolder &operator=(const RunTemporaryFolder &) = delete;

  const std::string &path() const { return folder_.path; }
  // Also removed when the process ends through exit(), which skips main's
  // own end; a forked child that exits leaves it to the process that made
  // it.  TMPDIR then stays as it is.
  void removeAtExit();

 private:
  void remove();
  OwnedFolder folder_;
  bool hadTmpdir_ = false;
  std::string previousTmpdir_;
};

}  // namespace vh::test
