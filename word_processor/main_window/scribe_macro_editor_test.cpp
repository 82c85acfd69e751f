// The macro editor of Format "Macro function" and Alt+D: the shipped
// command list, entries put into the macro, the settings window with the
// Alt+D choice, and the closing question that never drops an altered macro
// unasked, nor hides a save that failed.

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/status_panel.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/storage_area.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/editing_aids/macro_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {


class ScribeMacroEditorTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    QFile shipped(QStringLiteral(VH_PROJECT_DIR "/word_processor/VH_Scribe_MacroCommands.lst"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeFile("VH_Scribe_MacroCommands.lst", shipped.readAll());
  }
  void TearDown() override {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *m = qobject_cast<frmMacroFunction *>(w)) {
        m->txtMacro->document()->setModified(false);
        Host::current().setSetting("AutoSaveMacro", 0);
        m->close();
      }
    frmMacroSettings::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmClipTmp::setRunner({});
    ClipboardViewerWindow::setRunner({});
    ScribeTest::TearDown();
  }
  static frmMacroFunction *editor() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *m = qobject_cast<frmMacroFunction *>(w); m && m->isVisible()) return m;
    return nullptr;
  }
  // The editor on old.mcf ("{GotoTop}"), "{GotoEnd}" typed after it.
  frmMacroFunction *openAlteredOldMacro() {
    writeFile("old.mcf", "{GotoTop}\r\n");
    start(writeFile("a.txt", "text"));
    G().settings.set(781, path("old.mcf"));
    if (!main->runCommand("mnuFormat_Macro")) return nullptr;
    frmMacroFunction *w = editor();
    if (!w) return nullptr;
    w->txtMacro->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->txtMacro, "{GotoEnd}");
    return w;
  }
  // Opens the editor through Alt+D (its choice set to the macro module)
  // and runs the macro with F12.
  frmMacroFunction *runWithF12(const QString &macro) {
    if (!editor()) QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_D, Qt::AltModifier);
    frmMacroFunction *w = editor();
    if (!w) return nullptr;
    w->txtMacro->setPlainText(macro);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    w->txtMacro->setFocus();
    QTest::keyClick(w->txtMacro, Qt::Key_F12);
    return w;
  }
};

TEST(MacroCounter, TheFirstCounterCodeTakesTheRunNumber) {
  EXPECT_EQ(ExpandCounter("Chapter ^n and ^n", 12), "Chapter 12 and ^n");
  EXPECT_EQ(ExpandCounter("Chapter ^N", 3), "Chapter 3");
  EXPECT_EQ(ExpandCounter("no code", 3), "no code");
}

TEST_F(ScribeMacroEditorTest, TheFormatMenuOpensItOnTheShippedCommandList) {
  start(writeFile("a.txt", "text"));
  prompts().clear();
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Macro key = <Alt-D>");
  // A first start has no macro file: the cannot-locate box names it.
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));
  // Comment lines are never shown; empty lines are entries.
  QStringList entries;
  for (int i = 0; i < w->lstMacroCommands->count(); ++i) entries << w->lstMacroCommands->item(i)->text();
  EXPECT_EQ(entries.first(), "{GotoTop}");
  EXPECT_TRUE(entries.contains("{RepeatTimes}"));
  EXPECT_TRUE(entries.contains(""));
  for (const QString &e : entries) EXPECT_FALSE(e.startsWith(';')) << e.toStdString();

  // A command starts a new line; a code goes in where the caret stands.
  w->txtMacro->setPlainText("{Type}");
  w->txtMacro->moveCursor(QTextCursor::End);
  auto click = [&](const QString &entry) {
    const auto found = w->lstMacroCommands->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
    const QRect r = w->lstMacroCommands->visualItemRect(found.first());
    w->lstMacroCommands->scrollToItem(found.first());
    QTest::mouseClick(w->lstMacroCommands->viewport(), Qt::LeftButton, {},
                      w->lstMacroCommands->visualItemRect(found.first()).center());
    Q_UNUSED(r);
  };
  click("{GotoEnd}");
  w->txtMacro->insertPlainText("\nChapter ");
  click("^n");
  EXPECT_EQ(w->macroText(), "{Type}\r\n{GotoEnd}\r\nChapter ^n");

  // F12 runs it: "Chapter ^n", with no line end after it, is no line of
  // the macro, so nothing is typed, and the run's lines stay for "View
  // last".
  prompts().clear();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->txtMacro->setFocus();
  QTest::keyClick(w->txtMacro, Qt::Key_F12);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w->ranOnce());
  EXPECT_EQ(w->txtMacroExecution->toPlainText(), "{Type}\n{GotoEnd}");
  EXPECT_EQ(active()->TXTextControl1->text(), "text");

  // Settings: the run options and Alt+D's choice, kept at once.
  frmMacroSettings::setRunner([](frmMacroSettings &s) {
    s.show();
    EXPECT_TRUE(s.Option1->isChecked());
    s.chkConfirmMacroBegin->click();
    s.Option4->click();
    EXPECT_FALSE(s.Option1->isChecked());
    s.close();
  });
  w->findChild<QAction *>("mnuSettings")->trigger();
  EXPECT_EQ(G().settings.number(786), 1);
  EXPECT_EQ(G().settings.number(344), 3);
  w->txtMacro->document()->setModified(false);
  w->close();
  ASSERT_EQ(editor(), nullptr);
  // Alt+D in the text now opens the editor.
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_D, Qt::AltModifier);
  EXPECT_NE(editor(), nullptr);
}

