// The target-folder window: a cancel keeps the target, "&Proceed" hands
// the tree's folder back, only an empty folder is deleted, and a renamed
// folder is shown at its new path.

#include "file_manager/two_drive/dir_dest_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::shelver {
namespace {

class DirDestTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    frmDirDest::setRunner({});
    ProgramFolderTest::TearDown();
  }
  static QAction *action(QWidget *w, const char *name) { return w->findChild<QAction *>(QLatin1String(name)); }
};

TEST_F(DirDestTest, CancelAndEscapeKeepTheTargetAndProceedHandsTheFolderBack) {
  QDir().mkpath(path("save/inner"));
  Host &h = Host::current();
  h.setValue(QStringLiteral("DirDestMode"), 2);
  h.setValue(QStringLiteral("DirDestTarget"), QStringLiteral("before"));
  frmDirDest::setRunner([&](frmDirDest &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Target for MOVING folders"));
    EXPECT_EQ(w.txtFullPath->text(), path("save"));
    action(&w, "mnuCancel")->trigger();
  });
  frmDirDest::showModal(path("save"));
  EXPECT_EQ(h.DialogResult, 0);
  frmDirDest::setRunner([&](frmDirDest &w) { QTest::keyClick(w.TreeView1, Qt::Key_Escape); });
  frmDirDest::showModal(path("save"));
  EXPECT_EQ(h.DialogResult, 0);
  EXPECT_EQ(h.value(QStringLiteral("DirDestTarget")).toString(), QStringLiteral("before"));
  frmDirDest::setRunner([&](frmDirDest &w) {
    w.TreeView1->SetTreePath(path("save/inner"));
    action(&w, "mnuProceed")->trigger();
  });
  frmDirDest::showModal(path("save"));
  EXPECT_EQ(h.DialogResult, 1);
  EXPECT_EQ(h.value(QStringLiteral("DirDestTarget")).toString(), path("save/inner"));
}

// "&Proceed" hands back only a folder that is there and takes files: one
// removed since the tree showed it, or one nothing can be written into
// (as root too: a folder of the kernel's), is said and the window stays.
TEST_F(DirDestTest, ProceedRefusesAFolderRemovedMeanwhileOrUnwritableAndSaysSo) {
  QDir().mkpath(path("save/gone"));
  Host &h = Host::current();
  h.setValue(QStringLiteral("DirDestMode"), 1);
  h.setValue(QStringLiteral("DirDestTarget"), QStringLiteral("before"));
  frmDirDest::setRunner([&](frmDirDest &w) {
    w.ShowTree(path("save/gone"));
    ASSERT_EQ(w.txtFullPath->text(), path("save/gone"));
    ASSERT_TRUE(QDir().rmdir(path("save/gone")));
    action(&w, "mnuProceed")->trigger();
    EXPECT_FALSE(QFileInfo::exists(path("save/gone")));
    EXPECT_EQ(w.txtFullPath->text(), path("save"));
    w.proceed(QStringLiteral("/proc/1"));
  });
  frmDirDest::showModal(path("save"));
  EXPECT_EQ(h.DialogResult, 0);
  EXPECT_EQ(h.value(QStringLiteral("DirDestTarget")).toString(), QStringLiteral("before"));
  const auto &m = prompts().messages;
  ASSERT_EQ(m.size(), 2);
  EXPECT_TRUE(m[0].text.startsWith(QStringLiteral("This folder is not there (any more):"))) << m[0].text.toStdString();
  EXPECT_TRUE(m[0].text.contains(path("save/gone")));
  EXPECT_TRUE(m[1].text.startsWith(QStringLiteral("Nothing can be written into this folder:"))) << m[1].text.toStdString();
}

// New, rename and delete on a folder removed since the tree showed it say
// so and show the folder above it; nothing is made or removed.
TEST_F(DirDestTest, TheFolderCommandsOnAFolderRemovedMeanwhileSaySo) {
  int dialogs = 0;
  frmRenDir::setRunner([&](frmRenDir &) { ++dialogs; });
  frmNewDir::setRunner([&](frmNewDir &) { ++dialogs; });
  frmDirDest::setRunner([&](frmDirDest &w) {
    for (const char *command : {"mnuNewFolder", "mnuRenameFolder", "mnuDeleteFolder"}) {
      QDir().mkpath(path("save/gone"));
      w.ShowTree(path("save/gone"));
      ASSERT_TRUE(QDir().rmdir(path("save/gone")));
      action(&w, command)->trigger();
      EXPECT_EQ(w.txtFullPath->text(), path("save")) << command;
      EXPECT_FALSE(QFileInfo::exists(path("save/gone"))) << command;
    }
  });
  frmDirDest::showModal(path("save"));
  frmRenDir::setRunner({});
  frmNewDir::setRunner({});
  EXPECT_EQ(dialogs, 0);
  const auto &m = prompts().messages;
  ASSERT_EQ(m.size(), 3);
  for (const auto &message : m)
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("This folder is not there (any more):"))) << message.text.toStdString();
}

