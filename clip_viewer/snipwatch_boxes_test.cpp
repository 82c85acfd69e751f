// The boxes through the main window's own menus, keys and mouse: the key
// scheme and the altered mark, one box large and back, all boxes in one,
// the box files, saving and appending one box, the cumulative text, and
// the clipboard pasted into a box through the view-and-paste window.

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QMenu>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "clip_viewer/snipwatch_append.h"
#include "common/testing/document_pictures.h"
#include "common/testing/plain_formatting.h"
#include "common/text_windows/text_window_print.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "clip_viewer/test_snipwatch_window.h"
#include "common/testing/layout_check.h"
#include "common/core/launcher.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/core/folder_browser.h"

namespace vh::snipwatch {
namespace {

class BoxesTest : public SnipwatchWindowTest {
 protected:
  void TearDown() override {
    frmViewAndPaste::setRunner({});
    frm_RTF_HTM::setRunner({});
    setClosingBoxRunner({});
    frmMyMsgBox::setRunner({});
    frmTxtInfo::setRunner({});
    setTextWindowPicker({});
    setSaveNoticePause(500);
    setProgramStarter({});
    setUrlOpener({});
    SnipwatchWindowTest::TearDown();
  }
  // The file dialogs answer with `answer` (nullopt: cancelled) and note
  // what they were asked.
  void answerDialogs(std::optional<QString> answer) {
    setFileDialogHook([this, answer](const FileDialogRequest &r) {
      asked << r;
      return answer;
    });
  }
  static void ctrlClick(TextControl *text) {
    QTest::mouseClick(text->editor()->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
  }
  void key(TextControl *text, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    text->setFocus();
    QTest::keyClick(text->editor(), k, m);
  }
  // The program started with a notes file in rich text.
  frmSnipwatch &startWithNotes() {
    writeFile("notes.rtf", "{\\rtf1\\ansi old note\\par}");
    SnipwatchSettings s;
    s.set(line::TopicalNotesFile, path("notes.rtf"));
    writeFile("VH_Snipwatch.ini", s.lines().serialize());
    frmSnipwatch &w = start();
    setSaveNoticePause(0);
    return w;
  }
  QList<FileDialogRequest> asked;
};

// "Set default &folder" (Ctrl+F11) asks the suite's folder browser, with
// its title, and keeps the folder chosen; cancelled, the folder stays.
TEST_F(BoxesTest, SetDefaultFolderChoosesInTheFolderBrowser) {
  frmSnipwatch &w = start();
  QDir(folder()).mkpath("boxes");
  const QString before = w.settings.text(line::StorageFolder);
  QString title;
  FolderBrowser::setRunner([&](QFileDialog &d) {
    title = d.windowTitle();
    d.setDirectory(path("boxes"));
    d.selectFile(path("boxes"));
    QMetaObject::invokeMethod(&d, "accept");
  });
  w.menuAction("mnuFolder")->trigger();
  EXPECT_EQ(title, "Set folder for saving text boxes");
  EXPECT_EQ(w.settings.text(line::StorageFolder), QDir::cleanPath(path("boxes")));
  FolderBrowser::setRunner([](QFileDialog &d) { d.reject(); });
  w.menuAction("mnuFolder")->trigger();
  EXPECT_EQ(w.settings.text(line::StorageFolder), QDir::cleanPath(path("boxes")));
  FolderBrowser::setRunner({});
  EXPECT_NE(before, w.settings.text(line::StorageFolder));
}

// --- Keys and the altered mark ------------------------------------------------

TEST_F(BoxesTest, TypingIntoABoxMarksItButEscapeAndACaptureDoNot) {
  frmSnipwatch &w = start();
  copyText("a clip");
  EXPECT_EQ(w.BoxesAltered, 0);
  key(w.rtfBox(3), Qt::Key_Escape);
  EXPECT_EQ(w.BoxesAltered, 0);
  EXPECT_EQ(w.CurrentBox, 3);
  QTest::keyClicks(w.rtfBox(3)->editor(), "x");
  EXPECT_EQ(w.BoxesAltered, 1);
  EXPECT_EQ(w.rtfBox(3)->text(), "x");
}

// The keys as the X11 keyboard delivers them: Ctrl and a letter carry the
// letter's control character as their text.
TEST_F(BoxesTest, CopyingOutOfABoxLeavesItUnalteredWhileCutAndEnterAlterIt) {
  frmSnipwatch &w = start();
  TextControl *box = w.rtfBox(4);
  box->setText("kept as it is");
  w.BoxesAltered = 0;
  box->setFocus();
  box->setSelStart(0);
  box->setSelLength(4);
  auto press = [box](Qt::Key k, Qt::KeyboardModifiers m, const QString &text) {
    QKeyEvent down(QEvent::KeyPress, k, m, text);
    QApplication::sendEvent(box->editor(), &down);
    QKeyEvent up(QEvent::KeyRelease, k, m, text);
    QApplication::sendEvent(box->editor(), &up);
  };
  press(Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  EXPECT_EQ(w.BoxesAltered, 0);
  EXPECT_EQ(box->text(), "kept as it is");
  w.menuAction("mnuEmpty")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith("Contents altered:  NO"));

  box->setSelStart(box->textLength());
  press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(w.BoxesAltered, 1);
  w.BoxesAltered = 0;
  box->setSelStart(0);
  box->setSelLength(4);
  press(Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
  EXPECT_EQ(w.BoxesAltered, 1);
}

TEST_F(BoxesTest, APasteWithoutKeysAndADropMarkTheBoxes) {
  frmSnipwatch &w = start();
  copyText("pasted");
  w.BoxesAltered = 0;
  // The middle button or the context menu pastes without a key.
  w.rtfBox(5)->editor()->paste();
  EXPECT_EQ(w.BoxesAltered, 1);
  w.BoxesAltered = 0;
  QMimeData drop;
  drop.setText("dropped");
  QWidget *viewport = w.rtfBox(6)->editor()->viewport();
  const QPointF at(5, 5);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &drop, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &drop, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QDropEvent dropped(at, Qt::CopyAction, &drop, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &dropped);
  EXPECT_EQ(w.rtfBox(6)->text(), "dropped");
  EXPECT_EQ(w.BoxesAltered, 1);
}

TEST_F(BoxesTest, FormattingKeysToggleAndMarkWhileCtrlBIsTheMenus) {
  frmSnipwatch &w = start();
  TextControl *box = w.rtfBox(2);
  box->setText("word");
  w.BoxesAltered = 0;
  key(box, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(box->selLength(), 4);
  key(box, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box->fontBold(), 1);
  EXPECT_EQ(w.BoxesAltered, 1);
  key(box, Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(box->fontBold(), 0);
  key(box, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(box->fontItalic(), 1);
  key(box, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box->fontStrikethru(), 1);
  // Ctrl+B is "Save current box", which wants the full-screen view.
  prompts().clear();
  key(box, Qt::Key_B, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Only possible in full-screen mode; toggle with F5.");
  EXPECT_EQ(box->text(), "word");
  // A plain tab goes into the text, never to the next control.
  box->setSelStart(4);
  key(box, Qt::Key_Tab);
  EXPECT_EQ(box->text(), "word\t");
  EXPECT_TRUE(box->editor()->hasFocus());
}

// Ctrl+F finds only; Ctrl+R finds and replaces.  Both in every editor.
TEST_F(BoxesTest, CtrlFOpensTheFindDialogAndCtrlRTheReplaceDialog) {
  frmSnipwatch &w = start();
  struct Seen {
    QString title;
    bool replaceShown = false;
  };
  QList<Seen> seen;
  FindReplaceDialog::setRunner([&seen](FindReplaceDialog &d) {
    seen << Seen{d.windowTitle(), !d.txtReplace->isHidden()};
  });
  w.rtfBox(3)->setText("one two");
  key(w.rtfBox(3), Qt::Key_F, Qt::ControlModifier);
  key(w.rtfBox(3), Qt::Key_R, Qt::ControlModifier);
  key(w.rtfBox(3), Qt::Key_F5);
  key(w.TXTextControl1, Qt::Key_F, Qt::ControlModifier);
  FindReplaceDialog::setRunner({});
  const QList<Seen> expected{{"Find", false}, {"Find and replace", true}, {"Find", false}};
  ASSERT_EQ(seen.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].title, expected[i].title) << i;
    EXPECT_EQ(seen[i].replaceShown, expected[i].replaceShown) << i;
  }
}

TEST_F(BoxesTest, CtrlUpAndDownMoveBetweenTheBoxes) {
  frmSnipwatch &w = start();
  key(w.rtfBox(1), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_TRUE(w.rtfBox(12)->editor()->hasFocus());
  EXPECT_EQ(w.CurrentBox, 12);
  key(w.rtfBox(12), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_TRUE(w.rtfBox(12)->editor()->hasFocus());
  key(w.rtfBox(4), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(w.CurrentBox, 5);
}

// --- One box large, and all in one --------------------------------------------

TEST_F(BoxesTest, CtrlClickExpandsABoxAndWritesTheEditBackAsAnAlteration) {
  frmSnipwatch &w = start();
  w.rtfBox(7)->setText("seventh");
  w.rtfBox(2)->setFocus();
  w.BoxesAltered = 0;
  // A right click or Ctrl+Shift expands nothing.
  QTest::mouseClick(w.rtfBox(7)->editor()->viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                    QPoint(5, 5));
  EXPECT_FALSE(w.LargeEditorFrame->isVisible());
  ctrlClick(w.rtfBox(7));
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.frameCaption(w.LargeEditorFrame), " Text box 7 ");
  EXPECT_EQ(w.CurrentBox, 7);
  EXPECT_EQ(w.TXTextControl1->text(), "seventh");
  EXPECT_FALSE(w.rtfBox(1)->isVisible());
  w.TXTextControl1->setSelStart(0);
  w.TXTextControl1->setSelText("the ");
  ctrlClick(w.TXTextControl1);
  EXPECT_FALSE(w.LargeEditorFrame->isVisible());
  EXPECT_TRUE(w.rtfBox(7)->isVisible());
  EXPECT_EQ(w.rtfBox(7)->text(), "the seventh");
  // Written back by the user's own edit: the exit asks about it.
  EXPECT_EQ(w.BoxesAltered, 1);
}

TEST_F(BoxesTest, F5ShowsTheCurrentBoxAndGoesBackWithoutWritingIt) {
  frmSnipwatch &w = start();
  w.rtfBox(4)->setText("four");
  key(w.rtfBox(4), Qt::Key_F5);
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.frameCaption(w.LargeEditorFrame), " Text box 4 ");
  w.TXTextControl1->setText("changed");
  // A box cannot be expanded over the large view.
  prompts().clear();
  w.ShowBoxLarge(3);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Exit full screen mode [F5] and return to text boxes for this command.");
  w.toolButton("cmdViewBoxLarge")->click();
  EXPECT_FALSE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.rtfBox(4)->text(), "four");
}

// Text typed into an expanded box is the user's edit of that box: the exit
// asks about it and saves it, where closing the editor threw it away.
TEST_F(BoxesTest, AnExpandedBoxEditedAtTheExitIsAskedAboutAndSaved) {
  frmSnipwatch &w = start();
  w.rtfBox(3)->setText("third");
  w.BoxesAltered = 0;
  ctrlClick(w.rtfBox(3));
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  w.TXTextControl1->setFocus();
  QTest::keyClicks(w.TXTextControl1->editor(), "edited ");
  ASSERT_TRUE(w.TXTextControl1->text().contains("edited")) << w.TXTextControl1->text().toStdString();

  // Cancel keeps the program, with the edit in its box.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w.menuAction("mnuExit")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text boxes have been altered by user."));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.rtfBox(3)->text().contains("edited")) << w.rtfBox(3)->text().toStdString();

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.menuAction("mnuExit")->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(readFile("VH_Snipwatch_Text_03.rtf").contains("edited"));
}

// An expanded box left as it was asks nothing at the exit.
TEST_F(BoxesTest, AnExpandedBoxLeftAsItWasAsksNothingAtTheExit) {
  frmSnipwatch &w = start();
  w.rtfBox(5)->setText("fifth");
  w.BoxesAltered = 0;
  key(w.rtfBox(5), Qt::Key_F5);
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  prompts().clear();
  w.menuAction("mnuExit")->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(QFile::exists(path("VH_Snipwatch_Text_05.rtf")));
}

// A box expanded and returned with Ctrl and the left button, unedited, is
// not marked altered: the exit asks nothing about it.
TEST_F(BoxesTest, ABoxOnlyLookedAtInTheLargeEditorStaysUnaltered) {
  frmSnipwatch &w = start();
  w.rtfBox(6)->setText("sixth");
  w.BoxesAltered = 0;
  ctrlClick(w.rtfBox(6));
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  ctrlClick(w.TXTextControl1);
  ASSERT_FALSE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.rtfBox(6)->text(), "sixth");
  EXPECT_EQ(w.BoxesAltered, 0);
  prompts().clear();
  w.menuAction("mnuExit")->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// Where the program works from the cumulative clipboard text, clips go on
// into the boxes while one is shown large; the way back must not write the
// editor's older text over a clip that came into that box meanwhile.
TEST_F(BoxesTest, AClipTakenIntoTheBoxShownLargeIsNotLostOnTheWayBack) {
  frmSnipwatch &w = start();
  w.settings.set(line::StartWithCumulativeBox, 1);
  w.rtfBox(1)->setText("first");
  w.rtfBox(2)->setText("second");
  w.BoxesAltered = 0;

  // Only looked at: the box keeps the clip, and nothing is asked.
  ctrlClick(w.rtfBox(1));
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  copyText("clip one");
  ASSERT_EQ(w.LastClipSlot, 1);
  prompts().clear();
  ctrlClick(w.TXTextControl1);
  EXPECT_FALSE(w.LargeEditorFrame->isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.rtfBox(1)->text(), "clip one");
  EXPECT_EQ(w.BoxesAltered, 0);

  // Edited there too: the user is asked which stays.  No keeps the clip.
  ctrlClick(w.rtfBox(2));
  w.TXTextControl1->setSelStart(0);
  w.TXTextControl1->setSelText("my ");
  copyText("clip two");
  ASSERT_EQ(w.LastClipSlot, 2);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  ctrlClick(w.TXTextControl1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Text box 2 has taken a new clip while it was shown in full.\r\n\r\n"
            "Write the edited text over the new clip ?");
  EXPECT_FALSE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.rtfBox(2)->text(), "clip two");

  // Yes puts the edit in place of the clip, as any return with an edit.
  ctrlClick(w.rtfBox(3));
  w.TXTextControl1->setSelText("my third");
  copyText("clip three");
  ASSERT_EQ(w.LastClipSlot, 3);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ctrlClick(w.TXTextControl1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w.rtfBox(3)->text(), "my third");
  EXPECT_EQ(w.BoxesAltered, 1);
}

TEST_F(BoxesTest, AllBoxesInOneJoinsTheFilledBoxesAndLeavingWritesNothingBack) {
  frmSnipwatch &w = start();
  w.rtfBox(9)->setText("nine");
  w.rtfBox(3)->setText("three");
  w.rtfBox(3)->setFocus();
  w.BoxesAltered = 0;
  key(w.rtfBox(3), Qt::Key_F12);
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.frameCaption(w.LargeEditorFrame), " Contents of all boxes in one text ");
  const QString all = w.TXTextControl1->text();
  EXPECT_TRUE(all.startsWith("three")) << all.toStdString();
  EXPECT_GT(all.indexOf("nine"), all.indexOf("three"));
  EXPECT_EQ(w.CurrentBox, 3);
  // A second F12 changes nothing.
  w.TXTextControl1->setText("edited");
  key(w.TXTextControl1, Qt::Key_F12);
  EXPECT_EQ(w.TXTextControl1->text(), "edited");
  // Ctrl and the left button leave the view; box 3 keeps its own text.
  ctrlClick(w.TXTextControl1);
  EXPECT_FALSE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.rtfBox(3)->text(), "three");
  EXPECT_EQ(w.rtfBox(9)->text(), "nine");
  EXPECT_EQ(w.BoxesAltered, 0);
}

TEST_F(BoxesTest, AllBoxesInOneTakesEachBoxWholeAndLeavesItsSelection) {
  frmSnipwatch &w = start();
  w.rtfBox(1)->setText("first clip alpha");
  w.rtfBox(2)->setText("the second clip beta");
  w.rtfBox(2)->setSelStart(4);
  w.rtfBox(2)->setSelLength(6);  // "second"
  w.rtfBox(2)->setFocus();
  key(w.rtfBox(2), Qt::Key_F12);
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  const QString all = w.TXTextControl1->text();
  EXPECT_TRUE(all.contains("first clip alpha")) << all.toStdString();
  EXPECT_TRUE(all.contains("the second clip beta")) << all.toStdString();
  EXPECT_EQ(w.rtfBox(2)->selStart(), 4);
  EXPECT_EQ(w.rtfBox(2)->selLength(), 6);
}

// A box holding only a picture has no text to join; a picture beside text
// comes along with its box.
TEST_F(BoxesTest, AllBoxesInOneLeavesOutABoxThatHoldsOnlyAPicture) {
  frmSnipwatch &w = start();
  w.rtfBox(3)->setText("three");
  w.rtfBox(9)->setText("nine");
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  for (int n : {5, 9}) vh::test::insertPicture(w.rtfBox(n)->document(), picture, "picture");
  ASSERT_FALSE(w.rtfBox(5)->text().isEmpty());  // the picture's stand-in character
  key(w.rtfBox(3), Qt::Key_F12);
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  EXPECT_EQ(w.TXTextControl1->text().remove(QChar::ObjectReplacementCharacter), "three\nnine\n");
  // Box 9's picture comes with its data, not as an empty frame.
  const QList<QImage> pictures = vh::test::picturesIn(*w.TXTextControl1->document());
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_EQ(pictures[0].size(), QSize(4, 4));
  EXPECT_EQ(QColor(pictures[0].pixel(1, 1)), QColor(Qt::red));
}

TEST_F(BoxesTest, EmptyAllBoxesAsksAndTheNextClipsGoIntoBoxTwoOnwardsUntilTheRoundComesBack) {
  frmSnipwatch &w = start();
  copyText("one");
  copyText("two");
  w.BoxesAltered = 1;
  prompts().queueAnswer(mb::No);
  key(w.rtfBox(1), Qt::Key_M, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Empty all text boxes ?\r\n\r\nContents altered:  YES");
  EXPECT_EQ(w.rtfBox(1)->text(), "one");
  prompts().queueAnswer(mb::Yes);
  key(w.rtfBox(1), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(w.rtfBox(1)->text().isEmpty());
  EXPECT_TRUE(w.rtfBox(2)->text().isEmpty());
  EXPECT_EQ(w.BoxesAltered, 0);
  copyText("three");
  EXPECT_TRUE(w.rtfBox(1)->text().isEmpty());
  EXPECT_EQ(w.rtfBox(2)->text(), "three");
  // Boxes 3 to 12 take the next ten clips; only the one after them comes
  // round to box 1.
  for (int n = 3; n <= 12; ++n) copyText(QStringLiteral("clip %1").arg(n));
  EXPECT_TRUE(w.rtfBox(1)->text().isEmpty());
  EXPECT_EQ(w.rtfBox(12)->text(), "clip 12");
  copyText("round");
  EXPECT_EQ(w.rtfBox(1)->text(), "round");
}

// --- Box files ------------------------------------------------------------------

TEST_F(BoxesTest, SaveAllWritesTwelveFilesThatLoadPreviousReadsBack) {
  frmSnipwatch &w = start();
  w.rtfBox(2)->setText("second");
  w.rtfBox(11)->setText("eleventh");
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Text boxes saved to disk in this folder:\r\n\r\n" + programFolder());
  for (int n = 1; n <= kBoxCount; ++n)
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("VH_Snipwatch_Text_%1.rtf").arg(n, 2, 10, QLatin1Char('0'))))) << n;
  EXPECT_EQ(w.BoxesAltered, 0);

