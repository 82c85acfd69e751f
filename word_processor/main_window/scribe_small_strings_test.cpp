#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeSmallStringsTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmSmallStrings::setRunner({});
    frmSymbolTables::setRunner({});
    frmGetFileFromTree::setRunner({});
    ScribeTest::TearDown();
  }
  // A text "abc" with the caret after "a"; the list file in the settings.
  void startWithList(const QByteArray &list, const QString &name = QStringLiteral("strings.txt")) {
    start(writeFile(QStringLiteral("text.txt"), "abc"));
    G().settings.set(line::SmallStringsFile, writeFile(name, list));
    active()->TXTextControl1->setSelStart(1);
  }
  // Ctrl+9 from the program's Insert menu, the window driven by `run`.
  void openSmallStrings(std::function<void(frmSmallStrings &)> run) {
    bool shown = false;
    frmSmallStrings::setRunner([&](frmSmallStrings &w) {
      shown = true;
      run(w);
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSmallStrings")));
    EXPECT_TRUE(shown);
  }
  static void trigger(QWidget &w, const char *name) {
    QAction *a = w.findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  static void key(QWidget *target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QCoreApplication::sendEvent(target, &press);
  }
  void answerPickerWith(const QString &name) {
    frmGetFileFromTree::setRunner([this, name](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(name);
      p.Accept();
    });
  }
};

TEST_F(ScribeSmallStringsTest, TheEntryUnderTheCursorGoesIntoTheTextFromCtrl9) {
  startWithList("one\r\ntwo words\r\nthree\r\n");
  openSmallStrings([&](frmSmallStrings &w) {
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("one"), QStringLiteral("two words"), QStringLiteral("three")}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("strings.txt   [ 3 items ]"));
    w.iGrid1->setCurRow(2);
    trigger(w, "mnuCopyToDictionary");  // F12
  });
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("atwo wordsbc"));
  EXPECT_EQ(G().settings.number(line::SmallStringsRow), 2);
}

TEST_F(ScribeSmallStringsTest, EnterInTheGridInsertsAndExitInsertsNothing) {
  startWithList("alpha\r\nbeta\r\n");
  openSmallStrings([&](frmSmallStrings &w) {
    w.iGrid1->setCurRow(1);
    key(w.iGrid1->view(), Qt::Key_Return);
  });
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("aalphabc"));
  openSmallStrings([&](frmSmallStrings &w) { trigger(w, "mnuExit"); });
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("aalphabc"));
}

TEST_F(ScribeSmallStringsTest, ReadingSplitsAtLineEndsAndKeepsEmptyLinesAndAnUnendedLast) {
  struct Case {
    QByteArray file;
    QStringList entries;
  };
  const Case cases[] = {
      {"a\r\n\r\nb\r\n", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
      {"a\r\nlast", {QStringLiteral("a"), QStringLiteral("last")}},
      {"", {}},
  };
  startWithList("");
  for (const Case &c : cases) {
    G().settings.set(line::SmallStringsFile, writeFile(QStringLiteral("case.txt"), c.file));
    openSmallStrings([&](frmSmallStrings &w) {
      EXPECT_EQ(w.entries(), c.entries) << c.file.constData();
      trigger(w, "mnuExit");
    });
  }
}

TEST_F(ScribeSmallStringsTest, AListSavedAsRichTextReadsBackRowForRow) {
  startWithList("x\r\n\r\ny z\r\n");
  answerPickerWith(QStringLiteral("saved.rtf"));
  openSmallStrings([&](frmSmallStrings &w) {
    trigger(w, "mnuSave");
    EXPECT_EQ(w.path(), path(QStringLiteral("saved.rtf")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("saved.rtf   [ 3 items ]"));
    trigger(w, "mnuExit");
  });
  EXPECT_EQ(G().settings.text(line::SmallStringsFile), path(QStringLiteral("saved.rtf")));
  openSmallStrings([&](frmSmallStrings &w) {
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("x"), QString(), QStringLiteral("y z")}));
    trigger(w, "mnuExit");
  });
}

