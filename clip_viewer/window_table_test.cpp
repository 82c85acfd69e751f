// VH_Snipwatch's windows on the screens the suite is laid out for, with a
// clip in its boxes: each opens from its menu command, fits the work area
// and shows its controls whole.

#include <gtest/gtest.h>

#include "clip_viewer/test_snipwatch_window.h"
#include "common/testing/layout_check.h"

namespace vh::snipwatch {
namespace {

class WindowTable : public SnipwatchWindowTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  auto command = [this](const char *name) {
    return [this, name] { test::runCommand(window.get(), QLatin1String(name)); };
  };
  start();
  copyText(QStringLiteral("A clip of text, copied from another program."));
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, window.get()},
      {QStringLiteral("settings"), command("mnuSettings")},
      {QStringLiteral("view and paste"), command("mnuClipStyles")},
      {QStringLiteral("clipboard contents"), command("mnuShowAllTypes")},
      {QStringLiteral("new text"), command("mnuNewTextFile")},
  }));
}

}  // namespace
}  // namespace vh::snipwatch
