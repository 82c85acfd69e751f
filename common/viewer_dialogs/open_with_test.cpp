#include "common/viewer_dialogs/open_with.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/units.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

QList<OpenWithProgram> rows(std::initializer_list<const char *> names) {
  QList<OpenWithProgram> out;
  for (const char *n : names) out.append(OpenWithProgram{n, "/opt"});
  return out;
}

TEST(OpenWithPreselect, ByTypeAndComparison) {
  const auto list = rows({"winword.exe", "VH_Scribe.exe", "vh_pagewright.exe", "EXCEL.EXE", "EXCEL.EXE",
                          "VH_Workbench", "ToneCue"});
  struct {
    const char *file;
    int expected;
  } cases[] = {
      {"/t/a.DOCX", 0},        // capitals in the type, small letters in the row
      {"/t/a.rtf", 1},
      {"/t/a.html", 2},        // the HTML editor written otherwise: kept row
      {"/t/a.xlsx", 4},        // two rows: the last one
      {"/t/README", 5},        // no ".": the text editor
      {"/t/doc", 5},           // no ".": no Word file, whatever the name
      {"/t/song.MP3", 6},      // a program without ".exe" is the same program
      {"/t/a.b/notes", 5},     // a "." in the folder is not an ending
  };
  for (const auto &c : cases) EXPECT_EQ(preselectProgramForType(c.file, list, 2), c.expected) << c.file;
  EXPECT_EQ(preselectProgramForType("/t/a.rtf", {}, -1), -1);
}

TEST(OpenWithPreselect, TablesOfTheTextDatabaseAndTheHtmlEditor) {
  const auto list = rows({"winword.exe", "VH_Pagewright.exe", "VH_Workbench"});
  // Only the suite's table finds a program written in other letters.
  EXPECT_EQ(preselectProgramForType("/t/a.doc", list, 2, OpenWithTypeTable::Suite), 0);
  EXPECT_EQ(preselectProgramForType("/t/a.doc", list, 2, OpenWithTypeTable::TextDatabase), 2);
  EXPECT_EQ(preselectProgramForType("/t/a.doc", list, 1, OpenWithTypeTable::HtmlEditor), 1);
  // "xhtml" is the HTML editor's own, except in the text database.
  EXPECT_EQ(preselectProgramForType("/t/a.xhtml", list, 0, OpenWithTypeTable::HtmlEditor), 1);
  EXPECT_EQ(preselectProgramForType("/t/a.xhtml", list, 0, OpenWithTypeTable::TextDatabase), 2);
  EXPECT_EQ(preselectProgramForType("/t/a.html", list, 0, OpenWithTypeTable::TextDatabase), 1);
}

TEST(OpenWithList, PairsWithCommentsAndEmptyLines) {
  const auto p = parseOpenWithPrograms("; programs\r\nVH_Scribe\r\n\r\n/opt/suite\r\nodd-one-out\r\n");
  ASSERT_EQ(p.size(), 2);
  EXPECT_EQ(p[0].name, "VH_Scribe");
  EXPECT_EQ(p[0].folder, "/opt/suite");
  // A last name without its folder line is a program without a folder.
  EXPECT_EQ(p[1].name, "odd-one-out");
  EXPECT_EQ(p[1].folder, "");
  // A record whose name is blanks or tabs names no program; the records
  // after it keep their pairing.
  const auto blanks = parseOpenWithPrograms("\t\r\n/x\r\nVH_Scribe\r\n/opt/suite\r\n \r\n");
  ASSERT_EQ(blanks.size(), 1);
  EXPECT_EQ(blanks[0].name, "VH_Scribe");
  EXPECT_EQ(blanks[0].folder, "/opt/suite");
}

// A list written anew keeps the user's comments, ahead of its programs,
// and never gathers the separators it wrote as comments of its own.
TEST(OpenWithList, CommentsGoBackAheadOfTheProgramsAndSeparatorsAreNoComments) {
  const QByteArray file = "; my programs\r\nA\r\n/a\r\n;\r\n;  the editors\r\nB\r\n/b\r\n;\r\n";
  const QStringList comments = openWithListComments(file);
  EXPECT_EQ(comments, (QStringList{"; my programs", ";  the editors"}));
  const QByteArray written = serializeOpenWithPrograms(parseOpenWithPrograms(file), nullptr, true, comments);
  EXPECT_EQ(written, QByteArray("; my programs\r\n;  the editors\r\nA\r\n/a\r\n;\r\nB\r\n/b\r\n;\r\n"));
  // Written and read again, nothing grows.
  EXPECT_EQ(serializeOpenWithPrograms(parseOpenWithPrograms(written), nullptr, true, openWithListComments(written)), written);
}

