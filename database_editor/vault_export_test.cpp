#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "common/testing/clipboard_rtf.h"
#include "common/database_windows/export_dialogs.h"
#include "common/platform/documents/rtf_codec.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

class VaultExportTest : public VaultTest {
 protected:
  void SetUp() override {
    VaultTest::SetUp();
    exportChoices() = ExportChoices{};
    QApplication::clipboard()->clear();
  }
  void TearDown() override {
    frmExpType::setRunner(nullptr);
    frmChooseReport::setRunner(nullptr);
    VaultTest::TearDown();
  }
  static QString clipboardRtfText() { return vh::test::clipboardRtfText(); }
};

TEST_F(VaultExportTest, RecordsThroughTheChosenFormOntoTheClipboard) {
  writeFile("Names.dbr", "yes\r\n1\r\n\r\n \\{x\\}\r\n2\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");
  startWith({{17, path("Names.dbr").toUtf8()}, {32, "1"}, {52, "1"}});
  ASSERT_TRUE(frame->OpenTable(sample()));
  // The form comes through the format dialog and its chooser.
  bool chooserShown = false;
  frmChooseReport::setRunner([&chooserShown](frmChooseReport &d) {
    chooserShown = true;
    d.cmdContinue->click();
  });
  frmExpType::setRunner([](frmExpType &d) {
    EXPECT_TRUE(d.optClipboard->isChecked());
    d.lstClient->setCurrentRow(0);
    d.cmdExport->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  EXPECT_TRUE(chooserShown);
  const QStringList paragraphs = clipboardRtfText().split('\n');
  // From the current (first) record on, each name in bold with the flank as
  // the author wrote it (rich-text markup); the second field is left out.
  ASSERT_GE(paragraphs.size(), 3);
  EXPECT_EQ(paragraphs[1], "Common Eider {x}");
  EXPECT_TRUE(prompts().messages.last().text.startsWith("You can retrieve this text"));

  // All records means from the current one on: from the last, only the last.
  QStringList names = paragraphs;
  names.removeAll(QString());
  ASSERT_GE(names.size(), 2);
  moveTo(active(), int(names.size()) - 1, 0);
  trigger("mnuEdit_Export");
  QStringList fromLast = clipboardRtfText().split('\n');
  fromLast.removeAll(QString());
  EXPECT_EQ(fromLast, QStringList{names.last()});

  // Cancelling the format dialog leaves the clipboard alone.
  QApplication::clipboard()->setText("kept");
  frmExpType::setRunner([](frmExpType &d) { d.cmdCancel->click(); });
  trigger("mnuEdit_Export");
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

// A form an editor saved as UTF-16 exports as the same form saved as
// Windows-1252 text does; the form itself is only read.
TEST_F(VaultExportTest, AFormSavedAsUnicodeExportsByItsCharacters) {
  const QString form = QStringLiteral("yes\r\n1\r\n\r\n \\{x\\}\r\n2\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");
  QStringEncoder encoder(QStringConverter::Utf16LE);
  const QByteArray units = encoder(form);
  const QByteArray bytes = QByteArray("\xff\xfe", 2) + units;
  writeFile("Names.dbr", bytes);
  startWith({{17, path("Names.dbr").toUtf8()}, {32, "1"}, {52, "1"}});
  ASSERT_TRUE(frame->OpenTable(sample()));
  frmChooseReport::setRunner([](frmChooseReport &d) { d.cmdContinue->click(); });
  frmExpType::setRunner([](frmExpType &d) {
    d.lstClient->setCurrentRow(0);
    d.cmdExport->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  const QStringList paragraphs = clipboardRtfText().split('\n');
  ASSERT_GE(paragraphs.size(), 2);
  EXPECT_EQ(paragraphs[1], "Common Eider {x}");
  EXPECT_EQ(readFile("Names.dbr"), bytes);
}

TEST_F(VaultExportTest, AnExportFileThatCannotBeWrittenIsNamedWhateverLine77Says) {
  startWith({{line::ShowFileErrors, "0"}});
  ASSERT_TRUE(frame->OpenTable(sample()));
  writeFile("blocked", "x");
  frmExpType::setRunner([](frmExpType &d) {
    d.optTextFile->setChecked(true);
    d.lstClient->setCurrentRow(1);
    d.cmdExport->click();
  });
  answers = {path("blocked/Output.txt")};
  prompts().clear();
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("Cannot save this file :")))
      << prompts().messages.back().text.toStdString();
}

TEST_F(VaultExportTest, AnOpenTableOrItsMemoFileIsNeverTheExportFile) {
  start();
  TableWindow *t = frame->OpenTable(copyOfSample("Kept"));
  ASSERT_TRUE(t);
  const QByteArray table = readFile("Sample/Kept.dbf"), memo = readFile("Sample/Kept.dbt");
  frmExpType::setRunner([](frmExpType &d) {
    d.optTextFile->setChecked(true);
    d.lstClient->setCurrentRow(1);
    d.cmdExport->click();
  });
  for (const QString &target : {t->tablePath(), path("Sample/Kept.dbt")}) {
    answers = {target};
    prompts().clear();
    ASSERT_TRUE(trigger("mnuEdit_Export"));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("cannot take the exported records")));
  }
  EXPECT_EQ(readFile("Sample/Kept.dbf"), table);
  EXPECT_EQ(readFile("Sample/Kept.dbt"), memo);
  EXPECT_EQ(t->source()->rowCount(), 9);
}

// A link is the file it leads to: an export written under its name would
// go into the open table or its memo file.
TEST_F(VaultExportTest, AnExportFileThatLeadsToAnOpenTableIsRefusedToo) {
  start();
  TableWindow *t = frame->OpenTable(copyOfSample("Kept"));
  ASSERT_TRUE(t);
  const QByteArray table = readFile("Sample/Kept.dbf"), memo = readFile("Sample/Kept.dbt");
  ASSERT_TRUE(QFile::link(t->tablePath(), path("ToTable.txt")));
  ASSERT_TRUE(QFile::link(path("Sample/Kept.dbt"), path("ToMemo.rtf")));
  frmExpType::setRunner([](frmExpType &d) {
    d.optTextFile->setChecked(true);
    d.lstClient->setCurrentRow(1);
    d.cmdExport->click();
  });
  for (const QString &target : {path("ToTable.txt"), path("ToMemo.rtf")}) {
    answers = {target};
    prompts().clear();
    ASSERT_TRUE(trigger("mnuEdit_Export"));
    ASSERT_EQ(prompts().messages.size(), 1) << target.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("cannot take the exported records")));
  }
  EXPECT_EQ(readFile("Sample/Kept.dbf"), table);
  EXPECT_EQ(readFile("Sample/Kept.dbt"), memo);
}

