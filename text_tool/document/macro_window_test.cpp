// The macro window as the user reaches it: Alt-F2 from the main window,
// a macro typed and started against the active text.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QClipboard>
#include <gtest/gtest.h>

#include "common/text_windows/macro_settings_window.h"

#include "common/text_windows/clipboard_viewer.h"

#include "common/core/control_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/find_replace_window.h"

#include "text_tool/analysis/macro_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_clipboard.h"

namespace vh::workbench::test {
namespace {

class MacroWindowTest : public WorkbenchTest {
 protected:
  frmMacroFunction *openMacroWindow() {
    EXPECT_EQ(frame->action(QStringLiteral("mnuFormat_Macro"))->shortcut(), QKeySequence(QStringLiteral("Alt+F2")));
    EXPECT_TRUE(trigger(QStringLiteral("mnuFormat_Macro")));
    return qobject_cast<frmMacroFunction *>(frame->GLOBAL.MacroWindow.data());
  }
};

TEST_F(MacroWindowTest, LoopAndReplaceAllOnTheActiveText) {
  writeFile("VH_Workbench_MacroCommands.lst", "; commands\r\n{Find}\r\n^n\r\n");
  writeFile("_Temp_Macro.mcf", "");
  start();
  openEach({writeFile("texts/m.txt", "one fish two fish\r\nred fish")});
  prompts().clear();
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Macro key = <Alt-D>"));
  EXPECT_EQ(w->lstMacroCommands->count(), 2);
  // A second opening brings the same window forward.
  EXPECT_TRUE(trigger(QStringLiteral("mnuFormat_Macro")));
  EXPECT_EQ(frame->GLOBAL.MacroWindow.data(), w);
  // Before any run there is no log to show.
  w->mnuViewExecution_Click();
  EXPECT_EQ(messageTexts(), QStringList({"No macro executed yet."}));

  w->txtMacro->setPlainText(QStringLiteral("{GotoTop}\n{RepeatTimes}\n2\n{RepeatStart}\n{Type}\n\"[^n]\"\n{RepeatEnd}\n"
                                           "{FindAll}\nfish\n{ReplaceWith}\ncod\n"));
  w->cmdStartMacro->click();
  EXPECT_TRUE(active()->rtfRichTextBox1->text().startsWith(QStringLiteral("[1][2]one cod two cod\r\nred cod")));
  EXPECT_NE(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
  EXPECT_FALSE(w->cmdStopMacro->isEnabled());
  EXPECT_FALSE(w->txtMacro->isHidden());
  EXPECT_FALSE(frame->GLOBAL.MacroRunning);
  w->mnuViewExecution_Click();
  EXPECT_FALSE(w->txtMacroExecution->isHidden());
  EXPECT_TRUE(w->txtMacroExecution->toPlainText().contains(QStringLiteral("// no more finds for:  \"fish\";  replacements: 3")));
  // A click on a command inserts it on a line of its own.
  w->mnuViewExecution_Click();
  w->txtMacro->clear();
  w->lstMacroCommands->itemClicked(w->lstMacroCommands->item(0));
  EXPECT_EQ(w->txtMacro->toPlainText(), QStringLiteral("\n{Find}"));
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, ALastLineWithoutALineEndDoesNotRun) {
  writeFile("_Temp_Macro.mcf", "");
  start();
  openEach({writeFile("texts/l.txt", "text")});
  prompts().clear();
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  struct Case {
    QString macro, typed;
  } cases[] = {{QStringLiteral("{GotoTop}\n{Type}\nfirst \n{Type}\nlast"), QStringLiteral("first text")},
               {QStringLiteral("{GotoTop}\n{Type}\nfirst \n{Type}\nlast\n"), QStringLiteral("first lasttext")},
               {QStringLiteral("{GotoTop}\n{Type}\nfirst "), QStringLiteral("text")}};
  for (const Case &c : cases) {
    active()->rtfRichTextBox1->setText(QStringLiteral("text"));
    w->txtMacro->setPlainText(c.macro);
    w->txtMacro->setFocus();
    QTest::keyClick(w->txtMacro, Qt::Key_F12);
    EXPECT_EQ(active()->rtfRichTextBox1->text(), c.typed) << c.macro.toStdString();
  }
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, QuotedLinesTypeTypographicQuotesWhenTypingDoes) {
  writeFile("_Temp_Macro.mcf", "");
  start();
  openEach({writeFile("texts/q.txt", "")});
  prompts().clear();
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  struct Case {
    int smartQuotes;
    QString typed;
  } cases[] = {{0, QStringLiteral("say \"hi\" 'x'")}, {1, QString::fromUtf16(u"say \u201Chi\u201D \u2018x\u2019")}};
  for (const Case &c : cases) {
    frame->GLOBAL.settings.set(line::SmartQuotesWhenTyping, c.smartQuotes);
    active()->rtfRichTextBox1->setText(QString());
    w->txtMacro->setPlainText(QStringLiteral("{Type}\n\"say \"hi\" 'x'\"\n"));
    w->cmdStartMacro->click();
    EXPECT_EQ(active()->rtfRichTextBox1->text(), c.typed) << c.smartQuotes;
  }
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, SwitchTextFindsTheTextANewTextCommandMadeByItsTitle) {
  writeFile("_Temp_Macro.mcf", "");
  start();
  openEach({writeFile("texts/s.txt", "start")});
  DocumentWindow *first = active();
  ASSERT_NE(first, nullptr);
  prompts().clear();
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  // A line of blanks is the empty argument: back to the text the run began on.
  w->txtMacro->setPlainText(QStringLiteral("{NewText}\nReport\n{Type}\nnew\n{SwitchText}\n \n{GotoTop}\n{Type}\nback \n"
                                           "{SwitchText}\nreport\n{Type}\n!\n"));
  w->cmdStartMacro->click();
  DocumentWindow *made = active();
  ASSERT_NE(made, first);
  EXPECT_EQ(made->rtfRichTextBox1->text(), QStringLiteral("new!"));
  EXPECT_EQ(first->rtfRichTextBox1->text(), QStringLiteral("back start"));
  // Untitled still: a save asks for a name.
  EXPECT_NE(made->Caption(), QStringLiteral("Report"));
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, AMissingMacroFileIsNamedAndStillShownAsTheMacrosFile) {
  start();
  openEach({writeFile("texts/n.txt", "abc")});
  const QString missing = path("gone.mcf");
  frame->GLOBAL.settings.set(line::MacroFile, missing);
  prompts().clear();
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(messageTexts().join(QLatin1Char('|')).contains(missing));
  EXPECT_EQ(w->lblMacroFile->text(), missing);
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, MissingCommandListAndConfirmedStart) {
  start();
  openEach({writeFile("texts/c.txt", "abc")});
  prompts().clear();
  frame->GLOBAL.settings.set(line::ConfirmMacroStart, 1);
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  // Neither the macro file nor the command list is there.
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("_Temp_Macro.mcf")));
  EXPECT_TRUE(prompts().messages[1].text.contains(QStringLiteral("VH_Workbench_MacroCommands.lst")));
  EXPECT_TRUE(w->txtMacro->toPlainText().isEmpty());
  w->txtMacro->setPlainText(QStringLiteral("{Type}\nX\n"));
  prompts().queueAnswer(mb::No);
  w->cmdStartMacro->click();
  EXPECT_TRUE(active()->rtfRichTextBox1->text().startsWith(QStringLiteral("abc")));
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Execute this macro now?")));
  prompts().queueAnswer(mb::Yes);
  w->cmdStartMacro->click();
  EXPECT_TRUE(active()->rtfRichTextBox1->text().contains(QLatin1Char('X')));
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, FrameFindReplaceFontStatusAndKeys) {
  start();
  openEach({writeFile("texts/f.txt", "abc")});
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  w->txtMacro->setPlainText(QStringLiteral("{Find}\nold\n{ReplaceWith}\nold"));
  // The find/replace dialog works on the macro text.
  int dialogs = 0;
  QTextCursor chosen = w->txtMacro->textCursor();
  chosen.setPosition(7);
  chosen.setPosition(10, QTextCursor::KeepAnchor);
  w->txtMacro->setTextCursor(chosen);
  frmFindReplace::setRunner([&](frmFindReplace &d) {
    ++dialogs;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Find and Replace"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("old")) << "the selection is the string to find";
    // The two fields are labelled as the dialog's own commands name them.
    QStringList labels;
    for (const QLineEdit *field : {d.Text1, d.Text2})
      for (const QLabel *l : d.findChildren<QLabel *>())
        if (l->buddy() == field) labels << l->text();
    EXPECT_EQ(labels, QStringList({"Find", "Replace"}));
    d.Text2->setText(QStringLiteral("new"));
    d.cmdFindButton->click();
    prompts().queueAnswer(mb::Yes);
    d.cmdReplaceAllButton->click();
  });
  w->findChild<QAction *>(QStringLiteral("mnuFindReplace"))->trigger();
  frmFindReplace::setRunner(nullptr);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("2 replacements made."));
  EXPECT_EQ(w->txtMacro->toPlainText(), QStringLiteral("{Find}\nnew\n{ReplaceWith}\nnew"));
  // The status bar follows the caret.
  QTextCursor c = w->txtMacro->textCursor();
  c.setPosition(8);
  w->txtMacro->setTextCursor(c);
  EXPECT_EQ(w->panelLine->text(), QStringLiteral("Line 2 of 4"));
  EXPECT_EQ(w->panelAltered->text(), QStringLiteral("Altered"));
  // Alt-C puts the caret between new braces.
  w->txtMacro->clear();
  QTest::keyClick(w->txtMacro, Qt::Key_C, Qt::AltModifier);
  QTest::keyClicks(w->txtMacro, QStringLiteral("Type"));
  EXPECT_EQ(w->txtMacro->toPlainText(), QStringLiteral("{Type}"));
  // The chosen font is the macro text's and outlives the window.
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(QFont(QStringLiteral("Courier"), 15)); });
  w->findChild<QAction *>(QStringLiteral("mnuFont"))->trigger();
  setFontDialog(nullptr);
  EXPECT_EQ(w->txtMacro->font().pointSize(), 15);
  EXPECT_EQ(host->value(QStringLiteral("MacroFont.Size")).toInt(), 15);
  // The settings are the suite's macro options without the Alt+D choices,
  // each kept as it is clicked; the survey of files is not part of the
  // suite; the file information is the suite's window.
  prompts().clear();
  bool altDShown = true;
  frmMacroSettings::setRunner([&](frmMacroSettings &o) {
    altDShown = o.Option1 != nullptr;
    o.chkMacroVerbose->click();
  });
  frame->GLOBAL.settings.set(line::ConfirmMacroSteps, 0);
  int infoShown = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    ++infoShown;
    EXPECT_EQ(info.form(), frmTxtInfo::WithDocuments);
  });
  w->findChild<QAction *>(QStringLiteral("mnuSettings"))->trigger();
  w->cmdSurveyFiles->click();
  w->findChild<QAction *>(QStringLiteral("mnuInfo"))->trigger();
  frmTxtInfo::setRunner(nullptr);
  frmMacroSettings::setRunner(nullptr);
  EXPECT_EQ(infoShown, 1);
  EXPECT_FALSE(altDShown);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ConfirmMacroSteps), 1);
  // Ctrl+Y opens the cumulative clipboard, Ctrl+Alt+V the clipboard view,
  // whose Retrieve types the clipboard's text at the caret.
  int clipShown = 0;
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    ++clipShown;
    c.close();
  });
  QTest::keyClick(w->txtMacro, Qt::Key_Y, Qt::ControlModifier);
  frmClipTmpWorkbench::setRunner(nullptr);
  EXPECT_EQ(clipShown, 1);
  QApplication::clipboard()->setText(QStringLiteral("Find \"x\""));
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.FirstActivation();
    v.Retrieve();
  });
  w->txtMacro->setPlainText(QStringLiteral("[]"));
  QTextCursor at = w->txtMacro->textCursor();
  at.setPosition(1);
  w->txtMacro->setTextCursor(at);
  QTest::keyClick(w->txtMacro, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(w->txtMacro->toPlainText(), QStringLiteral("[Find \"x\"]"));
  EXPECT_EQ(messageTexts(), QStringList(1, QStringLiteral("This minor option in not available in the Varnholt suite.")));
  // The place is kept for the next opening.
  w->resize(700, 480);
  w->close();
  QApplication::processEvents();
  w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(700, 480));
  EXPECT_EQ(w->txtMacro->font().pointSize(), 15);
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, EscOnTheWindowStillSavesTheMacroAndKeepsThePlace) {
  start();
  openEach({writeFile("texts/e.txt", "abc")});
  const QString file = writeFile("esc.mcf", "");
  frame->GLOBAL.settings.set(line::AutoSaveMacro, 1);
  frame->GLOBAL.settings.set(line::MacroFile, file);
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  w->txtMacro->setPlainText(QStringLiteral("{Type}\nkept"));
  w->resize(690, 470);
  QTest::keyClick(w, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(readFile("esc.mcf").contains("kept"));
  w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(690, 470));
  w->close();
  QApplication::processEvents();
}

