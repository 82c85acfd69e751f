#include "common/file_dialogs/copy_move_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QComboBox>
#include <QListWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QtTest/QTest>

#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/drives.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class CopyMoveWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    QList<Drive> drives = fakeDrives("C");
    setDriveTableOverride(drives);
    root_ = drives[0].root;
    for (const char *n : {"a.txt", "b.txt", "c.txt"}) writeFile(QString("c/src/") + n, QByteArray("new ") + n);
    QDir().mkpath(root_ + "/dst");
    host_ = std::make_unique<test::ScopedRecordingHost>(QStringList{"CopyMove.LastTarget"});
  }
  void TearDown() override {
    frmAskCopyMove::setRunner({});
    frmFoldersToday::setRunner({});
    setUrlOpener({});
    host_.reset();
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<frmCopyMove> open(const QStringList &names, int mode = 1, CopyMoveOptions options = {}) {
    Host &h = host_->host();
    h.setValue("MarkedFileNames", names);
    h.MarkedFileCount = int(names.size());
    h.setValue("CopyMoveMode", mode);
    h.setValue("CopyMoveSourceFolder", QString(root_ + "/src"));
    auto w = std::make_unique<frmCopyMove>(options);
    w->show();
    return w;
  }
  QString root_;
  std::unique_ptr<test::ScopedRecordingHost> host_;
};

TEST_F(CopyMoveWindowTest, TitlesForOneAndForSeveralFiles) {
  auto one = open({"a.txt"});
  EXPECT_EQ(one->windowTitle(), " [ Copy ]  Target for: a.txt");
  EXPECT_EQ(one->txtTargetName->text(), "a.txt");
  auto three = open({"a.txt", "b.txt", "c.txt"}, 2);
  EXPECT_EQ(three->windowTitle(), " [ Move ]  Target for:  3 file(s)");
  EXPECT_TRUE(three->txtTargetName->isHidden());
}

TEST_F(CopyMoveWindowTest, TheSourceFolderByAnotherNameAndNamesThatLeaveTheFolderAreRefused) {
  auto w = open({"a.txt"});
  w->txtFullPath->setText(root_ + "/dst/../src");
  EXPECT_FALSE(w->CopyOrMoveMarkedFiles());
  EXPECT_EQ(prompts().messages.last().text, "Source and Target directories must be different!");
  EXPECT_TRUE(w->isVisible());
  w->txtFullPath->setText(root_ + "/dst");
  w->txtTargetName->setText("../escape.txt");
  EXPECT_FALSE(w->CopyOrMoveMarkedFiles());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(QFileInfo::exists(root_ + "/escape.txt"));
}

TEST_F(CopyMoveWindowTest, TheOverwritePromptDecidesEachExistingTarget) {
  writeFile("c/dst/a.txt", "old a");
  writeFile("c/dst/b.txt", "old b");
  writeFile("c/dst/c.txt", "old c");
  int prompts_ = 0;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &p) {
    ++prompts_;
    if (prompts_ == 1) {
      EXPECT_EQ(p.lblSource->text(), root_ + "/src/a.txt");
      EXPECT_EQ(p.lblTargetPath->text(), root_ + "/dst");
      EXPECT_TRUE(p.Label3->text().startsWith("Target (file which will be overwritten)"));
      p.cmdRenameTarget->click();
      // Rename mode: the answers but "No to a&ll" wait for the new name.
      for (QPushButton *b : {p.cmdYes, p.cmdYesToAll, p.cmdNo, p.cmdCancel, p.cmdRenameTarget})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
      for (QPushButton *b : {p.cmdNoToAll, p.cmdAcceptRename, p.cmdReject})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
      EXPECT_TRUE(p.txtTarget->isEnabled());
      p.txtTarget->setText("sub/a.txt");
      EXPECT_FALSE(p.AcceptRename());  // a name cannot lead elsewhere
      p.txtTarget->setText("b.txt");
      prompts().queueAnswer(mb::Ok);
      EXPECT_FALSE(p.AcceptRename());  // taken: the prompt stays in rename mode
      EXPECT_TRUE(p.renameMode());
      p.txtTarget->setText("a copy.txt");
      EXPECT_TRUE(p.AcceptRename());
      return;
    }
    if (prompts_ == 2) {
      p.cmdCancel->click();  // only this file is skipped
      return;
    }
    p.cmdYesToAll->click();
  });
  setUrlOpener([](const QUrl &) { return true; });  // the summary's Yes opens the folder
  auto w = open({"a.txt", "b.txt", "c.txt"});
  w->txtFullPath->setText(root_ + "/dst");
  ASSERT_TRUE(w->CopyOrMoveMarkedFiles());
  EXPECT_EQ(prompts_, 3);
  EXPECT_EQ(readFile(root_ + "/dst/a.txt"), "old a");
  EXPECT_EQ(readFile(root_ + "/dst/a copy.txt"), "new a.txt");
  EXPECT_EQ(readFile(root_ + "/dst/b.txt"), "old b");
  EXPECT_EQ(readFile(root_ + "/dst/c.txt"), "new c.txt");
  EXPECT_TRUE(prompts().messages.last().text.startsWith("2 file(s) copied to this folder:"));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(host_->host().setting("CopyMove.LastTarget").toString(), root_ + "/dst");
}

