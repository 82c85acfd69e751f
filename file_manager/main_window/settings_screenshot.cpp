// The pictures of VH_Shelver's settings dialog (F3) and of its trash window
// on a trash of a few items, and of its file information (Ctrl+I), each over
// the main window on a folder of texts; and of the main-commands window
// (Alt+M) on the shipped command list.

#include <QApplication>
#include <QFile>

#include "common/core/recycle_bin.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/testing/environment_override.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/main_commands_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/settings_window.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace vh::shelver {
namespace {

class SettingsPicture : public vh::test::ProgramFolderTest {};

TEST_F(SettingsPicture, PictureOfTheSettingsDialog) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  bool shot = false;
  frmSettings::setRunner([&shot](frmSettings &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-settings.png"));
    shot = true;
    w.reject();
  });
  shelver.main.action(QStringLiteral("Settings"))->trigger();
  frmSettings::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(SettingsPicture, PictureOfTheRecycleBinWindow) {
  vh::test::EnvironmentOverride env;
  env.set("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
  setTrashFolders({path(QStringLiteral("data/Trash"))});
  const auto trashed = [this](const QString &name, const QByteArray &from, const QByteArray &when) {
    writeFile(QStringLiteral("data/Trash/files/") + name, QByteArray(1234, 'x'));
    writeFile(QStringLiteral("data/Trash/info/") + name + QStringLiteral(".trashinfo"),
              "[Trash Info]\nPath=" + from + "\nDeletionDate=" + when + "\n");
  };
  trashed(QStringLiteral("Old draft.rtf"), "/home/user/Letters/Old%20draft.rtf", "2024-03-01T10:20:30");
  trashed(QStringLiteral("Tide tables.pdf"), "/home/user/Harbour/Tide%20tables.pdf", "2024-03-04T08:15:00");
  trashed(QStringLiteral("notes.txt"), "/home/user/notes.txt", "2024-03-05T17:45:10");
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  bool shot = false;
  frmRecycleBin::setRunner([&shot](frmRecycleBin &w) {
    w.resize(900, 420);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-recycle-bin.png"));
    shot = true;
    w.reject();
  });
  shelver.main.toolButton(QStringLiteral("cmdRecycle"))->click();
  frmRecycleBin::setRunner({});
  setTrashFolders({});
  EXPECT_TRUE(shot);
}

TEST_F(SettingsPicture, PictureOfTheMainCommandsWindow) {
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/file_manager/VH_Shelver_Commands.lst"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeFile(QStringLiteral("VH_Shelver_Commands.lst"), shipped.readAll());
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  bool shot = false;
  frmMainCommands::setRunner([&shot](frmMainCommands &w) {
    w.resize(980, 620);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-main-commands.png"));
    shot = true;
    w.reject();
  });
  shelver.main.action(QStringLiteral("&Main commands as list   ( Alt-M )"))->trigger();
  frmMainCommands::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(SettingsPicture, PictureOfTheFileInformationWindow) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))});
  shelver.main.selectNames({QStringLiteral("A letter from the harbour.txt")});
  bool shot = false;
  frmTxtInfo::setRunner([&shot](frmTxtInfo &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-file-information.png"));
    shot = true;
    w.reject();
  });
  shelver.main.action(QStringLiteral("File information"))->trigger();
  frmTxtInfo::setRunner({});
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace vh::shelver
