// VH_Grower's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QImage>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_window.h"

namespace vh::grower {
namespace {

class WindowTable : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    globals() = GrowerGlobals{};
    setProgramStarter([](const ProgramStart &) { return true; });
  }
  void TearDown() override {
    setProgramStarter({});
    globals() = GrowerGlobals{};
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"), "Dear friend,");
  writeFile(QStringLiteral("texts/Essays/On walking.txt"), "Walking is");
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  picture.save(path(QStringLiteral("texts/p.png")));
  DatasetValues values;
  values.HomeFolder = QStringLiteral("$");
  const QString dataset = writeFile(
      QStringLiteral("texts/set.vhx"),
      DatasetFileBytes(values,
                       {{QStringLiteral("Texts")},
                        {QStringLiteral("    A letter from the harbour"), QStringLiteral("Letters/A letter from the harbour.txt"),
                         QStringLiteral("p.png")},
                        {QStringLiteral("    A page"), QStringLiteral("page.htm")}},
                       path(QStringLiteral("texts/set.vhx"))));
  writeFile(QStringLiteral("texts/page.htm"), "<html><body><p>quay</p></body></html>");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  frmGrower main;
  Host::current().setMainWindow(&main);
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window and its start question"), [&] {
         main.startUp(path(QStringLiteral("texts")));
         main.show();
       }},
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("file check window"),
       [&] {
         ASSERT_TRUE(main.LoadDatasetFile(dataset));
         main.selectRow(1);
         main.action(QStringLiteral("&File(s) for item"))->trigger();
       }},
      {QStringLiteral("header editor"), [&] { main.action(QStringLiteral("Edit &header"))->trigger(); }},
      {QStringLiteral("tree preview"), [&] { main.action(QStringLiteral("&Preview tree"))->trigger(); }},
      {QStringLiteral("dataset information"), [&] { main.action(QStringLiteral("&Info on dataset"))->trigger(); }},
      {QStringLiteral("text window"), [&] { main.action(QStringLiteral("File &list"))->trigger(); }},
      {QStringLiteral("image window"),
       [&] {
         main.selectRow(1);
         main.action(QStringLiteral("View &second file for item"))->trigger();
       }},
      {QStringLiteral("open-with window"), [&] { main.action(QStringLiteral("&Open file with ..."))->trigger(); }},
      {QStringLiteral("browser window"),
       [&] {
         main.selectRow(2);
         main.action(QStringLiteral("View &first file for item"))->trigger();
       }},
  }));
  Host::current().setMainWindow(nullptr);
}

}  // namespace
}  // namespace vh::grower
