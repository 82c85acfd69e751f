// The markup of the word-processor export: guillemets to footnotes, tag
// pairs to formatting, unbalanced markup kept as it is, the ToC markers;
// and the export itself: the RTF written, Writer started once on it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QWidget>
#include <functional>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/private_folder.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/environment_override.h"
#include "common/testing/event_wait.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/markup_export.h"
#include "common/text_windows/word_export.h"

namespace vh {
namespace {

// A note shown as "[text]" so the cases can be read as text.
int bracketNote(QTextDocument &doc, int from, int to) {
  QTextCursor c(&doc);
  c.setPosition(to - 1);
  c.setPosition(to, QTextCursor::KeepAnchor);
  c.insertText(QStringLiteral("]"));
  c.setPosition(from);
  c.setPosition(from + 1, QTextCursor::KeepAnchor);
  c.insertText(QStringLiteral("["));
  return to;
}

struct Case {
  const char *in;
  bool removeMarkers;
  const char *out;
  int footnotes, formatted, headings;
};

TEST(MarkupExport, GuillemetsTagsAndMarkersAsTheTableSays) {
  const Case cases[] = {
      {"plain text, no markup", false, "plain text, no markup", 0, 0, 0},
      {"a \xC2\xAB" "note\xC2\xBB b", false, "a [note] b", 1, 0, 0},
      {"\xC2\xAB" "1\xC2\xBB \xC2\xAB" "2\xC2\xBB \xC2\xAB" "3\xC2\xBB", false, "[1] [2] [3]", 3, 0, 0},
      {"<I>x</I> <B>y</B> <U>z</U> <SUP>2</SUP><SUB>3</SUB>", false, "x y z 23", 0, 5, 0},
      {"<H1>big</H1> <H4>bigger</H4>", false, "big bigger", 0, 0, 2},
      // Unbalanced markup stays, every character of it.
      {"<I>open only", false, "<I>open only", 0, 0, 0},
      {"closing only</B> and \xC2\xBB", false, "closing only</B> and \xC2\xBB", 0, 0, 0},
      {"\xC2\xAB" "never closed", false, "\xC2\xAB" "never closed", 0, 0, 0},
      // Lower-case tags are no markup.
      {"<i>x</i>", false, "<i>x</i>", 0, 0, 0},
      {"\xC2\xA7" "1Heading # a", true, "Heading a", 0, 0, 0},
      {"\xC2\xA7" "1Heading", false, "\xC2\xA7" "1Heading", 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in);
    QTextDocument doc;
    doc.setPlainText(QString::fromUtf8(c.in));
    WordMarkupOptions options;
    options.removeTocMarkers = c.removeMarkers;
    const MarkupCounts counts =
        convertMarkup(doc, options, [&doc](int from, int to) { return bracketNote(doc, from, to); });
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.out));
    EXPECT_EQ(counts.footnotes, c.footnotes);
    EXPECT_EQ(counts.formatted, c.formatted);
    EXPECT_EQ(counts.headings, c.headings);
  }
}

TEST(MarkupExport, FormattingReachesExactlyTheTextBetweenTheTags) {
  QTextDocument doc;
  QFont font = doc.defaultFont();
  font.setPointSize(10);
  doc.setDefaultFont(font);
  doc.setPlainText(QStringLiteral("a<I>b</I>c<H2>d</H2>"));
  convertMarkup(doc, {}, {});
  ASSERT_EQ(doc.toPlainText(), QStringLiteral("abcd"));
  auto formatOf = [&doc](int position) {
    QTextCursor c(&doc);
    c.setPosition(position + 1);
    return c.charFormat();
  };
  EXPECT_FALSE(formatOf(0).fontItalic());
  EXPECT_TRUE(formatOf(1).fontItalic());
  EXPECT_FALSE(formatOf(2).fontItalic());
  EXPECT_EQ(formatOf(3).fontPointSize(), 14.0);
}

TEST(MarkupExport, ARefusedFootnoteIsKeptAndThePassEnds) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("x «a» y «b»"));
  int asked = 0;
  const MarkupCounts counts = convertMarkup(doc, {}, [&asked](int, int) {
    ++asked;
    return -1;
  });
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(counts.footnotesRefused, 2);
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("x «a» y «b»"));
}

