// VH_Shelver's small list dialogs as the user reaches them from the main
// window: the sets of lists of the current files (F8 there), the question
// before a file is loaded with a program, the grid colours of the sets of
// files (F2 there), the topical list's entry editor keys and the custom
// program list with its program details.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/custom_programs_panel.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/custom_list_editor.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/program_details_dialog.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/units.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/lists/ask_load_window.h"
#include "file_manager/lists/grid_colours_window.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/lists/sets_of_files_window.h"
#include "file_manager/lists/sets_of_lists_window.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace vh::shelver {
namespace {

class SmallListDialogsTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("texts/Harbour.txt", "Dear friend,");
    writeFile("texts/Tides.txt", "High water at six.");
    setProgramStarter([this](const ProgramStart &s) {
      started << QFileInfo(s.program).fileName() + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '));
      return true;
    });
  }
  void TearDown() override {
    frmYourPrograms::setRunner({});
    frmSetsOfLists::setRunner({});
    frmAskLoad::setRunner({});
    frmColoursForGrid::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmEditNode::setRunner({});
    frmCustomPrograms::setRunner({});
    frmCustomList::setRunner({});
    frmGetFullInfo::setRunner({});
    setColourDialog({});
    setFileDialogHook({});
    setListFileChooser({});
    setProgramStarter({});
    if (frmTopicalList *w = frmTopicalList::loaded()) {
      w->ExitWithoutSaving();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ProgramFolderTest::TearDown();
  }
  // The tree file picker answers with `answer` ("" gives it up).
  void pickerAnswers(const QString &answer) {
    frmGetFileFromTree::setRunner([this, answer](frmGetFileFromTree &p) {
      pickerTitles << p.windowTitle();
      if (answer.isEmpty()) return p.reject();
      const QFileInfo info(answer);
      p.SetTreePath(info.absolutePath());
      p.txtFileName->setText(info.fileName());
      p.Accept();
    });
  }
  // The current files of Shift+F12 with `inside` run in them.
  void inCurrentFiles(frmFileManager &main, const std::function<void(frmYourPrograms &)> &inside) {
    bool ran = false;
    frmYourPrograms::setRunner([&](frmYourPrograms &w) {
      ran = true;
      // What the start and the window's own list said is not the test's.
      prompts().messages.clear();
      inside(w);
      w.reject();
    });
    main.action(QStringLiteral("&Your current files"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ran);
  }
  static QAction *groupListCommand(frmYourPrograms &w) { return w.findChild<QAction *>(QStringLiteral("mnuGroupList")); }
  QStringList messages() const {
    QStringList m;
    for (const auto &r : prompts().messages) m << r.text;
    return m;
  }
  QStringList started, pickerTitles;
};

TEST_F(SmallListDialogsTest, TheSetsOfListsOfFEightReadAddDeleteAndHandBackAListWrittenWholeAtClosing) {
  writeFile("lists/Work.cfl", (path("texts/Harbour.txt") + "\r\n").toUtf8());
  writeFile("lists/Home.cfl", (path("texts/Tides.txt") + "\r\n").toUtf8());
  writeFile("lists/Extra.cfl", "");
  // The last line has no line end; the second list is gone.
  writeFile("lists/Group.cfl", (path("lists/Work.cfl") + "\r\n" + path("lists/Gone.cfl") + "\r\n" + path("lists/Home.cfl")).toUtf8());
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_of_lists_line::GroupPath, path("lists/Group.cfl"));
  Host::current().setSetting("CurrentFiles.Path", path("lists/Work.cfl"));
  int shown = 0;
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Group of lists: " + path("lists/Group.cfl"));
    ASSERT_EQ(w.rows().size(), 3);
    EXPECT_EQ(w.lvSetsOfLists->headerItem()->text(3), "Modified");
    EXPECT_EQ(w.rows()[0].name, "Work.cfl");
    EXPECT_EQ(w.rows()[0].folder, path("lists") + "/");
    EXPECT_FALSE(w.rows()[0].size.isEmpty());
    EXPECT_TRUE(w.rows()[1].size.isEmpty()) << "a list that is gone has no size";
    EXPECT_TRUE(w.rows()[1].modified.isEmpty());
    EXPECT_EQ(w.currentRow(), 0);
    // "&Add": a new last row; the same list again is refused.
    pickerAnswers(path("lists/Extra.cfl"));
    w.cmdAdd->click();
    ASSERT_EQ(w.rows().size(), 4);
    EXPECT_EQ(pickerTitles.value(0), "Add a list of current files");
    w.cmdAdd->click();
    EXPECT_EQ(w.rows().size(), 4);
    EXPECT_EQ(messages().value(0), "This list is already in the grid:\r\n\r\n" + QDir::toNativeSeparators(path("lists/Extra.cfl")));
    // "&Delete" asks with the name; No keeps it, Yes takes it and selects
    // the row before.
    w.setCurrentRow(1);
    prompts().queueAnswer(mb::No);
    w.cmdDelete->click();
    EXPECT_EQ(w.rows().size(), 4);
    EXPECT_EQ(prompts().messages.last().text, "Delete this item from list?\r\n\r\nGone.cfl");
    EXPECT_EQ(prompts().messages.last().defaultButton, 2);
    prompts().queueAnswer(mb::Yes);
    w.cmdDelete->click();
    ASSERT_EQ(w.rows().size(), 3);
    EXPECT_EQ(w.currentRow(), 0);
    // Enter in the grid selects: the list goes back, the window closes;
    // the altered list is not saved.
    prompts().queueAnswer(mb::No);
    w.setCurrentRow(1);
    QTest::keyClick(w.lvSetsOfLists, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
  });
  inCurrentFiles(shelver.main, [&](frmYourPrograms &w) {
    EXPECT_EQ(w.places()[0], path("texts/Harbour.txt"));
    // An altered list is asked about before the chosen one replaces it.
    QTest::keyClick(w.txtFileName[0], Qt::Key_Down, Qt::ControlModifier);
    groupListCommand(w)->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Save this list of files before loading a new one?"));
    EXPECT_EQ(w.listPath(), path("lists/Home.cfl"));
    EXPECT_EQ(w.places()[0], path("texts/Tides.txt"));
    EXPECT_FALSE(w.altered());
  });
  EXPECT_EQ(Host::current().keptValue("CurrentFiles.Path").toString(), path("lists/Home.cfl"));
  // The bar's "Lists of Files" opens the same window.
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    ++shown;
    w.cmdCancel->click();
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) {
    w.iGridListBar->setCurrentRow(0);
    QTest::keyClick(w.iGridListBar, Qt::Key_Return);
  });
  EXPECT_EQ(shown, 2);
  // Written whole at closing, every line ended.
  EXPECT_EQ(readFile("lists/Group.cfl"),
            (path("lists/Work.cfl") + "\r\n" + path("lists/Home.cfl") + "\r\n" + path("lists/Extra.cfl") + "\r\n").toUtf8());
  EXPECT_EQ(readFile("lists/Work.cfl"), (path("texts/Harbour.txt") + "\r\n").toUtf8()) << "No left the altered list unwritten";
}

