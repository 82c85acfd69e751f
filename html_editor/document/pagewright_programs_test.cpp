// VH_Pagewright's altered-files window at exit, the report after "Save
// All", and the windows of the user's own program, browser and e-mail
// program, each opened from the program's own menu command or key.

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/altered_files_window.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/core/saved_files_report.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightProgramsTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
    frmSavedAlteredFiles::setRunner([](frmSavedAlteredFiles &) {});
  }
  void TearDown() override {
    frmAlteredFiles::setRunner({});
    frmSavedAlteredFiles::setRunner({});
    frmSetYourProg::setRunner({});
    setProgramStarter({});
    PagewrightTest::TearDown();
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
  // A file that stands for a program: the starter is the test's.
  QString program(const char *name) { return writeFile(QLatin1String(name), "#!/bin/sh\n"); }
  QList<ProgramStart> started;
};

TEST_F(PagewrightProgramsTest, SaveAlteredFilesAndExitSavesTheCheckedTextsAndEndsTheProgram) {
  const QString a = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  const QString b = writeFile(QStringLiteral("b.htm"), "<p>b</p>");
  const QString c = writeFile(QStringLiteral("c.htm"), "<p>c</p>");
  start({a});
  G().FileToOpen = b;
  G().OpenDocuments(0);
  G().FileToOpen = c;
  G().OpenDocuments(0);
  ASSERT_EQ(openWindows(), 3);
  // Slot 2 closed: the entries of slots 1 and 3 keep their own marks.
  ASSERT_TRUE(frame->subWindowOf(G().DocumentWindows[2])->close());
  QApplication::processEvents();
  ASSERT_NE(G().DocumentSlots[2].Free, 0);
  G().DocumentWindows[1]->rtfText->setText(QStringLiteral("<p>a altered</p>"));
  G().DocumentWindows[3]->rtfText->setText(QStringLiteral("<p>c altered</p>"));
  QStringList entries;
  QString report;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) {
    for (int i = 0; i < w.lstFiles->count(); ++i)
      entries << w.lstFiles->item(i)->text() + (w.lstFiles->item(i)->checkState() == Qt::Checked ? "|x" : "|");
    // Only the text in slot 3 is to be saved.
    w.lstFiles->item(0)->setCheckState(Qt::Unchecked);
    w.cmdSaveAndExit->click();
    report = w.txtReport->toPlainText();
  });
  // The first text, left unsaved, is asked about when its window closes.
  frmMyMsgBox::setRunner([](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));  // Ctrl+Shift+F11
  EXPECT_EQ(entries, QStringList({QStringLiteral("1  ") + QDir::toNativeSeparators(a) + QStringLiteral("      * * *|x"),
                                  QStringLiteral("3  ") + QDir::toNativeSeparators(c) + QStringLiteral("      * * *|x")}));
  EXPECT_EQ(readFile(QStringLiteral("c.htm")), QByteArray("<p>c altered</p>"));
  EXPECT_EQ(readFile(QStringLiteral("a.htm")), QByteArray("<p>a</p>"));
  EXPECT_EQ(report, QStringLiteral(" 1 altered file(s) saved to disk :\n      ") + QDir::toNativeSeparators(c));
  // Ended without the exit question.
  EXPECT_EQ(G().ExitConfirmed, 1);
  EXPECT_FALSE(frame->isVisible());
}

