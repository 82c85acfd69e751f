// The table viewer's record tools, each run from its menu item or its key
// in the grid, on a copy of the sample table read back with the codec.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/grid_symbols.h"
#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/record_form.h"
#include "common/database_windows/record_storage.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_viewer.h"
#include "common/database_windows/test_database_windows.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"

namespace vh {
namespace {

class ViewerToolsTest : public test::DatabaseWindowsTest {
 protected:
  void SetUp() override {
    DatabaseWindowsTest::SetUp();
    exportChoices() = ExportChoices{};
    exportChoices().program = DatabaseProgram::Tabulist;
    viewerSession() = ViewerSession{};
    recordHandOver() = RecordHandOver{};
    recordStorage() = RecordStorage{};
  }
  void TearDown() override {
    frmRowBuffer::setRunner(nullptr);
    frmCardEdit::setRunner(nullptr);
    frmLimbo::setRunner(nullptr);
    frmChooseDbOutput::setRunner(nullptr);
    frmDatabase::setTableOpener(nullptr);
    viewer.reset();
    DatabaseWindowsTest::TearDown();
  }
  frmDatabase &open(const QString &name = QStringLiteral("Birds.dbf")) {
    viewer = std::make_unique<frmDatabase>(path("Sample"), name);
    viewer->show();
    return *viewer;
  }
  void run(const char *name) { ASSERT_TRUE(viewer->runCommand(QLatin1String(name))) << name; }
  void pressInGrid(Qt::Key key, Qt::KeyboardModifiers mods) {
    viewer->grdDataGrid->view()->setFocus();
    QTest::keyClick(viewer->grdDataGrid->view(), key, mods);
  }
  int rows() const { return viewer->source()->rowCount(); }
  QString cell(int row, int field) const { return viewer->source()->text(row, field).trimmed(); }
  // The table as another program reads it after the viewer closed.
  std::unique_ptr<dbase::Table> reread() {
    viewer->close();
    viewer.reset();
    return dbase::Table::open(sample(), dbase::Table::Mode::ReadOnly);
  }
  void standOn(int row, int col = 0) {
    viewer->grdDataGrid->setBookmark(viewer->source()->bookmark(row));
    viewer->grdDataGrid->setCol(col);
  }

  std::unique_ptr<frmDatabase> viewer;
};

TEST_F(ViewerToolsTest, TheRowBufferCarriesARecordIntoANewOneAndOverAnother) {
  open();
  standOn(1);
  QStringList shown;
  frmRowBuffer::setRunner([&](frmRowBuffer &w) {
    shown << w.txtRowBuffer->toPlainText();
    EXPECT_FALSE(w.cmdNew->isEnabled());
    w.cmdCancel->click();
  });
  pressInGrid(Qt::Key_C, Qt::AltModifier);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("Arctic Tern"));
  EXPECT_EQ(recordHandOver().RowBuffer.value(0).trimmed(), "Arctic Tern");
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdNew->click(); });
  pressInGrid(Qt::Key_V, Qt::AltModifier);
  ASSERT_EQ(rows(), 10);
  EXPECT_EQ(cell(9, 0), "Arctic Tern");
  EXPECT_EQ(cell(9, 2), "80.0");
  // Over the current record: the first one becomes a tern too.
  standOn(0);
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdCurrent->click(); });
  run("mnuEdit_PasteRow");
  EXPECT_EQ(rows(), 10);
  EXPECT_EQ(cell(0, 0), "Arctic Tern");
  EXPECT_TRUE(prompts().messages.isEmpty());
  auto t = reread();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->recordCount(), 10u);
  EXPECT_EQ(t->value(0, 0).trimmed(), "Arctic Tern");
  EXPECT_EQ(t->memo(9, 5), t->memo(1, 5));
}

