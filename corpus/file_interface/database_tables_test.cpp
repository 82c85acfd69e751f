#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "common/core/launcher.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_structure.h"
#include "common/datasets/dataset.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/widgets/grid.h"
#include "common/report_forms/report_form.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/file_interface/database_wiring.h"
#include "corpus/file_interface/table_runs.h"
#include "corpus/file_interface/table_search_windows.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/file_interface/test_database_tables.h"

namespace vh::corpus {
namespace {

// --- The filter on its own ---------------------------------------------------

struct FilterCase {
  const char *what;
  RecordFilter filter;
  QStringList values;  // NAME, CITY, AGE, BORN
  bool matches;
};

RecordFilter filterOf(std::initializer_list<FilterCondition> conditions, QString c1 = "and", QString c2 = "and") {
  RecordFilter f;
  int k = 0;
  for (const FilterCondition &c : conditions) f.conditions[k++] = c;
  f.connectors[0] = c1;
  f.connectors[1] = c2;
  return f;
}

TEST(RecordFilter, RelationsConnectorsAndEmptyValues) {
  const QStringList names{"NAME", "CITY", "AGE", "BORN"};
  const QByteArray types = "CCND";
  const FilterCase cases[] = {
      {"contains, case-sensitive", filterOf({{"NAME", "=", "Smith"}}), {"A. Smith", "", "", ""}, true},
      {"contains: Smithson", filterOf({{"NAME", "=", "Smith"}}), {"Smithson", "", "", ""}, true},
      {"not SMITH", filterOf({{"NAME", "=", "Smith"}}), {"SMITH", "", "", ""}, false},
      {"# on text", filterOf({{"NAME", "#", "Smith"}}), {"Jones", "", "", ""}, true},
      {"< never for text", filterOf({{"NAME", "<", "Z"}}), {"Adams", "", "", ""}, false},
      {"date field never", filterOf({{"BORN", "=", "1990"}}), {"x", "", "", "1990-01-01"}, false},
      {"numeric >=", filterOf({{"AGE", ">=", "40"}}), {"", "", "40", ""}, true},
      {"decimal comma read to the comma", filterOf({{"AGE", "=", "1,5"}}), {"", "", "1", ""}, true},
      {"empty value meets no numeric condition", filterOf({{"AGE", "<", "10"}}), {"", "", "", ""}, false},
      {"empty value meets no # condition", filterOf({{"NAME", "#", "x"}}), {"", "", "", ""}, false},
      {"or: second decides", filterOf({{"NAME", "=", "Zed"}, {"CITY", "=", "Bonn"}}, "or"), {"Al", "Bonn", "", ""}, true},
      {"and not of #", filterOf({{"NAME", "=", "Al"}, {"CITY", "#", "Bo"}}, "and not"), {"Al", "Bonn", "", ""}, true},
      {"and fails", filterOf({{"NAME", "=", "Al"}, {"CITY", "=", "Rome"}}), {"Al", "Bonn", "", ""}, false},
      // Taken by name: a later condition on an earlier field counts.
      {"earlier field as condition 2", filterOf({{"AGE", ">", "5"}, {"NAME", "=", "Al"}}), {"Al", "", "9", ""}, true},
      {"earlier field fails condition 2", filterOf({{"AGE", ">", "5"}, {"NAME", "=", "Bo"}}), {"Al", "", "9", ""}, false},
      // "or" lets condition 3 decide after a false result.
      {"or: third decides", filterOf({{"NAME", "=", "Zed"}, {"CITY", "=", "Rome"}, {"AGE", "=", "9"}}, "and", "or"),
       {"Al", "Bonn", "9", ""}, true},
      {"third ignored without second",
       filterOf({{"NAME", "=", "Al"}, {"CITY", "=", ""}, {"AGE", "=", "1"}}), {"Al", "Bonn", "9", ""}, true},
      {"unknown field as condition 1", filterOf({{"NOPE", "=", "x"}}), {"x", "", "", ""}, false},
      {"unknown field as condition 2 leaves the result", filterOf({{"NAME", "=", "Al"}, {"NOPE", "=", "x"}}),
       {"Al", "", "", ""}, true},
  };
  for (const FilterCase &c : cases) EXPECT_EQ(filterMatches(c.filter, names, types, c.values), c.matches) << c.what;
}

TEST(ExtractionTableName, ExtensionReplacedFolderPartsRefused) {
  EXPECT_EQ(extractionTableName("found.txt"), "found.DBF");
  EXPECT_EQ(extractionTableName("found"), "found.DBF");
  EXPECT_EQ(extractionTableName("a.b.dbf"), "a.b.DBF");
  EXPECT_EQ(extractionTableName("../found"), "");
  EXPECT_EQ(extractionTableName("C:found"), "");
  EXPECT_EQ(extractionTableName("sub\\found"), "");
}

// --- A dataset of three tables ----------------------------------------------

TEST_F(DatabaseTablesTest, TableWindowFromF4IndexCardAndFilter) {
  loadTables();
  window.settings.set(line::NoOwnFileInterface, 1);
  dialogAnswer = {path("Tables/a.dbf")};
  int marked = -1;
  QString card, cardNamesHidden;
  onTable = [&](frmDataBase &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(w.tableOpen());
    EXPECT_EQ(w.DbRecordCount, 3u);
    EXPECT_EQ(w.DbFieldCount, 3);
    EXPECT_TRUE(w.windowTitle().endsWith("a.dbf"));
    EXPECT_TRUE(w.TextFilePath.endsWith("a.RTF"));
    w.action("mnuIndexCard")->trigger();
    EXPECT_TRUE(w.frameRecord->isVisible());
    w.cmdNext->click();
    card = w.RecordText;
    w.cmdNames->click();
    cardNamesHidden = w.RecordText;
    w.cmdNames->click();
    w.cmdExit->click();
    EXPECT_FALSE(w.frameRecord->isVisible());
    // F5 opens the filter frame; NAME = "Smith" or AGE > 45.
    QTest::keyClick(&w, Qt::Key_F5);
    ASSERT_TRUE(w.FrameFilter->isVisible());
    w.FrameFilter->cmdSet[0]->click();  // field 1: the first field, NAME
    w.FrameFilter->txtFieldContents[0]->setPlainText("Smith");
    w.FrameFilter->cmdSet[1]->click();  // field 2 ...
    w.FrameFilter->pick(0, 2);          // ... AGE
    w.FrameFilter->cmdSet[4]->click();  // relation 2 ...
    w.FrameFilter->pick(1, 4);          // ... ">"
    w.FrameFilter->txtFieldContents[1]->setPlainText("45");
    w.FrameFilter->cmdSet[6]->click();  // connector 1 ...
    w.FrameFilter->pick(2, 1);          // ... "or"
    w.FrameFilter->cmdAccept->click();
    marked = int(w.grdDataGrid->SelBookmarks().size());
    EXPECT_FALSE(w.FrameFilter->isVisible());
    w.close();
  };
  QTest::keyClick(&window, Qt::Key_F4);
  ASSERT_EQ(shownTables, QStringList{path("Tables/a.dbf")});
  EXPECT_EQ(card, "NAME\tSmithson\r\nCITY\tRome\r\nAGE \t12\r\n");
  EXPECT_EQ(cardNamesHidden, "Smithson\r\nRome\r\n12\r\n");
  EXPECT_EQ(marked, 3);  // Smith, Smithson, SMITH by its age
  EXPECT_TRUE(messages().contains("Records matching the filter :\t3\t")) << messages().join("|").toStdString();
}

// Esc in the table window goes both through the window keys' close and
// through QDialog's reject(), which sends no close event: a row that cannot
// be written keeps the window open on either, told once per key, and a row
// that can is written and the window's place kept.
// The table window's menus take the menu font as every window of the
// program does, a size no font dialog gives left alone.
TEST_F(DatabaseTablesTest, TableWindowMenusTakeTheMenuFontAsTheMainWindowDoes) {
  loadTables();
  window.settings.set(379, QStringLiteral("Serif"));
  window.settings.set(380, 1380);
  window.settings.set(381, 1);
  window.applyMenuFont();
  QFont tableMenus;
  openTable("Tables/a.dbf", [&](frmDataBase &w) { tableMenus = w.menuBar->font(); });
  EXPECT_EQ(tableMenus.family(), window.menuBar()->font().family());
  EXPECT_EQ(tableMenus.pointSize(), window.menuBar()->font().pointSize());
  EXPECT_TRUE(tableMenus.bold());
}

TEST_F(DatabaseTablesTest, EscKeepsARefusedRowOpenAndWritesAnAcceptedOne) {
  loadTables();
  window.settings.set(line::NoOwnFileInterface, 1);
  window.settings.set(dbline::Width, 0);
  dialogAnswer = {path("Tables/a.dbf")};
  bool stayed = false, gone = false;
  qsizetype told = -1;
  onTable = [&](frmDataBase &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QAbstractItemModel *m = w.grdDataGrid->view()->model();
    w.grdDataGrid->view()->setCurrentIndex(m->index(0, 2));
    m->setData(m->index(0, 2), "old", Qt::EditRole);
    prompts().clear();
    QTest::keyClick(&w, Qt::Key_Escape);
    stayed = w.isVisible();
    told = prompts().messages.size();
    QApplication::processEvents();
    m->setData(m->index(0, 2), "77", Qt::EditRole);
    QTest::keyClick(&w, Qt::Key_Escape);
    gone = !w.isVisible();
  };
  QTest::keyClick(&window, Qt::Key_F4);
  ASSERT_EQ(shownTables, QStringList{path("Tables/a.dbf")});
  EXPECT_TRUE(stayed);
  EXPECT_EQ(told, 1) << messages().join("|").toStdString();
  EXPECT_TRUE(gone);
  EXPECT_GT(window.settings.number(dbline::Width), 0);
  auto table = dbase::Table::open(path("Tables/a.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->value(0, 2).trimmed(), "77");
}

// The grid takes new records in its last row and deletes the rows selected
// by their record selectors with Del; a value its field cannot hold keeps
// the new row open and adds nothing.
TEST_F(DatabaseTablesTest, TheGridsNewRowAddsARecordAndDelDeletesTheSelectedRows) {
  loadTables();
  int rowsShown = 0;
  bool refusedKeptOpen = false;
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    QTableView *view = w.grdDataGrid->view();
    QAbstractItemModel *m = view->model();
    rowsShown = m->rowCount();
    ASSERT_EQ(rowsShown, 4);
    EXPECT_EQ(m->headerData(3, Qt::Vertical).toString(), "*");
    view->setCurrentIndex(m->index(3, 0));
    m->setData(m->index(3, 0), "Neu", Qt::EditRole);
    m->setData(m->index(3, 2), "abc", Qt::EditRole);
    prompts().clear();
    view->setCurrentIndex(m->index(0, 0));
    refusedKeptOpen = w.grdDataGrid->EditPending() && prompts().messages.size() == 1 &&
                      w.source()->table().recordCount() == 3;
    m->setData(m->index(3, 2), "21", Qt::EditRole);
    view->setCurrentIndex(m->index(0, 0));
    EXPECT_FALSE(w.grdDataGrid->EditPending());
    EXPECT_EQ(m->rowCount(), 5);
    w.grdDataGrid->SelBookmarksAdd(1);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(m->rowCount(), 4);
  });
  EXPECT_TRUE(refusedKeptOpen);
  EXPECT_EQ(tableRows("Tables/a.dbf"), (QStringList{"Smith|Bonn|40", "SMITH|Oslo|50", "Neu||21"}));
}

// The index card on the new row names no record: it is empty, not the
// card shown before.
TEST_F(DatabaseTablesTest, TheIndexCardOnTheNewRowIsEmpty) {
  loadTables();
  QString first, onNewRow = QStringLiteral("unset");
  openTable("Tables/a.dbf", [&](frmDataBase &w) {
    QTableView *view = w.grdDataGrid->view();
    QAbstractItemModel *m = view->model();
    ASSERT_EQ(m->headerData(3, Qt::Vertical).toString(), "*");
    view->setCurrentIndex(m->index(0, 0));
    w.action("mnuIndexCard")->trigger();
    first = w.txtRecord->toPlainText();
    w.cmdExit->click();
    view->setCurrentIndex(m->index(3, 0));
    w.action("mnuIndexCard")->trigger();
    onNewRow = w.txtRecord->toPlainText();
    w.cmdExit->click();
  });
  EXPECT_TRUE(first.contains("Smith")) << first.toStdString();
  EXPECT_EQ(onNewRow, QString());
}

TEST_F(DatabaseTablesTest, ATableNodeOpensTheTableWindow) {
  loadTables();
  window.clickNode(4);
  EXPECT_EQ(shownTables, QStringList{path("Tables/b.dbf")});
}

TEST_F(DatabaseTablesTest, DamagedOrRefusedTablesAreTold) {
  QByteArray damaged = readFile("Tables/a.dbf");
  damaged[8] = char(0xFF);  // a header length far past the file
  writeFile("Tables/damaged.dbf", damaged);
  QByteArray odd = readFile("Tables/b.dbf");
  odd[32 + 11] = 'X';  // a field type the codec does not know
  writeFile("Tables/odd.dbf", odd);
  CorpusSettings settings;
  FontDialogState fonts;
  {
    frmDataBase w(settings, fonts, path("Tables/damaged.dbf"));
    EXPECT_FALSE(w.tableOpen());
  }
  {
    frmDataBase w(settings, fonts, path("Tables/odd.dbf"));
    EXPECT_FALSE(w.tableOpen());
  }
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m[0], "Error reading structure of: " + path("Tables/damaged.dbf"));
  EXPECT_TRUE(m[1].contains("odd.dbf")) << m[1].toStdString();
  EXPECT_EQ(readFile("Tables/odd.dbf"), odd);
}

TEST_F(DatabaseTablesTest, ExtractionFromTheMenuWritesTheTableByteForByte) {
  loadTables();
  window.clickNode(1);
  prompts().clear();
  prompts().queueInput(QString("found.txt"));
  frmExtract::setRunner([](frmExtract &w) {
    w.FrameFilter->setButton(1);  // NAME
    w.FrameFilter->txtFieldContents[0]->setPlainText("o");
    w.FrameFilter->setButton(2);
    w.FrameFilter->pick(0, 1);  // CITY
    w.FrameFilter->txtFieldContents[1]->setPlainText("Bonn");
    w.Accept();
    EXPECT_EQ(w.lastResult.matches, 2);
  });
  window.menuAction("Extract &records from databases")->trigger();
  const QString found = path("Tables/found.DBF");
  ASSERT_EQ(shownTables, QStringList{found});
  EXPECT_TRUE(messages().first().startsWith("Records matching the filter \t2\t")) << messages().first().toStdString();

  // The same table made independently: the empty copy, then the records.
  QList<HeaderField> header;
  for (const dbase::Field &f : kFields) header << HeaderField{f.name, QString(QChar(f.type)), f.length, f.decimals};
  writeFile("expected.dbf", emptyTableBytes(header, QDate::currentDate()));
  {
    auto t = dbase::Table::open(path("expected.dbf"), dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRecord({"Jones", "Bonn", "30"}));
    ASSERT_TRUE(t->appendRecord({"Brown {x}\\", "Bonn", "60"}));
  }
  EXPECT_EQ(readFile("Tables/found.DBF"), readFile("expected.dbf"));
  // The remembered filter: the picks at once, the contents after the run.
  EXPECT_EQ(window.settings.number(tableline::ExtractFilterFirst + 1), 1);
  EXPECT_EQ(window.settings.text(tableline::ExtractFilterFirst + 7), "Bonn");
}

TEST_F(DatabaseTablesTest, AnExtractionNameOfAnotherLetterCaseIsTheExistingTable) {
  loadTables();
  makeMemoTable(path("Tables/birds.dbf"));
  const QByteArray table = readFile("Tables/birds.dbf"), memos = readFile("Tables/birds.dbt");
  window.clickNode(1);
  prompts().clear();
  bool extracted = false;
  frmExtract::setRunner([&](frmExtract &) { extracted = true; });
  // "birds" becomes "birds.DBF": that is birds.dbf, whose memo file a new
  // table of that name would take over unasked.
  prompts().queueInput(QString("birds"));
  prompts().queueAnswer(mb::Cancel);
  prompts().queueInput(QString("B.dbf"));
  prompts().queueAnswer(mb::Cancel);
  prompts().queueInput(std::nullopt);
  window.menuAction("Extract &records from databases")->trigger();
  EXPECT_FALSE(extracted);
  const QStringList said = messages();
  ASSERT_EQ(said.size(), 2) << said.join("|").toStdString();
  EXPECT_TRUE(said[0].startsWith("This database already exists. Overwrite it?\r\n\r\nbirds.dbf\r\n"))
      << said[0].toStdString();
  EXPECT_TRUE(said[1].contains("\r\n\r\nb.dbf\r\n")) << said[1].toStdString();
  EXPECT_EQ(readFile("Tables/birds.dbf"), table);
  EXPECT_EQ(readFile("Tables/birds.dbt"), memos);
  EXPECT_FALSE(QFileInfo::exists(path("Tables/birds.DBF")));
  EXPECT_FALSE(QFileInfo::exists(path("Tables/B.DBF")));
}

TEST_F(DatabaseTablesTest, ATableToBeReplacedIsKeptWhenTheExtractionIsCancelled) {
  loadTables();
  makeTable("Tables/found.dbf", {{"Old Smith", "Bonn", "1"}});
  const QByteArray before = readFile("Tables/found.dbf");
  window.clickNode(1);
  prompts().clear();
  prompts().queueInput(QString("found"));
  prompts().queueAnswer(mb::Yes);  // overwrite it
  frmExtract::setRunner([](frmExtract &w) { w.FrameFilter->cmdCancel->click(); });
  window.menuAction("Extract &records from databases")->trigger();
  EXPECT_EQ(readFile("Tables/found.dbf"), before);
  EXPECT_TRUE(shownTables.isEmpty());
  // Accepted, the same answers replace it with the records found.
  prompts().queueInput(QString("found"));
  prompts().queueAnswer(mb::Yes);
  frmExtract::setRunner([](frmExtract &w) {
    w.FrameFilter->setButton(1);  // NAME
    w.FrameFilter->txtFieldContents[0]->setPlainText("Jones");
    w.Accept();
  });
  window.menuAction("Extract &records from databases")->trigger();
  EXPECT_EQ(shownTables, QStringList{path("Tables/found.dbf")});
  EXPECT_EQ(tableRows("Tables/found.dbf"), QStringList{"Jones|Bonn|30"});
}

TEST_F(DatabaseTablesTest, ExtractionSkipsTheExtractionTableItselfAndCanBeCancelled) {
  loadTables();
  // found.dbf listed as a node of the dataset: appending to it while
  // reading it would never end.
  makeTable("Tables/found.dbf", {{"Old Smith", "Bonn", "1"}});
  RecordFilter f;
  f.conditions[0] = {"NAME", "=", "Smith"};
  const QStringList nodes{"a.dbf", "found.dbf", "b.dbf"};
  const ExtractionResult r = extractRecords(path("Tables"), nodes, 1, path("Tables/found.dbf"), f);
  EXPECT_EQ(r.matches, 2);
  auto t = dbase::Table::open(path("Tables/found.dbf"), dbase::Table::Mode::ReadOnly);
  EXPECT_EQ(t->recordCount(), 3u);
  t.reset();
  int asked = 0;
  const ExtractionResult cancelled = extractRecords(path("Tables"), nodes, 1, path("Tables/found.dbf"), f,
                                                    [&](const QString &, const QString &, qint64) { return ++asked < 1; });
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.matches, 0);
}