  // Only two files left: the other boxes keep their text.
  for (int n = 1; n <= kBoxCount; ++n)
    if (n != 2 && n != 11) QFile::remove(path(QStringLiteral("VH_Snipwatch_Text_%1.rtf").arg(n, 2, 10, QLatin1Char('0'))));
  w.rtfBox(2)->setText("gone");
  w.rtfBox(5)->setText("kept");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.toolButton("cmdLoadPrevious")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Text boxes have been altered. Load contents from disk nonetheless?\r\n");
  EXPECT_EQ(w.rtfBox(2)->text(), "second");
  EXPECT_EQ(w.rtfBox(11)->text(), "eleventh");
  EXPECT_EQ(w.rtfBox(5)->text(), "kept");
  // Loading leaves the mark as it was.
  EXPECT_EQ(w.BoxesAltered, 1);
}

TEST_F(BoxesTest, BoxesLoadedFromTheirOwnFilesSaveAgainWithoutAQuestion) {
  frmSnipwatch &w = start();
  w.rtfBox(2)->setText("second");
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  prompts().clear();
  w.toolButton("cmdLoadPrevious")->click();
  w.rtfBox(2)->setText("second, edited");
  prompts().clear();
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text boxes saved to disk")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(readFile("VH_Snipwatch_Text_02.rtf").contains("second, edited"));
}

TEST_F(BoxesTest, ABoxFileNotReadWholeIsLeftAsItLiesOrWrittenOnlyWhenTheUserSaysSo) {
  // Another program's rich text: a group the boxes do not keep.
  const QByteArray foreign = "{\\rtf1\\ansi{\\*\\privatedata keep me}box three\\par}";
  writeFile("VH_Snipwatch_Text_03.rtf", foreign);
  frmSnipwatch &w = start();
  w.toolButton("cmdLoadPrevious")->click();
  ASSERT_TRUE(w.rtfBox(3)->text().contains("box three"));

  // Unchanged, the box leaves its file as it lies; the other boxes are saved.
  prompts().clear();
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text boxes saved to disk"));
  EXPECT_EQ(readFile("VH_Snipwatch_Text_03.rtf"), foreign);
  EXPECT_TRUE(QFile::exists(path("VH_Snipwatch_Text_04.rtf")));

  // Changed, it asks; No leaves the file and the altered mark.
  w.rtfBox(3)->setText("box three, edited");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text box 3 was loaded from a file this program could not read whole"));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("These files were left as they are:"));
  EXPECT_TRUE(prompts().messages[1].text.contains("VH_Snipwatch_Text_03.rtf"));
  EXPECT_EQ(readFile("VH_Snipwatch_Text_03.rtf"), foreign);
  EXPECT_EQ(w.BoxesAltered, 1);

  // Yes writes what the box shows, and the next save asks no more.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(readFile("VH_Snipwatch_Text_03.rtf").contains("box three, edited"));
  EXPECT_EQ(w.BoxesAltered, 0);
  w.rtfBox(3)->setText("again");
  prompts().clear();
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text boxes saved to disk"));
}

// A box file that cannot be read at all leaves its box as it was, which
// holds none of the file: "Save all" (the tool button, as the exit's Yes)
// puts nothing in its place unless the user says so, and never calls that
// box saved.
TEST_F(BoxesTest, ABoxFileThatCouldNotBeReadIsNotReplacedByTheBoxUnasked) {
  const QByteArray broken("{\\rtf1\\ansi text \x01\x02\x03 binary", 30);
  writeFile("VH_Snipwatch_Text_07.rtf", broken);
  frmSnipwatch &w = start();
  w.rtfBox(7)->setText("an older clip");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.toolButton("cmdLoadPrevious")->click();
  ASSERT_EQ(w.rtfBox(7)->text(), "an older clip");

  for (const bool touched : {false, true}) {
    if (touched) w.rtfBox(7)->setText("edited after the load");
    prompts().clear();
    prompts().queueAnswer(mb::No);
    w.toolButton("cmdAutosaveTextBoxes")->click();
    ASSERT_EQ(prompts().messages.size(), 2) << touched;
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Text box 7 could not be loaded from its file:"))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(prompts().messages[0].defaultButton, 2);
    EXPECT_TRUE(prompts().messages[1].text.contains("These files were left as they are:"));
    EXPECT_EQ(readFile("VH_Snipwatch_Text_07.rtf"), broken);
    EXPECT_EQ(w.BoxesAltered, 1);
  }

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.toolButton("cmdAutosaveTextBoxes")->click();
  EXPECT_TRUE(readFile("VH_Snipwatch_Text_07.rtf").contains("edited after the load"));
  EXPECT_EQ(w.BoxesAltered, 0);
}

// "Save current box" writes the box shown under any name but that of the
// file it was loaded from when that file was not read whole.
TEST_F(BoxesTest, SaveCurrentBoxWritesNotOverTheBoxFileItCouldNotReadWhole) {
  const QByteArray foreign = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s1\\b Heading 1;}}"
                             "\\pard\\s1\\b styled heading\\par}";
  writeFile("VH_Snipwatch_Text_03.rtf", foreign);
  frmSnipwatch &w = start();
  key(w.rtfBox(1), Qt::Key_L, Qt::ControlModifier);
  ASSERT_EQ(w.rtfBox(3)->text(), "styled heading");
  ctrlClick(w.rtfBox(3));
  ASSERT_TRUE(w.largeEditorShown());
  QTest::keyClicks(w.TXTextControl1->editor(), "edited ");
  int dialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &) {
    return std::optional<QString>(++dialogs == 1 ? path("VH_Snipwatch_Text_03.rtf") : path("copy.rtf"));
  });
  prompts().clear();
  key(w.TXTextControl1, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 2);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole :"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("VH_Snipwatch_Text_03.rtf"), foreign);
  EXPECT_TRUE(readFile("copy.rtf").contains("edited"));
}

