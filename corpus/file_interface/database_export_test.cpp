#include <QCheckBox>
#include <QFile>
#include <unistd.h>
#include <QLabel>
#include <QRadioButton>

#include "common/database_windows/export_dialogs.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/test_open_limit.h"
#include "common/platform/system/test_write_limit.h"
#include "corpus/file_interface/test_database_tables.h"
#include "corpus/frame/corpus_file_dialog.h"

namespace vh::corpus {
namespace {

class TableExportTest : public DatabaseTablesTest {
 protected:
  void TearDown() override {
    frmExpType::setRunner({});
    exportChoices() = ExportChoices{};
    DatabaseTablesTest::TearDown();
  }
  // The export dialog answered with a layout, the range and the columns.
  void answerExport(int layout, bool allRecords, bool onlyVisible) {
    frmExpType::setRunner([=](frmExpType &d) {
      EXPECT_FALSE(d.optClipboard->isVisibleTo(&d));
      EXPECT_EQ(d.chkVisibleFields->text(), "Only visible columns");
      d.lstClient->setCurrentRow(layout);
      (allRecords ? d.optAllRecords : d.optSelection)->setChecked(true);
      d.chkVisibleFields->setChecked(onlyVisible);
      d.cmdExport->click();
    });
  }
};

TEST(RecordExportText, PlainLayoutsLeaveOutEmptyAndHiddenFields) {
  QTemporaryDir dir;
  const QString file = dir.filePath("t.dbf");
  ASSERT_TRUE(dbase::Table::create(file, kFields));
  {
    auto t = dbase::Table::open(file, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t->appendRecord({"Al", "", "7"}));
    ASSERT_TRUE(t->appendRecord({"Bo", "Rome", ""}));
  }
  auto t = dbase::Table::open(file, dbase::Table::Mode::ReadOnly);
  const QList<ReportField> form = emptyReportForm();
  EXPECT_EQ(exportRecordsText(*t, {0, 1}, 1, form), "Al\r\n7\r\n\r\nBo\r\nRome\r\n\r\n\r\n\f\r\n\r\n");
  EXPECT_EQ(exportRecordsText(*t, {1, 0}, 2, form), "Bo Rome \r\nAl 7 \r\n\r\n\f\r\n\r\n");
  EXPECT_EQ(exportRecordsText(*t, {1}, 1, form, {false, true, false}), "Bo\r\n\r\n\r\n\f\r\n\r\n");
}

TEST_F(TableExportTest, SelectedRecordsGoToASecondTableAndCanBeAppended) {
  loadTables();
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F8);
    EXPECT_TRUE(messages().contains("No records selected in database."));
    w.action("mnuCopy_ViewSecond")->trigger();
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(2));
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("a.dbf"));            // the table itself
    prompts().queueInput(QString("../elsewhere.dbf"));  // a folder part
    prompts().queueInput(QString("Chosen.txt"));
    w.action("mnuCopy_Selected")->trigger();
    ASSERT_TRUE(w.FrameClone->isVisible());
    ASSERT_TRUE(w.secondSource());
    EXPECT_EQ(w.secondSource()->rowCount(), 2);
    EXPECT_EQ(w.SecondTableName, "Chosen.DBF");
    w.cmdHideSecond->click();
    EXPECT_FALSE(w.FrameClone->isVisible());
    w.action("mnuCopy_ViewSecond")->trigger();
    EXPECT_TRUE(w.FrameClone->isVisible());
    // Again into the same table: No appends.
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Chosen.DBF"));
    prompts().queueAnswer(mb::No);
    w.action("mnuCopy_Selected")->trigger();
    EXPECT_EQ(w.secondSource()->rowCount(), 4);
  });
  EXPECT_EQ(tableRows("Tables/Chosen.DBF"),
            (QStringList{"SMITH|Oslo|50", "Smith|Bonn|40", "SMITH|Oslo|50", "Smith|Bonn|40"}));
  EXPECT_FALSE(QFileInfo::exists(path("elsewhere.DBF")));
  const QString said = messages().join("|");
  EXPECT_TRUE(said.contains("No second database available because")) << said.toStdString();
  EXPECT_TRUE(said.contains("New and original database names are the same."));
  EXPECT_TRUE(said.contains("Do not enter a drive or directory:\r\n\r\n../elsewhere.dbf"));
  EXPECT_TRUE(said.contains("This database already exists : \r\n\r\nChosen.DBF"));
  ASSERT_FALSE(prompts().inputs.isEmpty());
  EXPECT_EQ(prompts().inputs[0].defaultText, "Copy_of_a.dbf");
}