TEST_F(DatabaseTablesTest, LocateFromTheMenuOpensEachFindAndGoesOn) {
  loadTables();
  window.settings.set(tableline::DbLocateAllFields, 1);
  window.settings.set(tableline::DbLocateCompareMode, 1);
  window.ActivePane = 1;  // the tree, not the text pane
  QList<QPair<int, int>> cells;
  onTable = [&](frmDataBase &w) {
    cells << qMakePair(w.currentRow() + 1, w.grdDataGrid->Col() + 1);
  };
  window.menuAction("&Locate string in database")->trigger();
  auto *locate = window.findChild<frmDbLocate *>();
  ASSERT_TRUE(locate);
  EXPECT_EQ(locate->lstDbFields->count(), 3);
  locate->LocString->setText("bonn");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // go on after the find in a.dbf
  prompts().queueAnswer(mb::Yes);  // and after the one in b.dbf
  QTest::keyClick(locate->LocString, Qt::Key_Return);
  EXPECT_EQ(shownTables, (QStringList{path("Tables/a.dbf"), path("Tables/b.dbf")}));
  EXPECT_EQ(cells, (QList<QPair<int, int>>{{1, 2}, {1, 2}}));
  // The table of the last find is the main window's current table.
  EXPECT_EQ(window.CurrentDbPath, path("Tables/b.dbf"));
  EXPECT_EQ(window.CurrentDbTable, "b.dbf");
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 3);
  EXPECT_EQ(m[2], "No (further) find for:\r\n\r\n\"bonn\"");
  // Case-sensitive (F3) and one field: nothing, both boxes.
  prompts().clear();
  QTest::keyClick(locate->LocString, Qt::Key_F3);
  EXPECT_EQ(window.settings.number(tableline::DbLocateCompareMode), 0);
  locate->LocString->setText("zebra");
  locate->cmdLocate->click();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[1], "No find for string : \r\n\r\nzebra");
  locate->close();
}