TEST_F(BoxesTest, LoadPreviousWithNothingSavedYetSaysSoAndLeavesTheBoxes) {
  frmSnipwatch &w = start();
  w.rtfBox(3)->setText("third");
  w.BoxesAltered = 0;
  prompts().clear();
  w.toolButton("cmdLoadPrevious")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No text boxes have been saved in this folder yet:\r\n\r\n" + programFolder());
  EXPECT_EQ(w.rtfBox(3)->text(), "third");
}

TEST_F(BoxesTest, ABoxThatCannotBeSavedIsNamedAndTheExitKeepsTheEdits) {
  frmSnipwatch &w = start();
  QDir().mkpath(path("VH_Snipwatch_Text_03.rtf"));  // a folder where the file should go
  w.rtfBox(3)->setText("precious");
  ASSERT_EQ(w.BoxesAltered, 1);
  prompts().queueAnswer(mb::Yes);
  w.close();
  ASSERT_GE(prompts().messages.size(), 3);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :")) << prompts().messages[1].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.contains("VH_Snipwatch_Text_03.rtf"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.BoxesAltered, 1);
  EXPECT_TRUE(QFile::exists(path("VH_Snipwatch_Text_04.rtf")));
}

TEST_F(BoxesTest, SaveAllNamesTheBoxesNotSavedAndNeverSaysSaved) {
  frmSnipwatch &w = start();
  QDir().mkpath(path("VH_Snipwatch_Text_05.rtf"));  // a folder where the file should go
  w.rtfBox(5)->setText("precious");
  prompts().clear();
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  const QString summary = prompts().messages[1].text;
  EXPECT_TRUE(summary.startsWith("Not all text boxes were saved.")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("VH_Snipwatch_Text_05.rtf"));
  EXPECT_FALSE(summary.contains("VH_Snipwatch_Text_04.rtf"));
  EXPECT_EQ(prompts().messages[1].icon, mb::Exclamation);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("saved to disk")) << m.text.toStdString();
  EXPECT_EQ(w.BoxesAltered, 1);
  EXPECT_TRUE(QFile::exists(path("VH_Snipwatch_Text_04.rtf")));
}

TEST_F(BoxesTest, LargeViewsRefuseSaveAllAndLoadButNotTheFolder) {
  frmSnipwatch &w = start();
  key(w.rtfBox(1), Qt::Key_F5);
  prompts().clear();
  w.toolButton("cmdAutosaveTextBoxes")->click();
  key(w.TXTextControl1, Qt::Key_L, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages)
    EXPECT_EQ(m.text, "Exit full screen mode [F5] and return to text boxes for this command.");
  EXPECT_FALSE(QFile::exists(path("VH_Snipwatch_Text_01.rtf")));
}

// --- Saving and appending one box ---------------------------------------------

TEST_F(BoxesTest, SaveCurrentBoxWritesTheLargeEditorUnderTheChosenName) {
  frmSnipwatch &w = start();
  w.rtfBox(1)->setText("box one");
  key(w.rtfBox(1), Qt::Key_F5);
  w.TXTextControl1->setText("edited in the editor");
  answerDialogs(path("one.txt"));
  key(w.TXTextControl1, Qt::Key_B, Qt::ControlModifier);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Specify a name for file");
  EXPECT_EQ(asked[0].fileName, "Snipwatch_Contents.rtf");
  EXPECT_EQ(readFile("one.txt"), "edited in the editor");
  EXPECT_EQ(w.settings.text(line::CumulativeTextFile), path("one.txt"));

  // A failed save says so and names the file.
  QDir().mkpath(path("taken.rtf"));
  answerDialogs(path("taken.rtf"));
  prompts().clear();
  w.toolButton("cmdSaveAs")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
}

TEST_F(BoxesTest, AppendPutsTheBoxAtTheEndAfterTheSeparatorOrAtTheStart) {
  frmSnipwatch &w = start();
  writeFile("notes.txt", "old line");
  w.rtfBox(1)->setText("new text");
  key(w.rtfBox(1), Qt::Key_F5);
  answerDialogs(path("notes.txt"));
  prompts().queueAnswer(mb::No);  // at the end
  key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Append text to start of this file (otherwise to end) ?\r\n\r\n" + path("notes.txt"));
  const QString sep = QString("+-").repeated(32) + "+";
  EXPECT_EQ(sep.size(), 65);
  EXPECT_EQ(readFile("notes.txt"), "old line\r\n\r\n" + sep.toLatin1() + "\r\n\r\nnew text\r\n");

  writeFile("start.txt", "old");
  answerDialogs(path("start.txt"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.toolButton("cmdAppend")->click();
  EXPECT_EQ(readFile("start.txt"), "\r\nnew text\r\nold");

  // Cancel leaves the file as it was.
  prompts().queueAnswer(mb::Cancel);
  w.toolButton("cmdAppend")->click();
  EXPECT_EQ(readFile("start.txt"), "\r\nnew text\r\nold");
}

TEST_F(BoxesTest, AFileThatCannotBeReadWholeIsNeverWrittenBack) {
  frmSnipwatch &w = start();
  const QByteArray broken = "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0 old text \\par{\\b unclosed";
  writeFile("broken.rtf", broken);
  w.rtfBox(1)->setText("new");
  key(w.rtfBox(1), Qt::Key_F5);
  answerDialogs(path("broken.rtf"));
  key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this file whole; nothing was appended :"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("broken.rtf"), broken);
}

TEST_F(BoxesTest, AFileItsFormatCannotWriteBackWholeIsNotRewritten) {
  frmSnipwatch &w = start();
  const QByteArray odd("<p>a backspace \x08 in HTML</p>");
  writeFile("odd.htm", odd);
  w.rtfBox(1)->setText("new");
  key(w.rtfBox(1), Qt::Key_F5);
  answerDialogs(path("odd.htm"));
  key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("characters its format cannot keep"));
  EXPECT_EQ(readFile("odd.htm"), odd);
  // Plain text under a rich-text name is not rewritten as rich text.
  const QByteArray plain("plain words");
  writeFile("plain.rtf", plain);
  answerDialogs(path("plain.rtf"));
  prompts().clear();
  key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("holds plain text"));
  EXPECT_EQ(readFile("plain.rtf"), plain);
}

