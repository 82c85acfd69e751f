// The clipboard contents window from the main window's F11 and its tool
// button, and over the view-and-paste window.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include "clip_viewer/clip_contents_window.h"
#include "clip_viewer/test_snipwatch_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"

namespace vh::snipwatch {
namespace {

class ClipContentsTest : public SnipwatchWindowTest {
 protected:
  void TearDown() override {
    frmShowClip::setRunner({});
    frmViewAndPaste::setRunner({});
    for (frmShowClip *open : shown()) open->close();
    SnipwatchWindowTest::TearDown();
  }
  static QList<frmShowClip *> shown() {
    QList<frmShowClip *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *c = dynamic_cast<frmShowClip *>(w); c && c->isVisible()) out << c;
    return out;
  }
};

TEST_F(ClipContentsTest, F11ShowsTheRichTextBesideTheMainWindowOnce) {
  frmSnipwatch &w = start();
  copy({{"text/rtf", "{\\rtf1\\ansi {\\b rich} words\\par}"}, {"text/plain", "rich words"}});
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F11);
  ASSERT_EQ(shown().size(), 1);
  frmShowClip *c = shown()[0];
  EXPECT_EQ(c->windowTitle(), " Current contents of Windows clipboard ");
  EXPECT_EQ(c->lblFormat->text(), "RTF text");
  EXPECT_EQ(c->txtView->text().trimmed(), "rich words");
  EXPECT_TRUE(w.isEnabled());  // beside, not over the main window
  // A second opening reads nothing anew.
  copyText("changed meanwhile");
  w.toolButton("cmdAllTypes")->click();
  ASSERT_EQ(shown().size(), 1);
  EXPECT_EQ(shown()[0], c);
  EXPECT_EQ(c->lblFormat->text(), "RTF text");
  c->mnuExit->trigger();
  EXPECT_GT(w.settings.number(line::ClipFormatsWindowWidth), 0);
}

TEST_F(ClipContentsTest, ComingBackFromTheMainWindowStartsAtTheTopWithNothingSelected) {
  frmSnipwatch &w = start();
  copyText("some plain words");
  QTest::keyClick(w.rtfBox(1)->editor(), Qt::Key_F11);
  ASSERT_EQ(shown().size(), 1);
  frmShowClip *c = shown()[0];
  QApplication::setActiveWindow(c);
  c->txtView->setSelStart(5);
  c->txtView->setSelLength(5);
  QApplication::setActiveWindow(&w);
  QApplication::setActiveWindow(c);
  EXPECT_EQ(c->txtView->selStart(), 0);
  EXPECT_EQ(c->txtView->selLength(), 0);
}

// The window beside the main window may still be open at the exit: its
// place goes into the settings file that the exit writes.
TEST_F(ClipContentsTest, AWindowStillOpenAtTheExitKeepsItsPlaceInTheSettingsFile) {
  frmSnipwatch &w = start();
  copyText("some plain words");
  w.menuAction("mnuShowAllTypes")->trigger();
  ASSERT_EQ(shown().size(), 1);
  frmShowClip *c = shown()[0];
  c->resize(640, 480);
  const int width = pixelsToTwips(c->frameGeometry().width());
  w.menuAction("mnuExit")->trigger();
  ASSERT_FALSE(w.isVisible());
  SnipwatchSettings back;
  back.read(path("VH_Snipwatch.ini"));
  EXPECT_EQ(back.number(line::ClipFormatsWindowWidth), width);
}

TEST_F(ClipContentsTest, FileListsPicturesAndTheCopyCommand) {
  frmSnipwatch &w = start();
  {
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.txt"), QUrl::fromLocalFile("/tmp/c")});
    QGuiApplication::clipboard()->setMimeData(data);
    frmShowClip c(&w);
    EXPECT_EQ(c.lblFormat->text(), "file/folder names");
    EXPECT_EQ(c.txtView->text(), "/tmp/a.txt\r\n/tmp/b.txt\r\n/tmp/c\r\n");
    // Text is there, nothing selected.
    c.cmdCopy->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No text selected.");
    c.cmdSelectAll->click();
    c.mnuCopy->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
  }
  {
    auto *data = new QMimeData;
    data->setImageData(QImage(8, 8, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(data);
    frmShowClip c(&w);
    EXPECT_EQ(c.lblFormat->text(), "image");
    EXPECT_TRUE(c.picView->isVisibleTo(&c));
    EXPECT_FALSE(c.txtView->isVisibleTo(&c));
    prompts().clear();
    c.cmdCopy->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "This option only works with text display.");
  }
  {
    QGuiApplication::clipboard()->clear();
    frmShowClip c(&w);
    EXPECT_TRUE(c.lblFormat->text().isEmpty());
    EXPECT_TRUE(c.txtView->text().isEmpty());
  }
}

TEST_F(ClipContentsTest, AllTypesOverTheViewAndPasteWindow) {
  frmSnipwatch &w = start();
  copyText("plain only");
  QString label;
  frmShowClip::setRunner([&label](frmShowClip &c) { label = c.lblFormat->text(); });
  frmViewAndPaste::setRunner([](frmViewAndPaste &v) { v.cmdAllTypes->click(); });
  w.toolButton("cmdClip")->click();
  EXPECT_EQ(label, "plain text");
}

}  // namespace
}  // namespace vh::snipwatch
