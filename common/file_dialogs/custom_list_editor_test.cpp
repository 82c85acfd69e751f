#include "common/file_dialogs/custom_list_editor.h"
#include "common/file_dialogs/list_file_chooser.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/file_dialogs/program_details_dialog.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class CustomListEditorTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    host = std::make_unique<test::ScopedSettingsHost>(QStringList{customlistrole::File});
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs << r.title;
      if (answers.empty()) return std::nullopt;
      const std::optional<QString> a = answers.front();
      answers.pop_front();
      return a;
    });
    // The list files are asked for through the tree picker.
    setListFileChooser([this](QWidget *, const QString &title, const QString &pattern, const QString &, bool save) {
      dialogs << title;
      EXPECT_EQ(pattern, "*.lst;*.cfl;*.txt;*.asc");
      EXPECT_EQ(save, title == "Save a list of files");
      if (answers.empty()) return QString();
      const std::optional<QString> a = answers.front();
      answers.pop_front();
      return a.value_or(QString());
    });
    CustomProgramList list;
    list.rows[0] = {"Editor", "/usr/bin/editor", "/home"};
    list.rows[1] = {"Viewer", "/usr/bin/viewer", ""};
    ASSERT_TRUE(writeCustomProgramList(path("mine.lst"), list));
    original = readFile("mine.lst");
    setList(path("mine.lst"));
  }
  void TearDown() override {
    setFileDialogHook({});
    setListFileChooser({});
    frmGetFullInfo::setRunner(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  void setList(const QString &file) { host->host().setSetting(customlistrole::File, file); }
  QString listSetting() { return host->host().setting(customlistrole::File).toString(); }
  std::unique_ptr<test::ScopedSettingsHost> host;
  QStringList dialogs;
  std::deque<std::optional<QString>> answers;
  QByteArray original;
};

TEST_F(CustomListEditorTest, ARowTypedInIsWrittenWhenTheEditorCloses) {
  {
    frmCustomList w({});
    EXPECT_EQ(w.windowTitle(), "Custom programs ( " + path("mine.lst") + " )");
    EXPECT_EQ(w.ListChanged, 0);
    EXPECT_EQ(w.txtProgramName[1]->text(), "/usr/bin/viewer");
    QTest::keyClicks(w.txtFileName[2], "Shell");
    QTest::keyClicks(w.txtProgramName[2], "/bin/sh");
    EXPECT_EQ(w.ListChanged, 1);
    w.show();
    w.close();
  }
  CustomProgramList back;
  ASSERT_EQ(readCustomProgramList(path("mine.lst"), back), CustomListRead::Read);
  EXPECT_EQ(back.rows[2].name, "Shell");
  EXPECT_EQ(back.rows[2].path, "/bin/sh");
  EXPECT_EQ(back.rows[0].folder, "/home");
}

TEST_F(CustomListEditorTest, AFailedSaveKeepsTheOldPathAndTheChangedMark) {
  frmCustomList w({});
  QTest::keyClicks(w.txtFileName[3], "New");
  answers.push_back(path("no/such/folder/other.lst"));
  EXPECT_FALSE(w.SaveList());
  EXPECT_EQ(dialogs.last(), "Save a list of files");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :\r\n\r\n" + path("no/such/folder/other.lst")));
  EXPECT_TRUE(prompts().messages[0].text.contains("The error was probably triggered for the following reason : "));
  EXPECT_EQ(listSetting(), path("mine.lst"));
  EXPECT_EQ(w.ListChanged, 1);
  EXPECT_EQ(w.windowTitle(), "Custom programs ( " + path("mine.lst") + " )");

  answers.push_back(path("other.lst"));
  EXPECT_TRUE(w.SaveList());
  EXPECT_EQ(listSetting(), path("other.lst"));
  EXPECT_EQ(w.ListChanged, 0);
  EXPECT_EQ(readFile("other.lst").count("\r\n"), 192);
  EXPECT_EQ(readFile("mine.lst"), original);
}

TEST_F(CustomListEditorTest, AListJustLoadedIsUnchangedAndAChangedOneAsksFirst) {
  CustomProgramList other;
  other.rows[0] = {"Other", "/bin/other", ""};
  ASSERT_TRUE(writeCustomProgramList(path("other.lst"), other));
  frmCustomList w({});
  answers.push_back(path("other.lst"));
  w.LoadList();
  EXPECT_EQ(dialogs.last(), "Add file to list");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.txtFileName[0]->text(), "Other");
  EXPECT_EQ(w.ListChanged, 0);
  EXPECT_EQ(listSetting(), path("other.lst"));

  // Loading again asks nothing; after an edit it asks, and Cancel stops.
  answers.push_back(path("mine.lst"));
  w.LoadList();
  EXPECT_TRUE(prompts().messages.isEmpty());
  QTest::keyClicks(w.txtFileName[5], "x");
  prompts().queueAnswer(mb::Cancel);
  w.LoadList();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Save this list of files before loading a new one?\r\n\r\n" + path("mine.lst"));
  EXPECT_EQ(dialogs.size(), 2);
}

