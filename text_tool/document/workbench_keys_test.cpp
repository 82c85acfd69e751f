// The keys of a text in VH_Workbench, pressed in the text as the user
// does: indents by Tab, Return strings, formatting toggles, the current
// section, case and small capitals, swapped characters, text macros,
// typed quotes, and the keys whose windows the program lacks.

#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/format_dialogs/alt_macro_window.h"

#include "common/core/control_helpers.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/macros_window.h"
#include "text_tool/analysis/word_list_window.h"
#include "text_tool/analysis/words_so_far_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench::test {
namespace {

class WorkbenchKeysTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmCalcOptions::setRunner({});
    frmQuickNameSize::setRunner({});
    frmShowFieldContents::setRunner({});
    frmDrafts::setRunner(nullptr);
    frmMacros::setRunner(nullptr);
    frmWordsSoFar::setRunner(nullptr);
    frmWordList::setRunner(nullptr);
    frmWebList::setRunner(nullptr);
    setFontDialog(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  QTextEdit *editor() const { return box()->editor(); }
  void openText(const char *text) {
    start();
    openEach({writeFile("a.txt", text)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  void select(int from, int length) {
    box()->setSelStart(from);
    box()->setSelLength(length);
  }
  void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(editor(), key, mods);
    QApplication::processEvents();
  }
  bool altered() const { return frame->GLOBAL.DocSlots[active()->Tag].Altered != 0; }
};

TEST_F(WorkbenchKeysTest, TabIndentsASelectionAndTypesATabWithoutOne) {
  frame->GLOBAL.settings.set(line::TabWidth, 720);
  openText("one\r\ntwo\r\nthree");
  select(0, 7);
  press(Qt::Key_Tab);
  EXPECT_EQ(box()->text(), QStringLiteral("one\r\ntwo\r\nthree")) << "the selection stays";
  EXPECT_EQ(box()->indentL(), 720);
  EXPECT_TRUE(altered());
  select(0, 7);
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(box()->indentL(), 720);
  EXPECT_EQ(box()->indentFL(), -720) << "hanging";
  // Ctrl+Alt+Tab takes the indents away again (the window area keeps
  // Ctrl+Tab for itself, so the command is reached directly).
  select(0, 7);
  active()->IndentSelectedBlock(shift::Ctrl | shift::Alt);
  EXPECT_EQ(box()->indentL(), 0);
  EXPECT_EQ(box()->indentFL(), 0);
  // One character selected, or none: a tab goes in.
  box()->setSelStart(3);
  press(Qt::Key_Tab);
  EXPECT_EQ(box()->text().left(5), QStringLiteral("one\t\r"));
}

// The settings as shipped hold no tab width (line 128 is 0): Tab and
// Shift+Tab over a selection then indent by the text's own tab stops of
// half an inch, as a set width indents by itself.
TEST_F(WorkbenchKeysTest, TabIndentsASelectionByTheTabStopsWhenNoTabWidthIsSet) {
  struct Case {
    int setting, indent;
  };
  const Case cases[] = {{0, 720}, {-5, 720}, {1134, 1134}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.setting);
    frame->GLOBAL.settings.set(line::TabWidth, c.setting);
    if (!active()) openText("one\r\ntwo\r\nthree");
    ASSERT_NE(active(), nullptr);
    select(0, 7);
    press(Qt::Key_Tab);
    EXPECT_EQ(box()->indentL(), c.indent);
    select(0, 7);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(box()->indentL(), c.indent);
    EXPECT_EQ(box()->indentFL(), -c.indent) << "hanging";
    EXPECT_EQ(box()->text(), QStringLiteral("one\r\ntwo\r\nthree"));
  }
}

TEST_F(WorkbenchKeysTest, EnterKeepsASelectionAndCtrlEnterTypesTheReturnString) {
  frame->GLOBAL.settings.set(line::ReturnString1, QStringLiteral("Yours,"));
  frame->GLOBAL.settings.set(line::ReturnString1 + 2, QStringLiteral("-- "));
  openText("hello world");
  select(0, 5);
  press(Qt::Key_Return);
  EXPECT_EQ(box()->text(), QStringLiteral("hello world"));
  EXPECT_EQ(box()->selLength(), 5);
  box()->setSelStart(11);
  press(Qt::Key_Return, Qt::ControlModifier);
  press(Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("hello worldYours,\r\n-- \r\n"));
  EXPECT_TRUE(altered());
}

TEST_F(WorkbenchKeysTest, FormattingTogglesAndPlainFormat) {
  openText("bold text");
  select(0, 4);
  press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->fontBold(), 1);
  EXPECT_TRUE(altered());
  press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  press(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->fontItalic(), 1);
  EXPECT_EQ(box()->fontUnderline(), 1);
  // A mixed selection goes off.
  select(0, 9);
  press(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->fontBold(), 0);
  press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->fontStrikethru(), 1);
  select(0, 4);
  press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box()->fontItalic(), 0);
  EXPECT_EQ(box()->fontUnderline(), 0);
  EXPECT_EQ(box()->fontStrikethru(), 0);
  EXPECT_EQ(box()->text(), QStringLiteral("bold text"));
}

