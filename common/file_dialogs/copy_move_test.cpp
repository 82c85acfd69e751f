#include "common/file_dialogs/copy_move.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class CopyMoveRunTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    QDir().mkpath(path("src"));
    QDir().mkpath(path("dst"));
  }
  QString src(const QString &name) const { return path("src/" + name); }
  QString dst(const QString &name) const { return path("dst/" + name); }
  void put(const QString &file, const QByteArray &bytes, const QDateTime &modified = QDateTime()) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    if (modified.isValid()) f.setFileTime(modified, QFileDevice::FileModificationTime);
  }
  QByteArray get(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  CopyMoveJob job(const QStringList &names, int mode = 1) {
    CopyMoveJob j;
    j.mode = mode;
    j.sourceFolder = path("src");
    j.names = names;
    j.targetFolder = path("dst");
    j.totalSpace = 1 << 30;
    j.freeSpace = 1 << 30;
    return j;
  }
};

TEST(CopyMoveRules, TypedNamesThatWouldLeaveTheFolderAreRefused) {
  for (const QString &bad : {QString(), QStringLiteral("   "), QStringLiteral("."), QStringLiteral(".."),
                             QStringLiteral("../x.txt"), QStringLiteral("a/b"), QStringLiteral("/etc/x")})
    EXPECT_FALSE(typedNameProblem(bad).isEmpty()) << bad.toStdString();
  for (const QString &good : {QStringLiteral("a.txt"), QStringLiteral("..a"), QStringLiteral("what?.txt"),
                              QStringLiteral("\u03b1\u03b2.txt")})
    EXPECT_TRUE(typedNameProblem(good).isEmpty()) << good.toStdString();
}

TEST(CopyMoveRules, NewerByTheMinuteAndRoom) {
  const QDateTime t(QDate(2024, 5, 17), QTime(10, 30, 5));
  EXPECT_FALSE(newerByTheMinute(t.addSecs(40), t));  // the same minute
  EXPECT_TRUE(newerByTheMinute(t.addSecs(60), t));
  EXPECT_FALSE(newerByTheMinute(t.addSecs(-60), t));
  EXPECT_EQ(spaceNeeded(6000, false, 0), 6000);
  EXPECT_EQ(spaceNeeded(6000, true, 10000), 0);
  EXPECT_EQ(spaceNeeded(6000, true, 1000), 5000);
}

TEST_F(CopyMoveRunTest, TheSameFolderByAnotherPathIsRefused) {
  ASSERT_TRUE(QFile::link(path("src"), path("alias")));
  EXPECT_EQ(targetFolderProblem(path("src"), path("alias")), "Source and Target directories must be different!");
  EXPECT_EQ(targetFolderProblem(path("src"), path("dst/../src/")), "Source and Target directories must be different!");
  EXPECT_TRUE(targetFolderProblem(path("src"), path("dst")).isEmpty());
  EXPECT_FALSE(targetFolderProblem(path("src"), path("nowhere")).isEmpty());
}

TEST_F(CopyMoveRunTest, CopiesWholeWithTheSourceTimeAndNamesWhatItLeft) {
  const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 0));
  put(src("a.txt"), "alpha", old);
  put(src("b.txt"), "beta");
  QDir().mkpath(dst("b.txt"));  // a folder where the file should go
  CopyMoveJob j = job({"a.txt", "b.txt", "gone.txt", "   "});
  const CopyMoveOutcome out = runCopyMove(j, {});
  EXPECT_EQ(out.written, 1);
  EXPECT_EQ(get(dst("a.txt")), "alpha");
  EXPECT_EQ(QFileInfo(dst("a.txt")).lastModified(), old);
  ASSERT_EQ(out.notWritten.size(), 2);
  EXPECT_TRUE(out.notWritten[0].startsWith("b.txt: "));
  EXPECT_EQ(out.notWritten[1], "gone.txt: no longer there");
  const QString summary = copyMoveSummaryText(out, path("dst"));
  EXPECT_TRUE(summary.startsWith("1 file(s) copied to this folder:\r\n\r\n" + path("dst")));
  EXPECT_TRUE(summary.contains("Not copied:\r\nb.txt: "));
  EXPECT_TRUE(summary.endsWith("View folder with Windows Explorer?"));
}

