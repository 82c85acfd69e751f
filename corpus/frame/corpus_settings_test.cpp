#include "corpus/frame/corpus_settings.h"

#include <QDir>
#include <QFile>

#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

class CorpusSettingsTest : public vh::test::ProgramFolderTest {
 protected:
  // A file of `count` lines "<n>" padded out, with the given lines replaced.
  static QByteArray fileWith(const QMap<int, QByteArray> &lines, int count = kSettingsLines) {
    QByteArray out;
    for (int n = 1; n <= count; ++n) out += lines.value(n, QByteArray()) + "\r\n";
    return out;
  }
};

TEST_F(CorpusSettingsTest, DefaultsWithoutAFileAreUsableAndTheMissingFileIsReported) {
  CorpusSettings s;
  EXPECT_FALSE(s.read(path("Varnholt.INI"), false));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:\r\n\r\n"));
  EXPECT_TRUE(prompts().messages[0].text.contains(path("Varnholt.INI")));
  EXPECT_EQ(s.number(line::TreeBackColour), kWhite);
  EXPECT_EQ(s.number(line::TextBackColour), kWhite);
  EXPECT_EQ(s.text(line::CommentIndicator), ";");
  EXPECT_EQ(s.text(line::TextFontName), "Courier New");
  EXPECT_EQ(s.number(line::TextFontSize), 9);
  EXPECT_EQ(s.number(line::AskHowToLoad), 1);
  EXPECT_EQ(s.text(line::SearchHistoryFile), QDir(folder()).filePath("VH_RetrieveHistory.lst"));
  EXPECT_EQ(s.text(28), "'\",.;:#");
  EXPECT_EQ(s.text(300), QString::fromUtf8("'\"`\u00b4.,"));
  EXPECT_EQ(s.number(80), 1);
  EXPECT_EQ(s.number(89), 0);
  EXPECT_EQ(s.lines().lineOf("ExcelSelectedRows"), 512);
  EXPECT_EQ(s.lines().lineOf("StatsSplitter"), 26);
}

// The shipped file names the program's own files without a folder, so
// that it holds no folder of the machine that built it; read, they are
// the files in the folder the program now runs from.
TEST_F(CorpusSettingsTest, TheShippedFileNamesProgramFilesByNameAndTheyAreReadInTheProgramFolder) {
  CorpusSettings shipped;
  shipped.nameProgramFilesRelatively();
  ASSERT_TRUE(shipped.lines().writeFile(path("Varnholt.INI")));
  const QByteArray bytes = readFile("Varnholt.INI");
  EXPECT_FALSE(bytes.contains(QFile::encodeName(folder()))) << bytes.constData();
  const QList<QByteArray> lines = bytes.split('\n');
  EXPECT_EQ(lines[line::ProgramFolder - 1], "\r");
  EXPECT_EQ(lines[line::SearchHistoryFile - 1], "VH_RetrieveHistory.lst\r");

  CorpusSettings s;
  ASSERT_TRUE(s.read(path("Varnholt.INI"), true));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(s.text(line::ProgramFolder), programFolder());
  const CorpusSettings defaults;
  for (int n : {15, line::SearchHistoryFile, line::MacroFile, 106, line::CommentCodeList, line::DatasetPicture, 266, 289,
                290, 291, 492}) {
    EXPECT_EQ(s.text(n), defaults.text(n)) << n;
    EXPECT_TRUE(s.text(n).startsWith(folder() + "/")) << n;
  }
  // A file the user chose elsewhere, or none, stays as it was.
  shipped.set(line::MacroFile, "/home/someone/mine.mac");
  shipped.set(line::CommentCodeList, QString());
  ASSERT_TRUE(shipped.lines().writeFile(path("Varnholt.INI")));
  ASSERT_TRUE(s.read(path("Varnholt.INI"), true));
  EXPECT_EQ(s.text(line::MacroFile), "/home/someone/mine.mac");
  EXPECT_EQ(s.text(line::CommentCodeList), QString());
}

