#include "common/platform/widgets/text_control_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }

TEST(FindReplaceDialog, FindsReplacesAndCountsWithoutReplacingItsOwnReplacements) {
  TextControl t;
  t.setText("an apple, An Apple, pineapple");
  t.setSelStart(0);
  FindReplaceDialog d(t);
  d.txtFind->setText("apple");
  EXPECT_TRUE(d.findNext());
  EXPECT_EQ(t.selStart(), 3);
  d.chkWholeWord->setChecked(true);
  EXPECT_TRUE(d.findNext());
  EXPECT_EQ(t.selStart(), 13);  // "Apple": case aside, a whole word
  EXPECT_FALSE(d.findNext());   // "pineapple" is no whole word
  EXPECT_TRUE(prompts().messages.last().text.startsWith("The search string was not found:"));
  d.chkUp->setChecked(true);
  EXPECT_TRUE(d.findNext());
  EXPECT_EQ(t.selStart(), 3);
  d.chkUp->setChecked(false);

  // Replace takes the selected find and moves on to the next.
  d.txtReplace->setText("pear");
  d.replace();
  EXPECT_TRUE(t.text().startsWith("an pear, An Apple"));
  EXPECT_EQ(t.selText(), "Apple");

  // A replacement that holds the string is not replaced again.
  d.chkWholeWord->setChecked(false);
  d.chkMatchCase->setChecked(true);
  d.txtFind->setText("apple");
  d.txtReplace->setText("apple pie apple");
  EXPECT_EQ(d.replaceAll(), 1);  // only "pineapple" matches with case
  EXPECT_EQ(t.text(), "an pear, An Apple, pineapple pie apple");
  EXPECT_EQ(prompts().messages.last().text, "1 replacements made.");
}

// Replace all reaches the text of a table's cells and of a footnote, and
// the note stays a note with its new text.
TEST(FindReplaceDialog, ReplaceAllReachesTableCellsAndFootnotes) {
  TextControl t;
  t.setText(QStringLiteral("Grüße before"));
  t.setSelStart(t.textLength());
  ASSERT_TRUE(t.footnoteInsert("{\\rtf1\\ansi A note with Gr\\'fc\\'dfe inside}"));
  t.setSelStart(t.textLength());
  ASSERT_NE(t.tableInsert(1, 2), 0);
  t.setSelText(QString::fromUtf8("cell Grüße"));
  FindReplaceDialog d(t);
  d.txtFind->setText(QString::fromUtf8("grüße"));
  d.txtReplace->setText(QStringLiteral("Hallo"));
  EXPECT_EQ(d.replaceAll(), 3);
  EXPECT_EQ(t.footnoteText(1), QStringLiteral("A note with Hallo inside"));
  EXPECT_FALSE(t.text().contains(QString::fromUtf8("Grüße"))) << qPrintable(t.text());
  EXPECT_TRUE(t.text().contains(QStringLiteral("cell Hallo"))) << qPrintable(t.text());
}

TEST(FindReplaceDialog, OpensAfterTheSelectionWithItAsTheString) {
  TextControl t;
  t.setText("one two one");
  t.setSelStart(0);
  t.setSelLength(3);
  QString shown;
  int caret = -1;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    shown = d.txtFind->text();
    caret = t.selStart();
    EXPECT_TRUE(d.findNext());
  });
  FindReplaceDialog::run(t);
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(shown, "one");
  EXPECT_EQ(caret, 3);        // collapsed to the selection's end
  EXPECT_EQ(t.selStart(), 8);  // so the next "one" is found
}

TEST(ParagraphAndPageDialogs, OpenOnTheValuesAndKeepThemWhenAcceptedUnchanged) {
  TextControl t;
  t.setText("text");
  t.setIndentL(1000);  // 1.76 cm shown; accepted unchanged it stays 1000
  t.setIndentFL(-300);
  t.setAlignment(TextControl::AlignJustify);
  t.setPageWidth(11906);
  t.setPageHeight(16838);
  {
    ParagraphDialog d(t);
    EXPECT_DOUBLE_EQ(d.spnLeft->value(), 1.76);
    EXPECT_DOUBLE_EQ(d.spnFirstLine->value(), -0.53);
    EXPECT_EQ(d.cboAlignment->currentIndex(), TextControl::AlignJustify);
    d.spnRight->setValue(2.5);
    d.apply();
  }
  EXPECT_EQ(t.indentL(), 1000);
  EXPECT_EQ(t.indentR(), 1418);
  {
    PageSetupDialog d(t);
    EXPECT_EQ(d.cboPaper->currentText(), "A4");
    d.cboOrientation->setCurrentIndex(1);  // the sides swap
    EXPECT_DOUBLE_EQ(d.spnWidth->value(), twipsToCm(16838));
    d.apply();
  }
  EXPECT_EQ(t.pageWidth(), 16838);
  EXPECT_EQ(t.pageHeight(), 11906);
}

TEST(BulletsNumberingDialog, MakesChangesAndEndsAList) {
  TextControl t;
  t.setText("a\r\nb");
  t.selectAll();
  BulletsNumberingDialog d(t);
  EXPECT_EQ(d.lstStyle->currentRow(), BulletsNumberingDialog::None);
  d.lstStyle->setCurrentRow(BulletsNumberingDialog::UpperRoman);
  d.apply();
  QTextCursor c = t.editor()->textCursor();
  ASSERT_TRUE(c.currentList());
  EXPECT_EQ(c.currentList()->format().style(), QTextListFormat::ListUpperRoman);
  EXPECT_EQ(c.currentList()->count(), 2);
  BulletsNumberingDialog again(t);
  EXPECT_EQ(again.lstStyle->currentRow(), BulletsNumberingDialog::UpperRoman);
  again.lstStyle->setCurrentRow(BulletsNumberingDialog::None);
  again.apply();
  EXPECT_FALSE(t.editor()->textCursor().currentList());
}

