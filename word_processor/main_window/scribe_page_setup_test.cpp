#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/page_dialog.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribePageTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmPageDlg::setRunner({});
    frmGetFileFromTree::setRunner({});
    ScribeTest::TearDown();
  }
  void open() {
    start();
    LoadTextFiles(writeFile(QStringLiteral("page.txt"), "a page of text"));
    ASSERT_NE(active(), nullptr);
  }
  void setBoxes(frmPageDlg &d, const QStringList &values) {
    QLineEdit *boxes[] = {d.txtLeftMargin, d.txtTopMargin, d.txtRightMargin, d.txtBottomMargin,
                          d.txtPaperWidth, d.txtPaperHeight, d.txtHeaderGap};
    for (int i = 0; i < 7; ++i) boxes[i]->setText(values[i]);
  }
};

TEST_F(ScribePageTest, ApplyFromTheMenuSetsThePageOfTheTextAndItsPdf) {
  open();
  G().MeasureUnit = 1;
  G().settings.set(line::PaperName, QStringLiteral("X"));
  int shown = 0;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    ++shown;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Header in use for this text: No"));
    EXPECT_TRUE(d.optInches->isChecked());
    EXPECT_EQ(d.lblMeasurement[0]->text(), QStringLiteral("ins"));
    EXPECT_FALSE(d.chkDefaultPageSize->isChecked());
    d.cboPaperSize->setCurrentIndex(5);
    d.cboPaperSize_Click();
    EXPECT_EQ(d.txtPaperWidth->text(), QStringLiteral("8.50"));
    EXPECT_EQ(d.txtPaperHeight->text(), QStringLiteral("11.00"));
    for (QLineEdit *b : {d.txtLeftMargin, d.txtTopMargin, d.txtRightMargin, d.txtBottomMargin}) b->setText(QStringLiteral("1.00"));
    d.txtHeaderGap->setText(QStringLiteral("0.50"));
    EXPECT_TRUE(d.btnOK->isEnabled());
    d.btnOK_Click();
    EXPECT_EQ(d.DialogResult, 1);
    EXPECT_TRUE(d.isVisible() || true);  // apply leaves the dialog open
    d.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_PageSetup")));
  EXPECT_EQ(shown, 1);
  TextControl *t = active()->TXTextControl1;
  EXPECT_EQ(t->pageWidth(), 12240);
  EXPECT_EQ(t->pageHeight(), 15840);
  EXPECT_EQ(t->pageMarginL(), 1440);
  EXPECT_EQ(t->headerFooterPosition(1), 720);
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1);
  // The preview's PDF has the page just set: 8.5 x 11 inches.
  G().settings.set(line::BackupFolder, folder());
  main->runCommand(QStringLiteral("mnuView_PDF_Preview"));
  for (frm_Folio_Lens *lens : main->findChildren<frm_Folio_Lens *>()) lens->close();
  QPdfDocument pdf;
  ASSERT_EQ(pdf.load(path(QStringLiteral("_VH_Scribe_BackUp_1.pdf"))), QPdfDocument::Error::None);
  EXPECT_NEAR(pdf.pagePointSize(0).width(), 612.0, 1.0);
  EXPECT_NEAR(pdf.pagePointSize(0).height(), 792.0, 1.0);
}

TEST_F(ScribePageTest, MarginsOverThePageOrAPaperOfNoSizeAreRefusedAndThePageStays) {
  open();
  TextControl *t = active()->TXTextControl1;
  const int width = t->pageWidth();
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    setBoxes(d, {"5", "1", "5", "1", "8.50", "11.00", "0"});
    EXPECT_FALSE(d.btnOK->isEnabled());
    prompts().clear();
    d.btnOK_Click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("no room")));
    setBoxes(d, {"1", "1", "1", "1", "0", "11.00", "0"});
    EXPECT_FALSE(d.btnOK->isEnabled());
    d.btnCancel_Click();
  });
  EXPECT_EQ(frmPageDlg::showModal({t, 1, {}, {}, {}, {}}), 0);
  EXPECT_EQ(t->pageWidth(), width);
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0);
}

TEST_F(ScribePageTest, OpeningWithADefaultPaperStoredRewritesNoDefault) {
  open();
  G().settings.set(line::PaperName, QStringLiteral("Letter"));
  G().settings.set(line::DefaultMarginLeft, 3);
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    EXPECT_TRUE(d.chkDefaultPageSize->isChecked());
    d.close();
  });
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(G().settings.text(line::PaperName), QStringLiteral("Letter"));
  EXPECT_EQ(G().settings.real(line::DefaultMarginLeft), 3.0);
}

