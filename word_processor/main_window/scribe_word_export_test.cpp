// The export of a text's markup as a word-processor document: the
// conversions on a copy (notes to footnotes, tags to type, headings by each
// run's own size, table-of-contents markers), and the export from
// Structure "Export text to Word" with LibreOffice, with a LibreOffice
// that fails and without one.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "common/core/launcher.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/private_folder.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/application_loop.h"
#include "common/testing/event_wait.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/user_close.h"
#include "common/text_windows/test_closing_conversion.h"
#include "common/text_windows/word_export.h"
#include "word_processor/lists_and_settings/word_export.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

// The body's characters (no note, no footnote mark) and one note's.
QString bodyText(const QTextDocument &doc) {
  QString out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b != doc.begin()) out += QLatin1Char('\n');
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.intProperty(rtf::kNoteKindProperty) == 0 && !f.boolProperty(rtf::kAutoNumberProperty))
        out += it.fragment().text();
    }
  }
  return out;
}
QStringList notes(const QTextDocument &doc) {
  QMap<int, QString> bySerial;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.intProperty(rtf::kNoteKindProperty) > 0 && !f.boolProperty(rtf::kAutoNumberProperty))
        bySerial[f.intProperty(rtf::kNoteSerialProperty)] += it.fragment().text();
    }
  QStringList out;
  for (const QString &n : bySerial) out << n.trimmed();
  return out;
}
QTextCharFormat formatAt(QTextDocument &doc, const QString &text) {
  const QTextCursor found = doc.find(text);
  EXPECT_FALSE(found.isNull()) << text.toStdString();
  QTextCursor c(&doc);
  c.setPosition(found.selectionStart() + 1);
  return c.charFormat();
}