// The status bar's mark is the text in front's: saving a text behind it
// leaves the one in front marked altered.
TEST_F(PagewrightProgramsTest, SavingATextBehindKeepsTheAlteredMarkOfTheTextInFront) {
  const QString a = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  const QString b = writeFile(QStringLiteral("b.htm"), "<p>b</p>");
  start({a});
  G().FileToOpen = b;
  G().OpenDocuments(0);
  ASSERT_EQ(openWindows(), 2);
  G().DocumentWindows[1]->rtfText->setText(QStringLiteral("<p>a altered</p>"));
  frame->mdiArea->setActiveSubWindow(frame->subWindowOf(G().DocumentWindows[2]));
  type(QStringLiteral("x"));
  ASSERT_EQ(frame->panel(QStringLiteral("altered"))->text(), QStringLiteral("Text altered"));
  frmAlteredFiles::setRunner([](frmAlteredFiles &w) {
    // Only the text behind is saved; the one in front is asked about.
    w.lstFiles->item(1)->setCheckState(Qt::Unchecked);
    w.cmdSaveAndExit->click();
  });
  // The question about the text in front is cancelled: the program stays.
  frmMyMsgBox::setRunner([](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::Cancel); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));  // Ctrl+Shift+F11
  EXPECT_EQ(readFile(QStringLiteral("a.htm")), QByteArray("<p>a altered</p>"));
  ASSERT_TRUE(frame->isVisible());
  ASSERT_TRUE(active() && active()->rtfText->dataChanged());
  EXPECT_EQ(frame->panel(QStringLiteral("altered"))->text(), QStringLiteral("Text altered"));
}

TEST_F(PagewrightProgramsTest, ACancelledNameStopsTheExitAndKeepsTheTextsSavedBeforeIt) {
  const QString a = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  start({a});
  G().NewDocument();
  ASSERT_EQ(openWindows(), 2);
  G().DocumentWindows[1]->rtfText->setText(QStringLiteral("<p>new a</p>"));
  G().DocumentWindows[2]->rtfText->setText(QStringLiteral("<p>untitled</p>"));
  bool windowStayed = false;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) {
    // The picker is cancelled for the untitled text.
    windowStayed = !w.SaveCheckedAndExit();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  EXPECT_TRUE(windowStayed);
  EXPECT_EQ(readFile(QStringLiteral("a.htm")), QByteArray("<p>new a</p>"));
  EXPECT_FALSE(G().DocumentWindows[1]->rtfText->dataChanged());
  EXPECT_TRUE(G().DocumentWindows[2]->rtfText->dataChanged());
  EXPECT_TRUE(G().DocumentWindows[2]->Caption().startsWith(QStringLiteral("Untitled")));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(G().ExitWithoutQuestion, 0);
}

// Texts left showing their text pad are saved under the source's own name
// ("Save A&ll", "Save altered files and exi&t"): never into the pad's file,
// and an untitled one still asks for its name rather than writing over a
// file of its untitled name.
TEST_F(PagewrightProgramsTest, TextsShowingTheirTextPadAreSavedUnderTheSourcesName) {
  const QString a = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  writeFile(QStringLiteral("Untitled_2.htm"), "precious");
  start({a});
  QDir::setCurrent(folder());
  G().NewDocument();
  ASSERT_EQ(openWindows(), 2);
  for (DocumentWindowBase *w : {G().DocumentWindows[1], G().DocumentWindows[2]}) {
    w->rtfText->setText(QStringLiteral("<p>altered</p>"));
    w->selectTab(view::TextPad);
  }
  ASSERT_EQ(G().DocumentWindows[1]->Caption(), QStringLiteral("TextPad_1.rtf"));
  QStringList listed;
  bool windowStayed = false;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) {
    for (int i = 0; i < w.lstFiles->count(); ++i) listed << w.lstFiles->item(i)->text();
    // The picker is cancelled for the untitled text.
    windowStayed = !w.SaveCheckedAndExit();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  ASSERT_EQ(listed.size(), 2);
  EXPECT_TRUE(listed[0].contains(QDir::toNativeSeparators(a))) << listed[0].toStdString();
  EXPECT_TRUE(windowStayed);
  EXPECT_EQ(readFile(QStringLiteral("a.htm")), QByteArray("<p>altered</p>"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("TextPad_1.rtf"))));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("TextPad_2.rtf"))));
  EXPECT_EQ(readFile(QStringLiteral("Untitled_2.htm")), QByteArray("precious"));
  EXPECT_TRUE(G().DocumentWindows[2]->rtfText->dataChanged());
  // The pad's caption stays while the pad is shown.
  EXPECT_EQ(G().DocumentWindows[1]->Caption(), QStringLiteral("TextPad_1.rtf"));

  // "Save A&ll" from a text in its source view: the untitled one in its pad
  // asks for its name all the same.
  G().DocumentWindows[1]->selectTab(view::Source);
  frame->mdiArea->setActiveSubWindow(frame->subWindowOf(G().DocumentWindows[1]));
  ASSERT_EQ(G().ViewMode, view::Source);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAll")));
  EXPECT_EQ(readFile(QStringLiteral("Untitled_2.htm")), QByteArray("precious"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("TextPad_2.rtf"))));
  EXPECT_TRUE(G().DocumentWindows[2]->rtfText->dataChanged());
}

