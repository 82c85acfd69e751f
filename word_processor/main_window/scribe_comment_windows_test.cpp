// The single Word comment shown by a click into it, the comment chooser's
// compose box and the comment file window's files and keys, each reached
// from VH_Scribe's own mouse, menu and keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTextCursor>
#include <QTextEdit>

#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comment_choice_window.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/annotations/comments_window.h"
#include "word_processor/annotations/current_comment_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeCommentWindowsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmCurrentComment *w = frmCurrentComment::current()) {
      w->Changed = false;
      delete w;
    }
    if (frmCommentFile *w = frmCommentFile::loaded()) {
      w->TXTextControl1->setDataChanged(false);
      w->close();
    }
    if (frmCommentInline *w = frmCommentInline::current()) {
      w->Changed = false;
      delete w;
    }
    frmCommentChoice::setRunner({});
    frmMyGetFile::setRunner({});
    annotationValues() = AnnotationValues();
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  // A text whose word "two" carries a Word comment.
  TextControl *startWithComment(const QString &note) {
    start(writeFile(QStringLiteral("a.txt"), "one two three"));
    if (!active()) return nullptr;
    main->show();
    TextControl *t = active()->TXTextControl1;
    t->setSelStart(4);
    t->setSelLength(3);
    t->commentInsert(note, QStringLiteral("Anna"), QStringLiteral("AN"), QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    t->setSelStart(0);
    t->setSelLength(0);
    return t;
  }
  static void clickAt(TextControl *t, int position) {
    auto *e = qobject_cast<QTextEdit *>(t->editor());
    QTextCursor c(e->document());
    c.setPosition(position);
    QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->cursorRect(c).center());
    QApplication::processEvents();
  }
  // A place inside the text's first comment.
  static int inComment(TextControl *t) { return t->commentStart(1); }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(t->editor(), k, m); }
  // The window in front, so that its own keys reach it.
  static bool inFront(QWidget *w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
  }
};

TEST_F(ScribeCommentWindowsTest, AClickIntoACommentShowsItAndTheWriteBackGoesToItsOwnText) {
  TextControl *a = startWithComment(QStringLiteral("Old note"));
  ASSERT_TRUE(a);
  clickAt(a, inComment(a));
  frmCurrentComment *w = frmCurrentComment::current();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("MS Word-compatible comment"));
  EXPECT_EQ(w->txtCurrentComment->text(), QStringLiteral("Old note"));
  EXPECT_EQ(w->txtCommentNumber->text(), QStringLiteral("Comment No. 1"));
  EXPECT_EQ(w->txtCommentTime->text(), QStringLiteral("Created: 4 March 2026 09:05"));
  EXPECT_EQ(w->lblCommentUser->text(), QStringLiteral("User: Anna"));
  EXPECT_EQ(annotationValues().CurrentCommentNumber, 1);
  EXPECT_FALSE(w->Changed);
  const int slotA = active()->Tag;

  // Another text becomes active meanwhile: the comment still goes back to
  // the text it came from.
  LoadTextFiles(writeFile(QStringLiteral("b.txt"), "other text"));
  ASSERT_NE(active()->Tag, slotA);
  TextControl *b = active()->TXTextControl1;
  ASSERT_EQ(frmCurrentComment::current(), w);
  w->cmdFootnote->click();
  EXPECT_EQ(w->txtCurrentComment->text(), QStringLiteral("Footnote No. 1\n\nOld note"));
  EXPECT_TRUE(w->Changed);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(inFront(w));
  key(w->txtCurrentComment, Qt::Key_F12);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Comment saved. Close window?"));
  EXPECT_EQ(a->commentText(1), QStringLiteral("Footnote No. 1\n\nOld note").replace(QLatin1Char('\n'), QStringLiteral("\r\n")))
      << a->commentText(1).toStdString();
  EXPECT_EQ(b->commentCount(), 0);
  EXPECT_EQ(G().DocumentSlots[slotA - 1].Altered, -1);
  EXPECT_FALSE(w->Changed);

  // An edit and Esc: Cancel keeps the window, No closes it unwritten.
  const QString written = a->commentText(1);
  w->txtCurrentComment->setSelStart(0);
  w->txtCurrentComment->setSelText(QStringLiteral("x"));
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  key(w->txtCurrentComment, Qt::Key_Escape);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Write back altered comment to text?"));
  ASSERT_EQ(frmCurrentComment::current(), w);
  EXPECT_TRUE(w->isVisible());
  prompts().queueAnswer(mb::No);
  QPointer<frmCurrentComment> gone(w);
  key(w->txtCurrentComment, Qt::Key_Escape);
  EXPECT_FALSE(frmCurrentComment::current());
  EXPECT_EQ(a->commentText(1), written);
  // Closed for good, not left on the screen.
  ASSERT_TRUE(!gone || !gone->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(gone);
}