// The close box asks about an altered list as "E&xit" does: Cancel keeps
// the window open, No closes it without inserting or writing anything.
TEST_F(ScribeSmallStringsTest, TheCloseBoxAsksAboutAnAlteredList) {
  const QByteArray list = "one\r\ntwo\r\n";
  startWithList(list);
  openSmallStrings([&](frmSmallStrings &w) {
    w.show();
    trigger(w, "mnuNewEntry");  // Ctrl+F8
    EXPECT_EQ(w.Altered, 1);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save this altered list?\r\n\r\n") + path(QStringLiteral("strings.txt")));
    EXPECT_TRUE(w.isVisible());
    prompts().queueAnswer(mb::No);
    EXPECT_TRUE(w.close());
  });
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("abc"));
  EXPECT_EQ(readFile(QStringLiteral("strings.txt")), list);
}

// An entry typed with a line break stays one entry: the break becomes a
// blank when the line is accepted, and the list reads back as it was.
TEST_F(ScribeSmallStringsTest, AnAcceptedLineBreakBecomesABlank) {
  startWithList("one\r\n");
  answerPickerWith(QStringLiteral("strings.txt"));
  openSmallStrings([&](frmSmallStrings &w) {
    w.iGrid1->setCurRow(1);
    w.TXTextControl1->setText(QStringLiteral("first\r\nsecond"));
    key(w.TXTextControl1->editor(), Qt::Key_L, Qt::ControlModifier);  // Ctrl+L in the edit box
    EXPECT_EQ(w.entries(), QStringList{QStringLiteral("first second")});
    prompts().queueAnswer(mb::Yes);  // save the altered list
    prompts().queueAnswer(mb::Yes);  // over strings.txt
    trigger(w, "mnuExit");
  });
  openSmallStrings([&](frmSmallStrings &w) {
    EXPECT_EQ(w.entries(), QStringList{QStringLiteral("first second")});
    trigger(w, "mnuExit");
  });
}

TEST_F(ScribeSmallStringsTest, MovingSwapsEntriesAndStopsAtTheEnds) {
  startWithList("a\r\nb\r\nc\r\n");
  openSmallStrings([&](frmSmallStrings &w) {
    w.iGrid1->setCurRow(1);
    trigger(w, "mnuMoveUp");  // F7 on row 1: nothing
    EXPECT_EQ(w.Altered, 0);
    trigger(w, "mnuMoveDown");  // Shift+F7
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(w.iGrid1->CurRow(), 2);
    w.iGrid1->setCurRow(3);
    w.Altered = 0;
    trigger(w, "mnuMoveDown");
    EXPECT_EQ(w.Altered, 0);
    trigger(w, "mnuDuplicate");  // Ctrl+Ins
    EXPECT_EQ(w.entries().last(), QStringLiteral("c"));
    EXPECT_EQ(w.iGrid1->CurRow(), 3);
    prompts().queueAnswer(mb::Yes);
    trigger(w, "mnuDelete");  // Shift+Del
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    prompts().queueAnswer(mb::No);
    trigger(w, "mnuExit");
  });
}

// "&Open file" (Ctrl+O) replaces the list: an empty line of the new file
// is an empty row, not the entry the old list had in that row.
TEST_F(ScribeSmallStringsTest, OpeningAnotherListReplacesEveryRow) {
  startWithList("first\r\nsecond\r\nthird\r\n");
  writeFile(QStringLiteral("other.txt"), "x\r\n\r\ny\r\n");
  answerPickerWith(QStringLiteral("other.txt"));
  openSmallStrings([&](frmSmallStrings &w) {
    trigger(w, "mnuOpen");
    EXPECT_EQ(w.path(), path(QStringLiteral("other.txt")));
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("x"), QString(), QStringLiteral("y")}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("other.txt   [ 3 items ]"));
    w.iGrid1->setCurRow(2);
    trigger(w, "mnuCopyToDictionary");
  });
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("abc"));
}

