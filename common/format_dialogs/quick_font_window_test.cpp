#include "common/format_dialogs/quick_font_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/units.h"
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

// A program's own form of the window, on a memory of its own.
class QuickFontFormTest : public QuickFontTest {
 protected:
  QuickFontForm form() {
    QuickFontForm f;
    f.caption = QStringLiteral("Set font name and size");
    f.memory = &memory;
    f.names = {QStringLiteral("-----"), QStringLiteral("Arial"), QStringLiteral("Tahoma")};
    f.sizes = {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("12")};
    f.attributes = {QStringLiteral("--------"), QStringLiteral("Normal"), QStringLiteral("Boldface"),
                    QStringLiteral("Italic")};
    f.onlyThis = QStringLiteral("&Only this");
    return f;
  }
  QuickFontMemory memory;
};

TEST_F(QuickFontFormTest, AFormHandsItsChoiceBackInItsOwnRecordAndLeavesTheHostValuesAlone) {
  host.setValue(QStringLiteral("QuickFontNameIndex"), 2);
  QuickFontForm f = form();
  QuickFontFormResult result;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Set font name and size"));
    EXPECT_EQ(w.lstName->currentRow(), 0) << "the form's own memory, not the host's positions";
    EXPECT_EQ(w.lstName->count(), 3);
    EXPECT_FALSE(w.menuBar || w.cboSubSuper || w.Picture2 || w.cmdAllFonts || w.cmdDrawLine || w.chkStyle[0]);
    w.lstName->setCurrentRow(1);
    w.lstSize->setCurrentRow(2);
    w.lstAttr->setCurrentRow(3);
    w.chkOnlyThis->setChecked(true);
    w.show();
    w.lstAttr->setFocus();
    QTest::keyClick(w.lstAttr, Qt::Key_Minus);
  });
  result = frmQuickNameSize::showForm(f);
  EXPECT_TRUE(result.applied);
  EXPECT_EQ(result.fontName, QStringLiteral("Arial"));
  EXPECT_EQ(result.size, 12);
  EXPECT_EQ(result.attribute, 3);
  EXPECT_EQ(result.attributeText, QStringLiteral("Italic"));
  EXPECT_TRUE(result.onlyThis);
  EXPECT_EQ(host.value(QStringLiteral("QuickFontApplied")).toInt(), 0);
  EXPECT_EQ(flags(), (QVariantList{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(host.value(QStringLiteral("QuickFontNameIndex")).toInt(), 2);
  // The next opening comes back with the choice; the keep entries and Esc.
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    EXPECT_EQ(w.lstName->currentRow(), 1);
    EXPECT_EQ(w.lstSize->currentRow(), 2);
    EXPECT_EQ(w.lstAttr->currentRow(), 3);
    EXPECT_TRUE(w.chkOnlyThis->isChecked());
    w.show();
    QTest::keyClick(w.lstName, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_FALSE(frmQuickNameSize::showForm(f).applied);
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    w.lstName->setCurrentRow(0);
    w.lstSize->setCurrentRow(0);
    w.cmdApply->click();
  });
  result = frmQuickNameSize::showForm(f);
  frmQuickNameSize::setRunner({});
  EXPECT_TRUE(result.applied);
  EXPECT_TRUE(result.fontName.isEmpty());
  EXPECT_EQ(result.size, 0);
}

TEST_F(QuickFontFormTest, ANameAndSizeAreRequiredWhereTheFormSaysSo) {
  auto &prompts = test::PromptRecorder::current();
  prompts.messages.clear();
  QuickFontForm f = form();
  f.needNameAndSize = true;
  f.setsDialogResult = true;
  host.DialogResult = 5;
  frmQuickNameSize w(f);
  EXPECT_EQ(host.DialogResult, 0);
  w.lstName->setCurrentRow(1);
  w.lstSize->setCurrentRow(0);
  w.cmdApply->click();
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("You must specify a Font Name and a Font Size."));
  EXPECT_EQ(w.result(), 0);
  EXPECT_EQ(memory.nameIndex, 0) << "nothing remembered from a refused choice";
  w.lstSize->setCurrentRow(1);
  w.cmdApply->click();
  EXPECT_EQ(w.result(), int(QDialog::Accepted));
  EXPECT_EQ(host.DialogResult, 1);
  EXPECT_EQ(memory.nameIndex, 1);
}

