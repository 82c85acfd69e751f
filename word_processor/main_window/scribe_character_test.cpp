// The character helpers of a text reached by their keys and menu items:
// the default and custom fonts, raised and lowered type, and the quick font
// window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QTest>

#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeCharacterTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmQuickNameSize::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(t->editor(), k, m);
  }
  void select(TextControl *t, int start, int length) {
    t->setSelStart(start);
    t->setSelLength(length);
  }
  bool altered() const { return active() && SlotOf(active())->Altered != 0; }
  void clearAltered() {
    SlotOf(active())->Altered = 0;
    active()->TXTextControl1->setDataChanged(false);
  }
};

TEST_F(ScribeCharacterTest, AltQPutsTheDefaultFontOnTheSelectionAndClearsItsLookWhenTheSettingsSay) {
  TextControl *t = startWith("plain words here");
  ASSERT_TRUE(t);
  G().settings.set(line::DefaultFontName, QStringLiteral("Serif"));
  G().settings.set(line::DefaultFontSize, 14);
  select(t, 0, 5);
  t->setFontBold(1);
  t->setForeColor(0x0000FF);
  clearAltered();
  key(t, Qt::Key_Q, Qt::AltModifier);
  select(t, 1, 0);
  EXPECT_EQ(t->fontName(), QStringLiteral("Serif"));
  EXPECT_EQ(t->fontSize(), 14);
  EXPECT_EQ(t->fontBold(), 1) << "the look stays unless line 775 says otherwise";
  EXPECT_TRUE(altered());

  G().settings.set(775, 1);
  select(t, 0, 5);
  key(t, Qt::Key_Q, Qt::AltModifier);
  select(t, 1, 0);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_EQ(t->foreColor(), 0);
  // Beyond the selection nothing changed.
  select(t, 8, 0);
  EXPECT_NE(t->fontName(), QStringLiteral("Serif"));
}

TEST_F(ScribeCharacterTest, TheSharedTextWindowsTakeTheSameFontsFromTheSettings) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(line::DefaultFontName, QStringLiteral("Serif"));
  G().settings.set(line::DefaultFontSize, 13);
  G().settings.set(97, QStringLiteral("Monospace"));
  G().settings.set(325, 17);
  // A text box of a shared window (the secondary text window's Alt+Q and
  // Ctrl+Alt+O): the program's settings, not empty fonts.
  TextControl box;
  box.setText(QStringLiteral("words"));
  box.selectAll();
  EXPECT_EQ(HandleSharedTextKey(box, 'Q', vh::shift::Alt), SharedTextKey::Font);
  box.setSelStart(1);
  EXPECT_EQ(box.fontName(), QStringLiteral("Serif"));
  EXPECT_EQ(box.fontSize(), 13);
  box.selectAll();
  HandleSharedTextKey(box, 'O', vh::shift::Ctrl | vh::shift::Alt);
  box.setSelStart(1);
  EXPECT_EQ(box.fontName(), QStringLiteral("Monospace"));
  EXPECT_EQ(box.fontSize(), 17);
}

TEST_F(ScribeCharacterTest, CtrlAltOPutsTheCustomFontOnTheSelectionAndWithoutOneLeavesTheFont) {
  TextControl *t = startWith("plain words here");
  ASSERT_TRUE(t);
  select(t, 0, 5);
  const QString before = t->fontName();
  key(t, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
  select(t, 1, 0);
  EXPECT_EQ(t->fontName(), before) << "no custom font is set";
  EXPECT_FALSE(t->fontName().isEmpty());

  G().settings.set(97, QStringLiteral("Monospace"));
  G().settings.set(325, 18);
  select(t, 6, 5);
  key(t, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
  select(t, 7, 0);
  EXPECT_EQ(t->fontName(), QStringLiteral("Monospace"));
  EXPECT_EQ(t->fontSize(), 18);
}

TEST_F(ScribeCharacterTest, AltUpAndDownRaiseAndLowerByTheSuperscriptOffset) {
  TextControl *t = startWith("x2 and y3");
  ASSERT_TRUE(t);
  G().settings.set(line::SuperscriptOffset, 60);
  select(t, 1, 1);
  key(t, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(t->baseLine(), 60);
  // Again: it stays raised (the key sets, it does not switch).
  key(t, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(t->baseLine(), 60);
  select(t, 8, 1);
  key(t, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(t->baseLine(), -60);
  // An offset of 0 leaves the type on the line.
  G().settings.set(line::SuperscriptOffset, 0);
  select(t, 1, 1);
  key(t, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(t->baseLine(), 0);
}

TEST_F(ScribeCharacterTest, CtrlOneAppliesTheQuickFontWindowsChoiceToTheSelection) {
  TextControl *t = startWith("some words here");
  ASSERT_TRUE(t);
  select(t, 0, 4);
  t->setFontItalic(1);
  int shown = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    ++shown;
    // The selection's italic is ticked when the window opens.
    EXPECT_TRUE(w.chkStyle[1]->isChecked());
    EXPECT_FALSE(w.chkStyle[0]->isChecked());
    w.chkStyle[0]->setChecked(true);
    w.lstSize->setCurrentItem(w.lstSize->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
    w.lstAttr->setCurrentRow(2);  // "Uppercase"
    w.cmdApply_Click();
  });
  clearAltered();
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(t->text(), QStringLiteral("SOME words here"));
  select(t, 1, 0);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_EQ(t->fontItalic(), 1);
  EXPECT_EQ(t->fontSize(), 20);
  EXPECT_TRUE(altered());
  select(t, 7, 0);
  EXPECT_EQ(t->fontBold(), 0);

  // "Normal" from the Edit menu clears the character format.
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstAttr->setCurrentRow(1);
    w.cmdApply_Click();
  });
  select(t, 0, 4);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_NameSize")));
  select(t, 1, 0);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_EQ(t->fontItalic(), 0);
  EXPECT_EQ(t->fontSize(), 20) << "no size chosen: the size stays";

  // Cancel changes nothing.
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) { w.reject(); });
  select(t, 5, 5);
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("SOME words here"));
}

