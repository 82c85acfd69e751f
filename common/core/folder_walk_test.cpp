#include "common/core/folder_walk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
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
  EXPECT_EQ(found[0].modified, when);

  found.clear();
  o.fileDetails = false;
  walkFolderTree(root, o, [&](const WalkedFolder &f) {
    found += f.files;
    return true;
  });
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(found[0].size, -1);
}

}  // namespace
}  // namespace vh
