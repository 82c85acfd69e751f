#include "common/format_dialogs/quick_font_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/text_windows_host.h"

namespace vh {
namespace {

class QuickFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host::install(&host);
    host.setValue(QStringLiteral("FontStyleFlags"), QVariantList{0, 1, 0, 0, 0, 0});
    host.setValue(QStringLiteral("QuickFontApplied"), 0);
  }
  void TearDown() override {
    setColourDialog({});
    setFontDialog({});
    Host::install(nullptr);
  }
  QVariantList flags() const { return host.value(QStringLiteral("FontStyleFlags")).toList(); }
  Host host;
};

TEST_F(QuickFontTest, SampleHeightsAndTextFollowTheSize) {
  EXPECT_EQ(frmQuickNameSize::sampleHeights(40), (std::pair{3700, 2400}));
  EXPECT_EQ(frmQuickNameSize::sampleHeights(36), (std::pair{2300, 1000}));
  EXPECT_EQ(frmQuickNameSize::sampleHeights(24), (std::pair{1800, 500}));
  EXPECT_EQ(frmQuickNameSize::sampleHeights(18), (std::pair{1300, 0}));
  EXPECT_EQ(frmQuickNameSize::sampleText(40), QStringLiteral("AaBbCc DdEeFf GgHhIi"));
  EXPECT_EQ(frmQuickNameSize::sampleText(12), QStringLiteral("\r\nAaBbCc DdEeFf GgHhIi ... XxYyZz"));
  EXPECT_EQ(quickFontSizes().size(), 22);
  EXPECT_FALSE(quickFontSizes().contains(QStringLiteral("40")));
  EXPECT_TRUE(quickFontSizes(true).contains(QStringLiteral("40")));
  for (const QString &name : quickFontNames()) EXPECT_FALSE(name.startsWith(u'@'));
}

TEST_F(QuickFontTest, ApplyHandsBackTheListsAndKeepsTheirPositions) {
  host.setValue(QStringLiteral("CurrentFontInfo"), QStringList{QStringLiteral("No such font here"), QStringLiteral("14")});
  {
    frmQuickNameSize w;
    EXPECT_TRUE(w.chkStyle[1]->isChecked());
    EXPECT_EQ(w.lstSize->currentItem()->text(), QStringLiteral("14"));
    EXPECT_EQ(w.lstName->currentRow(), 0) << "a font that is not listed leaves the kept position";
    w.lstAttr->setCurrentRow(3);
    w.cboSubSuper->setEditText(QStringLiteral("50"));
    w.ApplyQuickFontChoice();
  }
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 1);
  EXPECT_EQ(host.value(QStringLiteral("QuickFontName")).toString(), QString());
  EXPECT_EQ(host.value(QStringLiteral("QuickFontSize")).toInt(), 14);
  EXPECT_EQ(host.value(QStringLiteral("QuickFontAttribute")).toString(), QStringLiteral("Lowercase"));
  EXPECT_EQ(host.value(QStringLiteral("SubSuperOffset")).toInt(), 50);
  host.setValue(QStringLiteral("CurrentFontInfo"), QStringList());
  frmQuickNameSize again;
  EXPECT_EQ(again.lstAttr->currentRow(), 3);
  EXPECT_EQ(again.lstSize->currentItem()->text(), QStringLiteral("14"));
  EXPECT_EQ(again.cboSubSuper->currentText(), QStringLiteral("50")) << "an offset not in the list shows as typed";
  again.cboSubSuper->setEditText(QStringLiteral("no digits"));
  EXPECT_TRUE(again.TakeSubSuperOffset());
  EXPECT_EQ(host.value(QStringLiteral("SubSuperOffset")).toInt(), 0);
}

