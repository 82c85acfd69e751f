// The list of programs for file types: EXT_PROG.LST read and written, and
// frmExt_And_Prog from the settings window's F4.

#include <sys/stat.h>

#include <QAction>
#include <QStandardPaths>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/core/custom_programs_panel.h"
#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/core/ext_prog_window.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/main_window/program_list_commands.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/settings_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

TEST(ExtensionProgramList, WritesWhatItReadsAndRefusesWhatALineCannotHold) {
  const QList<ExtensionProgram> entries{{"DOC", "/usr/bin/lowriter"}, {"---", "---"}, {"HTM", ""}};
  QString problem;
  const QByteArray bytes = serializeExtensionPrograms(entries, &problem);
  EXPECT_TRUE(problem.isEmpty());
  EXPECT_EQ(bytes, QByteArray("DOC\r\n/usr/bin/lowriter\r\n\r\nHTM\r\n \r\n\r\n"));
  const QList<ExtensionProgram> back = parseExtensionPrograms(bytes);
  ASSERT_EQ(back.size(), 2);
  EXPECT_EQ(back.at(0).program, "/usr/bin/lowriter");
  EXPECT_EQ(back.at(1).extension, "HTM");
  EXPECT_TRUE(back.at(1).program.isEmpty());
  for (const char *bad : {"a\nb", ";x", "c\rd"}) {
    problem.clear();
    EXPECT_TRUE(serializeExtensionPrograms({{"TXT", bad}}, &problem).isEmpty()) << bad;
    EXPECT_FALSE(problem.isEmpty()) << bad;
  }
}

class ProgramTypesTest : public ShelverFixture {};

TEST_F(ProgramTypesTest, MissingAndDamagedListsAreSaidAndLeftAlone) {
  start({root});
  QList<ExtensionProgram> entries;
  QString error;
  EXPECT_EQ(readExtensionProgramList(path("none.lst"), entries, &error), ExtensionListRead::Missing);
  EXPECT_TRUE(error.startsWith("Can't open file: "));
  writeFile("bad.lst", QByteArray("DOC\0\r\nx\r\n", 10));
  EXPECT_EQ(readExtensionProgramList(path("bad.lst"), entries, &error), ExtensionListRead::Damaged);
  EXPECT_TRUE(entries.isEmpty());
  // An odd number of lines: the last entry has no program, and the lookup
  // passes it over.
  writeFile("EXT_PROG.LST", "; mine\r\nTXT\r\n\r\n/usr/bin/true\r\nPDF\r\n");
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  EXPECT_EQ(readExtensionProgramList(path("EXT_PROG.LST"), entries), ExtensionListRead::Read);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries.at(0).program, "/usr/bin/true");
  EXPECT_TRUE(entries.at(1).program.isEmpty());
  EXPECT_EQ(OpenWithExtensionProgram(root + "/paper.pdf"), 0);
  EXPECT_TRUE(started.isEmpty());
}

