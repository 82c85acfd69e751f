// The keyword and table-of-contents marker commands of the document window
// count the text as its positions do: a character beyond the basic plane
// (two units of a string) is one place, before the keyword or heading, in
// it, and in the markers themselves.  Driven through the program's own
// keys and menu items.

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/keywords_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/toc_chooser.h"
#include "word_processor/structure/table_of_contents_window.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

// One character, two units of a QString.
const QString kWide = QString::fromUtf8("\xF0\x9F\x98\x80");
const QString kSection = QStringLiteral("\u00a7");
// Another such character, for a marker.
const QString kPin = QString::fromUtf8("\xF0\x9F\x93\x8C");
constexpr int kFore = 0x0000FF, kBack = 0x00FF00;

class ScribeMarkerPositionsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmEnterToC::setRunner({});
    frmKeywordEntry::setRunner({});
    frmToC_Word::setRunner({});
    if (frmTableOfContents *w = frmTableOfContents::current()) delete w;
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QString &content) {
    start(writeFile(QStringLiteral("a.txt"), "x"));
    if (!active()) return nullptr;
    active()->TXTextControl1->setText(content);
    SlotOf(active())->Altered = 0;
    return active()->TXTextControl1;
  }
  void menu(const char *name) {
    QAction *a = main->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(t->editor(), k, m); }
  static void select(TextControl *t, int start, int length) {
    t->setSelStart(start);
    t->setSelLength(length);
  }
  // The positions [from, to) in the keyword text colour, their neighbours not.
  static void expectColouredExactly(TextControl *t, int from, int to, long colour) {
    for (int at = std::max(0, from - 1); at <= to && at < t->textLength(); ++at) {
      select(t, at, 1);
      if (at >= from && at < to) {
        EXPECT_EQ(t->foreColor(), colour) << at;
      } else {
        EXPECT_NE(t->foreColor(), colour) << at;
      }
    }
  }
  static void keywordSettings(const QString &begin, const QString &end) {
    G().settings.set(101, begin);
    G().settings.set(102, end);
    G().settings.set(706, kBack);
    G().settings.set(707, kFore);
  }
  // The ToC-marker window choosing a level (1-based row of the digits).
  static void chooseLevel(int level) {
    frmEnterToC::setRunner([level](frmEnterToC &d) {
      d.chkUseLetters->setChecked(false);
      d.lstLevel->setCurrentRow(level - 1);
      d.cmdOk->click();
    });
  }
};

// Structure "Enter keyword marker" and Alt+K, each with plain and wide
// markers, on a text with a wide character before the selection and one
// inside it.
TEST_F(ScribeMarkerPositionsTest, KeywordMarkersGoAroundTheSelectionAfterAndAroundWideCharacters) {
  struct Case {
    const char *entry;  // menu item, or "Alt+K"
    QString begin, end;
  };
  const QList<Case> cases = {
      {"mnuView_EnterKeyWord", QStringLiteral("[["), QStringLiteral("]]")},
      {"mnuView_EnterKeyWord", kWide + QStringLiteral("["), QStringLiteral("]") + kWide},
      {"Alt+K", QStringLiteral("[["), QStringLiteral("]]")},
      {"Alt+K", kWide + QStringLiteral("["), QStringLiteral("]") + kWide},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.begin.toStdString());
    TextControl *t = startWith(kWide + QStringLiteral(" a") + kWide + QStringLiteral("b tail"));
    ASSERT_TRUE(t);
    keywordSettings(c.begin, c.end);
    // "a", the wide character and "b": positions 2 to 5; Alt+K leaves the
    // selected trailing blank outside.
    const bool altK = QLatin1String(c.entry) == QLatin1String("Alt+K");
    select(t, 2, altK ? 4 : 3);
    if (altK) key(t, Qt::Key_K, Qt::AltModifier);
    else menu(c.entry);
    EXPECT_EQ(t->text(), kWide + QStringLiteral(" ") + c.begin + QStringLiteral("a") + kWide + QStringLiteral("b") + c.end +
                             QStringLiteral(" tail"));
    // Both markers and the keyword in the keyword colour, and the blank
    // Alt+K left outside, which was selected; nothing beside.
    const int b = 2, e = 2 + 2 + 3 + 2;
    expectColouredExactly(t, b, altK ? e + 1 : e, kFore);
    EXPECT_EQ(SlotOf(active())->Altered, -1);
    // One undo takes both markers back.
    t->undo();
    EXPECT_EQ(t->text(), kWide + QStringLiteral(" a") + kWide + QStringLiteral("b tail"));
    // With nothing selected the caret goes between the markers.
    t->setText(kWide + QStringLiteral("xy"));
    select(t, 2, 0);
    if (altK) key(t, Qt::Key_K, Qt::AltModifier);
    else menu(c.entry);
    EXPECT_EQ(t->text(), kWide + QStringLiteral("x") + c.begin + c.end + QStringLiteral("y"));
    EXPECT_EQ(t->selStart(), 4);
    EXPECT_EQ(t->selLength(), 0);
  }
}