TEST_F(QuickFontFormTest, TheOffsetBoxShowsTheKeptOffsetAndTakesOnlyAWholeNumberOfTwips) {
  auto &prompts = test::PromptRecorder::current();
  int kept = 64;
  QuickFontForm f = form();
  f.offsets = {QStringLiteral("24"), QStringLiteral("32"), QStringLiteral("64")};
  f.selectableOffsets = 2;
  f.offset = [&] { return kept; };
  f.setOffset = [&](int v) { kept = v; };
  {
    frmQuickNameSize w(f);
    EXPECT_EQ(w.cboSubSuper->currentIndex(), -1) << "past the selectable entries: shown as typed";
    EXPECT_EQ(w.cboSubSuper->currentText(), QStringLiteral("64"));
  }
  kept = 32;
  {
    frmQuickNameSize w(f);
    EXPECT_EQ(w.cboSubSuper->currentIndex(), 1);
  }
  struct Case {
    const char *typed;
    bool taken;
    int offset;
  };
  for (const Case &c : {Case{"high", false, 32}, Case{"-8", false, 32}, Case{"32768", false, 32},
                        Case{" 40.4 ", true, 40}, Case{"0", true, 0}, Case{"32767", true, 32767}}) {
    kept = 32;
    prompts.messages.clear();
    frmQuickNameSize w(f);
    w.cboSubSuper->setEditText(QString::fromLatin1(c.typed));
    w.cmdApply->click();
    EXPECT_EQ(w.result() == QDialog::Accepted, c.taken) << c.typed;
    EXPECT_EQ(kept, c.offset) << c.typed;
    EXPECT_EQ(prompts.messages.size(), c.taken ? 0 : 1) << c.typed;
    if (!c.taken) {
      EXPECT_EQ(w.cboSubSuper->currentText(), QStringLiteral("32")) << c.typed;
    }
  }
  // Taken as typed: every good number at once, anything else ignored, no message.
  f.offsetTakenAsTyped = true;
  kept = 32;
  prompts.messages.clear();
  frmQuickNameSize w(f);
  w.cboSubSuper->setEditText(QStringLiteral("50"));
  w.cboSubSuper->setEditText(QStringLiteral("5x"));
  w.cmdApply->click();
  EXPECT_EQ(kept, 50);
  EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(QuickFontFormTest, AllFontsGivesTheStylesAndOnlyBoldOrItalicAloneAsAnEntry) {
  struct Case {
    bool bold, italic, underline;
    int attribute;
  };
  QuickFontForm f = form();
  f.allFontsStart = [] { return QFont(QStringLiteral("Start Font"), 11); };
  f.boldAloneEntry = 2;
  f.italicAloneEntry = 3;
  for (const Case &c : {Case{true, false, false, 2}, Case{false, true, false, 3}, Case{true, true, false, 0},
                        Case{false, false, true, 0}, Case{false, false, false, 0}}) {
    QFont started;
    setFontDialog([&](QWidget *, const QFont &initial) {
      started = initial;
      QFont chosen(QStringLiteral("Chosen"), 15);
      chosen.setBold(c.bold);
      chosen.setItalic(c.italic);
      chosen.setUnderline(c.underline);
      return std::optional<QFont>(chosen);
    });
    frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
      w.lstSize->setCurrentRow(1);  // 10 goes over the start font's size
      w.cmdAllFonts->click();
    });
    const QuickFontFormResult r = frmQuickNameSize::showForm(f);
    const std::string row = std::to_string(c.bold) + std::to_string(c.italic) + std::to_string(c.underline);
    EXPECT_EQ(started.family(), QStringLiteral("Start Font")) << row;
    EXPECT_EQ(started.pointSize(), 10) << row;
    EXPECT_TRUE(r.applied && r.fromFontDialog) << row;
    EXPECT_EQ(r.fontName, QStringLiteral("Chosen")) << row;
    EXPECT_EQ(r.size, 15) << row;
    EXPECT_EQ(r.attribute, c.attribute) << row;
    EXPECT_EQ(r.bold, c.bold) << row;
    EXPECT_EQ(r.italic, c.italic) << row;
    EXPECT_EQ(r.underline, c.underline) << row;
  }
  // A cancelled font dialog: the window stays with nothing chosen.
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(); });
  frmQuickNameSize w(f);
  w.cmdAllFonts->click();
  EXPECT_EQ(w.result(), 0);
  frmQuickNameSize::setRunner({});
}

