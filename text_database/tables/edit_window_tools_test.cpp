// The text edit window's writing tools as VH_Cabinet's users reach them:
// the find string window from "&Find string" (Ctrl+F), the symbol tables
// from "&Unicode characters" and the find window's "&Unicode".

#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/clipboard_viewer.h"
#include <QApplication>
#include <QScrollBar>
#include <QClipboard>
#include <QMimeData>
#include <QImage>
#include "common/text_windows/character_table.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include <QListWidget>
#include <QTableWidget>
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/cell_viewer.h"
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include "common/platform/system/drives.h"
#include "common/platform/system/units.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/whole_word_find.h"
#include "text_database/edit_window/find_string_window.h"
#include "text_database/edit_window/symbol_tables_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class EditWindowToolsTest : public CabinetTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner(nullptr);
    frmFindString::setRunner(nullptr);
    frmSymbolTables::setRunner(nullptr);
    findStringRunState() = {};
    clearDriveTableOverride();
    CabinetTest::TearDown();
  }
  static QAction *barItem(QMenuBar *bar, const QString &caption) {
    for (QAction *a : bar->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // The find window from Ctrl+F of the edit window.
  void find(frm_RTF_HTM &w, const std::function<void(frmFindString &)> &act) {
    frmFindString::setRunner([&](frmFindString &f) { act(f); });
    QAction *a = menuItem(w, QStringLiteral("&Find string"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+F"));
    a->trigger();
  }
  struct Sel {
    int start, length;
    friend bool operator==(const Sel &, const Sel &) = default;
  };
  static Sel selection(const TextControl &t) { return {t.selStart(), t.selLength()}; }
};

TEST_F(EditWindowToolsTest, WholeWordsPassOverTheLettersInsideOtherWords) {
  start();
  QList<Sel> finds;
  QStringList said;
  inEditWindow("cat concat cat", [&](frm_RTF_HTM &w) {
    find(w, [&](frmFindString &f) {
      EXPECT_EQ(f.windowTitle(), "Find string");
      f.txtFindString->setText("cat");
      f.chkWholeWord->setChecked(true);
      // Enter in the find box finds; the window stays open.
      for (int i = 0; i < 3; ++i) {
        prompts().clear();
        QTest::keyClick(f.txtFindString->editor(), Qt::Key_Return);
        finds << selection(*w.ThisTextCtrl);
        said << messageTexts().join('|');
      }
    });
  });
  ASSERT_EQ(finds.size(), 3);
  EXPECT_EQ(finds[0], (Sel{0, 3}));
  EXPECT_EQ(finds[1], (Sel{11, 3}));
  // No further find: the selection stays and the box says so.
  EXPECT_EQ(finds[2], (Sel{11, 3}));
  EXPECT_EQ(said[0], "");
  EXPECT_EQ(said[2], "No (further) find for :\t\r\n\r\n\"cat\"\t");
}

TEST_F(EditWindowToolsTest, FindsTableOfOptions) {
  struct Case {
    const char *text;
    const char *find;
    bool whole, caseSensitive, up;
    int caret;
    int expected;  // -1: no find
  } cases[] = {
      {"a Cat", "cat", false, false, false, 0, 2},
      {"a Cat", "cat", false, true, false, 0, -1},
      {"cat cat", "cat", false, false, true, 0, -1},  // up from the very start
      {"cat cat", "cat", false, false, true, 7, 4},
      {"cat cat", "cat", true, false, true, 0, 0},    // whole words search down whatever Up says
      {"big cat", "big cat", true, false, false, 0, 0},  // a blank: a plain search
      {"(cat)", "cat", true, false, false, 0, 1},     // punctuation bounds a word
      {"γδ", "αβ", true, false, false, 0, -1},        // outside the code page: never a match
      {"xγδ y", "xαβ", true, false, false, 0, -1},
      // Outside the code page the text's own characters are compared.
      {"кот Кошка кошкам кошка", "кошка", true, false, false, 0, 4},
      {"Кошка кошкам кошка", "кошка", true, true, false, 0, 13},
      {"кошкам", "кошка", true, false, false, 0, -1},
      {"(кошка)", "кошка", true, false, false, 0, 1},
      {"Feel", "FE", false, false, false, 0, 0},
  };
  startWith({{line::WordDelimiters, "'\",.;:#/()[]{}"}});
  for (const Case &c : cases) {
    int found = -2;
    bool wholeAfter = c.whole;
    inEditWindow(QString::fromUtf8(c.text), [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setSelStart(c.caret);
      find(w, [&](frmFindString &f) {
        f.txtFindString->setText(QString::fromUtf8(c.find));
        f.chkWholeWord->setChecked(c.whole);
        f.chkCase->setChecked(c.caseSensitive);
        (c.up ? f.optUp : f.optDown)->setChecked(true);
        prompts().clear();
        QAction *findItem = barItem(f.menuBar, QStringLiteral("&Find"));
        ASSERT_TRUE(findItem);
        findItem->trigger();
        found = messageTexts().isEmpty() ? w.ThisTextCtrl->selStart() : -1;
        wholeAfter = f.chkWholeWord->isChecked();
        f.reject();
      });
    });
    EXPECT_EQ(found, c.expected) << c.text << " / " << c.find;
    if (QString::fromUtf8(c.find).contains(' ')) {
      EXPECT_FALSE(wholeAfter);
    }
  }
}

// A character beyond the basic plane is one position of the text: every
// find selects exactly the characters it found behind or within one.
TEST_F(EditWindowToolsTest, FindsSelectWhatTheyFoundBehindCharactersBeyondTheBasicPlane) {
  struct Case {
    const char *find;
    bool whole, up;
    int caret;
    const char *selected;  // "": no find
    int start;
  } cases[] = {
      {"cat", false, false, 0, "cat", 2},
      {"Cat", false, false, 0, "cat", 2},
      {"cat", true, false, 0, "cat", 2},
      {"cat", false, true, 11, "cat", 2},
      {"😀 d", false, false, 0, "😀 d", 6},
      {"😀", false, true, 11, "😀", 6},
      {"😀", false, true, 6, "😀", 0},
      {"😀", true, false, 0, "😀", 0},
      {"😀", true, false, 1, "😀", 6},
  };
  start();
  for (const Case &c : cases) {
    QString selected;
    int at = -1;
    inEditWindow(QString::fromUtf8("😀 cat 😀 dog"), [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setSelStart(c.caret);
      find(w, [&](frmFindString &f) {
        f.txtFindString->setText(QString::fromUtf8(c.find));
        f.chkWholeWord->setChecked(c.whole);
        (c.up ? f.optUp : f.optDown)->setChecked(true);
        prompts().clear();
        barItem(f.menuBar, QStringLiteral("&Find"))->trigger();
        if (messageTexts().isEmpty()) {
          selected = w.ThisTextCtrl->selText();
          at = w.ThisTextCtrl->selStart();
        }
        f.reject();
      });
    });
    EXPECT_EQ(selected, QString::fromUtf8(c.selected)) << c.find << (c.up ? " up" : "");
    EXPECT_EQ(at, c.start) << c.find;
  }
}

// A double click on the history box puts its text into the find box.
TEST_F(EditWindowToolsTest, ADoubleClickOnTheHistoryTakesItsText) {
  start();
  findStringRunState().history = {"first", "second"};
  QString box;
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    find(w, [&](frmFindString &f) {
      f.cboFindString->setCurrentIndex(1);
      // The double click itself: a press would open the box's list.
      const QPointF at(f.cboFindString->rect().center());
      QMouseEvent click(QEvent::MouseButtonDblClick, at, f.cboFindString->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(f.cboFindString, &click);
      box = f.txtFindString->text();
      f.reject();
    });
  });
  EXPECT_EQ(box, "second");
}

TEST_F(EditWindowToolsTest, AnEmptyFindBoxDoesNothing) {
  start();
  Sel after{-1, -1};
  inEditWindow("some text", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(3);
    find(w, [&](frmFindString &f) {
      f.txtFindString->setText(QString());
      prompts().clear();
      f.mnuFind_Click();
      EXPECT_TRUE(messageTexts().isEmpty());
      EXPECT_EQ(f.cboFindString->count(), 0);
    });
    after = selection(*w.ThisTextCtrl);
  });
  EXPECT_EQ(after, (Sel{3, 0}));
}

TEST_F(EditWindowToolsTest, TheHistoryAndTheOptionsComeBackAtTheNextOpening) {
  start();
  QStringList history;
  QString shown, selected;
  bool up = false, whole = false;
  inEditWindow("Cat cat", [&](frm_RTF_HTM &w) {
    find(w, [&](frmFindString &f) {
      for (const char *s : {"cat", "cat", "Cat"}) {
        f.txtFindString->setText(QLatin1String(s));
        f.mnuFind_Click();
      }
      f.optUp->setChecked(true);
      f.chkWholeWord->click();
      f.reject();
    });
    find(w, [&](frmFindString &f) {
      for (int i = 0; i < f.cboFindString->count(); ++i) history << f.cboFindString->itemText(i);
      shown = f.txtFindString->text();
      selected = f.txtFindString->editor()->textCursor().selectedText();
      up = f.optUp->isChecked();
      whole = f.chkWholeWord->isChecked();
    });
  });
  // Searched twice: once in the history; Cat and cat are two entries.
  EXPECT_EQ(history, (QStringList{"cat", "Cat"}));
  EXPECT_EQ(shown, "Cat");
  EXPECT_EQ(selected, "Cat");
  EXPECT_TRUE(up);
  EXPECT_TRUE(whole);
  // Kept in the program's settings lines.
  EXPECT_EQ(frame->settings.text(line::DialogFindText), "Cat");
  EXPECT_EQ(frame->settings.text(line::FindText), "Cat");
  EXPECT_EQ(frame->settings.number(line::SearchUp), 1);
  EXPECT_EQ(frame->settings.number(line::SearchWholeWordCopy), 1);
}

TEST_F(EditWindowToolsTest, TopAndOutset) {
  start();
  int result = 0;
  Sel afterTop{-1, -1};
  inEditWindow("abc abc", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(5);
    find(w, [&](frmFindString &f) {
      barItem(f.menuBar, QStringLiteral("&Top"))->trigger();
      afterTop = selection(*w.ThisTextCtrl);
      barItem(f.menuBar, QStringLiteral("&Outset"))->trigger();
    });
    result = Host::current().DialogResult;
  });
  EXPECT_EQ(afterTop, (Sel{0, 0}));
  EXPECT_EQ(result, 9);
}