TEST_F(CopyMoveRunTest, NewerOnlyComparesToTheMinuteAndAsksNothing) {
  const QDateTime t(QDate(2024, 5, 17), QTime(10, 30, 5));
  put(src("same.txt"), "new", t.addSecs(30));
  put(dst("same.txt"), "old", t);
  put(src("newer.txt"), "new", t.addSecs(120));
  put(dst("newer.txt"), "old", t);
  put(src("missing.txt"), "new", t);
  CopyMoveJob j = job({"same.txt", "newer.txt", "missing.txt"});
  j.updateOnly = true;
  int asked = 0;
  CopyMoveCallbacks cb;
  cb.ask = [&](const QString &, QString &) {
    ++asked;
    return OverwriteChoice::Yes;
  };
  const CopyMoveOutcome out = runCopyMove(j, cb);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(out.written, 2);
  EXPECT_EQ(out.notNewer, 1);
  EXPECT_EQ(get(dst("same.txt")), "old");
  EXPECT_EQ(get(dst("newer.txt")), "new");
  EXPECT_EQ(get(dst("missing.txt")), "new");
}

TEST_F(CopyMoveRunTest, AnswersOfTheOverwriteQuestion) {
  const struct {
    OverwriteChoice first;
    int asked;
    QByteArray second, third;  // the targets afterwards; "fresh" has no target
  } cases[] = {
      {OverwriteChoice::YesToAll, 1, "new", "new"},
      {OverwriteChoice::NoToAll, 1, "old", "new"},
      {OverwriteChoice::No, 2, "old", "new"},
      {OverwriteChoice::Cancel, 2, "old", "new"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c.first));
    for (const QString n : {"one.txt", "two.txt"}) {
      put(src(n), "new");
      put(dst(n), "old");
    }
    put(src("fresh.txt"), "new");
    QFile::remove(dst("fresh.txt"));
    int asked = 0;
    CopyMoveCallbacks cb;
    cb.ask = [&](const QString &, QString &) {
      ++asked;
      return asked == 1 ? c.first : OverwriteChoice::No;
    };
    runCopyMove(job({"one.txt", "two.txt", "fresh.txt"}), cb);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(get(dst("two.txt")), c.second);
    EXPECT_EQ(get(dst("fresh.txt")), c.third);
  }
}

TEST_F(CopyMoveRunTest, ARenamedTargetAndASingleFileUnderANewName) {
  put(src("a.txt"), "alpha");
  put(dst("a.txt"), "old");
  CopyMoveCallbacks cb;
  cb.ask = [&](const QString &, QString &target) {
    target = dst("a (2).txt");
    return OverwriteChoice::Yes;
  };
  runCopyMove(job({"a.txt"}), cb);
  EXPECT_EQ(get(dst("a.txt")), "old");
  EXPECT_EQ(get(dst("a (2).txt")), "alpha");

  CopyMoveJob renamed = job({"a.txt"});
  renamed.singleTargetName = "renamed.txt";
  EXPECT_EQ(runCopyMove(renamed, {}).written, 1);
  EXPECT_EQ(get(dst("renamed.txt")), "alpha");
}

TEST_F(CopyMoveRunTest, AMoveDeletesOnlyAfterACompleteCopy) {
  put(src("a.txt"), "alpha");
  put(src("b.txt"), "beta");
  QDir().mkpath(dst("b.txt"));  // its copy fails
  const CopyMoveOutcome out = runCopyMove(job({"a.txt", "b.txt"}, 2), {});
  EXPECT_EQ(out.written, 1);
  EXPECT_FALSE(QFileInfo::exists(src("a.txt")));
  EXPECT_EQ(get(dst("a.txt")), "alpha");
  EXPECT_EQ(get(src("b.txt")), "beta");  // kept: its copy failed
}

TEST_F(CopyMoveRunTest, ADriveTooFullHaltsWithTheFilesCopiedSoFar) {
  put(src("a.txt"), QByteArray(1000, 'a'));
  put(src("b.txt"), QByteArray(6000, 'b'));
  CopyMoveJob j = job({"a.txt", "b.txt"});
  j.freeSpace = 10000;
  const CopyMoveOutcome out = runCopyMove(j, {});
  EXPECT_TRUE(out.driveFull);
  EXPECT_EQ(out.written, 1);
  EXPECT_EQ(out.haltedAt, src("b.txt"));
  EXPECT_FALSE(QFileInfo::exists(dst("b.txt")));
  EXPECT_TRUE(driveFullText(path("dst"), out).startsWith("Target drive full !"));
  EXPECT_TRUE(driveFullText(path("dst"), out).contains("Halted at\t" + src("b.txt")));
}