TEST_F(CustomListEditorTest, InsertingIntoAFullListIsRefusedAndRowsMoveWithTheirFolders) {
  frmCustomList w({});
  w.focusRow(0);
  w.AddItem();
  EXPECT_EQ(w.txtFileName[0]->text(), "");
  EXPECT_EQ(w.txtFileName[1]->text(), "Editor");
  EXPECT_EQ(w.list.rows[1].folder, "/home");
  EXPECT_EQ(w.ListChanged, 1);

  w.focusRow(1);
  w.MoveItem(1);
  EXPECT_EQ(w.txtFileName[2]->text(), "Editor");
  EXPECT_EQ(w.CurrentRow, 2);
  EXPECT_EQ(w.markedRow(), 2);

  prompts().queueAnswer(mb::Yes);
  w.DeleteItem();
  EXPECT_EQ(prompts().messages[0].text, "Delete this item from the list?\r\n\r\nEditor\r\n/usr/bin/editor\t\r\n");
  EXPECT_EQ(w.txtFileName[2]->text(), "");
  EXPECT_EQ(w.txtFileName[1]->text(), "Viewer");

  QTest::keyClicks(w.txtFileName[63], "Last");
  w.focusRow(10);
  prompts().clear();
  w.AddItem();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list is full"));
  EXPECT_EQ(w.txtFileName[63]->text(), "Last");
}

TEST_F(CustomListEditorTest, KeysMoveBetweenRowsAndEnterStartsTheRowsProgram) {
  QStringList startedPaths;
  frmCustomList::Options o;
  o.startProgram = [&](const QString &p, const QString &, QWidget *) { startedPaths << p; };
  frmCustomList w(o);
  w.show();
  QApplication::setActiveWindow(&w);
  w.focusRow(0);
  QTest::keyClick(w.txtFileName[0], Qt::Key_Down);
  EXPECT_EQ(w.CurrentRow, 1);
  QTest::keyClick(w.txtFileName[1], Qt::Key_Return);
  EXPECT_EQ(startedPaths, QStringList({"/usr/bin/viewer"}));
  QTest::keyClick(w.txtFileName[0], Qt::Key_Up);  // row 0 upwards: nothing
  QTest::keyClick(w.txtFileName[63], Qt::Key_Down);
  EXPECT_EQ(w.CurrentRow, 1);
  // A name emptied and left clears the row's program.
  w.focusRow(1);
  w.txtFileName[1]->clear();
  w.focusRow(0);
  EXPECT_EQ(w.list.rows[1].path, "");
  EXPECT_EQ(w.txtProgramName[1]->text(), "/usr/bin/viewer");
}

TEST_F(CustomListEditorTest, TheProgramDialogFillsTheRowsProgramAndFolder) {
  writeFile("bin/tool", "#!/bin/sh\n");
  frmCustomList w({});
  w.focusRow(1);
  frmGetFullInfo::setRunner([&](frmGetFullInfo &d) {
    EXPECT_EQ(d.lblFile->text(), "/usr/bin/viewer");
    answers.push_back(path("bin/tool"));
    d.ChangeFile();
    d.GetDirectory();
    d.cmdOk->click();
  });
  w.GetProgram();
  EXPECT_EQ(dialogs.last(), "Select program no.: 1");
  EXPECT_EQ(w.list.rows[1].path, path("bin/tool"));
  EXPECT_EQ(w.list.rows[1].folder, path("bin"));
  EXPECT_EQ(w.txtProgramName[1]->text(), path("bin/tool"));
  EXPECT_EQ(w.ListChanged, 1);
}

