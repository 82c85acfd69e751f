#include "common/core/backup_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/positional_settings.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class BackupWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    host.setSettingsStore(&store);
    host.bindSetting(backuprole::Folder, 1);
    host.bindSetting(backuprole::Interval, 2);
    host.bindSetting(backuprole::AutoDelete, 3);
    store.declare(1, SettingType::Text);
    store.declare(2, SettingType::Int16, 0);
    store.declare(3, SettingType::Int16, 0);
    host.setValue(QStringLiteral("Backup.FilePrefix"), QStringLiteral("VH_Workbench_BackUp_"));
    Host::install(&host);
  }
  void TearDown() override {
    setBackupFolderPicker(nullptr);
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  Host host;
  PositionalSettings store{3};
};

TEST_F(BackupWindowTest, AnEmptyFolderBecomesTheProgramFolder) {
  store.setValue(2, 12);
  frmBackup w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Backup parameters"));
  EXPECT_EQ(w.cmbInterval->count(), 31);
  EXPECT_EQ(w.cmbInterval->itemText(0), QStringLiteral(" 0"));
  EXPECT_EQ(w.cmbInterval->currentText(), QStringLiteral(" 12"));
  EXPECT_EQ(w.Text1->text(), folder());
  EXPECT_EQ(store.text(1), folder());
  EXPECT_EQ(w.lblDirectory->text(), QStringLiteral("YES"));
  bool namesFiles = false;
  for (QLabel *l : w.findChildren<QLabel *>())
    if (l->text() == QStringLiteral("Files are named VH_Workbench_BackUp_1,2,3, etc. and have")) namesFiles = true;
  EXPECT_TRUE(namesFiles);
}

TEST_F(BackupWindowTest, AcceptTakesTheIntervalOnlyForAFolderThatExists) {
  frmBackup w;
  w.cmbInterval->setCurrentIndex(7);
  w.Text1->setText(path("nowhere"));
  EXPECT_EQ(w.lblDirectory->text(), QStringLiteral("NO"));
  w.cmdAccept_Click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, invalidBackupFolderText(path("nowhere")));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(store.number(2), 0);
  QDir().mkpath(path("bk"));
  w.Text1->setText(path("bk"));
  w.cmdAccept_Click();
  EXPECT_EQ(store.number(2), 7);
  EXPECT_EQ(store.text(1), path("bk"));
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(BackupWindowTest, TheCheckBoxAndTheFolderButtonStoreAtOnce) {
  frmBackup w;
  w.chkAutoDelete->setChecked(true);
  EXPECT_EQ(store.number(3), 1);
  QDir().mkpath(path("picked"));
  setBackupFolderPicker([this](QWidget *) { return path("picked"); });
  w.imgGetFolder->click();
  EXPECT_EQ(w.Text1->text(), path("picked"));
  EXPECT_EQ(store.text(1), path("picked"));
  setBackupFolderPicker([](QWidget *) { return QString(); });
  w.imgGetFolder->click();  // cancelled: nothing changes
  EXPECT_EQ(store.text(1), path("picked"));
  w.cmdCancel->click();
  EXPECT_EQ(store.number(2), 0);
}

}  // namespace
}  // namespace vh