TEST_F(ScribeMacroEditorTest, FindReplaceSelectsItsFindTextAsTheSettingSays) {
  start(writeFile("a.txt", "text"));
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  w->txtMacro->setPlainText(QStringLiteral("alpha beta"));
  for (const int setting : {1, 0}) {
    // Settings line 1068: "Always select text when window opens".
    G().settings.set(1068, setting);
    QTextCursor c = w->txtMacro->textCursor();
    c.setPosition(6);
    c.setPosition(10, QTextCursor::KeepAnchor);
    w->txtMacro->setTextCursor(c);
    QString find, selected;
    frmFindReplace::setRunner([&](frmFindReplace &d) {
      find = d.Text1->text();
      selected = d.Text1->selectedText();
      d.reject();
    });
    QAction *item = w->findChild<QAction *>(QStringLiteral("mnuFindReplace"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    frmFindReplace::setRunner({});
    EXPECT_EQ(find, QStringLiteral("beta"));
    EXPECT_EQ(selected, setting == 1 ? QStringLiteral("beta") : QString()) << setting;
  }
}

TEST_F(ScribeMacroEditorTest, AltDRunsAMacroWithLoopsOnTheActiveText) {
  start(writeFile("a.txt", "one cat, two Cats\r\nend"));
  G().settings.set(344, 3);
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_D, Qt::AltModifier);
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  prompts().clear();
  // A counted block types numbered lines; an open loop replaces until no
  // find is left; a replace after the failed find inserts at the caret; the
  // last line, without a line end after it, does not run.
  w->txtMacro->setPlainText(
      "{GotoEnd}\n{Type}\n\"^p\"\n{RepeatTimes}\n3\n{RepeatStart}\n{Type}\n\"Line ^n^p\"\n{RepeatEnd}\n"
      "{GotoTop}\n{BeginLoop}\n{Find}\ncat\n{ReplaceWith}\ndog\n{EndLoop}\n"
      "{Find}\nbird\n{ReplaceWith}\n!\n"
      "{GotoTop}\n{Type}\n>");
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->txtMacro->setFocus();
  QTest::keyClick(w->txtMacro, Qt::Key_F12);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(active()->TXTextControl1->text(), "one dog, two dog!s\r\nend\r\nLine 1\r\nLine 2\r\nLine 3\r\n");
  EXPECT_NE(SlotOf(active())->Altered, 0);
  const QString log = w->txtMacroExecution->toPlainText();
  EXPECT_EQ(log.count("Line ^n"), 3);
  EXPECT_TRUE(log.contains("// no more finds for:  \"cat\";  finds: 2"));
  EXPECT_TRUE(log.contains("// no more finds for:  \"bird\";  finds: 0"));
  EXPECT_FALSE(log.contains(">"));

  // An unknown command ends the run with its message; the text keeps what
  // was done before it.
  w->txtMacro->setPlainText("{GotoEnd}\n{Type}\nX\n{Fly}\n{Type}\nY\n");
  QTest::keyClick(w->txtMacro, Qt::Key_F12);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Not a recognised macro command:\r\n\r\n\"{Fly}\"\r\n\r\nMacro execution terminated.");
  EXPECT_TRUE(active()->TXTextControl1->text().endsWith("X"));
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, ClosingAnAlteredMacroAsksAndAFailedSaveKeepsTheWindow) {
  writeFile("plain", "a regular file");
  writeFile("old.mcf", "{GotoTop}\r\n");
  start(writeFile("a.txt", "text"));
  G().settings.set(781, path("old.mcf"));
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->macroText(), "{GotoTop}\r\n");
  w->txtMacro->moveCursor(QTextCursor::End);
  QTest::keyClicks(w->txtMacro, "{GotoEnd}");
  EXPECT_EQ(w->panelAltered->text(), "Text altered");

  // Without autosave: Cancel keeps the window and the text.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w->close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith("The macro has been altered. Save it to disk?"));
  ASSERT_EQ(editor(), w);
  QApplication::processEvents();  // a refused close holds until then
  // Yes saves to the macro's own file, whole.
  prompts().queueAnswer(mb::Yes);
  w->close();
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(readFile("old.mcf"), "{GotoTop}\r\n{GotoEnd}");

  // With autosave to a file that cannot be written: said, and the window
  // stays with the text.
  G().settings.set(781, path("plain/new.mcf"));
  G().settings.set(785, 1);
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  w = editor();
  ASSERT_NE(w, nullptr);
  w->txtMacro->setPlainText("{SelectAll}");
  prompts().clear();
  w->close();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
  ASSERT_EQ(editor(), w);
  EXPECT_EQ(w->macroText(), "{SelectAll}");
  EXPECT_TRUE(QFileInfo(path("plain")).isFile());
}

