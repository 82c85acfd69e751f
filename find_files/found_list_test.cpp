// The "Files found" list and the folder tree through VH_Hunter's own window:
// a search from a node of the tree into the list, sorting by a header
// click, the list's pop-up, tick and remove commands, locating a find's
// folder, and the notices of a stopped folder search or copy.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/ask_to_leave.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/platform/system/drives.h"
#include "common/quick_view/quick_view_box.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/interrupt_notice.h"
#include "find_files/folder_file_views.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/search_aid_windows.h"
#include "find_files/search_notices.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

class FoundListTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("tree");
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/readme.txt", 10, when));
    ASSERT_TRUE(test::makeFile(root + "/A/notes.txt", 1234, when));
    ASSERT_TRUE(test::makeFile(root + "/A/Old Notes.txt", 20000, QDateTime(QDate(2023, 12, 31), QTime(8, 30))));
    ASSERT_TRUE(test::makeFile(root + "/A/a notes.pdf", 20, QDateTime(QDate(2025, 1, 2), QTime(9, 0))));
    ASSERT_TRUE(test::makeFile(root + "/B/b notes.txt", 0, when));
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([](const ProgramStart &) { return true; });
    frmAskToLeave::setRunner([](frmAskToLeave &w) { w.cmdYes->click(); });
  }
  void TearDown() override {
    frmAskToLeave::setRunner({});
    frmDetailedViewFiles::setRunner({});
    frmDirSearch::setRunner({});
    frmInterrupt::setRunner({});
    frmCopyMove::setRunner({});
    frmAskCopyMove::setRunner({});
    frmListForSearch::setRunner({});
    frmFindStingInList::setRunner({});
    frmShowText::setRunner({});
    setFileDialogHook({});
    setRunningCopyActivator({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  void writeSettings(const QMap<int, QString> &values) {
    QByteArray bytes;
    for (int n = 1; n <= kSettingsLines; ++n) bytes += values.value(n).toUtf8() + "\r\n";
    writeFile("VH_Hunter.ini", bytes);
  }
  void start(frmHunter &w, const QMap<int, QString> &settings = {}) {
    QMap<int, QString> lines = settings;
    lines.insert(line::Template, "*.*");
    writeSettings(lines);
    ASSERT_TRUE(test::startActive(w, host, root));
    QTest::qWait(10);  // the first activation
  }
  // A click on a node of the tree, as the user clicks it.
  void clickNode(frmHunter &w, const QString &key) {
    QTreeWidgetItem *node = w.TreeView1->itemForKey(key);
    ASSERT_NE(node, nullptr) << key.toStdString();
    w.TreeView1->scrollToItem(node);
    QRect place = w.TreeView1->visualItemRect(node);
    // A node of a deep folder (the fixture's tree lies below TMPDIR, which
    // may be deep) starts beyond the narrow tree's right edge: scrolled
    // sideways to it, as the user would.
    QScrollBar *across = w.TreeView1->horizontalScrollBar();
    if (place.left() + 30 >= w.TreeView1->viewport()->width()) {
      across->setValue(across->value() + place.left());
      place = w.TreeView1->visualItemRect(node);
    }
    ASSERT_LT(place.left() + 30, w.TreeView1->viewport()->width()) << key.toStdString();
    // On the label's start: a narrow tree shows no more of a long one.
    QTest::mouseClick(w.TreeView1->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 30, place.center().y()));
  }
  void clickHeader(frmHunter &w, int column) {
    QHeaderView *header = w.ListView1->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
  }
  // A search for the fragment typed into its box, started with Enter.
  void searchFor(frmHunter &w, const QString &fragment) {
    w.txtSearchSpec->setFocus();
    w.txtSearchSpec->lineEdit()->selectAll();
    QTest::keyClick(w.txtSearchSpec, Qt::Key_Delete);
    QTest::keyClicks(w.txtSearchSpec, fragment);
    QTest::keyClick(w.txtSearchSpec, Qt::Key_Return);
  }
  QStringList names(frmHunter &w) {
    QStringList out;
    for (int r = 0; r < w.foundFiles().rowCount(); ++r) out << w.foundFiles().text(r, 0);
    return out;
  }
  QStringList selectedNames(frmHunter &w) {
    QStringList out;
    for (int r = 0; r < w.foundFiles().rowCount(); ++r)
      if (w.ListView1->selectionModel()->isRowSelected(r, QModelIndex())) out << w.foundFiles().text(r, 0);
    return out;
  }
  void setCurrent(frmHunter &w, const QString &name) {
    for (int r = 0; r < w.foundFiles().rowCount(); ++r)
      if (w.foundFiles().text(r, 0) == name)
        w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(r, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  QAction *popupEntry(QMenu *menu, const QString &text) {
    for (QAction *a : menu->actions())
      if (a->text() == text) return a;
    return nullptr;
  }

  QString root;
  std::unique_ptr<HunterHost> host;
};

TEST_F(FoundListTest, ASearchFromTheTreeIntoTheListSortedByItsHeadersAndLocatedFromItsPopUp) {
  frmHunter w;
  start(w, {{line::SortColumn, "0"}, {line::SortOrder, "0"}});
  // The tree's node chooses the folder; "All files" shows its files.
  clickNode(w, root + "/A");
  EXPECT_EQ(w.txtTreeDirectory->text(), root + "/A");
  ASSERT_EQ(w.filListAll->count(), 3);
  EXPECT_EQ(w.filListAll->item(0)->text(), "a notes.pdf");
  // From the "All files" list: Enter views its file, F12 searches.
  writeFile("VH_Workbench/VH_Workbench", "");
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.arguments;
    return true;
  });
  w.filListAll->setFocus();
  w.filListAll->setCurrentRow(2);
  QTest::keyClick(w.filListAll, Qt::Key_Return);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].endsWith("/A/" + w.filListAll->item(2)->text())) << started[0].toStdString();
  w.txtSearchSpec->setEditText("notes");
  w.filListAll->setFocus();
  QTest::keyClick(w.filListAll, Qt::Key_F12);
  ASSERT_EQ(w.foundFiles().rowCount(), 3);
  EXPECT_FALSE(w.foundFiles().sorting()) << "rows stand as found until a header is clicked";

  // "Size" twice: descending, then ascending, by number.
  clickHeader(w, FoundFilesModel::SizeColumn);
  EXPECT_EQ(names(w), QStringList({"Old Notes.txt", "notes.txt", "a notes.pdf"}));
  EXPECT_EQ(w.foundFiles().text(0, 2), "20,000");
  EXPECT_EQ(w.settings().number(line::SortColumn), 2);
  EXPECT_EQ(w.settings().number(line::SortOrder), 1);
  clickHeader(w, FoundFilesModel::SizeColumn);
  EXPECT_EQ(names(w), QStringList({"a notes.pdf", "notes.txt", "Old Notes.txt"}));
  EXPECT_EQ(w.settings().number(line::SortOrder), 0);
  // The date column orders by time.
  clickHeader(w, FoundFilesModel::DateColumn);
  EXPECT_EQ(names(w), QStringList({"a notes.pdf", "notes.txt", "Old Notes.txt"}));
  clickHeader(w, FoundFilesModel::DateColumn);
  EXPECT_EQ(names(w), QStringList({"Old Notes.txt", "notes.txt", "a notes.pdf"}));

  // The pop-up's "Locate folder with file": the tree at the find's folder,
  // then its files in the detailed view with the find selected.
  clickNode(w, root + "/B");
  ASSERT_EQ(w.txtTreeDirectory->text(), root + "/B");
  setCurrent(w, "notes.txt");
  QString shownFolder, selectedInView;
  frmDetailedViewFiles::setRunner([&](frmDetailedViewFiles &d) {
    shownFolder = d.txtFullPath->text();
    if (QTreeWidgetItem *item = d.ListView1->currentItem()) selectedInView = item->text(0);
  });
  QAction *locate = popupEntry(w.mnuPopupFound, "Locate folder with file");
  ASSERT_NE(locate, nullptr);
  locate->trigger();
  EXPECT_EQ(w.locatedFile(), "notes.txt");
  EXPECT_EQ(w.treeFolder(), root + "/A");
  EXPECT_EQ(w.txtTreeDirectory->text(), root + "/A");
  EXPECT_EQ(w.TreeView1->currentKey(), root + "/A");
  EXPECT_EQ(w.filListAll->count(), 3);
  EXPECT_TRUE(shownFolder.contains(root + "/A")) << shownFolder.toStdString();
  EXPECT_EQ(selectedInView, "notes.txt");
  EXPECT_TRUE(w.TreeView1->isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FoundListTest, TheSortOfTheLastRunGoesOnAndPlacesTheRowsOfTheNextSearch) {
  frmHunter w;
  // Descending last time: the first click sorts ascending.
  start(w, {{line::SortColumn, "2"}, {line::SortOrder, "1"}});
  clickNode(w, root + "/A");
  searchFor(w, "notes");
  clickHeader(w, FoundFilesModel::NameColumn);
  EXPECT_EQ(names(w), QStringList({"a notes.pdf", "notes.txt", "Old Notes.txt"}));
  // A second search below the tree, its rows added to the list.
  clickNode(w, root);
  prompts().queueAnswer(mb::No);  // keep the rows there are
  searchFor(w, "b notes");
  EXPECT_EQ(names(w), QStringList({"a notes.pdf", "b notes.txt", "notes.txt", "Old Notes.txt"}));
  // A list of one row sorts nothing.
  prompts().queueAnswer(mb::Yes);
  searchFor(w, "readme");
  ASSERT_EQ(w.foundFiles().rowCount(), 1);
  const int order = int(w.settings().number(line::SortOrder));
  clickHeader(w, FoundFilesModel::SizeColumn);
  EXPECT_EQ(w.settings().number(line::SortOrder), order);
  EXPECT_EQ(w.settings().number(line::SortColumn), 0);
  EXPECT_EQ(w.foundFiles().text(0, 2), "10");
}

