#include "common/core/folder_copy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

#include "common/platform/system/drives.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/environment_override.h"
#include "common/testing/mount_namespace.h"

namespace vh {
namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray readFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class FolderCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The trash of a move lies in this test's own home.
    environment.set("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    environment.set("XDG_DATA_HOME", dir.filePath(QStringLiteral("home/.local/share")).toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("home/.local/share")));
    source = dir.filePath(QStringLiteral("Work"));
    target = dir.filePath(QStringLiteral("Backup"));
    writeFile(source + QStringLiteral("/a.txt"), "alpha");
    writeFile(source + QStringLiteral("/sub/b.txt"), "beta");
    writeFile(source + QStringLiteral("/.hidden"), "h");
    QDir().mkpath(source + QStringLiteral("/empty"));
    ASSERT_TRUE(QFile::link(QStringLiteral("a.txt"), source + QStringLiteral("/link")));
    QDir().mkpath(target);
  }
  QTemporaryDir dir;
  test::EnvironmentOverride environment;
  QString source, target;
};

TEST_F(FolderCopyTest, CopyMakesTheWholeBranchBelowTheTarget) {
  ASSERT_EQ(folderCopyProblem(source, target, FolderOpKind::Copy), QString());
  const FolderCopyOutcome out = copyFolderTree(source, target, FolderOpKind::Copy);
  EXPECT_TRUE(out.complete()) << out.notCopied.join(QLatin1Char('\n')).toStdString();
  const QString made = target + QStringLiteral("/Work");
  EXPECT_EQ(out.destination, made);
  EXPECT_EQ(readFile(made + QStringLiteral("/a.txt")), "alpha");
  EXPECT_EQ(readFile(made + QStringLiteral("/sub/b.txt")), "beta");
  EXPECT_EQ(readFile(made + QStringLiteral("/.hidden")), "h");
  EXPECT_TRUE(QFileInfo(made + QStringLiteral("/empty")).isDir());
  // The link is copied as itself, not as a second copy of its file.
  EXPECT_EQ(QFileInfo(made + QStringLiteral("/link")).symLinkTarget(), made + QStringLiteral("/a.txt"));
  EXPECT_TRUE(QFileInfo(made + QStringLiteral("/link")).isSymLink());
  EXPECT_EQ(out.filesCopied, 4);
  EXPECT_TRUE(QFileInfo(source).isDir());
}

TEST_F(FolderCopyTest, ATargetInsideTheSourceIsRefusedBeforeAnythingIsWritten) {
  const struct {
    QString target;
    bool inside;
  } cases[] = {
      {source + QStringLiteral("/sub"), true},
      {source + QStringLiteral("/empty"), true},
      {source, true},
      {source + QStringLiteral("/../Work/sub/"), true},
      {dir.filePath(QString()), true},  // the source's own parent: the copy would be the source itself
      {target, false},
  };
  for (const auto &c : cases) {
    const QString problem = folderCopyProblem(source, c.target, FolderOpKind::Copy);
    EXPECT_EQ(!problem.isEmpty(), c.inside) << c.target.toStdString() << " " << problem.toStdString();
  }
  EXPECT_TRUE(folderCopyProblem(source, source + QStringLiteral("/sub"), FolderOpKind::Copy)
                  .startsWith(QStringLiteral("The target folder lies inside")));
  EXPECT_TRUE(folderCopyProblem(source, source, FolderOpKind::Move)
                  .startsWith(QStringLiteral("Source and target are the same !  Operation cannot continue.")));
}

TEST_F(FolderCopyTest, ALinkInTheTargetThatLeadsIntoTheSourceIsRefused) {
  ASSERT_TRUE(QFile::link(source, target + QStringLiteral("/Work")));
  EXPECT_FALSE(folderCopyProblem(source, target, FolderOpKind::Move).isEmpty());
}

