#include "corpus/frame/checked_files.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <sys/stat.h>

#include "common/platform/system/positional_settings.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {
namespace {

TEST(NameMatch, PatternsAndTheDefaultExtension) {
  struct Case {
    const char *text, *pattern;
    bool match;
  };
  const Case cases[] = {
      {"English", "Eng??sh", true},   {"Engxxsh", "Eng??sh", true},   {"Englissh", "Eng??sh", false},
      {"Engsh", "Eng??sh", false},    {"Ireland", "Ir*nd", true},     {"Irnd", "Ir*nd", false},
      {"Iceland", "Ir*nd", false},    {"report", "*port", true},      {"port", "*port", false},
      {"portal", "port*", true},      {"port", "port*", false},       {"transport", "??ansport", true},
      {"ansport", "??ansport", false}, {"Engl", "Eng?", true},         {"Eng", "Eng?", true},
      {"Dutch", "Eng?", false},       {"old letters", "letter", true}, {"Letter", "letter", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(matchesNamePattern(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.match)
        << c.text << " ~ " << c.pattern;
}

TEST(NameMatch, TheExtensionIsCutOnlyWhereItEndsTheName) {
  EXPECT_EQ(nameForMatch("  report.rtf ", "rtf"), "report");
  EXPECT_EQ(nameForMatch("report.rtf", ".rtf"), "report");
  EXPECT_EQ(nameForMatch("txtfile.rtf", "txt"), "txtfile.rtf");
  EXPECT_EQ(nameForMatch("notes", ""), "notes");
  // "*port" needs a character before "port": the cut name "port" has none.
  EXPECT_FALSE(matchesNamePattern(nameForMatch("port.txt", "txt"), "*port"));
  EXPECT_TRUE(matchesNamePattern(nameForMatch("report.txt", "txt"), "*port"));
}

TEST(HeadingCheck, AHeadingTurnsOverTheTextsUnderIt) {
  // heading, heading, text, text, heading, text
  const QList<bool> headings = {true, true, false, false, true, false};
  QList<bool> checks = {false, true, true, false, false, false};
  applyHeadingCheck(checks, headings, 1);
  EXPECT_EQ(checks, (QList<bool>{false, false, false, true, false, false}));
  // A heading followed by a heading is checked like any entry.
  checks = {true, false, false, false, false, false};
  applyHeadingCheck(checks, headings, 0);
  EXPECT_EQ(checks, (QList<bool>{true, false, false, false, false, false}));
  // A text keeps its check; a last heading too.
  checks = {false, false, true, false, true, false};
  applyHeadingCheck(checks, headings, 2);
  EXPECT_EQ(checks, (QList<bool>{false, false, true, false, true, false}));
  QList<bool> last = {false, true};
  applyHeadingCheck(last, {false, true}, 1);
  EXPECT_EQ(last, (QList<bool>{false, true}));
}

TEST(SelectionFile, WrittenOneLineAnEntryAndReadBackPastComments) {
  EXPECT_EQ(selectionFileBytes({true, false, true}), "x\r\n-\r\nx\r\n");
  QList<bool> checks(5, false);
  checks[4] = true;
  applySelectionFile("; mine\r\nx\r\n\r\n;\r\n-\r\nx\n?\r\n", ";", checks);
  EXPECT_EQ(checks, (QList<bool>{true, false, true, false, true}));
  QList<bool> shorter = {false, false};
  applySelectionFile("x\r\nx\r\nx\r\nx\r\n", ";", shorter);
  EXPECT_EQ(shorter, (QList<bool>{true, true}));
  QList<bool> none = {true};
  applySelectionFile(QByteArray("\0\xff\r", 3), ";", none);
  EXPECT_EQ(none, QList<bool>{true});
}

// A selection file saved again by an editor keeps its lines in another
// form: each of these reads as "x", "-", "x" on three entries.
TEST(SelectionFile, ReadBackInTheFormsAnEditorSavesIt) {
  const auto utf16 = [](const QString &t, bool bigEndian) {
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar ch : t) {
      const char lo = char(ch.unicode() & 0xFF), hi = char(ch.unicode() >> 8);
      out += bigEndian ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
    }
    return out;
  };
  const struct {
    const char *form;
    QByteArray bytes;
  } cases[] = {
      {"CR LF", "x\r\n-\r\nx\r\n"},
      {"LF", "x\n-\nx\n"},
      {"CR", "x\r-\rx\r"},
      {"last line without end", "x\r\n-\r\nx"},
      {"UTF-8 mark", "\xEF\xBB\xBFx\r\n-\r\nx\r\n"},
      {"UTF-16 LE", utf16(QStringLiteral("x\r\n-\r\nx\r\n"), false)},
      {"UTF-16 BE", utf16(QStringLiteral("x\r\n-\r\nx\r\n"), true)},
      {"UTF-16 with a comment in Cyrillic", utf16(QStringLiteral("; \u0416\r\nx\r\n-\r\nx\r\n"), false)},
  };
  for (const auto &c : cases) {
    QList<bool> checks = {false, true, false, true};
    EXPECT_TRUE(applySelectionFile(c.bytes, ";", checks)) << c.form;
    EXPECT_EQ(checks, (QList<bool>{true, false, true, true})) << c.form;
  }
  // A wide file whose units make no characters, and bytes with a zero in
  // them, are no selection: nothing changes.
  for (const QByteArray &bad : {QByteArray("\xFF\xFEx\x00\x00\xD8", 6), QByteArray("x\r\n\0\r\n-\r\n", 8)}) {
    QList<bool> checks = {false, true};
    EXPECT_FALSE(applySelectionFile(bad, ";", checks));
    EXPECT_EQ(checks, (QList<bool>{false, true}));
  }
}

class CheckedFilesTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmCheckFileMatch::setRunner({});
    frmFileSubsection::setRunner({});
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  QList<bool> checks(CorpusMainWindow &w) {
    QList<bool> out;
    for (int i = 0; i < w.fileList()->count(); ++i) out << (w.fileList()->item(i)->checkState() == Qt::Checked);
    return out;
  }
  QAction *item(CorpusMainWindow &w, const char *caption) { return w.menuAction(QString::fromLatin1(caption)); }
};

TEST_F(CheckedFilesTest, TreeDisplayOnlyTellsAboutTheList) {
  CorpusMainWindow w;
  installCheckedFiles(w);
  startOnSample(w);
  ASSERT_EQ(w.FileDisplayMode, 0);
  prompts().messages.clear();
  item(w, "&Check all files")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Only available when files are displayed as a list and not a tree.\r\n\r\n"
            "Press F11 to toggle display type or use option in \"Display\" menu.");
  EXPECT_FALSE(checks(w).contains(true));
}

TEST_F(CheckedFilesTest, ALargeDatasetOpensWithoutTheCheckHandlerRunningForEachEntry) {
  // Every change of a check runs the heading rule over the whole list, so
  // one per entry while the list is filled made opening quadratic: a
  // dataset of 40,000 nodes took minutes.
  QByteArray bytes = "$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nCourier New\r\n9\r\n90\r\n***\r\n3\r\n1\r\n"
                     "Large\r\nDUMMY.RTF\r\n***\r\n";
  for (int part = 0; part < 20; ++part) {
    bytes += "    Part " + QByteArray::number(part) + "\r\nDUMMY.RTF\r\n***\r\n";
    for (int text = 0; text < 50; ++text) bytes += "        Text\r\nSample\\letters\\one.txt\r\n***\r\n";
  }
  const QString dataset = writeFile(QStringLiteral("Large.vhx"), bytes);
  CorpusMainWindow w;
  installCheckedFiles(w);
  int changes = 0;
  QObject::connect(w.fileList(), &QListWidget::itemChanged, [&changes] { ++changes; });
  w.startUp({dataset});
  ASSERT_EQ(w.fileList()->count(), 1 + 20 * 51);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(checks(w).contains(true));

  // The checks still follow the heading rule once the list is there.
  w.toggleTreeListDisplay();
  w.fileList()->item(1)->setCheckState(Qt::Checked);  // "Part 0"
  const QList<bool> c = checks(w);
  EXPECT_FALSE(c[1]);
  EXPECT_EQ(c.mid(2, 50), QList<bool>(50, true));
  EXPECT_FALSE(c[52]);
}

TEST_F(CheckedFilesTest, MenuCommandsCheckCountMatchAndKeepTheSelection) {
  CorpusMainWindow w;
  installCheckedFiles(w);
  startOnSample(w);
  w.toggleTreeListDisplay();
  ASSERT_NE(w.FileDisplayMode, 0);
  const int n = w.fileList()->count();
  ASSERT_GT(n, 10);

  item(w, "&Check all files")->trigger();
  EXPECT_EQ(checks(w), QList<bool>(n, true));
  prompts().queueAnswer(mb::No);
  item(w, "Remo&ve checks from file list")->trigger();
  EXPECT_EQ(prompts().messages.last().text, QString("Remove check marks from %1 files ?\r\n").arg(n));
  EXPECT_EQ(checks(w), QList<bool>(n, true));
  prompts().queueAnswer(mb::Yes);
  item(w, "Remo&ve checks from file list")->trigger();
  EXPECT_EQ(checks(w), QList<bool>(n, false));

  // A heading followed by texts: its check goes to the texts under it.
  w.fileList()->item(1)->setCheckState(Qt::Checked);  // "Letters"
  QList<bool> expected(n, false);
  expected[2] = expected[3] = expected[4] = true;
  EXPECT_EQ(checks(w), expected);

  // By name match, with the window's values kept in the settings.
  frmCheckFileMatch::setRunner([](frmCheckFileMatch &m) {
    m.txtNameMatch->setText("*(1911)");
    m.chkAdditive->setChecked(true);
    m.cmdAccept->click();
  });
  item(w, "Check files by name &match")->trigger();
  EXPECT_EQ(w.settings.text(checkline::NameMatch), "*(1911)");
  EXPECT_EQ(w.settings.number(checkline::AdditiveMatch), 1);
  const QList<bool> matched = checks(w);
  EXPECT_GT(matched.count(true), expected.count(true));
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(matched[i], expected[i] || w.fileList()->item(i)->text().endsWith(" (1911)")) << i;

  prompts().messages.clear();
  item(w, "How man&y files are checked?")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QString("Checked files %1 of %2\r\n").arg(matched.count(true)).arg(n));

