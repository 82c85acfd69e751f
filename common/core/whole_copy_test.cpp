#include "common/core/whole_copy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/ordered_work.h"
#include "common/platform/system/test_write_limit.h"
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

  // Files "many/f<i>.txt", each its own body, for the copies of many
  // files at once; their names.
  QStringList writeMany(int count, const std::function<QByteArray(int)> &bodyOf) const {
    QStringList names;
    for (int i = 0; i < count; ++i) {
      const QString name = QStringLiteral("f%1.txt").arg(i);
      writeFile(QStringLiteral("many/") + name, bodyOf(i));
      names << name;
    }
    return names;
  }

  // The names copied from "many" to "to" at once, the answer to every
  // question whether to go on being `goOn`.
  struct ManyCopied {
    std::vector<WholeCopyResult> results;
    QList<qsizetype> told;  // the indices `reached` was told, in turn
    int asked = 0;          // the questions whether to go on
  };
  ManyCopied copyMany(const QStringList &names, bool goOn) const {
    CopyFolders folders;
    folders.setSource(path(QStringLiteral("many")));
    folders.setTarget(path(QStringLiteral("to")));
    ManyCopied c;
    c.results = copyWholeFiles(
        folders, names, [&c](qsizetype i) { c.told << i; },
        [&c, goOn] {
          ++c.asked;
          return goOn;
        });
    return c;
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


using test::WriteLimit;

TEST_F(WholeCopyTest, AWriterThatFailsPartWayLeavesTheOldTargetOrNothingAndNoTemporary) {
  const QString to = path(QStringLiteral("to"));
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "over an existing target" : "new target");
    const QString target = to + QStringLiteral("/copy.txt");
    QFile::remove(target);
    if (existing) writeFile(QStringLiteral("to/copy.txt"), "old");
    WholeCopyResult byPath, byFolders;
    {
      const WriteLimit limit(100000);
      byPath = copyWholeFile(source, target);
      CopyFolders folders;
      folders.setSource(path(QStringLiteral(".")));
      folders.setTarget(to);
      byFolders = copyWholeFile(folders, QStringLiteral("source.txt"), QStringLiteral("copy.txt"));
    }
    for (const WholeCopyResult &r : {byPath, byFolders}) {
      EXPECT_FALSE(r.ok);
      EXPECT_FALSE(r.error.isEmpty());
    }
    EXPECT_EQ(othersIn(to, existing ? QStringList{QStringLiteral("copy.txt")} : QStringList()), QStringList());
    if (existing) EXPECT_EQ(readFile(QStringLiteral("to/copy.txt")), QByteArray("old"));
    else EXPECT_FALSE(QFileInfo::exists(target));
  }
}

TEST_F(WholeCopyTest, TheHeldFoldersCopySourcesOfEveryLengthWholeWithTheirModeAndTime) {
  // Lengths about the sizes the copy reads at once, an empty file, and a
  // source whose length ends the copy before the end is met.
  const QString to = path(QStringLiteral("to"));
  CopyFolders folders;
  folders.setSource(path(QStringLiteral(".")));
  folders.setTarget(to);
  const qsizetype lengths[] = {0, 1, 4095, 4096, 65537, (1 << 20) + 3};
  for (const qsizetype length : lengths) {
    SCOPED_TRACE(length);
    QByteArray body(length, 'a');
    for (qsizetype i = 0; i < length; ++i) body[i] = char('a' + (i * 31 + i / 4096) % 26);
    const QString name = QStringLiteral("len%1.txt").arg(length);
    const QString from = writeFile(name, body);
    ASSERT_EQ(::chmod(QFile::encodeName(from).constData(), 0640), 0);
    const timespec times[2] = {{1200000000, 5}, {1100000000, 987654321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(from).constData(), times, 0), 0);
    EXPECT_FALSE(folders.targetExists(name));
    const WholeCopyResult r = copyWholeFile(folders, name);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_TRUE(folders.targetExists(name));
    EXPECT_EQ(r.copiedSize, length);
    EXPECT_EQ(readFile(QStringLiteral("to/") + name), body);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(to + QLatin1Char('/') + name).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
    EXPECT_EQ(st.st_mtim.tv_sec, 1100000000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 987654321);
  }
}


QByteArray manyBody(int i) { return QByteArray(1 + (i * 977) % 70000, char('a' + i % 26)) + QByteArray::number(i); }

