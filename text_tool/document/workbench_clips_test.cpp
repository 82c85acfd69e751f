// VH_Workbench's Windows clips window, opened from Misc > "Clipboard
// viewer" (Shift+F2): clips land in the boxes in turn, the boxes go to
// their files and come back, the large view, the clipboard viewer's hand
// over, and a save that fails keeps the boxes altered.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

#include "common/platform/documents/text_format.h"

#include <QKeyEvent>

#include "common/testing/document_pictures.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clip_boxes_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchClipsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    ClipboardViewerWindow::setRunner({});
    if (frmWinClips *w = frmWinClips::loaded()) {
      w->Altered = 0;
      w->close();
    }
    QApplication::processEvents();
    WorkbenchTest::TearDown();
  }
  frmWinClips *openClips() {
    QTest::keyClick(frame.get(), Qt::Key_F2, Qt::ShiftModifier);
    QApplication::processEvents();
    return frmWinClips::loaded();
  }
  static void copyText(const QString &text) {
    QApplication::clipboard()->setText(text);
    QApplication::processEvents();
  }
};

TEST_F(WorkbenchClipsTest, ClipsFillTheBoxesInTurnAndGoToTheirFilesAndBack) {
  QDir().mkpath(path("store"));
  frame->GLOBAL.settings.set(line::MiniTextsFolder, path("store"));
  start();
  EXPECT_EQ(frame->action(QStringLiteral("mnuSnipwatch"))->text(), QStringLiteral("Clipboard &viewer"));
  frmWinClips *w = openClips();
  ASSERT_NE(w, nullptr) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Storage folder:  ") + QDir::toNativeSeparators(path("store")));
  EXPECT_GE(frame->GLOBAL.settings.number(line::ClipBoxesWidth), 6468);

  copyText(QStringLiteral("first clip"));
  auto *rich = new QMimeData;
  rich->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} clip\\par}"));
  rich->setText(QStringLiteral("bold clip"));
  QApplication::clipboard()->setMimeData(rich);
  QApplication::processEvents();
  EXPECT_EQ(w->rtfBox(1)->text(), QStringLiteral("first clip"));
  EXPECT_TRUE(w->rtfBox(2)->text().startsWith(QStringLiteral("bold clip"))) << w->rtfBox(2)->text().toStdString();
  w->rtfBox(2)->setSelStart(0);
  w->rtfBox(2)->setSelLength(1);
  EXPECT_EQ(w->rtfBox(2)->fontBold(), 1) << "the rich text keeps its formats";
  EXPECT_EQ(w->boxColour(2), kNewestClipBoxColour);
  EXPECT_EQ(w->boxColour(1), kClipBoxColour);
  EXPECT_EQ(w->Altered, 0) << "captures are not the user's changes";
  // The thirteenth clip goes into box 1 again.
  for (int n = 3; n <= 13; ++n) copyText(QStringLiteral("clip %1").arg(n));
  EXPECT_EQ(w->rtfBox(12)->text(), QStringLiteral("clip 12"));
  EXPECT_EQ(w->rtfBox(1)->text(), QStringLiteral("clip 13"));
  EXPECT_EQ(w->CurrentClipSlot, 1);

  // Ctrl+S in a box is the window's "&Save all text boxes".
  prompts().clear();
  w->activateWindow();
  w->rtfBox(3)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(w->rtfBox(3)->editor(), Qt::Key_S, Qt::ControlModifier);
  for (int n = 1; n <= 12; ++n)
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("store/VH_Scribe_WinClip_%1.rtf").arg(n, 2, 10, QLatin1Char('0')))).isFile());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Text boxes saved to disk in this folder:\r\n\r\n") + QDir::toNativeSeparators(path("store")));

  // Emptied (asked, No preset), then loaded back from the files.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->action(QStringLiteral("mnuEmpty"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Empty text boxes and reset clipboard viewer ?\r\n\r\nContents altered by user:  NO"));
  EXPECT_TRUE(w->rtfBox(2)->text().isEmpty());
  EXPECT_EQ(w->CurrentClipSlot, 0);
  w->action(QStringLiteral("mnuLoad"))->trigger();
  EXPECT_EQ(w->rtfBox(1)->text(), QStringLiteral("clip 13"));
  EXPECT_TRUE(w->rtfBox(2)->text().startsWith(QStringLiteral("bold clip")));
  EXPECT_EQ(w->rtfBox(7)->text(), QStringLiteral("clip 7"));
}

