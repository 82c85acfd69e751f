// The pictures of the word processor's reference check after all checks in
// one go, of the word list of a whole text after a build and of the
// reference manager after locating the citations of its text box.

#include <QApplication>
#include <QPushButton>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/screenshot.h"
#include "word_processor/core/short_text_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/reference_check_window.h"
#include "word_processor/structure/reference_manager_window.h"
#include "word_processor/structure/total_word_list_window.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeReferencesPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmTotalWordList::setRunner({});
    frmVeryShortText::setRunner({});
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (auto *c = qobject_cast<frmCollectRefs *>(w)) {
        vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
        c->close();
      }
      if (auto *m = qobject_cast<frmManageReferences *>(w)) {
        m->Altered = false;
        vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
        m->close();
      }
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

TEST_F(ScribeReferencesPicture, TheReferenceManager) {
  start(writeFile(QStringLiteral("references.rtf"),
                  "{\\rtf1\\ansi Alder, J. 2003. {\\i Harbours of the North}. London.\\par "
                  "Birch, K. and L. Cedar. 2004a. {\\i Quays and Towns}. Leeds.\\par "
                  "Dogwood, M. 2001. {\\i The Fishing Fleet}. York.\\par "
                  "Hazel, M. ed. 1999. {\\i Trees of the Coast}. Hull.\\par}"));
  main->resize(1280, 720);
  main->show();
  TextControl *doc = active()->TXTextControl1;
  doc->setSelStart(0);
  doc->setSelLength(-1);
  G().settings.set(1162, 1);
  main->runCommand(QStringLiteral("mnuMisc_ManageRefs"));
  frmManageReferences *w = frmManageReferences::instance();
  ASSERT_NE(w, nullptr);
  w->resize(1000, 640);
  w->ReadReferencesFromSelection();
  w->rtfList->setText(QStringLiteral("Alder 2003\r\nDogwood 2001\r\nElm 1999"));
  vh::test::PromptRecorder::current().queueAnswer(mb::No);
  vh::test::PromptRecorder::current().queueAnswer(mb::No);
  w->mnuLocate_Click();
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-reference-manager.png"));
}

}  // namespace
}  // namespace vh::scribe
