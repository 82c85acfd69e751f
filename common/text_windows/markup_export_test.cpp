// The markup of the word-processor export: guillemets to footnotes, tag
// pairs to formatting, unbalanced markup kept as it is, the ToC markers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/private_folder.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/application_loop.h"
#include "common/testing/environment_override.h"
#include "common/testing/event_wait.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/user_close.h"
#include "common/text_windows/markup_export.h"
#include "common/text_windows/test_closing_conversion.h"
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

// A LibreOffice whose conversion is `convert`; `opened`: Writer was
// started.
void convertWith(test::ConversionStandIn convert, bool &opened) {
  WordProcessorRunner fake;
  fake.locate = [] { return QStringLiteral("/usr/bin/soffice"); };
  fake.convert = std::move(convert);
  fake.open = [&opened](const QString &, const QString &) { return opened = true; };
  setWordProcessorRunner(fake);
}

class WordExportTest : public ::testing::Test {
 protected:
  void TearDown() override { setWordProcessorRunner({}); }
  // A LibreOffice whose conversion sees `closed` closed as the user closes
  // it, then makes the document; `held`: the close still waited then.
  void closeDuringTheConversion(QWidget &closed, bool &held, bool &opened) {
    convertWith(test::closingConversion(closed, held), opened);
  }

  QTemporaryDir dir;
};

TEST_F(WordExportTest, TheCopyGetsFootnotesAndFormattingAndTheTextStaysAsItWas) {
  TextControl text;
  text.setText(QStringLiteral("One «first <I>note</I>» two «second» three «third» <B>end</B>"));
  text.setSelStart(4);
  text.setSelLength(3);
  const QString before = text.text();
  QStringList calls;
  WordProcessorRunner fake;
  fake.locate = [] { return QStringLiteral("/usr/bin/soffice"); };
  fake.convert = [&calls](const QString &, const QString &rtf, const QString &docx, QString *) {
    calls << QStringLiteral("convert ") + QFileInfo(rtf).fileName() + QLatin1Char(' ') + QFileInfo(docx).fileName();
    QFile f(docx);
    return f.open(QIODevice::WriteOnly) && f.write("PK") == 2;
  };
  fake.open = [&calls](const QString &, const QString &docx) {
    calls << QStringLiteral("open ") + QFileInfo(docx).fileName();
    return true;
  };
  setWordProcessorRunner(fake);
  const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("/x/notes.rtf"), false, dir.path());
  EXPECT_TRUE(r.written);
  EXPECT_TRUE(r.converted);
  EXPECT_TRUE(r.opened);
  EXPECT_TRUE(r.message.isEmpty()) << r.message.toStdString();
  EXPECT_EQ(calls, QStringList({"convert notes.rtf notes.docx", "open notes.docx"}));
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

TEST_F(WordExportTest, WithoutLibreOfficeTheRtfIsWrittenAndItsPathSaid) {
  TextControl text;
  text.setText(QStringLiteral("A «note» here"));
  WordProcessorRunner fake;
  fake.locate = [] { return QString(); };
  bool converted = false;
  fake.convert = [&converted](const QString &, const QString &, const QString &, QString *) {
    converted = true;
    return true;
  };
  setWordProcessorRunner(fake);
  const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("a.txt"), false, dir.path());
  EXPECT_TRUE(r.written);
  EXPECT_FALSE(r.converted);
  EXPECT_FALSE(converted);
  EXPECT_TRUE(QFileInfo(r.rtfPath).isFile());
  EXPECT_TRUE(r.message.contains(QStringLiteral("No word processor was found")));
  EXPECT_TRUE(r.message.contains(r.rtfPath));
}

TEST_F(WordExportTest, AFailedConversionKeepsTheRtfAndSaysWhy) {
  TextControl text;
  text.setText(QStringLiteral("text"));
  WordProcessorRunner fake;
  fake.locate = [] { return QStringLiteral("soffice"); };
  fake.convert = [](const QString &, const QString &, const QString &, QString *error) {
    *error = QStringLiteral("source file could not be loaded");
    return false;
  };
  bool opened = false;
  fake.open = [&opened](const QString &, const QString &) { return opened = true; };
  setWordProcessorRunner(fake);
  const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false, dir.path());
  EXPECT_FALSE(r.converted);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(r.message.contains(QStringLiteral("source file could not be loaded")));
  EXPECT_TRUE(r.message.contains(r.rtfPath));
}

