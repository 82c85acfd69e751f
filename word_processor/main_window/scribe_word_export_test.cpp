// The export of a text's markup as a word-processor document: the
// conversions on a copy (notes to footnotes, tags to type, headings by each
// run's own size, table-of-contents markers), and the export from
// Structure "Export text to Word": LibreOffice Writer started once on the
// RTF as a new document, a start that fails, and no LibreOffice.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "common/core/launcher.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/private_folder.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/event_wait.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/word_export.h"
#include "word_processor/core/file_load.h"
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
  static constexpr const char *kText = "\u00a71Title\r\nA <B>bold</B> word \u00aband a note\u00bb.";
};

TEST_F(ScribeWordExportTest, WithoutLibreOfficeTheRtfStaysAndItsPathIsSaid) {
  start(writeFile("report.txt", QByteArray(kText)));
  setOfficeProgramLookup([] { return QString(); });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  prompts().clear();
  exportFromMenu();
  EXPECT_EQ(G().settings.number(664), 1);
  const QString rtf = wordExportRtfPath(path("report.txt"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "LibreOffice is not installed: the converted text is kept as RTF:\r\n\r\n" + rtf);
  EXPECT_TRUE(started.isEmpty());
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

// The kept RTF opened as a text and exported again: the export does not
// write over the text's own file but beside it under a numbered name.
TEST_F(ScribeWordExportTest, AKeptRtfOpenedAsATextIsNotWrittenOverByTheNextExport) {
  start(writeFile("report.txt", QByteArray(kText)));
  setOfficeProgramLookup([] { return QString(); });
  exportFromMenu();
  const QString kept = wordExportRtfPath(path("report.txt"));
  ASSERT_TRUE(QFileInfo(kept).isFile());
  LoadTextFiles(kept);
  ASSERT_EQ(active()->caption(), kept);
  active()->TXTextControl1->setSelStart(0);
  active()->TXTextControl1->setSelText("<I>mine</I> ");
  ASSERT_TRUE(main->runCommand("mnuFile_Save"));
  const QByteArray mine = readFile(kept);
  ASSERT_TRUE(mine.contains("<I>mine</I>"));
  frmExportToWord::setRunner([](frmExportToWord &w) { w.findChild<QPushButton *>("cmdProceed")->click(); });
  prompts().clear();
  ASSERT_TRUE(main->runCommand("mnuStr_ConvertTextToWord"));
  EXPECT_EQ(readFile(kept), mine);
  const QString beside = QFileInfo(kept).absolutePath() + "/report_(2).rtf";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith(beside)) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(readFile(beside).contains("<I>"));
}

// LibreOffice Writer starts once, on the converted RTF as the template of
// a new document, from the RTF's folder: nothing is converted or saved
// beside it.  A start the system refuses is said by the launcher.
TEST_F(ScribeWordExportTest, WriterStartsOnTheRtfAsANewDocumentAndAFailedStartIsSaid) {
  start(writeFile("report.txt", QByteArray(kText)));
  const QString office = path("bin/soffice");
  setOfficeProgramLookup([office] { return office; });
  temporaryFolderInProgramFolder();
  const QString rtf = wordExportRtfPath(path("report.txt"));
  const QString folder = QFileInfo(rtf).absolutePath();
  ASSERT_EQ(folder, path("tmp/VH_Scribe_Export"));
  for (const bool startsWell : {true, false}) {
    SCOPED_TRACE(startsWell ? "started" : "refused");
    QList<ProgramStart> started;
    setProgramStarter([&](const ProgramStart &s) {
      started << s;
      return startsWell;
    });
    prompts().clear();
    exportFromMenu();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, office);
    EXPECT_EQ(started[0].arguments, (QStringList{"-n", rtf}));
    EXPECT_EQ(started[0].workingFolder, folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"report.rtf"}));
    if (startsWell) {
      EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.first().text.toStdString();
    } else {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:"))
          << prompts().messages[0].text.toStdString();
      EXPECT_TRUE(prompts().messages[0].text.contains(office)) << prompts().messages[0].text.toStdString();
    }
  }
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

// The office itself, a stand-in that logs where and how it was started,
// through the launcher as the program starts it: each export starts it
// once, with "-n" and the RTF, and nothing else runs it (no set-up of an
// office apart, no conversion).
TEST_F(ScribeWordExportTest, EachExportStartsTheOfficeOnceOnTheRtfAndNothingIsConverted) {
  start(writeFile("report.txt", QByteArray(kText)));
  QDir().mkpath(path("bin"));
  const QString log = path("office.log");
  const QString office = vh::test::writeOfficeStandIn(path("bin"), "true",
                                                      "echo \"$PWD|$*\" >> '" + QFile::encodeName(log) + "'\nexit 0\n");
  ASSERT_FALSE(office.isEmpty());
  setOfficeProgramLookup([office] { return office; });
  const auto starts = [&log] {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       : QStringList();
  };
  prompts().clear();
  exportFromMenu();
  // The start is detached: its line comes when the stand-in runs.
  ASSERT_TRUE(vh::test::waitUntil([&] { return starts().size() >= 1; }, 10000)) << "the office was not started";
  exportFromMenu();
  ASSERT_TRUE(vh::test::waitUntil([&] { return starts().size() >= 2; }, 10000)) << "the office was not started again";
  const QString rtf = wordExportRtfPath(path("report.txt"));
  const QString folder = QFileInfo(rtf).absolutePath();
  EXPECT_EQ(starts(), QStringList({folder + "|-n " + rtf, folder + "|-n " + rtf}));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"report.rtf"}));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.first().text.toStdString();
}

}  // namespace
}  // namespace vh::scribe::test