// The table of a find is shown over the locate window, which gets the keys
// back when it closes: a further Enter searches again rather than going to
// the main window.
TEST_F(DatabaseTablesTest, ATableOfAFindIsShownOverTheLocateWindow) {
  loadTables();
  window.settings.set(tableline::DbLocateAllFields, 1);
  window.settings.set(tableline::DbLocateCompareMode, 1);
  window.ActivePane = 1;
  QList<QWidget *> owners;
  onTable = [&](frmDataBase &w) { owners << w.parentWidget(); };
  window.menuAction("&Locate string in database")->trigger();
  auto *locate = window.findChild<frmDbLocate *>();
  ASSERT_TRUE(locate);
  locate->LocString->setText("zebraville");
  prompts().clear();
  prompts().queueAnswer(mb::No);  // stop after the find in c.dbf
  QTest::keyClick(locate->LocString, Qt::Key_Return);
  EXPECT_EQ(shownTables, QStringList{path("Tables/c.dbf")});
  EXPECT_EQ(owners, QList<QWidget *>{locate});
  locate->close();
}

TEST_F(DatabaseTablesTest, AnExtractionWithoutAFirstValueStillEndsWithItsCount) {
  loadTables();
  window.clickNode(1);
  prompts().clear();
  prompts().queueInput(QString("found"));
  frmExtract::setRunner([](frmExtract &w) {
    w.FrameFilter->setButton(1);
    w.FrameFilter->txtFieldContents[0]->clear();
    w.Accept();
  });
  window.menuAction("Extract &records from databases")->trigger();
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 2) << m.join("|").toStdString();
  EXPECT_EQ(m[0], "You must enter something for first field.");
  EXPECT_TRUE(m[1].startsWith("Records matching the filter \t0\t")) << m[1].toStdString();
  ASSERT_EQ(shownTables, QStringList{path("Tables/found.DBF")});
}

