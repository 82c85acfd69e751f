#include "common/core/recycle_bin.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "common/platform/system/message_box.h"
#include "common/testing/environment_override.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::PromptRecorder;

// The trash of a test lies in a folder of its own, never the user's: the
// home folder and its data folder (where the home trash lies) are the
// test's, on the file system of the files it deletes, so the home trash is
// the one taken wherever the test runs.
class RecycleBinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid() && files.isValid() && current.isValid());
    environment.set("HOME", home.path().toUtf8());
    environment.set("XDG_DATA_HOME", home.path().toUtf8());
    savedCurrent = QDir::currentPath();
    QDir::setCurrent(current.path());
  }
  void TearDown() override { QDir::setCurrent(savedCurrent); }
  QString make(const QString &name) {
    QFile f(files.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    return f.fileName();
  }
  QTemporaryDir home, files, current;
  test::EnvironmentOverride environment;
  QString savedCurrent;
};

TEST_F(RecycleBinTest, AFileGoesToTheTrashNotAway) {
  const QString file = make(QStringLiteral("a.txt"));
  ASSERT_TRUE(DeleteToRecycleBin(file));
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
  // In the home trash, with the note of where it came from.
  EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Trash/files/a.txt"))));
  QFile info(home.filePath(QStringLiteral("Trash/info/a.txt.trashinfo")));
  ASSERT_TRUE(info.open(QIODevice::ReadOnly));
  EXPECT_TRUE(info.readAll().contains("Path="));
}

TEST_F(RecycleBinTest, AskingFirstAndDeclining) {
  const QString file = make(QStringLiteral("b.txt"));
  PromptRecorder::current().queueAnswer(mb::No);
  EXPECT_FALSE(DeleteToRecycleBin(file, -1));
  EXPECT_TRUE(QFile::exists(file));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, recycleBinQuestionText(file));
}

TEST_F(RecycleBinTest, AFailedMoveIsReportedAndNothingIsDeleted) {
  EXPECT_FALSE(DeleteToRecycleBin(files.filePath(QStringLiteral("none.txt"))));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith(
      QStringLiteral("Cannot move the following item to the Recycle Bin:\r\n\r\n") + files.filePath("none.txt")));
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.endsWith(QStringLiteral("Nothing was deleted.")));

  // A trash that cannot be made: the file stays where it is.
  const QString file = make(QStringLiteral("c.txt"));
  QFile blocker(home.filePath(QStringLiteral("Trash")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the trash folder would be
  blocker.close();
  PromptRecorder::current().clear();
  EXPECT_FALSE(DeleteToRecycleBin(file));
  EXPECT_TRUE(QFile::exists(file));
  // Not moved somewhere below the current folder either.
  EXPECT_TRUE(QDir(current.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].icon, mb::Exclamation);
}

TEST_F(RecycleBinTest, ALinkGoesToTheTrashAsItselfAlsoWhereItLeadsNowhere) {
  const QString kept = make(QStringLiteral("kept.txt"));
  QDir(files.path()).mkdir(QStringLiteral("folder"));
  const struct {
    const char *name, *target;
  } links[] = {{"dangling", "gone/nothing.txt"}, {"to a file", "kept.txt"}, {"to a folder", "folder"}};
  for (const auto &l : links) {
    const QString link = files.filePath(QString::fromLatin1(l.name));
    ASSERT_EQ(::symlink(l.target, QFile::encodeName(link).constData()), 0);
    EXPECT_TRUE(DeleteToRecycleBin(link)) << l.name;
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << l.name;
    const QFileInfo trashed(home.filePath(QStringLiteral("Trash/files/") + QString::fromLatin1(l.name)));
    EXPECT_TRUE(trashed.isSymLink()) << l.name;
    EXPECT_EQ(trashed.symLinkTarget(), QFileInfo(QDir(trashed.absolutePath()).filePath(QString::fromLatin1(l.target))).absoluteFilePath())
        << l.name;
    QFile info(home.filePath(QStringLiteral("Trash/info/") + QString::fromLatin1(l.name) + QStringLiteral(".trashinfo")));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << l.name;
    const std::optional<TrashInfo> note = parseTrashInfo(info.readAll());
    ASSERT_TRUE(note) << l.name;
    EXPECT_EQ(note->path, QFileInfo(link).absoluteFilePath()) << l.name;
  }
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
  // What the links led to stays where it was.
  EXPECT_TRUE(QFile::exists(kept));
  EXPECT_TRUE(QFileInfo(files.filePath(QStringLiteral("folder"))).isDir());
  // A second link of a name the trash holds takes a name of its own.
  const QString again = files.filePath(QStringLiteral("dangling"));
  ASSERT_EQ(::symlink("elsewhere", QFile::encodeName(again).constData()), 0);
  EXPECT_TRUE(DeleteToRecycleBin(again));
  EXPECT_EQ(QFile::symLinkTarget(home.filePath(QStringLiteral("Trash/files/dangling.2"))), home.filePath(QStringLiteral("Trash/files/elsewhere")));
}

// A mount's trash folder that is a link (or holds one as its "files") is
// no trash: emptying it would delete for good what lies where the link
// leads.  The shared ".Trash" counts only with its sticky bit.
TEST(MountTrashFolders, OnlyTheUsersOwnRealFoldersAreTaken) {
  const QString uid = QString::number(uint(getuid()));
  struct Case {
    const char *what;
    std::function<void(const QString &top, const QString &elsewhere)> lay;
    QStringList expected;  // below the top folder
  };
  const auto folder = [](const QString &path) { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/files"))); };
  const auto sticky = [](const QString &path, bool on) {
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), on ? 01777 : 0777), 0);
  };
  const Case cases[] = {
      {"own folder", [&](const QString &top, const QString &) { folder(top + "/.Trash-" + uid); }, {".Trash-" + uid}},
      {"own folder a link",
       [&](const QString &top, const QString &elsewhere) {
         folder(elsewhere);
         ASSERT_TRUE(QFile::link(elsewhere, top + "/.Trash-" + uid));
       },
       {}},
      {"its files a link",
       [&](const QString &top, const QString &elsewhere) {
         ASSERT_TRUE(QDir().mkpath(top + "/.Trash-" + uid));
         folder(elsewhere);
         ASSERT_TRUE(QFile::link(elsewhere + "/files", top + "/.Trash-" + uid + "/files"));
       },
       {}},
      {"shared without sticky bit",
       [&](const QString &top, const QString &) {
         sticky(top + "/.Trash", false);
         folder(top + "/.Trash/" + uid);
       },
       {}},
      {"shared with sticky bit",
       [&](const QString &top, const QString &) {
         sticky(top + "/.Trash", true);
         folder(top + "/.Trash/" + uid);
       },
       {".Trash/" + uid}},
      {"shared a link",
       [&](const QString &top, const QString &elsewhere) {
         sticky(elsewhere, true);
         folder(elsewhere + "/" + uid);
         ASSERT_TRUE(QFile::link(elsewhere, top + "/.Trash"));
       },
       {}},
  };
  for (const Case &c : cases) {
    QTemporaryDir top, other;
    ASSERT_TRUE(top.isValid() && other.isValid());
    c.lay(top.path(), other.filePath(QStringLiteral("target")));
    QStringList expected;
    for (const QString &e : c.expected) expected << top.filePath(e);
    EXPECT_EQ(trashFoldersBelow(top.path()), expected) << c.what;
  }
}

}  // namespace
}  // namespace vh
