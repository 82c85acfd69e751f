// Shell copies, the second table and the temporary storage from the
// table window's menu commands: final names compared, open tables never
// emptied, deletions only of records whose copy was stored, and a "---"
// value carried like any other.

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/record_storage.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

class CopyCommandsTest : public VaultCopyTest {
 protected:
  QString people(const QString &name, const QList<QStringList> &records) {
    const QString p = path("Sample/" + name);
    EXPECT_TRUE(dbase::writeCharacterTable(p, {"NAME", "CITY"}, {10, 10}, records));
    return p;
  }
  // The output chooser names the table and goes on.
  static void outputTo(const QString &name) {
    frmChooseDbOutput::setRunner([name](frmChooseDbOutput &w) {
      exportChoices().OutputDbName = name;
      w.cmdContinue->click();
    });
  }
  // Two people copied into "Out.dbf" and kept, the second table shown with
  // them; null where any step failed.
  TableWindow *secondTableOfTwoPeople() {
    start();
    TableWindow *t = frame->OpenTable(people("People.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}}));
    if (!t) return nullptr;
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get())) return nullptr;
    t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1});
    outputTo(QStringLiteral("Out.dbf"));
    prompts().queueAnswer(mb::No);  // the copied records stay
    if (!trigger("mnuCopy_Clone") || t->FrameClone->isHidden()) return nullptr;
    return t;
  }
};

