#include "common/core/loaded_files_size_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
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

TEST(LoadedFilesSize, OpensInTheUsersControlFontAndWindowStyle) {
  test::ScopedSettingsHost settings(
      {"LoadedFiles.SizeStep", "ControlFont.Use", "ControlFont.Name", "ControlFont.Size", "Windows10Style"});
  settings.host().setSetting("ControlFont.Use", 1);
  settings.host().setSetting("ControlFont.Name", "Liberation Serif");
  settings.host().setSetting("ControlFont.Size", 14);
  settings.host().setSetting("Windows10Style", 1);
  frmLoadedFilesWinPosition w;
  EXPECT_EQ(w.cmdPresetSize->font().family(), "Liberation Serif");
  EXPECT_EQ(w.lstValues->font().pointSizeF(), 14);
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
}

}  // namespace
}  // namespace vh