// "Toggle "(x86)"" after "Change program" switches the program just chosen:
// it neither brings back the row's old one nor drops the choice.
TEST_F(CustomListEditorTest, TheX86ToggleSwitchesTheProgramJustChosen) {
  writeFile("bin/tool", "#!/bin/sh\n");
  writeFile("Program Files/Tool/tool", "#!/bin/sh\n");
  struct Case {
    QString chosen, handedBack;
  } cases[] = {
      {path("bin/tool"), path("bin/tool")},
      {path("Program Files/Tool/tool"), path("Program Files (x86)/Tool/tool")},
  };
  for (const Case &c : cases) {
    frmCustomList w({});
    w.focusRow(1);
    frmGetFullInfo::setRunner([&](frmGetFullInfo &d) {
      answers.push_back(c.chosen);
      d.cmdChangeFile->click();
      d.cmdTogglex86->click();
      EXPECT_EQ(d.lblFile->text(), c.handedBack);
      d.cmdOk->click();
    });
    w.cmdGetProgram->click();
    EXPECT_EQ(w.list.rows[1].path, c.handedBack);
    EXPECT_EQ(w.txtProgramName[1]->text(), c.handedBack);
  }
}

TEST_F(CustomListEditorTest, TheProgramDialogGivenUpLeavesTheRowAsItWas) {
  frmCustomList w({});
  w.focusRow(1);
  const CustomProgramEntry before = w.list.rows[1];
  // A changed program, a folder from it and the "(x86)" toggle, then
  // "&Cancel"; then the same with the close box.
  for (const bool closeBox : {false, true}) {
    frmGetFullInfo::setRunner([&](frmGetFullInfo &d) {
      answers.push_back(path("bin/tool"));
      d.ChangeFile();
      d.GetDirectory();
      d.Togglex86();
      if (closeBox)
        d.reject();
      else
        d.cmdCancel->click();
    });
    w.GetProgram();
    EXPECT_EQ(w.list.rows[1].path, before.path) << closeBox;
    EXPECT_EQ(w.list.rows[1].folder, before.folder) << closeBox;
    EXPECT_EQ(w.txtProgramName[1]->text(), before.path) << closeBox;
    EXPECT_EQ(w.ListChanged, 0) << closeBox;
  }
}

TEST_F(CustomListEditorTest, TheX86ToggleKeepsTheFolderShown) {
  CustomProgramList list;
  list.rows[0] = {"Old", "C:\\Program Files\\Tool\\tool.exe", "C:\\w"};
  frmGetFullInfo d(list, 0, {});
  d.EmptyLine();
  d.Togglex86();
  EXPECT_EQ(d.lblFolder->text(), "");
  EXPECT_EQ(d.resultFolder, "") << "what is shown is what Ok hands back";
  d.GetDirectory();
  d.Togglex86();
  EXPECT_EQ(d.resultFolder, d.lblFolder->text());
  EXPECT_EQ(d.resultFolder, "C:\\Program Files (x86)\\Tool");
}

TEST_F(CustomListEditorTest, TheX86ToggleChangesTheRowsPath) {
  CustomProgramList list;
  list.rows[0] = {"Old", "C:\\Program Files\\Tool\\tool.exe", "C:\\w"};
  frmGetFullInfo d(list, 0, {});
  d.Togglex86();
  EXPECT_EQ(list.rows[0].path, "C:\\Program Files (x86)\\Tool\\tool.exe");
  EXPECT_EQ(d.resultFolder, "C:\\w");
  d.Togglex86();
  EXPECT_EQ(list.rows[0].path, "C:\\Program Files\\Tool\\tool.exe");
  d.EmptyLine();
  EXPECT_EQ(d.resultFolder, "");
}

TEST_F(CustomListEditorTest, AddRemoveX86SwitchesEachProgramFilesPathItsOwnWay) {
  CustomProgramList list;
  // Not ".exe": the reader would move a missing program to the other folder.
  list.rows[0] = {"A", "C:\\Program Files\\A\\a.bat", ""};
  list.rows[1] = {"B", "C:\\Program Files (x86)\\B\\b.bat", ""};
  list.rows[2] = {"C", "/usr/bin/c", "/usr"};
  ASSERT_TRUE(writeCustomProgramList(path("x86.lst"), list));
  setList(path("x86.lst"));
  frmCustomList w({});
  ASSERT_NE(w.cmdAddRemovex86, nullptr);
  QAction *menu = nullptr;
  for (QAction *a : w.SmartMenuXP1->actions())
    if (a->text() == "Add-Remove_x86") menu = a;
  ASSERT_NE(menu, nullptr);
  menu->trigger();
  EXPECT_EQ(w.txtProgramName[0]->text(), "C:\\Program Files (x86)\\A\\a.bat");
  EXPECT_EQ(w.list.rows[0].folder, "C:\\Program Files (x86)\\A");
  EXPECT_EQ(w.txtProgramName[1]->text(), "C:\\Program Files\\B\\b.bat");
  EXPECT_EQ(w.list.rows[1].folder, "C:\\Program Files\\B");
  EXPECT_EQ(w.txtProgramName[2]->text(), "/usr/bin/c");
  EXPECT_EQ(w.list.rows[2].folder, "/usr");
  EXPECT_EQ(w.ListChanged, 1);
  // The button switches them back.
  w.cmdAddRemovex86->click();
  EXPECT_EQ(w.list.rows[0].path, "C:\\Program Files\\A\\a.bat");
}

