#include "common/core/folder_walk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class FolderWalkTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path(QStringLiteral("tree"));
    for (const char *f : {"tree/a.txt", "tree/B.TXT", "tree/c.rtf", "tree/.hidden.txt", "tree/Alpha/x.txt",
                          "tree/Alpha/deep/y.txt", "tree/beta/z.txt", "tree/beta/z.bak", "tree/.dot/w.txt"})
      writeFile(QString::fromLatin1(f), "text");
  }
  // "folder:files" for each visit, folders relative to the tree.
  QStringList visits(const FolderWalkOptions &options, FolderWalkResult *out = nullptr) {
    QStringList seen;
    const FolderWalkResult r = walkFolderTree(root, options, [&](const WalkedFolder &f) {
      QStringList names;
      for (const WalkedFile &file : f.files) names << file.name;
      seen << QDir(root).relativeFilePath(f.path) + QLatin1Char(':') + names.join(QLatin1Char(','));
      return true;
    });
    if (out) *out = r;
    return seen;
  }
  QString root;
};

TEST(FolderListLess, CaseIgnoredFirstThenByCase) {
  struct Case {
    const char16_t *a, *b;
    bool less;
  };
  const Case cases[] = {
      {u"a", u"B", true},       {u"B", u"a", false},      {u"B", u"b", true},      {u"b", u"B", false},
      {u"ab", u"ABC", true},    {u"ABC", u"ab", false},   {u"_x", u"ax", true},    {u"Zx", u"_x", false},
      {u"f10", u"f9", true},    {u"same", u"same", false}, {u"", u"a", true},      {u"a", u"", false},
      {u"\u00e9a", u"\u00c9b", true}, {u"ka", u"\u212ab", true}, {u"x\u00e9", u"X\u00c9", false},
  };
  for (const Case &c : cases) {
    const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
    EXPECT_EQ(folderListLess(a, b), c.less) << a.toStdString() << " < " << b.toStdString();
  }
}

// A folder's names come in folderListLess order, names alike in their
// first characters, a name that begins another, case, letters outside
// ASCII and marks between the capitals and the small letters among them.
TEST_F(FolderWalkTest, AFoldersNamesComeInTheFolderListOrderHoweverAlikeTheyBegin) {
  const QStringList names = {
      "ReadMe.txt", "README.txt", "readme.txt", "readme.tx", "readme", "Read",  "read_me.txt", "read[me].txt",
      "readmeA",    "readmea",    "readmeB",    "file0001.txt", "file00010.txt", "file0002.txt", "file001",
      "File0001.TXT", u8"résumé.txt", u8"RÉSUMÉ.txt", u8"readmé.txt", u8"été",
      "12345678", "1234567", "123456789", "Zebra", "_zebra", "zebra", "a", "B", "~tilde"};
  const QString flat = path(QStringLiteral("flat"));
  for (const QString &n : names) {
    writeFile(QStringLiteral("flat/") + n, "x");
    ASSERT_TRUE(QDir().mkpath(flat + QStringLiteral("/sub/") + n));
  }
  QStringList expected = names;
  std::sort(expected.begin(), expected.end(), folderListLess);
  FolderWalkOptions o;
  QStringList files, folders;
  walkFolderTree(flat, o, [&](const WalkedFolder &f) {
    if (f.path == flat) {
      for (const WalkedFile &file : f.files) files << file.name;
    } else if (f.depth == 2) {
      folders << QFileInfo(f.path).fileName();
    }
    return true;
  });
  EXPECT_EQ(files, expected);
  EXPECT_EQ(folders, expected);
  o.subfolderOrder = SubfolderOrder::NameDescending;
  folders.clear();
  walkFolderTree(flat, o, [&](const WalkedFolder &f) {
    if (f.depth == 2) folders << QFileInfo(f.path).fileName();
    return true;
  });
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(folders, expected);
}

TEST_F(FolderWalkTest, OrdersFoldersAndFilesAsTheCallerAsks) {
  FolderWalkOptions o;
  FolderWalkResult r;
  // A folder list's order: case ignored, the folder before what lies below.
  EXPECT_EQ(visits(o, &r), QStringList({".:a.txt,B.TXT,c.rtf", "Alpha:x.txt", "Alpha/deep:y.txt",
                                        "beta:z.bak,z.txt"}));
  EXPECT_EQ(r.foldersVisited, 4);
  EXPECT_EQ(r.filesListed, 7);
  EXPECT_FALSE(r.stopped);

  // The text search: subfolders from the last to the first, all of them
  // before the folder's own files.
  o.subfolderOrder = SubfolderOrder::NameDescending;
  o.filesOrder = FilesOrder::AfterSubfolders;
  EXPECT_EQ(visits(o), QStringList({"beta:z.bak,z.txt", "Alpha/deep:y.txt", "Alpha:x.txt", ".:a.txt,B.TXT,c.rtf"}));

  o.recurse = false;
  EXPECT_EQ(visits(o, &r), QStringList({".:a.txt,B.TXT,c.rtf"}));
  EXPECT_EQ(r.foldersVisited, 1);
}

