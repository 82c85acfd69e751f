// The document window's colour markers, editing keys, go-to keys, held
// positions and choosers, driven through the program's own keys and menus.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "common/format_dialogs/align_indent_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "common/text_windows/text_viewer_window.h"
#include "common/core/control_helpers.h"
#include "common/platform/system/units.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/text_cleaning.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/platform/widgets/column_widths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/main_window/held_positions_window.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/structure_chooser.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeMarkersTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmCtrlGOpSelect::setRunner({});
    frmFindOpSelect::setRunner({});
    frmPasteOpSelect::setRunner({});
    frmMoreCommands::setRunner({});
    frmCtrl_G::setRunner({});
    frmHoldPosition::setRunner({});
    frmQuickReposition::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmFormattingMacro::setRunner({});
    setColourDialog(nullptr);
    if (frmHoldPosition *w = frmHoldPosition::current()) delete w;
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(t->editor(), k, m); }
  static void select(TextControl *t, int start, int length) {
    t->setSelStart(start);
    t->setSelLength(length);
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  QString lastMessage() const { return prompts().messages.isEmpty() ? QString() : prompts().messages.back().text; }
};

TEST_F(ScribeMarkersTest, AltGPutsLongSymbolsAroundThePassageAndColoursAllOfIt) {
  TextControl *t = startWith("one word two");
  ASSERT_TRUE(t);
  struct Case {
    QString before, after, expected;
    int caret;
  };
  const QList<Case> cases = {
      {QStringLiteral("["), QStringLiteral("]"), QStringLiteral("one [word] two"), 5},
      // Longer symbols: the after-symbol follows the passage.
      {QStringLiteral("<<"), QStringLiteral(">>>"), QStringLiteral("one <<word>>> two"), 6},
  };
  G().settings.set(460, 0x0000FF);
  G().settings.set(461, 0x00FFFF);
  for (const Case &c : cases) {
    t->setText(QStringLiteral("one word two"));
    G().settings.set(318, c.before);
    G().settings.set(761, c.after);
    select(t, 4, 4);
    key(t, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(t->text(), c.expected);
    EXPECT_EQ(t->selStart(), c.caret);
    const int length = int(c.before.size() + 4 + c.after.size());
    for (const int at : {4, 4 + length - 1}) {
      select(t, at, 1);
      EXPECT_EQ(t->foreColor(), 0x0000FF) << at;
      EXPECT_EQ(t->textBkColor(), 0x00FFFF) << at;
    }
    select(t, 4 + length, 1);
    EXPECT_NE(t->foreColor(), 0x0000FF);
  }
  // With nothing selected both symbols stand side by side.
  t->setText(QStringLiteral("ab"));
  G().settings.set(318, QStringLiteral("["));
  G().settings.set(761, QStringLiteral("]"));
  select(t, 1, 0);
  key(t, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("a[]b"));
}

TEST_F(ScribeMarkersTest, AltYAltJAndTheColourDialogColourTheSelectionAndBlackCanBeChosen) {
  TextControl *t = startWith("struck text here");
  ASSERT_TRUE(t);
  G().settings.set(457, 0x112233);
  G().settings.set(459, 0);
  select(t, 0, 6);
  t->setFontStrikethru(1);
  key(t, Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(t->foreColor(), 0x112233);
  EXPECT_EQ(t->fontStrikethru(), 0);  // line 459 off takes the strike-through away
  // Alt+J: the joker string at the caret in the marker colours.
  G().settings.set(76, QStringLiteral("@@"));
  G().settings.set(317, 0x0000FF);
  select(t, 0, 0);
  key(t, Qt::Key_J, Qt::AltModifier);
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("@@struck")));
  EXPECT_EQ(t->selStart(), 2);
  select(t, 0, 2);
  EXPECT_EQ(t->foreColor(), 0x0000FF);
  // An empty joker string says so and changes nothing.
  G().settings.set(76, QString());
  const QString before = t->text();
  prompts().clear();
  key(t, Qt::Key_J, Qt::AltModifier);
  EXPECT_EQ(t->text(), before);
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("No joker string is set")));
  // The plain colour dialog: black is taken, Cancel changes nothing.
  select(t, 2, 6);
  t->setForeColor(0x00FF00);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(); });
  active()->run(QStringLiteral("mnuFormat_ForeColor_Clack"));
  EXPECT_EQ(t->foreColor(), 0x00FF00);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(Qt::black)); });
  active()->run(QStringLiteral("mnuFormat_ForeColor_Clack"));
  EXPECT_EQ(t->foreColor(), 0);
}