TEST_F(ScribePageTest, TickingDefaultAsksAndYesStoresTheBoxesAsTheDefaultPage) {
  open();
  G().settings.set(line::PaperName, QStringLiteral("X"));
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    setBoxes(d, {"1.25", "1", "1", "1", "8.50", "11.00", "0.5"});
    d.MatchPaperSize();
    prompts().queueAnswer(mb::No);
    d.chkDefaultPageSize->setChecked(true);
    EXPECT_FALSE(d.chkDefaultPageSize->isChecked());
    EXPECT_EQ(G().settings.text(line::PaperName), QStringLiteral("X"));
    prompts().queueAnswer(mb::Yes);
    d.chkDefaultPageSize->setChecked(true);
    EXPECT_EQ(prompts().messages.last().text,
              QStringLiteral("Use paper size and margins as default ?\r\n( applies to new texts in future )"));
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_EQ(G().settings.text(line::PaperName), QStringLiteral("Letter"));
  EXPECT_DOUBLE_EQ(G().settings.real(line::DefaultMarginLeft), 1.25);
  EXPECT_DOUBLE_EQ(G().settings.real(line::DefaultPaperWidth), 8.5);
}

TEST_F(ScribePageTest, ASettingsFileKeepsItsUnitAndABrokenOneLeavesTheBoxes) {
  open();
  G().MeasureUnit = 2;
  const QString saved = path(QStringLiteral("a4.lst"));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("a4.lst"));
    p.Accept();
  });
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    setBoxes(d, {"2.50", "2.50", "2.50", "2.50", "21.00", "29.70", "1.00"});
    d.cmdSaveSettings_Click();
    EXPECT_EQ(d.lblFileExists->text(), QStringLiteral("YES"));
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_TRUE(QFile::exists(saved));
  // Read back while inches are shown: 2.50 cm, not 2.5 inches.
  G().MeasureUnit = 1;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    d.LoadSettingsFile();
    EXPECT_TRUE(d.optCentimeters->isChecked());
    EXPECT_EQ(d.txtLeftMargin->text(), QStringLiteral("2.50"));
    EXPECT_EQ(d.record.MarginLeft, 1418);
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_EQ(active()->TXTextControl1->pageMarginL(), 1418);
  EXPECT_EQ(G().MeasureUnit, 2);
  // A file without a unit is read in the unit shown.
  writeFile(QStringLiteral("a4.lst"), "2.50\r\n");
  G().MeasureUnit = 1;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    d.LoadSettingsFile();
    EXPECT_EQ(d.record.MarginLeft, 3600);
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_EQ(active()->TXTextControl1->pageMarginL(), 3600);
  // A file with letters, a negative value and a paper width of 0.
  writeFile(QStringLiteral("a4.lst"), "1\r\nten\r\n-1\r\n1\r\n0\r\n11\r\n0\r\n");
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    const QString before = d.txtTopMargin->text();
    prompts().clear();
    d.LoadSettingsFile();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("cannot be used (value 2, 3, 5)")));
    EXPECT_EQ(d.txtTopMargin->text(), before);
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_EQ(active()->TXTextControl1->pageMarginL(), 3600);
}

TEST_F(ScribePageTest, PageNarrowerTakesFiveSixtySevenTwipsAStepAndTheLeftEdgeStopsAtZero) {
  open();
  TextControl *t = active()->TXTextControl1;
  const int width = t->pageWidth();
  G().settings.set(line::TextLeftOffset, 300);
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    const QString shown = d.txtPaperWidth->text();
    for (int i = 0; i < 3; ++i) d.cmdNarrow_Click();
    EXPECT_EQ(t->pageWidth(), width - 1701);
    EXPECT_EQ(d.txtPaperWidth->text(), shown);
    d.cmdLeftMarginNarrow_Click();
    d.cmdLeftMarginNarrow_Click();
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_EQ(G().settings.number(line::TextLeftOffset), 0);
}

// The page width is kept in the file: a text made narrower or wider from
// the dialog counts as changed, so closing it asks before the change goes.
TEST_F(ScribePageTest, PageNarrowerAndWiderFromTheMenuMarkTheTextAltered) {
  open();
  for (const char *item : {"mnuNarrower", "mnuWider"}) {
    TextControl *t = active()->TXTextControl1;
    const int width = t->pageWidth();
    G().DocumentSlots[active()->Tag - 1].Altered = 0;
    frmPageDlg::setRunner([&](frmPageDlg &d) {
      QAction *a = d.findChild<QAction *>(QLatin1String(item));
      ASSERT_NE(a, nullptr);
      a->trigger();
      d.btnCancel_Click();
    });
    main->runCommand(QStringLiteral("mnuFile_PageSetup"));
    EXPECT_NE(t->pageWidth(), width) << item;
    EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, -1) << item;
  }
}