TEST(OpenWithList, RecordsOfThreeLinesReadBackAndUnwritableValuesAreRefused) {
  const QList<OpenWithProgram> programs{{"WINWORD.EXE", "C:\\Office\\"}, {"---", "---"}, {"lonely", ""},
                                        {"rundll32.exe", "shell32.dll,Control_RunDLL"}};
  QString problem;
  const QByteArray bytes = serializeOpenWithPrograms(programs, &problem);
  EXPECT_TRUE(problem.isEmpty());
  EXPECT_EQ(bytes, QByteArray("WINWORD.EXE\r\nC:\\Office\\\r\n;\r\nlonely\r\n \r\n;\r\n"
                              "rundll32.exe\r\nshell32.dll,Control_RunDLL\r\n;\r\n"));
  const auto back = parseOpenWithPrograms(bytes);
  ASSERT_EQ(back.size(), 3);
  EXPECT_EQ(back[1].name, "lonely");
  EXPECT_EQ(back[1].folder, "");  // the empty folder kept its place
  EXPECT_EQ(back[2].name, "rundll32.exe");
  EXPECT_TRUE(serializeOpenWithPrograms({{";comment", "/x"}}, &problem).isEmpty());
  EXPECT_FALSE(problem.isEmpty());
}

class OpenWithWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    setProgramFolderOverride(folder());
  }
  void TearDown() override {
    setProgramFolderOverride(QString());
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
};

TEST_F(OpenWithWindowTest, LoadFileResolvesTheProgramOrSaysItIsMissing) {
  const QString tool = writeFile("bin/VH_Scribe", "#!/bin/sh\n");
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "Missing.exe\r\n/nowhere\r\nVH_Scribe\r\n" + path("bin").toUtf8() + "\r\n");
  host_.setValue("OpenWithFile", path("texts/a.rtf"));
  frmOpenFileWith w;
  EXPECT_EQ(w.lblFiletoLoad->text(), "a.rtf");
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
  EXPECT_EQ(w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem()), 1);
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  w.mnuLoadFile->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_EQ(host_.DialogResult, 0);
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
  w.mnuLoadFile->trigger();
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(host_.value("OpenWithCommand").toString(), tool);
}

// A program no fall-back finds is named in the suite's cannot-locate box
// as the list gives it, its folder and its name joined once, and the
// window stays for another choice.
TEST_F(OpenWithWindowTest, AMissingProgramIsNamedAsTheListGivesIt) {
  writeFile("OpenFilePrograms.lst", "viewer\r\nQ:\\Tools\\\r\nother\r\n/nowhere/at all\r\n");
  host_.setValue("OpenWithFile", path("texts/a.txt"));
  frmOpenFileWith w;
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
  const struct {
    int row;
    QString named;
  } cases[] = {{0, "Q:\\Tools\\viewer"}, {1, "/nowhere/at all/other"}};
  for (const auto &c : cases) {
    prompts().messages.clear();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(c.row));
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, cannotLocateText(c.named));
    EXPECT_EQ(host_.DialogResult, 0);
  }
}

TEST_F(OpenWithWindowTest, DeletedProgramsAreLeftOutWhenTheListIsWrittenBack) {
  writeFile("mine.lst", "; my programs\r\nA\r\n/a\r\nB\r\n/b\r\nC\r\n/c\r\n");
  OpenWithOptions options;
  options.listPath = path("mine.lst");
  options.deleteItems = true;
  options.deleteQuestion = [](int count) { return QString("Delete %1 items from list ? ").arg(count); };
  frmOpenFileWith w(nullptr, options);
  EXPECT_EQ(w.windowTitle(), path("mine.lst"));
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
  w.ListView1->clearSelection();
  w.mnuDeleteItem->trigger();
  EXPECT_EQ(prompts().messages.last().text, "No items selected!");
  w.ListView1->topLevelItem(0)->setSelected(true);
  w.ListView1->topLevelItem(2)->setSelected(true);
  prompts().queueAnswer(mb::No);
  w.mnuDeleteItem->trigger();
  EXPECT_EQ(prompts().messages.last().text, "Delete 2 items from list ? ");
  EXPECT_EQ(prompts().messages.last().defaultButton, 2);
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "A");
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "---");
  w.mnuExit->trigger();
  // The user's comment goes back ahead of the programs.
  EXPECT_EQ(readFile("mine.lst"), QByteArray("; my programs\r\nB\r\n/b\r\n;\r\n"));
}

