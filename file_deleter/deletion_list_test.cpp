#include "file_deleter/deletion_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>
#include <QFile>

#include "common/testing/program_folder_fixture.h"

namespace vh::eraser {
namespace {

class DeletionListTest : public vh::test::ProgramFolderTest {
 protected:
  QString file(const QString &name, const QByteArray &bytes = "abc") { return writeFile(name, bytes); }
};

TEST(DeletionListRules, DateColumnReadsDayFirstAndRefusesWhatIsNoDate) {
  const struct {
    const char *info, *date;
  } cases[] = {
      {"Date: 12.03.2015 10:00:00; Size : 1,024", "2015-03-12"},
      {"Date: 12/03/2015 10:00:00; Size: 1024", "2015-03-12"},
      {"Date: 1/2/2019 9:00:00; Size: 5", "2019-02-01"},
      {"Date: 2015-03-12 10:00; Size: 5", "2015-03-12"},
      {"Date: 20150312 10:00; Size: 5", ""},
      {"Date: ab/cd/efgh; Size: 5", ""},
      {"Date: 12/2015; Size: 5", ""},
      {"Date: ; Size: 5", ""},
      {"no date here", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(dateColumnOf(QString::fromUtf8(c.info)), QString::fromUtf8(c.date)) << c.info;
}

TEST(DeletionListRules, SizeColumnIsPaddedAndSortsByNumber) {
  EXPECT_EQ(sizeColumnOf(QStringLiteral("Date: 12.03.2015 10:00:00; Size : 1,024")), QStringLiteral("000001024"));
  EXPECT_EQ(sizeColumnOf(QStringLiteral("Date: 12.03.2015 10:00:00; Size: 7")), QStringLiteral("000000007"));
  // An empty file has no size text at all.
  EXPECT_EQ(sizeColumnOf(QStringLiteral("Date: 12.03.2015 10:00:00; Size : ")), QString());
  EXPECT_EQ(sizeColumnOf(QStringLiteral("Date: 12.03.2015; Size: many")), QString());
  // A gigabyte file is wider than nine digits and must still sort above a small one.
  const QString big = sizeColumnOf(QStringLiteral("Date: 1.1.2020 1:00; Size : 12,345,678,901"));
  const QString small = sizeColumnOf(QStringLiteral("Date: 1.1.2020 1:00; Size : 900,000,000"));
  EXPECT_EQ(big, QStringLiteral("12345678901"));
  EXPECT_GT(sizeColumnValue(big), sizeColumnValue(small));
  EXPECT_LT(big, small) << "as text the large size sorts first, which is why the column sorts by number";
}

TEST_F(DeletionListTest, OnlyExistingRegularFilesNamedLiterallyAreFound) {
  const QString plain = file(QStringLiteral("a.txt"));
  const QString hidden = file(QStringLiteral(".hidden"));
  QDir().mkpath(path(QStringLiteral("folder")));
  const QString star = file(QStringLiteral("b.txt"));
  QFile::link(plain, path(QStringLiteral("link.txt")));
  QFile::link(path(QStringLiteral("folder")), path(QStringLiteral("dirlink")));
  EXPECT_TRUE(namesExistingFile(plain));
  EXPECT_TRUE(namesExistingFile(path(QStringLiteral("link.txt"))));
  EXPECT_FALSE(namesExistingFile(hidden));
  EXPECT_FALSE(namesExistingFile(path(QStringLiteral("folder"))));
  EXPECT_FALSE(namesExistingFile(path(QStringLiteral("dirlink"))));
  EXPECT_FALSE(namesExistingFile(path(QStringLiteral("*.txt"))));
  EXPECT_FALSE(namesExistingFile(QStringLiteral("a.txt"))) << "a relative name names nothing";
  EXPECT_FALSE(namesExistingFile(QString()));
  EXPECT_FALSE(namesExistingFile(plain + QChar(0)));
  Q_UNUSED(star);
}

TEST_F(DeletionListTest, WindowsFormPathsMapThroughTheDriveTable) {
  QList<Drive> drives = fakeDrives(QStringLiteral("CG"), QStringLiteral("drive"));
  setDriveTableOverride(drives);
  const QString f = file(QStringLiteral("driveG/Docs/a.txt"));
  EXPECT_EQ(nativePathOf(QStringLiteral("G:\\Docs\\a.txt")), f);
  EXPECT_TRUE(namesExistingFile(QStringLiteral("G:\\Docs\\a.txt")));
  EXPECT_FALSE(namesExistingFile(QStringLiteral("Q:\\Docs\\a.txt")));
  // A native name keeps a backslash as a character of the name.
  EXPECT_EQ(nativePathOf(QStringLiteral("/tmp/a\\b.txt")), QStringLiteral("/tmp/a\\b.txt"));
}

// A list saved under a name that holds a line break names itself on one
// comment line, so the rest of the name never reads back as an entry.
TEST_F(DeletionListTest, AListNamedWithALineBreakReadsBackWithItsEntriesAlone) {
  const QString a = file(QStringLiteral("a.txt"), "12345");
  for (const char *name : {"x\ny.lst", "x\r\ny.lst", "x\ry.lst"}) {
    SCOPED_TRACE(name);
    const QByteArray bytes = serializeListFile({entryFromDisk(a)}, path(QString::fromLatin1(name)));
    const QList<Entry> back = parseListFile(bytes);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].path, a);
  }
}

TEST_F(DeletionListTest, ListFileIsWrittenInItsLayoutAndReadsBack) {
  const QString a = file(QStringLiteral("a.txt"), "12345");
  const QString b = file(QStringLiteral("b.txt"), "");
  QList<Entry> list = {entryFromDisk(a), {kPlaceholder, {}, {}, {}, false, false}, entryFromDisk(b)};
  list[0].checked = true;
  const QString listPath = path(QStringLiteral("x.lst"));
  const QByteArray bytes = serializeListFile(list, listPath);
  const QByteArray expected = "; \r\n; Item No.: 1\r\n; \r\n" + a.toUtf8() + "\r\n" + list[0].info.toUtf8() +
                              "\r\n; \r\n; Item No.: 3\r\n; \r\n" + b.toUtf8() + "\r\n" + list[2].info.toUtf8() +
                              "\r\n; \r\n; End of file :  " + listPath.toUtf8() + "\r\n; \r\n";
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(list[2].info.endsWith(QStringLiteral("; Size : "))) << list[2].info.toStdString();
  EXPECT_EQ(list[2].size, QString());

  const QList<Entry> back = parseListFile(bytes);
  ASSERT_EQ(back.size(), 2);
  for (int i : {0, 1}) {
    const Entry &want = list[i == 0 ? 0 : 2];
    EXPECT_EQ(back[i].path, want.path);
    EXPECT_EQ(back[i].info, want.info);
    EXPECT_EQ(back[i].date, want.date);
    EXPECT_EQ(back[i].size, want.size);
    EXPECT_TRUE(back[i].found);
    EXPECT_FALSE(back[i].checked) << "check marks are not stored";
  }
}

TEST_F(DeletionListTest, EveryBarePathOfAListBecomesAnEntry) {
  const QString a = file(QStringLiteral("a.txt"), "1");
  const QString b = file(QStringLiteral("b.txt"), "22");
  const QString c = path(QStringLiteral("missing.txt"));
  const QList<Entry> read = parseListFile((a + "\r\n" + b + "\n\n" + c + "\r\n").toUtf8());
  ASSERT_EQ(read.size(), 3);
  EXPECT_EQ(read[0].path, a);
  EXPECT_EQ(read[1].path, b);
  EXPECT_EQ(read[2].path, c);
  EXPECT_TRUE(read[1].info.startsWith(QStringLiteral("Date: ")));
  EXPECT_TRUE(read[1].info.endsWith(QStringLiteral("; Size: 2")));
  EXPECT_EQ(read[1].size, QStringLiteral("000000002"));
  EXPECT_TRUE(read[0].found);
  EXPECT_FALSE(read[2].found);
  EXPECT_EQ(read[2].info, QString());
}

TEST_F(DeletionListTest, AnEntrySavedWithoutInfoDoesNotSwallowTheNextPath) {
  const QString a = file(QStringLiteral("a.txt"));
  const QString b = file(QStringLiteral("b.txt"));
  QList<Entry> list = {{a, {}, {}, {}, true, false}, entryFromDisk(b)};
  const QList<Entry> back = parseListFile(serializeListFile(list, path(QStringLiteral("x.lst"))));
  ASSERT_EQ(back.size(), 2);
  EXPECT_EQ(back[0].path, a);
  EXPECT_EQ(back[1].path, b);
  EXPECT_EQ(back[1].info, list[1].info);
}

TEST_F(DeletionListTest, BadListFilesGiveNoCheckedEntryAndNoCrash) {
  QByteArray binary;
  for (int i = 0; i < 4096; ++i) binary += char(i * 7 % 256);
  const QByteArray longLine(1 << 20, 'x');
  for (const QByteArray &bytes : {binary, longLine, QByteArray("\xff\xfe/t\xe9st\r\nDate: 99.99.99999\r\n"),
                                  QByteArray("; only comments\r\n;\r\n")}) {
    for (const Entry &e : parseListFile(bytes)) {
      EXPECT_FALSE(e.checked);
      EXPECT_FALSE(e.found);
    }
  }
}

TEST_F(DeletionListTest, ClipboardWindowKeepsOnlyLinesNamingFiles) {
  const QString a = file(QStringLiteral("a.txt"));
  const QString b = file(QStringLiteral("c;d.txt"));
  QDir().mkpath(path(QStringLiteral("sub")));
  const QString text = a + "\r\n" + path(QStringLiteral("none.txt")) + "\r\n" + path(QStringLiteral("sub")) + "\r\n" +
                       path(QStringLiteral("*.txt")) + "\r\na.txt\r\n" + QStringLiteral("a.txt | ") + folder() +
                       "\r\n" + b;  // the last line has no line break
  const KeptLines kept = keepExistingFileLines(text);
  EXPECT_TRUE(kept.any);
  EXPECT_EQ(kept.text, a + "\r\n" + QStringLiteral("a.txt | ") + folder() + "\r\n" + b + "\r\n");
  EXPECT_FALSE(keepExistingFileLines(QStringLiteral("\x01\x02 binary \r\n")).any);
}

TEST_F(DeletionListTest, LinesEndAtLineFeedsAndFileAddressesStandForTheirFiles) {
  const QString a = file(QStringLiteral("a.txt"));
  const QString b = file(QStringLiteral("b c.txt"));
  // Two paths as text from this system, and as addresses from a file
  // manager's copy.
  const KeptLines plain = keepExistingFileLines(a + "\n" + b + "\n");
  EXPECT_EQ(plain.text, a + "\r\n" + b + "\r\n");
  const KeptLines addresses = keepExistingFileLines(QUrl::fromLocalFile(a).toString() + "\r\n" +
                                                    QUrl::fromLocalFile(b).toString(QUrl::FullyEncoded));
  EXPECT_EQ(addresses.text, a + "\r\n" + b + "\r\n");
}

TEST(DeletionListFile, ABinaryFileIsNoListAndLinesOfBlanksNameNothing) {
  QByteArray binary("PK\x03\x04\x14\x00\x06\x00", 8);
  EXPECT_FALSE(looksLikeListFile(binary));
  EXPECT_FALSE(looksLikeListFile(QByteArray("/a.txt\r\n\x01\x02", 10)));
  EXPECT_TRUE(looksLikeListFile("; \r\n; Item No.: 1\r\n/a.txt\r\nDate: 01/02/2024; Size : 3\r\n\x1a"));
  EXPECT_TRUE(looksLikeListFile("/t\xe9st\tx\n"));
  const QList<Entry> read = parseListFile("   \r\n\t\r\n/a.txt\r\n");
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0].path, "/a.txt");
}

