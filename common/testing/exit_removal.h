#pragma once
// The folders a process removes when it ends through exit(), which runs no
// destructor of main's objects: the tests' run folder and a benchmark's work
// folders.  Header-only, since benchmarks link no test library.
// - The list is never destroyed: a folder held by a static that outlives
//   every other (made before the list, filled later) lets go of its entry
//   without reading freed memory.
// - A forked child that exits leaves its maker's folders to the maker, which
//   may still work in them.
// - A name is removed only while it still holds the folder that was enrolled
//   (same device and inode), not one made later under the same name.
// - Removal goes by the name's bytes, so a name that is no text in the
//   system's encoding goes too; links are removed, never followed; a folder
//   that stays is named on stderr.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::test {

// Gives the owner every permission on each folder of the tree, links not
// followed, so that the next removal can list and empty them.
inline void openTreeToOwner(const std::filesystem::path &path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(path, error))) return;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) openTreeToOwner(it->path());
}

// Removes the tree at `path` with `once(path, error)`; a tree that refuses
// (a folder without write or search permission, which binds a developer
// who is not root) is opened to its owner and tried once more; one that
// still stays is named on stderr: false.
//
// A closing slash would have every look-up go through a link at the name
// into the folder it points to, which would be emptied and opened to us: it
// is dropped, so that a link goes as a link.  A name ending in "." or ".."
// is refused, as rm refuses it: the folder it stands for is reached through
// whatever the name passes, links too, and is no tree of its own to remove.
template <class Attempt>
bool removeTreeWholeWith(const std::filesystem::path &given, Attempt &&once) {
  std::string name = given.native();
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  const std::string last = name.substr(name.rfind('/') + 1);
  if (last == "." || last == "..") {
    std::fprintf(stderr, "The folder %s could not be removed: a name ending in \"%s\" is refused\n", given.c_str(),
                 last.c_str());
    return false;
  }
  const std::filesystem::path path(name);
  std::error_code error;
  once(path, error);
  if (!error) return true;
  openTreeToOwner(path);
  error.clear();
  once(path, error);
  if (!error) return true;
  std::fprintf(stderr, "The folder %s could not be removed: %s\n", path.c_str(), error.message().c_str());
  return false;
}

// One pass over `name` in the folder `parent` as `rm -rf` makes it: one
// unlink a name, a folder emptied and then removed, a link removed and never
// followed, no file information read (a benchmark times it as the side of a
// copy that empties its target, beside a peer's rm -rf).  A missing name is
// no failure; the first failure is kept in `error` while the rest of the
// tree is still removed.
inline void unlinkTreeAt(int parent, const char *name, std::error_code &error) {
  auto keep = [&error](int why) {
    if (!error) error.assign(why, std::generic_category());
  };
  if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT) return;
  if (errno != EISDIR && errno != EPERM) return keep(errno);
  const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return keep(errno);
  DIR *dir = ::fdopendir(fd);
  if (!dir) {
    keep(errno);
    ::close(fd);
    return;
  }
  while (const dirent *e = ::readdir(dir)) {
    const char *n = e->d_name;
    if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
    unlinkTreeAt(::dirfd(dir), n, error);
  }
  ::closedir(dir);
  if (::unlinkat(parent, name, AT_REMOVEDIR) != 0 && errno != ENOENT) keep(errno);
}

inline void unlinkTree(const std::filesystem::path &path, std::error_code &error) {
  error.clear();
  unlinkTreeAt(AT_FDCWD, path.c_str(), error);
}

// The one removal of a whole tree that the tests' and the benchmarks'
// folders go through.
inline bool removeTreeByBytes(const std::filesystem::path &path) { return removeTreeWholeWith(path, unlinkTree); }

// A folder as this process made it: its name's bytes, the process, and the
// folder the name held then.
struct OwnedFolder {
  std::string path;
  pid_t owner = 0;
  dev_t device = 0;
  ino_t inode = 0;

  static OwnedFolder here(std::string path) {
    OwnedFolder f{std::move(path), ::getpid()};
    struct stat st {};
    if (!f.path.empty() && ::lstat(f.path.c_str(), &st) == 0) {
      f.device = st.st_dev;
      f.inode = st.st_ino;
    }
    return f;
  }
  // True in the process that made it while the name still holds it.
  bool stillOurs() const {
    struct stat st {};
    return !path.empty() && ::getpid() == owner && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_dev == device && st.st_ino == inode;
  }
};

class ExitRemovals {
 public:
  using Remover = bool (*)(const std::filesystem::path &);
  // `folder` goes at exit through `remove` unless `key` lets it go first.
  static void add(const void *key, OwnedFolder folder, Remover remove) {
    static const bool registered = (std::atexit(&removeAll), true);
    (void)registered;
    entries().push_back({key, std::move(folder), remove});
  }
  static void drop(const void *key) {
    auto &list = entries();
    for (auto it = list.begin(); it != list.end();)
      it = it->key == key ? list.erase(it) : it + 1;
  }

 private:
  struct Entry {
    const void *key;
    OwnedFolder folder;
    Remover remove;
  };
  static std::vector<Entry> &entries() {
    static auto *list = new std::vector<Entry>;  // never destroyed: see above
    return *list;
  }
  static void removeAll() {
    auto &list = entries();
    while (!list.empty()) {
      const Entry e = std::move(list.back());
      list.pop_back();
      if (e.folder.stillOurs()) e.remove(e.folder.path);
    }
  }
};

}  // namespace vh::test
