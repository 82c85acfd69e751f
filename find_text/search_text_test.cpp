#include "find_text/search/search_text.h"

#include <QStringDecoder>
#include <QTextDocument>
#include <chrono>
#include <future>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::seeker {
namespace {

class SearchTextTest : public test::ProgramFolderTest {
 protected:
  // Where the text window puts the first find: the file loaded as the
  // window loads it, the string looked for in its text.
  qint64 windowPosition(const QString &file, const QString &pattern, bool caseSensitive) {
    TextControl control;
    if (!control.load(file, textformat::Plain)) return -2;
    const QString text = control.text();
    if (pattern.isEmpty()) return text.isEmpty() ? 0 : 1;
    const qsizetype at = text.indexOf(pattern, 0, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return at < 0 ? 0 : controlPositionOfIndex(text, at) + 1;
  }
  qint64 searched(const QString &file, const QString &pattern, bool caseSensitive, qsizetype chunk = 4096) {
    PlainFileSearcher searcher(chunk);
    const TextFind f = searcher.search(file, SearchPattern(pattern, caseSensitive));
    if (f.status == TextFind::Found) return f.position;
    return f.status == TextFind::NotFound ? 0 : -1;
  }
};

TEST_F(SearchTextTest, PositionsCountAsTheTextWindowCountsThem) {
  struct Case {
    const char *what;
    QByteArray bytes;
    QString pattern;
    bool caseSensitive;
    qint64 expected;  // 1-based, 0 none
  };
  const QByteArray utf8Accents = QStringLiteral("Caf\u00E9\r\nna\u00EFve target").toUtf8();
  const Case cases[] = {
      {"CR LF", "one\r\ntwo\r\ntarget", "target", false, 11},
      {"LF alone counts two", "one\ntwo\ntarget", "target", false, 11},
      {"CR alone counts two", "one\rtwo\rtarget", "target", false, 11},
      {"CR CR LF", "a\r\r\nb target", "TARGET", false, 8},
      {"LF CR", "a\n\rb target", "target", false, 8},
      {"case kept", "Target target", "target", true, 8},
      {"case ignored", "xx TaRgEt", "target", false, 4},
      {"Windows-1252 bytes", "\xE9t\xE9 target", "target", false, 5},
      {"UTF-8 counts characters", utf8Accents, "target", false, 13},
      {"UTF-8 mark", "\xEF\xBB\xBFhead target", "target", false, 6},
      {"marked UTF-8 with a broken byte", "\xEF\xBB\xBF\xFF\xFEx target", "target", false, 5},
      {"UTF-16 with its mark", QByteArray("\xFF\xFE" "a\0\n\0t\0", 8), "t", false, 4},
      // A half of a surrogate pair alone is one position, as the window counts it.
      {"lone surrogate halves", QByteArray("\xFE\xFF\xDC\x00\xD8\x00\x00\x41", 8), "A", true, 3},
      {"outside the Basic Plane counts one", QStringLiteral("\U0001F600 target").toUtf8(), "target", false, 3},
      {"paragraph separator", QStringLiteral("a\u2029target").toUtf8(), "target", false, 4},
      {"line separator", QStringLiteral("a\u2028target").toUtf8(), "target", false, 3},
      {"zero-width no-break space inside the text counts", QStringLiteral("a\uFEFF target").toUtf8(), "target", false, 4},
      {"frame marks end paragraphs", QStringLiteral("a\uFDD0\uFDD1target").toUtf8(), "target", false, 6},
      {"zero bytes are characters", QByteArray("a\0\0target", 9), "target", false, 4},
      {"accented capital, ignoring case", "\xC9t\xE9 CAF\xC9", QStringLiteral("caf\u00E9"), false, 5},
      {"accented capital, with case", "\xC9t\xE9 CAF\xC9", QStringLiteral("caf\u00E9"), true, 0},
      {"a Greek string ignores case by its own letters", QStringLiteral("x \u0391\u0392\u0393").toUtf8(),
       QStringLiteral("\u03B1\u03B2\u03B3"), false, 3},
      {"a string with a line end", "ab\ncd", QStringLiteral("b\r\nc"), false, 2},
      {"no find", "nothing here", "target", false, 0},
      {"empty string in a text", "x", QString(), false, 1},
      {"empty string in an empty file", "", QString(), false, 0},
      {"empty string in a bare mark", "\xEF\xBB\xBF", QString(), false, 0},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString file = writeFile(QStringLiteral("case%1.txt").arg(n++), c.bytes);
    EXPECT_EQ(searched(file, c.pattern, c.caseSensitive), c.expected) << c.what;
    EXPECT_EQ(windowPosition(file, c.pattern, c.caseSensitive), c.expected) << c.what << " (the window itself)";
  }
}

// A line end typed or pasted into the string (LF from the clipboard, CR,
// CR LF) matches every kind of line end in the file, and in rich text.
TEST_F(SearchTextTest, ALineEndInTheStringMatchesAnyLineEndOfTheText) {
  struct Case {
    const char *what;
    QByteArray bytes;
    QString pattern;
    qint64 expected;  // 1-based, 0 none
  };
  const Case cases[] = {
      {"LF string, CR LF file", "one\r\ntwo", "one\ntwo", 1},
      {"LF string, LF file", "x one\ntwo", "one\ntwo", 3},
      {"CR string, CR file", "x one\rtwo", "ONE\rTWO", 3},
      {"CR LF string, LF file", "x one\ntwo", "one\r\ntwo", 3},
      {"CR string, LF file", "one\ntwo", "one\rtwo", 1},
      {"umlaut and LF, Windows-1252 file", "M\xFCller\r\nK\xE4se", QStringLiteral("m\u00FCller\nk\u00E4se"), 1},
      {"umlaut and LF, UTF-8 file", QStringLiteral("a M\u00FCller\nK\u00E4se").toUtf8(),
       QStringLiteral("M\u00FCller\nK\u00E4se"), 3},
      {"two line ends are not one", "one\ntwo", "one\n\ntwo", 0},
      {"a string ending in a line end, file without one at its end", "last", "last\n", 0},
      {"a string ending in a line end", "last\n", "last\n", 1},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString file = writeFile(QStringLiteral("le%1.txt").arg(n++), c.bytes);
    EXPECT_EQ(searched(file, c.pattern, false), c.expected) << c.what;
  }
  const QString rtf = writeFile("lines.rtf", "{\\rtf1\\ansi first\\par second}");
  const TextFind f = searchDocumentFile(rtf, false, SearchPattern("first\nsecond", false));
  EXPECT_EQ(f.status, TextFind::Found);
  EXPECT_EQ(f.position, 1);
}

// "?" is a character like any other: it never stands for a character that
// Windows-1252 cannot hold, though such a character is one "?" byte.
TEST_F(SearchTextTest, QuestionMarkMatchesOnlyARealQuestionMark) {
  const QString foreign = writeFile("foreign.txt", QStringLiteral("a\u0430b then a?b").toUtf8());
  EXPECT_EQ(searched(foreign, "a?b", true), 10);
  const QString control = controlTextOfPlain(QStringLiteral("x\u0430y \U0001F600 x?y"));
  EXPECT_EQ(findInControlText(control, SearchPattern(QStringLiteral("x?y"), true)), 6);
  // A string the code page cannot hold is found by its own characters.
  EXPECT_EQ(findInControlText(control, SearchPattern(QStringLiteral("\u0430y"), true)), 1);
}

TEST_F(SearchTextTest, FindsAcrossChunksAndInLargeFiles) {
  // The string straddles the end of each 4 KB chunk in turn.
  for (int shift = 1; shift < 6; ++shift) {
    QByteArray bytes(4096 * 3 - shift, 'x');
    bytes += "needle";
    bytes += QByteArray(100, 'y');
    const QString file = writeFile(QStringLiteral("big%1.txt").arg(shift), bytes);
    EXPECT_EQ(searched(file, "NEEDLE", false), 4096 * 3 - shift + 1) << shift;
    EXPECT_EQ(searched(file, "needlex", false), 0) << shift;
  }
  // Bytes before the find decide how it counts: a UTF-8 character after it
  // still makes the file UTF-8.
  QByteArray mixed = QByteArray("\xC3\xA9", 2) + QByteArray(9000, 'a') + "hit" + QByteArray(9000, 'b') + "\xC3\xA9";
  const QString file = writeFile("mixed.txt", mixed);
  EXPECT_EQ(searched(file, "hit", false), 9002);
  EXPECT_EQ(windowPosition(file, "hit", false), 9002);
  // A stray Windows-1252 byte at the very end makes the whole file 8-bit.
  mixed += '\xE9';
  writeFile("mixed.txt", mixed);
  EXPECT_EQ(searched(file, "hit", false), 9003);
  EXPECT_EQ(windowPosition(file, "hit", false), 9003);
}

TEST_F(SearchTextTest, UnreadableFilesAreToldApart) {
  PlainFileSearcher searcher;
  EXPECT_EQ(searcher.search(path("missing.txt"), SearchPattern("a", false)).status, TextFind::Unreadable);
  const TextFind inFolder = searcher.search(folder(), SearchPattern("a", false));
  EXPECT_EQ(inFolder.status, TextFind::Unreadable);
  // Said as what stands there, never as a stale system error ("Success").
  EXPECT_EQ(inFolder.reason, QStringLiteral("It is a folder."));
  std::atomic<bool> stop{true};
  EXPECT_EQ(searcher.search(writeFile("s.txt", "abc"), SearchPattern("zz", false), &stop).status,
            TextFind::Stopped);
}

// A pipe that took a listed file's place is refused at once, never waited
// on for a writer that may never come.
TEST_F(SearchTextTest, APipeInAFilesPlaceIsRefusedWithoutWaiting) {
  const QString fifo = path("was-a-file.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  auto searched = std::async(std::launch::async, [&] {
    PlainFileSearcher searcher;
    return searcher.search(fifo, SearchPattern("needle", false));
  });
  const bool prompt = searched.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  if (!prompt) {
    // Lets the waiting open go, so that the test can end.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  EXPECT_TRUE(prompt) << "the search waited on the pipe";
  const TextFind find = searched.get();
  EXPECT_EQ(find.status, TextFind::Unreadable);
  EXPECT_EQ(find.reason, notAFileReason());
}

TEST_F(SearchTextTest, RichTextAndHtmlAreSearchedInTheirText) {
  const QString rtf = writeFile("a.rtf", "{\\rtf1\\ansi {\\b Bold} and\\par the target}");
  TextFind f = searchDocumentFile(rtf, false, SearchPattern("TARGET", false));
  ASSERT_EQ(f.status, TextFind::Found);
  EXPECT_EQ(f.position, 15);  // "Bold and" CR LF "the "
  const QString html = writeFile("a.htm", "<html><body><p>one</p><p>two <b>target</b></p></body></html>");
  f = searchDocumentFile(html, true, SearchPattern("target", true));
  ASSERT_EQ(f.status, TextFind::Found);
  EXPECT_EQ(f.position, 10);
  // The mark-up itself is not searched.
  EXPECT_EQ(searchDocumentFile(html, true, SearchPattern("<b>", true)).status, TextFind::NotFound);
  const QString broken = writeFile("broken.rtf", "{\\rtf1 {{{{ unbalanced \\u99999999999 \\bin999999999");
  f = searchDocumentFile(broken, false, SearchPattern("x", false));
  EXPECT_NE(f.status, TextFind::Found);
}

TEST(Utf8ValidatorTest, AgreesWithTheLoadersDecoder) {
  std::mt19937 rng(11);
  const unsigned char interesting[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                       0xDF, 0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
  for (int round = 0; round < 20000; ++round) {
    QByteArray bytes(int(rng() % 8), '\0');
    for (char &b : bytes) b = char(interesting[rng() % sizeof interesting]);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);  // decoding happens only when the text is taken
    Utf8Validator v;
    // Fed in two pieces, as chunks arrive.
    const int cut = bytes.isEmpty() ? 0 : int(rng() % bytes.size());
    v.add(reinterpret_cast<const unsigned char *>(bytes.constData()), cut);
    v.add(reinterpret_cast<const unsigned char *>(bytes.constData()) + cut, bytes.size() - cut);
    ASSERT_EQ(v.valid(), !decoder.hasError()) << bytes.toHex().toStdString();
  }
}

// Random texts with every kind of line end and character: the straight
// reader and the decoding reader agree with the text window.
TEST_F(SearchTextTest, StraightReadingAgreesWithTheWindowOnRandomTexts) {
  std::mt19937 rng(5);
  const QList<QByteArray> pieces = {"a", "B", "\r", "\n", "\r\n", "\xE9", "\xC3\xA9", "\xE2\x80\xA9", "\xE2\x80\xA8",
                                    QByteArray("\0", 1), "\xF0\x9F\x98\x80", "?", "ab", "\t", "\xFF"};
  for (int round = 0; round < 150; ++round) {
    QByteArray bytes;
    const int n = int(rng() % 30);
    for (int i = 0; i < n; ++i) bytes += pieces[rng() % pieces.size()];
    if (rng() % 4 == 0) bytes.prepend("\xEF\xBB\xBF");
    const QString file = writeFile(QStringLiteral("r%1.txt").arg(round), bytes);
    for (const QString &pattern : {QStringLiteral("ab"), QStringLiteral("b"), QStringLiteral("a?")}) {
      const qint64 expected = windowPosition(file, pattern, false);
      EXPECT_EQ(searched(file, pattern, false), expected) << bytes.toHex().toStdString() << " " << qPrintable(pattern);
      EXPECT_EQ(searchDecodedBytes(bytes, SearchPattern(pattern, false)).position, expected);
    }
  }
}

}  // namespace
}  // namespace vh::seeker