// The reader's byte rules as this program's lines take them.
TEST_F(CorpusSettingsTest, ReaderByteRules) {
  struct Case {
    const char *what;
    QByteArray bytes;
    int line;
    QVariant expected;
  };
  auto lines = [](std::initializer_list<std::pair<int, QByteArray>> l, int count = 40) {
    QMap<int, QByteArray> m;
    for (auto &p : l) m.insert(p.first, p.second);
    QByteArray out;
    for (int n = 1; n <= count; ++n) out += m.value(n) + "\r\n";
    return out;
  };
  const Case cases[] = {
      {"leading number", lines({{30, "12abc"}}), 30, 12},
      {"no number", lines({{30, "abc"}}), 30, 0},
      {"empty number line", lines({{30, ""}}), 30, 0},
      {"outside 16 bits keeps the default", lines({{30, "40000"}}), 30, 4},
      {"half to even down", lines({{30, "2.5"}}), 30, 2},
      {"half to even up", lines({{30, "3.5"}}), 30, 4},
      {"text as it stands", lines({{34, " # "}}), 34, " # "},
      {"zero bytes dropped", lines({{34, QByteArray("a\0b", 3)}}), 34, "ab"},
      {"last line without CR is not taken", QByteArray("x\r\ny"), 2, QVariant(QString())},
      {"CR alone ends a line and keeps the next one whole", QByteArray("a\rbcd\rxyz\r"), 2, "bcd"},
      {"file without CR assigns nothing", QByteArray(";;;"), 1, QVariant(QString())},
      {"windows-1252 bytes", lines({{34, "\x80"}}), 34, QString(QChar(0x20AC))},
      {"utf-8 line", lines({{34, "\xc3\xa6"}}), 34, QString(QChar(0xE6))},
      {"twin: the later line wins", lines({{26, "5"}, {468, "7"}}, 512), 26, 7},
      {"long integer", lines({{203, "-1234567"}}, 210), 203, -1234567},
      {"single", lines({{212, "9.75"}}, 212), 212, 9.75f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    CorpusSettings s;
    s.read(writeFile("Varnholt.INI", c.bytes), true);
    if (c.expected.typeId() == QMetaType::Float)
      EXPECT_FLOAT_EQ(s.lines().single(c.line), c.expected.toFloat());
    else if (c.expected.typeId() == QMetaType::QString)
      EXPECT_EQ(s.text(c.line), c.expected.toString());
    else
      EXPECT_EQ(s.number(c.line), c.expected.toLongLong());
  }
}

TEST_F(CorpusSettingsTest, LinesPast512AreIgnoredAndMissingLinesKeepDefaults) {
  CorpusSettings s;
  QByteArray bytes;
  for (int n = 1; n <= 600; ++n) bytes += (n == 34 ? QByteArray("#") : QByteArray()) + "\r\n";
  s.read(writeFile("Varnholt.INI", bytes), true);
  EXPECT_EQ(s.text(34), "#");
  EXPECT_TRUE(prompts().messages.isEmpty());

  CorpusSettings shortFile;
  shortFile.read(writeFile("Varnholt.INI", QByteArray("a\r\n").repeated(100)), true);
  EXPECT_EQ(shortFile.text(1), "a");
  EXPECT_EQ(shortFile.number(line::AskHowToLoad), 1);
  EXPECT_EQ(shortFile.text(line::TextFontName), "a");
  EXPECT_EQ(shortFile.text(line::DatasetPicture), path("Varnholt.jpg"));
}

TEST_F(CorpusSettingsTest, LongLinesLfEndsAndLargeFilesAreReadWithoutAMessage) {
  // A long path and a file edited on Linux (LF only): every value is read,
  // so the next exit writes them back rather than the defaults.
  const QByteArray longPath = "/home/user/" + QByteArray(300, 'x') + "/set.vhx";
  QByteArray bytes;
  for (int n = 1; n <= 60; ++n) {
    if (n == 34) bytes += longPath;
    else if (n == 56) bytes += "12";
    bytes += "\n";
  }
  CorpusSettings s;
  EXPECT_TRUE(s.read(writeFile("Varnholt.INI", bytes), true));
  EXPECT_EQ(s.text(34), QString::fromLatin1(longPath));
  EXPECT_EQ(s.number(56), 12);
  EXPECT_TRUE(prompts().messages.isEmpty());

  QByteArray big = QByteArray("7\r\n").repeated(30) + QByteArray(40000, 'y') + "\r\n" + QByteArray("5\r\n").repeated(10);
  CorpusSettings t;
  EXPECT_TRUE(t.read(writeFile("Varnholt.INI", big), true));
  EXPECT_EQ(t.number(30), 7);
  EXPECT_EQ(t.number(40), 5);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CorpusSettingsTest, WritesAll512LinesWithCrLfAndReadsThemBack) {
  QDir::setCurrent(folder());
  CorpusSettings s;
  s.set(line::CurrentCorpus, QString::fromUtf8("/corpora/\u0416urnal/set.vhx"));  // not in Windows-1252
  s.set(26, 99);
  s.set(212, 10.5f);
  ASSERT_TRUE(s.write(path("Varnholt.INI")));
  const QByteArray bytes = readFile("Varnholt.INI");
  EXPECT_EQ(bytes.count("\r\n"), 512);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  const QList<QByteArray> lines = bytes.split('\n');
  EXPECT_EQ(lines[467], "99\r");
  EXPECT_EQ(lines[211], "10.5\r");
  EXPECT_EQ(lines[70], "16777215\r");

  CorpusSettings back;
  ASSERT_TRUE(back.read(path("Varnholt.INI"), true));
  for (int n = 1; n <= kSettingsLines; ++n) EXPECT_EQ(back.lines().lineText(n), s.lines().lineText(n)) << "line " << n;
  EXPECT_EQ(back.text(line::SavedFolder), QDir::currentPath());
  EXPECT_EQ(back.text(line::CurrentCorpus), QString::fromUtf8("/corpora/\u0416urnal/set.vhx"));
}

TEST_F(CorpusSettingsTest, AFailedWriteSaysSoAndStillSavesTheCompanionFiles) {
  writeFile("notAFolder", "x");
  const QString target = path("notAFolder/Varnholt.INI");
  CorpusSettings s;
  s.searchHistory = "kept\r";
  EXPECT_FALSE(s.write(target));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :\r\n\r\n" + target));
  EXPECT_EQ(readFile("VH_RetrieveHistory.lst"), "kept\r");
  EXPECT_EQ(readFile("notAFolder"), "x");
}

TEST_F(CorpusSettingsTest, PlainPasswordIsTrimmedAndHashedAtOnce) {
  QByteArray bytes;
  for (int n = 1; n <= 440; ++n) bytes += (n == 440 ? QByteArray("  lantern  ") : QByteArray()) + "\r\n";
  CorpusSettings s;
  s.read(writeFile("Varnholt.INI", bytes), true);
  const QString stored = s.text(line::ReturnPassword);
  EXPECT_TRUE(isPasswordHash(stored));
  EXPECT_FALSE(stored.contains("lantern"));
  EXPECT_TRUE(s.passwordMatches("lantern"));
  EXPECT_TRUE(s.passwordMatches(" lantern "));
  EXPECT_FALSE(s.passwordMatches("Lantern"));
  EXPECT_FALSE(s.passwordMatches(""));

  QByteArray blank;
  for (int n = 1; n <= 440; ++n) blank += (n == 440 ? QByteArray("   ") : QByteArray()) + "\r\n";
  CorpusSettings b;
  b.read(writeFile("Varnholt.INI", blank), true);
  EXPECT_EQ(b.text(line::ReturnPassword), "");
  EXPECT_NE(hashPassword("x"), hashPassword("x"));  // salted
}

TEST_F(CorpusSettingsTest, CompanionFiles) {
  CorpusSettings s;
  writeFile("VH_RetrieveHistory.lst", "alpha\r\nbeta\rgamma\n");
  writeFile("COCOA.LST", "<A>\r\n\r\n<T>\r\n");
  s.read(writeFile("Varnholt.INI", "\r\n"), true);
  EXPECT_EQ(s.searchHistory, "alpha\rbeta\rgamma\r");
  EXPECT_EQ(s.cocoaHeaders.mid(0, 4), QStringList({"<A>", "", "<T>", ""}));

  s.searchHistory = "one\rtwo\r";
  s.cocoaHeaders[1] = "<D>";
  ASSERT_TRUE(s.write(path("Varnholt.INI")));
  EXPECT_EQ(readFile("VH_RetrieveHistory.lst"), "one\rtwo\r");
  const QByteArray cocoa = readFile("COCOA.LST");
  EXPECT_EQ(cocoa.count("\r\n"), kCocoaEntries);
  EXPECT_TRUE(cocoa.startsWith("<A>\r\n<D>\r\n<T>\r\n\r\n"));

  QByteArray many;
  for (int i = 0; i < 200; ++i) many += "h" + QByteArray::number(i) + "\r\n";
  writeFile("VH_RetrieveHistory.lst", many);
  s.loadSearchHistory();
  EXPECT_EQ(s.searchHistory.count('\r'), kSearchHistoryLines);
}

// A history or COCOA list longer than the program keeps is not cut short
// when the settings are written; a list it read whole is written as before.
TEST_F(CorpusSettingsTest, CompanionFilesLongerThanTheirListsAreLeftAsTheyLie) {
  QByteArray longHistory;
  for (int i = 0; i < 200; ++i) longHistory += "h" + QByteArray::number(i) + "\r\n";
  QByteArray longCocoa;
  for (int i = 0; i < 30; ++i) longCocoa += "<V" + QByteArray::number(i) + ">\r\n";
  struct Case {
    const char *name;
    QByteArray history, cocoa;
    bool historyWritten, cocoaWritten;
  } cases[] = {
      {"both longer", longHistory, longCocoa, false, false},
      {"both within", "a\r\nb\r\n", "<A>\r\n", true, true},
      {"blank lines past the last kept", longHistory.left(longHistory.indexOf("h128")) + "\r\n\r\n",
       longCocoa.left(longCocoa.indexOf("<V26>")) + "\r\n\r\n\r\n", true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile("VH_RetrieveHistory.lst", c.history);
    writeFile("COCOA.LST", c.cocoa);
    CorpusSettings s;
    ASSERT_TRUE(s.read(writeFile("Varnholt.INI", "\r\n"), true));
    EXPECT_LE(s.searchHistory.count('\r'), kSearchHistoryLines);
    s.searchHistory = "new\r" + s.searchHistory;
    s.cocoaHeaders[0] = "<NEW>";
    ASSERT_TRUE(s.write(path("Varnholt.INI")));
    EXPECT_EQ(readFile("VH_RetrieveHistory.lst") != c.history, c.historyWritten);
    EXPECT_EQ(readFile("COCOA.LST") != c.cocoa, c.cocoaWritten);
    EXPECT_EQ(readFile("VH_RetrieveHistory.lst").startsWith("new\r"), c.historyWritten);
    EXPECT_EQ(readFile("COCOA.LST").startsWith("<NEW>\r\n"), c.cocoaWritten);
  }

  // Saving the history on purpose writes what the program holds.
  writeFile("VH_RetrieveHistory.lst", longHistory);
  CorpusSettings s;
  ASSERT_TRUE(s.read(writeFile("Varnholt.INI", "\r\n"), true));
  EXPECT_FALSE(s.searchHistoryReadWhole());
  ASSERT_TRUE(s.saveSearchHistory());
  EXPECT_EQ(readFile("VH_RetrieveHistory.lst").count('\r'), kSearchHistoryLines);
  EXPECT_TRUE(s.searchHistoryReadWhole());
}

}  // namespace
}  // namespace vh::corpus
