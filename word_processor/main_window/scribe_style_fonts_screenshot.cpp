// The pictures of the word processor's favourite-font window and its
// custom-font symbol palette.

#include <QApplication>
#include <QListWidget>

#include "common/testing/screenshot.h"
#include "word_processor/editing_aids/custom_font_palette.h"
#include "word_processor/editing_aids/force_font_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeStyleFontsPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmForceFont::setRunner({});
    frmForceFont::forgetCachedList();
    if (frmCustFont *p = frmCustFont::current()) delete p;
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeStyleFontsPicture, TheFavouriteFontsAndTheSymbolPalette) {
  start(writeFile(QStringLiteral("harbour.txt"), "The boats came in at dawn."));
  main->resize(1280, 720);
  main->show();
  G().settings.set(938, writeFile(QStringLiteral("fonts.lst"), "DejaVu Sans\r\nDejaVu Serif\r\nLiberation Mono\r\n"));
  frmForceFont::setRunner([](frmForceFont &w) {
    w.lstName->setCurrentRow(2);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-favourite-fonts.png"));
  });
  ASSERT_TRUE(active()->run(QStringLiteral("ShowForceFont")));
  G().settings.set(97, QStringLiteral("DejaVu Sans"));
  G().settings.set(325, 14);
  G().settings.set(242, writeFile(QStringLiteral("symbols.lst"),
                                  ";; Phonetic symbols\r\n\xe6\r\n\xf0\r\n\xf8\r\n\xfe\r\n\xdf\r\n\xe9\r\n\xe8\r\n\xea\r\n"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CustFont")));
  frmCustFont *p = frmCustFont::current();
  ASSERT_TRUE(p);
  p->lstPhon->setCurrentRow(1);
  QApplication::processEvents();
  vh::test::keepPicture(*p, QStringLiteral("vh_scribe-symbol-palette.png"));
}

}  // namespace
}  // namespace vh::scribe