TEST_F(ScribeMacroEditorTest, TheExecutionViewShowsATakenLineOnceAndTheBlockStartAsWritten) {
  start(writeFile("a.txt", "text"));
  G().settings.set(344, 3);
  G().IndentStep = 360;
  frmMacroFunction *w = runWithF12("{Indent}\n2\n{RepeatTimes}\n2\nstart here\n{Type}\nQ\n{RepeatEnd}\n");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtMacroExecution->toPlainText(),
            "{Indent}\n2\n{RepeatTimes}\n2\n{RepeatStart}\n{Type}\nQ\n{Type}\nQ\n{RepeatEnd}");
  EXPECT_EQ(active()->TXTextControl1->indentL(), 720);
  EXPECT_EQ(active()->TXTextControl1->text(), "QQtext");
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, TheIndentCommandsStepByTheTabWidthTheTabWidthWindowSet) {
  start(writeFile("a.txt", "text"));
  G().settings.set(344, 3);
  // The default kept for the next start is another width than the one set.
  G().settings.set(60, 360);
  frmTabWidth::setRunner([](frmTabWidth &w) {
    w.chkDefault->setChecked(false);
    w.txtTabWidth->setText(QStringLiteral("1134"));
    w.cmdApply->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_SetTab")));
  frmTabWidth::setRunner({});
  frmMacroFunction *w = runWithF12("{Indent}\n2\n{Hanging}\n1\n{RightIndent}\n1\n");
  ASSERT_NE(w, nullptr);
  TextControl *t = active()->TXTextControl1;
  EXPECT_EQ(t->indentL(), 2268);
  EXPECT_EQ(t->indentFL(), -1134);
  EXPECT_EQ(t->indentR(), 1134);
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, CopyAndPasteKeepTheFormattingOfTheText) {
  start(writeFile("b.rtf", "{\\rtf1\\ansi {\\b bold} plain\\par}"));
  G().settings.set(344, 3);
  TextControl *t = active()->TXTextControl1;
  ASSERT_TRUE(t->text().startsWith("bold plain"));
  frmMacroFunction *w =
      runWithF12("{SelectStart}\n0\n{SelectLength}\n4\n{Copy}\n{GotoEnd}\n{Paste}\n{SelectPasted}\n");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(t->selText(), "bold");
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_EQ(t->selStart(), int(t->text().lastIndexOf("bold")));
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, SmartQuotesOfAQuotedLineOpenOrCloseByTheCharacterBeforeThem) {
  start(writeFile("a.txt", ""));
  G().settings.set(344, 3);
  G().settings.set(49, 1);  // "Use smart quotes when typing"
  // A quote after an opening one of its own kind closes; after one of the
  // other kind, or a blank, it opens.
  frmMacroFunction *w = runWithF12("{Type}\n\"''a \"\"'b' \"'x'\"\"\n");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(active()->TXTextControl1->text(),
            QString::fromUtf16(u"\u2018\u2019a \u201C\u201D\u2019b\u2019 \u201C\u2018x\u2019\u201D"));
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, MoveHomeGoesToTheStartOfTheCaretsOwnLine) {
  start(writeFile("a.txt", "abc def\r\nxyz uvw\r\n"));
  G().settings.set(344, 3);
  TextControl *t = active()->TXTextControl1;
  struct Case {
    const char *before;  // the caret stands before this text
    const char *lineStart;
  } cases[] = {{"def", "abc"}, {"uvw", "xyz"}, {"abc", "abc"}};
  for (const Case &c : cases) {
    t->setSelStart(int(t->text().indexOf(QLatin1String(c.before))));
    frmMacroFunction *w = runWithF12("{MoveHome}\n");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(t->selStart(), t->text().indexOf(QLatin1String(c.lineStart))) << c.before;
    w->txtMacro->document()->setModified(false);
  }
}

TEST_F(ScribeMacroEditorTest, AReplaceAllReplacesEveryFindAfterTheSearchStartInOneGo) {
  start(writeFile("a.txt", "ab Ab cab\r\nAB, and ab"));
  G().settings.set(344, 3);
  TextControl *t = active()->TXTextControl1;
  // From the top: the find, then every later one, either case; a
  // replacement that holds the find string is not found again.
  frmMacroFunction *w = runWithF12("{GotoTop}\n{FindAll}\nab\n{ReplaceWith}\nxab\n{Type}\n|\n");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(t->text(), "xab xab cxab\r\nxab, and xab|");
  EXPECT_TRUE(w->txtMacroExecution->toPlainText().contains("// no more finds for:  \"ab\";  replacements: 5"));
  EXPECT_NE(SlotOf(active())->Altered, 0);
  // From a held position on, the finds before it stay.
  t->setText("ab ab ab");
  w = runWithF12("{GotoTop}\n{MoveRight}\n3\n{HoldCursorPosition}\n{GotoCursorPosition}\n{FindAll}\nab\n"
                        "{ReplaceWith}\nc\n");
  EXPECT_EQ(t->text(), "ab c c");
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, ThePlacingKeysDockFillingOrKeepingTheWidthAndCentre) {
  start(writeFile("a.txt", "text"));
  G().settings.set(344, 3);
  frmMacroFunction *w = runWithF12("");
  ASSERT_NE(w, nullptr);
  prompts().clear();
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(w->txtMacro, k, m); };
  const int width = std::max(540, w->minimumSizeHint().width());
  // Places go through twips and the frame: a few pixels either way.
  constexpr int kSlack = 8;
  // Room on the left of the main window.
  main->setGeometry(620, 50, 150, 300);
  w->resize(width, 300);
  key(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_NEAR(w->geometry().left(), 0, kSlack);
  EXPECT_NEAR(w->width(), 620, kSlack);
  w->resize(width, 300);
  key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NEAR(w->geometry().right() + 1, 620, kSlack);
  EXPECT_EQ(w->width(), width);
  // Room on the right.
  main->setGeometry(0, 50, 150, 300);
  for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::AltModifier}) {
    w->resize(width, 300);
    key(Qt::Key_R, m);
    EXPECT_NEAR(w->geometry().left(), 150, kSlack);
    EXPECT_NEAR(w->geometry().right() + 1, QGuiApplication::primaryScreen()->availableGeometry().right() + 1, kSlack);
  }
  w->resize(width, 300);
  key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NEAR(w->geometry().left(), 150, kSlack);
  EXPECT_EQ(w->width(), width);
  // Ctrl+Shift+F2 centres it on the main window.
  main->setGeometry(100, 50, 600, 400);
  w->move(0, 0);
  key(Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_LE(std::abs(w->geometry().center().x() - main->geometry().center().x()), 1);
  EXPECT_LE(std::abs(w->geometry().center().y() - main->geometry().center().y()), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, TheStatusPanelsShowThePicturesBesideTheProgram) {
  for (const char *name : {"drive.ico", "LINE.ico", "TIME.ico", "DATE.ico", "is_alter.ico", "no_alter.ico"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(VH_SUITE_DIR "/VH_Scribe/") + QLatin1String(name), path(name))) << name;
  start(writeFile("a.txt", "text"));
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->panelFolder->picture(), path("drive.ico"));
  EXPECT_EQ(w->panelLine->picture(), path("LINE.ico"));
  EXPECT_EQ(w->panelTime->picture(), path("TIME.ico"));
  EXPECT_EQ(w->panelDate->picture(), path("DATE.ico"));
  EXPECT_EQ(w->panelAltered->picture(), path("no_alter.ico"));
  w->txtMacro->setFocus();
  QTest::keyClicks(w->txtMacro, "{GotoTop}");
  EXPECT_EQ(w->panelAltered->picture(), path("is_alter.ico"));
  EXPECT_EQ(w->panelAltered->text(), "Text altered");
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, TheRulerMarksTheTabStopsOfTheMacroTextInRed) {
  start(writeFile("a.txt", "text"));
  G().settings.set(344, 3);
  frmMacroFunction *w = runWithF12("");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->panelFolder->toolTip(), "Current directory");
  EXPECT_EQ(w->panelAltered->toolTip(), "State of current text");
  w->txtMacro->setTabStopDistance(80);
  const QImage ruler = w->picRuler->grab().toImage();
  const int left = w->txtMacro->contentsRect().left() + int(w->txtMacro->document()->documentMargin());
  QList<int> redColumns;
  for (int x = 0; x < ruler.width(); ++x)
    for (int y = 0; y < ruler.height(); ++y)
      if (ruler.pixelColor(x, y) == QColor(Qt::red)) {
        redColumns << x;
        break;
      }
  ASSERT_FALSE(redColumns.isEmpty());
  EXPECT_EQ(redColumns.first(), left + 80);
  EXPECT_TRUE(redColumns.contains(left + 160));
  EXPECT_FALSE(redColumns.contains(left));
}