// A second mount (a bind mount) shows the source, or a folder of it, under
// a path that neither the path nor any link tells: a copy into it would
// copy its own copies without end.  The mount is made in a mount namespace
// of the test's own (the test runs itself again inside one).
TEST_F(FolderCopyTest, ATargetThatIsTheSourceMountedAgainIsRefusedBeforeAnythingIsWritten) {
  if (!test::inOwnMountNamespace()) return;
  const QString view = dir.filePath(QStringLiteral("view"));
  ASSERT_TRUE(QDir().mkpath(view));
  const struct {
    QString mounted;  // shown again at `view`
    QString source;   // the folder copied
    QString target;   // where to
    QString says;
    bool moved = true;
  } cases[] = {
      // The target is a folder of the source, reached through the mount.
      {source, source, view + QStringLiteral("/sub"), QStringLiteral("The target folder lies inside")},
      {source, source, view + QStringLiteral("/empty"), QStringLiteral("The target folder lies inside")},
      // The source is reached through the mount, the target by its own path
      // (a mount is a drive's root, which is never moved).
      {source, view, source + QStringLiteral("/sub"), QStringLiteral("The target folder lies inside"), false},
      // The target is the source itself.
      {source, source, view, QStringLiteral("Source and target are the same !")},
      // The target's folder of the source's name is the source.
      {dir.filePath(QString()), source, view, QStringLiteral("Source and target are the same !")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(QString(c.mounted + QStringLiteral(" at view: ") + c.source + QStringLiteral(" -> ") + c.target).toStdString());
    ASSERT_EQ(::mount(QFile::encodeName(c.mounted).constData(), QFile::encodeName(view).constData(), nullptr, MS_BIND,
                      nullptr),
              0)
        << std::strerror(errno);
    auto unmount = qScopeGuard([&view] { ::umount2(QFile::encodeName(view).constData(), MNT_DETACH); });
    for (const FolderOpKind kind : {FolderOpKind::Copy, FolderOpKind::Move})
      if (kind == FolderOpKind::Copy || c.moved)
        EXPECT_TRUE(folderCopyProblem(c.source, c.target, kind).startsWith(c.says))
            << folderCopyProblem(c.source, c.target, kind).toStdString();
  }
  // Nothing was made in the source, and the mount gone, the view's own
  // folder takes a copy as ever.
  EXPECT_FALSE(QFileInfo::exists(source + QStringLiteral("/sub/Work")));
  EXPECT_FALSE(QFileInfo::exists(source + QStringLiteral("/empty/Work")));
  EXPECT_EQ(folderCopyProblem(source, view, FolderOpKind::Copy), QString());
}

// A link in the folder that receives the copy, where the copy would make
// or fill a folder, leads elsewhere: nothing is written through it, and a
// move keeps its source.
TEST_F(FolderCopyTest, ALinkInTheReceivingFolderIsNeverWrittenThrough) {
  const QString elsewhere = dir.filePath(QStringLiteral("Elsewhere"));
  writeFile(elsewhere + QStringLiteral("/b.txt"), "precious");
  writeFile(elsewhere + QStringLiteral("/a.txt"), "precious too");
  const QString made = target + QStringLiteral("/Work");
  // The folder of the source's name is a link, or a folder whose subfolder is one.
  for (const QString &link : QStringList{made, made + QStringLiteral("/sub")}) {
    SCOPED_TRACE(link.toStdString());
    // The link of the case before is taken away, not what it leads to.
    if (QFileInfo(made).isSymLink()) ASSERT_TRUE(QFile::remove(made));
    if (link != made) QDir().mkpath(made);
    ASSERT_TRUE(QFile::link(elsewhere, link));
    for (const FolderOpKind kind : {FolderOpKind::Copy, FolderOpKind::Move}) {
      const QString problem = folderCopyProblem(source, target, kind);
      if (problem.isEmpty()) {
        const FolderCopyOutcome out = copyFolderTree(source, target, kind);
        EXPECT_FALSE(out.complete());
        EXPECT_TRUE(out.notCopied.join(QLatin1Char('\n')).contains(QStringLiteral("link")))
            << out.notCopied.join(QLatin1Char('\n')).toStdString();
      }
      EXPECT_EQ(readFile(elsewhere + QStringLiteral("/b.txt")), "precious");
      EXPECT_EQ(readFile(elsewhere + QStringLiteral("/a.txt")), "precious too");
      EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
      EXPECT_TRUE(QFileInfo(link).isSymLink());
      EXPECT_EQ(readFile(source + QStringLiteral("/sub/b.txt")), "beta");
    }
  }
}

TEST_F(FolderCopyTest, AMoveToANewFolderOfTheSameDriveIsOneRename) {
  const FolderCopyOutcome out = copyFolderTree(source, target, FolderOpKind::Move);
  EXPECT_TRUE(out.complete());
  EXPECT_TRUE(out.renamed);
  EXPECT_FALSE(out.sourceTrashed);
  EXPECT_FALSE(QFileInfo::exists(source));
  EXPECT_EQ(readFile(target + QStringLiteral("/Work/sub/b.txt")), "beta");
  EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Work/link")).isSymLink());
}

TEST_F(FolderCopyTest, AMoveIntoAFolderThatIsThereTrashesTheSourceOnceEveryFileArrived) {
  writeFile(target + QStringLiteral("/Work/kept.txt"), "kept");
  const FolderCopyOutcome out = copyFolderTree(source, target, FolderOpKind::Move);
  EXPECT_TRUE(out.complete());
  EXPECT_FALSE(out.renamed);
  EXPECT_EQ(readFile(target + QStringLiteral("/Work/kept.txt")), "kept");
  EXPECT_TRUE(out.sourceTrashed) << out.sourceKeptReason.toStdString();
  EXPECT_FALSE(QFileInfo::exists(source));
  EXPECT_EQ(readFile(target + QStringLiteral("/Work/sub/b.txt")), "beta");
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("home/.local/share/Trash/files/Work/a.txt"))).isFile());
}