TEST_F(ViewerToolsTest, EmptyDuplicateAndDeleteWorkOnTheTable) {
  frmDatabase &v = open();
  standOn(2);
  const QString third = cell(2, 0);
  pressInGrid(Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(rows(), 10);
  EXPECT_EQ(cell(9, 0), third);
  // Empty: No keeps the row, Yes blanks the text and zeroes the number.
  standOn(3);
  prompts().queueAnswer(mb::No);
  run("mnuEdit_EmptyRow");
  EXPECT_FALSE(cell(3, 0).isEmpty());
  prompts().queueAnswer(mb::Yes);
  run("mnuEdit_EmptyRow");
  EXPECT_EQ(cell(3, 0), "");
  EXPECT_EQ(cell(3, 2).toDouble(), 0.0);
  EXPECT_EQ(prompts().messages.last().text, "Delete contents of current row ?");
  // Delete with nothing selected says so; with three asks with 3.
  prompts().clear();
  run("mnuEdit_DeleteSelected");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(rows(), 10);
  prompts().clear();
  for (int r : {0, 1, 2}) v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(r));
  prompts().queueAnswer(mb::Yes);
  run("mnuEdit_DeleteSelected");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Delete 3 selected records ?");
  EXPECT_EQ(rows(), 7);
  EXPECT_TRUE(v.grdDataGrid->SelBookmarks().isEmpty());
  // Alt+X: two selected rows, nothing; one, deleted without a question.
  prompts().clear();
  v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(0));
  v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(1));
  pressInGrid(Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(rows(), 7);
  v.grdDataGrid->SelBookmarksRemove(1);
  pressInGrid(Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(rows(), 6);
  EXPECT_TRUE(prompts().messages.isEmpty());
  auto t = reread();
  ASSERT_TRUE(t);
  int live = 0;
  for (quint32 r = 0; r < t->recordCount(); ++r) live += t->isDeleted(r) ? 0 : 1;
  EXPECT_EQ(live, 6);
}

// A table on a read-only medium is shown all the same, and every command
// that would change it says so instead of failing part way or passing for
// done; the file stays as it was.
TEST_F(ViewerToolsTest, ATableThatCannotBeWrittenIsShownAndKeptFromEveryChange) {
  frmDatabase::setTableOpener([](const QString &p, dbase::Table::Mode mode, dbase::Problem *problem) {
    if (mode == dbase::Table::Mode::Exclusive) {
      *problem = dbase::Problem{dbase::Error::NoAccess, QStringLiteral("Read-only file system")};
      return std::unique_ptr<dbase::Table>();
    }
    return dbase::Table::open(p, mode, problem);
  });
  const QByteArray before = readFile(sample());
  frmDatabase &v = open();
  ASSERT_TRUE(v.tableOpen());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(rows(), 9);
  EXPECT_TRUE(v.lblStatus->text().contains("read-only")) << v.lblStatus->text().toStdString();
  standOn(2);
  const auto refused = [this] {
    return prompts().messages.size() == 1 &&
           prompts().messages[0].text.startsWith("This database is opened read-only: its records cannot be changed.");
  };
  prompts().queueAnswer(mb::Yes);
  for (const char *command : {"mnuEdit_EmptyRow", "mnuEdit_Duplicate", "mnuEdit_PasteRow", "mnuEdit_Card",
                              "mnuSearch_Replace", "mnuEdit_DeleteSelected"}) {
    prompts().clear();
    v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(1));
    run(command);
    EXPECT_TRUE(refused()) << command << " " << prompts().messages.value(0).text.toStdString();
  }
  prompts().clear();
  pressInGrid(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(refused());
  // The symbol chart and the clip list put nothing into a cell unseen.
  bool chartShown = false;
  frmGridSymbols::setRunner([&](frmGridSymbols &w) {
    chartShown = true;
    w.close();
  });
  prompts().clear();
  run("mnuEdit_Symbol");
  frmGridSymbols::setRunner(nullptr);
  EXPECT_FALSE(chartShown);
  EXPECT_TRUE(refused());
  v.lstClipList->addItem(QStringLiteral("clip"));
  v.lstClipList->setCurrentRow(0);
  prompts().clear();
  v.cmdCopyItem->click();
  EXPECT_TRUE(refused());
  EXPECT_EQ(rows(), 9);
  v.close();
  viewer.reset();
  EXPECT_EQ(readFile(sample()), before);
}

TEST_F(ViewerToolsTest, TheCardWritesItsValuesAndNamesTheOnesAFieldRefuses) {
  frmDatabase &v = open();
  standOn(0);
  frmCardEdit::setRunner([](frmCardEdit &w) {
    EXPECT_EQ(w.Label1[0]->font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(w.Label1[0]->font().pointSizeF(), 8.25);
    EXPECT_EQ(w.Text1[0]->font().family(), "Courier New");
    EXPECT_DOUBLE_EQ(w.Text1[0]->font().pointSizeF(), 7.5);
    w.Text1[0]->setText("Eider Duck");
    w.Text1[2]->setText("not a number");
    w.cmdAccept->click();
  });
  pressInGrid(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(cell(0, 0), "Eider Duck");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("WINGSPAN")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(cell(0, 2).toDouble(), 95.0);
  (void)v;
}

TEST_F(ViewerToolsTest, RecordsGoIntoTheStorageAndBack) {
  frmDatabase &v = open();
  for (int r : {0, 4}) v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(r));
  QString caption;
  frmLimbo::setRunner([&](frmLimbo &w) {
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w.ListView1->headerItem()->text(0), "NAME");
    // The buttons stand below the list.
    w.adjustSize();
    w.layout()->activate();
    EXPECT_GT(w.cmdExit->geometry().top(), w.ListView1->geometry().bottom());
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Yes);
  run("mnuCopy_Transfer");
  EXPECT_EQ(prompts().messages[0].text, "Delete 2 source records also ?");
  EXPECT_EQ(rows(), 7);
  ASSERT_EQ(recordStorage().records.size(), 2);
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransfer->click();
  });
  run("mnuCopy_Storage");
  EXPECT_EQ(rows(), 9);
  EXPECT_EQ(cell(7, 0), "Common Eider");
  // With nothing selected, nothing is stored.
  prompts().clear();
  run("mnuCopy_Transfer");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(recordStorage().records.size(), 2);
}