TEST_F(FoundListTest, TickCommandsFromTheirKeysOnlyWithTickBoxes) {
  frmHunter w;
  start(w);
  clickNode(w, root + "/A");
  searchFor(w, "notes");
  ASSERT_EQ(w.foundFiles().rowCount(), 3);
  // Without tick boxes F7 and Shift+F7 do nothing.
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_F7);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());

  w.showTickBoxes(true);
  const QStringList rows = names(w);
  // Space ticks the current row rather than view it.
  w.ListView1->setFocus();
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                                 QItemSelectionModel::Rows);
  QTest::keyClick(w.ListView1, Qt::Key_Space);
  EXPECT_TRUE(w.foundFiles().isTicked(0));
  w.foundFiles().setTicked(2, true);
  // One row selected before; No keeps it.
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(1, 0), QItemSelectionModel::ClearAndSelect |
                                                                                 QItemSelectionModel::Rows);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.ListView1, Qt::Key_F7);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Deselect any previously selected rows?");
  EXPECT_EQ(prompts().messages[1].text, "2 rows selected.");
  EXPECT_EQ(selectedNames(w), rows);
  // Yes: only the ticked rows.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F7);
  EXPECT_EQ(selectedNames(w), QStringList({rows[0], rows[2]}));

  // Shift+F7 asks with the count; No keeps the ticks, Yes clears them.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Remove  [  2  ]  ticks from check boxes?");
  EXPECT_TRUE(w.foundFiles().isTicked(2));
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_FALSE(w.foundFiles().isTicked(0));
  EXPECT_FALSE(w.foundFiles().isTicked(2));
  // With no ticks left nothing is asked.
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FoundListTest, RemovingARowSelectsTheOneThatMovedIntoItsPlace) {
  frmHunter w;
  start(w);
  clickNode(w, root + "/A");
  searchFor(w, "notes");
  const QStringList rows = names(w);
  ASSERT_EQ(rows.size(), 3);
  w.ListView1->clearSelection();
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(0, 0), QItemSelectionModel::NoUpdate);
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier);
  EXPECT_EQ(names(w), QStringList({rows[1], rows[2]}));
  EXPECT_EQ(selectedNames(w), QStringList({rows[1]}));
  EXPECT_TRUE(QFileInfo::exists(root + "/A/" + rows[0])) << "the file stays";
  // The last but one: the last moves up and is selected.
  w.ListView1->clearSelection();
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(0, 0), QItemSelectionModel::NoUpdate);
  w.action("mnuView_RemoveFromList")->trigger();
  EXPECT_EQ(names(w), QStringList({rows[2]}));
  EXPECT_EQ(selectedNames(w), QStringList({rows[2]}));
  // The last row: no other row is selected.
  w.ListView1->clearSelection();
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(0, 0), QItemSelectionModel::NoUpdate);
  w.action("mnuView_RemoveFromList")->trigger();
  EXPECT_EQ(w.foundFiles().rowCount(), 0);
  // With nothing left, nothing happens.
  w.action("mnuView_RemoveFromList")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FoundListTest, CtrlLLocatesTheFindsFolderAndPassesOverAFolderGoneMeanwhile) {
  frmHunter w;
  start(w);
  clickNode(w, root);
  searchFor(w, "b notes");
  ASSERT_EQ(names(w), QStringList({"b notes.txt"}));
  int views = 0;
  frmDetailedViewFiles::setRunner([&](frmDetailedViewFiles &) { ++views; });
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(views, 1);
  EXPECT_EQ(w.treeFolder(), root + "/B");
  EXPECT_EQ(w.searchFolder(), root + "/B");
  // Its tool button, with the folder gone: nothing, and no word.
  clickNode(w, root);
  ASSERT_TRUE(QDir(root + "/B").removeRecursively());
  w.toolButton("Locate file folder in tree")->click();
  EXPECT_EQ(views, 1);
  EXPECT_EQ(w.treeFolder(), root);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FoundListTest, OpeningANodeMakesItTheFolderAndVisitedNodesShowTheVisitedSign) {
  QDir().mkpath(root + "/B/B1");
  frmHunter w;
  start(w);
  QTreeWidgetItem *a = w.TreeView1->itemForKey(root + "/A");
  QTreeWidgetItem *b = w.TreeView1->itemForKey(root + "/B");
  ASSERT_TRUE(a && b);
  // A folder without subfolders has no expander, one with them has.
  EXPECT_EQ(a->childCount(), 0);
  ASSERT_EQ(b->childCount(), 1);
  EXPECT_TRUE(FolderTree::isPlaceholder(b->child(0)));
  clickNode(w, root + "/A");
  EXPECT_EQ(FolderTree::shownPicture(a, true), FolderTree::Folder) << "the clicked node shows its own picture";
  clickNode(w, root + "/B");
  EXPECT_EQ(FolderTree::shownPicture(a, true), FolderTree::ShownFolder);
  // Opening B's node (its expander): B becomes the folder everywhere.
  clickNode(w, root + "/A");
  w.TreeView1->expandItem(b);
  EXPECT_EQ(w.treeFolder(), root + "/B");
  EXPECT_EQ(w.searchFolder(), root + "/B");
  EXPECT_EQ(w.txtTreeDirectory->text(), root + "/B");
  ASSERT_EQ(w.filListAll->count(), 1);
  EXPECT_EQ(b->child(0)->text(0), "B1") << "a folder's name alone";
  // Opened again, its folders are not read again.
  QDir().mkpath(root + "/B/B2");
  w.TreeView1->collapseItem(b);
  w.TreeView1->expandItem(b);
  EXPECT_EQ(b->childCount(), 1);
}