// The starts of the word processor a fake saw: the program, then its
// arguments, one line a start.
struct StartsSeen {
  QStringList starts;
  WordProcessorRunner runner(const QString &program, bool startsWell = true) {
    WordProcessorRunner fake;
    fake.locate = [program] { return program; };
    fake.open = [this, startsWell](const QString &office, const QStringList &arguments) {
      starts << (QStringList{office} + arguments).join(QLatin1Char(' '));
      return startsWell;
    };
    return fake;
  }
};

class WordExportTest : public ::testing::Test {
 protected:
  void TearDown() override {
    setWordProcessorRunner({});
    setProgramStarter({});
  }
  QTemporaryDir dir;
};

TEST_F(WordExportTest, TheCopyGetsFootnotesAndFormattingAndTheTextStaysAsItWas) {
  TextControl text;
  text.setText(QStringLiteral("One «first <I>note</I>» two «second» three «third» <B>end</B>"));
  text.setSelStart(4);
  text.setSelLength(3);
  const QString before = text.text();
  StartsSeen seen;
  setWordProcessorRunner(seen.runner(QStringLiteral("/usr/bin/soffice")));
  const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("/x/notes.rtf"), false, dir.path());
  EXPECT_TRUE(r.written);
  EXPECT_TRUE(r.opened);
  EXPECT_TRUE(r.message.isEmpty()) << r.message.toStdString();
  EXPECT_EQ(r.rtfPath, dir.filePath(QStringLiteral("notes.rtf")));
  // Writer once, on the RTF as the template of a new document; nothing is
  // converted or saved beside it.
  EXPECT_EQ(seen.starts, QStringList({"/usr/bin/soffice -n " + r.rtfPath}));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"notes.rtf"}));
  // The edited text: unchanged, its selection too.
  EXPECT_EQ(text.text(), before);
  EXPECT_EQ(text.selStart(), 4);
  EXPECT_EQ(text.selLength(), 3);

  TextControl back;
  ASSERT_TRUE(back.load(r.rtfPath, 5));
  EXPECT_EQ(back.footnoteText(1).trimmed(), QStringLiteral("first note"));
  EXPECT_EQ(back.footnoteText(2).trimmed(), QStringLiteral("second"));
  EXPECT_EQ(back.footnoteText(3).trimmed(), QStringLiteral("third"));
  EXPECT_EQ(back.footnoteNext(3), 0);
  const QString body = back.text();
  EXPECT_FALSE(body.contains(QStringLiteral("«")));
  EXPECT_FALSE(body.contains(QStringLiteral("<B>")));
  EXPECT_FALSE(body.contains(QStringLiteral("<I>")));
  // "note" in the first footnote is italic, "end" bold.
  const QTextDocument *doc = back.document();
  const QTextCursor note = doc->find(QStringLiteral("note"));
  ASSERT_FALSE(note.isNull());
  EXPECT_TRUE(note.charFormat().fontItalic());
  const QTextCursor end = doc->find(QStringLiteral("end"));
  ASSERT_FALSE(end.isNull());
  EXPECT_EQ(end.charFormat().fontWeight(), QFont::Bold);
}

// A selection made backwards (Shift+Home, Shift+Left) keeps its caret at
// its start: the export leaves the caret there, not at the selection's end.
TEST_F(WordExportTest, ABackwardSelectionKeepsItsCaretWhereItWas) {
  TextControl text;
  text.setText(QStringLiteral("One «note» two"));
  StartsSeen seen;
  setWordProcessorRunner(seen.runner(QStringLiteral("/usr/bin/soffice")));
  struct Case {
    const char *what;
    int anchor, position;
  };
  for (const Case &c : {Case{"backwards", 9, 2}, Case{"forwards", 2, 9}, Case{"caret alone", 5, 5}}) {
    SCOPED_TRACE(c.what);
    QTextCursor cursor = text.editor()->textCursor();
    cursor.setPosition(c.anchor);
    cursor.setPosition(c.position, QTextCursor::KeepAnchor);
    text.editor()->setTextCursor(cursor);
    const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false, dir.path());
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(text.editor()->textCursor().anchor(), c.anchor);
    EXPECT_EQ(text.editor()->textCursor().position(), c.position);
  }
}

TEST_F(WordExportTest, WithoutLibreOfficeTheRtfIsWrittenAndItsPathSaid) {
  TextControl text;
  text.setText(QStringLiteral("A «note» here"));
  StartsSeen seen;
  setWordProcessorRunner(seen.runner(QString()));
  const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("a.txt"), false, dir.path());
  EXPECT_TRUE(r.written);
  EXPECT_FALSE(r.opened);
  EXPECT_TRUE(seen.starts.isEmpty()) << seen.starts.join('\n').toStdString();
  EXPECT_TRUE(QFileInfo(r.rtfPath).isFile());
  EXPECT_TRUE(r.message.contains(QStringLiteral("No word processor was found")));
  EXPECT_TRUE(r.message.contains(r.rtfPath));
}

