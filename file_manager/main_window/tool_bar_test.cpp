// The main window's two tool bars: every button runs its command, the
// program buttons start their programs with no file.

#include <QComboBox>
#include "file_manager/main_window/settings_window.h"
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/core/dispatcher.h"
#include "common/platform/system/units.h"
#include "file_manager/core/test_settings_lines.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ToolBarTest : public ShelverFixture {
 protected:
  void TearDown() override {
    setOfficeSuiteLookup({});
    if (!savedPath_.isNull()) qputenv("PATH", savedPath_);
    ShelverFixture::TearDown();
  }
  void click(const char *name) {
    QPushButton *b = window->toolButton(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
    QApplication::processEvents();
  }
  // PATH with only a folder that holds the named programs.
  void onlyOnPath(const QString &folder, const QStringList &programs) {
    if (savedPath_.isNull()) savedPath_ = qgetenv("PATH");
    const QString bin = path(folder);
    QDir().mkpath(bin);
    for (const QString &p : programs) {
      writeFile(folder + "/" + p, "#!/bin/sh\n");
      QFile(bin + "/" + p).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin));
  }
  QByteArray savedPath_;
};

TEST_F(ToolBarTest, EachBarStartsAsItsSettingsLineLeftIt) {
  struct Case {
    const char *toolBar, *fileTypeBar;
    bool toolShown, typeShown;
  };
  for (const Case &c : {Case{"0", "1", false, true}, Case{"1", "0", true, false}, Case{"1", "1", true, true},
                        Case{"0", "0", false, false}}) {
    start({root}, settingsFileWith({{line::ToolBar, c.toolBar}, {line::FileTypeBar, c.fileTypeBar}}));
    EXPECT_EQ(window->filToolbar1->isVisible(), c.toolShown) << c.toolBar << c.fileTypeBar;
    EXPECT_EQ(window->typeToolbar1->isVisible(), c.typeShown) << c.toolBar << c.fileTypeBar;
    window.reset();
    Host::install(nullptr);
    host.reset();
  }
}

TEST_F(ToolBarTest, TheOfficeButtonsStartTheOfficeSuiteWithNoFile) {
  setOfficeSuiteLookup([] { return QStringLiteral("/usr/bin/soffice"); });
  start({root});
  click("cmdWord");
  click("cmdExcel");
  click("cmdPowerPoint");
  EXPECT_EQ(started, QStringList({"soffice --writer", "soffice --calc", "soffice --impress"}));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ToolBarTest, FirefoxIsTakenFromThePathOrToldMissing) {
  onlyOnPath("bin", {"firefox-esr"});
  start({root});
  click("cmdFireFox");
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].startsWith("firefox-esr")) << started[0].toStdString();
  EXPECT_TRUE(messages().isEmpty());
  started.clear();
  onlyOnPath("empty", {});
  click("cmdFireFox");
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Mozilla FireFox");
}

TEST_F(ToolBarTest, ButtonsRunTheirMenuCommands) {
  start({root});
  // A window that is built opens.
  click("cmdDateFilter");
  EXPECT_NE(window->dateFilter_.data(), nullptr);
  window->dateFilter_->hide();
  click("cmdBrowseFiles");
  EXPECT_NE(window->browser_.data(), nullptr);
  window->browser_->close();
  // Those the suite does not carry, and those whose windows are not built,
  // answer as their menu entries do.
  prompts().messages.clear();
  for (const char *name : {"cmdHexCapture", "cmdScreenCapture", "cmdSetsOfFiles", "cmdSystemFolders", "btnPrograms"})
    click(name);
  EXPECT_EQ(messages(), QStringList(5, "This option is not available in the Varnholt suite."));
  // "All files" shows every file again.
  window->txtSearchSpec->setCurrentText("*.rtf");
  click("cmdShowAllFiles");
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.*");
  EXPECT_TRUE(names().contains("Jan1.txt"));
  // "Quick" shows the QuickView box as its menu entry does.
  click("cmdUseQuickView");
  EXPECT_EQ(window->QuickViewShown, 1);
}

