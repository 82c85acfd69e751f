#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <QTreeWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include <QMenuBar>
#include "common/file_dialogs/your_program_dialog.h"
#include "common/text_windows/input_box.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/suite_paths.h"
#include "database_editor/program_starts.h"
#include "database_editor/scratchpad_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/suite_paths.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

Drive drive(QChar letter, const QString &root) {
  Drive d;
  d.letter = letter;
  d.root = root;
  return d;
}

class YourProgramTest : public VaultTest {
 protected:
  void SetUp() override {
    VaultTest::SetUp();
    setCurrentFile(QString());
    setProgramStarter([this](const ProgramStart &s) {
      started << s.program;
      return startWorks;
    });
  }
  void TearDown() override {
    frmSetYourProg::setRunner({});
    setProgramStarter({});
    clearDriveTableOverride();
    setCurrentFile(QString());
    if (frame && frame->scratchpad()) frame->scratchpad()->close();
    VaultTest::TearDown();
  }
  // The window answers with "&Ok" (or "&Cancel"), after `typed` is put in
  // its box when given.
  void answer(bool ok, const QString &typed = QString()) {
    frmSetYourProg::setRunner([this, ok, typed](frmSetYourProg &d) {
      ++shown;
      shownPath = d.prgText1->text();
      if (!typed.isNull()) d.prgText1->setText(typed);
      (ok ? d.cmdOk : d.cmdCancel)->click();
    });
  }
  QString kept() const { return frame->settings.text(line::YourProgram); }
  // The program's help file, holding `bytes`.
  static QString writeHelp(const QByteArray &bytes) {
    const QString help = QDir(programFolder()).filePath("VH_Vault_Help.rtf");
    QFile f(help);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << help.toStdString();
    return help;
  }
  // A help of two topics, "Tables" and "Records".
  static constexpr char kTwoTopics[] =
      "{\\rtf1\\ansi \\u167?Tables\\par Open a table.\\par \\u167?Records\\par A table of records.\\par}";

  QStringList started;
  bool startWorks = true;
  int shown = 0;
  QString shownPath;
};

// Only "&Browse" names the program: a path typed into the box is not taken.
TEST_F(YourProgramTest, TheMenuCommandStartsTheProgramChosenByBrowseAndKeepsIt) {
  start();
  const QString program = writeFile("bin/editor", "#!/bin/sh\n");
  const QString typed = writeFile("bin/other", "#!/bin/sh\n");
  answer(true, typed);
  ASSERT_TRUE(trigger("mnuMisc_MyProg"));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(kept(), QString());
  prompts().clear();
  answers = {program};
  frmSetYourProg::setRunner([this](frmSetYourProg &d) {
    ++shown;
    d.cmdBrowse1->click();
    d.cmdOk->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_MyProg"));
  ASSERT_FALSE(dialogs.isEmpty());
  EXPECT_EQ(dialogs.last().title, "Get your text editor");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(started, QStringList{program});
  EXPECT_EQ(kept(), program);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The next time the window shows the kept program.
  answer(false);
  ASSERT_TRUE(trigger("mnuMisc_MyProg"));
  EXPECT_EQ(shownPath, program);
  EXPECT_EQ(started.size(), 1) << "a cancelled window starts nothing";
}

TEST_F(YourProgramTest, AMissingProgramIsNamedAndTheKeptPathStaysAsTheUserGaveIt) {
  const QString missing = path("gone/editor");
  startWith({{line::YourProgram, missing.toUtf8()}});
  answer(true);
  ASSERT_TRUE(trigger("mnuMisc_MyProg"));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load the following file:\r\n\r\n" + missing))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(kept(), missing);
}

// A program kept by its bare name is the one on PATH, never a file of that
// name in the current folder.
TEST_F(YourProgramTest, AProgramKeptByItsBareNameIsNeverAFileOfTheCurrentFolder) {
  startWith({{line::YourProgram, "only-here-editor"}});
  const QString planted = writeFile("only-here-editor", "#!/bin/sh\n");
  const QString keptFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(planted).absolutePath()));
  answer(true);
  const bool ran = trigger("mnuMisc_MyProg");
  QDir::setCurrent(keptFolder);
  ASSERT_TRUE(ran);
  EXPECT_TRUE(started.isEmpty()) << started.join("|").toStdString();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load the following file:")) << prompts().messages[0].text.toStdString();
}

