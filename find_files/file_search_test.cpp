#include "find_files/file_search.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

TEST(NameMatcher, FirstAndSecondPass) {
  struct Case {
    const char *templates, *fragment;
    bool caseSensitive;
    const char *name;
    bool first, second;
  };
  const Case cases[] = {
      // "*.*" lists every name in the first pass, with or without a dot.
      {"*.pdf", "*.*", false, "readme", true, false},
      {"*.pdf", "*.*", false, "a.txt", true, false},
      // A fragment without wildcards takes whole names in the first pass,
      // names that hold it and fit the template in the second.
      {"*.pdf", "notes", false, "NOTES", true, false},
      {"*.pdf", "notes", false, "my notes.pdf", false, true},
      {"*.pdf", "notes", false, "my notes.txt", false, false},
      {"*.pdf;*.txt", "notes", false, "my notes.txt", false, true},
      // Case ignored, or kept.
      {"*.*", "abc", false, "xABCy.pdf", false, true},
      {"*.*", "abc", true, "xABCy.pdf", false, false},
      {"*.*", "ABC", true, "xABCy.pdf", false, true},
      // An empty fragment: nothing in the first pass, every name of the
      // template in the second.
      {"*.rtf", "", false, "a.rtf", false, true},
      {"*.rtf", "", false, "a.txt", false, false},
      // Characters with no meaning to the matcher are themselves.
      {"*.*", "[", false, "a[1].txt", false, true},
      {"*.*", "\\", false, "a.txt", false, false},
      {"*.*", "/", false, "a.txt", false, false},
      // A lone ";" is no pattern, but a character a name may hold.
      {"*.*", ";", false, "a;b.txt", false, true},
      {"*.*", ";", false, "ab.txt", false, false},
      // Wildcards in the fragment work as a pattern in the first pass.
      {"*.pdf", "n?tes*", false, "Notes 2024.txt", true, false},
      // A template of blanks and semicolons takes every name.
      {" ; ", "x", false, "x1", false, true},
      // The fragment's blanks are its own: " notes" is no whole name
      // "notes", but a name that begins with the blank.
      {"*.*", " notes", false, "notes", false, false},
      {"*.*", " notes", false, " notes", true, true},
      {"*.*", " notes", false, "a notes.txt", false, true},
      {"*.*", "notes ", false, "notes", false, false},
      {"*.*", "notes ", false, "notes .txt", false, true},
  };
  for (const Case &c : cases) {
    const NameMatcher m(QString::fromUtf8(c.templates), QString::fromUtf8(c.fragment), c.caseSensitive);
    EXPECT_EQ(m.firstPass(QString::fromUtf8(c.name)), c.first) << c.templates << " | " << c.fragment << " | " << c.name;
    EXPECT_EQ(m.secondPass(QString::fromUtf8(c.name)), c.second) << c.templates << " | " << c.fragment << " | " << c.name;
  }
}

TEST(DateFilter, BeforeAndOnOrAfterTheLimit) {
  FileSearchRequest r;
  r.useDateFilter = true;
  r.dateLimit = 20240101;
  const qint64 lastOfYear = QDateTime(QDate(2023, 12, 31), QTime(23, 59)).toSecsSinceEpoch();
  const qint64 newYear = QDateTime(QDate(2024, 1, 1), QTime(0, 1)).toSecsSinceEpoch();
  r.dateBefore = true;
  EXPECT_TRUE(passesDateFilter(r, lastOfYear));
  EXPECT_FALSE(passesDateFilter(r, newYear));
  r.dateBefore = false;
  EXPECT_FALSE(passesDateFilter(r, lastOfYear));
  EXPECT_TRUE(passesDateFilter(r, newYear));
  r.useDateFilter = false;
  EXPECT_TRUE(passesDateFilter(r, lastOfYear));
}

class FileSearchTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("tree");
    when = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/readme.txt", 10, when));
    ASSERT_TRUE(test::makeFile(root + "/notes", 1, when));
    ASSERT_TRUE(test::makeFile(root + "/A/notes.txt", 1234, when));
    ASSERT_TRUE(test::makeFile(root + "/A/old notes.txt", 20, when));
    ASSERT_TRUE(test::makeFile(root + "/A/a notes.pdf", 20, when));
    ASSERT_TRUE(test::makeFile(root + "/B/b notes.txt", 0, when));
    ASSERT_TRUE(test::makeFile(root + "/B/.hidden notes.txt", 5, when));
  }

  // "folder-relative/name" of each row, in order.
  QStringList search(FileSearchRequest r, FileSearchOutcome *outcome = nullptr, QList<FoundFile> *rows = nullptr,
                     const std::function<void(FileSearch &, const QString &)> &onFolder = {}) {
    if (r.startFolder.isEmpty()) r.startFolder = root;
    FileSearch s(r);
    QStringList seen;
    const FileSearchOutcome out = s.run(
        [&](QList<FoundFile> &&batch) {
          for (const FoundFile &f : batch) {
            seen << QDir(root).relativeFilePath(f.folder + f.name);
            if (rows) *rows << f;
          }
        },
        [&](const QString &folder) {
          if (onFolder) onFolder(s, folder);
        });
    if (outcome) *outcome = out;
    return seen;
  }

  QString root;
  QDateTime when;
};

TEST_F(FileSearchTest, SubfoldersLastToFirstBeforeTheFolderAndFirstPassBeforeSecond) {
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  FileSearchOutcome out;
  QList<FoundFile> rows;
  EXPECT_EQ(search(r, &out, &rows),
            QStringList({"B/b notes.txt", "A/notes.txt", "A/old notes.txt", "notes"}));
  EXPECT_EQ(out.rowsFound, 4);
  EXPECT_EQ(out.foldersVisited, 3);
  EXPECT_FALSE(out.stopped);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[1].folder, root + "/A/");
  EXPECT_EQ(rows[1].size, 1234);
  EXPECT_EQ(rows[1].modified, when.toSecsSinceEpoch());
  EXPECT_EQ(rows[0].size, 0);
}

TEST_F(FileSearchTest, EveryFileOnceWithTheAllNamesFragment) {
  FileSearchRequest r;
  r.templates = "*.pdf";
  r.fragment = "*.*";
  EXPECT_EQ(search(r), QStringList({"B/b notes.txt", "A/a notes.pdf", "A/notes.txt", "A/old notes.txt", "notes",
                                    "readme.txt"}));
}

// A search that takes every name reads sizes and dates in the walk, the
// others per find: both give the same rows, a link as the file it points
// to, a broken link as no find.
TEST_F(FileSearchTest, EveryNameAndAPatternGiveTheSameSizesAndDates) {
  ASSERT_TRUE(QFile::link(root + "/A/notes.txt", root + "/A/link notes.txt"));
  ASSERT_TRUE(QFile::link(root + "/A/nothing", root + "/A/gone notes.txt"));
  const QDateTime older(QDate(2001, 2, 3), QTime(4, 5));
  ASSERT_TRUE(test::makeFile(root + "/B/c notes.txt", 777, older));
  const auto rowsOf = [&](const char *fragment) {
    FileSearchRequest r;
    r.templates = "*.pdf";
    r.fragment = fragment;
    QList<FoundFile> rows;
    search(r, nullptr, &rows);
    QStringList out;
    for (const FoundFile &f : rows)
      if (f.name.contains("notes")) out << QStringLiteral("%1%2 %3 %4").arg(f.folder, f.name).arg(f.size).arg(f.modified);
    return out;
  };
  const QStringList every = rowsOf("*.*");
  EXPECT_EQ(every, rowsOf("*notes*"));
  const QString t = QString::number(when.toSecsSinceEpoch());
  EXPECT_EQ(every, QStringList({root + "/B/b notes.txt 0 " + t,
                                root + "/B/c notes.txt 777 " + QString::number(older.toSecsSinceEpoch()),
                                root + "/A/a notes.pdf 20 " + t, root + "/A/link notes.txt 1234 " + t,
                                root + "/A/notes.txt 1234 " + t, root + "/A/old notes.txt 20 " + t,
                                root + "/notes 1 " + t}));
}

TEST_F(FileSearchTest, DateFilterDropsFilesAndTheCountCountsRowsOnly) {
  ASSERT_TRUE(test::makeFile(root + "/A/new notes.txt", 3, QDateTime(QDate(2025, 1, 2), QTime(9, 0))));
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  r.useDateFilter = true;
  r.dateLimit = 20250101;
  FileSearchOutcome out;
  EXPECT_EQ(search(r, &out), QStringList({"A/new notes.txt"}));
  EXPECT_EQ(out.rowsFound, 1);
  r.dateBefore = true;
  EXPECT_EQ(search(r, &out).size(), 4);
  EXPECT_EQ(out.rowsFound, 4);
}