// The editor comes up where it was left (lines 777 to 780, twips), not
// first somewhere else and then moved: moved once shown, a window manager
// takes the place for the inside and the editor crept up by its title bar
// at every opening.
TEST_F(ScribeMacroEditorTest, TheEditorAppearsInItsKeptPlace) {
  start(writeFile("a.txt", "text"));
  G().settings.set(777, 1500);
  G().settings.set(778, 1200);
  G().settings.set(779, 9000);
  G().settings.set(780, 6000);
  struct FirstShow : QObject {
    QRect at;
    bool eventFilter(QObject *o, QEvent *e) override {
      if (e->type() == QEvent::Show && at.isNull())
        if (auto *w = qobject_cast<frmMacroFunction *>(o)) at = QRect(w->pos(), w->size());
      return false;
    }
  } watch;
  qApp->installEventFilter(&watch);
  const bool ran = main->runCommand("mnuFormat_Macro");
  qApp->removeEventFilter(&watch);
  ASSERT_TRUE(ran);
  EXPECT_EQ(watch.at.topLeft(), QPoint(100, 80));
  // The kept size is the whole window's, its frame included.
  EXPECT_NEAR(watch.at.width(), 600, 8);
  EXPECT_NEAR(watch.at.height(), 400, 8);
}

// A tab typed into the macro reaches the next half inch (720 twips), the
// stops the ruler marks, whatever the macro font.
TEST_F(ScribeMacroEditorTest, ATabInTheMacroTextGoesToTheNextHalfInch) {
  start(writeFile("a.txt", "text"));
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  for (const int points : {10, 24}) {
    QFont f = w->txtMacro->font();
    f.setPointSize(points);
    w->txtMacro->setFont(f);
    w->txtMacro->setPlainText("\t\tX");
    QTextCursor c = w->txtMacro->textCursor();
    const auto xAt = [&](int position) {
      c.setPosition(position);
      return w->txtMacro->cursorRect(c).left();
    };
    EXPECT_EQ(xAt(1) - xAt(0), twipsToPixels(720)) << points;
    EXPECT_EQ(xAt(2) - xAt(0), twipsToPixels(1440)) << points;
  }
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, PauseCancelEndsTheRunAndCancelOnAStepSkipsTheRestOfItsRound) {
  start(writeFile("a.txt", ""));
  G().settings.set(344, 3);
  TextControl *t = active()->TXTextControl1;
  ASSERT_NE(runWithF12(""), nullptr);  // opened (its missing macro file named)
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  frmMacroFunction *w = runWithF12("{Type}\na\n{Pause}\n{Type}\nb\n");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Press any key to continue. Cancel to stop macro.");
  EXPECT_EQ(prompts().messages[1].text, "Macro terminated by user.");
  EXPECT_EQ(t->text(), "a");
  EXPECT_TRUE(w->txtMacro->isVisible());
  EXPECT_FALSE(w->cmdStopMacro->isEnabled());

  // Each command asked: in the first of two rounds Cancel on the second
  // "{Type}" skips that round's rest; the next round runs whole.
  G().settings.set(784, 1);
  t->setText("");
  prompts().clear();
  for (int answer : {mb::Yes, mb::Cancel, mb::Yes, mb::Yes}) prompts().queueAnswer(answer);
  runWithF12("{RepeatTimes}\n2\n{RepeatStart}\n{Type}\nx\n{Type}\ny\n{RepeatEnd}\n");
  EXPECT_EQ(t->text(), "xxy");
  ASSERT_EQ(prompts().messages.size(), 4);
  EXPECT_EQ(prompts().messages[0].text, "Execute this command now?\r\n\r\n\"{Type}\"");
  G().settings.set(784, 0);
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, NewTextOpensANamedWindowAndSwitchTextGoesBackToTheFirst) {
  start(writeFile("a.txt", "start"));
  G().settings.set(344, 3);
  DocumentWindowBase *first = active();
  const QString firstCaption = first->caption();
  ASSERT_NE(runWithF12(""), nullptr);
  prompts().clear();
  frmMacroFunction *w =
      runWithF12("{NewText}\nReport\n{Type}\nnew\n{SwitchText}\n\"\"\n{GotoEnd}\n{Type}\n+\n"
                 "{SwitchText}\nREPORT\n{Type}\n!\n{SwitchText}\nnone such\n{Type}\n?\n");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(prompts().messages.isEmpty());
  DocumentWindowBase *report = nullptr;
  for (int slot = 1; slot <= 20; ++slot)
    if (DocumentWindowBase *d = DocumentInSlot(slot); d && d->caption() == "Report") report = d;
  ASSERT_NE(report, nullptr);
  // A caption that no window has changes nothing: the last text stays.
  EXPECT_EQ(report->TXTextControl1->text(), "new!?");
  EXPECT_EQ(first->TXTextControl1->text(), "start+");
  EXPECT_EQ(first->caption(), firstCaption);
  EXPECT_FALSE(G().MacroRunning);
  w->txtMacro->document()->setModified(false);
  report->TXTextControl1->setText("");
  SlotOf(report)->Altered = 0;
}