// Without a stand-in for the conversion, the export runs LibreOffice in the
// process's office apart from the user's: set up once for every export,
// its temporary folder beside its profile.  A stand-in office logs it.
TEST_F(WordExportTest, TheSystemsConversionRunsApartAndSetsUpOnce) {
  const QString log = dir.filePath(QStringLiteral("office.log"));
  const QString office = test::writeOfficeStandIn(dir.path(), "cp \"$in\" \"$out/${b%.*}.$ext\"",
                                                  "echo \"$TMPDIR|$*\" >> '" + QFile::encodeName(log) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  WordProcessorRunner runner;
  runner.locate = [office] { return office; };
  runner.open = [](const QString &, const QString &) { return true; };
  setWordProcessorRunner(runner);
  TextControl text;
  text.setText(QStringLiteral("text"));
  for (int i = 0; i < 2; ++i) {
    const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false, dir.filePath("out"));
    EXPECT_TRUE(r.converted) << r.message.toStdString();
  }
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList starts = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(starts.size(), 3) << starts.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(starts[0].contains(QStringLiteral("--terminate_after_init")));
  const QRegularExpression profileOf(QStringLiteral("-env:UserInstallation=file://(\\S+)/profile"));
  const QString folder = profileOf.match(starts[0]).captured(1);
  ASSERT_FALSE(folder.isEmpty()) << starts[0].toStdString();
  for (const QString &s : starts) {
    EXPECT_EQ(profileOf.match(s).captured(1), folder) << s.toStdString();
    EXPECT_EQ(s.section(QLatin1Char('|'), 0, 0), folder + QStringLiteral("/tmp")) << s.toStdString();
  }
}

// A window whose close can be refused, as a text window's "save?" answered
// Cancel refuses it.
class Refusable : public QWidget {
 public:
  bool refuses = false;
  int closes = 0;  // the closes that reached it

 protected:
  void closeEvent(QCloseEvent *e) override {
    ++closes;
    e->setAccepted(!refuses);
  }
};

// An export whose office hangs in its conversion until it is ended: `act`
// runs once the office is converting, with the window shown.
struct HangingExport {
  WordExportResult result;
  bool opened = false;
  pid_t officeChild = 0;  // what the office's launcher started
};

class HangingOfficeTest : public WordExportTest {
 protected:
  HangingExport exportWhileTheOfficeHangs(const std::function<void()> &act) {
    HangingExport done;
    const QString pidFile = dir.filePath(QStringLiteral("office.pid"));
    const QString office = test::writeOfficeStandIn(
        dir.path(), "sleep 60 & echo $! > '" + QFile::encodeName(pidFile) + "'; wait");
    EXPECT_FALSE(office.isEmpty());
    WordProcessorRunner runner;
    runner.locate = [office] { return office; };
    runner.open = [&done](const QString &, const QString &) { return done.opened = true; };
    setWordProcessorRunner(runner);
    window.show();
    std::function<void()> actOnceConverting;
    actOnceConverting = [&] {
      if (QFileInfo(pidFile).size() == 0) {
        QTimer::singleShot(20, actOnceConverting);
        return;
      }
      act();
    };
    QTimer::singleShot(20, actOnceConverting);
    // In the window, as a text window's text is: the export is the window's.
    auto *text = new TextControl(&window);
    text->setText(QStringLiteral("text"));
    QElapsedTimer clock;
    clock.start();
    done.result = ExportTextToWordProcessor(*text, QStringLiteral("t.rtf"), false, dir.filePath("out"));
    EXPECT_LT(clock.elapsed(), 30000);
    QFile f(pidFile);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    done.officeChild = f.readAll().trimmed().toInt();
    return done;
  }
  // The office the launcher started is gone with the one the export ran.
  static void expectOfficeEnded(pid_t child) {
    ASSERT_GT(child, 0);
    const bool ended = test::processEnded(child);
    EXPECT_TRUE(ended) << "the office the launcher started still runs";
    if (!ended) ::kill(child, SIGKILL);
  }
  Refusable window;
};

// A conversion that hangs does not freeze the window: it is painted under
// the wait cursor, and Esc ends the office with what it started.
TEST_F(HangingOfficeTest, AWaitForTheOfficeKeepsTheWindowAliveAndEscEndsIt) {
  int cursor = -1;
  const HangingExport done = exportWhileTheOfficeHangs([&] {
    cursor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1;
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(cursor, Qt::WaitCursor);
  EXPECT_FALSE(done.result.converted);
  EXPECT_FALSE(done.result.closing);
  EXPECT_FALSE(done.opened);
  EXPECT_TRUE(done.result.message.contains(QStringLiteral("stopped"))) << done.result.message.toStdString();
  expectOfficeEnded(done.officeChild);
}

// Closing the window during the wait stops the office as Esc does; the
// window closes only once the export is over, and the export neither opens
// Writer nor says anything for a window that is going.
TEST_F(HangingOfficeTest, ClosingTheWindowDuringTheWaitStopsTheOfficeAndClosesAfterwards) {
  bool visibleAfterClose = false;
  const HangingExport done = exportWhileTheOfficeHangs([&] {
    test::closeAsTheUserWould(window);
    visibleAfterClose = window.isVisible();
  });
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(done.result.converted);
  EXPECT_TRUE(done.result.closing);
  EXPECT_FALSE(done.opened);
  EXPECT_TRUE(done.result.message.isEmpty()) << done.result.message.toStdString();
  test::PromptRecorder::current().clear();
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.isVisible()) << "the close asked for during the wait was lost";
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty()) << "a window that is gone was told";
  expectOfficeEnded(done.officeChild);
}

