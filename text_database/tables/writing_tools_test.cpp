// The edit window's character and symbol tools as VH_Cabinet's users reach
// them from the edit window's own menus: what they put in stands at the
// caret exactly as chosen, and what they format is the selection alone.

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "common/core/date_stamp_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "text_database/edit_window/symbol_tables_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class WritingToolsTest : public CabinetTest {
 protected:
  void TearDown() override {
    frm_RTF_HTM::setRunner(nullptr);
    frmSymbolTables::setRunner(nullptr);
    frmElements::setRunner(nullptr);
    frmASCIIBox::setRunner(nullptr);
    frmQuickNameSize::setRunner(nullptr);
    frmDateType::setRunner(nullptr);
    CabinetTest::TearDown();
  }
  static QString fontAt(TextControl &t, int at) {
    t.setSelStart(at);
    t.setSelLength(1);
    return t.fontName();
  }
  static double sizeAt(TextControl &t, int at) {
    t.setSelStart(at);
    t.setSelLength(1);
    return t.fontSize();
  }
};

const QString kNeutralFace = QString::fromUcs4(U"\U0001F610");

// "Sym&bols" (F3): a shape beyond the basic plane takes its font and size
// alone; the character before it keeps its own, and one undo takes the
// shape out.
TEST_F(WritingToolsTest, AShapeBeyondTheBasicPlaneLeavesTheCharacterBeforeItAsItWas) {
  start();
  QString text, before, shape, after;
  double sizeBefore = 0, sizeShape = 0;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    const QString font = fontAt(t, 0);
    t.setSelStart(1);
    t.setSelLength(0);
    frmElements::setRunner([](frmElements &e) {
      e.lstShapes->setCurrentRow(int(frmElements::shapeCodes().indexOf(75)));
      e.lstShapeSize->setCurrentRow(4);
      e.cmdAccept1->click();
    });
    menuItem(w, QStringLiteral("Sym&bols"))->trigger();
    text = t.text();
    before = fontAt(t, 0);
    sizeBefore = sizeAt(t, 0);
    shape = fontAt(t, 1);
    sizeShape = sizeAt(t, 1);
    after = fontAt(t, 2);
    EXPECT_EQ(before, font);
    t.undo();
    EXPECT_EQ(t.text(), "xy");
    EXPECT_EQ(fontAt(t, 0), font);
  });
  EXPECT_EQ(text, "x" + kNeutralFace + "y");
  EXPECT_EQ(shape, frmElements::shapeFontName());
  EXPECT_EQ(sizeShape, 12);
  EXPECT_NE(before, frmElements::shapeFontName());
  EXPECT_NE(sizeBefore, 12);
  EXPECT_NE(after, frmElements::shapeFontName());
}

// "&Unicode characters" (Ctrl+U): a cell beyond the basic plane goes in
// whole into an empty text, at the very end and over a selection, and the
// caret stands after it with nothing selected.
TEST_F(WritingToolsTest, ASymbolTableCellGoesInWholeAtTheCaret) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
                           "\\trowd\\cellx1000\\cellx2000 \\intbl \\u-10188?\\u-8930?\\cell \\intbl \\'e9\\cell \\row"
                           "\\trowd\\cellx1000\\cellx2000 \\intbl c\\cell \\intbl d\\cell \\row}");
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  using Case = std::tuple<QString, int, int, QString>;
  for (auto [text, start, length, expected] :
       {Case{QString(), 0, 0, clef}, Case{QStringLiteral("ab"), 2, 0, "ab" + clef},
        Case{QStringLiteral("abcd"), 1, 2, "a" + clef + "d"}}) {
    QString got, cell;
    int caret = -1, selLen = -1;
    inEditWindow(text, [&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setSelStart(start);
      w.ThisTextCtrl->setSelLength(length);
      frmSymbolTables::setRunner([&](frmSymbolTables &s) {
        cell = s.ThisTextCtrl->selText();
        QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return);
      });
      menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
      got = w.ThisTextCtrl->text();
      caret = w.ThisTextCtrl->selStart();
      selLen = w.ThisTextCtrl->selLength();
    });
    EXPECT_EQ(cell, clef);
    EXPECT_EQ(got, expected) << text.toStdString();
    EXPECT_EQ(caret, start + 1);
    EXPECT_EQ(selLen, 0);
  }
}

