// The thumbnails of Window "&Thumbnails" (Alt+Shift+Backspace): a picture
// per page of the active text, the zoom steps and their sizes, the keys
// between the pictures and the page a picture takes the text to.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/thumbnails_window.h"

namespace vh::scribe::test {
namespace {

TEST(ThumbnailSizes, TheZoomStepsAndTheirSizes) {
  const ThumbnailSize kept{1, 2, 3};
  const struct {
    int zoom, height, width, factor;
  } cases[] = {{5, 1800, 1200, 10}, {10, 1800, 1200, 10}, {50, 8200, 6050, 12}, {100, 16100, 11250, 15},
               {120, 16100, 11250, 15}, {33, 1, 2, 3}};
  for (const auto &c : cases) {
    const ThumbnailSize s = thumbnailSize(c.zoom, kept);
    EXPECT_EQ(s.height, c.height) << c.zoom;
    EXPECT_EQ(s.width, c.width) << c.zoom;
    EXPECT_EQ(s.factor, c.factor) << c.zoom;
  }
  EXPECT_EQ(thumbnailZoomIn(100), 100);
  EXPECT_EQ(thumbnailZoomIn(95), 100);
  EXPECT_EQ(thumbnailZoomOut(10), 10);
  EXPECT_EQ(thumbnailZoomOut(15), 10);
  EXPECT_EQ(thumbnailColumns(11000, 3400), 3);  // 3.06
  EXPECT_EQ(thumbnailColumns(100, 3400), 1);
}

class ScribeThumbnailsTest : public ScribeTest {
 protected:
  static frmThumbnails *shown() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *t = qobject_cast<frmThumbnails *>(w); t && t->isVisible()) return t;
    return nullptr;
  }
};

TEST_F(ScribeThumbnailsTest, TheWindowMenuShowsAPicturePerPageAndTakesTheTextToOne) {
  QByteArray text;
  for (int i = 0; i < 200; ++i) text += "A line of the text that fills its pages, line " + QByteArray::number(i) + "\r\n";
  start(writeFile("long.txt", text));
  G().settings.set(1143, 120);  // a stored zoom outside the steps opens at 50
  TextControl *t = active()->TXTextControl1;
  ASSERT_TRUE(main->runCommand("mnuWindow_Thumbnails"));
  frmThumbnails *w = shown();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(t->viewMode(), TextControl::PageView);
  EXPECT_EQ(w->zoom(), 50);
  const int pages = t->currentPages();
  ASSERT_GT(pages, 1);
  EXPECT_EQ(w->TextPage.size(), pages);
  EXPECT_EQ(w->cboPagesInText->count(), pages);
  EXPECT_EQ(w->lblCurrPage->text(), "page 1 / " + QString::number(pages));
  // Right to the second picture, Enter takes the text to its page.
  QTest::keyClick(w->TextPage[0], Qt::Key_Right);
  EXPECT_EQ(w->current(), 1);
  QTest::keyClick(w->TextPage[1], Qt::Key_Return);
  EXPECT_EQ(t->selStart(), t->pageStartPosition(2));
  // Num-Minus zooms out one step and keeps it.
  QTest::keyClick(w->TextPage[0], Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(w->zoom(), 45);
  EXPECT_EQ(G().settings.number(1143), 45);
  EXPECT_EQ(w->TextPage.size(), pages);
  // Esc closes and keeps the place.
  QTest::keyClick(w->TextPage[0], Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(shown(), nullptr);
  EXPECT_GT(G().settings.number(1141), 0);
}

// The document window's own key opens them too.
TEST_F(ScribeThumbnailsTest, AltShiftBackspaceInTheTextOpensThem) {
  start(writeFile("short.txt", "one page"));
  TextControl *t = active()->TXTextControl1;
  t->editor()->setFocus();
  QTest::keyClick(t->editor(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
  frmThumbnails *w = shown();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TextPage.size(), 1);
  EXPECT_EQ(t->text(), "one page");
  w->close();
}

}  // namespace

}  // namespace vh::scribe::test
