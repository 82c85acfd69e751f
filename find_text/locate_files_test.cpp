#include "find_text/search/locate_files.h"

#include "common/core/ordered_work.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/testing/open_descriptors.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/byte_search.h"
#include "find_text/search/locate_reading.h"
#include "find_text/search/search_text.h"
#include "find_text/locate_files_window.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::seeker {
namespace {

QStringList found(const QString &text, const QString &pattern, bool caseSensitive = false, bool wholeWord = false) {
  LocateRequest r;
  r.pattern = pattern;
  r.caseSensitive = caseSensitive;
  r.wholeWord = wholeWord;
  QStringList out;
  for (const auto &[at, length] : locateInText(text, r)) out << text.mid(at, length) + QLatin1Char('@') + QString::number(at);
  return out;
}

TEST(LocateTextTest, WildcardsStopAtBlanksAndNeverBacktrack) {
  struct Case {
    QString text, pattern;
    QStringList finds;
  };
  const Case cases[] = {
      {"abc", "a*c", {"abc@0"}},
      {"abbbc", "a*c", {"abbbc@0"}},
      {"ab c", "a*c", {}},
      {"ac", "a*c", {}},
      {"a c", "a?c", {}},
      {"xyab1", "ab?", {"ab1@2"}},
      {"corpus corpora corpses", "corp*s", {"corpus@0", "corpses@15"}},
      // The star takes the byte it stands on, so nothing is left for the s.
      {"corps", "corp*s", {}},
      // A find right behind another is found too.
      {"aaaa", "aa", {"aa@0", "aa@2"}},
      {"a a", "a", {"a@0", "a@2"}},
      {"ab ab", "a?", {"ab@0", "ab@3"}},
  };
  for (const Case &c : cases) EXPECT_EQ(found(c.text, c.pattern), c.finds) << qPrintable(c.text + " / " + c.pattern);
}

TEST(LocateTextTest, CaseFoldsEveryByteAndWholeWordsNeedBoundaries) {
  EXPECT_EQ(found("@xy `xy", "`x?"), QStringList({"@xy@0", "`xy@4"})) << "codes 64 and 96 fold together";
  EXPECT_EQ(found("Corpus", "c*s", true), QStringList());
  EXPECT_EQ(found("cat cats (cat)", "cat", false, true), QStringList({"cat@0", "cat@10"}));
}

TEST(LocateTextTest, TheFirstCharacterMayNotBeAWildcard) {
  EXPECT_FALSE(isValidLocateString("*ab"));
  EXPECT_FALSE(isValidLocateString("?ab"));
  EXPECT_FALSE(isValidLocateString(""));
  EXPECT_TRUE(isValidLocateString("a*b"));
  EXPECT_TRUE(found("ab", "*b").isEmpty());
}

TEST(LocateTextTest, EveryRowHasTheSameWidthWhateverTheDelimiters) {
  LocateRequest r;
  r.leftSize = 10;
  r.rightSize = 10;
  r.leftDelimiter = "<";
  r.rightDelimiter = ">";
  const QString text = "0123456789abcdefghijFINDklmnopqrstuvwxyz0123456789";
  const QString middle = locateRow(text, 20, 4, r, "f.txt");
  EXPECT_EQ(middle, "bcdefghij<FIND>klmnopqrst  ( 21 )  |  f.txt");
  EXPECT_EQ(middle.indexOf("  ( "), 10 + 10 + 4 + 1);
  const QString early = locateRow(text, 3, 3, r, "f.txt");
  EXPECT_EQ(early.indexOf("  ( "), 10 + 10 + 3 + 1) << qPrintable(early);
  EXPECT_TRUE(early.startsWith("012<345>")) << qPrintable(early);
  // Line ends in the context are blanks.
  EXPECT_EQ(locateRow("a\r\nFIND\r\nb", 3, 4, r, "g").left(10), "a  <FIND> ");
}

TEST(LocateTextTest, SizesOutsideTheirRangeAreClamped) {
  EXPECT_EQ(clampLeftSize(0), 1);
  EXPECT_EQ(clampLeftSize(-5), 1);
  EXPECT_EQ(clampLeftSize(1LL << 40), 10000);
  EXPECT_EQ(clampRightSize(-1), 0);
  LocateRequest r;
  r.leftSize = -3;
  r.rightSize = 1 << 30;
  const QString row = locateRow("abc FIND def", 4, 4, r, "x");
  EXPECT_TRUE(row.startsWith("FIND def  ( 5 )")) << qPrintable(row);
}

TEST(LocateTextTest, HistoryTakesNoDoubleAndAtMostTwentyFour) {
  QStringList h;
  for (int i = 0; i < 30; ++i) h = withLocateString(h, QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')));
  EXPECT_EQ(h.size(), kLocateHistoryLimit);
  EXPECT_FALSE(h.contains("s24"));
  EXPECT_EQ(withLocateString({"a"}, "a"), QStringList({"a"}));
  EXPECT_EQ(withLocateString({"a"}, "A"), QStringList({"a", "A"}));
}

class LocateFilesTest : public test::ProgramFolderTest {};

TEST_F(LocateFilesTest, FoldersInTheOrderOfTheirPathsAndUnreadableFilesNamed) {
  writeFile("t/b/two.txt", "corpus");
  writeFile("t/a/one.txt", "a corpses");
  writeFile("t/a/skip.log", "corpus");
  writeFile("t/bin.txt", QByteArray("corpus\0\0", 8));
  LocateRequest r;
  r.startFolder = path("t");
  r.templates = "*.txt";
  r.pattern = "corp*s";
  std::atomic<bool> stop{false};
  const LocateOutcome out = runLocate(r, &stop);
  ASSERT_EQ(out.finds.size(), 2);
  EXPECT_TRUE(out.finds[0].path.endsWith("a/one.txt"));
  EXPECT_EQ(out.finds[0].position, 2);
  EXPECT_EQ(out.finds[0].text, "corpses");
  EXPECT_TRUE(out.finds[1].path.endsWith("b/two.txt"));
  EXPECT_EQ(out.filesSearched, 3);
  EXPECT_EQ(out.unreadable.size(), 1);
  // A stop set before the walk ends it at once.
  stop = true;
  const LocateOutcome stopped = runLocate(r, &stop);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_TRUE(stopped.finds.isEmpty());
}

TEST_F(LocateFilesTest, FilesAreFoundByNameInFoldersOfAnyName) {
  // Each file is opened by its name in its folder: names beyond ASCII and
  // a folder's files taken by two threads in turn.
  for (int i = 0; i < 130; ++i)
    writeFile(QStringLiteral("n/caf\u00E9 %1/\u00FCber %2.txt").arg(i % 3).arg(i), "a corpus " + QByteArray::number(i));
  LocateRequest r;
  r.startFolder = path("n");
  r.templates = "*.txt";
  r.pattern = "corp*s";
  const auto reset = qScopeGuard([] { test::usableProcessors = 0; });
  for (const int threads : {1, 2}) {
    test::usableProcessors = threads;
    const LocateOutcome out = runLocate(r);
    ASSERT_EQ(out.finds.size(), 130) << threads;
    EXPECT_TRUE(out.unreadable.isEmpty()) << threads;
    EXPECT_TRUE(out.finds[0].path.endsWith(QStringLiteral("caf\u00E9 0/\u00FCber 0.txt"))) << threads;
    EXPECT_TRUE(out.finds[129].path.endsWith(QStringLiteral("caf\u00E9 2/\u00FCber 98.txt"))) << threads;
  }
}

// The locate on two threads, forced so that it runs on one processor too.
class TwoThreadLocateTest : public LocateFilesTest {
 protected:
  void TearDown() override {
    test::usableProcessors = 0;
    test::ownDescriptorTable = nullptr;
    test::documentRead = nullptr;
    test::plainRead = nullptr;
    LocateFilesTest::TearDown();
  }
  // "corp*s" in the files of the templates below `folder`.
  LocateRequest corpusRequest(const QString &folder, const QString &templates) {
    LocateRequest r;
    r.startFolder = path(folder);
    r.templates = templates;
    r.pattern = "corp*s";
    return r;
  }
  // 200 texts across folders: plain, a rich one every so often, one that
  // is no text, some without a find.
  LocateRequest manyTexts() {
    for (int i = 0; i < 200; ++i) {
      const QString name = QStringLiteral("many/d%1/f%2").arg(i % 7).arg(i, 3, 10, QLatin1Char('0'));
      if (i % 25 == 3)
        writeFile(name + ".rtf", "{\\rtf1\\ansi a corpus of " + QByteArray::number(i) + "\\par}");
      else if (i % 25 == 11)  // RTF under a plain name: read as RTF all the same
        writeFile(name + ".txt", "{\\rtf1\\ansi the corpus " + QByteArray::number(i) + "\\par}");
      else if (i == 77)
        writeFile(name + ".txt", QByteArray("corpus\0\0", 8));
      else
        writeFile(name + ".txt", i % 3 ? QByteArray("the corpus " + QByteArray::number(i) + " and its corpses") : QByteArray("none"));
    }
    LocateRequest r;
    r.startFolder = path("many");
    r.templates = "*.txt;*.rtf";
    r.pattern = "corp*s";
    return r;
  }
};

QStringList rowsOf(const LocateOutcome &o) {
  QStringList rows;
  for (const LocateFind &f : o.finds) rows << f.row + QLatin1Char('@') + QString::number(f.position) + f.path;
  return rows;
}

TEST_F(TwoThreadLocateTest, TwoThreadsGiveWhatOneGivesInTheSameOrder) {
  const LocateRequest r = manyTexts();
  test::usableProcessors = 1;
  const LocateOutcome one = runLocate(r);
  test::usableProcessors = 2;
  QStringList told;
  const LocateOutcome two = runLocate(r, nullptr, [&](const QString &file, qint64) {
    if (!file.contains(QLatin1Char('/'))) told << file;  // the walk tells its folders
  });
  EXPECT_EQ(two.filesSearched, 200);
  EXPECT_EQ(one.filesSearched, 200);
  EXPECT_GT(one.finds.size(), 200);
  EXPECT_EQ(rowsOf(two), rowsOf(one));
  EXPECT_EQ(two.unreadable, one.unreadable);
  EXPECT_EQ(two.unreadable.size(), 1);
  EXPECT_EQ(told.size(), 200);
  EXPECT_FALSE(one.stopped);
  EXPECT_FALSE(two.stopped);
}

// Which way the helpers' tables went: taken (their own) or refused.
std::atomic<int> ownTables{0}, refusedTables{0}, refusedErrno{0};
void countNoTables() {
  ownTables = 0;
  refusedTables = 0;
  refusedErrno = 0;
}
int recordOwnTable() {
  const int r = takeOwnDescriptorTable();
  if (r == 0) {
    ++ownTables;
  } else {
    refusedErrno = errno;
    ++refusedTables;
  }
  return r;
}
int refuseOwnTable() {
  ++refusedTables;
  errno = EPERM;
  return -1;
}
// Where the system refuses the call, the own-table cases cannot be tested
// there, and say so rather than pass on the shared table.
std::string refusedWhy() {
  return "the system refused close_range(3, ~0U, CLOSE_RANGE_UNSHARE): " + std::string(std::strerror(refusedErrno));
}

// The threads the document readers ran on, and the documents they read.
std::mutex documentsMutex;
std::vector<std::thread::id> documentThreads;
QStringList documentsRead;
void recordDocument(const QString &path) {
  const std::lock_guard<std::mutex> lock(documentsMutex);
  documentThreads.push_back(std::this_thread::get_id());
  documentsRead << path;
}

// The plain files read to their end on any thread but `filesReadCaller`'s.
std::thread::id filesReadCaller;
std::atomic<int> helperFilesRead{0};
ssize_t readCountingHelper(int fd, void *into, size_t bytes) {
  const ssize_t got = ::read(fd, into, bytes);
  if (got == 0 && std::this_thread::get_id() != filesReadCaller) ++helperFilesRead;
  return got;
}

// The helper thread reads in a descriptor table of its own, or, where the
// system refuses one, in the shared one: either way the same rows in the
// same order, the documents (a rich name or RTF under a plain one) read
// too, and the caller's own descriptors, opened while the run goes on,
// neither closed by the run nor joined by any it leaves open.  With its own
// table the helper runs no document reader: each is read on the caller's
// thread.  On a busy processor the caller could search every file before
// the helper first runs, and the helper's part would go untested: the
// caller waits at its first file until the helper is past the first folder,
// whose rich name and RTF under a plain name it then has met.
TEST_F(TwoThreadLocateTest, AHelpersOwnDescriptorTableOrTheSharedOneGiveTheSameRows) {
  const LocateRequest r = manyTexts();
  test::usableProcessors = 1;
  const LocateOutcome one = runLocate(r);
  ASSERT_EQ(one.unreadable.size(), 1);
  int richNames = 0, richUnderPlainNames = 0;
  for (const LocateFind &f : one.finds) {
    const int i = QFileInfo(f.path).completeBaseName().mid(1).toInt();
    if (i % 25 != 3 && i % 25 != 11) continue;
    (i % 25 == 3 ? richNames : richUnderPlainNames)++;
    EXPECT_FALSE(f.row.section(QLatin1String("  ( "), 0, 0).contains(QLatin1Char('\\'))) << qPrintable(f.row);  // no markup
  }
  EXPECT_EQ(richNames, 8);
  EXPECT_EQ(richUnderPlainNames, 8);
  test::usableProcessors = 2;
  test::documentRead = &recordDocument;
  const std::thread::id caller = std::this_thread::get_id();
  for (const bool refused : {false, true}) {
    test::ownDescriptorTable = refused ? &refuseOwnTable : &recordOwnTable;
    countNoTables();
    documentThreads.clear();
    documentsRead.clear();
    filesReadCaller = caller;
    helperFilesRead = 0;
    test::plainRead = &readCountingHelper;
    // One of the caller's, open before the helper starts: still open on
    // the same file after the run, not closed and its number taken again.
    const int held = ::open(QFile::encodeName(path("many")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    struct stat heldWas {};
    ASSERT_EQ(::fstat(held, &heldWas), 0);
    const QSet<int> before = test::openDescriptors();
    std::vector<int> opened;
    int leftToCaller = 0;
    bool waitedForHelper = false;
    const LocateOutcome two = runLocate(r, nullptr, [&](const QString &file, qint64) {
      if (file.contains(QLatin1Char('/'))) {
        // A folder walked, or a document the helper left, told by its whole
        // path as the caller reads it.
        if (file.endsWith(QLatin1String(".rtf")) || file.endsWith(QLatin1String(".txt"))) ++leftToCaller;
        return;
      }
      opened.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
      if (waitedForHelper) return;
      waitedForHelper = true;
      for (int waited = 0; helperFilesRead < 30 && waited < 10000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    test::plainRead = nullptr;
    EXPECT_GE(helperFilesRead.load(), 30) << refused << " the helper searched too few files";
    EXPECT_EQ(refusedTables.load(), refused ? 1 : 0) << refusedWhy();
    EXPECT_EQ(ownTables.load(), refused ? 0 : 1) << refused;
    // With its own table the helper left the documents it met to the
    // caller; with the shared one it read them itself.
    if (refused) {
      EXPECT_EQ(leftToCaller, 0);
      EXPECT_NE(std::count(documentThreads.begin(), documentThreads.end(), caller), qsizetype(documentThreads.size()))
          << "no document read on the helper";
    } else {
      EXPECT_GE(leftToCaller, 2);
    }
    EXPECT_EQ(rowsOf(two), rowsOf(one)) << refused;
    EXPECT_EQ(two.unreadable, one.unreadable) << refused;
    EXPECT_EQ(two.filesSearched, 200) << refused;
    EXPECT_EQ(documentsRead.size(), 16) << refused;  // each once
    if (!refused) {
      for (const std::thread::id &t : documentThreads) EXPECT_EQ(t, caller) << "a document read on the helper";
    }
    struct stat heldIs {};
    EXPECT_TRUE(::fstat(held, &heldIs) == 0 && heldIs.st_ino == heldWas.st_ino && heldIs.st_dev == heldWas.st_dev)
        << refused << " descriptor " << held << " closed by the run";
    QSet<int> expected = before;
    for (const int fd : opened) {
      EXPECT_NE(::fcntl(fd, F_GETFD), -1) << refused << " descriptor " << fd << " closed by the run";
      expected << fd;
    }
    EXPECT_EQ(test::openDescriptors(), expected) << refused;
    for (const int fd : opened) ::close(fd);
    ::close(held);
  }
}

// Held until the caller lets it go, a read on any thread but the caller's.
std::thread::id heldCaller;
std::atomic<bool> helperLetGo{false};
ssize_t readHeldOnHelper(int fd, void *into, size_t bytes) {
  for (int waited = 0; std::this_thread::get_id() != heldCaller && !helperLetGo && waited < 10000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return ::read(fd, into, bytes);
}

// What another thread closes while the helper runs is closed: a pipe's
// reader sees its end and a flock'd file is free again, at once, not at
// the run's end.  The helper's table holds nothing of the caller's.
TEST_F(TwoThreadLocateTest, WhatTheCallerClosesDuringARunIsClosedAtOnce) {
  const LocateRequest r = manyTexts();
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
  const auto closeReader = qScopeGuard([&] { ::close(ends[0]); });
  const QByteArray lockPath = QFile::encodeName(path("locked"));
  const int locked = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(locked, 0);
  ASSERT_EQ(::flock(locked, LOCK_EX), 0);
  test::usableProcessors = 2;
  test::ownDescriptorTable = &recordOwnTable;
  countNoTables();
  heldCaller = std::this_thread::get_id();
  helperLetGo = false;
  test::plainRead = &readHeldOnHelper;
  bool checked = false, pipeEnded = false, lockFree = false;
  const LocateOutcome out = runLocate(r, nullptr, [&](const QString &file, qint64) {
    if (checked || file.contains(QLatin1Char('/'))) return;
    checked = true;
    // The helper asks for its table before its first file, whose read it
    // is held in until this is checked.
    for (int waited = 0; ownTables + refusedTables == 0 && waited < 10000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::close(ends[1]);
    ::close(locked);
    char c;
    pipeEnded = ::read(ends[0], &c, 1) == 0;
    const int again = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC);
    lockFree = again >= 0 && ::flock(again, LOCK_EX | LOCK_NB) == 0;
    if (again >= 0) ::close(again);
    helperLetGo = true;
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(ownTables.load(), 1) << refusedWhy();
  EXPECT_TRUE(pipeEnded) << "the pipe's write end was kept open";
  EXPECT_TRUE(lockFree) << "the closed file's lock was kept";
  EXPECT_EQ(out.filesSearched, 200);
}

// 200 documents, each with one find: a helper with its own table passes
// them all to the caller's thread almost at once.  A stop asked while they
// are read, or before, ends the run at the first one not read, the rows
// those of the first files, as one thread gives them; and each is told as
// it is read.
TEST_F(TwoThreadLocateTest, AStopEndsTheReadsOfTheDocumentsAHelperLeft) {
  for (int i = 0; i < 200; ++i)
    writeFile(QStringLiteral("docs/f%1.rtf").arg(i, 3, 10, QLatin1Char('0')),
              "{\\rtf1\\ansi document " + QByteArray::number(i) + " of the corpus\\par}");
  const LocateRequest r = corpusRequest("docs", "*.rtf");
  test::usableProcessors = 1;
  const QStringList allRows = rowsOf(runLocate(r));
  ASSERT_EQ(allRows.size(), 200);
  test::usableProcessors = 2;
  test::ownDescriptorTable = &recordOwnTable;
  // Each document takes the caller a while, as a conversion does.
  test::documentRead = +[](const QString &) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
  struct Case {
    const char *what;
    bool byName;  // else at a document's notice as it is read
    int at;
  };
  for (const Case &c : {Case{"at the tenth file told", true, 10}, Case{"as the fifth document left is read", false, 5}}) {
    countNoTables();
    std::atomic<bool> stop{false};
    int named = 0, readTold = 0;
    const LocateOutcome out = runLocate(r, &stop, [&](const QString &file, qint64) {
      const bool document = file.endsWith(QLatin1String(".rtf")) && file.contains(QLatin1Char('/'));
      if (!file.contains(QLatin1Char('/'))) ++named;
      if (document) ++readTold;
      if ((c.byName ? named : document ? readTold : 0) == c.at) stop = true;
    });
    EXPECT_EQ(ownTables.load(), 1) << refusedWhy();
    EXPECT_TRUE(out.stopped) << c.what;
    EXPECT_LT(out.filesSearched, 50) << c.what;
    EXPECT_LE(named, out.filesSearched) << c.what;
    if (c.byName) {
      EXPECT_GE(out.filesSearched, c.at) << c.what;
    } else {
      EXPECT_EQ(readTold, c.at) << c.what;
    }
    EXPECT_EQ(rowsOf(out), allRows.mid(0, out.filesSearched)) << c.what;
  }
}

// A helper runs far ahead while the caller stands at its first file; a stop
// as the caller then tells the files the helper searched ends the telling at
// once, and what was searched is still the first files.
TEST_F(TwoThreadLocateTest, AStopWhileTheCallerTellsFilesAHelperSearchedEndsTheTelling) {
  const LocateRequest r = manyTexts();
  test::usableProcessors = 2;
  const QStringList allRows = rowsOf(runLocate(r));
  std::atomic<bool> stop{false};
  int named = 0;
  const LocateOutcome out = runLocate(r, &stop, [&](const QString &file, qint64) {
    if (file.contains(QLatin1Char('/'))) return;
    if (++named == 1) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (named == 10) stop = true;
  });
  EXPECT_EQ(named, 10);
  EXPECT_GE(out.filesSearched, 10);
  EXPECT_EQ(rowsOf(out), allRows.mid(0, rowsOf(out).size()));
}

// A document among many texts: a helper leaves each one it meets to the
// caller, which has told the texts behind it long before the helper ends.
// A stop as the fifth such document is read ends the run there all the same.
TEST_F(TwoThreadLocateTest, AStopAmongTheDocumentsAHelperLeftEndsTheRunBeforeTheTextsBehindThem) {
  for (int d = 0; d < 20; ++d) {
    const QString folder = QStringLiteral("mix/f%1/").arg(d, 2, 10, QLatin1Char('0'));
    writeFile(folder + "a.rtf", "{\\rtf1\\ansi document " + QByteArray::number(d) + " of the corpus\\par}");
    for (int i = 0; i < 60; ++i)
      writeFile(folder + QStringLiteral("t%1.txt").arg(i, 2, 10, QLatin1Char('0')), "a text of the corpus");
  }
  const LocateRequest r = corpusRequest("mix", "*.rtf;*.txt");
  test::usableProcessors = 1;
  const QStringList allRows = rowsOf(runLocate(r));
  ASSERT_EQ(allRows.size(), 20 * 61);
  test::usableProcessors = 2;
  test::ownDescriptorTable = &recordOwnTable;
  test::documentRead = +[](const QString &) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
  countNoTables();
  std::atomic<bool> stop{false};
  int named = 0, readTold = 0, documentsNamed = 0, namedAtStop = -1;
  const LocateOutcome out = runLocate(r, &stop, [&](const QString &file, qint64) {
    if (!file.contains(QLatin1Char('/'))) {
      ++named;
      if (file.endsWith(QLatin1String(".rtf"))) ++documentsNamed;
    }
    if (file.endsWith(QLatin1String(".rtf")) && file.contains(QLatin1Char('/')) && ++readTold == 5) {
      stop = true;
      namedAtStop = documentsNamed;
    }
  });
  EXPECT_EQ(ownTables.load(), 1) << refusedWhy();
  // A document told by its name before the stop, while a helper still had
  // it, is read after it all the same (every file told is searched); none
  // behind the stop is.
  EXPECT_GE(readTold, 5);
  EXPECT_LE(readTold, std::max(5, namedAtStop + 1));
  EXPECT_TRUE(out.stopped);
  EXPECT_LT(out.filesSearched, 20 * 61);
  EXPECT_LE(named, out.filesSearched);
  EXPECT_EQ(rowsOf(out), allRows.mid(0, out.filesSearched));
}

// Stop pressed at the tenth file while its notice stands: the other thread
// takes no more files either, and what was searched is the first files.
TEST_F(TwoThreadLocateTest, StopWhileItsNoticeStandsEndsBothThreads) {
  const LocateRequest r = manyTexts();
  test::usableProcessors = 2;
  const LocateOutcome all = runLocate(r);
  std::atomic<bool> stop{false};
  int told = 0;
  const LocateOutcome out = runLocate(r, &stop, [&](const QString &file, qint64) {
    if (!file.contains(QLatin1Char('/')) && ++told == 10) {
      stop = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  });
  EXPECT_TRUE(out.stopped);
  EXPECT_GE(out.filesSearched, 10);
  EXPECT_LT(out.filesSearched, 100);
  EXPECT_LE(told, out.filesSearched);
  const QStringList rows = rowsOf(out), allRows = rowsOf(all);
  EXPECT_EQ(rows, allRows.mid(0, rows.size()));
  // Stop as the last file is told still searched every file: not stopped.
  std::atomic<bool> late{false};
  int toldLate = 0;
  const LocateOutcome whole = runLocate(r, &late, [&](const QString &file, qint64) {
    if (!file.contains(QLatin1Char('/')) && ++toldLate == 200) late = true;
  });
  EXPECT_EQ(whole.filesSearched, 200);
  EXPECT_FALSE(whole.stopped);
}

TEST(LocateByteSearchTest, NoCapOnTheNumberOfFinds) {
  LocateRequest r;
  r.pattern = "x";
  EXPECT_EQ(locateInText(QString(40000, QLatin1Char('x')), r).size(), 40000);
}

TEST_F(LocateFilesTest, EveryFormOfPlainTextGivesTheSameFindsAtTheSamePlaces) {
  struct Case {
    const char *what;
    QByteArray bytes;
    qint64 position;
  };
  // The find stands at the same place of the text (line ends counted as
  // CR LF) whatever the file's form, read as bytes or decoded.
  const Case cases[] = {
      {"ASCII with CR LF", "ab\r\ncd corpus ef\r\n", 7},
      {"ASCII with LF", "ab\ncd corpus ef\n", 7},
      {"a lone CR", "ab\rcd corpus ef", 7},
      {"Windows-1252", "\xE9" "b\r\ncd corpus ef", 7},
      {"a line feed at the very start", "\nb\r\ncd corpus ef", 8},
      {"long ASCII, past the eight-byte steps", QByteArray(37, 'z') + "\r\ncd corpus ef\r\n", 42},
  };
  int n = 0;
  for (const Case &c : cases) {
    writeFile(QStringLiteral("forms%1/t.txt").arg(n), c.bytes);
    LocateRequest r;
    r.startFolder = path(QStringLiteral("forms%1").arg(n++));
    r.templates = "*.txt";
    r.pattern = "corp*s";
    const LocateOutcome o = runLocate(r);
    ASSERT_EQ(o.finds.size(), 1) << c.what;
    EXPECT_EQ(o.finds[0].text, "corpus") << c.what;
    EXPECT_EQ(o.finds[0].position, c.position) << c.what;
  }
  writeFile("forms-binary/t.txt", QByteArray("cd corpus\0ef", 12));
  LocateRequest r;
  r.startFolder = path("forms-binary");
  r.templates = "*.txt";
  r.pattern = "corp*s";
  const LocateOutcome o = runLocate(r);
  EXPECT_TRUE(o.finds.isEmpty());
  EXPECT_EQ(o.unreadable.size(), 1) << "a zero byte marks a binary file";
}

// The reading the locate had before it searched plain ASCII by the front
// of the pattern and made a text only of each row's stretch: every place
// tried with the match's own scan, the whole file made a text, each row
// cut from it.
QStringList wholeTextReading(const QByteArray &bytes, bool plainAscii, const LocateRequest &r) {
  const QString text = plainAscii ? QString::fromLatin1(bytes) : controlTextOfPlain(decodePlainText(bytes).text);
  Strings strings;
  strings.TextBytes = ansiBytes(text);
  strings.BuildWordDelimiterTable(QStringLiteral("'\",.;:#/()[]{}"), QString());
  const QByteArray pattern = ansiBytes(r.pattern);
  const bool wildcard = r.pattern.contains(QLatin1Char('*')) || r.pattern.contains(QLatin1Char('?'));
  const int ignoreCase = r.caseSensitive ? 0 : 1;
  QStringList rows;
  int start = 0;
  while (start < strings.TextBytes.size()) {
    const int at = wildcard ? strings.FindWildcardMatch(start, pattern, ignoreCase)
                            : strings.FindInByteBuffer(start, pattern, ignoreCase);
    if (at < 0) break;
    const int length = wildcard ? std::max(1, strings.FindTextLength) : int(pattern.size());
    if (!r.wholeWord || strings.IsWholeWordMatch(at - 1, QByteArrayView(strings.TextBytes).sliced(at, length), 1))
      rows << locateRow(text, at, length, r, QStringLiteral("t.txt")) + QLatin1Char('|') + text.mid(at, length) +
                  QLatin1Char('@') + QString::number(at);
    start = at + length;
  }
  return rows;
}

TEST_F(LocateFilesTest, PlainAsciiReadByTheFrontGivesTheRowsOfTheWholeTextReading) {
  struct Text {
    const char *what;
    QByteArray bytes;
    bool plainAscii;
  };
  const Text texts[] = {
      {"finds at the very start and end", "corpus at the start, corps and the end corpses", true},
      {"one find the whole text", "corpus", true},
      {"overlapping candidates", "x corcorpus cocorpus corpcorps ccorpus corporations", true},
      {"CR LF", "ab\r\ncorpus\r\n\r\ncorporations\r\nCORPUS\r\n", true},
      {"a front repeating its first byte", "abcabcax abcax aabcax abcabcabcax aaabyx aabyx", true},
      {"a front cut off by the end", QByteArray(100, 'z') + " corpus " + QByteArray(50, 'z') + "\r\ncorp", true},
      {"a find across a line end", "corp\r\nus corp-us", true},
      {"Windows-1252", "\xE9t\xE9 corpus caf\xE9 corpses \xE9", false},
      {"UTF-8", "\xC3\xA9t\xC3\xA9 corpus na\xC3\xAFve corpses", false},
      {"LF only", "corpus\ncorpses\n", false},
      {"a lone CR", "corpus\rcorpses", false},
      {"CR LF across the 16-byte steps", QByteArray(15, 'z') + "\r\ncorpus" + QByteArray(40, 'z') + "\r\n", true},
      {"CR LF across the 256-byte checks", QByteArray(255, 'z') + "\r\ncorpus", true},
      {"a lone LF far in", QByteArray(300, 'z') + "\r\n" + QByteArray(13, 'z') + "\ncorpus\r\ncorpus", false},
      {"UTF-8 far in", QByteArray(255, 'z') + "\xC3\xA9 corpus" + QByteArray(40, 'z'), false},
      {"a CR at the very end", QByteArray(40, 'z') + " corpus\r", false},
      // Places where the front's first and last bytes stand but the match
      // fails, inside the front, in the star, and at the text's end.
      {"failed tries", "camp chap cusp c  p corpora corp corpus-s COrPSES cxxp corpus", true},
      {"a failed try run to the end", "chap corpus corpuuuu", true},
      {"an empty file", "", true},
      // The first read takes 256 KiB; longer files are read on by their size.
      {"a find across the first read's end", QByteArray(262141, 'z') + " corpus corpses", true},
      {"exactly the first read", QByteArray(262137, 'z') + " corpus", true},
      {"UTF-8 behind the first read", QByteArray(262200, 'z') + " \xC3\xA9 corpus", false},
      {"Windows-1252 just behind the first read", QByteArray(262144, 'z') + "\xE9 corpus", false},
  };
  struct Ask {
    const char *pattern;
    bool caseSensitive, wholeWord;
    int left, right;
    const char *leftDelimiter, *rightDelimiter;
  };
  const Ask asks[] = {
      {"corp*s", false, false, 20, 20, "", ""},  {"CORP*S", true, false, 20, 20, "", ""},
      {"corp*s", false, true, 1, 0, "<", ">"},   {"cor?us", false, false, 5, 3, "[[", "]]"},
      {"co*s", false, false, 20, 20, "", ""},    {"abca*x", false, false, 4, 4, "", ""},
      {"abc*x", true, false, 3, 30, "<", ">"},   {"corpus", false, false, 20, 20, "", ""},
      {"c*s", false, false, 2, 2, "", ""},      {"aab*x", false, false, 3, 3, "", ""},
  };
  int n = 0;
  for (const Text &t : texts) {
    const QString folder = QStringLiteral("front%1").arg(n++);
    writeFile(folder + "/t.txt", t.bytes);
    for (const Ask &a : asks) {
      LocateRequest r;
      r.startFolder = path(folder);
      r.templates = "*.txt";
      r.pattern = QString::fromLatin1(a.pattern);
      r.caseSensitive = a.caseSensitive;
      r.wholeWord = a.wholeWord;
      r.leftSize = a.left;
      r.rightSize = a.right;
      r.leftDelimiter = QString::fromLatin1(a.leftDelimiter);
      r.rightDelimiter = QString::fromLatin1(a.rightDelimiter);
      QStringList rows;
      for (const LocateFind &f : runLocate(r).finds)
        rows << f.row + QLatin1Char('|') + f.text + QLatin1Char('@') + QString::number(f.position);
      const QStringList expected = wholeTextReading(t.bytes, t.plainAscii, r);
      EXPECT_EQ(rows, expected) << t.what << " / " << a.pattern;
      if (QByteArray(a.pattern) == "corp*s" && !a.wholeWord && t.bytes.contains("corpus")) {
        EXPECT_FALSE(expected.isEmpty()) << t.what;
      }
    }
  }
}

// What readPlainBytes made of a place, or that it was still waiting after
// two seconds (it is then let go by `release` and its outcome dropped).
struct PlainRead {
  bool ok = false, waited = false;
  QString problem;
  QByteArray bytes;
};

PlainRead readPlain(const QString &path, int folderFd = -1, const std::function<void()> &release = {}) {
  const QString name = QFileInfo(path).fileName();
  auto read = std::async(std::launch::async, [path, name, folderFd] {
    PlainRead r;
    QByteArray buffer;
    r.ok = readPlainBytes(FilePlace{path, name, folderFd}, &buffer, &r.problem);
    if (r.ok) r.bytes = buffer;  // what a refused read leaves is no one's
    return r;
  });
  if (read.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return read.get();
  if (release) release();
  read.wait();
  PlainRead waited;
  waited.waited = true;
  return waited;
}

TEST_F(LocateFilesTest, WhatStandsInAListedFilesPlaceIsNamedAndNeverWaitedOn) {
  writeFile("places/plain.txt", "a corpus\r\n");
  writeFile("places/empty.txt", "");
  ASSERT_TRUE(QDir().mkpath(path("places/folder.txt")));
  const QByteArray fifo = QFile::encodeName(path("places/fifo.txt"));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  // A terminal without input: a read of it waits until a line is typed.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  const auto closeMaster = qScopeGuard([master] { ::close(master); });
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const QString terminal = QString::fromLocal8Bit(::ptsname(master));
  // More than the largest plain file read, held as a hole.
  {
    QFile large(path("places/large.txt"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(qint64(kMaxDecodedPlainBytes) + 1));
  }
  // Lets an open that waits for a writer go on, then ends the FIFO.
  const auto releaseFifo = [&] {
    const int w = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::close(w);
  };
  struct Case {
    const char *what;
    QString path;
    std::function<void()> release;
    bool ok;
    QString problem;
  };
  const Case cases[] = {
      {"a folder", path("places/folder.txt"), {}, false, "file to open is a directory"},
      {"a FIFO without a writer", path("places/fifo.txt"), releaseFifo, false, "not a regular file"},
      {"a terminal without input", terminal,
       [&] { (void)!::write(master, "x\n", 2); }, false, "not a regular file"},
      {"a device that gives nothing", "/dev/null", {}, false, "not a regular file"},
      {"a device that never ends", "/dev/zero", {}, false, "not a regular file"},
      {"a file too large", path("places/large.txt"), {}, false, "too large"},
      {"a name no longer there", path("places/gone.txt"), {}, false, "No such file or directory"},
      {"an empty file", path("places/empty.txt"), {}, true, ""},
      {"a plain file", path("places/plain.txt"), {}, true, ""},
  };
  for (const Case &c : cases) {
    const PlainRead r = readPlain(c.path, -1, c.release);
    EXPECT_FALSE(r.waited) << c.what;
    EXPECT_EQ(r.ok, c.ok) << c.what;
    EXPECT_EQ(r.problem, c.problem) << c.what;
  }
  EXPECT_EQ(readPlain(path("places/plain.txt")).bytes, "a corpus\r\n");
  // By name in its open folder the same as by its path, refusals included.
  const int folder = ::open(QFile::encodeName(path("places")).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
  for (const char *name : {"plain.txt", "empty.txt", "folder.txt", "fifo.txt", "large.txt", "gone.txt"}) {
    const QString p = path(QStringLiteral("places/") + QLatin1String(name));
    const PlainRead byPath = readPlain(p, -1, releaseFifo), byName = readPlain(p, folder, releaseFifo);
    EXPECT_FALSE(byName.waited) << name;
    EXPECT_EQ(byName.ok, byPath.ok) << name;
    EXPECT_EQ(byName.problem, byPath.problem) << name;
    EXPECT_EQ(byName.bytes, byPath.bytes) << name;
  }
}

// A read of at most 1,000 bytes, as a file system that serves its files in
// pieces gives them.
ssize_t readInPieces(int fd, void *into, size_t bytes) { return ::read(fd, into, std::min<size_t>(bytes, 1000)); }

TEST_F(LocateFilesTest, AFileServedInPiecesIsReadToItsEnd) {
  const QByteArray text = "corpus " + QByteArray(4000, 'z') + " corpses " + QByteArray(300000, 'y') + " corpora";
  writeFile("pieces/t.txt", text);
  writeFile("pieces/u.txt", text.left(5000));
  test::plainRead = &readInPieces;
  const auto reset = qScopeGuard([] { test::plainRead = nullptr; });
  EXPECT_EQ(readPlain(path("pieces/t.txt")).bytes, text);
  EXPECT_EQ(readPlain(path("pieces/u.txt")).bytes, text.left(5000));
  LocateRequest r;
  r.startFolder = path("pieces");
  r.templates = "*.txt";
  r.pattern = "corp*s";
  QStringList finds;
  for (const LocateFind &f : runLocate(r).finds) finds << f.text + QLatin1Char('@') + QString::number(f.position);
  EXPECT_EQ(finds, QStringList({"corpus@0", "corpses@4008", "corpus@0", "corpses@4008"}));
}

// Reads that go on past what the size said, until far beyond the cap (a
// file growing as it is read, a pseudo-file sized 0), the bytes not even
// written: only the count matters.
std::atomic<qint64> served{0};
ssize_t readOnAndOn(int, void *, size_t bytes) {
  if (served > 2 * kMaxDecodedPlainBytes) return 0;
  const auto got = ssize_t(std::min<size_t>(bytes, size_t(1) << 20));
  served += got;
  return got;
}

TEST_F(LocateFilesTest, AFileThatGivesMoreThanItsSizeIsHeldToTheCap) {
  writeFile("more/growing.txt", "a corpus");
  writeFile("more/sized0.txt", "");
  test::plainRead = &readOnAndOn;
  const auto reset = qScopeGuard([] { test::plainRead = nullptr; });
  for (const char *name : {"growing.txt", "sized0.txt"}) {
    served = 0;
    QByteArray buffer;
    QString problem;
    const QString p = path(QStringLiteral("more/") + QLatin1String(name));
    EXPECT_FALSE(readPlainBytes(FilePlace{p, QFileInfo(p).fileName()}, &buffer, &problem)) << name;
    EXPECT_EQ(problem, "too large") << name;
    EXPECT_LE(served.load(), kMaxDecodedPlainBytes + (qint64(1) << 20)) << name;
  }
}

TEST(LocatePlainAsciiTest, BytesThatAreNotTheirOwnTextAreNotSearchedAsThey) {
  struct Case {
    const char *what;
    QByteArray bytes;
    bool plain;
  };
  const Case cases[] = {
      {"CR LF ASCII", "a corpus\r\nb corpses\r\n", true},
      {"UTF-8 at the start", "\xC3\xA9 corpus b corpses", false},
      {"LF only", "a corpus\nb corpses\n", false},
      {"a zero byte", QByteArray("a corpus\0 corpses", 17), false},
      {"Windows-1252 far in", QByteArray(500, 'z') + " corpus " + QByteArray(500, 'z') + "\xE9 corpses", false},
      {"a lone LF behind the finds", "a corpus b corpses " + QByteArray(300, 'z') + "\n", false},
  };
  for (const char *pattern : {"corp*s", "corpus", "co*s", "c?rpus"}) {
    LocateRequest r;
    r.pattern = QString::fromLatin1(pattern);
    for (const Case &c : cases) {
      bool plain = !c.plain;
      const auto finds = locateInPlainAscii(c.bytes, r, &plain);
      EXPECT_EQ(plain, c.plain) << c.what << " / " << pattern;
      EXPECT_EQ(finds.isEmpty(), !c.plain) << c.what << " / " << pattern;
    }
  }
}

}  // namespace
}  // namespace vh::seeker