// The keys as the X11 keyboard delivers them: Ctrl and a letter carry the
// letter's control character as their text.  Copying out of a box leaves
// the boxes unaltered, so emptying them does not say they were; cutting
// and typing alter them.
TEST_F(WorkbenchClipsTest, CopyingOutOfABoxLeavesTheBoxesUnalteredWhileCutAndTypingAlterThem) {
  start();
  frmWinClips *w = openClips();
  ASSERT_NE(w, nullptr) << messageTexts().join(u'|').toStdString();
  TextControl *box = w->rtfBox(4);
  box->setText(QStringLiteral("kept as it is"));
  w->Altered = 0;
  w->activateWindow();
  box->setFocus();
  QApplication::processEvents();
  const auto press = [box](Qt::Key k, Qt::KeyboardModifiers m, const QString &text) {
    QKeyEvent down(QEvent::KeyPress, k, m, text);
    QApplication::sendEvent(box->editor(), &down);
    QKeyEvent up(QEvent::KeyRelease, k, m, text);
    QApplication::sendEvent(box->editor(), &up);
  };
  box->setSelStart(0);
  box->setSelLength(4);
  press(Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  EXPECT_EQ(box->text(), QStringLiteral("kept as it is"));
  EXPECT_EQ(w->Altered, 0);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w->action(QStringLiteral("mnuEmpty"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith(QStringLiteral("Contents altered by user:  NO")))
      << prompts().messages[0].text.toStdString();

  box->setSelStart(0);
  box->setSelLength(4);
  press(Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
  EXPECT_EQ(w->Altered, 1);
  w->Altered = 0;
  press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  EXPECT_EQ(w->Altered, 1);
}

// A picture beside a box's text comes into all boxes in one with its data.
TEST_F(WorkbenchClipsTest, AllBoxesInOneCarriesTheBoxesPictures) {
  start();
  frmWinClips *w = openClips();
  ASSERT_NE(w, nullptr);
  w->rtfBox(3)->setText(QStringLiteral("three"));
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  vh::test::insertPicture(w->rtfBox(3)->document(), picture, QStringLiteral("picture"));
  w->action(QStringLiteral("mnuAllInOne"))->trigger();
  ASSERT_EQ(w->lblFrameCaption->text(), QStringLiteral(" Contents of all boxes in one text "));
  EXPECT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("three")));
  const QList<QImage> pictures = vh::test::picturesIn(*w->TXTextControl1->document());
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_EQ(QColor(pictures[0].pixel(1, 1)), QColor(Qt::blue));
}

TEST_F(WorkbenchClipsTest, TheLargeViewWritesBackAndTheViewerRetrievesIntoTheCurrentBox) {
  start();
  frmWinClips *w = openClips();
  ASSERT_NE(w, nullptr);
  copyText(QStringLiteral("one"));
  copyText(QStringLiteral("two"));
  // F5 shows the box that has the focus large; Ctrl and a click in the
  // large editor writes it back.
  w->activateWindow();
  w->rtfBox(2)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w->CurrentBox, 2);
  QTest::keyClick(w->rtfBox(2)->editor(), Qt::Key_F5);
  ASSERT_TRUE(w->fullViewShown());
  EXPECT_EQ(w->lblFrameCaption->text(), QStringLiteral(" Text box 2 "));
  EXPECT_EQ(w->TXTextControl1->text(), QStringLiteral("two"));
  w->TXTextControl1->setSelStart(3);
  w->TXTextControl1->setSelText(QStringLiteral(" more"));
  w->WriteBackFullView();
  EXPECT_FALSE(w->fullViewShown());
  EXPECT_EQ(w->rtfBox(2)->text(), QStringLiteral("two more"));

  // All boxes in one; copying it is refused without that view.
  prompts().clear();
  w->action(QStringLiteral("mnuCopyOneBox"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Option only with all boxes in one (display: F12)"));
  w->action(QStringLiteral("mnuAllInOne"))->trigger();
  EXPECT_EQ(w->lblFrameCaption->text(), QStringLiteral(" Contents of all boxes in one text "));
  EXPECT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("one")));
  EXPECT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("two more")));
  w->action(QStringLiteral("mnuFullView"))->trigger();
  EXPECT_FALSE(w->fullViewShown());

  // "View clipboard": the viewer's Retrieve goes into the current box.
  int shown = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    ++shown;
    v.FirstActivation();
    v.Retrieve();
  });
  copyText(QStringLiteral("[viewed]"));
  w->CurrentBox = 1;
  w->rtfBox(1)->setSelStart(0);
  w->rtfBox(1)->setSelLength(0);
  w->action(QStringLiteral("mnuClipStyles"))->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w->rtfBox(1)->text(), QStringLiteral("[viewed]one"));
  EXPECT_EQ(w->Altered, 1);

  // Closing altered boxes asks; No keeps the window.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  EXPECT_FALSE(w->close());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The contents of the text boxes have been altered.")));
  EXPECT_EQ(frmWinClips::loaded(), w);
}

