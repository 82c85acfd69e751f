// The thumbnails of Window "&Thumbnails" (Alt+Shift+Backspace): a picture
// per page of the active text, the zoom steps and their sizes, the keys
// between the pictures and the page a picture takes the text to.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/recent_files_window.h"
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

// The window stays open beside the main window, whose menu keys are the
// program's: on a thumbnail and on its other controls the window's own keys
// run, not the main window's commands of the same keys.
TEST_F(ScribeThumbnailsTest, ItsKeysComeBeforeTheMainWindowsMenuKeys) {
  QByteArray text;
  for (int i = 0; i < 200; ++i) text += "A line of the text that fills its pages, line " + QByteArray::number(i) + "\r\n";
  start(writeFile("long.txt", text));
  main->show();
  TextControl *t = active()->TXTextControl1;
  ASSERT_TRUE(main->runCommand("mnuWindow_Thumbnails"));
  frmThumbnails *w = shown();
  ASSERT_NE(w, nullptr);
  ASSERT_GT(w->TextPage.size(), 2);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
  // In front, its first thumbnail has the focus.
  EXPECT_EQ(QApplication::focusWidget(), w->TextPage[0])
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none") << " "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
  int topical = 0, recent = 0;
  frmTopicalList::setRunner([&topical](frmTopicalList &) { ++topical; });
  frmFileList::setRunner([&recent](frmFileList &) { ++recent; });
  QTest::keyClick(w->TextPage[0], Qt::Key_Right);
  ASSERT_EQ(w->current(), 1);
  // F8 goes to the thumbnail's page (the main window: the loaded texts).
  QTest::keyClick(w->TextPage[1], Qt::Key_F8);
  EXPECT_EQ(t->selStart(), t->pageStartPosition(2));
  EXPECT_EQ(loadListShown, 0);
  // F12 opens the zoom values (the main window: the topical list).
  QTest::keyClick(w->TextPage[1], Qt::Key_F12);
  EXPECT_TRUE(w->mnuZoomValue->isVisible());
  w->mnuZoomValue->close();
  EXPECT_EQ(topical, 0);
  // F5 on a button of the window is its "&Refresh" (the main window: the
  // recent files): built anew from the first page.
  QTest::keyClick(w->TextPage[0], Qt::Key_Right);
  ASSERT_EQ(w->current(), 1);
  auto *button = w->findChild<QPushButton *>(QStringLiteral("btnGoto"));
  ASSERT_TRUE(button);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_F5);
  EXPECT_EQ(w->current(), 0);
  EXPECT_EQ(recent, 0);
  frmTopicalList::setRunner({});
  frmFileList::setRunner({});
  w->close();
}

// The page list beside the main window docks by its own Ctrl+L and Ctrl+R,
// not the main window's locate and replace of those keys.
TEST_F(ScribeThumbnailsTest, ThePageListDocksByItsKeysBeforeTheMainWindowsMenuKeys) {
  QByteArray text;
  for (int i = 0; i < 120; ++i) text += "Line " + QByteArray::number(i) + " of the pages\r\n";
  start(writeFile("pages.txt", text));
  main->show();
  main->setGeometry(700, 100, 500, 500);
  frmShowPagesOfText *list = frmShowPagesOfText::open(main.get());
  ASSERT_NE(list, nullptr);
  list->activateWindow();
  QApplication::setActiveWindow(list);
  list->List1->setFocus();
  QApplication::processEvents();
  prompts().clear();
  QTest::keyClick(list->List1, Qt::Key_L, Qt::ControlModifier);
  QApplication::processEvents();
  // Left of the main window, or said that there is no room.
  EXPECT_TRUE(list->frameGeometry().right() <= main->frameGeometry().left() || !prompts().messages.isEmpty())
      << list->frameGeometry().right() << " " << main->frameGeometry().left();
  EXPECT_EQ(QApplication::activeWindow(), list);
  QTest::keyClick(list->List1, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(list->isVisible());
}

// The document window's own key opens them too.
// Esc on a button closes the window too; its size and zoom are kept as
// when it is closed by "E&xit".
TEST_F(ScribeThumbnailsTest, EscOnAButtonKeepsTheirPlaceAndZoom) {
  start(writeFile("short.txt", "one page"));
  G().settings.set(1141, 0);
  G().settings.set(1143, 30);
  ASSERT_TRUE(main->runCommand("mnuWindow_Thumbnails"));
  frmThumbnails *w = shown();
  ASSERT_NE(w, nullptr);
  QPushButton *zoomIn = w->findChild<QPushButton *>(QStringLiteral("btnZoomIn"));
  ASSERT_TRUE(zoomIn);
  zoomIn->click();
  w->resize(900, 700);
  zoomIn->setFocus();
  QTest::keyClick(zoomIn, Qt::Key_Escape);
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(G().settings.number(1143), 35);
  EXPECT_GT(G().settings.number(1141), 0);
}

TEST_F(ScribeThumbnailsTest, AltShiftBackspaceInTheTextOpensThem) {
  start(writeFile("short.txt", "one page"));
  TextControl *t = active()->TXTextControl1;
  t->editor()->setFocus();
  QTest::keyClick(t->editor(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
  frmThumbnails *w = shown();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TextPage.size(), 1);
  EXPECT_EQ(t->text(), "one page");
  // Looking at the pages alters nothing: closing the text asks no question.
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0);
  EXPECT_FALSE(t->dataChanged());
  w->close();
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0);
  // Backspace with Alt and Shift held takes nothing from a selection either.
  t->setSelStart(0);
  t->setSelLength(3);
  QTest::keyClick(t->editor(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(t->text(), "one page");
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0);
  shown()->close();
}

}  // namespace

}  // namespace vh::scribe::test