// Esc while an extraction runs stops the run, as "Cancel search" does,
// rather than hiding the window while the run goes on.
TEST_F(DatabaseTablesTest, EscStopsARunningExtraction) {
  loadTables();
  window.clickNode(1);
  prompts().clear();
  prompts().queueInput(QString("found"));
  bool shownDuringRun = false;
  frmExtract::setRunner([&](frmExtract &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.FrameFilter->setButton(1);
    w.FrameFilter->txtFieldContents[0]->setPlainText("o");
    QTimer::singleShot(0, &w, [&] {
      QTest::keyClick(w.FrameProgress->isVisible() ? static_cast<QWidget *>(w.cmdCancelSearch) : &w, Qt::Key_Escape);
      shownDuringRun = w.isVisible();
    });
    w.Accept();
    EXPECT_TRUE(w.lastResult.cancelled);
  });
  window.menuAction("Extract &records from databases")->trigger();
  EXPECT_TRUE(shownDuringRun);
  EXPECT_TRUE(messages().last().startsWith("Records matching the filter \t0\t")) << messages().last().toStdString();
}

// The close box while an extraction runs stops the run as Esc does, and
// the window stays until the run has ended.
TEST_F(DatabaseTablesTest, TheCloseBoxStopsARunningExtraction) {
  loadTables();
  window.clickNode(1);
  prompts().clear();
  prompts().queueInput(QString("found"));
  bool closed = true, shownDuringRun = false;
  frmExtract::setRunner([&](frmExtract &w) {
    w.show();
    w.FrameFilter->setButton(1);
    w.FrameFilter->txtFieldContents[0]->setPlainText("o");
    QTimer::singleShot(0, &w, [&] {
      closed = w.close();
      shownDuringRun = w.isVisible();
    });
    w.Accept();
    EXPECT_TRUE(w.lastResult.cancelled);
  });
  window.menuAction("Extract &records from databases")->trigger();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(shownDuringRun);
  EXPECT_TRUE(messages().last().startsWith("Records matching the filter \t0\t")) << messages().last().toStdString();
}

TEST_F(DatabaseTablesTest, TheExtractionsProgressStandsOverTheWindowAndCancelsTheRun) {
  loadTables();
  window.clickNode(1);
  prompts().clear();
  prompts().queueInput(QString("found"));
  bool visible = false;
  QPoint centre, middle;
  frmExtract::setRunner([&](frmExtract &w) {
    w.resize(640, 520);
    w.show();
    w.FrameFilter->setButton(1);
    w.FrameFilter->txtFieldContents[0]->setPlainText("o");
    // Runs at the first look at the window's events, inside the run.
    QTimer::singleShot(0, &w, [&] {
      visible = w.FrameProgress->isVisible();
      centre = w.FrameProgress->geometry().center();
      middle = QPoint(w.width() / 2, w.height() / 2 - 24);
      w.cmdCancelSearch->click();
    });
    w.Accept();
    EXPECT_TRUE(w.lastResult.cancelled);
    EXPECT_FALSE(w.FrameProgress->isVisible());
  });
  window.menuAction("Extract &records from databases")->trigger();
  EXPECT_TRUE(visible);
  EXPECT_LE((centre - middle).manhattanLength(), 4) << centre.x() << "," << centre.y();
  EXPECT_TRUE(messages().last().startsWith("Records matching the filter \t0\t")) << messages().last().toStdString();
}

TEST_F(DatabaseTablesTest, TheLocateWindowNamesItsDriveSaysAMissingStartFolderAndStaysOne) {
  Drive root;
  root.letter = QLatin1Char('C');
  root.root = "/";
  setDriveTableOverride({root});
  loadTables();
  window.ActivePane = 1;
  window.menuAction("&Locate string in database")->trigger();
  auto *locate = window.findChild<frmDbLocate *>();
  ASSERT_TRUE(locate);
  EXPECT_EQ(locate->lblDbName->text(), "a.dbf  ( Drive C: )");
  // Given again: still one window.
  window.menuAction("&Locate string in database")->trigger();
  int shown = 0;
  for (frmDbLocate *l : window.findChildren<frmDbLocate *>()) shown += l->isVisible() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  for (frmDbLocate *l : window.findChildren<frmDbLocate *>()) l->close();

  // The first table's folder is gone: said as the window opens.
  const DatasetDocument doc = listDataset("Tables", {"gone/x.dbf", "a.dbf"}, ";");
  writeFile("Tables/Gone.VHX", serializeDataset(doc));
  window.startUp({path("Tables/Gone.VHX")});
  window.ActivePane = 1;
  prompts().clear();
  window.menuAction("&Locate string in database")->trigger();
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 1) << m.join("|").toStdString();
  EXPECT_TRUE(m[0].startsWith("Cannot change to the following directory:")) << m[0].toStdString();
  EXPECT_TRUE(m[0].contains("(Trying to load database)"));
  for (frmDbLocate *l : window.findChildren<frmDbLocate *>()) l->close();
  clearDriveTableOverride();
}