// A walk that only counts: the same folders and files, in whatever order
// the file system gives, names left empty unless a template or an
// exclusion reads them.
TEST_F(FolderWalkTest, AnUnorderedCountSeesTheSameFoldersAndFiles) {
  writeFile(QString::fromUtf8("tree/beta/\u00e9t\u00e9.txt"), "text");
  struct Case {
    const char *templates;
    QStringList excluded;
    qint64 files;
    bool namesKept;
  };
  const Case cases[] = {
      {"*.*", {}, 8, false},
      {"", {}, 8, false},
      {"*.txt", {}, 6, true},
      {"*.*", {QStringLiteral(".bak")}, 7, true},
  };
  for (const Case &c : cases) {
    FolderWalkOptions o;
    o.templates = QString::fromLatin1(c.templates);
    o.excludedEndings = c.excluded;
    o.includeHidden = false;
    FolderWalkResult ordered;
    QStringList sorted = visits(o, &ordered);
    o.unordered = true;
    o.fileNamesUnused = true;
    qint64 files = 0, named = 0;
    QStringList folders;
    const FolderWalkResult r = walkFolderTree(root, o, [&](const WalkedFolder &f) {
      folders << QDir(root).relativeFilePath(f.path);
      files += f.files.size();
      for (const WalkedFile &file : f.files) named += file.name.isEmpty() ? 0 : 1;
      return true;
    });
    folders.sort();
    EXPECT_EQ(folders, QStringList({".", "Alpha", "Alpha/deep", "beta"})) << c.templates;
    EXPECT_EQ(files, c.files) << c.templates;
    EXPECT_EQ(r.filesListed, ordered.filesListed) << c.templates;
    EXPECT_EQ(r.foldersVisited, ordered.foldersVisited) << c.templates;
    // A name that is not plain ASCII is still made, to check it reads back.
    EXPECT_EQ(named, c.namesKept ? c.files : 1) << c.templates;
    // Counting alone keeps no record per file and comes to the same count
    // and bytes as the listed files.
    o.fileDetails = true;
    qint64 listedBytes = 0;
    walkFolderTree(root, o, [&](const WalkedFolder &f) {
      for (const WalkedFile &file : f.files) listedBytes += file.size;
      return true;
    });
    o.countOnly = true;
    qint64 counted = 0, countedBytes = 0, records = 0;
    const FolderWalkResult byCount = walkFolderTree(root, o, [&](const WalkedFolder &f) {
      counted += f.countedFiles;
      countedBytes += f.countedBytes;
      records += f.files.size();
      return true;
    });
    EXPECT_EQ(counted, c.files) << c.templates;
    EXPECT_EQ(countedBytes, listedBytes) << c.templates;
    EXPECT_GT(countedBytes, 0) << c.templates;
    EXPECT_EQ(records, 0) << c.templates;
    EXPECT_EQ(byCount.filesListed, ordered.filesListed) << c.templates;
  }
}

TEST_F(FolderWalkTest, TemplatesExclusionsAndHiddenNames) {
  FolderWalkOptions o;
  o.templates = QStringLiteral("*.TXT; *.bak");
  o.excludedEndings = {QStringLiteral("  "), QStringLiteral("A/X.TXT"), QStringLiteral(".Bak")};
  EXPECT_EQ(visits(o), QStringList({".:a.txt,B.TXT", "Alpha:", "Alpha/deep:y.txt", "beta:z.txt"}));

  o = FolderWalkOptions();
  o.includeHidden = true;
  o.templates = QStringLiteral("*.txt");
  EXPECT_EQ(visits(o), QStringList({".:.hidden.txt,a.txt,B.TXT", ".dot:w.txt", "Alpha:x.txt", "Alpha/deep:y.txt",
                                    "beta:z.txt"}));

  // A folder the caller leaves out is not entered.
  o = FolderWalkOptions();
  o.enterFolder = [](const QString &f) { return !f.endsWith(QLatin1String("/Alpha")); };
  EXPECT_EQ(visits(o), QStringList({".:a.txt,B.TXT,c.rtf", "beta:z.bak,z.txt"}));

  // A template that takes every name still leaves the exclusions out.
  writeFile(QStringLiteral("tree/README"), "text");
  for (const char *every : {"*.*", "*.rtf; *", "*"}) {
    o = FolderWalkOptions();
    o.templates = QString::fromLatin1(every);
    o.excludedEndings = {QStringLiteral(".bak")};
    EXPECT_EQ(visits(o), QStringList({".:a.txt,B.TXT,c.rtf,README", "Alpha:x.txt", "Alpha/deep:y.txt", "beta:z.txt"}))
        << every;
  }
}

