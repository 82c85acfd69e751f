// The document commands of the View, Insert, Format, Structure and Misc
// menus as the user meets them: the captions the menus show, the clock of
// Main commands and the table at the caret handed to the text database
// window (Alt+Shift+F8).

#include <QAction>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/clock_window.h"
#include "word_processor/core/command_list.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/tables/text_database_window.h"

namespace vh::scribe {
namespace {

class ScribeDocumentMenusTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmTxtDb *w = frmTxtDb::instance()) {
      for (TableSlot &s : w->Slots) s.altered = 0;
      delete w;
    }
    frmShowTimer::setRunner({});
    frmMainCommands::setRunner({});
    ScribeTest::TearDown();
  }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  TextControl *startWithText() {
    start(writeFile(QStringLiteral("a.txt"), "x"));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  // A table of `rows` x `columns` at the start of the text, cell (r, c)
  // holding "r.c" unless `names` gives row 1; the caret in cell (2, 1).
  int tableAtCaret(TextControl *t, int rows, int columns, const QStringList &names = {}) {
    t->setSelStart(0);
    const int id = t->tableInsert(rows, columns);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c)
        t->setTableCellText(id, r, c,
                            r == 1 && c <= names.size() ? names[c - 1] : QStringLiteral("%1.%2").arg(r).arg(c));
    t->setSelStart(t->tableCellStart(id, rows > 1 ? 2 : 1, 1));
    t->setSelLength(0);
    return id;
  }
  void altShiftF8(TextControl *t) {
    QTest::keyClick(t->editor(), Qt::Key_F8, Qt::AltModifier | Qt::ShiftModifier);
  }
};