TEST_F(ViewerToolsTest, TheCardsArrowHomeAndEndKeysStayInTheirBox) {
  open();
  standOn(0);
  QList<QWidget *> focused;
  frmCardEdit::setRunner([&](frmCardEdit &w) {
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}) {
      w.Text1[1]->setFocus();
      QTest::keyClick(w.Text1[1], key);
      focused << w.focusWidget();
    }
    w.cmdCancel->click();
  });
  run("mnuEdit_Card");
  EXPECT_EQ(focused, QList<QWidget *>(4, focused.value(0)));
  EXPECT_EQ(focused.value(0)->objectName(), "Text1_1");
}

TEST_F(ViewerToolsTest, TheStorageOffersItsRecordsInTheWidthsOfTheColumnWidthsFile) {
  frmDatabase &v = open();
  v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(0));
  frmLimbo::setRunner([](frmLimbo &w) { w.cmdExit->click(); });
  prompts().queueAnswer(mb::No);
  run("mnuCopy_Transfer");
  ASSERT_EQ(recordStorage().records.size(), 1);
  // The widths file read, then the grid's first column made narrower:
  // taking records back shows the file's widths, 10/12 of them, and a
  // column the file gives no width shares four list widths out.
  QFile widths(path("widths.clw"));
  ASSERT_TRUE(widths.open(QIODevice::WriteOnly));
  widths.write("2400\r\n0\r\n");
  widths.close();
  run("mnuDisplay_GetWidths");
  v.grdDataGrid->setColumnWidth(0, 40);
  QList<int> shown;
  int listWidth = 0;
  frmLimbo::setRunner([&](frmLimbo &w) {
    for (int c = 0; c < 3; ++c) shown << w.ListView1->columnWidth(c);
    listWidth = w.width() - twipsToPixels(240);
    w.cmdExit->click();
  });
  run("mnuCopy_Storage");
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0], twipsToPixels(2400) * 10 / 12);
  EXPECT_EQ(shown[2], listWidth * 4 / 6);
}