TEST_F(FolderWalkTest, FolderLinksNeverEnterAFolderTwice) {
  // A link back to the tree's root and one to a sibling: each folder once.
  ASSERT_EQ(::symlink(qPrintable(root), qPrintable(path("tree/beta/back"))), 0);
  ASSERT_EQ(::symlink(qPrintable(path("tree/Alpha/deep")), qPrintable(path("tree/beta/deeplink"))), 0);
  // A link to a file is a file; a broken link is nothing.
  ASSERT_EQ(::symlink(qPrintable(path("tree/a.txt")), qPrintable(path("tree/beta/alias.txt"))), 0);
  ASSERT_EQ(::symlink(qPrintable(path("tree/gone")), qPrintable(path("tree/beta/broken.txt"))), 0);
  FolderWalkOptions o;
  FolderWalkResult r;
  EXPECT_EQ(visits(o, &r), QStringList({".:a.txt,B.TXT,c.rtf", "Alpha:x.txt", "Alpha/deep:y.txt",
                                        "beta:alias.txt,z.bak,z.txt"}));
  EXPECT_EQ(r.foldersVisited, 4);
  EXPECT_TRUE(r.unreadableFolders.isEmpty());
}

// Walked last to first, a link in beta to Alpha comes before Alpha itself:
// Alpha's files stand under Alpha all the same, and the link is not
// entered.  A link to a folder outside the tree, or to one the walk does
// not enter (hidden), is followed.
TEST_F(FolderWalkTest, AFolderLinkIntoTheTreeLeavesTheFolderToItsOwnPath) {
  ASSERT_EQ(::symlink("../Alpha", qPrintable(path("tree/beta/alpha_link"))), 0);
  ASSERT_TRUE(QDir().mkpath(path("tree/.hid")));
  writeFile(QStringLiteral("tree/.hid/h.txt"), "h");
  ASSERT_EQ(::symlink("../.hid", qPrintable(path("tree/beta/hid_link"))), 0);
  ASSERT_TRUE(QDir().mkpath(path("outside")));
  writeFile(QStringLiteral("outside/o.txt"), "o");
  ASSERT_EQ(::symlink(qPrintable(path("outside")), qPrintable(path("tree/beta/out_link"))), 0);
  FolderWalkOptions o;
  o.subfolderOrder = SubfolderOrder::NameDescending;
  o.filesOrder = FilesOrder::AfterSubfolders;
  EXPECT_EQ(visits(o), QStringList({"beta/out_link:o.txt", "beta/hid_link:h.txt", "beta:z.bak,z.txt",
                                    "Alpha/deep:y.txt", "Alpha:x.txt", ".:a.txt,B.TXT,c.rtf"}));
  o.includeHidden = true;
  EXPECT_EQ(visits(o), QStringList({"beta/out_link:o.txt", "beta:z.bak,z.txt", "Alpha/deep:y.txt", "Alpha:x.txt",
                                    ".hid:h.txt", ".dot:w.txt", ".:.hidden.txt,a.txt,B.TXT,c.rtf"}));
}

// A folder mounted a second time beside itself (a bind mount) holds its
// files at both places: the walk lists them under each, whichever it meets
// first.  Mounted into itself, it is not entered again.  The mounts are
// made in a mount namespace of a child of its own, so nothing outside sees
// them.
TEST_F(FolderWalkTest, AFolderMountedTwiceIsWalkedAtBothPlacesAndNotIntoItself) {
  ASSERT_TRUE(QDir().mkpath(path("tree/beta/mounted")));
  ASSERT_TRUE(QDir().mkpath(path("tree/Alpha/deep/loop")));
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    QByteArray out;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(QFile::encodeName(path("tree/Alpha")).constData(), QFile::encodeName(path("tree/beta/mounted")).constData(),
                nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(QFile::encodeName(path("tree/Alpha")).constData(),
                QFile::encodeName(path("tree/Alpha/deep/loop")).constData(), nullptr, MS_BIND, nullptr) != 0) {
      out = "no mount: " + QByteArray(::strerror(errno));
    } else {
      FolderWalkOptions o;
      o.subfolderOrder = SubfolderOrder::NameDescending;
      o.filesOrder = FilesOrder::AfterSubfolders;
      out = visits(o).join(QLatin1Char('|')).toUtf8();
    }
    [[maybe_unused]] const ssize_t written = ::write(fds[1], out.constData(), size_t(out.size()));
    ::_exit(0);
  }
  ::close(fds[1]);
  QByteArray got;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(QString::fromUtf8(got).split(QLatin1Char('|')),
            // The second mount does not reach into the first (the mounts are
            // private), where "loop" is the empty folder it mounts onto.
            QStringList({"beta/mounted/deep/loop:", "beta/mounted/deep:y.txt", "beta/mounted:x.txt", "beta:z.bak,z.txt", "Alpha/deep:y.txt",
                         "Alpha:x.txt", ".:a.txt,B.TXT,c.rtf"}));
}

TEST_F(FolderWalkTest, PipesAndDevicesAreNoFiles) {
  ASSERT_EQ(::mkfifo(qPrintable(path("tree/pipe.txt")), 0600), 0);
  FolderWalkOptions o;
  o.recurse = false;
  EXPECT_EQ(visits(o), QStringList({".:a.txt,B.TXT,c.rtf"}));
}

