// The topical list's "&Show sets of files" opens the main window's sets of
// files; this program's test binary is the one that has both windows.

#include <QApplication>
#include <QStringList>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/testing/program_folder_fixture.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace vh::shelver {
namespace {

class TopicalSets : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    frmTopicalList::setRunner({});
    vh::test::ProgramFolderTest::TearDown();
  }
  QWidget *sets(frmFileManager &main) {
    return main.findChild<QWidget *>(QStringLiteral("frmSetsOfFiles"), Qt::FindDirectChildrenOnly);
  }
};

TEST_F(TopicalSets, TheTopicalListOpensTheSetsOfFilesBesideItAndAboveItWhenItIsModal) {
  writeFile(QStringLiteral("texts/Tides.txt"), "high water");
  writeFile(QStringLiteral("Topics.lst"), "Tides.txt\r\n" + path(QStringLiteral("texts")).toUtf8() + "/\r\n");
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmFileManager &main = shelver.main;
  // (A first start without a settings file says so; that is not this test's.)
  prompts().messages.clear();
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path(QStringLiteral("Topics.lst")));
  // F12's list stands beside the main window: the sets open beside it.
  vh::test::runCaptionedCommand(&main, QStringLiteral("&Topical list of files"));
  frmTopicalList *list = frmTopicalList::loaded();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->mnuSetsOfFiles, nullptr);
  list->mnuSetsOfFiles->trigger();
  QApplication::processEvents();
  ASSERT_NE(sets(main), nullptr) << "the main window's sets of files opened";
  EXPECT_TRUE(sets(main)->isVisible());
  EXPECT_FALSE(sets(main)->isModal());
  QStringList said;
  for (const auto &m : prompts().messages) said << m.text;
  EXPECT_EQ(said, QStringList{});
  sets(main)->close();
  list->reject();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(sets(main), nullptr);
  // A list opened modally (as adding the selected files opens it) would
  // block a window beside it: the sets come above it instead.
  bool reached = false;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ASSERT_NE(w.cmdSetsOfFiles, nullptr);
    w.setModal(true);
    w.show();
    w.cmdSetsOfFiles->click();
    QApplication::processEvents();
    QWidget *opened = sets(main);
    ASSERT_NE(opened, nullptr);
    reached = opened->isVisible() && opened->isModal();
    opened->close();
    w.reject();
  });
  frmTopicalList::showModal(&main);
  EXPECT_TRUE(reached);
}

}  // namespace
}  // namespace vh::shelver