// Ctrl+1 over a selection whose first character stands on the line: the
// raised and lowered characters later in it keep their base line when
// neither box is touched; unticking the box the window opened with ticked
// puts the selection back on the line.
TEST_F(ScribeCharacterTest, CtrlOneLeavesTheBaseLinesAloneUnlessTheirBoxIsChanged) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString::fromUtf8("😀x2 H2O"));
  G().settings.set(line::SuperscriptOffset, 60);
  select(t, 2, 1);
  t->setBaseLine(60);
  select(t, 5, 1);
  t->setBaseLine(-60);
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstSize->setCurrentItem(w.lstSize->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
    w.cmdApply_Click();
  });
  select(t, 0, 7);
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QString::fromUtf8("😀x2 H2O"));
  const int lines[] = {0, 0, 60, 0, 0, -60, 0};
  for (int p = 0; p < 7; ++p) {
    select(t, p, 1);
    EXPECT_EQ(t->baseLine(), lines[p]) << p;
    EXPECT_EQ(t->fontSize(), 20) << p;
  }
  // Opened over the raised 2, superscript is ticked; unticked, it goes.
  bool ticked = false;
  frmQuickNameSize::setRunner([&ticked](frmQuickNameSize &w) {
    ticked = w.chkStyle[4]->isChecked();
    w.chkStyle[4]->setChecked(false);
    w.cmdApply_Click();
  });
  select(t, 2, 1);
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_TRUE(ticked);
  select(t, 2, 1);
  EXPECT_EQ(t->baseLine(), 0);
}

// Ctrl+1 over words of which some are bold, italic, underlined or struck
// through: a style left as the window opened it stays on the characters
// that have it; a style ticked goes on the whole selection.
TEST_F(ScribeCharacterTest, CtrlOneLeavesStylesTheSelectionHasInPartOnTheirCharacters) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString::fromUtf8("😀 eins zwei drei vier"));
  select(t, 7, 4);
  t->setFontBold(1);
  t->setFontItalic(1);
  select(t, 12, 4);
  t->setFontUnderline(1);
  t->setFontStrikethru(1);
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.chkStyle[size_t(i)]->isChecked()) << i;
    w.chkStyle[1]->setChecked(true);
    w.lstSize->setCurrentItem(w.lstSize->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
    w.cmdApply_Click();
  });
  select(t, 0, t->textLength());
  key(t, Qt::Key_1, Qt::ControlModifier);
  struct Expect {
    int at, bold, italic, underline, strike;
  };
  const Expect expected[] = {{2, 0, 1, 0, 0}, {7, 1, 1, 0, 0}, {12, 0, 1, 1, 1}, {17, 0, 1, 0, 0}};
  for (const Expect &e : expected) {
    select(t, e.at, 4);
    EXPECT_EQ(t->fontBold(), e.bold) << e.at;
    EXPECT_EQ(t->fontItalic(), e.italic) << e.at;
    EXPECT_EQ(t->fontUnderline(), e.underline) << e.at;
    EXPECT_EQ(t->fontStrikethru(), e.strike) << e.at;
    EXPECT_EQ(t->fontSize(), 20) << e.at;
  }
  EXPECT_EQ(t->text(), QString::fromUtf8("😀 eins zwei drei vier"));
}