// A symbol table document: a table of two rows, the symbols in their own
// fonts.
QByteArray symbolTableRtf() {
  return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
         "\\trowd\\cellx1000\\cellx2000 \\intbl {\\f1 a}\\cell \\intbl b\\cell \\row"
         "\\trowd\\cellx1000\\cellx2000 \\intbl c\\cell \\intbl d\\cell \\row}";
}

TEST_F(EditWindowToolsTest, UnicodeCharactersInsertsTheCellsOfTheSymbolTable) {
  writeFile("symbols.rtf", symbolTableRtf());
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  QString text, caption, selectedAtOpening;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      caption = s.windowTitle();
      selectedAtOpening = s.ThisTextCtrl->selText();
      // Two insertions while the window is open.
      QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return);
      QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return);
    });
    QAction *a = menuItem(w, QStringLiteral("&Unicode characters"));
    ASSERT_TRUE(a);
    prompts().clear();
    a->trigger();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(caption, "symbols.rtf");
  EXPECT_EQ(selectedAtOpening, "a");
  EXPECT_EQ(text, "xaay");
}

// A settings file brought from Windows names the symbol table in Windows
// form: it is read through the drive table, as every other list path is.
TEST_F(EditWindowToolsTest, ASymbolTableNamedInWindowsFormIsReadThroughTheDriveTable) {
  writeFile("c/Tables/symbols.rtf", symbolTableRtf());
  setDriveTableOverride(fakeDrives("C"));
  start();
  Host::current().setSetting("SymbolTableFile", QStringLiteral("C:\\Tables\\symbols.rtf"));
  QString text, caption;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      caption = s.windowTitle();
      QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return);
    });
    QAction *a = menuItem(w, QStringLiteral("&Unicode characters"));
    ASSERT_TRUE(a);
    a->trigger();
    text = w.ThisTextCtrl->text();
  });
  clearDriveTableOverride();
  EXPECT_EQ(caption, "symbols.rtf");
  EXPECT_EQ(text, "xay");
}

// The symbol tables keep their place on settings lines 29 to 32: left, top,
// height and width.
TEST_F(EditWindowToolsTest, TheSymbolTablesKeepTheirPlaceOnLines29To32) {
  writeFile("symbols.rtf", symbolTableRtf());
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  TwipsRect place;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      s.setGeometry(40, 60, 700, 500);
      place = placementOf(&s);
      s.reject();
    });
    QAction *a = menuItem(w, QStringLiteral("&Unicode characters"));
    ASSERT_TRUE(a);
    a->trigger();
  });
  ASSERT_GT(place.width, place.height);
  EXPECT_EQ(frame->settings.number(29), place.left);
  EXPECT_EQ(frame->settings.number(30), place.top);
  EXPECT_EQ(frame->settings.number(31), place.height);
  EXPECT_EQ(frame->settings.number(32), place.width);
}

// The character box first opens wide enough for its ten columns: no
// column is cut off behind a horizontal scroll bar.
TEST_F(EditWindowToolsTest, TheCharacterBoxFirstOpensWithEveryColumnInView) {
  start();
  int hiddenWidth = -1;
  frmASCIIBox::setRunner([&](frmASCIIBox &b) {
    b.show();
    QApplication::processEvents();
    hiddenWidth = b.Grid1->horizontalScrollBar()->maximum();
    b.reject();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    QAction *ascii = menuItem(w, QStringLiteral("AS&CII table"));
    ASSERT_TRUE(ascii);
    ascii->trigger();
  });
  frmASCIIBox::setRunner(nullptr);
  EXPECT_EQ(hiddenWidth, 0);
}

// The character box (Shift+F6) and "Shapes & Symbols" (F3) keep their
// places in the settings file and open there in the next run; the box
// shows no keystroke before a cell is chosen, and the shapes first offer
// 8 points.
TEST_F(EditWindowToolsTest, TheCharacterBoxAndTheShapesWindowKeepTheirPlacesBetweenRuns) {
  startWith({{34, "1500"}, {35, "2250"}, {36, "4500"}, {37, "7500"}, {144, "1200"}, {151, "900"}});
  TwipsRect boxAtOpening, boxAtClosing, shapesAtOpening, shapesAtClosing;
  QString keystrokeAtOpening = QStringLiteral("unread"), keystrokeOfA;
  frmASCIIBox::setRunner([&](frmASCIIBox &b) {
    boxAtOpening = placementOf(&b);
    keystrokeAtOpening = b.lblKeyStroke->text();
    b.Grid1->setCurrentCell(3, 3);  // code 65, "A"
    b.ShowAltKeyStroke();
    keystrokeOfA = b.lblKeyStroke->text();
    b.setGeometry(60, 45, 520, 320);
    boxAtClosing = placementOf(&b);
    b.reject();
  });
  QString shapeSize, symbolSize;
  double insertedSize = 0;
  frmElements::setRunner([&](frmElements &e) {
    shapesAtOpening = placementOf(&e);
    shapeSize = e.lstShapeSize->currentItem()->text();
    symbolSize = e.lstSymbolSize->currentItem()->text();
    e.move(30, 75);
    shapesAtClosing = placementOf(&e);
    e.cmdAccept1->click();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    QAction *ascii = menuItem(w, QStringLiteral("AS&CII table"));
    QAction *symbols = menuItem(w, QStringLiteral("Sym&bols"));
    ASSERT_TRUE(ascii && symbols);
    ascii->trigger();
    symbols->trigger();
    QTextCursor shape(w.ThisTextCtrl->document());
    shape.setPosition(1);
    insertedSize = shape.charFormat().fontPointSize();
  });
  frmASCIIBox::setRunner(nullptr);
  frmElements::setRunner(nullptr);
  // No keystroke is shown before a cell is chosen.
  EXPECT_EQ(keystrokeAtOpening, QString());
  EXPECT_EQ(keystrokeOfA, QStringLiteral(" Alt+65 "));
  EXPECT_EQ(boxAtOpening.top, 1500);
  EXPECT_EQ(boxAtOpening.left, 2250);
  EXPECT_EQ(boxAtOpening.height, 4500);
  EXPECT_EQ(boxAtOpening.width, 7500);
  // The first opening in a run offers 8 points, and the shape goes in so.
  EXPECT_EQ(shapeSize, QStringLiteral("8"));
  EXPECT_EQ(symbolSize, QStringLiteral("8"));
  EXPECT_EQ(insertedSize, 8);
  EXPECT_EQ(shapesAtOpening.top, 1200);
  EXPECT_EQ(shapesAtOpening.left, 900);
  EXPECT_EQ(frame->settings.number(34), boxAtClosing.top);
  EXPECT_EQ(frame->settings.number(35), boxAtClosing.left);
  EXPECT_EQ(frame->settings.number(36), boxAtClosing.height);
  EXPECT_EQ(frame->settings.number(37), boxAtClosing.width);
  EXPECT_EQ(frame->settings.number(144), shapesAtClosing.top);
  EXPECT_EQ(frame->settings.number(151), shapesAtClosing.left);
}

// "&No change" and "Use this colour:" of the quick font (F4), which has no
// caption here, come back
// from lines 153 and 152, and what they show is what the font command
// applies.
TEST_F(EditWindowToolsTest, TheQuickFontsTwoBoxesComeBackFromTheSettings) {
  startWith({{152, "0"}, {153, "1"}});
  bool noChangeShown = false, colourShown = true;
  QString caption = QStringLiteral("unread");
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    caption = q.windowTitle();
    noChangeShown = q.chkNoChange->isChecked();
    colourShown = q.chkUseThisColour->isChecked();
    q.chkUseThisColour->setChecked(true);
    q.cmdCancel_Click();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    QAction *fonts = menuItem(w, QStringLiteral("F&onts"));
    ASSERT_TRUE(fonts);
    fonts->trigger();
  });
  frmQuickNameSize::setRunner(nullptr);
  // The program's form of the window has no caption.
  EXPECT_EQ(caption, QString());
  EXPECT_TRUE(noChangeShown);
  EXPECT_FALSE(colourShown);
  EXPECT_EQ(Host::current().value("NoStyleChange").toInt(), 1);
  EXPECT_EQ(frame->settings.number(152), 1);
  EXPECT_EQ(frame->settings.number(153), 1);
}