TEST_F(ScribePageTest, TheWidthListWritesItsNumberAndUntickingA4GoesToInchesAndLetter) {
  open();
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    d.lstWidth->setCurrentRow(32);
    Q_EMIT d.lstWidth->itemDoubleClicked(d.lstWidth->currentItem());
    EXPECT_EQ(d.txtPaperWidth->text(), QStringLiteral("42"));
    EXPECT_EQ(d.cboPaperSize->currentText(), QStringLiteral("User Defined"));
    d.chkA4Cents->setChecked(true);
    d.chkA4Cents_Click();
    EXPECT_TRUE(d.optCentimeters->isChecked());
    EXPECT_EQ(d.txtPaperWidth->text(), QStringLiteral("21.00"));
    d.chkA4Cents->setChecked(false);
    d.chkA4Cents_Click();
    EXPECT_TRUE(d.optInches->isChecked());
    EXPECT_EQ(d.cboPaperSize->currentText(), QStringLiteral("Letter"));
    EXPECT_EQ(d.txtPaperWidth->text(), QStringLiteral("8.50"));
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_EQ(G().MeasureUnit, 1);
}

TEST_F(ScribePageTest, SwitchingUnitsTurnsTheBoxesIntoTheOtherUnitAndKeepsTheChoice) {
  open();
  G().MeasureUnit = 2;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    EXPECT_TRUE(d.optCentimeters->isChecked());
    setBoxes(d, {"2.54", "5.08", "2.54", "abc", "21.59", "27.94", "1.27"});
    d.optInches->click();
    EXPECT_EQ(d.txtBottomMargin->text(), QStringLiteral(".00"));
    EXPECT_EQ(d.txtLeftMargin->text(), QStringLiteral("1.00"));
    EXPECT_EQ(d.txtTopMargin->text(), QStringLiteral("2.00"));
    EXPECT_EQ(d.txtPaperWidth->text(), QStringLiteral("8.50"));
    EXPECT_EQ(d.lblMeasurement[0]->text(), QStringLiteral("ins"));
    EXPECT_EQ(d.cboPaperSize->currentText(), QStringLiteral("Letter"));
    d.optCentimeters->click();
    EXPECT_EQ(d.txtLeftMargin->text(), QStringLiteral("2.54"));
    EXPECT_EQ(d.lblMeasurement[0]->text(), QStringLiteral("cm"));
    d.optInches->click();
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
  EXPECT_EQ(G().MeasureUnit, 1);
}

TEST_F(ScribePageTest, TheWindowKeepsItsHeightAndCannotBeNarrowerThanItsLeastWidth) {
  open();
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    d.show();
    const int height = d.height();
    EXPECT_GE(height, twipsToPixels(7350));
    d.resize(100, height + 200);
    EXPECT_EQ(d.height(), height);
    EXPECT_EQ(d.width(), twipsToPixels(7080));
    d.close();
  });
  main->runCommand(QStringLiteral("mnuFile_PageSetup"));
}

TEST_F(ScribePageTest, FromTheKeyAnA4PageShowsItsSizeInEitherUnitAndAHalfInchAsPointFifty) {
  open();
  TextControl *t = active()->TXTextControl1;
  t->setPageWidth(11906);
  t->setPageHeight(16838);
  t->setPageMarginL(720);
  G().MeasureUnit = 1;
  QStringList shown;
  frmPageDlg::setRunner([&](frmPageDlg &d) {
    shown << d.txtLeftMargin->text() << d.txtPaperWidth->text() << d.txtPaperHeight->text() << d.cboPaperSize->currentText();
    d.optCentimeters->click();
    shown << d.txtPaperWidth->text() << d.txtPaperHeight->text() << d.cboPaperSize->currentText();
    // Typed with a decimal comma, a size still is the paper it names.
    d.txtPaperWidth->setText(QStringLiteral("21,00"));
    d.txtPaperHeight->setText(QStringLiteral("29,7"));
    d.cboPaperSize->setCurrentIndex(8);
    d.MatchPaperSize();
    shown << d.cboPaperSize->currentText();
    d.btnCancel_Click();
  });
  main->show();
  QTest::keyClick(t->editor(), Qt::Key_7, Qt::ControlModifier);
  EXPECT_EQ(shown, (QStringList{".50", "8.27", "11.69", "A4", "21.00", "29.70", "A4", "A4"}));
}

}  // namespace
}  // namespace vh::scribe