TEST(DeletionListClipboard, NamesAreCutAtLineEndsAndKeepTheirSemicolons) {
  const QStringList paths = clipboardPaths(QStringLiteral(
      "/Docs/a;b.txt\r\n\r\n   \r\na.txt | /Work/\nb.txt   |   /Work\n /lead blank.txt\r\n/last.txt"));
  EXPECT_EQ(paths, QStringList({QStringLiteral("/Docs/a;b.txt"), QStringLiteral("/Work/a.txt"),
                                QStringLiteral("/Work/b.txt"), QStringLiteral(" /lead blank.txt"),
                                QStringLiteral("/last.txt")}));
  EXPECT_EQ(clipboardPaths(QStringLiteral("a.txt | C:\\Work\\")), QStringList{QStringLiteral("C:\\Work\\a.txt")});
  EXPECT_TRUE(clipboardPaths(QStringLiteral("| \r\n  |  \r\n")).isEmpty()) << "a bar alone names nothing";
}

// A name holding a bar is a file of its own where it exists; only a line
// that names no file as it stands is read as "name | folder".
TEST_F(DeletionListTest, ANameHoldingABarIsTakenAsItStands) {
  const QString bar = file(QStringLiteral("AC|DC.mp3"));
  const QString spaced = file(QStringLiteral("a | b.txt"));
  const QString a = file(QStringLiteral("a.txt"));
  struct Case {
    QString line, kept, path;
  } cases[] = {
      {bar, bar, bar},
      {spaced, spaced, spaced},
      {QStringLiteral("a.txt | ") + folder(), QStringLiteral("a.txt | ") + folder(), a},
      {path(QStringLiteral("none|x.txt")), QString(), QString()},
  };
  for (const Case &c : cases) {
    const KeptLines kept = keepExistingFileLines(c.line + "\r\n");
    EXPECT_EQ(kept.text, c.kept.isEmpty() ? QString() : c.kept + "\r\n") << c.line.toStdString();
    if (!c.path.isEmpty()) {
      EXPECT_EQ(clipboardPaths(c.line), QStringList{c.path}) << c.line.toStdString();
    }
  }
}

