#include "find_text/search/list_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::seeker {
namespace {

class Answers : public ListReplaceQuestions {
 public:
  int confirm(const QString &path, const ReplacePair &pair, qint64, qint64) override {
    asked << QFileInfo(path).fileName() + QLatin1Char(':') + pair.find;
    return answers.isEmpty() ? listanswer::Yes : answers.takeFirst();
  }
  bool terminate() override {
    ++terminateAsked;
    return terminateAnswer;
  }
  bool saveFile(const QString &path) override {
    saveAsked << QFileInfo(path).fileName();
    return saveAnswer;
  }
  QStringList asked, saveAsked;
  QList<int> answers;
  int terminateAsked = 0;
  bool terminateAnswer = true, saveAnswer = true;
};

class ListReplaceTest : public test::ProgramFolderTest {
 protected:
  ListReplaceOptions options(const QString &folder) {
    ListReplaceOptions o;
    o.startFolder = path(folder);
    o.templates = "*.txt;*.rtf";
    o.autoReplace = true;
    return o;
  }
  Answers answers;
};

TEST_F(ListReplaceTest, ListFilesLeaveOutEmptyAndCommentLines) {
  writeFile("find.lst", "; a comment\r\n\r\n colour \r\ngrey\r\n;x\r\n");
  QStringList items{"kept"};
  ASSERT_TRUE(readStringList(path("find.lst"), &items));
  EXPECT_EQ(items, QStringList({" colour ", "grey"}));
  items = {"kept"};
  EXPECT_FALSE(readStringList(path("missing.lst"), &items));
  EXPECT_EQ(items, QStringList({"kept"}));
}

TEST_F(ListReplaceTest, PairsOfTheChosenRowsSeparateOrCombined) {
  const QStringList finds{"colour", "grey", "centre"};
  EXPECT_EQ(chosenPairs(finds, {"color", "gray"}, {2, 0}, false),
            (QList<ReplacePair>{{"colour", "color"}, {"centre", ""}}));
  const QStringList combined{"colour\tcolor", "grey\tgr\tay", "alone"};
  EXPECT_EQ(chosenPairs(combined, {}, {0, 1, 2}, true),
            (QList<ReplacePair>{{"colour", "color"}, {"grey", "gray"}, {"alone", ""}}));
}

TEST_F(ListReplaceTest, WholeWordsStandBetweenDelimitersOrTheTextsEnds) {
  struct Case {
    QString text;
    qsizetype at, length;
    QString delimiters;
    bool whole;
  };
  const Case cases[] = {
      {"a cat sat", 2, 3, "", true},  {"cats", 0, 3, "", false},     {"the cat", 4, 3, "", true},
      {"the catX", 4, 3, "", false},  {"cat\r\n", 0, 3, "", true},   {"(cat)", 1, 3, "()", true},
      {"(cat)", 1, 3, "", false},     {"cat", 0, 3, "", true},
  };
  for (const Case &c : cases) EXPECT_EQ(isWholeWordAt(c.text, c.at, c.length, c.delimiters), c.whole) << qPrintable(c.text);
}

TEST_F(ListReplaceTest, ReplacesEveryPairToTheRealEndAndSkipsExactlyTheListFiles) {
  // A replacement longer than its find must not end the search early.
  writeFile("tree/a.txt", "aaaa colour");
  writeFile("tree/sub/b.txt", "grey colour grey");
  writeFile("tree/find.txt", "a\r\ncolour\r\n");
  // Its name is part of the list file's path, but it is another file.
  writeFile("tree/d.txt", "colour");
  ListReplaceOptions o = options("tree");
  o.listFiles = {path("tree/find.txt")};
  const ListReplaceOutcome out =
      runListReplace(o, {{"a", "xyz"}, {"colour", "color"}, {"grey", "gray"}}, answers);
  EXPECT_EQ(readFile("tree/a.txt"), "xyzxyzxyzxyz color");
  EXPECT_EQ(readFile("tree/sub/b.txt"), "gray color gray");
  EXPECT_EQ(readFile("tree/find.txt"), "a\r\ncolour\r\n");
  EXPECT_EQ(readFile("tree/d.txt"), "color");
  EXPECT_EQ(out.saved.size(), 3);
  EXPECT_EQ(out.filesExamined, 3);
  EXPECT_EQ(out.replacements, 9);
  EXPECT_EQ(listReplaceResultText(out), "9 replacements made for 3 strings in 3 files of 3 examined.");
}

TEST_F(ListReplaceTest, RichTextIsSavedAsRichTextWhateverTheCaseOfItsName) {
  writeFile("rich/doc.Rtf", "{\\rtf1\\ansi {\\b bold} colour\\par}");
  runListReplace(options("rich"), {{"colour", "color"}}, answers);
  const QByteArray after = readFile("rich/doc.Rtf");
  EXPECT_TRUE(after.startsWith("{\\rtf")) << after.constData();
  EXPECT_TRUE(after.contains("color")) << after.constData();
  EXPECT_FALSE(after.contains("colour")) << after.constData();
}

TEST_F(ListReplaceTest, AskingCancelTerminatesWithoutSavingAndNoGoesOn) {
  writeFile("ask/one.txt", "cat dog cat");
  ListReplaceOptions o = options("ask");
  o.autoReplace = false;
  o.autoSave = true;
  answers.answers = {listanswer::No, listanswer::Cancel};
  answers.terminateAnswer = false;  // go on with the next pair
  ListReplaceOutcome out = runListReplace(o, {{"cat", "cow"}, {"dog", "pup"}}, answers);
  EXPECT_EQ(answers.asked, QStringList({"one.txt:cat", "one.txt:cat", "one.txt:dog"}));
  EXPECT_EQ(answers.terminateAsked, 1);
  EXPECT_EQ(readFile("ask/one.txt"), "cat pup cat");
  answers.asked.clear();
  answers.answers = {listanswer::Yes, listanswer::Cancel};
  answers.terminateAnswer = true;
  out = runListReplace(o, {{"cat", "cow"}}, answers);
  EXPECT_TRUE(out.terminated);
  EXPECT_EQ(readFile("ask/one.txt"), "cat pup cat") << "the file in hand is not written";
}

TEST_F(ListReplaceTest, WithoutAutomaticSaveTheUserIsAskedAndFailedSavesAreNamedNotCounted) {
  writeFile("save/one.txt", QByteArray(4096, 'x') + " cat");
  writeFile("save/two.txt", "cat");
  ListReplaceOptions o = options("save");
  o.autoReplace = false;
  answers.saveAnswer = false;
  ListReplaceOutcome out = runListReplace(o, {{"cat", "cow"}}, answers);
  EXPECT_EQ(answers.saveAsked, QStringList({"one.txt", "two.txt"}));
  EXPECT_TRUE(out.saved.isEmpty());
  EXPECT_EQ(out.replacements, 0);
  EXPECT_EQ(readFile("save/two.txt"), "cat");
  o.autoReplace = true;
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    out = runListReplace(o, {{"cat", "cow"}}, answers);
  }
  EXPECT_EQ(out.saved, QStringList({"two.txt  |  " + path("save")}));
  ASSERT_EQ(out.notSaved.size(), 1);
  EXPECT_TRUE(out.notSaved[0].contains("one.txt"));
  EXPECT_EQ(out.replacements, 1);
  EXPECT_EQ(readFile("save/one.txt"), QByteArray(4096, 'x') + " cat");
}