  // Stored, emptied and read back.
  dialogAnswer = {path("checks.sel")};
  item(w, "Store se&lection as file")->trigger();
  EXPECT_EQ(asked.last().title, "Save selections in list display to disk");
  EXPECT_EQ(readFile("checks.sel"), selectionFileBytes(matched));
  prompts().queueAnswer(mb::Yes);
  item(w, "Remo&ve checks from file list")->trigger();
  item(w, "&Get file with selection")->trigger();
  EXPECT_EQ(checks(w), matched);

  // A selection file that cannot be read leaves the checks.
  dialogAnswer = {path("missing.sel")};
  prompts().messages.clear();
  item(w, "&Get file with selection")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("missing.sel"));
  EXPECT_EQ(checks(w), matched);
}

// A pipe or a device chosen as the selection file is refused at once: it
// would hold the window (a pipe waits for a writer, /dev/zero never ends).
// A selection saved as UTF-16 by an editor is read by its characters.
TEST_F(CheckedFilesTest, GetSelectionRefusesPipesAndDevicesAndReadsWideFiles) {
  CorpusMainWindow w;
  installCheckedFiles(w);
  startOnSample(w);
  w.toggleTreeListDisplay();
  const int n = w.fileList()->count();
  ASSERT_GT(n, 3);
  const QString fifo = path("pipe.sel");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString &notAFile : {fifo, QStringLiteral("/dev/zero")}) {
    dialogAnswer = {notAFile};
    prompts().messages.clear();
    item(w, "&Get file with selection")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1) << notAFile.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file : " + notAFile));
    EXPECT_TRUE(prompts().messages[0].text.contains(notAFileReason()));
    EXPECT_FALSE(checks(w).contains(true));
  }
  QByteArray wide("\xFF\xFE");
  for (char ch : QByteArray("-\r\nx\r\n-\r\nx\r\n")) {
    wide += ch;
    wide += '\0';
  }
  dialogAnswer = {writeFile(QStringLiteral("wide.sel"), wide)};
  prompts().messages.clear();
  item(w, "&Get file with selection")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  QList<bool> expected(n, false);
  expected[1] = expected[3] = true;
  EXPECT_EQ(checks(w), expected);
}

