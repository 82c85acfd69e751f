// The pictures of the word processor's text statistics after a count and
// of the structure window with its text pane.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/statistics_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeStatisticsPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmStatistics::setRunner({});
    frmDocStruct::setRunner({});
    structureState() = StructureState();
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeStatisticsPicture, TheStatisticsAndTheStructurePane) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "\xa7" "1 The harbour\r\nNets were mended on the quay. The boats came in at dawn.\r\n"
                  "\xa7" "2 The market\r\nThe lamps were lit one by one. Gulls circled over the market.\r\n"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  G().settings.set(90, QStringLiteral("."));
  main->resize(1280, 720);
  main->show();
  frmStatistics::setRunner([](frmStatistics &w) {
    w.chkCalcUniqueWords->setChecked(true);
    w.show();
    w.cmdCalcWhoelText->click();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-text-statistics.png"));
  });
  main->runCommand(QStringLiteral("mnuStr_WordStatistics"));
  frmDocStruct::setRunner([](frmDocStruct &w) {
    w.resize(520, 600);
    w.show();
    w.findChild<QAction *>(QStringLiteral("mnuViewTextInBox"))->trigger();
    w.treeEntries->setCurrentItem(w.node(2));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-structure-text-pane.png"));
    w.close();
  });
  main->runCommand(QStringLiteral("mnuMerge_GenStruct"));
}

}  // namespace
}  // namespace vh::scribe
