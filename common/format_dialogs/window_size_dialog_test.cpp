#include "common/format_dialogs/window_size_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"

namespace vh {
namespace {

TEST(WindowSizeChooser, OpensInTheUsersControlFontAndWindowStyle) {
  test::ScopedSettingsHost settings(
      {"WindowSize.Step", "ControlFont.Use", "ControlFont.Name", "ControlFont.Size", "Windows10Style"});
  settings.host().setSetting("ControlFont.Use", 1);
  settings.host().setSetting("ControlFont.Name", "Liberation Mono");
  settings.host().setSetting("ControlFont.Size", 13);
  settings.host().setSetting("Windows10Style", 1);
  frmWindowSize w;
  for (QWidget *control : std::initializer_list<QWidget *>{w.cmdSize, w.cmdCancel, w.lstSize}) {
    EXPECT_EQ(control->font().family(), "Liberation Mono") << control->objectName().toStdString();
    EXPECT_EQ(control->font().pointSizeF(), 13) << control->objectName().toStdString();
  }
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
}

}  // namespace
}  // namespace vh
