// VH_Cabinet's windows on the screens the suite is laid out for, with the
// sample table open: each opens from its menu command, fits the work area
// and shows its controls whole.

#include <gtest/gtest.h>

#include "common/table_files/table_grid_dialogs.h"
#include "common/testing/layout_check.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class WindowTable : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    // The windows open as the user sees them.
    frmGetFileFromTree::setRunner(nullptr);
    frmLoadList::setRunner(nullptr);
    frmTxtDbInfo::setRunner(nullptr);
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  auto command = [this](const char *name) {
    return [this, name] { vh::test::runCommand(frame.get(), QLatin1String(name)); };
  };
  start({sample()});
  frame->show();
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, frame.get()},
      {QStringLiteral("file chooser"), command("mnuFile_Open")},
      {QStringLiteral("file information"), command("mnuFile_FileInfo")},
      {QStringLiteral("directory lister"), command("mnuFile_DirLister")},
      {QStringLiteral("recent files"), command("mnuFile_Recent")},
      {QStringLiteral("loaded files"), command("mnuFile_AreLoaded")},
      {QStringLiteral("range of rows"), command("mnuCalc_Add")},
      {QStringLiteral("row colour"), command("mnuFormat_RowColour")},
      {QStringLiteral("row height"), command("mnuEdit_SetRowHeight")},
      {QStringLiteral("fields and delimiter"), command("mnuCopyTableToClipboard")},
      {QStringLiteral("find and replace"), command("mnuEdit_Replace")},
      {QStringLiteral("table font"), command("mnuEdit_Font")},
      // All rows taken, so that the text table's own window opens.
      {QStringLiteral("text table"),
       [this] {
         frmChooseRange::setRunner([](frmChooseRange &w) { w.cmdProceed_Click(); });
         vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_MakeTable"));
         frmChooseRange::setRunner(nullptr);
       }},
      {QStringLiteral("clipboard"), command("mnuEdit_WinClip")},
      {QStringLiteral("text edit window"),
       [this] {
         activeTable(*frame)->iGrid1->setCurCell(1, 1);
         // The copy is not kept when the check closes the window.
         setClosingBoxRunner([](QWidget *) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave); });
         vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_CopyCellToText"));
         setClosingBoxRunner({});
       }},
      {QStringLiteral("text edit window on a new text"), command("mnuView_TextEdit")},
      {QStringLiteral("about"), command("mnuMisc_About")},
      {QStringLiteral("settings"), command("mnuMisc_Settings")},
      {QStringLiteral("your program"), command("mnuMisc_YourProgram")},
      // As the lister shows it after "&Delete folder".
      {QStringLiteral("folder operation notice"),
       [this] {
         Host &h = Host::current();
         h.setValue(QStringLiteral("FolderOpCaption"), QStringLiteral(">  DELETE  <"));
         h.setValue(QStringLiteral("FolderOpSource"), path(QStringLiteral("a folder with a long name/and its sub-folder")));
         h.setValue(QStringLiteral("FolderOpTarget"), QString());
         h.setValue(QStringLiteral("FolderOpExplorer"), path(QString()));
         h.showSharedWindow(QStringLiteral("FolderOpNotify"));
       }},
      // Last: it opens a new table window first.
      {QStringLiteral("design a table"), command("mnuEdit_DesignDb")},
  }));
}

}  // namespace
}  // namespace vh::cabinet::test