TEST(TabsDialog, SetsClearsAndKeepsTabStopsInOrder) {
  TextControl t;
  t.setText("a\tb");
  t.setTabPos({2268});
  TabsDialog d(t);
  ASSERT_EQ(d.positions(), QList<int>{2268});
  d.spnPosition->setValue(1.0);
  d.addTab();
  d.addTab();  // the same stop twice is one stop
  EXPECT_EQ(d.positions(), (QList<int>{567, 2268}));
  d.lstTabs->setCurrentRow(1);
  d.removeTab();
  d.spnDefault->setValue(2.0);
  d.apply();
  EXPECT_EQ(t.tabPos(), QList<int>{567});
  EXPECT_NEAR(t.document()->defaultTextOption().tabStopDistance(), 1134 / 15.0, 0.5);
  d.cmdClearAll->click();
  d.apply();
  EXPECT_TRUE(t.tabPos().isEmpty());
}

// Each label's key takes the focus to the box it names.
TEST(TabsAndSymbolDialogs, ALabelsKeyTakesTheFocusToItsBox) {
  TextControl t;
  t.setText("a\tb");
  const auto keyTakesFocus = [](QDialog &dialog, Qt::Key key, QWidget *box, QWidget *elsewhere) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    elsewhere->setFocus();
    ASSERT_FALSE(box->hasFocus());
    QTest::keyClick(&dialog, key, Qt::AltModifier);
    EXPECT_TRUE(box->hasFocus()) << char(key);
  };
  TabsDialog tabs(t);
  keyTakesFocus(tabs, Qt::Key_T, tabs.spnPosition, tabs.lstTabs);
  keyTakesFocus(tabs, Qt::Key_D, tabs.spnDefault, tabs.lstTabs);
  tabs.hide();
  SymbolDialog symbols(t);
  keyTakesFocus(symbols, Qt::Key_F, symbols.cboFont, symbols.grdSymbols);
}

TEST(FontDialog, LeavesWhatTheSelectionMixesAsItIs) {
  TextControl t;
  t.setText("bold plain");
  t.setSelStart(0);
  t.setSelLength(4);
  t.setFontBold(1);
  t.selectAll();
  FontDialog d(t);
  EXPECT_EQ(d.chkBold->checkState(), Qt::PartiallyChecked);
  d.chkItalic->setCheckState(Qt::Checked);
  d.spnSize->setValue(20);
  d.apply();
  EXPECT_EQ(t.fontBold(), 2);  // still mixed
  EXPECT_EQ(t.fontItalic(), 1);
  EXPECT_EQ(t.fontSize(), 20);
}

TEST(SymbolDialog, InsertsTheCharacterInItsFontAndGoesOnInTheTextsFont) {
  TextControl t;
  t.setText("ab");
  t.selectAll();
  t.setFontName("Liberation Sans");
  t.setSelStart(1);
  SymbolDialog d(t);
  EXPECT_FALSE(d.choose(U'\U0001F600'));  // in no range the dialog shows
  ASSERT_TRUE(d.choose(U'\u2192'));
  d.cboFont->setCurrentFont(QFont("Liberation Mono"));
  d.insertChosen();
  EXPECT_EQ(t.text(), QString::fromUtf8("a\u2192b"));
  t.setSelStart(1);
  t.setSelLength(1);
  EXPECT_EQ(t.fontName(), "Liberation Mono");
  t.setSelStart(2);
  t.setSelLength(1);
  EXPECT_EQ(t.fontName(), "Liberation Sans");
}

TEST(TableFormatDialog, OnlyInATable) {
  TextControl t;
  t.setText("before");
  EXPECT_FALSE(TableFormatDialog::run(t));
  QTextCursor c = t.editor()->textCursor();
  c.movePosition(QTextCursor::End);
  QTextTable *table = c.insertTable(2, 2);
  t.editor()->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
  TableFormatDialog::setRunner([](TableFormatDialog &d) {
    d.spnPadding->setValue(6);
    d.spnWidth->setValue(80);
    d.cboAlignment->setCurrentIndex(2);
    d.accept();
  });
  EXPECT_TRUE(TableFormatDialog::run(t));
  TableFormatDialog::setRunner({});
  const QTextTableFormat f = table->format();
  EXPECT_EQ(f.cellPadding(), 6);
  EXPECT_EQ(f.width(), QTextLength(QTextLength::PercentageLength, 80));
  EXPECT_TRUE(f.alignment() & Qt::AlignRight);
}

TEST(InsertTableDialog, MakesTheTableAskedForAtTheCaretAndNoneInATable) {
  TextControl t;
  t.setText("before");
  t.setSelStart(6);
  InsertTableDialog::setRunner([](InsertTableDialog &d) {
    d.spnRows->setValue(3);
    d.spnColumns->setValue(4);
    d.accept();
  });
  EXPECT_TRUE(InsertTableDialog::run(t));
  QTextTable *table = t.editor()->textCursor().currentTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows(), 3);
  EXPECT_EQ(table->columns(), 4);
  EXPECT_TRUE(t.text().startsWith("before"));

  // Cancelled: nothing is made.
  const int tables = t.document()->rootFrame()->childFrames().size();
  t.setSelStart(0);
  InsertTableDialog::setRunner([](InsertTableDialog &d) { d.reject(); });
  EXPECT_FALSE(InsertTableDialog::run(t));
  EXPECT_EQ(t.document()->rootFrame()->childFrames().size(), tables);
  InsertTableDialog::setRunner({});
}

}  // namespace
}  // namespace vh
