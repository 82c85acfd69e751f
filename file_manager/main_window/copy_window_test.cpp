// The copy window as F10 and Shift+F10 open it in VH_Shelver: its progress
// list names the files taken for writing, its newer-only box is the
// program's own setting, a run the user stopped is told by the program's
// notice, and "Manually close file copy window" keeps the progress frame.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include "common/file_dialogs/copy_move_window.h"
#include "common/core/name_dialogs.h"
#include "common/core/tree_file_picker.h"
#include "common/core/folder_tree.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/platform/system/message_box.h"
#include "file_manager/main_window/folder_tool_commands.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverCopyWindowTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    const QDateTime older(QDate(2024, 1, 1), QTime(10, 0)), newer(QDate(2024, 6, 1), QTime(10, 0));
    ASSERT_TRUE(makeDatedFile(root + "/a.txt", 10, older));
    ASSERT_TRUE(makeDatedFile(root + "/b.txt", 20, older));
    ASSERT_TRUE(makeDatedFile(root + "/c.txt", 30, older));
    target = path("dst");
    // b.txt is newer on the target: the newer-only rule leaves it.
    ASSERT_TRUE(makeDatedFile(target + "/b.txt", 5, newer));
  }
  void TearDown() override {
    frmCopyMove::setRunner({});
    frmAskCopyMove::setRunner({});
    frmInterrupt::setRunner({});
    frmNewDir::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmRenDir::setRunner({});
    setCopyMoveProgramCommands({});
    ShelverFixture::TearDown();
  }
  QStringList listed(const frmCopyMove &w) const {
    QStringList l;
    for (int i = 0; i < w.FC_SourceFiles->count(); ++i) l << w.FC_SourceFiles->item(i)->text();
    return l;
  }
  QString target;
};

TEST_F(ShelverCopyWindowTest, TheProgressListNamesTheFilesTakenAndTheNewerOnlyBoxIsTheProgramsSetting) {
  start({root});
  window->settings.set(314, 1);
  window->selectNames({"a.txt", "b.txt", "c.txt"});
  int shown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++shown;
    ASSERT_TRUE(w.FC_SourceFiles);
    EXPECT_TRUE(w.chkUpdateOnly->isChecked()) << "line 314";
    w.txtFullPath->setText(target);
    w.cmdOk->click();
    EXPECT_EQ(listed(w), (QStringList{root + "/a.txt", root + "/c.txt"})) << "b.txt was left by the rule";
    EXPECT_EQ(w.FC_RunningCount->text(), " 2");
    EXPECT_EQ(w.FC_MarkedTotal->text(), " 3");
    const QLabel *counted = w.findChild<QLabel *>("lblFilesAffected");
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->text(), "Files copied") << "the running count's label";
    EXPECT_TRUE(w.frameCopy->isHidden()) << "closed at once without the manual-close setting";
  });
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(QFileInfo::exists(target + "/a.txt"));
  EXPECT_EQ(QFileInfo(target + "/b.txt").size(), 5);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("2 file(s) copied to this folder:"));

  // The box unticked for a run is unticked in the settings too.
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.chkUpdateOnly->setChecked(false);
    w.txtFullPath->setText(target);
    w.cmdOk->click();
  });
  window->selectNames({"a.txt"});
  frmAskCopyMove::setRunner([](frmAskCopyMove &q) { q.cmdYes->click(); });
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(window->settings.number(314), 0);
}

TEST_F(ShelverCopyWindowTest, TheFolderSearchStringAndTheSplitterComeBackFromTheSettings) {
  start({root});
  window->settings.set(835, "Projects");
  window->settings.set(850, 150);
  window->selectNames({"a.txt"});
  int shown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++shown;
    w.resize(900, 600);
    w.show();
    ASSERT_TRUE(w.txtFindString);
    EXPECT_EQ(w.txtFindString->text(), "Projects") << "line 835";
    EXPECT_NEAR(w.imgSplitV->sizes().value(0), 150, 2) << "line 850";
    w.txtFindString->setText("2024");
    w.cmdCancel->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.text(835), "2024") << "kept when the window closes";
}