// A file that is no list (binary bytes under a rich-text name, a missing
// file): a message, an empty grid, and the file is left as it was.
TEST_F(ScribeSmallStringsTest, ABadOrMissingFileIsSaidAndLeftAlone) {
  QByteArray junk("{\\rtf1 ");
  for (int i = 0; i < 4000; ++i) junk += char((i * 37) & 0xFF);
  startWithList(junk, QStringLiteral("broken.rtf"));
  openSmallStrings([&](frmSmallStrings &w) { trigger(w, "mnuExit"); });
  EXPECT_EQ(readFile(QStringLiteral("broken.rtf")), junk);

  G().settings.set(line::SmallStringsFile, path(QStringLiteral("absent.rtf")));
  prompts().clear();
  openSmallStrings([&](frmSmallStrings &w) {
    EXPECT_EQ(w.iGrid1->RowCount(), 0);
    trigger(w, "mnuExit");
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("absent.rtf"))));
}

// A line break inside a paragraph of a rich-text list (\line) does not
// split the entry: it reads as a blank.
TEST_F(ScribeSmallStringsTest, ALineBreakInsideARichTextEntryReadsAsABlank) {
  startWithList("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 one\\line two\\par three\\par}", QStringLiteral("list.rtf"));
  openSmallStrings([&](frmSmallStrings &w) {
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("one two"), QStringLiteral("three")}));
    trigger(w, "mnuExit");
  });
}

// Ctrl+9 in the blitz-find box puts the entry into the box.
TEST_F(ScribeSmallStringsTest, Ctrl9InTheBlitzFindBoxFillsTheBox) {
  startWithList("needle\r\n");
  main->show();
  main->ShowToolBarRows(true);  // the tool bar with the box
  main->txtBlitzFind->setFocus();
  ASSERT_EQ(main->focusWidget(), main->txtBlitzFind);
  openSmallStrings([&](frmSmallStrings &w) {
    EXPECT_EQ(G().InsertCallerCode, 41);
    w.iGrid1->setCurRow(1);
    trigger(w, "mnuCopyToDictionary");
  });
  EXPECT_EQ(main->txtBlitzFind->text(), QStringLiteral("needle"));
  EXPECT_EQ(G().InsertCallerCode, 0);
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("abc"));
}

// The symbol tables' "Small strings option" opens the window for the box
// the symbol tables serve: the active text.
TEST_F(ScribeSmallStringsTest, TheSymbolTablesOpenTheSmallStrings) {
  startWithList("sigma\r\n");
  bool listed = false;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    listed = true;
    w.iGrid1->setCurRow(1);
    trigger(w, "mnuCopyToDictionary");
  });
  frmSymbolTables::setRunner([&](frmSymbolTables &d) { trigger(d, "mnuSmallStrings"); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FromSymbolTables")));
  EXPECT_TRUE(listed);
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("asigmabc"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeSmallStringsAsciiTest : public ScribeSmallStringsTest {
 protected:
  void TearDown() override {
    frmASCIIBox::setRunner({});
    ScribeSmallStringsTest::TearDown();
  }
};

// Shift+F6 in the edit box and its menu item: the chosen character in
// place of the box's selection, and no not-available box.
TEST_F(ScribeSmallStringsAsciiTest, TheCharacterTablePutsItsCharacterIntoTheEditBox) {
  startWithList("one\r\n");
  int tables = 0;
  frmASCIIBox::setRunner([&tables](frmASCIIBox &table) {
    ++tables;
    table.Grid1->setCurrentCell(3, 3);  // code 65
    table.pick();
  });
  prompts().clear();
  openSmallStrings([&](frmSmallStrings &w) {
    w.TXTextControl1->setText(QStringLiteral("xyz"));
    w.TXTextControl1->setSelStart(1);
    w.TXTextControl1->setSelLength(1);
    key(w.TXTextControl1->editor(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(w.TXTextControl1->text(), QStringLiteral("xAz"));
    trigger(w, "mnuAscii");
    EXPECT_EQ(w.TXTextControl1->text(), QStringLiteral("xAAz"));
    EXPECT_TRUE(prompts().messages.isEmpty());
    // The list counts as altered after a table: its question is answered No.
    prompts().queueAnswer(mb::No);
    trigger(w, "mnuExit");
  });
  EXPECT_EQ(tables, 2);
}

}  // namespace
}  // namespace vh::scribe