TEST_F(WorkbenchKeysTest, AltYSelectsTheSectionOfTheCaret) {
  struct Case {
    int caret, start, length;
  };
  const QString text = QStringLiteral("intro \u00A71a one \u00A71b two");
  for (const Case &c : {Case{2, 0, 6}, Case{9, 6, 8}, Case{7, 6, 8}, Case{14, 6, 8}, Case{15, 14, 7}, Case{0, 0, 6}})
    EXPECT_EQ(currentSection(text, c.caret, QStringLiteral("\u00A7")), qMakePair(c.start, c.length)) << c.caret;
  openText("intro\r\n\u00A71 First\r\nbody\r\n\u00A71 Second\r\nend");
  box()->setSelStart(12);
  press(Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(box()->selText(), QStringLiteral("\u00A71 First\r\nbody\r\n"));
  // After an emoji, which takes one place of the text box.
  openEach({writeFile("b.txt", "\xF0\x9F\x98\x80 intro\r\n\u00A71 First\r\nbody\r\n\u00A71 Second\r\nend")});
  box()->setSelStart(14);
  press(Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(box()->selText(), QStringLiteral("\u00A71 First\r\nbody\r\n"));
  EXPECT_EQ(box()->selStart(), 9);
}

TEST_F(WorkbenchKeysTest, SmallCapitalsKeepLettersWithoutASingleCapitalAndPairedCharacters) {
  // "ß" has no capital of its own (its upper case is "SS"), and the smiley
  // is one character of two UTF-16 units: both stay as they are, smaller.
  openText("Stra\xC3\x9F" "e \xF0\x9F\x98\x80 ok");
  select(0, 11);
  box()->setFontSize(12);
  press(Qt::Key_End, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QString::fromUtf8("STRAßE \U0001F600 OK"));
  for (const auto &[at, size] : {std::pair{0, 12.0}, std::pair{4, 9.0}, std::pair{10, 9.0}}) {
    select(at, 1);
    EXPECT_EQ(box()->fontSize(), size) << at;
  }
  // The smiley takes one place of the text box.
  select(7, 1);
  EXPECT_EQ(box()->fontSize(), 9.0);
  select(0, 11);
  EXPECT_EQ(box()->selText(), QString::fromUtf8("STRAßE \U0001F600 OK"));
}

TEST_F(WorkbenchKeysTest, CaseSmallCapitalsAndSwappedCharacters) {
  openText("Abc DEF teh");
  select(4, 3);
  press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("Abc def teh"));
  select(0, 3);
  box()->setFontSize(12);
  press(Qt::Key_End, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("ABC def teh"));
  for (const auto &[at, size] : {std::pair{0, 12.0}, std::pair{1, 9.0}, std::pair{2, 9.0}}) {
    select(at, 1);
    EXPECT_EQ(box()->fontSize(), size) << at;
    EXPECT_EQ(box()->fontBold(), 0);
  }
  box()->setSelStart(10);
  press(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("ABC def the"));
  EXPECT_EQ(box()->selStart(), 10);
}

TEST_F(WorkbenchKeysTest, CtrlAltDigitTypesTheTextMacro) {
  frame->GLOBAL.TextMacros[0] = QStringLiteral("zero");
  frame->GLOBAL.TextMacros[3] = QStringLiteral("three");
  openText("x");
  box()->setSelStart(1);
  press(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
  press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("xthreezero"));
}

TEST_F(WorkbenchKeysTest, QuotesTypedAreTypographicWhenTheSettingSaysSo) {
  frame->GLOBAL.settings.set(line::SmartQuotesWhenTyping, 1);
  openText("");
  type(QStringLiteral("\"a\" it's"));
  EXPECT_EQ(box()->text(), QStringLiteral("\u201Ca\u201D it\u2019s"));
  frame->GLOBAL.settings.set(line::SmartQuotesWhenTyping, 0);
  type(QStringLiteral(" \""));
  EXPECT_TRUE(box()->text().endsWith(QStringLiteral(" \"")));
}

TEST_F(WorkbenchKeysTest, TrackedDeleteStrikesTheNextCharacterAndBackspaceRemovesNothing) {
  openText("abc\r\nd");
  frame->GLOBAL.TrackChanges = 1;
  box()->setSelStart(1);
  press(Qt::Key_Backspace);
  EXPECT_EQ(box()->text(), QStringLiteral("abc\r\nd"));
  press(Qt::Key_Delete);
  EXPECT_EQ(box()->text(), QStringLiteral("abc\r\nd"));
  EXPECT_EQ(box()->selStart(), 2);
  select(1, 1);
  EXPECT_EQ(box()->fontStrikethru(), 1);
  // A line break goes as it would untracked.
  box()->setSelStart(3);
  press(Qt::Key_Delete);
  EXPECT_EQ(box()->text(), QStringLiteral("abcd"));
  frame->GLOBAL.TrackChanges = 0;
}

TEST_F(WorkbenchKeysTest, KeysOfWindowsNotBuiltSaySoAndTheOthersReachTheirCommands) {
  openText("some text");
  const QString unavailable = QStringLiteral("This minor option in not available in the Varnholt suite.");
  using Press = std::pair<Qt::Key, Qt::KeyboardModifiers>;
  for (const auto &[key, mods] : {Press{Qt::Key_Q, Qt::ShiftModifier | Qt::AltModifier}}) {
    prompts().clear();
    press(key, mods);
    EXPECT_EQ(messageTexts(), QStringList{unavailable}) << key << " " << int(mods);
  }
  EXPECT_EQ(box()->text(), QStringLiteral("some text"));
  // Ctrl+Alt+T switches the tool bar, Ctrl+Shift+S the side bar.
  const bool toolbar = frame->picToolbar->isVisible();
  press(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_NE(frame->picToolbar->isVisible(), toolbar);
  const bool dockstrip = frame->picDockstrip->isVisible();
  press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(frame->picDockstrip->isVisible(), dockstrip);
  // Ctrl+Q closes the text.
  frame->GLOBAL.DocSlots[active()->Tag].Altered = 0;
  box()->setDataChanged(false);
  press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(openTexts(), 0);
}

// The child window's own menu has a close key of its own; the menu bar's
// key is the one a user sees and means.
TEST_F(WorkbenchKeysTest, CtrlWInATextOpensTheWebsiteListAndKeepsTheText) {
  openText("some text");
  int shown = 0;
  frmWebList::setRunner([&](frmWebList &w) {
    ++shown;
    w.close();
  });
  press(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(openTexts(), 1);
}

TEST_F(WorkbenchKeysTest, DraftsTextMacrosAndWordCountKeysOpenTheirWindows) {
  openText("some words here");
  QStringList opened;
  frmDrafts::setRunner([&](frmDrafts &w) {
    opened << QStringLiteral("drafts");
    w.CloseWindow();
  });
  frmMacros::setRunner([&](frmMacros &w) {
    opened << QStringLiteral("macros");
    w.cmdCancel->click();
  });
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    opened << QStringLiteral("words so far");
    w.close();
  });
  frmWordList::setRunner([&](frmWordList &w) {
    opened << QStringLiteral("word list");
    w.close();
  });
  press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  press(Qt::Key_9, Qt::ShiftModifier | Qt::AltModifier);
  press(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(opened, (QStringList{"drafts", "macros", "words so far"}));
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('|')).toStdString();
  // The word list keeps its own key.
  opened.clear();
  press(Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(opened, QStringList{"word list"});
  EXPECT_EQ(box()->text(), QStringLiteral("some words here"));
}

TEST_F(WorkbenchKeysTest, TrackedTypingIsUnderlinedInTheInsertionColour) {
  frame->GLOBAL.settings.set(line::InsertionColour, 0x0000C0);
  openText("ab");
  frame->GLOBAL.TrackChanges = 1;
  box()->setSelStart(1);
  type(QStringLiteral("x y"));
  frame->GLOBAL.TrackChanges = 0;
  EXPECT_EQ(box()->text(), QStringLiteral("ax yb"));
  // The blank between is typed as it comes, in the format at the caret.
  for (const auto &[at, marked] : {std::pair{0, false}, std::pair{1, true}, std::pair{3, true}, std::pair{4, false}}) {
    select(at, 1);
    EXPECT_EQ(box()->fontUnderline() == 1, marked) << at;
    if (marked) {
      EXPECT_EQ(box()->foreColor(), 0x0000C0) << at;
    }
  }
  EXPECT_TRUE(altered());
}

TEST_F(WorkbenchKeysTest, CtrlShift5TotalsTheSelectedNumbersAfterTheSelection) {
  openText("Apples 3\r\nPears 4\r\nEnd");
  QStringList listed;
  frmCalcOptions::setRunner([&](frmCalcOptions &calc) {
    for (int i = 0; i < calc.lstInput->count(); ++i) listed << calc.lstInput->item(i)->text();
    calc.cmdSum->click();
    calc.cmdTransferResult->click();
  });
  select(0, 17);
  press(Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(listed, (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("Apples 3\r\nPears 4\r\n7"))) << box()->text().toStdString();
  EXPECT_TRUE(box()->text().endsWith(QStringLiteral("\r\nEnd")));
  EXPECT_TRUE(altered());
  // From the Tools menu, closed without a transfer: the text stays.
  frmCalcOptions::setRunner([](frmCalcOptions &calc) { calc.cmdCancel->click(); });
  const QString before = box()->text();
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_CalcOptions")));
  EXPECT_EQ(box()->text(), before);
}

TEST_F(WorkbenchKeysTest, CtrlOneGivesTheSelectionTheQuickFontWindowsChoice) {
  openText("small words here");
  select(6, 5);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("18"), Qt::MatchExactly).value(0));
    q.chkStyle[0]->setChecked(true);
    q.lstAttr->setCurrentRow(2);  // Uppercase
    q.cmdApply->click();
  });
  press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("small WORDS here"));
  EXPECT_EQ(box()->selText(), QStringLiteral("WORDS"));
  EXPECT_EQ(box()->fontBold(), 1);
  EXPECT_TRUE(altered());
  select(0, 5);
  EXPECT_EQ(box()->fontBold(), 0);
  // "Normal" gives plain type.
  select(6, 5);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(1);
    q.cmdApply->click();
  });
  press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(box()->fontBold(), 0);
  EXPECT_EQ(box()->text(), QStringLiteral("small WORDS here"));
}