TEST_F(EditWindowToolsTest, GetFileFindsTheNewDocumentsTableAndInfoNamesItsFolder) {
  writeFile("symbols.rtf", symbolTableRtf());
  writeFile("more/other.rtf",
            "{\\rtf1\\ansi Some words first.\\par\\trowd\\cellx1000 \\intbl z\\cell \\row}");
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  QString selected, caption;
  QStringList infoTexts;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      chooseAnswer(path("more/other.rtf"));
      barItem(s.menuBar, QStringLiteral("&Get file"))->trigger();
      selected = s.ThisTextCtrl->selText();
      caption = s.windowTitle();
    });
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
  });
  EXPECT_EQ(chooserTitles.value(0), "File with symbols in a table");
  EXPECT_EQ(selected, "z");
  EXPECT_EQ(caption, "other.rtf");
  EXPECT_EQ(frame->settings.text(line::SymbolTableFile), path("more/other.rtf"));
}

TEST_F(EditWindowToolsTest, TheFindWindowsUnicodePutsTheSymbolIntoTheFindBox) {
  writeFile("symbols.rtf", symbolTableRtf());
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  QString box, text;
  int resultDuring = 0;
  inEditWindow("abc", [&](frm_RTF_HTM &w) {
    find(w, [&](frmFindString &f) {
      f.txtFindString->setText(QString());
      frmSymbolTables::setRunner([&](frmSymbolTables &s) {
        resultDuring = Host::current().DialogResult;
        barItem(s.menuBar, QStringLiteral("Insert &symbol"))->trigger();
      });
      barItem(f.menuBar, QStringLiteral("&Unicode"))->trigger();
      box = f.txtFindString->text();
    });
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(resultDuring, 20);
  EXPECT_EQ(box, "a");
  EXPECT_EQ(text, "abc");
}

TEST(WholeWordFindTest, BytesOfTextAndPattern) {
  EXPECT_EQ(WholeWordFind::textBytes(QString::fromUtf8("a€γ")), QByteArray("a\x80\0", 3));
  EXPECT_TRUE(WholeWordFind::patternBytes(QString::fromUtf8("aγ")).isEmpty());
  EXPECT_TRUE(WholeWordFind::patternBytes(QString(QChar(0))).isEmpty());
  EXPECT_EQ(WholeWordFind::patternBytes(QStringLiteral("ab")), QByteArray("ab"));
  // A surrogate pair is one position of the text.
  EXPECT_EQ(WholeWordFind::textBytes(QString::fromUtf8("😀 a")).size(), 3);
  WholeWordFind f;
  f.prepare(QString::fromUtf8("😀 cat"), QString(), 0);
  EXPECT_EQ(f.next(QStringLiteral("cat"), false), 2);
  // So also for a word the code page cannot hold, found by its characters.
  f.prepare(QString::fromUtf8("😀 Кошка 😀кошка кошка"), QString(), 0);
  EXPECT_EQ(f.next(QString::fromUtf8("кошка"), false), 2);
  EXPECT_EQ(f.next(QString::fromUtf8("кошка"), false), 15);
  EXPECT_EQ(f.next(QString::fromUtf8("кошка"), false), -1);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The quick font window's paragraph lines and shapes: there from the text
// edit window's "F&onts" (F4), greyed where the window has no text to
// act on (the table's "Database fon&t", Ctrl+1).
TEST_F(EditWindowToolsTest, TheQuickFontsLineCommandsNeedTheEditWindow) {
  start();
  auto enabled = [](frmQuickNameSize &q) {
    QStringList on;
    for (const char *name : {"mnuSingleLine", "mnuDoubleLine", "mnuNoLine", "mnuShapes"}) {
      QAction *a = q.findChild<QAction *>(QLatin1String(name));
      if (a && a->isEnabled()) on << QLatin1String(name);
    }
    return on;
  };
  QStringList fromEditWindow, fromTable;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) { fromEditWindow = enabled(q); });
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    QAction *fonts = menuItem(w, QStringLiteral("F&onts"));
    ASSERT_TRUE(fonts);
    EXPECT_EQ(fonts->shortcut(), QKeySequence("F4"));
    fonts->trigger();
  });
  EXPECT_EQ(fromEditWindow.size(), 4);
  frame->openTextDatabases(sample(), 1);
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    fromTable = enabled(q);
    q.reject();
  });
  QAction *tableFont = frame->findChild<QAction *>("mnuEdit_Font");
  ASSERT_TRUE(tableFont);
  ASSERT_TRUE(active());
  tableFont->trigger();
  frmQuickNameSize::setRunner(nullptr);
  EXPECT_TRUE(fromTable.isEmpty()) << fromTable.join(',').toStdString();
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// "Get &HTML code" (Ctrl+H) and "Convert HT&ML to formatting" (Ctrl+M).
class MarkupToolsTest : public EditWindowToolsTest {
 protected:
  void TearDown() override {
    frmHTMLCodes::setRunner(nullptr);
    EditWindowToolsTest::TearDown();
  }
  void wrapWith(frm_RTF_HTM &w, int kind) {
    frmHTMLCodes::setRunner([kind](frmHTMLCodes &d) {
      d.lstClient->setCurrentRow(kind);
      QTest::keyClick(d.lstClient, Qt::Key_Return);
    });
    QAction *a = menuItem(w, QStringLiteral("Get &HTML code"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+H"));
    a->trigger();
  }
};

// Ctrl+Alt+L in the text wraps the selection as "Get &HTML code" does.
TEST_F(MarkupToolsTest, CtrlAltLWrapsTheSelection) {
  start();
  QString wrapped;
  bool shortcut = false;
  inEditWindow("a word here", [&](frm_RTF_HTM &w) {
    QAction *a = menuItem(w, QStringLiteral("Get &HTML code"));
    ASSERT_TRUE(a);
    shortcut = a->shortcuts().contains(QKeySequence("Ctrl+Alt+L"));
    w.show();
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->editor()->setFocus();
    w.ThisTextCtrl->setSelStart(2);
    w.ThisTextCtrl->setSelLength(4);
    frmHTMLCodes::setRunner([](frmHTMLCodes &d) {
      d.lstClient->setCurrentRow(0);
      QTest::keyClick(d.lstClient, Qt::Key_Return);
    });
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    wrapped = w.ThisTextCtrl->text();
    w.hide();
  });
  EXPECT_TRUE(shortcut);
  EXPECT_EQ(wrapped, "a <I>word</I> here");
}

TEST_F(MarkupToolsTest, GetHtmlCodeWrapsTheSelectionOrPutsBothTagsAtTheCaret) {
  start();
  QString wrapped, empty, cancelled;
  Sel caretWrapped{}, caretEmpty{};
  QStringList captions;
  bool headingChoice = false;
  inEditWindow("a word here", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(2);
    w.ThisTextCtrl->setSelLength(4);
    wrapWith(w, 1);
    wrapped = w.ThisTextCtrl->text();
    caretWrapped = selection(*w.ThisTextCtrl);
    w.ThisTextCtrl->setText("x");
    w.ThisTextCtrl->setSelStart(1);
    wrapWith(w, 4);
    empty = w.ThisTextCtrl->text();
    caretEmpty = selection(*w.ThisTextCtrl);
    frmHTMLCodes::setRunner([&](frmHTMLCodes &d) {
      for (int i = 0; i < d.lstClient->count(); ++i) captions << d.lstClient->item(i)->text();
      // The kind chosen last is selected again.
      EXPECT_EQ(d.lstClient->currentRow(), 4);
      headingChoice = d.cmdSetHTMLHeaderFont && d.chkHTMLHeaderBold && d.cmdConvert->isVisibleTo(&d);
      QTest::keyClick(d.lstClient, Qt::Key_Escape);
    });
    menuItem(w, QStringLiteral("Get &HTML code"))->trigger();
    cancelled = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(wrapped, "a <B>word</B> here");
  EXPECT_EQ(caretWrapped, (Sel{5, 0}));
  EXPECT_EQ(empty, "x<SUP></SUP>");
  EXPECT_EQ(caretEmpty, (Sel{6, 0}));
  EXPECT_EQ(cancelled, "x<SUP></SUP>");
  EXPECT_EQ(captions.value(0), "  Italics  <I>, </I>");
  EXPECT_EQ(captions.value(9), "  Heading 4  <H4>, </H4>");
  EXPECT_TRUE(headingChoice);
  EXPECT_EQ(frame->settings.number(line::MarkupKind), 4);
}

TEST_F(MarkupToolsTest, ConvertTurnsTheTagsOfTheWholeTextIntoFormatting) {
  startWith({{line::SuperscriptOffset, "64"}});
  struct Result {
    QString text;
    int bold = 0, italic = 0, baseline = 0;
    double size = 0;
  };
  auto convert = [&](const QString &markup, int at, const QString &probe) {
    Result r;
    inEditWindow(markup, [&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      t.setSelStart(0);
      t.setSelLength(int(t.text().size()));
      t.setFontSize(10);
      t.setSelStart(0);
      t.setSelLength(1);  // a selection is only the gate
      prompts().queueAnswer(mb::Yes);
      QAction *a = menuItem(w, QStringLiteral("Convert HT&ML to formatting"));
      ASSERT_TRUE(a);
      a->trigger();
      r.text = t.text();
      const int p = int(r.text.indexOf(probe, at));
      t.setSelStart(p);
      t.setSelLength(int(probe.size()));
      r.bold = t.fontBold();
      r.italic = t.fontItalic();
      r.size = t.fontSize();
      r.baseline = t.baseLine();
    });
    return r;
  };
  Result h1 = convert("x <H1>T</H1>", 0, "T");
  EXPECT_EQ(h1.text, "x T");
  EXPECT_EQ(h1.bold, 1);
  EXPECT_EQ(h1.size, 12);
  EXPECT_EQ(convert("<H4>T</H4>", 0, "T").size, 18);
  Result sup = convert("a<SUP>2</SUP>", 0, "2");
  EXPECT_EQ(sup.baseline, 64);
  EXPECT_EQ(sup.size, 10);
  EXPECT_EQ(convert("<B><I>x</I></B>", 0, "x").bold, 1);
  EXPECT_EQ(convert("<B>x</I>", 0, "x").italic, 1);
  EXPECT_EQ(convert("a < b <P> c <b>d</b>", 0, "a").text, "a < b <P> c <b>d</b>");
  // A closing tag with nothing opened before it formats nothing.
  Result lone = convert("ab</H2> cd", 0, "ab");
  EXPECT_EQ(lone.size, 10);
  EXPECT_EQ(lone.bold, 0);
}

TEST_F(MarkupToolsTest, ConvertWithoutASelectionSaysSo) {
  start();
  QStringList said;
  QString text;
  inEditWindow("<B>x</B>", [&](frm_RTF_HTM &w) {
    prompts().clear();
    menuItem(w, QStringLiteral("Convert HT&ML to formatting"))->trigger();
    said = messageTexts();
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(said, QStringList{"No text selected."});
  EXPECT_EQ(text, "<B>x</B>");
}

TEST_F(MarkupToolsTest, TheCodesWindowsConvertStopsAtCancelAndSaysTheCount) {
  start();
  QString text;
  QStringList said;
  bool insertEnabled = true;
  inEditWindow("<I>ab</I> <I>cd</I> <I>ef</I>", [&](frm_RTF_HTM &w) {
    frmHTMLCodes::setRunner([&](frmHTMLCodes &d) {
      d.chkConfirmEach->setChecked(true);
      d.lstClient->setCurrentRow(0);
      prompts().clear();
      prompts().queueAnswer(mb::No);   // only the selected kind
      prompts().queueAnswer(mb::Yes);  // the first instance
      prompts().queueAnswer(mb::Cancel);
      d.cmdConvert->click();
      said = messageTexts();
      insertEnabled = d.cmdInsert->isEnabled();
      d.Cancel();
    });
    menuItem(w, QStringLiteral("Get &HTML code"))->trigger();
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(text, "ab <I>cd</I> <I>ef</I>");
  EXPECT_EQ(said.value(3), "Number of conversions: 1");
  EXPECT_FALSE(insertEnabled);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// "&Word list" (Ctrl+K) of the edit window and of the cell window: the
// list file of line 142, its entries picked into the text.
// "&Copy to text" (F12) with no item selected closes the list, and the
// text stays as it was.
TEST_F(EditWindowToolsTest, CopyToTextWithNothingSelectedClosesTheListAndInsertsNothing) {
  writeFile("words.lst", "alpha\r\nbeta\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  struct CloseSeen : QObject {
    bool seen = false;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Close) seen = true;
      return false;
    }
  } closeSeen;
  QKeySequence key;
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    l.installEventFilter(&closeSeen);
    l.lstWordList->setCurrentRow(1);
    l.lstWordList->clearSelection();
    QAction *copy = l.findChild<QAction *>(QStringLiteral("mnuInsert"));
    ASSERT_TRUE(copy);
    key = copy->shortcut();
    copy->trigger();
    l.removeEventFilter(&closeSeen);
  });
  QString text;
  inEditWindow("x ", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(2);
    menuItem(w, QStringLiteral("&Word list"))->trigger();
    text = w.ThisTextCtrl->text();
  });
  frmHoldWordList::setRunner(nullptr);
  EXPECT_EQ(key, QKeySequence("F12"));
  EXPECT_TRUE(closeSeen.seen);
  EXPECT_EQ(text, "x ");
}

TEST_F(EditWindowToolsTest, TheWordListReadsLine142AndInsertsThePick) {
  writeFile("words.lst", "; a comment\r\nalpha\r\n\r\nbeta gamma\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  QStringList entries;
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    entries.clear();
    for (int i = 0; i < l.lstWordList->count(); ++i) entries << l.lstWordList->item(i)->text();
    l.lstWordList->setCurrentRow(1);
    l.lstWordList->item(1)->setSelected(true);
    l.mnuInsert_Click();
  });
  QString text;
  inEditWindow("x ", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(2);
    QAction *a = menuItem(w, QStringLiteral("&Word list"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+K"));
    a->trigger();
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(entries, (QStringList{"alpha", "beta gamma"}));
  EXPECT_EQ(text, "x beta gamma");
  // The cell window's Ctrl+K picks from the same list.
  frame->openTextDatabases(sample(), 1);
  ASSERT_TRUE(active());
  active()->iGrid1->setCurRow(1);
  active()->iGrid1->setCurCol(1);
  QString box;
  frmViewCell::setRunner([&](frmViewCell &w) {
    w.txtCurrentCell->setPlainText(QString());
    QTest::keyClick(w.txtCurrentCell, Qt::Key_K, Qt::ControlModifier);
    box = w.txtCurrentCell->toPlainText();
    w.cmdExit->click();
  });
  QTest::keyClick(active()->iGrid1->view(), Qt::Key_F4);
  frmViewCell::setRunner(nullptr);
  frmHoldWordList::setRunner(nullptr);
  EXPECT_EQ(box, "beta gamma");
  EXPECT_EQ(frame->settings.text(line::WordListFile), path("words.lst"));
  EXPECT_GT(frame->settings.number(line::WordListWidth), 0);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The character box from "AS&CII table" (Shift+F6) and the find window's
// "C&hars"; the colours window's "&Apply" with no row chosen.
TEST_F(EditWindowToolsTest, TheCharacterBoxInsertsIntoTheTextOrTheFindBox) {
  start();
  QString text, box;
  frmASCIIBox::setRunner([](frmASCIIBox &b) {
    b.Grid1->setCurrentCell(3, 3);  // code 65, "A"
    b.pick();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    QAction *a = menuItem(w, QStringLiteral("AS&CII table"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("Shift+F6"));
    a->trigger();
    text = w.ThisTextCtrl->text();
    find(w, [&](frmFindString &f) {
      f.txtFindString->setText(QString());
      barItem(f.menuBar, QStringLiteral("C&hars"))->trigger();
      box = f.txtFindString->text();
    });
    // The target is gone after each showing.
    EXPECT_FALSE(Host::current().value("SymbolInsertTarget").value<QObject *>());
  });
  frmASCIIBox::setRunner(nullptr);
  EXPECT_EQ(text, "xAy");
  EXPECT_EQ(box, "A");
}

// The character box types its character in the font it shows.
TEST_F(EditWindowToolsTest, TheCharacterBoxInsertsInTheFontItShows) {
  start();
  QString chosen, inserted, after;
  frmASCIIBox::setRunner([&](frmASCIIBox &b) {
    ASSERT_GT(b.cboFont->count(), 1);
    b.cboFont->setCurrentIndex(b.cboFont->count() - 1);
    chosen = b.cboFont->currentText();
    b.Grid1->setCurrentCell(3, 3);
    b.pick();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    menuItem(w, QStringLiteral("AS&CII table"))->trigger();
    w.ThisTextCtrl->setSelStart(1);
    w.ThisTextCtrl->setSelLength(1);
    inserted = w.ThisTextCtrl->fontName();
    w.ThisTextCtrl->setSelStart(2);
    w.ThisTextCtrl->setSelLength(1);
    after = w.ThisTextCtrl->fontName();
  });
  frmASCIIBox::setRunner(nullptr);
  EXPECT_FALSE(chosen.isEmpty());
  EXPECT_EQ(inserted, chosen);
  EXPECT_NE(after, chosen);
}

// The quick font's "ASCII &table" (Ctrl+T) shows the box with no target:
// a character picked there goes nowhere.
TEST_F(EditWindowToolsTest, TheQuickFontsAsciiTableInsertsNowhere) {
  start();
  QString text;
  bool shown = false;
  frmASCIIBox::setRunner([&](frmASCIIBox &b) {
    shown = true;
    b.Grid1->setCurrentCell(3, 3);
    b.pick();
  });
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    QAction *a = q.findChild<QAction *>("mnuAsciiTable");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+T"));
    a->trigger();
    q.reject();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    menuItem(w, QStringLiteral("F&onts"))->trigger();
    text = w.ThisTextCtrl->text();
  });
  frmQuickNameSize::setRunner(nullptr);
  frmASCIIBox::setRunner(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(text, "xy");
}

// The colours window's own controls: the thirteen samples, the marking
// colours of Alt-Y and Alt-G kept in their lines with the Alt-Y marker,
// the two custom colours with "Apply custom &values"; Escape after a
// custom colour hands back nothing.
TEST_F(EditWindowToolsTest, TheColoursWindowKeepsTheMarkingColoursAndAppliesTheCustomOnes) {
  start();
  QStringList samples, buttons;
  int afterEscape = 0, afterApply = 0;
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0x11, 0x22, 0x33); });
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
    for (QLabel *l : d.lblSamples) samples << l->text();
    for (QPushButton *b : d.findChildren<QPushButton *>())
      if (b->isVisibleTo(&d)) buttons << b->text();
    d.cmdAltY_Fore->click();
    d.cmdAltG_Back->click();
    d.txtAltY_Marker->setText("##");
    d.cmdForeground->click();
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
    afterEscape = Host::current().DialogResult;
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
      d.cmdBackground->click();
      d.cmdApplyCustomValues->click();
    });
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
    afterApply = Host::current().DialogResult;
  });
  frmSetForegroundColour::setRunner(nullptr);
  setColourDialog({});
  EXPECT_EQ(samples, (QStringList{"Blue", "Red", "Green", "Brown", "Grey", "Faded", "Black", "Black", "White",
                                  "White", "White", "Black", "Black"}));
  for (const char *b : {"&Apply", "&Close", "&Foreground", "Backgroun&d", "Apply custom &values", "Fo&re", "Bac&k",
                        "F&ore", "&Back"})
    EXPECT_TRUE(buttons.contains(QLatin1String(b))) << b;
  EXPECT_FALSE(buttons.contains("Other fore"));
  EXPECT_EQ(afterEscape, -1);
  EXPECT_EQ(afterApply, 1);
  // Both custom colours picked (0x332211 as a Windows colour value).
  EXPECT_EQ(Host::current().value("TextForeColour").toLongLong(), 0x332211);
  EXPECT_EQ(Host::current().value("TextBackColour").toLongLong(), 0x332211);
  EXPECT_EQ(frame->settings.number(line::AltYTextColour), 0x332211);
  EXPECT_EQ(frame->settings.number(line::AltGBackColour), 0x332211);
  EXPECT_EQ(frame->settings.text(line::AltYMarkerSymbols), "##");
}

