#include "corpus/frame/calculation_options.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class CalculationOptionsTest : public CorpusMainWindowTest {
 protected:
  // The internal editor with the storage area behind it and the calculator.
  static void installEditorAndCalculator(CorpusMainWindow &w) {
    installStorageArea(w);
    installInternalEditor(w);
    installCalculationOptions(w);
  }
  // The calculator's list as it opens; the runner then clicks finish.
  static void listOnOpening(QStringList &listed, QPushButton *frmCalcOptions::*finish) {
    frmCalcOptions::setRunner([&listed, finish](frmCalcOptions &calc) {
      for (int i = 0; i < calc.lstInput->count(); ++i) listed << calc.lstInput->item(i)->text();
      (calc.*finish)->click();
    });
  }
  void TearDown() override {
    frmCalcOptions::setRunner({});
    frmCalcOptions::setPreparer({});
    frmCalcPercentages::setPreparer({});
    frm_RTF_HTM::setRunner({});
    frm_RTF_HTM::setPreparer({});
    frmClipTmp::setRunner({});
    storageState() = StorageState{};
    Host::install(nullptr);
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
};

QAction *findAction(QMenuBar *bar, const QString &caption) {
  for (QAction *m : bar->actions())
    if (m->menu())
      for (QAction *a : m->menu()->actions())
        if (a->text() == caption) return a;
  return nullptr;
}

// The main window's item opens the plain calculator with the comma setting
// of the settings file, and keeps the box's state there.
TEST_F(CalculationOptionsTest, MainMenuOpensThePlainCalculatorWithTheCommaSetting) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installCalculationOptions(w);
  w.settings.set(262, 1);
  int shown = 0;
  bool transferOn = true, commaTicked = false;
  QString result;
  frmCalcOptions::setRunner([&](frmCalcOptions &calc) {
    ++shown;
    transferOn = calc.cmdTransferResult->isEnabled();
    commaTicked = calc.chkDecimalSeparator->isChecked();
    EXPECT_EQ(calc.lstInput->count(), 0);
    calc.txtOperand1->setText("1");
    calc.txtOperand2->setText("4");
    calc.cmdDivide->click();
    result = calc.txtResult->text();
    calc.chkDecimalSeparator->setChecked(false);
    calc.cmdCancel->click();
  });
  prompts().messages.clear();
  w.menuAction("Calculation o&ptions")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(transferOn);
  EXPECT_TRUE(commaTicked);
  EXPECT_EQ(result, ".2500");
  EXPECT_EQ(w.settings.number(262), 0);
}

// The operand calculator of the main window's item: its results in four
// decimals, its refusals, and a division by zero passed over without a
// message, the earlier result and operation left shown.
TEST_F(CalculationOptionsTest, OperandsCalculateAndADivisionByZeroChangesNothing) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installCalculationOptions(w);
  struct Step {
    const char *operand1, *operand2;
    QPushButton *frmCalcOptions::*button;
    const char *result, *label, *message;
  };
  const Step steps[] = {
      {"1", "4", &frmCalcOptions::cmdDivide, ".2500", "Op.:  /", ""},
      {"10", "50", &frmCalcOptions::cmdPercent, "5.0000", "Op.:  %", ""},
      {"5", "0", &frmCalcOptions::cmdDivide, "5.0000", "Op.:  %", ""},
      {"-3", "1", &frmCalcOptions::cmdPlus, "5.0000", "Op.:  %", "Operand 1 contains non-numeric data."},
      {"", "1", &frmCalcOptions::cmdMinus, "5.0000", "Op.:  %", "You must enter a value for Operand 1."},
      {"2", "3", &frmCalcOptions::cmdMultiply, "6.0000", "Op.:  x", ""},
      // A half in the fifth decimal rounds up, as the figures say.
      {"2.00005", "1", &frmCalcOptions::cmdMultiply, "2.0001", "Op.:  x", ""},
  };
  int shown = 0;
  frmCalcOptions::setRunner([&](frmCalcOptions &calc) {
    ++shown;
    for (const Step &step : steps) {
      prompts().messages.clear();
      calc.txtOperand1->setText(step.operand1);
      calc.txtOperand2->setText(step.operand2);
      (calc.*step.button)->click();
      EXPECT_EQ(calc.txtResult->text(), QString(step.result)) << step.operand1 << " " << step.operand2;
      EXPECT_EQ(calc.lblOpType->text(), QString(step.label)) << step.operand1 << " " << step.operand2;
      if (*step.message) {
        ASSERT_EQ(prompts().messages.size(), 1) << step.operand1;
        EXPECT_EQ(prompts().messages[0].text, QString(step.message));
      } else {
        EXPECT_TRUE(prompts().messages.isEmpty()) << step.operand1 << " " << step.operand2;
      }
    }
    calc.cmdCancel->click();
  });
  w.menuAction("Calculation o&ptions")->trigger();
  EXPECT_EQ(shown, 1);
}