// Saves wait for the disk in batches: across the batches' edges each file
// is counted saved only once it is in place, in the files' order, a file
// that fails is named and keeps its old text, and no temporary stays.
TEST_F(ListReplaceTest, ManyFilesAreSavedInTheirOrderAndAFailedOneIsNamedNotCounted) {
  constexpr int kFiles = 150;
  constexpr int kFailing = 97;
  auto name = [](int i) { return QStringLiteral("t%1.txt").arg(i, 3, 10, QLatin1Char('0')); };
  for (int i = 0; i < kFiles; ++i)
    writeFile("many/" + name(i), i == kFailing ? QByteArray(4096, 'x') + " cat" : QByteArray("a cat"));
  ListReplaceOutcome out;
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    out = runListReplace(options("many"), {{"cat", "cow"}}, answers);
  }
  QStringList expected;
  for (int i = 0; i < kFiles; ++i)
    if (i != kFailing) expected << name(i) + "  |  " + path("many");
  EXPECT_EQ(out.saved, expected);
  EXPECT_EQ(out.replacements, kFiles - 1);
  ASSERT_EQ(out.notSaved.size(), 1);
  EXPECT_TRUE(out.notSaved[0].contains(name(kFailing)));
  EXPECT_EQ(readFile("many/" + name(0)), "a cow");
  EXPECT_EQ(readFile("many/" + name(kFiles - 1)), "a cow");
  EXPECT_EQ(readFile("many/" + name(kFailing)), QByteArray(4096, 'x') + " cat");
  EXPECT_EQ(QDir(path("many")).entryList(QDir::Files | QDir::Hidden).size(), kFiles);
}