// "AS&CII table" (Shift+F6): the character in the box's font into an empty
// text, at the end and over a selection; the characters around it keep
// their font.
TEST_F(WritingToolsTest, TheCharacterBoxPutsItsCharacterAloneInItsFont) {
  start();
  using Case = std::tuple<QString, int, int, QString>;
  for (auto [text, start, length, expected] :
       {Case{QString(), 0, 0, QStringLiteral("A")}, Case{QStringLiteral("ab"), 2, 0, QStringLiteral("abA")},
        Case{QStringLiteral("abcd"), 1, 2, QStringLiteral("aAd")}}) {
    QString got, chosen, fa, fb, fc;
    inEditWindow(text, [&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      const QString font0 = text.isEmpty() ? QString() : fontAt(t, 0);
      t.setSelStart(start);
      t.setSelLength(length);
      frmASCIIBox::setRunner([&](frmASCIIBox &b) {
        b.cboFont->setCurrentIndex(b.cboFont->count() - 1);
        chosen = b.cboFont->currentText();
        b.Grid1->setCurrentCell(3, 3);
        b.pick();
      });
      menuItem(w, QStringLiteral("AS&CII table"))->trigger();
      got = t.text();
      const int at = got.indexOf('A');
      fa = fontAt(t, at);
      if (!text.isEmpty()) {
        fb = fontAt(t, 0);
        EXPECT_EQ(fb, font0);
        if (at + 1 < got.size()) EXPECT_EQ(fontAt(t, at + 1), font0);
      }
    });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(fa, chosen);
  }
}

// "F&onts" (F4): name, size and "Uppercase" change the selection alone,
// and one undo takes them all back.
TEST_F(WritingToolsTest, TheQuickFontChangesTheSelectionAloneAndUndoesInOneStep) {
  start();
  QString f0, f1, f2, afterUndo1, text;
  inEditWindow("abc", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    f0 = fontAt(t, 1);
    t.setSelStart(1);
    t.setSelLength(1);
    frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
      q.lstName->setCurrentRow(q.lstName->count() - 1);
      q.lstSize->setCurrentRow(5);
      q.lstAttr->setCurrentRow(2);
      q.cmdApply_Click();
    });
    menuItem(w, QStringLiteral("F&onts"))->trigger();
    text = t.text();
    f1 = fontAt(t, 1);
    f2 = fontAt(t, 0);
    t.undo();
    afterUndo1 = fontAt(t, 1);
    EXPECT_EQ(t.text(), "abc");
  });
  EXPECT_EQ(text, "aBc");
  EXPECT_NE(f1, f0);
  EXPECT_EQ(f2, f0);
  EXPECT_EQ(afterUndo1, f0);
}

// "Insert &date" (Ctrl+D): the stamp replaces the selection; "E&xit"
// changes nothing.
TEST_F(WritingToolsTest, TheDateStampReplacesTheSelectionAndExitLeavesTheText) {
  start();
  QString got, cancelled, stamp;
  inEditWindow("abcd", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(1);
    t.setSelLength(2);
    frmDateType::setRunner([&](frmDateType &d) {
      d.lstDate->setCurrentRow(5);
      d.cmdDate->click();
      stamp = d.txtLinetoClip->text();
      d.cmdAccept->click();
    });
    menuItem(w, QStringLiteral("Insert &date"))->trigger();
    got = t.text();
    frmDateType::setRunner([&](frmDateType &d) { d.cmdCancel->click(); });
    menuItem(w, QStringLiteral("Insert &date"))->trigger();
    cancelled = t.text();
  });
  EXPECT_EQ(got, "a" + stamp + "d");
  EXPECT_EQ(cancelled, got);
}