TEST(WordExportConversion, NotesTagsAndMarkersOnACopy) {
  const struct {
    const char *text;
    bool removeMarkers, outline;
    const char *body;
    QStringList notes;
  } cases[] = {
      {"one \u00abfirst note\u00bb two \u00absecond\u00bb three", false, false, "one  two  three",
       {"first note", "second"}},
      {"see \u00ab<B>bold</B> note\u00bb end", false, false, "see  end", {"bold note"}},
      // Heading tags in a note stay as typed.
      {"a \u00ab<H1>n</H1>\u00bb", false, false, "a ", {"<H1>n</H1>"}},
      {"<B>across\nlines</B> and <I>it</I>", false, false, "across\nlines and it", {}},
      // A tag without its partner stays; text outside tags is kept.
      {"<B>no end and </I> alone", false, false, "<B>no end and </I> alone", {}},
      {"\u00a71Intro\n#2Sub and #hash and \u00a7x", true, false, "Intro\nSub and #hash and \u00a7x", {}},
      {"\u00a71Intro\n#2Sub", false, false, "\u00a71Intro\n#2Sub", {}},
      {"an open \u00abnote never closed", false, false, "an open \u00abnote never closed", {}},
  };
  for (const auto &c : cases) {
    TextControl t;
    t.setText(QString::fromUtf8(c.text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    std::unique_ptr<QTextDocument> copy(t.document()->clone());
    WordExportOptions o;
    o.removeTocMarkers = c.removeMarkers;
    o.toOutlineLevels = c.outline;
    ConvertMarkupForExport(*copy, o);
    EXPECT_EQ(bodyText(*copy), QString::fromUtf8(c.body)) << c.text;
    EXPECT_EQ(notes(*copy), c.notes) << c.text;
    // The text itself is never changed.
    EXPECT_EQ(t.text(), QString::fromUtf8(c.text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  }
}

TEST(WordExportConversion, AttributesHeadingSizesAndOutlineLevels) {
  TextControl t;
  t.setText(QStringLiteral("\u00a71<H4>big small</H4> <H1>one</H1>\r\n<SUP>up</SUP> \u00ab<U>under</U>\u00bb"));
  // "small" is set larger than the rest.
  t.setSelStart(9);
  t.setSelLength(5);
  t.setFontSize(20);
  t.setSelStart(0);
  t.setSelLength(-1);
  std::unique_ptr<QTextDocument> doc(t.document()->clone());
  WordExportOptions o;
  o.removeTocMarkers = true;
  o.toOutlineLevels = true;
  const double base = QTextCursor(doc.get()).charFormat().fontPointSize() > 0
                          ? QTextCursor(doc.get()).charFormat().fontPointSize()
                          : doc->defaultFont().pointSizeF();
  const WordExportCounts counts = ConvertMarkupForExport(*doc, o);
  EXPECT_EQ(counts.footnotes, 1);
  EXPECT_EQ(counts.headings, 2);
  EXPECT_EQ(counts.markers, 1);
  EXPECT_EQ(bodyText(*doc), "big small one\nup ");
  // Each run grows from its own size.
  EXPECT_DOUBLE_EQ(formatAt(*doc, "big").fontPointSize(), base + 8);
  EXPECT_DOUBLE_EQ(formatAt(*doc, "small").fontPointSize(), 28);
  EXPECT_DOUBLE_EQ(formatAt(*doc, "one").fontPointSize(), base + 2);
  EXPECT_EQ(formatAt(*doc, "up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_TRUE(formatAt(*doc, "under").fontUnderline());
  EXPECT_EQ(doc->begin().blockFormat().intProperty(rtf::kOutlineLevelProperty), 1);
  EXPECT_EQ(doc->begin().next().blockFormat().intProperty(rtf::kOutlineLevelProperty), 0);
}

// Tricky markup loses no text outside tags, notes and markers: what is
// left without those characters comes out in its order.
TEST(WordExportConversion, OddMarkupKeepsTheTextAroundIt) {
  auto kept = [](const QString &text) {
    QString out;
    for (QChar c : text)
      if (c.isLetter() && !QStringLiteral("HIBUSP").contains(c)) out += c;
    return out;
  };
  const char *cases[] = {
      "<B>one <I>two</B> three</I>", "\u00abouter \u00abinner\u00bb tail\u00bb end", "<H1>a<H2>b</H1>c</H2>",
      "\u00a71\u00a72\u00a73 head", "##1 #x #", "<SUP><SUB>x</SUB></SUP>", "\u00bbclose first\u00ab open",
      "<B></B><I></I>empty", "line\none \u00abnote\nover lines\u00bb after", "<h1>lower</h1> kept",
  };
  for (const char *c : cases) {
    for (int mode = 0; mode < 3; ++mode) {
      QTextDocument doc;
      const QString text = QString::fromUtf8(c);
      doc.setPlainText(text);
      WordExportOptions o;
      o.removeTocMarkers = mode > 0;
      o.toOutlineLevels = mode == 2;
      ConvertMarkupForExport(doc, o);
      QString out;
      for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
          if (!it.fragment().charFormat().boolProperty(rtf::kAutoNumberProperty)) out += it.fragment().text();
      EXPECT_EQ(kept(out), kept(text)) << c << " mode " << mode;
    }
  }
}

class ScribeWordExportTest : public ScribeTest {
 protected:
  void TearDown() override {
    setWordProcessorRunner({});
    frmExportToWord::setRunner({});
    setOfficeProgramLookup(nullptr);
    setProgramStarter({});
    ScribeTest::TearDown();
  }
  // Structure "Export text to Word" with "&Proceed"; `proceeded` runs once
  // the confirmation is gone.
  void exportFromMenu(const std::function<void()> &proceeded = {}) {
    // The export goes below the system's temporary folder: here the test's own.
    temporaryFolderInProgramFolder();
    frmExportToWord::setRunner([this, proceeded](frmExportToWord &w) {
      EXPECT_EQ(w.lblCurrentFile->text(), "report.txt");
      w.chkRemoveToCMarkersFirst->click();
      w.findChild<QPushButton *>("cmdProceed")->click();
      if (proceeded) proceeded();
    });
    ASSERT_TRUE(main->runCommand("mnuStr_ConvertTextToWord"));
  }
  // The program on report.txt, its window shown, LibreOffice's conversion
  // `convert`; what the program started since.
  const QList<ProgramStart> &startWithConversion(vh::test::ConversionStandIn convert) {
    start(writeFile("report.txt", QByteArray(kText)));
    setOfficeProgramLookup([] { return QStringLiteral("/usr/bin/soffice"); });
    setProgramStarter([this](const ProgramStart &s) {
      started_ << s;
      return true;
    });
    main->show();
    WordProcessorRunner fake;
    fake.convert = std::move(convert);
    setWordProcessorRunner(fake);
    prompts().clear();
    return started_;
  }
  QList<ProgramStart> started_;
  static constexpr const char *kText = "\u00a71Title\r\nA <B>bold</B> word \u00aband a note\u00bb.";
};

TEST_F(ScribeWordExportTest, WithoutLibreOfficeTheRtfStaysAndItsPathIsSaid) {
  start(writeFile("report.txt", QByteArray(kText)));
  setOfficeProgramLookup([] { return QString(); });
  prompts().clear();
  exportFromMenu();
  EXPECT_EQ(G().settings.number(664), 1);
  const QString rtf = wordExportRtfPath(path("report.txt"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "LibreOffice is not installed: the converted text is kept as RTF:\r\n\r\n" + rtf);
  QFile f(rtf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("\\footnote"));
  EXPECT_TRUE(bytes.contains("\\b"));
  EXPECT_FALSE(bytes.contains("<B>"));
  EXPECT_FALSE(bytes.contains("\\'a71"));
  // The text in the program is as it was.
  EXPECT_EQ(active()->TXTextControl1->text(), QString::fromUtf8(kText));
}

TEST_F(ScribeWordExportTest, LibreOfficeMakesTheDocxAndOpensItAndAFailureIsSaid) {
  start(writeFile("report.txt", QByteArray(kText)));
  QDir().mkpath(path("bin"));
  QDir().mkpath(path("bad"));
  const QString office = vh::test::writeOfficeStandIn(path("bin"), "cp \"$in\" \"$out/${b%.*}.$ext\"");
  ASSERT_FALSE(office.isEmpty());
  setOfficeProgramLookup([office] { return office; });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  prompts().clear();
  exportFromMenu();
  const QString docx = QFileInfo(wordExportRtfPath(path("report.txt"))).absolutePath() + "/report.docx";
  EXPECT_TRUE(QFileInfo(docx).isFile());
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, office);
  EXPECT_EQ(started[0].arguments, (QStringList{"--writer", docx}));

  // A LibreOffice that fails: said, the RTF kept, nothing opened.
  const QString failing = vh::test::writeOfficeStandIn(path("bad"), "echo refused >&2; exit 1");
  setOfficeProgramLookup([failing] { return failing; });
  started.clear();
  prompts().clear();
  exportFromMenu();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("LibreOffice could not make the Word document (refused)"));
  EXPECT_TRUE(prompts().messages[0].text.endsWith(wordExportRtfPath(path("report.txt"))));
  EXPECT_FALSE(QFileInfo(docx).exists());
  EXPECT_TRUE(started.isEmpty());
}

// VH_Scribe_Export in the system's temporary folder, which every user can
// write to: a link or another user's folder there is refused, said, and
// nothing is written or converted.
TEST_F(ScribeWordExportTest, ALinkOrAnotherUsersFolderInTheTemporaryFolderIsRefused) {
  start(writeFile("report.txt", QByteArray(kText)));
  temporaryFolderInProgramFolder();
  const QString folder = QFileInfo(wordExportRtfPath(path("report.txt"))).absolutePath();
  ASSERT_EQ(folder, path("tmp/VH_Scribe_Export"));
  QDir().mkpath(path("elsewhere"));
  bool asked = false;
  setOfficeProgramLookup([&asked] {
    asked = true;
    return QString();
  });
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "a link" : "another user's folder");
    if (link) {
      ASSERT_TRUE(QFile::link(path("elsewhere"), folder));
    } else {
      ASSERT_TRUE(QDir().mkpath(folder));
      setPrivateFolderOwnerCheck([](uid_t) { return false; });
    }
    prompts().clear();
    exportFromMenu();
    setPrivateFolderOwnerCheck({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(folder)) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains("nothing was written"));
    EXPECT_TRUE(QDir(path("elsewhere")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder + "/report.rtf"));
    EXPECT_FALSE(asked);
    link ? QFile::remove(folder) : QDir(folder).removeRecursively();
  }
  // Once the name is free again the export makes the folder, for the user alone.
  prompts().clear();
  exportFromMenu();
  EXPECT_TRUE(QFileInfo(folder + "/report.rtf").isFile());
  EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
  EXPECT_TRUE(asked);
}

// The conversion runs in the process's office apart from the user's: a
// profile of its own, set up once for every export, with the office's
// temporary folder beside it.  A set-up that fails is said at once with
// what the office said, and no conversion is tried in a profile that was
// not set up (its first start would be the failed set-up again, and may
// hang).  A stand-in office logs its temporary folder and arguments.
TEST_F(ScribeWordExportTest, TheConversionRunsApartSetUpOnceAndAFailedSetUpIsSaid) {
  start(writeFile("report.txt", QByteArray(kText)));
  QDir().mkpath(path("bin"));
  QDir().mkpath(path("bad"));
  const QString log = path("office.log");
  const QString office = vh::test::writeOfficeStandIn(path("bin"), "cp \"$in\" \"$out/${b%.*}.$ext\"",
                                                      "echo \"$TMPDIR|$*\" >> '" + QFile::encodeName(log) + "'\n");
  ASSERT_FALSE(office.isEmpty());
  setOfficeProgramLookup([office] { return office; });
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  prompts().clear();
  exportFromMenu();
  exportFromMenu();
  EXPECT_TRUE(prompts().messages.isEmpty());
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList starts = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(starts.size(), 3) << starts.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(starts[0].contains("--terminate_after_init"));
  const QRegularExpression profileOf(QStringLiteral("-env:UserInstallation=file://(\\S+)/profile"));
  const QString folder = profileOf.match(starts[0]).captured(1);
  ASSERT_FALSE(folder.isEmpty()) << starts[0].toStdString();
  EXPECT_FALSE(folder.startsWith(QDir::homePath()));
  for (const QString &s : starts) {
    EXPECT_EQ(profileOf.match(s).captured(1), folder) << s.toStdString();
    EXPECT_EQ(s.section(QLatin1Char('|'), 0, 0), folder + "/tmp") << s.toStdString();
  }
  EXPECT_TRUE(starts[1].contains("--convert-to docx"));
  EXPECT_TRUE(starts[2].contains("--convert-to docx"));

  // An office whose set-up fails: said, and its conversion never started.
  const QString badLog = path("bad.log");
  const QString failing = vh::test::writeOfficeStandIn(
      path("bad"), "echo converted; cp \"$in\" \"$out/${b%.*}.$ext\"",
      "echo \"$*\" >> '" + QFile::encodeName(badLog) +
          "'\ncase \"$*\" in *terminate_after_init*) echo no profile; exit 2;; esac\n");
  setOfficeProgramLookup([failing] { return failing; });
  const QString docx = QFileInfo(wordExportRtfPath(path("report.txt"))).absolutePath() + "/report.docx";
  QFile::remove(docx);
  prompts().clear();
  exportFromMenu();
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString said = prompts().messages[0].text;
  EXPECT_TRUE(said.startsWith("LibreOffice could not make the Word document (its profile could not be set up: "
                              "no profile)"))
      << said.toStdString();
  EXPECT_FALSE(said.contains("; then")) << said.toStdString();
  QFile bad(badLog);
  ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
  const QStringList badStarts = QString::fromUtf8(bad.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(badStarts.size(), 1) << badStarts.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(badStarts[0].contains("--terminate_after_init"));
  EXPECT_FALSE(QFileInfo::exists(docx));
  EXPECT_EQ(started.size(), 2) << "Writer was opened after a failed set-up";
}

// The export converts through the one conversion the common export uses
// (its wait and its close rule): another window closed while the document
// is made is none of the export's, so Writer opens, nothing is said, and
// that window closes afterwards.
TEST_F(ScribeWordExportTest, AnotherWindowClosedDuringTheConversionLeavesTheExportGoing) {
  start(writeFile("report.txt", QByteArray(kText)));
  setOfficeProgramLookup([] { return QStringLiteral("/usr/bin/soffice"); });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  QWidget other;
  other.show();
  bool held = false;
  WordProcessorRunner fake;
  fake.convert = vh::test::closingConversion(other, held);
  setWordProcessorRunner(fake);
  const auto restore = qScopeGuard([] { setWordProcessorRunner({}); });
  prompts().clear();
  exportFromMenu();
  EXPECT_TRUE(held);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].arguments.contains(QStringLiteral("--writer")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_FALSE(other.isVisible()) << "the close asked for during the conversion was lost";
}

// The program's window closed during the conversion stops it, and opens
// nothing then; when the close is refused afterwards (the exit's "save?"
// answered Cancel, here a stand-in that refuses), the window that stays is
// told the export was stopped and where the RTF is.
TEST_F(ScribeWordExportTest, AnExitRefusedAfterTheConversionSaysTheExportWasStopped) {
  start(writeFile("report.txt", QByteArray(kText)));
  setOfficeProgramLookup([] { return QStringLiteral("/usr/bin/soffice"); });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  struct RefuseClose : QObject {
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() != QEvent::Close) return false;
      e->ignore();
      return true;
    }
  } refuse;
  main->installEventFilter(&refuse);
  main->show();
  bool held = false;
  WordProcessorRunner fake;
  fake.convert = vh::test::closingConversion(*main, held);
  setWordProcessorRunner(fake);
  const auto restore = qScopeGuard([] { setWordProcessorRunner({}); });
  prompts().clear();
  temporaryFolderInProgramFolder();
  QString rtf;
  ASSERT_TRUE(ExportActiveTextToWord(WordExportOptions{}, &rtf));
  EXPECT_TRUE(held);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty()) << "told before the close was done";
  QCoreApplication::processEvents();
  main->removeEventFilter(&refuse);
  EXPECT_TRUE(main->isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString said = prompts().messages[0].text;
  EXPECT_TRUE(said.contains(QStringLiteral("(stopped)"))) << said.toStdString();
  EXPECT_TRUE(said.contains(rtf)) << said.toStdString();
  EXPECT_TRUE(started.isEmpty());
}

// The program's window closed twice while the document is made (a second
// click on the close box of a program that seems to hang), its exit then
// refused: the exit is asked once, after the conversion, and the stop is
// said once.
TEST_F(ScribeWordExportTest, AnExitAskedTwiceDuringTheConversionStopsTheExportOnceAndSaysSoOnce) {
  // Once the confirmation has closed, and before the export's wait, whose
  // hold on the closes then comes first.
  std::unique_ptr<vh::test::RefuseEveryClose> refuse;
  const auto refuseFromNowOn = [&] { refuse = std::make_unique<vh::test::RefuseEveryClose>(); };
  int askedDuring = -1;
  const QList<ProgramStart> &started = startWithConversion(vh::test::conversionDuring([&] {
    vh::test::closeAsTheUserWould(*main);
    QCoreApplication::processEvents();
    vh::test::closeAsTheUserWould(*main);
    askedDuring = refuse ? refuse->asked : -1;
  }));
  exportFromMenu(refuseFromNowOn);
  EXPECT_EQ(askedDuring, 0) << "the exit was asked inside the wait";
  EXPECT_TRUE(started.isEmpty());
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_TRUE(refuse) << "no conversion ran";
  EXPECT_EQ(refuse->asked, 1) << "the exit asked twice was asked " << refuse->asked << " times";
  refuse.reset();
  EXPECT_TRUE(main->isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("(stopped)"))) << prompts().messages[0].text.toStdString();
}

// A quit while the document is made (the session ends) stops the export:
// Writer is not opened and nothing is said then; the quit comes once the
// wait is over, from the program's loop, asking the program's window to
// close, and when that is refused (the exit's "save?" answered Cancel) the
// window that stays is told once that the export was stopped.
TEST_F(ScribeWordExportTest, AQuitDuringTheConversionStopsTheExportAndComesAfterIt) {
  std::unique_ptr<vh::test::RefuseEveryClose> refuse;
  const QList<ProgramStart> &started =
      startWithConversion(vh::test::conversionDuring([] { QCoreApplication::quit(); }));
  int askedAfterTheExport = -1;
  qsizetype saidAfterTheExport = -1;
  bool quitCame = false;
  vh::test::runInApplicationLoop([&] {
    exportFromMenu([&] { refuse = std::make_unique<vh::test::RefuseEveryClose>(); });
    askedAfterTheExport = refuse ? refuse->asked : -1;
    saidAfterTheExport = prompts().messages.size();
    quitCame = vh::test::waitUntil([&] { return refuse && refuse->asked > 0; }, 5000);
    QCoreApplication::processEvents();
    refuse.reset();
  });
  EXPECT_EQ(askedAfterTheExport, 0) << "the quit came inside the wait";
  EXPECT_EQ(saidAfterTheExport, 0) << "told before the quit was done";
  EXPECT_TRUE(quitCame) << "the quit asked during the conversion was lost";
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("(stopped)"))) << prompts().messages[0].text.toStdString();
}

}  // namespace
}  // namespace vh::scribe::test
