// VH_Tabulist's windows on the screens the suite is laid out for, with the
// sample table as its model as it ships: each opens from its menu command,
// fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include <QFile>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "report_forms/tabulist_host.h"
#include "report_forms/tabulist_window.h"

namespace vh::tabulist {
namespace {

class WindowTable : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/database_editor/sample"), QStringLiteral("Sample"));
    QFile::copy(QStringLiteral(VH_SOURCE_DIR "/sample/Birds.dbr"), path(QStringLiteral("Birds.dbr")));
    QStringList lines(22, QStringLiteral("0"));
    lines[0] = lines[1] = lines[5] = lines[6] = lines[13] = lines[16] = QString();
    lines[2] = path(QStringLiteral("Sample/Birds.dbf"));
    lines[3] = path(QStringLiteral("Birds.dbr"));
    lines[9] = path(QStringLiteral("VH_Tabulist.clw"));
    writeFile(QStringLiteral("VH_Tabulist.ini"), lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    // The system's file dialog answers with the sample table.
    setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> {
      return path(QStringLiteral("Sample/Birds.dbf"));
    });
  }
  void TearDown() override {
    setFileDialogHook({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  frmTabulist main;
  TabulistHost host(main);
  Host::install(&host);
  auto command = [&](const char *name) { return [&main, name] { test::runCommand(&main, QLatin1String(name)); }; };
  main.startUp();
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
      {QStringLiteral("table viewer"), command("mnuEdit_GotoDatabase")},
      {QStringLiteral("examine all databases"), command("mnuMisc_ExamineAll")},
      {QStringLiteral("report form info"), command("mnuFile_ReportFormInfo")},
      {QStringLiteral("about this program"), command("mnuHelp_About")},
      {QStringLiteral("set your program"), command("mnuMisc_YourProgram")},
  }));
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::tabulist
