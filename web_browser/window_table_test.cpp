// VH_Roamer's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/testing/layout_check.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class WindowTable : public RoamerWindowTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeSettings([this](PositionalSettings &s) { s.setValue(line::YourFavourite, server.url(QStringLiteral("/b"))); });
  start();
  auto menu = [this](const char *caption) {
    return [this, caption] { vh::test::runCaptionedCommand(frame.get(), QLatin1String(caption)); };
  };
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, frame.get()},
      {QStringLiteral("program window size"), menu("Program window si&ze")},
      {QStringLiteral("history"), menu("Consult &history list")},
      {QStringLiteral("bookmarks"), menu("&List of bookmarks")},
      {QStringLiteral("website list"), menu("Show list of &websites")},
      {QStringLiteral("file chooser"), menu("&Open HTML file(s)")},
      {QStringLiteral("drop down list editor"), menu("Edit &drop down list")},
      {QStringLiteral("text editor"), menu("Text &editor")},
      {QStringLiteral("loaded tabs"), menu("&List of loaded pages")},
      {QStringLiteral("settings"), menu("&Settings")},
      {QStringLiteral("favourite site window"), menu("Goto your &favourite website")},
      {QStringLiteral("screen capture"),
       [this] {
         frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
         vh::test::runCaptionedCommand(frame.get(), QStringLiteral("&Capture screen"));
       }},
  }));
}

// A settings file that is gone, or whose lines are all empty, leaves no
// colour unreadable on the bars and buttons.
TEST_F(WindowTable, TheMainWindowReadsWithoutItsSettingsFileAndWithAnEmptyOne) {
  start();
  EXPECT_TRUE(vh::test::windowsShowWhole({{QStringLiteral("main window without a settings file"), {}, false, frame.get()}}));
  frame->IsRedundantCopy = true;
  frame = std::make_unique<frmMDIParent>(folder());
  writeFile(QStringLiteral("VH_Roamer.ini"), QByteArray(200, '\n'));
  start();
  EXPECT_TRUE(vh::test::windowsShowWhole({{QStringLiteral("main window with empty settings"), {}, false, frame.get()}}));
}

}  // namespace
}  // namespace vh::roamer::test
