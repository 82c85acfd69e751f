// The pictures of VH_Hunter's QuickView pane beside the "Files found" list
// and of the detailed view of the "All files" list, as the documentation
// shows them.

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

#include "common/core/file_helpers.h"

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "find_files/folder_file_views.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/search_aid_windows.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

class HunterToolPictures : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("corpus/letters/notes on the harbour.txt",
              "The harbour master wrote to the corporation about the porters.\nShips from the colonies came in at dawn.\n");
    writeFile("corpus/letters/notes 1902.txt", "Dear Ada, the harbour is full of ships.\n");
    writeFile("corpus/travel/notes.txt", "We saw the harbour at dawn; the corpus of letters grew.\n");
    writeFile("corpus/travel/notes from Lisbon.rtf", "{\\rtf1\\ansi Lisbon, the quay.\\par}");
  }
};

TEST_F(HunterToolPictures, MainWindowWithItsSideBar) {
  for (const char *f : {"corpus/index of letters.txt", "corpus/notes overview.txt", "corpus/reading list.rtf",
                        "corpus/diaries/1901.txt", "corpus/minutes/board.txt", "corpus/reports/harbour.txt",
                        "corpus/sources/notes on sources.rtf"})
    writeFile(QString::fromLatin1(f), "The harbour at dawn.\n");
  writeFile("VH_Hunter.ini", test::settingsFileBytes({{line::Template, "*.txt;*.rtf"},
                                                     {line::Fragment, "notes"},
                                                     {line::SideBarShown, "1"},
                                                     {line::SideBarStep, "1"},
                                                     {line::Splitter, "560"}}));
  frmHunter w;
  HunterHost host(w);
  Host::install(&host);
  w.startUp({path("corpus")});
  w.resize(1280, 760);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::qWait(20);
  w.cmdHunter->click();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("hunter-main-window.png"));
  Host::install(nullptr);
}

TEST_F(HunterToolPictures, SearchAidWindows) {
  writeFile("fragments.txt", "; harbour office\r\nnotes\r\nminutes\r\nreport\r\n");
  frmHunter w;
  HunterHost host(w);
  Host::install(&host);
  w.startUp({path("corpus")});
  w.resize(1100, 700);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.txtSearchSpec->setEditText("notes");
  w.cmdHunter->click();
  frmCustomTemplate::setRunner([](frmCustomTemplate &t) {
    t.show();
    QApplication::processEvents();
    vh::test::keepPicture(t, QStringLiteral("hunter-template-window.png"));
    t.cmdClose->click();
  });
  w.cmdCustomTemplate_Click();
  frmCustomTemplate::setRunner({});
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path("fragments.txt"); });
  frmListForSearch::setRunner([](frmListForSearch &l) {
    l.show();
    l.cmdLoadList->click();
    l.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QApplication::processEvents();
    vh::test::keepPicture(l, QStringLiteral("hunter-list-for-search.png"));
    l.cmdExit->click();
  });
  w.mnuUseListForSearch_Click();
  frmListForSearch::setRunner({});
  setFileDialogHook({});
  frmFindStingInList::setRunner([](frmFindStingInList &f) {
    f.show();
    f.txtStrToFind->setText("harbour");
    QApplication::processEvents();
    vh::test::keepPicture(f, QStringLiteral("hunter-find-in-list.png"));
    f.cmdClose->click();
  });
  w.mnuFindInList_Click();
  frmFindStingInList::setRunner({});
  Host::install(nullptr);
}

TEST_F(HunterToolPictures, QuickViewPaneBesideTheFinds) {
  frmHunter w;
  HunterHost host(w);
  Host::install(&host);
  w.startUp({path("corpus")});
  w.settings().set(line::Template, "*.*");
  w.resize(1280, 760);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.searchFragmentList({"notes"});
  w.settings().set(line::QuickViewWidth, 10);
  w.mnuQuickView_Click();
  w.ListView1->setCurrentIndex(w.foundFiles().index(0, 0));
  w.ShowCurrentTextFile();
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("hunter-quick-view.png"));
  Host::install(nullptr);
}

TEST_F(HunterToolPictures, DetailedViewOfAllFiles) {
  frmHunter w;
  HunterHost host(w);
  Host::install(&host);
  w.startUp({path("corpus/letters")});
  frmDetailedViewFiles::setRunner([](frmDetailedViewFiles &d) {
    d.resize(900, 420);
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("hunter-detailed-view.png"));
  });
  w.TreeView1_NodeClick(path("corpus/letters"));
  w.mnuDetailedView_Click();
  frmDetailedViewFiles::setRunner({});
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::hunter