// The append writes the whole file anew: a file that its text would not
// give back byte for byte (another program's rich text with a style sheet,
// a text with line ends of two kinds) is appended to only when the user
// says so; a file of the program's own is appended to, time and again,
// without the question.
TEST_F(BoxesTest, AFileItsTextWouldNotGiveBackIsAppendedToOnlyWhenTheUserSaysSo) {
  frmSnipwatch &w = start();
  const QString question = "This file holds more than this program keeps of it";
  w.rtfBox(1)->setText("new");
  key(w.rtfBox(1), Qt::Key_F5);
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"styled.rtf", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s1\\b Heading 1;}}"
                     "\\pard\\s1\\b old heading\\par}"},
      {"mixed.txt", "a line\r\nanother line\nlast line\r\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.name, c.bytes);
    answerDialogs(path(c.name));
    prompts().clear();
    prompts().queueAnswer(mb::No);
    key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(question)) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(prompts().messages[0].defaultButton, 2);
    EXPECT_EQ(readFile(c.name), c.bytes);

    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // rewrite it
    prompts().queueAnswer(mb::No);   // at the end
    w.toolButton("cmdAppend")->click();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(readFile(c.name).contains("new"));
  }

  // Appended to with no question but where: an empty file, which has
  // nothing to lose, and a file of the program's own, time and again.  The
  // editor's text stays selected after each append.
  auto appendAsksOnlyWhere = [&](const QString &name) {
    SCOPED_TRACE(name.toStdString());
    answerDialogs(path(name));
    prompts().clear();
    prompts().queueAnswer(mb::No);
    key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Append selection to start"))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(readFile(name).contains("new"));
  };
  writeFile("empty.rtf", "");
  appendAsksOnlyWhere("empty.rtf");
  answerDialogs(path("own.rtf"));
  key(w.TXTextControl1, Qt::Key_B, Qt::ControlModifier);
  appendAsksOnlyWhere("own.rtf");
  appendAsksOnlyWhere("own.rtf");
}

// Another program writes to the file while the append's question is open:
// the text read before is not written over its change.
class WriteWhileAsked : public PromptInterceptor {
 public:
  explicit WriteWhileAsked(std::function<void()> write) : write_(std::move(write)) {}
  int message(const MessageRequest &request) override {
    texts << request.text;
    if (texts.size() > 1) return mb::Ok;
    write_();
    return mb::No;  // at the end
  }
  std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  QStringList texts;

 private:
  std::function<void()> write_;
};

TEST_F(BoxesTest, AFileChangedOnDiskWhileTheAppendAsksIsLeftWithTheChange) {
  frmSnipwatch &w = start();
  writeFile("log.txt", "first entry\r\n");
  w.rtfBox(1)->setText("new");
  key(w.rtfBox(1), Qt::Key_F5);
  answerDialogs(path("log.txt"));
  WriteWhileAsked asked([this] { writeFile("log.txt", "first entry\r\nwritten meanwhile\r\n"); });
  setPromptInterceptor(&asked);
  key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
  setPromptInterceptor(&prompts());
  ASSERT_EQ(asked.texts.size(), 2);
  EXPECT_TRUE(asked.texts[0].startsWith("Append text to start"));
  EXPECT_TRUE(asked.texts[1].startsWith("This file was changed on disk after it was read; nothing was appended :"))
      << asked.texts[1].toStdString();
  EXPECT_EQ(readFile("log.txt"), "first entry\r\nwritten meanwhile\r\n");
}

// A spreadsheet is read as the text of its cells; written back from that
// text it would lose its sheets, formulas and formats.  A converter stands
// in for LibreOffice, so that the file is read as it would be.
TEST_F(BoxesTest, ASpreadsheetIsNeverRewrittenFromItsText) {
  const QString office =
      writeFile("soffice",
                "#!/bin/sh\nout=; ext=\nwhile [ $# -gt 0 ]; do\n"
                "  case \"$1\" in --outdir) out=\"$2\"; shift;; --convert-to) ext=\"${2%%:*}\"; shift;;\n"
                "  -*) ;;\n  *) mkdir -p \"$out\"; b=$(basename \"$1\"); cp \"$1\" \"$out/${b%.*}.$ext\";;\n"
                "  esac; shift; done\n");
  QFile::setPermissions(office, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setOfficeProgramLookup([office] { return office; });
  frmSnipwatch &w = start();
  const QByteArray sheet("<table><tr><td>=SUM(A2:A3)</td></tr></table>");
  writeFile("sums.xlsx", sheet);
  w.rtfBox(1)->setText("new");
  key(w.rtfBox(1), Qt::Key_F5);
  answerDialogs(path("sums.xlsx"));
  prompts().queueAnswer(mb::No);
  key(w.TXTextControl1, Qt::Key_D, Qt::ControlModifier);
  setOfficeProgramLookup(nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot read this file whole; nothing was appended :"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("sums.xlsx"), sheet);
}

TEST_F(BoxesTest, AnAppendThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
  frmSnipwatch &w = start();
  const QByteArray old = QByteArray("old text ").repeated(20);
  writeFile("full.txt", old);
  w.rtfBox(1)->setText(QString("box text ").repeated(200));
  key(w.rtfBox(1), Qt::Key_F5);
  answerDialogs(path("full.txt"));
  prompts().queueAnswer(mb::No);
  {
    test::WriteLimit limit(200);
    ASSERT_TRUE(limit.active());
    w.toolButton("cmdAppend")->click();
  }
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :"));
  EXPECT_EQ(readFile("full.txt"), old);
}

// Under a file-size limit smaller than the file, the check whether the
// text gives the file back cannot write its trial copy: the append says
// that it could not check, not that the file holds what the program does
// not keep.  No leaves the file as it is; Yes tries and fails whole.
TEST_F(BoxesTest, AnAppendThatCannotCheckTheFileSaysSoAndAsks) {
  frmSnipwatch &w = start();
  const QByteArray old = QByteArray("old text ").repeated(45);
  writeFile("large.txt", old);
  w.rtfBox(1)->setText("box text");
  key(w.rtfBox(1), Qt::Key_F5);
  answerDialogs(path("large.txt"));
  for (const int answer : {mb::No, mb::Yes}) {
    prompts().clear();
    prompts().queueAnswer(answer);
    prompts().queueAnswer(mb::No);
    {
      test::WriteLimit limit(200);
      ASSERT_TRUE(limit.active());
      w.menuAction("mnuAppend")->trigger();
    }
    ASSERT_GE(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This program could not check whether it gives this file's "
                                                       "old text back as it is"))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(path("large.txt")));
    EXPECT_EQ(prompts().messages[0].defaultButton, 2);
    if (answer == mb::Yes) {
      ASSERT_EQ(prompts().messages.size(), 3);
      EXPECT_TRUE(prompts().messages[2].text.startsWith("Cannot save this file :"));
    } else {
      EXPECT_EQ(prompts().messages.size(), 1);
    }
    EXPECT_EQ(readFile("large.txt"), old);
  }
  // Without the limit the file is the program's own: no question (an
  // ASCII file takes any text without its old bytes changing).
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w.menuAction("mnuAppend")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Append "));
  EXPECT_TRUE(readFile("large.txt").endsWith("box text\r\n"));
}

// A Windows-1252 file takes box text in its own encoding; text it cannot
// hold would make the whole file UTF-8, its old umlauts other bytes: the
// append asks first, No the default, and No leaves the file as it was.
TEST_F(BoxesTest, AnAppendThatWouldChangeTheFilesEncodingAsksFirst) {
  frmSnipwatch &w = start();
  const QByteArray old("Gr\xfc\xdf" "e aus M\xfcnchen\r\n");
  writeFile("ansi.txt", old);
  answerDialogs(path("ansi.txt"));

  w.rtfBox(1)->setText(QStringLiteral("Stra\u00dfe"));
  key(w.rtfBox(1), Qt::Key_F5);
  prompts().queueAnswer(mb::No);
  w.menuAction("mnuAppend")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(readFile("ansi.txt").startsWith(old));
  EXPECT_TRUE(readFile("ansi.txt").endsWith("Stra\xdf" "e\r\n"));
  key(w.TXTextControl1, Qt::Key_F5);

  const QByteArray ansiAppended = readFile("ansi.txt");
  w.rtfBox(1)->setText(QStringLiteral("\u0416\u0443\u043a"));
  key(w.rtfBox(1), Qt::Key_F5);
  for (const int answer : {mb::No, mb::Yes}) {
    prompts().clear();
    prompts().queueAnswer(mb::No);  // at the end
    prompts().queueAnswer(answer);
    w.menuAction("mnuAppend")->trigger();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith("The text to append holds characters that this file's "
                                                       "encoding (Windows-1252) cannot hold:"))
        << prompts().messages[1].text.toStdString();
    EXPECT_EQ(prompts().messages[1].defaultButton, 2);
  }
  // Only the Yes wrote the file, whole and in UTF-8.
  EXPECT_EQ(readFile("ansi.txt"), QString::fromLatin1(ansiAppended).toUtf8() +
                                      QStringLiteral("\r\n\r\n%1\r\n\r\n\u0416\u0443\u043a\r\n")
                                          .arg(appendSeparatorLine())
                                          .toUtf8());
}

// --- The cumulative text ------------------------------------------------------------

