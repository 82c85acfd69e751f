// Chore_Board's windows on the screens the suite is laid out for, with the
// settings it ships: each opens from its menu command, fits the work area
// and shows its controls whole.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "task_launcher/chore_board_window.h"
#include "task_launcher/launcher_menus.h"
#include "task_launcher/launcher_settings.h"

namespace vh::chore {
namespace {

class WindowTable : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings() = LauncherSettings();
    QFile::copy(QStringLiteral(VH_SOURCE_DIR "/Chore_Board.ini"), path(QStringLiteral("Chore_Board.ini")));
    setProgramStarter([](const ProgramStart &) { return true; });
    setOfficeSuiteLookup([] { return QString(); });
  }
  void TearDown() override {
    setProgramStarter({});
    setOfficeSuiteLookup({});
    settings() = LauncherSettings();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  frmMain main;
  Host::current().setMainWindow(&main);
  auto choose = [&](const char *caption) {
    return [&main, caption] {
      QAction *a = main.menus().action(QString::fromUtf8(caption));
      ASSERT_NE(a, nullptr) << caption;
      a->trigger();
    };
  };
  main.startUp();
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("custom programs"), choose("C&ustom programs")},
      {QStringLiteral("web list"), choose("Open &web list")},
      {QStringLiteral("location of programs"), choose("&Location of programs")},
      {QStringLiteral("skin chooser"), choose("Change &skin")},
      {QStringLiteral("about"), choose("&About this program")},
      {QStringLiteral("your program"), choose("Load your program")},
  }));
  Host::current().setMainWindow(nullptr);
}

}  // namespace
}  // namespace vh::chore