TEST_F(QuickFontFormTest, TheLineButtonsSetTheTextsParagraphsAndClose) {
  struct Case {
    int kind, frameStyle, spacing, below;
  };
  TextControl text;
  text.setText(QStringLiteral("a line"));
  QuickFontForm f = form();
  f.lines = &text;
  for (const Case &c : {Case{1, 40, 140, 120}, Case{2, 72, 140, 120}, Case{0, 2048, 100, 0}}) {
    frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
      QPushButton *b = c.kind == 1 ? w.cmdDrawLine : c.kind == 2 ? w.cmdDrawDoubleLine : w.cmdNoLine;
      b->click();
    });
    const QuickFontFormResult r = frmQuickNameSize::showForm(f);
    EXPECT_TRUE(r.lineSet) << c.kind;
    EXPECT_FALSE(r.applied) << c.kind;
    EXPECT_EQ(text.frameStyle(), c.frameStyle) << c.kind;
    EXPECT_EQ(text.lineSpacing(), c.spacing) << c.kind;
    EXPECT_EQ(text.indentB(), c.below) << c.kind;
  }
  frmQuickNameSize::setRunner({});
}

TEST_F(QuickFontFormTest, TheColourStartsBlackAndBlackOrACancelKeepsItTheLastUsedComesBack) {
  QuickFontForm f = form();
  f.colours = true;
  f.colourLabel = QStringLiteral("Text colour");
  f.lastUsedLabel = QStringLiteral("Last used:");
  memory.lastUsedColour = 0x00FF00;
  QList<std::optional<QColor>> answers = {QColor(Qt::black), std::nullopt, QColor(0, 0, 255)};
  setColourDialog([&](QWidget *, const QColor &, bool) { return answers.takeFirst(); });
  frmQuickNameSize w(f);
  auto fore = [&] { return w.lblForeColour->palette().color(QPalette::WindowText); };
  EXPECT_EQ(fore(), QColor(Qt::black));
  EXPECT_EQ(w.lblLastUsed->palette().color(QPalette::Window), QColor(0, 255, 0));
  w.Picture2->click();
  w.Picture2->click();
  EXPECT_EQ(fore(), QColor(Qt::black));
  EXPECT_EQ(memory.lastUsedColour, 0x00FF00);
  w.Picture2->click();
  EXPECT_EQ(fore(), QColor(0, 0, 255));
  EXPECT_EQ(memory.lastUsedColour, 0xFF0000);
  memory.lastUsedColour = 0x00FF00;
  QTest::mouseClick(w.lblLastUsed, Qt::LeftButton);
  EXPECT_EQ(fore(), QColor(0, 255, 0));
  w.cmdApply->click();
}

TEST_F(QuickFontFormTest, TheProgramsOwnBoxesReportTheirState) {
  QuickFontForm f = form();
  bool kept = false;
  f.optionsLabel = QStringLiteral("Also:");
  f.options = {{"chkMine", QStringLiteral("Mine"), true, [&](bool on) { kept = on; }, true}};
  frmQuickNameSize w(f);
  auto *box = w.findChild<QCheckBox *>(QStringLiteral("chkMine"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());
  box->setChecked(false);
  box->setChecked(true);
  EXPECT_TRUE(kept);
  box->setChecked(false);
  EXPECT_FALSE(kept);
}

TEST_F(QuickFontTest, ALargeSampleKeepsTheGrownWindowOnTheScreen) {
  frmQuickNameSize w;
  w.show();
  const QRect area = w.screen()->availableGeometry();
  w.move(area.left(), area.top() + area.height() / 3);
  QApplication::processEvents();
  const QList<QListWidgetItem *> large = w.lstSize->findItems(QStringLiteral("48"), Qt::MatchExactly);
  ASSERT_EQ(large.size(), 1);
  w.lstSize->setCurrentItem(large.first());
  Q_EMIT w.lstSize->itemClicked(large.first());
  EXPECT_EQ(w.height(), twipsToPixels(kQuickFontBaseHeight + 2400));
  EXPECT_GE(w.frameGeometry().top(), area.top());
  // Its foot, with the buttons, stays on the screen where the screen is
  // high enough for it.
  if (w.frameGeometry().height() <= area.height()) EXPECT_LE(w.frameGeometry().bottom(), area.bottom());
  else EXPECT_EQ(w.frameGeometry().top(), area.top());
}

// The name list holds each family once by its own name: a family two
// foundries make comes without the foundry the font database adds, and
// vertical fonts are left out.
TEST(QuickFontNames, EachFamilyOnceByItsOwnNameWithoutVerticalFonts) {
  EXPECT_EQ(quickFontNamesOf({"C059 [UKWN]", "C059 [urw]", "Arial", "@MS Mincho", "Nimbus Sans [URW ]",
                              "Nimbus Sans [urw]", "Odd [name"}),
            (QStringList{"C059", "Arial", "Nimbus Sans", "Odd [name"}));
  const QStringList screen = quickFontNames();
  for (const QString &name : screen) {
    EXPECT_FALSE(name.endsWith(']')) << name.toStdString();
    EXPECT_EQ(screen.count(name), 1) << name.toStdString();
  }
}

}  // namespace
}  // namespace vh
