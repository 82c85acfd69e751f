#include "common/testing/run_temporary_folder.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace vh::test {

namespace fs = std::filesystem;

namespace {

TreeRemover &remover() {
  static TreeRemover hook;
  return hook;
}

void removeOnce(const fs::path &path, std::error_code &error) {
  if (remover()) {
    remover()(path, error);
    return;
  }
  fs::remove_all(path, error);
}

// Gives the owner every permission on each folder of the tree, links not
// followed, so that the next removal can list and empty them.
void openToOwner(const fs::path &path) {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(path, error))) return;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) openToOwner(it->path());
}

RunTemporaryFolder *&current() {
  static RunTemporaryFolder *folder = nullptr;
  return folder;
}

}  // namespace

void setTreeRemoverForTests(TreeRemover hook) { remover() = std::move(hook); }

bool removeTreeWhole(const fs::path &path) {
  std::error_code error;
  removeOnce(path, error);
  if (!error) return true;
  openToOwner(path);
  error.clear();
  removeOnce(path, error);
  if (!error) return true;
  std::fprintf(stderr, "The temporary folder %s could not be removed: %s\n", path.c_str(), error.message().c_str());
  return false;
}

RunTemporaryFolder::RunTemporaryFolder(const char *base) : owner_(::getpid()) {
  std::error_code error;
  fs::path under = base && *base ? fs::path(base) : fs::path();
  if (!under.is_absolute() || !fs::is_directory(under, error)) under = "/tmp";
  std::string name = (under / "vh-XXXXXX").string();
  if (!mkdtemp(name.data())) return;  // the system's folder, as before
  path_ = name;
  if (const char *was = std::getenv("TMPDIR")) {
    hadTmpdir_ = true;
    previousTmpdir_ = was;
  }
  ::setenv("TMPDIR", path_.c_str(), 1);
}

RunTemporaryFolder::~RunTemporaryFolder() {
  const bool had = !path_.empty() && ::getpid() == owner_;
  remove();
  if (current() == this) current() = nullptr;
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
  static bool registered = false;
  if (!registered) std::atexit(&RunTemporaryFolder::removeCurrent);
  registered = true;
  current() = this;
}

void RunTemporaryFolder::removeCurrent() {
  if (current()) current()->remove();
}

void RunTemporaryFolder::remove() {
  // A forked child (a death test, a helper) shares the folder with the
  // process still running its tests.
  if (path_.empty() || ::getpid() != owner_) return;
  removeTreeWhole(path_);
  path_.clear();
}

}  // namespace vh::test
