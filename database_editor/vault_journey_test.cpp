// One table taken through the record tools in turn, each from the
// program's own menu command, key or window, each working on what the one
// before left: the row buffer and the card, a filter and a list selection,
// a copy to a second table, the temporary storage and back, a replacement,
// delimited text, and after the window is closed a sort and a purge of the
// table on disk.  Nothing a later step needs may have been lost by an
// earlier one.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/record_storage.h"
#include "database_editor/filter_frame.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

class VaultJourneyTest : public VaultCopyTest {
 protected:
  // NAME C12, CITY C10, AGE N3 with the given records.
  QString peopleTable(const QList<QStringList> &records) {
    const QString p = path("Sample/People.dbf");
    EXPECT_TRUE(dbase::Table::create(p, {{QStringLiteral("NAME"), 'C', 12, 0, 0},
                                         {QStringLiteral("CITY"), 'C', 10, 0, 0},
                                         {QStringLiteral("AGE"), 'N', 3, 0, 0}}));
    auto t = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
    for (const QStringList &r : records) EXPECT_TRUE(t->appendRecord(r));
    return p;
  }
  static QByteArray fileBytes(const QString &p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The values of one field, record by record, as the file holds them now;
  // records marked deleted are left out, as the grid leaves them out.
  QStringList column(const QString &p, int field) {
    QStringList out;
    auto t = dbase::Table::fromBytes(fileBytes(p), {});
    if (!t) return {QStringLiteral("<unreadable>")};
    for (quint32 r = 0; r < t->recordCount(); ++r)
      if (!t->isDeleted(r)) out << t->value(r, field).trimmed();
    return out;
  }
  static void pick(QListWidget *list, int row) {
    list->setCurrentRow(row);
    Q_EMIT list->itemClicked(list->item(row));
  }
};

TEST_F(VaultJourneyTest, ATableGoesThroughEveryRecordToolAndComesOutWhole) {
  const QString p = peopleTable({{"Smith", "Paris", "41"}, {"jones", "Rome", "29"}, {"Brown", "Cork", "35"},
                                 {"adams", "Paris", "52"}});
  startWith({{line::StandardFileDialog, "1"}});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));

  // Opened from the File menu.
  answers = {p};
  ASSERT_TRUE(trigger("mnuFile_Open"));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  ASSERT_EQ(t->source()->rowCount(), 4);

  // The row buffer: Smith copied, shown only, then retrieved to a new record.
  moveTo(t, 0, 0);
  frmRowBuffer::setRunner([](frmRowBuffer &w) {
    EXPECT_TRUE(w.txtRowBuffer->toPlainText().contains(QStringLiteral("Smith")));
    EXPECT_FALSE(w.cmdNew->isEnabled());
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("MnuEdit_CopyRow"));
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdNew->click(); });
  ASSERT_TRUE(trigger("MnuEdit_PasteRow"));
  ASSERT_EQ(column(p, 0), (QStringList{"Smith", "jones", "Brown", "adams", "Smith"}));

  // The card renames the copy and empties its city.
  moveTo(t, 4, 0);
  frmCardEdit::setRunner([](frmCardEdit &w) {
    EXPECT_EQ(w.Label1[1]->text(), QStringLiteral("CITY"));
    w.Text1[0]->setText(QStringLiteral("Smithson"));
    w.Text1[1]->clear();
    w.cmdAccept->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_AsCard"));
  EXPECT_EQ(column(p, 0).value(4), QStringLiteral("Smithson"));
  EXPECT_EQ(column(p, 1).value(4), QString());
  EXPECT_EQ(column(p, 2).value(4), QStringLiteral("41"));

  // The filter selects the records over 40, through its own set buttons
  // and lists.
  ASSERT_TRUE(trigger("mnuCopy_Filter"));
  FilterFrame *f = t->FrameFilter;
  ASSERT_FALSE(f->isHidden());
  f->cmdField[0]->click();
  pick(f->lstFields, 2);
  f->cmdRelation[0]->click();
  pick(f->lstRelation, 4);
  EXPECT_EQ(f->txtOperator[0]->text(), QStringLiteral(">"));
  f->txtFieldContents[0]->setText(QStringLiteral("40"));
  f->cmdAcceptFilter->click();
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Records matching the filter :   3\t\r\n\r\nRecord total : 5"));
  auto selectedNames = [&] {
    QStringList names;
    for (qint64 b : t->grdDataGrid->SelBookmarks()) names << t->source()->text(t->source()->rowOfBookmark(b), 0).trimmed();
    names.sort();
    return names;
  };
  EXPECT_EQ(selectedNames(), (QStringList{"Smith", "Smithson", "adams"}));

  // The list starts with the filter's records ticked; Smithson is let go
  // and Brown taken instead.
  frmSelect::setRunner([](frmSelect &w) {
    w.lstFieldsofDatabase->item(0)->setCheckState(Qt::Checked);
    w.cmdFill->click();
    ASSERT_EQ(w.lstFieldSelection->count(), 5);
    EXPECT_EQ(w.lstFieldSelection->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(w.lstFieldSelection->item(4)->checkState(), Qt::Checked);
    w.lstFieldSelection->item(4)->setCheckState(Qt::Unchecked);
    w.lstFieldSelection->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(w.lblSelected->text(), QStringLiteral("3"));
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("MnuDisplay_Select"));
  EXPECT_EQ(selectedNames(), (QStringList{"Brown", "Smith", "adams"}));

  // The three go to a new second table; they stay here as well.
  frmChooseDbOutput::setRunner([](frmChooseDbOutput &w) {
    exportChoices().OutputDbName = QStringLiteral("Second.dbf");
    w.cmdContinue->click();
  });
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuCopy_Clone"));
  const QString second = path("Sample/Second.dbf");
  EXPECT_FALSE(t->FrameClone->isHidden());
  QStringList copied = column(second, 0);
  copied.sort();
  EXPECT_EQ(copied, (QStringList{"Brown", "Smith", "adams"}));
  EXPECT_EQ(t->source()->rowCount(), 5);
  t->cmdHideClone->click();

  // jones goes into the temporary storage and out of the table ...
  t->grdDataGrid->view()->setFocus();
  moveTo(t, 1, 0);
  QTest::keyClick(frame->windowHandle(), Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(selectedNames(), QStringList{"jones"});
  prompts().queueAnswer(mb::Yes);
  frmLimbo::setRunner([](frmLimbo &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("1 records"));
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0).trimmed(), QStringLiteral("jones"));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_Transfer"));
  EXPECT_EQ(column(p, 0), (QStringList{"Smith", "Brown", "adams", "Smithson"}));

  // ... and back from it, its place in the storage then marked deleted.
  frmLimbo::setRunner([](frmLimbo &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.cmdTransferDelete->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_Storage"));
  EXPECT_EQ(column(p, 0), (QStringList{"Smith", "Brown", "adams", "Smithson", "jones"}));
  EXPECT_EQ(column(p, 1).value(4), QStringLiteral("Rome"));
  EXPECT_EQ(column(p, 2).value(4), QStringLiteral("29"));
  ASSERT_EQ(recordStorage().records.size(), 1);
  EXPECT_TRUE(recordStorage().records[0].deleted);

  // Paris becomes Lyon in the CITY field, from the first record on.
  moveTo(t, 0, 0);
  frmGlobalReplace::setRunner([](frmGlobalReplace &w) {
    w.txtFieldForSearch->setText(QStringLiteral("CITY"));
    w.txtSearchString->setText(QStringLiteral("Paris"));
    w.txtReplace->setText(QStringLiteral("Lyon"));
    w.cmdStartSearch->click();
  });
  ASSERT_TRUE(trigger("mnuSearch_Replace"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Replacements made : 2"));
  EXPECT_EQ(column(p, 1), (QStringList{"Lyon", "Cork", "Lyon", "", "Rome"}));

  // The table as delimited text beside it.
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.optFile->setChecked(true);
    w.chkTab->setChecked(false);
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("mnuCopy_DelimitedText"));
  const QList<QByteArray> lines = fileBytes(path("Sample/People.dtx")).split('\n');
  ASSERT_EQ(lines.size(), 6);  // five lines and nothing after the last CR LF
  EXPECT_EQ(lines[0], QByteArray("|Smith|,|Lyon|,41\r"));
  EXPECT_EQ(lines[3], QByteArray("|Smithson|,||,41\r"));
  EXPECT_EQ(lines[4], QByteArray("|jones|,|Rome|,29\r"));
  EXPECT_TRUE(lines[5].isEmpty());

  // Sort and purge refuse while the table is open ...
  const QByteArray whileOpen = fileBytes(p);
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("This option is not possible with open databases.")));
  EXPECT_EQ(fileBytes(p), whileOpen);

  // ... and work once its window is closed.
  ASSERT_TRUE(frame->mdiArea->activeSubWindow());
  frame->mdiArea->activeSubWindow()->close();
  QCoreApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);

  answers = {p};
  frmSortDel::setRunner([this](frmSortDel &w) {
    w.cmdDoSort->click();
    ASSERT_TRUE(w.frmSortRecords->isVisibleTo(&w));
    ASSERT_EQ(w.lstSortFields->count(), 3);
    w.lstSortFields->item(0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    w.cmdSortRecsOk->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("1 database(s) sorted\r\n")) << messageTexts().join("\n---\n").toStdString();
  EXPECT_EQ(column(p, 0), (QStringList{"adams", "Brown", "jones", "Smith", "Smithson"}));
  EXPECT_EQ(column(p, 1), (QStringList{"Lyon", "Cork", "Rome", "Lyon", ""}));

  answers = {p};
  frmSortDel::setRunner([this](frmSortDel &w) {
    w.cmdDoDelete->click();
    ASSERT_TRUE(w.frmDeleteRecords->isVisibleTo(&w));
    // The jones the grid deleted is still in the file, marked, and sorted
    // before the one taken back from the storage; it starts ticked.
    ASSERT_EQ(w.lstDeletedRecords->count(), 6);
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("6"));
    EXPECT_EQ(w.lblTagged->text(), QStringLiteral("1"));
    EXPECT_EQ(w.lstDeletedRecords->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(w.lstDeletedRecords->item(3)->text().startsWith(QStringLiteral("jones; Rome; ")));
    EXPECT_TRUE(w.lstDeletedRecords->item(3)->text().endsWith(QStringLiteral("29; ")));
    EXPECT_EQ(w.lstDeletedRecords->item(3)->checkState(), Qt::Unchecked);
    w.lstDeletedRecords->item(3)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    w.cmdDelRecsOk->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(column(p, 0), (QStringList{"adams", "Brown", "Smith", "Smithson"}));
  EXPECT_EQ(column(p, 2), (QStringList{"52", "35", "41", "41"}));
  auto purged = dbase::Table::fromBytes(fileBytes(p), {});
  ASSERT_TRUE(purged);
  EXPECT_EQ(purged->recordCount(), 4u);  // removed from the file, not marked
  // The second table and the delimited text are where the steps left them.
  copied = column(second, 0);
  copied.sort();
  EXPECT_EQ(copied, (QStringList{"Brown", "Smith", "adams"}));
  EXPECT_EQ(fileBytes(path("Sample/People.dtx")).count('\n'), 5);

  // The table opens again from the File menu with what the purge kept.
  answers = {p};
  ASSERT_TRUE(trigger("mnuFile_Open"));
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->source()->rowCount(), 4);
}

}  // namespace
}  // namespace vh::vault::test
