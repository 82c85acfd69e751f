// The side list bar of the main window as the user reaches it: "&Dockstrip"
// shows it, "Set Dock&strip width" and Alt+Shift+F7 in the table step its
// width, its rows run from Enter, Space or a double click, and Alt+X or
// Ctrl+Alt+S switch the focus between it and the table.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/command_grid.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/platform/system/units.h"
#include "common/text_windows/secondary_text_window.h"
#include "text_database/frame/cabinet_list_bar.h"
#include "text_database/frame/cabinet_settings_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

constexpr int kShown = line::SideBarShown, kWidthState = line::ListBarWidthState;

class ListBarTest : public CabinetTest {
 protected:
  void TearDown() override {
    frmSettings::setRunner(nullptr);
    CabinetTest::TearDown();
  }
  void run(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  CommandGrid &bar() const { return *frame->iGridListBar; }
  bool barShown() const { return !frame->Picture2->isHidden(); }
  void tableKey(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(active()->iGrid1->view(), k, mods);
  }
};

TEST(ListBarRows, CaptionsAndWidthSteps) {
  const char *captions[] = {"Recent files", "Load db.",    "File info", "Save db.",    "Save as...", "Save all dbs.",
                            "Close tab",    "Design db.",  "Text window", "Dir. lister", "Find text", "Find files",
                            "Explorer",     "Browser",     "Settings",  "Desktop"};
  for (int row = 1; row <= kListBarRows; ++row) EXPECT_EQ(listBarCaption(row), QLatin1String(captions[row - 1])) << row;
  EXPECT_TRUE(listBarCaption(0).isEmpty());
  EXPECT_TRUE(listBarCaption(17).isEmpty());
  const struct {
    int state, next, twips;
  } cases[] = {{0, 1, 2190}, {1, 2, 2000}, {2, 3, 2150}, {3, 4, 2300}, {4, 5, 2450}, {5, 6, 2600},
               {6, 7, 2750}, {7, 0, 2900}, {8, 8, -1},   {-1, -1, -1}};
  for (const auto &c : cases) {
    EXPECT_EQ(nextListBarWidthState(c.state), c.next) << c.state;
    EXPECT_EQ(listBarGridTwips(c.state, 2190), c.twips) << c.state;
  }
}

TEST_F(ListBarTest, TheDockstripItemShowsAndHidesTheBarAndKeepsItsLine) {
  start();
  EXPECT_FALSE(barShown());  // line 170 is 0 in a new settings file
  run("mnuDockstrip");
  EXPECT_TRUE(barShown());
  EXPECT_EQ(frame->settings.number(kShown), 1);
  ASSERT_EQ(bar().rowCount(), kListBarRows);
  EXPECT_EQ(bar().item(8, 0)->text(), QStringLiteral("Text window"));
  EXPECT_EQ(bar().currentRow(), 0);
  run("mnuDockstrip");
  EXPECT_FALSE(barShown());
  EXPECT_EQ(frame->settings.number(kShown), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ListBarTest, EightWidthStepsFromTheTableGoRoundAndThePanelStaysWider) {
  startWith({{kShown, "1"}}, {sample()});
  ASSERT_TRUE(barShown());
  const int column = bar().width();
  const int extra = twipsToPixels(80);
  EXPECT_EQ(frame->Picture2->width(), column + extra);
  QList<int> widths;
  for (int i = 0; i < 8; ++i) {
    // Alt+Shift+F7 in the table grid, and the menu item every other time.
    if (i % 2 == 0) tableKey(Qt::Key_F7, Qt::AltModifier | Qt::ShiftModifier);
    else run("mnuDockstripWidth");
    widths << bar().width();
    EXPECT_EQ(frame->Picture2->width(), bar().width() + extra) << i;
    EXPECT_EQ(frame->lblListBar->width(), bar().width()) << i;
  }
  QList<int> expected;
  for (int twips : {2000, 2150, 2300, 2450, 2600, 2750, 2900}) expected << twipsToPixels(twips);
  expected << column;
  EXPECT_EQ(widths, expected);
  EXPECT_EQ(frame->settings.number(kWidthState), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ListBarTest, AWidthStateOutsideItsStepsStaysAndLeavesTheWidth) {
  startWith({{kShown, "1"}, {kWidthState, "8"}}, {sample()});
  const int width = bar().width();
  tableKey(Qt::Key_F7, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(frame->settings.number(kWidthState), 8);
  EXPECT_EQ(bar().width(), width);
}

TEST_F(ListBarTest, EnterOnCloseTabClosesItAndTheRowStaysCurrent) {
  startWith({{kShown, "1"}}, {sample()});
  ASSERT_EQ(openWindows(), 1);
  bar().setCurrentCell(6, 0);  // "Close tab"
  QTest::keyClick(&bar(), Qt::Key_Return);
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(bar().currentRow(), 6);
}

TEST_F(ListBarTest, SpaceOrEnterWithAModifierRunsTheRowAndADoubleClickTheRowUnderThePointer) {
  startWith({{kShown, "1"}});
  int settingsWindows = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ++settingsWindows;
    w.reject();
  });
  bar().setCurrentCell(14, 0);  // "Settings"
  QTest::keyClick(&bar(), Qt::Key_Space, Qt::ShiftModifier);
  QTest::keyClick(&bar(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(settingsWindows, 2);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  bar().scrollToItem(bar().item(14, 0));
  const QRect cell = bar().visualItemRect(bar().item(14, 0));
  ASSERT_TRUE(bar().viewport()->rect().contains(cell.center()));
  QTest::mouseClick(bar().viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(bar().viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(settingsWindows, 3);
  // No row 0 or 17: nothing runs.
  frame->RunListBarCommand(0);
  frame->RunListBarCommand(17);
  EXPECT_EQ(settingsWindows, 3);
  frame->hide();
}

TEST_F(ListBarTest, AltXAndCtrlAltSSwitchTheFocusBetweenTheTableAndTheBar) {
  startWith({{kShown, "1"}}, {sample()});
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  active()->iGrid1->view()->setFocus();
  bar().setCurrentCell(3, 0);
  // The first switch after the start goes to the bar.
  tableKey(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(bar().hasFocus());
  EXPECT_EQ(bar().currentRow(), 3);
  QTest::keyClick(&bar(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(bar().hasFocus());
  EXPECT_TRUE(active()->iGrid1->view()->hasFocus() || active()->iGrid1->hasFocus());
  tableKey(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(bar().hasFocus());
  QTest::keyClick(&bar(), Qt::Key_X, Qt::AltModifier);
  EXPECT_FALSE(bar().hasFocus());
  EXPECT_TRUE(prompts().messages.isEmpty());
  frame->hide();
}

TEST_F(ListBarTest, RowsOpenTheTextWindowTheListerAndTheExplorerOnTheCurrentFolder) {
  startWith({{kShown, "1"}});
  int textWindows = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &) { ++textWindows; });
  bar().setCurrentCell(8, 0);  // "Text window"
  QTest::keyClick(&bar(), Qt::Key_Return);
  frm_RTF_HTM::setRunner(nullptr);
  EXPECT_EQ(textWindows, 1);
  bar().setCurrentCell(9, 0);  // "Dir. lister"
  QTest::keyClick(&bar(), Qt::Key_Space);
  EXPECT_EQ(choosers, 1);
  // The caption "VH_Cabinet" names no folder: the current one.
  prompts().clear();
  bar().setCurrentCell(12, 0);  // "Explorer"
  QTest::keyClick(&bar(), Qt::Key_Return);
  const QStringList said = messageTexts();
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].contains(QDir::currentPath())) << said[0].toStdString();
  EXPECT_EQ(bar().currentRow(), 12);
}

TEST_F(ListBarTest, TheBarTakesItsFontFromItsSettingsLines) {
  startWith({{kShown, "1"}, {line::DockstripFontSize, "15"}, {line::DockstripFontBold, "-1"}});
  EXPECT_EQ(bar().font().pointSize(), 15);
  EXPECT_TRUE(bar().font().bold());
}

TEST_F(ListBarTest, TheGridStandsBelowThePanelsTopOverTheLabelAndIsThePanelLessTheLabelHigh) {
  startWith({{kShown, "1"}});
  frame->resize(1000, 700);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  QCoreApplication::processEvents();
  const QLabel &label = *frame->lblListBar;
  EXPECT_EQ(label.geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(label.height(), twipsToPixels(210));
  EXPECT_EQ(label.width(), bar().width());
  EXPECT_EQ(bar().y(), twipsToPixels(120));
  EXPECT_EQ(bar().height(), frame->Picture2->height() - label.height());
  // The grid lies over the label, not under it.
  EXPECT_EQ(frame->Picture2->childAt(QPoint(2, twipsToPixels(150))), bar().viewport());
  frame->hide();
}

TEST_F(ListBarTest, EveryRowShowsAPictureOfThirtyTwoPixels) {
  startWith({{kShown, "1"}});
  ASSERT_EQ(bar().rowCount(), kListBarRows);
  for (int row = 0; row < kListBarRows; ++row) {
    const QIcon icon = bar().item(row, 0)->icon();
    ASSERT_FALSE(icon.isNull()) << row + 1;
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32)) << listBarCaption(row + 1).toStdString();
  }
}

// Each command row from Enter on it, with a table open: what the row
// reaches, in the bar's order (the text window, lister, explorer and
// settings rows are tried above).
TEST_F(ListBarTest, EveryFileRowReachesItsCommandWithATableOpen) {
  startWith({{kShown, "1"}, {line::WebListBrowser, "C:\\Nowhere\\Browser.exe"}},
            {copyOfSample(QStringLiteral("Rows.tbx"))});
  ASSERT_EQ(openWindows(), 1);
  int recentWindows = 0, designWindows = 0;
  frmFileList::setRunner([&](frmFileList &w) {
    ++recentWindows;
    w.reject();
  });
  frmDesignTable::setRunner([&](frmDesignTable &w) {
    ++designWindows;
    w.reject();
  });
  auto enterOn = [this](int row) {
    prompts().clear();
    bar().setCurrentCell(row - 1, 0);
    QTest::keyClick(&bar(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar().currentRow(), row - 1) << listBarCaption(row).toStdString();
  };
  enterOn(1);
  EXPECT_EQ(recentWindows, 1);
  enterOn(2);
  EXPECT_EQ(choosers, 1);
  enterOn(3);
  EXPECT_EQ(infoWindows, 1);
  active()->TableAltered = 1;
  enterOn(4);
  EXPECT_EQ(active()->TableAltered, 0) << "Save db.";
  enterOn(5);
  EXPECT_EQ(choosers, 2);
  active()->TableAltered = 1;
  enterOn(6);
  EXPECT_EQ(active()->TableAltered, 0) << "Save all dbs.";
  enterOn(8);
  EXPECT_EQ(designWindows, 1);
  // The find programs and the website list's browser are not installed
  // beside this test's program.
  for (int row : {11, 12, 14}) {
    enterOn(row);
    const QStringList said = messageTexts();
    ASSERT_EQ(said.size(), 1) << row;
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Cannot locate"))) << said[0].toStdString();
  }
  frmDesignTable::setRunner(nullptr);
  frmFileList::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::cabinet::test