TEST_F(ShelverCopyWindowTest, AStoppedRunIsToldAndTheManualCloseSettingKeepsTheFrame) {
  start({root});
  window->settings.set(397, 1);
  ASSERT_TRUE(QFile::copy(root + "/a.txt", target + "/a.txt"));
  window->selectNames({"a.txt", "b.txt", "c.txt"});
  QStringList notices;
  frmInterrupt::setRunner([&](frmInterrupt &n) { notices << n.lblMessage->text(); });
  frmCopyMove *copyWindow = nullptr;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    EXPECT_EQ(q.lblTargetPath->text(), target + "/") << "the file manager's form keeps the final separator";
    EXPECT_EQ(q.txtTarget->text(), "a.txt");
    // Sto&p while the question is up: the run ends after this file.
    copyWindow->cmdFrameCopyStop->click();
    q.cmdNo->click();
  });
  int shown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++shown;
    copyWindow = &w;
    w.txtFullPath->setText(target);
    w.cmdOk->click();  // a.txt is asked about first
    EXPECT_FALSE(w.frameCopy->isHidden()) << "kept on screen by the manual-close setting";
    EXPECT_TRUE(w.lastOutcome().stopped);
  });
  QTest::keyClick(window->dirListView, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(notices, QStringList{"Key pressed / mouse clicked -- process cancelled."});
  EXPECT_TRUE(QFileInfo::exists(root + "/b.txt")) << "nothing was moved after the stop";
  EXPECT_TRUE(QFileInfo::exists(root + "/a.txt"));

  // The question's own "&Cancel" ends the run as an answer: no notice.
  notices.clear();
  frmAskCopyMove::setRunner([](frmAskCopyMove &q) { q.cmdCancel->click(); });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.txtFullPath->setText(target);
    w.cmdOk->click();
    EXPECT_TRUE(w.lastOutcome().cancelled);
  });
  window->selectNames({"a.txt", "c.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_TRUE(notices.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(target + "/c.txt"));
}

// The question's close box gives no answer: the one file is skipped, its
// target kept as it was, and the run goes on (a missing target is written,
// the next existing one asked about).
TEST_F(ShelverCopyWindowTest, TheQuestionsCloseBoxSkipsTheOneFileAndTheRunGoesOn) {
  start({root});
  for (const char *name : {"/a.txt", "/c.txt"}) {
    QFile f(target + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept");
  }
  ASSERT_TRUE(QFile::remove(target + "/b.txt"));
  QStringList asked, stopCaptions;
  frmCopyMove *copy = nullptr;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    asked << q.txtTarget->text();
    stopCaptions << copy->cmdCancel->text();
    q.show();
    q.close();
  });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    copy = &w;
    w.txtFullPath->setText(target);
    w.cmdOk->click();
    EXPECT_EQ(w.cmdCancel->text(), "&Cancel") << "the caption is back after the run";
    EXPECT_FALSE(w.lastOutcome().cancelled);
    EXPECT_FALSE(w.lastOutcome().stopped);
    EXPECT_EQ(w.lastOutcome().declined, 2);
  });
  prompts().queueAnswer(mb::No);  // the summary's "explore the target?"
  window->selectNames({"a.txt", "b.txt", "c.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(asked, (QStringList{"a.txt", "c.txt"}));
  EXPECT_EQ(stopCaptions, (QStringList{"Esc = &Stop", "Esc = &Stop"})) << "the stop button during the run";
  EXPECT_TRUE(QFileInfo::exists(target + "/b.txt")) << "the run went on after a.txt";
  EXPECT_EQ(QFileInfo(target + "/a.txt").size(), 4);
  EXPECT_EQ(QFileInfo(target + "/c.txt").size(), 4);
}

TEST_F(ShelverCopyWindowTest, TheTreeKeysMakeAndDeleteFoldersShowTheTargetsFilesAndRunTheCopy) {
  start({root});
  installFolderToolCommands(*window);
  window->selectNames({"a.txt"});
  QStringList pickedIn;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    pickedIn << QDir::currentPath();
    p.reject();
  });
  frmNewDir::setRunner([](frmNewDir &d) {
    d.Text2->setText("made");
    d.AcceptName();
  });
  int shown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++shown;
    w.SetTreePath(target);
    w.txtFullPath->setText(target);
    ASSERT_NE(w.cmdFilesAtTarget, nullptr) << "the program's picker serves the form";
    // Space and the menu's "&Files at target" open the picker on the target.
    QTest::keyClick(w.TreeView1, Qt::Key_Space);
    QAction *files = w.findChild<QAction *>(QStringLiteral("mnuFilesAtTarget"));
    ASSERT_NE(files, nullptr);
    files->trigger();
    EXPECT_EQ(pickedIn.size(), 2);
    // Insert makes a folder below the target; Shift+F8 asks and deletes it.
    QTest::keyClick(w.TreeView1, Qt::Key_Insert);
    EXPECT_TRUE(QFileInfo(target + "/made").isDir());
    EXPECT_EQ(w.treeFolder(), target + "/made");
    EXPECT_EQ(w.txtFullPath->text(), target + "/made") << "the target box follows the new folder";
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.TreeView1, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_FALSE(QFileInfo::exists(target + "/made"));
    // Ctrl+V runs the copy.
    w.SetTreePath(target);
    w.txtFullPath->setText(target);
    QTest::keyClick(w.TreeView1, Qt::Key_V, Qt::ControlModifier);
  });
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(QFileInfo(target + "/a.txt").size(), 10);
}

