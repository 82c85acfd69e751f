#include "find_text/search/section_replacement.h"

#include "find_text/search/search_text.h"

#include "common/testing/program_folder_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <thread>

namespace vh::seeker {
namespace {

class SectionReplacementTest : public test::ProgramFolderTest {};

TEST_F(SectionReplacementTest, ReplacesOnlyTheSectionsAndKeepsTheFilesForm) {
  struct Case {
    const char *what;
    QByteArray before;
    QString section, replacement;
    QByteArray after;
    int count;
  };
  const Case cases[] = {
      // A shorter replacement must not make the search look at the text
      // it has just written: both occurrences go.
      {"shorter replacement", "abcabc", "abc", "", "", 2},
      {"replacement holding the section", "abc", "abc", "xabcx", "xabcx", 1},
      {"over line ends, LF file", "one\ntwo\nthree\n", "one\ntwo", "1\n2\n3", "1\n2\n3\nthree\n", 1},
      {"typed CR LF against a CR file", "a\rb\rc", "a\r\nb", "x\ny", "x\ry\rc", 1},
      {"line ends kept around it", "x\r\ny x\ny", "y", "Z", "x\r\nZ x\nZ", 2},
      {"Windows-1252 kept", "caf\xE9 caf\xE9", QStringLiteral("caf\u00E9"), QStringLiteral("th\u00E9"), "th\xE9 th\xE9", 2},
      {"UTF-8 with its mark kept", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", QStringLiteral("\u00E9t"), "E",
       "\xEF\xBB\xBF" "E\xC3\xA9", 1},
      {"UTF-16 kept", QByteArray("\xFF\xFE" "a\0b\0", 6), "b", "c", QByteArray("\xFF\xFE" "a\0c\0", 6), 1},
      // A character Windows-1252 cannot hold is no "?".
      {"question mark is real", QStringLiteral("\u0430 ?").toUtf8(), "?", "!", QStringLiteral("\u0430 !").toUtf8(), 1},
      {"case matters", "ABC abc", "abc", "x", "ABC x", 1},
      {"no occurrence, file untouched", "hello", "bye", "x", "hello", 0},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString file = writeFile(QStringLiteral("f%1.txt").arg(n++), c.before);
    const SectionResult r = replaceSectionsInFile(file, c.section, c.replacement);
    EXPECT_EQ(r.replacements, c.count) << c.what;
    EXPECT_EQ(r.written, c.count > 0) << c.what;
    EXPECT_EQ(readFile(file), c.after) << c.what;
  }
}

TEST_F(SectionReplacementTest, PassesAfterAReplacementSeeTheLineEndsItLeft) {
  // The list replace's passes over one loaded file, its replacements taken
  // as typed: a pass that leaves a lone line end makes the next pass read
  // it as a line end, one that puts in whole CR LFs leaves them as they are.
  struct Case {
    const char *what;
    QByteArray before;
    QString first, firstBy, second, secondBy;
    QByteArray after;
    int count;
  };
  const Case cases[] = {
      {"lone LF put in", "axb\r\nc", "x", "\n", "a\r\nb", "Q", "Q\r\nc", 2},
      {"lone CR put in", "axb", "x", "\r", "a\r\nb", "Q", "Q", 2},
      {"CR LF put in", "axb\r\nc", "x", "\r\n", "a\r\nb\r\nc", "Q", "Q", 2},
      {"LF put in, then a plain pass", "axb\r\nc", "x", "\n", "c", "d", "a\nb\r\nd", 2},
      {"nothing put in first", "ab\r\nc", "x", "\n", "b\r\nc", "Q", "aQ", 1},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString file = writeFile(QStringLiteral("p%1.txt").arg(n++), c.before);
    ReplaceOptions options;
    options.ownLineEnds = true;
    TextFileEdit edit;
    ASSERT_TRUE(edit.load(file)) << c.what;
    edit.replace(controlTextOfPlain(c.first), c.firstBy, {}, options);
    edit.replace(controlTextOfPlain(c.second), c.secondBy, {}, options);
    EXPECT_EQ(edit.replacements(), c.count) << c.what;
    ASSERT_TRUE(edit.save()) << c.what;
    EXPECT_EQ(readFile(file), c.after) << c.what;
  }
}

TEST_F(SectionReplacementTest, RefusesWhatItCannotDoSafely) {
  const QString empty = writeFile("e.txt", "abc");
  EXPECT_FALSE(replaceSectionsInFile(empty, QString(), "x").problem.isEmpty());
  EXPECT_EQ(readFile(empty), "abc");
  // A binary file (a Word document, a picture) is never rewritten as text.
  const QByteArray binary("PK\x03\x04\0\0abc\0", 11);
  const QString zip = writeFile("doc.docx", binary);
  const SectionResult r = replaceSectionsInFile(zip, "abc", "x");
  EXPECT_EQ(r.replacements, 0);
  EXPECT_FALSE(r.problem.isEmpty());
  EXPECT_EQ(readFile(zip), binary);
  // A replacement the file's code page cannot hold leaves the file alone.
  const QString ansi = writeFile("a.txt", "caf\xE9 x");
  EXPECT_FALSE(replaceSectionsInFile(ansi, "x", QStringLiteral("\u0416")).problem.isEmpty());
  EXPECT_EQ(readFile(ansi), "caf\xE9 x");
}

TEST_F(SectionReplacementTest, AFileCutShortIsNeverWrittenBack) {
  // Read whole as Windows-1252, each would take the replacement in another
  // encoding than its own, or lose the character it ends in.
  struct Case {
    const char *what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"UTF-8 cut inside its last character", "Gr\xC3\xBC\xC3\x9F" "e alpha Stra\xC3"},
      {"UTF-8 cut inside a three-byte character", "\xE2\x82\xAC alpha \xE2\x82"},
      {"UTF-16 cut inside its last character", QByteArray("\xFF\xFE" "a\0l\0p\0h\0a\0x", 13)},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString file = writeFile(QStringLiteral("cut%1.txt").arg(n++), c.bytes);
    const SectionResult r = replaceSectionsInFile(file, "alpha", QStringLiteral("OMEGA-\u00FC"));
    EXPECT_FALSE(r.written) << c.what;
    EXPECT_FALSE(r.problem.isEmpty()) << c.what;
    EXPECT_EQ(readFile(file), c.bytes) << c.what;
  }
  // Windows-1252 that merely ends in a letter UTF-8 would begin with is
  // still replaced in.
  const QString ansi = writeFile("ansi.txt", "caf\xE9 alpha \xC3");
  EXPECT_TRUE(replaceSectionsInFile(ansi, "alpha", "OMEGA").written);
  EXPECT_EQ(readFile("ansi.txt"), "caf\xE9 OMEGA \xC3");
}

TEST_F(SectionReplacementTest, APipeOrAFileThatCannotBeReadIsNamedNeverTakenForAnEmptyText) {
  // A pipe put where a file was: never waited on.  Its writer comes late
  // and closes at once, which read as an empty text.
  const QString pipe = path("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  const SectionResult fromPipe = replaceSectionsInFile(pipe, "a", "b");
  writer.join();
  EXPECT_FALSE(fromPipe.read);
  EXPECT_FALSE(fromPipe.problem.isEmpty());
  // A read that fails (root cannot read this one either) is no empty text.
  const SectionResult unread = replaceSectionsInFile("/proc/self/mem", "a", "b");
  EXPECT_FALSE(unread.read);
  EXPECT_FALSE(unread.problem.isEmpty());
}

TEST_F(SectionReplacementTest, ConfirmationSteersEachOccurrence) {
  const QString file = writeFile("c.txt", "one two one two one");
  QList<qint64> asked;
  QStringList texts;
  // Skip, replace, then move on: only the second one changes.
  QList<int> answers = {sectionanswer::Skip, sectionanswer::Replace, sectionanswer::NextFile};
  SectionResult r = replaceSectionsInFile(file, "one", "1", [&](const QString &text, qint64 at, qint64 length) {
    asked << at;
    texts << text;
    EXPECT_EQ(length, 3);
    return answers.takeFirst();
  });
  // Positions in the text as it stands: the replacement before moved the last.
  EXPECT_EQ(asked, QList<qint64>({0, 8, 14}));
  // The text shown holds the replacements made so far.
  EXPECT_EQ(texts.last(), "one two 1 two one");
  EXPECT_EQ(r.replacements, 1);
  EXPECT_EQ(readFile(file), "one two 1 two one");

  // Abort after confirmed replacements: the file stays as it was.
  answers = {sectionanswer::Replace, sectionanswer::Replace, sectionanswer::Abort};
  r = replaceSectionsInFile(file, "o", "0", [&](const QString &, qint64, qint64) { return answers.takeFirst(); });
  EXPECT_TRUE(r.aborted);
  EXPECT_FALSE(r.written);
  EXPECT_EQ(readFile(file), "one two 1 two one");
}

TEST_F(SectionReplacementTest, RichTextStaysRichText) {
  const QString file = writeFile("r.rtf", "{\\rtf1\\ansi {\\b old} text\\par second old}");
  const SectionResult r = replaceSectionsInFile(file, "old", "new");
  EXPECT_EQ(r.replacements, 2);
  const QByteArray after = readFile(file);
  EXPECT_TRUE(after.startsWith("{\\rtf1"));
  EXPECT_TRUE(after.contains("new"));
  EXPECT_FALSE(after.contains("old"));
  EXPECT_TRUE(after.contains("\\b")) << "the bold run survives";
}

TEST_F(SectionReplacementTest, DocumentsAndRichTextThatWouldLoseSomethingAreNeverWrittenBack) {
  struct Case {
    const char *what, *name;
    QByteArray bytes;
  };
  // None holds a zero byte, so none is taken for binary by that alone.
  const Case cases[] = {
      {"a PDF without zero bytes", "doc.pdf", "%PDF-1.4\n1 0 obj << /Length 24 >> stream\nBT (alpha) Tj ET\nendstream\n"},
      {"a PDF under another name", "doc.txt", "%PDF-1.4\nBT (alpha) Tj ET\n"},
      {"a spreadsheet by its name", "sheet.xlsx", "alpha"},
      {"a damaged rich text, cut short", "cut.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 alpha one {\\b bold alpha} more"},
      {"rich text with a group the reader drops", "dest.rtf",
       "{\\rtf1\\ansi alpha and a {\\*\\unknowndest secret} alpha}"},
      {"rich text with a picture", "pict.rtf", "{\\rtf1\\ansi alpha {\\pict\\pngblip 89504e47} alpha}"},
  };
  for (const Case &c : cases) {
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    const SectionResult r = replaceSectionsInFile(file, "alpha", "OMEGA");
    EXPECT_FALSE(r.written) << c.what;
    EXPECT_FALSE(r.problem.isEmpty()) << c.what;
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes) << c.what;
  }
  // A plain text named ".rtf" is written back as the plain text it is.
  const QString fake = writeFile("fake.rtf", "just plain alpha text\n");
  EXPECT_TRUE(replaceSectionsInFile(fake, "alpha", "OMEGA").written);
  EXPECT_EQ(readFile("fake.rtf"), "just plain OMEGA text\n");
  // Rich text whose groups are all kept is still replaced in.
  const QString kept = writeFile("kept.rtf", "{\\rtf1\\ansi alpha {\\*\\bkmkstart a}here{\\*\\bkmkend a}}");
  EXPECT_TRUE(replaceSectionsInFile(kept, "alpha", "OMEGA").written);
  EXPECT_TRUE(readFile("kept.rtf").contains("OMEGA"));
}

TEST(SectionLineEndsTest, ReplacementTakesTheTextsLineEnds) {
  EXPECT_EQ(withLineEndsOf("a\r\nb\nc", "x\ny"), "a\nb\nc");
  EXPECT_EQ(withLineEndsOf("a\nb", "x\r\ny"), "a\r\nb");
  EXPECT_EQ(withLineEndsOf("a\nb", "x\ry"), "a\rb");
  EXPECT_EQ(withLineEndsOf("a\nb", "no line end"), "a\r\nb");
}

}  // namespace
}  // namespace vh::seeker
