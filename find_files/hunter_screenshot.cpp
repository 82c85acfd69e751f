// The pictures of VH_Hunter's list and folder windows that the
// documentation shows, each opened from the main window's command after a
// search of a small sample tree: the clone of the list, the duplicates, the
// comparison of a source folder and the folder search.

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/core/host.h"
#include "common/file_dialogs/folder_search_window.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "find_files/compare_window.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/list_windows.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

class HunterPictures : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("Corpora");
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    for (const char *f : {"Letters/report.doc", "Letters/REPORT.DOC", "Letters/notes on the harbour.txt",
                          "Drafts/report draft.doc", "Drafts/notes.txt", "Archive/2023/notes.txt",
                          "Archive/2023/minutes.txt", "Archive/2024/report.doc"})
      test::makeFile(root + "/" + f, 1200 + int(qstrlen(f)) * 37, when);
    QByteArray bytes;
    for (int n = 1; n <= kSettingsLines; ++n)
      bytes += (n == line::Template ? "*.*" : n == line::Fragment ? "o" : "") + QByteArray("\r\n");
    writeFile("VH_Hunter.ini", bytes);
    w = std::make_unique<frmHunter>();
    host = std::make_unique<HunterHost>(*w);
    Host::install(host.get());
    w->startUp({root});
    w->resize(1100, 700);
    w->show();
    w->cmdHunter->click();
  }
  void TearDown() override {
    Host::install(nullptr);
    w.reset();
    host.reset();
    ProgramFolderTest::TearDown();
  }
  QString root;
  std::unique_ptr<frmHunter> w;
  std::unique_ptr<HunterHost> host;
};

TEST_F(HunterPictures, CloneList) {
  w->action("mnuCloneList")->trigger();
  auto *clone = w->findChild<frmCloneList *>("frmCloneList");
  ASSERT_TRUE(clone);
  clone->resize(900, 420);
  QApplication::processEvents();
  vh::test::keepPicture(*clone, QStringLiteral("hunter-clone-list.png"));
}

TEST_F(HunterPictures, Duplicates) {
  w->action("mnuHighlightDuplicates")->trigger();
  auto *d = w->findChild<frmFilterDuplicates *>("frmFilterDuplicates");
  ASSERT_TRUE(d);
  prompts().queueAnswer(mb::Yes);
  d->cmdCheckFiles->click();
  QApplication::processEvents();
  vh::test::keepPicture(*d, QStringLiteral("hunter-duplicates.png"));
}

TEST_F(HunterPictures, CompareSourceAndTree) {
  w->settings().set(line::CompareFolder, QString(root + "/Letters"));
  w->action("mnuCompareSource")->trigger();
  auto *c = w->findChild<frmSourceFolder *>("frmSourceFolder");
  ASSERT_TRUE(c);
  c->cmdCheckFiles->click();
  QApplication::processEvents();
  vh::test::keepPicture(*c, QStringLiteral("hunter-compare-source.png"));
}

TEST_F(HunterPictures, FolderSearch) {
  frmDirSearch::setRunner([](frmDirSearch &d) {
    d.txtFindString->setText("*.*");
    d.cmdSearchForString->click();
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("hunter-folder-search.png"));
  });
  w->action("mnuFindFolder")->trigger();
  frmDirSearch::setRunner({});
}

}  // namespace
}  // namespace vh::hunter
