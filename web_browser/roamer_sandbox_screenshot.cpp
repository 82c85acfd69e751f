// The picture of VH_Roamer's favourite-site window the documentation shows:
// two pages loaded, the second in front.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "common/testing/event_wait.h"
#include "common/testing/layout_check.h"
#include "common/testing/screenshot.h"
#include "web_browser/sandbox_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerSandboxPicture : public RoamerWindowTest {};

TEST_F(RoamerSandboxPicture, PictureOfTheFavouriteSiteWindow) {
  server.pages.insert(QStringLiteral("/archive"),
                      "<html><head><title>Town archive</title></head><body style=\"font-family:serif\">"
                      "<h1>Town archive</h1><p>Council minutes, <b>1850-1920</b>, with an index of names.</p>"
                      "</body></html>");
  server.pages.insert(QStringLiteral("/letters"),
                      "<html><head><title>Letters of the harbour master</title></head>"
                      "<body style=\"font-family:serif\"><h1>Letters of the harbour master</h1>"
                      "<p>Two hundred letters, transcribed, with the ships they name.</p></body></html>");
  const QString archive = server.url(QStringLiteral("/archive")), letters = server.url(QStringLiteral("/letters"));
  writeSettings([&](PositionalSettings &s) { s.setValue(line::YourFavourite, archive); });
  start();
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("Goto your &favourite website"));
  frmSandBox *w = frame->sandbox();
  ASSERT_NE(w, nullptr);
  w->resize(1000, 620);
  ASSERT_TRUE(vh::test::waitUntil([&] { return w->currentPage() && w->currentPage()->title() == "Town archive"; }, 20000));
  w->txtAddress->setEditText(letters);
  w->toolButton(QStringLiteral("cmdLoadAsNew"))->click();
  ASSERT_TRUE(vh::test::waitUntil(
      [&] { return w->currentPage() && w->currentPage()->title() == "Letters of the harbour master"; }, 20000));
  // The page draws some moments after its title is known.
  QTest::qWait(1500);
  vh::test::keepPicture(*w, QStringLiteral("roamer-sandbox.png"));
}

}  // namespace
}  // namespace vh::roamer::test
