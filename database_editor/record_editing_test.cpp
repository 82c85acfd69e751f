// Editing whole records from the table window's own menu commands and
// keys: the row buffer, the card, duplicates, emptied rows, deletions and
// the twenty-row moves.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/record_form.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/test_write_limit.h"
#include "database_editor/cell_options.h"
#include "database_editor/filter_frame.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

class RecordEditingTest : public VaultTest {
 protected:
  void TearDown() override {
    frmRowBuffer::setRunner(nullptr);
    frmCardEdit::setRunner(nullptr);
    VaultTest::TearDown();
  }
  TableWindow *openCopy(const QString &base = QStringLiteral("Edit")) {
    start();
    TableWindow *t = frame->OpenTable(copyOfSample(base));
    EXPECT_TRUE(t);
    return t;
  }
  // The table as it stands on disk now.
  std::unique_ptr<dbase::Table> onDisk(TableWindow *t) {
    return dbase::Table::fromBytes(readFile(t->tablePath()), readFile(t->source()->table().memoPath()));
  }
  QByteArray readFile(const QString &p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A table of one character and one number field with `n` records.
  QString numberedTable(int n, int nameWidth = 10) {
    const QString p = path("Sample/Numbers.dbf");
    EXPECT_TRUE(dbase::Table::create(p, {{QStringLiteral("NAME"), 'C', nameWidth, 0, 0},
                                         {QStringLiteral("NUM"), 'N', 5, 0, 0}}));
    auto t = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
    for (int i = 0; i < n; ++i) t->appendRecord({QStringLiteral("r%1").arg(i), QString::number(i)});
    return p;
  }
};

TEST_F(RecordEditingTest, TheRowBufferCarriesARecordToANewOneThroughItsWindow) {
  TableWindow *t = openCopy();
  const int before = t->source()->rowCount();
  moveTo(t, 2, 0);
  QStringList shownButtons;
  frmRowBuffer::setRunner([&](frmRowBuffer &w) {
    // Only shown: nothing can be retrieved from here.
    EXPECT_FALSE(w.cmdNew->isEnabled());
    EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("E&xit"));
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("MnuEdit_CopyRow"));
  EXPECT_EQ(recordHandOver().RowBuffer.value(0), t->source()->text(2, 0));
  frmRowBuffer::setRunner([](frmRowBuffer &w) {
    EXPECT_TRUE(w.cmdNew->isEnabled());
    w.cmdNew->click();
  });
  ASSERT_TRUE(trigger("MnuEdit_PasteRow"));
  ASSERT_EQ(t->source()->rowCount(), before + 1);
  auto table = onDisk(t);
  ASSERT_TRUE(table);
  for (int f = 0; f < t->FieldCount; ++f)
    EXPECT_EQ(table->value(quint32(before), f), table->value(2, f)) << f;
}

TEST_F(RecordEditingTest, ABlankNumberInTheBufferRetrievesAsNought) {
  start();
  TableWindow *t = frame->OpenTable(numberedTable(2));
  ASSERT_TRUE(t);
  recordHandOver().RowBuffer = {QStringLiteral("x"), QString()};
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdNew->click(); });
  ASSERT_TRUE(trigger("MnuEdit_PasteRow"));
  ASSERT_EQ(t->source()->rowCount(), 3);
  EXPECT_EQ(t->source()->text(2, 1), QStringLiteral("0"));
}

TEST_F(RecordEditingTest, TheRowBufferKeepsEveryDigitOfAWideNumber) {
  start();
  const QString p = path("Sample/Wide.dbf");
  ASSERT_TRUE(dbase::Table::create(p, {{QStringLiteral("NAME"), 'C', 10, 0, 0}, {QStringLiteral("BIG"), 'N', 20, 0, 0}}));
  {
    auto w = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(w->appendRecord({QStringLiteral("wide"), QStringLiteral("12345678901234567891")}));
  }
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  moveTo(t, 0, 0);
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdCancel->click(); });
  ASSERT_TRUE(trigger("MnuEdit_CopyRow"));
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdNew->click(); });
  ASSERT_TRUE(trigger("MnuEdit_PasteRow"));
  ASSERT_EQ(t->source()->rowCount(), 2);
  auto table = onDisk(t);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->value(1, 1), QStringLiteral("12345678901234567891"));
}