TEST_F(CopyMoveWindowTest, AMoveNamesWhatItCouldNotMoveAndTheSummaryOpensTheFolder) {
  QDir().mkpath(root_ + "/dst/b.txt");
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  auto w = open({"a.txt", "b.txt"}, 2);
  w->txtFullPath->setText(root_ + "/dst");
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(w->CopyOrMoveMarkedFiles());
  EXPECT_FALSE(QFileInfo::exists(root_ + "/src/a.txt"));
  EXPECT_TRUE(QFileInfo::exists(root_ + "/src/b.txt"));
  const QString summary = prompts().messages.last().text;
  EXPECT_TRUE(summary.startsWith("1 file(s) copied to this folder:"));
  EXPECT_TRUE(summary.contains("Not copied:\r\nb.txt: "));
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(root_ + "/dst")});
}

TEST_F(CopyMoveWindowTest, EscClosesTheWindowWithoutARunFromEveryControl) {
  CopyMoveOptions fm;
  fm.fileManagerForm = true;
  for (const CopyMoveOptions &options : {CopyMoveOptions{}, fm}) {
    for (const char *name : {"cmdOk", "cmdCancel", "TreeView1", "txtTargetName"}) {
      auto w = open({"a.txt"}, 1, options);
      auto *focus = w->findChild<QWidget *>(QLatin1String(name));
      ASSERT_NE(focus, nullptr) << name;
      focus->setFocus();
      QTest::keyClick(focus, Qt::Key_Escape);
      EXPECT_FALSE(w->isVisible()) << name << (options.fileManagerForm ? " (file manager)" : "");
      EXPECT_FALSE(QFileInfo::exists(root_ + "/dst/a.txt"));
    }
  }
}

TEST_F(CopyMoveWindowTest, TheFileManagersFormEndsTheRunOnCancelAndKeepsItsBoxes) {
  writeFile("c/dst/b.txt", "old b");
  CopyMoveOptions fm;
  fm.fileManagerForm = true;
  frmAskCopyMove::setRunner([](frmAskCopyMove &p) { p.cmdCancel->click(); });
  setUrlOpener([](const QUrl &) { return true; });
  auto w = open({"a.txt", "b.txt", "c.txt"}, 1, fm);
  ASSERT_TRUE(w->chkSetFileStamp && w->chkAutoRenameIfTargetExists && w->cboTargets);
  EXPECT_EQ(w->chkAutoRenameIfTargetExists->text(), "Auto rename file if on target (adds  _[#]  to end of name)");
  w->txtFullPath->setText(root_ + "/dst");
  ASSERT_TRUE(w->CopyOrMoveMarkedFiles());
  EXPECT_EQ(host_->host().value("OverwriteAnswer").toInt(), -9);
  EXPECT_EQ(readFile(root_ + "/dst/a.txt"), "new a.txt");
  EXPECT_EQ(readFile(root_ + "/dst/b.txt"), "old b");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/dst/c.txt")) << "the run ended at the question";
  // The list names the files taken for writing: b.txt was answered.
  ASSERT_EQ(w->FC_SourceFiles->count(), 1);
  EXPECT_EQ(w->FC_SourceFiles->item(0)->text(), root_ + "/src/a.txt");
  EXPECT_EQ(w->lblWhichTypeOfOp->text(), "Files copied");
  EXPECT_EQ(w->FC_MarkedTotal->text(), " 3");
  EXPECT_EQ(w->FC_RunningCount->text(), " 1");
  EXPECT_FALSE(w->cmdFrameCopyStop->isEnabled()) << "a run that ended has nothing to stop";
  EXPECT_TRUE(prompts().messages.last().text.startsWith("1 file(s) copied to this folder:"));

  // The auto-rename box is kept and renames in the next run; the name typed
  // for a single file is offered again.
  auto again = open({"b.txt"}, 1, fm);
  again->chkAutoRenameIfTargetExists->click();
  EXPECT_EQ(host_->host().value("CopyMove.AutoRename").toInt(), 1);
  again->txtFullPath->setText(root_ + "/dst");
  again->txtTargetName->setText("b.txt");
  ASSERT_TRUE(again->CopyOrMoveMarkedFiles());
  EXPECT_EQ(readFile(root_ + "/dst/b_[1].txt"), "new b.txt");
  EXPECT_EQ(readFile(root_ + "/dst/b.txt"), "old b");
  auto third = open({"c.txt"}, 1, fm);
  EXPECT_TRUE(third->chkAutoRenameIfTargetExists->isChecked());
  ASSERT_EQ(third->cboTargets->count(), 1);
  EXPECT_EQ(third->cboTargets->currentText(), "b.txt");
}