// A table file cut short is shown as far as it could be read and said so
// once; one too large to read is refused in one message that says why,
// and the table shown stays.
TEST_F(WritingToolsTest, ASymbolTableThatCannotBeReadWholeIsToldOnce) {
  const QByteArray table = "{\\rtf1\\ansi\\trowd\\cellx1000 \\intbl a\\cell \\row}";
  writeFile("symbols.rtf", table);
  writeFile("cut.rtf", table.left(table.size() - 8));
  start();
  Host::current().setSetting("SymbolTableFile", path("cut.rtf"));
  QStringList atOpening, afterGetFile;
  QString shown;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      atOpening = messageTexts();
      prompts().clear();
      EXPECT_TRUE(s.LoadTable(path("symbols.rtf")));
      // Past the window's limit: a file it cannot hold.
      ASSERT_TRUE(QFile::resize(path("cut.rtf"), qint64(300) * 1024 * 1024));
      EXPECT_FALSE(s.LoadTable(path("cut.rtf")));
      afterGetFile = messageTexts();
      shown = s.ThisTextCtrl->text();
    });
    prompts().clear();
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
  });
  ASSERT_EQ(atOpening.size(), 1) << atOpening.join('|').toStdString();
  EXPECT_TRUE(atOpening[0].contains("incomplete")) << atOpening[0].toStdString();
  ASSERT_EQ(afterGetFile.size(), 1) << afterGetFile.join('|').toStdString();
  EXPECT_TRUE(afterGetFile[0].startsWith("Cannot read this file of symbols:")) << afterGetFile[0].toStdString();
  EXPECT_TRUE(afterGetFile[0].contains("larger than")) << afterGetFile[0].toStdString();
  EXPECT_EQ(shown.trimmed(), "a");
}

// The arrows move the selection from cell to cell, each key leaving a whole
// cell selected, and Enter puts that cell in.
TEST_F(WritingToolsTest, TheArrowsSelectTheSymbolTablesCellsAndEnterPutsTheCellIn) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000 \\intbl a\\cell \\intbl b\\cell \\row"
                           "\\trowd\\cellx1000\\cellx2000 \\intbl c\\cell \\intbl d\\cell \\row}");
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  QStringList selected;
  QString text;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      QWidget *table = s.ThisTextCtrl->editor();
      selected << s.ThisTextCtrl->selText();
      for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(table, key);
        selected << s.ThisTextCtrl->selText();
      }
      QTest::keyClick(table, Qt::Key_Return);
    });
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(selected, QStringList({"a", "b", "d", "c", "a", "c"}));
  EXPECT_EQ(text, "c");
}

// Outside a table "Insert &symbol" puts in what the user selected by hand,
// not the one character at its start.
TEST_F(WritingToolsTest, InsertSymbolOutsideATablePutsInTheHandSelection) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi xyz\\par}");
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  QString text;
  inEditWindow("ab", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      s.ThisTextCtrl->setSelStart(0);
      s.ThisTextCtrl->setSelLength(3);
      for (QAction *a : s.menuBar->actions())
        if (a->text() == QLatin1String("Insert &symbol")) a->trigger();
    });
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
    text = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(text, "axyzb");
}

// "Colours for selected text" opens where it was left in the last run
// (settings lines 88 and 89), and keeps its place there again.
TEST_F(WritingToolsTest, TheColoursWindowOpensWhereItWasLeftInTheLastRun) {
  startWith({{88, "1200"}, {89, "1500"}});
  TwipsRect atOpening, atClosing;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
    atOpening = placementOf(&d);
    d.move(45, 30);
    atClosing = placementOf(&d);
    d.cmdCancel_Click();
  });
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
  });
  EXPECT_EQ(atOpening.top, 1200);
  EXPECT_EQ(atOpening.left, 1500);
  EXPECT_EQ(frame->settings.number(88), atClosing.top);
  EXPECT_EQ(frame->settings.number(89), atClosing.left);
}

// A place kept past the screen's edge brings the window back whole onto
// the screen.
TEST_F(WritingToolsTest, TheColoursWindowKeptPastTheScreenComesBackOntoIt) {
  startWith({{88, "99999"}, {89, "99999"}});
  QRect window, screen;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
    window = d.geometry();
    screen = d.screen()->availableGeometry();
    d.cmdCancel_Click();
  });
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
  });
  EXPECT_TRUE(screen.contains(window)) << window.x() << "," << window.y() << " " << window.width() << "x"
                                       << window.height() << " in " << screen.width() << "x" << screen.height();
}