TEST_F(OpenWithWindowTest, ARunDllEntryHandsBackItsArgumentLineAndStartsWithTheFileLast) {
  writeFile("OpenFilePrograms.lst", "rundll32.exe\r\nshell32.dll,OpenAs_RunDLL\r\n;\r\n");
  host_.setValue("OpenWithFile", path("texts/a b.rtf"));
  frmOpenFileWith w;
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  w.mnuLoadFile->trigger();
  EXPECT_EQ(host_.DialogResult, 2);
  EXPECT_EQ(host_.value("OpenWithCommand").toString(), "rundll32.exe shell32.dll,OpenAs_RunDLL");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  EXPECT_TRUE(StartOpenWithChoice(path("texts/a b.rtf")));
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "rundll32.exe");
  EXPECT_EQ(started[0].arguments, QStringList({"shell32.dll,OpenAs_RunDLL", path("texts/a b.rtf")}));
}

TEST_F(OpenWithWindowTest, ADamagedListIsSaidAndNeverWrittenOverUnasked) {
  const QByteArray damaged("WINWORD.EXE\r\n\0\x01\x02binary\r\n", 23);
  writeFile("OpenFilePrograms.lst", damaged);
  host_.setValue("OpenWithFile", path("a.txt"));
  frmOpenFileWith w(nullptr, standardOpenWithOptions());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list of programs and cannot be read:"));
  EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
  // A program added and the window closed: the question comes, No keeps
  // the file as it was.
  prompts().clear();
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_D, Qt::ControlModifier);  // nothing to move
  EXPECT_FALSE(w.altered());
  setFileDialogHook([this](const FileDialogRequest &) { return std::optional<QString>(path("bin/tool")); });
  w.AddProgram();
  setFileDialogHook({});
  ASSERT_TRUE(w.altered());
  prompts().queueAnswer(mb::No);
  w.mnuExit->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Write the list shown here over it?"));
  EXPECT_EQ(readFile("OpenFilePrograms.lst"), damaged);
}

TEST_F(OpenWithWindowTest, TheStandardEditionKeepsItsListHeightAndLastRowInTheSettings) {
  test::ScopedSettingsHost settings({openwithrole::ListFile, openwithrole::Height, openwithrole::LastIndex});
  Host &h = Host::current();
  writeFile("progs.lst", "A\r\n/a\r\n;\r\nB\r\n/b\r\n;\r\nC\r\n/c\r\n;\r\n");
  h.setSetting(openwithrole::ListFile, path("progs.lst"));
  h.setSetting(openwithrole::Height, 9000);
  h.setSetting(openwithrole::LastIndex, 2);
  h.setValue("OpenWithFile", path("a.unknown"));
  int shownRow = -1, shownHeight = 0;
  QString title;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    title = w.windowTitle();
    shownRow = w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem());
    shownHeight = pixelsToTwips(w.height());
    EXPECT_GE(pixelsToTwips(w.width()), 11880 - 20);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.mnuExit->trigger();
  });
  ShowOpenWithWindow(nullptr);
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(title, QDir::toNativeSeparators(path("progs.lst")));
  EXPECT_EQ(shownRow, 2);
  EXPECT_NEAR(shownHeight, 9000, 20);
  EXPECT_EQ(h.setting(openwithrole::LastIndex).toInt(), 1);
}

// The row chosen last is selected again; kept from a longer list it names
// no entry, and the first one stays selected.
TEST_F(OpenWithWindowTest, ALastRowBeyondTheListLeavesTheFirstEntrySelected) {
  test::ScopedSettingsHost settings({openwithrole::ListFile, openwithrole::LastIndex});
  Host &h = Host::current();
  writeFile("progs.lst", "A\r\n/a\r\n;\r\nB\r\n/b\r\n;\r\n");
  h.setSetting(openwithrole::ListFile, path("progs.lst"));
  h.setValue("OpenWithFile", path("a.unknown"));
  QList<int> shown;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    shown << w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem());
    w.mnuExit->trigger();
  });
  for (const int last : {1, 5}) {
    h.setSetting(openwithrole::LastIndex, last);
    ShowOpenWithWindow(nullptr);
  }
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(shown, (QList<int>{1, 0}));
}

}  // namespace
}  // namespace vh