TEST_F(ScribeMacroEditorTest, AFileThatHoldsNoTextIsNeverTakenNorWrittenOver) {
  const QByteArray image("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  writeFile("image.mcf", image);
  writeFile("old.mcf", "{GotoTop}\r\n");
  start(writeFile("a.txt", "text"));
  // Kept as the macro file, with autosave: refused on opening, and closing
  // says the save failed instead of writing the typed text over it.
  G().settings.set(781, path("image.mcf"));
  G().settings.set(785, 1);
  prompts().clear();
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file holds no text"));
  EXPECT_TRUE(w->macroText().isEmpty());
  QTest::keyClicks(w->txtMacro, "{GotoEnd}");
  prompts().clear();
  w->close();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
  ASSERT_EQ(editor(), w);
  EXPECT_EQ(readFile("image.mcf"), image);

  // Loaded with Ctrl+L: refused, and the macro keeps its own file.
  G().settings.set(781, path("old.mcf"));
  G().settings.set(785, 0);
  w->txtMacro->document()->setModified(false);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText("image.mcf");
    p.Accept();
  });
  prompts().clear();
  QTest::keyClick(w->txtMacro, Qt::Key_L, Qt::ControlModifier);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file holds no text"));
  EXPECT_EQ(G().settings.text(781), path("old.mcf"));
  EXPECT_EQ(w->macroText(), "{GotoEnd}");
  EXPECT_EQ(readFile("image.mcf"), image);
}

