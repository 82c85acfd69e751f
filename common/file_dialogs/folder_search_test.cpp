#include "common/file_dialogs/folder_search_window.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/folder_walk.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

using FolderSearchTest = test::ProgramFolderTest;

// The folder search without a window: every folder, in name order, and
// the names that are no text named in the order the walk meets them (the
// branches as the system lists them), the same on every run.
TEST_F(FolderSearchTest, AllFoldersAndPassedOverNamesAsOneWalkGivesThem) {
  const QString root = path("tree");
  QStringList expected{root};
  for (int b = 0; b < 10; ++b) {
    const QString branch = root + QStringLiteral("/Branch%1").arg(b);
    for (const QString &sub : {QStringLiteral("deep/er"), QStringLiteral("Notes"), QStringLiteral("other")})
      ASSERT_TRUE(QDir().mkpath(branch + QLatin1Char('/') + sub));
    expected << branch << branch + "/deep" << branch + "/deep/er" << branch + "/Notes" << branch + "/other";
  }
  // Hidden folders, files and links to folders are no finds.
  ASSERT_TRUE(QDir().mkpath(root + "/.hidden/inner"));
  writeFile("tree/Branch2/file.txt", "x");
  ASSERT_EQ(::symlink(qPrintable(root + "/Branch1"), qPrintable(root + "/Branch3/link")), 0);
  // Names that are no UTF-8 text, in some branches and at the root.
  for (const char *at : {"", "/Branch4", "/Branch7/deep", "/Branch9"})
    ASSERT_EQ(::mkdir(QByteArray(QFile::encodeName(root) + at + "/bad\xff").constData(), 0755), 0);
  std::sort(expected.begin(), expected.end(), folderListLess);

  // One walk meets them in the order the system lists the root's entries.
  const QString bad = QStringLiteral("/bad") + QFile::decodeName("\xff");
  QStringList passedOver;
  DIR *dir = ::opendir(QFile::encodeName(root).constData());
  ASSERT_NE(dir, nullptr);
  while (const dirent *e = ::readdir(dir)) {
    const QByteArray name(e->d_name);
    if (name == "bad\xff") passedOver << root + bad;
    if (name == "Branch4" || name == "Branch9") passedOver << root + QLatin1Char('/') + QString::fromLatin1(name) + bad;
    if (name == "Branch7") passedOver << root + QStringLiteral("/Branch7/deep") + bad;
  }
  ::closedir(dir);

  for (int run = 0; run < 20; ++run) {
    QStringList unreadable;
    qint64 walked = 0;
    EXPECT_EQ(findFolders(root, QStringLiteral("*.*"), &unreadable, &walked), expected) << run;
    EXPECT_EQ(walked, expected.size()) << run;
    EXPECT_EQ(unreadable, passedOver) << run;
  }
  // Names that are no text are taken away by their bytes.
  for (const char *at : {"", "/Branch4", "/Branch7/deep", "/Branch9"})
    ::rmdir(QByteArray(QFile::encodeName(root) + at + "/bad\xff").constData());
  // A fragment keeps the folders whose paths hold it, case ignored.
  QStringList notes;
  for (const QString &f : expected)
    if (f.endsWith(QLatin1String("/Notes"))) notes << f;
  EXPECT_EQ(findFolders(root, QStringLiteral("notes")), notes);
  // A root that cannot be opened is named.
  QStringList unreadable;
  EXPECT_TRUE(findFolders(path("nowhere"), QStringLiteral("*.*"), &unreadable).isEmpty());
  EXPECT_EQ(unreadable, QStringList({path("nowhere")}));
}

// A folder is closed before its subfolders are walked: a tree deeper than
// the descriptors the process may hold is still read whole.
TEST_F(FolderSearchTest, ATreeDeeperThanTheDescriptorLimitIsReadWhole) {
  QString deepest = path("deep");
  QStringList expected{deepest};
  for (int level = 0; level < 80; ++level) expected << (deepest += QStringLiteral("/n"));
  ASSERT_TRUE(QDir().mkpath(deepest));
  std::sort(expected.begin(), expected.end(), folderListLess);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  rlimit lowered = before;
  lowered.rlim_cur = 48;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  QStringList unreadable;
  const QStringList finds = findFolders(path("deep"), QStringLiteral("*.*"), &unreadable);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_EQ(finds, expected);
  EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char(' ')).toStdString();
}

