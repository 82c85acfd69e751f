#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QComboBox>
#include <QTextTable>
#include <QFocusEvent>
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/structure_window.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

// Two rows of three symbols: U+0251, U+0283, U+03B8 and b, c, d.
const QByteArray kTable =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
    "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl \\u593?\\cell\\pard\\intbl \\u643?\\cell\\pard\\intbl \\u952?\\cell\\row"
    "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl b\\cell\\pard\\intbl c\\cell\\pard\\intbl d\\cell\\row"
    "\\pard\\par}";

class ScribeSymbolsTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmSymbolTables::setRunner({});
    frmFindString::setRunner({});
    ScribeTest::TearDown();
  }
  // A text "abc" with the caret at `caret`, the table file named in the settings.
  void startWithText(int caret) {
    start(writeFile(QStringLiteral("text.txt"), "abc"));
    G().settings.set(line::SymbolTablePath, writeFile(QStringLiteral("IPA symbols.rtf"), kTable));
    text()->setSelStart(caret);
    text()->setDataChanged(false);
  }
  TextControl *text() const { return active()->TXTextControl1; }
  void openSymbols(std::function<void(frmSymbolTables &)> run) {
    bool shown = false;
    frmSymbolTables::setRunner([&](frmSymbolTables &d) {
      shown = true;
      run(d);
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_FromSymbolTables")));
    EXPECT_TRUE(shown);
  }
  static void key(QWidget *target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString &typed = QString()) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, typed);
    QCoreApplication::sendEvent(target, &press);
  }
  static void trigger(frmSymbolTables &d, const char *name) {
    QAction *a = d.findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  // Caret into the table cell of `row`, `column`.
  static void caretToCell(frmSymbolTables &d, int row, int column) {
    QTextDocument *doc = d.ThisTextCtrl->document();
    QTextCursor c(doc);
    for (int pos = 0; pos < doc->characterCount() && !c.currentTable(); ++pos) c.setPosition(pos);
    ASSERT_TRUE(c.currentTable()) << "the table file holds no table";
    d.ThisTextCtrl->editor()->setTextCursor(c.currentTable()->cellAt(row, column).firstCursorPosition());
  }
  static QString plain(TextControl *box) { return box->document()->toPlainText(); }
};

TEST_F(ScribeSymbolsTest, AChosenSymbolGoesIntoTheTextAndBothTranscriptionBoxes) {
  startWithText(1);
  openSymbols([&](frmSymbolTables &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("IPA symbols.rtf"));
    caretToCell(d, 0, 1);
    trigger(d, "mnuInsertSymbol");  // F6
    EXPECT_EQ(plain(d.txtBoxPhonetic), QString(QChar(0x283)));
    EXPECT_EQ(plain(d.txtBoxPhonological), QString(QChar(0x283)));
  });
  EXPECT_EQ(text()->text(), QStringLiteral("a") + QChar(0x283) + QStringLiteral("bc"));
  EXPECT_TRUE(text()->dataChanged());
}

TEST_F(ScribeSymbolsTest, WhileTranscribingOnlyTheBoxesGetTheSymbolButF5InsertsIntoTheText) {
  startWithText(0);
  G().settings.set(line::MakeTranscription, 1);
  openSymbols([&](frmSymbolTables &d) {
    EXPECT_TRUE(d.chkMakeTranscription->isChecked());
    caretToCell(d, 1, 2);
    trigger(d, "mnuInsertSymbol");
    EXPECT_EQ(text()->text(), QStringLiteral("abc"));
    EXPECT_EQ(plain(d.txtBoxPhonetic), QStringLiteral("d"));
    caretToCell(d, 0, 0);
    key(d.ThisTextCtrl->editor(), Qt::Key_F5);
    EXPECT_EQ(text()->text(), QChar(0x251) + QStringLiteral("abc"));
    EXPECT_EQ(d.MakeTranscription, 1);
    EXPECT_TRUE(d.chkMakeTranscription->isChecked());
    EXPECT_EQ(plain(d.txtBoxPhonological), QStringLiteral("d") + QChar(0x251));
    // The table's frame takes the transcription colour with the focus.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(d.ThisTextCtrl->editor(), &in);
    EXPECT_EQ(d.Frame1->palette().color(QPalette::Window), TranscriptionFocusColour());
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(d.ThisTextCtrl->editor(), &out);
    EXPECT_EQ(d.Frame1->palette().color(QPalette::Window), QColor(Qt::white));
  });
  EXPECT_EQ(G().settings.number(line::MakeTranscription), 1);
}

