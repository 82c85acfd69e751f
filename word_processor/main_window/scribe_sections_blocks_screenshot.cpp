// The pictures of the sections in a text and of the text blocks collected
// between their markers.

#include <QApplication>
#include <QListWidget>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/sections_in_text_window.h"
#include "word_processor/structure/text_blocks_collect_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeSectionsBlocksPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmTextSections::setRunner({});
    if (frmSections *w = frmSections::instance()) delete w;
    ScribeTest::TearDown();
  }
  TextControl *open(const QByteArray &text) {
    start(writeFile(QStringLiteral("harbour.txt"), text));
    main->resize(1280, 720);
    main->show();
    return active()->TXTextControl1;
  }
};

TEST_F(ScribeSectionsBlocksPicture, TheSectionsInAText) {
  TextControl *t = open("The harbour\r\nThe boats came in at dawn and the nets were mended on the quay.\r\n"
                        "The quay\r\nThe lamps were lit one by one along the water.\r\n"
                        "The town\r\nThe town woke late and the square filled slowly.\r\n");
  for (const char *heading : {"The town", "The quay"}) t->sectionBreakInsert(int(t->text().indexOf(QLatin1String(heading))), 512);
  t->setSelStart(0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_ShowDivisions")));
  frmSections *w = frmSections::instance();
  ASSERT_NE(w, nullptr);
  w->resize(720, 360);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-sections-in-text.png"));
}

TEST_F(ScribeSectionsBlocksPicture, TheTextBlocksCollected) {
  TextControl *t = open("Dear Ada,\r\n[[\r\nThe boats came in at dawn.\r\n]]\r\nthe nets were mended.\r\n"
                        "[[\r\nThe lamps were lit one by one along the water.\r\n]]\r\nYours, Ben");
  G().settings.set(textblocksline::Begin, QStringLiteral("[["));
  G().settings.set(textblocksline::End, QStringLiteral("]]"));
  t->setSelStart(0);
  frmTextSections::setRunner([](frmTextSections &w) {
    w.resize(820, 420);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-text-blocks.png"));
    w.Altered = false;
    w.reject();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TextSections")));
}

}  // namespace
}  // namespace vh::scribe