TEST_F(PagewrightProgramsTest, WithNothingAlteredTheButtonJustExitsAndCancelKeepsTheProgram) {
  start();
  QString caption;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) {
    caption = w.cmdSaveAndExit->text();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  EXPECT_EQ(caption, QStringLiteral("No file&s altered, just exit"));
  EXPECT_TRUE(frame->isVisible());
  frmAlteredFiles::setRunner([](frmAlteredFiles &w) { w.cmdSaveAndExit->click(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(PagewrightProgramsTest, AFailedWriteKeepsTheWindowOpenAndTheTextAltered) {
  // A folder stands where the file should be written.
  const QString a = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  start({a});
  G().DocumentWindows[1]->rtfText->setText(QStringLiteral("<p>changed</p>"));
  ASSERT_TRUE(QFile::remove(a));
  ASSERT_TRUE(QDir().mkdir(a));
  bool windowStayed = false;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) { windowStayed = !w.SaveCheckedAndExit(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  EXPECT_TRUE(windowStayed);
  EXPECT_TRUE(G().DocumentWindows[1]->rtfText->dataChanged());
  EXPECT_EQ(G().DocumentWindows[1]->Caption(), QDir::toNativeSeparators(a));
  EXPECT_TRUE(frame->isVisible());
}

TEST_F(PagewrightProgramsTest, SaveAllReportsTheSavedAndTheUnalteredTexts) {
  const QString a = writeFile(QStringLiteral("a.htm"), "<p>a</p>");
  const QString b = writeFile(QStringLiteral("b.htm"), "<p>b</p>");
  start({a});
  G().FileToOpen = b;
  G().OpenDocuments(0);
  G().DocumentWindows[2]->rtfText->setText(QStringLiteral("<p>b2</p>"));
  QStringList saved, unaltered;
  QList<QUrl> explored;
  setUrlOpener([&](const QUrl &url) {
    explored << url;
    return true;
  });
  const QString elsewhere = path(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  const QString kept = QDir::currentPath();
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) saved << w.ListView1->topLevelItem(i)->text(0);
    for (int i = 0; i < w.ListView2->topLevelItemCount(); ++i) unaltered << w.ListView2->topLevelItem(i)->text(0);
    // "E&xplorer" opens the current folder, not the saved file's.
    QDir::setCurrent(elsewhere);
    w.mnuExplorer->trigger();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAll")));  // Ctrl+F11
  QDir::setCurrent(kept);
  setUrlOpener({});
  ASSERT_EQ(explored.size(), 1);
  EXPECT_EQ(QDir(explored[0].toLocalFile()).absolutePath(), QDir(elsewhere).absolutePath());
  EXPECT_EQ(saved, QStringList{QStringLiteral("b.htm")});
  EXPECT_EQ(unaltered, QStringList{QStringLiteral("a.htm")});
  EXPECT_EQ(readFile(QStringLiteral("b.htm")), QByteArray("<p>b2</p>"));
}

TEST_F(PagewrightProgramsTest, YourProgramStartsWithTheChosenFileAsOneArgument) {
  const QString page = writeFile(QStringLiteral("my page.htm"), "<p>x</p>");
  start({page});
  const QString tool = program("tool");
  struct Case {
    int state;
    QStringList arguments;
  } cases[] = {{0, {}}, {1, {path(QStringLiteral("kept file.txt"))}}, {2, {QDir::toNativeSeparators(page)}}};
  G().settings.setValue(line::YourProgramFile, path(QStringLiteral("kept file.txt")));
  for (const Case &c : cases) {
    started.clear();
    QString shownFile;
    frmSetYourProg::setRunner([&](frmSetYourProg &w) {
      w.prgText1->setText(tool);
      shownFile = w.lblCurrentFile->text();
      w.chkLoadCurrentFile->setCheckState(c.state == 1 ? Qt::Checked : c.state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
      w.cmdOk->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_MyProg")));  // F9
    ASSERT_EQ(started.size(), 1) << c.state;
    EXPECT_EQ(started[0].program, tool);
    EXPECT_EQ(started[0].arguments, c.arguments) << c.state;
    EXPECT_EQ(G().settings.number(line::LoadCurrentFileWithProgram), c.state);
    EXPECT_EQ(G().settings.text(line::YourProgramPath), tool);
    EXPECT_EQ(shownFile, QDir::toNativeSeparators(path(QStringLiteral("kept file.txt"))));
  }
}

// A settings file from the original keeps the program and its file in
// Windows form: they are found through the drive table.
TEST_F(PagewrightProgramsTest, YourProgramAndItsFileInWindowsFormAreFoundThroughTheDriveTable) {
  start();
  QDir().mkpath(path(QStringLiteral("bin")));
  QDir().mkpath(path(QStringLiteral("texts")));
  const QString tool = program("bin/tool");
  const QString file = writeFile(QStringLiteral("texts/a b.txt"), "x");
  Drive k;
  k.letter = QLatin1Char('K');
  k.root = folder();
  Drive c;
  c.letter = QLatin1Char('C');
  c.root = QStringLiteral("/");
  setDriveTableOverride({c, k});
  G().settings.setValue(line::YourProgramPath, QStringLiteral("K:\\bin\\tool"));
  G().settings.setValue(line::YourProgramFile, QStringLiteral("K:\\texts\\a b.txt"));
  G().settings.setValue(line::LoadCurrentFileWithProgram, 1);
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    w.chkLoadCurrentFile->setCheckState(Qt::Checked);
    w.cmdOk->click();
  });
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_MyProg")));  // F9
  ASSERT_EQ(started.size(), 1) << qPrintable(lastMessage());
  EXPECT_EQ(started[0].program, tool);
  EXPECT_EQ(started[0].arguments, QStringList{file});
  // The browser the same way, by "&Browse on web".
  const QString browser = program("bin/browser");
  G().settings.setValue(line::UserBrowserPath, QStringLiteral("K:\\bin\\browser"));
  started.clear();
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInternet_Browser")));
  clearDriveTableOverride();
  ASSERT_EQ(started.size(), 1) << qPrintable(lastMessage());
  EXPECT_EQ(started[0].program, browser);
  EXPECT_TRUE(started[0].arguments.isEmpty());
}

// The side bar's finders get the folder of the text in front, as one
// argument, whatever its name holds; on this system a backslash is a
// character of a name, not a folder's end.
TEST_F(PagewrightProgramsTest, TheSideBarsFindersGetTheFolderOfTheTextWhateverItsName) {
  const QString folderName = QStringLiteral("-Ordner \u00fc \"q\" #1 %20 \u0416");
  QDir().mkpath(path(folderName));
  const QString page = writeFile(folderName + QStringLiteral("/a\\b c.htm"), "<p>x</p>");
  start({page});
  ASSERT_EQ(active()->Caption(), page);
  program("VH_Seeker");
  program("VH_Hunter");
  const struct {
    int row;
    const char *program;
  } rows[] = {{12, "VH_Hunter"}, {13, "VH_Seeker"}};  // "Find Files", "Find Text"
  for (const auto &r : rows) {
    SCOPED_TRACE(r.program);
    started.clear();
    prompts().clear();
    frame->RunDockstripRow(r.row);
    ASSERT_EQ(started.size(), 1) << qPrintable(lastMessage());
    EXPECT_TRUE(started[0].program.endsWith(QLatin1String(r.program)));
    EXPECT_EQ(started[0].arguments, QStringList{path(folderName) + QLatin1Char('/')});
  }
}

// A text never saved has no file: its name alone would make the program
// open some other file of that name in its folder.
TEST_F(PagewrightProgramsTest, YourProgramGetsNoFileForATextNeverSaved) {
  start();
  writeFile(QStringLiteral("Untitled_1.htm"), "<p>another file</p>");
  ASSERT_EQ(active()->Caption(), QStringLiteral("Untitled_1.htm"));
  const QString tool = program("tool");
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    w.prgText1->setText(tool);
    w.chkLoadCurrentFile->setCheckState(Qt::PartiallyChecked);  // the text in front
    w.cmdOk->click();
  });
  QDir().mkpath(path(QStringLiteral("default folder")));
  G().settings.setValue(line::DefaultDirectory, path(QStringLiteral("default folder")));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_MyProg")));  // F9
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, tool);
  EXPECT_TRUE(started[0].arguments.isEmpty()) << qPrintable(started[0].arguments.join(u'|'));
  // The default folder is current again afterwards, and the panel says so.
  EXPECT_EQ(QDir::currentPath(), path(QStringLiteral("default folder")));
  EXPECT_EQ(frame->panel(QStringLiteral("drive"))->text(), path(QStringLiteral("default folder")));
}

TEST_F(PagewrightProgramsTest, AMissingProgramIsNamedAndTheWindowStaysOpen) {
  start();
  // Missing, relative, in Windows form, a folder, empty: none is started.
  QDir().mkpath(path(QStringLiteral("a folder")));
  for (const QString &setting : {path(QStringLiteral("nothing here")), QStringLiteral("tool"),
                                 QStringLiteral("C:\\Programs\\tool.exe"), path(QStringLiteral("a folder")), QString()}) {
    G().settings.setValue(line::YourProgramPath, setting);
    bool stayed = false;
    frmSetYourProg::setRunner([&](frmSetYourProg &w) {
      w.cmdOk->click();
      stayed = w.result() != QDialog::Accepted;
    });
    prompts().clear();
    frame->findChild<QToolButton *>(QStringLiteral("btnYourProg"))->click();  // "Load your program"
    EXPECT_TRUE(started.isEmpty()) << setting.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << setting.toStdString();
    EXPECT_TRUE(stayed) << setting.toStdString();
    EXPECT_EQ(G().settings.text(line::YourProgramPath), setting);
  }
}

TEST_F(PagewrightProgramsTest, TheBrowserWindowKeepsItsPathOnACancelAndBrowseOnWebStartsIt) {
  start();
  const QString browser = program("browser");
  G().settings.setValue(line::UserBrowserPath, browser);
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Set your browser"));
    EXPECT_EQ(w.prgText1->text(), browser);
    // The path box and its three buttons, no label.
    EXPECT_TRUE(w.Label1->isHidden());
    // Typing changes nothing; a cancelled picker says nothing.
    w.prgText1->setText(program("other"));
    w.cmdBrowse1->click();
    w.cmdCancel->click();
  });
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_GetBrowser")));  // Ctrl+G
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  EXPECT_EQ(G().settings.text(line::UserBrowserPath), browser);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInternet_Browser")));  // "&Browse on web"
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
  EXPECT_TRUE(started[0].arguments.isEmpty());
  // An address that a browser would take for a switch is refused.
  started.clear();
  EXPECT_FALSE(G().RunBrowser(QStringLiteral("--user-data-dir=/tmp/x")));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(G().RunBrowser(QStringLiteral("a page.htm")));
  EXPECT_EQ(started.last().arguments, QStringList{QStringLiteral("a page.htm")});
}

TEST_F(PagewrightProgramsTest, TheEmailProgramWindowSaysWhetherTheProgramIsThere) {
  start();
  const QString mail = program("mail");
  QStringList shown;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    shown << w.windowTitle() << w.lblYesNo->text();
    w.prgText1->setText(mail);
    shown << w.lblYesNo->text();
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInternet_Email")));  // "&Send an email"
  EXPECT_EQ(shown, QStringList({QStringLiteral("Your email program"), QStringLiteral("NO"), QStringLiteral("YES")}));
  EXPECT_EQ(G().settings.text(line::EmailProgramPath), mail);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, mail);
}

}  // namespace
}  // namespace vh::pagewright::test