TEST_F(ScribeMacroEditorTest, LoadingAnotherFileAsksBeforeItDropsAnAlteredMacro) {
  writeFile("other.mcf", "{SelectAll}\r\n");
  frmMacroFunction *w = openAlteredOldMacro();
  ASSERT_NE(w, nullptr);
  int pickers = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++pickers;
    p.SetTreePath(folder());
    p.txtFileName->setText("other.mcf");
    p.Accept();
  });
  // Cancel: no file asked for, the text stays.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w->findChild<QAction *>("mnuLoad")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith("The macro has been altered. Save it to disk?"));
  EXPECT_EQ(pickers, 0);
  EXPECT_EQ(w->macroText(), "{GotoTop}\r\n{GotoEnd}");
  // Yes saves it to its file first, then the other one is loaded.
  prompts().queueAnswer(mb::Yes);
  w->findChild<QAction *>("mnuLoad")->trigger();
  EXPECT_EQ(pickers, 1);
  EXPECT_EQ(readFile("old.mcf"), "{GotoTop}\r\n{GotoEnd}");
  EXPECT_EQ(w->macroText(), "{SelectAll}\r\n");
  EXPECT_EQ(G().settings.text(781), path("other.mcf"));
}

TEST_F(ScribeMacroEditorTest, CtrlYAndCtrlAltVPutTheStorageAreaAndTheClipboardIntoTheMacro) {
  start(writeFile("a.txt", "text"));
  // The main window's own Ctrl+Y holds for the whole program.
  main->show();
  main->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(main->runCommand("mnuFormat_Macro"));
  frmMacroFunction *w = editor();
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  w->txtMacro->setFocus();
  int stores = 0;
  frmClipTmp::setRunner([&](frmClipTmp &c) {
    ++stores;
    c.TXTempClip->setText("{GotoEnd}");
    c.TXTempClip->setSelStart(0);
    c.TXTempClip->setSelLength(9);
    c.InsertSelection();
    c.close();
  });
  prompts().clear();
  QTest::keyClick(w->txtMacro, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(stores, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->macroText(), "{GotoEnd}");
  EXPECT_EQ(active()->TXTextControl1->text(), "text");

  QApplication::clipboard()->setText("\r\n{SelectAll}");
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    ++viewers;
    v.Retrieve();
  });
  QTest::keyClick(w->txtMacro, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(viewers, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->macroText(), "{GotoEnd}\r\n{SelectAll}");
  w->txtMacro->document()->setModified(false);
}