// The selection file stored or read last is the one the settings keep, so
// that the next run's save dialog proposes it.
TEST_F(CheckedFilesTest, TheSelectionFileUsedLastIsKeptInTheSettings) {
  const QString stored = path("kept.sel"), read = path("read.sel");
  {
    CorpusMainWindow w;
    installCheckedFiles(w);
    startOnSample(w);
    w.toggleTreeListDisplay();
    dialogAnswer = {stored};
    item(w, "Store se&lection as file")->trigger();
    ASSERT_TRUE(QFileInfo::exists(stored));
    EXPECT_EQ(w.settings.text(checkline::SelectionFile), stored);
    QFile::copy(stored, read);
    dialogAnswer = {read};
    item(w, "&Get file with selection")->trigger();
    EXPECT_EQ(w.settings.text(checkline::SelectionFile), read);
    ASSERT_TRUE(w.settings.write(CorpusSettings::defaultPath()));
  }
  CorpusMainWindow next;
  installCheckedFiles(next);
  startOnSample(next);
  next.toggleTreeListDisplay();
  asked.clear();
  dialogAnswer.clear();  // cancelled
  item(next, "Store se&lection as file")->trigger();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].proposedName, read);
}

// While a search walks the texts a heading's check does not turn over the
// texts under it.
TEST_F(CheckedFilesTest, HeadingRuleKeepsStillWhileASearchRuns) {
  CorpusMainWindow w;
  installCheckedFiles(w);
  startOnSample(w);
  w.toggleTreeListDisplay();
  const int n = w.fileList()->count();
  {
    const SearchInProgress searching;
    w.fileList()->item(1)->setCheckState(Qt::Checked);  // "Letters"
  }
  // The heading keeps the user's check; the texts under it stay as they were.
  QList<bool> expected(n, false);
  expected[1] = true;
  EXPECT_EQ(checks(w), expected);
}