TEST_F(FolderWalkTest, KeptLinksAreEntriesOfTheirOwnAndSpecialEntriesAreNamed) {
  // A copy of a tree holds its links as links: none is followed, a folder
  // link and a broken one come as files with the link mark.
  ASSERT_EQ(::symlink(qPrintable(root), qPrintable(path("tree/beta/back"))), 0);
  ASSERT_EQ(::symlink(qPrintable(path("tree/gone")), qPrintable(path("tree/beta/broken.txt"))), 0);
  ASSERT_EQ(::mkfifo(qPrintable(path("tree/beta/pipe")), 0600), 0);
  FolderWalkOptions o;
  o.keepLinks = true;
  o.oneFileSystem = true;
  o.fileDetails = true;
  QStringList links;
  const FolderWalkResult r = walkFolderTree(path("tree/beta"), o, [&](const WalkedFolder &f) {
    for (const WalkedFile &file : f.files)
      if (file.link) links << file.name;
    return true;
  });
  EXPECT_EQ(links, QStringList({"back", "broken.txt"}));
  EXPECT_EQ(r.foldersVisited, 1);
  EXPECT_EQ(r.specialEntries, QStringList({path("tree/beta/pipe")}));
}

TEST_F(FolderWalkTest, UnreadableFoldersAreNamedAndTheWalkGoesOn) {
  // The folder disappears between its listing and its reading, as a
  // folder without access rights cannot be read either.
  FolderWalkOptions o;
  o.enterFolder = [&](const QString &f) {
    if (f.endsWith(QLatin1String("/Alpha"))) QDir(f).removeRecursively();
    return true;
  };
  FolderWalkResult r;
  EXPECT_EQ(visits(o, &r), QStringList({".:a.txt,B.TXT,c.rtf", "beta:z.bak,z.txt"}));
  EXPECT_EQ(r.unreadableFolders, QStringList({root + QStringLiteral("/Alpha")}));

  const FolderWalkResult missing = walkFolderTree(path("nowhere"), {}, [](const WalkedFolder &) { return true; });
  EXPECT_EQ(missing.unreadableFolders, QStringList({path("nowhere")}));
  EXPECT_EQ(missing.foldersVisited, 0);
}

// The visitor opens a folder's files by its path: a folder moved after its
// parent was read, and another made under its old name, is read where the
// path leads now, not where the moved folder went.
TEST_F(FolderWalkTest, AFolderMovedDuringTheWalkIsReadWhereItsPathLeads) {
  FolderWalkOptions o;
  o.enterFolder = [&](const QString &f) {
    if (f.endsWith(QLatin1String("/Alpha/deep"))) {
      EXPECT_TRUE(QDir().rename(root + QStringLiteral("/Alpha"), root + QStringLiteral("/moved")));
      writeFile(QStringLiteral("tree/Alpha/deep/new.txt"), "text");
    }
    return true;
  };
  QStringList files;
  walkFolderTree(root, o, [&](const WalkedFolder &f) {
    for (const WalkedFile &file : f.files) {
      const QString at = f.path + QLatin1Char('/') + file.name;
      files << QDir(root).relativeFilePath(at);
      EXPECT_TRUE(QFileInfo::exists(at)) << at.toStdString();
    }
    return true;
  });
  EXPECT_TRUE(files.contains(QStringLiteral("Alpha/deep/new.txt")));
  EXPECT_FALSE(files.contains(QStringLiteral("Alpha/deep/y.txt")));
}