TEST_F(ShelverCopyWindowTest, TheChooseTargetFormReturnsTheFolderAndCopiesNothing) {
  start({root});
  window->selectNames({"a.txt"});
  Host::current().setValue(QStringLiteral("MarkedFileNames"), QStringList{"a.txt"});
  Host::current().setValue(QStringLiteral("CopyMoveSourceFolder"), root);
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    EXPECT_FALSE(w.chkUpdateOnly->isEnabled());
    w.txtFullPath->setText(root + "/missing");
    w.cmdOk->click();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "Field is empty or not a valid directory!");
    w.SetTreePath(target);
    w.txtFullPath->setText(target);
    w.cmdOk->click();
  });
  CopyMoveOptions options;
  options.fileManagerForm = true;
  EXPECT_EQ(frmCopyMove::chooseTarget(options, window.get()), target);
  EXPECT_EQ(Host::current().DialogResult, 1);
  EXPECT_FALSE(QFileInfo::exists(target + "/a.txt")) << "nothing copied";
}

TEST_F(ShelverCopyWindowTest, ThePictureButtonsRunTheirMenusCommandsAndEnterTakesAnEarlierName) {
  start({root});
  QStringList ran;
  CopyMoveProgramCommands commands;
  commands.settings = [&](QWidget *) { ran << "settings"; };
  commands.findText = [&](const QString &folder) { ran << "text " + folder; };
  commands.findFiles = [&](const QString &folder) { ran << "files " + folder; };
  setCopyMoveProgramCommands(commands);
  int renames = 0;
  frmRenDir::setRunner([&](frmRenDir &d) {
    ++renames;
    d.reject();
  });
  Host::current().setValue(QStringLiteral("CopyTargetNames"), QStringLiteral("first.txt|second.txt|"));
  window->selectNames({"a.txt"});
  int shown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++shown;
    w.SetTreePath(target);
    w.txtFullPath->setText(target);
    const struct {
      const char *button, *expected;
    } cases[] = {{"cmdSettings", "settings"}, {"cmdSeeker", "text "}, {"cmdHunter", "files "}};
    for (const auto &c : cases) {
      auto *b = w.findChild<QPushButton *>(QString::fromLatin1(c.button));
      ASSERT_NE(b, nullptr) << c.button;
      ran.clear();
      b->click();
      const QString expected = QString::fromLatin1(c.expected) + (QByteArray(c.expected).endsWith(' ') ? target : QString());
      EXPECT_EQ(ran, QStringList{expected}) << c.button;
    }
    auto *rename = w.findChild<QPushButton *>(QStringLiteral("cmdRenameFolder"));
    ASSERT_NE(rename, nullptr);
    rename->click();
    EXPECT_EQ(renames, 1);
    // Enter on an earlier name puts it in the name box, which takes the focus.
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.cboTargets->setCurrentIndex(1);
    w.cboTargets->setFocus();
    QTest::keyClick(w.cboTargets, Qt::Key_Return);
    EXPECT_EQ(w.txtTargetName->text(), "second.txt");
    EXPECT_TRUE(w.txtTargetName->hasFocus());
    w.reject();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(QFileInfo::exists(target + "/second.txt")) << "nothing copied";
}

TEST_F(ShelverCopyWindowTest, TheBranchFilesOneFileIsNamedByItsWholePathInTheCaption) {
  start({root});
  Host &h = Host::current();
  h.setValue(QStringLiteral("CopyMoveMode"), 1);
  h.setValue(QStringLiteral("MarkedFileNames"), QStringList{"a.txt"});
  h.MarkedFileCount = 1;
  CopyMoveOptions options;
  options.fileManagerForm = true;
  const struct {
    int callingWindow;
    QStringList paths;
    QString caption;
  } cases[] = {{7, {root + "/a.txt"}, " [ Copy ] " + root + "/a.txt"}, {0, {}, " [ Copy ]  Target for: a.txt"}};
  for (const auto &c : cases) {
    h.setValue(QStringLiteral("CallingWindow"), c.callingWindow);
    h.setValue(QStringLiteral("MarkedFilePaths"), c.paths);
    frmCopyMove w(options, window.get());
    EXPECT_EQ(w.windowTitle(), c.caption) << c.callingWindow;
  }
  h.setValue(QStringLiteral("CallingWindow"), 0);
  h.setValue(QStringLiteral("MarkedFilePaths"), QStringList());
}