TEST_F(BoxesTest, SavingTheCumulativeTextClearsItsMarkOnlyWhenWritten) {
  frmSnipwatch &w = start();
  key(w.rtfBox(1), Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cumulative clipboard window not visible; toggle with Ctrl-Y.");
  key(w.rtfBox(1), Qt::Key_Y, Qt::ControlModifier);
  copyText("collected");
  EXPECT_TRUE(w.CumulativeTextAltered);

  QDir().mkpath(path("busy.rtf"));
  answerDialogs(path("busy.rtf"));
  prompts().clear();
  w.toolButton("cmdSaveText")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(w.CumulativeTextAltered);

  answerDialogs(path("all.txt"));
  w.toolButton("cmdSaveText")->click();
  EXPECT_EQ(asked.last().fileName, path("busy.rtf"));  // the name chosen before
  EXPECT_EQ(readFile("all.txt"), "collected\r\n");
  EXPECT_FALSE(w.CumulativeTextAltered);
}

// A file loaded into the cumulative clipboard text that the text does not
// hold whole is not written over by "Save cumulative clipboard text": the
// save says why and asks for another name.  A file read whole is saved
// over as asked.
TEST_F(BoxesTest, TheCumulativeTextIsNotSavedOverAFileItDidNotReadWhole) {
  frmSnipwatch &w = start();
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *why;
  };
  const Case cases[] = {
      {"page.htm", "<html><head><script>var kept = 1;</script></head><body><p>page</p></body></html>", "scripts"},
      {"page.xhtml", "<html><body><p>markup read as text</p></body></html>", "another format"},
      {"data.txt", QByteArray("bin\0ary", 7), "binary data"},
      {"cut.rtf", "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0 cut short \\par{\\b unclosed", "read only in part"},
  };
  key(w.rtfBox(1), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_TRUE(w.cumulativeBoxShown());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.name, c.bytes);
    answerDialogs(path(c.name));
    key(w.TXTextControl2, Qt::Key_G, Qt::ControlModifier);
    w.TXTextControl2->setSelStart(w.TXTextControl2->textLength());
    QTest::keyClicks(w.TXTextControl2->editor(), " more");
    prompts().clear();
    // The dialog gives the loaded file first, then another name.
    int dialogs = 0;
    setFileDialogHook([&](const FileDialogRequest &) {
      return std::optional<QString>(++dialogs == 1 ? path(c.name) : path("elsewhere.rtf"));
    });
    w.toolButton("cmdSaveText")->click();
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(
        prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole :"))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(c.why)) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile(c.name), c.bytes);
    EXPECT_TRUE(QFileInfo::exists(path("elsewhere.rtf")));
    EXPECT_FALSE(w.CumulativeTextAltered);
    QFile::remove(path("elsewhere.rtf"));
  }
  // A text read whole goes back over its file.
  writeFile("whole.txt", "read whole");
  answerDialogs(path("whole.txt"));
  key(w.TXTextControl2, Qt::Key_G, Qt::ControlModifier);
  QTest::keyClicks(w.TXTextControl2->editor(), " and more");
  prompts().clear();
  w.toolButton("cmdSaveText")->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile("whole.txt"), "read whole and more");
}

// A file that cannot be loaded leaves the text as it was, and with it the
// file the text came from: that one is still not written over.
TEST_F(BoxesTest, AFailedLoadKeepsTheCumulativeTextFromBeingSavedOverTheFileItCameFrom) {
  frmSnipwatch &w = start();
  key(w.rtfBox(1), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_TRUE(w.cumulativeBoxShown());
  const QByteArray page = "<html><head><script>var kept = 1;</script></head><body><p>page</p></body></html>";
  writeFile("page.htm", page);
  answerDialogs(path("page.htm"));
  key(w.TXTextControl2, Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(w.TXTextControl2->text().contains("page"));
  const QString shown = w.TXTextControl2->text();
  // Without the converter a Word file cannot be loaded at all.
  setOfficeProgramLookup([] { return QString(); });
  const auto restore = qScopeGuard([] { setOfficeProgramLookup(nullptr); });
  const QByteArray garbage("PK\x03\x04 no office here");
  writeFile("broken.docx", garbage);
  answerDialogs(path("broken.docx"));
  key(w.TXTextControl2, Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(w.TXTextControl2->text(), shown);

  prompts().clear();
  int dialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &) {
    return std::optional<QString>(++dialogs == 1 ? path("page.htm") : path("elsewhere.rtf"));
  });
  w.toolButton("cmdSaveText")->click();
  EXPECT_EQ(dialogs, 2);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole :"))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(path("page.htm")));
  EXPECT_EQ(readFile("page.htm"), page);
  EXPECT_EQ(readFile("broken.docx"), garbage);
  EXPECT_TRUE(QFileInfo::exists(path("elsewhere.rtf")));
}

// Text typed into the cumulative clipboard text box is asked about at the
// exit and saved through the save dialog; a save that fails or is cancelled
// keeps the program running.  Captures and a loaded file ask nothing.
TEST_F(BoxesTest, TypedCumulativeTextIsAskedAboutAtTheExitAndSaved) {
  frmSnipwatch &w = start();
  key(w.rtfBox(1), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_TRUE(w.CumulativeBoxFrame->isVisible());
  copyText("captured");
  ASSERT_EQ(w.TXTextControl2->text(), "captured\n");
  w.TXTextControl2->setFocus();
  QTest::keyClicks(w.TXTextControl2->editor(), "typed ");
  ASSERT_TRUE(w.TXTextControl2->text().contains("typed"));

  const QString question =
      "Cumulative clipboard text has been altered by user.\t\r\n\r\nSave to a file before exiting VH Snipwatch ?\r\n";
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w.menuAction("mnuExit")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, question);
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
  EXPECT_TRUE(w.isVisible());

  // Yes with the dialog cancelled, then with a file that cannot be written.
  answerDialogs(std::nullopt);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.menuAction("mnuExit")->trigger();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Save cumulative clipboard text to file");
  QDir().mkpath(path("busy.rtf"));
  answerDialogs(path("busy.rtf"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.menuAction("mnuExit")->trigger();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :"));

  answerDialogs(path("kept.txt"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.menuAction("mnuExit")->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(readFile("kept.txt").contains("typed"));
}

TEST_F(BoxesTest, CapturedOrLoadedCumulativeTextAsksNothingAtTheExit) {
  writeFile("Snipwatch_Contents.rtf", "{\\rtf1\\ansi preset\\par}");
  frmSnipwatch &w = start();
  w.menuAction("mnuCumulative")->trigger();
  ASSERT_EQ(w.TXTextControl2->text().trimmed(), "preset");
  copyText("captured");
  ASSERT_TRUE(w.TXTextControl2->text().contains("captured"));
  prompts().clear();
  w.menuAction("mnuExit")->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages[0].text.toStdString();
}

TEST_F(BoxesTest, GetFileForTheCumulativeClipboardAsksAndACancelLoadsNothing) {
  writeFile("Snipwatch_Contents.rtf", "{\\rtf1\\ansi preset\\par}");
  frmSnipwatch &w = start();
  w.menuAction("mnuCumulative")->trigger();
  // Opened empty, the box took the preset file.
  EXPECT_EQ(w.TXTextControl2->text().trimmed(), "preset");
  EXPECT_FALSE(w.CumulativeTextAltered);
  w.TXTextControl2->setText("typed");
  ASSERT_TRUE(w.CumulativeTextAltered);
  prompts().queueAnswer(mb::Yes);
  answerDialogs(std::nullopt);
  w.mnuIntoClipboard_Click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Text has been altered. Load file from disk nonetheless?\r\n");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Load file into text");
  EXPECT_EQ(w.TXTextControl2->text(), "typed");

  writeFile("other.txt", "from disk");
  answerDialogs(path("other.txt"));
  prompts().queueAnswer(mb::Yes);
  w.mnuIntoClipboard_Click();
  EXPECT_EQ(w.TXTextControl2->text(), "from disk");
  EXPECT_FALSE(w.CumulativeTextAltered);
}

TEST_F(BoxesTest, CtrlGGetsAFileForTheCumulativeClipboardThoughTheMenuHidesIt) {
  frmSnipwatch &w = start();
  EXPECT_TRUE(w.menuAction("mnuIntoClipboard")->associatedObjects().isEmpty());  // in no menu
  w.menuAction("mnuCumulative")->trigger();
  writeFile("other.txt", "from disk");
  answerDialogs(path("other.txt"));
  prompts().clear();
  key(w.TXTextControl2, Qt::Key_G, Qt::ControlModifier);  // unaltered: no question
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Load file into text");
  EXPECT_EQ(w.TXTextControl2->text(), "from disk");

  w.TXTextControl2->setText("typed");
  prompts().queueAnswer(mb::No);
  key(w.TXTextControl2, Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w.TXTextControl2->text(), "typed");
}

// --- The clipboard into a box ----------------------------------------------------------

TEST_F(BoxesTest, F6PastesTheViewShownIntoTheCurrentBoxAsAnAlteration) {
  frmSnipwatch &w = start();
  copyText("from the clipboard");
  w.rtfBox(4)->setText("");
  w.rtfBox(4)->setFocus();
  w.BoxesAltered = 0;
  QStringList labels;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    EXPECT_EQ(v.windowTitle(), "Current contents of Windows clipboard");
    labels << v.Label1->text();
    v.cmdBasicRTF->click();
    labels << v.Label1->text();
    v.cmdBasicRTF->click();
    labels << v.Label1->text();
    v.mnuRetrieve->trigger();
  });
  key(w.rtfBox(4), Qt::Key_F6);
  EXPECT_EQ(labels, QStringList({"full RTF", "basic RTF", "plain text"}));
  EXPECT_EQ(w.rtfBox(4)->text(), "from the clipboard");
  EXPECT_EQ(w.BoxesAltered, 1);
  // Its place is kept in the settings.
  EXPECT_GT(w.settings.number(line::PasteWindowWidth), 0);
}

// A box shown large goes back with what the large editor holds: what F6
// takes from the clipboard meanwhile must be in that editor, not in the
// hidden box the return writes over.
TEST_F(BoxesTest, F6InABoxShownLargePastesIntoTheEditorAndTheReturnKeepsIt) {
  frmSnipwatch &w = start();
  w.rtfBox(4)->setText("kept ");
  w.BoxesAltered = 0;
  ctrlClick(w.rtfBox(4));
  ASSERT_TRUE(w.LargeEditorFrame->isVisible());
  ASSERT_EQ(w.CurrentBox, 4);
  copyText("from the clipboard");
  w.TXTextControl1->setSelStart(w.TXTextControl1->textLength());
  frmViewAndPaste::setRunner([](frmViewAndPaste &v) { v.mnuRetrieve->trigger(); });
  key(w.TXTextControl1, Qt::Key_F6);
  EXPECT_TRUE(w.TXTextControl1->text().contains("from the clipboard")) << w.TXTextControl1->text().toStdString();
  ctrlClick(w.TXTextControl1);
  ASSERT_FALSE(w.LargeEditorFrame->isVisible());
  EXPECT_TRUE(w.rtfBox(4)->text().contains("kept")) << w.rtfBox(4)->text().toStdString();
  EXPECT_TRUE(w.rtfBox(4)->text().contains("from the clipboard")) << w.rtfBox(4)->text().toStdString();
  EXPECT_EQ(w.BoxesAltered, 1);
}

TEST_F(BoxesTest, AClipboardWithoutTextIsNamedAndNothingIsHandedOver) {
  frmSnipwatch &w = start();
  auto *data = new QMimeData;
  data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QGuiApplication::clipboard()->setMimeData(data);
  w.rtfBox(2)->setText("kept");
  w.rtfBox(2)->setFocus();
  w.BoxesAltered = 0;
  QString notice;
  frmViewAndPaste::setRunner([&](frmViewAndPaste &v) {
    notice = v.TXTextControl1->text();
    QTest::keyClick(v.cmdBasicRTF, Qt::Key_F12);  // retrieve
  });
  w.toolButton("cmdClip")->click();
  EXPECT_TRUE(notice.contains("Windows clipboard contains  an image ")) << notice.toStdString();
  EXPECT_TRUE(notice.contains("Click on \"All types\" above to view."));
  EXPECT_EQ(w.rtfBox(2)->text(), "kept");
  EXPECT_EQ(w.BoxesAltered, 0);
}

// --- Appearance and tools ---------------------------------------------------------

TEST_F(BoxesTest, ACancelledButtonColourChangesNothingAndAChosenOneIsKept) {
  frmSnipwatch &w = start();
  const qint64 before = w.settings.number(line::ButtonColour);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return std::nullopt; });
  w.menuAction("mnuButtonColour")->trigger();
  EXPECT_EQ(w.settings.number(line::ButtonColour), before);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 255); });
  w.menuAction("mnuButtonColour")->trigger();
  EXPECT_EQ(w.settings.number(line::ButtonColour), 0xFF0000);
  EXPECT_EQ(w.toolButton("cmdSettings")->palette().color(QPalette::Button), QColor(0, 0, 255));
}

