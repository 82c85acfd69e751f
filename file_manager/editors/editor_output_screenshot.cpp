// The pictures of VH_Shelver's editor output the documentation shows: the
// output options over a letter, and the question before the export to a
// word processor.

#include <QApplication>
#include <QPushButton>

#include "common/testing/screenshot.h"
#include "common/text_windows/output_options.h"
#include "common/text_windows/word_export.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class EditorOutputPictures : public EditorFixture {
 protected:
  void TearDown() override {
    frmPrintExport::setRunner({});
    frmExportToWord::setRunner({});
    EditorFixture::TearDown();
  }
};

TEST_F(EditorOutputPictures, TheOutputOptionsAndTheWordProcessorExport) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.resize(1000, 640);
    QApplication::processEvents();
    frmPrintExport::setRunner([](frmPrintExport &o) {
      o.show();
      QApplication::processEvents();
      vh::test::keepPicture(o, QStringLiteral("shelver-output-options.png"));
      o.cmdCancel->click();
    });
    w.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    frmExportToWord::setRunner([](frmExportToWord &d) {
      d.show();
      QApplication::processEvents();
      vh::test::keepPicture(d, QStringLiteral("shelver-export-to-word.png"));
      d.cmdCancel->click();
    });
    w.findChild<QAction *>(QStringLiteral("Export text to &Word    ( Ctrl-Alt-W )"))->trigger();
  });
}

}  // namespace
}  // namespace vh::shelver
