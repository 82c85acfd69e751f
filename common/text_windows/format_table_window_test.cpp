#include "common/text_windows/format_table_window.h"
#include "common/text_windows/cell_viewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

// The cell viewer opens with the found string selected; -1 leaves the caret
// at the start, a place past the text's end the caret at its end.
TEST(CellViewer, OpensWithTheFoundStringSelected) {
  struct Case {
    int start;
    const char *find, *selected;
    int caret;
  };
  const Case cases[] = {
      {-1, "word", "", 0}, {2, "word", "word", 6}, {7, "here", "here", 11}, {9, "here", "re", 11}, {50, "x", "", 11},
  };
  for (const Case &c : cases) {
    CellViewerValues v;
    v.cellText = QStringLiteral("a word here");
    v.cellSelStart = c.start;
    v.findString = QLatin1String(c.find);
    frmViewCell w(v, nullptr);
    const QTextCursor cursor = w.txtCurrentCell->textCursor();
    EXPECT_EQ(cursor.selectedText(), QLatin1String(c.selected)) << c.start;
    EXPECT_EQ(cursor.position(), c.caret) << c.start;
    EXPECT_FALSE(w.textAltered()) << c.start;
  }
}

// Written back unchanged, a cell keeps every character (no-break spaces,
// line and paragraph separators, umlauts) and its own line breaks; what is
// typed breaks lines as the cell does, Shift+Enter like Enter.
TEST(CellViewer, WritesBackEveryCharacterAndTheCellsLineBreaks) {
  struct Case {
    QString cell, typedAtEnd, written;
  };
  const QString nbsp(QChar(0x00A0)), ls(QChar::LineSeparator);
  const Case cases[] = {
      {QStringLiteral("M\u00fcller") + nbsp + QStringLiteral("& S\u00f6hne"), QString(),
       QStringLiteral("M\u00fcller") + nbsp + QStringLiteral("& S\u00f6hne")},
      {QStringLiteral("one\r\ntwo\r\n"), QString(), QStringLiteral("one\r\ntwo\r\n")},
      {QStringLiteral("one\ntwo"), QString(), QStringLiteral("one\ntwo")},
      {QStringLiteral("one\rtwo"), QString(), QStringLiteral("one\rtwo")},
      {QStringLiteral("a") + ls + QStringLiteral("b\tc"), QString(), QStringLiteral("a") + ls + QStringLiteral("b\tc")},
      {QStringLiteral("one\ntwo"), QStringLiteral("\n"), QStringLiteral("one\ntwo\n")},
      {QStringLiteral("one"), QStringLiteral("\n"), QStringLiteral("one\r\n")},
      {QStringLiteral("one"), QStringLiteral("shift"), QStringLiteral("one\r\n")},
  };
  for (const Case &c : cases) {
    CellViewerValues v;
    v.cellText = c.cell;
    frmViewCell w(v, nullptr);
    w.txtCurrentCell->moveCursor(QTextCursor::End);
    if (c.typedAtEnd == QLatin1String("shift"))
      QTest::keyClick(w.txtCurrentCell, Qt::Key_Return, Qt::ShiftModifier);
    else if (!c.typedAtEnd.isEmpty())
      QTest::keyClick(w.txtCurrentCell, Qt::Key_Return);
    w.cmdWriteBack_Click();
    EXPECT_EQ(w.status, kCellWrittenBack);
    EXPECT_EQ(v.cellText, c.written) << c.cell.toStdString() << " / " << c.typedAtEnd.toStdString();
  }
}

TEST(FormatTable, OutOfRangeNumbersAreRefusedAndACancelledColourChangesNothing) {
  auto &prompts = test::PromptRecorder::current();
  prompts.messages.clear();
  TableFormatValues v;
  v.firstLineBack = 0x00FF00;
  v.borderWidth = 3;
  v.textGap = 200;  // not offered: shown as "1"
  frmFormatTable w(v);
  EXPECT_TRUE(w.chkTDB_TrimFields->isHidden()) << "a table maker without trimming";
  EXPECT_EQ(w.cboCellTextGap->currentText(), QStringLiteral("1"));
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(); });
  w.cmdGetFirstLineBackColour->click();
  setColourDialog({});
  EXPECT_EQ(v.firstLineBack, 0x00FF00);
  w.show();
  // A decimal is made whole first: 0.4 is 0, below the range.
  for (const char *typed : {"200", "-1", "abc", "0.4"}) {
    prompts.messages.clear();
    w.cboCellBorderWidth->setEditText(QLatin1String(typed));
    w.cmdProceed->click();
    EXPECT_TRUE(w.isVisible()) << typed;
    ASSERT_EQ(prompts.messages.size(), 1) << typed;
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("from 1 to 128"))) << typed;
  }
  w.TableLeftMarginText->setText(QStringLiteral("99999999"));
  w.cboCellBorderWidth->setEditText(QStringLiteral("12"));
  prompts.messages.clear();
  w.cmdProceed->click();
  EXPECT_EQ(prompts.messages.size(), 1);
  w.TableLeftMarginText->setText(QStringLiteral("240"));
  w.cmdProceed->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.status, 1);
  EXPECT_EQ(v.borderWidth, 12);
  EXPECT_EQ(v.leftMargin, 240);
  EXPECT_EQ(v.textGap, 1);
}

TEST(FormatTable, TheTrimBoxWhereTheTableMakerTrims) {
  TableFormatValues v;
  v.trimFields = 1;
  frmFormatTable w(v);
  EXPECT_FALSE(w.chkTDB_TrimFields->isHidden());
  EXPECT_TRUE(w.chkTDB_TrimFields->isChecked());
  w.chkTDB_TrimFields->setChecked(false);
  w.cmdCancel->click();
  EXPECT_EQ(v.trimFields, 0);
}

}  // namespace
}  // namespace vh