// Ctrl+Alt+K after a wide character and a selection holding one.
TEST_F(ScribeMarkerPositionsTest, CtrlAltKPutsTheKeywordBehindASelectionWithWideCharacters) {
  TextControl *t = startWith(kWide + QStringLiteral(" a") + kWide + QStringLiteral("  tail"));
  ASSERT_TRUE(t);
  keywordSettings(QStringLiteral("{"), QStringLiteral("}"));
  frmKeywordEntry::setRunner([](frmKeywordEntry &e) {
    e.txtKeyword->setText(QStringLiteral("k") + kWide);
    e.cmdAccept->click();
  });
  select(t, 2, 4);  // "a", the wide character and the two blanks
  key(t, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), kWide + QStringLiteral(" a") + kWide + QStringLiteral("{k") + kWide + QStringLiteral("}  tail"));
  EXPECT_EQ(t->selStart(), 8);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
}

// Ctrl+6 on a heading after and holding wide characters, with the marker
// "§" and with a marker beyond the basic plane, which goes in whole.
TEST_F(ScribeMarkerPositionsTest, Ctrl6MarksTheHeadingAfterAndAroundWideCharacters) {
  for (const QString &marker : {kSection, kPin}) {
    SCOPED_TRACE(marker.toStdString());
    TextControl *t = startWith(kWide + QStringLiteral("\r\nH") + kWide + QStringLiteral("d tail"));
    ASSERT_TRUE(t);
    G().settings.set(line::TocMarker, marker);
    G().settings.set(line::UseTocMarker2, 0);
    G().settings.set(line::TocMarkerSize, 8);
    G().settings.set(line::TocWordMarkers, 0);
    chooseLevel(2);
    select(t, 3, 3);  // "H", the wide character, "d"
    key(t, Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(t->text(), kWide + QStringLiteral("\r\n") + marker + QStringLiteral("2H") + kWide + QStringLiteral("d") + marker +
                             QStringLiteral(" tail"));
    EXPECT_EQ(t->selStart(), 5);
    // Marker and digit, and the closing marker, in the marker's size; the
    // heading and the blank after it in their own.
    for (int at = 2; at <= 9; ++at) {
      select(t, at, 1);
      EXPECT_EQ(t->fontSize() == 8, at <= 4 || at == 8) << at;
    }
    EXPECT_EQ(SlotOf(active())->Altered, -1);
    // One undo takes both markers back.
    t->undo();
    EXPECT_EQ(t->text(), kWide + QStringLiteral("\r\nH") + kWide + QStringLiteral("d tail"));
  }
}

// Alt+0 in heading mode takes the marker and digit of the caret's
// paragraph, whatever wide characters stand before it and in it.
TEST_F(ScribeMarkerPositionsTest, Alt0RemovesTheMarkerOfTheCaretsParagraphAfterWideCharacters) {
  struct Case {
    QString marker, text;
    int caret;
    QString after;
    int caretAfter;
  };
  const QString s = kSection;
  const QList<Case> cases = {
      // Wide characters in the paragraph before and in the heading.
      {s, kWide + kWide + QStringLiteral("\r\n") + s + QStringLiteral("3H") + kWide + QStringLiteral("d"), 7,
       kWide + kWide + QStringLiteral("\r\nH") + kWide + QStringLiteral("d"), 5},
      // "10": the marker and the 1 go, the 0 stays.
      {s, kWide + QStringLiteral("\r\n") + s + QStringLiteral("10x"), 5, kWide + QStringLiteral("\r\n0x"), 3},
      // A paragraph without the marker: nothing.
      {s, kWide + QStringLiteral("\r\n") + kWide + QStringLiteral("3x"), 4, kWide + QStringLiteral("\r\n") + kWide + QStringLiteral("3x"), 4},
      // A wide marker is one character.
      {kPin, QStringLiteral("a\r\n") + kPin + QStringLiteral("2") + kWide + QStringLiteral("b"), 6,
       QStringLiteral("a\r\n") + kWide + QStringLiteral("b"), 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    TextControl *t = startWith(c.text);
    ASSERT_TRUE(t);
    G().settings.set(624, 1);
    G().settings.set(line::UseTocMarker2, 1);
    G().settings.set(line::SecondOutlineMarker, c.marker);
    select(t, c.caret, 0);
    key(t, Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(t->text(), c.after);
    EXPECT_EQ(t->selStart(), c.caretAfter);
    EXPECT_EQ(SlotOf(active())->Altered, c.after == c.text ? 0 : -1);
  }
}

// The main window's "next ToC marker" (no menu item or key names it): the caret right after the first
// character of each marker in turn, counted as the control counts.
TEST_F(ScribeMarkerPositionsTest, TheNextToCMarkerIsFoundAfterWideCharactersAndAtTheCaret) {
  for (const QString &marker : {kSection, kPin}) {
    SCOPED_TRACE(marker.toStdString());
    TextControl *t = startWith(marker + QStringLiteral("1A") + kWide + QStringLiteral("\r\n") + kWide + kWide +
                               QStringLiteral(" ") + marker + QStringLiteral("2B"));
    ASSERT_TRUE(t);
    G().settings.set(line::TocMarker, marker);
    G().settings.set(line::UseTocMarker2, 0);
    select(t, 0, 0);
    main->forward(QStringLiteral("mnuView_FindToC_Clack"));
    EXPECT_EQ(t->selStart(), 1);
    main->forward(QStringLiteral("mnuView_FindToC_Clack"));
    // The second marker stands at 4 + 2 + 3 = 9.
    EXPECT_EQ(t->selStart(), 10);
    select(t, 9, 1);
    EXPECT_EQ(t->selText(), marker);
    // No further one: the caret stays.
    select(t, 10, 0);
    main->forward(QStringLiteral("mnuView_FindToC_Clack"));
    EXPECT_EQ(t->selStart(), 10);
    EXPECT_EQ(SlotOf(active())->Altered, 0);
  }
}

// Shift+Alt+F12, the program's own table of contents: each entry's target
// and its Goto stand at its heading's marker, wide characters before it
// and in the headings before counted once.
TEST_F(ScribeMarkerPositionsTest, TheTableOfContentsTargetsAndGoesToTheMarkersAfterWideCharacters) {
  TextControl *t = startWith(kWide + kWide + QStringLiteral("\r\n") + kSection + QStringLiteral("1A") + kWide +
                             QStringLiteral("\r\nbody ") + kWide + QStringLiteral("\r\n") + kSection + QStringLiteral("2B"));
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarker, kSection);
  G().settings.set(line::UseTocMarker2, 0);
  G().settings.set(line::TocMarkerChoice, 1);
  // The markers stand at 4 and 18.
  const int first = 4, second = 18;
  select(t, first, 1);
  ASSERT_EQ(t->selText(), kSection);
  select(t, second, 1);
  ASSERT_EQ(t->selText(), kSection);
  select(t, 0, 0);
  frmToC_Word::setRunner([](frmToC_Word &c) { c.cmdScribeToC->click(); });
  key(t, Qt::Key_F12, Qt::AltModifier | Qt::ShiftModifier);
  frmTableOfContents *w = frmTableOfContents::current();
  ASSERT_TRUE(w);
  w->chkInsertBookmark->setChecked(true);
  w->findChild<QAction *>(QStringLiteral("mnuRemake"))->trigger();
  TextControl &pane = *w->TXTextControl1;
  ASSERT_GT(w->TableId, 0);
  ASSERT_EQ(pane.tableRows(w->TableId), 4);
  EXPECT_EQ(pane.tableCellText(w->TableId, 3, 1), QStringLiteral("A") + kWide);
  QList<int> at;
  for (int id = t->targetNext(0); id; id = t->targetNext(id)) at << t->targetPosition(id);
  EXPECT_EQ(at, (QList<int>{first, second}));
  // Goto: the caret just after the marker.
  pane.setSelStart(pane.tableCellStart(w->TableId, 4, 1) - 1);
  w->cmdGoto->click();
  EXPECT_EQ(t->selStart(), second + 1);
  pane.setSelStart(pane.tableCellStart(w->TableId, 3, 2) - 1);
  w->cmdGoto->click();
  EXPECT_EQ(t->selStart(), first + 1);
}

}  // namespace
}  // namespace vh::scribe