// " Grey" hands back 0xC0C0C0 on white.
TEST_F(EditWindowToolsTest, ColoursGreyIsTheLightGrey) {
  start();
  int result = 0;
  frmSetForegroundColour::setRunner([](frmSetForegroundColour &d) {
    d.lstColourOptions->setCurrentRow(4);
    d.cmdApply_Click();
  });
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
    result = Host::current().DialogResult;
  });
  frmSetForegroundColour::setRunner(nullptr);
  EXPECT_GE(result, 0);
  EXPECT_EQ(Host::current().value("TextForeColour").toLongLong(), 0xC0C0C0);
  EXPECT_EQ(Host::current().value("TextBackColour").toLongLong(), 0xFFFFFF);
}

// The word list's "&To clipboard" with nothing selected leaves the
// clipboard as it was and says nothing; with an item it says how to paste.
TEST_F(EditWindowToolsTest, TheWordListsToClipboardKeepsTheClipboardWithNothingSelected) {
  writeFile("words.lst", "cat\r\ndog\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QString before, after;
  QStringList said;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      l.lstWordList->clearSelection();
      prompts().clear();
      QAction *clip = l.findChild<QAction *>("mnuClip");
      ASSERT_TRUE(clip);
      clip->trigger();
      before = QApplication::clipboard()->text();
      said = messageTexts();
      l.lstWordList->item(1)->setSelected(true);
      clip->trigger();
      after = QApplication::clipboard()->text();
      said += messageTexts();
      l.close();
    });
    menuItem(w, QStringLiteral("&Word list"))->trigger();
    frmHoldWordList::setRunner(nullptr);
  });
  EXPECT_EQ(before, "kept");
  EXPECT_EQ(after, "dog\r\n");
  EXPECT_EQ(said, QStringList{"You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option."});
}