TEST_F(ScribeDocumentMenusTest, TheDocumentCommandsShowTheirOwnCaptions) {
  ASSERT_TRUE(startWithText());
  const QList<QPair<const char *, const char *>> captions = {
      {"mnuView_LeftMarginOffset", "Le&ft margin offset"},
      {"mnuView_PDF_Preview", "&PDF preview"},
      {"mnuView_HTML_Preview", "HTM&L preview    ( Alt-Shift-H )"},
      {"mnuAppearance", "Appearance    ( Shift-Alt-A )"},
      {"mnuInsert_TXHyperlink", "Manage h&yperlinks    ( Ctrl-Alt-F10 )"},
      {"mnuInsert_TXBookmarks", "Manage bookmar&ks    ( Ctrl-Alt-F11 )"},
      {"mnuInsert_Text", "&Text..."},
      {"mnuInsert_Break", "Insert brea&k"},
      {"mnuInsert_TextFrame", "Insert text &frame"},
      {"mnuInsert_Hyperlink", "Enter hyper&link into text    ( Ctrl-Alt-H )"},
      {"mnuInsert_ImagesObjects", "&Images and objects    ( Shift-Bksp )"},
      {"mnuInsert_FromSymbolTables", "&Unicode table"},
      {"mnuMoreSymbols", "More s&ymbols    ( Ctrl-Alt-Y )"},
      {"mnuMacro_TxtArr", "T&ext array   ( Alt-F5 )"},
      {"mnuSmallStrings", "&Small strings   ( Ctrl-9 )"},
      {"mnuInsert_WordList", "Ite&m to/from word list"},
      {"mnuInsert_FormattedString", "Mi&ni text files"},
      {"mnuInsert_QuickCopy", "T&opical notes  window    ( Ctrl-Bksp )"},
      {"mnuFormat_TableToTextDb", "Table to te&xt database    ( Alt-Shift-F8 )"},
      {"mnuMerge_Outline", "&Outline of text structure    ( Alt-F7 )"},
      {"mnuMerge_HeadingFont", "Fonts for &headings"},
      {"mnuStr_TotalWordList", "&Total word list"},
      {"mnuStructure_FirstLines", "Collect lines &from text    ( Alt-Shift-F3 )"},
      {"mnuMerge_CleanText", "Remove &markers / Collect comments"},
      {"mnuView_MarkSection", "Mark a bloc&k of text   ( Ctrl-Shift-6 )"},
      {"mnuMisc_CollectRefs", "Check refere&nces"},
      {"mnuMisc_ManageRefs", "Manage &references"},
      {"MenuTools_CalcOptions", "Calculation &options    ( Ctrl-Shift-5 )"},
  };
  for (const auto &[name, caption] : captions) {
    QAction *a = main->action(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    EXPECT_EQ(a->text(), QString::fromLatin1(caption)) << name;
  }
  // The menu keys stay with their items.
  EXPECT_EQ(main->action(QStringLiteral("mnuInsert_WordList"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  EXPECT_EQ(main->action(QStringLiteral("mnuMisc_CollectRefs"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F3")));
}

// Main commands' "Timer" (8.8) shows the clock and gives the text the
// focus back, as every other row runs its command.
TEST_F(ScribeDocumentMenusTest, TheTimerOfMainCommandsShowsTheClock) {
  ASSERT_TRUE(startWithText());
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  int clocks = 0;
  frmShowTimer::setRunner([&clocks](frmShowTimer &) { ++clocks; });
  bool chosen = false;
  frmMainCommands::setRunner([&chosen](frmMainCommands &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(2) == QLatin1String("8.8")) {
        w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
        chosen = true;
      }
    w.Proceed();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(clocks, 1);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available"))) << m.text.toStdString();
}

// Alt+Shift+F8 in a table: the text database window opens with that table
// as a new untitled one, row 1 naming the columns and kept as a row; the
// document is not changed.  While the window is open the command only says
// so.
TEST_F(ScribeDocumentMenusTest, TheTableAtTheCaretBecomesAnUntitledTextDatabase) {
  TextControl *t = startWithText();
  ASSERT_TRUE(t);
  tableAtCaret(t, 3, 2, {QStringLiteral("Word"), QString()});
  const QString before = t->text();
  prompts().clear();
  altShiftF8(t);
  frmTxtDb *w = frmTxtDb::instance();
  ASSERT_TRUE(w);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  Grid *g = w->grid();
  ASSERT_EQ(g->ColCount(), 2);
  ASSERT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->ColHeaderText(1), QStringLiteral("Word"));
  EXPECT_EQ(g->ColHeaderText(2), QStringLiteral("Col. 2")) << "an empty name";
  EXPECT_EQ(g->CellText(1, 1), QStringLiteral("Word"));
  EXPECT_EQ(g->CellText(2, 1), QStringLiteral("2.1"));
  EXPECT_EQ(g->CellText(3, 2), QStringLiteral("3.2"));
  EXPECT_TRUE(w->slot().path.isEmpty());
  EXPECT_EQ(w->slot().altered, 1);
  EXPECT_EQ(t->text(), before);

  prompts().clear();
  altShiftF8(t);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Text database must be unloaded before copying."));
  EXPECT_EQ(w->grid()->RowCount(), 3);
}

TEST_F(ScribeDocumentMenusTest, OutsideATableTheTextDatabaseIsNotOpened) {
  TextControl *t = startWithText();
  ASSERT_TRUE(t);
  prompts().clear();
  altShiftF8(t);
  EXPECT_FALSE(frmTxtDb::instance());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cursor not within a table or more than one cell is selected."));
}

// A table already open in the window keeps its tab: the handed table goes
// into the next free one.  A table wider than a text database keeps its
// first 24 columns, and the user is told.
TEST_F(ScribeDocumentMenusTest, AHandedTableTakesAFreeTabAndAWideOneIsCut) {
  TextControl *t = startWithText();
  ASSERT_TRUE(t);
  const int id = tableAtCaret(t, 2, 30);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_TextDb")));
  frmTxtDb *w = frmTxtDb::instance();
  ASSERT_TRUE(w);
  w->TabbedTextIntoSlot(QStringLiteral("kept\tone\r\n"));
  ASSERT_EQ(w->CurrentSlot, 1);
  prompts().clear();
  ASSERT_TRUE(w->TakeDocumentTable(*t, id));
  EXPECT_EQ(w->CurrentSlot, 2);
  EXPECT_EQ(w->TxtDbGrid[0]->CellText(1, 1), QStringLiteral("kept"));
  EXPECT_EQ(w->grid()->ColCount(), 24);
  EXPECT_EQ(w->grid()->CellText(2, 24), QStringLiteral("2.24"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("[ 30 ] columns"))) << prompts().messages[0].text.toStdString();
}

// Insert "Insert text &frame": the frame, with what is typed into it, is
// still there when the saved text is read again.
TEST_F(ScribeDocumentMenusTest, AnInsertedTextFrameIsKeptBySaving) {
  start(writeFile(QStringLiteral("framed.rtf"), "{\\rtf1\\ansi before\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_TextFrame")));
  EXPECT_EQ(t->textFrameCount(), 1);
  t->setSelText(QStringLiteral("inside"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  TextControl reread;
  ASSERT_TRUE(reread.load(path(QStringLiteral("framed.rtf")), 5));
  EXPECT_EQ(reread.textFrameCount(), 1);
  EXPECT_TRUE(reread.text().contains(QStringLiteral("inside")));
  EXPECT_TRUE(reread.text().contains(QStringLiteral("before")));
}

}  // namespace
}  // namespace vh::scribe
