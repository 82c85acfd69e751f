// Filling a cell from the options window, the macros and the accented
// letters, and the locate window, each reached from the program's own
// menu command or key.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include "database_editor/scratchpad_window.h"
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include "common/database_windows/grid_symbols.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/macros_window.h"
#include <QTableWidget>
#include "database_editor/cell_options.h"
#include "database_editor/locate_window.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

class CellHelpersTest : public VaultTest {
 protected:
  void TearDown() override {
    frmEdOptions::setRunner(nullptr);
    frmMacros::setRunner(nullptr);
    frmGridSymbols::setRunner(nullptr);
    frmLocate::setRunner(nullptr);
    VaultTest::TearDown();
  }
  // A table of two character fields (6 and 12 wide) and three records.
  TableWindow *people() {
    start();
    const QString p = path("Sample/People.dbf");
    EXPECT_TRUE(dbase::writeCharacterTable(p, {"NAME", "PLACE"}, {6, 12},
                                           {{"Ann", "Bern"}, {"Bob", "Chur"}, {"Cy", "Aarau"}}));
    return frame->OpenTable(p);
  }
  // The shown frame with the people table, its cell editor open on "Bern".
  QLineEdit *editorOnBern() {
    TableWindow *t = people();
    if (!t) return nullptr;
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get())) return nullptr;
    QTableView *view = t->grdDataGrid->view();
    moveTo(t, 0, 1);
    view->setFocus();
    view->edit(view->currentIndex());
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
  }
  static QStringList listed(QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
};