TEST_F(DatabaseTablesTest, TheLocateWindowsHistoryOptionsAndSearchField) {
  loadTables();
  window.ActivePane = 1;
  QString full;
  for (int i = 1; i <= 24; ++i) full += QString("h%1\r").arg(i);
  window.settings.searchHistory = full;
  window.settings.set(tableline::DbLocateString, "last time");
  window.settings.set(tableline::DbLocateAllFields, 1);
  window.settings.set(tableline::DbLocateCompareMode, 1);
  window.menuAction("&Locate string in database")->trigger();
  auto *locate = window.findChild<frmDbLocate *>();
  ASSERT_TRUE(locate);
  EXPECT_EQ(locate->LocString->text(), "last time");
  EXPECT_FALSE(locate->Check1->isChecked());
  EXPECT_TRUE(locate->Check2->isChecked());
  ASSERT_EQ(locate->UserHistory->count(), 24);

  // A full history takes no new string.
  locate->LocString->setText("zzz");
  prompts().clear();
  locate->cmdLocate->click();
  EXPECT_EQ(locate->UserHistory->count(), 24);
  EXPECT_EQ(window.settings.text(tableline::DbLocateString), "zzz");

  // Clear it (Yes), then one field only (F4), the one clicked in the list.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  locate->cmdClearHistory->click();
  ASSERT_EQ(messages(), QStringList{"Clear history list now?"});
  EXPECT_EQ(locate->UserHistory->count(), 0);
  QTest::keyClick(locate->LocString, Qt::Key_F4);
  EXPECT_EQ(window.settings.number(tableline::DbLocateAllFields), 0);
  QListWidgetItem *city = locate->lstDbFields->item(1);
  const QRect cell = locate->lstDbFields->visualItemRect(city);
  QTest::mouseClick(locate->lstDbFields->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(locate->SearchField, "CITY");
  EXPECT_EQ(locate->txtSearchField->text(), "CITY");
  // "Smith" stands only in NAME: no find in CITY.
  locate->LocString->setText("Smith");
  prompts().clear();
  locate->cmdLocate->click();
  EXPECT_TRUE(shownTables.isEmpty());
  EXPECT_EQ(messages().last(), "No find for string : \r\n\r\nSmith");
  ASSERT_EQ(locate->UserHistory->count(), 1);

  // Enter in the history copies the entry; Escape there keeps the history.
  locate->LocString->clear();
  locate->UserHistory->setCurrentRow(0);
  QTest::keyClick(locate->UserHistory, Qt::Key_Return);
  EXPECT_EQ(locate->LocString->text(), "Smith");
  window.settings.searchHistory.clear();
  QTest::keyClick(locate->UserHistory, Qt::Key_Escape);
  EXPECT_EQ(window.settings.searchHistory, "Smith\r");
  EXPECT_FALSE(locate->isVisible());
}

TEST_F(DatabaseTablesTest, ATableFolderThatIsMissingIsSaidOnceBeforeTheLocate) {
  const DatasetDocument doc = listDataset("Tables", {"a.dbf", "gone/x.dbf", "gone/y.dbf", "notes.txt"}, ";");
  writeFile("Tables/Missing.VHX", serializeDataset(doc));
  const QString gone = QFileInfo(path("Tables/gone/x.dbf")).absolutePath();
  EXPECT_EQ(missingTableFolders(path("Tables"), {"a.dbf", "gone/x.dbf", "notes.txt", "gone/y.dbf"}),
            QStringList{gone});
  EXPECT_TRUE(missingTableFolders(path("Tables"), {"a.dbf", "gone/x.dbf"}, 3).isEmpty());

  window.startUp({path("Tables/Missing.VHX")});
  window.ActivePane = 1;
  window.menuAction("&Locate string in database")->trigger();
  auto *locate = window.findChild<frmDbLocate *>();
  ASSERT_TRUE(locate);
  locate->LocString->setText("zebra");
  prompts().clear();
  locate->cmdLocate->click();
  const QStringList m = messages();
  // Said once for the two tables there, then the two boxes of no find.
  ASSERT_EQ(m.size(), 3) << m.join("\n|\n").toStdString();
  EXPECT_TRUE(m[0].startsWith("Cannot change to the following directory:")) << m[0].toStdString();
  EXPECT_TRUE(m[0].contains(QDir::toNativeSeparators(gone)));
  EXPECT_TRUE(m[0].contains("(Trying to load database)"));
  EXPECT_TRUE(m[1].startsWith("No (further) find for:"));
  EXPECT_TRUE(m[2].startsWith("No find for string"));
  locate->close();
}

TEST_F(DatabaseTablesTest, OutputAllTablesAsEscapedRichText) {
  loadTables();
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 1, "<", ">", 1};
  form[2] = {1, 0, "", "", 2};
  ASSERT_TRUE(WriteReportForm(path("form.dbr"), form, 3));
  window.settings.set(line::NoOwnFileInterface, 1);
  setFileDialogRunner([this](const FileDialogAsk &ask) {
    return ask.saving ? QStringList{path("out.rtf")} : QStringList{path("form.dbr")};
  });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // numbering
  prompts().queueAnswer(mb::No);   // no program for the file
  window.menuAction("&Output all databases as text")->trigger();
  const QByteArray rtf = readFile("out.rtf");
  ASSERT_FALSE(rtf.isEmpty());
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.trimmed().endsWith("}"));
  EXPECT_TRUE(rtf.contains("Database 1  \\tab a.dbf")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\par \\ql 1\\tab <{\\b Smith}>\\tab 40\\line ")) << rtf.constData();
  // Braces and backslashes of a value never break the document.
  EXPECT_TRUE(rtf.contains("<{\\b Brown \\{x\\}\\\\}>")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("Database 3  \\tab c.dbf"));
  // One line a table, then the closing brace.
  const QList<QByteArray> lines = rtf.split('\n');
  ASSERT_EQ(lines.size(), 5) << rtf.constData();
  for (int t = 0; t < 3; ++t) {
    const QByteArray heading = QByteArray("Database ") + QByteArray::number(t + 1);
    EXPECT_TRUE(lines[t].contains(heading)) << t;
  }
  EXPECT_EQ(lines[3], "}\r");
  EXPECT_TRUE(messages().last().startsWith("Output file :")) << messages().last().toStdString();
}

// Esc in the main window stops the output as its Cancel button does: the
// part written is kept, and no question about opening the file follows.
// An Esc pressed before the command ran does not stop it.
TEST_F(DatabaseTablesTest, EscStopsTheOutputOfAllTables) {
  loadTables();
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 0, "", "", 2};
  ASSERT_TRUE(WriteReportForm(path("form.dbr"), form, 1));
  window.settings.set(line::NoOwnFileInterface, 1);
  QTest::keyClick(&window, Qt::Key_Escape);
  bool pressEsc = false;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    // The key reaches the window once the run yields to it.
    if (ask.saving && pressEsc)
      QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    return ask.saving ? QStringList{path(pressEsc ? "stopped.rtf" : "whole.rtf")} : QStringList{path("form.dbr")};
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);  // no numbering
  prompts().queueAnswer(mb::No);  // no program for the file
  window.menuAction("&Output all databases as text")->trigger();
  EXPECT_TRUE(readFile("whole.rtf").contains("Database 3  \\tab c.dbf"));
  EXPECT_TRUE(messages().last().startsWith("Output file :")) << messages().last().toStdString();

  pressEsc = true;
  prompts().clear();
  prompts().queueAnswer(mb::No);  // no numbering
  window.menuAction("&Output all databases as text")->trigger();
  const QByteArray rtf = readFile("stopped.rtf");
  EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.constData();
  EXPECT_TRUE(rtf.trimmed().endsWith("}")) << rtf.constData();
  EXPECT_FALSE(rtf.contains("Database 2")) << rtf.constData();
  EXPECT_EQ(messages(), QStringList{"Insert numbering before each record?"});
}