// "Shapes & Symbols" offers the sizes 8 to 16 in each list, and its buttons
// name the list they insert from.
TEST_F(WritingToolsTest, TheShapesWindowOffersSizesUpToSixteenAndNamesItsLists) {
  start();
  QStringList sizes, symbolSizes, buttons;
  frmElements::setRunner([&](frmElements &e) {
    for (int i = 0; i < e.lstShapeSize->count(); ++i) sizes << e.lstShapeSize->item(i)->text();
    for (int i = 0; i < e.lstSymbolSize->count(); ++i) symbolSizes << e.lstSymbolSize->item(i)->text();
    buttons << e.cmdAccept1->text() << e.cmdAccept2->text() << e.cmdClose->text();
    e.reject();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Sym&bols"))->trigger(); });
  const QStringList expected{"8", "9", "10", "11", "12", "13", "14", "15", "16"};
  EXPECT_EQ(sizes, expected);
  EXPECT_EQ(symbolSizes, expected);
  EXPECT_EQ(buttons, QStringList({"Insert shape (left window)", "Insert symbol (right window)", "Close window"}));
}

// "F&onts" (F4): the quick font window opens where it was left in the last
// run (settings lines 155 and 156) and keeps its place there again.
TEST_F(WritingToolsTest, TheQuickFontWindowOpensWhereItWasLeftInTheLastRun) {
  startWith({{155, "1350"}, {156, "1650"}});
  TwipsRect atOpening, atClosing;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    atOpening = placementOf(&q);
    q.move(60, 45);
    atClosing = placementOf(&q);
    q.cmdCancel_Click();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("F&onts"))->trigger(); });
  EXPECT_EQ(atOpening.top, 1350);
  // The window is wider than the test's screen: kept inside it, it stands
  // as far right as it can.
  EXPECT_LE(atOpening.left, 1650);
  EXPECT_GE(atOpening.left, 0);
  EXPECT_EQ(frame->settings.number(155), atClosing.top);
  EXPECT_EQ(frame->settings.number(156), atClosing.left);
}

// A cell in a symbol font arrives in that font and size, as characters of
// the text's paragraph (no table comes with it), and one undo takes it out.
TEST_F(WritingToolsTest, ASymbolArrivesInItsCellsFontWithoutTheTable) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\trowd\\cellx1000\\cellx2000 \\intbl {\\f1\\fs40 a}\\cell \\intbl b\\cell \\row}");
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  int tables = -1, blocks = -1; QString afterUndo, font; double size = 0;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    frmSymbolTables::setRunner([&](frmSymbolTables &s) { QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return); });
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
    tables = 0;
    for (QTextBlock b = w.ThisTextCtrl->document()->begin(); b.isValid(); b = b.next()) if (QTextCursor(b).currentTable()) ++tables;
    blocks = w.ThisTextCtrl->document()->blockCount();
    font = fontAt(*w.ThisTextCtrl, 1); size = sizeAt(*w.ThisTextCtrl, 1);
    w.ThisTextCtrl->undo();
    afterUndo = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(tables, 0); EXPECT_EQ(blocks, 1); EXPECT_EQ(afterUndo, "xy"); EXPECT_EQ(font, "Symbol"); EXPECT_EQ(size, 20);
}

// "Shapes & Symbols" comes back in the size it was left in (settings lines
// 154 and 162); one kept too small to use opens in its design size.
TEST_F(WritingToolsTest, TheShapesWindowKeepsItsSizeBetweenRuns) {
  startWith({{144, "300"}, {151, "300"}, {154, "6600"}, {162, "5400"}});
  TwipsRect atOpening, atClosing;
  frmElements::setRunner([&](frmElements &e) {
    atOpening = placementOf(&e);
    e.resize(twipsToPixels(7200), twipsToPixels(6000));
    atClosing = placementOf(&e);
    e.reject();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Sym&bols"))->trigger(); });
  EXPECT_NEAR(atOpening.width, 6600, 15);
  EXPECT_NEAR(atOpening.height, 5400, 15);
  EXPECT_EQ(frame->settings.number(154), atClosing.width);
  EXPECT_EQ(frame->settings.number(162), atClosing.height);
  frame->settings.set(154, 100);
  frame->settings.set(162, 100);
  frmElements::setRunner([&](frmElements &e) {
    atOpening = placementOf(&e);
    e.reject();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("Sym&bols"))->trigger(); });
  EXPECT_GE(atOpening.width, 6000);
  EXPECT_GE(atOpening.height, 5000);
}

// The quick font's "All s&ymbols" (Ctrl+Y) closes it with nothing chosen:
// no opener here acts on it, so no other window opens and the text stays.
TEST_F(WritingToolsTest, TheQuickFontsAllSymbolsClosesWithNothingChosen) {
  start();
  bool symbolDialogShown = false, closed = false;
  QString text;
  SymbolDialog::setRunner([&](SymbolDialog &d) {
    symbolDialogShown = true;
    d.reject();
  });
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    QAction *a = q.findChild<QAction *>("mnuAllSymbols");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+Y"));
    a->trigger();
    closed = !q.isVisible() || q.result() == QDialog::Rejected;
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(1);
    menuItem(w, QStringLiteral("F&onts"))->trigger();
    text = w.ThisTextCtrl->text();
  });
  SymbolDialog::setRunner(nullptr);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(symbolDialogShown);
  EXPECT_EQ(text, "xy");
}