// One marked file with a whole path typed as its new name is copied to
// that path whatever folder the tree shows; a path that is not whole is
// refused; a typed path that names the file itself neither copies it onto
// itself nor, for a move, deletes it.
TEST_F(ShelverCopyWindowTest, AWholePathTypedForOneFileIsWhereItsCopyGoes) {
  const QString elsewhere = path("elsewhere");
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  start({root});
  const struct {
    const char *key;  // F10 copy, Shift+F10 move
    QString typed;
    QString refusal;  // the start of the warning, "" for a run
    QString landsAt;  // "" for nowhere
  } cases[] = {
      {"copy", elsewhere + "/renamed a.txt", QString(), elsewhere + "/renamed a.txt"},
      {"copy", "sub/x.txt", "A path typed as the target must be whole", QString()},
      {"copy", path("missing") + "/x.txt", "Cannot locate this directory:", QString()},
      {"move", root + "/a.txt", QString(), QString()},
  };
  for (const auto &c : cases) {
    bool ran = false;
    frmCopyMove::setRunner([&](frmCopyMove &w) {
      w.txtFullPath->setText(target);
      w.txtTargetName->setText(c.typed);
      prompts().clear();
      prompts().queueAnswer(mb::No);  // the summary's "explore the target?"
      ran = w.CopyOrMoveMarkedFiles();
      if (!ran) w.cmdCancel->click();
    });
    window->selectNames({"a.txt"});
    QTest::keyClick(window->dirListView, Qt::Key_F10, QString(c.key) == "move" ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(ran, c.refusal.isEmpty()) << c.typed.toStdString();
    if (!c.refusal.isEmpty())
      EXPECT_TRUE(prompts().messages.value(0).text.startsWith(c.refusal)) << prompts().messages.value(0).text.toStdString();
    if (!c.landsAt.isEmpty()) EXPECT_EQ(QFileInfo(c.landsAt).size(), 10) << c.typed.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target + "/a.txt")) << c.typed.toStdString();
    EXPECT_EQ(QFileInfo(root + "/a.txt").size(), 10) << c.typed.toStdString();
  }
  EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList{"renamed a.txt"});
}

// The copy window's "&New folder" (Ctrl+N) and "&Rename" (F2) open the
// file manager's own name windows: the new folder's frame names the base
// folder and a name that exists closes it with the warning; the folder
// rename shows the whole old path.
TEST_F(ShelverCopyWindowTest, ItsFolderCommandsOpenTheFileManagersNameWindows) {
  ASSERT_TRUE(QDir().mkpath(target + "/there"));
  start({root});
  QStringList frames, said;
  bool closedByItself = false;
  frmNewDir::setRunner([&](frmNewDir &d) {
    for (QGroupBox *g : d.findChildren<QGroupBox *>()) frames << g->title();
    d.Text2->setText("there");
    prompts().clear();
    d.AcceptName();
    said = messages();
    closedByItself = d.result() == QDialog::Rejected && !d.isVisible();
    if (d.isVisible()) d.reject();
  });
  QString oldPath, capsCaption;
  frmRenDir::setRunner([&](frmRenDir &r) {
    oldPath = r.Text1->text();
    capsCaption = r.cmdUnderscoreAndCaps->text();
    r.reject();
  });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.SetTreePath(target);
    w.txtFullPath->setText(target);
    w.findChild<QAction *>("mnuNewFolder")->trigger();
    w.findChild<QAction *>("mnuRename")->trigger();
    w.cmdCancel->click();
  });
  window->selectNames({"a.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_TRUE(frames.contains(QDir::toNativeSeparators(target))) << frames.join(" | ").toStdString();
  EXPECT_EQ(said, QStringList{"This directory already exists!\r\n\r\nthere"});
  EXPECT_TRUE(closedByItself);
  EXPECT_EQ(oldPath, QDir::toNativeSeparators(target));
  EXPECT_EQ(capsCaption, "Underscore / Ca&ps");
}

}  // namespace
}  // namespace vh::shelver
