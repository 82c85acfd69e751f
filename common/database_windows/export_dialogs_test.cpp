#include "common/database_windows/export_dialogs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/database_windows/column_widths.h"
#include "common/database_windows/record_text.h"
#include "common/database_windows/table_structure.h"
#include "common/database_windows/table_viewer.h"
#include "common/database_windows/test_database_windows.h"
#include "common/platform/documents/dbase_table.h"

namespace vh {
namespace {

using test::DatabaseWindowsTest;

// A dBASE header of n fields whose header length is given as it stands.
QByteArray header(int headerLength, int fields, const QByteArray &firstName = "NAME") {
  QByteArray h(32 + 32 * fields + 1, '\0');
  h[0] = 0x03;
  h[8] = char(headerLength & 0xFF);
  h[9] = char(headerLength >> 8);
  for (int k = 1; k <= fields; ++k) {
    const QByteArray name = k == 1 ? firstName : "F" + QByteArray::number(k);
    h.replace(32 * k, name.size(), name);
    h[32 * k + 11] = 'C';
    h[32 * k + 16] = char(10 + k);
    h[32 * k + 17] = char(k == 2 ? 2 : 0);
  }
  return h;
}

TEST(TableStructure, FieldCountFromTheHeaderLength) {
  struct Case {
    int length, fields;
  };
  // 32 n + 33 and 32 n + 34 both give n; a half rounds to the even count.
  const Case cases[] = {{129, 3}, {130, 3}, {145, 4}, {177, 4}, {33, 0}, {2593, 80}, {2625, 81}, {0, -1}};
  for (const Case &c : cases) EXPECT_EQ(fieldCountOfHeaderLength(c.length), c.fields) << c.length;
}

TEST(TableStructure, DescriptorsAndLyingHeaders) {
  const TableHeader h = parseTableHeader(header(129, 3, "N\xe9W"));
  ASSERT_EQ(h.status, TableHeader::Ok);
  ASSERT_EQ(h.fields.size(), 3);
  EXPECT_EQ(h.fields[0], (HeaderField{QString::fromUtf8("N\u00e9W"), "C", 11, 0}));
  EXPECT_EQ(h.fields[1], (HeaderField{"F2", "C", 12, 2}));
  // A header length that names more descriptors than the file holds.
  EXPECT_EQ(parseTableHeader(header(65535, 3)).status, TableHeader::TooShort);
  EXPECT_EQ(parseTableHeader(QByteArray("\x03\x00", 2)).status, TableHeader::TooShort);
  // Over the limit: the count, no descriptors.
  const TableHeader many = parseTableHeader(header(2625, 81), 80);
  EXPECT_EQ(many.status, TableHeader::Ok);
  EXPECT_EQ(many.fieldCount, 81);
  EXPECT_TRUE(many.fields.isEmpty());
  EXPECT_EQ(readTableHeader("/no/such/table.dbf").status, TableHeader::Unreadable);
}

TEST(RecordText, NamesPaddedValuesAfterATab) {
  const QStringList names{"NAME", "WINGSPAN", "X"};
  EXPECT_EQ(buildRecordText(names, {"Eider", "", "1"}, false),
            "NAME    \tEider\r\nWINGSPAN\r\nX       \t1\r\n");
  EXPECT_EQ(buildRecordText(names, {"Eider", "", "1"}, true), "Eider\r\n1\r\n");
  EXPECT_EQ(buildRecordText({}, {}, false), "");
}

TEST(ViewerHelpers, CellStepsFontStylesAndProportions) {
  EXPECT_EQ(cellHeightOfStep(0), 200);
  EXPECT_EQ(cellHeightOfStep(3), 500);
  EXPECT_EQ(cellHeightOfStep(4), -1);
  EXPECT_EQ(cellWidthOfStep(5), 5000);
  EXPECT_EQ(cellWidthOfStep(-1), -1);
  QFont f(QStringLiteral("Liberation Sans"), 10);
  f.setBold(true);
  f.setItalic(true);
  for (int style : {0, 4, 9}) {
    const QFont kept = applyGridFontSettings(f, QString(), 30, style);
    EXPECT_TRUE(kept.bold() && kept.italic()) << style;
    EXPECT_EQ(kept.pointSize(), 10);  // no name: neither name nor size changes
  }
  const QFont italic = applyGridFontSettings(f, QStringLiteral("Liberation Serif"), 14, 3);
  EXPECT_EQ(italic.family(), "Liberation Serif");
  EXPECT_EQ(italic.pointSize(), 14);
  EXPECT_FALSE(italic.bold());
  EXPECT_TRUE(italic.italic());
  EXPECT_EQ(gridFontStyleOf(italic), 3);
  // A font the system does not know: name and size stay, the style applies.
  const QFont unknown = applyGridFontSettings(f, QStringLiteral("No Such Font Family"), 20, 2);
  EXPECT_EQ(unknown.family(), f.family());
  EXPECT_EQ(unknown.pointSize(), 10);
  EXPECT_TRUE(unknown.bold());
  EXPECT_FALSE(unknown.italic());
  EXPECT_EQ(gridFontStyleOf(f), 4);
  EXPECT_EQ(proportionalWidths({30, 8}, 7800), (QList<int>{31 * 205, 9 * 205}));
  EXPECT_TRUE(proportionalWidths({}, 7800).isEmpty());
  EXPECT_TRUE(proportionalWidths({0, 0}, 7800).isEmpty());
}

TEST(ColumnWidthsFile, ALineWithoutAWidthKeepsItsColumn) {
  EXPECT_EQ(parseColumnWidths("1040\r\nabc\r\n\r\n2000\r\n", 10), (QList<int>{1040, 0, 0, 2000}));
  EXPECT_EQ(parseColumnWidths("1\r\n2\r\n3\r\n4\r\n", 2), (QList<int>{1, 2}));
}

class ExportDialogsTest : public DatabaseWindowsTest {
 protected:
  void SetUp() override {
    DatabaseWindowsTest::SetUp();
    exportChoices() = ExportChoices{};
  }
  void TearDown() override {
    frmExpType::setRunner(nullptr);
    frmChooseReport::setRunner(nullptr);
    frmChooseDbOutput::setRunner(nullptr);
    exportChoices() = ExportChoices{};
    DatabaseWindowsTest::TearDown();
  }
};

TEST_F(ExportDialogsTest, ClosingTheFormatDialogCancelsAndPlainLayoutsNeedNoForm) {
  exportChoices().ExportLayout = 2;
  frmExpType::setRunner([](frmExpType &) {});  // the close box
  frmExpType::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, -1);