// The program of the settings that is there but that the system will not
// start on the output is said so, rather than nothing happening.
TEST_F(DatabaseTablesTest, AProgramForTheOutputThatWillNotStartIsSaid) {
  loadTables();
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 0, "", "", 2};
  ASSERT_TRUE(WriteReportForm(path("form.dbr"), form, 1));
  window.settings.set(line::NoOwnFileInterface, 1);
  const QString program = writeFile("tools/reader", "not a program");
  window.settings.set(53, program);  // your program
  setFileDialogRunner([this](const FileDialogAsk &ask) {
    return ask.saving ? QStringList{path("out.rtf")} : QStringList{path("form.dbr")};
  });
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return false;
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);   // no numbering
  prompts().queueAnswer(mb::Yes);  // the program for the file
  window.menuAction("&Output all databases as text")->trigger();
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, program);
  EXPECT_EQ(started[0].arguments, QStringList{path("out.rtf")});
  EXPECT_TRUE(messages().last().startsWith("The program could not be started:")) << messages().join("|").toStdString();
}

// A report form on a CD-ROM is not read: the warning says so and the
// output goes on with the form the session read last.
TEST_F(DatabaseTablesTest, AReportFormOnACdRomIsNotReadAndTheOutputGoesOn) {
  loadTables();
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 0, "<", ">", 1};
  ASSERT_TRUE(WriteReportForm(path("form.dbr"), form, 1));
  QDir(folder()).mkpath("disc");
  form[0] = {1, 0, "[", "]", 1};
  ASSERT_TRUE(WriteReportForm(path("disc/form.dbr"), form, 1));
  window.settings.set(line::NoOwnFileInterface, 1);
  QString formChosen = path("form.dbr"), output = path("first.rtf");
  setFileDialogRunner([&](const FileDialogAsk &ask) { return QStringList{ask.saving ? output : formChosen}; });
  prompts().clear();
  prompts().queueAnswer(mb::No);  // no numbering
  prompts().queueAnswer(mb::No);  // no program for the file
  window.menuAction("&Output all databases as text")->trigger();
  ASSERT_TRUE(readFile("first.rtf").contains("<Smith>")) << readFile("first.rtf").constData();

  Drive root, cd;
  root.letter = QLatin1Char('C');
  root.root = QStringLiteral("/");
  cd.letter = QLatin1Char('D');
  cd.root = path("disc");
  cd.type = DriveType::CdRom;
  setDriveTableOverride({root, cd});
  formChosen = path("disc/form.dbr");
  output = path("second.rtf");
  prompts().clear();
  prompts().queueAnswer(mb::Ok);  // the warning
  prompts().queueAnswer(mb::No);  // no numbering
  prompts().queueAnswer(mb::No);  // no program for the file
  window.menuAction("&Output all databases as text")->trigger();
  clearDriveTableOverride();
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 3) << m.join("|").toStdString();
  EXPECT_TRUE(m[0].startsWith("This file appears to be on a CD-ROM ( Drive: D: )")) << m[0].toStdString();
  EXPECT_EQ(m[1], "Insert numbering before each record?");
  EXPECT_TRUE(m[2].startsWith("Output file :")) << m[2].toStdString();
  const QByteArray rtf = readFile("second.rtf");
  EXPECT_TRUE(rtf.contains("<Smith>")) << rtf.constData();
  EXPECT_FALSE(rtf.contains("[Smith]")) << rtf.constData();
}

// Each output reads its form over the entries the session holds: a form of
// fewer entries than an earlier one leaves the later fields as that one set
// them, and the entries it holds take its own values.
TEST_F(DatabaseTablesTest, AShorterReportFormKeepsTheEntriesAnEarlierOutputRead) {
  loadTables();
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 0, "<", ">", 1};
  form[2] = {1, 0, "(", ")", 2};
  ASSERT_TRUE(WriteReportForm(path("long.dbr"), form, 3));
  form[0] = {1, 0, "[", "]", 1};
  ASSERT_TRUE(WriteReportForm(path("short.dbr"), form, 1));
  window.settings.set(line::NoOwnFileInterface, 1);
  QString formChosen = path("long.dbr"), output = path("long.rtf");
  setFileDialogRunner([&](const FileDialogAsk &ask) { return QStringList{ask.saving ? output : formChosen}; });
  for (const char *run : {"long", "short"}) {
    SCOPED_TRACE(run);
    formChosen = path(QString::fromLatin1(run) + ".dbr");
    output = path(QString::fromLatin1(run) + ".rtf");
    prompts().clear();
    prompts().queueAnswer(mb::No);  // no numbering
    prompts().queueAnswer(mb::No);  // no program for the file
    window.menuAction("&Output all databases as text")->trigger();
    ASSERT_TRUE(messages().last().startsWith("Output file :")) << messages().join("|").toStdString();
  }
  const QByteArray first = readFile("long.rtf"), second = readFile("short.rtf");
  EXPECT_TRUE(first.contains("<Smith>\\tab (40)")) << first.constData();
  EXPECT_TRUE(second.contains("[Smith]\\tab (40)")) << second.constData();
}

TEST_F(DatabaseTablesTest, AnOutputThatCannotBeMadeIsSaidBeforeTheTablesAreRead) {
  // The second table's folder is missing, which the run would say first.
  const DatasetDocument doc = listDataset("Tables", {"a.dbf", "gone/x.dbf"}, ";");
  writeFile("Tables/Gone.VHX", serializeDataset(doc));
  window.startUp({path("Tables/Gone.VHX")});
  QList<ReportField> form = emptyReportForm();
  form[0] = {1, 0, "", "", 2};
  ASSERT_TRUE(WriteReportForm(path("form.dbr"), form, 1));
  window.settings.set(line::NoOwnFileInterface, 1);
  setFileDialogRunner([this](const FileDialogAsk &ask) {
    return ask.saving ? QStringList{path("no/such/folder/out.rtf")} : QStringList{path("form.dbr")};
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);  // no numbering
  window.menuAction("&Output all databases as text")->trigger();
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 2) << m.join("|").toStdString();
  EXPECT_EQ(m[0], "Insert numbering before each record?");
  EXPECT_TRUE(m[1].startsWith("Cannot save this file :")) << m[1].toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("no/such/folder/out.rtf")));
}