TEST_F(CopyMoveWindowTest, StopInTheProgressFrameEndsTheRun) {
  writeFile("c/dst/a.txt", "old a");
  CopyMoveOptions fm;
  fm.fileManagerForm = true;
  setUrlOpener([](const QUrl &) { return true; });
  auto w = open({"a.txt", "b.txt", "c.txt"}, 1, fm);
  frmCopyMove *window = w.get();
  frmAskCopyMove::setRunner([window](frmAskCopyMove &p) {
    EXPECT_TRUE(window->frameCopy->isVisible());
    EXPECT_TRUE(window->cmdFrameCopyStop->isEnabled());
    window->cmdFrameCopyStop->click();
    p.cmdYes->click();
  });
  w->txtFullPath->setText(root_ + "/dst");
  ASSERT_TRUE(w->CopyOrMoveMarkedFiles());
  EXPECT_EQ(readFile(root_ + "/dst/a.txt"), "old a");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/dst/b.txt"));
  EXPECT_FALSE(QFileInfo::exists(root_ + "/dst/c.txt"));
  EXPECT_TRUE(w->lastOutcome().stopped);
  EXPECT_EQ(host_->host().value("CopyMoveStopped").toInt(), 1);
}

TEST_F(CopyMoveWindowTest, FoldersAreDeletedOnlyWhenEmptyAndNeverARoot) {
  auto w = open({"a.txt"});
  w->txtFullPath->setText(root_);
  w->DeleteFolder();
  EXPECT_EQ(prompts().messages.last().text, "You cannot delete the root directory!");
  w->txtFullPath->setText(root_ + "/src");
  w->DeleteFolder();
  EXPECT_EQ(prompts().messages.last().text, "You can only delete an empty directory!");
  prompts().queueAnswer(mb::Yes);
  w->txtFullPath->setText(root_ + "/dst");
  w->DeleteFolder();
  EXPECT_FALSE(QFileInfo::exists(root_ + "/dst"));
  EXPECT_EQ(w->txtFullPath->text(), root_);
}

TEST_F(CopyMoveWindowTest, TheWindowAndItsPromptShowTheirControlsWhole) {
  auto w = open({"a.txt"});
  EXPECT_EQ(test::layoutProblemsAt(w.get(), test::kLargeScreenWindow), QStringList());
  EXPECT_EQ(test::layoutProblemsAt(w.get(), test::kSmallScreenWindow), QStringList());
  CopyMoveOptions fm;
  fm.fileManagerForm = true;
  auto shelver = open({"a.txt"}, 1, fm);
  EXPECT_EQ(test::layoutProblemsAt(shelver.get(), test::kSmallScreenWindow), QStringList());
  host_->host().setValue("OverwriteSourcePath", QString(root_ + "/src/a.txt"));
  host_->host().setValue("OverwriteTargetPath", QString(root_ + "/src/b.txt"));
  frmAskCopyMove p;
  p.show();
  EXPECT_EQ(test::layoutProblemsAt(&p, test::kSmallScreenWindow), QStringList());
}