// "Smart Case" sees the blank before the selection, also after an emoji
// that takes one position but two string units.
TEST_F(ScribeCharacterTest, SmartCaseAfterAnEmojiCapitalisesTheFirstWord) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString::fromUtf8("\U0001F600 ab cd"));
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstAttr->setCurrentRow(4);
    w.cmdApply_Click();
  });
  select(t, 2, 5);
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QString::fromUtf8("\U0001F600 Ab Cd"));
}

// What the quick font window asked for, to the very end of the text, goes
// back with one undo.
TEST_F(ScribeCharacterTest, TheQuickFontsChoiceIsOneStepToUndo) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString::fromUtf8("some words \U0001F600 end"));
  const QString before = t->text();
  select(t, 0, 1);
  const QString fontBefore = t->fontName();
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstName->setCurrentItem(w.lstName->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly).value(0));
    w.chkStyle[0]->setChecked(true);
    w.lstAttr->setCurrentRow(2);
    w.cmdApply_Click();
  });
  select(t, 5, int(before.size()) - 5);
  key(t, Qt::Key_1, Qt::ControlModifier);
  ASSERT_EQ(t->text(), QString::fromUtf8("some WORDS \U0001F600 END"));
  t->undo();
  EXPECT_EQ(t->text(), before);
  select(t, 5, int(before.size()) - 5);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_EQ(t->fontName(), fontBefore);
}

TEST_F(ScribeCharacterTest, AltZeroInHeadingModeTakesTheParagraphsMarkerAway) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(624, 1);
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  t->setText(QStringLiteral("\u00A72Heading\r\nbody \u00A73 kept"));
  t->setSelStart(5);
  t->setSelLength(0);
  key(t, Qt::Key_0, Qt::AltModifier);
  const QString once = t->text();
  EXPECT_TRUE(once.startsWith(QStringLiteral("Heading"))) << once.toStdString();
  EXPECT_TRUE(once.endsWith(QStringLiteral("body \u00A73 kept"))) << "a marker inside a line stays";
  EXPECT_EQ(t->selStart(), 3) << "the caret stays on its letter";
  // A paragraph that does not open with the marker keeps its text.
  t->setSelStart(int(t->text().indexOf(QStringLiteral("body"))) + 2);
  key(t, Qt::Key_0, Qt::AltModifier);
  EXPECT_EQ(t->text(), once);
}

TEST_F(ScribeCharacterTest, ZoomStepsAndAltZShowTheirZoomInTheZoomBox) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  t->setZoomFactor(100);
  t->setSelLength(0);
  key(t, Qt::Key_Z, Qt::AltModifier);  // back to the remembered zoom first
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ZoomItem_12")));  // 120%
  G().settings.set(line::DefaultZoom, 75);
  key(t, Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(t->zoomFactor(), 75);
  EXPECT_EQ(main->cboZoom->currentText(), QStringLiteral("75%"));
  EXPECT_EQ(active()->lblDraftModeZoom->text(), QStringLiteral("75"));
  active()->runAny(QStringLiteral("ZoomInOrEnlargeFont"));
  EXPECT_EQ(t->zoomFactor(), 82);
  EXPECT_EQ(main->cboZoom->currentText(), QStringLiteral("82%"));
}

TEST_F(ScribeCharacterTest, OpeningTheEditMenuOffersUndoOnlyWhenThereIsSomethingToUndo) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  QMenu *edit = main->menuBar()->findChild<QMenu *>(QStringLiteral("mnuEdit"));
  ASSERT_TRUE(edit);
  QAction *undo = main->action(QStringLiteral("mnuUndo"));
  ASSERT_TRUE(undo);
  t->document()->clearUndoRedoStacks();
  Q_EMIT edit->aboutToShow();
  EXPECT_FALSE(undo->isEnabled());
  Q_EMIT edit->aboutToHide();
  EXPECT_TRUE(undo->isEnabled()) << "reachable by name again once the menu is closed";
  t->setSelStart(4);
  QTest::keyClicks(t->editor(), QStringLiteral("!"));
  Q_EMIT edit->aboutToShow();
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(main->action(QStringLiteral("mnuRedo"))->isEnabled());
  Q_EMIT edit->aboutToHide();
}