// Cancelled, the window leaves the text unaltered; applied to the very end
// (past an emoji), its whole choice goes back with one undo.
TEST_F(WorkbenchKeysTest, CtrlOneCancelledAltersNothingAndAppliedIsOneStepToUndo) {
  openText("small words \xF0\x9F\x98\x80 end");
  const QString before = box()->text();
  select(6, int(before.size()) - 6);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.chkStyle[0]->setChecked(true);
    q.lstAttr->setCurrentRow(2);  // Uppercase
    q.cmdCancel->click();
  });
  press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(box()->text(), before);
  EXPECT_FALSE(altered());
  EXPECT_FALSE(box()->dataChanged());
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstName->setCurrentItem(q.lstName->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly).value(0));
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("18"), Qt::MatchExactly).value(0));
    q.chkStyle[0]->setChecked(true);
    q.lstAttr->setCurrentRow(2);  // Uppercase
    q.cmdApply->click();
  });
  const QString fontBefore = box()->fontName();
  press(Qt::Key_1, Qt::ControlModifier);
  ASSERT_EQ(box()->text(), QString::fromUtf8("small WORDS \U0001F600 END"));
  ASSERT_EQ(box()->fontBold(), 1);
  box()->undo();
  EXPECT_EQ(box()->text(), before);
  select(6, int(before.size()) - 6);
  EXPECT_EQ(box()->fontBold(), 0);
  EXPECT_EQ(box()->fontName(), fontBefore);
}

