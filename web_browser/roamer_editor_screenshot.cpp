// The picture of VH_Roamer's rich-text editor the documentation shows: a
// page's source opened from the main window's "View source".

#include <QApplication>

#include "common/testing/layout_check.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/secondary_text_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerEditorPicture : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    RoamerWindowTest::TearDown();
  }
};

TEST_F(RoamerEditorPicture, PictureOfAPagesSource) {
  server.pages.insert(QStringLiteral("/harbour"),
                      "<html><head><title>Harbour records</title></head><body>"
                      "<h1>Harbour records 1900-1910</h1>\n<p>Ships entered, with their <b>cargo</b> and "
                      "<i>port of origin</i>.</p>\n<ul><li>1901: 212 ships</li>\n<li>1902: 230 ships</li></ul>"
                      "</body></html>");
  writeSettings();
  start();
  const QString address = server.url(QStringLiteral("/harbour"));
  ASSERT_TRUE(waitLoaded(frame->OpenAddressInNewTab(address), address, "Harbour records"));
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
    w.resize(900, 560);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("roamer-editor.png"));
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("&View source"));
}

}  // namespace
}  // namespace vh::roamer::test