  int choosers = 0;
  frmChooseReport::setRunner([&choosers](frmChooseReport &) { ++choosers; });
  frmExpType::setRunner([](frmExpType &d) {
    d.lstClient->setCurrentRow(1);
    d.optSelection->click();
    d.chkVisibleFields->click();
    d.cmdExport->click();
  });
  frmExpType::showModal();
  EXPECT_EQ(choosers, 0);
  EXPECT_EQ(exportChoices().ExportLayout, 1);
  EXPECT_EQ(exportChoices().ExportAllRecords, 0);
  EXPECT_EQ(exportChoices().OnlyVisibleFields, 1);

  // Enter in the layout list exports, Esc cancels.
  frmExpType::setRunner([](frmExpType &d) {
    d.lstClient->setCurrentRow(2);
    QTest::keyClick(d.lstClient, Qt::Key_Return);
  });
  frmExpType::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, 2);
  frmExpType::setRunner([](frmExpType &d) { QTest::keyClick(d.lstClient, Qt::Key_Escape); });
  frmExpType::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, -1);
}

TEST_F(ExportDialogsTest, TheTwoProgramsFlavoursOfTheFormatDialog) {
  exportChoices().program = DatabaseProgram::Vault;
  exportChoices().UseSmartQuotes = 0;
  exportChoices().ExportToClipboard = 1;
  frmExpType::setRunner([](frmExpType &d) {
    EXPECT_EQ(d.optTextFile->text(), "Export to text file");
    EXPECT_TRUE(d.optClipboard->isChecked());
    EXPECT_EQ(d.chkHangingIndent, nullptr);
    ASSERT_NE(d.cmdSmartQuotes, nullptr);
    EXPECT_EQ(d.cmdSmartQuotes->text(), "&Use smart quotes ?   NO");
    d.cmdSmartQuotes->click();
    EXPECT_EQ(d.cmdSmartQuotes->text(), "&Use smart quotes ?   YES");
    d.optTextFile->click();
    EXPECT_TRUE(d.txtTip->toPlainText().startsWith("To select a record click"));
  });
  frmExpType::showModal();
  EXPECT_EQ(exportChoices().UseSmartQuotes, 1);
  EXPECT_EQ(exportChoices().ExportToClipboard, 0);

  exportChoices().program = DatabaseProgram::Tabulist;
  exportChoices().ExportTarget = 7;  // neither option is set for another value
  frmExpType::setRunner([](frmExpType &d) {
    EXPECT_EQ(d.optTextFile->text(), "Export to text editor");
    EXPECT_FALSE(d.optClipboard->isChecked());
    EXPECT_FALSE(d.optTextFile->isChecked());
    EXPECT_EQ(d.cmdSmartQuotes, nullptr);
    ASSERT_NE(d.chkHangingIndent, nullptr);
    EXPECT_FALSE(d.chkHangingIndent->isChecked());
    d.chkHangingIndent->click();
    d.optTextFile->click();
  });
  frmExpType::showModal();
  EXPECT_EQ(exportChoices().HangingIndent, 1);
  EXPECT_EQ(exportChoices().ExportTarget, 1);
}

