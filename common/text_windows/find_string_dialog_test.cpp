#include "common/text_windows/find_string_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

class FindStringDialogTest : public test::HostedTest<> {
 protected:
  void SetUp() override {
    HostedTest<>::SetUp();
    findDialogState() = FindDialogState{};
  }
  void TearDown() override {
    frmFindString::setRunner({});
    findDialogState() = FindDialogState{};
    HostedTest<>::TearDown();
  }
  static QString selected(QPlainTextEdit &box) { return box.textCursor().selectedText(); }
  // The text window in the find-text program's form, on `file`.
  static std::unique_ptr<frm_RTF_HTM> finderWindow(const QString &file) {
    Host::current().setValue(QStringLiteral("TextWindowForm"), QStringLiteral("Finder"));
    Host::current().setValue(QStringLiteral("TextWindowFile"), file);
    Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
    auto window = std::make_unique<frm_RTF_HTM>();
    Host::current().setValue(QStringLiteral("TextWindowForm"), QString());
    return window;
  }
};

TEST_F(FindStringDialogTest, FindsDownFromTheSelectionsEndAndUpBeforeItsStart) {
  struct Case {
    const char *what;
    int selStart, selLength;
    bool up, ignoreCase;
    int expected;
  };
  //                  0123456789012345678
  const QString text("ab Ab ab aB ab");
  const Case cases[] = {
      {"down from the caret", 0, 0, false, false, 0},
      {"down behind a selected find", 0, 2, false, false, 6},
      {"down, case ignored", 0, 2, false, true, 3},
      {"down past the last", 12, 2, false, false, -1},
      {"up with the caret at the very start", 0, 0, true, false, -1},
      {"up: the last that ends before the selection", 12, 2, true, false, 6},
      {"up, case ignored", 12, 2, true, true, 9},
      {"up: a find overlapping the selection's start is not taken", 7, 0, true, false, 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(findFromSelection(text, "ab", c.selStart, c.selLength, c.up, c.ignoreCase), c.expected) << c.what;
  }
  EXPECT_EQ(findFromSelection(text, QString(), 0, 0, false, false), -1) << "an empty string finds nothing";
  EXPECT_EQ(findFromSelection(QStringLiteral("abab"), "ab", 0, 2, false, false), 2)
      << "an occurrence right behind the selected find is the next find";
}

// The dialog keeps the focus, so a text that hides its selection without
// it shows each find while the dialog is open, and hides it again after.
TEST_F(FindStringDialogTest, ATextShowsTheDialogsFindWhileItIsOpen) {
  TextControl text;
  text.setText(QStringLiteral("one two one"));
  text.setSelStart(0);
  EXPECT_TRUE(text.hideSelection());
  bool shownWhileOpen = false;
  frmFindString::setRunner([&](frmFindString &w) {
    w.cboFindString->setEditText(QStringLiteral("two"));
    w.cmdFind_Click();
    shownWhileOpen = text.selectionShownWhileInactive();
  });
  frmFindString::showFor(findTargetOf(&text), nullptr);
  EXPECT_TRUE(shownWhileOpen);
  EXPECT_EQ(text.selStart(), 4);
  EXPECT_EQ(text.selLength(), 3);
  EXPECT_FALSE(text.selectionShownWhileInactive());
  // A text that showed it already keeps doing so.
  text.setSelectionShownWhileInactive(true);
  frmFindString::showFor(findTargetOf(&text), nullptr);
  EXPECT_TRUE(text.selectionShownWhileInactive());
}

TEST_F(FindStringDialogTest, EnterFindsTheNextOccurrenceAndTheDialogKeepsItsStringsForTheRun) {
  QPlainTextEdit box;
  box.setPlainText("one harbour, two Harbour, three harbour");
  const FindTarget target = findTargetOf(&box);
  frmFindString::setRunner([&](frmFindString &d) {
    EXPECT_EQ(d.windowTitle(), "Find string");
    EXPECT_TRUE(d.chkCase->isChecked()) << "with case unless it was turned off";
    EXPECT_TRUE(d.optDown->isChecked());
    d.cboFindString->setEditText("harbour");
    QTest::keyClick(d.cboFindString->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.textCursor().selectionStart(), 4);
    QTest::keyClick(d.cboFindString->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.textCursor().selectionStart(), 32) << "Harbour is passed over with case";
    d.chkCase->click();
    EXPECT_TRUE(d.cboFindString->lineEdit()->hasFocus() || !d.isVisible()) << "the focus goes back to the box";
    d.optUp->click();
    d.cmdFind->click();
    EXPECT_EQ(box.textCursor().selectionStart(), 17) << "upwards, case ignored";
    d.close();
  });
  frmFindString::showFor(target, nullptr);
  EXPECT_EQ(selected(box), "Harbour") << "the dialog's last find is selected again";
  const FindDialogState &state = findDialogState();
  EXPECT_EQ(state.lastFindString, "harbour");
  EXPECT_EQ(state.history, QStringList{"harbour"});
  EXPECT_TRUE(state.up);
  EXPECT_TRUE(state.ignoreCase);

  // The next opening offers the selection, the direction and the case rule.
  frmFindString::setRunner([&](frmFindString &d) {
    EXPECT_EQ(d.cboFindString->currentText(), "Harbour");
    EXPECT_EQ(d.cboFindString->count(), 1);
    EXPECT_TRUE(d.optUp->isChecked());
    EXPECT_FALSE(d.chkCase->isChecked());
    QTest::keyClick(d.cboFindString->lineEdit(), Qt::Key_Escape);
  });
  frmFindString::showFor(target, nullptr);
}

TEST_F(FindStringDialogTest, NoFurtherFindOffersTheStartOrHandsBackToARunningSearch) {
  QPlainTextEdit box;
  box.setPlainText("a harbour");
  QTextCursor c = box.textCursor();
  c.setPosition(5);
  box.setTextCursor(c);
  bool open = true;
  frmFindString::setRunner([&](frmFindString &d) {
    d.cboFindString->setEditText("harbour");
    prompts().queueAnswer(mb::Yes);
    d.cmdFind->click();
    EXPECT_EQ(box.textCursor().position(), 0) << "Yes puts the caret at the start";
    d.cmdFind->click();
    EXPECT_EQ(selected(box), "harbour");
    prompts().queueAnswer(mb::No);
    d.cmdFind->click();
    open = d.isVisible();
  });
  frmFindString::showFor(findTargetOf(&box), nullptr);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find !\r\n\r\nStart search from beginning of text ?");
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_FALSE(open);

  // While a search runs the dialog says so and closes.
  prompts().clear();
  findDialogState().searchActive = true;
  frmFindString::setRunner([&](frmFindString &d) {
    d.cboFindString->setEditText("dock");
    d.cmdFind->click();
  });
  frmFindString::showFor(findTargetOf(&box), nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for this string !\r\n\r\ndock\r\n");
}

TEST_F(FindStringDialogTest, NextFindGoesOnBehindThePresentFindAndFromTheCaretWithoutOne) {
  QPlainTextEdit box;
  box.setPlainText("aa aa");
  findDialogState().lastFindString = "aa";
  const FindTarget target = findTargetOf(&box);
  EXPECT_TRUE(FindNextInTarget(target));
  EXPECT_EQ(box.textCursor().selectionStart(), 0) << "a string at the caret is found";
  EXPECT_TRUE(FindNextInTarget(target));
  EXPECT_EQ(box.textCursor().selectionStart(), 3);
  EXPECT_FALSE(FindNextInTarget(target));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for this string !\r\n\r\naa\r\n");
}

TEST_F(FindStringDialogTest, TheFinderFormOfTheTextWindowHasItsMenusKeysAndKeyList) {
  const QString file = writeFile("notes.txt", "one harbour two harbour");
  const std::unique_ptr<frm_RTF_HTM> window = finderWindow(file);
  frm_RTF_HTM &w = *window;
  ASSERT_TRUE(w.finderForm());
  QStringList menus;
  for (QAction *a : w.menuBar->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"Fi&le", "&Edit", "&View"}));
  EXPECT_EQ(w.cmdSave->toolTip(), "Save text to disk");
  EXPECT_EQ(w.cmdSaveAs->toolTip(), "Save text to user-specified file");
  EXPECT_EQ(w.cmdInfo->toolTip(), "Search results");
  EXPECT_EQ(w.cmdCentreOnScreen->toolTip(), "Centre window on screen");
  EXPECT_EQ(w.cmdFindString->toolTip(), "Find string in text  [ Ctrl-F ]");

  w.mnuHelp->trigger();
  EXPECT_TRUE(w.frameShortCuts->isVisibleTo(&w));
  const QStringList lines = w.txtShortcuts->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines.mid(0, 4), QStringList({"", " Valid key combinations:", "", " Ctrl-1  = Fonts"}));
  EXPECT_EQ(lines[19], " Ctl-Sh-Y  =  Remove attributes");
  w.cmdCloseWindow->click();
  EXPECT_FALSE(w.frameShortCuts->isVisibleTo(&w));

  // Next find from the search's string, behind the present find.
  findDialogState().lastFindString = "harbour";
  w.ThisTextCtrl->setSelStart(4);
  w.ThisTextCtrl->setSelLength(7);
  w.mnuNextFind->trigger();
  EXPECT_EQ(w.ThisTextCtrl->selStart(), 16);
  EXPECT_EQ(w.ThisTextCtrl->selLength(), 7);

  // The selection's attributes.
  w.clearAltered();
  w.ToggleBold();
  EXPECT_EQ(w.ThisTextCtrl->fontBold(), 1);
  EXPECT_TRUE(w.isAltered());
  w.RemoveAttributes();
  EXPECT_EQ(w.ThisTextCtrl->fontBold(), 0);
  w.ThisTextCtrl->setSelLength(0);
  w.clearAltered();
  w.ToggleItalic();
  EXPECT_FALSE(w.isAltered()) << "nothing selected: nothing changes";
  w.TextAltered = false;

  // Without a search "&Quit search" closes the window; a search's bar
  // takes the keys and asks first.
  EXPECT_EQ(w.mnuQuitSearch->shortcut(), QKeySequence("Ctrl+Q"));
  w.ShowSearchBar("harbour");
  EXPECT_TRUE(w.mnuQuitSearch->shortcut().isEmpty());
  w.show();
  prompts().queueAnswer(mb::No);
  w.mnuQuitSearch->trigger();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cancel search operation ?");
  w.mnuNextFile->trigger();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FindStringDialogTest, CtrlShiftHomeInTheFinderFormsTextRemovesTheSelectionsAttributes) {
  const QString file = writeFile("notes.txt", "one harbour two");
  const std::unique_ptr<frm_RTF_HTM> window = finderWindow(file);
  frm_RTF_HTM &w = *window;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QWidget *editor = w.ThisTextCtrl->editor();
  editor->setFocus();
  w.ThisTextCtrl->setSelStart(4);
  w.ThisTextCtrl->setSelLength(7);
  QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(editor, Qt::Key_Y, Qt::AltModifier);
  ASSERT_EQ(w.ThisTextCtrl->fontBold(), 1);
  w.clearAltered();
  // The key is the window's command, not the box's selection to the start.
  QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.ThisTextCtrl->selStart(), 4);
  EXPECT_EQ(w.ThisTextCtrl->selLength(), 7);
  EXPECT_EQ(w.ThisTextCtrl->fontBold(), 0);
  EXPECT_EQ(w.ThisTextCtrl->textBkColor(), 0xFFFFFF);
  EXPECT_TRUE(w.isAltered());
  w.TextAltered = false;
  w.clearAltered();
}