TEST_F(ScribeMarkersTest, TabShiftTabHangingIndentAndSwappingLetters) {
  TextControl *t = startWith("abc def\nnext");
  ASSERT_TRUE(t);
  select(t, 0, 3);
  key(t, Qt::Key_Tab);
  EXPECT_EQ(t->indentL(), 567);
  key(t, Qt::Key_Backtab, Qt::ShiftModifier);
  key(t, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(t->indentL(), 0);  // never below 0
  key(t, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->indentL(), 567);
  EXPECT_EQ(t->indentFL(), -567);
  key(t, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->indentFL(), 0);
  EXPECT_EQ(t->indentL(), 0);
  struct Swap {
    int caret;
    QString expected;
  };
  // A paragraph ends in CR LF here.
  const QString text = QStringLiteral("abc def\r\nnext");
  const QList<Swap> swaps = {
      {1, QStringLiteral("bac def\r\nnext")},
      {3, QStringLiteral("ab cdef\r\nnext")},  // a blank swaps like a letter
      {0, text},                                 // start of the text
      {13, text},                                // end of the text
      {7, text},                                 // before a paragraph end
      {9, text},                                 // after it
  };
  for (const Swap &s : swaps) {
    t->setText(text);
    select(t, s.caret, 0);
    key(t, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(t->text(), s.expected) << s.caret;
    if (s.expected != text) {
      EXPECT_EQ(t->selStart(), s.caret + 1);
    }
  }
}

TEST_F(ScribeMarkersTest, AltLetterShortcutsRunTheirCommandAndAnUnknownNumberSaysSo) {
  TextControl *t = startWith("xy");
  ASSERT_TRUE(t);
  // Alt+Z given "Switch Letters" (12) swaps instead of resetting the zoom.
  G().settings.set(861, 12);
  select(t, 1, 0);
  key(t, Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("yx"));
  // Alt+D with "Default Colours" (11).
  G().settings.set(859, 11);
  select(t, 0, 2);
  t->setForeColor(0x0000FF);
  key(t, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(t->foreColor(), 0);
  // Outside 0 to 15: the key does nothing, and says why.
  for (const int bad : {16, -3}) {
    G().settings.set(858, bad);
    t->setText(QStringLiteral("xy"));
    select(t, 1, 0);
    prompts().clear();
    key(t, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(t->text(), QStringLiteral("xy"));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("only 0 to 15")));
  }
  // 0: the key's own command (Alt+S swaps).
  G().settings.set(858, 0);
  select(t, 1, 0);
  key(t, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("yx"));
}

TEST_F(ScribeMarkersTest, CtrlPageKeysFindTheMarkerAfterTheSelectionAndSayWhenThereIsNone) {
  TextControl *t = startWith("start ## one ## two ## end");
  ASSERT_TRUE(t);
  G().settings.set(74, 2);
  G().settings.set(77, QStringLiteral("##"));
  select(t, 0, 0);
  key(t, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(t->selStart(), 6);
  EXPECT_EQ(t->selLength(), 2);
  // Standing on a selected marker, the next one is found.
  key(t, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(t->selStart(), 13);
  key(t, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(t->selStart(), 6);
  prompts().clear();
  key(t, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(lastMessage(), QStringLiteral("No (further) find for this string:\t\r\n\r\n\"##\""));
  EXPECT_EQ(t->selStart(), 6);
  // An empty comment string searches nothing and says so.
  G().settings.set(77, QString());
  prompts().clear();
  key(t, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The string to go to is empty")));
}

TEST_F(ScribeMarkersTest, PointingAtAChooserRowSelectsItAndLeavingGivesTheCellItsColourBack) {
  TextControl *t = startWith("a JOKER b");
  ASSERT_TRUE(t);
  G().settings.set(1086, 1);
  int shown = 0;
  frmCtrlGOpSelect::setRunner([&](frmCtrlGOpSelect &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    QTableWidget *grid = w.grdOperations;
    const QPoint joker = grid->visualItemRect(grid->item(3, 1)).center();
    QTest::mouseMove(grid->viewport(), joker);
    QApplication::processEvents();
    EXPECT_TRUE(grid->item(3, 0)->isSelected());
    EXPECT_TRUE(grid->item(3, 1)->isSelected());
    EXPECT_EQ(grid->viewport()->cursor().shape(), SideBarHandCursor().shape());
    // Over another row: the first row's caption is let go, its cell greyed.
    QTest::mouseMove(grid->viewport(), grid->visualItemRect(grid->item(1, 1)).center());
    QApplication::processEvents();
    EXPECT_FALSE(grid->item(3, 1)->isSelected());
    EXPECT_EQ(grid->item(3, 1)->background().color(), QColor(147, 148, 157));
    EXPECT_TRUE(grid->item(1, 1)->isSelected());
    // Out of the grid: the cell left gets the colour, the pointer its default.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid->viewport(), &leave);
    EXPECT_FALSE(grid->item(1, 1)->isSelected());
    EXPECT_EQ(grid->item(1, 1)->background().color(), QColor(147, 148, 157));
    EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(grid, Qt::Key_Escape);
  });
  select(t, 0, 0);
  key(t, Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(t->selStart(), 0);  // Esc ran nothing
  // The structure chooser behind Ctrl+F7 is of the same design.
  G().settings.set(1066, 1);
  frmStructureOpSelect::setRunner([&](frmStructureOpSelect &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    QTableWidget *grid = w.grdOperations;
    QTest::mouseMove(grid->viewport(), grid->visualItemRect(grid->item(2, 1)).center());
    QApplication::processEvents();
    EXPECT_TRUE(grid->item(2, 1)->isSelected());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid->viewport(), &leave);
    EXPECT_FALSE(grid->item(2, 1)->isSelected());
    EXPECT_EQ(grid->item(2, 1)->background().color(), QColor(147, 148, 157));
    QTest::keyClick(grid, Qt::Key_Escape);
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));  // Structure "&Generate structure tree"
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
  frmStructureOpSelect::setRunner({});
}

TEST_F(ScribeMarkersTest, CtrlGRunsTheChosenGotoRowOnceAndKeepsTheStoredAction) {
  TextControl *t = startWith("a JOKER b JOKER c");
  ASSERT_TRUE(t);
  G().settings.set(75, 2);
  G().settings.set(76, QStringLiteral("JOKER"));
  G().settings.set(1086, 1);
  int choosers = 0;
  frmCtrlGOpSelect::setRunner([&](frmCtrlGOpSelect &w) {
    ++choosers;
    EXPECT_EQ(w.grdOperations->rowCount(), 8);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Choose \"Goto\" operation"));
    w.grdOperations->setCurrentCell(3, 1);  // "Joker"
    QTest::keyClick(w.grdOperations, Qt::Key_Return);
  });
  select(t, 0, 0);
  key(t, Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(choosers, 1);
  EXPECT_EQ(t->selStart(), 2);
  EXPECT_EQ(G().settings.number(75), 2);
  // Esc runs nothing.
  frmCtrlGOpSelect::setRunner([](frmCtrlGOpSelect &w) { QTest::keyClick(w.grdOperations, Qt::Key_Escape); });
  prompts().clear();
  key(t, Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(t->selStart(), 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Shift+Ctrl+G runs the stored action (comment string, empty here) without the chooser.
  key(t, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(choosers, 1);
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The string to go to is empty")));
  // "Options": the goto options; closing by the close box stores the choices.
  frmCtrlGOpSelect::setRunner([](frmCtrlGOpSelect &w) { w.Choose(6); });
  frmCtrl_G::setRunner([](frmCtrl_G &w) {
    EXPECT_TRUE(w.optComment->isChecked());
    EXPECT_FALSE(w.optGotoSection2->isChecked() || w.optComment2->isChecked() || w.optToCMarker2->isChecked() ||
                 w.optJokerString2->isChecked());
    w.optJokerString->setChecked(true);
    EXPECT_FALSE(w.optComment->isChecked());
    w.optToCMarker2->setChecked(true);
    w.txtCommentMarker->setText(QStringLiteral("%%"));
    w.close();
  });
  key(t, Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(G().settings.number(75), 3);
  EXPECT_EQ(G().settings.number(74), 1);
  EXPECT_EQ(G().settings.text(77), QStringLiteral("%%"));
}

TEST_F(ScribeMarkersTest, CtrlHHoldsTheLineStartAndNamesTheCaretsOwnLine) {
  // A first paragraph of 100 characters, then one of twelve words; the
  // caret 40 characters into the second, which begins at 102 (CR LF).
  const QByteArray words = QByteArray("word ").repeated(12);
  const QByteArray content = QByteArray(100, 'a') + "\r\n" + words;
  TextControl *t = startWith(content.constData());
  ASSERT_TRUE(t);
  QTextEdit *editor = t->editor();
  // Unwrapped: the caret moves to the line start, which is held.
  editor->setLineWrapMode(QTextEdit::NoWrap);
  select(t, 142, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_HoldPosition")));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->igBookmarks->rowCount(), 1);
  EXPECT_EQ(w->igBookmarks->item(0, 1)->text(), QStringLiteral("102"));
  EXPECT_EQ(w->igBookmarks->item(0, 0)->text(), QStringLiteral("Line 2:  ") + QString::fromLatin1(words).trimmed());
  EXPECT_EQ(t->selStart(), 102);
  // Wrapped: the line start is held, but the caret stays, and the label
  // and the excerpt are the caret's.
  editor->setLineWrapMode(QTextEdit::FixedColumnWidth);
  editor->setLineWrapColumnOrWidth(20);
  QApplication::processEvents();
  ASSERT_NE(t->lineFromChar(102), t->lineFromChar(142));
  const int caretLine = t->lineFromChar(142) + 1;
  select(t, 142, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_HoldPosition")));
  ASSERT_EQ(w->igBookmarks->rowCount(), 2);
  EXPECT_EQ(w->igBookmarks->item(1, 1)->text(), QStringLiteral("102"));
  EXPECT_EQ(w->igBookmarks->item(1, 0)->text(),
            QStringLiteral("Line %1:  ").arg(caretLine) + QString::fromLatin1(words.mid(40)).trimmed());
  EXPECT_EQ(t->selStart(), 142);
}

// One click on a row of the held positions ticks it or takes its tick
// away, on its tick box as anywhere else in the row.
TEST_F(ScribeMarkersTest, AClickOnAHeldPositionsTickBoxTicksTheRowOnce) {
  TextControl *t = startWith("first line\nsecond line here\nthird");
  ASSERT_TRUE(t);
  select(t, 12, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_HoldPosition")));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->igBookmarks->rowCount(), 1);
  QApplication::processEvents();
  QTableWidget *grid = w->igBookmarks;
  const QRect cell = grid->visualItemRect(grid->item(0, 0));
  // The tick box stands at the cell's left, the text after it.
  const int box = grid->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, grid);
  const QPoint onBox(cell.left() + 3 + box / 2, cell.center().y());
  const QPoint onText(cell.left() + cell.width() / 2, cell.center().y());
  auto ticked = [grid] { return grid->item(0, 0)->checkState() == Qt::Checked; };
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, onBox);
  EXPECT_TRUE(ticked());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, onBox);
  EXPECT_FALSE(ticked());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, onText);
  EXPECT_TRUE(ticked());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(grid->visualItemRect(grid->item(0, 1)).center()));
  EXPECT_FALSE(ticked());
}

// The three columns of "Locations in text" keep their shares of the grid
// as the window grows.
TEST_F(ScribeMarkersTest, TheHeldPositionsColumnsKeepTheirSharesOfTheGrid) {
  TextControl *t = startWith("first line\nsecond line here\nthird");
  ASSERT_TRUE(t);
  select(t, 12, 0);
  QTest::keyClick(t->editor(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  for (int grow : {0, 300}) {
    w->resize(w->width() + grow, w->height());
    QApplication::processEvents();
    QTableWidget *grid = w->igBookmarks;
    const int first = grid->columnWidth(0), second = grid->columnWidth(1);
    ASSERT_GT(second, 0);
    EXPECT_NEAR(double(first) / second, 140.0 / 21, 0.7) << grow;
    // Together the grid's width, every caption whole: the narrow raw
    // string's column takes what its caption needs from the others.
    EXPECT_EQ(first + second + grid->columnWidth(2), grid->viewport()->width()) << grow;
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << grow;
    const std::vector<int> needs = headerCaptionNeeds(grid->horizontalHeader());
    for (int c = 0; c < 3; ++c) EXPECT_GE(grid->columnWidth(c), needs[size_t(c)]) << c;
  }
}

TEST_F(ScribeMarkersTest, HeldPositionsAreKeptJumpedToSavedWholeAndReadBackWithTheirFaults) {
  TextControl *t = startWith("first line\nsecond line here\nthird");
  ASSERT_TRUE(t);
  int shown = 0;
  // Ctrl+H opens the window beside the text with the caret's entry.
  // Paragraphs end in CR LF: "second" starts at 12.
  select(t, 12, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_HoldPosition")));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->igBookmarks->rowCount(), 1);
  EXPECT_EQ(w->igBookmarks->item(0, 1)->text(), QStringLiteral("12"));
  EXPECT_EQ(w->igBookmarks->item(0, 0)->text(), QStringLiteral("Line 2:  second line here  third"));
  EXPECT_EQ(w->igBookmarks->item(0, 2)->text(), QStringLiteral("second line here"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Locations in text  [ 1 ]"));
  // The caret at 0 is held too.
  select(t, 0, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_HoldPosition")));
  ASSERT_EQ(w->igBookmarks->rowCount(), 2);
  EXPECT_EQ(w->igBookmarks->item(1, 1)->text(), QStringLiteral("0"));
  w->igBookmarks->setCurrentCell(0, 0);
  QTest::keyClick(w->igBookmarks, Qt::Key_Return);
  EXPECT_EQ(t->selStart(), 12);
  EXPECT_EQ(DialogStatus(), 1);

  // "&Save" with nothing ticked writes nothing and says so.
  const QString list = path(QStringLiteral("held.lst"));
  writeFile(QStringLiteral("held.lst"), "old\r\n1\r\nold\r\n");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++shown;
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("held.lst"));
    p.Accept();
  });
  prompts().clear();
  w->SaveList();
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("No entry of the list is ticked")));
  EXPECT_EQ(readFile(QStringLiteral("held.lst")), QByteArray("old\r\n1\r\nold\r\n"));
  QTest::keyClick(w->igBookmarks, Qt::Key_A, Qt::ControlModifier);
  prompts().queueAnswer(mb::Yes);  // to writing over the old list
  w->SaveList();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(readFile(QStringLiteral("held.lst")),
            QByteArray("Line 2:  second line here  third\r\n12\r\nsecond line here\r\nLine 1:  first line  second line here  third\r\n0\r\nfirst line\r\n"));
  // A file the list cannot be written to keeps the old one and says so.
  QDir().mkdir(path(QStringLiteral("adir")));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("adir"));
    p.Accept();
  });
  prompts().clear();
  w->SaveList();
  EXPECT_FALSE(prompts().messages.isEmpty());

  // A hand-edited list: an offset in letters, beyond the text, a short entry.
  writeFile(QStringLiteral("bad.lst"), "words\r\nabc\r\nraw\r\nfar\r\n999\r\nthird\r\nshort\r\n");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("bad.lst"));
    p.Accept();
  });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // clear the list first
  w->LoadList();
  ASSERT_EQ(w->igBookmarks->rowCount(), 3);
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("fewer than three lines")));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("entry 1, 3")));
  w->igBookmarks->setCurrentCell(0, 0);
  prompts().clear();
  w->JumpTo();
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The offset of this entry is not a number")));
  w->igBookmarks->setCurrentCell(1, 0);
  prompts().clear();
  w->JumpTo();
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("beyond the end of the text")));
  EXPECT_EQ(t->selStart(), t->textLength());
  // Closing keeps the list for the run.
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(G().HeldPositions.size(), 3);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_GotoPosition")));
  ASSERT_TRUE(frmHoldPosition::current());
  EXPECT_EQ(frmHoldPosition::current()->igBookmarks->rowCount(), 3);
}

