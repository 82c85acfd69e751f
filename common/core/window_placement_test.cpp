#include "common/core/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/positional_settings.h"
#include "common/testing/prompt_recorder.h"

namespace vh {

void PrintTo(const TwipsRect &r, std::ostream *os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}

namespace {

constexpr TwipsRect kArea{0, 0, 19200, 12000};

TEST(FitFormIntoWorkArea, PlacesEveryWindowInsideTheWorkArea) {
  const struct {
    const char *what;
    TwipsRect saved;
    TwipsRect area;
    bool main;
    TwipsRect expected;
  } cases[] = {
      // Never saved: three quarters of the work area, centred.
      {"never saved", {0, 0, 0, 0}, kArea, false, {2400, 1500, 14400, 9000}},
      {"never saved, main window", {0, 0, 0, 0}, kArea, true, {2400, 1500, 14400, 9000}},
      {"never saved, area not at 0,0", {0, 0, 0, 0}, {1500, 750, 19200, 12000}, false, {3900, 2250, 14400, 9000}},
      {"fits as saved", {1200, 900, 6000, 4000}, kArea, false, {1200, 900, 6000, 4000}},
      {"ends exactly at the right edge", {14200, 900, 5000, 4000}, kArea, false, {14200, 900, 5000, 4000}},
      {"wider than the area", {2000, 1000, 25000, 5000}, kArea, false, {600, 1000, 18000, 5000}},
      {"taller than the area, main", {1000, 2000, 5000, 15000}, kArea, true, {1000, 300, 5000, 11400}},
      {"past the right edge", {20000, 1000, 5000, 3000}, kArea, false, {13600, 1000, 5000, 3000}},
      {"past the right edge, area from 1000", {20000, 1000, 5000, 3000}, {1000, 0, 19200, 12000}, false,
       {14600, 1000, 5000, 3000}},
      {"past the bottom edge", {1000, 11000, 5000, 3000}, kArea, false, {1000, 8400, 5000, 3000}},
      {"inside an area not at 0,0", {16000, 9000, 4000, 3000}, {1500, 750, 19200, 12000}, false,
       {16000, 9000, 4000, 3000}},
      {"screen on the left removed", {-30000, -500, 5000, 3000}, kArea, false, {600, 600, 5000, 3000}},
      {"screen on the right removed", {40000, 2000, 5000, 3000}, kArea, false, {13600, 2000, 5000, 3000}},
      {"left of an area at 1000", {500, 400, 5000, 3000}, {1000, 600, 19200, 12000}, false, {1600, 1200, 5000, 3000}},
      {"nearly as wide as the area", {1000, 1000, 19000, 3000}, kArea, false, {200, 1000, 19000, 3000}},
      {"only the width saved", {0, 0, 8000, 0}, kArea, false, {5600, 1500, 8000, 9000}},
      {"no size but a place far right", {18000, 1000, 0, 0}, kArea, false, {4200, 1000, 14400, 9000}},
  };
  for (const auto &c : cases) EXPECT_EQ(FitFormIntoWorkArea(c.saved, c.area, c.main), c.expected) << c.what;
}

TEST(FitDesignIntoWorkArea, ScalesATooLargeDesignDownKeepingItsProportions) {
  const TwipsRect wide{0, 0, 24000, 15000};  // 1600 x 1000 pixels
  // Fits with the margins: kept.
  EXPECT_EQ(FitDesignIntoWorkArea(9000, 6000, wide), (TwipsRect{0, 0, 9000, 6000}));
  // Too high: scaled to the room between the margins, proportions kept.
  const TwipsRect tall = FitDesignIntoWorkArea(14280, 16290, wide);
  EXPECT_EQ(tall.height, 15000 - 2 * kWindowMargin);
  EXPECT_NEAR(double(tall.width) / tall.height, 14280.0 / 16290, 0.001);
  // On a 1280 x 720 screen too.
  const TwipsRect small = FitDesignIntoWorkArea(14280, 16290, {0, 0, 19200, 10800});
  EXPECT_EQ(small.height, 10800 - 2 * kWindowMargin);
  EXPECT_LE(small.width, 19200 - 2 * kWindowMargin);
}

TEST(CentreFormOnMain, CentresAndWithModeOneSizesToNineTenths) {
  const TwipsRect main{1000, 500, 10000, 8000};
  EXPECT_EQ(CentreFormOnMain(main, {0, 0, 2000, 2000}, 1), (TwipsRect{1500, 900, 9000, 7200}));
  EXPECT_EQ(CentreFormOnMain(main, {7, 7, 4000, 3001}, 0), (TwipsRect{4000, 2999, 4000, 3001}));
  // Larger than the main window: the half is rounded toward zero.
  EXPECT_EQ(CentreFormOnMain({1000, 500, 3000, 2000}, {0, 0, 4001, 3001}, 0), (TwipsRect{500, 0, 4001, 3001}));
}

TEST(CentreFormOnScreen, HalfOfWhatTheScreenLeaves) {
  EXPECT_EQ(CentreFormOnScreen({5, 5, 6240, 3585}, {0, 0, 28800, 16200}), (TwipsRect{11280, 6307, 6240, 3585}));
  // A second screen to the right; a window larger than the screen.
  EXPECT_EQ(CentreFormOnScreen({0, 0, 4000, 3000}, {28800, 0, 19200, 10800}), (TwipsRect{36400, 3900, 4000, 3000}));
  EXPECT_EQ(CentreFormOnScreen({0, 0, 20001, 3000}, {0, 0, 19200, 10800}), (TwipsRect{-400, 3900, 20001, 3000}));
}

TEST(DockFormBesideMain, NeedsMoreThanTheRoomAndFillsOrKeepsTheWidth) {
  const TwipsRect form{100, 200, 3000, 2500};
  const struct {
    const char *what;
    bool left;
    TwipsRect main;
    TwipsRect area;
    int mode;
    std::optional<TwipsRect> expected;
  } cases[] = {
      {"left: exactly 5000 free", true, {5000, 400, 9000, 7000}, kArea, 1, std::nullopt},
      {"left: 5015 free, fill", true, {5015, 400, 9000, 7000}, kArea, 1, TwipsRect{0, 400, 5015, 7000}},
      {"left: keep width", true, {8000, 400, 9000, 7000}, kArea, 0, TwipsRect{5000, 400, 3000, 7000}},
      {"left: area from 1000, 5000 free", true, {6000, 400, 9000, 7000}, {1000, 0, 19200, 12000}, 1, std::nullopt},
      {"left: area from 1000, fill", true, {7000, 400, 9000, 7000}, {1000, 0, 19200, 12000}, 1,
       TwipsRect{1000, 400, 6000, 7000}},
      {"right: exactly 5000 free", false, {1000, 400, 13200, 7000}, kArea, 1, std::nullopt},
      {"right: 5015 free, fill", false, {1000, 400, 13185, 7000}, kArea, 1, TwipsRect{14185, 400, 5015, 7000}},
      {"right: keep width", false, {1000, 400, 9000, 7000}, kArea, 0, TwipsRect{10000, 400, 3000, 7000}},
      {"right: area from 1000 has the room", false, {2000, 400, 12200, 7000}, {1000, 0, 19200, 12000}, 1,
       TwipsRect{14200, 400, 6000, 7000}},
  };
  for (const auto &c : cases) {
    const auto got = c.left ? DockFormLeftOfMain(c.main, form, c.area, c.mode)
                            : DockFormRightOfMain(c.main, form, c.area, c.mode);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// --- On windows (the offscreen screen) ---

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    area = {a.x() * 15, a.y() * 15, a.width() * 15, a.height() * 15};
    for (int line = 1; line <= 4; ++line) settings.declare(line, SettingType::Int32, 0);
    host.setSettingsStore(&settings);
    host.bindSetting("Test.Left", 1);
    host.bindSetting("Test.Top", 2);
    host.bindSetting("Test.Width", 3);
    host.bindSetting("Test.Height", 4);
    host.setMainWindow(&main);
    Host::install(&host);
  }
  void TearDown() override { Host::install(nullptr); }
  TwipsRect saved() const {
    return {int(settings.number(1)), int(settings.number(2)), int(settings.number(3)), int(settings.number(4))};
  }
  void save(const TwipsRect &r) {
    settings.setValue(1, r.left);
    settings.setValue(2, r.top);
    settings.setValue(3, r.width);
    settings.setValue(4, r.height);
  }

  PositionalSettings settings{8};
  Host host;
  QWidget main;
  TwipsRect area;
};

TEST_F(WindowPlacementTest, RestoresFitsAndStoresBackThroughTheSettings) {
  QWidget form;
  restoreWindowPlacement(&form, "Test", &main);
  // Never saved: three quarters of the work area, centred in it (the whole
  // window, its frame included).
  const TwipsRect first = placementOf(&form);
  EXPECT_NEAR(first.width, area.width * 3 / 4, 15);
  EXPECT_NEAR(first.height, area.height * 3 / 4, 15);
  EXPECT_NEAR(first.left + first.width / 2, area.left + area.width / 2, 15);
  EXPECT_NEAR(first.top + first.height / 2, area.top + area.height / 2, 15);

  const TwipsRect inside{area.left + 1500, area.top + 1500, 3000, 2250};
  save(inside);
  restoreWindowPlacement(&form, "Test", &main);
  save({});
  saveWindowPlacement(&form, "Test");
  EXPECT_EQ(saved(), inside);

  save({-40000, -9000, 3000, 2250});
  restoreWindowPlacement(&form, "Test", &main);
  const TwipsRect back = placementOf(&form);
  EXPECT_TRUE(QRect(area.left, area.top, area.width, area.height).contains(QRect(back.left, back.top, back.width, back.height)));
}

TEST_F(WindowPlacementTest, AWindowAsHighAsTheWorkAreaKeepsItsFrameInside) {
  QWidget bar;
  bar.setMinimumSize(100, 300);
  const QRect area = bar.screen()->availableGeometry();
  bar.setGeometry(area.left(), area.top(), 120, area.height());
  EXPECT_FALSE(KeepFrameInsideWorkArea(&bar)) << "not shown: no frame known";
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  ASSERT_NE(bar.frameGeometry(), bar.geometry()) << "the platform draws no frame round a window";
  EXPECT_FALSE(area.contains(bar.frameGeometry()));
  EXPECT_TRUE(KeepFrameInsideWorkArea(&bar));
  EXPECT_TRUE(area.contains(bar.frameGeometry()));
  EXPECT_EQ(bar.frameGeometry().topLeft(), area.topLeft());
  EXPECT_EQ(bar.width(), 120);
}

TEST_F(WindowPlacementTest, MainWindowKeepsTheSmallerMargin) {
  // Saved too wide for the area: the main window keeps 300 twips (20
  // pixels) from the edges, where another window keeps 600.
  save({area.left + 100, area.top + 100, area.width + 3000, 3000});
  restoreWindowPlacement(&main, "Test", &main);
  EXPECT_EQ(main.pos().x(), area.left / 15 + 20);
  QWidget form;
  restoreWindowPlacement(&form, "Test", &main);
  EXPECT_EQ(form.pos().x(), area.left / 15 + 40);
}

TEST_F(WindowPlacementTest, MaximisedWindowStoresThePlaceItReturnsTo) {
  QWidget form;
  form.show();
  applyPlacement(&form, {450, 600, 3000, 1500});
  form.showMaximized();
  saveWindowPlacement(&form, "Test");
  EXPECT_EQ(saved(), (TwipsRect{450, 600, 3000, 1500}));
}

TEST_F(WindowPlacementTest, ADialogAboutToOpenIsCentredOnTheWholeScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  main.setGeometry(screen.x() + 5, screen.y() + 5, 300, 200);
  QWidget dialog(&main, Qt::Dialog);
  dialog.resize(120, 90);
  CentreFormOnScreen(&dialog, &main);
  EXPECT_EQ(dialog.pos(), QPoint(screen.x() + (screen.width() - 120) / 2, screen.y() + (screen.height() - 90) / 2));
  CentreFormOnScreen(&dialog, nullptr);  // no owner: the primary screen
  EXPECT_EQ(dialog.size(), QSize(120, 90));
  EXPECT_EQ(dialog.pos(), QPoint(screen.x() + (screen.width() - 120) / 2, screen.y() + (screen.height() - 90) / 2));
}

TEST_F(WindowPlacementTest, DockingWithoutRoomWarnsAndLeavesTheWindow) {
  QWidget form;
  form.setGeometry(50, 60, 100, 80);
  main.setGeometry(area.left / 15 + 10, area.top / 15 + 10, 200, 150);
  DockFormLeftOfMain(&main, &form, 1);
  EXPECT_EQ(form.geometry(), QRect(50, 60, 100, 80));
  const auto &shown = test::PromptRecorder::current().messages;
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].text, "Not enough space to move window as requested.\r\n\r\nMinimum required: 5,000 pixels.");
  EXPECT_EQ(shown[0].icon, mb::Exclamation);
  EXPECT_EQ(shown[0].buttons, mb::OkOnly);
}

TEST_F(WindowPlacementTest, DocksLeftFillingAndCentresOnTheHostsMainWindow) {
  QWidget form;
  form.setGeometry(50, 60, 100, 80);
  applyPlacement(&main, {area.left + 6000, area.top + 450, 3000, 2250});
  DockFormLeftOfMain(&main, &form, 1);
  EXPECT_EQ(placementOf(&form), (TwipsRect{area.left, area.top + 450, 6000, 2250}));
  EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());

  form.showMaximized();
  CentreFormOnMain(&form, 1);
  EXPECT_FALSE(form.isMaximized());
  EXPECT_EQ(placementOf(&form), (TwipsRect{area.left + 6150, area.top + 555, 2700, 2025}));
}

}  // namespace
}  // namespace vh