TEST_F(ToolBarTest, TheButtonColourPaintsTheBarsButNotTheKeptControls) {
  struct Case {
    const char *what;
    int inColour, windowsStyle;
    qint64 colour;
    bool painted;
  };
  const Case cases[] = {
      {"buttons in colour", 1, 0, 0x00C0FFEE, true},
      {"no colour chosen", 1, 0, -1, false},
      {"the Windows 10/11 style", 1, 1, 0x00C0FFEE, false},
      {"buttons not in colour", 0, 0, 0x00C0FFEE, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    start({root});
    window->settings.set(498, c.colour);
    window->settings.set(705, c.inColour);
    window->settings.set(706, c.windowsStyle);
    const QColor exitBefore = window->cmdExit->palette().color(QPalette::Button);
    window->ColourMainWindow();
    const QColor painted = colourFromValue(long(0x00C0FFEE));
    EXPECT_EQ(window->toolButton("cmdWord")->palette().color(QPalette::Button) == painted, c.painted);
    EXPECT_EQ(window->toolButton("cmdCurrentFile")->palette().color(QPalette::Button) == painted, false);
    EXPECT_EQ(window->cmdExit->palette().color(QPalette::Button), exitBefore);
    window.reset();
  }
}

// "_Dockstrip [Alt-R]" hides the side bar also while it has the focus; the
// list takes the focus then, so its keys go on working.
TEST_F(ToolBarTest, HidingTheSideBarGivesTheListTheFocus) {
  start({root}, settingsFileWith({{line::ToolBar, "1"}, {line::FileTypeBar, "1"}, {318, "1"}}));
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(window->igDockstrip->isVisible());
  window->igDockstrip->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(window->igDockstrip->hasFocus());
  run("_Dockstrip [Alt-R]");
  EXPECT_FALSE(window->igDockstrip->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), window->dirListView);
  EXPECT_EQ(window->settings.number(318), 0);
}

TEST_F(ToolBarTest, TheSideBarRunsItsRowsAndKeepsTheCurrentRow) {
  writeFile("VH_Hunter/VH_Hunter", "");
  start({root}, settingsFileWith({{line::ToolBar, "1"}, {line::FileTypeBar, "1"}}));
  EXPECT_FALSE(window->igDockstrip->isVisible()) << "hidden until line 318 says otherwise";
  run("_Dockstrip [Alt-R]");
  ASSERT_TRUE(window->igDockstrip->isVisible());
  EXPECT_EQ(window->settings.number(318), 1);
  QStringList rows;
  for (int i = 0; i < window->igDockstrip->count(); ++i) rows << window->igDockstrip->item(i)->text();
  EXPECT_EQ(rows, dockstripCaptions());
  EXPECT_EQ(rows.size(), 16);
  // Enter on row 2 shows the QuickView box as its menu entry does.
  window->igDockstrip->setCurrentRow(1);
  window->igDockstrip->setFocus();
  QTest::keyClick(window->igDockstrip, Qt::Key_Return);
  EXPECT_EQ(window->QuickViewShown, 1);
  EXPECT_EQ(window->igDockstrip->currentRow(), 1);
  // A double click on "Find Files" starts the finder on the folder; the
  // row current before stays current.
  Q_EMIT window->igDockstrip->itemDoubleClicked(window->igDockstrip->item(11));
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].startsWith("VH_Hunter " + root)) << started[0].toStdString();
  EXPECT_EQ(window->igDockstrip->currentRow(), 1);
  // "Settings" shows the settings dialog alone: a tool bar switched off
  // there stays on the window until the menu's "Settings" applies it.
  prompts().messages.clear();
  int settingsShown = 0;
  frmSettings::setRunner([&](frmSettings &s) {
    ++settingsShown;
    window->settings.set(line::ToolBar, 0);
    s.cmdCloseSettings->click();
  });
  ASSERT_TRUE(window->filToolbar1->isVisible());
  window->igDockstrip->setCurrentRow(13);
  window->igDockstrip->setFocus();
  QTest::keyClick(window->igDockstrip, Qt::Key_Space);
  EXPECT_EQ(settingsShown, 1);
  EXPECT_TRUE(window->filToolbar1->isVisible());
  EXPECT_EQ(window->igDockstrip->currentRow(), 13);
  run("Settings");
  frmSettings::setRunner({});
  EXPECT_EQ(settingsShown, 2);
  EXPECT_FALSE(window->filToolbar1->isVisible());
  EXPECT_TRUE(messages().isEmpty());
  window->igDockstrip->setCurrentRow(1);
  // Eight width steps come back to the first width.
  const int first = window->igDockstrip->width();
  window->dirListView->setFocus();
  for (int i = 0; i < 8; ++i) QTest::keyClick(window->dirListView, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(window->igDockstrip->width(), first);
  EXPECT_EQ(window->settings.number(482), 0);
  QTest::keyClick(window->dirListView, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(window->settings.number(482), 1);
  EXPECT_EQ(window->settings.number(704), 1);
  EXPECT_EQ(dockstripWidthTwips(1), 2000);
  EXPECT_EQ(dockstripWidthTwips(7), 2900);
  // Alt+R in the list hides it again.
  QTest::keyClick(window->dirListView, Qt::Key_R, Qt::AltModifier);
  EXPECT_FALSE(window->igDockstrip->isVisible());
  EXPECT_EQ(window->settings.number(318), 0);
}

// With the mouse: the double click's first press makes its row current, as
// the user sees it; the row current before the double click is current
// again once the row's command ran.
TEST_F(ToolBarTest, ADoubleClickWithTheMouseKeepsTheRowThatWasCurrentBefore) {
  writeFile("VH_Hunter/VH_Hunter", "");
  start({root}, settingsFileWith({{line::ToolBar, "1"}, {line::FileTypeBar, "1"}, {318, "1"}}));
  QListWidget *bar = window->igDockstrip;
  ASSERT_TRUE(bar->isVisible());
  bar->setCurrentRow(1);
  QListWidgetItem *findFiles = bar->item(11);
  bar->scrollToItem(findFiles);
  const QPoint at = bar->visualItemRect(findFiles).center();
  QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(bar->currentRow(), 11);
  QTest::mouseDClick(bar->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(bar->viewport(), Qt::LeftButton, {}, at);
  QApplication::processEvents();
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].startsWith("VH_Hunter " + root)) << started[0].toStdString();
  EXPECT_EQ(bar->currentRow(), 1);
  // A double click on the row that is already current keeps that row.
  QListWidgetItem *quickView = bar->item(1);
  bar->scrollToItem(quickView);
  const QPoint second = bar->visualItemRect(quickView).center();
  QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, second);
  QTest::mouseDClick(bar->viewport(), Qt::LeftButton, {}, second);
  QTest::mouseRelease(bar->viewport(), Qt::LeftButton, {}, second);
  QApplication::processEvents();
  EXPECT_EQ(window->QuickViewShown, 1);
  EXPECT_EQ(bar->currentRow(), 1);
}