TEST_F(CellHelpersTest, TheOptionsWindowWritesTheEditedTextAndKeepsTheHistory) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  writeFile("Cuts.sho", "Zürich\r\nGenf\r\nBasel\r\n");
  frame->settings.set(line::ShortcutFile, path("Cuts.sho"));
  moveTo(t, 1, 1);
  const QString cuts = path("Cuts.sho");
  frmEdOptions::setRunner([cuts](frmEdOptions &w) {
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("Editing current cell  ( Short cut file: ") + QDir::toNativeSeparators(cuts) + " )");
    EXPECT_EQ(w.lblCurrCell->text(), QStringLiteral("Field :  PLACE    Length :   12"));
    EXPECT_EQ(w.txtCurrCell->text(), QStringLiteral("Chur"));
    EXPECT_EQ(listed(w.ShortCutList), (QStringList{"Zürich", "Genf", "Basel"}));
    EXPECT_EQ(w.ShortCutList->currentRow(), 0);
    w.cmdShortCutList->click();
    w.cmdOk->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  EXPECT_EQ(t->source()->text(1, 1), QStringLiteral("Zürich"));
  EXPECT_EQ(frame->EntryHistory, QStringLiteral("Zürich\r"));

  // Cancelling still adds the text to the history, which the next opening
  // lists sorted.
  frmEdOptions::setRunner([](frmEdOptions &w) {
    EXPECT_EQ(listed(w.UserHistory), QStringList{"Zürich"});
    w.txtCurrCell->setText(QStringLiteral("Arosa"));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  EXPECT_EQ(t->source()->text(1, 1), QStringLiteral("Zürich"));
  EXPECT_EQ(frame->EntryHistory, QStringLiteral("Arosa\rZürich\r"));
}

// A short-cut file an editor saved as UTF-16 lists its characters; one
// that is no list is refused at opening and never saved over afterwards.
TEST_F(CellHelpersTest, AShortCutFileInUnicodeIsListedAndOneThatIsNoListIsLeftAsItIs) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  QStringEncoder encoder(QStringConverter::Utf16LE);
  const QByteArray units = encoder(QString::fromUtf8("Zürich\r\nМосква\r\n"));
  writeFile("Wide.sho", QByteArray("\xff\xfe", 2) + units);
  frame->settings.set(line::ShortcutFile, path("Wide.sho"));
  frmEdOptions::setRunner([](frmEdOptions &w) {
    EXPECT_EQ(listed(w.ShortCutList), (QStringList{QString::fromUtf8("Zürich"), QString::fromUtf8("Москва")}));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  EXPECT_TRUE(messageTexts().isEmpty());

  const QByteArray picture("GIF89a\0\0\x01\x02", 10);
  writeFile("Picture.sho", picture);
  frame->settings.set(line::ShortcutFile, path("Picture.sho"));
  answers = {path("Picture.sho")};
  frmEdOptions::setRunner([](frmEdOptions &w) {
    EXPECT_EQ(w.ShortCutList->count(), 0);
    w.ShortCutList->addItem(QStringLiteral("typed"));
    w.cmdSaveShortCuts->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  ASSERT_EQ(messageTexts().size(), 2);
  EXPECT_TRUE(messageTexts()[0].startsWith("This file cannot be read as a short-cut file:")) << messageTexts()[0].toStdString();
  EXPECT_EQ(readFile("Picture.sho"), picture);
}

TEST_F(CellHelpersTest, AnEntryLongerThanTheFieldIsRefusedAndTheWindowStays) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  bool stillOpen = false;
  frmEdOptions::setRunner([&](frmEdOptions &w) {
    w.txtCurrCell->setText(QStringLiteral("Annabelle"));
    w.cmdOk->click();
    stillOpen = !w.accepted;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  EXPECT_TRUE(stillOpen);
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_EQ(messageTexts().front(),
            QStringLiteral("The current entry is too long ! \r\n\r\nMax. field length  :   6\r\n\r\nCurr. field length :   9"));
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("Ann"));
}

TEST_F(CellHelpersTest, TheHistoryHoldsEachTextOnceAndAtMostTwentyFour) {
  QStringList entries;
  for (int i = 0; i < 30; ++i) addToHistory(entries, QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')));
  EXPECT_EQ(entries.size(), 24);
  EXPECT_FALSE(addToHistory(entries, QStringLiteral("t00")));
  QStringList few = {"b"};
  EXPECT_FALSE(addToHistory(few, QStringLiteral("b")));
  EXPECT_TRUE(addToHistory(few, QStringLiteral("B")));
  EXPECT_TRUE(addToHistory(few, QString()));
  EXPECT_EQ(historyEntries(joinHistory(few)), few);
  EXPECT_EQ(historyEntries(QStringLiteral("a\r\rb\r")), (QStringList{"a", "", "b"}));
}

TEST_F(CellHelpersTest, ShortCutsAreSavedWholeOneALineAndASecondGetAddsTheirLines) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  writeFile("Cuts.sho", "one\r\ntwo\r\nthree\r\n");
  writeFile("Old.sho", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
  frame->settings.set(line::ShortcutFile, path("Cuts.sho"));
  answers = {path("Cuts.sho"), path("Old.sho")};
  frmEdOptions::setRunner([](frmEdOptions &w) {
    w.cmdGetShortCuts->click();  // the same file again: its lines twice
    EXPECT_EQ(w.ShortCutList->count(), 6);
    w.cmdSaveShortCuts->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  ASSERT_EQ(dialogs.size(), 2);
  EXPECT_EQ(dialogs[0].title, QStringLiteral("Get short text file"));
  EXPECT_EQ(dialogs[1].title, QStringLiteral("Save short cut file as"));
  EXPECT_EQ(dialogs[1].filters, (QStringList{"Short cut file (*.sho)", "All files (*)"}));
  EXPECT_EQ(readFile("Old.sho"), QByteArray("one\r\ntwo\r\nthree\r\none\r\ntwo\r\nthree\r\n"));
}

TEST_F(CellHelpersTest, AShortCutFileThatCannotBeWrittenIsNamedAndNothingIsWritten) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  writeFile("Cuts.sho", "one\r\n");
  writeFile("plain", "x");
  frame->settings.set(line::ShortcutFile, path("Cuts.sho"));
  answers = {path("plain/under.sho")};
  frmEdOptions::setRunner([](frmEdOptions &w) {
    w.cmdSaveShortCuts->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(readFile("plain"), QByteArray("x"));
}

TEST_F(CellHelpersTest, TheDateAndTimeGoAfterTheText) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  moveTo(t, 0, 1);
  QString withDate, with24;
  frmEdOptions::setRunner([&](frmEdOptions &w) {
    w.txtCurrCell->clear();
    w.lstDateFormat->setCurrentIndex(1);
    w.cmdDate->click();
    withDate = w.txtCurrCell->text();
    w.txtCurrCell->clear();
    w.lstTimeFormat->setCurrentIndex(1);
    w.cmdTime->click();
    with24 = w.txtCurrCell->text();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));
  EXPECT_EQ(withDate, QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
  ASSERT_EQ(with24.size(), 5);
  EXPECT_TRUE(with24[0].isDigit() && with24[1].isDigit() && with24[3].isDigit() && with24[4].isDigit());
}

TEST_F(CellHelpersTest, MacrosAreAppendedFromTheirKeysAndFromTheMacroWindow) {
  writeFile("Cell.mac", "-A\r\n-B\r\n");
  writeFile("VH_Vault.ini", settingsFile({{line::MacroFile, "Cell.mac"}}));
  start();
  const QString p = path("Sample/People.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {"NAME", "PLACE"}, {6, 12}, {{"Ann", "Bern"}, {"", "Chur"}}));
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  EXPECT_EQ(frame->macros[0], QStringLiteral("-A"));
  frame->macros[26] = QStringLiteral("!");  // the macro of "0"
  QTableView *view = t->grdDataGrid->view();
  moveTo(t, 0, 1);
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->source()->text(0, 1), QStringLiteral("Bern-A"));
  moveTo(t, 1, 0);
  QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->source()->text(1, 0), QStringLiteral("!"));
  // An empty macro adds nothing.
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->source()->text(1, 0), QStringLiteral("!"));

  // Ctrl+F7's window: a macro edited there and inserted into the field.
  moveTo(t, 1, 1);
  frmMacros::setRunner([&](frmMacros &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("File: ") + QDir::toNativeSeparators(path("Cell.mac")));
    EXPECT_EQ(w.cmdInsert->text(), QStringLiteral("&Insert into field"));
    ASSERT_EQ(w.lvMacros->topLevelItemCount(), 256);
    EXPECT_EQ(w.lvMacros->topLevelItem(1)->text(1), QStringLiteral("-B"));
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(2));
    w.txtMacro->setText(QStringLiteral("+C"));
    w.cmdPutIntoMacro->click();
    w.cmdInsert->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Macros"));
  EXPECT_EQ(t->source()->text(1, 1), QStringLiteral("Chur+C"));
  EXPECT_EQ(frame->macros[2], QStringLiteral("+C"));
  // Edits reach the disk only through "&Save to disk".
  EXPECT_EQ(readFile("Cell.mac"), QByteArray("-A\r\n-B\r\n"));
}

TEST_F(CellHelpersTest, TheMacroWindowSavesAllLinesWholeAndReadsAShortFileOverTheFirst) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  for (int i = 0; i < 256; ++i) frame->macros[i] = QStringLiteral("m%1").arg(i + 1);
  QByteArray ten;
  for (int i = 1; i <= 10; ++i) ten += "ten" + QByteArray::number(i) + "\r\n";
  writeFile("Ten.mac", ten);
  answers = {path("Saved.mac"), path("Ten.mac")};
  const QString tenPath = path("Ten.mac");
  frmMacros::setRunner([tenPath](frmMacros &w) {
    w.cmdSaveFile->click();
    w.cmdNewFile->click();
    EXPECT_EQ(w.lvMacros->topLevelItem(9)->text(1), QStringLiteral("ten10"));
    EXPECT_EQ(w.lvMacros->topLevelItem(10)->text(1), QStringLiteral("m11"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("File: ") + QDir::toNativeSeparators(tenPath));
    QTest::keyClick(w.lvMacros, Qt::Key_Escape);
  });
  ASSERT_TRUE(trigger("mnuEdit_Macros"));
  ASSERT_EQ(dialogs.size(), 2);
  EXPECT_EQ(dialogs[0].title, QStringLiteral("Save macro list to disk"));
  EXPECT_EQ(dialogs[1].title, QStringLiteral("Get macro list from disk"));
  const QByteArray saved = readFile("Saved.mac");
  EXPECT_EQ(saved.count("\r\n"), 256);
  EXPECT_TRUE(saved.startsWith("m1\r\nm2\r\n"));
  EXPECT_TRUE(saved.endsWith("m256\r\n"));
  // Escape in the list stores the list and inserts nothing.
  EXPECT_EQ(frame->macros[0], QStringLiteral("ten1"));
  EXPECT_EQ(frame->macros[255], QStringLiteral("m256"));
  EXPECT_EQ(frame->settings.text(line::MacroFile), path("Ten.mac"));
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("Ann"));
}

TEST_F(CellHelpersTest, AMacroWithALineBreakIsRefusedAndABinaryMacroFileChangesNothing) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  frame->macros[0] = QStringLiteral("keep");
  frame->settings.set(line::MacroFile, path("Cell.mac"));
  writeFile("Binary.mac", QByteArray("x\0y\r\n", 5));
  answers = {path("Binary.mac")};
  frmMacros::setRunner([](frmMacros &w) {
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(1));
    w.txtMacro->setText(QStringLiteral("two\nlines"));
    w.cmdPutIntoMacro->click();
    EXPECT_EQ(w.lvMacros->topLevelItem(1)->text(1), QString());
    w.cmdNewFile->click();
    EXPECT_EQ(w.lvMacros->topLevelItem(0)->text(1), QStringLiteral("keep"));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Macros"));
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].startsWith(QStringLiteral("A macro cannot hold a line break")));
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("This file cannot be read as a macro file:")));
  EXPECT_EQ(frame->settings.text(line::MacroFile), path("Cell.mac"));
}

TEST_F(CellHelpersTest, MacroFilesKeepAtMost256LinesAndReadBackAsWritten) {
  QByteArray many;
  for (int i = 1; i <= 300; ++i) many += "l" + QByteArray::number(i) + "\r\n";
  const QStringList read = macrosFromBytes(many, {});
  ASSERT_EQ(read.size(), 256);
  EXPECT_EQ(read.back(), QStringLiteral("l256"));
  // Invalid UTF-8 is Windows-1252.
  const QStringList ansi = macrosFromBytes(QByteArray("gr\xfc\xdf\r\n"), {});
  EXPECT_EQ(ansi[0], QStringLiteral("grüß"));
  EXPECT_EQ(macrosFromBytes(macroFileBytes(read), {}), read);
  EXPECT_EQ(macrosFromBytes(macroFileBytes(ansi), {}), ansi);
  // A file of more lines than the table would lose the others to a save.
  EXPECT_TRUE(macroFileLongerThanTable(many));
  EXPECT_FALSE(macroFileLongerThanTable(macroFileBytes(read)));
  EXPECT_FALSE(macroFileLongerThanTable(QByteArray()));
  QString reason;
  EXPECT_FALSE(writeMacroFile(path("Bad.mac"), {QStringLiteral("a\r\nb")}, &reason));
  EXPECT_FALSE(QFile::exists(path("Bad.mac")));
}

TEST_F(CellHelpersTest, CtrlThreeInsertsAnAccentedLetterAndItsListOpensWhereItWasLeft) {
  QLineEdit *editor = editorOnBern();
  ASSERT_TRUE(editor);
  editor->setCursorPosition(2);
  int openedAt = -1;
  frmGridSymbols::setRunner([&](frmGridSymbols &w) {
    openedAt = w.lstSymbols->currentRow();
    EXPECT_EQ(w.lstSymbols->count(), 69);
    w.lstSymbols->setCurrentRow(1);  // "ä"
    QTest::keyClick(w.lstSymbols, Qt::Key_Return);
  });
  QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(openedAt, 0);
  EXPECT_EQ(editor->text(), QStringLiteral("Beärn"));
  frmGridSymbols::setRunner([&](frmGridSymbols &w) {
    openedAt = w.lstSymbols->currentRow();
    QTest::keyClick(w.lstSymbols, Qt::Key_Escape);
  });
  editor->setSelection(0, 1);
  QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(openedAt, 0) << "a selection in the cell opens no list";
  editor->deselect();
  QTest::keyClick(editor, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(openedAt, 1);
  EXPECT_EQ(editor->text(), QStringLiteral("Beärn"));
}

// A macro key typed into the cell's editor is told to the table window
// once: the editor closes as the record is written, and the key it passes
// on to the grid is not a second press.
TEST_F(CellHelpersTest, AMacroKeyTypedIntoTheCellsEditorAppendsItsMacroOnce) {
  QLineEdit *editor = editorOnBern();
  ASSERT_TRUE(editor);
  TableWindow *t = frame->activeTable();
  frame->macros[2] = QStringLiteral("xyz");  // the macro of "C"
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->source()->text(0, 1), QStringLiteral("Bernxyz"));
}

// The list is a window of its own: while it is open the cell editor loses
// the focus, and the grid closes it, as the real modal run does, before
// the letter is chosen.
TEST_F(CellHelpersTest, CtrlThreePutsTheLetterInTheCellThoughTheListTookTheEditorsFocus) {
  QLineEdit *editor = editorOnBern();
  ASSERT_TRUE(editor);
  QTableView *view = frame->activeTable()->grdDataGrid->view();
  editor->setCursorPosition(2);
  const auto takeFocusAndPick = [](frmGridSymbols &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.lstSymbols->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.lstSymbols->setCurrentRow(1);  // "ä"
    QTest::keyClick(w.lstSymbols, Qt::Key_Return);
  };
  frmGridSymbols::setRunner(takeFocusAndPick);
  // The press alone: the editor it went to is gone when it returns, and a
  // release sent after it would reach freed memory.
  QTest::keyPress(editor, Qt::Key_3, Qt::ControlModifier);
  auto *after = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
  ASSERT_TRUE(after) << "the cell is open again";
  EXPECT_EQ(after->text(), QStringLiteral("Beärn"));
  // With no editor open the cell is opened and the letter goes first.
  QTest::keyClick(after, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(view->indexWidget(view->currentIndex()));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_3, Qt::ControlModifier);
  after = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
  ASSERT_TRUE(after) << "the cell is opened";
  EXPECT_EQ(after->text(), QStringLiteral("äBern"));
}

// "Insert s&ymbol into field" (Shift+F6) puts the character picked in the
// character table in place of the cell editor's selection.
TEST_F(CellHelpersTest, ShiftF6PutsTheCharacterTablesPickInPlaceOfTheSelection) {
  QLineEdit *editor = editorOnBern();
  ASSERT_TRUE(editor);
  editor->setSelection(1, 2);  // "er" of "Bern"
  frmASCIIBox::setRunner([&](frmASCIIBox &w) {
    w.Grid1->setCurrentCell(19, 1);  // code 32 + 190 + 1 = 223, "ß"
    w.cmdInsert->click();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuInsert_Symbol"));
  frmASCIIBox::setRunner({});
  EXPECT_EQ(editor->text(), QStringLiteral("B\u00DFn"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The character table is a window of its own: while it is open the cell
// editor loses the focus and the grid closes it, as the real modal run
// does.  Each pick still goes where the selection was, one after the
// other, and the rest of the cell's text stays.
TEST_F(CellHelpersTest, ShiftF6PutsThePicksInTheCellThoughTheTableTookTheEditorsFocus) {
  QLineEdit *editor = editorOnBern();
  ASSERT_TRUE(editor);
  TableWindow *t = frame->activeTable();
  QTableView *view = t->grdDataGrid->view();
  editor->setSelection(1, 2);  // "er" of "Bern"
  frmASCIIBox::setRunner([&](frmASCIIBox &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.Grid1->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.Grid1->setCurrentCell(19, 1);  // "ß"
    w.cmdInsert->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.Grid1->setCurrentCell(21, 6);  // code 32 + 210 + 6 = 248, "ø"
    QTest::keyClick(w.Grid1, Qt::Key_Return);
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuInsert_Symbol"));
  frmASCIIBox::setRunner({});
  auto *after = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
  ASSERT_TRUE(after) << "the cell is open again";
  EXPECT_EQ(after->text(), QStringLiteral("B\u00DF\u00F8n"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The character table of this program, from a cell (Shift+F6) and from
// the scratchpad (F6), has the font box, "&Insert" and "&Close", no
// "&Make default".
TEST_F(CellHelpersTest, TheCharacterTableHasInsertAndCloseOnly) {
  QLineEdit *editor = editorOnBern();
  ASSERT_TRUE(editor);
  QStringList shown;
  frmASCIIBox::setRunner([&](frmASCIIBox &w) {
    w.show();
    QStringList buttons;
    for (QPushButton *b : w.findChildren<QPushButton *>())
      if (b->isVisibleTo(&w)) buttons << b->text();
    buttons.sort();
    shown << w.windowTitle() + ": " + buttons.join(", ");
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger("mnuInsert_Symbol"));
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  ASSERT_TRUE(frame->scratchpad());
  frame->scratchpad()->action("mnuInsert_Symbol")->trigger();
  frmASCIIBox::setRunner({});
  EXPECT_EQ(shown, (QStringList{"Insert symbols / characters: &Close, &Insert",
                                "Insert symbols / characters: &Close, &Insert"}));
}

TEST_F(CellHelpersTest, TheAccentedLettersAreTheWindows1252Ones) {
  const QStringList &entries = gridSymbolEntries();
  ASSERT_EQ(entries.size(), 69);
  EXPECT_EQ(entries[0], QStringLiteral("   Ä"));
  EXPECT_EQ(entries[7], QStringLiteral("   Œ"));
  EXPECT_EQ(entries[49], QStringLiteral("   Ÿ"));
  EXPECT_EQ(entries[61], QStringLiteral("   Š"));
  EXPECT_EQ(entries[68], QStringLiteral("   ¿"));
}

TEST_F(CellHelpersTest, TheLocateWindowLimitsTheSearchToAFieldAndSharesTheHistory) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  frame->EntryHistory = QStringLiteral("Zug\r");
  frame->settings.set(line::LocateIgnoreCase, 1);
  moveTo(t, 0, 0);
  frmLocate::setRunner([](frmLocate &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Locate string in database(s)"));
    EXPECT_FALSE(w.Check1->isChecked());  // ignoring case at the start
    EXPECT_FALSE(w.cmdLocate->isEnabled());
    EXPECT_EQ(listed(w.UserHistory), QStringList{"Zug"});
    EXPECT_EQ(listed(w.lstSearchFields), (QStringList{"NAME", "PLACE"}));
    w.lstSearchFields->setCurrentRow(1);
    Q_EMIT w.lstSearchFields->itemClicked(w.lstSearchFields->item(1));
    w.LocString->setText(QStringLiteral("a"));
    QTest::keyClick(w.LocString, Qt::Key_F6);
    QTest::keyClick(w.LocString, Qt::Key_Return);
  });
  ASSERT_TRUE(trigger("mnuSearch_Locate"));
  // "a" in PLACE: Aarau, the third record; NAME's "Ann" is not searched.
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 2);
  EXPECT_EQ(t->grdDataGrid->Col(), 1);
  EXPECT_EQ(frame->EntryHistory, QStringLiteral("a\rZug\r"));
  EXPECT_EQ(frame->settings.number(line::LocateInFieldOnly), 1);
  EXPECT_EQ(frame->settings.number(line::LocateFieldIndex), 1);
  ASSERT_TRUE(trigger("mnuSearch_Next"));
  EXPECT_TRUE(messageTexts().back().endsWith(QStringLiteral("Field searched: PLACE")));

  // The string accepted here is listed in the options window.
  frmEdOptions::setRunner([](frmEdOptions &w) {
    EXPECT_EQ(listed(w.UserHistory), (QStringList{"a", "Zug"}));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Options"));

  // Clearing the field check searches every field again; an empty string
  // searches nothing.
  frmLocate::setRunner([](frmLocate &w) {
    EXPECT_TRUE(w.Check2->isChecked());
    QTest::keyClick(w.LocString, Qt::Key_F6);
    w.LocString->clear();
    QTest::keyClick(w.LocString, Qt::Key_Return);
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuSearch_Locate"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->settings.number(line::LocateInFieldOnly), 0);
  EXPECT_TRUE(frame->LocateFieldName.isEmpty());
}

// The number pad's Enter starts the search as Enter does.
TEST_F(CellHelpersTest, TheNumberPadsEnterLocatesLikeEnter) {
  TableWindow *t = people();
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  frmLocate::setRunner([](frmLocate &w) {
    w.LocString->setText(QStringLiteral("Aarau"));
    QTest::keyClick(w.LocString, Qt::Key_Enter, Qt::KeypadModifier);
  });
  ASSERT_TRUE(trigger("mnuSearch_Locate"));
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 2);
  EXPECT_EQ(frame->settings.text(line::LocateText), QStringLiteral("Aarau"));
}

}  // namespace
}  // namespace vh::vault::test