// A file reached again through a link is read as the first name's save
// left it, as when each file was written before the next was read.
TEST_F(ListReplaceTest, AFileReachedByTwoNamesTakesBothNamesReplacements) {
  writeFile("links/a.txt", "cat");
  ASSERT_EQ(::symlink("a.txt", QFile::encodeName(path("links/b.txt")).constData()), 0);
  const ListReplaceOutcome out = runListReplace(options("links"), {{"cat", "cat cat"}}, answers);
  EXPECT_EQ(out.saved.size(), 2);
  EXPECT_EQ(out.replacements, 3);
  EXPECT_EQ(readFile("links/a.txt"), "cat cat cat cat");
}

TEST_F(ListReplaceTest, FilesThatAreNoTextAreNamedAndNeverWritten) {
  const QByteArray zip("PK\x03\x04\0\0cat\0", 11);
  writeFile("bin/x.txt", zip);
  const ListReplaceOutcome out = runListReplace(options("bin"), {{"cat", "cow"}}, answers);
  EXPECT_EQ(readFile("bin/x.txt"), zip);
  EXPECT_EQ(out.unreadable.size(), 1);
}

QString numbered(int i) { return QStringLiteral("t%1.txt").arg(i, 3, 10, QLatin1Char('0')); }

// Stops the run as the file `at` is taken up.
class StopAt : public Answers {
 public:
  void currentFile(const QString &path, const QString &) override {
    if (QFileInfo(path).fileName() == numbered(at)) stop.store(true);
  }
  int at = 0;
  std::atomic<bool> stop{false};
};

// Stop or Terminate while answered files wait in a batch: those files are
// on the disk and counted, the file in hand only when the run went on
// with it.
TEST_F(ListReplaceTest, StopAndTerminateWithABatchWaitingKeepEveryAnsweredFile) {
  for (const bool terminate : {true, false}) {
    constexpr int kFiles = 100, kStopAt = 50;
    const QString folder = terminate ? "term" : "stop";
    for (int i = 0; i < kFiles; ++i) writeFile(folder + "/" + numbered(i), "a cat");
    StopAt asker;
    asker.at = kStopAt;
    asker.terminateAnswer = terminate;
    const ListReplaceOutcome out = runListReplace(options(folder), {{"cat", "cow"}}, asker, &asker.stop);
    const int kept = terminate ? kStopAt : kStopAt + 1;
    QStringList expected;
    for (int i = 0; i < kept; ++i) expected << numbered(i) + "  |  " + path(folder);
    EXPECT_EQ(out.saved, expected) << terminate;
    EXPECT_EQ(out.replacements, kept);
    EXPECT_EQ(out.terminated, terminate);
    for (int i = 0; i < kFiles; ++i)
      EXPECT_EQ(readFile(folder + "/" + numbered(i)), i < kept ? "a cow" : "a cat") << terminate << i;
    EXPECT_EQ(QDir(path(folder)).entryList(QDir::Files | QDir::Hidden).size(), kFiles);
  }
}

// A rich text among plain ones is saved at once; the plain files waiting
// before it come first in what is reported.
TEST_F(ListReplaceTest, ARichTextAmongPlainOnesIsReportedInItsPlace) {
  writeFile("mixed/a.txt", "a cat");
  writeFile("mixed/b.rtf", "{\\rtf1\\ansi a cat\\par}");
  writeFile("mixed/c.txt", "a cat");
  const ListReplaceOutcome out = runListReplace(options("mixed"), {{"cat", "cow"}}, answers);
  const QString in = "  |  " + path("mixed");
  EXPECT_EQ(out.saved, QStringList({"a.txt" + in, "b.rtf" + in, "c.txt" + in}));
  EXPECT_EQ(readFile("mixed/a.txt"), "a cow");
  EXPECT_TRUE(readFile("mixed/b.rtf").contains("cow"));
  EXPECT_EQ(readFile("mixed/c.txt"), "a cow");
}