TEST_F(RecordEditingTest, ValuesAFieldRefusesAreLeftOutAndNamed) {
  start();
  TableWindow *t = frame->OpenTable(numberedTable(1, 3));
  ASSERT_TRUE(t);
  recordHandOver().RowBuffer = {QStringLiteral("far too long"), QStringLiteral("7")};
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdCurrent->click(); });
  ASSERT_TRUE(trigger("MnuEdit_PasteRow"));
  EXPECT_EQ(t->source()->text(0, 1), QStringLiteral("7"));
  EXPECT_EQ(t->source()->text(0, 0), QStringLiteral("r0"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.contains(QStringLiteral("NAME: far too long")))
      << prompts().messages.back().text.toStdString();
}

TEST_F(RecordEditingTest, TheCardsArrowHomeAndEndKeysMoveBetweenItsBoxes) {
  TableWindow *t = openCopy();
  moveTo(t, 0, 0);
  const int last = t->source()->fieldCount() - 1;
  // The key pressed in a box, and the box that has the focus after it.
  struct Walk {
    int from;
    Qt::Key key;
    int to;
  };
  const QList<Walk> walks = {
      {1, Qt::Key_Down, 2}, {1, Qt::Key_Up, 0}, {0, Qt::Key_Up, 0}, {last, Qt::Key_Down, last},
      {3, Qt::Key_Home, 0}, {1, Qt::Key_End, last},
  };
  QStringList focused;
  frmCardEdit::setRunner([&](frmCardEdit &w) {
    for (const Walk &walk : walks) {
      w.Text1[walk.from]->setFocus();
      QTest::keyClick(w.Text1[walk.from], walk.key);
      focused << (w.focusWidget() ? w.focusWidget()->objectName() : QString());
    }
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_AsCard"));
  ASSERT_EQ(focused.size(), walks.size());
  for (int i = 0; i < walks.size(); ++i) EXPECT_EQ(focused[i], QStringLiteral("Text1_%1").arg(walks[i].to)) << i;
}

TEST_F(RecordEditingTest, ABoxEmptiedOnTheCardEmptiesItsField) {
  TableWindow *t = openCopy();
  moveTo(t, 0, 0);
  ASSERT_FALSE(t->source()->text(0, 1).isEmpty());
  frmCardEdit::setRunner([](frmCardEdit &w) {
    EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("NAME"));
    EXPECT_FALSE(w.Text1[6]->isEnabled());  // six fields: the rest stay empty
    w.Text1[0]->setText(QStringLiteral("Changed"));
    w.Text1[1]->clear();
    w.cmdAccept->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_AsCard"));
  auto table = onDisk(t);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->value(0, 0), QStringLiteral("Changed"));
  EXPECT_EQ(table->value(0, 1), QString());
}

TEST_F(RecordEditingTest, ALongMemoTextPastedIntoTheCardOrTheCellOptionsIsWrittenWhole) {
  TableWindow *t = openCopy();
  const int notes = t->FieldCount - 1;  // NOTES, the memo
  ASSERT_EQ(t->source()->table().fields()[notes].type, 'M');
  const QString longText = QString(40000, QLatin1Char('a')) + QStringLiteral("Ende");
  QGuiApplication::clipboard()->setText(longText);
  frmCardEdit::setRunner([&](frmCardEdit &w) {
    w.Text1[notes]->setFocus();
    w.Text1[notes]->selectAll();
    w.Text1[notes]->paste();
    w.cmdAccept->click();
  });
  frmEdOptions::setRunner([&](frmEdOptions &w) {
    w.txtCurrCell->selectAll();
    w.txtCurrCell->paste();
    w.txtCurrCell->end(false);
    w.txtCurrCell->insert(QStringLiteral("!"));
    w.AcceptCellText();
  });
  // The card on the first record, the options window on the second.
  struct Case {
    int row;
    const char *command;
    QString memo;
  };
  for (const Case &c : {Case{0, "mnuEdit_AsCard", longText}, Case{1, "mnuEdit_Options", longText + "!"}}) {
    moveTo(t, c.row, notes);
    ASSERT_TRUE(trigger(c.command));
    auto table = onDisk(t);
    ASSERT_TRUE(table);
    const QString memo = table->value(quint32(t->source()->bookmark(c.row)), notes);
    EXPECT_EQ(memo.size(), c.memo.size()) << c.command;
    EXPECT_EQ(memo, c.memo) << c.command;
  }
  frmEdOptions::setRunner(nullptr);
}

TEST_F(RecordEditingTest, TheCardHasAFixedDialogBorderWithNoMinimiseOrMaximiseBox) {
  TableWindow *t = openCopy();
  moveTo(t, 0, 0);
  bool shown = false;
  frmCardEdit::setRunner([&](frmCardEdit &w) {
    shown = true;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editing current record as index card ..."));
    // The window manager is told which boxes the title has only when the
    // window says it chooses them itself.
    EXPECT_TRUE(w.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_AsCard"));
  EXPECT_TRUE(shown);
}

TEST_F(RecordEditingTest, ADuplicateNeverOverwritesRecordsTheHeaderDoesNotCount) {
  start();
  const QString p = path("Sample/Lag.dbf");
  {
    dbase::Field name;
    name.name = QStringLiteral("NAME");
    name.length = 10;
    ASSERT_TRUE(dbase::Table::create(p, {name}));
    auto table = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->appendRecord({QStringLiteral("Kept")}));
    ASSERT_TRUE(table->appendRecord({QStringLiteral("Uncounted")}));
  }
  // A writer that stopped before it counted its last record.
  QByteArray bytes = readFile(p);
  bytes[4] = 1;
  writeFile("Sample/Lag.dbf", bytes);

  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->source()->rowCount(), 1);
  moveTo(t, 0, 0);
  ASSERT_TRUE(trigger("MnuEdit_DuplicateCurrentRow"));
  EXPECT_EQ(readFile(p), bytes);
  EXPECT_EQ(t->source()->rowCount(), 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.contains(QStringLiteral("more records than its header counts")))
      << prompts().messages.back().text.toStdString();
}

// A record that cannot be added (a full disk) leaves the table's files as
// they were, so the next record, once there is room, goes in as usual.
TEST_F(RecordEditingTest, ADuplicateTheDiskHasNoRoomForLeavesTheTableAsItWas) {
  start();
  TableWindow *t = frame->OpenTable(numberedTable(3));
  ASSERT_TRUE(t);
  const QByteArray dbf = readFile(t->tablePath());
  moveTo(t, 1, 0);
  {
    // The file may not grow: the record's first byte fits where the end
    // mark stood, the rest does not.
    vh::test::WriteLimit full(rlim_t(dbf.size()));
    ASSERT_TRUE(full.active());
    ASSERT_TRUE(trigger("MnuEdit_DuplicateCurrentRow"));
  }
  EXPECT_EQ(t->source()->rowCount(), 3);
  EXPECT_EQ(readFile(t->tablePath()), dbf);
  ASSERT_FALSE(prompts().messages.isEmpty());
  prompts().messages.clear();

  moveTo(t, 1, 0);
  QTest::keyClick(t->grdDataGrid->view(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  ASSERT_EQ(t->source()->rowCount(), 4);
  auto table = onDisk(t);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->recordCount(), 4u);
  EXPECT_EQ(table->value(3, 0), QStringLiteral("r1"));
  EXPECT_EQ(table->value(3, 1), table->value(1, 1));
}

// Another program that cuts a loaded table short does not end this one:
// the window goes on showing the records it read.
TEST_F(RecordEditingTest, ATableCutShortByAnotherProgramStillShowsItsRecords) {
  start();
  TableWindow *t = frame->OpenTable(numberedTable(3000));
  ASSERT_TRUE(t);
  ASSERT_TRUE(QFile::resize(t->tablePath(), 100));
  QTest::keyClick(t->grdDataGrid->view(), Qt::Key_End, Qt::ControlModifier);
  QAbstractItemModel *m = t->grdDataGrid->view()->model();
  EXPECT_EQ(m->data(m->index(2999, 0)).toString().trimmed(), QStringLiteral("r2999"));
  EXPECT_EQ(t->grdDataGrid->view()->currentIndex().row(), 2999);
}

// Past the user's file-size limit the program is not ended by the system:
// the record is refused with the message that says so.
TEST_F(RecordEditingTest, AFileSizeLimitRefusesTheRecordWithoutEndingTheProgram) {
  std::signal(SIGXFSZ, SIG_DFL);
  auto restore = qScopeGuard([] { std::signal(SIGXFSZ, SIG_DFL); });
  failWritesPastFileSizeLimit();  // as every program's start does
  start();
  TableWindow *t = frame->OpenTable(numberedTable(3));
  ASSERT_TRUE(t);
  const QByteArray dbf = readFile(t->tablePath());
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = rlim_t(dbf.size());
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  moveTo(t, 1, 0);
  QTest::keyClick(t->grdDataGrid->view(), Qt::Key_Q, Qt::AltModifier);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(t->source()->rowCount(), 3);
  EXPECT_EQ(readFile(t->tablePath()), dbf);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("The record could not be written to:")))
      << prompts().messages.back().text.toStdString();
  // No row of the grid was in edit: nothing typed waits to be written.
  EXPECT_FALSE(prompts().messages.back().text.contains(QStringLiteral("stays in edit")));
}

TEST_F(RecordEditingTest, DuplicateEmptyAndDeleteWorkOnTheTable) {
  TableWindow *t = openCopy();
  const int before = t->source()->rowCount();
  moveTo(t, 1, 0);
  ASSERT_TRUE(trigger("MnuEdit_DuplicateCurrentRow"));
  ASSERT_EQ(t->source()->rowCount(), before + 1);
  EXPECT_EQ(t->source()->text(before, 0), t->source()->text(1, 0));
  EXPECT_EQ(t->source()->text(before, 3), t->source()->text(1, 3));  // the date too

  // Emptying keeps the date, gives text fields a blank and numbers 0.
  moveTo(t, 1, 0);
  const QString seen = t->source()->text(1, 3);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("MnuEdit_EmptyRow"));
  EXPECT_EQ(t->source()->text(1, 0), QString());
  EXPECT_EQ(t->source()->text(1, 2), QStringLiteral("0.0"));
  EXPECT_EQ(t->source()->text(1, 3), seen);

  // Two selected records go; the question names their number.
  t->grdDataGrid->SelBookmarksAdd(t->source()->bookmark(0));
  t->grdDataGrid->SelBookmarksAdd(t->source()->bookmark(1));
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("MnuEdit_DelSelRecords"));
  EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Delete 2 selected records ?"));
  EXPECT_EQ(t->source()->rowCount(), before - 1);
  auto table = onDisk(t);
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->isDeleted(0));
  EXPECT_TRUE(table->isDeleted(1));
  EXPECT_FALSE(table->isDeleted(2));
}