TEST_F(CheckedFilesTest, SubsectionWindowKeepsItsValuesAsTheyChange) {
  CorpusMainWindow w;
  installCheckedFiles(w);
  frmFileSubsection::setRunner([](frmFileSubsection &s) {
    EXPECT_EQ(s.txtSection->text(), "---");
    s.chkUseSection->click();
    s.txtSection->clear();
    QTest::keyClicks(s.txtSection, "ENG");
    s.cmdOk->click();
  });
  item(w, "Subsection of file &names")->trigger();
  EXPECT_EQ(w.settings.number(checkline::UseFileNameSection), 1);
  EXPECT_EQ(w.settings.text(checkline::FileNameSection), "ENG");
}

// The name-match and subsection windows answer the keys of every window of
// the program: Ctrl+G storage area, Ctrl+E editor, and stay open.
TEST_F(CheckedFilesTest, NameMatchAndSubsectionWindowsAnswerTheSharedWindowKeys) {
  CorpusMainWindow w;
  installCheckedFiles(w);
  startOnSample(w);
  w.toggleTreeListDisplay();
  QStringList ran;
  for (const char *id : {"StorageArea", "InternalEditor"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&ran, id] { ran << id; });
  int stillOpen = 0;
  frmCheckFileMatch::setRunner([&](frmCheckFileMatch &m) {
    m.show();
    QTest::keyClick(m.txtNameMatch, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(m.txtNameMatch, Qt::Key_E, Qt::ControlModifier);
    if (m.isVisible()) ++stillOpen;
    m.cmdCancel->click();
  });
  frmFileSubsection::setRunner([&](frmFileSubsection &s) {
    s.show();
    QTest::keyClick(s.txtSection, Qt::Key_G, Qt::ControlModifier);
    if (s.isVisible()) ++stillOpen;
    s.cmdOk->click();
  });
  item(w, "Check files by name &match")->trigger();
  item(w, "Subsection of file &names")->trigger();
  EXPECT_EQ(ran, (QStringList{"StorageArea", "InternalEditor", "StorageArea"}));
  EXPECT_EQ(stillOpen, 2);
}

}  // namespace
}  // namespace vh::corpus