// Alt+Backspace on a listed file starts the program the open-with window
// chose with the file as its one argument, a blank in the program's own
// folder or in the file's name notwithstanding.
TEST_F(CopyMoveWindowTest, OpenWithStartsTheChosenProgramWholeWithTheFile) {
  writeFile("c/src/with blank.txt", "x");
  const QString kept = QDir::currentPath();
  QDir::setCurrent(root_ + "/src");
  auto w = open({"a.txt"});
  QDir::setCurrent(kept);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  const QString file = root_ + "/src/with blank.txt";
  const struct {
    int result;
    QString command;
    QString program;
    QStringList arguments;
  } cases[] = {
      {1, "/opt/My Tools/viewer", "/opt/My Tools/viewer", {file}},
      {2, "rundll32.exe shell32.dll,OpenAs_RunDLL", "rundll32.exe", {"shell32.dll,OpenAs_RunDLL", file}},
  };
  for (const auto &c : cases) {
    started.clear();
    host_->host().answers["unavailable"] = [&] {
      host_->host().DialogResult = c.result;
      host_->host().setValue("OpenWithCommand", c.command);
    };
    const QList<QListWidgetItem *> rows = w->filList->findItems("with blank.txt", Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    w->filList->setCurrentItem(rows[0]);
    QTest::keyClick(w->filList, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(host_->host().value("OpenWithFile").toString(), file) << c.command.toStdString();
    ASSERT_EQ(started.size(), 1) << c.command.toStdString();
    EXPECT_EQ(started[0].program, c.program);
    EXPECT_EQ(started[0].arguments, c.arguments);
    EXPECT_EQ(host_->host().DialogResult, 0);
  }
  setProgramStarter({});
}

// Every answer of the question as its callers read it: "&Cancel" and the
// close box end a run that ends on them, an accepted new name comes back.
TEST_F(CopyMoveWindowTest, TheQuestionsAnswersAsTheCallersReadThem) {
  const QString source = root_ + "/src/a.txt", existing = root_ + "/src/b.txt";
  const struct {
    const char *what;
    std::function<void(frmAskCopyMove &)> act;
    OverwriteChoice choice;
    QString target;
  } cases[] = {
      {"&Yes", [](frmAskCopyMove &q) { q.cmdYes->click(); }, OverwriteChoice::Yes, existing},
      {"Yes to &All", [](frmAskCopyMove &q) { q.cmdYesToAll->click(); }, OverwriteChoice::YesToAll, existing},
      {"&No", [](frmAskCopyMove &q) { q.cmdNo->click(); }, OverwriteChoice::No, existing},
      {"No to a&ll", [](frmAskCopyMove &q) { q.cmdNoToAll->click(); }, OverwriteChoice::NoToAll, existing},
      {"&Cancel", [](frmAskCopyMove &q) { q.cmdCancel->click(); }, OverwriteChoice::Cancel, existing},
      {"close box",
       [](frmAskCopyMove &q) {
         q.show();
         q.close();
       },
       OverwriteChoice::Cancel, existing},
      {"Esc",
       [](frmAskCopyMove &q) {
         q.show();
         QTest::keyClick(&q, Qt::Key_Escape);
       },
       OverwriteChoice::Cancel, existing},
      {"new name",
       [](frmAskCopyMove &q) {
         q.cmdRenameTarget->click();
         q.txtTarget->setText("b2.txt");
         q.cmdAcceptRename->click();
       },
       OverwriteChoice::Yes, root_ + "/src/b2.txt"},
  };
  for (const auto &c : cases) {
    frmAskCopyMove::setRunner(c.act);
    QString target = existing;
    EXPECT_EQ(frmAskCopyMove::ask(source, target), c.choice) << c.what;
    EXPECT_EQ(target, c.target) << c.what;
  }
}

// The folder search offers a folder's subfolders, the last first, before
// the folder itself; Yes on one ends the search there.
TEST(FolderBranchSearch, SubfoldersComeFirstTheLastOfThemFirstAndYesEndsIt) {
  QTemporaryDir dir;
  const QString top = dir.filePath("Projects 2024");
  for (const char *sub : {"A", "B"}) QDir().mkpath(top + "/" + sub);
  QStringList offered;
  QList<int> answers{mb::No, mb::No, mb::Yes};
  EXPECT_EQ(searchFolderBranch(top, "2024", [&](const QString &f) { return offered << f, answers.takeFirst(); }, {}),
            top);
  EXPECT_EQ(offered, (QStringList{top + "/B", top + "/A", top}));
  offered.clear();
  answers = {mb::No, mb::Yes};
  EXPECT_EQ(searchFolderBranch(top, "2024", [&](const QString &f) { return offered << f, answers.takeFirst(); }, {}),
            top + "/A");
  EXPECT_EQ(offered.size(), 2) << "nothing more is offered after Yes";
  answers = {mb::Cancel};
  EXPECT_EQ(searchFolderBranch(top, "2024", [&](const QString &) { return answers.takeFirst(); }, {}), QString());
  EXPECT_EQ(searchFolderBranch(top, "nowhere", [](const QString &) { return int(mb::Yes); }, {}), QString());
  // A stop ends the search before any folder is offered.
  EXPECT_EQ(searchFolderBranch(top, "2024", [](const QString &) { return int(mb::Yes); }, [] { return false; }), QString());
}

TEST_F(CopyMoveWindowTest, TheFileManagersFormFindsAFolderAndGoesToATypedOne) {
  QDir().mkpath(root_ + "/dst/Projects 2024/A");
  CopyMoveOptions fm;
  fm.fileManagerForm = true;
  auto w = open({"a.txt"}, 1, fm);
  ASSERT_TRUE(w->txtFindString && w->txtFolderResult && w->menuBar);
  w->txtFindString->clear();
  w->FindString();
  EXPECT_EQ(prompts().messages.last().text, "No search string entered.");
  w->SetTreePath(root_ + "/dst");
  w->txtFindString->setText("2024");
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);
  prompts().messages.clear();
  QTest::keyClick(w->txtFindString, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Is this the folder you are looking for?\r\n\r\n"));
  EXPECT_EQ(w->txtFolderResult->text(), root_ + "/dst/Projects 2024");
  EXPECT_EQ(w->txtFullPath->text(), root_ + "/dst/Projects 2024");
  // "&Goto folder found" goes to the folder typed in the result box.
  w->txtFolderResult->setText(root_ + "/src");
  QAction *go = w->menuBar->findChild<QAction *>("mnuGotoFolderFound");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  go->trigger();
  EXPECT_EQ(w->txtFullPath->text(), root_ + "/src");
  w->txtFolderResult->setText(root_ + "/gone");
  go->trigger();
  EXPECT_EQ(prompts().messages.last().text, "Field is empty or not a valid directory!");
  EXPECT_EQ(w->txtFullPath->text(), root_ + "/src");
}

// A new target name held by a link whose target is gone is taken like a
// file's: the question warns and stays in rename mode, the link is kept.
TEST_F(CopyMoveWindowTest, ANewNameHeldByABrokenLinkIsRefused) {
  const QString source = root_ + "/src/a.txt", existing = root_ + "/src/b.txt";
  ASSERT_TRUE(QFile::link(root_ + "/src/nowhere", root_ + "/src/held.txt"));
  bool stayed = false;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    q.cmdRenameTarget->click();
    q.txtTarget->setText("held.txt");
    prompts().clear();
    prompts().queueAnswer(mb::Ok);
    stayed = !q.AcceptRename() && q.renameMode();
    q.cmdReject->click();
    q.cmdNo->click();
  });
  QString target = existing;
  EXPECT_EQ(frmAskCopyMove::ask(source, target), OverwriteChoice::No);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(prompts().messages.value(0).text, "Altered target already exists on disk !\r\n\r\nTry renaming it again or choose Cancel.");
  EXPECT_EQ(target, existing);
  EXPECT_TRUE(QFileInfo(root_ + "/src/held.txt").isSymLink());
}