TEST_F(CopyCommandsTest, AShellCopyKeepsTheFieldsAndNeverLandsOnAnOpenTable) {
  start();
  TableWindow *t = frame->OpenTable(copyOfSample("Address"));
  ASSERT_TRUE(t);
  const QByteArray before = [&] {
    QFile f(t->tablePath());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  prompts().queueInput(QStringLiteral("Address.x"));
  ASSERT_TRUE(trigger("mnuCopy_Shell"));
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("New and original database names are the same !")));
  EXPECT_EQ(t->source()->rowCount(), 9);
  QFile f(t->tablePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);

  prompts().queueInput(QStringLiteral("my.copy.dbf"));
  ASSERT_TRUE(trigger("mnuCopy_Shell"));
  auto copy = dbase::Table::open(path("Sample/my.copy.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->recordCount(), 0u);
  EXPECT_EQ(copy->fieldCount(), 6);
  EXPECT_TRUE(copy->hasMemo());
}

TEST_F(CopyCommandsTest, TheShellCopyJustMadeIsTheSecondDatabaseToView) {
  start();
  TableWindow *t = frame->OpenTable(people("People.dbf", {{"Smith", "Paris"}}));
  ASSERT_TRUE(t);
  exportChoices().OutputDbName.clear();
  prompts().queueInput(QStringLiteral("Blank.x.dbf"));
  ASSERT_TRUE(trigger("mnuCopy_Shell"));
  ASSERT_TRUE(QFileInfo::exists(path("Sample/Blank.x.dbf")));
  EXPECT_EQ(exportChoices().OutputDbName, QStringLiteral("Blank.x.dbf"));
  const qsizetype told = messageTexts().size();
  ASSERT_TRUE(trigger("mnuCopy_ShowClone"));
  EXPECT_EQ(messageTexts().size(), told);
  EXPECT_FALSE(t->FrameClone->isHidden());
  EXPECT_EQ(t->lblCloneCaption->text(), path("Sample/Blank.x.dbf"));
  EXPECT_EQ(QFileInfo(t->secondTablePath()).absoluteFilePath(),
            QFileInfo(path("Sample/Blank.x.dbf")).absoluteFilePath());
  t->cmdHideClone->click();

  // A name refused or a copy not made leaves the last name as it was.
  prompts().queueInput(QStringLiteral("People.dbf"));
  ASSERT_TRUE(trigger("mnuCopy_Shell"));
  EXPECT_EQ(exportChoices().OutputDbName, QStringLiteral("Blank.x.dbf"));
}

TEST_F(CopyCommandsTest, HidingTheSecondTableLeavesItsOwnTableActive) {
  start();
  TableWindow *t = frame->OpenTable(people("People.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}}));
  ASSERT_TRUE(t);
  ASSERT_TRUE(frame->OpenTable(people("Other.dbf", {{"Brown", "Cork"}})));
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(t->parentWidget()));
  ASSERT_EQ(active(), t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  outputTo(QStringLiteral("Out.dbf"));
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  ASSERT_FALSE(t->FrameClone->isHidden());
  t->cmdHideClone->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), t->cmdHideClone);
  // Another window holds the activation as the frame hides.
  QWidget box;
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  t->cmdHideClone->click();
  box.hide();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  EXPECT_TRUE(t->FrameClone->isHidden());
  EXPECT_EQ(active(), t);
}

TEST_F(CopyCommandsTest, SelectedRecordsGoToTheSecondTableAndLeaveOnlyWhenStored) {
  start();
  TableWindow *t = frame->OpenTable(people("People.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}, {"Brown", "Cork"}}));
  ASSERT_TRUE(t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 2});
  frmChooseDbOutput::setRunner([](frmChooseDbOutput &w) {
    exportChoices().OutputDbName = QStringLiteral("Out.x.dbf");
    w.cmdContinue->click();
  });
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  EXPECT_FALSE(t->FrameClone->isHidden());
  EXPECT_EQ(t->lblCloneCaption->text(), path("Sample/Out.dbf"));
  auto out = dbase::Table::fromBytes([&] {
    QFile f(path("Sample/Out.dbf"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }(), {});
  ASSERT_TRUE(out);
  ASSERT_EQ(out->recordCount(), 2u);
  EXPECT_EQ(out->value(1, 0), QStringLiteral("Brown"));
  EXPECT_EQ(t->source()->rowCount(), 1);
  ASSERT_TRUE(trigger("mnuCopy_ShowClone"));
  t->cmdHideClone->click();
  EXPECT_TRUE(t->FrameClone->isHidden());

  // The table's own name, whatever follows its first dot, is refused.
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{1});
  frmChooseDbOutput::setRunner([](frmChooseDbOutput &w) {
    exportChoices().OutputDbName = QStringLiteral("PEOPLE.x");
    w.cmdContinue->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("New and original database names are the same !")));
  EXPECT_EQ(t->source()->rowCount(), 1);
}

// The second table's grid takes edits as the table's own does: a row
// typed into it is written when the frame is hidden and when the window
// closes, not dropped with the grid.
TEST_F(CopyCommandsTest, WhatIsTypedIntoTheSecondTableIsWrittenWhenItIsHiddenOrItsWindowCloses) {
  TableWindow *t = secondTableOfTwoPeople();
  ASSERT_TRUE(t);
  const auto typeInto = [&](int row, const QString &text) {
    QTableView *view = t->grdDataGridTwo->view();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, 0));
    view->edit(view->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
    ASSERT_TRUE(editor);
    editor->setText(text);
  };
  const auto stored = [&](quint32 record) {
    QFile f(path("Sample/Out.dbf"));
    f.open(QIODevice::ReadOnly);
    auto out = dbase::Table::fromBytes(f.readAll(), {});
    return out && record < out->recordCount() ? out->value(record, 0) : QString();
  };
  typeInto(0, QStringLiteral("Zed"));
  t->cmdHideClone->click();
  EXPECT_TRUE(t->FrameClone->isHidden());
  EXPECT_EQ(stored(0), QStringLiteral("Zed"));

  ASSERT_TRUE(trigger("mnuCopy_ShowClone"));
  ASSERT_FALSE(t->FrameClone->isHidden());
  typeInto(1, QStringLiteral("Yul"));
  auto *sub = qobject_cast<QMdiSubWindow *>(t->parentWidget());
  ASSERT_TRUE(sub);
  sub->close();
  EXPECT_EQ(stored(1), QStringLiteral("Yul"));
}

// A row the second table's grid refuses ends a new copy before its
// output is asked for, and the second table stays shown with the row.
TEST_F(CopyCommandsTest, ARowTheSecondGridRefusesStopsTheNextCopyBeforeItsQuestions) {
  TableWindow *t = secondTableOfTwoPeople();
  ASSERT_TRUE(t);
  QTableView *view = t->grdDataGridTwo->view();
  view->setFocus();
  view->setCurrentIndex(view->model()->index(0, 0));
  view->edit(view->currentIndex());
  auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
  ASSERT_TRUE(editor);
  editor->setText(QStringLiteral("Far too long for NAME"));  // NAME C(10)
  int asked = 0;
  frmChooseDbOutput::setRunner([&asked](frmChooseDbOutput &w) {
    ++asked;
    w.cmdContinue->click();
  });
  t->grdDataGrid->setFocus();
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Too much data for this field !")));
  EXPECT_FALSE(t->FrameClone->isHidden());
  EXPECT_EQ(t->secondTablePath(), path("Sample/Out.dbf"));
  t->grdDataGridTwo->CancelRow();
}

TEST_F(CopyCommandsTest, AnOutputTableThatExistsIsAskedAboutWithAppendingAsTheNo) {
  start();
  TableWindow *t = frame->OpenTable(people("People.dbf", {{"Smith", "Paris"}}));
  ASSERT_TRUE(t);
  people("Out.dbf", {{"Old", "Cork"}});
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  outputTo(QStringLiteral("Out.dbf"));
  prompts().queueAnswer(mb::Cancel);
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("This database already exists : \r\n\r\nOut.dbf\r\n\r\nOverwrite it?\r\n\r\n"
                                                  "\"No\" means that records will just be appended."));
}

TEST_F(CopyCommandsTest, ATableAnyWindowHoldsIsNeverEmptiedByACopy) {
  start();
  const QString people2 = people("People2.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}, {"Brown", "Cork"}});
  TableWindow *first = frame->OpenTable(people2);
  ASSERT_TRUE(first);
  first->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1, 2});
  frmChooseDbOutput::setRunner([](frmChooseDbOutput &w) {
    exportChoices().OutputDbName = QStringLiteral("Output.dbf");
    w.cmdContinue->click();
  });
  prompts().queueAnswer(mb::No);  // the sources stay
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  const QString output = path("Sample/Output.dbf");
  ASSERT_EQ(first->secondTablePath(), output);
  auto recordsOf = [](const QString &p) {
    QFile f(p);
    auto t = dbase::Table::fromBytes(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), {});
    return t ? int(t->recordCount()) : -1;
  };
  ASSERT_EQ(recordsOf(output), 3);

  // Another window: neither a shell copy nor a second table may be the
  // table the first window shows below its grid.
  TableWindow *other = frame->OpenTable(people("People.dbf", {{"Grey", "Oslo"}}));
  ASSERT_TRUE(other);
  prompts().clear();
  prompts().queueInput(QStringLiteral("Output"));
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuCopy_Shell"));
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("is open in VH_Vault"))) << messageTexts().back().toStdString();
  EXPECT_EQ(recordsOf(output), 3);
  other->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("is open in VH_Vault")));
  EXPECT_EQ(recordsOf(output), 3);
  EXPECT_EQ(other->source()->rowCount(), 1);

  // A table another program holds keeps its records: the copy says so.
  auto held = dbase::Table::open(people("Held.dbf", {{"A", "B"}}), dbase::Table::Mode::Exclusive);
  ASSERT_TRUE(held);
  prompts().clear();
  prompts().queueInput(QStringLiteral("Held"));
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuCopy_Shell"));
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("in use by another program"))) << messageTexts().back().toStdString();
  EXPECT_EQ(recordsOf(path("Sample/Held.dbf")), 1);
}