TEST_F(FolderCopyTest, AFileThatCannotBeWrittenKeepsTheMovedSourceAndIsNamed) {
  // A folder stands where the copy of b.txt should go.
  QDir().mkpath(target + QStringLiteral("/Work/sub/b.txt/inside"));
  const FolderCopyOutcome out = copyFolderTree(source, target, FolderOpKind::Move);
  EXPECT_FALSE(out.complete());
  EXPECT_FALSE(out.sourceTrashed);
  ASSERT_EQ(out.notCopied.size(), 1);
  EXPECT_TRUE(out.notCopied.first().startsWith(source + QStringLiteral("/sub/b.txt: ")));
  EXPECT_EQ(readFile(source + QStringLiteral("/sub/b.txt")), "beta");
  EXPECT_EQ(readFile(source + QStringLiteral("/a.txt")), "alpha");
  EXPECT_EQ(readFile(target + QStringLiteral("/Work/a.txt")), "alpha");
  const QString text = folderCopyFailuresText(out, FolderOpKind::Move);
  EXPECT_TRUE(text.contains(QStringLiteral("b.txt"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("stays where it is"))) << text.toStdString();
}

TEST_F(FolderCopyTest, AFullDiskLeavesNoHalfFileAndKeepsTheSource) {
  writeFile(source + QStringLiteral("/big.bin"), QByteArray(256 * 1024, 'x'));
  QDir().mkpath(target + QStringLiteral("/Work"));
  FolderCopyOutcome out;
  {
    test::WriteLimit limit(64 * 1024);
    ASSERT_TRUE(limit.active());
    out = copyFolderTree(source, target, FolderOpKind::Move);
  }
  EXPECT_FALSE(out.sourceTrashed);
  ASSERT_EQ(out.notCopied.size(), 1) << out.notCopied.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(out.notCopied.first().contains(QStringLiteral("big.bin")));
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Work/big.bin")));
  EXPECT_EQ(QFileInfo(source + QStringLiteral("/big.bin")).size(), 256 * 1024);
  // Nothing half-written is left beside the target either.
  EXPECT_EQ(QDir(target + QStringLiteral("/Work")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

TEST_F(FolderCopyTest, AMovedRootIsRefusedAndACopiedRootFillsTheTargetFolder) {
  EXPECT_EQ(folderCopyProblem(QStringLiteral("/"), target, FolderOpKind::Move),
            QStringLiteral("You cannot move the root directory!"));
  Drive drive;
  drive.letter = QLatin1Char('E');
  drive.root = source;
  Drive system;
  system.letter = QLatin1Char('C');
  system.root = QStringLiteral("/");
  setDriveTableOverride({system, drive});
  EXPECT_EQ(folderCopyProblem(source, target, FolderOpKind::Move), QStringLiteral("You cannot move the root directory!"));
  EXPECT_EQ(folderCopyDestination(source, target), target);
  const FolderCopyOutcome out = copyFolderTree(source, target, FolderOpKind::Copy);
  clearDriveTableOverride();
  EXPECT_TRUE(out.complete());
  // The root's files and folders both go into the target folder.
  EXPECT_EQ(readFile(target + QStringLiteral("/a.txt")), "alpha");
  EXPECT_EQ(readFile(target + QStringLiteral("/sub/b.txt")), "beta");
}

TEST_F(FolderCopyTest, AStopEndsTheCopyAndKeepsTheMovedSource) {
  QDir().mkpath(target + QStringLiteral("/Work"));
  int calls = 0;
  FolderCopyCallbacks callbacks;
  callbacks.keepGoing = [&calls] { return ++calls < 2; };
  const FolderCopyOutcome out = copyFolderTree(source, target, FolderOpKind::Move, callbacks);
  EXPECT_TRUE(out.stopped);
  EXPECT_FALSE(out.sourceTrashed);
  EXPECT_TRUE(QFileInfo(source + QStringLiteral("/sub/b.txt")).isFile());
}

TEST_F(FolderCopyTest, AReadOnlyFolderArrivesWithItsFilesAndKeepsItsMode) {
  // The source's own mode, not a failure injected: its copy must still
  // take the files before it closes.
  writeFile(source + QStringLiteral("/sealed/inner/c.txt"), "gamma");
  const QFile::Permissions sealed = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
  ASSERT_TRUE(QFile::setPermissions(source + QStringLiteral("/sealed"), sealed));
  const FolderCopyOutcome out = copyFolderTree(source, target, FolderOpKind::Copy);
  QFile::setPermissions(source + QStringLiteral("/sealed"), sealed | QFile::WriteOwner);
  const QString made = target + QStringLiteral("/Work/sealed");
  EXPECT_TRUE(out.complete()) << out.notCopied.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(readFile(made + QStringLiteral("/inner/c.txt")), "gamma");
  EXPECT_EQ(QFileInfo(made).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                             QFile::ExeOther),
            sealed);
  QFile::setPermissions(made, sealed | QFile::WriteOwner);
}

}  // namespace
}  // namespace vh
