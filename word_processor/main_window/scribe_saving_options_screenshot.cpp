// The pictures of the word processor's "More saving options" and its quick
// find window with its history.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "word_processor/editing_aids/alt_macro_window.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/lists_and_settings/quick_copy_window.h"
#include "word_processor/lists_and_settings/saving_options_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeSavingOptionsPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindString::setRunner({});
    frmCopyOntheFly::setRunner({});
    frmAltMacro::setRunner({});
    altMacroState() = AltMacroState();
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeSavingOptionsPicture, SavingOptionsAndFindHistory) {
  start(writeFile(QStringLiteral("harbour.txt"), "The boats came in at dawn.\r\nNets were mended on the quay.\r\n"));
  writeFile(QLatin1String(kFindStringsFileName), "boats\nquay\nlamps\n");
  main->resize(1280, 720);
  main->show();
  frmSavingOptions::setRunner([](frmSavingOptions &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-saving-options.png"));
  });
  main->runCommand(QStringLiteral("mnuSavingOptions"));
  frmFindString::setRunner([](frmFindString &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-find-history.png"));
    w.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
  frmCopyOntheFly::setRunner([](frmCopyOntheFly &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-quick-copy.png"));
  });
  main->runCommand(QStringLiteral("mnuFile_QuickCopy"));
  G().settings.set(324, writeFile(QStringLiteral("macros.lst"), "<B>Dear</B> friend,\r\nWith best wishes<NL>Ann\r\nThe harbour\r\n"));
  frmAltMacro::setRunner([](frmAltMacro &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-alt-macros.png"));
  });
  main->runCommand(QStringLiteral("mnuInsert_AltMacro"));
}

}  // namespace
}  // namespace vh::scribe
