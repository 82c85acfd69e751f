// VH_Vault's windows on the screens the suite is laid out for, with the
// sample table open: each opens from its menu command, fits the work area
// and shows its controls whole.

#include <gtest/gtest.h>

#include "common/testing/layout_check.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/test_vault.h"
#include "database_editor/user_settings_window.h"
#include <QPushButton>

namespace vh::vault::test {
namespace {

class WindowTable : public VaultTest {
 protected:
  void SetUp() override {
    VaultTest::SetUp();
    // The windows open as the user sees them.
    frmLoadList::setRunner(nullptr);
    setOwnFileDialogRunner(nullptr);
    frmRowBuffer::setRunner(nullptr);
    frmCardEdit::setRunner(nullptr);
    frmDelimDb::setRunner(nullptr);
    frmGlobalReplace::setRunner(nullptr);
    frmSelect::setRunner(nullptr);
    frmFullScreen::setRunner(nullptr);
    frmResize::setRunner(nullptr);
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  auto command = [this](const char *name) {
    return [this, name] { EXPECT_TRUE(trigger(QLatin1String(name))) << name; };
  };
  start({sample()});
  frame->show();
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, frame.get()},
      {QStringLiteral("database structure"), command("mnuFile_ShowStructure"), false, frame.get()},
      {QStringLiteral("file chooser"), command("mnuFile_Open")},
      {QStringLiteral("directory lister"), command("MnuFile_DirList")},
      {QStringLiteral("database information"), command("MnuFile_Info")},
      {QStringLiteral("directory lister"), command("MnuFile_DirList")},
      {QStringLiteral("loaded databases"), command("mnuFile_AreLoaded")},
      {QStringLiteral("program window size"), command("mnuWindow_ProgramSize")},
      {QStringLiteral("export record data"), command("mnuEdit_Export")},
      {QStringLiteral("about"), command("mnuMisc_About")},
      {QStringLiteral("row buffer"), command("MnuEdit_CopyRow")},
      {QStringLiteral("record card"), command("mnuEdit_AsCard")},
      {QStringLiteral("delimited text"), command("mnuCopy_DelimitedText")},
      {QStringLiteral("find and replace"), command("mnuSearch_Replace")},
      {QStringLiteral("filter"), command("mnuCopy_Filter"), false, frame.get()},
      {QStringLiteral("selection through a list"), command("MnuDisplay_Select")},
      {QStringLiteral("word list"), command("MnuEdit_OpenClip")},
      {QStringLiteral("full-screen view"), command("mnuDisplay_View")},
      {QStringLiteral("resize cells"), command("mnuDisplay_Cell")},
      {QStringLiteral("cell-editing options"), command("mnuEdit_Options")},
      {QStringLiteral("cell macros"), command("mnuEdit_Macros")},
      {QStringLiteral("locate string"), command("mnuSearch_Locate")},
      {QStringLiteral("smart quotes"), [this] {
         EXPECT_TRUE(trigger(QStringLiteral("mnuMisc_Editor")));
         frame->scratchpad()->action(QStringLiteral("mnuMisc_SmartQuotes"))->trigger();
       }},
      {QStringLiteral("user settings"), command("mnuMisc_UserSettings")},
      {QStringLiteral("your browser"), [this] {
         frmClickOptions::setRunner([](frmClickOptions &w) {
           w.cmdYourBrowser->click();
           w.reject();
         });
         EXPECT_TRUE(trigger(QStringLiteral("mnuMisc_UserSettings")));
         frmClickOptions::setRunner({});
       }},
      {QStringLiteral("scratchpad"), command("mnuMisc_Editor")},
  }));
}

TEST_F(WindowTable, TheSortWindowFitsTheScreen) {
  frmSortDel::setRunner(nullptr);
  start();
  frame->show();
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("sort and delete"), [this] { EXPECT_TRUE(trigger(QStringLiteral("mnuEdit_SortDelete"))); }},
  }));
}

}  // namespace
}  // namespace vh::vault::test
