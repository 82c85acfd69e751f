// The pictures of the words of each section, the word counts so far, and
// the section manager's side text box holding two sections.

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/section_manager_window.h"
#include "word_processor/structure/sections_words_window.h"
#include "word_processor/structure/words_so_far_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

const QString kPictureMarker = QStringLiteral("\u00A7");

QString harbourText() {
  const QString S = kPictureMarker;
  return S + "1 The harbour\r\nThe boats came in at dawn and the nets were mended on the quay.\r\n" + S +
         "2 The quay\r\nThe lamps were lit one by one along the water.\r\n" + S +
         "3 The lamps\r\nOne by one, from the east, until the whole front shone.\r\n" + S +
         "2 The market\r\nThe market opened at noon with fish, bread and rope.\r\n" + S +
         "1 The town\r\nThe town woke late and the square filled slowly.\r\n" + S +
         "1 The road out\r\nThe road ran to the hills past the mill and the old bridge.";
}

class ScribeWordCountsPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmWordsSoFar::setRunner({});
    if (frmSectionsWords *w = frmSectionsWords::instance()) delete w;
    if (frmReorderSections *w = frmReorderSections::instance()) {
      w->TextBox->setText(QString());
      delete w;
    }
    ScribeTest::TearDown();
  }
  void open() {
    start(writeFile(QStringLiteral("harbour.txt"), "x"));
    main->resize(1280, 720);
    main->show();
    G().settings.set(line::TocMarker, kPictureMarker);
    G().settings.set(199, 250);
    active()->TXTextControl1->setText(harbourText());
  }
};

TEST_F(ScribeWordCountsPicture, TheWordsOfEachSection) {
  open();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_SectionsWords")));
  frmSectionsWords *w = frmSectionsWords::instance();
  ASSERT_NE(w, nullptr);
  w->resize(820, 420);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-words-per-section.png"));
}

TEST_F(ScribeWordCountsPicture, TheWordCountsSoFar) {
  open();
  active()->TXTextControl1->setSelStart(120);
  frmWordsSoFar::setRunner([](frmWordsSoFar &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-word-counts.png"));
  });
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
}

TEST_F(ScribeWordCountsPicture, TheSideTextBox) {
  open();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ReorderSections")));
  frmReorderSections *w = frmReorderSections::instance();
  ASSERT_NE(w, nullptr);
  w->resize(900, 560);
  w->iGrid1->setCellCheckState(2, 1, 1);
  w->iGrid1->setCellCheckState(5, 1, 1);
  w->SectionsToTextBox(0);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-section-text-box.png"));
}

}  // namespace
}  // namespace vh::scribe