TEST_F(ScribeMacroEditorTest, ClosingTheProgramSavesOrAsksAboutTheMacroFirst) {
  frmMacroFunction *w = openAlteredOldMacro();
  ASSERT_NE(w, nullptr);
  main->show();
  // Cancel keeps the program, the editor and the typed text.
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.endsWith("The macro has been altered. Save it to disk?"));
  ASSERT_EQ(editor(), w);
  EXPECT_EQ(w->macroText(), "{GotoTop}\r\n{GotoEnd}");
  QApplication::processEvents();
  // Autosave on: the macro is written before the program goes.
  G().settings.set(785, 1);
  prompts().clear();
  EXPECT_TRUE(main->close());
  EXPECT_EQ(readFile("old.mcf"), "{GotoTop}\r\n{GotoEnd}");
}

TEST_F(ScribeMacroEditorTest, TheButtonsRunTheMenuCommandsAndNewAsksInItsOwnWords) {
  frmMacroFunction *w = openAlteredOldMacro();
  ASSERT_NE(w, nullptr);
  const auto click = [&](const char *name) {
    auto *b = w->findChild<QPushButton *>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_TRUE(b->isVisibleTo(w)) << name;
    b->click();
  };
  // "New" answered No keeps the text and the file.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  click("cmdNew");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Start a new macro?\r\nChoose \"No\" to save present macro.");
  EXPECT_EQ(w->macroText(), "{GotoTop}\r\n{GotoEnd}");
  prompts().clear();
  click("cmdViewExecution");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No macro executed yet.");
  int settings = 0;
  frmMacroSettings::setRunner([&](frmMacroSettings &) { ++settings; });
  click("cmdSettings");
  EXPECT_EQ(settings, 1);
  // Yes empties it and names the temporary macro file of the program folder.
  prompts().queueAnswer(mb::Yes);
  click("cmdNew");
  EXPECT_TRUE(w->macroText().isEmpty());
  EXPECT_TRUE(G().settings.text(781).endsWith("/_Temp_Macro.mcf"));
}

}  // namespace
}  // namespace vh::scribe::test
