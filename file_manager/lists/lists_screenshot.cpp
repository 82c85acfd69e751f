// The pictures of VH_Shelver's list windows the documentation shows: the
// file-list window (Ctrl+Shift+F) with a heading and three texts of a
// corpus, one of them gone, the sets of files (Alt+F5) with two sets, the
// group of lists of the current files with three lists, the load window
// and the grid colours.

#include <QApplication>
#include <QClipboard>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/lists/ask_load_window.h"
#include "file_manager/lists/file_list_window.h"
#include "file_manager/lists/grid_colours_window.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/lists/sets_of_files_window.h"
#include "file_manager/lists/sets_of_lists_window.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace vh::shelver {
namespace {

class ListsPicture : public vh::test::ProgramFolderTest {
 protected:
  void writeCorpus() {
    writeFile(QStringLiteral("texts/A letter from the harbour.txt"), "Dear friend,\r\nThe boats came in late.\r\n");
    writeFile(QStringLiteral("texts/Notes on the tides.txt"), "High water at six.");
    writeFile(QStringLiteral("texts/Evening at the quay.rtf"), "{\\rtf1 Evening at the quay}");
  }
};

TEST_F(ListsPicture, PictureOfTheFileListWindow) {
  writeCorpus();
  const QString t = path(QStringLiteral("texts/"));
  writeFile(QStringLiteral("NewFileList.lst"),
            ("Harbour letters\t\t\t\t\r\n" + t + "A letter from the harbour.txt\r\n" + t + "Notes on the tides.txt\r\n" + t +
             "Evening at the quay.rtf\r\n" + t + "Draft of the reply.txt\r\n")
                .toUtf8());
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.selectNames({QStringLiteral("Notes on the tides.txt")});
  shelver.main.action(QString::fromLatin1(kQuickCopyNamesCommand))->trigger();
  QApplication::processEvents();
  QApplication::processEvents();
  auto *w = shelver.main.findChild<frmMaintainFiles *>(QStringLiteral("frmMaintainFiles"));
  ASSERT_TRUE(w);
  w->resize(1100, 560);
  w->setTicked(2, true);
  w->setCurrentRow(1);
  w->RowClick();
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-file-list.png"));
  w->close();
}

TEST_F(ListsPicture, PictureOfTheSetsOfFilesWindow) {
  writeCorpus();
  const QString t = path(QStringLiteral("texts/"));
  writeFile(QStringLiteral("corpus.sof"),
            (";\r\n]Row: 1\r\nHarbour\r\n]Col: 1\r\nA letter from the harbour.txt\r\nNotes on the tides.txt\r\n]Col: 2\r\n" + t +
             "\r\n" + t + "\r\n]Col: 3\r\n\r\n]Col: 4\r\n;\r\n]Row: 2\r\nEvening\r\n]Col: 1\r\nEvening at the quay.rtf\r\n]Col: 2\r\n" +
             t + "\r\n]Col: 3\r\nVH_Scribe.exe\r\n]Col: 4\r\n")
                .toUtf8());
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_line::Path, path(QStringLiteral("corpus.sof")));
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  QApplication::processEvents();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  w->resize(1100, 420);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-sets-of-files.png"));
  w->close();
}

TEST_F(ListsPicture, PictureOfTheSetsOfListsWindow) {
  writeCorpus();
  const QString t = path(QStringLiteral("texts/"));
  writeFile(QStringLiteral("lists/Harbour letters.cfl"), (t + "A letter from the harbour.txt\r\n").toUtf8());
  writeFile(QStringLiteral("lists/Tides.cfl"), (t + "Notes on the tides.txt\r\n").toUtf8());
  writeFile(QStringLiteral("lists/Group.cfl"), (path(QStringLiteral("lists/Harbour letters.cfl")) + "\r\n" +
                                                path(QStringLiteral("lists/Tides.cfl")) + "\r\n" +
                                                path(QStringLiteral("lists/Evenings.cfl")) + "\r\n")
                                                   .toUtf8());
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_of_lists_line::GroupPath, path(QStringLiteral("lists/Group.cfl")));
  frmSetsOfLists w(shelver.main, &shelver.main);
  w.show();
  w.setCurrentRow(1);
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("shelver-sets-of-lists.png"));
  w.close();
}

TEST_F(ListsPicture, PictureOfTheLoadWithProgramWindow) {
  writeCorpus();
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(ask_load_line::Program, QStringLiteral("/usr/bin/libreoffice"));
  frmAskLoad w(shelver.main, path(QStringLiteral("texts/A letter from the harbour.txt")), &shelver.main);
  w.show();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("shelver-load-with-program.png"));
  w.close();
}

TEST_F(ListsPicture, PictureOfTheGridColoursWindow) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(grid_colours_line::Even, 0xF0FFFF);
  shelver.main.settings.set(grid_colours_line::Odd, 0xE6F0FA);
  frmColoursForGrid w(shelver.main.settings, &shelver.main);
  w.show();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("shelver-grid-colours.png"));
  w.close();
}

}  // namespace
}  // namespace vh::shelver