TEST_F(WorkbenchClipsTest, ASaveThatFailsNamesTheFilesAndKeepsTheBoxesAltered) {
  start();
  frmWinClips *w = openClips();
  ASSERT_NE(w, nullptr);
  copyText(QStringLiteral("kept"));
  w->Altered = 1;
  // The storage folder lies under a regular file: nothing can be written.
  writeFile("plain", "x");
  Host::current().setSetting(QStringLiteral("ClipBoxFolder"), path("plain/store"));
  prompts().clear();
  EXPECT_FALSE(w->mnuSave_Click());
  EXPECT_EQ(w->Altered, 1);
  const QStringList said = messageTexts();
  EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const QString &t) { return t.startsWith(QStringLiteral("Cannot save this file :")); }))
      << said.join(u'|').toStdString();
  EXPECT_FALSE(std::any_of(said.begin(), said.end(), [](const QString &t) { return t.startsWith(QStringLiteral("Text boxes saved")); }));
  EXPECT_EQ(w->rtfBox(1)->text(), QStringLiteral("kept"));
}

TEST_F(WorkbenchClipsTest, ABoxFileIsReadByItsEndingAndAMissingOneIsNamed) {
  start();
  frmWinClips *w = openClips();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(clipBoxFileFormat(QStringLiteral("a.RTF")), textformat::Rtf);
  EXPECT_EQ(clipBoxFileFormat(QStringLiteral("a.docx")), textformat::Docx);
  EXPECT_EQ(clipBoxFileFormat(QStringLiteral("a.Doc")), textformat::Doc);
  for (const char *html : {"a.htm", "a.HTML", "a.xhtml", "a.asp", "a.cgi"})
    EXPECT_EQ(clipBoxFileFormat(QLatin1String(html)), textformat::Html) << html;
  EXPECT_EQ(clipBoxFileFormat(QStringLiteral("a.xml")), textformat::Plain);
  EXPECT_TRUE(w->LoadClipBoxFile(3, writeFile("page.html", "<p><b>Bold</b> page</p>")));
  EXPECT_EQ(w->rtfBox(3)->text().trimmed(), QStringLiteral("Bold page"));
  EXPECT_TRUE(w->LoadClipBoxFile(4, writeFile("plain.xml", "<b>as it is</b>")));
  EXPECT_EQ(w->rtfBox(4)->text(), QStringLiteral("<b>as it is</b>"));
  prompts().clear();
  EXPECT_FALSE(w->LoadClipBoxFile(5, path("none.rtf")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Cannot locate"))) << prompts().messages[0].text.toStdString();
  // A folder where the file is expected is named and leaves the box as it was.
  QDir().mkpath(path("folder.rtf"));
  w->rtfBox(6)->setText(QStringLiteral("before"));
  prompts().clear();
  EXPECT_FALSE(w->LoadClipBoxFile(6, path("folder.rtf")));
  EXPECT_EQ(w->rtfBox(6)->text(), QStringLiteral("before"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("folder.rtf")));
}

}  // namespace
}  // namespace vh::workbench::test