// An address whose name holds an unencoded "#" or "?" never stands for the
// file its name is cut short to.
TEST_F(DeletionListTest, AnAddressWithAFragmentNamesNoShorterFile) {
  const QString a = file(QStringLiteral("a"));
  const QString hash = file(QStringLiteral("a#1.txt"));
  const QString prefix = QStringLiteral("file://") + folder();
  const QString slash = folder().endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
  struct Case {
    QString line, kept;
  } cases[] = {
      {prefix + slash + "a#1.txt", QString()},
      {prefix + slash + "a?x=1", QString()},
      {QUrl::fromLocalFile(hash).toString(QUrl::FullyEncoded), hash},
      {QUrl::fromLocalFile(a).toString(), a},
  };
  for (const Case &c : cases) {
    const KeptLines kept = keepExistingFileLines(c.line + "\r\n");
    EXPECT_EQ(kept.text, c.kept.isEmpty() ? QString() : c.kept + "\r\n") << c.line.toStdString();
  }
}

// What the list file gives back decides what may be written: every list the
// check lets through reads back with the same paths, and every list it
// refuses would not.
TEST(DeletionListFile, OnlyListsThatReadBackAsTheyStandAreWritten) {
  const auto entry = [](const QString &path, const QString &info) {
    Entry e;
    e.path = path;
    e.info = info;
    return e;
  };
  const QString info = QStringLiteral("Date: 01/02/2020 10:00:00; Size : 5");
  struct Case {
    const char *name;
    QList<Entry> entries;
    bool writable;
  };
  const Case cases[] = {
      {"plain paths with info", {entry("/a/x.txt", info), entry("/a/y.txt", info)}, true},
      {"a path of blanks kept inside", {entry("/a/my  file.txt ", info)}, true},
      {"a placeholder is left out", {entry(kPlaceholder, QString()), entry("/a/Date: y.txt", info)}, true},
      {"Date: after an entry with info", {entry("/a/x.txt", info), entry("/a/Date: y.txt", info)}, true},
      {"an empty path", {entry(QString(), info), entry("/a/y.txt", info)}, false},
      {"a path of blanks", {entry(QStringLiteral("   "), info)}, false},
      {"a path read as a comment", {entry("; notes.txt", info)}, false},
      {"a path holding a line break", {entry("/a/x\ny.txt", info)}, false},
      {"Date: after an entry without info", {entry("/a/x.txt", QString()), entry("/a/Date: y.txt", info)}, false},
  };
  for (const Case &c : cases) {
    const QString problem = listFileProblem(c.entries);
    EXPECT_EQ(problem.isEmpty(), c.writable) << c.name << ": " << problem.toStdString();
    QStringList written, back;
    for (const Entry &e : c.entries)
      if (e.path != kPlaceholder) written << e.path;
    for (const Entry &e : parseListFile(serializeListFile(c.entries, QStringLiteral("/l.lst")))) back << e.path;
    EXPECT_EQ(back == written, c.writable) << c.name;
  }
}

}  // namespace
}  // namespace vh::eraser