// Enter on a file whose type the user's list names starts that program
// with the file, and the file is among the recent files afterwards.
TEST_F(ProgramTypesTest, AFileOpenedWithTheProgramOfItsTypeIsARecentFile) {
  writeFile("tools/viewer", "#!/bin/sh\n");
  writeFile("EXT_PROG.LST", "TXT\r\n" + path("tools/viewer").toUtf8() + "\r\n");
  start({root});
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  window->dirListView->setFocus();
  window->selectNames({"Jan1.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(started, QStringList{"viewer " + root + "/Jan1.txt"});
  EXPECT_EQ(window->recentFiles.RecentPaths.at(0), root + "/Jan1.txt");
  EXPECT_TRUE(window->recentFiles.RecentPaths.at(1).isEmpty());
}

TEST_F(ProgramTypesTest, EditsAndSavesTheListFromTheSettingsWindow) {
  writeFile("EXT_PROG.LST", "PDF\r\n/usr/bin/evince\r\n\r\nDOC\r\n/usr/bin/lowriter\r\n");
  start({root});
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  int shown = 0;
  frmExt_And_Prog::setRunner([&](frmExt_And_Prog &t) {
    ++shown;
    ASSERT_EQ(t.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(t.windowTitle(), QDir::toNativeSeparators(path("EXT_PROG.LST")) + "  ( 2 entries )");
    // A new entry sorts first; its extension is kept bare, in capitals.
    t.cmdAdd->click();
    t.cmdExtension->click();
    t.txtNote->setText("*.htm ");
    t.cmdAccept->click();
    EXPECT_EQ(t.ListView1->currentItem()->text(0), "HTM");
    // Deleting asks and marks the entry until the list is saved.
    for (int i = 0; i < t.ListView1->topLevelItemCount(); ++i)
      t.ListView1->topLevelItem(i)->setSelected(t.ListView1->topLevelItem(i)->text(0) == "PDF");
    prompts().queueAnswer(mb::Yes);
    t.cmdDelete->click();
    EXPECT_EQ(prompts().messages.last().text, "Delete 1 items from list ? ");
    // Closing with changes asks; the save is cancelled and the window stays.
    frmGetFileFromTree::setRunner([](frmGetFileFromTree &p) { p.Cancel(); });
    prompts().queueAnswer(mb::Yes);
    t.cmdExit->click();
    EXPECT_EQ(prompts().messages.last().text, "Save the list of extensions + programs before existing?");
    EXPECT_EQ(t.ListAltered, 1);
    frmGetFileFromTree::setRunner({});
  });
  frmSettings::setRunner([&](frmSettings &w) {
    w.run("&Programs for files");
    w.cmdCloseSettings->click();
  });
  run("Settings");
  frmSettings::setRunner({});
  frmExt_And_Prog::setRunner({});
  EXPECT_EQ(shown, 1);
  // Nothing was written over.
  QFile f(path("EXT_PROG.LST"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("PDF\r\n/usr/bin/evince\r\n\r\nDOC\r\n/usr/bin/lowriter\r\n"));
}

TEST_F(ProgramTypesTest, ASaveWritesTheListWholeWithoutTheDeletedEntries) {
  writeFile("EXT_PROG.LST", "PDF\r\n/usr/bin/evince\r\nDOC\r\n/usr/bin/lowriter\r\n");
  start({root});
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  ExtProgOptions o;
  QString target = path("saved.lst");
  o.pickFile = [&](const QString &, const QString &, const QString &, bool save) {
    EXPECT_TRUE(save);
    return target;
  };
  frmExt_And_Prog t(o);
  t.ListView1->topLevelItem(0)->setSelected(true);  // DOC, sorted first
  prompts().queueAnswer(mb::Yes);
  t.DeleteItems();
  // A target under a regular file cannot be written: reported, still altered.
  target = path("EXT_PROG.LST") + "/inside.lst";
  EXPECT_FALSE(t.SaveToDisk());
  EXPECT_EQ(t.ListAltered, 1);
  target = path("saved.lst");
  ASSERT_TRUE(t.SaveToDisk());
  EXPECT_EQ(t.ListAltered, 0);
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("PDF\r\n/usr/bin/evince\r\n\r\n"));
  EXPECT_EQ(window->settings.text(line::ExtProgList), target);
}

// The list as an editor may leave it: each line end, UTF-16 after its
// mark, a program name in Windows-1252; each gives the window and the
// lookup of Return the same entries.
TEST_F(ProgramTypesTest, ListsInEveryLineEndAndEncodingGiveTheirEntries) {
  writeFile("tools/viewer", "#!/bin/sh\n");
  writeFile(QStringLiteral("tools/Pr\u00fcfer"), "#!/bin/sh\n");
  start({root});
  const QByteArray crlf = "; mine\r\nTXT\r\n" + path("tools/viewer").toUtf8() + "\r\n\r\nPDF\r\n/usr/bin/evince\r\n";
  QByteArray utf16("\xff\xfe");
  for (const QChar c : QString::fromUtf8(crlf)) {
    utf16 += char(c.unicode() & 0xff);
    utf16 += char(c.unicode() >> 8);
  }
  const QByteArray ansi = "; mine\r\nTXT\r\n" + path("tools/Pr").toUtf8() + "\xfc" + "fer\r\nPDF\r\n/usr/bin/evince\r\n";
  const struct {
    const char *form;
    QByteArray bytes;
    QString program;
  } cases[] = {
      {"CR LF", crlf, path("tools/viewer")},
      {"LF", QByteArray(crlf).replace("\r\n", "\n"), path("tools/viewer")},
      {"CR", QByteArray(crlf).replace("\r\n", "\r"), path("tools/viewer")},
      {"UTF-16", utf16, path("tools/viewer")},
      {"Windows-1252", ansi, path(QStringLiteral("tools/Pr\u00fcfer"))},
  };
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  for (const auto &c : cases) {
    writeFile("EXT_PROG.LST", c.bytes);
    QList<ExtensionProgram> entries;
    QStringList comments;
    EXPECT_EQ(readExtensionProgramList(path("EXT_PROG.LST"), entries, nullptr, &comments), ExtensionListRead::Read)
        << c.form;
    ASSERT_EQ(entries.size(), 2) << c.form;
    EXPECT_EQ(entries.at(0).extension, "TXT") << c.form;
    EXPECT_EQ(entries.at(0).program, c.program) << c.form;
    EXPECT_EQ(entries.at(1).program, "/usr/bin/evince") << c.form;
    EXPECT_EQ(comments, QStringList{"; mine"}) << c.form;
    started.clear();
    EXPECT_EQ(OpenWithExtensionProgram(root + "/Jan1.txt"), 1) << c.form;
    EXPECT_EQ(started, QStringList{QFileInfo(c.program).fileName() + " " + root + "/Jan1.txt"}) << c.form;
  }
}

// A pipe under the list's name is never opened: neither the window nor
// Return waits for a writer, and the program named nowhere is not started.
TEST_F(ProgramTypesTest, APipeUnderTheListsNameIsNotWaitedOn) {
  start({root});
  const QString list = path("EXT_PROG.LST");
  ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
  window->settings.set(line::ExtProgList, list);
  int shown = 0;
  frmExt_And_Prog::setRunner([&](frmExt_And_Prog &t) {
    ++shown;
    EXPECT_EQ(t.ListView1->topLevelItemCount(), 0);
    t.cmdExit->click();
  });
  frmSettings::setRunner([&](frmSettings &w) {
    w.run("&Programs for files");
    w.cmdCloseSettings->click();
  });
  run("Settings");
  frmSettings::setRunner({});
  frmExt_And_Prog::setRunner({});
  EXPECT_EQ(shown, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Can't open file: " + QDir::toNativeSeparators(list)))
      << prompts().messages.last().text.toStdString();
  window->dirListView->setFocus();
  window->selectNames({"Jan1.txt"});
  EXPECT_EQ(OpenWithExtensionProgram(root + "/Jan1.txt"), 0);
  EXPECT_TRUE(started.isEmpty());
}

// A list the window could not read is not replaced by the rows it shows
// (none of the file's); a list it read keeps its comment lines on saving.
TEST_F(ProgramTypesTest, ASaveNeverReplacesAListThatCouldNotBeReadAndKeepsComments) {
  const QByteArray damaged("TXT\r\n/usr/bin/true\r\n\0junk", 25);
  writeFile("EXT_PROG.LST", damaged);
  writeFile("good.lst", "; my programs\r\nPDF\r\n/usr/bin/evince\r\n; viewer of pages\r\nHTM\r\n/usr/bin/pager\r\n");
  start({root});
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  QString target = path("EXT_PROG.LST");
  ExtProgOptions o;
  o.pickFile = [&](const QString &, const QString &, const QString &, bool) { return target; };
  {
    frmExt_And_Prog t(o);
    EXPECT_EQ(t.ListView1->topLevelItemCount(), 0);
    t.AddItem();
    t.cmdExtension->click();
    t.txtNote->setText("doc");
    t.cmdAccept->click();
    EXPECT_FALSE(t.SaveToDisk());
    EXPECT_EQ(t.ListAltered, 1);
    EXPECT_TRUE(prompts().messages.last().text.contains(QDir::toNativeSeparators(target)));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged);
    t.ListAltered = 0;
  }
  window->settings.set(line::ExtProgList, path("good.lst"));
  frmExt_And_Prog t(o);
  ASSERT_EQ(t.ListView1->topLevelItemCount(), 2);
  target = path("saved.lst");
  ASSERT_TRUE(t.SaveToDisk());
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("; my programs\r\n; viewer of pages\r\nHTM\r\n/usr/bin/pager\r\n\r\n"
                                    "PDF\r\n/usr/bin/evince\r\n\r\n"));
}

// A program the list names without a folder from a root is never started
// from the current folder, whatever lies there: it is the program folder's,
// and a bare name is also found on the PATH.
TEST_F(ProgramTypesTest, AProgramNamedWithoutItsFolderIsNeverTakenFromTheCurrentFolder) {
  start({root});
  ASSERT_EQ(QDir::currentPath(), root);
  writeFile("texts/tools/viewer", "#!/bin/sh\n");
  writeFile("texts/bare-viewer", "#!/bin/sh\n");
  QStringList programs;
  setProgramStarter([&programs](const ProgramStart &s) {
    programs << s.program;
    return true;
  });
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  writeFile("EXT_PROG.LST", "TXT\r\ntools/viewer\r\n\r\nDOC\r\nbare-viewer\r\n\r\nLOG\r\nsh\r\n");
  EXPECT_EQ(OpenWithExtensionProgram(root + "/Jan1.txt"), 0);
  EXPECT_EQ(OpenWithExtensionProgram(root + "/letter.doc"), 0);
  EXPECT_TRUE(programs.isEmpty()) << qPrintable(programs.join(' '));
  // Beside the program they are found.
  writeFile("tools/viewer", "#!/bin/sh\n");
  writeFile("bare-viewer", "#!/bin/sh\n");
  EXPECT_EQ(OpenWithExtensionProgram(root + "/Jan1.txt"), 1);
  EXPECT_EQ(OpenWithExtensionProgram(root + "/letter.doc"), 1);
  EXPECT_EQ(OpenWithExtensionProgram(root + "/run.log"), 1);
  EXPECT_EQ(programs, (QStringList{path("tools/viewer"), path("bare-viewer"), QStandardPaths::findExecutable("sh")}));
}

TEST_F(ProgramTypesTest, AltBackspaceStartsAnOutlookEntryWithTheFileBehindItsSwitch) {
  writeFile("progs/My Outlook", "#!/bin/sh\n");
  QFile::setPermissions(path("progs/My Outlook"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", ("My Outlook\r\n" + path("progs") + "/\r\n;\r\n").toUtf8());
  start({root});
  window->selectNames({"Jan1.txt"});
  int shown = 0;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    ++shown;
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.LoadFile();
    EXPECT_EQ(Host::current().DialogResult, 3);
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_Backspace, Qt::AltModifier);
  QApplication::processEvents();
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(shown, 1);
  // The program's path with its blank and the file are arguments of their
  // own: no command line is read by a shell.
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started.at(0), "My Outlook /f " + QDir(window->txtFullPath->text()).filePath("Jan1.txt"));
}

TEST(ExtensionProgramRow, TheProgramTheTypeListNamesIsFoundByItsFileName) {
  const QList<ExtensionProgram> entries{{"TXT", ""}, {"HTM", "C:\\Tools\\htmview.exe"}, {"PDF", "/usr/bin/evince"}};
  const QList<OpenWithProgram> programs{{"viewer", "/a/"}, {"htmview.exe", "/b/"}, {"evince", "/usr/bin/"}};
  EXPECT_EQ(rowForExtensionProgram("/t/page.htm", entries, programs), 1);
  EXPECT_EQ(rowForExtensionProgram("/t/paper.pdf", entries, programs), 2);
  EXPECT_EQ(rowForExtensionProgram("/t/notes.txt", entries, programs), -1);  // no program named
  EXPECT_EQ(rowForExtensionProgram("/t/page.xhtm", entries, programs), -1);  // whole extensions only
  EXPECT_EQ(rowForExtensionProgram("/t/README", entries, programs), -1);
  // An office file takes its office program, whatever the list names.
  const QList<ExtensionProgram> office{{"DOCX", "/usr/bin/lowriter"}, {"MDB", "/usr/bin/lobase"}};
  const QList<OpenWithProgram> offices{{"lowriter", "/usr/bin/"}, {"winword.exe", "/w/"}, {"WINWORD", "/x/"},
                                       {"lobase", "/usr/bin/"}, {"MSACCESS.EXE", "/m/"}, {"EXCEL.EXE", "/e/"}};
  EXPECT_EQ(rowForExtensionProgram("/t/letter.docx", office, offices), 2) << "the last of them";
  EXPECT_EQ(rowForExtensionProgram("/t/old.Doc", office, offices), 2);
  EXPECT_EQ(rowForExtensionProgram("/t/base.mdb", office, offices), 4);
  EXPECT_EQ(rowForExtensionProgram("/t/sheet.xlsx", office, offices), 5);
  EXPECT_EQ(rowForExtensionProgram("/t/talk.pptx", office, offices), -1) << "no PowerPoint listed";
}

TEST_F(ProgramTypesTest, TheOpenWithWindowCarriesTheFileManagersCommands) {
  writeFile("EXT_PROG.LST", "TXT\r\n/opt/tools/htmview\r\n");
  writeFile("OpenFilePrograms.lst", ("viewer\r\n" + path("progs") + "/\r\n;\r\nhtmview\r\n" + path("progs") +
                                     "/\r\n;\r\n").toUtf8());
  start({root});
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  window->selectNames({"Jan1.txt"});
  int types = 0, set = 0, picked = 0;
  frmExt_And_Prog::setRunner([&](frmExt_And_Prog &) { ++types; });
  frmSpaceBarAction::setRunner([&](frmSpaceBarAction &) { ++set; });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++picked;
    p.Cancel();
  });
  bool openAfterCancel = false;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    // The type list names htmview for TXT: its row is selected.
    EXPECT_EQ(w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem()), 1);
    w.show();
    QApplication::processEvents();
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F8);
    QTest::keyClick(&w, Qt::Key_F9);
    openAfterCancel = w.isVisible();
    w.reject();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_Backspace, Qt::AltModifier);
  QApplication::processEvents();
  frmOpenFileWith::setRunner({});
  frmExt_And_Prog::setRunner({});
  frmSpaceBarAction::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(types, 1);
  EXPECT_EQ(set, 1);
  EXPECT_EQ(picked, 1);
  EXPECT_TRUE(openAfterCancel);
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(ProgramTypesTest, TheOpenWithWindowsFileEditAndViewMenusRunFromTheirKeys) {
  writeFile("progs/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("progs/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", ("viewer\r\n" + path("progs") + "/\r\n;\r\nold\r\n/opt/Program Files/Old/\r\n;\r\n")
                                        .toUtf8());
  start({root});
  window->selectNames({"Jan1.txt"});
  int picked = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++picked;
    p.Cancel();
  });
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    ++picked;
    return std::nullopt;
  });
  QStringList menus, fileMenu;
  bool closedByF12 = false;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    w.show();
    QApplication::processEvents();
    for (QAction *a : w.findChild<QMenuBar *>()->actions()) {
      menus << a->text();
      if (a->text() == "&File")
        for (QAction *f : a->menu()->actions()) fileMenu << (f->isSeparator() ? "-" : f->text());
    }
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_G, Qt::ControlModifier);  // "&Get list"
    QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);  // "&Add program"
    EXPECT_EQ(picked, 2);
    const qsizetype asked = prompts().messages.size();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.ListView1, Qt::Key_F2);  // "&Edit list", then whether to read it again
    ASSERT_GT(prompts().messages.size(), asked);
    EXPECT_EQ(prompts().messages.last().text, "Reload list of programs from file?");
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier);  // "&Toggle \"x86\""
    EXPECT_TRUE(w.ListView1->topLevelItem(1)->text(1).contains("Program Files (x86)"));
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView1, Qt::Key_Delete, Qt::ShiftModifier);  // "&Delete item"
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "---");
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QTest::keyClick(w.ListView1, Qt::Key_F12);  // "&Load file"
    closedByF12 = !w.isVisible();
    if (w.isVisible()) w.reject();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_Backspace, Qt::AltModifier);
  QApplication::processEvents();
  frmOpenFileWith::setRunner({});
  frmGetFileFromTree::setRunner({});
  setFileDialogHook({});
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View"}));
  EXPECT_EQ(fileMenu, QStringList({"&Load file", "&Select from set of programs", "Load with &custom program",
                                   "Programs for file &types", "-", "&Close"}));
  EXPECT_TRUE(closedByF12);
  ASSERT_FALSE(started.isEmpty());
  EXPECT_EQ(started.last(), "viewer " + QDir(window->txtFullPath->text()).filePath("Jan1.txt"));
}