TEST_F(SmallListDialogsTest, AGroupFileThatCouldNotBeReadIsNeverWrittenOverAndAMissingOneBecomesAnEmptyOne) {
  const QByteArray binary("\x00\x01lists\x00", 8);
  writeFile("lists/Binary.cfl", binary);
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  const auto openAndExit = [&](const QString &group, const std::function<void(frmSetsOfLists &)> &inside = {}) {
    shelver.main.settings.set(sets_of_lists_line::GroupPath, group);
    frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
      if (inside) inside(w);
      QTest::keyClick(w.lvSetsOfLists, Qt::Key_Escape);
    });
    inCurrentFiles(shelver.main, [](frmYourPrograms &w) { groupListCommand(w)->trigger(); });
  };
  openAndExit(path("lists/Binary.cfl"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: "));
  EXPECT_EQ(readFile("lists/Binary.cfl"), binary);
  // Rows added to it are not written over it either: said, and the user
  // decides whether to close without them.
  writeFile("lists/Extra.cfl", "");
  openAndExit(path("lists/Binary.cfl"), [&](frmSetsOfLists &w) {
    pickerAnswers(path("lists/Extra.cfl"));
    w.cmdAdd->click();
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
    // No keeps the window, so Esc asks again.
    prompts().queueAnswer(mb::Yes);
  });
  EXPECT_EQ(readFile("lists/Binary.cfl"), binary);
  EXPECT_EQ(messages().count("The group of lists was not saved.\r\n\r\nClose all the same and lose the changes?"), 2);
  // A missing group file is said, and closing leaves an empty one.
  openAndExit(path("lists/New.cfl"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(QFileInfo(path("lists/New.cfl")).isFile());
  EXPECT_EQ(readFile("lists/New.cfl"), QByteArray());
  // No group path at all: said, and nothing is written.
  openAndExit(QString());
  EXPECT_TRUE(prompts().messages.value(0).text.contains("( Filename empty! )"));
}

TEST_F(SmallListDialogsTest, GetGroupKeepsTheGridWhenTheChosenGroupCannotBeReadAndSaveGroupNeverWritesOverIt) {
  writeFile("lists/Work.cfl", "");
  writeFile("lists/Group.cfl", (path("lists/Work.cfl") + "\r\n").toUtf8());
  const QByteArray binary("\x00group", 6);
  writeFile("lists/Binary.cfl", binary);
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_of_lists_line::GroupPath, path("lists/Group.cfl"));
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    ASSERT_EQ(w.rows().size(), 1);
    // "&Get group" on a file that is no list: the grid and the group stay.
    pickerAnswers(path("lists/Binary.cfl"));
    w.cmdGetGroupList->click();
    EXPECT_EQ(pickerTitles.value(0), "Load a list of current files");
    EXPECT_EQ(w.rows().size(), 1);
    EXPECT_EQ(w.groupPath(), path("lists/Group.cfl"));
    // "Sa&ve group" over that file, which was not read: refused and said,
    // the group keeps its file.
    prompts().messages.clear();
    pickerAnswers(path("lists/Binary.cfl"));
    frmAskOverwrite::setRunner([](frmAskOverwrite &p) { p.cmdYes->click(); });
    w.cmdSaveGroupList->click();
    frmAskOverwrite::setRunner({});
    EXPECT_EQ(w.groupPath(), path("lists/Group.cfl"));
    QTest::keyClick(w.lvSetsOfLists, Qt::Key_Escape);
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) { groupListCommand(w)->trigger(); });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(messages().join("|").contains("Cannot save this file")) << messages().join("|").toStdString();
  EXPECT_EQ(readFile("lists/Binary.cfl"), binary);
  EXPECT_EQ(readFile("lists/Group.cfl"), (path("lists/Work.cfl") + "\r\n").toUtf8());
}