// A close that is refused once the wait is over (the text window's "save?"
// answered Cancel) leaves the window with an export that was stopped: it
// is told so, as after Esc, with where the RTF is.
TEST_F(HangingOfficeTest, AWindowWhoseCloseIsRefusedIsToldTheExportWasStopped) {
  window.refuses = true;
  const HangingExport done = exportWhileTheOfficeHangs([&] { test::closeAsTheUserWould(window); });
  EXPECT_TRUE(done.result.closing);
  EXPECT_FALSE(done.opened);
  test::PromptRecorder::current().clear();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  const auto &said = test::PromptRecorder::current().messages;
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].text.contains(QStringLiteral("(stopped)"))) << said[0].text.toStdString();
  EXPECT_TRUE(said[0].text.contains(done.result.rtfPath)) << said[0].text.toStdString();
  expectOfficeEnded(done.officeChild);
}

// A window closed while its conversion ends well: the document is made,
// but Writer is not opened for a window the user has closed, nothing is
// said, and the close comes after the export.  Through the command, as
// VH_Shelver's editor runs it on Ctrl+Alt+W.
TEST_F(WordExportTest, AWindowClosedDuringASuccessfulConversionOpensNothingAndSaysNothing) {
  QWidget window;
  auto *text = new TextControl(&window);
  text->setText(QStringLiteral("A «note» here"));
  window.show();
  bool heldDuringConversion = false, opened = false;
  closeDuringTheConversion(window, heldDuringConversion, opened);
  test::EnvironmentOverride env;
  env.set("TMPDIR", QFile::encodeName(dir.path()));
  frmExportToWord::setRunner([](frmExportToWord &d) { d.cmdProceed->click(); });
  const auto restore = qScopeGuard([] { frmExportToWord::setRunner({}); });
  test::PromptRecorder::current().clear();
  ExportToWordCommand(*text, QStringLiteral("t.rtf"), &window);
  EXPECT_TRUE(heldDuringConversion);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty())
      << test::PromptRecorder::current().messages.first().text.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Varnholt export/t.docx"))).isFile());
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.isVisible()) << "the close asked for during the conversion was lost";
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty()) << "a window that is gone was told";
}

// Another window closed during the conversion is none of the export's: the
// export goes on and opens Writer, and that window closes once it is over.
TEST_F(WordExportTest, AnotherWindowClosedDuringTheConversionLeavesTheExportGoing) {
  QWidget window, other;
  auto *text = new TextControl(&window);
  text->setText(QStringLiteral("text"));
  window.show();
  other.show();
  bool heldDuringConversion = false, opened = false;
  closeDuringTheConversion(other, heldDuringConversion, opened);
  const WordExportResult r = ExportTextToWordProcessor(*text, QStringLiteral("t.rtf"), false, dir.path());
  EXPECT_TRUE(heldDuringConversion);
  EXPECT_FALSE(r.closing);
  EXPECT_TRUE(r.converted);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(r.message.isEmpty()) << r.message.toStdString();
  QCoreApplication::processEvents();
  EXPECT_FALSE(other.isVisible()) << "the other window's close was lost";
  EXPECT_TRUE(window.isVisible());
}

// The export through the command, in a window whose close is refused (its
// "save?" answered Cancel), with `during` run while the office converts
// and the office's own `failure` after it, if any: what opened and what
// the window was told once the held close had been done.
struct RefusedCloseExport {
  bool opened = false;
  int closesDuringTheWait = 0;
  QList<MessageRequest> said;  // once the held close was done
};
RefusedCloseExport exportWithARefusedClose(Refusable &window, const std::function<void()> &during,
                                           const QString &failure, const QString &folder) {
  RefusedCloseExport done;
  window.refuses = true;
  auto *text = new TextControl(&window);
  text->setText(QStringLiteral("A \u00abnote\u00bb here"));
  window.show();
  convertWith(test::conversionDuring(
                                  [&] {
                                    during();
                                    done.closesDuringTheWait = window.closes;
                                  },
                                  failure),
                              done.opened);
  test::EnvironmentOverride env;
  env.set("TMPDIR", QFile::encodeName(folder));
  frmExportToWord::setRunner([](frmExportToWord &d) { d.cmdProceed->click(); });
  const auto restore = qScopeGuard([] { frmExportToWord::setRunner({}); });
  test::PromptRecorder::current().clear();
  ExportToWordCommand(*text, QStringLiteral("t.rtf"), &window);
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty()) << "told before the held close was done";
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  done.said = test::PromptRecorder::current().messages;
  return done;
}

