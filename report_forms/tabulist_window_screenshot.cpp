// The picture of VH_Tabulist the documentation shows: the sample table's
// report form with a field's values listed.

#include <QApplication>
#include <QFile>

#include "common/testing/screenshot.h"
#include "report_forms/test_tabulist.h"

namespace vh::tabulist {
namespace {

TEST_F(TabulistTest, PictureOfTheWindowOnTheSample) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/report_forms/sample/Birds.dbr"), path("Birds.dbr"));
  writeSettings(sample(), path("Birds.dbr"));
  frmTabulist &w = start();
  w.resize(1100, 820);
  w.lstFieldValues->setCurrentRow(1);
  QApplication::processEvents();
  vh::test::keepPicture(w, QStringLiteral("tabulist-main-window.png"));
}

}  // namespace
}  // namespace vh::tabulist
