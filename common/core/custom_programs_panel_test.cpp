#include "common/core/custom_programs_panel.h"

#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class CustomProgramsPanelTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    host = std::make_unique<test::ScopedSettingsHost>(QStringList{
        customlistrole::File, customlistrole::Grid1Row, customlistrole::Grid2Row, "CustomPrograms.Left",
        "CustomPrograms.Top", "CustomPrograms.Width", "CustomPrograms.Height", customlistrole::GridFontName,
        customlistrole::GridFontSize, customlistrole::GridFontBold});
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
  }
  void TearDown() override {
    setProgramStarter({});
    frmCustomPrograms::setRunner(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  // A list file of the given rows (name, program, folder).
  void writeList(const QList<CustomProgramEntry> &rows) {
    CustomProgramList list;
    for (int i = 0; i < rows.size(); ++i) list.rows[size_t(i)] = rows[i];
    ASSERT_TRUE(writeCustomProgramList(path("programs.lst"), list));
    host->host().setSetting(customlistrole::File, path("programs.lst"));
  }
  frmCustomPrograms::Options options() {
    frmCustomPrograms::Options o;
    o.cannotLocate = [this](const QString &p) { missing << p; };
    return o;
  }
  std::unique_ptr<test::ScopedSettingsHost> host;
  QList<ProgramStart> started;
  QStringList missing;
};

TEST_F(CustomProgramsPanelTest, GridsFillToTheLastNamedRowAndGrid2CountsOnFromGrid1) {
  const QString tool = writeFile("bin/tool", "x");
  writeList({{"Alpha", tool, ""}, {"", "", ""}, {"Gamma", tool, ""}, {"Delta", tool, ""}, {"", "", ""}, {"Zeta", tool, ""}});
  frmCustomPrograms panel(options());
  panel.show();
  EXPECT_EQ(panel.windowTitle(), path("programs.lst"));
  // Six rows up to "Zeta": three and three, the blank ones blank.
  ASSERT_EQ(panel.iGrid1->RowCount(), 3);
  ASSERT_EQ(panel.iGrid2->RowCount(), 3);
  EXPECT_EQ(panel.iGrid1->CellText(2, 2), "");
  EXPECT_EQ(panel.iGrid1->CellIcon(2, 1), 0);
  EXPECT_NE(panel.iGrid1->CellIcon(1, 1), 0);
  EXPECT_EQ(panel.iGrid2->CellText(3, 2), "Zeta");
  EXPECT_EQ(panel.entryOf(2, 1), 3);
  EXPECT_EQ(panel.entryOf(1, 1), 0);
}

TEST_F(CustomProgramsPanelTest, EnterStartsTheRowsProgramInItsStartUpFolderAndBlankRowsDoNothing) {
  const QString tool = writeFile("bin/tool", "x");
  const QString work = path("work");
  QDir().mkpath(work);
  writeList({{"Alpha", tool, ""}, {"", "", ""}, {"Gamma", tool, work}});
  frmCustomPrograms panel(options());
  panel.show();
  // Grid 1 holds Alpha and the blank row; grid 2 Gamma.
  ASSERT_EQ(panel.iGrid2->RowCount(), 1);
  panel.iGrid2->setCurRow(1);
  QTest::keyClick(panel.iGrid2->view(), Qt::Key_Return);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, tool);
  EXPECT_EQ(started[0].workingFolder, work);

  const QString before = QDir::currentPath();
  panel.iGrid1->setCurRow(2);
  panel.CurrentGrid = 1;
  EXPECT_FALSE(panel.StartSelectedProgram());
  EXPECT_EQ(started.size(), 1);
  EXPECT_EQ(QDir::currentPath(), before);  // the program's own folder never changes
}

TEST_F(CustomProgramsPanelTest, AMissingProgramIsNamedAndARefusedStartIsToldWithItsReason) {
  writeList({{"Ghost", path("bin/ghost"), ""}, {"Real", writeFile("bin/real", "x"), ""}});
  frmCustomPrograms panel(options());
  panel.show();
  panel.iGrid1->setCurRow(1);
  EXPECT_FALSE(panel.StartSelectedProgram());
  EXPECT_EQ(missing, QStringList({path("bin/ghost")}));

  setProgramStarter([](const ProgramStart &) { return false; });
  panel.iGrid2->setCurRow(1);
  panel.CurrentGrid = 2;
  EXPECT_FALSE(panel.StartSelectedProgram());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:"));
}

TEST_F(CustomProgramsPanelTest, EachGridRestoresItsOwnRowAndANegativeOneIsTakenAsNone) {
  const QString tool = writeFile("bin/tool", "x");
  QList<CustomProgramEntry> rows;
  for (int i = 0; i < 12; ++i) rows << CustomProgramEntry{QStringLiteral("P%1").arg(i), tool, ""};
  writeList(rows);
  host->host().setSetting(customlistrole::Grid1Row, 4);
  host->host().setSetting(customlistrole::Grid2Row, -3);
  {
    frmCustomPrograms panel(options());
    panel.show();
    EXPECT_EQ(panel.iGrid1->CurRow(), 4);
    EXPECT_EQ(host->host().setting(customlistrole::Grid2Row).toInt(), 0);
    panel.iGrid2->setCurRow(2);
    QTest::keyClick(panel.iGrid1->view(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
  }
  EXPECT_EQ(host->host().setting(customlistrole::Grid2Row).toInt(), 2);
  EXPECT_GT(host->host().setting("CustomPrograms.Width").toInt(), 0);
}

TEST_F(CustomProgramsPanelTest, AnEmptyListGivesTwoEmptyGrids) {
  writeList({});
  frmCustomPrograms panel(options());
  panel.show();
  EXPECT_EQ(panel.iGrid1->RowCount(), 0);
  EXPECT_EQ(panel.iGrid2->RowCount(), 0);
  EXPECT_FALSE(panel.StartSelectedProgram());
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CustomProgramsPanelTest, TheGridsTakeTheFontTheSettingsName) {
  const QString tool = writeFile("bin/tool", "x");
  writeList({{"Alpha", tool, ""}, {"Beta", tool, ""}});
  const struct {
    const char *name;
    int size, bold;
    const char *family;
    int points;
    bool isBold;
  } cases[] = {
      {"", 20, -1, "Calibri", 12, false},              // no name: the grids' own font
      {"DejaVu Serif", 14, -1, "DejaVu Serif", 14, true},
      {"DejaVu Sans", 0, 0, "DejaVu Sans", 12, false},  // no size: the grids' own size
  };
  for (const auto &c : cases) {
    host->host().setSetting(customlistrole::GridFontName, QString::fromLatin1(c.name));
    host->host().setSetting(customlistrole::GridFontSize, c.size);
    host->host().setSetting(customlistrole::GridFontBold, c.bold);
    frmCustomPrograms panel(options());
    panel.show();
    for (Grid *grid : {panel.iGrid1, panel.iGrid2}) {
      EXPECT_EQ(grid->font().family(), QString::fromLatin1(c.family)) << c.name;
      EXPECT_EQ(grid->font().pointSize(), c.points) << c.name;
      EXPECT_EQ(grid->font().bold(), c.isBold) << c.name;
    }
  }
}

}  // namespace
}  // namespace vh
