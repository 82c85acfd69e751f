// PixelGlance's windows on the screens the suite is laid out for, with a
// picture shown: each opens from its menu command, fits the work area and
// shows its controls whole.

#include <gtest/gtest.h>

#include "common/testing/layout_check.h"
#include "media_viewers/image_viewer/test_viewer_fixture.h"

namespace vh::pixelglance::test {
namespace {

class WindowTable : public ViewerTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  const QString shown = picture(QStringLiteral("harbour.png"), 900, 600);
  auto command = [this](const char *name) { return [this, name] { EXPECT_TRUE(trigger(name)) << name; }; };
  window = std::make_unique<frmViewImage>();
  host->setMainWindow(window.get());
  window->startUp(shown);
  window->show();
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, window.get()},
      {QStringLiteral("file chooser"), command("mnuOpen")},
      {QStringLiteral("picture information"), command("mnuInfo")},
      {QStringLiteral("settings"), command("mnuSettings")},
      {QStringLiteral("program window size"), command("mnuWindowSize")},
      {QStringLiteral("image list"), command("mnuImageList"), false, window.get()},
      {QStringLiteral("your editor"), command("mnuYourEditor")},
  }));
}

}  // namespace
}  // namespace vh::pixelglance::test