TEST_F(SmallListDialogsTest, AGroupFileSavedAsUnicodeIsReadByItsCharactersAndGetGroupOnNoFileKeepsTheGrid) {
  writeFile("lists/Work.cfl", "");
  writeFile(QStringLiteral("lists/Überall.cfl"), "");
  const QString paths = path("lists/Work.cfl") + "\r\n" + path(QStringLiteral("lists/Überall.cfl")) + "\r\n";
  writeFile("lists/Wide.cfl",
            QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(paths.utf16()), paths.size() * 2));
  const QString pipe = path("lists/Pipe.cfl");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_of_lists_line::GroupPath, path("lists/Wide.cfl"));
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    ASSERT_EQ(w.rows().size(), 2);
    EXPECT_EQ(w.rows()[1].name, QStringLiteral("Überall.cfl"));
    EXPECT_FALSE(w.rows()[1].size.isEmpty()) << "the list is found";
    const struct {
      QString chosen, says;
    } cases[] = {{pipe, "It is a device or a pipe, not a file."},
                 {"/dev/zero", "It is a device or a pipe, not a file."},
                 {path("lists"), "It is a folder."},
                 {path("lists/Never.cfl"), "Cannot locate the following program/file:"}};
    for (const auto &c : cases) {
      SCOPED_TRACE(c.chosen.toStdString());
      prompts().messages.clear();
      pickerAnswers(c.chosen);
      w.cmdGetGroupList->click();
      ASSERT_EQ(messages().size(), 1);
      EXPECT_TRUE(messages()[0].contains(c.says)) << messages()[0].toStdString();
      EXPECT_EQ(w.rows().size(), 2);
      EXPECT_EQ(w.groupPath(), path("lists/Wide.cfl"));
    }
    QTest::keyClick(w.lvSetsOfLists, Qt::Key_Escape);
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) { groupListCommand(w)->trigger(); });
  // Written at the close in the list form, every path kept.
  EXPECT_EQ(parseGroupFile(readFile("lists/Wide.cfl")),
            (QStringList{path("lists/Work.cfl"), path(QStringLiteral("lists/Überall.cfl"))}));
}