TEST_F(ScribeSymbolsTest, TypedCharactersAreMirroredAndAltKeysSendABox) {
  startWithText(3);
  openSymbols([&](frmSymbolTables &d) {
    QTextEdit *phonetic = d.txtBoxPhonetic->editor();
    key(phonetic, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Not turned into another code page: the character as typed.
    key(phonetic, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x14B)));
    key(phonetic, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));  // below 32: this box only
    EXPECT_EQ(plain(d.txtBoxPhonetic), QStringLiteral("a") + QChar(0x14B) + QLatin1Char('\t'));
    EXPECT_EQ(plain(d.txtBoxPhonological), QStringLiteral("a") + QChar(0x14B));
    key(d.txtBoxPhonological->editor(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(plain(d.txtBoxPhonetic), QStringLiteral("a") + QChar(0x14B) + QStringLiteral("\tx"));
    key(d.ThisTextCtrl->editor(), Qt::Key_2, Qt::AltModifier);
  });
  EXPECT_EQ(text()->text(), QStringLiteral("abca") + QChar(0x14B) + QStringLiteral("x"));
}

TEST_F(ScribeSymbolsTest, CaretKeysMoveAndDeleteInTheTextButNotAtItsStart) {
  startWithText(0);
  openSymbols([&](frmSymbolTables &d) {
    trigger(d, "mnuDeleteCharacter");  // nothing before the caret: nothing goes
    trigger(d, "mnuBackOne");
    EXPECT_EQ(text()->text(), QStringLiteral("abc"));
    EXPECT_EQ(text()->selStart(), 0);
    trigger(d, "mnuForwardOne");
    key(d.ThisTextCtrl->editor(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(text()->selStart(), 2);
    key(d.ThisTextCtrl->editor(), Qt::Key_Backspace);
    EXPECT_EQ(text()->text(), QStringLiteral("ac"));
    key(d.ThisTextCtrl->editor(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(text()->selStart(), 0);
    // Delete in the table is swallowed: the table keeps its symbols.
    const QString table = d.ThisTextCtrl->document()->toPlainText();
    caretToCell(d, 0, 0);
    key(d.ThisTextCtrl->editor(), Qt::Key_Delete);
    EXPECT_EQ(d.ThisTextCtrl->document()->toPlainText(), table);
  });
}

TEST(ScribeSymbolsServingTest, ForAnotherWindowTheCaretKeysLeaveTheTextAlone) {
  TextControl target;
  target.setText(QStringLiteral("abc"));
  target.setSelStart(2);
  frmSymbolTables d(&target, 55);
  d.MoveInText(-1);
  d.DeleteCharacter();
  EXPECT_EQ(target.text(), QStringLiteral("abc"));
  EXPECT_EQ(target.selStart(), 2);
}

TEST_F(ScribeSymbolsTest, TheWindowOpensAtTheDesignSizeAndThenWhereItWasClosed) {
  startWithText(0);
  TwipsRect moved;
  openSymbols([&](frmSymbolTables &d) {
    EXPECT_NEAR(placementOf(&d).width, 9588, 15);
    EXPECT_NEAR(placementOf(&d).height, 7548, 15);
    moved = placementOf(&d);
    moved.left = 900;
    moved.top = 750;
    moved.width = 9000;
    applyPlacement(&d, moved);
    d.close();
  });
  EXPECT_NEAR(G().settings.number(273), 750, 15);
  EXPECT_NEAR(G().settings.number(274), 900, 15);
  EXPECT_NEAR(G().settings.number(275), 9000, 15);
  openSymbols([&](frmSymbolTables &d) {
    EXPECT_NEAR(placementOf(&d).width, 9000, 15);
    d.close();
  });
}

TEST_F(ScribeSymbolsTest, ZoomStopsAtItsBoundsAndTheBoxesFollow) {
  startWithText(0);
  G().settings.set(line::SymbolTableZoom, 100);
  openSymbols([&](frmSymbolTables &d) {
    for (int i = 0; i < 11; ++i) trigger(d, "mnuZoomIn");
    EXPECT_EQ(G().settings.number(line::SymbolTableZoom), 375);
    trigger(d, "mnuZoomIn");
    EXPECT_EQ(G().settings.number(line::SymbolTableZoom), 375);
    EXPECT_EQ(d.txtBoxPhonetic->zoomFactor(), 340);
  });
  G().settings.set(line::SymbolTableZoom, 100);
  openSymbols([&](frmSymbolTables &d) {
    for (int expected : {75, 50, 25, 25}) {
      trigger(d, "mnuZoomOut");
      EXPECT_EQ(G().settings.number(line::SymbolTableZoom), expected);
    }
  });
}

TEST_F(ScribeSymbolsTest, TableKeysMoveByCellsAndEscCloses) {
  startWithText(0);
  openSymbols([&](frmSymbolTables &d) {
    d.show();
    caretToCell(d, 1, 1);
    key(d.ThisTextCtrl->editor(), Qt::Key_End);
    d.SelectCurrentCell();
    EXPECT_EQ(d.ThisTextCtrl->editor()->textCursor().selectedText(), QStringLiteral("d"));
    key(d.ThisTextCtrl->editor(), Qt::Key_PageUp);
    d.SelectCurrentCell();
    EXPECT_EQ(d.ThisTextCtrl->editor()->textCursor().selectedText(), QString(QChar(0x3B8)));
    key(d.ThisTextCtrl->editor(), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
}

TEST_F(ScribeSymbolsTest, InfoOfAMissingFileHasNoDateOrSizeAndTheSmallStringsOpen) {
  const QDateTime now(QDate(2026, 3, 2), QTime(9, 5, 7));
  const QString info = SymbolFileInfoText(QStringLiteral("/nowhere/missing.rtf"), now);
  EXPECT_EQ(info, QStringLiteral("File:     missing.rtf\r\nPath:   /nowhere/\r\n\r\nSaved: \r\nSize:     \r\n\r\n"
                                 "Time:  09:05:07\r\nDate:   Monday, 2 March 2026"));
  startWithText(0);
  openSymbols([&](frmSymbolTables &d) {
    prompts().clear();
    trigger(d, "mnuInfo");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Size:     ") + QString::number(kTable.size())));
    // The small strings open (their list file is missing, which they say).
    bool smallStrings = false;
    frmSmallStrings::setRunner([&](frmSmallStrings &w) {
      smallStrings = true;
      w.DeliverString(0);
    });
    trigger(d, "mnuSmallStrings");
    frmSmallStrings::setRunner({});
    EXPECT_TRUE(smallStrings);
  });
}

// Shift+F6: the character table's pick goes where a table symbol goes, in
// the font chosen there; while transcribing only into the two boxes.
TEST_F(ScribeSymbolsTest, GetAsciiCharacterPutsTheCharacterTablesPickIntoTheTextAndTheBoxes) {
  startWithText(1);
  QString font;
  auto pick = [&font](const QString &character) {
    frmASCIIBox::setRunner([&font, character](frmASCIIBox &t) {
      const QList<QTableWidgetItem *> cells = t.Grid1->findItems(character, Qt::MatchExactly);
      ASSERT_FALSE(cells.isEmpty()) << character.toStdString();
      t.Grid1->setCurrentItem(cells.first());
      if (t.cboFont) font = t.cboFont->currentText();
      t.pick();
    });
  };
  pick(QStringLiteral("\u00e9"));
  openSymbols([&](frmSymbolTables &d) {
    prompts().clear();
    QAction *ascii = d.findChild<QAction *>(QStringLiteral("mnuGetAscii"));
    ASSERT_TRUE(ascii);
    EXPECT_EQ(ascii->shortcut(), QKeySequence(QStringLiteral("Shift+F6")));
    ascii->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(plain(d.txtBoxPhonetic), QStringLiteral("\u00e9"));
    EXPECT_EQ(plain(d.txtBoxPhonological), QStringLiteral("\u00e9"));
    d.chkMakeTranscription->click();
    pick(QStringLiteral("\u00df"));
    ascii->trigger();
    EXPECT_EQ(plain(d.txtBoxPhonetic), QStringLiteral("\u00e9\u00df"));
  });
  frmASCIIBox::setRunner({});
  EXPECT_EQ(text()->text(), QStringLiteral("a\u00e9bc"));
  EXPECT_TRUE(text()->dataChanged());
  QTextCursor at(text()->document());
  at.setPosition(2);
  ASSERT_FALSE(font.isEmpty());
  EXPECT_EQ(at.charFormat().font().family(), font);
}

// With "Make transcription, then copy" ticked the find box still takes
// each symbol; the text only through the transcription buttons.
TEST_F(ScribeSymbolsTest, WhileTranscribingTheFindBoxStillTakesEachSymbolAndTheTextDoesNot) {
  startWithText(1);
  bool shown = false;
  frmFindString::setRunner([&](frmFindString &f) {
    f.txtFindString->setText(QStringLiteral("x"));
    frmSymbolTables::setRunner([&](frmSymbolTables &d) {
      shown = true;
      if (!d.chkMakeTranscription->isChecked()) d.chkMakeTranscription->click();
      caretToCell(d, 0, 1);
      trigger(d, "mnuInsertSymbol");
      EXPECT_EQ(plain(d.txtBoxPhonetic), QString(QChar(0x283)));
    });
    QAction *unicode = f.findChild<QAction *>(QStringLiteral("mnuUnicode"));
    ASSERT_TRUE(unicode);
    unicode->trigger();
    EXPECT_EQ(f.txtFindString->text(), QStringLiteral("x") + QChar(0x283));
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  frmFindString::setRunner({});
  EXPECT_TRUE(shown);
  // From the text's own command, with the box still ticked, the text waits
  // for the transcription.
  openSymbols([&](frmSymbolTables &d) {
    ASSERT_TRUE(d.chkMakeTranscription->isChecked());
    caretToCell(d, 0, 1);
    trigger(d, "mnuInsertSymbol");
    d.chkMakeTranscription->click();
  });
  EXPECT_EQ(text()->text(), QStringLiteral("abc"));
}

// Ctrl+1 in the blitz-find box opens the symbol tables; the chosen symbol
// goes into the box, not into the text.
TEST_F(ScribeSymbolsTest, CtrlOneInTheBlitzBoxPutsTheChosenSymbolIntoTheBox) {
  startWithText(1);
  main->txtBlitzFind->setText(QStringLiteral("x"));
  bool shown = false;
  frmSymbolTables::setRunner([&](frmSymbolTables &d) {
    shown = true;
    caretToCell(d, 0, 1);
    trigger(d, "mnuInsertSymbol");
  });
  key(main->txtBlitzFind, Qt::Key_1, Qt::ControlModifier);
  EXPECT_TRUE(shown);
  EXPECT_EQ(main->txtBlitzFind->text(), QStringLiteral("x") + QChar(0x283));
  EXPECT_EQ(text()->text(), QStringLiteral("abc"));
}

// Ctrl+U in the structure window's text pane: the chosen symbol goes into
// the pane at its caret (and into the transcription boxes); the document
// the window shows stays as it is.
TEST_F(ScribeSymbolsTest, CtrlUInTheStructurePaneInsertsTheSymbolIntoThePane) {
  start(writeFile(QStringLiteral("text.txt"), "x"));
  G().settings.set(line::SymbolTablePath, writeFile(QStringLiteral("IPA symbols.rtf"), kTable));
  G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
  text()->setText(QStringLiteral("\u00A71 One\r\nbody"));
  text()->setSelStart(0);
  text()->setDataChanged(false);
  const QString before = text()->text();
  bool shown = false;
  frmDocStruct::setRunner([&](frmDocStruct &w) {
    w.show();
    QAction *view = w.findChild<QAction *>(QStringLiteral("mnuViewTextInBox"));
    ASSERT_TRUE(view);
    view->trigger();
    ASSERT_TRUE(w.textPaneShown());
    w.txtSection->setSelStart(0);
    frmSymbolTables::setRunner([&](frmSymbolTables &d) {
      shown = true;
      caretToCell(d, 0, 1);
      trigger(d, "mnuInsertSymbol");
      EXPECT_EQ(plain(d.txtBoxPhonetic), QString(QChar(0x283)));
    });
    key(w.txtSection->editor(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(w.txtSection->text().startsWith(QChar(0x283))) << w.txtSection->text().toStdString();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  frmDocStruct::setRunner({});
  structureState() = StructureState();
  EXPECT_TRUE(shown);
  EXPECT_EQ(text()->text(), before);
  EXPECT_FALSE(text()->dataChanged());
}

}  // namespace
}  // namespace vh::scribe