// A name that is a link to the open table or to its memo file names that
// file: neither a shell copy nor a new second table is written into it.
TEST_F(CopyCommandsTest, ALinkToTheOpenTableOrItsMemoFileIsNeverTheCopy) {
  start();
  TableWindow *t = frame->OpenTable(copyOfSample("Address"));
  ASSERT_TRUE(t);
  const QByteArray table = readFile("Sample/Address.dbf"), memo = readFile("Sample/Address.dbt");
  ASSERT_TRUE(QFile::link(t->tablePath(), path("Sample/ToTable.dbf")));
  ASSERT_TRUE(QFile::link(path("Sample/Address.dbt"), path("Sample/ToMemo.dbf")));
  // A link beside a new table's memo file leads there as well.
  ASSERT_TRUE(QFile::link(path("Sample/Address.dbt"), path("Sample/Fresh.dbt")));
  for (const char *name : {"ToTable", "ToMemo", "Fresh"}) {
    prompts().clear();
    prompts().queueInput(QString::fromLatin1(name));
    prompts().queueAnswer(mb::Yes);  // the overwrite question, should it come
    ASSERT_TRUE(trigger("mnuCopy_Shell"));
    ASSERT_FALSE(messageTexts().isEmpty()) << name;
    EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("is open in VH_Vault"))) << messageTexts().back().toStdString();
    t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
    outputTo(QString::fromLatin1(name) + QStringLiteral(".dbf"));
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    ASSERT_TRUE(trigger("mnuCopy_Clone"));
    ASSERT_FALSE(messageTexts().isEmpty()) << name;
    EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("is open in VH_Vault"))) << messageTexts().back().toStdString();
    EXPECT_TRUE(t->FrameClone->isHidden());
  }
  EXPECT_EQ(readFile("Sample/Address.dbf"), table);
  EXPECT_EQ(readFile("Sample/Address.dbt"), memo);
  EXPECT_EQ(t->source()->rowCount(), 9);
}