// Case changes and markup conversion change the text in place;
// with tracking on they are not recorded (a kept deletion beside each new
// character would leave both in the text) and tracking stays on after them.
TEST_F(ScribeCharacterTest, WithChangesTrackedCaseAndMarkupCommandsLeaveTheTextTheyMean) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setTrackChangesEnabled(true);
  t->setText(QStringLiteral("abc def"));
  select(t, 0, 3);
  key(t, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("ABC def"));
  select(t, 4, 3);
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("ABC def"));
  EXPECT_EQ(t->trackChangeCount(), 0);

  t->setText(QStringLiteral("<B>bold</B> and <I>it</I> end"));
  t->selectAll();
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  key(t, Qt::Key_F6, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("bold and it end"));
  select(t, 1, 0);
  EXPECT_EQ(t->fontBold(), 1);
  select(t, 10, 0);
  EXPECT_EQ(t->fontItalic(), 1);
  EXPECT_TRUE(t->isTrackChangesEnabled());

  // Typed text after them is tracked again.
  select(t, t->textLength(), 0);
  QTest::keyClicks(t->editor(), QStringLiteral("s"));
  EXPECT_EQ(t->trackChangeCount(), 1);
}

// Alt+Right and Alt+Left change the case of every letter of the
// selection, letters beyond the basic plane (Deseret) too, each keeping
// its own format; ß becomes SS, and nothing outside the selection moves.
TEST_F(ScribeCharacterTest, AltRightAndLeftChangeTheCaseOfLettersBeyondTheBasicPlane) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  struct Case {
    const char *text;
    int start, length;
    Qt::Key key;
    const char *after;
  };
  const Case cases[] = {
      {"😀 𐐨𐐯 straße\tende", 2, 9, Qt::Key_Right, "😀 𐐀𐐇 STRASSE\tende"},
      {"A 𐐀𐐇 ÄÖ İ", 2, 6, Qt::Key_Left, "A 𐐨𐐯 äö İ"},
  };
  for (const Case &c : cases) {
    t->setText(QString::fromUtf8(c.text));
    select(t, c.start + 1, 1);
    t->setFontBold(1);
    select(t, c.start, c.length);
    key(t, c.key, Qt::AltModifier);
    EXPECT_EQ(t->text(), QString::fromUtf8(c.after)) << c.text;
    select(t, c.start, 1);
    EXPECT_EQ(t->fontBold(), 0) << c.text;
    select(t, c.start + 1, 1);
    EXPECT_EQ(t->fontBold(), 1) << c.text;
  }
}

// Shift+Alt+F6 converts a text whose characters lie beyond the basic
// plane: each stays where it was and the codes around it go.
TEST_F(ScribeCharacterTest, ShiftAltF6KeepsCharactersBeyondTheBasicPlane) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString::fromUtf8("😀<U>😀x</U> <B>b😀</B> end"));
  t->selectAll();
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  key(t, Qt::Key_F6, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QString::fromUtf8("😀😀x b😀 end"));
  // Control positions: each emoji is one.
  select(t, 1, 2);
  EXPECT_EQ(t->fontUnderline(), 1);
  select(t, 0, 1);
  EXPECT_EQ(t->fontUnderline(), 0);
  select(t, 4, 2);
  EXPECT_EQ(t->fontBold(), 1);
  select(t, 7, 3);
  EXPECT_EQ(t->fontBold(), 0);
}

// The shared windows' "Convert &HTML codes" (secondary text window,
// storage area) runs the documents' one pass in VH_Scribe: the whole text,
// a selection only enabling it.
TEST_F(ScribeCharacterTest, TheSharedWindowsConvertMarkupInOnePassOverTheWholeText) {
  ASSERT_TRUE(startWith("x"));
  TextControl box;
  box.setText(QStringLiteral("<B>a<I>b</I>c</B> and <b>low</b>"));
  box.setSelStart(0);
  box.setSelLength(1);
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  EXPECT_TRUE(ConvertHtmlMarkup(box));
  EXPECT_EQ(box.text(), QStringLiteral("abc and <b>low</b>"));
  auto at = [&](int p) {
    box.setSelStart(p);
    box.setSelLength(1);
  };
  // "</B>" formats from the most recent opening code: b and c bold, a not.
  at(0);
  EXPECT_EQ(box.fontBold(), 0);
  at(1);
  EXPECT_EQ(box.fontBold(), 1);
  EXPECT_EQ(box.fontItalic(), 1);
  at(2);
  EXPECT_EQ(box.fontBold(), 1);
  EXPECT_EQ(box.fontItalic(), 0);
  box.setSelLength(0);
  vh::test::PromptRecorder::current().clear();
  EXPECT_FALSE(ConvertHtmlMarkup(box));
  ASSERT_EQ(vh::test::PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(vh::test::PromptRecorder::current().messages[0].text, QStringLiteral("No text selected!"));
}

}  // namespace
}  // namespace vh::scribe