TEST_F(WholeCopyTest, ManyFilesAtOnceArriveWholeAndEachResultStandsAtItsOwnName) {
  QStringList names = writeMany(60, manyBody);
  // A name that is not there and a folder, among the files.
  names.insert(7, QStringLiteral("gone.txt"));
  QDir().mkpath(path(QStringLiteral("many/sub")));
  names.insert(30, QStringLiteral("sub"));
  const QString to = path(QStringLiteral("to"));
  const ManyCopied c = copyMany(names, true);
  const std::vector<WholeCopyResult> &r = c.results;
  ASSERT_EQ(r.size(), size_t(names.size()));
  QList<qsizetype> inOrder;
  for (qsizetype i = 0; i < names.size(); ++i) inOrder << i;
  EXPECT_EQ(c.told, inOrder);
  EXPECT_GE(c.asked, 1);
  QStringList arrived;
  for (qsizetype i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names.at(i).toStdString());
    if (names.at(i) == QLatin1String("gone.txt")) {
      EXPECT_FALSE(r[size_t(i)].ok);
      EXPECT_TRUE(r[size_t(i)].vanished);
      continue;
    }
    if (names.at(i) == QLatin1String("sub")) {
      EXPECT_FALSE(r[size_t(i)].ok);
      EXPECT_FALSE(r[size_t(i)].error.isEmpty());
      continue;
    }
    ASSERT_TRUE(r[size_t(i)].ok) << qPrintable(r[size_t(i)].error);
    EXPECT_EQ(readFile(QStringLiteral("to/") + names.at(i)), readFile(QStringLiteral("many/") + names.at(i)));
    arrived << names.at(i);
  }
  EXPECT_EQ(arrived.size(), 60);
  EXPECT_EQ(othersIn(to, arrived), QStringList());
}

TEST_F(WholeCopyTest, AStopBeginsNoFurtherCopyAndTheCopiesBegunEndWhole) {
  const QStringList names = writeMany(300, manyBody);
  const QString to = path(QStringLiteral("to"));
  const ManyCopied c = copyMany(names, false);
  const std::vector<WholeCopyResult> &r = c.results;
  // Asked once, after the first copy of the caller's own; the results are
  // those of the first names, every one whole, and nothing else arrived.
  EXPECT_EQ(c.asked, 1);
  ASSERT_GE(r.size(), size_t(1));
  ASSERT_LE(r.size(), size_t(names.size()));
  QList<qsizetype> begun;
  for (qsizetype i = 0; i < qsizetype(r.size()); ++i) begun << i;
  EXPECT_EQ(c.told, begun);
  for (size_t i = 0; i < r.size(); ++i) {
    ASSERT_TRUE(r[i].ok) << qPrintable(r[i].error);
    EXPECT_EQ(readFile(QStringLiteral("to/") + names.at(qsizetype(i))), manyBody(int(i)));
  }
  EXPECT_EQ(othersIn(to, names.mid(0, qsizetype(r.size()))), QStringList());
}

TEST_F(WholeCopyTest, CopiesMadeAheadTakeTheTargetsNameOnlyWhenFinishedAndLeaveNothingWhenGivenUp) {
  test::usableProcessors = 4;
  QStringList names = writeMany(64, manyBody);
  // Links (copied through a named temporary) and existing targets, each
  // once among the copies finished and once among those given up.
  for (const char *link : {"link-a.txt", "link-b.txt"})
    ASSERT_EQ(::symlink("f0.txt", QFile::encodeName(path(QStringLiteral("many/") + QLatin1String(link))).constData()), 0);
  names.insert(10, QStringLiteral("link-a.txt"));
  names.insert(21, QStringLiteral("link-b.txt"));
  writeFile(QStringLiteral("to/f2.txt"), "old two");
  writeFile(QStringLiteral("to/f3.txt"), "old three");
  const QString to = path(QStringLiteral("to"));
  CopyFolders folders;
  folders.setSource(path(QStringLiteral("many")));
  folders.setTarget(to);
  std::vector<PendingCopy> pending = prepareWholeCopies(folders, names, [] { return true; });
  test::usableProcessors = 0;
  ASSERT_EQ(pending.size(), size_t(names.size()));
  for (size_t i = 0; i < pending.size(); ++i) EXPECT_TRUE(pending[i].ready()) << names.at(qsizetype(i)).toStdString();
  // Until a copy is finished its target is as it was.
  EXPECT_EQ(readFile(QStringLiteral("to/f2.txt")), QByteArray("old two"));
  EXPECT_FALSE(QFileInfo::exists(to + QStringLiteral("/f5.txt")));
  EXPECT_FALSE(QFileInfo(to + QStringLiteral("/link-a.txt")).isSymLink());

  QStringList kept = {QStringLiteral("f3.txt")};
  for (size_t i = 0; i < pending.size(); i += 2) {
    const QString name = names.at(qsizetype(i));
    const WholeCopyResult r = pending[i].finish();
    ASSERT_TRUE(r.ok) << name.toStdString() << ": " << qPrintable(r.error);
    kept << name;
  }
  ASSERT_TRUE(kept.contains(QStringLiteral("link-a.txt")) && !kept.contains(QStringLiteral("link-b.txt")));
  ASSERT_TRUE(kept.contains(QStringLiteral("f2.txt")) && !kept.contains(QStringLiteral("f5.txt")));
  pending.clear();

  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString name = names.at(i);
    SCOPED_TRACE(name.toStdString());
    if (i % 2 != 0) {
      EXPECT_FALSE(QFileInfo(to + QLatin1Char('/') + name).isSymLink());
      if (name != QLatin1String("f3.txt")) {
        EXPECT_FALSE(QFileInfo::exists(to + QLatin1Char('/') + name));
      }
    } else if (name.startsWith(QLatin1String("link"))) {
      EXPECT_TRUE(QFileInfo(to + QLatin1Char('/') + name).isSymLink());
    } else {
      EXPECT_EQ(readFile(QStringLiteral("to/") + name), readFile(QStringLiteral("many/") + name));
    }
  }
  EXPECT_EQ(readFile(QStringLiteral("to/f3.txt")), QByteArray("old three"));
  EXPECT_EQ(othersIn(to, kept), QStringList());
}