TEST_F(TableExportTest, SelectedRecordsOfAMemoTableAreCopiedWithTheirMemos) {
  loadTables();
  makeMemoTable(path("Tables/birds.dbf"));
  openTable("Tables/birds.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(1));
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Copy_of_birds.txt"));
    w.action("mnuCopy_Selected")->trigger();
    ASSERT_TRUE(w.FrameClone->isVisible());
    ASSERT_TRUE(w.secondSource());
    EXPECT_EQ(w.secondSource()->rowCount(), 2);
  });
  EXPECT_TRUE(QFileInfo(path("Tables/Copy_of_birds.dbt")).isFile());
  EXPECT_EQ(tableRows("Tables/Copy_of_birds.DBF"), (QStringList{"Owl|Hoots at night", "Wren|Small and loud"}));
  EXPECT_FALSE(messages().join("|").contains("Error")) << messages().join("|").toStdString();
}

TEST_F(TableExportTest, ACopyNamedLikeATableOfAnotherLetterCaseAsksBeforeTouchingIt) {
  loadTables();
  makeMemoTable(path("Tables/birds.dbf"));
  makeMemoTable(path("Tables/notes.dbf"));
  const QByteArray table = readFile("Tables/notes.dbf"), memos = readFile("Tables/notes.dbt");
  openTable("Tables/birds.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("BIRDS.txt"));  // the open table itself
    prompts().queueAnswer(mb::Ok);
    prompts().queueInput(QString("notes.txt"));
    prompts().queueAnswer(mb::Cancel);
    prompts().queueInput(std::nullopt);
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F8);
    EXPECT_FALSE(w.FrameClone->isVisible());
  });
  const QString said = messages().join("|");
  EXPECT_TRUE(said.contains("New and original database names are the same.")) << said.toStdString();
  EXPECT_TRUE(said.contains("This database already exists : \r\n\r\nnotes.dbf\r\n")) << said.toStdString();
  EXPECT_EQ(readFile("Tables/notes.dbf"), table);
  EXPECT_EQ(readFile("Tables/notes.dbt"), memos);
  EXPECT_FALSE(QFileInfo::exists(path("Tables/notes.DBF")));
  EXPECT_FALSE(QFileInfo::exists(path("Tables/BIRDS.DBF")));
}

TEST_F(TableExportTest, ACopyThatCannotBeMadeLeavesNoEmptyTableBehind) {
  loadTables();
  makeMemoTable(path("Tables/birds.dbf"));
  ASSERT_TRUE(QDir(path("Tables")).mkdir("Copy_of_birds.dbt"));  // in the way of the memo file
  openTable("Tables/birds.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Copy_of_birds.dbf"));
    w.action("mnuCopy_Selected")->trigger();
    EXPECT_FALSE(w.FrameClone->isVisible());
  });
  EXPECT_FALSE(QFileInfo::exists(path("Tables/Copy_of_birds.DBF")));
  EXPECT_TRUE(QFileInfo(path("Tables/Copy_of_birds.dbt")).isDir());
  const QString said = messages().join("|");
  EXPECT_TRUE(said.contains("Error")) << said.toStdString();
}