namespace vh::pagewright::test {
namespace {

TEST_F(PagewrightProgramsTest, ThePickersYourProgramShowsTheSelectedFile) {
  writeFile(QStringLiteral("chosen.htm"), "<p>x</p>");
  start();
  QString shown;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) { shown = w.lblCurrentFile->text(); });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.selectNames({QStringLiteral("chosen.htm")});
    for (QAction *a : d.findChildren<QAction *>())
      if (a->objectName() == QLatin1String("mnuYourProgram")) a->trigger();  // F9
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(shown, QDir::toNativeSeparators(path(QStringLiteral("chosen.htm"))));
}

}  // namespace
}  // namespace vh::pagewright::test

namespace vh::pagewright::test {
namespace {

// A program typed without its folder is looked up along PATH, as every
// start of the suite does, and never in the current folder: a file there
// named like a system program must not start in its place.
TEST_F(PagewrightProgramsTest, AProgramTypedByItsBareNameIsFoundAlongPathNeverInTheCurrentFolder) {
  start();
  const QString planted = program("echo");
  program("only-here-tool");
  ASSERT_EQ(QDir::currentPath(), QFileInfo(planted).absolutePath());
  const QString system = QStandardPaths::findExecutable(QStringLiteral("echo"));
  ASSERT_FALSE(system.isEmpty());
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    w.prgText1->setText(QStringLiteral("echo"));
    w.chkLoadCurrentFile->setCheckState(Qt::Unchecked);
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_MyProg")));  // F9
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, system);
  // A name found only in the current folder is no program at all.
  started.clear();
  prompts().clear();
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    w.prgText1->setText(QStringLiteral("only-here-tool"));
    w.cmdOk->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_MyProg")));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(prompts().messages.size(), 1);
  // A bare name kept in the settings file from before goes the same way.
  started.clear();
  G().settings.setValue(line::EmailProgramPath, QStringLiteral("echo"));
  frmSetYourProg::setRunner([&](frmSetYourProg &w) { w.cmdOk->click(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInternet_Email")));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, system);
}

// The browser kept by a bare name is found along PATH too: the current
// folder's file of that name never starts in its place.
TEST_F(PagewrightProgramsTest, ABrowserKeptByItsBareNameIsFoundAlongPathNeverInTheCurrentFolder) {
  start();
  const QString planted = program("echo");
  program("only-here-browser");
  ASSERT_EQ(QDir::currentPath(), QFileInfo(planted).absolutePath());
  const QString system = QStandardPaths::findExecutable(QStringLiteral("echo"));
  ASSERT_FALSE(system.isEmpty());
  G().settings.setValue(line::UserBrowserPath, QStringLiteral("echo"));
  EXPECT_TRUE(G().RunBrowser(QString()));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, system);
  started.clear();
  prompts().clear();
  G().settings.setValue(line::UserBrowserPath, QStringLiteral("only-here-browser"));
  EXPECT_FALSE(G().RunBrowser(QString()));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, cannotLocateText(QStringLiteral("only-here-browser")));
}

// A file viewed from the picker is the one "Your program" hands on later,
// whatever the current folder is then, and a name beginning "-" is not
// read as a switch.
TEST_F(PagewrightProgramsTest, AFileViewedInThePickerReachesYourProgramByItsWholePath) {
  QDir().mkpath(path(QStringLiteral("docs")));
  const QString page = writeFile(QStringLiteral("docs/-r \"quoted\" #1 %20 ü.htm"), "<p>x</p>");
  start({writeFile(QStringLiteral("open.htm"), "<p>y</p>")});
  const QString tool = program("tool");
  G().settings.setValue(line::UserBrowserPath, program("browser"));
  G().settings.setValue(line::YourProgramPath, tool);
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path(QStringLiteral("docs")));
    const int row = int(d.listedNames().indexOf(QFileInfo(page).fileName()));
    ASSERT_GE(row, 0);
    d.ListView1->setCurrentIndex(d.listModel->index(row, 0));
    prompts().queueAnswer(mb::Yes);  // "Load this file with internet browser ?"
    d.ViewSelectedFile();  // F6
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList{page});
  started.clear();
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    w.chkLoadCurrentFile->setCheckState(Qt::Checked);
    w.cmdOk->click();
  });
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_MyProg")));  // F9
  ASSERT_EQ(started.size(), 1) << qPrintable(lastMessage());
  EXPECT_EQ(started[0].arguments, QStringList{page});
}

