// The pictures of the word processor's side bar, its Main commands window
// its clean-up window and its key-press strings window that the
// documentation shows, and its settings window.

#include <QApplication>
#include <QTreeWidget>

#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/text_windows/parameters_window.h"
#include "word_processor/core/command_list.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/clean_text_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeCommandsPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmMainCommands::setRunner({});
    frmCleanText::setRunner({});
    ScribeTest::TearDown();
  }
  void startWithText() {
    start(writeFile(QStringLiteral("letter.txt"),
                    "Dear Ada,\r\n\r\n;remember the harbour dates\r\nthe boats came in at dawn and lay still all day.\r\n"
                    "\r\n\r\n\r\nYours, Ben"));
    G().settings.set(line::ShowToolBar, 1);
    main->ShowToolBarRows(true);
    main->resize(1280, 720);
    main->show();
    main->runCommand(QStringLiteral("mnuView_Dockstrip"));
    main->txtBlitzFind->setText(QStringLiteral("boats"));
    QApplication::processEvents();
  }
};

TEST_F(ScribeCommandsPicture, TheSideBarAndTheMainCommands) {
  startWithText();
  vh::test::keepPicture(*main, QStringLiteral("vh_scribe-side-bar.png"));
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  frmMainCommands::setRunner([](frmMainCommands &w) {
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(3));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-main-commands.png"));
  });
  main->runCommand(QStringLiteral("MenuMisc_MainCommands"));
  frmCleanText::setRunner([](frmCleanText &w) {
    w.chkCommentedLines->setChecked(true);
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-clean-text.png"));
  });
  main->runCommand(QStringLiteral("mnuMerge_CleanText"));
}

TEST_F(ScribeCommandsPicture, TheKeyPressStrings) {
  startWithText();
  G().settings.set(267, QStringLiteral("Yours sincerely,"));
  G().settings.set(268, QStringLiteral("With best wishes"));
  frmCtrlRet::setRunner([](frmCtrlRet &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-key-press-strings.png"));
  });
  RunCommandCode(QStringLiteral("4.5"));
  frmCtrlRet::setRunner({});
}

TEST_F(ScribeCommandsPicture, TheSettingsWindow) {
  startWithText();
  G().settings.set(1014, 1);
  G().settings.set(605, 1);
  G().settings.set(line::WallpaperFile, QStringLiteral("/home/user/Pictures/harbour.jpg"));
  G().settings.set(636, QStringLiteral("/home/user/dictionaries"));
  frmParameters::setRunner([](frmParameters &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-settings.png"));
  });
  main->runCommand(QStringLiteral("mnuMisc_Parameters"));
  frmParameters::setRunner({});
}

}  // namespace
}  // namespace vh::scribe