TEST_F(ViewerToolsTest, TheClipListKeepsOneLineAnItemAndIsSavedWhole) {
  frmDatabase &v = open();
  standOn(0, 1);
  run("mnuEdit_CopyToClipList");
  EXPECT_TRUE(v.frameClipList->isVisible());
  ASSERT_EQ(v.lstClipList->count(), 1);
  EXPECT_EQ(v.lstClipList->item(0)->text(), "Anatidae");
  // The same text again only opens the list.
  run("mnuEdit_CopyToClipList");
  EXPECT_EQ(v.lstClipList->count(), 1);
  // A memo's line break would split the item when saved: it stays one line.
  standOn(0, 5);
  run("mnuEdit_CopyToClipList");
  ASSERT_EQ(v.lstClipList->count(), 2);
  EXPECT_FALSE(v.lstClipList->item(1)->text().contains('\n'));
  answers.push_back(path("clips.lst"));
  v.cmdSaveClipList->click();
  EXPECT_EQ(readFile("clips.lst").count("\r\n"), 2);
  // A save that cannot be written is named and leaves no file.
  writeFile("plain", "x");
  answers.push_back(path("plain/clips.lst"));
  v.cmdSaveClipList->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
  // Read back, the items come after the list's own.
  writeFile("more.lst", "first\r\n\r\nthird\r\n");
  answers.push_back(path("more.lst"));
  v.cmdGetClipList->click();
  ASSERT_EQ(v.lstClipList->count(), 5);
  EXPECT_EQ(v.lstClipList->item(3)->text(), "");
  EXPECT_EQ(v.lstClipList->item(4)->text(), "third");
  // An item goes into the cell: the cell editor opens and takes it.
  standOn(1, 1);
  v.lstClipList->setCurrentRow(2);
  v.cmdCopyItem->click();
  EXPECT_FALSE(v.frameClipList->isVisible());
  ASSERT_TRUE(v.grdDataGrid->CommitRow());
  EXPECT_EQ(cell(1, 1), "first");
  EXPECT_EQ(v.ClipListIndex, 2);
  // F9 opens the list on the item last chosen.
  run("mnuEdit_OpenClipList");
  EXPECT_EQ(v.lstClipList->currentRow(), 2);
  v.cmdCloseClipList->click();
  EXPECT_FALSE(v.frameClipList->isVisible());
}