TEST_F(PagewrightProgramsTest, TheLoadedFilesPanelsFocusKeysSwitchTheFocus) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<p>x</p>");
  start({page});
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  QTreeWidget *list = frame->picLoadedFiles->lvLoadedFiles;
  ASSERT_TRUE(list->isVisible());
  // Each key is one step of the side bar's focus switch, and goes no further.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } keys[] = {{Qt::Key_X, Qt::AltModifier}, {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier}};
  for (const auto &k : keys) {
    const int before = frame->FocusSwitchState;
    QKeyEvent press(QEvent::KeyPress, k.key, k.mods);
    QApplication::sendEvent(list, &press);
    EXPECT_EQ(frame->FocusSwitchState, 1 - before);
    EXPECT_TRUE(press.isAccepted());
  }
}

}  // namespace
}  // namespace vh::pagewright::test

namespace vh::pagewright::test {
namespace {

TEST_F(PagewrightProgramsTest, AnUntitledTextWhoseNameCannotBeWrittenKeepsItsUntitledNameAtExit) {
  start();
  G().settings.setValue(line::UseWindowsDialogs, 1);
  // The name given lies under a regular file: no write can make it.
  const QString blocked = writeFile(QStringLiteral("plain.txt"), "x") + QStringLiteral("/page.htm");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return blocked; });
  active()->rtfText->setText(QStringLiteral("<p>kept</p>"));
  const QString before = active()->Caption();
  ASSERT_TRUE(before.startsWith(QStringLiteral("Untitled")));
  bool windowStayed = false;
  QString entry;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) {
    windowStayed = !w.SaveCheckedAndExit();
    entry = w.lstFiles->item(0)->text();
  });
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));  // Ctrl+Shift+F11
  EXPECT_TRUE(windowStayed);
  // Not named after a file that was never written; still altered; the failure said.
  EXPECT_EQ(active()->Caption(), before);
  EXPECT_TRUE(active()->rtfText->dataChanged());
  EXPECT_EQ(entry, QStringLiteral("1  ") + before + QStringLiteral("      * * *"));
  EXPECT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(frame->isVisible());
}

}  // namespace
}  // namespace vh::pagewright::test