// The user closes the window twice while the document is made (a second
// click on the close box of a window that seems to hang): one close is
// held and done once the wait is over, and the export, stopped once, is
// said to be stopped once.
TEST_F(WordExportTest, ACloseAskedTwiceDuringTheConversionStopsItOnceAndSaysSoOnce) {
  Refusable window;
  const RefusedCloseExport done = exportWithARefusedClose(
      window,
      [&] {
        test::closeAsTheUserWould(window);
        QCoreApplication::processEvents();
        test::closeAsTheUserWould(window);
      },
      QString(), dir.path());
  EXPECT_FALSE(done.opened);
  EXPECT_EQ(done.closesDuringTheWait, 0) << "a close was done inside the wait";
  EXPECT_EQ(window.closes, 1) << "the close asked twice was done " << window.closes << " times";
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(done.said.size(), 1);
  EXPECT_TRUE(done.said[0].text.contains(QStringLiteral("(stopped)"))) << done.said[0].text.toStdString();
}

// The office ends by itself (out of time, or it failed) and the user's
// close comes while its end is waited for: the window that stays is told
// what ended the export, not that it was stopped.
TEST_F(WordExportTest, AConversionOutOfTimeBeforeARefusedCloseSaysTheTimeOutNotAStop) {
  Refusable window;
  const QString timedOut = QStringLiteral("no answer in 5 minutes");
  const RefusedCloseExport done =
      exportWithARefusedClose(window, [&] { test::closeAsTheUserWould(window); }, timedOut, dir.path());
  EXPECT_FALSE(done.opened);
  EXPECT_EQ(window.closes, 1);
  ASSERT_EQ(done.said.size(), 1);
  const QString said = done.said[0].text;
  EXPECT_TRUE(said.contains(QStringLiteral("(") + timedOut + QStringLiteral(")"))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("stopped"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("t.rtf"))) << said.toStdString();
}

// A quit while the document is made (the program's exit, the session's
// end) stops the export as the window's close does: nothing is opened or
// said, and the quit comes once the wait is over, from the program's own
// loop, where the command ran.
TEST_F(WordExportTest, AQuitDuringTheConversionStopsTheExportAndComesAfterIt) {
  QWidget window;
  auto *text = new TextControl(&window);
  text->setText(QStringLiteral("A \u00abnote\u00bb here"));
  window.show();
  bool opened = false, visibleAfterTheExport = false;
  convertWith(test::conversionDuring([] { QCoreApplication::quit(); }), opened);
  test::EnvironmentOverride env;
  env.set("TMPDIR", QFile::encodeName(dir.path()));
  frmExportToWord::setRunner([](frmExportToWord &d) { d.cmdProceed->click(); });
  const auto restore = qScopeGuard([] { frmExportToWord::setRunner({}); });
  test::PromptRecorder::current().clear();
  bool quitCame = false;
  test::runInApplicationLoop([&] {
    ExportToWordCommand(*text, QStringLiteral("t.rtf"), &window);
    visibleAfterTheExport = window.isVisible();
    // The quit closes the application's windows.
    quitCame = test::waitUntil([&] { return !window.isVisible(); }, 5000);
  });
  EXPECT_FALSE(opened);
  EXPECT_TRUE(visibleAfterTheExport) << "the quit came inside the wait";
  EXPECT_TRUE(quitCame) << "the quit asked during the conversion was lost";
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty())
      << test::PromptRecorder::current().messages.first().text.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Varnholt export/t.rtf"))).isFile()) << "the RTF went";
}

TEST_F(WordExportTest, AFolderThatCannotBeMadeIsSaidAndNothingIsConverted) {
  // A folder below a regular file can never be made, not even as root.
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TextControl text;
  text.setText(QStringLiteral("text"));
  const WordExportResult r =
      ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false, dir.filePath(QStringLiteral("file/below")));
  EXPECT_FALSE(r.written);
  EXPECT_FALSE(r.message.isEmpty());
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
    bool converted = false;
    WordProcessorRunner fake;
    fake.locate = [] { return QString(); };
    fake.convert = [&converted](const QString &, const QString &, const QString &, QString *) {
      return converted = true;
    };
    setWordProcessorRunner(fake);
    TextControl text;
    text.setText(QStringLiteral("A «note» here"));
    const WordExportResult r = ExportTextToWordProcessor(text, QStringLiteral("t.rtf"), false);
    setPrivateFolderOwnerCheck({});
    EXPECT_EQ(r.written, c.written) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(place)) << r.message.toStdString();
    EXPECT_FALSE(converted);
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