TEST_F(WorkbenchKeysTest, SmartUpperLooksAtTheCharacterBeforeTheSelectionAfterAnEmoji) {
  // The emoji takes one place: the blank after it stands before the words.
  openText("\xF0\x9F\x98\x80 ab cd");
  select(2, 5);
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(4);  // Smart Upper
    q.cmdApply->click();
  });
  press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(box()->text(), QString::fromUtf8("\U0001F600 Ab Cd"));
}

TEST_F(WorkbenchKeysTest, TheQuickFontWindowsShapesZeroAndColourButtonsServeTheActiveText) {
  openText("a raised word");
  select(2, 6);
  box()->setBaseLine(60);
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextForeColour"), qint64(0x0000FF));
  int shapes = 0, baselineAfterZero = -1, lineStyle = -1;
  QString insertedInto;
  frmElements::setRunner([&](frmElements &e) {
    ++shapes;
    auto *target = qobject_cast<TextControl *>(host.value(QStringLiteral("SymbolInsertTarget")).value<QObject *>());
    insertedInto = target == box() ? QStringLiteral("active text") : QStringLiteral("elsewhere");
    e.cmdClose->click();
  });
  QList<std::optional<QColor>> colours = {QColor(0, 128, 0), std::nullopt};
  setColourDialog([&](QWidget *, const QColor &, bool) { return colours.isEmpty() ? std::nullopt : colours.takeFirst(); });
  QString colourLabel;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    q.cmdShapes->click();
    q.cmdZeroBaseline->click();
    baselineAfterZero = box()->baseLine();
    q.Picture2->click();  // green
    q.Picture2->click();  // cancelled: stays green
    colourLabel = q.lblForeColour->styleSheet();
    // The paragraph lines are the secondary text window's: the window stays.
    q.cmdDrawLine->click();
    lineStyle = box()->frameStyle();
    q.cmdCancel->click();
  });
  press(Qt::Key_1, Qt::ControlModifier);
  setColourDialog(nullptr);
  frmElements::setRunner({});
  EXPECT_EQ(shapes, 1);
  EXPECT_EQ(insertedInto, QStringLiteral("active text"));
  EXPECT_EQ(baselineAfterZero, 0);
  select(4, 1);
  EXPECT_EQ(box()->baseLine(), 0) << "the zero stays after a cancel";
  EXPECT_EQ(host.value(QStringLiteral("TextForeColour")).toLongLong(), 0x008000);
  EXPECT_TRUE(colourLabel.contains(QColor(0, 128, 0).name())) << colourLabel.toStdString();
  EXPECT_NE(lineStyle, 40);
  EXPECT_FALSE(host.value(QStringLiteral("QuickFontTarget")).value<QObject *>()) << "no target left behind";
}