TEST_F(BoxesTest, TheControlFontIsKeptAndItsUseAsked) {
  frmSnipwatch &w = start();
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> {
    QFont f("Serif", 13);
    f.setBold(true);
    return f;
  });
  prompts().queueAnswer(mb::No);
  w.menuAction("mnuContrlFont")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Use custom font for controls?\r\n\r\nCurrent value: NO");
  EXPECT_EQ(w.settings.text(line::ControlFontName), "Serif");
  EXPECT_EQ(w.settings.number(line::ControlFontSize), 13);
  EXPECT_EQ(w.settings.number(line::ControlFontBold), -1);
  EXPECT_EQ(w.settings.number(line::UseControlFont), 0);
  prompts().queueAnswer(mb::Yes);
  w.menuAction("mnuContrlFont")->trigger();
  EXPECT_EQ(w.settings.number(line::UseControlFont), 1);
}

TEST_F(BoxesTest, TheProgramStartersNameWhatIsMissingAndOpenTheStorageFolder) {
  frmSnipwatch &w = start();
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  // Neither the small explorer nor the text tool lies beside the program.
  key(w.rtfBox(1), Qt::Key_F1, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("SmallExplorer")) << prompts().messages[0].text.toStdString();
  prompts().clear();
  w.toolButton("cmdScratchpad")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Workbench"));
  EXPECT_TRUE(started.isEmpty());

  // Beside it, the small explorer gets the storage folder as one argument.
  writeFile("SmallExplorer", "#!/bin/sh\n");
  QFile::setPermissions(path("SmallExplorer"), QFile::permissions(path("SmallExplorer")) | QFile::ExeOwner);
  prompts().clear();
  w.toolButton("cmdScanner")->click();
  ASSERT_EQ(started.size(), 1) << (prompts().messages.isEmpty() ? std::string() : prompts().messages[0].text.toStdString());
  EXPECT_EQ(started[0].arguments, QStringList{programFolder()});

  QList<QUrl> opened;
  setUrlOpener([&opened](const QUrl &u) {
    opened << u;
    return true;
  });
  key(w.rtfBox(1), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), programFolder());
}

// The small explorer gets the folder it is started on as it is named on
// this machine: a backslash in a folder's name is part of the name, not a
// Windows separator.
TEST_F(BoxesTest, TheSmallExplorerGetsItsFolderWholeWhateverItsName) {
  frmSnipwatch &w = start();
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  writeFile("SmallExplorer", "#!/bin/sh\n");
  QFile::setPermissions(path("SmallExplorer"), QFile::permissions(path("SmallExplorer")) | QFile::ExeOwner);
  const QString before = QDir::currentPath();
  key(w.rtfBox(1), Qt::Key_F7);
  ASSERT_TRUE(w.iGridListBar->isVisible());
  for (const QString &name : {QStringLiteral("back\\slash"), QStringLiteral("Übersicht Кириллица \\ end"),
                              QStringLiteral("with blanks")}) {
    SCOPED_TRACE(name.toStdString());
    const QString folder = path(name);
    ASSERT_TRUE(QDir().mkpath(folder));
    // The side bar's row on the current folder, from the keyboard.
    ASSERT_TRUE(QDir::setCurrent(folder));
    w.settings.set(line::StorageFolder, folder);
    started.clear();
    w.iGridListBar->setCurrentCell(6, 0);
    w.iGridListBar->setFocus();
    QTest::keyClick(w.iGridListBar, Qt::Key_Return);
    // "&Small Explorer" on the storage folder.
    key(w.rtfBox(1), Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(started.size(), 2) << (prompts().messages.isEmpty() ? std::string() : prompts().messages[0].text.toStdString());
    EXPECT_EQ(started[0].arguments, QStringList{folder});
    EXPECT_EQ(started[1].arguments, QStringList{folder});
  }
  QDir::setCurrent(before);
}

TEST_F(BoxesTest, AProgramThatIsThereButWillNotStartIsNamedWithTheSystemsReason) {
  frmSnipwatch &w = start();
  setProgramStarter({});
  // Found beside the program, but the system cannot run it.
  writeFile("SmallExplorer", "#!/no/such/interpreter\n");
  QFile::setPermissions(path("SmallExplorer"), QFile::permissions(path("SmallExplorer")) | QFile::ExeOwner);
  prompts().clear();
  key(w.rtfBox(1), Qt::Key_F1, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("The program could not be started:")) << text.toStdString();
  EXPECT_TRUE(text.contains("SmallExplorer"));
  EXPECT_FALSE(text.contains("Cannot locate"));
  EXPECT_FALSE(text.endsWith("(unknown)")) << text.toStdString();
}

// --- The notes window -----------------------------------------------------------------

TEST_F(BoxesTest, F1OpensTheTopicalNotesInTheTextWindowWhereTheyAreEditedAndSaved) {
  writeFile("notes.txt", "first note");
  SnipwatchSettings s;
  s.set(line::TopicalNotesFile, path("notes.txt"));
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  frmSnipwatch &w = start();
  QString shown;
  frm_RTF_HTM::setRunner([&shown](frm_RTF_HTM &t) {
    shown = t.ThisTextCtrl->text();
    t.ThisTextCtrl->setSelStart(t.ThisTextCtrl->textLength());
    t.ThisTextCtrl->setSelText(", second note");
    EXPECT_TRUE(t.Save());
    t.close();
  });
  setSaveNoticePause(0);
  key(w.rtfBox(1), Qt::Key_F1);
  EXPECT_EQ(shown, "first note");
  EXPECT_EQ(readFile("notes.txt"), "first note, second note");
  EXPECT_GT(w.settings.number(line::RtfWindowWidth), 0);
}

// A settings file kept on Windows names the storage folder and the notes
// "E:\...": the boxes are saved and the notes opened and saved where the
// drive table puts them, not as files of such names in the current folder.
TEST_F(BoxesTest, FoldersAndFilesNamedTheWindowsWayInTheSettingsAreTheDrivesOwn) {
  setDriveTableOverride(fakeDrives(QStringLiteral("CE"), QStringLiteral("drive")));
  QDir(folder()).mkpath(QStringLiteral("driveE/Clips"));
  writeFile("driveE/Notes/notes.txt", "first note");
  SnipwatchSettings s;
  s.set(line::StorageFolder, QStringLiteral("E:\\Clips"));
  s.set(line::TopicalNotesFile, QStringLiteral("E:\\Notes\\notes.txt"));
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  frmSnipwatch &w = start();
  EXPECT_EQ(w.windowTitle(), "Storage folder: " + path("driveE/Clips"));
  w.rtfBox(3)->setText("third");
  key(w.rtfBox(1), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(readFile("driveE/Clips/VH_Snipwatch_Text_03.rtf").contains("third"));

  QString shown;
  frm_RTF_HTM::setRunner([&shown](frm_RTF_HTM &t) {
    shown = t.ThisTextCtrl->text();
    t.ThisTextCtrl->setSelStart(t.ThisTextCtrl->textLength());
    t.ThisTextCtrl->setSelText(", second note");
    EXPECT_TRUE(t.Save());
    t.close();
  });
  setSaveNoticePause(0);
  w.menuAction("mnuTopicalNotes")->trigger();
  EXPECT_EQ(shown, "first note");
  EXPECT_EQ(readFile("driveE/Notes/notes.txt"), "first note, second note");
  EXPECT_EQ(QDir(QDir::currentPath()).entryList({QStringLiteral("E:*")}, QDir::Files), QStringList());
}

TEST_F(BoxesTest, WithoutANotesFileTheTextWindowStartsANewTextNotAStandInName) {
  frmSnipwatch &w = start();
  QString file;
  frm_RTF_HTM::setRunner([&file](frm_RTF_HTM &t) { file = t.FilePath; });
  key(w.rtfBox(1), Qt::Key_F1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Cannot locate")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(file, "Untitled.rtf");
  file.clear();
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(file, "Untitled.rtf");
}

TEST_F(BoxesTest, TheNotesWindowHasTheClipboardViewersMenusButtonsAndKeys) {
  frmSnipwatch &w = startWithNotes();
  // A closing question would mean the text was not saved.
  int closingQuestions = 0;
  setClosingBoxRunner([&closingQuestions](QWidget *) {
    ++closingQuestions;
    Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave);
  });
  QString caption;
  QStringList menus, tips;
  int pictures = 0;
  QSet<int> rowsTop;
  bool bold = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    // Shown and active, as the modal window is: its keys are its own.
    t.show();
    QApplication::setActiveWindow(&t);
    caption = t.windowTitle();
    for (QAction *m : t.menuBar->actions()) menus << m->text();
    t.resize(1280 * 95 / 100, t.height());  // a small screen's width
    QCoreApplication::processEvents();
    for (QPushButton *b : t.picToolbar->findChildren<QPushButton *>())
      if (b->isVisibleTo(&t)) {
        tips << b->toolTip();
        pictures += b->icon().isNull() ? 0 : 1;
        rowsTop.insert(b->y());
      }
    TextControl *text = t.ThisTextCtrl;
    text->setSelStart(0);
    text->setSelLength(3);
    text->setFocus();
    QTest::keyClick(text->editor(), Qt::Key_B, Qt::AltModifier);
    bold = text->fontBold() == 1;
    text->setSelStart(text->textLength());
    QTest::keyClicks(text->editor(), " added");
    QTest::keyClick(text->editor(), Qt::Key_F12, Qt::ControlModifier);
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_F1);
  EXPECT_EQ(caption, "File: " + path("notes.rtf"));
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View"}));
  EXPECT_EQ(tips.size(), 16) << tips.join(",").toStdString();
  EXPECT_EQ(tips.first(), "Exit program");
  EXPECT_EQ(tips.last(), "Windows Explorer");
  EXPECT_EQ(pictures, 16);         // picture buttons
  EXPECT_EQ(rowsTop.size(), 1);    // in one row
  EXPECT_TRUE(bold);
  EXPECT_TRUE(readFile("notes.rtf").contains("added")) << readFile("notes.rtf").toStdString();
  EXPECT_EQ(closingQuestions, 0);

  // A new text is never saved under its stand-in name: Save asks for one.
  int picks = 0;
  setTextWindowPicker([&picks](const TextWindowPick &) -> std::optional<QString> {
    ++picks;
    return std::nullopt;
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    caption = t.windowTitle();
    t.ThisTextCtrl->setText("draft");
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_F12, Qt::ControlModifier);
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(caption, "File: Untitled.rtf");
  EXPECT_EQ(picks, 1);
  EXPECT_FALSE(QFile::exists(path("Untitled.rtf")));
}

// Find looks only; Replace offers the replacement as well.
TEST_F(BoxesTest, TheNotesWindowsFindOpensTheFindDialogAndReplaceTheReplaceDialog) {
  frmSnipwatch &w = startWithNotes();
  QList<std::pair<QString, bool>> seen;
  FindReplaceDialog::setRunner(
      [&seen](FindReplaceDialog &d) { seen << std::pair{d.windowTitle(), !d.txtReplace->isHidden()}; });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_R, Qt::ControlModifier);
    for (QPushButton *b : t.picToolbar->findChildren<QPushButton *>())
      if (b->objectName() == QLatin1String("cmdFind")) b->click();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_F1);
  FindReplaceDialog::setRunner({});
  const QList<std::pair<QString, bool>> expected{{"Find", false}, {"Find and replace", true}, {"Find", false}};
  EXPECT_EQ(seen, expected);
}