TEST_F(MacroWindowTest, AnAutosaveThatCannotBeWrittenIsSaidAndKeepsTheWindowWithItsMacro) {
  start();
  openEach({writeFile("texts/f.txt", "abc")});
  // A folder that is a file: no one, root included, can write below it.
  const QString blocked = writeFile("plain.txt", "x") + QStringLiteral("/m.mcf");
  frame->GLOBAL.settings.set(line::AutoSaveMacro, 1);
  frame->GLOBAL.settings.set(line::MacroFile, blocked);
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  prompts().clear();
  w->txtMacro->setPlainText(QStringLiteral("{Type}\nkeep me"));
  w->close();
  QApplication::processEvents();
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Cannot save this file :"))) << messageTexts().back().toStdString();
  ASSERT_EQ(frame->GLOBAL.MacroWindow.data(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->txtMacro->toPlainText(), QStringLiteral("{Type}\nkeep me"));
  // Named a place that can be written, it goes and the macro is there.
  frame->GLOBAL.settings.set(line::MacroFile, path("kept.mcf"));
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(readFile("kept.mcf").contains("keep me"));
  EXPECT_EQ(frame->GLOBAL.MacroWindow.data(), nullptr);
}

// The macro file is the user's: closing with the autosave on writes back
// what it read, in its own encoding and line ends, or does not write it.
TEST_F(MacroWindowTest, AutosaveKeepsAMacroFileAsItWasReadOrLeavesIt) {
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray("{\0T\0y\0p\0e\0}\0\r\0\n\0\x04\x04\r\0\n\0", 22);
  const std::vector<Case> cases = {
      {"utf8.mcf", QByteArray("{Type}\r\n\xC3\xBC\xF0\x9F\x98\x80\r\n")},
      {"ansi.mcf", QByteArray("{Type}\r\n\xFC\xE4\r\n")},
      {"lf.mcf", QByteArray("{Type}\nab\n")},
      {"cr.mcf", QByteArray("{Type}\rab\r")},
      {"utf16.mcf", utf16},
      {"short16.mcf", utf16.left(utf16.size() - 1)},
      {"undefined.mcf", QByteArray("{Type}\r\n\x81\x8D\r\n")},
  };
  start();
  openEach({writeFile("texts/k.txt", "abc")});
  frame->GLOBAL.settings.set(line::AutoSaveMacro, 1);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    frame->GLOBAL.settings.set(line::MacroFile, file);
    frmMacroFunction *w = openMacroWindow();
    ASSERT_NE(w, nullptr);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)).toHex(' '), c.bytes.toHex(' '));
  }
  // Edited, a file in its own form is written in that form; one cut short
  // is not written over, and the window says so and stays.
  frame->GLOBAL.settings.set(line::MacroFile, path(QStringLiteral("cr.mcf")));
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  w->txtMacro->appendPlainText(QStringLiteral("\u00FC"));
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(readFile(QStringLiteral("cr.mcf")), QByteArray("{Type}\rab\r\r\xFC"));
  frame->GLOBAL.settings.set(line::MacroFile, path(QStringLiteral("short16.mcf")));
  w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  w->txtMacro->appendPlainText(QStringLiteral("more"));
  prompts().clear();
  w->close();
  QApplication::processEvents();
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(readFile(QStringLiteral("short16.mcf")), utf16.left(utf16.size() - 1));
  EXPECT_EQ(frame->GLOBAL.MacroWindow.data(), w);
  frame->GLOBAL.settings.set(line::MacroFile, path(QStringLiteral("elsewhere.mcf")));
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(readFile(QStringLiteral("elsewhere.mcf")).contains(QByteArray("m\0o\0r\0e\0", 8)));
}