// The search text is found whatever the case and however the folder's
// name writes its accented letters (one character or a letter and its
// accent apart).
TEST_F(FolderSearchTest, UmlautsAreFoundInEitherCaseAndEitherWritingOfTheName) {
  const QString root = path("tree");
  const QString composed = root + QStringLiteral("/M\u00fcller");
  const QString decomposed = root + QStringLiteral("/Mu\u0308ller Akten");
  const QString upper = root + QStringLiteral("/M\u00dcLLER");
  for (const QString &f : QStringList{composed, decomposed, upper, root + QStringLiteral("/Muller")})
    ASSERT_TRUE(QDir().mkpath(f));
  QStringList expected{composed, decomposed, upper};
  std::sort(expected.begin(), expected.end(), folderListLess);
  EXPECT_EQ(findFolders(root, QStringLiteral("m\u00fcller")), expected);
  EXPECT_EQ(findFolders(root, QStringLiteral("mu\u0308LLER")), expected);
}

// A folder mounted inside itself is the folder above it again: it is
// listed once and not searched again, so the finds are the tree's own
// folders and that one place.  The mount lives in a namespace of a child
// of its own, so nothing of it reaches the rest of the system.
TEST_F(FolderSearchTest, AFolderMountedInsideItselfIsListedAndNotSearchedAgain) {
  const QString root = path("tree");
  for (const char *sub : {"/a/loop", "/b/c"}) ASSERT_TRUE(QDir().mkpath(root + sub));
  QStringList expected{root, root + "/a", root + "/a/loop", root + "/b", root + "/b/c"};
  std::sort(expected.begin(), expected.end(), folderListLess);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(77);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
    if (::mount(QFile::encodeName(root).constData(), QFile::encodeName(root + "/a/loop").constData(), nullptr,
                MS_BIND, nullptr) != 0)
      ::_exit(77);
    QStringList unreadable;
    qint64 walked = 0;
    const QStringList finds = findFolders(root, QStringLiteral("*.*"), &unreadable, &walked);
    const QStringList loops = findFolders(root, QStringLiteral("loop"));
    ::_exit(finds == expected && walked == expected.size() && unreadable.isEmpty() &&
                    loops == QStringList{root + "/a/loop"}
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 77) << "the test could not make its mount in a mount namespace of its own";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the finds were more than the tree's folders";
}

// The two text views of the finds.  The file manager's cuts each find
// into its folders below its drive's root, one a line after a tab per
// folder above it, and repeats the folders above for every find; the
// finder's names the first find's parent and then each find's last part
// after a tab per folder below the root.
TEST(FolderSearchOutline, TheFileManagersCutsEveryFindBelowItsDriveAndTheFindersNamesTheLastParts) {
  Drive system, stick;
  system.letter = QLatin1Char('C');
  system.root = QStringLiteral("/");
  stick.letter = QLatin1Char('D');
  stick.root = QStringLiteral("/media/stick");
  setDriveTableOverride({system, stick});
  const QStringList finds{QStringLiteral("/media/stick/Texts/Proj"), QStringLiteral("/media/stick/Texts/Proj/sub"),
                          QStringLiteral("/home/Proj")};
  const QString elements = folderElementsOutline(finds);
  clearDriveTableOverride();
  EXPECT_EQ(elements, QStringLiteral("Texts\n\tProj\nTexts\n\tProj\n\t\tsub\nhome\n\tProj\n"));
  EXPECT_EQ(folderOutline({QStringLiteral("/home/Proj"), QStringLiteral("/home/Proj/sub")}),
            QStringLiteral("/home/\n\tProj\n\t\tsub\n"));
  EXPECT_EQ(folderOutline({}), QString());
}

}  // namespace
}  // namespace vh
