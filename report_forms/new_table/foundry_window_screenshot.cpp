// The picture of VH_Foundry the documentation shows: a small structure of
// five fields, the sixth row ending it.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "report_forms/new_table/test_foundry.h"

namespace vh::foundry {
namespace {

TEST_F(FoundryTest, PictureOfTheWindowWithAStructure) {
  frmFoundry &w = start();
  const QList<FieldRow> rows = {{"SPECIES", "C", "40", "0"},
                                {"SEEN", "D", "8", "0"},
                                {"COUNT", "N", "6", "0"},
                                {"RINGED", "L", "1", "0"},
                                {"NOTES", "M", "10", "0"}};
  for (int i = 0; i < rows.size(); ++i) w.setRow(i, rows[i]);
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(2));
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("foundry-main-window.png"));
}

}  // namespace
}  // namespace vh::foundry
