#include "file_manager/main_window/settings_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "common/core/tree_file_picker.h"
#include "file_manager/core/ext_prog_window.h"
#include "common/platform/system/password_hash.h"
#include "file_manager/core/program_location_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/sort_dialogs.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class SettingsDialogTest : public ShelverFixture {
 protected:
  void pressF3() {
    window->dirListView->setFocus();
    QTest::keyClick(window.get(), Qt::Key_F3);
    QApplication::processEvents();
  }
};

TEST_F(SettingsDialogTest, F3ShowsEveryOptionAsItsLineAndAClickKeepsIt) {
  ShelverSettings s;
  s.set(418, 1);
  s.set(705, 1);
  s.set(line::ExternalGraphics, 1);
  s.set(line::ReturnPassword, hashPassword("harbour"));
  start({root}, s.serialize());
  const QString stored = window->settings.text(line::ReturnPassword);
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ++shown;
    EXPECT_EQ(w.checkBoxes.size(), 26);
    EXPECT_TRUE(w.checkBox("chkLoadedFilesToLogFile")->isChecked());
    EXPECT_FALSE(w.checkBox("chkConfirmExit")->isChecked());
    EXPECT_TRUE(w.optExternalViewer->isChecked());
    EXPECT_TRUE(w.txtReturnPassword->text().isEmpty());
    w.checkBox("chkConfirmExit")->click();
    EXPECT_EQ(window->settings.number(101), 1);
    w.checkBox("chkLoadedFilesToLogFile")->click();
    EXPECT_EQ(window->settings.number(418), 0);
    // Ticking the Windows 10/11 style clears the coloured buttons.
    w.checkBox("chkWindows10Style")->click();
    EXPECT_EQ(window->settings.number(706), 1);
    EXPECT_EQ(window->settings.number(705), 0);
    window->settings.set(705, 1);
    w.checkBox("chkWindows10Style")->click();
    EXPECT_EQ(window->settings.number(705), 1);
    w.optInternalViewer->setChecked(true);
    // "&More file settings" has a command now: the not-available text.
    w.cmdMoreValues->click();
    EXPECT_EQ(messages(), QStringList{"This option in not available in the Varnholt suite."});
    w.cmdCloseSettings->click();
  });
  pressF3();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.number(line::ExternalGraphics), 0);
  // The untouched password box keeps the password.
  EXPECT_EQ(window->settings.text(line::ReturnPassword), stored);

  frmSettings::setRunner([&](frmSettings &w) {
    QTest::keyClicks(w.txtReturnPassword, "lantern");
    EXPECT_TRUE(verifyPassword("lantern", window->settings.text(line::ReturnPassword)));
    EXPECT_NE(window->settings.text(line::ReturnPassword), "lantern");
    w.txtReturnPassword->selectAll();
    QTest::keyClick(w.txtReturnPassword, Qt::Key_Delete);
    w.cmdCloseSettings->click();
  });
  run("Settings");
  frmSettings::setRunner({});
  EXPECT_EQ(window->settings.text(line::ReturnPassword), "");
}

TEST_F(SettingsDialogTest, SortingFromTheButtonRereadsTheListingAndBothTellTheRestart) {
  start({root});
  int sortings = 0;
  frmSorting::setRunner([&](frmSorting &) { ++sortings; });
  frmSettings::setRunner([&](frmSettings &w) {
    w.run("&Sorting/Display");
    EXPECT_FALSE(w.SortingRequested);
    w.cmdSorting->click();
    EXPECT_TRUE(w.SortingRequested);
    w.cmdCloseSettings->click();
  });
  window->listModel->setRows({});
  run("Settings");
  frmSettings::setRunner({});
  frmSorting::setRunner({});
  EXPECT_EQ(sortings, 2);
  EXPECT_EQ(messages(), (QStringList{"Any changes only take effect when program is restarted.",
                                     "Any changes only take effect when program is restarted."}));
  EXPECT_EQ(window->listModel->rowCount(), 6);
}

