// The pictures of the word processor's paragraph sort window, its
// coloured-text finder with the finds of a text and the PDF preview with
// its text note.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/screenshot.h"
#include "word_processor/editing_aids/coloured_text_finder.h"
#include "word_processor/editing_aids/sort_windows.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeSortPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmWhichSort::setRunner({});
    frmSortParagraph::setRunner({});
    frmFindColouredText::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeSortPicture, TheParagraphWindowAndTheColouredTextFinder) {
  start(writeFile(QStringLiteral("harbour.rtf"),
                  "{\\rtf1\\ansi{\\colortbl;\\red200\\green0\\blue0;}"
                  "Nets were mended on the {\\cf1 quay}.\\par "
                  "{\\b The boats came in at dawn.}\\par "
                  "The lamps were lit {\\cf1 one by one}.\\par "
                  "Gulls circled over the {\\cf1 market}.\\par}"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->click();
    w.optAscending->click();
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-sort-chooser.png"));
    w.cmdOK->click();
  });
  frmSortParagraph::setRunner([](frmSortParagraph &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-paragraph-sort.png"));
    w.ParagraphSortResult = 0;
    w.cmdCopyClipExit->click();
  });
  main->runCommand(QStringLiteral("mnuFormat_SortSelection"));
  t->setSelStart(0);
  t->setSelLength(0);
  frmFindColouredText::setRunner([](frmFindColouredText &w) {
    w.optFore->click();
    w.txtColourFore->setText(QString::number(200));
    w.txtColourBack->setText(QStringLiteral("-1"));
    w.cmdYes->click();
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdGetText->click();
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-coloured-text.png"));
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  active()->runAny(QStringLiteral("ShowFindColouredText"));
}

TEST_F(ScribeSortPicture, ThePdfPreviewWithItsTextNote) {
  start(writeFile(QStringLiteral("harbour.txt"), "The boats came in at dawn.\r\nNets were mended on the quay.\r\n"));
  G().settings.set(1211, QString());
  G().settings.set(1210, QStringLiteral("False"));
  main->resize(1280, 720);
  main->show();
  main->runCommand(QStringLiteral("mnuView_PDF_Preview"));
  frm_Folio_Lens *lens = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("frm_Folio_Lens") && w->isVisible()) lens = static_cast<frm_Folio_Lens *>(w);
  ASSERT_TRUE(lens);
  lens->resize(1100, 640);
  lens->findChild<QAction *>(QStringLiteral("mnuTextNote"))->trigger();
  lens->TextNote->setText(QStringLiteral("Page 1; PDF text: \r\n\r\n\"The boats came in at dawn.\"\r\n\r\nCompare the harbour log."));
  QApplication::processEvents();
  vh::test::keepPicture(*lens, QStringLiteral("vh_scribe-pdf-note.png"));
  lens->TextNote->document()->setModified(false);
  lens->close();
}

}  // namespace
}  // namespace vh::scribe
