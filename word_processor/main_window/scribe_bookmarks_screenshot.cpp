// The pictures of the word processor's bookmarks window on a text with a
// few named targets, and of its hyperlinks dialog in link mode.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/screenshot.h"
#include "word_processor/annotations/bookmarks_hyperlink_dialog.h"
#include "word_processor/annotations/bookmarks_word_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeBookmarksPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTXHyperlink::setRunner({});
    if (frmWordBookmarks *w = frmWordBookmarks::current()) {
      w->nameAltered = false;
      w->close();
    }
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeBookmarksPicture, TheBookmarksWindowAndTheHyperlinksDialog) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "The boats came in at dawn.\r\nNets were mended on the quay.\r\nThe lamps were lit one by one.\r\n"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  t->targetInsert(QStringLiteral("dawn"), 21);
  t->targetInsert(QStringLiteral("quay"), 50);
  t->targetInsert(QStringLiteral("Lamps lit"), 58);
  t->setSelStart(4);
  t->setSelLength(5);
  QTest::keyClick(t->editor(), Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
  if (frmWordBookmarks *w = frmWordBookmarks::current()) {
    QApplication::processEvents();
    vh::test::keepPicture(*w, QStringLiteral("vh_scribe-bookmarks.png"));
    w->close();
  }
  t->setSelStart(t->textLength());
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  frmTXHyperlink::setRunner([](frmTXHyperlink &d) {
    d.txtLinkedText->setText(QStringLiteral("see the quay"));
    d.lstTargets->setCurrentRow(1);
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("vh_scribe-hyperlinks.png"));
    d.reject();
  });
  main->action(QStringLiteral("mnuInsert_TXHyperlink"))->trigger();
}

}  // namespace
}  // namespace vh::scribe