// A run of files copied at their turns with copies made ahead: the plan is
// asked in order and never past a file where it said End, nor past a file
// too large for the room ahead, before the run reaches it; no more than 64
// files are planned ahead; a copy takes its name only at its turn; and one
// given up leaves nothing, not even the named temporary of a link.
TEST_F(WholeCopyTest, CopiesAheadArePlannedOnlyAsFarAsAllowedAndNamedOnlyAtTheirTurn) {
  constexpr int kFiles = 250, kEnd = 40, kPassed = 10, kLarge = 100, kGivenUp = 120;
  QStringList names = writeMany(kFiles, manyBody);
  writeFile(QStringLiteral("many/") + names.at(kLarge), QByteArray(17 << 20, 'L'));
  // Links, copied through a named temporary beside the target, among the
  // copies made ahead of the run's end.
  for (int i : {kGivenUp + 3, kGivenUp + 9}) {
    const QByteArray at = QFile::encodeName(path(QStringLiteral("many/") + names.at(i)));
    ASSERT_EQ(::unlink(at.constData()), 0);
    ASSERT_EQ(::symlink("f0.txt", at.constData()), 0);
  }
  const QString to = path(QStringLiteral("to"));
  CopyFolders folders;
  folders.setSource(path(QStringLiteral("many")));
  folders.setTarget(to);
  struct Asked {
    int turn, item;
  };
  QList<Asked> asked;
  int turn = 0;
  const CopiesAhead::Plan plan = [&](qsizetype item) {
    asked.append({turn, int(item)});
    CopiesAhead::Planned p;
    if (item >= kFiles || item == kEnd) return p;
    p.kind = item == kPassed ? CopiesAhead::Planned::PassOver : CopiesAhead::Planned::Take;
    p.name = names.at(item);
    p.size = folders.sourceSize(p.name);
    return p;
  };
  test::usableProcessors = 4;
  QStringList arrived;
  {
    CopiesAhead ahead;
    for (turn = 0; turn <= kGivenUp; ++turn) {
      if (turn == kPassed) continue;
      SCOPED_TRACE(turn);
      // (A link waits under a temporary name beside its target.)
      for (const QString &other : othersIn(to, arrived))
        ASSERT_TRUE(other.startsWith(QLatin1Char('.')) && other.contains(QLatin1String(".vhcopy-")))
            << "a copy named before its turn: " << other.toStdString();
      const WholeCopyResult r = ahead.copyAtTurn(folders, turn, names.at(turn), names.at(turn), plan);
      ASSERT_TRUE(r.ok) << qPrintable(r.error);
      EXPECT_EQ(readFile(QStringLiteral("to/") + names.at(turn)), readFile(QStringLiteral("many/") + names.at(turn)));
      arrived << names.at(turn);
    }
    ahead.giveUp();
    EXPECT_EQ(othersIn(to, arrived), QStringList()) << "copies ahead given up stay behind";
  }
  test::usableProcessors = 0;
  EXPECT_EQ(othersIn(to, arrived), QStringList());

  ASSERT_FALSE(asked.isEmpty());
  int latest = -1;
  for (const Asked &a : asked) {
    SCOPED_TRACE(testing::Message() << "item " << a.item << " asked at turn " << a.turn);
    EXPECT_GE(a.item, a.turn);
    EXPECT_LT(a.item - a.turn, 64);
    if (a.item > kEnd) {
      EXPECT_GE(a.turn, kEnd);
    }
    if (a.item > kLarge) {
      EXPECT_GE(a.turn, kLarge);
    }
    latest = std::max(latest, a.item);
  }
  // The copies ahead did go on ahead of the run.
  EXPECT_GT(latest, kGivenUp);
}