TEST_F(CopyMoveRunTest, AStopEndsTheRunBetweenFiles) {
  for (const QString n : {"a.txt", "b.txt", "c.txt"}) put(src(n), "x");
  int calls = 0;
  CopyMoveCallbacks cb;
  cb.keepGoing = [&] { return ++calls < 3; };
  const CopyMoveOutcome out = runCopyMove(job({"a.txt", "b.txt", "c.txt"}), cb);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.written, 1);
}

TEST_F(CopyMoveRunTest, NoFileIsCopiedOntoItself) {
  put(src("a.txt"), "alpha");
  ASSERT_TRUE(QFile::link(src("a.txt"), dst("a.txt")));
  CopyMoveCallbacks cb;
  cb.ask = [](const QString &, QString &) { return OverwriteChoice::Yes; };
  const CopyMoveOutcome out = runCopyMove(job({"a.txt"}), cb);
  EXPECT_EQ(out.written, 0);
  ASSERT_EQ(out.notWritten.size(), 1);
  EXPECT_EQ(out.notWritten[0], "a.txt: source and target are the same file");
  EXPECT_EQ(get(src("a.txt")), "alpha");
}

TEST_F(CopyMoveRunTest, ACopyCutShortLeavesNoTargetAndTheOldTargetWhole) {
  put(src("new.txt"), QByteArray(200000, 'n'));
  put(src("old.txt"), QByteArray(200000, 'o'));
  put(dst("old.txt"), "the old target");
  CopyMoveCallbacks cb;
  cb.ask = [](const QString &, QString &) { return OverwriteChoice::Yes; };
  CopyMoveOutcome out;
  {
    test::WriteLimit limit(4096);
    ASSERT_TRUE(limit.active());
    out = runCopyMove(job({"new.txt", "old.txt"}, 2), cb);
  }
  EXPECT_EQ(out.written, 0);
  EXPECT_EQ(out.notWritten.size(), 2);
  EXPECT_FALSE(QFileInfo::exists(dst("new.txt")));
  EXPECT_EQ(get(dst("old.txt")), "the old target");
  // A move that could not copy keeps its sources.
  EXPECT_TRUE(QFileInfo::exists(src("new.txt")));
  EXPECT_TRUE(QFileInfo::exists(src("old.txt")));
  EXPECT_EQ(QDir(path("dst")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"old.txt"});
}

TEST_F(CopyMoveRunTest, NamesWithControlCharactersAndManyFilesAreCopied) {
  const QString odd = QStringLiteral("line\nbreak\ttab.txt");
  put(src(odd), "odd");
  QStringList names{odd};
  for (int i = 0; i < 300; ++i) {
    names << QStringLiteral("f%1.txt").arg(i);
    put(src(names.last()), QByteArray::number(i));
  }
  const CopyMoveOutcome out = runCopyMove(job(names, 2), {});
  EXPECT_EQ(out.written, 301);
  EXPECT_TRUE(out.notWritten.isEmpty());
  EXPECT_EQ(get(dst(odd)), "odd");
  EXPECT_EQ(get(dst("f299.txt")), "299");
  EXPECT_TRUE(QDir(path("src")).isEmpty());
}

TEST_F(CopyMoveRunTest, ATargetRenamedOntoAFileCopiedInTheSameRunIsNeverWrittenOver) {
  // a.txt is new on the target; b.txt is there already and the prompt
  // renames it to "a.txt", the name the run has just given a's copy.
  put(src("a.txt"), QByteArray(4 << 20, 'a'));
  put(src("b.txt"), "beta");
  put(dst("b.txt"), "old beta");
  bool sawFirstCopy = false;
  CopyMoveCallbacks cb;
  cb.ask = [&](const QString &, QString &target) {
    // What the prompt sees on disk is what the run has done so far.
    sawFirstCopy = QFileInfo(dst("a.txt")).size() == (4 << 20);
    target = dst("a.txt");
    return OverwriteChoice::Yes;
  };
  const CopyMoveOutcome out = runCopyMove(job({"a.txt", "b.txt"}, 2), cb);
  EXPECT_TRUE(sawFirstCopy);
  EXPECT_EQ(out.written, 1);
  EXPECT_EQ(get(dst("a.txt")), QByteArray(4 << 20, 'a'));
  EXPECT_EQ(get(dst("b.txt")), "old beta");
  EXPECT_EQ(get(src("b.txt")), "beta");  // not moved: its source stays
  ASSERT_EQ(out.notWritten.size(), 1);
  EXPECT_TRUE(out.notWritten[0].startsWith("b.txt: ")) << out.notWritten[0].toStdString();
}