TEST_F(SmallListDialogsTest, AGroupFileTooLargeForAnyListIsSaidAndNeverWrittenOver) {
  // Sparse: as large as a film, without taking the disk's room.
  const QString film = path("lists/Film.cfl");
  QDir().mkpath(path("lists"));
  {
    QFile f(film);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kLargestListFileBytes + 1));
  }
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_of_lists_line::GroupPath, film);
  QStringList seen;
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    seen = messages();
    EXPECT_TRUE(w.rows().isEmpty());
    QTest::keyClick(w.lvSetsOfLists, Qt::Key_Escape);
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) { groupListCommand(w)->trigger(); });
  ASSERT_FALSE(seen.isEmpty());
  EXPECT_TRUE(seen[0].startsWith("Can't open file: ")) << seen[0].toStdString();
  EXPECT_TRUE(seen[0].contains("too large")) << seen[0].toStdString();
  EXPECT_EQ(QFileInfo(film).size(), kLargestListFileBytes + 1);
}

TEST_F(SmallListDialogsTest, RowsAddedToAGroupWithoutAFileAreNeverDroppedUnasked) {
  writeFile("lists/Work.cfl", "");
  writeFile("lists/Home.cfl", "");
  writeFile("lists/Other.cfl", (path("lists/Home.cfl") + "\r\n").toUtf8());
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_of_lists_line::GroupPath, QString());
  const QString question =
      "The group of lists has no group file yet, so it was not saved.\r\n\r\nClose all the same and lose the changes?";
  int closedAfter = 0;
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    pickerAnswers(path("lists/Work.cfl"));
    w.cmdAdd->click();
    ASSERT_EQ(w.rows().size(), 1);
    // Esc and "E&xit" ask; No keeps the window and its row.
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.lvSetsOfLists, Qt::Key_Escape);
    EXPECT_EQ(messages(), QStringList{question});
    EXPECT_EQ(w.rows().size(), 1);
    // "&Get group" asks the same before another group takes its place.
    prompts().queueAnswer(mb::No);
    pickerAnswers(path("lists/Other.cfl"));
    w.cmdGetGroupList->click();
    EXPECT_EQ(messages().count(question), 2);
    ASSERT_EQ(w.rows().size(), 1);
    EXPECT_EQ(w.rows()[0].name, "Work.cfl");
    // "Sa&ve group" gives it a file; then closing writes it without a word.
    pickerAnswers(path("lists/Group.cfl"));
    w.cmdSaveGroupList->click();
    EXPECT_EQ(w.groupPath(), path("lists/Group.cfl"));
    prompts().messages.clear();
    w.cmdCancel->click();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    closedAfter = 1;
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) { groupListCommand(w)->trigger(); });
  EXPECT_EQ(closedAfter, 1);
  EXPECT_EQ(readFile("lists/Group.cfl"), (path("lists/Work.cfl") + "\r\n").toUtf8());
  // Yes lets the rows go: nothing is written anywhere.
  shelver.main.settings.set(sets_of_lists_line::GroupPath, QString());
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    pickerAnswers(path("lists/Home.cfl"));
    w.cmdAdd->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) { groupListCommand(w)->trigger(); });
  EXPECT_EQ(messages().count(question), 1);
  EXPECT_EQ(readFile("lists/Group.cfl"), (path("lists/Work.cfl") + "\r\n").toUtf8());
}