TEST_F(ScribeMarkersTest, QuickHoldTwiceHoldsTheCaretAtZeroAndGoesBack) {
  TextControl *t = startWith("hold me here\nand more text");
  ASSERT_TRUE(t);
  select(t, 0, 0);
  waits.clear();
  key(t, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(active()->quickHeldPosition(), 0);
  EXPECT_EQ(waits, QList<float>{0.5f});  // the "Holding position..." flash
  select(t, 15, 0);
  QString label;
  frmQuickReposition::setRunner([&](frmQuickReposition &w) {
    label = w.lblTextStretch->text();
    EXPECT_TRUE(w.cmdCancel->isVisible() || !w.cmdCancel->isHidden());
    w.Goto();
  });
  key(t, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  // The paragraph end's CR and LF are a blank each.
  EXPECT_EQ(label, QStringLiteral("hold me here  and more text"));
  EXPECT_EQ(t->selStart(), 0);
  EXPECT_EQ(active()->quickHeldPosition(), -1);
}

// Esc on one of its buttons closes the window as well, and the row is kept
// for the next opening all the same.
TEST_F(ScribeMarkersTest, MoreCommandsKeepsItsRowWhenEscOnAButtonClosesIt) {
  ASSERT_TRUE(startWith("x"));
  G().settings.set(948, 0);
  bool closed = false;
  frmMoreCommands::setRunner([&](frmMoreCommands &w) {
    w.show();
    w.igCommands->setCurrentCell(6, 0);
    QPushButton *word = w.findChild<QPushButton *>(QStringLiteral("cmdWord"));
    ASSERT_TRUE(word);
    word->setFocus();
    QTest::keyClick(word, Qt::Key_Escape);
    closed = !w.isVisible();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MoreCommands")));
  EXPECT_TRUE(closed);
  EXPECT_EQ(G().settings.number(948), 6);
  EXPECT_EQ(DialogStatus(), 0);
  int opened = -1;
  frmMoreCommands::setRunner([&](frmMoreCommands &w) {
    opened = w.igCommands->currentRow();
    w.Exit();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MoreCommands")));
  EXPECT_EQ(opened, 6);
}

TEST_F(ScribeMarkersTest, MoreCommandsRunsTheChosenRowAndSpecialCommandsRunsNothing) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  frmMoreCommands::setRunner([](frmMoreCommands &w) {
    EXPECT_EQ(w.igCommands->rowCount(), 16);
    EXPECT_EQ(w.igCommands->item(4, 0)->text(), QStringLiteral("Type 2 square brackets"));
    w.igCommands->setCurrentCell(4, 0);
    QTest::keyClick(w.igCommands, Qt::Key_Return);
  });
  select(t, 1, 0);
  key(t, Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("x[]"));
  EXPECT_EQ(G().settings.number(948), 4);  // the row is kept
  frmMoreCommands::setRunner([](frmMoreCommands &w) {
    EXPECT_EQ(w.igCommands->currentRow(), 4);
    // "Command" and "Key" share the grid 4 to 2, of 92 parts when it is
    // first laid out and of 96 after each later resize.
    w.show();
    QApplication::processEvents();
    int width = w.igCommands->width() * 15;
    EXPECT_EQ(w.igCommands->columnWidth(0), width * 4 / 92);
    EXPECT_EQ(w.igCommands->columnWidth(1), width * 2 / 92);
    w.resize(w.width() + 120, w.height());
    QApplication::processEvents();
    width = w.igCommands->width() * 15;
    EXPECT_EQ(w.igCommands->columnWidth(0), width * 4 / 96);
    EXPECT_EQ(w.igCommands->columnWidth(1), width * 2 / 96);
    EXPECT_LE(w.igCommands->columnWidth(0) + w.igCommands->columnWidth(1), w.igCommands->width());
    w.SpecialCommands();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MoreCommands")));
  EXPECT_EQ(t->text(), QStringLiteral("x[]"));
  EXPECT_EQ(DialogStatus(), 0);
}

TEST_F(ScribeMarkersTest, TheFindAndPasteChoosersRunTheirRowsAndEscRunsNothing) {
  TextControl *t = startWith("abc");
  ASSERT_TRUE(t);
  G().settings.set(1065, 1);
  QApplication::clipboard()->setText(QStringLiteral("PASTED"));
  frmPasteOpSelect::setRunner([](frmPasteOpSelect &w) {
    EXPECT_EQ(w.grdOperations->rowCount(), 10);
    EXPECT_EQ(w.grdOperations->currentRow(), 0);
    QTest::keyClick(w.grdOperations, Qt::Key_Escape);
  });
  select(t, 3, 0);
  key(t, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("abc"));
  frmPasteOpSelect::setRunner([](frmPasteOpSelect &w) { QTest::keyClick(w.grdOperations, Qt::Key_Space); });
  key(t, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("abcPASTED"));
  // Plain paste by line 1067 without the chooser.
  G().settings.set(1065, 0);
  G().settings.set(1067, 1);
  key(t, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("abcPASTEDPASTED"));
  // The find chooser keeps its row and its switch.
  G().settings.set(1063, 1);
  int replaced = 0;
  frmFindOpSelect::setRunner([&](frmFindOpSelect &w) {
    ++replaced;
    EXPECT_EQ(w.grdOperations->rowCount(), 11);
    w.Choose(11);  // "Close window"
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(DialogStatus(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  frmFindOpSelect::setRunner([](frmFindOpSelect &w) {
    EXPECT_EQ(w.grdOperations->currentRow(), 10);
    w.chkSwitch->setChecked(false);
    w.Choose(11);
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  EXPECT_EQ(G().settings.number(1063), 0);
}

TEST_F(ScribeMarkersTest, KeywordMarkersGoAroundTheSelectionAndAltKLeavesTheBlankOutside) {
  TextControl *t = startWith("a word here");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("<k>"));
  G().settings.set(102, QStringLiteral("</k>"));
  select(t, 2, 4);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_EnterKeyWord")));
  EXPECT_EQ(t->text(), QStringLiteral("a <k>word</k> here"));
  EXPECT_EQ(t->selStart(), 9);  // before the end marker
  EXPECT_EQ(t->selLength(), 0);
  // Nothing selected: the caret between the two markers.
  t->setText(QStringLiteral("a  here"));
  select(t, 2, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_EnterKeyWord")));
  EXPECT_EQ(t->text(), QStringLiteral("a <k></k> here"));
  EXPECT_EQ(t->selStart(), 5);
  // Both markers empty: said, the text left alone.
  G().settings.set(101, QString());
  G().settings.set(102, QString());
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_EnterKeyWord")));
  EXPECT_EQ(t->text(), QStringLiteral("a <k></k> here"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("101 and 102")));
  G().settings.set(101, QStringLiteral("<k>"));
  G().settings.set(102, QStringLiteral("</k>"));
  t->setText(QStringLiteral("a word here"));
  select(t, 2, 5);  // "word "
  key(t, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("a <k>word</k> here"));
  EXPECT_EQ(t->selStart(), 9);
}

TEST_F(ScribeMarkersTest, AltZeroTakesAMarkerOfAnyLengthWithItsLevel) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(624, 1);
  struct Case {
    QString marker;
    int useSecond;
    QString text, expected;
  };
  const QList<Case> cases = {
      {QStringLiteral("\u00A7"), 0, QStringLiteral("\u00A73Head"), QStringLiteral("Head")},
      // "10": the marker and the 1 go, the 0 stays.
      {QStringLiteral("\u00A7"), 0, QStringLiteral("\u00A710 Head"), QStringLiteral("0 Head")},
      {QStringLiteral("##"), 1, QStringLiteral("##2Head"), QStringLiteral("Head")},
      {QStringLiteral("##"), 1, QStringLiteral("#2Head"), QStringLiteral("#2Head")},
      {QStringLiteral("\u00A7"), 0, QStringLiteral("\u00A77Head"), QStringLiteral("\u00A77Head")},
  };
  for (const Case &c : cases) {
    G().settings.set(133, c.useSecond);
    G().settings.set(c.useSecond == 1 ? 132 : line::TocMarker, c.marker);
    t->setText(c.text);
    select(t, int(c.text.size()), 0);
    key(t, Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(t->text(), c.expected) << c.text.toStdString();
  }
}

// The colours window stands in for the shared one a later build brings:
// it leaves what the user chose as that window does.
class ColoursHost : public ScribeHost {
 public:
  using ScribeHost::ScribeHost;
  std::function<void(Host &)> colours;
  void showTextColoursDialog() override {
    if (colours) colours(*this);
  }
};

TEST_F(ScribeMarkersTest, SetColoursAppliesTheChoiceAndAsksBeforeColouringThePage) {
  TextControl *t = startWith("some coloured words");
  ASSERT_TRUE(t);
  ColoursHost colourHost(main.get());
  Host::install(&colourHost);
  bindScribeSettings(colourHost);
  // Closed without a choice: nothing changes.
  colourHost.colours = [](Host &) {};
  select(t, 0, 4);
  t->setForeColor(0x00FF00);
  key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->foreColor(), 0x00FF00);
  // Mode 1, "Only foreground".
  colourHost.colours = [](Host &h) {
    h.DialogResult = 1;
    h.setValue(QStringLiteral("ColourApplyMode"), 1);
    h.setValue(QStringLiteral("ColourTarget"), 1);
    h.setValue(QStringLiteral("LastForeColour"), 0x0000FF);
    h.setValue(QStringLiteral("LastBackColour"), 0x00FFFF);
  };
  key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->foreColor(), 0x0000FF);
  EXPECT_NE(t->textBkColor(), 0x00FFFF);
  // Mode 2: Cancel in the question leaves the text; No colours the selection's background.
  colourHost.colours = [](Host &h) {
    h.DialogResult = 1;
    h.setValue(QStringLiteral("ColourApplyMode"), 2);
    h.setValue(QStringLiteral("ColourTarget"), 2);
    h.setValue(QStringLiteral("DefaultBackColour"), 0xABCDEF);
  };
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Apply background colour to entire text?\r\n\r\nNo = only to selected text."));
  EXPECT_NE(t->textBkColor(), 0xABCDEF);
  prompts().queueAnswer(mb::No);
  key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->textBkColor(), 0xABCDEF);
  // Yes: the page, not the characters.
  select(t, 5, 4);
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(t->textBkColor(), 0xABCDEF);
  EXPECT_EQ(t->editor()->palette().color(QPalette::Base), colourFromValue(0xABCDEF));
  Host::install(host.get());
}

// Both colours of one "Set colours" go back with one Ctrl+Z, and the
// text is marked altered.
TEST_F(ScribeMarkersTest, OneUndoTakesBackBothColoursOfSetColours) {
  TextControl *t = startWith("some coloured words");
  ASSERT_TRUE(t);
  ColoursHost colourHost(main.get());
  Host::install(&colourHost);
  bindScribeSettings(colourHost);
  struct Case {
    int mode, target;
    int answer;  // to the question of modes 2 and 3
  };
  // Mode 1 "Set both colours"; mode 3 answered No: the selection's
  // background and its text colour.
  for (const Case &c : {Case{1, 0, 0}, Case{3, 0, mb::No}}) {
    colourHost.colours = [c](Host &h) {
      h.DialogResult = 1;
      h.setValue(QStringLiteral("ColourApplyMode"), c.mode);
      h.setValue(QStringLiteral("ColourTarget"), c.target);
      h.setValue(QStringLiteral("LastForeColour"), 0x0000FF);
      h.setValue(QStringLiteral("LastBackColour"), 0x00FFFF);
      h.setValue(QStringLiteral("DefaultForeColour"), 0x0000FF);
      h.setValue(QStringLiteral("DefaultBackColour"), 0x00FFFF);
    };
    t->setText(QStringLiteral("some coloured words"));
    t->document()->clearUndoRedoStacks();
    SlotOf(active())->Altered = 0;
    select(t, 5, 8);
    const long fore = t->foreColor(), back = t->textBkColor();
    if (c.answer) prompts().queueAnswer(c.answer);
    key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    select(t, 5, 8);
    ASSERT_EQ(t->foreColor(), 0x0000FF) << c.mode;
    ASSERT_EQ(t->textBkColor(), 0x00FFFF) << c.mode;
    EXPECT_EQ(SlotOf(active())->Altered, -1);
    key(t, Qt::Key_Z, Qt::ControlModifier);
    select(t, 5, 8);
    EXPECT_EQ(t->foreColor(), fore) << c.mode;
    EXPECT_EQ(t->textBkColor(), back) << c.mode;
  }
  Host::install(host.get());
}

TEST_F(ScribeMarkersTest, ThreeArrangementKeysTileHorizontallyThenVerticallyThenCascade) {
  start(writeFile(QStringLiteral("1.txt"), "one"));
  LoadTextFiles(writeFile(QStringLiteral("2.txt"), "two"));
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  QList<int> states;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_F12, Qt::ShiftModifier);
    states << G().ArrangementState;
  }
  EXPECT_EQ(states, (QList<int>{1, 2, 0}));
  // Cascaded, each text is still large enough to read, a title bar below
  // and right of the one behind it.
  const QSize room = main->mdiArea->viewport()->size();
  const QList<QMdiSubWindow *> stacked = main->mdiArea->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(stacked.size(), 2);
  for (QMdiSubWindow *sub : stacked) {
    ASSERT_TRUE(sub->isVisible());
    EXPECT_GE(sub->width(), room.width() / 2);
    EXPECT_GE(sub->height(), room.height() / 2);
  }
  EXPECT_GT(stacked[1]->y(), stacked[0]->y());
}

TEST_F(ScribeMarkersTest, APastedPictureStaysOnTheClipboardAsAPicture) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QApplication::clipboard()->setImage(picture);
  select(t, 1, 0);
  key(t, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
  // Plain-text paste with only a picture on the clipboard pastes nothing.
  G().settings.set(1067, 1);
  const QString before = t->text();
  key(t, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(t->text(), before);
}

TEST_F(ScribeMarkersTest, ANewFieldTakesTheSelectedWordAndLeavesTheBlankAfterIt) {
  TextControl *t = startWith("see word here");
  ASSERT_TRUE(t);
  // The field editor stands in for the shared window: it accepts a text field.
  int shown = 0;
  host->setSharedWindow(QStringLiteral("ViewEditField"), [&shown] {
    ++shown;
    Host &h = Host::current();
    EXPECT_EQ(h.value(QStringLiteral("FieldText")).toString(), QStringLiteral("word"));
    h.setValue(QStringLiteral("NewFieldKind"), 0);
    SetDialogStatus(0);
  });
  select(t, 4, 5);  // "word "
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(t->text(), QStringLiteral("see word here"));
  const int id = t->fieldNext(0);
  ASSERT_GT(id, 0);
  t->setFieldCurrent(id);
  EXPECT_EQ(t->fieldText(), QStringLiteral("word"));
  EXPECT_EQ(t->fieldStart(), 5);
  // Cancelled: the selection stays, nothing is made.
  host->setSharedWindow(QStringLiteral("ViewEditField"), [] { SetDialogStatus(-1); });
  select(t, 0, 3);
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("see word here"));
  EXPECT_EQ(t->fieldNext(id), 0);
  // Inside the field: refused with the warning.
  t->setSelStart(6);
  t->setSelLength(0);
  prompts().clear();
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(lastMessage(), QStringLiteral("New field not allowed inside an existing one."));
  // Shift+Alt+X finds no endnote yet, then the field whose data is "1".
  prompts().clear();
  key(t, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(lastMessage(), QStringLiteral("Endnote not found."));
  t->setFieldCurrent(id);
  t->setFieldData(QStringLiteral("1"));
  select(t, 0, 0);
  key(t, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->selText(), QStringLiteral("word"));
  // Editing outside a field says so.
  select(t, 0, 0);
  prompts().clear();
  key(t, Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(lastMessage(), QStringLiteral("Cursor not within a field."));
}

TEST_F(ScribeMarkersTest, CuttingAnAnchorNamesItsTargetAlsoWhenTheTargetIsTheFirstField) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QStringLiteral("T\r\nThe note text here\r\n\r\nBody with A in it."));
  // The target is the text's first field.
  t->setSelStart(0);
  t->setSelLength(1);
  t->setSelText(QString());
  const int target = t->fieldInsert(QStringLiteral("T"));
  ASSERT_GT(target, 0);
  t->setFieldCurrent(target);
  t->setFieldData(QStringLiteral("TX-1-1"));
  const int at = int(t->text().indexOf(QStringLiteral(" A ")) + 1);
  t->setSelStart(at);
  t->setSelLength(1);
  t->setSelText(QString());
  const int anchor = t->fieldInsert(QStringLiteral("A"));
  ASSERT_GT(anchor, 0);
  t->setFieldCurrent(anchor);
  t->setFieldData(QStringLiteral("AX-1-1"));
  QString title, body;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    title = w.txtWhatType->text();
    body = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  // Notices off (line 848 at 0): nothing is shown.
  t->setFieldCurrent(anchor);
  t->setSelStart(t->fieldStart() - 1);
  t->setSelLength(1);
  key(t, Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(body.isEmpty());
  t->undo();
  G().settings.set(848, 1);
  t->setSelStart(at);
  t->setSelLength(1);
  ASSERT_EQ(active()->textFieldsInSelection().size(), 1);
  key(t, Qt::Key_X, Qt::ControlModifier);
  text_viewer::frmShowText::setRunner({});
  EXPECT_TRUE(title.contains(QStringLiteral("Text fields Windows clipboard.")));
  EXPECT_TRUE(body.startsWith(QStringLiteral("T"))) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("The note text here")));
  EXPECT_TRUE(G().AnchorNotice.isEmpty());
}

// Characters beyond U+FFFF before the target (an emoji, a rare ideograph)
// leave the notice beginning at the target, not a character into it.
TEST_F(ScribeMarkersTest, TheAnchorNoticeBeginsAtTheTargetAfterCharactersBeyondTheBasicPlane) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(848, 1);
  t->setText(QString::fromUtf8("\xF0\x9F\x98\x80\xF0\xA0\x80\x80 Z\r\nNote of Größe\r\n\r\nBody with A in it."));
  // Positions: the emoji 0, the ideograph 1, the blank 2, "Z" 3; "A" 33.
  const auto fieldAt = [t](int position, const QString &label, const QString &data) {
    t->setSelStart(position);
    t->setSelLength(1);
    t->setSelText(QString());
    const int id = t->fieldInsert(label);
    t->setFieldCurrent(id);
    t->setFieldData(data);
    return id;
  };
  ASSERT_GT(fieldAt(3, QStringLiteral("Z"), QStringLiteral("TX-1-1")), 0);
  ASSERT_GT(fieldAt(33, QStringLiteral("A"), QStringLiteral("AX-1-1")), 0);
  QString body;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    body = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  t->setSelStart(32);
  t->setSelLength(3);
  ASSERT_EQ(active()->textFieldsInSelection().size(), 1);
  key(t, Qt::Key_X, Qt::ControlModifier);
  text_viewer::frmShowText::setRunner({});
  EXPECT_TRUE(body.startsWith(QStringLiteral("Z\nNote of Größe"))) << body.toStdString();
}

TEST_F(ScribeMarkersTest, PositionTextMovesTheColumnAndCancelPutsItBack) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(line::TextLeftOffset, 600);
  frmSetLeftOffset::setRunner([](frmSetLeftOffset &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Position text"));
    w.MoveLeft();
    EXPECT_EQ(G().settings.number(line::TextLeftOffset), 300);
    w.MoveRight();
    w.MoveRight();
    EXPECT_EQ(G().settings.number(line::TextLeftOffset), 900);
    w.Cancel();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_LeftMarginOffset")));
  EXPECT_EQ(G().settings.number(line::TextLeftOffset), 600);
  EXPECT_EQ(t->viewMode(), TextControl::NormalView);
  frmSetLeftOffset::setRunner([](frmSetLeftOffset &w) {
    w.MoveRight();
    w.Accept();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_LeftMarginOffset")));
  frmSetLeftOffset::setRunner({});
  EXPECT_EQ(G().settings.number(line::TextLeftOffset), 900);
}

// "<" at the window's left edge leaves the text there: a text pushed past
// the edge would hide the start of every line, in every text opened later.
TEST_F(ScribeMarkersTest, PositionTextStopsTheColumnAtTheWindowsLeftEdge) {
  TextControl *t = startWith("Hello world");
  ASSERT_TRUE(t);
  G().settings.set(line::TextLeftOffset, 300);
  frmSetLeftOffset::setRunner([](frmSetLeftOffset &w) {
    w.cmdMoveLeft->click();
    EXPECT_EQ(G().settings.number(line::TextLeftOffset), 0);
    w.cmdMoveLeft->click();
    w.cmdMoveLeft->click();
    w.cmdAccept->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_LeftMarginOffset")));
  frmSetLeftOffset::setRunner({});
  EXPECT_EQ(G().settings.number(line::TextLeftOffset), 0);
  EXPECT_GE(t->geometry().left(), 0);
  // One step right from there is one step from the edge.
  frmSetLeftOffset::setRunner([](frmSetLeftOffset &w) {
    w.cmdMoveRight->click();
    w.cmdAccept->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_LeftMarginOffset")));
  frmSetLeftOffset::setRunner({});
  EXPECT_EQ(G().settings.number(line::TextLeftOffset), 300);
}

TEST_F(ScribeMarkersTest, NextWindowGoesBySlotAndWrapsRound) {
  start(writeFile(QStringLiteral("1.txt"), "one"));
  for (const char *name : {"2.txt", "3.txt"}) LoadTextFiles(writeFile(QLatin1String(name), "x"));
  ASSERT_EQ(openWindows(), 3);
  ASSERT_EQ(active()->Tag, 3);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuWindow_NextWindow")));
  QCoreApplication::processEvents();
  EXPECT_EQ(active()->Tag, 1);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuWindow_PrevWindow")));
  QCoreApplication::processEvents();
  EXPECT_EQ(active()->Tag, 3);
  // Closed slots are passed over, also after the highest open one.
  G().DocumentSlots[1].Free = -1;
  EXPECT_EQ(NeighbourSlot(1, 1), 3);
  EXPECT_EQ(NeighbourSlot(3, 1), 1);
  EXPECT_EQ(NeighbourSlot(1, -1), 3);
  G().DocumentSlots[1].Free = 0;
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

QAction *menuItem(QObject *main, QObject *document, const char *name) {
  if (auto *a = document->findChild<QAction *>(QLatin1String(name))) return a;
  return main->findChild<QAction *>(QLatin1String(name));
}

TEST_F(ScribeMarkersTest, SetColoursOpensTheColoursWindowOnTheProgramsColourLines) {
  TextControl *t = startWith("some coloured words");
  ASSERT_TRUE(t);
  G().settings.set(457, 0x112233);
  G().settings.set(459, 0);
  long shownAltY = -1;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
    shownAltY = w.AltYForeColour;
    w.chkAltY_Strikethru->setChecked(true);
    w.lstColourOptions->setCurrentRow(1);
    w.cmdApply->click();
  });
  select(t, 0, 4);
  QAction *item = menuItem(main.get(), active(), "mnuFormat_ForeBackColours");
  ASSERT_TRUE(item);
  item->trigger();
  frmSetForegroundColour::setRunner({});
  EXPECT_EQ(shownAltY, 0x112233);
  EXPECT_EQ(t->foreColor(), colourListPair(1, false).fore);
  // What the window keeps goes into the program's lines.
  EXPECT_EQ(G().settings.number(459), 1);
  // The key opens it too; closed without a choice nothing changes.
  int shown = 0;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
    ++shown;
    w.cmdCancel->click();
  });
  t->setForeColor(0x00FF00);
  key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  frmSetForegroundColour::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(t->foreColor(), 0x00FF00);
}

TEST_F(ScribeMarkersTest, StoreInBufferFillsTheSharedBuffersAndAltF12ShowsThem) {
  blockBuffers() = BlockBufferState{};
  TextControl *t = startWith("first second third");
  ASSERT_TRUE(t);
  // An empty selection stores nothing and opens nothing.
  select(t, 0, 0);
  key(t, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(blockBuffers().next, 0);
  EXPECT_FALSE(frmBlockBuffs::loaded());
  // The first store shows the window beside the documents.
  select(t, 0, 5);
  key(t, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(blockBuffers().next, 1);
  frmBlockBuffs *w = frmBlockBuffs::loaded();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->cmdTextBox[0]->text(), QStringLiteral("first"));
  // While it is open a store goes into the next box.
  select(t, 6, 6);
  key(t, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->cmdTextBox[1]->text(), QStringLiteral("second"));
  EXPECT_EQ(blockBuffers().next, 2);
  w->close();
  delete w;
  ASSERT_FALSE(frmBlockBuffs::loaded());
  // Alt+F12 and View "&Block buffers" show the window with the stored texts.
  key(t, Qt::Key_F12, Qt::AltModifier);
  w = frmBlockBuffs::loaded();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->cmdTextBox[1]->text(), QStringLiteral("second"));
  delete w;
  QAction *item = menuItem(main.get(), active(), "mnuBlkBuff");
  ASSERT_TRUE(item);
  item->trigger();
  w = frmBlockBuffs::loaded();
  ASSERT_TRUE(w);
  // "Block &1" puts buffer 1 into the document at the caret.
  t->setSelStart(t->text().size());
  t->setSelLength(0);
  w->CopyBufferToDocument(1);
  EXPECT_TRUE(t->text().endsWith(QStringLiteral("first"))) << t->text().toStdString();
  delete w;
  blockBuffers() = BlockBufferState{};
}


TEST_F(ScribeMarkersTest, CtrlInsertListsTheTextsFieldsInTheSharedFieldList) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QStringLiteral("one two three"));
  t->setSelStart(4);
  t->setSelLength(0);
  const int id = t->fieldInsert(QStringLiteral("F"));
  ASSERT_GT(id, 0);
  t->setFieldCurrent(id);
  t->setFieldData(QStringLiteral("data of F"));
  QList<ListedField> listed;
  int shown = 0;
  frmListFields::setRunner([&](frmListFields &w) {
    ++shown;
    w.BuildFieldList();  // what its first showing does
    listed = w.fields;
    w.cmdCancel_Click();
  });
  key(t, Qt::Key_Insert, Qt::ControlModifier);
  QAction *item = menuItem(main.get(), active(), "mnuView_ListAllFields");
  ASSERT_TRUE(item);
  item->trigger();
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].text, QStringLiteral("F"));
  EXPECT_EQ(listed[0].contents, QStringLiteral("data of F"));
  // Nothing keeps pointing at the text once the list is gone.
  EXPECT_FALSE(host->value(QStringLiteral("FieldTextTarget")).isValid());
  // Ctrl+Alt+F7 and View "Browse &anchors / targets" list only the anchors
  // and their targets; a note kept as rich text is listed by its words.
  t->setSelStart(0);
  t->setSelLength(0);
  const int anchor = t->fieldInsert(QStringLiteral("A"));
  t->setFieldCurrent(anchor);
  t->setFieldData(QStringLiteral("AX-7"));
  t->setSelStart(t->textLength());
  const int target = t->fieldInsert(QStringLiteral("T"));
  t->setFieldCurrent(target);
  t->setFieldData(QStringLiteral("TX-7"));
  t->setFieldCurrent(id);
  t->setFieldData(QStringLiteral("{\\rtf1\\ansi {\\b rich} note}"));
  prompts().clear();
  key(t, Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, 3);
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].contents, QStringLiteral("AX-7"));
  EXPECT_EQ(listed[1].contents, QStringLiteral("TX-7"));
  QAction *browse = menuItem(main.get(), active(), "mnuInsert_BrowseEndnote");
  ASSERT_TRUE(browse);
  browse->trigger();
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(listed.size(), 2);
  // The mode is for that opening only: Ctrl+Insert lists all three again.
  key(t, Qt::Key_Insert, Qt::ControlModifier);
  frmListFields::setRunner({});
  EXPECT_EQ(shown, 5);
  ASSERT_EQ(listed.size(), 3);
  bool note = false;
  for (const ListedField &f : listed) note = note || f.contents == QStringLiteral("rich note");
  EXPECT_TRUE(note);
}


TEST_F(ScribeMarkersTest, CreateAndEditFieldGoThroughTheSharedFieldEditor) {
  TextControl *t = startWith("see word here");
  ASSERT_TRUE(t);
  // Shift+Alt+F1 over "word": the editor proposes the word; a hyperlink made.
  QString proposed;
  frmViewEditField::setRunner([&](frmViewEditField &w) {
    proposed = w.txtFieldLabel->text();
    w.optHyperlink->setChecked(true);
    w.txtFieldURL->setText(QStringLiteral("https://example.org/"));
    w.mnuNewField_Click();
  });
  select(t, 4, 4);
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(proposed, QStringLiteral("word"));
  const int id = t->fieldNext(0);
  ASSERT_GT(id, 0);
  t->setFieldCurrent(id);
  EXPECT_EQ(t->fieldText(), QStringLiteral("word"));
  EXPECT_EQ(t->fieldType(), 1);
  EXPECT_EQ(t->fieldTypeData(), QStringLiteral("https://example.org/"));
  EXPECT_EQ(t->text(), QStringLiteral("see word here"));
  // A text field from View "Create field", its label changed in the editor.
  frmViewEditField::setRunner([](frmViewEditField &w) {
    w.optTextField->setChecked(true);
    w.txtFieldLabel->setText(QStringLiteral("here!"));
    w.mnuNewField_Click();
  });
  select(t, 9, 4);
  QAction *item = menuItem(main.get(), active(), "mnuView_InsertField");
  ASSERT_TRUE(item);
  item->trigger();
  const int second = t->fieldNext(id);
  ASSERT_GT(second, 0);
  t->setFieldCurrent(second);
  EXPECT_EQ(t->fieldText(), QStringLiteral("here!"));
  EXPECT_EQ(t->fieldType(), 0);
  // The label the editor handed back is marked whole, also past the
  // length of the selection it replaced.
  const int last = t->fieldStart() - 1 + int(QStringLiteral("here!").size()) - 1;
  t->setSelStart(last);
  t->setSelLength(1);
  EXPECT_EQ(t->selText(), QStringLiteral("!"));
  EXPECT_EQ(t->fontUnderline(), 1);
  // Shift+Alt+F2 inside the link: the editor shows it and writes it back.
  QString shownLink;
  frmViewEditField::setRunner([&](frmViewEditField &w) {
    shownLink = w.txtFieldURL->text();
    w.txtFieldLabel->setText(QStringLiteral("term"));
    w.mnuWriteBack_Click();
  });
  t->setFieldCurrent(id);
  t->setSelStart(t->fieldStart());
  t->setSelLength(0);
  key(t, Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(shownLink, QStringLiteral("https://example.org/"));
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("see term "))) << t->text().toStdString();
  // Cancelled: nothing is made.
  frmViewEditField::setRunner([](frmViewEditField &w) { w.close(); });
  const QString before = t->text();
  select(t, 0, 3);
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  frmViewEditField::setRunner({});
  EXPECT_EQ(t->text(), before);
  EXPECT_FALSE(host->value(QStringLiteral("FieldTextTarget")).isValid());
}

// One Ctrl+Z takes a new field back whole, with the selection it replaced
// as it was; the typing before it stays for the next.
TEST_F(ScribeMarkersTest, OneUndoTakesANewFieldBackWithTheTextItReplaced) {
  TextControl *t = startWith("abc def");
  ASSERT_TRUE(t);
  t->setSelStart(7);
  QTest::keyClicks(t->editor(), QStringLiteral(" typed"));
  for (const bool link : {false, true}) {
    frmViewEditField::setRunner([link](frmViewEditField &w) {
      (link ? w.optHyperlink : w.optTextField)->setChecked(true);
      w.txtFieldLabel->setText(QStringLiteral("Größe"));
      w.mnuNewField_Click();
    });
    select(t, 4, 3);
    key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
    frmViewEditField::setRunner({});
    ASSERT_GT(t->fieldNext(0), 0);
    EXPECT_EQ(t->text(), QStringLiteral("abc Größe typed"));
    QAction *undo = menuItem(main.get(), active(), "mnuUndo");
    ASSERT_TRUE(undo);
    undo->trigger();
    EXPECT_EQ(t->text(), QStringLiteral("abc def typed"));
    EXPECT_EQ(t->fieldNext(0), 0);
  }
}

// The label the editor hands back has no blanks, tabs or line ends at its
// ends; those the selection had stay in the text around the new field.
TEST_F(ScribeMarkersTest, AFieldOverASelectionKeepsTheBlanksAndTabsAtItsEndsInTheText) {
  struct Case {
    int start, length;
    const char *label;  // what the editor is offered; "" for none: the last label then
  };
  // In "Größe кот<Tab>end ":
  const Case cases[] = {
      {6, 4, "кот"},   // a tab after the word
      {10, 4, "end"},  // a blank after it, at the text's end
      {5, 5, "кот"},   // a blank before, a tab after
      {5, 1, ""},      // a blank only: the field goes in before it
  };
  TextControl *t = startWith("Größe кот\tend ");
  ASSERT_TRUE(t);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.start);
    t->setText(QStringLiteral("Größe кот\tend "));
    ASSERT_EQ(t->fieldNext(0), 0);
    QString proposed;
    const QString label = QString::fromUtf8(c.label);
    frmViewEditField::setRunner([&](frmViewEditField &w) {
      proposed = w.txtFieldLabel->text();
      w.optTextField->setChecked(true);
      if (label.isEmpty()) w.txtFieldLabel->setText(QStringLiteral("new"));
      w.mnuNewField_Click();
    });
    select(t, c.start, c.length);
    key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
    frmViewEditField::setRunner({});
    // Without a selection the editor offers the label made last.
    EXPECT_EQ(proposed, label.isEmpty() ? QStringLiteral("кот") : label);
    const QString shown = label.isEmpty() ? QStringLiteral("new") : label;
    QString expected = QStringLiteral("Größe кот\tend ");
    if (label.isEmpty()) expected.insert(c.start, shown);
    EXPECT_EQ(t->text(), expected);
    const int id = t->fieldNext(0);
    ASSERT_GT(id, 0);
    t->setFieldCurrent(id);
    EXPECT_EQ(t->fieldText(), shown);
  }
}

// The field's colours and underline cover the field and stop at its end,
// also when its label holds a character beyond the basic plane (one
// position in the text, two units in the label).
TEST_F(ScribeMarkersTest, TheFieldsLookEndsWithTheFieldAfterAnEmojiInItsLabel) {
  TextControl *t = startWith("a \xF0\x9F\x98\x80" "b cd");
  ASSERT_TRUE(t);
  frmViewEditField::setRunner([&](frmViewEditField &w) {
    w.optTextField->setChecked(true);
    w.mnuNewField_Click();
  });
  select(t, 2, 2);
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  frmViewEditField::setRunner({});
  ASSERT_EQ(t->text(), QStringLiteral("a \U0001F600b cd"));
  const int id = t->fieldNext(0);
  ASSERT_GT(id, 0);
  t->setFieldCurrent(id);
  EXPECT_EQ(t->fieldText(), QStringLiteral("\U0001F600b"));
  for (int at = 0; at < 6; ++at) {
    SCOPED_TRACE(at);
    t->setSelStart(at);
    t->setSelLength(1);
    EXPECT_EQ(t->fontUnderline() == 1, at == 2 || at == 3);
  }
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeMarkersTest, WithoutATextTheBufferCommandsOpenNothing) {
  blockBuffers() = BlockBufferState{};
  start();
  ASSERT_FALSE(active());
  QTest::keyClick(main.get(), Qt::Key_F12, Qt::AltModifier);
  EXPECT_FALSE(frmBlockBuffs::loaded());
  QAction *item = main->findChild<QAction *>(QStringLiteral("mnuBlkBuff"));
  ASSERT_TRUE(item);
  item->trigger();
  EXPECT_FALSE(frmBlockBuffs::loaded());
  if (frmBlockBuffs *w = frmBlockBuffs::loaded()) delete w;
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeMarkersTest, ATextFieldKeepsTheEditorsRichTextAndAnEditMarksTheTextOnlyWhenAccepted) {
  TextControl *t = startWith("a note here");
  ASSERT_TRUE(t);
  // Shift+Alt+F1 over "note": a text field whose entry holds bold text.
  frmViewEditField::setRunner([](frmViewEditField &w) {
    w.optTextField->setChecked(true);
    w.txtFieldEntry->setText(QStringLiteral("bold words"));
    w.txtFieldEntry->setSelStart(0);
    w.txtFieldEntry->setSelLength(4);
    w.txtFieldEntry->setFontBold(1);
    w.mnuNewField_Click();
  });
  select(t, 2, 4);
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  const int id = t->fieldNext(0);
  ASSERT_GT(id, 0);
  t->setFieldCurrent(id);
  EXPECT_EQ(t->fieldType(), 0);
  const QString data = t->fieldData();
  EXPECT_TRUE(data.startsWith(QStringLiteral("{\\rtf"))) << data.toStdString();
  EXPECT_TRUE(data.contains(QStringLiteral("\\b"))) << data.toStdString();
  // Shift+Alt+F2 inside it: the editor shows the words, not the codes;
  // closed without writing back, the text is not marked altered.
  DocumentSlot *slot = SlotOf(active());
  ASSERT_TRUE(slot);
  slot->Altered = 0;
  QString shown;
  bool boldShown = false;
  frmViewEditField::setRunner([&](frmViewEditField &w) {
    shown = w.txtFieldEntry->text();
    w.txtFieldEntry->setSelStart(0);
    w.txtFieldEntry->setSelLength(1);
    boldShown = w.txtFieldEntry->fontBold() == 1;
    w.close();
  });
  t->setSelStart(t->fieldStart());
  t->setSelLength(0);
  key(t, Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown, QStringLiteral("bold words"));
  EXPECT_TRUE(boldShown);
  EXPECT_EQ(slot->Altered, 0);
  // Written back, the note stays rich text and the text is altered.
  frmViewEditField::setRunner([](frmViewEditField &w) {
    w.txtFieldEntry->setSelStart(w.txtFieldEntry->textLength());
    w.txtFieldEntry->setSelText(QStringLiteral(" more"));
    w.mnuWriteBack_Click();
  });
  t->setFieldCurrent(t->fieldNext(0));
  t->setSelStart(t->fieldStart());
  t->setSelLength(0);
  key(t, Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier);
  frmViewEditField::setRunner({});
  EXPECT_EQ(slot->Altered, -1);
  const int written = t->fieldNext(0);
  ASSERT_GT(written, 0);
  t->setFieldCurrent(written);
  EXPECT_TRUE(t->fieldData().startsWith(QStringLiteral("{\\rtf")));
  EXPECT_TRUE(t->fieldData().contains(QStringLiteral("more")));
  EXPECT_FALSE(host->value(QStringLiteral("FieldDataRich")).toInt() == 1);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeMarkersTest, CtrlShiftOneSetsTheBackgroundGroupsColoursByTheButtonPressed) {
  TextControl *t = startWith("page words here");
  ASSERT_TRUE(t);
  G().settings.set(271, 0x0000C0);  // the group's text colour
  G().settings.set(272, 0xE0FFFF);  // the group's background
  // The button pressed and the target option the window is closed with.
  struct Case {
    const char *name;
    int target;    // 0 both colours, 1 only foreground, 2 only background
    int answer;    // to "Apply background colour to entire text?" (0: not asked)
    long fore;     // the selection's text colour afterwards
    long back;     // its text background afterwards
    bool page;     // the page took the background
  };
  const long before = 0x123456, beforeBack = 0x654321;
  const Case cases[] = {
      {"cmdApplyCustomValues", 0, mb::No, before, 0xE0FFFF, false},     // mode 2, to the selection
      {"cmdApplyCustomValues", 0, mb::Yes, before, beforeBack, true},   // mode 2, the whole page
      {"cmdApplyCustomValues", 0, mb::Cancel, before, beforeBack, false},
      {"cmdSetBothValues", 0, mb::No, 0x0000C0, 0xE0FFFF, false},       // mode 3
      {"cmdSetBothValues", 2, mb::No, before, 0xE0FFFF, false},         // mode 3, only background
      {"cmdApplyForegroundValue", 1, 0, 0x0000C0, beforeBack, false},   // mode 4
      {"cmdApplyForegroundValue", 2, 0, before, beforeBack, false},     // mode 4, only background
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " target " + std::to_string(c.target) + " answer " + std::to_string(c.answer));
    select(t, 5, 5);
    t->setForeColor(before);
    t->setTextBkColor(beforeBack);
    QPalette reset = t->editor()->palette();
    reset.setColor(QPalette::Base, Qt::white);
    t->editor()->setPalette(reset);
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
      w.Option1[c.target]->setChecked(true);
      w.findChild<QPushButton *>(QLatin1String(c.name))->click();
    });
    prompts().clear();
    if (c.answer != 0) prompts().queueAnswer(c.answer);
    key(t, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    frmSetForegroundColour::setRunner({});
    EXPECT_EQ(prompts().messages.size(), c.answer != 0 ? 1u : 0u);
    if (c.answer != 0 && !prompts().messages.isEmpty()) {
      EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("Apply background colour to entire text?")));
    }
    select(t, 5, 5);
    EXPECT_EQ(t->foreColor(), c.fore);
    EXPECT_EQ(t->textBkColor(), c.back);
    EXPECT_EQ(t->editor()->palette().color(QPalette::Base) == colourFromValue(0xE0FFFF), c.page);
  }
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeMarkersTest, AltDOpensTheFormattingMacroOnTheProgramsLinesAndRunsItOnTheWholeText) {
  TextControl *t = startWith("first para here\nsecond para");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  s.set(344, 0);
  s.set(311, 1);    // indent paragraph
  s.set(360, 1);    // hanging first line
  s.set(361, 720);  // tab value
  s.set(313, 1);    // set tabs
  s.set(312, 1);    // justify
  s.set(316, 1);    // alter spacing
  s.set(698, QStringLiteral("One and a half"));
  s.set(877, 4);    // 200 twips before
  s.set(878, 2);    // 100 twips after
  s.set(875, 1);    // black on white
  s.set(876, 1);    // the whole text without a selection
  s.set(663, 1);    // remove fields
  t->setSelStart(6);
  t->setSelLength(0);
  const int id = t->fieldInsert(QStringLiteral("FIELD"));
  ASSERT_GT(id, 0);
  t->setFieldCurrent(id);
  t->setSelStart(t->fieldStart() - 1);
  t->setSelLength(5);
  t->setForeColor(0x0000FF);
  t->setSelStart(0);
  t->setSelLength(0);
  QString caption;
  int selectedWhenShown = -1;
  bool indentShown = false, blackShown = false, wholeShown = false;
  frmFormattingMacro::setRunner([&](frmFormattingMacro &w) {
    caption = w.windowTitle();
    selectedWhenShown = t->selLength();
    indentShown = w.chkIndent->isChecked();
    blackShown = w.chkBlackOnWhite && w.chkBlackOnWhite->isChecked();
    wholeShown = w.chkSelectWholeText && w.chkSelectWholeText->isChecked();
    EXPECT_EQ(w.lblLineSpacing->text(), QStringLiteral("One and a half"));
    EXPECT_EQ(w.lblTabValue->text(), QStringLiteral("720"));
    // The Alt+D choices and the two spacing values under their captions.
    QStringList captions;
    for (const QLabel *l : w.findChildren<QLabel *>()) captions << l->text();
    for (const char *c : {"Use <Alt-D> to activate one of the following:", "Before", "After"})
      EXPECT_TRUE(captions.contains(QLatin1String(c))) << c;
    // "&Line spacing" closed without a choice keeps the stored spacing.
    int indentShown = 0;
    frmIndent::setRunner([&](frmIndent &indent) {
      ++indentShown;
      indent.cmdCancel->click();
    });
    w.cmdLineSpacing->click();
    frmIndent::setRunner({});
    EXPECT_EQ(indentShown, 1);
    EXPECT_EQ(w.lblLineSpacing->text(), QStringLiteral("One and a half"));
    w.cmdProceed->click();
  });
  key(t, Qt::Key_D, Qt::AltModifier);
  frmFormattingMacro::setRunner({});
  EXPECT_EQ(caption, QStringLiteral("Macro hotkey:   < Alt-D >"));
  EXPECT_EQ(selectedWhenShown, t->textLength());  // the whole text, selected on opening
  EXPECT_TRUE(indentShown);
  EXPECT_TRUE(blackShown);
  EXPECT_TRUE(wholeShown);
  // Every step went to both paragraphs; the field went, its word stayed.
  EXPECT_EQ(t->fieldNext(0), 0);
  EXPECT_TRUE(t->text().contains(QStringLiteral("FIELD")));
  for (const int at : {0, int(t->text().indexOf(QStringLiteral("second")))}) {
    SCOPED_TRACE(at);
    t->setSelStart(at);
    t->setSelLength(0);
    EXPECT_EQ(t->indentL(), 720);
    EXPECT_EQ(t->indentFL(), -720);
    EXPECT_EQ(t->alignment(), int(TextControl::AlignJustify));
    EXPECT_EQ(t->lineSpacing(), 150);
    EXPECT_EQ(t->indentT(), 200);
    EXPECT_EQ(t->indentB(), 100);
    ASSERT_EQ(t->tabPos().size(), 14);
    EXPECT_EQ(t->tabPos().back(), 14 * 720);
  }
  t->setSelStart(int(t->text().indexOf(QStringLiteral("FIELD"))));
  t->setSelLength(5);
  EXPECT_EQ(t->foreColor(), 0);
  EXPECT_EQ(t->fontUnderline(), 0);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // An Alt+D choice clicked in the window is the key's at once; Cancel
  // applies nothing.
  const QString before = t->text();
  frmFormattingMacro::setRunner([](frmFormattingMacro &w) {
    w.optAltD[4]->click();
    w.cmdCancel->click();
  });
  t->setSelStart(0);
  key(t, Qt::Key_D, Qt::AltModifier);
  frmFormattingMacro::setRunner({});
  EXPECT_EQ(s.number(344), 4);
  EXPECT_EQ(t->text(), before);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST_F(ScribeMarkersTest, ARichFieldNoteReadsBackAsItWasAfterSaveAndLoad) {
  const QString file = writeFile(QStringLiteral("n.rtf"), "{\\rtf1\\ansi a note here\\par}");
  start(file);
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  // Shift+Alt+F1 over "note": a note of two paragraphs, bold words and
  // the characters RTF escapes.
  frmViewEditField::setRunner([](frmViewEditField &w) {
    w.optTextField->setChecked(true);
    w.txtFieldEntry->setText(QStringLiteral("bold words {x} \\y"));
    w.txtFieldEntry->setSelStart(w.txtFieldEntry->textLength());
    w.txtFieldEntry->setSelText(QStringLiteral("\nsecond line"));
    w.txtFieldEntry->setSelStart(0);
    w.txtFieldEntry->setSelLength(4);
    w.txtFieldEntry->setFontBold(1);
    w.mnuNewField_Click();
  });
  select(t, 2, 4);
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  t->setFieldCurrent(t->fieldNext(0));
  const QString data = t->fieldData();
  ASSERT_TRUE(data.startsWith(QStringLiteral("{\\rtf")));
  // File "Save", close, load again: the note is the same to the character.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  active()->subWindow()->close();
  LoadTextFiles(file);
  ASSERT_TRUE(active());
  TextControl *back = active()->TXTextControl1;
  const int id = back->fieldNext(0);
  ASSERT_GT(id, 0);
  back->setFieldCurrent(id);
  EXPECT_EQ(back->fieldType(), 0);
  EXPECT_EQ(back->fieldData(), data);
  // Shift+Alt+F2 shows it as written: both lines, the first word bold.
  QString shown;
  bool boldShown = false;
  frmViewEditField::setRunner([&](frmViewEditField &w) {
    shown = w.txtFieldEntry->text();
    w.txtFieldEntry->setSelStart(0);
    w.txtFieldEntry->setSelLength(1);
    boldShown = w.txtFieldEntry->fontBold() == 1;
    w.close();
  });
  back->setSelStart(back->fieldStart());
  back->setSelLength(0);
  key(back, Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier);
  frmViewEditField::setRunner({});
  EXPECT_TRUE(shown.startsWith(QStringLiteral("bold words {x} \\y"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("second line"))) << shown.toStdString();
  EXPECT_EQ(shown.size(), QStringLiteral("bold words {x} \\y").size() + 1 + QStringLiteral("second line").size());
  EXPECT_TRUE(boldShown);
}

TEST_F(ScribeMarkersTest, OneCtrlZTakesTheWholeFormattingMacroBack) {
  TextControl *t = startWith("first para here\nsecond para");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  s.set(344, 0);
  for (const int line : {311, 360, 313, 312, 316, 875, 876, 663, 428}) s.set(line, 1);
  s.set(361, 720);
  s.set(698, QStringLiteral("Double line spacing"));
  s.set(314, QStringLiteral("Courier"));
  s.set(315, 14);
  t->setSelStart(6);
  const int id = t->fieldInsert(QStringLiteral("FIELD"));
  ASSERT_GT(id, 0);
  t->setFieldCurrent(id);
  t->setFieldData(QStringLiteral("AX-1"));
  t->setSelStart(0);
  t->setSelLength(0);
  const QString before = t->text();
  const QByteArray richBefore = t->rtfSelText();
  frmFormattingMacro::setRunner([](frmFormattingMacro &w) { w.cmdProceed->click(); });
  key(t, Qt::Key_D, Qt::AltModifier);
  frmFormattingMacro::setRunner({});
  // The words all stay; the field went, its look with it.
  EXPECT_EQ(t->text(), before);
  EXPECT_EQ(t->fieldNext(0), 0);
  EXPECT_NE(t->rtfSelText(), richBefore);
  key(t, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(t->text(), before);
  const int restored = t->fieldNext(0);
  ASSERT_GT(restored, 0);
  t->setFieldCurrent(restored);
  EXPECT_EQ(t->fieldData(), QStringLiteral("AX-1"));
  t->setSelStart(0);
  t->setSelLength(0);
  EXPECT_EQ(t->rtfSelText(), richBefore);
}

TEST_F(ScribeMarkersTest, TheFormattingMacroKeepsItsClickedBoxesAndACancelledTabWindowChangesNoValue) {
  TextControl *t = startWith("first para");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  s.set(344, 0);
  s.set(875, 0);
  s.set(876, 0);
  // Clicked, then "&Cancel": the two boxes are the settings' at once.
  frmFormattingMacro::setRunner([](frmFormattingMacro &w) {
    w.chkBlackOnWhite->click();
    w.chkSelectWholeText->click();
    w.cmdCancel->click();
  });
  key(t, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(s.number(875), 1);
  EXPECT_EQ(s.number(876), 1);
  // "&Tabs" opens the tab window on the macro's value; closed without a
  // choice the value stays, and "E&xecute macro" writes every box.
  s.set(361, 300);
  for (const int line : {311, 312, 313, 316, 360}) s.set(line, 0);
  int opened = -1;
  QString afterTabs, applyCaption;
  bool exitEnabled = true;
  frmTabWidth::setRunner([&](frmTabWidth &w) {
    opened = w.txtTabWidth->text().toInt();
    // It only hands a width back: "Accept", and no exit without one.
    applyCaption = w.cmdApply->text();
    exitEnabled = w.cmdExit->isEnabled();
    w.reject();
  });
  frmFormattingMacro::setRunner([&](frmFormattingMacro &w) {
    for (QCheckBox *b : {w.chkIndent, w.chkSetTabs, w.chkJustify, w.chkHanging, w.chkLineSpacing}) b->click();
    w.cmdTabs->click();
    afterTabs = w.lblTabValue->text();
    w.cmdProceed->click();
  });
  key(t, Qt::Key_D, Qt::AltModifier);
  frmTabWidth::setRunner({});
  frmFormattingMacro::setRunner({});
  EXPECT_EQ(opened, 300);
  EXPECT_EQ(applyCaption, QStringLiteral("Accept"));
  EXPECT_FALSE(exitEnabled);
  EXPECT_EQ(Host::current().value(QStringLiteral("TabWidthPickMode")).toInt(), 0);
  EXPECT_EQ(afterTabs, QStringLiteral("300"));
  EXPECT_EQ(s.number(361), 300);
  for (const int line : {311, 312, 313, 316, 360}) EXPECT_EQ(s.number(line), 1) << line;
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The field editor's boxes type as the program's other tool panes: the
// note box drops every Tab (the listing types exactly one, its own key),
// straight quotes become curly while smart quotes are on.
TEST_F(ScribeMarkersTest, TheFieldEditorsBoxesDropTabsAndTypeSmartQuotes) {
  TextControl *t = startWith("see word here");
  ASSERT_TRUE(t);
  G().settings.set(49, 1);
  QString typed, typedAll;
  frmViewEditField::setRunner([&](frmViewEditField &w) {
    w.show();
    for (TextControl *box : {w.txtFieldEntry, w.txtAllFields}) {
      box->setText(QString());
      QTest::keyClick(box->editor(), Qt::Key_Tab);
      QTest::keyClicks(box->editor(), QStringLiteral("a \"b\""));
    }
    typed = w.txtFieldEntry->text();
    typedAll = w.txtAllFields->text();
    w.close();
  });
  select(t, 4, 4);
  key(t, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  frmViewEditField::setRunner({});
  const QString curly = QStringLiteral("a ") + QChar(0x201C) + QStringLiteral("b") + QChar(0x201D);
  EXPECT_EQ(typed, curly);
  EXPECT_EQ(typedAll, QLatin1Char('\t') + curly);
}

}  // namespace
}  // namespace vh::scribe
