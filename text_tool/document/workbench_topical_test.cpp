// VH_Workbench's topical list: opened by F12, an active text added to it,
// an entry loaded, and the clock and screen lock it reaches.

#include <QAction>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/file_dialogs/topical_list_window.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchTopicalTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTopicalList::setRunner({});
    frmShowTimer::setRunner({});
    frmWallpaper::setRunner({});
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchTopicalTest, F12ShowsTheListAndItsChosenEntryOpens) {
  start();
  const QString a = writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "Texts\r\n\r\na.txt\r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  QStringList shown;
  frmShowTimer::setRunner([&](frmShowTimer &) { shown << "clock"; });
  frmWallpaper::setRunner([&](frmWallpaper &) { shown << "wallpaper"; });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
    w.mnuTimeAndDate->trigger();
    w.mnuWallpaper->trigger();
    w.selectRow(1);
    w.mnuInternalEdit->trigger();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(shown, (QStringList{"clock", "wallpaper"}));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), a);
  EXPECT_EQ(Host::current().value(QStringLiteral("ChooserCurrentFile")).toString(), a);
}

TEST_F(WorkbenchTopicalTest, TheActiveTextIsAddedBelowTheRememberedEntry) {
  start();
  const QString b = writeFile("texts/b.txt", "beta");
  writeFile("work.lst", "Texts\r\n\r\nOther\r\n\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  openEach({b});
  ASSERT_NE(active(), nullptr);
  QStringList names;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    for (const TopicalEntry &e : w.entries()) names << e.name;
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AddToTopicalList")));
  EXPECT_EQ(names, (QStringList{"Texts", "b.txt", "Other"}));
  EXPECT_EQ(readFile("work.lst"), "Texts\r\n\r\nb.txt\r\n" + path("texts").toUtf8() + "/\r\nOther\r\n\r\n");
}

// The list's place, columns and the note's zoom are kept on the text
// tool's own lines; its splitters and bar font are bound to them too.
TEST_F(WorkbenchTopicalTest, ThePlaceColumnsAndZoomAreKeptOnTheProgramsLines) {
  start();
  writeFile("work.lst", "Texts\r\n\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.resize(900, 640);
    w.DoThisZoomIn();
    w.mnuExit->trigger();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  const WorkbenchSettings &s = frame->GLOBAL.settings;
  EXPECT_GT(s.number(line::TopicalWidth), 0);
  EXPECT_GT(s.number(line::TopicalHeight), 0);
  EXPECT_GT(s.number(line::TopicalColumn1), 0);
  EXPECT_NE(s.number(line::TopicalNoteZoom), 0);
  EXPECT_TRUE(Host::current().hasSetting(QStringLiteral("TopicalList.BarFontName")));
  EXPECT_TRUE(Host::current().hasSetting(QStringLiteral("TopicalList.SplitH")));
  EXPECT_TRUE(Host::current().hasSetting(QStringLiteral("TopicalList.SplitV")));
}

}  // namespace
}  // namespace vh::workbench::test