TEST_F(FolderWalkTest, NamesThatCannotBeReadAsTextAreNamedNotListed) {
  const QString folder = path(QStringLiteral("names"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // A name in Latin-1 bytes is no UTF-8; one in UTF-8 and a plain one are.
  for (const QByteArray &name : {QByteArray("caf\xe9.txt"), QByteArray("caf\xc3\xa9.txt"), QByteArray("plain.txt")}) {
    const QByteArray full = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(full.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  QStringList listed;
  FolderWalkOptions options;
  options.recurse = false;
  const FolderWalkResult r = walkFolderTree(folder, options, [&](const WalkedFolder &f) {
    for (const WalkedFile &file : f.files) listed << file.name;
    return true;
  });
  listed.sort();
  EXPECT_EQ(listed, QStringList({QStringLiteral("caf\u00e9.txt"), QStringLiteral("plain.txt")}));
  ASSERT_EQ(r.unreadableNames.size(), 1);
  EXPECT_TRUE(r.unreadableNames.front().startsWith(folder + QStringLiteral("/caf")));
  // A name that is no text is beyond QDir's removal: taken away by its bytes.
  ::unlink(QByteArray(QFile::encodeName(folder) + "/caf\xe9.txt").constData());
}

TEST_F(FolderWalkTest, StopFlagAndVisitorEndTheWalk) {
  std::atomic<bool> stop{false};
  FolderWalkOptions o;
  o.stop = &stop;
  int visited = 0;
  FolderWalkResult r = walkFolderTree(root, o, [&](const WalkedFolder &) {
    ++visited;
    stop = true;  // as a stop command from another thread would
    return true;
  });
  EXPECT_EQ(visited, 1);
  EXPECT_TRUE(r.stopped);

  visited = 0;
  r = walkFolderTree(root, {}, [&](const WalkedFolder &) { return ++visited < 2; });
  EXPECT_EQ(visited, 2);
  EXPECT_TRUE(r.stopped);
}

TEST_F(FolderWalkTest, FileDetailsOnRequest) {
  writeFile(QStringLiteral("tree/Alpha/deep/y.txt"), "twelve bytes");
  const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000);
  {
    QFile f(path("tree/Alpha/deep/y.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
  }
  FolderWalkOptions o;
  o.fileDetails = true;
  o.templates = QStringLiteral("y.txt");
  QList<WalkedFile> found;
  walkFolderTree(root, o, [&](const WalkedFolder &f) {
    found += f.files;
    return true;
  });
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].size, 12);
  EXPECT_EQ(found[0].modified(), when);

  found.clear();
  o.fileDetails = false;
  walkFolderTree(root, o, [&](const WalkedFolder &f) {
    found += f.files;
    return true;
  });
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].size, -1);
}

// A folder whose whole path is longer than the system opens is named as
// unreadable, as when each folder was opened by its path, though it could
// be reached by its name in its parent.
TEST_F(FolderWalkTest, AFolderPathTooLongToOpenIsNamedUnreadable) {
  const QString top = path(QStringLiteral("long"));
  ASSERT_TRUE(QDir().mkpath(top));
  const QByteArray name(200, 'd');
  std::vector<int> chain{::open(QFile::encodeName(top).constData(), O_RDONLY | O_DIRECTORY)};
  QString at = top, first;
  while (QFile::encodeName(at).size() < PATH_MAX) {
    ASSERT_EQ(::mkdirat(chain.back(), name.constData(), 0755), 0);
    chain.push_back(::openat(chain.back(), name.constData(), O_RDONLY | O_DIRECTORY));
    ASSERT_GE(chain.back(), 0);
    at += QLatin1Char('/') + QString::fromLatin1(name);
    if (first.isEmpty() && QFile::encodeName(at).size() >= PATH_MAX) first = at;
  }
  int visited = 0;
  const FolderWalkResult r = walkFolderTree(top, {}, [&](const WalkedFolder &) { return ++visited, true; });
  EXPECT_EQ(r.unreadableFolders, QStringList({first}));
  EXPECT_EQ(visited, int(chain.size()) - 1);
  // Taken apart by names alone, from the deepest up.
  for (size_t i = chain.size() - 1; i > 0; --i) {
    ::close(chain[i]);
    ::unlinkat(chain[i - 1], name.constData(), AT_REMOVEDIR);
  }
  ::close(chain[0]);
}

// A tree with every kind of entry the walk meets, walked with each kind
// of options, set down as text: the listings must stay as they are,
// entry by entry and in their order, whatever way the folders are read.
class FolderWalkRecordTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
  }
  void TearDown() override {
    // A name that is no text is beyond QDir's removal.
    for (const QString &r : std::as_const(roots)) std::filesystem::remove_all(QFile::encodeName(r).toStdString());
    ProgramFolderTest::TearDown();
  }
  // A fresh tree for each walk: the injected failures change it.
  void build() {
    root = path(QStringLiteral("rec%1").arg(roots.size()));
    roots << root;
    const auto make = [&](const QByteArray &relative, qint64 size) {
      const QByteArray full = QFile::encodeName(root) + '/' + relative;
      const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ASSERT_GE(fd, 0) << relative.constData();
      const QByteArray bytes(int(size), 'x');
      ASSERT_EQ(::write(fd, bytes.constData(), size_t(size)), size);
      ::close(fd);
      // Times a whole second and some milliseconds apart, per file.
      const timespec times[2] = {{1600000000 + size, 250000000}, {1600000000 + size, 250000000}};
      ASSERT_EQ(::utimensat(AT_FDCWD, full.constData(), times, 0), 0);
    };
    const auto folder = [&](const QByteArray &relative) {
      ASSERT_EQ(::mkdir(QByteArray(QFile::encodeName(root) + '/' + relative).constData(), 0755), 0) << relative.constData();
    };
    const auto link = [&](const QByteArray &target, const QByteArray &relative) {
      const QByteArray full = QFile::encodeName(root) + '/' + relative;
      ASSERT_EQ(::symlink(target.constData(), full.constData()), 0);
      const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, full.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    ASSERT_TRUE(QDir().mkpath(root));
    make("a.txt", 1);
    make("B.TXT", 2);
    make("c.rtf", 3);
    make(".hidden.txt", 4);
    make("caf\xc3\xa9.txt", 5);
    make("caf\xe9.txt", 6);  // Latin-1: no text in UTF-8
    make("new\nline.txt", 7);
    folder("Alpha");
    make("Alpha/x.txt", 8);
    folder("Alpha/.dot");
    make("Alpha/.dot/w.txt", 9);
    folder("beta");
    make("beta/z.txt", 10);
    make("beta/z.bak", 11);
    folder("line\nbreak");
    make("line\nbreak/n.txt", 12);
    folder("dir\xff");  // a folder whose name is no text
    make("dir\xff/hidden.txt", 13);
    folder("gone");
    make("gone/g.txt", 14);
    folder("turned");
    make("turned/t.txt", 15);
    QByteArray deep = "deep";
    for (int i = 0; i < 6; ++i) {
      folder(deep);
      make(deep + "/f" + QByteArray::number(i) + ".txt", 16 + i);
      deep += "/d" + QByteArray::number(i);
    }
    link(QFile::encodeName(root) + "/a.txt", "beta/alias.txt");
    link("../Alpha", "beta/alpha_link");
    link(QFile::encodeName(root), "beta/back");
    link("nowhere", "beta/dangling.txt");
    link("self", "beta/self");
    ASSERT_EQ(::mkfifo(QByteArray(QFile::encodeName(root) + "/beta/pipe").constData(), 0600), 0);
  }

  // Each visit as "path depth subfolders counted bytes: files", each file
  // as "name size seconds [ms] [link]", then the result's lists.
  QString record(FolderWalkOptions o, bool sortVisits = false) {
    // Folders that cannot be read: one gone before it is entered, one
    // turned into a plain file.
    o.enterFolder = [&](const QString &f) {
      if (f.endsWith(QLatin1String("/gone"))) QDir(f).removeRecursively();
      if (f.endsWith(QLatin1String("/turned"))) {
        QDir(f).removeRecursively();
        QFile plain(f);
        if (plain.open(QIODevice::WriteOnly)) plain.write("now a file");
      }
      return true;
    };
    const auto rel = [&](const QString &p) {
      return p == root ? QStringLiteral(".") : QDir(root).relativeFilePath(p).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    };
    QStringList visits;
    const FolderWalkResult r = walkFolderTree(root, o, [&](const WalkedFolder &f) {
      QStringList files;
      for (const WalkedFile &file : f.files) {
        QString one = QString(file.name).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        // A link's own size is its target's length, which the folder's place decides.
        if (!file.link) one += QLatin1Char(' ') + QString::number(file.size);
        one += QLatin1Char(' ') + QString::number(file.modifiedSeconds);
        // A walk asked for seconds alone made no date of its own before.
        if (!o.secondsOnly && file.modified().isValid()) one += QLatin1Char(' ') + QString::number(file.modified().toMSecsSinceEpoch());
        if (file.link) one += QStringLiteral(" link");
        files << one;
      }
      if (sortVisits) files.sort();
      visits << QStringLiteral("%1 %2 %3 %4 %5: %6")
                    .arg(rel(f.path))
                    .arg(f.depth)
                    .arg(f.subfolderCount)
                    .arg(f.countedFiles)
                    .arg(f.countedBytes)
                    .arg(files.join(QStringLiteral(", ")));
      return true;
    });
    if (sortVisits) visits.sort();
    QStringList lines = visits;
    const auto listed = [&](const char *what, QStringList paths) {
      for (QString &p : paths) p = rel(p);
      paths.sort();
      lines << QString::fromLatin1(what) + QStringLiteral(": ") + paths.join(QStringLiteral(", "));
    };
    listed("unreadable", r.unreadableFolders);
    QStringList names = r.unreadableNames;
    for (QString &n : names) n = QString::number(n.size());  // the stand-in characters vary
    lines << QStringLiteral("unreadable names: ") + QString::number(r.unreadableNames.size());
    listed("special", r.specialEntries);
    lines << QStringLiteral("visited %1 listed %2 stopped %3").arg(r.foldersVisited).arg(r.filesListed).arg(r.stopped);
    return lines.join(QLatin1Char('\n'));
  }
  QString root;
  QStringList roots;
};