TEST_F(ToolBarTest, TheSecondRowBeginsWithExitAndEndsWithThePatternAndPathBoxes) {
  // Both bars shown, as their lines keep them.
  start({root}, settingsFileWith({{line::ToolBar, "1"}, {line::FileTypeBar, "1"}}));
  window->resize(1280, 720);
  window->show();
  QApplication::processEvents();
  auto top = [&](QWidget *w) { return w->mapTo(window.get(), QPoint(0, 0)).y(); };
  auto left = [&](QWidget *w) { return w->mapTo(window.get(), QPoint(0, 0)).x(); };
  QPushButton *exit = window->toolButton("cmdExit");
  const int row2 = top(exit);
  for (const char *name : {"cmdRefresh", "cmdWindowsOptions", "cmdHexCapture", "cmdFireFox", "cmdSnipwatch"})
    EXPECT_LT(top(window->toolButton(name)), row2) << name;
  const char *second[] = {"cmdExit", "cmdRemoveUSB", "cmdWallpaper", "cmdDateForFiles", "cmdToggleScreen", "cmdUseQuickView"};
  int x = -1;
  for (const char *name : second) {
    QPushButton *b = window->toolButton(name);
    EXPECT_EQ(top(b), row2) << name;
    EXPECT_GT(left(b), x) << name << " follows the one before";
    x = left(b);
  }
  EXPECT_GT(left(window->txtSearchSpec), x);
  EXPECT_GT(left(window->txtFullPath), left(window->txtSearchSpec));
  EXPECT_LT(std::abs(top(window->txtFullPath) - row2), exit->height());
  // Row 1 keeps the order of its buttons.
  EXPECT_LT(left(window->toolButton("cmdPowerPoint")), left(window->toolButton("cmdExcel")));
}

TEST_F(ToolBarTest, CtrlShiftYStepsTheButtonSizeAndTheFifthPressGivesTheSmallestAgain) {
  start({root});
  window->settings.set(line::ButtonSize, 0);
  window->ArrangeToolButtons(0);
  QPushButton *view = window->toolButton("cmdViewFile");
  QPushButton *exit = window->toolButton("cmdExit");
  const QSize smallest = view->minimumSize(), smallestExit = exit->minimumSize();
  QSize before = smallest;
  for (int press = 1; press <= 5; ++press) {
    QTest::keyClick(window->dirListView, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->settings.number(line::ButtonSize), press % 5);
    if (press < 5) {
      EXPECT_EQ(view->minimumSize().width(), smallest.width() + twipsToPixels(80 * press)) << press;
      EXPECT_EQ(view->minimumSize().height(), smallest.height() + twipsToPixels(40 * press)) << press;
      EXPECT_GT(exit->minimumSize().width(), smallestExit.width()) << "both rows grow";
      EXPECT_GT(view->minimumSize().width(), before.width());
    }
    before = view->minimumSize();
  }
  EXPECT_EQ(view->minimumSize(), smallest);
  EXPECT_EQ(exit->minimumSize(), smallestExit);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

}  // namespace
}  // namespace vh::shelver