TEST_F(TableExportTest, ExportSeparateLinesOfTheVisibleColumnsAndClose) {
  loadTables();
  bool closed = false;
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->setColumnVisible(1, false);
    answerExport(1, true, true);
    dialogAnswer = {path("Tables/out.txt")};
    prompts().queueAnswer(mb::No);  // no text editor
    w.action("mnuExport")->trigger();
    closed = !w.isVisible();
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(readFile("Tables/out.txt"), "Smith\r\n40\r\n\r\nSmithson\r\n12\r\n\r\nSMITH\r\n50\r\n\r\n\r\n\f\r\n\r\n");
  EXPECT_EQ(window.settings.number(470), 1);
  ASSERT_FALSE(asked.isEmpty());
  EXPECT_EQ(asked.last().title, "Save database as text file");
  EXPECT_EQ(asked.last().proposedName, "Output");
  EXPECT_TRUE(messages().contains("Load output file with text editor?"));
}

// The layout window answers the program's window keys: Ctrl+G opens the
// storage area from it, and Esc in the list closes it without an export.
TEST_F(TableExportTest, TheLayoutWindowAnswersTheWindowKeys) {
  loadTables();
  int storage = 0;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] { ++storage; });
  bool closed = false;
  bool stillOpen = false;
  frmExpType::setRunner([&](frmExpType &d) {
    d.show();
    QApplication::setActiveWindow(&d);
    QTest::keyClick(d.lstClient, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(d.lstClient, Qt::Key_Escape);
    closed = !d.isVisible();
  });
  qsizetype fileQuestions = -1;
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    const qsizetype before = asked.size();
    w.action("mnuExport")->trigger();
    fileQuestions = asked.size() - before;
    stillOpen = w.isVisible();
  });
  EXPECT_EQ(storage, 1);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(exportChoices().ExportLayout, -1);
  EXPECT_EQ(fileQuestions, 0);
}

TEST_F(TableExportTest, ExportOfTheSelectionOnOneLine) {
  loadTables();
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(1));
    answerExport(2, false, false);
    dialogAnswer = {path("Tables/one.txt")};
    w.action("mnuExport")->trigger();
  });
  EXPECT_EQ(readFile("Tables/one.txt"), "Smithson Rome 12 \r\n\r\n\f\r\n\r\n");
}

// The export window opens on the layout last exported; a cancelled window
// does not change it.
TEST_F(TableExportTest, TheExportWindowOpensOnTheLayoutLastExported) {
  loadTables();
  QList<int> opened;
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    answerExport(2, true, false);
    dialogAnswer = {path("Tables/one.txt")};
    w.action("mnuExport")->trigger();
    frmExpType::setRunner([&](frmExpType &d) {
      opened << d.lstClient->currentRow();
      d.lstClient->setCurrentRow(1);
      d.cmdCancel->click();
    });
    w.action("mnuExport")->trigger();
    w.action("mnuExport")->trigger();
  });
  EXPECT_EQ(opened, (QList<int>{2, 2}));
}

TEST_F(TableExportTest, AReportFormExportEscapesValuesAndCancelAtTheFormQuestionCancels) {
  writeFile("form.dbr", "yes\r\n1\r\n\r\n\r\n1\r\n~~~\r\nyes\r\n0\r\n(\r\n)\r\n2\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");
  loadTables();
  window.settings.set(106, path("form.dbr"));
  bool stayed = false;
  openTable("Tables/b.dbf", [&](frmDataBase &w) {
    answerExport(0, true, false);
    // Cancel at "use it this time as well ?": no file is asked for.
    prompts().queueAnswer(mb::Cancel);
    const int dialogs = int(asked.size());
    w.action("mnuExport")->trigger();
    EXPECT_EQ(int(asked.size()), dialogs);
    stayed = w.isVisible();
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("Tables/report.rtf")};
    w.action("mnuExport")->trigger();
  });
  EXPECT_TRUE(stayed);
  const QByteArray rtf = readFile("Tables/report.rtf");
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("\\par \\ql \\par \\ql {\\b Jones}\\tab (Bonn)\\line ")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("{\\b Brown \\{x\\}\\\\}")) << rtf.toStdString();
  EXPECT_FALSE(rtf.contains("60"));
  EXPECT_TRUE(rtf.endsWith("}\r\n"));
  EXPECT_EQ(asked.last().filter, "RTF files (*.rtf)|*.rtf");
}