TEST_F(WorkbenchKeysTest, TheQuickFontWindowsColourAndNoChangeBoxesReachTheSelection) {
  openText("some words here");
  // The window's colour and boxes are kept in the settings file.
  frame->GLOBAL.settings.set(line::ColourWindowFore, qint64(0x0000C0));
  struct Case {
    bool useColour, noChange;
    long colour;
    int bold;
    const char *text;
  };
  for (const Case &c : {Case{true, false, 0x0000C0, 1, "some WORDS here"}, Case{false, false, 0, 1, "some WORDS here"},
                        Case{true, true, 0, 0, "some words here"}}) {
    box()->setText(QStringLiteral("some words here"));
    select(5, 5);
    frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
      q.chkUseThisColour->setChecked(c.useColour);
      q.chkNoChange->setChecked(c.noChange);
      q.chkStyle[0]->setChecked(true);
      q.lstAttr->setCurrentRow(2);  // Uppercase
      q.cmdApply->click();
    });
    press(Qt::Key_1, Qt::ControlModifier);
    const std::string row = std::to_string(c.useColour) + std::to_string(c.noChange);
    EXPECT_EQ(box()->text(), QString::fromLatin1(c.text)) << row;
    select(6, 1);
    EXPECT_EQ(box()->foreColor(), c.colour) << row;
    EXPECT_EQ(box()->fontBold(), c.bold) << row;
    EXPECT_EQ(frame->GLOBAL.settings.number(line::QuickFontUseColour), c.useColour ? 1 : 0) << row;
    EXPECT_EQ(frame->GLOBAL.settings.number(line::QuickFontNoChange), c.noChange ? 1 : 0) << row;
    EXPECT_EQ(frame->GLOBAL.settings.number(line::ColourWindowFore), 0x0000C0) << row;
  }
}