// Today's folders take the target tree to the folder a line names, in its
// Windows form too; a folder gone meanwhile is said so and the tree stays.
TEST_F(CopyMoveWindowTest, TodaysFoldersTakeTheTargetTreeToTheFolderOrSayItIsGone) {
  QDir().mkpath(root_ + "/Ziel Jörg");
  QDir().mkpath(root_ + "/soon gone");
  writeFile("today.lst", QByteArray("C:\\Ziel J\xF6rg\r\nC:\\soon gone\r\n"));
  host_->host().setValue("FoldersListPath", path("today.lst"));
  auto w = open({"a.txt"});
  int line = 0;
  frmFoldersToday::setRunner([&](frmFoldersToday &t) {
    t.show();
    t.lstFoldersToday->setCurrentRow(line);
    if (line == 1) QDir(root_ + "/soon gone").removeRecursively();
    t.GotoFolder();
  });
  QStringList reached;
  for (line = 0; line < 2; ++line) {
    prompts().clear();
    w->GotoTodaysFolder();
    reached << w->treeFolder();
  }
  EXPECT_EQ(reached[0], root_ + "/Ziel Jörg");
  EXPECT_EQ(reached[1], root_ + "/Ziel Jörg") << "the tree stays where it was";
  ASSERT_EQ(prompts().messages.size(), 1U);
  EXPECT_TRUE(prompts().messages[0].text.contains("soon gone")) << qPrintable(prompts().messages[0].text);
}

}  // namespace
}  // namespace vh
