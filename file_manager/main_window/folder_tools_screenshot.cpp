// The pictures of VH_Shelver's windows on many folders the documentation
// shows: the folder manipulation (Ctrl+M) with a ticked folder, the folder
// search (Ctrl+Alt+F11) with its finds and the target-folder window.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include "common/core/folder_tree.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/folder_tool_commands.h"
#include "file_manager/main_window/test_shelver_main.h"
#include "file_manager/two_drive/dir_dest_window.h"
#include "file_manager/two_drive/manipulate_dirs_window.h"

namespace vh::shelver {
namespace {

class FolderToolsPicture : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (const char *f : {"texts/Letters/1923/harbour.txt", "texts/Letters/1924/tides.txt",
                          "texts/Diaries/Summer 1924/june.txt", "texts/Diaries/Winter 1923/notes.txt",
                          "save/readme.txt"})
      writeFile(QString::fromLatin1(f), "Dear friend,");
  }
};

TEST_F(FolderToolsPicture, PictureOfTheFolderManipulation) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFolderToolCommands(m); });
  bool shot = false;
  frmManipulateDirs::setRunner([&](frmManipulateDirs &w) {
    w.show();
    w.SetLeftPath(path(QStringLiteral("texts/Letters")));
    if (QTreeWidgetItem *item = w.TreeView1->currentItem()) {
      item->setCheckState(0, Qt::Checked);
      item->setExpanded(true);
    }
    w.SetRightPath(path(QStringLiteral("save")));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-folder-manipulation.png"));
    shot = true;
  });
  shelver.main.commands.run(QString::fromLatin1(kManipulateFolders));
  frmManipulateDirs::setRunner({});
  EXPECT_TRUE(shot);
}

TEST_F(FolderToolsPicture, PictureOfTheFolderSearchAndTheTargetWindow) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFolderToolCommands(m); });
  bool shot = false;
  frmDirSearch::setRunner([&](frmDirSearch &w) {
    w.show();
    w.txtFindString->setText(QStringLiteral("1924"));
    w.cmdSearchForString_Click();
    if (w.List1->count() > 0) w.List1->item(0)->setSelected(true);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-folder-search.png"));
    frmDirDest dest(1, path(QStringLiteral("save")), &w);
    dest.show();
    QApplication::processEvents();
    vh::test::keepPicture(dest, QStringLiteral("shelver-target-folder.png"));
    shot = true;
  });
  shelver.main.commands.run(QString::fromLatin1(kFindFolderCopyTree));
  frmDirSearch::setRunner({});
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace vh::shelver