TEST_F(ExportDialogsTest, ChoosingAReportForm) {
  const QString form = writeFile("forms/Birds.dbr", "yes\r\n1\r\n<\r\n>\r\n2\r\n~~~\r\n");
  exportChoices().ReportFormPath.clear();
  frmChooseReport::setRunner([&](frmChooseReport &d) {
    // The note about a missing form came first.
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "You have not specified a report form yet.\r\n\r\n"
                                          "Choose one from the following file listing before proceeding.");
    d.lists->setFolder(path("forms"));
    ASSERT_EQ(d.lists->File1->count(), 1);
    d.lists->File1->setCurrentRow(0);
    d.cmdSelect->click();
    EXPECT_EQ(d.txtReportForm->text(), form);
    d.cmdContinue->click();
  });
  exportChoices().ExportLayout = 0;
  frmChooseReport::showModal();
  EXPECT_EQ(exportChoices().ReportFormPath, form);
  EXPECT_EQ(exportChoices().ExportLayout, 0);
  EXPECT_EQ(exportChoices().ReportFields[0], (ReportField{1, 1, "<", ">", 2}));

  // A path typed that names no file: the box, and the export cancelled.
  prompts().clear();
  frmChooseReport::setRunner([](frmChooseReport &d) {
    d.txtReportForm->clear();
    QTest::keyClicks(d.txtReportForm, "/no/such.dbr");
    d.cmdContinue->click();
  });
  frmChooseReport::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, -1);
  EXPECT_TRUE(messageTexts().last().startsWith("Cannot load the following file:\r\n\r\n/no/such.dbr"));

  // A form chosen in the root of a drive gets one separator.
  frmChooseReport::setRunner([](frmChooseReport &d) {
    d.lists->setFolder("/");
    d.lists->File1->addItem("root.dbr");
    d.lists->File1->setCurrentRow(d.lists->File1->count() - 1);
    d.cmdSelect->click();
    EXPECT_EQ(d.txtReportForm->text(), "/root.dbr");
    d.cmdCancel->click();
  });
  frmChooseReport::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, -1);
}

TEST_F(ExportDialogsTest, TheFormatDialogReadsTheChosenFormOrSaysItIsMissing) {
  const QString form = writeFile("Birds.dbr", "no\r\n3\r\n\r\n\r\n0\r\n~~~\r\n");
  frmChooseReport::setRunner([&](frmChooseReport &) { exportChoices().ReportFormPath = form; });
  frmExpType::setRunner([](frmExpType &d) { d.cmdExport->click(); });
  frmExpType::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, 0);
  EXPECT_EQ(exportChoices().ReportFields[0].RtfCode, 3);

  exportChoices().program = DatabaseProgram::Tabulist;
  frmChooseReport::setRunner([&](frmChooseReport &) { exportChoices().ReportFormPath = path("gone.dbr"); });
  prompts().clear();
  frmExpType::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, -1);
  ASSERT_EQ(prompts().messages.size(), 1);
  // With an empty second line.
  EXPECT_EQ(prompts().messages[0].text, cannotLoadFileText(path("gone.dbr")));
}

