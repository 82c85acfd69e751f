#include "common/core/whole_copy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

timespec modifiedOf(const QString &path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st.st_mtim;
}

// What a folder holds besides the names given: a temporary left behind
// would show here.
QStringList othersIn(const QString &folder, const QStringList &expected) {
  QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &e : expected) others.removeAll(e);
  return others;
}

class WholeCopyTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    source = writeFile(QStringLiteral("source.txt"), QByteArray(300000, 'x') + "end");
    // An old time, so that a copy stamped "now" would show.
    const timespec times[2] = {{1000000000, 123456789}, {1000000000, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
    QDir().mkpath(path(QStringLiteral("to")));
  }

  QString source;
};

TEST_F(WholeCopyTest, ANewOrAnExistingTargetGetsTheWholeCopyWithTheSourcesTimeAndNothingElseIsLeft) {
  struct Case {
    const char *what;
    QByteArray before;  // empty: no target yet
  } cases[] = {{"new target", {}}, {"longer target replaced", QByteArray(900000, 'o')}, {"short target replaced", "old"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString to = path(QStringLiteral("to"));
    const QString target = to + QStringLiteral("/copy.txt");
    QFile::remove(target);
    if (!c.before.isEmpty()) writeFile(QStringLiteral("to/copy.txt"), c.before);
    const WholeCopyResult r = copyWholeFile(source, target);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(readFile(QStringLiteral("to/copy.txt")), readFile(QStringLiteral("source.txt")));
    EXPECT_EQ(r.copiedSize, r.sourceSize);
    EXPECT_EQ(modifiedOf(target).tv_sec, 1000000000);
    EXPECT_EQ(modifiedOf(target).tv_nsec, 123456789);
    EXPECT_EQ(othersIn(to, {QStringLiteral("copy.txt")}), QStringList());
  }
}

TEST_F(WholeCopyTest, AnExistingTargetThatCannotBeReplacedIsLeftAsItWasWithNoTemporaryBesideIt) {
  // A folder of the target's name: the copy cannot take its place.
  const QString to = path(QStringLiteral("to"));
  const QString target = to + QStringLiteral("/copy.txt");
  ASSERT_TRUE(QDir().mkpath(target));
  writeFile(QStringLiteral("to/copy.txt/inside.txt"), "kept");
  const WholeCopyResult r = copyWholeFile(source, target);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(readFile(QStringLiteral("to/copy.txt/inside.txt")), QByteArray("kept"));
  EXPECT_EQ(othersIn(to, {QStringLiteral("copy.txt")}), QStringList());
}

TEST_F(WholeCopyTest, ATargetInAFolderThatCannotBeMadeOrASourceThatIsGoneWritesNothing) {
  // A path below a regular file: no folder can be there, whoever runs it.
  const QString blocker = writeFile(QStringLiteral("plain"), "a file");
  WholeCopyResult r = copyWholeFile(source, blocker + QStringLiteral("/copy.txt"));
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(readFile(QStringLiteral("plain")), QByteArray("a file"));

  const QString to = path(QStringLiteral("to"));
  r = copyWholeFile(path(QStringLiteral("missing.txt")), to + QStringLiteral("/copy.txt"));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.vanished);
  EXPECT_EQ(othersIn(to, {}), QStringList());
}

TEST_F(WholeCopyTest, ALinkIsCopiedAsTheLinkOverAnExistingTargetToo) {
  const QString link = path(QStringLiteral("link.txt"));
  ASSERT_EQ(::symlink("source.txt", QFile::encodeName(link).constData()), 0);
  const QString to = path(QStringLiteral("to"));
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "over an existing file" : "new");
    const QString target = to + QStringLiteral("/link.txt");
    QFile::remove(target);
    if (existing) writeFile(QStringLiteral("to/link.txt"), "old");
    const WholeCopyResult r = copyWholeFile(link, target);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(QFileInfo(target).symLinkTarget(), QFileInfo(to + QStringLiteral("/source.txt")).absoluteFilePath());
    EXPECT_EQ(othersIn(to, {QStringLiteral("link.txt")}), QStringList());
  }
}

}  // namespace
}  // namespace vh
