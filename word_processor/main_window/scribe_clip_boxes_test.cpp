// The clip boxes opened with Shift+F2: the main window's clipboard watch
// fills them in turn while the window is open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "common/core/launcher.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/clip_boxes_window.h"
#include "word_processor/main_window/choosers.h"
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

// The main window's menu keys hold in every window of the program; F1, F5
// and F12 of the clip boxes are the boxes' own while they are in front.
TEST_F(ScribeClipBoxesTest, TheBoxesMenuKeysWinOverTheMainWindowsBesideThem) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  QApplication::processEvents();
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F2, Qt::ShiftModifier);
  frmWinClips *w = frmWinClips::loaded();
  ASSERT_TRUE(w);
  w->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(w->rtfBox(1)->editor(), Qt::Key_F5);
  EXPECT_TRUE(w->Frame1->isVisible());
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F5);
  EXPECT_FALSE(w->Frame1->isVisible());
  QTest::keyClick(w->rtfBox(1)->editor(), Qt::Key_F12);
  EXPECT_TRUE(w->Frame1->isVisible());
}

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

// Rich text the reader gets nothing from leaves the plain text beside it:
// the clip is never lost to an empty box.
TEST_F(ScribeClipBoxesTest, RichTextWithNothingReadableGivesThePlainText) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSnipwatch")));
  frmWinClips *w = frmWinClips::loaded();
  ASSERT_TRUE(w);
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\*\\unknown hidden}}"));
  data->setText(QStringLiteral("plain beside"));
  QApplication::clipboard()->setMimeData(data);
  QApplication::processEvents();
  EXPECT_EQ(w->rtfBox(1)->text(), QStringLiteral("plain beside"));
  EXPECT_EQ(w->ClipSlots[1], QByteArray("plain beside"));
  // A clip of one very long word is broken anywhere, so that it lays out in
  // time that grows with its length.
  copy(QString(5000, QLatin1Char('x')));
  EXPECT_EQ(w->rtfBox(2)->editor()->wordWrapMode(), QTextOption::WrapAnywhere);
  copy(QStringLiteral("short words again"));
  EXPECT_EQ(w->rtfBox(3)->editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The Misc menu's programs: the text editor (Ctrl+E) without a file, the
// small explorer on the storage folder.
TEST_F(ScribeClipBoxesTest, MiscStartsTheTextEditorAndTheSmallExplorerOnTheStorageFolder) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSnipwatch")));
  frmWinClips *w = frmWinClips::loaded();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->action(QStringLiteral("mnuView_Scratchpad")));
  ASSERT_TRUE(w->action(QStringLiteral("mnuScanner")));
  EXPECT_EQ(w->action(QStringLiteral("mnuEmpty"))->text(), QStringLiteral("Empt&y all boxes"));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  vh::test::PromptRecorder::current().clear();
  w->action(QStringLiteral("mnuView_Scratchpad"))->trigger();
  const QStringList saidAfterEditor = [] {
    QStringList out;
    for (const auto &m : vh::test::PromptRecorder::current().messages) out << m.text;
    return out;
  }();
  const qsizetype editorStarts = started.size();
  w->action(QStringLiteral("mnuScanner"))->trigger();
  setProgramStarter({});
  // Started, or named where the program is not installed: never silent.
  EXPECT_TRUE(editorStarts == 1 || !saidAfterEditor.isEmpty());
  if (editorStarts == 1) {
    EXPECT_TRUE(started[0].program.contains(QStringLiteral("Workbench"), Qt::CaseInsensitive));
  }
  bool explorerRun = false;
  for (const ProgramStart &s : started)
    if (s.program.contains(QStringLiteral("SmallExplorer"))) explorerRun = s.arguments.contains(w->storageFolder()) ||
                                                                          s.arguments.join(' ').contains(w->storageFolder());
  const auto &messages = vh::test::PromptRecorder::current().messages;
  EXPECT_TRUE(explorerRun || (!messages.isEmpty() && messages.back().text.contains(QStringLiteral("SmallExplorer"))));
  for (const auto &m : messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available"))) << m.text.toStdString();
}