TEST_F(SettingsDialogTest, TheLaunchPadOpensTheOtherWindowsAndAGivenUpWallpaperChangesNothing) {
  ShelverSettings s;
  s.set(line::WallpaperFile, path("old.jpg"));
  start({root}, s.serialize());
  QList<int> modes;
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) { modes << 1; w.cmdCancel->click(); });
  int trash = 0;
  frmRecycleBin::setRunner([&](frmRecycleBin &w) { ++trash; w.cmdExit->click(); });
  int picked = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++picked;
    p.Cancel();
  });
  frmSettings::setRunner([&](frmSettings &w) {
    for (QPushButton *b : {w.cmdAudio, w.cmdEmailManager, w.cmdNetBrowser, w.cmdVideos, w.cmdNotesFile, w.cmdDefaultWebsite})
      b->click();
    w.run("Which &image editor");
    w.run("&Recycle Bin");
    w.cmdGetWallpaperFile->click();
    EXPECT_EQ(w.txtWallpaper->text(), path("old.jpg"));
    prompts().messages.clear();
    w.run("Colours and f&onts");
    EXPECT_EQ(prompts().messages.size(), 1);
    // F4's list of programs for file types opens over the settings.
    int typesShown = 0;
    frmExt_And_Prog::setRunner([&](frmExt_And_Prog &t) {
      ++typesShown;
      EXPECT_EQ(t.listPath(), path("EXT_PROG.LST"));
    });
    w.run("&Programs for files");
    frmExt_And_Prog::setRunner({});
    EXPECT_EQ(typesShown, 1);
    w.cmdCloseSettings->click();
  });
  run("Settings");
  frmSettings::setRunner({});
  frmOneProgramLocation::setRunner({});
  frmRecycleBin::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(modes.size(), 7);
  EXPECT_EQ(trash, 1);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(window->settings.text(line::WallpaperFile), path("old.jpg"));
}

// The picture strip: sixteen buttons without text, each running its menu
// entry (its tip), reached from F3.
TEST_F(SettingsDialogTest, ThePictureStripsButtonsRunTheirMenuEntries) {
  start({root});
  QList<int> modes;
  frmOneProgramLocation::setRunner([&](frmOneProgramLocation &w) {
    modes << 1;
    w.cmdCancel->click();
  });
  QStringList tips;
  int notAvailable = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ASSERT_NE(w.Picture1, nullptr);
    const QList<QToolButton *> buttons = w.Picture1->findChildren<QToolButton *>();
    EXPECT_EQ(buttons.size(), 16);
    for (QToolButton *b : buttons) {
      EXPECT_TRUE(b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly) << b->objectName().toStdString();
      EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
      tips << b->toolTip();
    }
    w.findChild<QToolButton *>("cmdEmail")->click();
    w.findChild<QToolButton *>("cmdBrowser")->click();
    // The programs for file types open; the colours window is not built.
    int typesShown = 0;
    frmExt_And_Prog::setRunner([&](frmExt_And_Prog &) { ++typesShown; });
    w.findChild<QToolButton *>("cmdProgsWith")->click();
    frmExt_And_Prog::setRunner({});
    EXPECT_EQ(typesShown, 1);
    prompts().messages.clear();
    w.findChild<QToolButton *>("cmdFonts")->click();
    notAvailable = int(prompts().messages.size());
    w.cmdCloseSettings->click();
  });
  pressF3();
  frmSettings::setRunner({});
  frmOneProgramLocation::setRunner({});
  EXPECT_EQ(modes.size(), 2);
  EXPECT_EQ(notAvailable, 1);
  EXPECT_TRUE(tips.contains("Which email manager"));
  EXPECT_TRUE(tips.contains("Goto desktop"));
}

}  // namespace
}  // namespace vh::shelver