// A disk that fills only because of the batch's waiting temporaries: each
// refused file is tried again alone once the others are in place, so every
// file that one-at-a-time saving would have saved is saved.
TEST_F(ListReplaceTest, ADiskFilledByTheWaitingFilesStillTakesEveryFile) {
  constexpr int kFiles = 10;
  for (int i = 0; i < kFiles; ++i) writeFile("full/" + numbered(i), "a cat");
  test::batchDiskFaults().refuseWrite = [](qsizetype waiting) { return waiting >= 3; };
  const ListReplaceOutcome out = runListReplace(options("full"), {{"cat", "cow"}}, answers);
  test::batchDiskFaults() = {};
  EXPECT_TRUE(out.notSaved.isEmpty()) << qPrintable(out.notSaved.join('\n'));
  ASSERT_EQ(out.saved.size(), kFiles);
  for (int i = 0; i < kFiles; ++i) {
    EXPECT_EQ(out.saved[i], numbered(i) + "  |  " + path("full"));
    EXPECT_EQ(readFile("full/" + numbered(i)), "a cow") << i;
  }
}

// Read-only files are written as the user asked, by someone who owns them
// but is not root (root writes any file), so the run goes in a child that
// has given root up.
TEST(ListReplaceReadOnly, AReadOnlyFileIsMadeWritableAndSavedAndOneThatCannotBeSavedKeepsItsMode) {
  char pattern[] = "/tmp/vh-list-replace-ro-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const QString top = QString::fromLocal8Bit(pattern);
  const bool root = ::geteuid() == 0;
  const uid_t user = root ? 65534 : ::geteuid();
  const gid_t group = root ? 65534 : ::getegid();
  const QString mine = top + "/mine", fixed = top + "/fixed";
  ASSERT_TRUE(QDir().mkpath(mine) && QDir().mkpath(fixed));
  struct Case {
    QString path;
    mode_t mode;
    QByteArray after;
    mode_t modeAfter;
  } cases[] = {
      {mine + "/a_readonly.txt", 0444, "port ro\n", 0644},
      {mine + "/b_private.txt", 0640, "port rw\n", 0640},
      // In a folder the user cannot write to: not saved, still read-only.
      {fixed + "/c_readonly.txt", 0444, "harbour ro\n", 0444},
  };
  for (const Case &c : cases) {
    QFile f(c.path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.mode == 0444 ? "harbour ro\n" : "harbour rw\n");
    f.close();
    ASSERT_EQ(::chown(QFile::encodeName(c.path).constData(), user, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(c.path).constData(), c.mode), 0);
  }
  ASSERT_EQ(::chmod(pattern, 0755), 0);
  ASSERT_EQ(::chown(QFile::encodeName(mine).constData(), user, group), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(fixed).constData(), root ? 0755 : 0555), 0);

  auto run = [&] {
    ListReplaceOptions o;
    o.startFolder = top;
    o.templates = "*.txt";
    o.autoReplace = true;
    ListReplaceQuestions quiet;
    const ListReplaceOutcome out = runListReplace(o, {{"harbour", "port"}}, quiet);
    return int(out.saved.size() * 10 + out.notSaved.size());
  };
  int result = -1;
  if (root) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgid(group) != 0 || ::setuid(user) != 0) ::_exit(99);
      ::_exit(run());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    result = WEXITSTATUS(status);
  } else {
    result = run();
  }
  EXPECT_EQ(result, 21) << "two files saved, one named as not saved";
  for (const Case &c : cases) {
    QFile f(c.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.after) << qPrintable(c.path);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.modeAfter) << qPrintable(c.path);
  }
  ::chmod(QFile::encodeName(fixed).constData(), 0755);
  QDir(top).removeRecursively();
}

}  // namespace
}  // namespace vh::seeker