TEST_F(EditWindowToolsTest, ColoursApplyWithNoRowChosenIsNoChoice) {
  start();
  int result = 0;
  frmSetForegroundColour::setRunner([](frmSetForegroundColour &d) {
    d.lstColourOptions->setCurrentRow(-1);
    d.cmdApply_Click();
  });
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
    result = Host::current().DialogResult;
  });
  frmSetForegroundColour::setRunner(nullptr);
  EXPECT_EQ(result, -1);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// "Copy-&Paste" (F12): the clipboard's text in the plain view, retrieved
// at the caret; a clipboard without text is never saved as a notice.
TEST_F(EditWindowToolsTest, CopyPasteRetrievesTheClipboardsTextAndSavesNoNotice) {
  start();
  QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  QString text;
  bool altered = false;
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
    v.FirstActivation();
    v.Text1->selectAll();
    v.Retrieve();
  });
  inEditWindow("ab", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    QAction *a = menuItem(w, QStringLiteral("Copy-&Paste"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("F12"));
    a->trigger();
    text = w.ThisTextCtrl->text();
    altered = w.TextAltered;
  });
  EXPECT_EQ(text, "afrom the clipboardb");
  EXPECT_TRUE(altered);
  // A picture only: Save says so and asks for no file.
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QApplication::clipboard()->setImage(picture);
  QStringList said;
  const int listerBefore = choosers;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    v.FirstActivation();
    prompts().clear();
    v.SaveContents();
    said = messageTexts();
    v.reject();
  });
  inEditWindow("", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Copy-&Paste"))->trigger(); });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(said, QStringList{"Windows clipboard contains no text to save."});
  EXPECT_EQ(choosers, listerBefore);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The clipboard window from F12 in this program's form: seven rows, its
// menus, the plain view at every opening, Enter retrieving, the notice
// only in the full view, and the Explorer on the active table's folder.
TEST_F(EditWindowToolsTest, CopyPasteShowsTheClipboardWindowInTheProgramsForm) {
  start();
  QApplication::clipboard()->setText(QStringLiteral("clip"));
  QStringList rows, menus;
  QList<int> views;
  QStringList said;
  QString text;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    v.FirstActivation();
    for (int r = 0; r < v.iGridListBar->rowCount(); ++r) rows << v.iGridListBar->item(r, 0)->text();
    for (QAction *a : v.menuBar->actions()) {
      QStringList items;
      if (a->menu())
        for (QAction *i : a->menu()->actions())
          if (!i->isSeparator()) items << i->text();
      menus << a->text() + (items.isEmpty() ? QString() : ": " + items.join(", "));
    }
    views << v.ViewState;
    // "&Text styles" moves on; the next opening starts on the plain view again.
    v.TextStyles();
    views << v.ViewState;
    prompts().clear();
    // Row 5, "Explorer", with no table window open.
    v.iGridListBar->setCurrentCell(4, 0);
    QTest::keyClick(v.iGridListBar, Qt::Key_Space);
    said = messageTexts();
    v.reject();
  });
  inEditWindow("ab", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Copy-&Paste"))->trigger(); });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    v.FirstActivation();
    views << v.ViewState;
    v.Text1->selectAll();
    v.iGridListBar->setFocus();
    QTest::keyClick(v.iGridListBar, Qt::Key_Return);
  });
  inEditWindow("ab", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(2);
    menuItem(w, QStringLiteral("Copy-&Paste"))->trigger();
    text = w.ThisTextCtrl->text();
  });
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QApplication::clipboard()->setImage(picture);
  QString full, basic, plain;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    v.FirstActivation();
    full = v.TXTextControl1->text();
    basic = v.RichTextBox1->toPlainText();
    plain = v.Text1->toPlainText();
    v.reject();
  });
  inEditWindow("", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Copy-&Paste"))->trigger(); });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(rows, (QStringList{"Retrieve", "Text style", "Viewer", "Save to disk", "Explorer", "Desktop", "Exit"}));
  EXPECT_EQ(menus, (QStringList{"&File >>: &Save contents to disk, &Scratchpad, &Your program, E&xplorer, &Browser, "
                                "&Desktop, E&xit",
                                "Clipboard &viewer", "&Text styles", "&Retrieve"}));
  EXPECT_EQ(views, (QList<int>{2, 0, 2}));
  EXPECT_EQ(said, QStringList{"No form loaded."});
  EXPECT_EQ(text, "abclip");
  EXPECT_TRUE(full.contains("( Windows clipboard does not contain text )"));
  EXPECT_EQ(basic, "");
  EXPECT_EQ(plain, "");
  // Its place is kept in the program's lines 138 to 141.
  EXPECT_GT(frame->settings.number(line::ClipboardViewerWidth), 0);
  EXPECT_GT(frame->settings.number(line::ClipboardViewerHeight), 0);
}

// The list's keys: Alt+D, Alt+Shift+D and Ctrl+Shift+D move the current
// item down, Ctrl+Alt+U moves it up; Ctrl+Alt+D, Alt+B and Ctrl+Alt+F5
// have their commands.
TEST_F(EditWindowToolsTest, TheWordListsKeysMoveItemsAndReachTheirCommands) {
  writeFile("words.lst", "a\r\nb\r\nc\r\nd\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  QList<int> rows;
  QStringList keys;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      l.show();
      QApplication::setActiveWindow(&l);
      QApplication::processEvents();
      l.lstWordList->setFocus();
      l.lstWordList->setCurrentRow(0);
      for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier,
                                            Qt::ControlModifier | Qt::ShiftModifier}) {
        QTest::keyClick(l.lstWordList, Qt::Key_D, m);
        rows << l.lstWordList->currentRow();
      }
      QTest::keyClick(l.lstWordList, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
      rows << l.lstWordList->currentRow();
      for (const char *name : {"keyDesktop", "keyBrowser", "keyWebmail"})
        if (QAction *a = l.findChild<QAction *>(QLatin1String(name))) keys << a->shortcut().toString();
      l.close();
    });
    menuItem(w, QStringLiteral("&Word list"))->trigger();
    frmHoldWordList::setRunner(nullptr);
  });
  EXPECT_EQ(rows, (QList<int>{1, 2, 3, 2}));
  EXPECT_EQ(keys, (QStringList{"Ctrl+Alt+D", "Alt+B", "Ctrl+Alt+F5"}));
}