TEST_F(FoundListTest, AStoppedFolderSearchAndCopySayItInTheProgramsWordsCentredOnTheWorkArea) {
  frmHunter w;
  start(w);
  QStringList notices;
  QRect noticePlace;
  frmInterrupt::setRunner([&](frmInterrupt &n) {
    notices << n.lblMessage->text();
    noticePlace = n.frameGeometry();
  });
  // The folder search (Ctrl+F12) tells a stop through the program's notice.
  FolderSearchOptions given;
  frmDirSearch::setRunner([&](frmDirSearch &) { given = w.folderSearchOptions(); });
  w.action("mnuFindFolder")->trigger();
  ASSERT_TRUE(given.interruptNotice);
  given.interruptNotice(&w);
  ASSERT_EQ(notices, QStringList({"User pressed Escape! Process cancelled."}));
  const std::optional<TwipsRect> area = workAreaOf(&w);
  ASSERT_TRUE(area);
  const QRect work(twipsToPixels(area->left), twipsToPixels(area->top), twipsToPixels(area->width),
                   twipsToPixels(area->height));
  EXPECT_NEAR(noticePlace.center().x(), work.center().x(), 4);

  // A copy stopped in its progress frame.
  clickNode(w, root + "/A");
  searchFor(w, "notes");
  ASSERT_TRUE(test::makeFile(path("target/notes.txt"), 1, QDateTime::currentDateTime()));
  w.SelectAllRows();
  // Esc pressed while the overwrite question was up: the run stops after it.
  frmAskCopyMove::setRunner([](frmAskCopyMove &p) {
    Host::current().setValue(QStringLiteral("BreakKey"), 27);
    p.cmdYes->click();
  });
  frmCopyMove::setRunner([&](frmCopyMove &c) {
    c.txtFullPath->setText(path("target"));
    c.CopyOrMoveMarkedFiles();
  });
  notices.clear();
  prompts().queueAnswer(mb::No);  // no explorer on the target
  w.action("mnuCopyFiles")->trigger();
  EXPECT_EQ(notices, QStringList({"User pressed Escape! Process cancelled."}));
}