TEST_F(CopyMoveRunTest, LongNamesInAnyScriptReplaceTheirTargets) {
  const struct {
    const char *what;
    QString name;
  } cases[] = {
      {"120 Greek letters (240 bytes)", QString(120, QChar(0x03b1)) + ".txt"},
      {"80 CJK characters (240 bytes)", QString(80, QChar(0x6f22)) + ".txt"},
      {"250 ASCII characters", QString(246, QLatin1Char('n')) + ".txt"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    put(src(c.name), "new");
    put(dst(c.name), "old");
    CopyMoveCallbacks cb;
    cb.ask = [](const QString &, QString &) { return OverwriteChoice::Yes; };
    const CopyMoveOutcome out = runCopyMove(job({c.name}), cb);
    EXPECT_EQ(out.written, 1);
    EXPECT_TRUE(out.notWritten.isEmpty()) << out.notWritten.join('\n').toStdString();
    EXPECT_EQ(get(dst(c.name)), "new");
  }
  // Nothing of the copies is left beside the targets.
  EXPECT_EQ(QDir(path("dst")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(CopyMoveRunTest, TwoLongNamesAlikeInTheirBeginningEachGetTheirOwnBytes) {
  const QString stem(200, QLatin1Char('s'));
  QStringList names;
  for (int i = 0; i < 8; ++i) {
    names << stem + QString::number(i) + ".txt";
    put(src(names.last()), QByteArray(1 << 20, char('0' + i)));
    put(dst(names.last()), "old");
  }
  CopyMoveCallbacks cb;
  cb.ask = [](const QString &, QString &) { return OverwriteChoice::YesToAll; };
  const CopyMoveOutcome out = runCopyMove(job(names), cb);
  EXPECT_EQ(out.written, 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(get(dst(names[i])), QByteArray(1 << 20, char('0' + i))) << i;
}

TEST_F(CopyMoveRunTest, AStopWhileTheCopiesRunLeavesTheCopiesNotYetBegun) {
  QStringList names;
  for (int i = 0; i < 16; ++i) {
    names << QStringLiteral("big%1.bin").arg(i);
    put(src(names.last()), QByteArray(8 << 20, char('a' + i)));
  }
  // The stop comes once every file is decided on and handed to the copy,
  // while the copies still run: the next look after the last file's.
  CopyMoveCallbacks cb;
  int lastReached = -1, looksAfterLast = 0;
  cb.reached = [&](int index) { lastReached = index; };
  cb.keepGoing = [&] { return lastReached < 15 || ++looksAfterLast < 2; };
  const CopyMoveOutcome out = runCopyMove(job(names, 2), cb);
  EXPECT_TRUE(out.stopped);
  EXPECT_LT(out.written, 16);
  // What was written is whole and moved; the rest stays at its source.
  const QStringList written = QDir(path("dst")).entryList(QDir::Files);
  EXPECT_EQ(int(written.size()), out.written);
  for (const QString &n : names) EXPECT_NE(QFileInfo::exists(src(n)), written.contains(n)) << n.toStdString();
  for (const QString &n : written) EXPECT_EQ(QFileInfo(dst(n)).size(), 8 << 20) << n.toStdString();
}

TEST(CopyMoveRules, AutoRenameCandidatesPutTheNumberBeforeTheLastDot) {
  const struct {
    const char *target;
    int n;
    const char *candidate;
  } cases[] = {
      {"/d/report.txt", 1, "/d/report_[1].txt"},
      {"/d/report.txt", 2, "/d/report_[2].txt"},
      {"/d/a.tar.gz", 12, "/d/a.tar_[12].gz"},
      {"/d/README", 1, "/d/README[1]"},
      {"/d/.profile", 3, "/d/_[3].profile"},
      // A dot of the folder is no ending of the name: the candidate stays
      // in the target folder.
      {"/d/v1.2/README", 1, "/d/v1.2/README[1]"},
      {"/d.old/a.b/notes", 4, "/d.old/a.b/notes[4]"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(autoRenameCandidate(QString::fromLatin1(c.target), c.n), QString::fromLatin1(c.candidate)) << c.target;
}

TEST_F(CopyMoveRunTest, AutoRenameTakesTheFirstFreeNameAndLeavesTheTargetsAsTheyWere) {
  put(src("report.txt"), "new report");
  put(src("README"), "new readme");
  put(dst("report.txt"), "old");
  put(dst("report_[1].txt"), "old 1");
  put(dst("README"), "old readme");
  CopyMoveJob j = job({"report.txt", "README"});
  j.autoRename = true;
  int asked = 0;
  CopyMoveCallbacks cb;
  cb.ask = [&](const QString &, QString &) { return ++asked, OverwriteChoice::Yes; };
  const CopyMoveOutcome o = runCopyMove(j, cb);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(o.written, 2);
  EXPECT_EQ(get(dst("report_[2].txt")), "new report");
  EXPECT_EQ(get(dst("README[1]")), "new readme");
  EXPECT_EQ(get(dst("report.txt")), "old");
  EXPECT_EQ(get(dst("README")), "old readme");
  EXPECT_EQ(o.renamedTo, (QStringList{"report.txt -> report_[2].txt", "README -> README[1]"}));
}

TEST_F(CopyMoveRunTest, AutoRenameGivesUpAfter256NamesAndSaysSo) {
  put(src("r.txt"), "new");
  put(dst("r.txt"), "old");
  for (int n = 1; n <= 256; ++n) put(dst(QStringLiteral("r_[%1].txt").arg(n)), "taken");
  CopyMoveJob j = job({"r.txt"});
  j.autoRename = true;
  const CopyMoveOutcome o = runCopyMove(j, {});
  EXPECT_EQ(o.written, 0);
  ASSERT_EQ(o.notWritten.size(), 1);
  EXPECT_TRUE(o.notWritten[0].startsWith("r.txt: no free name"));
  EXPECT_FALSE(QFileInfo::exists(dst("r_[257].txt")));
}

TEST_F(CopyMoveRunTest, TheFileStampIsTheTimeOfTheCopyWithTheContentUntouched) {
  const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 0));
  put(src("a.txt"), "alpha", old);
  put(src("empty.txt"), "", old);
  CopyMoveJob j = job({"a.txt", "empty.txt"});
  j.stampNow = true;
  const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
  const CopyMoveOutcome o = runCopyMove(j, {});
  EXPECT_EQ(o.written, 2);
  EXPECT_EQ(get(dst("a.txt")), "alpha");
  EXPECT_EQ(QFileInfo(dst("empty.txt")).size(), 0);
  for (const char *n : {"a.txt", "empty.txt"}) EXPECT_GE(QFileInfo(dst(n)).lastModified(), before) << n;
  EXPECT_EQ(QFileInfo(src("a.txt")).lastModified(), old);  // the source keeps its time
}

TEST_F(CopyMoveRunTest, CancelInTheQuestionEndsTheRunWhereTheJobSaysSo) {
  for (const char *n : {"a.txt", "b.txt", "c.txt"}) put(src(n), QByteArray("new ") + n);
  put(dst("b.txt"), "old b");
  for (const bool stops : {false, true}) {
    QFile::remove(dst("a.txt"));
    QFile::remove(dst("c.txt"));
    CopyMoveJob j = job({"a.txt", "b.txt", "c.txt"});
    j.cancelStops = stops;
    CopyMoveCallbacks cb;
    cb.ask = [](const QString &, QString &) { return OverwriteChoice::Cancel; };
    const CopyMoveOutcome o = runCopyMove(j, cb);
    EXPECT_EQ(get(dst("b.txt")), "old b");
    EXPECT_EQ(o.cancelled, stops);
    EXPECT_EQ(o.stopped, stops);
    EXPECT_EQ(QFileInfo::exists(dst("c.txt")), !stops) << "c.txt comes after the question";
    EXPECT_EQ(o.written, stops ? 1 : 2);
    EXPECT_EQ(o.writtenSources.first(), src("a.txt"));
  }
}

// A run that ends part-way names every file it never wrote, in the order
// of the marked files, and the summary says them: a full drive (the file
// it halted at and those after), a stop, the question's "&Cancel".
TEST_F(CopyMoveRunTest, ARunEndedPartWayNamesTheFilesItNeverWrote) {
  const QStringList names{"a.txt", "b.txt", "c.txt", "d.txt"};
  for (const QString &n : names) put(src(n), QByteArray(n == "b.txt" ? 6000 : 100, 'x'));
  put(dst("c.txt"), "old c");
  const struct {
    const char *what;
    qint64 free;
    int stopAfterLooks;  // 0: never
    QStringList notReached;
    const char *heading;
  } cases[] = {
      {"drive full at b.txt", 10000, 0, {"b.txt", "c.txt", "d.txt"}, "Not copied, the target drive being full:"},
      {"the question's Cancel at c.txt", 1 << 30, 0, {"c.txt", "d.txt"}, "Not copied, the run having ended before them:"},
      {"a stop before b.txt", 1 << 30, 3, {"b.txt", "c.txt", "d.txt"}, "Not copied, the run having ended before them:"},
  };
  for (const auto &c : cases) {
    for (const QString &n : {"a.txt", "b.txt", "d.txt"}) QFile::remove(dst(n));
    CopyMoveJob j = job(names);
    j.freeSpace = c.free;
    j.cancelStops = true;
    CopyMoveCallbacks cb;
    cb.ask = [](const QString &, QString &) { return OverwriteChoice::Cancel; };
    int looks = 0;
    if (c.stopAfterLooks > 0) cb.keepGoing = [&] { return ++looks < c.stopAfterLooks; };
    const CopyMoveOutcome out = runCopyMove(j, cb);
    for (const QString &n : c.notReached)
      if (n != "c.txt") EXPECT_FALSE(QFileInfo::exists(dst(n))) << c.what << " " << n.toStdString();
    EXPECT_EQ(get(dst("c.txt")), "old c") << c.what;
    const QString summary = copyMoveSummaryText(out, path("dst"));
    EXPECT_TRUE(summary.contains(QString::fromLatin1(c.heading) + "\r\n" + c.notReached.join("\r\n")))
        << c.what << "\n" << summary.toStdString();
  }
  // A run that ends at its last file names nothing more.
  for (const QString &n : {"a.txt", "b.txt", "d.txt"}) QFile::remove(dst(n));
  CopyMoveCallbacks skip;
  skip.ask = [](const QString &, QString &) { return OverwriteChoice::No; };
  EXPECT_FALSE(copyMoveSummaryText(runCopyMove(job(names), skip), path("dst")).contains("Not copied"));
}

// A file whose name the system's encoding cannot hold is shown with the
// replacement character: the run names it so, not as gone.
TEST_F(CopyMoveRunTest, ANameTheEncodingCannotHoldIsNamedSoNotAsGone) {
  const QByteArray raw = QFile::encodeName(path("src")) + "/latin\xe9.txt";
  {
    FILE *file = std::fopen(raw.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("x", file);
    std::fclose(file);
  }
  put(src("gone.txt"), "x");
  const QString shown = QFile::decodeName(QByteArray("latin\xe9.txt"));
  ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
  ASSERT_TRUE(QFile::remove(src("gone.txt")));
  const CopyMoveOutcome out = runCopyMove(job({shown, "gone.txt"}), {});
  ASSERT_EQ(out.notWritten.size(), 2);
  EXPECT_TRUE(out.notWritten[0].startsWith(shown + ": its name is not valid in the system's encoding"))
      << out.notWritten[0].toStdString();
  EXPECT_EQ(out.notWritten[1], "gone.txt: no longer there");
}

// A target name held by a link whose target is gone is never written over
// unasked: the file is left and named, the link kept.
TEST_F(CopyMoveRunTest, ABrokenLinkAtTheTargetIsNeverWrittenOver) {
  put(src("a.txt"), "alpha");
  put(src("b.txt"), "beta");
  ASSERT_TRUE(QFile::link(path("nowhere"), dst("a.txt")));
  const CopyMoveOutcome out = runCopyMove(job({"a.txt", "b.txt"}), {});
  EXPECT_EQ(out.written, 1);
  ASSERT_EQ(out.notWritten.size(), 1);
  EXPECT_TRUE(out.notWritten[0].startsWith("a.txt: a link whose target is gone holds the name")) << out.notWritten[0].toStdString();
  EXPECT_TRUE(QFileInfo(dst("a.txt")).isSymLink());
  EXPECT_EQ(get(dst("b.txt")), "beta");
}

}  // namespace
}  // namespace vh