// The internal editor's item takes the selection's numbers and puts the
// transferred result after the selection.
TEST_F(CalculationOptionsTest, EditorItemCalculatesTheSelectionAndInsertsTheResult) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installEditorAndCalculator(w);
  QStringList listed;
  frmCalcOptions::setRunner([&](frmCalcOptions &calc) {
    for (int i = 0; i < calc.lstInput->count(); ++i) listed << calc.lstInput->item(i)->text();
    calc.cmdSum->click();
    calc.cmdTransferResult->click();
  });
  QString after;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    e.ThisTextCtrl->setText("Total 3\nmore 1,500\nend");
    e.ThisTextCtrl->setSelStart(0);
    e.ThisTextCtrl->setSelLength(19);
    QAction *item = findAction(e.OfficeMenu1, "&Calculation options    ( Ctrl-Shift-5 )");
    ASSERT_TRUE(item);
    item->trigger();
    after = e.ThisTextCtrl->text();
    e.clearAltered();
  });
  w.menuAction("Open internal text &editor")->trigger();
  EXPECT_EQ(listed, (QStringList{"3", "1500"}));
  after.replace("\r\n", "\n").replace('\r', '\n');
  EXPECT_EQ(after, "Total 3\nmore 1,500\n\n1503.0000\nend") << after.toStdString();
}

// A selection that ends in a number without its line end still gives that
// number, as the other programs' calculators do.
TEST_F(CalculationOptionsTest, TheSelectionsLastNumberCountsWithoutALineEnd) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installEditorAndCalculator(w);
  QStringList listed;
  listOnOpening(listed, &frmCalcOptions::cmdCancel);
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    e.ThisTextCtrl->setText("pears 30\nplums 1,200.5");
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
    e.clearAltered();
  });
  w.menuAction("Open internal text &editor")->trigger();
  EXPECT_EQ(listed, (QStringList{"30", "1200.5"}));
}

// The storage area's button and Ctrl+Shift+5 open the window on its text.
TEST_F(CalculationOptionsTest, StorageAreaButtonAndKeyReachTheWindow) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installStorageArea(w);
  installCalculationOptions(w);
  int shown = 0;
  QStringList listed;
  frmCalcOptions::setRunner([&](frmCalcOptions &calc) {
    ++shown;
    listed.clear();
    for (int i = 0; i < calc.lstInput->count(); ++i) listed << calc.lstInput->item(i)->text();
    calc.cmdCancel->click();
  });
  QString after;
  frmClipTmp::setRunner([&](frmClipTmp &s) {
    s.rtfClipboard->setText("x 42\ny");
    s.rtfClipboard->selectAll();
    s.cmdCalculator->click();
    EXPECT_EQ(listed, QStringList{"42"});
    QTest::keyClick(s.rtfClipboard->editor(), Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
    after = s.rtfClipboard->text();
    storageState().altered = 0;
  });
  CorpusCommands::shared().run(QStringLiteral("StorageArea"));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(after.replace("\r\n", "\n"), "x 42\ny");
}

}  // namespace
}  // namespace vh::corpus