TEST_F(ScribeCommentWindowsTest, TheSingleCommentClosesWithItsTextAndWhenTheCaretLeavesTheComment) {
  TextControl *a = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(a);
  clickAt(a, inComment(a));
  ASSERT_TRUE(frmCurrentComment::current());
  // Typing only is no click: the caret leaving the comment closes it.
  a->setSelStart(12);
  QApplication::processEvents();
  EXPECT_FALSE(frmCurrentComment::current());
  EXPECT_EQ(annotationValues().CurrentCommentNumber, 0);
  a->setSelStart(5);
  QApplication::processEvents();
  EXPECT_FALSE(frmCurrentComment::current()) << "the caret walking in opens nothing";

  clickAt(a, inComment(a));
  frmCurrentComment *w = frmCurrentComment::current();
  ASSERT_TRUE(w);
  w->txtCurrentComment->setSelText(QStringLiteral("unsaved "));
  prompts().clear();
  // The text goes: nothing is left to write to, and nothing asks.
  active()->unloadQuietly();
  QApplication::processEvents();
  EXPECT_FALSE(frmCurrentComment::current());
  for (const auto &m : prompts().messages) EXPECT_NE(m.text, QStringLiteral("Write back altered comment to text?"));
}

TEST_F(ScribeCommentWindowsTest, TheChooserAsksAboutComposedTextHoweverItCameAndCopiesItOnRequest) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  QApplication::clipboard()->setText(QStringLiteral("before"));
  int finished = 0;
  // Typed text and Close: asked; Cancel keeps the window, Yes copies and
  // shows the clipboard.
  frmCommentChoice::setRunner([&](frmCommentChoice &w) {
    QObject::connect(&w, &QDialog::finished, &w, [&finished] { ++finished; });
    w.txtFootNote->setFocus();
    QTest::keyClicks(w.txtFootNote->editor(), QStringLiteral("draft"));
    EXPECT_FALSE(w.inserted);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    w.cmdCancel->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Copy text to clipboard to access later?"));
    EXPECT_EQ(finished, 0);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.txtFootNote->editor(), Qt::Key_Escape);
    EXPECT_EQ(finished, 1);
  });
  const int viewerBefore = clipboardViewerShown;
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("draft"));
  EXPECT_EQ(clipboardViewerShown, viewerBefore + 1);
  EXPECT_EQ(t->commentCount(), 1);

  // Proceed with text: Cancel stays, No proceeds and leaves the clipboard.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  CommentChoice() = 5;
  frmCommentChoice::setRunner([&](frmCommentChoice &w) {
    EXPECT_TRUE(w.optChoice[0]->isChecked()) << "a stored choice out of range checks the first";
    w.txtFootNote->setSelText(QStringLiteral("draft"));
    w.optChoice[1]->setChecked(true);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    w.cmdOK->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Put entered text in Windows clipboard to retrieve into new comment?"));
    EXPECT_EQ(DialogStatus(), 0);
    prompts().queueAnswer(mb::No);
    w.cmdOK->click();
    EXPECT_EQ(DialogStatus(), 1);
    EXPECT_EQ(prompts().messages.size(), 2) << "a declined text is not asked about again";
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  EXPECT_EQ(CommentChoice(), 1);
  // The second option: the list of the text's Word comments.
  ASSERT_TRUE(frmCommentInline::current());
  frmCommentInline::current()->Changed = false;
  frmCommentInline::current()->close();

  // The copy-and-close button: on the clipboard, no question.
  frmCommentChoice::setRunner([&](frmCommentChoice &w) {
    w.txtFootNote->setSelText(QStringLiteral("for the comment"));
    w.optChoice[0]->setChecked(true);
    prompts().clear();
    w.cmdCopyAndClose->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(DialogStatus(), 1);
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("for the comment"));
}

TEST_F(ScribeCommentWindowsTest, TheChooserBoxTakesTagsAndSwapsFromItsKeys) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  frmCommentChoice::setRunner([&](frmCommentChoice &w) {
    TextControl *box = w.txtFootNote;
    box->setSelText(QStringLiteral("ab"));
    box->setSelStart(0);
    box->setSelLength(2);
    key(box, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), QStringLiteral("<B>ab</B>"));
    // A swap at either end changes nothing; inside it swaps.
    box->setSelStart(0);
    box->setSelLength(0);
    key(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(box->text(), QStringLiteral("<B>ab</B>"));
    box->setSelStart(4);
    key(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(box->text(), QStringLiteral("<B>ba</B>"));
    box->selectAll();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    key(box, Qt::Key_0, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Remove formatting from text?"));
    EXPECT_EQ(box->text(), QStringLiteral("ba"));
    // The whole box loses the program's tags, in capitals only; No keeps them.
    box->setText(QStringLiteral("<B>x<I>y</I></B> <b>z</b> <U>w</U>"));
    box->setSelStart(0);
    box->setSelLength(1);
    prompts().queueAnswer(mb::No);
    key(box, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("<B>x<I>y</I></B> <b>z</b> <U>w</U>"));
    box->setSelStart(0);
    box->setSelLength(1);
    prompts().queueAnswer(mb::Yes);
    key(box, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("xy <b>z</b> w"));
    box->setText(QString());
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
}

TEST_F(ScribeCommentWindowsTest, TheCommentFileAsksANameForAnAutosaveAndKeepsItsWindowWhenTheSaveFails) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  const QString blocker = writeFile(QStringLiteral("blocker"), "a file, not a folder");
  G().settings.set(972, QString(blocker + QStringLiteral("/comments.rtf")));
  G().settings.set(971, 1);
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->isVisible());
  w->TXTextControl1->setSelStart(w->TXTextControl1->textLength());
  w->TXTextControl1->setSelText(QStringLiteral("kept words"));
  ASSERT_TRUE(w->TXTextControl1->dataChanged());
  // The file cannot be written: the window and its altered text stay.
  w->close();
  ASSERT_EQ(frmCommentFile::loaded(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->TXTextControl1->dataChanged());
  EXPECT_FALSE(QFileInfo::exists(blocker + QStringLiteral("/comments.rtf")));

  // Without a name of the file the save asks one, and writes it there.
  G().settings.set(972, QString());
  w->setWindowTitle(QString());
  const QString target = path(QStringLiteral("named.rtf"));
  int asked = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    ++asked;
    EXPECT_EQ(Host::current().FileDialogSaveMode, 1);
    Host::current().ChosenFile = target;
    Host::current().DialogResult = 1;
  });
  w->close();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(frmCommentFile::loaded());
  ASSERT_TRUE(QFileInfo(target).isFile());
  EXPECT_EQ(G().settings.text(972), target);
}

// A comment file the control reads only in part is shown and named, but a
// direct save or the autosave at closing asks for a name rather than write
// what was read over the file.
TEST_F(ScribeCommentWindowsTest, ACommentFileReadOnlyInPartIsNeverWrittenOverUnasked) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  const QByteArray cut = "{\\rtf1\\ansi first comment {\\b and a tail";  // ends inside its groups
  const QString file = writeFile(QStringLiteral("cut.rtf"), cut);
  G().settings.set(972, file);
  G().settings.set(971, 1);
  prompts().clear();
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("was loaded as far as it could be read")));
  EXPECT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("first comment and a tail")));
  w->TXTextControl1->setSelStart(w->TXTextControl1->textLength());
  w->TXTextControl1->setSelText(QStringLiteral("more"));
  int asked = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    ++asked;
    Host::current().DialogResult = 0;  // cancelled
  });
  ASSERT_TRUE(inFront(w));
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F8);  // "&Direct save "
  EXPECT_EQ(asked, 1);
  w->close();  // the autosave at closing
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(frmCommentFile::loaded(), w) << "no name: the window stays";
  QFile back(file);
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll(), cut);
}

