#include "common/file_dialogs/drafts_window.h"

#include <QDir>
#include <QListWidget>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class DraftsWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host);
    QDir(folder()).mkdir("backup");
    host.setValue("BackupFolder", path("backup"));
  }
  void TearDown() override {
    frmDrafts::setRunner(nullptr);
    setProgramStarter(nullptr);
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  Host host;
};

TEST_F(DraftsWindowTest, ListsOnlyDraftsAndShowsTheFirst) {
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi first draft\\par}");
  writeFile("backup/Draft_(2026-03-03)_01.rtf", "{\\rtf1\\ansi second draft\\par}");
  writeFile("backup/notes.txt", "not a draft");
  QStringList names;
  QString shown;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    for (int i = 0; i < w.File1->count(); ++i) names << w.File1->item(i)->text();
    shown = w.TXTextControl1->text();
  });
  frmDrafts::showModal();
  EXPECT_EQ(names, (QStringList{"Draft_(2026-03-02)_01.rtf", "Draft_(2026-03-03)_01.rtf"}));
  EXPECT_TRUE(shown.startsWith("first draft"));
}

TEST_F(DraftsWindowTest, WithNothingSelectedNothingIsTouched) {
  // An empty backup folder: no command may act on the folder itself.
  int starts = 0;
  setProgramStarter([&](const ProgramStart &) { return ++starts, true; });
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    EXPECT_EQ(w.SelectedDraftPath(), QString());
    w.DeleteDraft();
    w.OpenDraftWith();
    w.ViewDraft();
    w.InfoOnDraft();
  });
  frmDrafts::showModal();
  EXPECT_TRUE(QDir(path("backup")).exists());
  EXPECT_EQ(starts, 0);
  ASSERT_EQ(prompts().messages.size(), 4);
  for (const MessageRequest &m : prompts().messages) EXPECT_EQ(m.text, "No items selected!");
}

TEST_F(DraftsWindowTest, DeleteAsksAndNoKeepsTheDraft) {
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi a\\par}");
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    prompts().queueAnswer(mb::No);
    w.DeleteDraft();
    EXPECT_EQ(w.File1->count(), 1);
  });
  frmDrafts::showModal();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Send this file to Recycle Bin?"));
  EXPECT_TRUE(QFile::exists(path("backup/Draft_(2026-03-02)_01.rtf")));
}

}  // namespace
}  // namespace vh