TEST_F(WorkbenchKeysTest, TheQuickFontWindowsOffsetSizeAloneAndAllSymbolsReachTheText) {
  openText("a small word");
  frame->GLOBAL.settings.set(line::SuperscriptOffset, 48);
  // The offset box shows the program's offset, and a typed one raises the
  // selection and is kept; "-----" with a size changes the size alone.
  QString offsetShown;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    offsetShown = q.cboSubSuper->currentText();
    q.cboSubSuper->setEditText(QStringLiteral("72"));
    q.lstName->setCurrentRow(0);
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("18"), Qt::MatchExactly).value(0));
    q.chkStyle[4]->setChecked(true);
    q.cmdApply->click();
  });
  select(8, 4);
  const QString nameBefore = box()->fontName();
  press(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(offsetShown, QStringLiteral("48"));
  select(8, 4);
  EXPECT_DOUBLE_EQ(box()->fontSize(), 18);
  EXPECT_EQ(box()->fontName(), nameBefore);
  EXPECT_EQ(box()->baseLine(), 72);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SuperscriptOffset), 72);
  // The styles handed over are cleared for the next window that asks.
  for (const QVariant &flag : Host::current().value(QStringLiteral("FontStyleFlags")).toList())
    EXPECT_EQ(flag.toInt(), 0);
  // "All s&ymbols" (Ctrl+Y): the text's own symbol dialog instead.
  int symbolDialogs = 0;
  SymbolDialog::setRunner([&](SymbolDialog &d) {
    ++symbolDialogs;
    EXPECT_TRUE(d.choose(U'\u00A7'));
    d.insertChosen();
    d.accept();
  });
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    QAction *allSymbols = q.findChild<QAction *>(QStringLiteral("mnuAllSymbols"));
    ASSERT_NE(allSymbols, nullptr);
    allSymbols->trigger();
  });
  select(0, 1);
  press(Qt::Key_1, Qt::ControlModifier);
  SymbolDialog::setRunner({});
  EXPECT_EQ(symbolDialogs, 1);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("\u00A7"))) << box()->text().toStdString();
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(WorkbenchKeysTest, EveryQuickFontEntryShowsAndKeepsTheProgramsSuperscriptOffset) {
  openText("a text");
  struct Entry {
    const char *command;  // empty: Ctrl+1
    bool apply;
  };
  int offset = 36;
  for (const Entry &e : {Entry{"", false}, Entry{"mnuInsert_DefaultFont", true}, Entry{"mnuInsert_DefaultFont", false}}) {
    frame->GLOBAL.settings.set(line::SuperscriptOffset, offset);
    QString shown;
    const int typed = offset + 12;
    frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
      shown = q.cboSubSuper->currentText();
      q.cboSubSuper->setEditText(QString::number(typed));
      q.cboSubSuper->lineEdit()->editingFinished();
      if (e.apply) q.cmdApply->click();
      else q.cmdCancel->click();
    });
    prompts().clear();
    if (*e.command) ASSERT_TRUE(trigger(QLatin1String(e.command)));
    else press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(shown, QString::number(offset)) << e.command;
    EXPECT_EQ(frame->GLOBAL.settings.number(line::SuperscriptOffset), typed) << e.command;
    // The next opening shows the line, not what this one left in the window.
    offset = typed + 5;
  }
}

TEST_F(WorkbenchKeysTest, SetToZeroAndTheShapesOfEveryQuickFontWindowReachTheActiveText) {
  openText("a raised word");
  Host &host = Host::current();
  bool shapesForText = false;
  frmElements::setRunner([&](frmElements &e) {
    shapesForText = host.value(QStringLiteral("SymbolInsertTarget")).value<QObject *>() == box();
    e.cmdClose->click();
  });
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.cmdShapes->click();
    q.cmdZeroBaseline->click();
    q.cmdCancel->click();
  });
  select(2, 6);
  box()->setBaseLine(60);
  box()->setDataChanged(false);
  frame->GLOBAL.DocSlots[active()->Tag].Altered = 0;
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_DefaultFont")));
  frmElements::setRunner({});
  frmQuickNameSize::setRunner({});
  EXPECT_TRUE(shapesForText);
  select(4, 1);
  EXPECT_EQ(box()->baseLine(), 0);
  EXPECT_TRUE(altered()) << "a text the window changed is marked altered";
  EXPECT_FALSE(host.value(QStringLiteral("QuickFontTarget")).value<QObject *>()) << "no target left behind";
}