TEST_F(FoundListTest, AStartDriveThatIsNotThereIsNamedAndTheStartGoesOn) {
  Drive system;
  system.letter = QLatin1Char('C');
  system.root = QStringLiteral("/");
  setDriveTableOverride({system});
  frmHunter w;
  start(w, {{line::StartDrive, "q"}, {line::StartFolder, "Q:\\Texts"}});
  clearDriveTableOverride();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Q: is not available.\r\n\r\n"
                                        "If this is a removable drive, is there a diskette inserted ?\r\n\r\n"
                                        "On a network, check that you have the right to logon to\r\n"
                                        "this drive (applies especially to Windows NT users).\r\n");
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(w.treeFolder(), root) << "the command line's folder";
}


TEST_F(FoundListTest, TheQuickViewPaneFollowsTheMovementKeysPressedAlone) {
  frmHunter w;
  start(w, {{line::QuickViewShown, "1"}});
  clickNode(w, root + "/A");
  searchFor(w, "notes");
  ASSERT_EQ(w.foundFiles().rowCount(), 3);
  w.ListView1->setFocus();
  w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                                 QItemSelectionModel::Rows);
  QTest::keyClick(w.ListView1, Qt::Key_Down);
  EXPECT_EQ(w.QuickViewFrame->boxFile, w.foundFiles().fullPath(1));
  // Ctrl moves the current row without showing its file.
  QTest::keyClick(w.ListView1, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(w.ListView1->currentIndex().row(), 2);
  EXPECT_EQ(w.QuickViewFrame->boxFile, w.foundFiles().fullPath(1));
  QTest::keyClick(w.ListView1, Qt::Key_Home);
  EXPECT_EQ(w.QuickViewFrame->boxFile, w.foundFiles().fullPath(0));
}