// A table shown read only while another program holds it: when that
// program cuts the file (a copy over it, its own sort), the window goes on
// showing the table as it was read instead of ending the program.
TEST_F(RecordEditingTest, AReadOnlyTableOutlivesAShorterFileWrittenOverIt) {
  const QString p = copyOfSample(QStringLiteral("Held"));
  start();
  openTablesAsOnAReadOnlyMedium();
  TableWindow *t = frame->OpenTable(p);
  TableWindow::setTableOpener(nullptr);
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->ReadOnly);
  QAbstractItemModel *m = t->grdDataGrid->view()->model();
  const int rows = m->rowCount(), columns = m->columnCount();
  ASSERT_GT(rows, 1);
  const QString last = m->data(m->index(rows - 1, 0)).toString();
  ASSERT_EQ(::truncate(QFile::encodeName(p).constData(), 0), 0);
  ASSERT_EQ(::truncate(QFile::encodeName(path("Sample/Held.dbt")).constData(), 0), 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) m->data(m->index(r, c));
  moveTo(t, rows - 1, 0);
  EXPECT_EQ(m->data(m->index(rows - 1, 0)).toString(), last);
}

// On a table the system lets be read only, every editing command says why
// it does nothing, before any editor opens, and the files stay as they were.
TEST_F(RecordEditingTest, EditingCommandsOnAReadOnlyTableSaySoAndChangeNothing) {
  const QString p = copyOfSample(QStringLiteral("Locked"));
  const QByteArray dbf = readFile(p), dbt = readFile(path("Sample/Locked.dbt"));
  start();
  openTablesAsOnAReadOnlyMedium();
  TableWindow *t = frame->OpenTable(p);
  TableWindow::setTableOpener(nullptr);
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->ReadOnly);
  frmEdOptions::setRunner([](frmEdOptions &) { ADD_FAILURE() << "the cell options opened"; });
  auto restore = qScopeGuard([] { frmEdOptions::setRunner(nullptr); });
  recordHandOver().RowBuffer = {QStringLiteral("x")};
  moveTo(t, 1, 0);
  t->SelectCurrentRow();
  const int rows = t->source()->rowCount();
  for (const char *command : {"MnuEdit_EmptyRow", "MnuEdit_PasteRow", "MnuEdit_DuplicateCurrentRow",
                              "mnuCopy_DuplicateRecord", "MnuEdit_DelSelRecords", "mnuEdit_AsCard",
                              "mnuEdit_Options"}) {
    prompts().clear();
    ASSERT_TRUE(trigger(QString::fromLatin1(command))) << command;
    ASSERT_EQ(messageTexts().size(), 1) << command;
    EXPECT_TRUE(messageTexts()[0].startsWith(
        QStringLiteral("This database is opened read-only: its records cannot be changed.")))
        << command << " " << messageTexts()[0].toStdString();
    EXPECT_EQ(t->source()->rowCount(), rows) << command;
  }
  frame->mdiArea->closeAllSubWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(readFile(p), dbf);
  EXPECT_EQ(readFile(path("Sample/Locked.dbt")), dbt);
}