// "Zoom &in" and "Zoom &out" step the kept zoom (settings line 188) by 25,
// in only from below 375 and out only from above 35.
TEST_F(WritingToolsTest, TheSymbolTablesZoomStepsStopAtTheirEnds) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi\\trowd\\cellx1000 \\intbl a\\cell \\row}");
  startWith({{188, "350"}});
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  QList<int> zooms;
  inEditWindow("", [&](frm_RTF_HTM &w) {
    frmSymbolTables::setRunner([&](frmSymbolTables &s) {
      auto run = [&](const char *caption) {
        for (QAction *a : s.menuBar->actions())
          if (a->text() == QLatin1String(caption)) a->trigger();
        zooms << frame->settings.number(188) << s.ThisTextCtrl->zoomFactor();
      };
      run("Zoom &in");
      run("Zoom &in");
      frame->settings.set(188, 60);
      run("Zoom &out");
      run("Zoom &out");
      // A kept zoom past what the table can be shown at steps from the
      // largest one shown.
      frame->settings.set(188, 5000);
      run("Zoom &out");
    });
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
  });
  EXPECT_EQ(zooms, (QList<int>{375, 375, 375, 375, 35, 35, 35, 35, 475, 475}));
}

// A table kept as a Word XML document, or under a name with a blank and an
// ending in mixed case, opens on its first cell like a rich text one.
TEST_F(WritingToolsTest, ASymbolTableInAWordDocumentOrMixedCaseNameOpensOnItsFirstCell) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000 \\intbl \\u-10188?\\u-8930?\\cell \\intbl b\\cell \\row}");
  start();
  {
    TextControl t;
    ASSERT_TRUE(t.load(path("symbols.rtf"), textformat::Rtf));
    ASSERT_TRUE(t.save(path("symbols.docx"), textformat::Docx));
    ASSERT_TRUE(t.save(path("Sym bol.Rtf"), textformat::Rtf));
  }
  for (const char *name : {"symbols.docx", "Sym bol.Rtf"}) {
    Host::current().setSetting("SymbolTableFile", path(name));
    QString cell, caption, text;
    inEditWindow("", [&](frm_RTF_HTM &w) {
      frmSymbolTables::setRunner([&](frmSymbolTables &s) {
        caption = s.windowTitle();
        cell = s.ThisTextCtrl->selText();
        QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Right);
        QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return);
      });
      prompts().clear();
      menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
      EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
      text = w.ThisTextCtrl->text();
    });
    EXPECT_EQ(caption, name);
    EXPECT_EQ(cell, QString::fromUcs4(U"\U0001D11E")) << name;
    EXPECT_EQ(text, "b") << name;
  }
}
// What the tools put in marks the text altered, so that closing asks; a
// tool closed without a choice leaves it unaltered.
TEST_F(WritingToolsTest, AnInsertionMarksTheTextAlteredAndACancelDoesNot) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000 \\intbl a\\cell \\intbl b\\cell \\row}");
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  bool sym = false, shape = false, date = false, font = false, cancelFont = true, cancelDate = true, cancelShape = true;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    auto reset = [&] { w.clearAltered(); };
    reset();
    frmSymbolTables::setRunner([&](frmSymbolTables &s) { QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return); });
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger(); sym = w.isAltered(); reset();
    frmElements::setRunner([](frmElements &e) { e.cmdAccept1->click(); });
    menuItem(w, QStringLiteral("Sym&bols"))->trigger(); shape = w.isAltered(); reset();
    frmElements::setRunner([](frmElements &e) { e.reject(); });
    menuItem(w, QStringLiteral("Sym&bols"))->trigger(); cancelShape = w.isAltered(); reset();
    frmDateType::setRunner([](frmDateType &d) { d.cmdAccept->click(); });
    menuItem(w, QStringLiteral("Insert &date"))->trigger(); date = w.isAltered(); reset();
    frmDateType::setRunner([](frmDateType &d) { d.cmdCancel->click(); });
    menuItem(w, QStringLiteral("Insert &date"))->trigger(); cancelDate = w.isAltered(); reset();
    w.ThisTextCtrl->setSelStart(0); w.ThisTextCtrl->setSelLength(1);
    frmQuickNameSize::setRunner([](frmQuickNameSize &q) { q.lstSize->setCurrentRow(5); q.cmdApply_Click(); });
    menuItem(w, QStringLiteral("F&onts"))->trigger(); font = w.isAltered(); reset();
    frmQuickNameSize::setRunner([](frmQuickNameSize &q) { q.lstSize->setCurrentRow(7); q.cmdCancel_Click(); });
    menuItem(w, QStringLiteral("F&onts"))->trigger(); cancelFont = w.isAltered(); reset();
  });
  EXPECT_TRUE(sym); EXPECT_TRUE(shape); EXPECT_TRUE(date); EXPECT_TRUE(font);
  EXPECT_FALSE(cancelShape); EXPECT_FALSE(cancelDate); EXPECT_FALSE(cancelFont);
}
// A character from the box over a selection is one step to undo: the
// selection comes back in its own font.
TEST_F(WritingToolsTest, OneUndoBringsBackTheSelectionTheCharacterBoxReplaced) {
  start();
  QString chosen, text, font0, font1, font2;
  inEditWindow("abcd", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    font0 = fontAt(t, 1);
    t.setSelStart(1);
    t.setSelLength(2);
    frmASCIIBox::setRunner([&](frmASCIIBox &b) {
      b.cboFont->setCurrentIndex(b.cboFont->count() - 1);
      chosen = b.cboFont->currentText();
      b.Grid1->setCurrentCell(3, 3);
      b.pick();
    });
    menuItem(w, QStringLiteral("AS&CII table"))->trigger();
    t.undo();
    text = t.text();
    font1 = fontAt(t, 1);
    font2 = fontAt(t, 2);
  });
  ASSERT_NE(chosen, font0);
  EXPECT_EQ(text, "abcd");
  EXPECT_EQ(font1, font0);
  EXPECT_EQ(font2, font0);
}