// A plain-text comment file whose bytes would not come back as they are (a
// broken UTF-16 pair) is shown, but neither a direct save nor the autosave
// writes over it without a name the user gives.
TEST_F(ScribeCommentWindowsTest, APlainCommentFileWhoseBytesWouldNotComeBackIsNeverWrittenOverUnasked) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  const struct {
    const char *name;
    QByteArray bytes;
    const char *said;
  } cases[] = {
      {"notes.txt", QByteArray("\xFF\xFE" "a\x00\x00\xD8" "b\x00", 8), "fit no character of its encoding"},
      {"binary.txt", QByteArray("ab\x01\x02\x03 cd\r\n"), "binary data"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QLatin1String(c.name), c.bytes);
    G().settings.set(972, file);
    G().settings.set(971, 1);
    prompts().clear();
    QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
    frmCommentFile *w = frmCommentFile::loaded();
    ASSERT_TRUE(w);
    QString said;
    for (const auto &m : prompts().messages) said += m.text + QLatin1Char('\n');
    EXPECT_TRUE(said.contains(QLatin1String(c.said))) << said.toStdString();
    w->TXTextControl1->setSelStart(w->TXTextControl1->textLength());
    w->TXTextControl1->setSelText(QStringLiteral("more"));
    int asked = 0;
    frmMyGetFile::setRunner([&](frmMyGetFile &) {
      ++asked;
      Host::current().DialogResult = 0;  // cancelled
    });
    ASSERT_TRUE(inFront(w));
    QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F8);  // "&Direct save "
    EXPECT_EQ(asked, 1);
    w->close();  // the autosave at closing
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(frmCommentFile::loaded(), w) << "no name: the window stays";
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes);
    frmMyGetFile::setRunner({});
    w->TXTextControl1->setDataChanged(false);
    w->close();
    ASSERT_FALSE(frmCommentFile::loaded());
  }
}