TEST_F(DatabaseTablesTest, CopyCheckedFilesNamesTheFailures) {
  // b.dbf is checked, but gone.
  const QStringList m = copyCheckedEntries({1, 2, 3}, [this] { QFile::remove(path("Tables/b.dbf")); });
  ASSERT_EQ(m.size(), 3);
  EXPECT_TRUE(m[1].startsWith("Copy 3 files of 5 to this target:")) << m[1].toStdString();
  EXPECT_TRUE(m[2].startsWith("2 files copied.")) << m[2].toStdString();
  EXPECT_TRUE(m[2].contains("b.dbf"));
  EXPECT_TRUE(QFile::exists(path("out/a.dbf")));
  EXPECT_TRUE(QFile::exists(path("out/notes.txt")));
}

// A table with memo fields is two files: its copy takes the memo file
// along, so that it opens with its memos in the output folder.
TEST_F(DatabaseTablesTest, CopyCheckedFilesTakesATablesMemoFileAlong) {
  const QStringList m = copyCheckedEntries({1, 2, 3}, [this] {
    QFile::remove(path("Tables/b.dbf"));
    makeMemoTable(path("Tables/b.dbf"));
    // The memo file's name differs from the table's in letter case.
    ASSERT_TRUE(QFile::rename(path("Tables/b.dbt"), path("Tables/b.DBT")));
  });
  ASSERT_EQ(m.size(), 3) << m.join("|").toStdString();
  EXPECT_EQ(m[2], "3 files copied.");
  EXPECT_TRUE(QFile::exists(path("out/b.DBT")));
  EXPECT_EQ(tableRows("out/b.dbf"), (QStringList{"Wren|Small and loud", "Owl|Hoots at night", "Crow|Clever\r\nand black"}));
  // A table without memo fields stays one file.
  EXPECT_EQ(QDir(path("out")).entryList(QDir::Files).size(), 4);
}