TEST_F(QuickFontTest, ACancelRestoresTheFlagsAndAllSymbolsAnswers66) {
  {
    frmQuickNameSize w;
    w.chkStyle[0]->setChecked(true);
    EXPECT_EQ(flags().value(0).toInt(), 1) << "a box writes its flag at once";
    w.cmdCancel_Click();
  }
  EXPECT_EQ(flags(), (QVariantList{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 0);
  frmQuickNameSize w;
  w.findChild<QAction *>(QStringLiteral("mnuAllSymbols"))->trigger();
  EXPECT_EQ(host.DialogResult, 66);
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 0);
}

TEST_F(QuickFontTest, AllFontsGivesStylesAsFlagsNotAsAttributes) {
  setFontDialog([](QWidget *, const QFont &) {
    QFont f(QStringLiteral("DejaVu Sans"), 13);
    f.setUnderline(true);
    f.setStrikeOut(true);
    return std::optional<QFont>(f);
  });
  frmQuickNameSize w;
  w.cmdAllFonts_Click();
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 1);
  EXPECT_EQ(host.value(QStringLiteral("QuickFontAttrIndex")).toInt(), 0);
  EXPECT_EQ(flags(), (QVariantList{0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(host.value(QStringLiteral("QuickFontName")).toString(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(host.value(QStringLiteral("QuickFontSize")).toInt(), 13);
  // A cancelled font dialog changes nothing and the window stays.
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(); });
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  frmQuickNameSize second;
  second.show();
  second.cmdAllFonts_Click();
  EXPECT_TRUE(second.isVisible());
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 0);
}

TEST_F(QuickFontTest, BlackIsAColourAndACancelKeepsTheOldOne) {
  host.setValue(QStringLiteral("TextForeColour"), qint64(0x0000FF));
  frmQuickNameSize w;
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(); });
  w.Picture2_Click();
  EXPECT_EQ(host.value(QStringLiteral("TextForeColour")).toLongLong(), 0x0000FF);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 0)); });
  w.Picture2_Click();
  EXPECT_EQ(host.value(QStringLiteral("TextForeColour")).toLongLong(), 0);
}

TEST_F(QuickFontTest, ParagraphLinesAndZeroBaselineReachOnlyTheSecondaryTextWindow) {
  TextControl text;
  text.setText(QStringLiteral("one line"));
  text.setBaseLine(60);
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(&text));
  host.setValue(QStringLiteral("CallerCode"), 0);
  {
    frmQuickNameSize w;
    w.show();
    w.DrawLine(1);
    EXPECT_TRUE(w.isVisible()) << "another caller: nothing, the window stays";
    w.DrawLine(0);
    EXPECT_FALSE(w.isVisible()) << "\"No line\" only closes";
  }
  EXPECT_EQ(text.lineSpacing(), 100);
  host.setValue(QStringLiteral("CallerCode"), 1);
  {
    frmQuickNameSize w;
    w.cmdZeroBaseline_Click();
    EXPECT_EQ(text.baseLine(), 0);
    w.DrawLine(2);
  }
  EXPECT_EQ(text.frameStyle() & 64, 64);
  EXPECT_EQ(text.lineSpacing(), 140);
  EXPECT_EQ(text.indentB(), 120);
  host.setValue(QStringLiteral("CallerCode"), 0);
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant());
}

TEST_F(QuickFontTest, EnterInAListAppliesEscapeCloses) {
  {
    frmQuickNameSize w;
    w.show();
    QTest::keyClick(w.lstSize, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  }
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 0);
  frmQuickNameSize w;
  w.show();
  QTest::keyClick(w.lstAttr, Qt::Key_Minus);
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 1);
}

// "ASCII &table" (Ctrl+T) types the chosen character into the caller's
// text, and without a caller's text only collects it: never into the
// window's own offset box, where the focus may stand.
TEST_F(QuickFontTest, TheAsciiTableTypesIntoTheCallersTextNeverIntoTheOffsetBox) {
  installSharedTextWindows(host);
  frmASCIIBox::setRunner([](frmASCIIBox &t) {
    t.Grid1->setCurrentCell(3, 3);  // code 65, "A"
    t.cmdInsert->click();
    t.cmdClose->click();
  });
  QPlainTextEdit callersText;
  for (bool withText : {false, true}) {
    callersText.clear();
    host.setValue(QStringLiteral("QuickFontTarget"),
                  withText ? QVariant::fromValue<QObject *>(&callersText) : QVariant());
    QString offsetAfter;
    frmQuickNameSize::setRunner([&offsetAfter](frmQuickNameSize &w) {
      w.cboSubSuper->setEditText(QStringLiteral("64"));
      w.cboSubSuper->lineEdit()->setFocus();
      w.findChild<QAction *>(QStringLiteral("mnuAsciiTable"))->trigger();
      offsetAfter = w.cboSubSuper->currentText();
      w.cmdCancel->click();
    });
    frmQuickNameSize::showModal();
    EXPECT_EQ(offsetAfter, QStringLiteral("64")) << withText;
    EXPECT_EQ(host.value(QStringLiteral("ChosenSymbol")).toString(), QStringLiteral("A")) << withText;
    EXPECT_EQ(callersText.toPlainText(), withText ? QStringLiteral("A") : QString()) << withText;
    EXPECT_FALSE(host.value(QStringLiteral("SymbolInsertTarget")).value<QObject *>()) << withText;
  }
  frmQuickNameSize::setRunner({});
  frmASCIIBox::setRunner({});
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant());
}

}  // namespace
}  // namespace vh
