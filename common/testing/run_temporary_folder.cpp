#include "common/testing/run_temporary_folder.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace vh::test {

namespace fs = std::filesystem;

namespace {

// Never destroyed: the exit list removes the run's folder after the
// statics of this file are gone, and asks the hook then.
TreeRemover &remover() {
  static TreeRemover *hook = new TreeRemover;
  return *hook;
}

void removeOnce(const fs::path &path, std::error_code &error) {
  if (remover()) {
    remover()(path, error);
    return;
  }
  unlinkTree(path, error);
}

}  // namespace

void setTreeRemoverForTests(TreeRemover hook) { remover() = std::move(hook); }

bool removeTreeWhole(const fs::path &path) { return removeTreeWholeWith(path, removeOnce); }

RunTemporaryFolder::RunTemporaryFolder(const char *base) {
  std::error_code error;
  fs::path under = base && *base ? fs::path(base) : fs::path();
  if (!under.is_absolute() || !fs::is_directory(under, error)) under = "/tmp";
  std::string name = (under / "vh-XXXXXX").string();
  if (!mkdtemp(name.data())) return;  // the system's folder, as before
  folder_ = OwnedFolder::here(name);
  if (const char *was = std::getenv("TMPDIR")) {
    hadTmpdir_ = true;
    previousTmpdir_ = was;
  }
  ::setenv("TMPDIR", folder_.path.c_str(), 1);
}

RunTemporaryFolder::~RunTemporaryFolder() {
  const bool had = !folder_.path.empty() && ::getpid() == folder_.owner;
  remove();
  // What asks for the temporary folder after this (a static) gets one that
  // is there.  Only here: at exit a thread may still read the environment,
  // and a change under it is a race, so the exit hook leaves TMPDIR alone.
  if (!had) return;
  if (hadTmpdir_)
    ::setenv("TMPDIR", previousTmpdir_.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}

void RunTemporaryFolder::removeAtExit() {
  if (!folder_.path.empty()) ExitRemovals::add(this, folder_, &removeTreeWhole);
}

void RunTemporaryFolder::remove() {
  ExitRemovals::drop(this);
  // A forked child (a death test, a helper) shares the folder with the
  // process still running its tests.
  if (folder_.path.empty() || ::getpid() != folder_.owner) return;
  removeTreeWhole(folder_.path);
  folder_.path.clear();
}

}  // namespace vh::test