TEST_F(FoundListTest, TheStartFolderShowsItIsTheFolderTheTreeWasOpenedTo) {
  frmHunter w;
  start(w);
  QTreeWidgetItem *node = w.TreeView1->itemForKey(root);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(w.TreeView1->currentItem(), node);
  EXPECT_EQ(FolderTree::shownPicture(node, true), FolderTree::ShownFolder);
  // The tree hidden while its drives were read is back, the pointer normal.
  EXPECT_TRUE(w.TreeView1->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Once another folder is chosen it keeps the sign for when it is
  // selected again.
  clickNode(w, root + "/A");
  EXPECT_EQ(FolderTree::shownPicture(node, true), FolderTree::ShownFolder);
}

TEST_F(FoundListTest, AListSearchsNoFindRowIsNotOpenedAsAFile) {
  writeFile("fragments.txt", "notes\r\nzebra.txt\r\n");
  frmHunter w;
  start(w);
  clickNode(w, root + "/A");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("fragments.txt"); });
  frmShowText::setRunner([](frmShowText &) {});
  frmListForSearch::setRunner([&](frmListForSearch &l) {
    l.cmdLoadList->click();
    l.cmdSelectAll_Click();
    prompts().queueAnswer(mb::Yes);
    l.cmdProceed->click();
  });
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_F8, Qt::ControlModifier);
  const QStringList rows = names(w);
  ASSERT_TRUE(rows.contains("No find for: \"zebra.txt\"")) << rows.join(", ").toStdString();
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program + " " + s.arguments.join(" ");
    return true;
  });
  writeFile("VH_Workbench/VH_Workbench", "");
  setCurrent(w, "No find for: \"zebra.txt\"");
  prompts().clear();
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_F5);
  QTest::keyClick(w.ListView1, Qt::Key_Return);
  EXPECT_TRUE(started.isEmpty()) << started.join("; ").toStdString();
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A found file's row still opens its file.
  setCurrent(w, "notes.txt");
  QTest::keyClick(w.ListView1, Qt::Key_F5);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].endsWith(root + "/A/notes.txt")) << started[0].toStdString();
}

TEST_F(FoundListTest, RemoveChecksOfTheFindInListWindowAsksAndClearsTheListsTicks) {
  frmHunter w;
  start(w);
  clickNode(w, root + "/A");
  searchFor(w, "notes");
  ASSERT_EQ(w.foundFiles().rowCount(), 3);
  QStringList asked;
  int tickedBetween = -1;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    f.txtStrToFind->setText("old");
    f.cmdAllFinds->click();
    tickedBetween = 0;
    for (int r = 0; r < w.foundFiles().rowCount(); ++r)
      if (w.foundFiles().isTicked(r)) ++tickedBetween;
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    f.cmdRemoveChecks->click();
    for (const auto &m : prompts().messages) asked << m.text;
    f.cmdClose->click();
  });
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(tickedBetween, 1);
  EXPECT_EQ(asked, QStringList({"Remove  [  1  ]  ticks from check boxes?"}));
  for (int r = 0; r < w.foundFiles().rowCount(); ++r) EXPECT_FALSE(w.foundFiles().isTicked(r)) << r;
  EXPECT_TRUE(w.foundFiles().tickBoxes()) << "the tick boxes stay on for the run";
}

}  // namespace
}  // namespace vh::hunter