// The word list's Alt+B with no browser in the settings starts nothing and
// says nothing, as the program's other Alt+B keys.
TEST_F(EditWindowToolsTest, TheWordListsAltBWithNoBrowserSetSaysNothing) {
  writeFile("words.lst", "a\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  ASSERT_TRUE(frame->settings.text(line::BrowserProgram).isEmpty());
  bool reached = false;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      QAction *browser = l.findChild<QAction *>("keyBrowser");
      reached = browser != nullptr;
      prompts().clear();
      if (browser) browser->trigger();
      l.close();
    });
    menuItem(w, QStringLiteral("&Word list"))->trigger();
    frmHoldWordList::setRunner(nullptr);
  });
  EXPECT_TRUE(reached);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join('|').toStdString();
}

// "&Find string in text" selects the entry's own characters also behind
// a character beyond the basic plane.
TEST_F(EditWindowToolsTest, TheWordListsFindInTextCountsAsTheTextDoes) {
  writeFile("words.lst", "cat\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  QStringList selected;
  inEditWindow(QString::fromUtf8("😀 cat 😀😀 cat"), [&](frm_RTF_HTM &w) {
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      l.lstWordList->setCurrentRow(0);
      QAction *find = l.findChild<QAction *>("mnuFindString");
      ASSERT_TRUE(find);
      for (int i = 0; i < 2; ++i) {
        find->trigger();
        selected << w.ThisTextCtrl->selText() + '@' + QString::number(w.ThisTextCtrl->selStart());
      }
      l.close();
    });
    menuItem(w, QStringLiteral("&Word list"))->trigger();
    frmHoldWordList::setRunner(nullptr);
  });
  EXPECT_EQ(selected, (QStringList{"cat@2", "cat@9"}));
}

// The word list in the program's form: three menus; "&Find string in
// text" (F5) finds the current entry in the edit window's text; the
// Explorer wants a table window.
TEST_F(EditWindowToolsTest, TheWordListsProgramFormFindsItsEntryInTheText) {
  writeFile("words.lst", "cat\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  QStringList menus;
  QList<Sel> finds;
  QStringList said;
  inEditWindow("a cat and a Cat", [&](frm_RTF_HTM &w) {
    frmHoldWordList::setRunner([&](frmHoldWordList &l) {
      for (QAction *m : l.menuBar->actions()) {
        QStringList items;
        for (QAction *a : m->menu()->actions())
          if (!a->isSeparator()) items << a->text() + '|' + a->shortcut().toString();
        menus << m->text() + ": " + items.join(", ");
      }
      l.lstWordList->setCurrentRow(0);
      QAction *find = l.findChild<QAction *>("mnuFindString");
      ASSERT_TRUE(find);
      for (int i = 0; i < 2; ++i) {
        find->trigger();
        finds << selection(*w.ThisTextCtrl);
      }
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      find->trigger();
      finds << selection(*w.ThisTextCtrl);
      said = messageTexts();
      prompts().clear();
      setUrlOpener([](const QUrl &) { return true; });
      l.findChild<QAction *>("mnuExplorer")->trigger();
      setUrlOpener({});
      said += messageTexts();
      l.close();
    });
    menuItem(w, QStringLiteral("&Word list"))->trigger();
    frmHoldWordList::setRunner(nullptr);
  });
  EXPECT_EQ(menus, (QStringList{
                       "&File: &Info on word list|Ctrl+I, &Open|Ctrl+O, &New list|Ctrl+N, Append items to "
                       "&file|Ctrl+F12, &Save|Ctrl+S, &Autosave|, E&xit|",
                       "&Edit: &Copy to text|F12, &Find string in text|F5, &Edit entry|F2, &Add entry|Ctrl+F2, "
                       "&Delete entry|Del, Select a&ll|Ctrl+A, &To clipboard|F8, So&rt|, Move item up    ( Alt-U "
                       ")|Alt+U, Move item down    ( Alt-D )|Alt+D",
                       "&Miscellaneous: Load &Scratchpad|Ctrl+J, &Font|, File &Scanner|Ctrl+F1, &Windows "
                       "Explorer|Ctrl+Shift+F9"}));
  ASSERT_EQ(finds.size(), 3);
  EXPECT_EQ(finds[0], (Sel{2, 3}));
  EXPECT_EQ(finds[1], (Sel{12, 3}));
  // No further find; Yes puts the caret at the start.
  EXPECT_EQ(finds[2], (Sel{0, 0}));
  EXPECT_EQ(said, (QStringList{"No (further) find for: \r\n\r\n\"cat\"\r\n\r\nGoto beginning of text?",
                               "No form loaded."}));
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// Ctrl+K in the find box: the entry picked in the word list replaces the
// box's selection; Escape closes the window.
TEST_F(EditWindowToolsTest, CtrlKInTheFindBoxPicksFromTheWordList) {
  writeFile("words.lst", "needle\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  frmHoldWordList::setRunner([](frmHoldWordList &l) {
    l.lstWordList->setCurrentRow(0);
    l.lstWordList->item(0)->setSelected(true);
    l.mnuInsert_Click();
  });
  QString box;
  bool open = true;
  inEditWindow("hay needle", [&](frm_RTF_HTM &w) {
    find(w, [&](frmFindString &f) {
      f.txtFindString->setText(QStringLiteral("old"));
      f.txtFindString->setSelStart(0);
      f.txtFindString->setSelLength(3);
      QTest::keyClick(f.txtFindString->editor(), Qt::Key_K, Qt::ControlModifier);
      box = f.txtFindString->text();
      f.show();
      QTest::keyClick(f.txtFindString->editor(), Qt::Key_Escape);
      open = f.isVisible();
    });
  });
  frmHoldWordList::setRunner(nullptr);
  EXPECT_EQ(box, "needle");
  EXPECT_FALSE(open);
}

// The word list opened from the find box: its "&Find string in text" (F5)
// finds the entry in the edit window's text, which stays as it was.
TEST_F(EditWindowToolsTest, TheWordListFromTheFindBoxFindsInTheEditWindowsText) {
  writeFile("words.lst", "needle\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  frmHoldWordList::setRunner([](frmHoldWordList &l) {
    l.lstWordList->setCurrentRow(0);
    QAction *findInText = l.findChild<QAction *>(QStringLiteral("mnuFindString"));
    ASSERT_TRUE(findInText);
    findInText->trigger();
    l.close();
  });
  Sel found{-1, -1};
  QString text;
  inEditWindow("hay needle", [&](frm_RTF_HTM &w) {
    find(w, [&](frmFindString &f) {
      QTest::keyClick(f.txtFindString->editor(), Qt::Key_K, Qt::ControlModifier);
      f.reject();
    });
    found = selection(*w.ThisTextCtrl);
    text = w.ThisTextCtrl->text();
  });
  frmHoldWordList::setRunner(nullptr);
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
  EXPECT_EQ(found, (Sel{4, 6}));
  EXPECT_EQ(text, "hay needle");
}

}  // namespace
}  // namespace vh::cabinet::test
namespace vh::cabinet::test {
namespace {

// Each of the clipboard window's three views, as "&Text styles" cycles
// them from the plain view it opens on, fills the frame below its caption.
TEST_F(EditWindowToolsTest, EveryClipboardViewFillsTheFrameBelowItsCaption) {
  start();
  QApplication::clipboard()->setText(QStringLiteral("clip"));
  QStringList small;
  QStringList captions;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    v.show();
    v.FirstActivation();
    for (int step = 0; step < 3; ++step) {
      QApplication::processEvents();
      QWidget *const views[] = {v.TXTextControl1, v.RichTextBox1, v.Text1};
      QWidget *shown = views[v.ViewState];
      captions << v.frame->title();
      const QRect r = shown->geometry();
      if (!shown->isVisible() || r.width() < v.frame->width() / 2 || r.height() < v.frame->height() / 2 ||
          r.top() < v.frame->contentsRect().top())
        small << v.frame->title();
      v.TextStyles();
    }
    v.reject();
  });
  inEditWindow("ab", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Copy-&Paste"))->trigger(); });
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(captions, (QStringList{"> plain text <", "> full RTF <", "> basic RTF <"}));
  EXPECT_TRUE(small.isEmpty()) << small.join(", ").toStdString();
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The word list's tool row holds every command its tips name, the file
// commands included; "Info on current list" tells of the list.
TEST_F(EditWindowToolsTest, TheWordListsToolRowHoldsItsFileCommands) {
  start();
  QStringList tips, said;
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    for (QPushButton *b : l.findChildren<QPushButton *>())
      if (!b->isHidden()) tips << b->toolTip();
    prompts().clear();
    for (QPushButton *b : l.findChildren<QPushButton *>())
      if (b->toolTip() == QLatin1String("Info on current list")) b->click();
    said = messageTexts();
    l.reject();
  });
  inEditWindow("x", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelLength(0);
    menuItem(w, QStringLiteral("&Word list"))->trigger();
  });
  frmHoldWordList::setRunner(nullptr);
  for (const char *tip : {"Info on current list", "Open list from disk", "Start new list", "Append selected items to list",
                          "Save list", "Autosave list on closing window", "Exit", "Insert item(s)",
                          "Find string in current text", "Edit current entry", "Add entry to list",
                          "Delete item from list", "Select all", "Item(s) to clipboard", "Sort entries in list"})
    EXPECT_TRUE(tips.contains(QLatin1String(tip))) << tip;
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith("Current \"Word List\" file:")) << said[0].toStdString();
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The word list's "&Open" shows the lister without a caption and its
// "&Save" under "Save Word List As".
TEST_F(EditWindowToolsTest, TheWordListsOpenAndSaveShowTheListersCaptions) {
  start();
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    l.lstWordList->addItem(QStringLiteral("alpha"));
    for (const char *name : {"mnuLoad", "mnuSave"}) {
      QAction *a = l.findChild<QAction *>(QLatin1String(name));
      ASSERT_TRUE(a) << name;
      a->trigger();
    }
    l.reject();
  });
  const int before = int(chooserTitles.size());
  inEditWindow("x", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelLength(0);
    menuItem(w, QStringLiteral("&Word list"))->trigger();
  });
  frmHoldWordList::setRunner(nullptr);
  EXPECT_EQ(chooserTitles.mid(before), (QStringList{QString(), "Save Word List As"}));
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The word list's "&Save" (Ctrl+S) to a name it cannot write says so in
// the program's failed-save box, with the path and the reason, and the
// file of that name stays as it was.
TEST_F(EditWindowToolsTest, AWordListThatCannotBeSavedSaysSoInTheProgramsBox) {
  writeFile("words.lst", "alpha\r\nbeta\r\n");
  QDir().mkpath(path("taken.lst"));
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  chooseAnswer(path("taken.lst"), true);
  QStringList said;
  int icon = 0;
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    QAction *save = l.findChild<QAction *>(QStringLiteral("mnuSave"));
    ASSERT_TRUE(save);
    prompts().clear();
    save->trigger();
    said = messageTexts();
    if (!prompts().messages.isEmpty()) icon = prompts().messages.last().icon;
    l.close();
  });
  inEditWindow("x ", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(2);
    menuItem(w, QStringLiteral("&Word list"))->trigger();
  });
  frmHoldWordList::setRunner(nullptr);
  ASSERT_FALSE(said.isEmpty());
  EXPECT_TRUE(said.last().startsWith("Cannot save this file :\r\n\r\n" + path("taken.lst"))) << said.last().toStdString();
  EXPECT_EQ(icon, mb::Critical);
  EXPECT_TRUE(QFileInfo(path("taken.lst")).isDir());
  EXPECT_EQ(readFile("words.lst"), QByteArray("alpha\r\nbeta\r\n"));
}

