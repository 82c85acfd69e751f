// The pictures of VH_Workbench's recent-files list, its exit and auto
// reload window and its small strings list that the documentation shows.

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidget>

#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_tool/analysis/small_strings_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/files/auto_reload_window.h"
#include "text_tool/files/file_text_window.h"
#include "common/text_windows/text_blocks_window.h"

namespace vh::workbench::test {
namespace {

class WorkbenchExitPictures : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmFileList::setRunner({});
    frmAutoReload::setRunner({});
    frmSmallStrings::setRunner({});
    frmTextBlocks::setRunner({});
    frmFileText::setRunner({});
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchExitPictures, RecentFilesList) {
  start();
  const QString a = writeFile("texts/Harbour report.txt", "The boats are in.\r\nThe quays are full of nets.\r\n");
  const QString b = writeFile("texts/Letters.txt", "Dear friend,\r\nthe weather has turned.\r\n");
  openEach({a, b});
  for (int slot : {2, 1}) ASSERT_TRUE(inSlot(slot)->close());
  frmFileList::setRunner([](frmFileList &w) {
    w.resize(820, 460);
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-recent-files.png"));
  });
  ASSERT_TRUE(trigger("MenuFile_Recent"));
}

TEST_F(WorkbenchExitPictures, ExitAndAutoReload) {
  start();
  openEach({writeFile("texts/Harbour report.txt", "The boats are in."), writeFile("texts/Letters.txt", "Dear friend,")});
  frame->GLOBAL.settings.set(line::AutoReloadListFile, path("texts/reload.lst"));
  frame->GLOBAL.settings.set(line::AutoReloadBatchFile, path("texts/reload.sh"));
  frmAutoReload::setRunner([](frmAutoReload &w) {
    w.show();
    w.lstLoadedFiles->topLevelItem(0)->setSelected(true);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-auto-reload.png"));
  });
  ASSERT_TRUE(trigger("mnuFile_AutoReload"));
}

TEST_F(WorkbenchExitPictures, SmallStrings) {
  writeFile("SmallStr.lst", "DejaVu Serif\r\n\xc2\xa7 1\r\nsee above\r\nwith kind regards\r\n\xe2\x80\x94\r\n");
  start();
  openEach({writeFile("a.txt", "Dear friend,")});
  frmSmallStrings::setRunner([](frmSmallStrings &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-small-strings.png"));
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
}

TEST_F(WorkbenchExitPictures, TextBlocks) {
  const QString file = writeFile("blocks.lst",
                                 "[[\r\nThe Harbour Office\r\nQuay Street 4\r\n]]\r\n[[\r\nWith kind regards,\r\n]]\r\n"
                                 "[[\r\nPlease find the report attached.\r\n]]\r\n");
  frame->GLOBAL.settings.set(line::TextBlocksFile, file);
  start();
  openEach({writeFile("a.txt", "Dear friend,")});
  frmTextBlocks::setRunner([](frmTextBlocks &w) {
    w.show();
    w.igTextBlocks->setCurrentRow(0);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-text-blocks.png"));
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_K, Qt::ShiftModifier | Qt::AltModifier);
}

TEST_F(WorkbenchExitPictures, FileAndTextInformation) {
  start();
  openEach({writeFile("texts/Harbour report.txt", "The boats are in.\r\nThe quays are full of nets.\r\n")});
  frmFileText::setRunner([](frmFileText &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-file-text.png"));
  });
  ASSERT_TRUE(trigger("mnuFile_FileText"));
}

}  // namespace
}  // namespace vh::workbench::test