// A report form on a CD-ROM is refused with the CD-ROM warning before it
// is read, and nothing is exported.
TEST_F(TableExportTest, AReportFormOnACdRomIsRefused) {
  writeFile("disc/form.dbr", "yes\r\n1\r\n\r\n\r\n1\r\n~~~\r\n");
  loadTables();
  window.settings.set(106, path("disc/form.dbr"));
  Drive cd;
  cd.letter = QLatin1Char('D');
  cd.root = path("disc");
  cd.type = DriveType::CdRom;
  bool stayed = false;
  qsizetype fileQuestions = -1;
  openTable("Tables/b.dbf", [&](frmDataBase &w) {
    answerExport(0, true, false);
    prompts().queueAnswer(mb::Yes);  // use the form chosen before
    const qsizetype before = asked.size();
    setDriveTableOverride({cd});
    w.action("mnuExport")->trigger();
    clearDriveTableOverride();
    fileQuestions = asked.size() - before;
    stayed = w.isVisible();
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(fileQuestions, 0);
  EXPECT_EQ(exportChoices().ExportLayout, -1);
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().startsWith("This file appears to be on a CD-ROM")) << messages().last().toStdString();
}

// A report form the system will not open is said with the file and the
// system's reason, and nothing is exported.
TEST_F(TableExportTest, AReportFormThatCannotBeOpenedIsSaidSo) {
  writeFile("form.dbr", "yes\r\n1\r\n\r\n\r\n1\r\n~~~\r\n");
  loadTables();
  window.settings.set(106, path("form.dbr"));
  bool stayed = false;
  qsizetype fileQuestions = -1;
  openTable("Tables/b.dbf", [&](frmDataBase &w) {
    answerExport(0, true, false);
    prompts().queueAnswer(mb::Yes);  // use the form chosen before
    const qsizetype before = asked.size();
    {
      test::OpenLimit noOpening;
      ASSERT_TRUE(noOpening.active());
      w.action("mnuExport")->trigger();
    }
    fileQuestions = asked.size() - before;
    stayed = w.isVisible();
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(fileQuestions, 0);
  EXPECT_EQ(exportChoices().ExportLayout, -1);
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().startsWith("Can't open file : " + path("form.dbr") + "\r\n\r\nError code   \t"))
      << messages().last().toStdString();
}

// The second table shown already is shown again, not refused as a table in
// use by another program: the window itself holds it.
TEST_F(TableExportTest, ViewingTheSecondTableWhileItIsShownShowsItAgain) {
  loadTables();
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(1));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Chosen"));
    w.action("mnuCopy_Selected")->trigger();
    ASSERT_TRUE(w.FrameClone->isVisible());
    prompts().clear();
    w.action("mnuCopy_ViewSecond")->trigger();
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    EXPECT_TRUE(w.FrameClone->isVisible());
    ASSERT_TRUE(w.secondSource());
    EXPECT_EQ(w.secondSource()->rowCount(), 1);
  });
  EXPECT_EQ(tableRows("Tables/Chosen.DBF"), QStringList{"Smithson|Rome|12"});
}

// A name that is the open table's once given ".DBF" is refused as the same
// name, in the same words.
TEST_F(TableExportTest, ACopyNameThatBecomesTheTablesOwnIsSaidToBeTheSame) {
  loadTables();
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("A"));
    prompts().queueInput(QString());
    w.action("mnuCopy_Selected")->trigger();
    EXPECT_FALSE(w.FrameClone->isVisible());
  });
  EXPECT_TRUE(messages().contains("New and original database names are the same.\r\n\r\nOriginal\ta.dbf\r\nNew "
                                  "copy\tA\r\n"))
      << messages().join("|").toStdString();
  EXPECT_EQ(tableRows("Tables/a.dbf").size(), 3);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The save dialog's overwrite question knows nothing of the tables the
