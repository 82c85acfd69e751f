// The shared windows as VH_Workbench's host shows them: the open-with
// window of the text tool's edition with its list file and height on the
// program's settings lines.

#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/platform/system/units.h"
#include "common/viewer_dialogs/open_with.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchTest, TheOpenWithWindowKeepsItsListAndHeightOnTheProgramsLines) {
  start();
  Workbench &g = frame->GLOBAL;
  // A program below the other program-files folder is not looked for in
  // this edition: the folder stays as the list has it.
  writeFile("progs.lst", "tool\r\n/opt/Program Files/Tools/\r\n;\r\n");
  g.settings.set(line::OpenWithListFile, path("progs.lst"));
  g.settings.set(line::OpenWithHeight, 9000);
  host->setValue(QStringLiteral("OpenWithFile"), path("a.txt"));
  QString list, folder;
  int height = 0;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    list = w.listPath();
    folder = w.ListView1->topLevelItemCount() > 0 ? w.ListView1->topLevelItem(0)->text(1) : QString();
    height = pixelsToTwips(w.height());
    w.resize(w.width(), twipsToPixels(8000));
    w.mnuExit->trigger();
  });
  host->showOpenWithDialog();
  EXPECT_EQ(list, path("progs.lst"));
  EXPECT_EQ(folder, QStringLiteral("/opt/Program Files/Tools/"));
  EXPECT_NEAR(height, 9000, 20);
  EXPECT_NEAR(g.settings.number(line::OpenWithHeight), 8000, 20);
  // An emptied list path names no file: the cannot-locate box.
  g.settings.set(line::OpenWithListFile, QString());
  prompts().clear();
  host->showOpenWithDialog();
  frmOpenFileWith::setRunner({});
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
}

}  // namespace
}  // namespace vh::workbench::test
