#include "common/core/loaded_files_size_window.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"

namespace vh {
namespace {

TEST(LoadedFilesSize, OpensOnTheSizeInForceAndKeepsTheChosenOne) {
  test::ScopedSettingsHost settings({"LoadedFiles.SizeStep"});
  settings.host().setSetting("LoadedFiles.SizeStep", 3);
  frmLoadedFilesWinPosition w;
  EXPECT_EQ(w.lstValues->count(), 8);
  EXPECT_EQ(w.lstValues->currentItem()->text(), "25%");
  w.lstValues->setCurrentRow(7);
  QTest::keyClick(w.lstValues, Qt::Key_Return);
  EXPECT_EQ(settings.host().setting("LoadedFiles.SizeStep").toInt(), 7);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vh