TEST_F(DirDestTest, OnlyAnEmptyFolderIsDeletedAndTheRootNever) {
  writeFile("save/full/keep.txt", "keep");
  QDir().mkpath(path("save/empty"));
  frmDirDest::setRunner([&](frmDirDest &w) {
    w.ShowTree(path("save/full"));
    prompts().queueAnswer(mb::Yes);
    w.DeleteFolder();
    w.ShowTree(path("save/empty"));
    prompts().queueAnswer(mb::Yes);
    w.DeleteFolder();
    EXPECT_EQ(w.txtFullPath->text(), path("save"));
    w.ShowTree(QStringLiteral("/"));
    w.DeleteFolder();
  });
  frmDirDest::showModal(path("save"));
  EXPECT_TRUE(QFileInfo(path("save/full/keep.txt")).isFile());
  EXPECT_FALSE(QFileInfo::exists(path("save/empty")));
  const auto &m = prompts().messages;
  ASSERT_EQ(m.size(), 4);
  EXPECT_EQ(m[0].title, QStringLiteral("Please confirm"));
  EXPECT_TRUE(m[1].text.contains(QStringLiteral("or the folder is not empty."))) << m[1].text.toStdString();
  EXPECT_EQ(m[3].text, QStringLiteral("You cannot delete the root folder!"));
}

// "&Delete folder" on a link to an empty folder says it is a link and
// removes neither the link nor the folder.
TEST_F(DirDestTest, DeleteFolderOnALinkSaysSoAndKeepsBoth) {
  QDir().mkpath(path("save/empty"));
  ASSERT_TRUE(QFile::link(path("save/empty"), path("save/link")));
  frmDirDest::setRunner([&](frmDirDest &w) {
    w.ShowTree(path("save/link"));
    ASSERT_EQ(w.txtFullPath->text(), path("save/link"));
    prompts().queueAnswer(mb::Yes);
    action(&w, "mnuDeleteFolder")->trigger();
  });
  frmDirDest::showModal(path("save"));
  EXPECT_TRUE(QFileInfo(path("save/link")).isSymLink());
  EXPECT_TRUE(QFileInfo(path("save/empty")).isDir());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This is a link to a folder")))
      << prompts().messages[0].text.toStdString();
}

TEST_F(DirDestTest, ARenamedFolderIsShownAtItsNewPath) {
  QDir().mkpath(path("save/old"));
  frmRenDir::setRunner([&](frmRenDir &r) {
    r.Text2->setText(QStringLiteral("new"));
    r.AcceptName();
  });
  frmDirDest::setRunner([&](frmDirDest &w) {
    w.ShowTree(path("save/old"));
    w.RenameFolder();
    EXPECT_EQ(w.txtFullPath->text(), path("save/new"));
  });
  frmDirDest::showModal(path("save"));
  frmRenDir::setRunner({});
  EXPECT_TRUE(QFileInfo(path("save/new")).isDir());
}

// The rename window's "Underscore / Ca&ps" starts a word after a blank
// only: a word joined by "_" keeps its small letter.
TEST_F(DirDestTest, RenameFolderCapitalisesTheWordsAfterBlanksOnly) {
  QDir().mkpath(path("save/old"));
  QString capped;
  frmRenDir::setRunner([&](frmRenDir &r) {
    r.Text2->setText(QStringLiteral(" alpha_beta gamma of the year "));
    r.cmdUnderscoreAndCaps->click();
    capped = r.Text2->text();
    r.cmdCancel->click();
  });
  frmDirDest::setRunner([&](frmDirDest &w) {
    w.ShowTree(path("save/old"));
    ASSERT_NE(action(&w, "mnuRenameFolder"), nullptr);
    action(&w, "mnuRenameFolder")->trigger();
  });
  frmDirDest::showModal(path("save"));
  frmRenDir::setRunner({});
  EXPECT_EQ(capped, QStringLiteral("Alpha_beta_Gamma_of_the_Year"));
  EXPECT_TRUE(QFileInfo(path("save/old")).isDir());
}

}  // namespace
}  // namespace vh::shelver