// The paste chooser's clip-box row shows the boxes modally.
TEST_F(ScribeClipBoxesTest, ThePasteChoosersClipBoxRowShowsTheBoxesModally) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  G().settings.set(1065, 1);
  frmPasteOpSelect::setRunner([](frmPasteOpSelect &w) { w.Choose(4); });
  bool shownModal = false;
  frmWinClips::setRunner([&shownModal](frmWinClips &w) {
    shownModal = w.isModal() && frmWinClips::loaded() == &w;
    w.close();
  });
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_V, Qt::ControlModifier);
  frmPasteOpSelect::setRunner({});
  frmWinClips::setRunner({});
  EXPECT_TRUE(shownModal);
  QApplication::processEvents();
  EXPECT_FALSE(frmWinClips::loaded());
}


// Box files that could not be read whole are never written over unasked:
// "&Save all text boxes" asks for each; No keeps the file and the altered
// mark, Yes writes the box.
TEST_F(ScribeClipBoxesTest, SavingAsksBeforeWritingOverABoxFileThatWasNotReadWhole) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("store")));
  G().settings.set(423, path(QStringLiteral("store")));
  struct BoxFile {
    int box;
    QByteArray bytes;
  };
  const BoxFile files[] = {
      {1, "{\\rtf1\\ansi {\\b bold} and {\\i a tail"},  // ends inside its groups
      {2, QByteArray("{\\rtf1 abc\0def}", 15)},            // binary, not read at all
      {3, "{\\rtf1\\ansi whole}"},
  };
  for (const BoxFile &f : files) writeFile(QStringLiteral("store/VH_Scribe_WinClip_%1.rtf").arg(f.box, 2, 10, QLatin1Char('0')), f.bytes);
  const auto fileOf = [this](int box) {
    return path(QStringLiteral("store/VH_Scribe_WinClip_%1.rtf").arg(box, 2, 10, QLatin1Char('0')));
  };
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F2, Qt::ShiftModifier);
  frmWinClips *w = frmWinClips::loaded();
  ASSERT_TRUE(w);
  auto &prompts = vh::test::PromptRecorder::current();
  prompts.clear();
  w->action(QStringLiteral("mnuLoad"))->trigger();  // "&Load previous contents", Ctrl+L
  ASSERT_EQ(prompts.messages.size(), 2) << "each file read in part or not at all is named";
  EXPECT_EQ(w->rtfBox(3)->text(), QStringLiteral("whole"));
  w->rtfBox(4)->setFocus();
  QTest::keyClicks(w->rtfBox(4)->editor(), "typed");
  ASSERT_EQ(w->Altered, 1);

  prompts.clear();
  prompts.queueAnswer(mb::No);
  prompts.queueAnswer(mb::No);
  w->action(QStringLiteral("mnuSave"))->trigger();  // "&Save all text boxes", Ctrl+S
  ASSERT_EQ(prompts.messages.size(), 2);
  EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("could not be read whole when the text boxes were loaded.")));
  EXPECT_TRUE(prompts.messages[0].text.endsWith(QStringLiteral("Write box 1 over it ?")));
  EXPECT_TRUE(prompts.messages[1].text.endsWith(QStringLiteral("Write box 2 over it ?")));
  for (const BoxFile &f : {files[0], files[1]}) {
    QFile file(fileOf(f.box));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), f.bytes) << "box file " << f.box << " is kept";
  }
  EXPECT_TRUE(QFileInfo::exists(fileOf(4))) << "the other boxes are written";
  EXPECT_EQ(w->Altered, 1) << "the boxes kept from their files are not on disk";

  prompts.clear();
  prompts.queueAnswer(mb::Yes);
  prompts.queueAnswer(mb::Yes);
  w->action(QStringLiteral("mnuSave"))->trigger();
  ASSERT_EQ(prompts.messages.size(), 3);
  EXPECT_TRUE(prompts.messages[2].text.startsWith(QStringLiteral("Text boxes saved to disk in this folder:")));
  EXPECT_EQ(w->Altered, 0);
  QTextDocument back;
  ASSERT_TRUE(loadTextDocument(fileOf(1), textformat::Rtf, &back).ok);
  EXPECT_EQ(back.toPlainText(), QStringLiteral("bold and a tail"));
  // Written now, the files are the boxes' own: no more questions.
  prompts.clear();
  w->action(QStringLiteral("mnuSave"))->trigger();
  ASSERT_EQ(prompts.messages.size(), 1);
}

}  // namespace
}  // namespace vh::scribe