// A memo the memo file has no room for names that file, not the table,
// as the one that could not be written.
TEST_F(RecordEditingTest, AMemoThatCannotBeWrittenNamesTheMemoFile) {
  TableWindow *t = openCopy(QStringLiteral("Full"));
  ASSERT_TRUE(t);
  int memo = -1;
  for (int k = 0; k < t->FieldCount; ++k)
    if (t->source()->table().fields()[k].type == 'M') memo = k;
  ASSERT_GE(memo, 0);
  const QString memoPath = t->source()->table().memoPath();
  const QByteArray dbf = readFile(t->tablePath()), dbt = readFile(memoPath);
  moveTo(t, 0, memo);
  edit(t, 0, memo, QStringLiteral("a memo the full disk cannot take"));
  prompts().clear();
  {
    vh::test::WriteLimit limit{rlim_t(dbt.size())};
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(t->CommitEdits());
  }
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("\"") + memoPath + QStringLiteral(": ")))
      << messageTexts()[0].toStdString();
  EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("The row stays in edit.")));
  EXPECT_EQ(readFile(t->tablePath()), dbf);
  EXPECT_EQ(readFile(memoPath), dbt);
  // With room again, the row in edit is written.
  EXPECT_TRUE(t->CommitEdits());
  EXPECT_EQ(onDisk(t)->value(0, memo), QStringLiteral("a memo the full disk cannot take"));
}