// A text file's comment file is a text file too: opened again, its section
// for the text is found, not appended a second time.
TEST_F(ScribeCommentWindowsTest, APlainTextCommentFileKeepsOneSectionPerTextWhenOpenedAgain) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  const QString file = w->windowTitle();
  ASSERT_TRUE(file.endsWith(QStringLiteral("a_(comments).txt"))) << file.toStdString();
  w->TXTextControl1->setSelText(QStringLiteral("my comment"));
  ASSERT_TRUE(inFront(w));
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_F8);  // "&Direct save "
  ASSERT_TRUE(QFileInfo(file).isFile());
  w->close();
  ASSERT_FALSE(frmCommentFile::loaded());

  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  const QString text = w->TXTextControl1->text();
  EXPECT_EQ(text.count(QStringLiteral("=>FILE: ")), 1) << text.toStdString();
  EXPECT_FALSE(w->TXTextControl1->dataChanged());
  EXPECT_EQ(text.mid(w->TXTextControl1->selStart()).left(10), QStringLiteral("my comment"));
}

// The comment file's box has its button bar and ruler above it and its
// status bar below, each following the box.
TEST_F(ScribeCommentWindowsTest, TheCommentFileBoxHasItsButtonBarRulerAndStatusBar) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->TXButtonBar1 && w->TXRuler1 && w->TXStatusBar1);
  EXPECT_EQ(w->TXButtonBar1->textControl(), w->TXTextControl1);
  EXPECT_EQ(w->TXRuler1->textControl(), w->TXTextControl1);
  EXPECT_EQ(w->TXStatusBar1->textControl(), w->TXTextControl1);
  EXPECT_TRUE(w->TXStatusBar1->isVisible());
  EXPECT_LT(w->TXRuler1->geometry().bottom(), w->TXTextControl1->geometry().top());
  EXPECT_GT(w->TXStatusBar1->geometry().top(), w->TXTextControl1->geometry().bottom());
  w->TXTextControl1->setSelStart(0);
  QApplication::processEvents();
  EXPECT_EQ(w->TXStatusBar1->line(), 1);
  w->TXTextControl1->setSelStart(w->TXTextControl1->textLength());
  QApplication::processEvents();
  EXPECT_GT(w->TXStatusBar1->line(), 1);
}