// A clip list saved in UTF-8, or by an editor in its "Unicode" form, gives
// its letters: byte by byte it gave others, which a copy into a cell then
// stored.  A letter the table cannot hold is refused there, and saved
// back the list keeps it.  A pipe chosen as a list is refused, not waited on.
TEST_F(ViewerToolsTest, AClipListInUtf8OrUtf16GivesItsLettersAndKeepsThemWhenSaved) {
  frmDatabase &v = open();
  writeFile("utf8.lst", QStringLiteral("Köln\r\nŁódź\r\n").toUtf8());
  QByteArray wide("\xFF\xFE", 2);
  const QString zurich = QStringLiteral("Zürich\r\n");
  wide.append(reinterpret_cast<const char *>(zurich.utf16()), zurich.size() * 2);
  writeFile("utf16.lst", wide);
  for (const char *name : {"utf8.lst", "utf16.lst"}) {
    answers.push_back(path(QLatin1String(name)));
    v.cmdGetClipList->click();
  }
  ASSERT_EQ(v.lstClipList->count(), 3);
  EXPECT_EQ(v.lstClipList->item(0)->text(), QStringLiteral("Köln"));
  EXPECT_EQ(v.lstClipList->item(1)->text(), QStringLiteral("Łódź"));
  EXPECT_EQ(v.lstClipList->item(2)->text(), QStringLiteral("Zürich"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  standOn(1, 1);
  v.lstClipList->setCurrentRow(0);
  v.cmdCopyItem->click();
  ASSERT_TRUE(v.grdDataGrid->CommitRow());
  EXPECT_EQ(cell(1, 1), QStringLiteral("Köln"));
  standOn(2, 1);
  v.lstClipList->setCurrentRow(1);
  v.cmdCopyItem->click();
  EXPECT_FALSE(v.grdDataGrid->CommitRow());
  ASSERT_FALSE(prompts().messages.isEmpty());
  for (const auto &m : std::as_const(prompts().messages))
    EXPECT_TRUE(m.text.contains(QStringLiteral("Ł"))) << m.text.toStdString();
  v.grdDataGrid->CancelRow();
  answers.push_back(path("saved.lst"));
  v.cmdSaveClipList->click();
  const QStringList back = splitListLines(readFile("saved.lst"));
  EXPECT_EQ(back, (QStringList{QStringLiteral("Köln"), QStringLiteral("Łódź"), QStringLiteral("Zürich")}));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lst")).constData(), 0600), 0);
  prompts().clear();
  answers.push_back(path("pipe.lst"));
  v.cmdGetClipList->click();
  ASSERT_EQ(prompts().messages.size(), 1) << prompts().messages.value(0).text.toStdString() << " / "
                                          << prompts().messages.value(1).text.toStdString();
  EXPECT_EQ(v.lstClipList->count(), 3);
}

// The output dialog answers with the name typed.
void answerOutput(const QString &name) {
  frmChooseDbOutput::setRunner([name](frmChooseDbOutput &w) {
    w.txtReportForm->selectAll();
    QTest::keyClicks(w.txtReportForm, name);
    w.cmdContinue->click();
  });
}

TEST_F(ViewerToolsTest, SelectedRecordsGoIntoASecondTableAndBackThroughTheStorage) {
  frmDatabase &v = open();
  for (int r : {1, 3, 5}) v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(r));
  const QStringList names = {cell(1, 0), cell(3, 0), cell(5, 0)};
  // A name typed with another ending, or none, is made ".dbf".
  answerOutput("Copy.txt");
  prompts().queueAnswer(mb::Yes);
  run("mnuCopy_Selected");
  ASSERT_EQ(exportChoices().OutputDbName, "Copy.dbf");
  EXPECT_EQ(exportChoices().SelectedRecordCount, 3);
  ASSERT_NE(v.secondSource(), nullptr);
  EXPECT_TRUE(v.FrameClone->isVisible());
  EXPECT_EQ(v.lblCloneCaption->text(), QDir::toNativeSeparators(path("Sample/Copy.dbf")));
  EXPECT_EQ(v.secondSource()->rowCount(), 3);
  EXPECT_EQ(prompts().messages.last().text, "Delete >  3  < records which were copied ?\r\n");
  EXPECT_EQ(rows(), 6);
  // Hidden, the second table is let go of and reads whole, memos too.
  v.cmdHideSecond->click();
  EXPECT_FALSE(v.FrameClone->isVisible());
  EXPECT_EQ(v.secondSource(), nullptr);
  {
    auto copy = dbase::Table::open(path("Sample/Copy.dbf"), dbase::Table::Mode::ReadOnly);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->recordCount(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copy->value(quint32(i), 0).trimmed(), names[i]);
    EXPECT_EQ(copy->fields().size(), 6);
    EXPECT_FALSE(copy->memo(0, 5).isEmpty());
  }
  // Appending ("No"): the same name gives the records once more.
  v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(0));
  answerOutput("Copy");
  prompts().clear();
  prompts().queueAnswer(mb::No);   // append
  prompts().queueAnswer(mb::No);   // keep the source record
  run("mnuCopy_Selected");
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This database already exists :"));
  ASSERT_NE(v.secondSource(), nullptr);
  EXPECT_EQ(v.secondSource()->rowCount(), 4);
  EXPECT_EQ(rows(), 6);
  v.cmdHideSecond->click();
  // The viewer's own table, in other letters, is refused.
  prompts().clear();
  answerOutput("BIRDS.dbf");
  run("mnuCopy_Selected");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "New and original database names are the same ! \r\n\r\nOriginal\tBIRDS.dbf\r\n\r\nNew copy\tBirds.dbf\r\n");
  // A name with a folder part is refused too.
  prompts().clear();
  answerOutput("../Elsewhere.dbf");
  run("mnuCopy_Selected");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(v.secondSource(), nullptr);
  EXPECT_FALSE(QFile::exists(path("Elsewhere.dbf")));
  // "View second database" opens the last output again.
  run("mnuCopy_ViewSecond");
  ASSERT_NE(v.secondSource(), nullptr);
  EXPECT_EQ(v.secondSource()->rowCount(), 4);
  v.cmdHideSecond->click();
  // Back: the stored copy of one record returns to the table.
  v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(0));
  frmLimbo::setRunner([](frmLimbo &w) { w.cmdExit->click(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  run("mnuCopy_Transfer");
  EXPECT_EQ(rows(), 5);
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransferDelete->click();
  });
  run("mnuCopy_Storage");
  EXPECT_EQ(rows(), 6);
  EXPECT_TRUE(recordStorage().records[0].deleted);
}