// Two files the plan gives one target name, or names a drive that does not
// tell letters' case apart holds as one: the second is neither planned nor
// copied ahead of the first's turn, as the question about the target the
// first left is the run's to ask at the second's turn.
TEST_F(WholeCopyTest, CopiesAheadStopBeforeATargetNameAnEarlierCopyAheadTakes) {
  constexpr int kFiles = 12, kFirst = 2;
  const QStringList names = writeMany(kFiles, manyBody);
  const QString to = path(QStringLiteral("to"));
  struct Case {
    const char *what;
    QString second;  // the target name of file kSecond
  };
  constexpr int kSecond = 6;
  const Case cases[] = {
      {"the same name", names.at(kFirst)},
      {"the name in other letters' case", names.at(kFirst).toUpper()},
  };
  test::usableProcessors = 4;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QDir(to).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(to));
    CopyFolders folders;
    folders.setSource(path(QStringLiteral("many")));
    folders.setTarget(to);
    const auto targetOf = [&](qsizetype i) { return i == kSecond ? c.second : names.at(i); };
    int turn = 0;
    QList<QPair<int, int>> early;  // (turn, file) planned before the second's turn
    const CopiesAhead::Plan plan = [&](qsizetype item) {
      CopiesAhead::Planned p;
      if (item >= kFiles) return p;
      if (item > kSecond && turn < kSecond) early.append({turn, int(item)});
      p.kind = CopiesAhead::Planned::Take;
      p.name = names.at(item);
      p.targetName = targetOf(item);
      p.size = folders.sourceSize(p.name);
      return p;
    };
    CopiesAhead ahead;
    for (turn = 0; turn < kSecond; ++turn) {
      const WholeCopyResult r = ahead.copyAtTurn(folders, turn, names.at(turn), targetOf(turn), plan);
      ASSERT_TRUE(r.ok) << qPrintable(r.error);
    }
    EXPECT_EQ(early, (QList<QPair<int, int>>())) << "files planned past the second holder of a name";
    ahead.giveUp();
    QStringList reached = names.mid(0, kSecond);
    EXPECT_EQ(othersIn(to, reached), QStringList());
    EXPECT_EQ(readFile(QStringLiteral("to/") + names.at(kFirst)), readFile(QStringLiteral("many/") + names.at(kFirst)));
  }
  test::usableProcessors = 0;
}

// The box after a copy that came out short names both files with their
// sizes, each line as the copy windows of the suite word it; an empty
// target reads "0 bytes", not a bare "bytes".
TEST(CopyTooSmallText, NamesBothFilesWithTheirSizesAndAnEmptyTargetAsZeroBytes) {
  struct Case {
    qint64 targetSize;
    const char *targetLine;
  };
  const Case cases[] = {
      {0, "Target   /t/a.txt      Size 0 bytes\t"},
      {-1, "Target   /t/a.txt      Size 0 bytes\t"},
      {1024, "Target   /t/a.txt      Size 1,024 bytes\t"},
  };
  for (const Case &c : cases) {
    const QString text = copyTooSmallText(QStringLiteral("/s/a.txt"), 1234567, QStringLiteral("/t/a.txt"), c.targetSize);
    const QStringList expected = {QStringLiteral("Copy operation failed ! "),
                                  QString(),
                                  QStringLiteral("File on target is smaller than on source drive."),
                                  QString(),
                                  QStringLiteral("Source   /s/a.txt      Size 1,234,567 bytes\t"),
                                  QString(),
                                  QString::fromLatin1(c.targetLine),
                                  QString(),
                                  QStringLiteral("Tip: Try using \"CHKDSK /F\" to check the source/target medium."),
                                  QString()};
    EXPECT_EQ(text, expected.join(QStringLiteral("\r\n"))) << c.targetSize;
  }
}

}  // namespace
}  // namespace vh