// A symbol over a selection is one step to undo as well.
TEST_F(WritingToolsTest, OneUndoBringsBackTheSelectionASymbolReplaced) {
  writeFile("symbols.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
                           "\\trowd\\cellx1000 \\intbl {\\f1\\fs40 a}\\cell \\row}");
  start();
  Host::current().setSetting("SymbolTableFile", path("symbols.rtf"));
  QString text, font0, font1;
  inEditWindow("abcd", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    font0 = fontAt(t, 1);
    t.setSelStart(1);
    t.setSelLength(2);
    frmSymbolTables::setRunner([&](frmSymbolTables &s) { QTest::keyClick(s.ThisTextCtrl->editor(), Qt::Key_Return); });
    menuItem(w, QStringLiteral("&Unicode characters"))->trigger();
    EXPECT_EQ(t.text(), "aad");
    t.undo();
    text = t.text();
    font1 = fontAt(t, 1);
  });
  EXPECT_EQ(text, "abcd");
  EXPECT_EQ(font1, font0);
}

// The quick font's superscript offset: empty, with letters or past 16 bits
// it is refused in a message, the kept offset shown again and nothing
// applied; a number in range is taken.
TEST_F(WritingToolsTest, TheQuickFontRefusesAnOffsetThatIsNoNumberInRange) {
  start();
  Host::current().setValue("SubSuperOffset", 48);
  for (const char *typed : {"", "12ab", "abc", "32768", "-32769", "1e400"}) {
    int applied = -1;
    QString shownAfter;
    QStringList said;
    frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
      q.cboSubSuper->setEditText(QString::fromLatin1(typed));
      prompts().clear();
      q.cmdApply_Click();
      said = messageTexts();
      shownAfter = q.cboSubSuper->currentText();
      applied = Host::current().value("QuickFontApplied").toInt();
      q.cmdCancel_Click();
    });
    inEditWindow("xy", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("F&onts"))->trigger(); });
    ASSERT_EQ(said.size(), 1) << typed;
    EXPECT_TRUE(said[0].startsWith("The superscript offset must lie between -32768 and 32767")) << typed;
    EXPECT_EQ(shownAfter, "48") << typed;
    EXPECT_EQ(applied, 0) << typed;
    EXPECT_EQ(Host::current().value("SubSuperOffset").toInt(), 48) << typed;
  }
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    q.cboSubSuper->setEditText(" 96 ");
    q.cmdApply_Click();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("F&onts"))->trigger(); });
  EXPECT_EQ(Host::current().value("SubSuperOffset").toInt(), 96);
}

