// The pictures of the word processor's outline beside a text with
// headings, its style-sheet window, its spell check with its statistics
// its choice of comment tools and its structure chooser.

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/annotations/comment_choice_window.h"
#include "word_processor/editing_aids/style_sheets_window.h"
#include "word_processor/main_window/structure_chooser.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/spell_check_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeHeadingsPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmStyleSheets::setRunner({});
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmCommentChoice::setRunner({});
    frmSpellCheckStats::setRunner({});
    frmStructureOpSelect::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeHeadingsPicture, TheOutlineTheStyleSheetAndTheSpellCheck) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "\xA7" "1The harbour\r\nThe boats came in at dawn.\r\n\xA7" "2Morning\r\nNets were mended on the quay.\r\n"
                  "\xA7" "2Evening\r\nThe lamps were lit one by one.\r\n\xA7" "1The town\r\nThe market opned at noon.\r\n"));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  main->resize(1280, 720);
  main->show();
  main->runCommand(QStringLiteral("mnuMerge_Outline"));
  // One level more, as ">" shows it.
  if (active()->cmdArrowRight) active()->cmdArrowRight->click();
  QApplication::processEvents();
  vh::test::keepPicture(*main, QStringLiteral("vh_scribe-outline.png"));
  const QString sheet = writeFile(QStringLiteral("book.sty"),
                                  "Georgia\r\n20\r\n1\r\n0\r\nGeorgia\r\n16\r\n1\r\n0\r\nGeorgia\r\n14\r\n1\r\n1\r\n"
                                  "Georgia\r\n12\r\n0\r\n1\r\nLiberation Serif\r\n12\r\n0\r\n0\r\nSymbol\r\n12\r\n0\r\n0\r\n"
                                  "2\r\n1\r\n Single line spacing\r\n Justify text\r\n 1 cm\r\n");
  G().settings.set(line::StyleSheetFile, sheet);
  frmStyleSheets::setRunner([](frmStyleSheets &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-style-sheet.png"));
  });
  main->runCommand(QStringLiteral("mnuFormat_Stylesheet"));
  active()->TXTextControl1->setSelStart(0);
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) { w.cmdStart->click(); });
  frmSpellCheck::setRunner([](frmSpellCheck &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-spell-check.png"));
  });
  frmSpellCheckStats::setRunner([](frmSpellCheckStats &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-spell-check-statistics.png"));
  });
  main->runCommand(QStringLiteral("mnuSpellChecker"));
  frmCommentChoice::setRunner([](frmCommentChoice &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-comment-choice.png"));
  });
  main->runCommand(QStringLiteral("mnuView_CommentFile"));
  G().settings.set(1066, 1);
  frmStructureOpSelect::setRunner([](frmStructureOpSelect &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-structure-chooser.png"));
  });
  main->runCommand(QStringLiteral("mnuMerge_GenStruct"));
}

}  // namespace
}  // namespace vh::scribe
