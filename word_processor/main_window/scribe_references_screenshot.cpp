// The pictures of the word processor's reference check after all checks in
// one go and of the word list of a whole text after a build.

#include <QApplication>
#include <QPushButton>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/screenshot.h"
#include "word_processor/core/short_text_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/reference_check_window.h"
#include "word_processor/structure/total_word_list_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeReferencesPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmTotalWordList::setRunner({});
    frmVeryShortText::setRunner({});
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *c = qobject_cast<frmCollectRefs *>(w)) {
        vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
        c->close();
      }
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeReferencesPicture, TheReferenceCheckAndTheWordList) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "The harbour grew as trade grew (Alder 2003), and the quays were rebuilt twice "
                  "(Birch and Cedar, 2004a: 12). Fishing declined later (Elm 1999; Alder 2003).\r\n"
                  "References\r\n"
                  "Alder, J. 2003. Harbours of the North. London.\r\n"
                  "Birch, K. and L. Cedar. 2004a. Quays and Towns. Leeds.\r\n"
                  "Dogwood, M. 2001. The Fishing Fleet. York.\r\n"));
  G().settings.set(1165, QStringLiteral("References"));
  G().settings.set(1158, 3);
  G().settings.set(88, QStringLiteral("'\",.;:()"));
  main->resize(1280, 720);
  main->show();
  main->runCommand(QStringLiteral("mnuMisc_CollectRefs"));
  frmCollectRefs *w = nullptr;
  for (QWidget *top : QApplication::topLevelWidgets())
    if (auto *c = qobject_cast<frmCollectRefs *>(top)) w = c;
  ASSERT_NE(w, nullptr);
  w->resize(1000, 640);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  w->mnuAllChecks_Click();
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-reference-check.png"));

  frmTotalWordList::setRunner([](frmTotalWordList &l) {
    l.show();
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    l.cmdBegin->click();
    QApplication::processEvents();
    vh::test::keepPicture(l, QStringLiteral("vh_scribe-total-word-list.png"));
  });
  main->runCommand(QStringLiteral("mnuStr_TotalWordList"));
}

}  // namespace
}  // namespace vh::scribe