// The word list's "&Windows Explorer" (Ctrl+Shift+F9) shows the folder of
// the active table's file; with no table it says "No form loaded." and
// shows the current folder.
TEST_F(EditWindowToolsTest, TheWordListsExplorerShowsTheTablesFolderElseTheCurrentOne) {
  writeFile("words.lst", "cat\r\n");
  QDir(folder()).mkpath("tables");
  QFile::copy(sample(), path("tables/work.tbx"));
  const auto explored = [&](bool withTable) -> QList<QUrl> {
    QList<QUrl> opened;
    setUrlOpener([&opened](const QUrl &u) {
      opened << u;
      return true;
    });
    frmHoldWordList::setRunner([](frmHoldWordList &l) {
      QAction *explorer = l.findChild<QAction *>("mnuExplorer");
      ASSERT_TRUE(explorer);
      EXPECT_EQ(explorer->shortcut(), QKeySequence("Ctrl+Shift+F9"));
      explorer->trigger();
      l.close();
    });
    EXPECT_EQ(active() != nullptr, withTable);
    inEditWindow("x ", [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setSelStart(2);
      menuItem(w, QStringLiteral("&Word list"))->trigger();
    });
    frmHoldWordList::setRunner(nullptr);
    setUrlOpener({});
    return opened;
  };
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  EXPECT_EQ(explored(false), QList<QUrl>{QUrl::fromLocalFile(QDir::currentPath())});
  EXPECT_EQ(messageTexts(), QStringList{"No form loaded."});
  prompts().clear();
  frame->openTextDatabases(path("tables/work.tbx"), 1);
  EXPECT_EQ(explored(true), QList<QUrl>{QUrl::fromLocalFile(path("tables"))});
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
}

// The list of the edit window's "&Word list" is one column headed
// "Word/phrase", the heading over the list.
TEST_F(EditWindowToolsTest, TheWordListsOneColumnIsHeadedWordPhrase) {
  writeFile("words.lst", "alpha\r\n");
  startWith({{line::WordListFile, path("words.lst").toUtf8()}});
  bool headed = false;
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    l.show();
    for (QLabel *label : l.findChildren<QLabel *>())
      if (label->text() == QStringLiteral("Word/phrase") && label->isVisible())
        headed = label->mapTo(&l, QPoint(0, label->height())).y() <= l.lstWordList->mapTo(&l, QPoint(0, 0)).y();
    l.close();
  });
  inEditWindow("x ", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("&Word list"))->trigger(); });
  frmHoldWordList::setRunner(nullptr);
  EXPECT_TRUE(headed);
}

