// The undo buffers after four deleted selections, and the quick undelete
// list after two runs of single deletions, as VH_Scribe opens them.

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "common/core/quick_undelete.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/undo_buffers_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeUndoBuffersPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmUndoBuffs::setRunner({});
    frmQuickUndelete::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *open() {
    start(writeFile(QStringLiteral("harbour.txt"),
                    "The boats came in at dawn. The nets were mended on the quay. The lamps were lit one by one. "
                    "The market opened at noon.\r\nThe town woke late."));
    main->resize(1280, 720);
    main->show();
    return active()->TXTextControl1;
  }
};

TEST_F(ScribeUndoBuffersPicture, TheUndoBuffers) {
  TextControl *t = open();
  for (int i = 0; i < 4; ++i) {
    const QString text = t->text();
    const int end = int(text.indexOf(QLatin1Char('.'))) + 2;
    t->setSelStart(0);
    t->setSelLength(end);
    QTest::keyClick(t->editor(), Qt::Key_Delete);
  }
  frmUndoBuffs::setRunner([](frmUndoBuffs &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-undo-buffers.png"));
  });
  QTest::keyClick(t->editor(), Qt::Key_F11, Qt::AltModifier);
}

TEST_F(ScribeUndoBuffersPicture, TheQuickUndeleteList) {
  TextControl *t = open();
  t->setSelStart(9);
  for (int i = 0; i < 5; ++i) QTest::keyClick(t->editor(), Qt::Key_Backspace);
  QTest::keyClick(t->editor(), Qt::Key_End);
  t->setSelStart(0);
  for (int i = 0; i < 4; ++i) QTest::keyClick(t->editor(), Qt::Key_Delete);
  frmQuickUndelete::setRunner([](frmQuickUndelete &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-quick-undelete.png"));
  });
  QTest::keyClick(t->editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace
}  // namespace vh::scribe