// A memo file cut short: the notes of the later records cannot be read and
// would go out empty, as if the table had none.
TEST_F(VaultExportTest, AnExportWithMemoTextsThatCannotBeReadSaysSo) {
  QByteArray form = "yes\r\n1\r\n\r\n: \r\n0\r\n~~~\r\n";
  for (int f = 1; f < 5; ++f) form += "no\r\n0\r\n\r\n\r\n0\r\n~~~\r\n";
  form += "yes\r\n0\r\n\r\n\r\n0\r\n~~~\r\n";
  writeFile("Notes.dbr", form);
  startWith({{17, path("Notes.dbr").toUtf8()}, {32, "1"}, {52, "1"}});
  const QString cut = copyOfSample("Cut");
  writeFile("Sample/Cut.dbt", readFile("Sample/Cut.dbt").left(1100));
  ASSERT_TRUE(frame->OpenTable(cut));
  frmChooseReport::setRunner([](frmChooseReport &d) { d.cmdContinue->click(); });
  frmExpType::setRunner([](frmExpType &d) {
    d.lstClient->setCurrentRow(0);
    d.cmdExport->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  const QString told = prompts().messages.last().text;
  EXPECT_TRUE(told.contains("could not be read")) << told.toStdString();
  EXPECT_TRUE(told.contains(path("Sample/Cut.dbt"))) << told.toStdString();
  EXPECT_TRUE(told.contains("Ctrl-V")) << told.toStdString();
  // What could be read is on the clipboard.
  EXPECT_TRUE(clipboardRtfText().contains("Common Eider: Large sea duck")) << clipboardRtfText().toStdString();

  // Into a file: the same warning, and the file is written.
  frmExpType::setRunner([](frmExpType &d) {
    d.optTextFile->setChecked(true);
    d.lstClient->setCurrentRow(0);
    d.cmdExport->click();
  });
  answers = {path("Out.rtf")};
  prompts().clear();
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuEdit_Export"));
  EXPECT_TRUE(QFileInfo(path("Out.rtf")).isFile());
  bool warned = false;
  for (const auto &m : prompts().messages) warned = warned || m.text.contains("could not be read");
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace vh::vault::test