// With no place kept (settings lines 25 to 28 never written) the list opens
// in its design size of 8475 x 5775 twips, wider only where its buttons'
// captions need it.
TEST_F(EditWindowToolsTest, TheWordListWithoutAKeptPlaceOpensInItsDesignSize) {
  start();
  QSize size, least;
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    size = l.size();
    least = l.minimumSize();
  });
  inEditWindow("x ", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("&Word list"))->trigger(); });
  frmHoldWordList::setRunner(nullptr);
  EXPECT_EQ(size, QSize(twipsToPixels(8475), twipsToPixels(5775)).expandedTo(least));
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// The open table's file is the table's to save: the word list's Save,
// Append and autosave and the clipboard window's Save refuse it, say so,
// and leave its bytes alone.
TEST_F(EditWindowToolsTest, TheWritingToolsNeverWriteOverAnOpenTable) {
  const QString table = copyOfSample("Open table.tbx");
  startWith({{line::WordListFile, table.toUtf8()}}, {table});
  ASSERT_TRUE(active());
  const QByteArray before = readFile("Open table.tbx");
  const QString refusal = "This file is open in another window:\r\n\r\n" + table;
  struct Step {
    const char *name;
    QStringList said;
  };
  QList<Step> steps;
  auto said = [&](const char *name) {
    steps.append({name, messageTexts()});
    prompts().clear();
  };
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    l.lstWordList->addItem(QStringLiteral("Grüße"));
    l.lstWordList->selectAll();
    chooseAnswer(table, true);
    prompts().clear();
    l.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    said("save");
    chooseAnswer(table);
    prompts().queueAnswer(mb::No);
    l.findChild<QAction *>(QStringLiteral("mnuAppend"))->trigger();
    said("append");
    // Autosave at closing, to the list file the table's own name.
    prompts().queueAnswer(mb::Yes);
    l.findChild<QAction *>(QStringLiteral("mnuAutoSave"))->trigger();
    prompts().clear();
    l.close();
    said("autosave");
  });
  inEditWindow("x", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("&Word list"))->trigger(); });
  frmHoldWordList::setRunner(nullptr);
  QApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    v.FirstActivation();
    chooseAnswer(table, true);
    prompts().clear();
    v.SaveContents();
    said("clipboard");
    v.reject();
  });
  inEditWindow("", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Copy-&Paste"))->trigger(); });
  ClipboardViewerWindow::setRunner(nullptr);
  ASSERT_EQ(steps.size(), 4);
  for (const Step &s : steps) {
    ASSERT_FALSE(s.said.isEmpty()) << s.name;
    EXPECT_TRUE(s.said.last().startsWith(refusal)) << s.name << ": " << s.said.join('|').toStdString();
  }
  EXPECT_EQ(readFile("Open table.tbx"), before);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// A pipe or a device named as a word list is no list: the first opening
// (line 142), "&Open" and "Append items to &file" say so, nothing blocks,
// and the list keeps its own name and items; a name of nothing is not
// appended to silently either.
TEST_F(EditWindowToolsTest, TheWordListTellsAPipeOrADeviceForWhatItIs) {
  const QString pipe = path("words pipe.lst");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  writeFile("own.lst", "own\r\n");
  startWith({{line::WordListFile, pipe.toUtf8()}});
  QStringList first, opened, appended, missing;
  QString pathAfterOpen;
  int items = -1;
  frmHoldWordList::setRunner([&](frmHoldWordList &l) {
    first = messageTexts();
    prompts().clear();
    l.lstWordList->addItem(QStringLiteral("Grüße"));
    l.lstWordList->selectAll();
    chooseAnswer("/dev/zero");
    prompts().queueAnswer(mb::No);
    l.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
    opened = messageTexts();
    items = l.lstWordList->count();
    pathAfterOpen = l.windowTitle();
    prompts().clear();
    chooseAnswer(pipe);
    l.findChild<QAction *>(QStringLiteral("mnuAppend"))->trigger();
    appended = messageTexts();
    prompts().clear();
    chooseAnswer(path("none.lst"));
    l.findChild<QAction *>(QStringLiteral("mnuAppend"))->trigger();
    missing = messageTexts();
    l.reject();
  });
  prompts().clear();
  inEditWindow("x", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("&Word list"))->trigger(); });
  frmHoldWordList::setRunner(nullptr);
  const QString device = QStringLiteral("It is a device or a pipe, not a file.");
  ASSERT_EQ(first.size(), 1);
  EXPECT_TRUE(first[0].startsWith("Can't open file: " + pipe) && first[0].contains(device)) << first[0].toStdString();
  ASSERT_FALSE(opened.isEmpty());
  EXPECT_TRUE(opened.last().startsWith("Can't open file: /dev/zero") && opened.last().contains(device))
      << opened.join('|').toStdString();
  EXPECT_EQ(items, 1);
  EXPECT_TRUE(pathAfterOpen.startsWith("File: words pipe.lst  | Items: ")) << pathAfterOpen.toStdString();
  ASSERT_EQ(appended.size(), 1);
  EXPECT_TRUE(appended[0].startsWith("Can't open file: " + pipe) && appended[0].contains(device))
      << appended[0].toStdString();
  ASSERT_EQ(missing.size(), 1);
  EXPECT_TRUE(missing[0].startsWith("Can't open file: " + path("none.lst"))) << missing[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("none.lst")));
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// Retrieve takes only what is selected in the shown view, as plain text
// from the plain view even when the clipboard holds rich text; with
// nothing selected nothing goes in, and the window still closes with 1.
TEST_F(EditWindowToolsTest, RetrieveTakesOnlyTheShownViewsSelection) {
  start();
  struct Case {
    int view;
    bool selectAll;
    const char *text;
  } cases[] = {{2, false, "ab"}, {0, false, "ab"}, {1, false, "ab"}, {2, true, "aGrüße 😀 Привет\r\nzweib"}};
  for (const Case &c : cases) {
    QMimeData *data = new QMimeData;
    data->setText(QString::fromUtf8("Grüße 😀 Привет\r\nzwei"));
    data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi{\\b Gr\\'fc\\'dfe} zwei}"));
    QApplication::clipboard()->setMimeData(data);
    QString text;
    int result = -1;
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      v.FirstActivation();
      while (v.ViewState != c.view) v.TextStyles();
      if (c.selectAll) v.Text1->selectAll();
      v.Retrieve();
    });
    inEditWindow("ab", [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setSelStart(1);
      menuItem(w, QStringLiteral("Copy-&Paste"))->trigger();
      text = w.ThisTextCtrl->text();
      result = Host::current().DialogResult;
    });
    ClipboardViewerWindow::setRunner(nullptr);
    EXPECT_EQ(text.toStdString(), std::string(c.text)) << "view " << c.view;
    EXPECT_EQ(result, 1) << "view " << c.view;
  }
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// "&Save contents to disk" writes the full view's text whole: a name
// without ".rtf" gets the text itself, every character kept, and a target
// it cannot write (a path under a file, a pipe) leaves nothing behind and
// says so.
TEST_F(EditWindowToolsTest, SaveContentsWritesTheClipboardsTextWholeOrNotAtAll) {
  start();
  const QString clip = QString::fromUtf8("Grüße 😀 Привет\r\nzwei");
  QApplication::clipboard()->setText(clip);
  writeFile("file", "x");
  const QString pipe = path("clip pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  struct Case {
    QString target;
    bool saved;
  } cases[] = {{path("clip.txt"), true}, {path("clip"), true}, {path("file/clip.txt"), false}, {pipe, false}};
  for (const Case &c : cases) {
    bool saved = false;
    QStringList said;
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      v.FirstActivation();
      chooseAnswer(c.target, true);
      prompts().clear();
      v.SaveContents();
      saved = QFileInfo(c.target).isFile();
      said = messageTexts();
      v.reject();
    });
    inEditWindow("", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Copy-&Paste"))->trigger(); });
    ClipboardViewerWindow::setRunner(nullptr);
    EXPECT_EQ(saved, c.saved) << c.target.toStdString() << ": " << said.join('|').toStdString();
    if (c.saved) {
      QFile f(c.target);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QByteArray bytes = f.readAll();
      EXPECT_EQ(decodePlainText(bytes).text, clip) << c.target.toStdString() << ": " << bytes.toHex().toStdString();
    } else {
      EXPECT_FALSE(said.isEmpty()) << c.target.toStdString();
    }
  }
  EXPECT_FALSE(QFileInfo(path("file")).isDir());
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// A conversion from the codes window changes the text, so the text is
// altered however the window then closes.
TEST_F(MarkupToolsTest, TheCodesWindowsConversionMarksTheTextAltered) {
  start();
  QString text;
  bool altered = false;
  inEditWindow(QString::fromUtf8("ä <B>Grüße</B> Привет"), [&](frm_RTF_HTM &w) {
    w.clearAltered();
    frmHTMLCodes::setRunner([&](frmHTMLCodes &d) {
      prompts().clear();
      prompts().queueAnswer(mb::Yes);  // all kinds
      d.cmdConvert->click();
      d.Cancel();
    });
    menuItem(w, QStringLiteral("Get &HTML code"))->trigger();
    text = w.ThisTextCtrl->text();
    altered = w.isAltered();
  });
  EXPECT_EQ(text, QString::fromUtf8("ä Grüße Привет"));
  EXPECT_TRUE(altered);
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// Finds in a text holding a table select what they found, in its cells
// and after it, down and up, plain and as whole words.
TEST_F(EditWindowToolsTest, FindsInATableSelectWhatTheyFound) {
  start();
  struct Case {
    const char *find;
    bool whole, up;
    const char *selected;
  } cases[] = {{"Grüße", false, false, "Grüße"}, {"Grüße", true, false, "Grüße"}, {"Welt", true, false, "Welt"},
               {"кот", false, false, "кот"},     {"кот", true, false, "кот"},     {"end", true, false, "end"},
               {"end", false, true, "end"}};
  for (const Case &c : cases) {
    QString selected;
    inEditWindow(QString::fromUtf8("😀 top\r\n"), [&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      const int table = t.tableInsert(2, 2, t.textLength());
      ASSERT_NE(table, 0);
      t.setTableCellText(table, 1, 1, QString::fromUtf8("😀 Grüße"));
      t.setTableCellText(table, 1, 2, QStringLiteral("Welt"));
      t.setTableCellText(table, 2, 2, QString::fromUtf8("кот"));
      t.setSelStart(t.textLength());
      t.setSelText(QStringLiteral(" end"));
      t.setSelStart(c.up ? t.textLength() : 0);
      t.setSelLength(0);
      find(w, [&](frmFindString &f) {
        f.txtFindString->setText(QString::fromUtf8(c.find));
        f.chkWholeWord->setChecked(c.whole);
        (c.up ? f.optUp : f.optDown)->setChecked(true);
        prompts().clear();
        barItem(f.menuBar, QStringLiteral("&Find"))->trigger();
        if (messageTexts().isEmpty()) selected = t.selText();
        f.reject();
      });
    });
    EXPECT_EQ(selected, QString::fromUtf8(c.selected)) << c.find << (c.whole ? " whole" : "") << (c.up ? " up" : "");
  }
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// After a conversion, Enter or a double-click in the list closes the codes
// window and puts no tags into the text (its selection gone, they would go
// to its start).
TEST_F(MarkupToolsTest, AfterAConversionEnterOrADoubleClickPutsNoTagsIn) {
  start();
  for (const bool doubleClick : {false, true}) {
    QString text;
    inEditWindow("x <B>bold</B> y", [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setSelStart(2);
      w.ThisTextCtrl->setSelLength(4);
      frmHTMLCodes::setRunner([&](frmHTMLCodes &d) {
        prompts().clear();
        prompts().queueAnswer(mb::Yes);  // all kinds
        d.cmdConvert->click();
        d.lstClient->setCurrentRow(0);
        if (doubleClick) {
          Q_EMIT d.lstClient->itemDoubleClicked(d.lstClient->item(0));
        } else {
          QTest::keyClick(d.lstClient, Qt::Key_Return);
        }
      });
      menuItem(w, QStringLiteral("Get &HTML code"))->trigger();
      text = w.ThisTextCtrl->text();
    });
    EXPECT_EQ(text, "x bold y") << (doubleClick ? "double-click" : "Enter");
  }
}

}  // namespace
}  // namespace vh::cabinet::test

namespace vh::cabinet::test {
namespace {

// Retrieve puts the view's selection in place of the edit window's
// selection, from every view, and touches no other character.
TEST_F(EditWindowToolsTest, RetrieveReplacesTheEditWindowsSelection) {
  start();
  for (const int view : {0, 1, 2}) {
    QMimeData *data = new QMimeData;
    data->setText(QStringLiteral("X"));
    data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi X}"));
    QApplication::clipboard()->setMimeData(data);
    QString text;
    ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
      v.FirstActivation();
      while (v.ViewState != view) v.TextStyles();
      if (view == 0) v.TXTextControl1->selectAll();
      if (view == 1) v.RichTextBox1->selectAll();
      if (view == 2) v.Text1->selectAll();
      v.Retrieve();
    });
    inEditWindow(QString::fromUtf8("😀 abcd"), [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setSelStart(3);
      w.ThisTextCtrl->setSelLength(2);
      menuItem(w, QStringLiteral("Copy-&Paste"))->trigger();
      text = w.ThisTextCtrl->text();
    });
    ClipboardViewerWindow::setRunner(nullptr);
    EXPECT_EQ(text, QString::fromUtf8("😀 aXd")) << "view " << view;
  }
}

}  // namespace
}  // namespace vh::cabinet::test
