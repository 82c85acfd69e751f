#include "common/text_windows/format_table_window.h"
#include "common/text_windows/cell_viewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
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