TEST_F(ViewerToolsTest, AnOutputNameInOtherLettersIsTheTableOnDiskAskedAboutAndAppendedTo) {
  frmDatabase &v = open();
  v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(1));
  answerOutput("Copy");
  prompts().queueAnswer(mb::No);  // keep the source record
  run("mnuCopy_Selected");
  v.cmdHideSecond->click();
  // File names ignore case: "COPY" is the table just written, so the
  // question comes and "No" appends the record (still selected) to it; no
  // second table appears.
  answerOutput("COPY");
  prompts().clear();
  prompts().queueAnswer(mb::No);  // append
  prompts().queueAnswer(mb::No);  // keep the source record
  run("mnuCopy_Selected");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This database already exists : \r\n\r\nCopy.dbf"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(exportChoices().OutputDbName, "Copy.dbf");
  ASSERT_NE(v.secondSource(), nullptr);
  EXPECT_EQ(v.secondSource()->rowCount(), 2);
  v.cmdHideSecond->click();
  EXPECT_EQ(QDir(path("Sample")).entryList({"*.dbf"}, QDir::Files, QDir::Name),
            (QStringList{"Birds.dbf", "Copy.dbf"}));
}

TEST_F(ViewerToolsTest, ACopyWithoutSelectionOrIntoAnUnwritableTableSaysSo) {
  frmDatabase &v = open();
  run("mnuCopy_Selected");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No records selected in database!");
  run("mnuCopy_ViewSecond");
  EXPECT_TRUE(prompts().messages.last().text.startsWith("No second database available because"));
  // A folder where the copy should be: the copy is not made, nothing is deleted.
  QDir(path("Sample")).mkdir("Folder.dbf");
  v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(0));
  answerOutput("Folder");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // "overwrite"
  run("mnuCopy_Selected");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Error creating copy of: ")) << prompts().messages[1].text.toStdString();
  EXPECT_EQ(rows(), 9);
  EXPECT_EQ(v.secondSource(), nullptr);
}

TEST_F(ViewerToolsTest, ValuesTheSecondTableCannotHoldAreNamedAndTheirRecordsStay) {
  // A second table whose second field is numeric: the family names do not fit.
  ASSERT_TRUE(dbase::Table::create(path("Sample/Narrow.dbf"),
                                   {{"NAME", 'C', 30, 0, 0}, {"COUNT", 'N', 5, 0, 0}}));
  frmDatabase &v = open();
  for (int r : {0, 1}) v.grdDataGrid->SelBookmarksAdd(v.source()->bookmark(r));
  answerOutput("Narrow.dbf");
  prompts().queueAnswer(mb::No);  // append into the narrow table
  run("mnuCopy_Selected");
  QStringList texts = messageTexts();
  ASSERT_GE(texts.size(), 2);
  EXPECT_TRUE(texts[1].contains("COUNT")) << texts[1].toStdString();
  // No record was copied whole, so none is offered for deletion.
  EXPECT_TRUE(texts.last().startsWith("No record was copied whole.")) << texts.last().toStdString();
  EXPECT_EQ(rows(), 9);
  ASSERT_NE(v.secondSource(), nullptr);
  EXPECT_EQ(v.secondSource()->rowCount(), 2);
  EXPECT_EQ(v.secondSource()->text(0, 0).trimmed(), "Common Eider");
}

