#include "find_files/hunter_csv.h"

#include <QFile>
#include <QDir>
#include <QStringEncoder>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/positional_settings.h"
#include "common/testing/qt_print.h"

namespace vh::hunter {
namespace {

CsvFormat fmt(const char *quote, char sep) {
  CsvFormat f;
  f.quote = QString::fromLatin1(quote);
  f.separator = QLatin1Char(sep);
  return f;
}

const ListRow kRow{"a.txt", "C:\\Work\\", "1,234", "2020.01.05  10:30"};

TEST(HunterCsv, WritesEachFieldBetweenDelimitersAndReadsItBack) {
  EXPECT_EQ(writeCsv({kRow}, fmt("\"", ',')), QByteArray("\"a.txt\",\"C:\\Work\\\",\"1,234\",\"2020.01.05  10:30\"\r\n"));
  EXPECT_EQ(readCsv(writeCsv({kRow}, fmt("\"", ',')), fmt("\"", ',')), QList<ListRow>({kRow}));
}

TEST(HunterCsv, WithoutDelimiterAFieldHoldingTheSeparatorIsQuotedAndKeepsItsValue) {
  const QByteArray written = writeCsv({kRow}, fmt("", ','));
  EXPECT_EQ(written, QByteArray("a.txt,C:\\Work\\,\"1,234\",2020.01.05  10:30\r\n"));
  EXPECT_EQ(readCsv(written, fmt("", ',')), QList<ListRow>({kRow}));
}

TEST(HunterCsv, QuotesInsideAFieldAreDoubled) {
  const ListRow r{"say \"hi\".txt", "/w/", "", ""};
  const QByteArray written = writeCsv({r}, fmt("\"", ';'));
  EXPECT_EQ(written, QByteArray("\"say \"\"hi\"\".txt\";\"/w/\";\"\";\"\"\r\n"));
  EXPECT_EQ(readCsv(written, fmt("\"", ';')), QList<ListRow>({r}));
  EXPECT_EQ(readCsv(writeCsv({r}, fmt("", ';')), fmt("", ';')), QList<ListRow>({r}));
}

TEST(HunterCsv, ReadsLinesByTheirRules) {
  const struct {
    const char *bytes;
    const char *quote;
    char sep;
    QList<ListRow> rows;
  } cases[] = {
      // Tab separator, as "&Use tab chaacter" sets it.
      {"a\tb\tc\td\r\n", "", '\t', {{"a", "b", "c", "d"}}},
      // Five fields keep the first four; six too.
      {"\"a\",\"b\",\"c\",\"d\",\"e\"\r\n", "\"", ',', {{"a", "b", "c", "d"}}},
      {"a,b,c,d,e,f\r\n", "", ',', {{"a", "b", "c", "d"}}},
      // A short line leaves the later fields empty, not the last line's.
      {"a,b,c,d\r\nx,y\r\n", "", ',', {{"a", "b", "c", "d"}, {"x", "y", "", ""}}},
      // Blank lines are skipped; LF alone and CR alone end lines too.
      {"  \r\n\r\na,b,c,d\n\te,f,g,h\r", "", ',', {{"a", "b", "c", "d"}, {"\te", "f", "g", "h"}}},
      // The older form: undelimited fields of a delimited file.
      {"a,\"b\",c,d\r\n", "\"", ',', {{"a", "b", "c", "d"}}},
      // A removed row as the list writes it.
      {"\"- - -\",\"\",\"\",\"\"\r\n", "\"", ',', {{"- - -", "", "", ""}}},
      // An unclosed delimiter takes the rest of the file into one field.
      {"\"a,b\r\nc", "\"", ',', {{"a,b\r\nc", "", "", ""}}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(readCsv(QByteArray(c.bytes), fmt(c.quote, c.sep)), c.rows) << c.bytes;
}

TEST(HunterCsv, LineBreaksAndBlankRowsSurviveARoundTrip) {
  const QList<ListRow> rows = {{"two\nlines", "/f/", "1", "d"}, {"", "", "", ""}, {" ", "\t", "", ""},
                               {"caf\u00e9 \u4e2d", "/\u00fc/", "", ""}};
  for (const CsvFormat &f : {fmt("", ','), fmt("\"", ','), fmt("'", '\t'), fmt("", ' ')})
    EXPECT_EQ(readCsv(writeCsv(rows, f), f), rows) << f.quote.toStdString() << int(f.separator.unicode());
}

TEST(HunterCsv, RefusesFormsThatCannotReadBack) {
  EXPECT_TRUE(csvFormatProblem(fmt("\"", ',')).isEmpty());
  EXPECT_TRUE(csvFormatProblem(fmt("", '\t')).isEmpty());
  EXPECT_FALSE(csvFormatProblem(fmt("\"", '"')).isEmpty());
  EXPECT_FALSE(csvFormatProblem(fmt("", '"')).isEmpty());
  EXPECT_FALSE(csvFormatProblem(fmt("", '\n')).isEmpty());
  EXPECT_FALSE(csvFormatProblem(fmt("\r", ',')).isEmpty());
  EXPECT_FALSE(csvFormatProblem(fmt(" ", '\t')).isEmpty());
  EXPECT_TRUE(csvFormatProblem(fmt("", ' ')).isEmpty());
}

class HunterCsvFileTest : public vh::test::ProgramFolderTest {};

TEST_F(HunterCsvFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  const QString target = path("list.csv");
  writeFile("list.csv", "old\r\n");
  QString error;
  // A file where the folder should be: nothing can be written below it.
  EXPECT_FALSE(saveCsvFile(target + "/inner.csv", {kRow}, fmt("\"", ','), &error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(saveCsvFile(target, {kRow, kRow}, fmt("\"", ','), &error)) << error.toStdString();
  QList<ListRow> back;
  ASSERT_TRUE(openCsvFile(target, fmt("\"", ','), &back, &error));
  EXPECT_EQ(back, QList<ListRow>({kRow, kRow}));
  // A folder is no list.
  EXPECT_FALSE(openCsvFile(path(""), fmt("\"", ','), &back, &error));
  // A file beyond the limit is refused before it is read (a sparse one).
  QFile huge(path("huge.csv"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxCsvBytes + 1));
  huge.close();
  back = {kRow};
  EXPECT_FALSE(openCsvFile(huge.fileName(), fmt("\"", ','), &back, &error));
  EXPECT_EQ(error, "The file is too large to be a list of files.");
  EXPECT_EQ(back, QList<ListRow>({kRow}));
}

TEST_F(HunterCsvFileTest, APipeOrADeviceIsNotReadAndTheListStays) {
  const QString pipe = path("pipe.csv");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // Should the pipe be opened after all, a writer lets it go after a while,
  // so the test fails instead of hanging.
  std::atomic<bool> done = false;
  std::thread release([&pipe, &done] {
    for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  for (const QString &device : {pipe, QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")}) {
    QList<ListRow> rows = {kRow};
    QString error;
    EXPECT_FALSE(openCsvFile(device, fmt("\"", ','), &rows, &error)) << device.toStdString();
    EXPECT_EQ(error, notAFileReason()) << device.toStdString();
    EXPECT_EQ(rows, QList<ListRow>({kRow})) << device.toStdString();
  }
  done = true;
  release.join();
}

TEST_F(HunterCsvFileTest, AListSavedAsUnicodeIsReadByItsCharacters) {
  const ListRow cyrillic{QString::fromUtf8("\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82 \xc3\xa4.txt"),
                         QString::fromUtf8("/data/\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0/"), "1,234",
                         "2020.01.05  10:30"};
  const QString text = QString::fromUtf8(writeCsv({cyrillic, kRow}, fmt("\"", ',')));
  for (const QStringConverter::Encoding e : {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                             QStringConverter::Utf32LE}) {
    QStringEncoder encoder(e, QStringEncoder::Flag::WriteBom);
    writeFile("unicode.csv", encoder.encode(text));
    QList<ListRow> rows;
    QString error;
    ASSERT_TRUE(openCsvFile(path("unicode.csv"), fmt("\"", ','), &rows, &error)) << error.toStdString();
    EXPECT_EQ(rows, QList<ListRow>({cyrillic, kRow}));
  }
  // Marked so, with its last unit cut in half: refused, not read as bytes.
  writeFile("unicode.csv", QByteArray("\xff\xfe" "a\0,\0b", 7));
  QList<ListRow> rows = {kRow};
  QString error;
  EXPECT_FALSE(openCsvFile(path("unicode.csv"), fmt("\"", ','), &rows, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(rows, QList<ListRow>({kRow}));
}

// Each line is read in its own encoding, as the suite's lists are written:
// two lists put together (one saved in Windows ANSI, one in UTF-8), or a
// UTF-8 list with its mark and a line added in ANSI, name the same files
// as the lists did apart.  Every line end reads alike.
TEST_F(HunterCsvFileTest, EachLineIsReadInItsOwnEncoding) {
  const ListRow umlaut{QString::fromUtf8("M\xc3\xbcller Bericht.txt"), QString::fromUtf8("/data/Gr\xc3\xbc\xc3\x9f" "e/"),
                       "1,234", "2020.01.05  10:30"};
  const ListRow cyrillic{QString::fromUtf8("\xd0\xbe\xd1\x82\xd1\x87\xd1\x91\xd1\x82.txt"),
                         QString::fromUtf8("/data/\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0 x/"), "2", "d"};
  const CsvFormat f = fmt("\"", ',');
  const QByteArray ansi = writeCsv({umlaut}, f), utf8 = writeCsv({cyrillic}, f);
  ASSERT_TRUE(ansi.contains('\xfc')) << "written in Windows ANSI";
  const QByteArray bom("\xef\xbb\xbf");
  const struct {
    QByteArray bytes;
    QList<ListRow> rows;
  } cases[] = {
      {ansi + utf8, {umlaut, cyrillic}},
      {utf8 + ansi, {cyrillic, umlaut}},
      {bom + utf8 + ansi, {cyrillic, umlaut}},
      {bom + ansi + utf8, {umlaut, cyrillic}},
      {QByteArray(ansi).replace("\r\n", "\n") + QByteArray(utf8).replace("\r\n", "\r"), {umlaut, cyrillic}},
      // Bytes that Windows ANSI leaves without a character stand for the
      // control characters Windows reads them as, beside a UTF-8 line.
      {"\"x\x81y\x8d.txt\",\"/w/\",\"\",\"\"\r\n" + utf8, {{QString::fromUtf8("x\xc2\x81y\xc2\x8d.txt"), "/w/", "", ""}, cyrillic}},
  };
  for (const auto &c : cases) {
    writeFile("mixed.csv", c.bytes);
    QList<ListRow> rows;
    QString error;
    ASSERT_TRUE(openCsvFile(path("mixed.csv"), f, &rows, &error)) << error.toStdString();
    EXPECT_EQ(rows, c.rows) << c.bytes.toHex().toStdString();
  }
  // What the list writes reads back, whatever its lines hold.
  const QList<ListRow> all = {umlaut, cyrillic, {QString::fromUtf8("\xc3\x83\xc2\xa9.txt"), "/x/", "", ""},
                              {QString::fromUtf8("x\xc2\x81y\xc2\x8d \xef\xbb\xbf.txt"), "/z/", "", ""},
                              {QString::fromUtf8("\xc3\xa9 two\nlines \xd0\x96"), "/y/", "", ""}};
  for (const CsvFormat &g : {f, fmt("", ','), fmt("", '\t')}) EXPECT_EQ(readCsv(writeCsv(all, g), g), all);
  // A line that begins with the byte-order mark's character inside a field
  // that spans lines keeps it.
  const QList<ListRow> marked = {{QString::fromUtf8("\xef\xbb\xbf" "first"), "", "", ""},
                                 {QString::fromUtf8("\xef\xbf\xbd\n\n\xef\xbb\xbf"), "", "", ""}};
  for (const CsvFormat &g : {fmt("\x13", ','), fmt("", ',')})
    EXPECT_EQ(readCsv(writeCsv(marked, g), g), marked) << writeCsv(marked, g).toHex().toStdString();
}

TEST_F(HunterCsvFileTest, ARelativeFolderIsTakenFromTheListFilesOwnFolder) {
  writeFile("lists/list.csv", "\"a.txt\",\"docs/\",\"1\",\"d\"\r\n\"b.txt\",\"../up\",\"2\",\"d\"\r\n"
                              "\"c.txt\",\"/abs/\",\"3\",\"d\"\r\n\"gone\",\"\",\"\",\"\"\r\n"
                              "\"w.txt\",\"C:\\Work\\\",\"4\",\"d\"\r\n");
  QList<ListRow> rows;
  QString error;
  ASSERT_TRUE(openCsvFile(path("lists/list.csv"), fmt("\"", ','), &rows, &error)) << error.toStdString();
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[0].folder, QDir::cleanPath(path("lists/docs")) + "/");
  EXPECT_EQ(rows[1].folder, QDir::cleanPath(path("up")) + "/");
  EXPECT_EQ(rows[2].folder, "/abs/");
  EXPECT_EQ(rows[3].folder, "") << "a removed row stays removed";
  EXPECT_EQ(rows[4].folder, "C:\\Work\\");
}

}  // namespace
}  // namespace vh::hunter
