// The picture of the text array beside a text, as Alt+F5 opens it.

#include <QApplication>
#include <QListWidget>

#include "common/format_dialogs/text_array_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeTextArrayPicture : public ScribeTest {
 protected:
  void TearDown() override {
    if (frmListBox *w = frmListBox::modelessWindow()) delete w;
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeTextArrayPicture, TheTextArrayBesideTheText) {
  writeFile(QStringLiteral("phrases.tar"),
            "; phrases for letters\r\nDear Ada,\r\nWith kind regards,\r\nThe boats came in at dawn.\r\n"
            "Harbour Street 12\r\n1.5\r\n2.25\r\n");
  start(writeFile(QStringLiteral("harbour.txt"), "The nets were mended on the quay.\r\n"));
  G().settings.set(line::TextArrayFile, path(QStringLiteral("phrases.tar")));
  main->resize(1280, 720);
  main->show();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMacro_TxtArr")));
  frmListBox *w = frmListBox::modelessWindow();
  ASSERT_NE(w, nullptr);
  w->lstItems->item(4)->setSelected(true);
  w->lstItems->item(5)->setSelected(true);
  w->CalcSum();
  w->resize(560, 420);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-text-array.png"));
}

}  // namespace
}  // namespace vh::scribe