TEST_F(WorkbenchKeysTest, AltUShowsTheWebAddressOfTheSelection) {
  struct Case {
    const char *selected, *address;
  };
  for (const Case &c : {Case{"see https://example.org/a?b=1 now", "https://example.org/a?b=1"},
                        Case{"at www.example.org\tthen", "www.example.org"}, Case{"plain words", ""}})
    EXPECT_EQ(urlInSelection(QString::fromLatin1(c.selected)), QString::fromLatin1(c.address)) << c.selected;
  openText("go to <https://example.org/x> or example.net");
  QStringList shown;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    shown << w.txtContents->text();
    w.close();
  });
  select(6, 24);
  press(Qt::Key_U, Qt::AltModifier);
  // Not a recognised address: the user is asked, and Yes takes it whole.
  select(33, 11);
  prompts().queueAnswer(mb::Yes);
  press(Qt::Key_U, Qt::AltModifier);
  select(33, 11);
  prompts().queueAnswer(mb::No);
  press(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(shown, (QStringList{"https://example.org/x", "example.net"}));
  prompts().clear();
  box()->setSelStart(0);
  press(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("No text selected.")});
}

TEST_F(WorkbenchKeysTest, CtrlShiftOOpensTheChooserInTheTextsFolder) {
  start();
  const QString first = writeFile("texts/one.txt", "one");
  const QString second = writeFile("texts/two.txt", "two");
  openEach({first});
  ASSERT_NE(active(), nullptr);
  const QString keptDefault = frame->GLOBAL.settings.text(line::DefaultDirectory);
  answers.push_back(DialogAnswer{{second}});
  press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(QDir(requests[0].targetFolder).canonicalPath(), QFileInfo(first).canonicalPath());
  EXPECT_EQ(openTexts(), 2);
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral("two.txt")));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::DefaultDirectory), keptDefault);
  // The File menu's item does the same, and a cancelled chooser opens
  // nothing.
  answers.push_back(std::nullopt);
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_OpenInSameDir")));
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(QDir(requests[1].targetFolder).canonicalPath(), QFileInfo(first).canonicalPath());
  EXPECT_EQ(openTexts(), 2);
}

TEST_F(WorkbenchKeysTest, TheFontCommandsOfTheFormatAndEditMenus) {
  openText("one two");
  QFont chosen(QStringLiteral("Courier"));
  chosen.setPointSize(20);
  chosen.setBold(true);
  chosen.setUnderline(true);
  int dialogs = 0;
  setFontDialog([&](QWidget *, const QFont &) -> std::optional<QFont> {
    ++dialogs;
    return chosen;
  });
  // Ctrl+0: the font dialog's font on the selection.
  select(4, 3);
  press(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(box()->fontSize(), 20);
  EXPECT_EQ(box()->fontBold(), 1);
  EXPECT_EQ(box()->fontUnderline(), 1);
  EXPECT_TRUE(altered());
  select(0, 3);
  EXPECT_EQ(box()->fontBold(), 0);
  // "Font for text boxes" keeps the name and size of the small boxes.
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_TextBoxFont")));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TextBoxFontName), chosen.family());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TextBoxFontSize), 20);
  // Cancelled: nothing changes.
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return std::nullopt; });
  select(0, 3);
  press(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(box()->fontBold(), 0);
  // "Set defau&lt font": the quick font window's name and size for plain texts.
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstSize->setCurrentItem(q.lstSize->findItems(QStringLiteral("14"), Qt::MatchExactly).value(0));
    q.cmdApply->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("mnuInsert_DefaultFont")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::DefaultFontSize), 14);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Default font and size set to the following values :")));
  // "Select a se&ction" as Alt+Y does.
  openEach({writeFile("b.txt", "\u00A71A\r\nx\r\n\u00A71B")});
  box()->setSelStart(5);
  ASSERT_TRUE(trigger(QStringLiteral("mnuView_MarkSection")));
  EXPECT_EQ(box()->selText(), QStringLiteral("\u00A71A\r\nx\r\n"));
}