// Pure black picked in any of the colours window's colour dialogs changes
// nothing: the marking colours, the custom colours and the result stay.
TEST_F(WritingToolsTest, BlackFromTheColoursWindowsColourDialogsChangesNothing) {
  startWith({{85, "255"}, {84, "65280"}});
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 0); });
  long customFore = -1, customBack = -1;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
    d.cmdAltY_Fore->click();
    d.cmdAltG_Back->click();
    d.cmdForeground->click();
    d.cmdBackground->click();
    customFore = d.CustomTextColour;
    customBack = d.CustomBackColour;
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  int result = 0;
  inEditWindow("text", [&](frm_RTF_HTM &w) {
    w.show();
    coloursWindowFromFieldEditor(w);
    w.hide();
    result = Host::current().DialogResult;
  });
  setColourDialog({});
  EXPECT_EQ(frame->settings.number(85), 255);
  EXPECT_EQ(frame->settings.number(84), 65280);
  EXPECT_EQ(customFore, 0);
  EXPECT_EQ(customBack, 0);
  EXPECT_EQ(result, -1);
}

// The quick font's text colour: black from its colour dialog changes
// nothing, neither the label nor the colour handed back.
TEST_F(WritingToolsTest, BlackFromTheQuickFontsColourDialogChangesNothing) {
  start();
  Host::current().setValue("TextForeColour", qlonglong(0x00C000));
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 0); });
  long shown = -1;
  QString label;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    q.Picture2_Click();
    shown = long(Host::current().value("TextForeColour").toLongLong());
    label = q.lblForeColour->styleSheet();
    q.cmdApply_Click();
  });
  inEditWindow("xy", [&](frm_RTF_HTM &w) { menuItem(w, QStringLiteral("F&onts"))->trigger(); });
  setColourDialog({});
  EXPECT_EQ(shown, 0x00C000);
  EXPECT_TRUE(label.contains(QColor(0, 192, 0).name())) << label.toStdString();
  EXPECT_EQ(Host::current().value("TextForeColour").toLongLong(), 0x00C000);
}

// "Shapes & Symbols" reopens each list on its entry last inserted, not on
// one only highlighted while a shape went in.
TEST_F(WritingToolsTest, TheShapesWindowReopensOnTheLastInsertedEntries) {
  start();
  int shapeAtReopening = -1, symbolAtReopening = -1;
  inEditWindow("xy", [&](frm_RTF_HTM &w) {
    QAction *symbols = menuItem(w, QStringLiteral("Sym&bols"));
    frmElements::setRunner([](frmElements &e) {
      e.lstSymbols->setCurrentRow(4);
      e.cmdAccept2->click();
    });
    symbols->trigger();
    frmElements::setRunner([](frmElements &e) {
      e.lstSymbols->setCurrentRow(9);
      e.lstShapes->setCurrentRow(2);
      e.cmdAccept1->click();
    });
    symbols->trigger();
    frmElements::setRunner([&](frmElements &e) {
      shapeAtReopening = e.lstShapes->currentRow();
      symbolAtReopening = e.lstSymbols->currentRow();
      e.reject();
    });
    symbols->trigger();
  });
  EXPECT_EQ(shapeAtReopening, 2);
  EXPECT_EQ(symbolAtReopening, 4);
}

}  // namespace
}  // namespace vh::cabinet::test