// The status bar names the caret's line and column, its section and, in
// page view, its page.
TEST_F(BoxesTest, TheNotesWindowsStatusBarShowsLineColSectionAndPage) {
  frmSnipwatch &w = startWithNotes();
  QStringList shown;
  frm_RTF_HTM::setRunner([&shown](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_F3, Qt::AltModifier);
    const TextStatusBar *bar = t.TXStatusBar1;
    for (const QLabel *l : {bar->lblLine, bar->lblColumn, bar->lblSection, bar->lblPage})
      shown << (l->isVisibleTo(&t) ? l->text() : QStringLiteral("(hidden)"));
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_F1);
  EXPECT_EQ(shown, QStringList({"Line 1", "Col 1", "Section 1", "Page 1 of 1"}));
}

TEST_F(BoxesTest, QuotesTypedIntoTheNotesWindowBecomeTypographicOnes) {
  frmSnipwatch &w = start();
  QString typed;
  bool altered = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    t.ThisTextCtrl->setFocus();
    QTest::keyClicks(t.ThisTextCtrl->editor(), "\"word\" (it's 'so')");
    typed = t.ThisTextCtrl->text();
    altered = t.isAltered();
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(typed, QString::fromUtf8("\u201Cword\u201D (it\u2019s \u2018so\u2019)")) << typed.toStdString();
  EXPECT_TRUE(altered);
}

TEST_F(BoxesTest, TheNotesWindowNamesAFileItCannotSaveAndKeepsTheMark) {
  frmSnipwatch &w = start();
  setSaveNoticePause(0);
  QDir().mkpath(path("taken.rtf"));  // a folder where the file should go
  setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path("taken.rtf"); });
  bool saved = true, altered = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    t.ThisTextCtrl->setText("a note");
    prompts().clear();
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_F10);  // Save as
    saved = !t.isAltered();
    altered = t.isAltered();
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  setTextWindowPicker({});
  EXPECT_FALSE(saved);
  EXPECT_TRUE(altered);
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("Cannot save this file :\r\n\r\n" + path("taken.rtf"))) << text.toStdString();
}

TEST_F(BoxesTest, TheNotesWindowsClosingQuestionAnswersYesNoCancelAndAltSSavesDirectly) {
  frmSnipwatch &w = startWithNotes();
  QStringList answers, menu;
  bool directSaveBeside = true, saveFileShown = false;
  QString saveFileTip;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &box) {
    box.show();
    QApplication::setActiveWindow(&box);
    for (QPushButton *b : {box.cmdYes, box.cmdNo, box.cmdCancel})
      if (b->isVisibleTo(&box)) answers << b->text();
    directSaveBeside = box.cmdAutosave->isVisibleTo(&box) || box.cmdDrafts->isVisibleTo(&box);
    for (QMenuBar *bar : box.findChildren<QMenuBar *>())
      for (QAction *a : bar->actions()) menu << a->text();
    saveFileShown = box.cmdSaveFile->isVisibleTo(&box);
    saveFileTip = box.cmdSaveFile->toolTip();
    box.cmdYes->setFocus();
    QTest::keyClick(box.cmdYes, Qt::Key_S, Qt::AltModifier);
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &t) {
    t.ThisTextCtrl->setSelStart(t.ThisTextCtrl->textLength());
    t.ThisTextCtrl->setSelText(" and more");
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_F1);
  EXPECT_EQ(answers, QStringList({"&Yes", "&No", "&Cancel"}));
  EXPECT_FALSE(directSaveBeside);
  EXPECT_EQ(menu, QStringList({"E&xplorer", "&Small Explorer", "&File info", "&Save file directly to disk"}));
  EXPECT_TRUE(saveFileShown);
  EXPECT_EQ(saveFileTip, "Save file directly to disk");
  // Alt+S saved the notes straight to their file.
  EXPECT_TRUE(readFile("notes.rtf").contains("and more")) << readFile("notes.rtf").toStdString();
}

// The closing question of the notes window at its narrowest shows every
// control whole, the tick box with the question and its answers.
TEST_F(BoxesTest, TheNotesWindowsClosingQuestionShowsItsControlsWholeAtItsNarrowest) {
  frmSnipwatch &w = startWithNotes();
  QStringList problems;
  bool tickWithTheAnswers = false;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &box) {
    box.show();
    box.resize(box.minimumWidth(), box.height());
    QCoreApplication::processEvents();
    problems = test::controlProblems(&box);
    if (box.width() < box.minimumSizeHint().width()) problems << "narrower than its controls need";
    tickWithTheAnswers = box.chkDecisionConfirmNoSave->parentWidget() == box.cmdYes->parentWidget();
    box.cmdCancel->click();
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &t) {
    t.ThisTextCtrl->setSelText("changed ");
    t.close();
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_F1);
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
  EXPECT_TRUE(tickWithTheAnswers);
}

TEST_F(BoxesTest, TheNotesWindowOpensAndSavesThroughTheProgramsCommonDialog) {
  frmSnipwatch &w = start();
  setSaveNoticePause(0);
  writeFile("other.rtf", "{\\rtf1\\ansi from disk\\par}");
  answerDialogs(path("other.rtf"));
  QString loaded;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_O, Qt::ControlModifier);
    loaded = t.ThisTextCtrl->text();
    answerDialogs(std::nullopt);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_F10);
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(loaded.trimmed(), "from disk");
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, "Load file from disk");
  EXPECT_EQ(asked[0].kind, FileDialogRequest::Open);
  EXPECT_EQ(asked[0].filters.size(), 3);
  EXPECT_TRUE(asked[0].filters.value(0).startsWith("RTF files")) << asked[0].filters.join("|").toStdString();
  EXPECT_EQ(asked[1].title, "Save text to disk");
  EXPECT_EQ(asked[1].kind, FileDialogRequest::Save);
  EXPECT_EQ(asked[1].fileName, path("other.rtf"));
}

// Rich text, HTML and Word documents go by their endings; under any other
// name, .xhtml and .pdf too, the notes are written as plain text, and a
// plain file read under such a name is written back as it was.
TEST_F(BoxesTest, TheNotesWindowWritesPlainTextUnderEveryNameButItsOwnFormats) {
  frmSnipwatch &w = start();
  setSaveNoticePause(0);
  struct Case {
    const char *name;
    bool plain;
  };
  const Case cases[] = {{"page.xhtml", true}, {"data.xml", true}, {"print.pdf", true}, {"page.htm", false}};
  for (const Case &c : cases) {
    answerDialogs(path(c.name));
    frm_RTF_HTM::setRunner([](frm_RTF_HTM &t) {
      t.show();
      QApplication::setActiveWindow(&t);
      QTest::keyClicks(t.ThisTextCtrl->editor(), "one note");
      QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
      t.close();
    });
    key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
    const QByteArray written = readFile(c.name);
    if (c.plain)
      EXPECT_EQ(written, "one note") << c.name << ": " << written.toStdString();
    else
      EXPECT_TRUE(written.contains("<html")) << c.name << ": " << written.toStdString();
  }

  const QByteArray markup = "<p>one &amp; two</p>\r\n";
  writeFile("kept.xhtml", markup);
  answerDialogs(path("kept.xhtml"));
  QString shown;
  frm_RTF_HTM::setRunner([&shown](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_O, Qt::ControlModifier);
    shown = t.ThisTextCtrl->text();
    t.ThisTextCtrl->setSelStart(t.ThisTextCtrl->textLength());
    QTest::keyClicks(t.ThisTextCtrl->editor(), "x");
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_F12, Qt::ControlModifier);
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(shown, "<p>one &amp; two</p>\r\n");
  EXPECT_EQ(readFile("kept.xhtml"), markup + "x");
}