TEST_F(WorkbenchKeysTest, AltXMovesTheFocusToTheSideBarsListAndBack) {
  openText("text");
  frame->activateWindow();
  editor()->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(trigger(QStringLiteral("mnuSwitchFocus")));
  EXPECT_TRUE(frame->picDockstrip->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), frame->iGrid1);
  EXPECT_EQ(frame->iGrid1->currentRow(), 0);
  ASSERT_TRUE(trigger(QStringLiteral("mnuSwitchFocus")));
  EXPECT_EQ(QApplication::focusWidget(), editor());
  EXPECT_EQ(frame->action(QStringLiteral("mnuSwitchFocus"))->shortcut(), QKeySequence(QStringLiteral("Alt+X")));
}

TEST_F(WorkbenchKeysTest, AltDigitTypesTheLineOfTheAltMacroFile) {
  const QString macros = writeFile("ALTMACRO.LST", "zero\r\none\r\n\r\nthree\r\n");
  frame->GLOBAL.settings.set(line::AltMacroFile, macros);
  openText("x");
  box()->setSelStart(1);
  press(Qt::Key_1, Qt::AltModifier);
  press(Qt::Key_0, Qt::AltModifier);
  press(Qt::Key_2, Qt::AltModifier);  // an empty line types nothing
  EXPECT_EQ(box()->text(), QStringLiteral("xonezero"));
  EXPECT_TRUE(altered());
  // A missing file is named, and nothing goes in.
  frame->GLOBAL.settings.set(line::AltMacroFile, path("gone/ALTMACRO.LST"));
  prompts().clear();
  press(Qt::Key_3, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("ALTMACRO.LST")));
  EXPECT_EQ(box()->text(), QStringLiteral("xonezero"));
}

// The Alt macro list is the user's file in whatever form an editor left it:
// one saved as UTF-16 types its characters, a pipe or a file with zero
// bytes is refused with its reason and types nothing.
TEST_F(WorkbenchKeysTest, AltDigitReadsAUnicodeAltMacroListAndRefusesAPipeOrABinaryFile) {
  const QByteArray wide = QByteArray("\xFF\xFE", 2) + QByteArray("G\0r\0\xFC\0\xDF\0\r\0\n\0", 12);
  openText("x");
  frame->GLOBAL.settings.set(line::AltMacroFile, writeFile("WIDE.LST", wide));
  box()->setSelStart(1);
  prompts().clear();
  press(Qt::Key_0, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.empty()) << (prompts().messages.empty() ? std::string() : prompts().messages[0].text.toStdString());
  EXPECT_EQ(box()->text(), QStringLiteral("xGr\u00FC\u00DF"));
  const QString fifo = path("pipe.lst");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const std::vector<QString> refused = {fifo, writeFile("zero.lst", QByteArray("ab\0cd\r\n", 7))};
  for (const QString &file : refused) {
    SCOPED_TRACE(file.toStdString());
    frame->GLOBAL.settings.set(line::AltMacroFile, file);
    prompts().clear();
    press(Qt::Key_0, Qt::AltModifier);
    ASSERT_EQ(prompts().messages.size(), 1u);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Can't open file: ") + file));
  }
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("xGr\u00FC\u00DF")));
  EXPECT_FALSE(box()->text().contains(QStringLiteral("ab")));
  // The Alt macro window's own reading of the list (its boxes, which the
  // keys use once it was opened) reads and refuses alike.
  AltMacroStore kept = altMacros();
  altMacros() = AltMacroStore{};
  frame->GLOBAL.settings.set(line::AltMacroFile, path("WIDE.LST"));
  prompts().clear();
  EXPECT_EQ(altMacroText(0), QStringLiteral("Gr\u00FC\u00DF"));
  EXPECT_TRUE(prompts().messages.empty());
  altMacros() = AltMacroStore{};
  frame->GLOBAL.settings.set(line::AltMacroFile, refused[1]);
  EXPECT_EQ(altMacroText(0), QString());
  ASSERT_EQ(prompts().messages.size(), 1u);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Can't open file: ") + refused[1]));
  altMacros() = kept;
}

}  // namespace
}  // namespace vh::workbench::test