TEST_F(ScribeCommentWindowsTest, TheCommentFileOpensAnotherFileAfterItsQuestionAndTakesItsKeys) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  G().settings.set(972, path(QStringLiteral("first.rtf")));
  G().settings.set(971, 0);
  const QString other = writeFile(QStringLiteral("other.txt"), "the other comments");
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  ASSERT_TRUE(inFront(w));
  TextControl *box = w->TXTextControl1;

  // Brackets only without a selection; case keys keep each character's
  // bold or plain look.
  box->setText(QString());
  key(box, Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box->text(), QStringLiteral("[]"));
  EXPECT_EQ(box->selStart(), 1);
  box->setText(QStringLiteral("ab"));
  box->setSelStart(0);
  box->setSelLength(1);
  box->setFontBold(1);
  box->selectAll();
  key(box, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(box->text(), QStringLiteral("ab"));
  key(box, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(box->text(), QStringLiteral("AB"));
  box->setSelStart(0);
  box->setSelLength(1);
  EXPECT_EQ(box->fontBold(), 1);
  box->setSelStart(1);
  box->setSelLength(1);
  EXPECT_EQ(box->fontBold(), 0);
  ASSERT_TRUE(box->dataChanged());

  // Open file with the text altered: asked; No loads the other file.
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    EXPECT_EQ(Host::current().FileDialogSaveMode, 0);
    Host::current().ChosenFile = other;
    Host::current().DialogResult = 1;
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(w->action(QStringLiteral("mnuOpen")));
  auto *open = w->findChild<QToolButton *>(QStringLiteral("cmdOpen"));
  ASSERT_TRUE(open);
  open->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save current text before loading new one."));
  EXPECT_EQ(box->text(), QStringLiteral("the other comments"));
  EXPECT_FALSE(box->dataChanged());
  EXPECT_EQ(w->windowTitle(), other);
  EXPECT_EQ(G().settings.text(972), other);
}

TEST_F(ScribeCommentWindowsTest, AnAlteredSingleCommentIsAskedAboutBeforeItsTextOrTheProgramGoes) {
  TextControl *a = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(a);
  clickAt(a, inComment(a));
  frmCurrentComment *w = frmCurrentComment::current();
  ASSERT_TRUE(w);
  w->txtCurrentComment->setSelStart(0);
  w->txtCurrentComment->setSelText(QStringLiteral("kept "));
  ASSERT_TRUE(w->Changed);
  // Closing the text: Cancel keeps the window and the text.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  answerSaveQuestion(closedecision::NoSave);
  active()->subWindow()->close();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Write back altered comment to text?"));
  EXPECT_EQ(openWindows(), 1);
  ASSERT_EQ(frmCurrentComment::current(), w);
  // The program's exit asks the same; Yes writes the comment back, and the
  // text, altered by it, is then asked about (Cancel keeps it).
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  answerSaveQuestion(closedecision::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Write back altered comment to text?"));
  EXPECT_FALSE(frmCurrentComment::current());
  EXPECT_EQ(a->commentText(1), QStringLiteral("kept Note"));
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(ScribeCommentWindowsTest, TheSingleCommentWritesToItsOwnCommentAfterARenumberingAndRefusesAGoneOne) {
  TextControl *a = startWithComment(QStringLiteral("Second"));
  ASSERT_TRUE(a);
  a->setSelStart(0);
  a->setSelLength(3);
  a->commentInsert(QStringLiteral("First"), QStringLiteral("Bo"), QStringLiteral("BO"), QDateTime(QDate(2026, 1, 2), QTime(8, 0)));
  a->setSelStart(0);
  a->setSelLength(0);
  ASSERT_EQ(a->commentCount(), 2);
  ASSERT_EQ(a->commentText(2), QStringLiteral("Second"));
  clickAt(a, a->commentStart(2));
  frmCurrentComment *w = frmCurrentComment::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->number(), 2);
  // The comment before it goes meanwhile: the one shown is now number 1.
  ASSERT_TRUE(a->commentDelete(1));
  ASSERT_EQ(a->commentText(1), QStringLiteral("Second"));
  w->txtCurrentComment->setText(QStringLiteral("Second, edited"));
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w->cmdWriteBack->click();
  EXPECT_EQ(a->commentCount(), 1);
  EXPECT_EQ(a->commentText(1), QStringLiteral("Second, edited"));
  EXPECT_EQ(w->txtCommentNumber->text(), QStringLiteral("Comment No. 1"));
  // Gone altogether: said, nothing written, the box and its mark kept.
  ASSERT_TRUE(a->commentDelete(1));
  w->txtCurrentComment->setText(QStringLiteral("orphan"));
  ASSERT_TRUE(w->Changed);
  prompts().clear();
  w->cmdWriteBack->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Comment no longer found in text. Not written back."));
  EXPECT_TRUE(w->Changed);
  EXPECT_EQ(frmCurrentComment::current(), w);
  EXPECT_EQ(a->commentCount(), 0);
}

TEST_F(ScribeCommentWindowsTest, TheCustomEditorOfTheChooserBrowsesAndNeverEntersTheLastMarkerAgain) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  G().settings.set(972, path(QStringLiteral("comments.rtf")));
  G().settings.set(967, QStringLiteral("{"));
  G().settings.set(968, QStringLiteral("}"));
  // A new marker, its entry entered and saved.
  frmCommentFile::setRunner([](frmCommentFile &w) {
    EXPECT_TRUE(w.SaveCommentFileDirect());
    w.close();
  });
  t->setSelStart(t->textLength());
  QTest::keyClick(t->editor(), Qt::Key_N, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile::setRunner({});
  ASSERT_TRUE(t->text().endsWith(QStringLiteral("{1}")));
  const QByteArray saved = readFile(QStringLiteral("comments.rtf"));
  ASSERT_FALSE(saved.isEmpty());
  frmCommentChoice::setRunner([](frmCommentChoice &w) {
    w.optChoice[2]->setChecked(true);
    w.cmdOK->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->TXTextControl1->dataChanged()) << "no second entry for the last marker";
  EXPECT_EQ(w->TXTextControl1->text().count(QStringLiteral("{1}")), 1);
  // Chosen again while it is open: it stays open.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CommentFile")));
  EXPECT_EQ(frmCommentFile::loaded(), w);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(ScribeCommentWindowsTest, AnAlteredCommentFileIsAskedAboutWhenTheProgramExits) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  G().settings.set(972, path(QStringLiteral("comments.rtf")));
  G().settings.set(971, 0);
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  w->TXTextControl1->setSelText(QStringLiteral("unsaved words"));
  ASSERT_TRUE(w->TXTextControl1->dataChanged());
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save altered text before unloading ?"));
  ASSERT_EQ(frmCommentFile::loaded(), w);
  EXPECT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("unsaved words")));
  EXPECT_EQ(openWindows(), 1);
  // With autosave the exit writes it.
  G().settings.set(971, 1);
  answerSaveQuestion(closedecision::NoSave);
  prompts().clear();
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(readFile(QStringLiteral("comments.rtf")).contains("unsaved words"));
}

// A comment file named like a text that is open in a document window is
// that window's file: written there, the comments would replace the text
// on disk and go again at the text's next save.  Neither the autosave, a
// direct save nor a save under a chosen name writes over it.
TEST_F(ScribeCommentWindowsTest, TheCommentFileIsNeverWrittenOverATextThatIsOpen) {
  const QString other = writeFile(QStringLiteral("b.txt"), "the other text");
  start(other);
  main->show();
  const QString doc = writeFile(QStringLiteral("a.txt"), "one two three");
  LoadTextFiles(doc);
  ASSERT_EQ(openWindows(), 2);
  ASSERT_TRUE(active());
  ASSERT_EQ(active()->caption(), doc);
  TextControl *t = active()->TXTextControl1;
  struct Case {
    const char *how;
    QString setting;  // the comment file's name when the window opens
    QString chosen;   // the name given when one is asked
  } cases[] = {{"autosave onto the text itself", doc, QString()},
               {"autosave onto another open text", other, QString()},
               {"a name asked, the open text chosen", QString(), other}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.how);
    G().settings.set(972, c.setting);
    G().settings.set(971, 1);
    QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
    frmCommentFile *w = frmCommentFile::loaded();
    ASSERT_TRUE(w);
    if (c.setting.isEmpty()) w->setWindowTitle(QString());
    w->TXTextControl1->setSelStart(w->TXTextControl1->textLength());
    w->TXTextControl1->setSelText(QStringLiteral("a comment"));
    int asked = 0;
    frmMyGetFile::setRunner([&](frmMyGetFile &) {
      ++asked;
      Host::current().ChosenFile = c.chosen;
      Host::current().DialogResult = c.chosen.isEmpty() ? 0 : 1;
    });
    prompts().clear();
    w->close();
    frmMyGetFile::setRunner({});
    EXPECT_EQ(frmCommentFile::loaded(), w) << "nothing written: the window stays";
    EXPECT_TRUE(w->TXTextControl1->dataChanged());
    QString said;
    for (const auto &m : prompts().messages) said += m.text + QLatin1Char('\n');
    EXPECT_TRUE(said.contains(QStringLiteral("open as a text"))) << said.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("one two three"));
    EXPECT_EQ(readFile(QStringLiteral("b.txt")), QByteArray("the other text"));
    // Saved under a free name, the comments are kept and the window goes.
    const QString free = path(QStringLiteral("comments %1.rtf").arg(int(&c - cases)));
    frmMyGetFile::setRunner([&](frmMyGetFile &) {
      Host::current().ChosenFile = free;
      Host::current().DialogResult = 1;
    });
    prompts().queueAnswer(mb::Yes);
    G().settings.set(971, 0);
    w->close();
    frmMyGetFile::setRunner({});
    EXPECT_FALSE(frmCommentFile::loaded());
    EXPECT_TRUE(QFileInfo(free).isFile());
    if (frmCommentFile *left = frmCommentFile::loaded()) {
      left->TXTextControl1->setDataChanged(false);
      left->close();
    }
  }
}