TEST_F(ViewerToolsTest, BrowseViewOpensTheRecordFormButNotOverTheSecondTable) {
  frmDatabase &v = open();
  int shown = 0;
  QString caption;
  frmFullScreen::setRunner([&](frmFullScreen &w) {
    ++shown;
    caption = w.windowTitle();
    w.close();
  });
  run("mnuBrowse");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(caption.contains("Birds.dbf")) << caption.toStdString();
  EXPECT_EQ(v.grdDataGrid->RecordSource(), v.source());
  v.FrameClone->show();
  run("mnuBrowse");
  EXPECT_EQ(shown, 1);
  frmFullScreen::setRunner(nullptr);
}

TEST_F(ViewerToolsTest, BrowseViewHidesFieldNamesForTheRunAndSaysWhenAFindFails) {
  open();
  QList<bool> namesShown;
  frmFullScreen::setRunner([&](frmFullScreen &w) {
    ASSERT_NE(w.cmdHideNames, nullptr);
    EXPECT_EQ(w.cmdHideNames->text(), "Field &names");
    namesShown << !w.lblFieldName[0]->isHidden();
    if (namesShown.size() == 1) {
      w.cmdHideNames->click();
      namesShown << !w.lblFieldName[0]->isHidden();
      w.txtFindString->setText("no such text anywhere");
      w.cmdFind->click();
    }
    w.close();
  });
  run("mnuBrowse");
  // Hidden at the end of the first opening, still hidden at the next.
  run("mnuBrowse");
  frmFullScreen::setRunner(nullptr);
  EXPECT_EQ(namesShown, (QList<bool>{true, false, false}));
  EXPECT_TRUE(messageTexts().contains("No (further) find for search string !")) << messageTexts().join("|").toStdString();
}

TEST_F(ViewerToolsTest, BrowseViewListsTheRecordsSortedAndOpensOnTheFirstLine) {
  open();
  QStringList lines;
  QString shownFirst, statusFirst, afterClick, lineAfterNext;
  frmFullScreen::setRunner([&](frmFullScreen &w) {
    for (int i = 0; i < w.lstFirstFieldName->count(); ++i) lines << w.lstFirstFieldName->item(i)->text();
    shownFirst = w.txtFieldData[0]->text().trimmed();
    statusFirst = w.lblStatus->text();
    // A click goes to the record the line names, wherever it sorts.
    QListWidgetItem *eider = w.lstFirstFieldName->findItems("Common Eider", Qt::MatchStartsWith).value(0);
    ASSERT_NE(eider, nullptr);
    Q_EMIT w.lstFirstFieldName->itemClicked(eider);
    afterClick = w.lblStatus->text();
    w.cmdNext->click();
    lineAfterNext = w.lstFirstFieldName->currentItem()->text();
    w.close();
  });
  run("mnuBrowse");
  frmFullScreen::setRunner(nullptr);
  ASSERT_EQ(lines.size(), 9);
  QStringList sorted = lines;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(lines, sorted);
  EXPECT_TRUE(lines[0].startsWith("Arctic Tern")) << lines[0].toStdString();
  EXPECT_EQ(shownFirst, "Arctic Tern");
  EXPECT_EQ(statusFirst, " Record 2 of 9");
  EXPECT_EQ(afterClick, " Record 1 of 9");
  // The line of the record shown is the one selected.
  EXPECT_TRUE(lineAfterNext.startsWith("Arctic Tern")) << lineAfterNext.toStdString();
}

}  // namespace
}  // namespace vh
