// The clip boxes opened with Shift+F2: the main window's clipboard watch
// fills them in turn while the window is open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clip_boxes_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeClipBoxesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmWinClips *w = frmWinClips::loaded()) {
      w->Altered = 0;
      w->close();
    }
    ScribeTest::TearDown();
  }
  static void copy(const QString &text) {
    QApplication::clipboard()->setText(text);
    QApplication::processEvents();
  }
};

TEST_F(ScribeClipBoxesTest, ShiftF2OpensTheBoxesAndEachClipFillsTheNext) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  // A clip while the window is closed fills nothing.
  copy(QStringLiteral("before"));
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F2, Qt::ShiftModifier);
  frmWinClips *w = frmWinClips::loaded();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(w->rtfBox(n)->text().isEmpty()) << n;

  // Thirteen clips: box 1 holds the thirteenth, the others 2 to 12.
  for (int n = 1; n <= 13; ++n) copy(QStringLiteral("clip %1").arg(n));
  EXPECT_EQ(w->rtfBox(1)->text(), QStringLiteral("clip 13"));
  for (int n = 2; n <= 12; ++n) EXPECT_EQ(w->rtfBox(n)->text(), QStringLiteral("clip %1").arg(n));
  EXPECT_EQ(w->boxColour(1), kNewestClipBoxColour);
  EXPECT_EQ(w->boxColour(2), kClipBoxColour);
  // Captures are no edits of the user's.
  EXPECT_EQ(w->Altered, 0);

  // Rich text is taken before the plain text beside it.
  QTextDocument rich;
  QTextCursor(&rich).insertHtml(QStringLiteral("<b>bold clip</b>"));
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), rtf::write(rich));
  data->setText(QStringLiteral("plain clip"));
  QApplication::clipboard()->setMimeData(data);
  QApplication::processEvents();
  EXPECT_EQ(w->rtfBox(2)->text(), QStringLiteral("bold clip"));
  w->rtfBox(2)->setSelStart(1);
  EXPECT_EQ(w->rtfBox(2)->fontBold(), 1);
}

}  // namespace
}  // namespace vh::scribe