TEST_F(FileSearchTest, NamesOutsideTheCodePageAreReportedNotListed) {
  ASSERT_TRUE(test::makeFile(root + QString::fromUtf8("/A/\xce\xb1 notes.txt"), 1, when));     // Greek alpha
  ASSERT_TRUE(test::makeFile(root + QString::fromUtf8("/A/caf\xc3\xa9 notes.txt"), 1, when));  // é: Windows-1252
  ASSERT_TRUE(test::makeFile(root + "/A/why? notes.txt", 1, when));                             // a real "?"
  ASSERT_TRUE(test::makeFile(root + QString::fromUtf8("/\xe2\x82\xac\xe4\xb8\xad/x notes.txt"), 1, when));
  // A name that is no valid UTF-8.
  const int fd = ::open(QFile::encodeName(root + "/B").constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(test::makeFileAt(fd, QByteArray("bad\xff notes.txt")));
  ::close(fd);
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  FileSearchOutcome out;
  const QStringList rows = search(r, &out);
  EXPECT_TRUE(rows.contains(QString::fromUtf8("A/caf\xc3\xa9 notes.txt")));
  EXPECT_TRUE(rows.contains("A/why? notes.txt"));
  EXPECT_EQ(out.rowsFound, rows.size());
  ASSERT_EQ(out.unicodeNames.size(), 3) << out.unicodeNames.join(" | ").toStdString();
  EXPECT_TRUE(out.unicodeNames.contains(root + QString::fromUtf8("/A/\xce\xb1 notes.txt")));
  EXPECT_TRUE(out.unicodeNames.contains(root + QString::fromUtf8("/\xe2\x82\xac\xe4\xb8\xad/x notes.txt")));
  EXPECT_TRUE(out.unicodeNames.filter("/B/bad").size() == 1);
  // The temporary folder's own clean-up cannot name that file.
  test::removeTree(root);
}

// A name that is no valid text is named only when it fits the search as
// far as it can be read; a folder of such a name always, as its files went
// unsearched.
TEST_F(FileSearchTest, NamesThatAreNoTextAreNamedOnlyWhenTheyFitTheSearch) {
  const int fd = ::open(QFile::encodeName(root + "/B").constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(test::makeFileAt(fd, QByteArray("bad\xff notes.txt")));
  ASSERT_TRUE(test::makeFileAt(fd, QByteArray("bad\xff letter.txt")));
  ASSERT_TRUE(test::makeFileAt(fd, QByteArray("bad\xff notes.pdf")));
  ASSERT_EQ(::mkdirat(fd, "dir\xfe", 0755), 0);
  ::close(fd);
  const struct {
    const char *templates, *fragment;
    qint64 writtenBefore;  // the date filter's limit, 0 for none
    QStringList named;  // the names after "/B/bad\xff", or the folder
  } cases[] = {
      {"*.txt", "notes", 0, {" notes.txt", "dir"}},
      {"*.*", "letter", 0, {" letter.txt", "dir"}},
      {"*.txt", "zebra", 0, {"dir"}},
      {"*.pdf", "*.*", 0, {" notes.txt", " letter.txt", " notes.pdf", "dir"}},
      // Written today, they do not pass a filter for files before 2024.
      {"*.txt", "notes", 20240101, {"dir"}},
      {"*.txt", "notes", 99991231, {" notes.txt", "dir"}},
  };
  for (const auto &c : cases) {
    FileSearchRequest r;
    r.templates = QString::fromLatin1(c.templates);
    r.fragment = QString::fromLatin1(c.fragment);
    r.useDateFilter = c.writtenBefore != 0;
    r.dateBefore = true;
    r.dateLimit = c.writtenBefore;
    FileSearchOutcome out;
    search(r, &out);
    QStringList named;
    for (const QString &path : out.unicodeNames) {
      const QString name = path.mid(path.lastIndexOf('/') + 1);
      named << (name.startsWith("dir") ? QStringLiteral("dir") : name.mid(4));
    }
    std::sort(named.begin(), named.end());
    QStringList expected = c.named;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected) << c.templates << " | " << c.fragment;
  }
  test::removeTree(root);
}

// The kernel's folders (a process's tasks, descriptors, namespaces) are no
// folders of a drive: reached below the start folder, here through a link,
// they are not entered (nor the links they hold to the whole file system).
TEST_F(FileSearchTest, TheKernelsFoldersBelowTheStartAreNotEntered) {
  ASSERT_EQ(::symlink("/proc/self", QFile::encodeName(root + "/kernel").constData()), 0);
  FileSearchRequest r;
  r.templates = "*.*";
  r.fragment = "status";
  FileSearchOutcome out;
  EXPECT_EQ(search(r, &out), QStringList());
  EXPECT_TRUE(out.unreadableFolders.isEmpty());
  r.fragment = "notes";
  EXPECT_FALSE(search(r).isEmpty()) << "the drive's folders are walked";
}

TEST_F(FileSearchTest, UnreadableFolderIsSkippedAloneAndNamed) {
  // A folder deeper than the system opens stands for any folder that cannot
  // be read: its siblings and its parent's files are still listed.
  QString deepest;
  const int fd = test::makeDeepChain(root + "/A", 4200, &deepest);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(test::makeFileAt(fd, "deep notes.txt"));
  ::close(fd);
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  FileSearchOutcome out;
  const QStringList rows = search(r, &out);
  test::removeTree(root + "/A/" + QString(200, 'd'));
  EXPECT_EQ(rows, QStringList({"B/b notes.txt", "A/notes.txt", "A/old notes.txt", "notes"}));
  ASSERT_EQ(out.unreadableFolders.size(), 1);
  EXPECT_TRUE(out.unreadableFolders[0].startsWith(root + "/A/ddd"));
}

// A folder removed, or replaced by a file, after its parent was listed is
// passed over in silence; a start folder that is gone is still named.
TEST_F(FileSearchTest, AFolderRemovedDuringTheWalkIsNoUnreadableFolder) {
  ASSERT_TRUE(test::makeFile(root + "/C/c notes.txt", 1, when));
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  FileSearchOutcome out;
  // C, then B, then A: while B is visited, A goes.
  const QStringList rows = search(r, &out, nullptr, [&](FileSearch &, const QString &folder) {
    if (!folder.endsWith("/B")) return;
    QDir(root + "/A").removeRecursively();
  });
  EXPECT_EQ(rows, QStringList({"C/c notes.txt", "B/b notes.txt", "notes"}));
  EXPECT_TRUE(out.unreadableFolders.isEmpty()) << out.unreadableFolders.join(", ").toStdString();
  r.startFolder = root + "/gone";
  search(r, &out);
  EXPECT_EQ(out.unreadableFolders, QStringList({root + "/gone"}));
}

TEST_F(FileSearchTest, PathsTooLongToOpenAreNamed) {
  QString deepest;
  // The folder itself opens; a long name in it does not, a short one does.
  const int fd = test::makeDeepChain(root + "/A", 3850, &deepest);
  ASSERT_GE(fd, 0);
  const QByteArray longName = QByteArray(243, 'n') + " notes.txt";
  ASSERT_TRUE(test::makeFileAt(fd, longName));
  ASSERT_TRUE(test::makeFileAt(fd, "s notes.txt"));
  ::close(fd);
  ASSERT_TRUE(pathTooLong(deepest + "/" + QString::fromLatin1(longName)));
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  FileSearchOutcome out;
  const QStringList rows = search(r, &out);
  test::removeTree(root + "/A/" + QString(200, 'd'));
  EXPECT_EQ(out.longNames, QStringList({deepest + "/" + QString::fromLatin1(longName)}));
  EXPECT_EQ(rows.filter("s notes.txt").size(), 1);
}

TEST_F(FileSearchTest, FolderLinksAreNotEnteredTwice) {
  ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/B/up").constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(root + "/A").constData(), QFile::encodeName(root + "/B/toA").constData()), 0);
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  const QStringList rows = search(r);
  EXPECT_EQ(rows.filter("notes.txt").size(), 3);
  EXPECT_EQ(rows.filter("old notes").size(), 1);
}

TEST_F(FileSearchTest, StopEndsTheEnteredFolderAndItsParentWhileFoldersAboveStillList) {
  ASSERT_TRUE(test::makeFile(root + "/A/A1/a1 notes.txt", 1, when));
  ASSERT_TRUE(test::makeFile(root + "/A/A2/a2 notes.txt", 1, when));
  FileSearchRequest r;
  r.templates = "*.txt";
  r.fragment = "notes";
  FileSearchOutcome out;
  // Pressed while A2's files are listed: A1 is the next folder entered, so
  // A1 and A add nothing, and the start folder still adds its own.
  const QStringList rows = search(r, &out, nullptr, [](FileSearch &s, const QString &folder) {
    if (folder.endsWith("/A2")) s.stop();
  });
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(rows, QStringList({"B/b notes.txt", "A/A2/a2 notes.txt", "notes"}));
}

TEST_F(FileSearchTest, StopBeforeTheFirstFolderListsNothing) {
  FileSearchRequest r;
  r.startFolder = root;
  r.templates = "*.*";
  r.fragment = "*.*";
  FileSearch s(r);
  s.stop();
  int batches = 0;
  const FileSearchOutcome out = s.run([&](QList<FoundFile> &&) { ++batches; });
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(batches, 0);
  EXPECT_EQ(out.rowsFound, 0);
}

TEST_F(FileSearchTest, AStartFolderThatIsGoneIsNamed) {
  FileSearchRequest r;
  r.startFolder = path("gone");
  r.fragment = "x";
  FileSearchOutcome out;
  EXPECT_TRUE(search(r, &out).isEmpty());
  EXPECT_EQ(out.unreadableFolders, QStringList({path("gone")}));
}

TEST_F(FileSearchTest, RowsComeInBatchesInTheirOrder) {
  for (int i = 0; i < 2 * FileSearch::kBatchRows + 5; ++i)
    ASSERT_TRUE(test::makeFile(root + QString("/C/f%1.txt").arg(i, 5, 10, QChar('0')), 1, when));
  FileSearchRequest r;
  r.startFolder = root + "/C";
  r.templates = "*.txt";
  r.fragment = "";
  FileSearch s(r);
  QStringList names;
  int batches = 0;
  s.run([&](QList<FoundFile> &&batch) {
    ++batches;
    for (const FoundFile &f : batch) names << f.name;
  });
  EXPECT_EQ(names.size(), 2 * FileSearch::kBatchRows + 5);
  EXPECT_EQ(names.first(), "f00000.txt");
  EXPECT_EQ(names.last(), QString("f%1.txt").arg(2 * FileSearch::kBatchRows + 4, 5, 10, QChar('0')));
  EXPECT_GE(batches, 1);
}

// The batches reach a receiver the same whether it takes each list away,
// moves the rows out of it or only reads it: the room the walk keeps for
// the next batch never holds rows handed over before.
TEST_F(FileSearchTest, EveryKindOfReceiverGetsEachRowOnce) {
  constexpr int kFiles = 2 * FileSearch::kBatchRows + 5;
  for (int i = 0; i < kFiles; ++i)
    ASSERT_TRUE(test::makeFile(root + QString("/C/f%1.txt").arg(i, 5, 10, QChar('0')), i % 7, when));
  FileSearchRequest r;
  r.startFolder = root + "/C";
  r.fragment = "*.*";
  QStringList expected;
  for (int i = 0; i < kFiles; ++i) expected << QString("f%1.txt %2").arg(i, 5, 10, QChar('0')).arg(i % 7);
  enum class Receiver { Takes, MovesOut, Reads };
  for (const Receiver how : {Receiver::Takes, Receiver::MovesOut, Receiver::Reads}) {
    FileSearch s(r);
    QStringList seen;
    s.run([&](QList<FoundFile> &&batch) {
      QList<FoundFile> taken;
      if (how == Receiver::Takes) taken = std::move(batch);
      if (how == Receiver::MovesOut) {
        for (FoundFile &f : batch) taken.push_back(std::move(f));
        batch.clear();
      }
      for (const FoundFile &f : how == Receiver::Reads ? batch : taken) seen << f.name + " " + QString::number(f.size);
    });
    EXPECT_EQ(seen, expected) << int(how);
  }
}

}  // namespace
}  // namespace vh::hunter