// Through the launcher, as the programs start it: one detached start of
// the office with "-n" and the RTF, from the RTF's folder; a start the
// system refuses keeps the RTF, and the result says so with its path,
// nothing being said before it.
TEST_F(WordExportTest, TheWordProcessorIsStartedThroughTheLauncherAndAFailedStartSaysWhereTheRtfIs) {
  const QString office = dir.filePath(QStringLiteral("bin/soffice"));
  WordProcessorRunner runner;
  runner.locate = [office] { return office; };
  setWordProcessorRunner(runner);
  TextControl text;
  text.setText(QStringLiteral("text"));
  for (const bool startsWell : {true, false}) {
    SCOPED_TRACE(startsWell ? "started" : "refused");
    QList<ProgramStart> started;
    setProgramStarter([&started, startsWell](const ProgramStart &s) {
      started << s;
      return startsWell;
    });
    test::PromptRecorder::current().clear();
    const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false, dir.filePath("out"));
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.opened, startsWell);
    if (startsWell) {
      EXPECT_TRUE(r.message.isEmpty()) << r.message.toStdString();
    } else {
      // Said once, by the command, with where the converted text is.
      EXPECT_TRUE(r.message.startsWith(QStringLiteral("The word processor could not be started."))) << r.message.toStdString();
      EXPECT_TRUE(r.message.contains(r.rtfPath)) << r.message.toStdString();
    }
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, office);
    EXPECT_EQ(started[0].arguments, QStringList({QStringLiteral("-n"), r.rtfPath}));
    EXPECT_EQ(started[0].workingFolder, dir.filePath(QStringLiteral("out")));
    EXPECT_TRUE(QFileInfo(r.rtfPath).isFile());
    const auto &said = test::PromptRecorder::current().messages;
    EXPECT_TRUE(said.isEmpty()) << said.first().text.toStdString();
  }
}

// The office itself, a stand-in that logs where and how it was started:
// the export starts it once, with "-n" and the RTF, and makes no document
// of its own (no conversion, no set-up of an office apart).
TEST_F(WordExportTest, TheOfficeStartsOnceOnTheRtfAndNothingIsConverted) {
  QDir().mkpath(dir.filePath(QStringLiteral("bin")));
  const QString log = dir.filePath(QStringLiteral("office.log"));
  const QString office = test::writeOfficeStandIn(dir.filePath(QStringLiteral("bin")), "true",
                                                  "echo \"$PWD|$*\" >> '" + QFile::encodeName(log) + "'\nexit 0\n");
  ASSERT_FALSE(office.isEmpty());
  WordProcessorRunner runner;
  runner.locate = [office] { return office; };
  setWordProcessorRunner(runner);
  TextControl text;
  text.setText(QStringLiteral("A «note» here"));
  test::PromptRecorder::current().clear();
  const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false, dir.filePath("out"));
  EXPECT_TRUE(r.opened) << r.message.toStdString();
  const auto lines = [&log] {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       : QStringList();
  };
  // The start is detached: its line comes when the stand-in runs.
  ASSERT_TRUE(test::waitUntil([&] { return !lines().isEmpty(); }, 10000)) << "the office was not started";
  EXPECT_EQ(lines(), QStringList({dir.filePath(QStringLiteral("out")) + "|-n " + r.rtfPath}));
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files), QStringList({"t.rtf"}));
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());
}

// Through the command, as VH_Shelver's editor runs it on Ctrl+Alt+W: the
// RTF in the user's own export folder, Writer started once on it, nothing
// said after a start that went well.
TEST_F(WordExportTest, TheCommandStartsTheWordProcessorOnceAndSaysNothing) {
  QWidget window;
  auto *text = new TextControl(&window);
  text->setText(QStringLiteral("A «note» here"));
  StartsSeen seen;
  setWordProcessorRunner(seen.runner(QStringLiteral("/usr/bin/soffice")));
  test::EnvironmentOverride env;
  env.set("TMPDIR", QFile::encodeName(dir.path()));
  frmExportToWord::setRunner([](frmExportToWord &d) { d.cmdProceed->click(); });
  const auto restore = qScopeGuard([] { frmExportToWord::setRunner({}); });
  test::PromptRecorder::current().clear();
  ExportToWordCommand(*text, QStringLiteral("t.rtf"), &window);
  const QString rtf = dir.filePath(QStringLiteral("Varnholt export/t.rtf"));
  EXPECT_EQ(seen.starts, QStringList({"/usr/bin/soffice -n " + rtf}));
  EXPECT_TRUE(QFileInfo(rtf).isFile());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Varnholt export/t.docx"))));
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty())
      << test::PromptRecorder::current().messages.first().text.toStdString();
  EXPECT_EQ(text->text(), QStringLiteral("A «note» here"));
}