// A table another program deleted or put another file in the place of is
// not written into as if it were still there: the row stays in edit, and
// nothing passes for stored.
TEST_F(RecordEditingTest, ATableDeletedOrReplacedSinceItOpenedTakesNoWrite) {
  start();
  for (const bool replaced : {false, true}) {
    const QString p = numberedTable(3);
    TableWindow *t = frame->OpenTable(p);
    ASSERT_TRUE(t);
    const QByteArray other = "another program's file";
    if (replaced) {
      writeFile("Sample/New.dbf", other);
      ASSERT_TRUE(::rename(QFile::encodeName(path("Sample/New.dbf")).constData(), QFile::encodeName(p).constData()) == 0);
    } else {
      ASSERT_TRUE(QFile::remove(p));
    }
    moveTo(t, 1, 0);
    edit(t, 1, 0, QStringLiteral("lost?"));
    prompts().clear();
    EXPECT_FALSE(t->CommitEdits()) << replaced;
    ASSERT_EQ(messageTexts().size(), 1) << replaced;
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("was deleted or replaced by another file since it was opened")))
        << messageTexts()[0].toStdString();
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("The row stays in edit.")));
    // Nor do the commands that add or delete records pass for done.
    t->grdDataGrid->CancelRow();
    prompts().clear();
    ASSERT_TRUE(trigger("MnuEdit_DuplicateCurrentRow"));
    EXPECT_EQ(t->source()->rowCount(), 3) << replaced;
    ASSERT_EQ(messageTexts().size(), 1) << replaced;
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("was deleted or replaced"))) << replaced;
    EXPECT_EQ(QFileInfo::exists(p), replaced);
    if (replaced) EXPECT_EQ(readFile(p), other);
    frame->mdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(p);
  }
}

