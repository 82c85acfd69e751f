// The pictures of the text-to-table window with a table made from tabbed
// lines and of the table grid editor on a table of the text.

#include <QApplication>
#include <QPushButton>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/tables/lines_into_table_window.h"
#include "word_processor/tables/table_grid_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeTextTablesPicture : public ScribeTest {
 protected:
  void TearDown() override {
    if (frmLinesIntoTable *w = frmLinesIntoTable::instance()) {
      vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
      w->close();
      QApplication::processEvents();
    }
    frmTextToListview::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeTextTablesPicture, TheTextToTableWindowAndTheGridEditor) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "Boat\tCatch\tWeight\r\nMarta\tcod\t120 kg\r\nSelma\therring\t85 kg\r\nIda\tplaice\t40 kg\r\n"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  t->selectAll();
  main->runCommand(QStringLiteral("mnuFormat_SelTextToTable"));
  frmLinesIntoTable *w = frmLinesIntoTable::instance();
  ASSERT_TRUE(w);
  w->resize(1100, 600);
  w->mnuProceed->trigger();
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-text-to-table-settings.png"));
  w->cmdCloseSettings->click();
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-text-to-table.png"));
  // The grid editor on the new table of the output pane.
  TextControl *out = w->TXTextControl1;
  const int id = w->newestTable();
  out->setSelStart(out->tableCellStart(id, 1, 1) - 1);
  frmTextToListview::setRunner([](frmTextToListview &g) {
    g.show();
    QApplication::processEvents();
    vh::test::keepPicture(g, QStringLiteral("vh_scribe-table-grid.png"));
    g.hide();
  });
  frmTextToListview::showModal(out, id, w);
}

}  // namespace
}  // namespace vh::scribe