TEST_F(ProgramTypesTest, TheCustomProgramsPanelWorksOnTheListedFolderAndStartsTheTextTool) {
  for (const char *program : {"VH_Seeker/VH_Seeker", "VH_Hunter/VH_Hunter", "VH_Workbench/VH_Workbench", "VH_Scribe/VH_Scribe"})
    writeFile(program, "");
  start({root});
  QStringList popup;
  frmCustomPrograms::setRunner([&popup](frmCustomPrograms &p) {
    p.show();
    p.findChild<QAction *>("mnuFindText")->trigger();
    p.findChild<QAction *>("mnuFindFiles")->trigger();
    p.findChild<QPushButton *>("cmdScratchpad")->click();
    p.findChild<QAction *>("mnuScribe")->trigger();
    for (QAction *a : p.findChild<QMenu *>("mnuMyPopup")->actions()) popup << (a->isSeparator() ? "-" : a->text());
    p.close();
  });
  window->action(QStringLiteral("Set of custom programs"))->trigger();
  frmCustomPrograms::setRunner(nullptr);
  ASSERT_EQ(started.size(), 4);
  EXPECT_EQ(started.at(0), "VH_Seeker " + root);
  EXPECT_EQ(started.at(1), "VH_Hunter " + root);
  EXPECT_TRUE(started.at(2).startsWith("VH_Workbench")) << started.at(2).toStdString();
  EXPECT_TRUE(started.at(3).startsWith("VH_Scribe")) << started.at(3).toStdString();
  EXPECT_EQ(popup, QStringList({"Load program", "Edit list", "List info", "-", "Scratchpad", "Topical notes", "Scribe",
                                "Text Tool", "MS Word", "-", "Quit"}));
}

TEST_F(ProgramTypesTest, TheInternalViewerDoesNothingWhileTheEditorIsOpen) {
  writeFile("OpenFilePrograms.lst", ("viewer\r\n" + path("progs") + "/\r\n;\r\n").toUtf8());
  start({root});
  window->selectNames({"Jan1.txt"});
  QWidget editorOpen;
  editorOpen.setObjectName("frm_RTF_HTM");
  for (bool open : {true, false}) {
    editorOpen.setVisible(open);
    viewed.clear();
    int shown = 0;
    frmOpenFileWith::setRunner([&shown](frmOpenFileWith &w) {
      ++shown;
      w.mnuInternalViewer->trigger();
      w.reject();
    });
    // The main window is the active one, as when the user presses the key.
    QApplication::setActiveWindow(window.get());
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_Backspace, Qt::AltModifier);
    QApplication::processEvents();
    frmOpenFileWith::setRunner({});
    EXPECT_EQ(shown, 1) << open;
    EXPECT_EQ(viewed, open ? QStringList() : QStringList{root + "/Jan1.txt"}) << open;
  }
}

}  // namespace
}  // namespace vh::shelver
