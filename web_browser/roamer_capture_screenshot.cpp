// The picture of VH_Roamer's screen capture window the documentation shows:
// a page pictured from the main window's "&Capture screen".

#include <QApplication>

#include "common/testing/layout_check.h"
#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/capture_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerCapturePicture : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frmCaptureScreen::setRunner({});
    RoamerWindowTest::TearDown();
  }
};

TEST_F(RoamerCapturePicture, PictureOfACapturedPage) {
  server.pages.insert(QStringLiteral("/harbour"),
                      "<html><head><title>Harbour records</title></head><body style=\"font-family:serif\">"
                      "<h1>Harbour records 1900-1910</h1><p>Ships entered, with their <b>cargo</b> and "
                      "<i>port of origin</i>.</p><ul><li>1901: 212 ships</li><li>1902: 230 ships</li></ul>"
                      "</body></html>");
  writeSettings();
  start();
  const QString address = server.url(QStringLiteral("/harbour"));
  ASSERT_TRUE(waitLoaded(frame->OpenAddressInNewTab(address), address, "Harbour records"));
  frmCaptureScreen::setRunner([](frmCaptureScreen &w) {
    w.resize(900, 560);
    w.show();
    w.setSelection(QRect(8, 8, 420, 60));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("roamer-capture.png"));
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("&Capture screen"));
}

}  // namespace
}  // namespace vh::roamer::test