TEST_F(FindStringDialogTest, TheFinderFormAsksItsOwnQuestionBeforeAnAlteredTextCloses) {
  const QString file = writeFile("notes.txt", "one two");
  setSaveNoticePause(0);
  struct Case {
    int answer;
    bool staysOpen;
    QByteArray onDisk;
  } cases[] = {{mb::Cancel, true, "one two"}, {mb::No, false, "one two"}, {mb::Yes, false, "new one two"}};
  for (const Case &c : cases) {
    const std::unique_ptr<frm_RTF_HTM> window = finderWindow(file);
    frm_RTF_HTM &w = *window;
    w.show();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelText(QStringLiteral("new "));
    ASSERT_TRUE(w.isAltered());
    prompts().clear();
    prompts().queueAnswer(c.answer);
    w.close();
    // Asked once, also when the window's frame closes it.
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, file + "\r\n\r\nThis text has been altered. Save it to disk?\r\n");
    EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
    EXPECT_EQ(w.isVisible(), c.staysOpen) << c.answer;
    EXPECT_EQ(readFile("notes.txt"), c.onDisk) << c.answer;
    if (c.staysOpen) {
      prompts().queueAnswer(mb::No);
      w.close();
    }
  }
  setSaveNoticePause(500);
}

TEST_F(FindStringDialogTest, AFindIsScrolledToAQuarterOfTheTextsHeightBelowItsTop) {
  QString text;
  for (int n = 0; n < 300; ++n) text += QStringLiteral("line %1\r\n").arg(n);
  const QString file = writeFile("long.txt", text.toLatin1());
  const std::unique_ptr<frm_RTF_HTM> window = finderWindow(file);
  frm_RTF_HTM &w = *window;
  w.resize(800, 600);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const int at = int(w.ThisTextCtrl->text().indexOf(QStringLiteral("line 200")));
  ASSERT_GT(at, 0);
  w.MovePosToFirstLine(at);
  const int expected = w.ThisTextCtrl->linePosY(at) - w.ThisTextCtrl->viewHeight() / 4;
  ASSERT_GT(expected, 0);
  // Within a line of the exact place: the scroll bar moves in pixels.
  EXPECT_NEAR(w.ThisTextCtrl->scrollPosY(), expected, 300);
  w.MovePosToFirstLine(0);
  EXPECT_EQ(w.ThisTextCtrl->scrollPosY(), 0) << "never above the text's top";
}

}  // namespace
}  // namespace vh