TEST_F(WordExportTest, AFolderThatCannotBeMadeIsSaidAndNothingIsStarted) {
  // A folder below a regular file can never be made, not even as root.
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  StartsSeen seen;
  setWordProcessorRunner(seen.runner(QStringLiteral("/usr/bin/soffice")));
  TextControl text;
  text.setText(QStringLiteral("text"));
  const WordExportResult r =
      ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false, dir.filePath(QStringLiteral("file/below")));
  EXPECT_FALSE(r.written);
  EXPECT_FALSE(r.opened);
  EXPECT_FALSE(r.message.isEmpty());
  EXPECT_TRUE(seen.starts.isEmpty()) << seen.starts.join('\n').toStdString();
}

// "Varnholt export" in the system's temporary folder, which every user can
// write to: taken only as the user's own, private folder.
TEST_F(WordExportTest, TheSharedTemporaryFolderIsUsedOnlyThroughAFolderOfTheUsersAlone) {
  const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
  const QString tmp = dir.filePath(QStringLiteral("tmp"));
  const QString place = tmp + QStringLiteral("/Varnholt export");
  // A file of the user's that a link planted in the folder leads to.
  const QString mine = dir.filePath(QStringLiteral("thesis.rtf"));
  QFile own(mine);
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("the user's own text");
  own.close();
  struct Case {
    const char *what;
    std::function<void()> plant;
    bool written;
  };
  const QList<Case> cases = {
      {"none there", [] {}, true},
      {"ours, open to all",
       [&] {
         ASSERT_TRUE(QDir().mkpath(place));
         ASSERT_TRUE(QFile::setPermissions(place, QFileDevice::Permissions(0x7777)));
       },
       true},
      {"ours, open to all, a link planted inside under the export's name",
       [&] {
         ASSERT_TRUE(QDir().mkpath(place));
         ASSERT_TRUE(QFile::setPermissions(place, QFileDevice::Permissions(0x7777)));
         ASSERT_TRUE(QFile::link(mine, place + QStringLiteral("/t.rtf")));
       },
       true},
      {"a link planted", [&] { ASSERT_TRUE(QFile::link(elsewhere, place)); }, false},
      {"another user's",
       [&] {
         ASSERT_TRUE(QDir().mkpath(place));
         setPrivateFolderOwnerCheck([](uid_t) { return false; });
       },
       false},
  };
  test::EnvironmentOverride env;
  env.set("TMPDIR", QFile::encodeName(tmp));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QDir().mkpath(tmp));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    c.plant();
    bool started = false;
    WordProcessorRunner fake;
    fake.locate = [] { return QString(); };
    fake.open = [&started](const QString &, const QStringList &) { return started = true; };
    setWordProcessorRunner(fake);
    TextControl text;
    text.setText(QStringLiteral("A «note» here"));
    const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false);
    setPrivateFolderOwnerCheck({});
    EXPECT_EQ(r.written, c.written) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(place)) << r.message.toStdString();
    EXPECT_FALSE(started);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "the user's own text");
    own.close();
    if (c.written) {
      EXPECT_EQ(QFileInfo(r.rtfPath).absolutePath(), place);
      EXPECT_TRUE(QFileInfo(r.rtfPath).isFile());
      EXPECT_FALSE(QFileInfo(r.rtfPath).isSymLink());
      EXPECT_EQ(QFileInfo(place).permissions() & 0x0077, QFileDevice::Permissions());
    } else {
      EXPECT_TRUE(r.message.contains(QStringLiteral("nothing was written")));
      EXPECT_FALSE(QFileInfo::exists(place + QStringLiteral("/t.rtf")));
    }
    QFile::remove(place);  // the link
    ASSERT_TRUE(QDir(tmp).removeRecursively());
  }
}

}  // namespace
}  // namespace vh
