// The pictures of the output options before printing, the PDF password
// question and the marker numbering window.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/editing_aids/numbering_window.h"
#include "word_processor/lists_and_settings/output_options.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeOutputPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmPrintExport::setRunner({});
    frmPDFOptions::setRunner({});
    frmNumbering::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeOutputPicture, TheOutputOptionsThePdfPasswordAndTheNumbering) {
  start(writeFile(QStringLiteral("harbour notes.2024.rtf"),
                  "{\\rtf1\\ansi See T ?? for the tides.\\par The nets, T ??.\\par}"));
  main->resize(1280, 720);
  main->show();
  frmPrintExport::setRunner([](frmPrintExport &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-output-options.png"));
    w.cmdCancel->click();
  });
  main->runCommand(QStringLiteral("mnuFile_Print"));
  frmPDFOptions::setRunner([](frmPDFOptions &w) {
    w.chkUserPassword->click();
    w.txtUserPassword->setText(QStringLiteral("tides"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-pdf-settings.png"));
    w.cmdCancel->click();
  });
  main->forward(QStringLiteral("mnuExportToPDF_Clack"));
  frmNumbering::setRunner([](frmNumbering &w) {
    w.txtMarker->setText(QStringLiteral("T ??"));
    w.txtTextClip->setText(QStringLiteral("Table #"));
    w.txtDelimLeft->setText(QStringLiteral("["));
    w.txtDelimRight->setText(QStringLiteral("]"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-marker-numbering.png"));
    w.cmdExit->click();
  });
  main->runCommand(QStringLiteral("mnuEdit_Numbering"));
}

}  // namespace
}  // namespace vh::scribe