// While the notes are written, the saving notice stands: its caption
// alone, no controls; it is gone once the file is on disk.
TEST_F(BoxesTest, SavingTheNotesShowsTheSavingNoticeWhileTheFileIsWritten) {
  frmSnipwatch &w = startWithNotes();
  struct NoticeWatch : QObject {
    QStringList titles;
    int controls = -1;
    bool eventFilter(QObject *o, QEvent *e) override {
      if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frmSaving")) {
        auto *notice = static_cast<QWidget *>(o);
        titles << notice->windowTitle();
        controls = int(notice->findChildren<QWidget *>().size());
      }
      return false;
    }
  } watch;
  bool noticeLeft = true;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    t.ThisTextCtrl->setSelStart(t.ThisTextCtrl->textLength());
    t.ThisTextCtrl->setSelText(" written");
    qApp->installEventFilter(&watch);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_F12, Qt::ControlModifier);
    qApp->removeEventFilter(&watch);
    noticeLeft = false;
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String("frmSaving") && top->isVisible()) noticeLeft = true;
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_F1);
  EXPECT_EQ(watch.titles, QStringList{"Saving current text file to disk ..."});
  EXPECT_EQ(watch.controls, 0);
  EXPECT_FALSE(noticeLeft);
  EXPECT_TRUE(readFile("notes.rtf").contains("written"));
}

// Each text of the notes window has margins of an inch all round: a new
// text is saved with them, and a file that states none is shown with them.
TEST_F(BoxesTest, TheNotesWindowsTextsHaveInchMargins) {
  frmSnipwatch &w = start();
  setSaveNoticePause(0);
  answerDialogs(path("new.rtf"));
  QList<int> margins;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    TextControl *text = t.ThisTextCtrl;
    margins = {text->pageMarginL(), text->pageMarginT(), text->pageMarginR(), text->pageMarginB()};
    text->setText("a new note");
    QTest::keyClick(text->editor(), Qt::Key_F10);
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(margins, QList<int>({1440, 1440, 1440, 1440}));
  const QByteArray saved = readFile("new.rtf");
  EXPECT_TRUE(saved.contains("\\margl1440") && saved.contains("\\margr1440") && saved.contains("\\margt1440") &&
              saved.contains("\\margb1440"))
      << saved.toStdString();

  writeFile("plain.rtf", "{\\rtf1\\ansi no page stated\\par}");
  w.settings.set(line::TopicalNotesFile, path("plain.rtf"));
  margins.clear();
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    TextControl *text = t.ThisTextCtrl;
    margins = {text->pageMarginL(), text->pageMarginT(), text->pageMarginR(), text->pageMarginB()};
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_F1);
  EXPECT_EQ(margins, QList<int>({1440, 1440, 1440, 1440}));
}

TEST_F(BoxesTest, TheNotesWindowInsertsATableFromItsEditMenu) {
  frmSnipwatch &w = start();
  InsertTableDialog::setRunner([](InsertTableDialog &d) {
    d.spnRows->setValue(2);
    d.spnColumns->setValue(3);
    QMetaObject::invokeMethod(&d, "accept");
  });
  int columns = 0;
  bool altered = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    for (QAction *menu : t.menuBar->actions())
      if (menu->menu())
        for (QAction *a : menu->menu()->actions())
          if (a->text().startsWith("&Insert table")) a->trigger();
    if (QTextTable *table = t.ThisTextCtrl->editor()->textCursor().currentTable()) columns = table->columns();
    altered = t.isAltered();
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  InsertTableDialog::setRunner({});
  EXPECT_EQ(columns, 3);
  EXPECT_TRUE(altered);
}

TEST(SnipwatchPrinting, EveryPageOfEveryCopyIsAJobOfItsOwn) {
  struct Case {
    int from, to, copies, pages;
    QList<int> jobs;
  };
  const Case cases[] = {
      {2, 3, 2, 5, {2, 3, 2, 3}},  // two copies of pages 2 to 3
      {0, 9, 1, 4, {1, 2, 3, 4}},  // clamped to the text's pages
      {3, 1, 1, 4, {3}},           // a range backwards is its first page
      {1, 1, 0, 1, {1}},           // no copies asked: one
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(printJobPages(c.from, c.to, c.copies, c.pages), c.jobs);
  }
}

TEST_F(BoxesTest, CtrlPInTheNotesWindowPrintsInPageView) {
  frmSnipwatch &w = start();
  const QString pdf = path("printed.pdf");
  int dialogs = 0;
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintRange &range) {
    ++dialogs;
    EXPECT_EQ(range.from, 1);
    EXPECT_EQ(range.to, pages);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  int viewMode = -1;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    t.ThisTextCtrl->setText("a note to print");
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_P, Qt::ControlModifier);
    viewMode = t.ThisTextCtrl->viewMode();
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  setPrintDialogRunner({});
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(viewMode, TextControl::PageView);
  EXPECT_TRUE(readFile("printed.pdf").startsWith("%PDF"));
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("not available")) << m.text.toStdString();

  // A printer that cannot take the job: said, and the window stays.
  setPrintDialogRunner([&](QPrinter &printer, int, PrintRange &) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf + "/through a file.pdf");
    return true;
  });
  prompts().clear();
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  setPrintDialogRunner({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("There was a problem printing to your printer!"));

  // A cancelled dialog prints nothing and says nothing.
  setPrintDialogRunner([](QPrinter &, int, PrintRange &) { return false; });
  prompts().clear();
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  setPrintDialogRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(BoxesTest, CtrlShiftBInTheNotesWindowInsertsAFramedTextBox) {
  frmSnipwatch &w = start();
  int boxes = 0;
  bool inside = false, altered = false;
  qreal border = 0;
  QByteArray saved;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    t.show();
    QApplication::setActiveWindow(&t);
    t.ThisTextCtrl->setText("before");
    t.clearAltered();
    t.ThisTextCtrl->setSelStart(6);
    QTest::keyClick(t.ThisTextCtrl->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    const QList<QTextFrame *> frames = t.ThisTextCtrl->document()->rootFrame()->childFrames();
    boxes = int(frames.size());
    if (!frames.isEmpty()) {
      border = frames[0]->frameFormat().border();
      inside = t.ThisTextCtrl->editor()->textCursor().currentFrame() == frames[0];
    }
    altered = t.isAltered();
    // What is typed in the box is kept when the text is saved.
    QTest::keyClicks(t.ThisTextCtrl->editor(), "boxed words");
    saved = rtf::write(*t.ThisTextCtrl->document());
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(saved.contains("boxed words")) << saved.toStdString();
  EXPECT_EQ(boxes, 1);
  EXPECT_GT(border, 0);
  EXPECT_TRUE(inside);
  EXPECT_TRUE(altered);
}

TEST_F(BoxesTest, TheNotesWindowsClosingQuestionHasTheAnswersAloneAndCopyInfo) {
  frmSnipwatch &w = start();
  bool draftShown = true, clipShown = true;
  QString copyCaption;
  bool explorerShown = true;
  frmTxtInfo::setRunner([&copyCaption, &explorerShown](frmTxtInfo &info) {
    ASSERT_TRUE(info.cmdClip);
    copyCaption = info.cmdClip->text();
    explorerShown = info.cmdExplorer->isVisibleTo(&info);
    info.cmdClip->click();
  });
  frmMyMsgBox::setRunner([&](frmMyMsgBox &box) {
    EXPECT_EQ(box.windowTitle(), "Closing altered file...");
    draftShown = box.cmdDrafts->isVisibleTo(&box);
    clipShown = box.cmdClip->isVisibleTo(&box);
    box.mnuFileInfo->trigger();
    box.cmdNo->click();
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &t) {
    t.ThisTextCtrl->setText("a new note");
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(draftShown);
  EXPECT_FALSE(clipShown);
  EXPECT_EQ(copyCaption, "&Copy info");
  EXPECT_FALSE(explorerShown);  // "&Copy info", "&More info" and "&Ok" alone
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith("\r\nCurrent File: Untitled.rtf\r\nPath: ")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("\r\nSize: 0\r\nSaved: (not yet saved!)\r\n\r\nTime: "));
  EXPECT_TRUE(copied.endsWith("\r\n"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
}

// "&More info" of the closing question's file information puts the user's
// control font on that window first; it opens in its own.
TEST_F(BoxesTest, MoreInfoOfTheClosingQuestionsFileInformationTakesTheControlFont) {
  SnipwatchSettings s;
  s.set(line::ControlFontName, QStringLiteral("Liberation Serif"));
  s.set(line::ControlFontSize, 14);
  s.set(line::UseControlFont, 1);
  writeFile("VH_Snipwatch.ini", s.lines().serialize());
  frmSnipwatch &w = start();
  QString before, after;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    before = info.cmdOk->font().family();
    info.cmdMoreInfo->click();
    after = info.cmdOk->font().family();
  });
  frmMyMsgBox::setRunner([](frmMyMsgBox &box) {
    box.cmdInfo->click();
    box.cmdNo->click();
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &t) {
    t.ThisTextCtrl->setText("a new note");
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_NE(before, "Liberation Serif");
  EXPECT_EQ(after, "Liberation Serif");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains("Untitled.rtf")) << prompts().messages.last().text.toStdString();
}

// Ctrl+Shift+Home in the notes window takes off the type styles and the
// raise; the colours and small capitals of the selection stay.
TEST_F(BoxesTest, PlainFormattingInTheNotesWindowKeepsTheColours) {
  frmSnipwatch &w = start();
  vh::test::PlainFormattingLook look;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    look = vh::test::lookAfterPlainFormatting(*t.ThisTextCtrl);
    t.clearAltered();
    t.close();
  });
  key(w.rtfBox(1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(look.bold, 0);
  EXPECT_EQ(look.raised, 0);
  EXPECT_EQ(look.smallCaps, 1);
  EXPECT_EQ(look.fore, vh::test::kPlainFormattingRed);
  EXPECT_EQ(look.back, vh::test::kPlainFormattingYellow);
}

}  // namespace
}  // namespace vh::snipwatch