// window holds: an export aimed at one of them, by its own name, a link or
// as the second table on show, is refused and the table keeps its records.
TEST_F(TableExportTest, AnExportOverATableTheWindowHoldsIsRefused) {
  loadTables();
  ASSERT_EQ(::link(QFile::encodeName(path("Tables/a.dbf")).constData(),
                   QFile::encodeName(path("Tables/linked.txt")).constData()),
            0);
  const QStringList rows = tableRows("Tables/a.dbf");
  const QStringList targets{path("Tables/a.dbf"), path("Tables/linked.txt"), path("Tables/Second.DBF")};
  QStringList stillOpen;
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Second.DBF"));
    w.action("mnuCopy_Selected")->trigger();
    ASSERT_TRUE(w.secondSource());
    for (const QString &target : targets) {
      answerExport(1, true, false);
      dialogAnswer = {target};
      prompts().clear();
      w.action("mnuExport")->trigger();
      if (w.isVisible()) stillOpen << target;
      const QString said = messages().join("|");
      EXPECT_TRUE(said.contains("It is a table open in this window")) << said.toStdString();
      EXPECT_FALSE(said.contains("Load output file with text editor?")) << said.toStdString();
    }
  });
  EXPECT_EQ(stillOpen, targets);
  EXPECT_EQ(tableRows("Tables/a.dbf"), rows);
  EXPECT_EQ(tableRows("Tables/Second.DBF"), QStringList{rows.first()});
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Records the disk will not take (here a file-size limit) are said: a new
// copy that cannot hold them all is not left behind, and an append says
// how many did not go in.
TEST_F(TableExportTest, RecordsTheDiskWillNotTakeAreSaidAndANewCopyIsNotLeftHalfMade) {
  loadTables();
  const QByteArray original = readFile("Tables/a.dbf");
  const qint64 headerLength = quint8(original[8]) | (quint8(original[9]) << 8);
  const qint64 recordLength = quint8(original[10]) | (quint8(original[11]) << 8);
  auto selectAll = [](frmDataBase &w) {
    for (int r = 0; r < 3; ++r) w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(r));
  };
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    selectAll(w);
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Limited.dbf"));
    {
      vh::test::WriteLimit full(rlim_t(headerLength + 2 * recordLength + 1));
      ASSERT_TRUE(full.active());
      w.action("mnuCopy_Selected")->trigger();
    }
    EXPECT_FALSE(w.FrameClone->isVisible());
    EXPECT_TRUE(w.SecondTableName.isEmpty());
    const QString said = messages().join("|");
    EXPECT_TRUE(said.contains(" of [ 3 ] selected records could not be copied to:")) << said.toStdString();
    EXPECT_TRUE(said.contains("No copy was made.")) << said.toStdString();

    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Kept.dbf"));
    w.action("mnuCopy_Selected")->trigger();
    ASSERT_TRUE(w.secondSource());
    const qint64 keptSize = QFileInfo(path("Tables/Kept.DBF")).size();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Kept.dbf"));
    prompts().queueAnswer(mb::No);  // append
    {
      vh::test::WriteLimit full(rlim_t(keptSize + recordLength));
      ASSERT_TRUE(full.active());
      w.action("mnuCopy_Selected")->trigger();
    }
    const QString appended = messages().join("|");
    EXPECT_TRUE(appended.contains(" of [ 3 ] selected records could not be copied to:")) << appended.toStdString();
    EXPECT_TRUE(appended.contains("The others were appended.")) << appended.toStdString();
  });
  EXPECT_FALSE(QFileInfo::exists(path("Tables/Limited.DBF")));
  EXPECT_EQ(tableRows("Tables/Kept.DBF").size(), 4);
  EXPECT_EQ(readFile("Tables/a.dbf"), original);
}

}  // namespace
}  // namespace vh::corpus
