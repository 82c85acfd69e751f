#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/test_write_limit.h"

namespace vh {
namespace {

TEST(ListFile, SplitsAtEveryKindOfLineEnd) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"lone LF", "a\nb\n", {"a", "b"}},
      {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"last line without end", "a\r\nb", {"a", "b"}},
      {"empty lines kept", "\r\na\r\n\r\n", {"", "a", ""}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"empty file", "", {}},
  };
  for (const Case &c : cases) EXPECT_EQ(splitListLines(c.bytes), c.lines) << c.name;
}

TEST(ListFile, EveryLineIsWrittenAndReadAsTheLineCodecDoesIt) {
  // Lines of ASCII take a shorter way than the rest: both must give what
  // the codec of one line gives, byte for byte.
  const QStringList lines = {QString(),
                             QStringLiteral("plain ASCII \x7f~"),
                             QStringLiteral("caf\u00e9"),
                             QStringLiteral("\u20ac and \u0152"),
                             QStringLiteral("\u00c3\u00a9"),  // its Windows-1252 bytes are UTF-8 of another text
                             QStringLiteral("\u0080 C1"),
                             QStringLiteral("\u03a9 \u0416"),
                             QString::fromUtf16(u"\U0001F600 x"),
                             QString(QChar(0xFEFF)) + QStringLiteral("x"),
                             QStringLiteral("tab\there"),
                             QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz0123456789\u00ff")};
  QByteArray expected;
  for (const QString &line : lines) expected += encodeFileLine(line) + "\r\n";
  EXPECT_EQ(joinListLines(lines), expected);
  QStringList decoded;
  forEachListLine(expected, [&](QByteArrayView raw) {
    decoded << decodeFileLine(raw.toByteArray());
    return true;
  });
  EXPECT_EQ(splitListLines(expected), decoded);
  EXPECT_EQ(decoded, lines);
  // Raw bytes that are neither pure ASCII nor UTF-8 read as Windows-1252.
  EXPECT_EQ(splitListLines("a\x80\r\n\xff\xfe"), (QStringList{QStringLiteral("a\u20ac"), QStringLiteral("\u00ff\u00fe")}));
}

// The bytes of a save, each line as it lands after the ones before it: a
// line of ASCII as it stands, Windows-1252 where it holds the text, UTF-8
// where it cannot, or where its Windows-1252 bytes would read back as UTF-8
// of another text.  No lines: the bytes of an empty file, never the null
// array a refused save gives.
TEST(ListFile, JoinedLinesAreTheBytesOfEachLineAfterTheOnesBefore) {
  struct Case {
    const char *name;
    QStringList lines;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"no lines", {}, ""},
      {"an empty line", {QString()}, "\r\n"},
      {"ASCII", {QStringLiteral("a b"), QStringLiteral("\x7f~")}, "a b\r\n\x7f~\r\n"},
      {"Windows-1252 after ASCII", {QStringLiteral("x"), QStringLiteral("caf\u00e9 \u20ac")}, "x\r\ncaf\xe9 \x80\r\n"},
      {"UTF-8 between ASCII", {QStringLiteral("a"), QStringLiteral("\u03a9"), QStringLiteral("b")},
       "a\r\n\xce\xa9\r\nb\r\n"},
      {"Windows-1252 that reads as UTF-8", {QStringLiteral("\u00c3\u00a9")}, "\xc3\x83\xc2\xa9\r\n"},
      {"a leading byte-order mark", {QStringLiteral("\ufeffx")}, "\xef\xbb\xbf\xef\xbb\xbfx\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray joined = joinListLines(c.lines);
    EXPECT_EQ(joined, c.bytes);
    EXPECT_FALSE(joined.isNull());
    EXPECT_EQ(splitListLines(joined), c.lines);
  }
}

// One line put after others: the bytes before it stay, and a CR or LF in
// it, which would end it early, is told whatever else it holds.
TEST(ListFile, ALineAppendedKeepsWhatCameBeforeAndTellsALineBreak) {
  const struct {
    const char *name;
    QString text;
    bool breaks;
  } cases[] = {
      {"ASCII", QStringLiteral("plain"), false},
      {"ASCII with a CR", QStringLiteral("a\rb"), true},
      {"Windows-1252 with an LF", QStringLiteral("caf\u00e9\n"), true},
      {"UTF-8", QStringLiteral("\u0416"), false},
      {"empty", QString(), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray out("before\r\n");
    EXPECT_EQ(appendFileLine(out, c.text), c.breaks);
    EXPECT_EQ(out, "before\r\n" + encodeFileLine(c.text));
  }
}

TEST(ListFile, OptionsLeaveOutCommentsAndEmptyLinesAndStopAtTheLimit) {
  const QByteArray bytes = "; head\r\none\r\n\r\n  ; not a comment\r\n#two\r\nthree\r\n";
  struct Case {
    const char *name;
    ListFileOptions options;
    QStringList lines;
  };
  ListFileOptions comments;
  comments.skipComments = true;
  ListFileOptions hash = comments;
  hash.commentIndicator = QStringLiteral("#");
  ListFileOptions both = comments;
  both.dropEmptyLines = true;
  ListFileOptions limited = both;
  limited.maxLines = 2;
  ListFileOptions limitOnly;
  limitOnly.maxLines = 3;
  const Case cases[] = {
      {"none", {}, {"; head", "one", "", "  ; not a comment", "#two", "three"}},
      {"comments", comments, {"one", "", "  ; not a comment", "#two", "three"}},
      {"other indicator", hash, {"; head", "one", "", "  ; not a comment", "three"}},
      {"comments and empty", both, {"one", "  ; not a comment", "#two", "three"}},
      {"limit counts lines taken", limited, {"one", "  ; not a comment"}},
      {"limit alone", limitOnly, {"; head", "one", ""}},
  };
  for (const Case &c : cases) EXPECT_EQ(splitListLines(bytes, c.options), c.lines) << c.name;
}

TEST(ListFile, TheFirstEntryThatCannotStandIsNamedWithItsProblem) {
  const struct {
    QStringList entries;
    QString problem;
  } cases[] = {
      {{QStringLiteral("a"), QStringLiteral("b c")}, QString()},
      {{}, QString()},
      {{QStringLiteral("a"), QStringLiteral("  "), QStringLiteral(";x")},
       QStringLiteral("An entry of the list is empty.\r\n  ")},
      {{QStringLiteral(";x"), QString()},
       QStringLiteral("An entry cannot begin with \";\": the list file would read it as a comment.\r\n;x")},
      {{QStringLiteral("a\nb")},
       QStringLiteral("An entry cannot hold a line break: the list file would read it as two lines.\r\na\nb")},
  };
  for (const auto &c : cases) EXPECT_EQ(listEntriesProblem(c.entries), c.problem) << c.entries.join('|').toStdString();
  EXPECT_EQ(filledListEntryProblem(QString()), QStringLiteral("An entry of the list is empty."));
  EXPECT_TRUE(filledListEntryProblem(QStringLiteral(" a ")).isEmpty());
}

TEST(ListFile, LinesAreWindows1252UnlessTheyAreUtf8) {
  // "caf\xe9 \x80" is Windows-1252 (not valid UTF-8); the second line is UTF-8.
  const QByteArray bytes = "caf\xe9 \x80\r\n\xce\xa9 \xc4\x89\r\n";
  EXPECT_EQ(splitListLines(bytes), QStringList({QStringLiteral("caf\u00e9 \u20ac"), QStringLiteral("\u03a9 \u0109")}));
}

class ListFileOnDisk : public test::ProgramFolderTest {};

TEST_F(ListFileOnDisk, WritesCrLfAfterEveryLineAndReadsItBack) {
  const QStringList lines = {QStringLiteral("C:\\Texts\\caf\u00e9.txt"), QString(), QStringLiteral("/home/\u0416\u0443\u043a/list.lst"),
                             QStringLiteral("; comment")};
  const QString p = path(QStringLiteral("Favourites.lst"));
  QString error;
  ASSERT_TRUE(writeListFile(p, lines, &error)) << error.toStdString();
  const QByteArray bytes = readFile(p);
  EXPECT_TRUE(bytes.startsWith("C:\\Texts\\caf\xe9.txt\r\n\r\n/home/"));
  EXPECT_TRUE(bytes.endsWith("list.lst\r\n; comment\r\n"));
  const ListFileContents back = readListFile(p);
  EXPECT_EQ(back.status, ListFileStatus::Ok);
  EXPECT_EQ(back.lines, lines);
}

TEST_F(ListFileOnDisk, EveryEncodingAndLineEndNamesTheSameItems) {
  const QStringList names = {QStringLiteral("/home/u/Bericht M\u00fcller.txt"), QStringLiteral("/home/u/\u041e\u0442\u0447\u0451\u0442.txt"),
                             QStringLiteral("  two  blanks .lst")};
  const auto wide = [&](QByteArray b, int width, bool little, const QString &lineEnd) -> QByteArray {
    for (const QString &n : names) {
      const QString line = n + lineEnd;
      for (const QChar c : line)
        for (int i = 0; i < width; ++i) {
          const int shift = 8 * (little ? i : width - 1 - i);
          b += char(shift < 16 ? (c.unicode() >> shift) & 0xff : 0);
        }
    }
    return b;
  };
  const auto utf16 = [&](bool little, const QString &lineEnd) -> QByteArray {
    return wide(little ? QByteArray("\xff\xfe", 2) : QByteArray("\xfe\xff", 2), 2, little, lineEnd);
  };
  const auto utf32le = [&](const QString &lineEnd) -> QByteArray { return wide(QByteArray("\xff\xfe\0\0", 4), 4, true, lineEnd); };
  const auto utf8 = [&](const QByteArray &mark, const QString &lineEnd) -> QByteArray {
    return mark + (names.join(lineEnd) + lineEnd).toUtf8();
  };
  // Windows-1252 where the line fits, UTF-8 where it does not.
  const QByteArray ansi = "/home/u/Bericht M\xfcller.txt\r" + names[1].toUtf8() + "\r" + names[2].toLatin1() + "\r";
  const struct {
    const char *form;
    QByteArray bytes;
  } cases[] = {
      {"UTF-16 LE, CR LF", utf16(true, QStringLiteral("\r\n"))},
      {"UTF-16 BE, LF", utf16(false, QStringLiteral("\n"))},
      {"UTF-16 LE, CR", utf16(true, QStringLiteral("\r"))},
      {"UTF-32 LE, CR LF", utf32le(QStringLiteral("\r\n"))},
      {"UTF-8 with mark, LF", utf8("\xef\xbb\xbf", QStringLiteral("\n"))},
      {"UTF-8, CR LF", utf8("", QStringLiteral("\r\n"))},
      {"Windows-1252 and UTF-8, CR", ansi},
  };
  for (const auto &c : cases) {
    const QString p = path(QStringLiteral("list.lst"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    const ListFileContents read = readListFile(p);
    EXPECT_TRUE(read.ok()) << c.form;
    EXPECT_EQ(read.lines, names) << c.form;
  }
}

TEST_F(ListFileOnDisk, AWideListCutShortInsideACharacterIsNotReadNorWrittenOver) {
  const QString p = path(QStringLiteral("cut.lst"));
  const QByteArray bytes("\xff\xfe\x61\x00\x0d\x00\x0a\x00\x62", 9);
  QFile f(p);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  const ListFileContents read = readListFile(p);
  EXPECT_EQ(read.status, ListFileStatus::ReadError);
  EXPECT_FALSE(read.error.isEmpty());
  EXPECT_TRUE(read.lines.isEmpty());
  EXPECT_FALSE(writeListFile(p, {QStringLiteral("a")}));
  EXPECT_EQ(readFile(p), bytes);
}

TEST_F(ListFileOnDisk, AnEmptyListIsAnEmptyFile) {
  const QString p = path(QStringLiteral("empty.lst"));
  ASSERT_TRUE(writeListFile(p, {}));
  EXPECT_TRUE(QFileInfo::exists(p));
  EXPECT_EQ(readFile(p), QByteArray());
  const ListFileContents back = readListFile(p);
  EXPECT_TRUE(back.ok());
  EXPECT_TRUE(back.lines.isEmpty());
}

TEST_F(ListFileOnDisk, MissingIsToldApartFromUnreadable) {
  EXPECT_EQ(readListFile(path(QStringLiteral("none.lst"))).status, ListFileStatus::Missing);
  EXPECT_EQ(readListFile(QString()).status, ListFileStatus::Missing);
  QDir(folder()).mkdir(QStringLiteral("folder.lst"));
  const ListFileContents dir = readListFile(path(QStringLiteral("folder.lst")));
  EXPECT_EQ(dir.status, ListFileStatus::ReadError);
  EXPECT_FALSE(dir.error.isEmpty());
  EXPECT_TRUE(dir.lines.isEmpty());
#if defined(Q_OS_UNIX)
  // A device is no list, also where it reads as empty.
  const ListFileContents device = readListFile(QStringLiteral("/dev/null"));
  EXPECT_EQ(device.status, ListFileStatus::ReadError);
  EXPECT_FALSE(device.error.isEmpty());
#endif
}

TEST_F(ListFileOnDisk, ALineBreakInsideAnItemIsRefusedAndTheOldFileStays) {
  const QString p = writeFile(QStringLiteral("list.lst"), "old\r\n");
  QString error;
  EXPECT_FALSE(writeListFile(p, {QStringLiteral("a"), QStringLiteral("b\r\nc")}, &error));
  EXPECT_EQ(error, QStringLiteral("Line 2 holds a line break."));
  EXPECT_EQ(readFile(p), QByteArray("old\r\n"));
  // A lone CR or LF anywhere in any line, ASCII or not, is the first told.
  EXPECT_FALSE(writeListFile(p, {QStringLiteral("caf\u00e9\r"), QStringLiteral("b\nc")}, &error));
  EXPECT_EQ(error, QStringLiteral("Line 1 holds a line break."));
  EXPECT_FALSE(writeListFile(p, {QStringLiteral("a"), QStringLiteral("\u03a9"), QStringLiteral("x\n")}, &error));
  EXPECT_EQ(error, QStringLiteral("Line 3 holds a line break."));
  EXPECT_EQ(readFile(p), QByteArray("old\r\n"));
}

TEST_F(ListFileOnDisk, AListThatCouldNotBeReadIsNotWrittenOverUntilItChanges) {
  const QString p = writeFile(QStringLiteral("binary.lst"), QByteArray("a\0b", 3));
  EXPECT_FALSE(isListFileWithheld(p));
  EXPECT_TRUE(writeListFile(writeFile(QStringLiteral("other.lst"), "x\r\n"), {QStringLiteral("y")}));
  withholdListFile(p);
  QString error;
  EXPECT_FALSE(writeListFile(p, {QStringLiteral("new")}, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("binary.lst")));
  EXPECT_EQ(readFile(p), QByteArray("a\0b", 3));
  // The same file reached by another spelling of its path is withheld too.
  EXPECT_FALSE(writeListFile(folder() + QStringLiteral("/./binary.lst"), {QStringLiteral("new")}));
  // Replaced by someone else, it is a list that may be written again.
  writeFile(QStringLiteral("binary.lst"), "replaced\r\n");
  EXPECT_TRUE(writeListFile(p, {QStringLiteral("new")}));
  EXPECT_EQ(readFile(p), QByteArray("new\r\n"));
}

TEST_F(ListFileOnDisk, AFileStampTellsAFileChangedRemovedOrReplacedByAFolder) {
  const QString p = path(QStringLiteral("stamped.lst"));
  const FileStamp none = fileStampOf(p);
  EXPECT_FALSE(none.exists);
  writeFile(QStringLiteral("stamped.lst"), "a\r\n");
  const FileStamp first = fileStampOf(p);
  EXPECT_TRUE(first.exists);
  EXPECT_NE(first, none);
  EXPECT_EQ(fileStampOf(p), first);
  writeFile(QStringLiteral("stamped.lst"), "ab\r\n");
  EXPECT_NE(fileStampOf(p), first);
  ASSERT_TRUE(QFile::remove(p));
  EXPECT_EQ(fileStampOf(p), none);
  ASSERT_TRUE(QDir().mkpath(p));
  EXPECT_NE(fileStampOf(p), none);
}

TEST_F(ListFileOnDisk, AFolderInThePlaceOfAListIsWithheldWhenReadingFails) {
  QDir().mkpath(path(QStringLiteral("folder.lst")));
  EXPECT_EQ(readListFile(path(QStringLiteral("folder.lst"))).status, ListFileStatus::ReadError);
  EXPECT_TRUE(isListFileWithheld(path(QStringLiteral("folder.lst"))));
  QDir().rmdir(path(QStringLiteral("folder.lst")));
  EXPECT_FALSE(isListFileWithheld(path(QStringLiteral("folder.lst"))));
}

TEST_F(ListFileOnDisk, AFailedWriteLeavesTheOldFile) {
  const QString p = writeFile(QStringLiteral("list.lst"), "old one\r\nold two\r\n");
  EXPECT_FALSE(writeListFile(path(QStringLiteral("no such folder/list.lst")), {QStringLiteral("x")}));
#if defined(Q_OS_UNIX)
  QStringList many;
  for (int i = 0; i < 1000; ++i) many.append(QStringLiteral("a longer line of the new list %1").arg(i));
  QString error;
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(writeListFile(p, many, &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile(p), QByteArray("old one\r\nold two\r\n"));
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({QStringLiteral("list.lst")}));
#endif
}

}  // namespace
}  // namespace vh