TEST_F(SmallListDialogsTest, ASelectThatStayedInTheWindowHandsNothingBackWhenItIsLeftWithExit) {
  writeFile("lists/Work.cfl", (path("texts/Harbour.txt") + "\r\n").toUtf8());
  writeFile("lists/Home.cfl", (path("texts/Tides.txt") + "\r\n").toUtf8());
  const QByteArray binary("\x00\x01lists\x00", 8);
  writeFile("lists/Binary.cfl", binary);
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_of_lists_line::GroupPath, path("lists/Binary.cfl"));
  Host::current().setSetting("CurrentFiles.Path", path("lists/Work.cfl"));
  frmSetsOfLists::setRunner([&](frmSetsOfLists &w) {
    pickerAnswers(path("lists/Home.cfl"));
    w.cmdAdd->click();
    // The group cannot be written over its unread file (said), and No to
    // closing without it stays in the window.
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::No);
    w.cmdSelect->click();
    EXPECT_EQ(messages().count("The group of lists was not saved.\r\n\r\nClose all the same and lose the changes?"), 1);
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
    EXPECT_EQ(messages().count("The group of lists was not saved.\r\n\r\nClose all the same and lose the changes?"), 2);
  });
  inCurrentFiles(shelver.main, [&](frmYourPrograms &w) {
    groupListCommand(w)->trigger();
    EXPECT_EQ(w.listPath(), path("lists/Work.cfl"));
    EXPECT_EQ(w.places()[0], path("texts/Harbour.txt"));
  });
  EXPECT_EQ(readFile("lists/Binary.cfl"), binary);
}

TEST_F(SmallListDialogsTest, WithAskBeforeLoadingTheFileGoesToTheProgramShownAndCancelStartsNothing) {
  writeFile("programs/viewer", "#!/bin/sh\n");
  writeFile("programs/editor", "#!/bin/sh\n");
  writeFile("lists/Work.cfl", (path("texts/Harbour.txt") + "\r\n").toUtf8());
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(ask_load_line::Program, path("programs/viewer"));
  Host::current().setSetting("CurrentFiles.Path", path("lists/Work.cfl"));
  int asked = 0;
  frmAskLoad::setRunner([&](frmAskLoad &w) {
    ++asked;
    EXPECT_EQ(w.lblFile->text(), "Harbour.txt");
    EXPECT_EQ(w.lblFolder->text(), QDir::toNativeSeparators(path("texts")));
    EXPECT_EQ(w.lblProgram->text(), QDir::toNativeSeparators(path("programs/viewer")));
    // A program given up keeps the one shown; a chosen one is kept.
    pickerAnswers(QString());
    w.cmdChangeProgram->click();
    EXPECT_EQ(w.lblProgram->text(), QDir::toNativeSeparators(path("programs/viewer")));
    pickerAnswers(path("programs/editor"));
    w.cmdChangeProgram->click();
    EXPECT_EQ(w.lblProgram->text(), QDir::toNativeSeparators(path("programs/editor")));
    pickerAnswers(path("texts/Tides.txt"));
    w.cmdChangeFile->click();
    EXPECT_EQ(w.lblFile->text(), "Tides.txt");
    w.cmdOk->click();
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) {
    w.chkAskBeforeLoad->setChecked(true);
    w.setCurrentPlace(0);
    w.mnuLoadCurrentFile->trigger();
  });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(pickerTitles, (QStringList{"Program files (*.exe)", "Program files (*.exe)", "All files (*.*)"}));
  EXPECT_EQ(started, QStringList{"editor " + path("texts/Tides.txt")});
  EXPECT_EQ(shelver.main.settings.text(ask_load_line::Program), path("programs/editor"));
  EXPECT_EQ(Host::current().setting("CurrentFiles.AskBeforeLoad").toInt(), 1);
  // "&Cancel" starts nothing.
  started.clear();
  frmAskLoad::setRunner([&](frmAskLoad &w) {
    ++asked;
    w.cmdCancel->click();
  });
  inCurrentFiles(shelver.main, [](frmYourPrograms &w) {
    w.setCurrentPlace(0);
    QTest::keyClick(w.txtFileName[0], Qt::Key_Return);
  });
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(SmallListDialogsTest, TheGridColoursOfFTwoChangeTheGridOnlyAfterApplyAndCloseRestoresThem) {
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  ShelverSettings &s = shelver.main.settings;
  s.set(grid_colours_line::Even, 0xFFFFFF);
  s.set(grid_colours_line::Odd, 0xEEEEEE);
  s.set(grid_colours_line::Same, 0);
  vh::test::runCaptionedCommand(&shelver.main, QString::fromLatin1(kSetsOfFilesCommand));
  auto *sets = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(sets);
  const QColor before = sets->gridSetsOfFiles->palette().color(QPalette::Base);
  // Red for the even rows (Windows order: 0x0000FF), green for the odd,
  // and the same-colour box ticked; then "&Close".
  QList<QColor> answers{QColor(255, 0, 0), QColor(0, 255, 0)};
  setColourDialog([&](QWidget *, const QColor &, bool) -> std::optional<QColor> { return answers.takeFirst(); });
  frmColoursForGrid::setRunner([&](frmColoursForGrid &w) {
    w.cmdColourEven->click();
    w.cmdColourOdd->click();
    w.chkEvenOddColourSame->setChecked(true);
    EXPECT_EQ(s.number(grid_colours_line::Even), 0x0000FF) << "kept in the settings at once";
    EXPECT_EQ(s.number(grid_colours_line::Same), 1);
    EXPECT_EQ(w.lblGridColourOdd->palette().color(QPalette::Window), QColor(0, 255, 0));
    w.cmdClose->click();
  });
  vh::test::runCaptionedCommand(sets, QStringLiteral("&Colours for grid"));
  EXPECT_EQ(s.number(grid_colours_line::Even), 0xFFFFFF);
  EXPECT_EQ(s.number(grid_colours_line::Odd), 0xEEEEEE);
  EXPECT_EQ(s.number(grid_colours_line::Same), 0);
  EXPECT_EQ(sets->gridSetsOfFiles->palette().color(QPalette::Base), before);
  // A cancelled colour keeps its colour; "&Apply" paints the grid.
  setColourDialog([&](QWidget *, const QColor &, bool) -> std::optional<QColor> { return std::nullopt; });
  frmColoursForGrid::setRunner([&](frmColoursForGrid &w) {
    w.cmdColourEven->click();
    EXPECT_EQ(s.number(grid_colours_line::Even), 0xFFFFFF);
    setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 255); });
    w.cmdColourOdd->click();
    w.cmdApply->click();
  });
  bool onF2 = false;
  for (QAction *a : sets->findChildren<QAction *>())
    if (a->text() == "&Colours for grid") onF2 = a->shortcut() == QKeySequence(Qt::Key_F2);
  EXPECT_TRUE(onF2);
  vh::test::runCaptionedCommand(sets, QStringLiteral("&Colours for grid"));
  EXPECT_EQ(s.number(grid_colours_line::Odd), 0xFF0000);
  EXPECT_EQ(sets->gridSetsOfFiles->palette().color(QPalette::Base), QColor(0, 0, 255));
  sets->close();
}