// A record whose memo the damaged memo file cannot give is copied with
// that memo empty, and the copy says so rather than passing for whole.
TEST_F(RecordEditingTest, CopiesOfARecordWithAnUnreadableMemoSaySo) {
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
  const QString said = QStringLiteral("1 memo text(s) of this record could not be read");
  moveTo(t, 1, 0);
  prompts().clear();
  ASSERT_TRUE(trigger("MnuEdit_DuplicateCurrentRow"));
  ASSERT_EQ(t->source()->rowCount(), 3);
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith(said)) << messageTexts()[0].toStdString();
  EXPECT_TRUE(messageTexts()[0].contains(path("Sample/Cut.dbt")));
  prompts().clear();
  moveTo(t, 1, 0);
  frmRowBuffer::setRunner([](frmRowBuffer &w) { w.cmdCancel->click(); });
  ASSERT_TRUE(trigger("MnuEdit_CopyRow"));
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith(said));
  // A record whose memos read whole is copied without a word.
  prompts().clear();
  moveTo(t, 0, 0);
  ASSERT_TRUE(trigger("MnuEdit_DuplicateCurrentRow"));
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(RecordEditingTest, SelectAllSelectsEveryRecord) {
  start();
  TableWindow *t = frame->OpenTable(numberedTable(30));
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_SelectAllRecords"));
  EXPECT_EQ(t->grdDataGrid->SelBookmarks().size(), 30);
}

TEST_F(RecordEditingTest, TheTwentyRowMovesMoveTwentyRows) {
  start();
  TableWindow *t = frame->OpenTable(numberedTable(50));
  ASSERT_TRUE(t);
  moveTo(t, 5, 0);
  ASSERT_TRUE(trigger("mnuNavigate_End"));
  EXPECT_EQ(t->source()->rowOfBookmark(t->grdDataGrid->Bookmark()), 25);
  ASSERT_TRUE(trigger("mnuNavigate_Beginning"));
  ASSERT_TRUE(trigger("mnuNavigate_Beginning"));
  EXPECT_EQ(t->source()->rowOfBookmark(t->grdDataGrid->Bookmark()), 0);
  moveTo(t, 40, 0);
  ASSERT_TRUE(trigger("mnuNavigate_End"));
  EXPECT_EQ(t->source()->rowOfBookmark(t->grdDataGrid->Bookmark()), 49);
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, ATableOfTwoHundredThousandRecordsIsSelectedFilteredAndPurged) {
  QList<QStringList> records;
  records.reserve(200000);
  for (int i = 0; i < 200000; ++i) records.push_back({QString::number(i % 7), QStringLiteral("x")});
  const QString p = path("Sample/Large.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {"N", "X"}, {3, 1}, records));
  start();
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  ASSERT_TRUE(trigger("mnuEdit_SelectAllRecords"));
  EXPECT_EQ(t->grdDataGrid->SelBookmarks().size(), 200000);
  t->grdDataGrid->Rebind();
  ASSERT_TRUE(trigger("mnuCopy_Filter"));
  t->FrameFilter->lblField[0]->setText(QStringLiteral("N"));
  t->FrameFilter->txtFieldContents[0]->setText(QStringLiteral("3"));
  t->FrameFilter->cmdAcceptFilter->click();
  EXPECT_EQ(t->grdDataGrid->SelBookmarks().size(), 28571);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("MnuEdit_DelSelRecords"));
  EXPECT_EQ(t->source()->rowCount(), 200000 - 28571);
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, ADoubleClickOnACellOpensTheCardOrTheFullViewAsLine48Says) {
  const struct {
    const char *action;
    int cards, views;
  } cases[] = {{"0", 0, 0}, {"1", 1, 0}, {"2", 0, 1}};
  startWith({{line::SideBarShown, "1"}}, {sample()});
  frame->show();
  TableWindow *t = active();
  ASSERT_TRUE(t);
  for (const auto &c : cases) {
    frame->settings.set(line::DoubleClickAction, QString::fromLatin1(c.action));
    int cards = 0, views = 0;
    frmCardEdit::setRunner([&](frmCardEdit &w) {
      ++cards;
      w.reject();
    });
    frmFullScreen::setRunner([&](frmFullScreen &w) {
      ++views;
      w.cmdExit->click();
    });
    QTableView *view = t->grdDataGrid->view();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 1)).center());
    frmCardEdit::setRunner(nullptr);
    frmFullScreen::setRunner(nullptr);
    EXPECT_EQ(cards, c.cards) << c.action;
    EXPECT_EQ(views, c.views) << c.action;
    EXPECT_TRUE(messageTexts().filter(QStringLiteral("not available")).isEmpty()) << c.action;
    t->grdDataGrid->CancelRow();
  }
}

}  // namespace
}  // namespace vh::vault::test
