// The clipboard view of the text tool ("View and paste", Ctrl+Alt+V) as
// the user reaches it from the active text: what it hands over is what the
// clipboard holds, character for character, paragraph for paragraph.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/storage_notice.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_clipboard.h"

namespace vh::workbench::test {
namespace {

class WorkbenchViewAndPasteTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    ClipboardViewerWindow::setRunner(nullptr);
    frmClipTmpWorkbench::setRunner(nullptr);
    frmNotifyTmpClip::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void openText(const QByteArray &bytes) {
    start();
    openEach({writeFile("texts/paste.txt", bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  QString text() const { return active()->rtfRichTextBox1->text(); }
  static void copyPlain(const QString &plain) {
    QApplication::clipboard()->setText(plain);
    QApplication::processEvents();
  }
};

const QString kWide = QString::fromUtf16(u"\U0001F600");

// The text view's text goes in as it stands on the clipboard: a no-break
// space stays one, and each line end, CR LF, LF or CR, ends a paragraph as
// in the text itself, where the text took a blank and lines joined by line
// breaks.
TEST_F(WorkbenchViewAndPasteTest, RetrieveFromTheTextViewPutsInTheClipboardsTextExactly) {
  openText("X");
  copyPlain(QStringLiteral("a\r\nb\tc ") + kWide + QStringLiteral(" d\u00a0e\nf\rg\u00e4\u0416"));
  bool textViewFirst = false;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    textViewFirst = v.Text1->isVisibleTo(&v) && !v.TXTextControl1->isVisibleTo(&v);
    v.cmdRetrieve->click();
  });
  active()->rtfRichTextBox1->setSelStart(1);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_TRUE(textViewFirst);
  EXPECT_EQ(text(), QStringLiteral("Xa\r\nb\tc ") + kWide + QStringLiteral(" d\u00a0e\r\nf\r\ng\u00e4\u0416"));
  EXPECT_NE(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
}

// With the rich view shown, Retrieve hands over the whole clipboard, also
// when the user selected a part of the view.
TEST_F(WorkbenchViewAndPasteTest, RetrieveFromTheRichViewHandsOverAllOfIt) {
  openText("X");
  auto *rich = new QMimeData;
  rich->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b bold} clip\\~nb\\par two}"));
  rich->setText(QStringLiteral("bold clip\u00a0nb\r\ntwo"));
  QApplication::clipboard()->setMimeData(rich);
  QApplication::processEvents();
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.mnuToggle->trigger();
    v.TXTextControl1->setSelStart(0);
    v.TXTextControl1->setSelLength(2);
    v.mnuRetrieve->trigger();
  });
  active()->rtfRichTextBox1->setSelStart(1);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_EQ(text(), QStringLiteral("Xbold clip\u00a0nb\r\ntwo"));
  active()->rtfRichTextBox1->setSelStart(2);
  active()->rtfRichTextBox1->setSelLength(1);
  EXPECT_EQ(active()->rtfRichTextBox1->fontBold(), 1) << "the rich text keeps its formats";
}

// "To cumulative clipboard" from the text view deposits the clipboard's
// text with its no-break spaces and paragraphs.
TEST_F(WorkbenchViewAndPasteTest, TheTextViewGoesToTheCumulativeClipboardExactly) {
  openText("X");
  copyPlain(QStringLiteral("one\u00a0two\nthree"));
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  QString stored;
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &w) {
    w.show();
    stored = w.rtfClipboard->text();
    w.close();
  });
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) { v.mnuCumulativeClip->trigger(); });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_TRUE(stored.contains(QStringLiteral("one\u00a0two\r\nthree"))) << stored.toStdString();
}

// The keys of the two buttons: F12 on either retrieves, Esc closes without
// handing anything over.
TEST_F(WorkbenchViewAndPasteTest, TheButtonsKeysRetrieveAndClose) {
  openText("X");
  copyPlain(QStringLiteral("key"));
  for (const bool onRetrieve : {true, false}) {
    ClipboardViewerWindow::setRunner([onRetrieve](ClipboardViewerWindow &v) {
      QTest::keyClick(onRetrieve ? v.cmdRetrieve : v.cmdBasicRTF, Qt::Key_F12);
    });
    active()->rtfRichTextBox1->setSelStart(active()->rtfRichTextBox1->textLength());
    ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  }
  bool closed = false;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    QTest::keyClick(v.cmdBasicRTF, Qt::Key_Escape);
    closed = !v.isVisible();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_TRUE(closed);
  EXPECT_EQ(text(), QStringLiteral("Xkeykey"));
}

// "Clipboard &viewer" and its button start the suite's clipboard viewer,
// without an argument, where a bare name sent the user a "Cannot locate"
// about a program in the text tool's own folder.
TEST_F(WorkbenchViewAndPasteTest, TheViewerButtonStartsTheSuitesClipboardViewer) {
  openText("X");
  const QString viewer = defaultProgramPath(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Snipwatch\\VH_Snipwatch.exe"));
  QDir().mkpath(QFileInfo(viewer).path());
  QFile program(viewer);
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  copyPlain(QStringLiteral("x"));
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.cmdSnipwatch->click();
    v.mnuSnipwatch->trigger();
    v.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  setProgramStarter({});
  QFile::remove(viewer);
  EXPECT_EQ(messageTexts(), QStringList());
  ASSERT_EQ(started.size(), 2);
  for (const ProgramStart &s : started) {
    EXPECT_EQ(s.program, viewer);
    EXPECT_EQ(s.arguments, QStringList());
  }
}

// "&Save contents" to the file of an open text says so and writes
// nothing: that file is the text's to save.
TEST_F(WorkbenchViewAndPasteTest, SavingTheClipboardOverTheFileOfAnOpenTextIsRefused) {
  openText("kept text\r\n");
  const QString held = path("texts/paste.txt");
  copyPlain(QStringLiteral("clipboard words"));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), held);
    Host::current().DialogResult = 1;
  });
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.mnuSaveContents->trigger();
    v.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  frmGetFileFromTree::setRunner(nullptr);
  EXPECT_EQ(readFile("texts/paste.txt"), QByteArray("kept text\r\n"));
  EXPECT_EQ(messageTexts(), QStringList({OpenInAnotherWindowText(held)}));
  // Another name takes the clipboard whole.
  const QString other = path("texts/clip.txt");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), other);
    Host::current().DialogResult = 1;
  });
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) { v.cmdSaveContents->click(); });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewAndPaste")));
  frmGetFileFromTree::setRunner(nullptr);
  EXPECT_EQ(readFile("texts/clip.txt").trimmed(), QByteArray("clipboard words"));
}

}  // namespace
}  // namespace vh::workbench::test
