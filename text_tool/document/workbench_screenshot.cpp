// The pictures of VH_Workbench's structure tree and marker window that the
// documentation shows.

#include <QApplication>
#include <QTreeWidget>

#include "common/testing/screenshot.h"
#include "text_tool/document/structure_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/document/toc_marker_window.h"

namespace vh::workbench::test {
namespace {

class WorkbenchPictures : public WorkbenchTest {};

TEST_F(WorkbenchPictures, StructureTree) {
  start();
  openEach({writeFile("Harbour report.txt",
                      "\xA7" "1Harbour report\r\n\xA7" "2The boats\r\n\xA7" "3Fishing boats\r\n\xA7" "3Ferries\r\n"
                      "\xA7" "2The quays\r\n\xA7" "1Weather\r\n\xA7" "2Winds\r\n\xA7" "2Tides\r\n")});
  ASSERT_TRUE(trigger("mnuView_ToCTree"));
  frmDocStruct *w = frmDocStruct::current();
  ASSERT_NE(w, nullptr);
  w->OpenUpOneLevel();
  w->OpenUpOneLevel();
  w->resize(420, 460);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("workbench-structure-tree.png"));
  delete w;
}

TEST_F(WorkbenchPictures, TocMarkerWindow) {
  start();
  openEach({writeFile("a.txt", "Heading")});
  frmEnterToC::setRunner([](frmEnterToC &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-toc-marker.png"));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuView_EnterToCMarker"));
  frmEnterToC::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::workbench::test