// Past a file-size limit that the new table's header fits under but not
// its memo file, no half of the copy is left: neither file is written.
TEST_F(CopyCommandsTest, AShellCopyThatCannotBeWrittenWholeLeavesNoFile) {
  start();
  TableWindow *t = frame->OpenTable(copyOfSample("Address"));
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->source()->table().hasMemo());
  ASSERT_LT(t->source()->table().headerLength(), 400);
  prompts().clear();
  prompts().queueInput(QStringLiteral("Shell.dbf"));
  {
    vh::test::WriteLimit limit(400);
    ASSERT_TRUE(limit.active());
    ASSERT_TRUE(trigger("mnuCopy_Shell"));
  }
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("Error creating copy of: ") + path("Sample/Shell.dbf")))
      << messageTexts().back().toStdString();
  EXPECT_FALSE(QFile::exists(path("Sample/Shell.dbf")));
  EXPECT_FALSE(QFile::exists(path("Sample/Shell.dbt")));
}

// The second table is held by the window that shows it: its records are
// read from there, not refused as a table in use by another program.
TEST_F(CopyCommandsTest, RecordsComeInFromTheSecondTableTheWindowShows) {
  writeFile("VH_Vault.ini", settingsFile({{line::StandardFileDialog, "1"}}));
  TableWindow *t = secondTableOfTwoPeople();
  ASSERT_TRUE(t);
  ASSERT_EQ(t->secondTablePath(), path("Sample/Out.dbf"));
  prompts().clear();
  answers = {path("Sample/Out.dbf")};
  ASSERT_TRUE(trigger("MnuCopy_FromDatabase"));
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
  ASSERT_EQ(t->source()->rowCount(), 4);
  EXPECT_EQ(t->source()->text(2, 0), QStringLiteral("Smith"));
  EXPECT_EQ(t->source()->text(3, 1), QStringLiteral("Rome"));
  EXPECT_FALSE(t->FrameClone->isHidden());
}

// A second table the disk stops taking records ends the copy at the first
// record refused, with one box for it rather than one for every record
// after it; the records not copied stay and are counted.
TEST_F(CopyCommandsTest, ACopyTheSecondTableCannotTakeStopsAtTheFirstFailure) {
  start();
  QList<QStringList> five;
  for (int i = 0; i < 5; ++i) five.push_back({QStringLiteral("name%1").arg(i), QStringLiteral("city")});
  TableWindow *t = frame->OpenTable(people("People.dbf", five));
  ASSERT_TRUE(t);
  ASSERT_TRUE(dbase::Table::create(path("Sample/Out.dbf"), t->source()->table().fields()));
  const qint64 room = QFileInfo(path("Sample/Out.dbf")).size() + 2 * t->source()->table().recordLength();
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1, 2, 3, 4});
  outputTo(QStringLiteral("Out.dbf"));
  prompts().clear();
  prompts().queueAnswer(mb::No);  // appended to, not made anew
  prompts().queueAnswer(mb::Ok);  // the record that could not be written
  prompts().queueAnswer(mb::Yes);  // the records copied are deleted
  {
    vh::test::WriteLimit limit{rlim_t(room)};
    ASSERT_TRUE(limit.active());
    ASSERT_TRUE(trigger("mnuCopy_Clone"));
  }
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("The record could not be written to:")));
  EXPECT_EQ(texts[2], QStringLiteral("Delete >  2  < records which were copied ?\r\n\r\n3 records could not be added "
                                     "to the copy and stay in this database.\r\n"));
  EXPECT_EQ(t->source()->rowCount(), 3);
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("name2"));
}