TEST_F(FolderWalkRecordTest, EveryKindOfWalkListsAsBefore) {
  struct Case {
    const char *name;
    std::function<void(FolderWalkOptions &)> set;
    bool sortVisits;
  };
  const Case cases[] = {
      {"plain", [](FolderWalkOptions &) {}, false},
      {"hidden, details, last to first, files after",
       [](FolderWalkOptions &o) {
         o.includeHidden = true;
         o.fileDetails = true;
         o.subfolderOrder = SubfolderOrder::NameDescending;
         o.filesOrder = FilesOrder::AfterSubfolders;
       },
       false},
      {"kept links, seconds, one file system",
       [](FolderWalkOptions &o) {
         o.includeHidden = true;
         o.fileDetails = true;
         o.secondsOnly = true;
         o.keepLinks = true;
         o.oneFileSystem = true;
       },
       false},
      {"templates and endings, not below",
       [](FolderWalkOptions &o) {
         o.templates = QStringLiteral("*.txt;c*");
         o.excludedEndings = {QStringLiteral("a/x.txt"), QStringLiteral(" ")};
       },
       false},
      {"unordered, nameless",
       [](FolderWalkOptions &o) {
         o.unordered = true;
         o.fileNamesUnused = true;
         o.fileDetails = true;
         o.secondsOnly = true;
       },
       true},
      {"counted",
       [](FolderWalkOptions &o) {
         o.includeHidden = true;
         o.unordered = true;
         o.fileNamesUnused = true;
         o.countOnly = true;
         o.fileDetails = true;
       },
       true},
      {"counted with a template",
       [](FolderWalkOptions &o) {
         o.unordered = true;
         o.fileNamesUnused = true;
         o.countOnly = true;
         o.templates = QStringLiteral("*.txt");
       },
       true},
  };
  QStringList all;
  for (const Case &c : cases) {
    build();
    FolderWalkOptions o;
    c.set(o);
    all << QStringLiteral("== ") + QString::fromLatin1(c.name) << record(o, c.sortVisits);
  }
  // As the walk listed them when it read each folder by its whole path; a
  // link to a folder of the tree (beta/alpha_link, beta/back) is left to
  // the folder's own path (still counted among its folder's subfolders).
  const QString before = QString::fromUtf8(R"(== plain
. 0 6 0 0: a.txt -1 0, B.TXT -1 0, c.rtf -1 0, café.txt -1 0, new\nline.txt -1 0
Alpha 1 0 0 0: x.txt -1 0
beta 1 2 0 0: alias.txt -1 0, z.bak -1 0, z.txt -1 0
deep 1 1 0 0: f0.txt -1 0
deep/d0 2 1 0 0: f1.txt -1 0
deep/d0/d1 3 1 0 0: f2.txt -1 0
deep/d0/d1/d2 4 1 0 0: f3.txt -1 0
deep/d0/d1/d2/d3 5 1 0 0: f4.txt -1 0
deep/d0/d1/d2/d3/d4 6 0 0 0: f5.txt -1 0
line\nbreak 1 0 0 0: n.txt -1 0
unreadable: gone, turned
unreadable names: 2
special: beta/pipe
visited 10 listed 16 stopped 0
== hidden, details, last to first, files after
line\nbreak 1 0 0 0: n.txt 12 1600000012 1600000012250
deep/d0/d1/d2/d3/d4 6 0 0 0: f5.txt 21 1600000021 1600000021250
deep/d0/d1/d2/d3 5 1 0 0: f4.txt 20 1600000020 1600000020250
deep/d0/d1/d2 4 1 0 0: f3.txt 19 1600000019 1600000019250
deep/d0/d1 3 1 0 0: f2.txt 18 1600000018 1600000018250
deep/d0 2 1 0 0: f1.txt 17 1600000017 1600000017250
deep 1 1 0 0: f0.txt 16 1600000016 1600000016250
beta 1 2 0 0: alias.txt 1 1600000001 1600000001250, z.bak 11 1600000011 1600000011250, z.txt 10 1600000010 1600000010250
Alpha/.dot 2 0 0 0: w.txt 9 1600000009 1600000009250
Alpha 1 1 0 0: x.txt 8 1600000008 1600000008250
. 0 6 0 0: .hidden.txt 4 1600000004 1600000004250, a.txt 1 1600000001 1600000001250, B.TXT 2 1600000002 1600000002250, c.rtf 3 1600000003 1600000003250, café.txt 5 1600000005 1600000005250, new\nline.txt 7 1600000007 1600000007250
unreadable: gone, turned
unreadable names: 2
special: beta/pipe
visited 11 listed 18 stopped 0
== kept links, seconds, one file system
. 0 6 0 0: .hidden.txt 4 1600000004, a.txt 1 1600000001, B.TXT 2 1600000002, c.rtf 3 1600000003, café.txt 5 1600000005, new\nline.txt 7 1600000007
Alpha 1 1 0 0: x.txt 8 1600000008
Alpha/.dot 2 0 0 0: w.txt 9 1600000009
beta 1 0 0 0: alias.txt 1700000000 link, alpha_link 1700000000 link, back 1700000000 link, dangling.txt 1700000000 link, self 1700000000 link, z.bak 11 1600000011, z.txt 10 1600000010
deep 1 1 0 0: f0.txt 16 1600000016
deep/d0 2 1 0 0: f1.txt 17 1600000017
deep/d0/d1 3 1 0 0: f2.txt 18 1600000018
deep/d0/d1/d2 4 1 0 0: f3.txt 19 1600000019
deep/d0/d1/d2/d3 5 1 0 0: f4.txt 20 1600000020
deep/d0/d1/d2/d3/d4 6 0 0 0: f5.txt 21 1600000021
line\nbreak 1 0 0 0: n.txt 12 1600000012
unreadable: gone, turned
unreadable names: 2
special: beta/pipe
visited 11 listed 22 stopped 0
== templates and endings, not below
. 0 6 0 0: a.txt -1 0, B.TXT -1 0, c.rtf -1 0, café.txt -1 0, new\nline.txt -1 0
Alpha 1 0 0 0: 
beta 1 2 0 0: alias.txt -1 0, z.txt -1 0
deep 1 1 0 0: f0.txt -1 0
deep/d0 2 1 0 0: f1.txt -1 0
deep/d0/d1 3 1 0 0: f2.txt -1 0
deep/d0/d1/d2 4 1 0 0: f3.txt -1 0
deep/d0/d1/d2/d3 5 1 0 0: f4.txt -1 0
deep/d0/d1/d2/d3/d4 6 0 0 0: f5.txt -1 0
line\nbreak 1 0 0 0: n.txt -1 0
unreadable: gone, turned
unreadable names: 2
special: beta/pipe
visited 10 listed 14 stopped 0
== unordered, nameless
. 0 6 0 0:  1 1600000001,  2 1600000002,  3 1600000003,  7 1600000007, café.txt 5 1600000005
Alpha 1 0 0 0:  8 1600000008
beta 1 2 0 0:  10 1600000010,  11 1600000011, alias.txt 1 1600000001
deep 1 1 0 0:  16 1600000016
deep/d0 2 1 0 0:  17 1600000017
deep/d0/d1 3 1 0 0:  18 1600000018
deep/d0/d1/d2 4 1 0 0:  19 1600000019
deep/d0/d1/d2/d3 5 1 0 0:  20 1600000020
deep/d0/d1/d2/d3/d4 6 0 0 0:  21 1600000021
line\nbreak 1 0 0 0:  12 1600000012
unreadable: gone, turned
unreadable names: 2
special: beta/pipe
visited 10 listed 16 stopped 0
== counted
. 0 6 6 22: 
Alpha 1 1 1 8: 
Alpha/.dot 2 0 1 9: 
beta 1 2 3 22: 
deep 1 1 1 16: 
deep/d0 2 1 1 17: 
deep/d0/d1 3 1 1 18: 
deep/d0/d1/d2 4 1 1 19: 
deep/d0/d1/d2/d3 5 1 1 20: 
deep/d0/d1/d2/d3/d4 6 0 1 21: 
line\nbreak 1 0 1 12: 
unreadable: gone, turned
unreadable names: 2
special: beta/pipe
visited 11 listed 18 stopped 0
== counted with a template
. 0 6 4 15: 
Alpha 1 0 1 8: 
beta 1 2 2 11: 
deep 1 1 1 16: 
deep/d0 2 1 1 17: 
deep/d0/d1 3 1 1 18: 
deep/d0/d1/d2 4 1 1 19: 
deep/d0/d1/d2/d3 5 1 1 20: 
deep/d0/d1/d2/d3/d4 6 0 1 21: 
line\nbreak 1 0 1 12: 
unreadable: gone, turned
unreadable names: 2
special: beta/pipe
visited 10 listed 14 stopped 0)");
  EXPECT_EQ(all.join(QLatin1Char('\n')), before);
}