TEST_F(CustomListEditorTest, AListFileHoldingBinaryDataIsSaidAndWrittenOverOnlyWhenAsked) {
  const QByteArray binary("\x00\x01\x02 not a list\r\n", 15);
  writeFile("mine.lst", binary);
  {
    frmCustomList w({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list of programs"));
    EXPECT_EQ(w.txtFileName[0]->text(), "");
    w.show();
    w.close();
  }
  EXPECT_EQ(readFile("mine.lst"), binary);
  {
    frmCustomList w({});
    QTest::keyClicks(w.txtFileName[0], "New");
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);  // close all the same
    w.show();
    w.close();
  }
  EXPECT_EQ(readFile("mine.lst"), binary);
  EXPECT_TRUE(prompts().messages[prompts().messages.size() - 2].text.endsWith("Write the list shown here over it?"));
}

TEST_F(CustomListEditorTest, AFileLongerThanAListIsWrittenOverOnlyWhenAsked) {
  // The 192 lines of a list, then text the list does not take.
  QByteArray longer = original + "kept note\r\n";
  writeFile("mine.lst", longer);
  {
    // Nothing changed: nothing written, nothing asked.
    frmCustomList w({});
    EXPECT_EQ(w.txtFileName[0]->text(), "Editor");
    w.show();
    w.close();
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile("mine.lst"), longer);
  {
    frmCustomList w({});
    QTest::keyClicks(w.txtFileName[2], "Shell");
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);  // close all the same
    w.show();
    w.close();
  }
  EXPECT_EQ(readFile("mine.lst"), longer);
  ASSERT_GE(prompts().messages.size(), 2);
  const QString asked = prompts().messages[prompts().messages.size() - 2].text;
  EXPECT_TRUE(asked.startsWith("The list file holds more than the 192 lines of a list of programs:")) << asked.toStdString();
  EXPECT_TRUE(asked.endsWith("Write the list shown here over it?"));
  {
    frmCustomList w({});
    QTest::keyClicks(w.txtFileName[2], "Shell");
    prompts().queueAnswer(mb::Yes);
    w.show();
    w.close();
  }
  CustomProgramList back;
  ASSERT_EQ(readCustomProgramList(path("mine.lst"), back), CustomListRead::Read);
  EXPECT_EQ(back.rows[2].name, "Shell");
  EXPECT_FALSE(back.moreLinesInFile);
}

// A list file changed on disk after the editor read it is asked about
// once: its Yes covers also what the editor found in the file it read.
TEST_F(CustomListEditorTest, AFileNotReadWholeAndChangedOnDiskSinceIsAskedAboutOnce) {
  const QByteArray longer = original + "kept note\r\n";
  writeFile("mine.lst", longer);
  {
    frmCustomList w({});
    QTest::keyClicks(w.txtFileName[2], "Shell");
    writeFile("mine.lst", longer + "their note\r\n");
    prompts().queueAnswer(mb::Yes);
    w.show();
    w.close();
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list file was changed on disk after the editor read it:"))
      << prompts().messages[0].text.toStdString();
  CustomProgramList back;
  ASSERT_EQ(readCustomProgramList(path("mine.lst"), back), CustomListRead::Read);
  EXPECT_EQ(back.rows[2].name, "Shell");
  EXPECT_FALSE(back.moreLinesInFile);
}

TEST_F(CustomListEditorTest, AFileLongerThanAListLoadedIntoTheEditorIsAskedAboutToo) {
  QByteArray longer = original + "\r\nmore text\r\n";
  writeFile("other.lst", longer);
  frmCustomList w({});
  answers.push_back(path("other.lst"));
  w.LoadList();
  ASSERT_EQ(listSetting(), path("other.lst"));
  QTest::keyClicks(w.txtFileName[3], "Four");
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);  // close all the same
  w.show();
  w.close();
  EXPECT_EQ(readFile("other.lst"), longer);
}

}  // namespace
}  // namespace vh