TEST_F(ExportDialogsTest, EditReportFormStartsTheGeneratorOnTheChosenForm) {
  writeFile("forms/Birds.dbr", "");
  exportChoices().ReportFormPath = path("forms/Birds.dbr");
  // A folder of the program's name beside it is no program.
  QDir().mkpath(path("VH_Tabulist"));
  frmChooseReport::setRunner([](frmChooseReport &d) {
    d.lists->File1->setCurrentRow(0);
    d.cmdEdit->click();
  });
  frmChooseReport::showModal();
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("VH_Vault/VH_Tabulist/VH_Tabulist")));

  writeFile("VH_Vault/VH_Tabulist/VH_Tabulist", "#!/bin/sh\n");
  frmChooseReport::showModal();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("VH_Vault/VH_Tabulist/VH_Tabulist"));
  EXPECT_EQ(started[0].arguments, QStringList{path("forms/Birds.dbr")});
}

TEST_F(ExportDialogsTest, ChoosingTheOutputTable) {
  // 70,000 records in the header.
  QByteArray big = header(65, 1);
  big[4] = char(0x70);
  big[5] = char(0x11);
  big[6] = char(0x01);
  writeFile("out/Big.dbf", big);
  writeFile("out/Empty.dbf", header(65, 1));
  exportChoices().OutputDbName = "Output.dbf";
  exportChoices().SelectedRecordCount = 12;
  QDir::setCurrent(path("Sample"));  // elsewhere than the listed folder
  frmChooseDbOutput::setRunner([&](frmChooseDbOutput &d) {
    EXPECT_EQ(d.lblSuggested->text(), "Suggested output for 12 selected records");
    EXPECT_EQ(d.txtReportForm->selectedText(), "Output");
    d.lists->setFolder(path("out"));
    ASSERT_EQ(d.lists->File1->count(), 2);
    d.lists->File1->setCurrentRow(0);  // Big.dbf
    d.cmdFileInfo->click();
    d.lists->File1->setCurrentRow(1);  // Empty.dbf
    QTest::keyClick(d.lists->File1, Qt::Key_Space);
    d.cmdSelect->click();
    EXPECT_EQ(d.txtReportForm->text(), "Empty.dbf");
    // A name with a folder part is refused; the dialog stays.
    d.txtReportForm->clear();
    QTest::keyClicks(d.txtReportForm, "../x.dbf");
    d.cmdContinue->click();
    EXPECT_EQ(d.result(), 0);
    d.txtReportForm->clear();
    QTest::keyClicks(d.txtReportForm, "Kept.dbf");
    QTest::keyClick(d.txtReportForm, Qt::Key_Return);
  });
  frmChooseDbOutput::showModal();
  EXPECT_EQ(exportChoices().OutputDbName, "Kept.dbf");
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 3);
  EXPECT_TRUE(texts[0].contains("\r\nBig.dbf\r\n\r\nRecords   70,000\r\n")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].contains("Folder   " + path("out"))) << texts[0].toStdString();
  EXPECT_TRUE(texts[1].contains("Records   \r\n")) << texts[1].toStdString();
  EXPECT_TRUE(texts[2].startsWith("File name contains this forbidden character:    /"));

  // The name box has the keys at opening: Enter there continues.
  exportChoices().OutputDbName = "Output.dbf";
  int result = -1;
  frmChooseDbOutput::setRunner([&](frmChooseDbOutput &d) {
    ASSERT_EQ(d.focusWidget(), d.txtReportForm);
    EXPECT_EQ(d.txtReportForm->selectedText(), "Output");
    QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    result = d.result();
  });
  exportChoices().ExportLayout = 0;
  frmChooseDbOutput::showModal();
  EXPECT_EQ(result, int(QDialog::Accepted));
  EXPECT_EQ(exportChoices().ExportLayout, 0);
  EXPECT_EQ(exportChoices().OutputDbName, "Output.dbf");
  exportChoices().OutputDbName = "Kept.dbf";

  frmChooseDbOutput::setRunner([](frmChooseDbOutput &d) { d.cmdCancel->click(); });
  exportChoices().ExportLayout = 0;
  frmChooseDbOutput::showModal();
  EXPECT_EQ(exportChoices().ExportLayout, -1);
  EXPECT_EQ(exportChoices().OutputDbName, "Kept.dbf");
  // An unreadable table gives no box.
  EXPECT_TRUE(tableFileInfoText(path("out/none.dbf")).isEmpty());
}

}  // namespace
}  // namespace vh
