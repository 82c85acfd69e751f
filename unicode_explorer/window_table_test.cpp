// GlyphAtlas's window on the screens the suite is laid out for, showing a
// folder of names in several scripts: it fits the work area and shows its
// controls whole.

#include <gtest/gtest.h>

#include <QDir>

#include "common/core/host.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "unicode_explorer/glyphatlas_window.h"

namespace vh::glyphatlas {
namespace {

class WindowTable : public test::ProgramFolderTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  const QString root = path(QStringLiteral("texts"));
  QDir().mkpath(root + QStringLiteral("/Жизнь"));
  writeFile(QStringLiteral("texts/Αλφάβητο.txt"), "x");
  writeFile(QStringLiteral("texts/a rather long name of a text file in the folder.txt"), "x");
  Host host;
  Host::install(&host);
  frmMain main;
  host.setMainWindow(&main);
  main.startUp(root);
  main.show();
  EXPECT_TRUE(test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, &main},
  }));
  host.setMainWindow(nullptr);
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::glyphatlas