TEST_F(ScribeCommentWindowsTest, AFieldInTheCommentFileNamesItselfAndAPlainClickClearsTheName) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  G().settings.set(972, path(QStringLiteral("comments.rtf")));
  QTest::keyClick(t->editor(), Qt::Key_L, Qt::ShiftModifier | Qt::AltModifier);
  frmCommentFile *w = frmCommentFile::loaded();
  ASSERT_TRUE(w);
  TextControl *box = w->TXTextControl1;
  box->setText(QStringLiteral("see "));
  box->setSelStart(4);
  const int id = box->fieldInsert(QStringLiteral("a link"));
  ASSERT_NE(id, 0);
  box->setSelStart(0);
  box->setSelStart(6);
  QApplication::processEvents();
  EXPECT_EQ(box->editor()->toolTip(), QStringLiteral("Field No. ") + QString::number(id) + QStringLiteral(": a link"));
  clickAt(box, 1);
  EXPECT_TRUE(box->editor()->toolTip().isEmpty());
  box->setDataChanged(false);
}

// Each comment window saved at a place beyond the screen opens inside the
// work area: the chooser is modal and would hold the program out of reach.
TEST_F(ScribeCommentWindowsTest, TheCommentWindowsOpenInsideTheWorkAreaWhateverPlaceWasSaved) {
  TextControl *t = startWithComment(QStringLiteral("Note"));
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  // Left and top lines of the comments window, the single comment window and
  // the chooser.
  for (const auto &[left, top] : {std::pair{989, 988}, std::pair{1016, 1015}, std::pair{1129, 1128}}) {
    s.set(left, 90000);
    s.set(top, 60000);
  }
  // Within reach: its title bar on the screen, and all of it there unless
  // it is wider than the screen.
  auto inside = [](QWidget *w) {
    const std::optional<TwipsRect> area = workAreaOf(w);
    if (!area) return false;
    const QRect room = QRect(twipsToPixels(area->left), twipsToPixels(area->top), twipsToPixels(area->width),
                             twipsToPixels(area->height)).adjusted(-2, -2, 2, 2);
    const QRect frame = w->frameGeometry();
    return room.contains(frame.topLeft()) && frame.bottom() <= room.bottom() &&
           (frame.right() <= room.right() || frame.width() > room.width());
  };
  bool chooserInside = false;
  frmCommentChoice::setRunner([&](frmCommentChoice &w) {
    w.show();
    QApplication::processEvents();
    chooserInside = inside(&w);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(active()->run(QStringLiteral("mnuView_CommentFile_Clack")));
  EXPECT_TRUE(chooserInside) << "chooser";
  clickAt(t, inComment(t));
  ASSERT_TRUE(frmCurrentComment::current());
  EXPECT_TRUE(inside(frmCurrentComment::current())) << "single comment";
  frmCurrentComment::current()->close();
  ASSERT_TRUE(main->runCommand(QStringLiteral("cmdBrowseComments")));
  ASSERT_TRUE(frmCommentInline::current());
  EXPECT_TRUE(inside(frmCommentInline::current())) << "comments window";
}

}  // namespace
}  // namespace vh::scribe
