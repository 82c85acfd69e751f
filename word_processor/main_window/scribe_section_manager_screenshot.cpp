// The picture of the section manager over a text with three chapters, its
// section pane shown below the grid.

#include <QApplication>

#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/section_manager_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeSectionManagerPicture : public ScribeTest {
 protected:
  void TearDown() override {
    if (frmReorderSections *w = frmReorderSections::instance()) delete w;
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeSectionManagerPicture, TheSectionManagerWithItsPane) {
  start(writeFile(QStringLiteral("harbour.txt"), "x"));
  main->resize(1280, 720);
  main->show();
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(line::TocMarkerSelection, 1);
  G().settings.set(602, 2);
  const QString S = QStringLiteral("\u00A7");
  active()->TXTextControl1->setText(
      S + "1 The harbour\r\nThe boats came in at dawn.\r\nNets were mended on the quay.\r\n" + S +
      "2 The quay\r\nThe lamps were lit one by one.\r\n" + S + "3 The lamps\r\nOne by one, from the east.\r\n" + S +
      "2 The market\r\nThe market opened at noon.\r\n" + S + "1 The town\r\nThe town woke late.\r\n" + S +
      "2 The square\r\nPigeons and a fountain.\r\n" + S + "1 The road out\r\nThe road ran to the hills.");
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  frmReorderSections *w = frmReorderSections::instance();
  ASSERT_NE(w, nullptr);
  w->resize(900, 560);
  w->iGrid1->setCellCheckState(2, 1, 1);
  w->iGrid1->setCellCheckState(4, 1, 1);
  G().settings.set(626, 1);
  G().settings.set(1189, 4);
  w->ToggleSectionPane();
  w->iGrid1->setCurRow(2);
  w->ShowRowSection();
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-section-manager.png"));
}

}  // namespace
}  // namespace vh::scribe
