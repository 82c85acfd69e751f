#include "common/file_dialogs/exclusion_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class ExclusionWindowTest : public test::ProgramFolderTest {
 protected:
  void TearDown() override {
    frmExclude::setRunner({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(ExclusionWindowTest, AddsInUpperCaseIntoTheFirstFreeSlotAndSaysWhenFull) {
  QStringList rows{"EXE", " ", "BAT"};
  EXPECT_EQ(addExclusion(rows, " txt "), ExclusionAdd::Added);
  EXPECT_EQ(rows, QStringList({"EXE", "TXT", "BAT"}));
  EXPECT_EQ(addExclusion(rows, "dll"), ExclusionAdd::Full);
  EXPECT_EQ(addExclusion(rows, "  "), ExclusionAdd::Empty);
  EXPECT_EQ(rows, QStringList({"EXE", "TXT", "BAT"}));
}

TEST_F(ExclusionWindowTest, AFullListSaysSoAndCancelKeepsTheEntries) {
  QStringList full;
  for (int i = 0; i < 16; ++i) full << QStringLiteral("E%1").arg(i);
  frmExclude::setRunner([this](frmExclude &w) {
    w.txtName->setText("zip");
    w.cmdCopy->click();
    w.lstClient->setCurrentRow(0);
    prompts().queueAnswer(mb::Yes);
    w.cmdDelete->click();
    w.chkExclude->setChecked(true);
    w.cmdCancel->click();
  });
  const frmExclude::Result r = frmExclude::edit(full, 16, false);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list is full: it holds 16 entries."));
  EXPECT_EQ(prompts().messages[1].text, "Remove this items from list ? \r\n\r\nE0");
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(r.entries, full);
  EXPECT_TRUE(r.inUse) << "the switch counts at once";
}

TEST_F(ExclusionWindowTest, OkTakesTheRowsWithTheDeletedOneMovedUp) {
  frmExclude::setRunner([this](frmExclude &w) {
    w.lstClient->setCurrentRow(0);
    prompts().queueAnswer(mb::Yes);
    w.cmdDelete->click();
    w.txtName->setText("log");
    w.cmdCopy->click();
    w.cmdOk->click();
  });
  const frmExclude::Result r = frmExclude::edit({"EXE", "BAT"}, 4, true);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(r.entries, QStringList({"BAT", "LOG", "", ""}));
}

}  // namespace
}  // namespace vh