// A run that would go on for long stops on Esc, wherever the run has put
// the focus: here in the text a "{NewText}" made.
TEST_F(MacroWindowTest, EscInTheTextAMacroWorksOnStopsTheRun) {
  writeFile("_Temp_Macro.mcf", "");
  start();
  openEach({writeFile("texts/l.txt", "start")});
  frmMacroFunction *w = openMacroWindow();
  ASSERT_NE(w, nullptr);
  w->txtMacro->setPlainText(QStringLiteral("{NewText}\nLong\n{BeginLoop}\n{Type}\n\u00E4\U0001F600\n{EndLoop}\n"));
  prompts().clear();
  QTimer::singleShot(0, [this] {
    if (DocumentWindow *doc = active()) {
      QWidget *target = doc->rtfRichTextBox1->focusProxy() ? doc->rtfRichTextBox1->focusProxy() : doc->rtfRichTextBox1;
      QTest::keyClick(target, Qt::Key_Escape);
    }
  });
  w->cmdStartMacro->click();
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Macro terminated by user."));
  ASSERT_NE(active(), nullptr);
  EXPECT_LT(active()->rtfRichTextBox1->text().size(), 8092 * 3);
  EXPECT_FALSE(w->cmdStopMacro->isEnabled());
  w->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace vh::workbench::test