TEST_F(YourProgramTest, AProgramOnlyInItsDriveFolderFormStartsFromThereAndIsKept) {
  // Drive E's tree is kept in the folder Drive_E on drive C.
  setDriveTableOverride({drive('C', path("c")), drive('E', path("e"))});
  QDir().mkpath(path("e"));
  const QString there = writeFile("c/Drive_E/tools/editor", "#!/bin/sh\n");
  startWith({{line::YourProgram, "E:\\tools\\editor"}});
  answer(true);
  ASSERT_TRUE(trigger("mnuMisc_MyProg"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(QFileInfo(started[0]).canonicalFilePath(), QFileInfo(there).canonicalFilePath());
  EXPECT_EQ(kept(), started[0]);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A name of this file system may hold a backslash or end in a blank: the
// find-files program gets the file the user chose, not another one.
TEST_F(YourProgramTest, FindFilesGetsTheChosenFileWholeWhateverItsName) {
  start();
  const QString hunter = suiteProgramPath(QStringLiteral("VH_Hunter"));
  ASSERT_TRUE(hunter.startsWith(folder())) << hunter.toStdString();
  writeFile(QDir(folder()).relativeFilePath(hunter), "");
  QFile::copy(sample("Birds.dbf"), path("Sample/Back\\slash.dbf"));
  QFile::copy(sample("Birds.dbt"), path("Sample/Back\\slash.dbt"));
  const QString chosen = path("Sample/Back\\slash.dbf");
  setOwnFileDialogRunner([&] {
    Host &h = Host::current();
    h.ChosenFiles = {chosen};
    h.DialogResult = 1;
  });
  frame->RunDockstripCommand(1);  // "Load db."
  setOwnFileDialogRunner([] { ADD_FAILURE() << "the own file dialog opened"; });
  ASSERT_EQ(currentFile(), chosen);
  // Beside the name that ends in a blank lies the one without it.
  writeFile("notes.txt", "another file");
  for (const QString &file : {chosen, writeFile("notes.txt ", "blank at the end"), writeFile("a b/ c.txt", "x")}) {
    SCOPED_TRACE(file.toStdString());
    setCurrentFile(file);
    QList<ProgramStart> runs;
    setProgramStarter([&](const ProgramStart &s) {
      runs << s;
      return true;
    });
    prompts().clear();
    frame->RunDockstripCommand(9);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].program, hunter);
    EXPECT_EQ(runs[0].arguments, QStringList{file});
    EXPECT_TRUE(prompts().messages.isEmpty());
  }
}

// The input box's "S" starts the Small Explorer alone, or names it where it
// is not installed.
TEST_F(YourProgramTest, TheInputBoxsSmallExplorerButtonStartsTheSiblingProgram) {
  start({sample()});
  const QString small = defaultProgramPath(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\SmallExplorer\\SmallExplorer.exe"));
  ASSERT_TRUE(small.startsWith(folder())) << small.toStdString();
  QList<ProgramStart> runs;
  setProgramStarter([&](const ProgramStart &s) {
    runs << s;
    return true;
  });
  for (bool installed : {false, true}) {
    SCOPED_TRACE(installed);
    if (installed) writeFile(QDir(folder()).relativeFilePath(small), "");
    runs.clear();
    prompts().clear();
    frmMyInputBox box(frame.get());
    ASSERT_TRUE(box.cmdSmallExplorer->isVisibleTo(&box));
    box.cmdSmallExplorer->click();
    if (!installed) {
      EXPECT_TRUE(runs.isEmpty());
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"))
          << prompts().messages[0].text.toStdString();
      EXPECT_TRUE(prompts().messages[0].text.contains("SmallExplorer"));
    } else {
      ASSERT_EQ(runs.size(), 1);
      EXPECT_EQ(runs[0].program, small);
      EXPECT_TRUE(runs[0].arguments.isEmpty());
      EXPECT_TRUE(prompts().messages.isEmpty());
    }
  }
}

TEST_F(YourProgramTest, AStartTheSystemRefusesIsTold) {
  const QString program = writeFile("bin/editor", "#!/bin/sh\n");
  startWith({{line::YourProgram, program.toUtf8()}});
  startWorks = false;
  answer(true);
  ASSERT_TRUE(trigger("mnuMisc_MyProg"));
  EXPECT_EQ(started, QStringList{program});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:"))
      << prompts().messages[0].text.toStdString();
}

TEST_F(YourProgramTest, TheTableWindowsMenuItemAndTheToolBarButtonReachTheSameCommand) {
  const QString program = writeFile("bin/editor", "#!/bin/sh\n");
  startWith({{line::YourProgram, program.toUtf8()}});
  ASSERT_TRUE(frame->OpenTable(sample()));
  answer(true);
  std::unique_ptr<QMenu> menu(active()->buildContextMenu());
  QAction *item = menu->findChild<QAction *>("MnuMisc_MyProg");
  ASSERT_NE(item, nullptr);
  item->trigger();
  frame->findChild<QAction *>("btnYourProg")->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(started, (QStringList{program, program}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The side bar's "Find files" starts VH_Hunter with the table last chosen
// in the file dialog, "Browser" the browser of line 123, "Text window" the
// scratchpad; a missing program is named.
TEST_F(YourProgramTest, TheSideBarStartsFindFilesWithTheLastChosenFileTheBrowserAndTheTextWindow) {
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  startWith({{line::WebBrowser, browser.toUtf8()}});
  const QString hunter = suiteProgramPath(QStringLiteral("VH_Hunter"));
  ASSERT_TRUE(hunter.startsWith(folder())) << hunter.toStdString();
  QFile::remove(hunter);
  frame->RunDockstripCommand(9);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));

  writeFile(QDir(folder()).relativeFilePath(hunter), "");
  const QString chosen = copyOfSample("Chosen");
  setOwnFileDialogRunner([&] {
    Host &h = Host::current();
    h.ChosenFiles = {chosen};
    h.DialogResult = 1;
  });
  frame->RunDockstripCommand(1);  // "Load db."
  setOwnFileDialogRunner([] { ADD_FAILURE() << "the own file dialog opened"; });
  prompts().clear();
  QStringList arguments;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    arguments << s.arguments;
    return true;
  });
  frame->RunDockstripCommand(9);
  frame->RunDockstripCommand(11);
  EXPECT_EQ(started, (QStringList{hunter, browser}));
  EXPECT_EQ(arguments, QStringList{chosen});
  frame->RunDockstripCommand(8);
  ASSERT_NE(frame->scratchpad(), nullptr);
  EXPECT_TRUE(frame->scratchpad()->isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "&Help text" (F1) shows the program's help file, or names it when it is
// missing; the scratchpad's F1 is the same command.
TEST_F(YourProgramTest, HelpTextShowsTheProgramsHelpFileOrNamesIt) {
  start();
  const QString help = QDir(programFolder()).filePath("VH_Vault_Help.rtf");
  QFile::remove(help);
  ASSERT_TRUE(trigger("mnuMisc_Help"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load the following file:\r\n\r\n" + help))
      << prompts().messages[0].text.toStdString();
  QFile f(help);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("{\\rtf1\\ansi \\u167?Tables\\par Open a table with Ctrl+O.}");
  f.close();
  QStringList shown;
  frmTreeHelp::setRunner([&shown](frmTreeHelp &w) { shown << w.helpFile; });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_Help"));
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frame->scratchpad()->action("mnuMisc_Help")->trigger();
  frmTreeHelp::setRunner({});
  EXPECT_EQ(shown, (QStringList{help, help}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "&Help text" shows a help file of plain text in UTF-8 with its umlauts
// and its topics, and one that cannot be read is named with the reason.
TEST_F(YourProgramTest, HelpTextShowsAPlainUtf8HelpWholeAndNamesOneThatCannotBeRead) {
  start();
  const QString help =
      writeHelp(QStringLiteral("\u00a7 Tabellen \u00f6ffnen\r\nMit Strg+O \u00f6ffnet man eine Tabelle; \u00c4nderungen.\r\n").toUtf8());
  QString text, topic;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    text = w.rtfHelp->document()->toPlainText();
    topic = w.tvTopics->topLevelItemCount() > 0 ? w.tvTopics->topLevelItem(0)->text(0) : QString();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_Help"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(text.contains(QStringLiteral("\u00f6ffnet man eine Tabelle; \u00c4nderungen."))) << text.toStdString();
  EXPECT_EQ(topic, QStringLiteral("Tabellen \u00f6ffnen"));
  // A help file larger than any text is read is named, not shown blank.
  QFile f(help);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.resize(kLargestTextFileBytes + 1));
  f.close();
  text = QStringLiteral("not shown");
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_Help"));
  frmTreeHelp::setRunner({});
  EXPECT_TRUE(text.isEmpty()) << text.toStdString();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QDir::toNativeSeparators(help))) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QFileInfo(help).size(), kLargestTextFileBytes + 1);
}

// The help opens at its start: Enter in the find box finds the first
// place of the word, then the next one, not "no further find" at once.
TEST_F(YourProgramTest, HelpTextOpensAtItsStartSoTheFindBoxFindsTheFirstPlace) {
  start();
  const QString help = writeHelp(kTwoTopics);
  QList<int> found;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    w.show();
    w.txtFind->setText(QStringLiteral("table"));
    QTest::keyClick(w.txtFind, Qt::Key_Return);
    found << w.rtfHelp->textCursor().selectionStart();
    QTest::keyClick(w.txtFind, Qt::Key_Return);
    found << w.rtfHelp->textCursor().selectionStart();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_Help"));
  frmTreeHelp::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The topic's "Tables" first (the find ignores case), then "Open a table".
  const int second = int(QStringLiteral("\u00a7Tables\nOpen a ").size());
  EXPECT_EQ(found, (QList<int>{1, second}));
}

// Enter on a topic of the tree shows it, as a click does.
TEST_F(YourProgramTest, HelpTextShowsTheTopicEnterIsPressedOn) {
  start();
  const QString help = writeHelp(kTwoTopics);
  int shown = -1, expected = -2;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    w.show();
    ASSERT_EQ(w.tvTopics->topLevelItemCount(), 2);
    w.tvTopics->setFocus();
    w.tvTopics->setCurrentItem(w.tvTopics->topLevelItem(1));
    QTest::keyClick(w.tvTopics, Qt::Key_Return);
    shown = w.rtfHelp->textCursor().position();
    expected = w.topics[1].position;
  });
  ASSERT_TRUE(trigger("mnuMisc_Help"));
  frmTreeHelp::setRunner({});
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(expected, int(QStringLiteral("\u00a7Tables\nOpen a table.\n").size()));
}


// F1 opens the help window over the whole main window, the tree a fifth
// of it, with "&Find", "&Next", "&Window" and "E&xit" below and the menus
// "E&xit", "&Info", "&Colours", "&Nodes" and "&Tree font": the tree font
// steps 11, 12, 13 and back to 11 and keeps its step for the next
// opening, "&Window" hides the tree and shows it again, the help colour
// of settings line 27 paints the text and "&Colours" writes the new one
// back, and "&Info" on a help file gone meanwhile says "(not yet saved!)"
// with no length.
TEST_F(YourProgramTest, HelpWindowHasItsButtonsMenusTreeFontColourAndInfo) {
  start();
  const QString help = writeHelp(kTwoTopics);
  frame->settings.set(line::HelpColour, 0x00FF00);  // green
  frame->resize(700, 500);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(255, 0, 0)); });
  QStringList info;
  frmTxtInfo::setRunner([&info](frmTxtInfo &) { info = Host::current().value("FileInfoTexts").toStringList(); });
  QStringList menus, buttons;
  QList<int> treeSizes;
  bool hiddenOnce = false, shownAgain = false;
  QColor textGround;
  QSize size;
  int treeWidth = 0;
  bool below = false;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    w.show();
    size = w.size();
    treeWidth = w.tvTopics->width();
    below = w.cmdFind && w.cmdFind->mapTo(&w, QPoint(0, 0)).y() > w.rtfHelp->mapTo(&w, QPoint(0, 0)).y();
    if (w.menuBar)
      for (QAction *a : w.menuBar->actions()) menus << a->objectName();
    for (QPushButton *b : {w.cmdFind, w.cmdNext, w.cmdWindow, w.cmdExit})
      if (b) buttons << b->text();
    textGround = w.rtfHelp->palette().color(QPalette::Base);
    QAction *treeFont = w.menuBar ? w.menuBar->findChild<QAction *>("mnuTreeFont") : nullptr;
    treeSizes << w.tvTopics->font().pointSize();
    for (int k = 0; k < 3 && treeFont; ++k) {
      treeFont->trigger();
      treeSizes << w.tvTopics->font().pointSize();
    }
    if (w.cmdWindow) {
      w.cmdWindow->click();
      hiddenOnce = w.tvTopics->isHidden();
      w.cmdWindow->click();
      shownAgain = !w.tvTopics->isHidden();
    }
    if (QAction *colours = w.menuBar ? w.menuBar->findChild<QAction *>("mnuColours") : nullptr) colours->trigger();
    QFile::remove(help);
    if (QAction *i = w.menuBar ? w.menuBar->findChild<QAction *>("mnuInfo") : nullptr) i->trigger();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuMisc_Help"));
  frmTreeHelp::setRunner({});
  frmTxtInfo::setRunner({});
  setColourDialog({});
  EXPECT_EQ(buttons, (QStringList{"&Find", "&Next", "&Window", "E&xit"}));
  EXPECT_EQ(menus, (QStringList{"mnuExit", "mnuInfo", "mnuColours", "mnuNodes", "mnuTreeFont"}));
  EXPECT_EQ(treeSizes, (QList<int>{11, 12, 13, 11}));
  EXPECT_TRUE(hiddenOnce);
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(textGround, QColor(0, 255, 0));
  EXPECT_EQ(frame->settings.number(line::HelpColour), 0x0000FF);
  EXPECT_EQ(size, frame->size());
  EXPECT_NEAR(treeWidth, size.width() / 5, 12);
  EXPECT_TRUE(below) << "the find box and the buttons stand below the text";
  ASSERT_EQ(info.size(), 6);
  EXPECT_EQ(info[0], "VH_Vault_Help.rtf");
  EXPECT_EQ(info[1], "(not yet saved!)");
  EXPECT_EQ(info[2], "");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::vault::test