// A memo file that went along with its table is not replaced by a later
// source of its name, which would give the copied table another table's
// memos; the table's own memo file chosen as well is no second file.
TEST_F(DatabaseTablesTest, ACopiedMemoFileKeepsToTheRuleOfTheSameName) {
  ASSERT_TRUE(QDir(folder()).mkpath("one"));
  ASSERT_TRUE(QDir(folder()).mkpath("two"));
  ASSERT_TRUE(QDir(folder()).mkpath("copies"));
  makeMemoTable(path("one/b.dbf"));
  QFile other(path("two/b.dbt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("another table's memos");
  other.close();
  const auto bytesOf = [](const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray memos = bytesOf(path("one/b.dbt"));
  ASSERT_FALSE(memos.isEmpty());
  const FolderCopyResult r =
      copyFilesToFolder({path("one/b.dbf"), path("two/b.dbt"), path("one/b.dbt")}, path("copies"));
  EXPECT_EQ(r.copied, 1);
  EXPECT_TRUE(r.failed.isEmpty()) << r.failed.join("|").toStdString();
  EXPECT_EQ(r.sameName, QStringList{path("two/b.dbt")});
  EXPECT_EQ(bytesOf(path("copies/b.dbt")), memos);
}

// A ticked heading has no text to copy: the program's placeholder never
// lands among the copies.
TEST_F(DatabaseTablesTest, CopyCheckedFilesLeavesTheHeadingsOut) {
  const QStringList m = copyCheckedEntries({0, 1, 2, 3, 4});
  ASSERT_EQ(m.size(), 3) << m.join("|").toStdString();
  EXPECT_TRUE(m[1].startsWith("Copy 4 files of 5 to this target:")) << m[1].toStdString();
  EXPECT_EQ(m[2], "4 files copied.");
  EXPECT_FALSE(QFile::exists(path("out/DUMMY.RTF")));
  EXPECT_EQ(QDir(path("out")).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(DatabaseTablesTest, CopyCheckedFilesKeepsAnOldTargetAndNamesTwoOfOneName) {
  QDir(folder()).mkpath("Copies/letters");
  QDir(folder()).mkpath("Copies/notes");
  QDir(folder()).mkpath("out");
  writeFile("Copies/letters/a.txt", "the letter");
  writeFile("Copies/notes/a.txt", "the note");
  writeFile("Copies/big.txt", QByteArray(20000, 'b'));
  writeFile("out/big.txt", "the old target");
  const DatasetDocument doc = listDataset("Copies", {"letters/a.txt", "notes/a.txt", "big.txt"}, ";");
  writeFile("Copies/Copies.VHX", serializeDataset(doc));
  window.startUp({path("Copies/Copies.VHX")});
  ASSERT_EQ(window.NodeCount, 4);
  window.settings.set(343, path("out"));
  window.menuAction("Tree or list di&splay")->trigger();
  ASSERT_NE(window.FileDisplayMode, 0);
  QListWidget *list = window.fileList();
  for (int i : {1, 2, 3}) list->item(i)->setCheckState(Qt::Checked);
  showAndActivate(window);
  list->setFocus();
  prompts().clear();
  prompts().queueAnswer(mb::No);   // keep the output folder
  prompts().queueAnswer(mb::Yes);  // copy
  {
    // The big copy runs out of room half-way, as on a full disk.
    test::WriteLimit limit(4096);
    ASSERT_TRUE(limit.active());
    QTest::keyClick(list, Qt::Key_F11, Qt::ControlModifier);
  }
  const QStringList m = messages();
  ASSERT_EQ(m.size(), 3) << m.join("|").toStdString();
  EXPECT_TRUE(m[1].startsWith("Copy 3 files of 4 to this target:")) << m[1].toStdString();
  EXPECT_TRUE(m[2].startsWith("1 files copied.")) << m[2].toStdString();
  EXPECT_TRUE(m[2].contains("big.txt")) << m[2].toStdString();
  EXPECT_TRUE(m[2].contains(QDir::toNativeSeparators(path("Copies/notes/a.txt")))) << m[2].toStdString();
  EXPECT_EQ(readFile("out/a.txt"), "the letter");
  EXPECT_EQ(readFile("out/big.txt"), "the old target");
  EXPECT_EQ(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList({"a.txt", "big.txt"}));
}

TEST(TableRuns, LocateCountsShownRecordsAndOneField) {
  QTemporaryDir dir;
  const QString t = dir.filePath("t.dbf");
  ASSERT_TRUE(dbase::Table::create(t, kFields));
  {
    auto table = dbase::Table::open(t, dbase::Table::Mode::Exclusive);
    table->appendRecord({"gone", "x", "1"});
    table->appendRecord({"Ann", "Paris", "2"});
    table->setDeleted(0, true);
  }
  LocateOptions o;
  o.text = "Paris  ";
  auto find = locateInTables(dir.path(), {"t.dbf"}, 1, o);
  ASSERT_TRUE(find);
  EXPECT_EQ(find->record, 1u);  // the deleted record is not shown
  EXPECT_EQ(find->field, 2);
  o.allFields = false;
  o.searchField = "NAME";
  EXPECT_FALSE(locateInTables(dir.path(), {"t.dbf"}, 1, o));
}

// The locate passes over records by their stored bytes before it decodes
// a value; every case where bytes and decoded values could part says
// whether it finds, and where.
struct LocateCase {
  const char *what;
  QString text;
  bool caseInsensitive;
  QString searchField;         // empty: all fields
  QList<QStringList> records;  // NAME (C 6), CITY (C 6), AGE (N 4)
  QList<int> deleted;
  quint32 record;  // 0: nothing found
  int field;
};

TEST(TableRuns, LocateFindsByStoredBytesExactlyAsByDecodedValues) {
  const QList<dbase::Field> fields{{"NAME", 'C', 6, 0, 0}, {"CITY", 'C', 6, 0, 0}, {"AGE", 'N', 4, 0, 0}};
  const auto u = [](const char *text) { return QString::fromUtf8(text); };
  const QList<LocateCase> cases = {
      {"accented capitals fold", u("ÄRG"), true, "", {{"bob", "x", "1"}, {u("färgen"), "y", "2"}}, {}, 2, 1},
      {"accented capitals kept apart", u("ÄRG"), false, "", {{u("färgen"), "y", "2"}}, {}, 0, 0},
      {"two-bit fold of y diaeresis", u("Ÿ"), true, "", {{"a", "b", "1"}, {"c", u("aÿb"), "2"}}, {}, 2, 2},
      {"a letter beyond the code page folds to the micro sign", u("5Μm"), true, "", {{"x", u("5µm"), "3"}}, {}, 1, 2},
      {"the Kelvin sign folds to k", u("\u212Aey"), true, "", {{"lock", "x", "1"}, {"KEY", "x", "2"}}, {}, 2, 1},
      {"the Kelvin sign is not k when case counts", u("\u212Aey"), false, "", {{"key", "x", "2"}}, {}, 0, 0},
      {"the euro sign is the byte 0x80", u("5€"), false, "", {{"a", u("15€"), "1"}}, {}, 1, 2},
      {"the control character U+0080 is not", u("5\u0080"), true, "", {{"a", u("15€"), "1"}}, {}, 0, 0},
      {"no character of the code page at all", u("ā"), true, "", {{"a", "b", "1"}}, {}, 0, 0},
      {"across two fields", "efgh", true, "", {{"abcdef", "ghij", "1"}, {"zz", "xefghx", "2"}}, {}, 2, 2},
      {"across a field's trailing blanks", "b    c", true, "", {{"ab", "cd", "1"}}, {}, 0, 0},
      {"trailing blanks of the text", "ab  ", true, "", {{"ab", "cd", "1"}}, {}, 1, 1},
      {"a number's leading blanks are not its value", " 42", true, "", {{"a", "b", "42"}}, {}, 0, 0},
      {"a number found", "42", true, "", {{"a", "b", "7"}, {"c", "d", "42"}}, {}, 2, 3},
      {"into the number after a full field", "ef4", true, "", {{"abcdef", "abcdef", "4"}}, {}, 0, 0},
      {"the only find in a deleted record", "quay", true, "", {{"quay", "x", "1"}, {"a", "b", "2"}}, {0}, 0, 0},
      {"deleted records are not counted", "quay", true, "", {{"a", "b", "1"}, {"c", "d", "2"}, {"quay", "x", "3"}}, {1}, 2, 1},
      {"one field only", "paris", true, "CITY", {{"paris", "rome", "1"}, {"ann", "Paris", "2"}}, {}, 2, 2},
      {"the first field of the record", "an", true, "", {{"x", "y", "1"}, {"bo", "Ann", "2"}, {"Ann", "x", "3"}}, {}, 2, 2},
      {"longer than any field", "abcdefgh", true, "", {{"abcdef", "gh", "1"}}, {}, 0, 0},
  };
  for (const LocateCase &c : cases) {
    QTemporaryDir dir;
    const QString t = dir.filePath("t.dbf");
    ASSERT_TRUE(dbase::Table::create(t, fields));
    {
      auto table = dbase::Table::open(t, dbase::Table::Mode::Exclusive);
      for (const QStringList &r : c.records) ASSERT_TRUE(table->appendRecord(r)) << c.what;
      for (int r : c.deleted) ASSERT_TRUE(table->setDeleted(quint32(r), true));
    }
    LocateOptions o;
    o.text = c.text;
    o.caseInsensitive = c.caseInsensitive;
    o.allFields = c.searchField.isEmpty();
    o.searchField = c.searchField;
    const auto find = locateInTables(dir.path(), {"t.dbf"}, 1, o);
    if (c.record == 0) {
      EXPECT_FALSE(find) << c.what;
      continue;
    }
    ASSERT_TRUE(find) << c.what;
    EXPECT_EQ(find->record, c.record) << c.what;
    EXPECT_EQ(find->field, c.field) << c.what;
  }
}

// Dates, logical values and memos are not their stored bytes: they are
// found as shown, next to character fields checked by their bytes.
TEST(TableRuns, LocateFindsDatesLogicalValuesAndMemosAsShown) {
  QTemporaryDir dir;
  const QString t = dir.filePath("t.dbf");
  ASSERT_TRUE(dbase::Table::create(
      t, {{"NAME", 'C', 6, 0, 0}, {"BORN", 'D', 8, 0, 0}, {"OK", 'L', 1, 0, 0}, {"NOTES", 'M', 10, 0, 0}}));
  {
    auto table = dbase::Table::open(t, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(table->appendRecord({"ann", "2023-05-01", "F", "a harbour"}));
    ASSERT_TRUE(table->appendRecord({"bob", "2024-01-15", "T", QString::fromUtf8("the Ferry’s rope")}));
  }
  struct Case {
    QString text;
    quint32 record;
    int field;
  } cases[] = {{"2024-01", 2, 2}, {"20240115", 0, 0}, {"t", 2, 3}, {QString::fromUtf8("FERRY’S"), 2, 4}, {"bob", 2, 1},
               {"quay", 0, 0}};
  for (const Case &c : cases) {
    LocateOptions o;
    o.text = c.text;
    const auto find = locateInTables(dir.path(), {"t.dbf"}, 1, o);
    if (c.record == 0) {
      EXPECT_FALSE(find) << c.text.toStdString();
      continue;
    }
    ASSERT_TRUE(find) << c.text.toStdString();
    EXPECT_EQ(find->record, c.record) << c.text.toStdString();
    EXPECT_EQ(find->field, c.field) << c.text.toStdString();
  }
}

// A table whose bytes cannot hold the text is passed over, and the locate
// goes on to the next one.
TEST(TableRuns, LocateGoesOnToTheNextTable) {
  QTemporaryDir dir;
  const QList<dbase::Field> fields{{"NAME", 'C', 8, 0, 0}};
  for (const char *name : {"a.dbf", "b.dbf"}) {
    ASSERT_TRUE(dbase::Table::create(dir.filePath(name), fields));
    auto table = dbase::Table::open(dir.filePath(name), dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(table->appendRecord({QString(name) == "a.dbf" ? "rope" : "tide"}));
  }
  LocateOptions o;
  o.text = "TIDE";
  auto find = locateInTables(dir.path(), {"a.dbf", "b.dbf"}, 1, o);
  ASSERT_TRUE(find);
  EXPECT_EQ(find->node, 2);
  EXPECT_EQ(find->record, 1u);
  o.text = QString::fromUtf8("tīde");
  EXPECT_FALSE(locateInTables(dir.path(), {"a.dbf", "b.dbf"}, 1, o));
}

}  // namespace
}  // namespace vh::corpus