// The second table is user data as much as the first: an export is never
// written over it or its memo file.
TEST_F(CopyCommandsTest, TheSecondTableAndItsMemoFileAreNeverTheExportFile) {
  start();
  TableWindow *t = frame->OpenTable(copyOfSample("Address"));
  ASSERT_TRUE(t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  outputTo(QStringLiteral("Out.dbf"));
  prompts().queueAnswer(mb::No);  // the copied record stays
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  ASSERT_EQ(t->secondTablePath(), path("Sample/Out.dbf"));
  const QByteArray table = readFile("Sample/Out.dbf"), memo = readFile("Sample/Out.dbt");
  ASSERT_FALSE(memo.isEmpty());
  frmExpType::setRunner([](frmExpType &d) {
    d.optTextFile->setChecked(true);
    d.lstClient->setCurrentRow(1);
    d.cmdExport->click();
  });
  for (const char *target : {"Sample/Out.dbf", "Sample/Out.dbt"}) {
    setFileDialogHook([this, target](const FileDialogRequest &) -> std::optional<QString> { return path(target); });
    prompts().clear();
    ASSERT_TRUE(trigger("mnuEdit_Export"));
    ASSERT_EQ(messageTexts().size(), 1) << target;
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("cannot take the exported records"))) << target;
  }
  frmExpType::setRunner(nullptr);
  EXPECT_EQ(readFile("Sample/Out.dbf"), table);
  EXPECT_EQ(readFile("Sample/Out.dbt"), memo);
}

TEST_F(CopyCommandsTest, ARecordWhoseValuesWereRefusedIsNotDeletedOrMarked) {
  start();
  // CITY is ten wide in the source, four in the second table.
  TableWindow *t = frame->OpenTable(people("Long.dbf", {{"Smith", "Rome"}, {"Jones", "Copenhagen"}}));
  ASSERT_TRUE(t);
  ASSERT_TRUE(dbase::writeCharacterTable(path("Sample/Short.dbf"), {"NAME", "CITY"}, {10, 4}, {}));
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1});
  frmChooseDbOutput::setRunner([](frmChooseDbOutput &w) {
    exportChoices().OutputDbName = QStringLiteral("Short.dbf");
    w.cmdContinue->click();
  });
  prompts().queueAnswer(mb::No);   // append to the existing table
  prompts().queueAnswer(mb::Ok);   // the refused value named
  prompts().queueAnswer(mb::Yes);  // delete what was copied
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  ASSERT_EQ(t->source()->rowCount(), 1);
  EXPECT_EQ(t->source()->text(0, 1), QStringLiteral("Copenhagen"));
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("1 records whose values were refused")))
      << messageTexts().back().toStdString();

  // From the storage: the record the table refuses stays there unmarked.
  recordStorage().records.push_back(StoredRecord{{QStringLiteral("Ann"), QStringLiteral("Oslo")}});
  recordStorage().records.push_back(StoredRecord{{QStringLiteral("Bo"), QStringLiteral("Copenhagen")}});
  t->cmdHideClone->click();  // the second table lets Short.dbf go
  TableWindow *shortTable = frame->OpenTable(path("Sample/Short.dbf"));
  ASSERT_TRUE(shortTable);
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransferDelete->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  ASSERT_EQ(recordStorage().records.size(), 2);
  EXPECT_TRUE(recordStorage().records[0].deleted);
  EXPECT_FALSE(recordStorage().records[1].deleted);
}

// Stored from a table of more fields, a record taken into one of fewer
// loses the values past its last field: "Tra&nsfer and delete in grid"
// keeps such a record in the storage, unmarked, and names what was left out.
TEST_F(CopyCommandsTest, AStoredRecordWithValuesPastTheTablesFieldsStaysInTheStorage) {
  start();
  ASSERT_TRUE(dbase::writeCharacterTable(path("Sample/One.dbf"), {"NAME"}, {10}, {}));
  TableWindow *t = frame->OpenTable(path("Sample/One.dbf"));
  ASSERT_TRUE(t);
  recordStorage() = RecordStorage();
  recordStorage().records.push_back(StoredRecord{{QStringLiteral("Ann"), QString()}});
  recordStorage().records.push_back(StoredRecord{{QStringLiteral("Bo"), QStringLiteral("Copenhagen")}});
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransferDelete->click();
  });
  prompts().queueAnswer(mb::Ok);
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  ASSERT_EQ(t->source()->rowCount(), 2);
  ASSERT_EQ(recordStorage().records.size(), 2);
  EXPECT_TRUE(recordStorage().records[0].deleted);
  EXPECT_FALSE(recordStorage().records[1].deleted);
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("Copenhagen"))) << messageTexts().back().toStdString();
  recordStorage() = RecordStorage();
}