// Deeper than the folders the walk holds open: every level listed in its
// order, a folder gone below that depth named, and no folder left open.
TEST_F(FolderWalkTest, DeepNestingIsWalkedWholeAndLeavesNoFolderOpen) {
  const auto openFolders = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size(); };
  const QString top = path(QStringLiteral("nest"));
  QString at = top;
  constexpr int kLevels = 90;
  QStringList expected;
  for (int i = 0; i < kLevels; ++i) {
    ASSERT_TRUE(QDir().mkpath(at));
    writeFile(QDir(folder()).relativeFilePath(at + QStringLiteral("/f%1.txt").arg(i)), "x");
    expected << QStringLiteral("%1 f%2.txt").arg(i).arg(i);
    at += QStringLiteral("/n");
  }
  for (const FilesOrder order : {FilesOrder::BeforeSubfolders, FilesOrder::AfterSubfolders}) {
    const qsizetype before = openFolders();
    FolderWalkOptions o;
    o.filesOrder = order;
    QStringList seen;
    const FolderWalkResult r = walkFolderTree(top, o, [&](const WalkedFolder &f) {
      seen << QStringLiteral("%1 %2").arg(f.depth).arg(f.files.isEmpty() ? QString() : f.files.front().name);
      return true;
    });
    QStringList want = expected;
    if (order == FilesOrder::AfterSubfolders) std::reverse(want.begin(), want.end());
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(r.unreadableFolders.isEmpty());
    EXPECT_EQ(openFolders(), before);
  }
  // Gone just before it is entered, 80 levels down.
  const QString gone = top + QStringLiteral("/n").repeated(80);
  FolderWalkOptions o;
  o.enterFolder = [&](const QString &f) {
    if (f == gone) QDir(f).removeRecursively();
    return true;
  };
  int visited = 0;
  const FolderWalkResult r = walkFolderTree(top, o, [&](const WalkedFolder &) { return ++visited, true; });
  EXPECT_EQ(visited, 80);
  EXPECT_EQ(r.unreadableFolders, QStringList({gone}));
}

// A visitor may take the names out of the folder it is given: every later
// folder still comes with its own names, whichever comes first, a folder or
// its subfolders, and the count of files handed over stays.
TEST_F(FolderWalkTest, AVisitorThatTakesTheNamesLeavesEveryOtherFolderItsOwn) {
  for (const FilesOrder order : {FilesOrder::BeforeSubfolders, FilesOrder::AfterSubfolders}) {
    FolderWalkOptions o;
    o.filesOrder = order;
    o.includeHidden = true;
    FolderWalkResult looked;
    const QStringList expected = visits(o, &looked);
    QStringList taken;
    const FolderWalkResult r = walkFolderTree(root, o, [&](WalkedFolder &f) {
      QStringList names;
      for (WalkedFile &file : f.files) names << std::move(file.name);
      taken << QDir(root).relativeFilePath(f.path) + QLatin1Char(':') + names.join(QLatin1Char(','));
      return true;
    });
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(r.filesListed, looked.filesListed);
    EXPECT_EQ(r.filesListed, 9);
  }
}

}  // namespace
}  // namespace vh
