#include "word_processor/file_choosers/scribe_picker.h"

#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::scribe {
namespace {

class ScribePickerTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host_);
  }
  void TearDown() override {
    frmGetFileFromTree::setRunner({});
    frmDupFile::setRunner({});
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  // The picker's menu item by its caption.
  static QAction *item(frmGetFileFromTree &p, const QString &caption) {
    for (QAction *a : p.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  Host host_;
};

TEST_F(ScribePickerTest, FolderDeleteRefusals) {
  writeFile("full/a.rtf", "x");
  QDir(folder()).mkdir("empty");
  EXPECT_EQ(folderDeleteRefusal("/"), "Can't delete the root folder!");
  EXPECT_EQ(folderDeleteRefusal(path("full")), "Folder not empty!");
  EXPECT_EQ(folderDeleteRefusal(path("empty")), "");
}

TEST_F(ScribePickerTest, SaveModeReturnsTheTypedNameInTheShownFolder) {
  writeFile("texts/a.rtf", "x");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_TRUE(p.saveMode());
    EXPECT_EQ(p.windowTitle(), "Save list   |   SAVING FILE");
    p.txtFileName->setText("new.lst");
    p.Accept();
  });
  const QString chosen = PickFileFromTree(nullptr, "Save list", "*.lst", path("texts/old.lst"), true);
  EXPECT_EQ(chosen, path("texts/new.lst"));
  EXPECT_EQ(host_.DialogResult, 0);
}

TEST_F(ScribePickerTest, DuplicateFromTheMenuCopiesTheCurrentFile) {
  writeFile("texts/a.rtf", "alpha");
  frmDupFile::setRunner([](frmDupFile &d) {
    d.Text2->setText("a2.rtf");
    d.AcceptName();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a.rtf"));
    QAction *dup = item(p, "&Duplicate file");
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->shortcut(), QKeySequence("Ctrl+Ins"));
    dup->trigger();
    EXPECT_TRUE(p.listedNames().contains("a2.rtf"));
    p.Cancel();
  });
  EXPECT_EQ(PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false), "");
  EXPECT_EQ(readFile("texts/a2.rtf"), "alpha");
}

TEST_F(ScribePickerTest, DeleteFolderAsksAndGoesToTheParent) {
  QDir(folder()).mkpath("texts/empty");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(path("texts/empty"));
    prompts().queueAnswer(mb::Yes);
    item(p, "&Delete folder")->trigger();
    EXPECT_EQ(p.currentFolder(), path("texts"));
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", path("texts/empty/x"), false);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Please confirm");
  EXPECT_FALSE(QFileInfo::exists(path("texts/empty")));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class OpenWithHost : public Host {
 public:
  void showOpenWithDialog() override {
    DialogResult = 1;
    setValue("OpenWithCommand", "/opt/viewer");
  }
};

TEST_F(ScribePickerTest, ViewWithUserProgramPassesTheFileAsOneArgument) {
  OpenWithHost h;
  Host::install(&h);
  const QString file = writeFile("my texts/a b;rm.rtf", "x");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started.append(s);
    return true;
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a b;rm.rtf"));
    item(p, "View &with user program")->trigger();
    p.Cancel();
  });
  PickFileFromTree(nullptr, "", "*.*", file, false);
  setProgramStarter({});
  Host::install(&host_);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "/opt/viewer");
  EXPECT_EQ(started[0].arguments, QStringList{file});
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribePickerTest, FolderModeReturnsTheFolderWhateverFileIsSelected) {
  writeFile("texts/a.rtf", "x");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("a.rtf"));
    p.Accept();
  });
  EXPECT_EQ(PickFolderFromTree(nullptr, "Choose a folder", path("texts/a.rtf")), path("texts"));
  EXPECT_EQ(host_.value("PickerFolderMode").toInt(), 0);
  // Open mode again afterwards: the file itself.
  EXPECT_EQ(PickFileFromTree(nullptr, "", "*.*", path("texts/a.rtf"), false), path("texts/a.rtf"));
}

}  // namespace
}  // namespace vh::scribe