// A memo the damaged memo file cannot give would go over empty: the copy
// and the storage keep such a record in the table, and say why.
TEST_F(CopyCommandsTest, ARecordWhoseMemoCannotBeReadIsNamedAndStaysInTheTable) {
  start();
  const QString p = path("Sample/Cut.dbf");
  ASSERT_TRUE(dbase::Table::create(p, {{QStringLiteral("NAME"), 'C', 10, 0, 0}, {QStringLiteral("NOTE"), 'M', 10, 0, 0}}));
  {
    auto w = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(w->appendRecord({QStringLiteral("whole"), QStringLiteral("read")}));
    ASSERT_TRUE(w->appendRecord({QStringLiteral("cut"), QStringLiteral("its block is gone")}));
  }
  ASSERT_TRUE(QFile::resize(path("Sample/Cut.dbt"), 2 * 512));
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1});
  outputTo(QStringLiteral("Out.dbf"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // delete what was copied
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  ASSERT_FALSE(messageTexts().isEmpty());
  const QString question = messageTexts().back();
  EXPECT_TRUE(question.startsWith(QStringLiteral("Delete >  1  < records which were copied ?"))) << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("1 records hold memo texts that could not be read"))) << question.toStdString();
  EXPECT_TRUE(question.contains(path("Sample/Cut.dbt")));
  ASSERT_EQ(t->source()->rowCount(), 1);
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("cut"));

  // Into the storage with the source records deleted: the cut one stays.
  recordStorage().records.clear();
  t->cmdHideClone->click();
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{t->source()->bookmark(0)});
  frmLimbo::setRunner([](frmLimbo &w) { w.close(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // delete the source records also
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  EXPECT_EQ(recordStorage().records.size(), 1);
  ASSERT_EQ(t->source()->rowCount(), 1);
  ASSERT_EQ(messageTexts().size(), 2) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(messageTexts()[1].startsWith(QStringLiteral("1 records hold memo texts that could not be read")))
      << messageTexts()[1].toStdString();
}

TEST_F(CopyCommandsTest, EscStopsACopyToTheSecondTableAndOnlyTheCopiedMayBeDeleted) {
  start();
  QList<QStringList> records;
  for (int i = 0; i < 600; ++i) records.push_back({QStringLiteral("n%1").arg(i), QStringLiteral("Köln")});
  TableWindow *t = frame->OpenTable(people("Many.dbf", records));
  ASSERT_TRUE(t);
  QList<qint64> all;
  for (int i = 0; i < 600; ++i) all.push_back(t->source()->bookmark(i));
  t->grdDataGrid->SelBookmarksAdd(all);
  frmChooseDbOutput::setRunner([t](frmChooseDbOutput &w) {
    exportChoices().OutputDbName = QStringLiteral("Out.dbf");
    w.cmdContinue->click();
    // Pressed while the records are being copied.
    QCoreApplication::postEvent(t->grdDataGrid->view(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // delete what was copied
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_EQ(messageTexts().back(),
            QStringLiteral("Delete >  256  < records which were copied ?\r\n\r\nThe copy was stopped at record 257 of 600; "
                           "the 344 records not copied stay in this database.\r\n"));
  ASSERT_TRUE(t->secondTable());
  EXPECT_EQ(t->secondTable()->recordCount(), 256u);
  EXPECT_EQ(t->secondTable()->value(255, 1), QStringLiteral("Köln"));
  ASSERT_EQ(t->source()->rowCount(), 344);
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("n256"));
}

TEST_F(CopyCommandsTest, StoringFromAReadOnlyTableSaysItsRecordsStay) {
  const QString p = people("Locked.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}});
  openTablesAsOnAReadOnlyMedium();
  start({p});
  TableWindow::setTableOpener(nullptr);
  TableWindow *t = active();
  ASSERT_TRUE(t && t->ReadOnly);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  frmLimbo::setRunner([](frmLimbo &w) { w.cmdExit->click(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  EXPECT_EQ(recordStorage().records.size(), 1);
  EXPECT_EQ(t->source()->rowCount(), 2);
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("not deleted"))) << messageTexts().back().toStdString();
}

TEST_F(CopyCommandsTest, StoredRecordsChosenForAReadOnlyTableAreSaidToStayInTheStorage) {
  const QString p = people("Locked.dbf", {{"Smith", "Paris"}});
  recordStorage().records.push_back({{"Jones", "Rome"}, false});
  openTablesAsOnAReadOnlyMedium();
  start({p});
  TableWindow::setTableOpener(nullptr);
  TableWindow *t = active();
  ASSERT_TRUE(t && t->ReadOnly);
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransferDelete->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  EXPECT_EQ(t->source()->rowCount(), 1);
  ASSERT_EQ(recordStorage().records.size(), 1);
  EXPECT_FALSE(recordStorage().records[0].deleted);
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_EQ(messageTexts()[0], QStringLiteral("This database is opened read-only: the 1 stored records chosen were not "
                                              "added to it and stay in the storage."));
}

TEST_F(CopyCommandsTest, TheStoragesColumnsTakeTheStoredWidthsOrAShareOfTheList) {
  start();
  TableWindow *t = frame->OpenTable(people("Wide.dbf", {{"Smith", "Paris"}}));
  ASSERT_TRUE(t);
  frame->StoredColumnWidths = {2400, 0};
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0});
  QList<int> widths;
  int listWidth = 0;
  frmLimbo::setRunner([&](frmLimbo &w) {
    widths = {w.ListView1->columnWidth(0), w.ListView1->columnWidth(1)};
    listWidth = w.width() - twipsToPixels(240);
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  EXPECT_EQ(widths, (QList<int>{twipsToPixels(2400) * 10 / 12, listWidth * 4 / 2}));
}

TEST_F(CopyCommandsTest, EscStopsATransferFromTheStorageAndTheRestStayThere) {
  start();
  recordStorage().records.clear();
  for (int i = 0; i < 600; ++i)
    recordStorage().records.push_back(StoredRecord{{QStringLiteral("n%1").arg(i), QStringLiteral("Köln")}});
  TableWindow *t = frame->OpenTable(people("Into.dbf", {}));
  ASSERT_TRUE(t);
  frmLimbo::setRunner([t](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransferDelete->click();
    // Pressed while the records are being added.
    QCoreApplication::postEvent(t->grdDataGrid->view(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  prompts().clear();
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  ASSERT_EQ(t->source()->rowCount(), 256);
  EXPECT_EQ(t->source()->text(255, 0), QStringLiteral("n255"));
  EXPECT_EQ(t->source()->text(255, 1), QStringLiteral("Köln"));
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_EQ(messageTexts()[0], QStringLiteral("The transfer was stopped at stored record 257 of 600.\r\n\r\nThe 344 "
                                              "records not transferred stay in the storage."));
  int left = 0;
  for (const StoredRecord &r : recordStorage().records) left += !r.deleted;
  EXPECT_EQ(left, 344);
  EXPECT_FALSE(recordStorage().records[256].deleted);
}

TEST_F(CopyCommandsTest, TheStoragesSelectedRowsAreDrawnInTheSelectionColours) {
  start();
  TableWindow *t = frame->OpenTable(people("Shown.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}}));
  ASSERT_TRUE(t);
  t->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1});
  QColor drawn, unselected, highlight;
  frmLimbo::setRunner([&](frmLimbo &w) {
    w.resize(800, 400);
    w.show();
    QTreeWidgetItem *first = w.ListView1->topLevelItem(0);
    ASSERT_TRUE(first);
    first->setSelected(true);
    QCoreApplication::processEvents();
    const QRect row = w.ListView1->visualItemRect(first);
    const QRect other = w.ListView1->visualItemRect(w.ListView1->topLevelItem(1));
    const QImage image = w.ListView1->viewport()->grab().toImage();
    // Right in the first column, clear of its text.
    const int x = std::min(w.ListView1->columnWidth(0), image.width()) - 6;
    drawn = image.pixelColor(x, row.center().y());
    unselected = image.pixelColor(x, other.center().y());
    highlight = w.ListView1->palette().color(QPalette::Active, QPalette::Highlight);
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  EXPECT_NE(drawn, unselected);
  // The style may shade the highlight a little.
  const auto near = [](const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
  };
  EXPECT_TRUE(near(drawn, highlight)) << drawn.name().toStdString() << " " << highlight.name().toStdString();
}

// The storage lives only for the run: records deleted from their table
// when they were stored are asked about at the exit, and no longer once
// they are back in a table.
TEST_F(CopyCommandsTest, TheExitAsksBeforeRecordsMovedIntoTheStorageAreLost) {
  start();
  TableWindow *a = frame->OpenTable(people("A.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}, {"Brown", "Cork"}}));
  ASSERT_TRUE(a);
  a->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1});
  frmLimbo::setRunner([](frmLimbo &w) { w.cmdExit->click(); });
  prompts().queueAnswer(mb::Yes);  // the source records go
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  ASSERT_EQ(a->source()->rowCount(), 1);
  exitAnswer = true;
  prompts().clear();
  prompts().queueAnswer(mb::No);
  EXPECT_FALSE(frame->close());
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("The temporary storage holds 2 records deleted from their table")))
      << messageTexts()[0].toStdString();
  // Taken back into a table, they are kept there: the exit asks nothing.
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransfer->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  EXPECT_EQ(a->source()->rowCount(), 3);
  prompts().clear();
  EXPECT_TRUE(frame->close());
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
}

// A delete the table refuses leaves the records in it: the exit does not
// call the storage's copies of them the only ones.
TEST_F(CopyCommandsTest, RecordsTheTableDidNotDeleteAreNotAskedAboutAtTheExit) {
  start();
  const QString file = people("A.dbf", {{"Smith", "Paris"}, {"Jones", "Rome"}, {"Brown", "Cork"}});
  TableWindow *a = frame->OpenTable(file);
  ASSERT_TRUE(a);
  a->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1});
  // Replaced on the disk by a copy of itself, the table takes no write.
  ASSERT_TRUE(QFile::copy(file, file + QStringLiteral(".new")));
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QFile::rename(file + QStringLiteral(".new"), file));
  frmLimbo::setRunner([](frmLimbo &w) { w.cmdExit->click(); });
  prompts().queueAnswer(mb::Yes);  // the source records were to go
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  ASSERT_EQ(recordStorage().records.size(), 2);
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("replaced by another file"))) << messageTexts().back().toStdString();
  auto table = dbase::Table::open(file, dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->recordCount(), 3u);
  EXPECT_FALSE(table->isDeleted(0));
  exitAnswer = true;
  prompts().clear();
  frame->close();
  for (const QString &said : messageTexts())
    EXPECT_FALSE(said.startsWith(QStringLiteral("The temporary storage holds"))) << said.toStdString();
}

TEST_F(CopyCommandsTest, StoredRecordsGoBackIntoAnotherTableDashesIncluded) {
  start();
  TableWindow *a = frame->OpenTable(people("A.dbf", {{"---", "Paris"}, {"Jones", "Rome"}, {"Brown", "Cork"}}));
  ASSERT_TRUE(a);
  a->grdDataGrid->SelBookmarksAdd(QList<qint64>{0, 1});
  frame->settings.set(line::StorageBackColour, 255);
  int views = 0;
  frmLimbo::setRunner([&](frmLimbo &w) {
    ++views;
    EXPECT_EQ(w.ListView1->palette().color(QPalette::Base), colourFromValue(255));
    EXPECT_FALSE(w.cmdTransfer->isEnabled());
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::Yes);  // the source records go
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  EXPECT_EQ(views, 1);
  EXPECT_EQ(a->source()->rowCount(), 1);

  TableWindow *b = frame->OpenTable(people("B.dbf", {}));
  ASSERT_TRUE(b);
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransferDelete->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  ASSERT_EQ(b->source()->rowCount(), 2);
  EXPECT_EQ(b->source()->text(0, 0), QStringLiteral("---"));
  EXPECT_EQ(b->source()->text(1, 1), QStringLiteral("Rome"));
  // Taken back and deleted in the storage: never transferred again.
  frmLimbo::setRunner([](frmLimbo &w) {
    w.ListView1->selectAll();
    w.cmdTransfer->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  EXPECT_EQ(b->source()->rowCount(), 2);
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, TheGridsContextMenuReachesTheTableCommands) {
  startWith({{line::SideBarShown, "1"}}, {sample()});
  frame->show();
  TableWindow *t = active();
  QStringList captions;
  int delimited = 0;
  frmDelimDb::setRunner([&](frmDelimDb &w) {
    ++delimited;
    w.cmdCancel->click();
  });
  TableWindow::setContextMenuRunner([&](QMenu &menu) {
    for (QAction *a : menu.actions())
      if (!a->isSeparator()) captions << a->text();
    menu.findChild<QAction *>(QStringLiteral("MnuCopy_MakeDelimitedText"))->trigger();
  });
  QWidget *cells = t->grdDataGrid->view()->viewport();
  QTest::mouseClick(cells, Qt::RightButton, {}, t->grdDataGrid->view()->visualRect(t->grdDataGrid->view()->model()->index(0, 0)).center());
  TableWindow::setContextMenuRunner(nullptr);
  EXPECT_EQ(delimited, 1);
  EXPECT_EQ(captions.size(), 22);
  EXPECT_EQ(captions.front(), QStringLiteral("&Open a database"));
  EXPECT_EQ(captions.back(), QStringLiteral("Open e&xplorer window"));
}

}  // namespace
}  // namespace vh::vault::test