TEST_F(SmallListDialogsTest, CtrlUInTheTopicalListsEntryEditorMakesTheFolderAFileName) {
  writeFile("Topics.lst", ("Harbour.txt\r\n" + path("texts") + "/\r\n").toUtf8());
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  Host::current().setSetting("TopicalList.Path", path("Topics.lst"));
  vh::test::runCaptionedCommand(&shelver.main, QStringLiteral("&Topical list of files"));
  frmTopicalList *list = frmTopicalList::loaded();
  ASSERT_TRUE(list);
  list->selectRow(0);
  QStringList typed;
  frmEditNode::setRunner([&](frmEditNode &e) {
    e.txtEditFolder->setText(QStringLiteral("  my old texts of the harbour "));
    QTest::keyClick(e.txtEditFolder, Qt::Key_U, Qt::ControlModifier);
    typed << e.txtEditFolder->text();
    e.txtEditFolder->setText(QStringLiteral("my old texts of the harbour"));
    QTest::keyClick(e.txtEditFolder, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    typed << e.txtEditFolder->text();
    e.cmdReject->click();
  });
  list->mnuEditEntry->trigger();
  EXPECT_EQ(typed, (QStringList{"my_old_texts_of_the_harbour", "My_Old_Texts_of_the_Harbour"}));
}

TEST_F(SmallListDialogsTest, TheProgramDetailsOfTheCustomListKeepWhatWasShownWhenAChoiceIsGivenUp) {
  QStringList lines;
  for (int i = 0; i < 192; ++i) lines << QString();
  lines[0] = QStringLiteral("Viewer");
  lines[64] = path("programs/viewer");
  lines[128] = path("programs");
  writeFile("programs/viewer", "#!/bin/sh\n");
  writeFile("programs/reader", "#!/bin/sh\n");
  QFile::setPermissions(path("programs/reader"), QFile::permissions(path("programs/reader")) | QFileDevice::ExeOwner);
  writeFile("programs/notes.txt", "not a program");
  writeFile("Custom.lst", (lines.join("\r\n") + "\r\n").toUtf8());
  test::StartedShelver shelver({path("texts")}, [](frmFileManager &m) { installFileListCommands(m); });
  Host::current().setSetting(customlistrole::File, path("Custom.lst"));
  const QString otherFolder = path("texts");
  QStringList pickerTitles;
  int details = 0;
  frmGetFullInfo::setRunner([&](frmGetFullInfo &d) {
    ++details;
    EXPECT_EQ(d.lblFile->text(), path("programs/viewer"));
    // Both choices go through the program's tree file picker, never the
    // system's dialogs.
    setFileDialogHook([](const FileDialogRequest &r) -> std::optional<QString> {
      ADD_FAILURE() << "system dialog asked: " << qPrintable(r.title);
      return std::nullopt;
    });
    // A folder is chosen, then the program choice is given up: both keep
    // what they show.
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      pickerTitles << p.windowTitle();
      p.SetTreePath(otherFolder);
      p.Accept();
    });
    d.cmdChangeFolder->click();
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      pickerTitles << p.windowTitle();
      p.reject();
    });
    d.cmdChangeFile->click();
    EXPECT_EQ(d.lblFile->text(), path("programs/viewer"));
    EXPECT_EQ(d.lblFolder->text(), otherFolder);
    // A folder choice given up keeps the folder shown.
    d.cmdChangeFolder->click();
    EXPECT_EQ(d.lblFolder->text(), otherFolder);
    // A program chosen in the picker, among the programs only, is shown.
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.SetTreePath(path("programs"));
      EXPECT_FALSE(p.selectName(QStringLiteral("notes.txt")));
      EXPECT_TRUE(p.selectName(QStringLiteral("reader")));
      p.txtFileName->setText(QStringLiteral("reader"));
      p.Accept();
    });
    d.cmdChangeFile->click();
    EXPECT_EQ(d.lblFile->text(), path("programs/reader"));
    d.cmdOk->click();
  });
  QString loadTitle;
  frmCustomList::setRunner([&](frmCustomList &w) {
    EXPECT_EQ(w.windowTitle(), "Custom programs ( " + path("Custom.lst") + " )");
    w.cmdGetProgram->click();
    EXPECT_EQ(w.ListChanged, 1);
    // "&Load list" asks first about the altered list, then among the
    // program's list and text files.
    setListFileChooser([&](QWidget *, const QString &title, const QString &pattern, const QString &, bool save) {
      loadTitle = title + "|" + pattern + (save ? "|save" : "");
      return QString();
    });
    prompts().queueAnswer(mb::Cancel);
    w.cmdLoad->click();
    prompts().queueAnswer(mb::No);
    w.cmdLoad->click();
    w.cmdAccept->click();
  });
  frmCustomPrograms::setRunner([](frmCustomPrograms &p) {
    p.show();
    p.findChild<QAction *>("mnuEditList")->trigger();
    p.close();
  });
  vh::test::runCaptionedCommand(&shelver.main, QStringLiteral("Set of custom programs"));
  EXPECT_EQ(details, 1);
  EXPECT_EQ(pickerTitles,
            (QStringList{"Select startup folder for: viewer", "Select program no.: 0", "Select startup folder for: viewer"}));
  EXPECT_EQ(loadTitle, "Load a list of files|*.lst;*.txt;*.asc");
  const QList<QByteArray> written = readFile("Custom.lst").split('\n');
  ASSERT_GE(written.size(), 192);
  EXPECT_EQ(written[64].trimmed(), path("programs/reader").toUtf8());
  EXPECT_EQ(written[128].trimmed(), otherFolder.toUtf8());
}

}  // namespace
}  // namespace vh::shelver
