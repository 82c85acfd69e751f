// Sorting and purging closed tables: the order, the rewrite that keeps
// version, header and memos, the refusals, and the window reached from the
// program's own menu command.

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/prompt_recorder.h"
#include "database_editor/sort_delete.h"
#include "database_editor/sort_delete_window.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

QByteArray fileBytes(const QString &p) {
  QFile f(p);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<dbase::Table> reopen(const QString &p) {
  return dbase::Table::fromBytes(fileBytes(p), fileBytes(QString(p).replace(QLatin1String(".dbf"), QLatin1String(".dbt"))));
}

QStringList column(const dbase::Table &t, int field) {
  QStringList l;
  for (quint32 r = 0; r < t.recordCount(); ++r) l << t.value(r, field);
  return l;
}

class SortDeleteTest : public VaultTest {
 protected:
  void TearDown() override {
    frmSortDel::setRunner(nullptr);
    VaultTest::TearDown();
  }
  QString namesTable(const QString &name, const QStringList &names) {
    const QString p = path("Sample/" + name);
    QList<QStringList> records;
    for (const QString &n : names) records.push_back({n, QString::number(records.size())});
    EXPECT_TRUE(dbase::writeCharacterTable(p, {QStringLiteral("NAME"), QStringLiteral("NO")}, {12, 5}, records));
    return p;
  }
};

TEST(SortOrder, IsCaseBlindAndKeepsEqualKeysInRecordOrder) {
  const QByteArray bytes = dbase::characterTableBytes(
      {QStringLiteral("NAME"), QStringLiteral("NO")}, {10, 3},
      {{"delta", "0"}, {"Alpha", "1"}, {"alpha", "2"}, {"charlie", "3"}, {"ALPHA", "4"}, {"Bravo", "5"}},
      QDate(2026, 1, 1));
  auto t = dbase::Table::fromBytes(bytes, {});
  ASSERT_TRUE(t);
  EXPECT_EQ(sortedRecordOrder(*t, {0}), (std::vector<quint32>{1, 2, 4, 5, 3, 0}));
  EXPECT_EQ(sortedRecordOrder(*t, {}), (std::vector<quint32>{0, 1, 2, 3, 4, 5}));
}

TEST(SortOrder, OnlyTheFirstEightTickedFieldsFormTheKey) {
  QStringList names;
  QList<int> widths;
  for (int i = 0; i < 10; ++i) {
    names << QStringLiteral("F%1").arg(i);
    widths << 2;
  }
  QStringList a(10, QStringLiteral("a")), b(10, QStringLiteral("a"));
  a[9] = QStringLiteral("z");
  b[9] = QStringLiteral("b");  // differs only in the ninth ticked field
  auto t = dbase::Table::fromBytes(dbase::characterTableBytes(names, widths, {a, b}, QDate(2026, 1, 1)), {});
  ASSERT_TRUE(t);
  EXPECT_EQ(sortedRecordOrder(*t, {0, 1, 2, 3, 4, 5, 6, 7, 9}), (std::vector<quint32>{0, 1}));
}

TEST(SortKey, TakesCodePage850LettersAndBlanksOtherBytes) {
  EXPECT_EQ(normaliseSortKey(QByteArray("\x81x", 2)), QStringLiteral("üx"));
  EXPECT_EQ(normaliseSortKey(QByteArray("a\x89\x09z", 4)), QStringLiteral("a  z"));
}

TEST(PurgeList, LinesAndEmptyRecords) {
  auto t = dbase::Table::fromBytes(
      dbase::characterTableBytes({QStringLiteral("A"), QStringLiteral("B")}, {5, 5},
                                 {{"Smith", "x"}, {"", ""}, {"0", ""}, {"0.00", ""}}, QDate(2026, 1, 1)),
      {});
  ASSERT_TRUE(t);
  EXPECT_EQ(purgeListLine(*t, 0), QStringLiteral("Smith; x; "));
  EXPECT_TRUE(isEmptyRecordLine(purgeListLine(*t, 1)));
  EXPECT_TRUE(isEmptyRecordLine(purgeListLine(*t, 2)));
  EXPECT_FALSE(isEmptyRecordLine(purgeListLine(*t, 3)));
}

TEST_F(SortDeleteTest, SortingKeepsVersionMemosAndEveryRecord) {
  const QString p = sample();
  auto before = reopen(p);
  ASSERT_TRUE(before);
  const unsigned char version = static_cast<unsigned char>(fileBytes(p)[0]);
  QHash<QString, QString> memoOf;
  for (quint32 r = 0; r < before->recordCount(); ++r) memoOf.insert(before->value(r, 0), before->value(r, 5));
  const SortOutcome out = sortTables({p}, {0});
  EXPECT_EQ(out.sorted, QStringList{p});
  auto after = reopen(p);
  ASSERT_TRUE(after);
  EXPECT_EQ(static_cast<unsigned char>(fileBytes(p)[0]), version);
  ASSERT_EQ(after->recordCount(), before->recordCount());
  QStringList names = column(*after, 0);
  QStringList expected = names;
  std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  EXPECT_EQ(names, expected);
  for (quint32 r = 0; r < after->recordCount(); ++r)
    EXPECT_EQ(after->value(r, 5), memoOf.value(after->value(r, 0))) << r;
}

TEST_F(SortDeleteTest, AHeaderLongerThanItsFieldsNeedShiftsNoRecord) {
  // Thirty bytes of a longer header after the terminator.
  QByteArray bytes = dbase::characterTableBytes({QStringLiteral("NAME")}, {4}, {{"bbb"}, {"aaa"}}, QDate(2026, 1, 1));
  const int header = 32 * 1 + 34;
  bytes.insert(header, QByteArray(30, '\0'));
  bytes[8] = char(header + 30);
  const QString p = path("Sample/Long.dbf");
  ASSERT_TRUE(writeWholeFile(p, bytes));
  ASSERT_TRUE(reopen(p));
  EXPECT_EQ(sortTables({p}, {0}).sorted.size(), 1);
  auto after = reopen(p);
  ASSERT_TRUE(after);
  EXPECT_EQ(column(*after, 0), (QStringList{"aaa", "bbb"}));
}

TEST_F(SortDeleteTest, AFailedWriteLeavesTheTableAsItWas) {
  const QString p = namesTable("Big.dbf", QStringList(400, QStringLiteral("zzz")) << QStringLiteral("aaa"));
  const QByteArray before = fileBytes(p);
  SortOutcome out;
  {
    vh::test::WriteLimit limit(512);
    ASSERT_TRUE(limit.active());
    out = sortTables({p}, {0});
  }
  EXPECT_TRUE(out.sorted.isEmpty());
  ASSERT_EQ(out.refused.size(), 1);
  EXPECT_EQ(fileBytes(p), before);
}

TEST_F(SortDeleteTest, TablesWithOtherFieldsOrHeldOpenAreRefusedAndNotCounted) {
  const QString a = namesTable("A.dbf", {"b", "a"});
  const QString b = path("Sample/B.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(b, {QStringLiteral("OTHER")}, {3}, {{"y"}, {"x"}}));
  const QString c = namesTable("C.dbf", {"d", "c"});
  auto held = dbase::Table::open(c, dbase::Table::Mode::Exclusive);
  ASSERT_TRUE(held);
  const QByteArray bBefore = fileBytes(b), cBefore = fileBytes(c);
  const SortOutcome out = sortTables({a, b, c}, {0});
  EXPECT_EQ(out.sorted, QStringList{a});
  EXPECT_EQ(out.refused.size(), 2);
  EXPECT_EQ(fileBytes(b), bBefore);
  EXPECT_EQ(fileBytes(c), cBefore);
}

TEST_F(SortDeleteTest, ALyingCountIsRefusedAndAnEmptyTableSortsToItsHeader) {
  QByteArray lying = dbase::characterTableBytes({QStringLiteral("NAME")}, {4}, {{"b"}, {"a"}}, QDate(2026, 1, 1));
  lying[4] = char(9);  // nine records said, two held
  const QString p = path("Sample/Lying.dbf");
  ASSERT_TRUE(writeWholeFile(p, lying));
  const SortOutcome out = sortTables({p}, {0});
  EXPECT_TRUE(out.sorted.isEmpty());
  ASSERT_EQ(out.refused.size(), 1);
  EXPECT_EQ(fileBytes(p), lying);

  const QString empty = path("Sample/Empty.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(empty, {QStringLiteral("NAME")}, {4}, {}));
  const QByteArray before = fileBytes(empty);
  EXPECT_EQ(sortTables({empty}, {0}).sorted.size(), 1);
  const QByteArray after = fileBytes(empty);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.mid(4), before.mid(4));  // all but the date
  EXPECT_EQ(after.back(), '\x1a');
}

TEST_F(SortDeleteTest, PurgeCountsBeyondSixteenBits) {
  QList<QStringList> records;
  for (int i = 0; i < 70000; ++i) records.push_back({QString::number(i)});
  const QString p = path("Sample/Many.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {QStringLiteral("N")}, {6}, records));
  ASSERT_TRUE(purgeTable(p, {5}));
  auto after = reopen(p);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->recordCount(), 69999u);
  EXPECT_EQ(after->value(5, 0), QStringLiteral("6"));
  EXPECT_EQ(after->value(69998, 0), QStringLiteral("69999"));
}

TEST_F(SortDeleteTest, TheMenuCommandIsRefusedWhileATableIsOpen) {
  start();
  ASSERT_TRUE(frame->OpenTable(sample()));
  int shown = 0;
  frmSortDel::setRunner([&](frmSortDel &) { ++shown; });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(messageTexts().back().startsWith(QStringLiteral("This option is not possible with open databases.")));
}

TEST_F(SortDeleteTest, TheWindowSortsAndPurgesAClosedTable) {
  const QString p = namesTable("Names.dbf", {"delta", "Alpha", "charlie", "bravo"});
  startWith({{line::StandardFileDialog, "1"}});
  answers = {p};
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoSort->click();
    ASSERT_TRUE(w.frmSortRecords->isVisibleTo(&w));
    ASSERT_EQ(w.lstSortFields->count(), 2);
    w.lstSortFields->item(0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    w.cmdSortRecsOk->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("1 database(s) sorted\r\n"));
  auto sorted = reopen(p);
  ASSERT_TRUE(sorted);
  EXPECT_EQ(column(*sorted, 0), (QStringList{"Alpha", "bravo", "charlie", "delta"}));

  // Purge: tick the second record and remove it.
  answers = {p};
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoDelete->click();
    ASSERT_TRUE(w.frmDeleteRecords->isVisibleTo(&w));
    ASSERT_EQ(w.lstDeletedRecords->count(), 4);
    w.lstDeletedRecords->item(1)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    w.cmdDelRecsOk->click();
    EXPECT_TRUE(w.frmChoice->isVisibleTo(&w));
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  auto purged = reopen(p);
  ASSERT_TRUE(purged);
  EXPECT_EQ(column(*purged, 0), (QStringList{"Alpha", "charlie", "delta"}));
}

TEST_F(SortDeleteTest, APurgeThatCannotBeWrittenSaysSoAndKeepsThePanelAndTheTable) {
  const QString p = namesTable("Big.dbf", QStringList(400, QStringLiteral("zzz")) << QStringLiteral("aaa"));
  const QByteArray before = fileBytes(p);
  startWith({{line::StandardFileDialog, "1"}});
  answers = {p};
  bool panelStays = false;
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoDelete->click();
    ASSERT_EQ(w.lstDeletedRecords->count(), 401);
    w.lstDeletedRecords->item(0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    {
      vh::test::WriteLimit limit(512);
      ASSERT_TRUE(limit.active());
      w.cmdDelRecsOk->click();
    }
    panelStays = w.frmDeleteRecords->isVisibleTo(&w);
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_TRUE(messageTexts().back().startsWith(
      QStringLiteral("Error with internal file !\r\n\r\nNo record deletion carried out.")))
      << messageTexts().back().toStdString();
  EXPECT_TRUE(panelStays);
  EXPECT_EQ(fileBytes(p), before);
}

TEST_F(SortDeleteTest, ATableChangedAfterItsListIsNotPurgedByTheOldRecordNumbers) {
  const QString p = namesTable("Names.dbf", {"delta", "Alpha", "charlie"});
  startWith({{line::StandardFileDialog, "1"}});
  answers = {p};
  QByteArray changed;
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoDelete->click();
    ASSERT_EQ(w.lstDeletedRecords->count(), 3);
    w.lstDeletedRecords->item(0)->setCheckState(Qt::Checked);
    {
      // Another program adds a record meanwhile.
      auto t = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
      ASSERT_TRUE(t);
      ASSERT_TRUE(t->appendRecord({QStringLiteral("echo"), QStringLiteral("3")}));
    }
    changed = fileBytes(p);
    prompts().queueAnswer(mb::Yes);
    w.cmdDelRecsOk->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("changed after its records were listed")))
      << messageTexts().back().toStdString();
  EXPECT_EQ(fileBytes(p), changed);
}

TEST_F(SortDeleteTest, ASortStoppedWithinATableLeavesItAsItWasAndCountsItsRecords) {
  QList<QStringList> records;
  for (int i = 0; i < 100; ++i) records.push_back({QString::number(99 - i)});
  const QString p = path("Sample/Hundred.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(p, {QStringLiteral("N")}, {3}, records));
  const QByteArray before = fileBytes(p);
  QList<quint32> counts;
  const SortOutcome out = sortTables({p}, {0}, [&](const QString &, quint32 done) {
    counts << done;
    return done < 40;
  });
  EXPECT_EQ(counts, (QList<quint32>{0, 20, 40}));
  EXPECT_TRUE(out.sorted.isEmpty());
  EXPECT_EQ(fileBytes(p), before);
}

TEST_F(SortDeleteTest, TheOwnFileWindowChoosesTablesInTheCurrentFolder) {
  const QString p = namesTable("Names.dbf", {"b", "a"});
  startWith({{line::StandardFileDialog, "0"}});
  const QString before = QDir::currentPath();
  QDir::setCurrent(QFileInfo(p).absolutePath());
  QString startFolder;
  setOwnFileDialogRunner([&] {
    startFolder = Host::current().value(QStringLiteral("FileDialogStartFolder")).toString();
    Host::current().DialogResult = 0;
  });
  frmSortDel::setRunner([](frmSortDel &w) { w.cmdDoSort->click(); });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  QDir::setCurrent(before);
  EXPECT_EQ(startFolder, QFileInfo(p).absolutePath());
}

TEST_F(SortDeleteTest, ASortFieldListThatCannotBeSavedIsNamed) {
  const QString p = namesTable("Names.dbf", {"b", "a"});
  startWith({{line::StandardFileDialog, "1"}, {line::ShowFileErrors, "0"}});
  writeFile("blocked", "x");
  answers = {p, path("blocked/fields.lst")};
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoSort->click();
    w.lstSortFields->item(0)->setCheckState(Qt::Checked);
    prompts().clear();
    w.cmdSaveParameters->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
}

TEST_F(SortDeleteTest, RecordsBeyondAnUnderstatedCountAreNeverLostBySortOrPurge) {
  // The header counts one record; three are in the file.
  QByteArray under = dbase::characterTableBytes({QStringLiteral("NAME")}, {4}, {{"Bo"}, {"Al"}, {"Cy"}}, QDate(2026, 1, 1));
  under[4] = char(1);
  const QString p = path("Sample/Under.dbf");
  ASSERT_TRUE(writeWholeFile(p, under));
  const SortOutcome out = sortTables({p}, {0});
  EXPECT_TRUE(out.sorted.isEmpty());
  ASSERT_EQ(out.refused.size(), 1);
  EXPECT_TRUE(out.refused[0].contains(QStringLiteral("more records than its header counts")));
  dbase::Problem problem;
  EXPECT_FALSE(purgeTable(p, {}, &problem));
  EXPECT_EQ(problem.error, dbase::Error::UncountedRecords);
  EXPECT_EQ(fileBytes(p), under);

  // Through the window: the purge panel names the table and does not open.
  startWith({{line::StandardFileDialog, "1"}});
  answers = {p};
  bool listed = true;
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoDelete->click();
    listed = w.frmDeleteRecords->isVisibleTo(&w);
    EXPECT_TRUE(w.frmChoice->isVisibleTo(&w));
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_FALSE(listed);
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().back().contains(p));
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("more records than its header counts")));
  EXPECT_EQ(fileBytes(p), under);

  // Zero bytes and end marks after the counted records lose nothing.
  QByteArray padded = dbase::characterTableBytes({QStringLiteral("NAME")}, {4}, {{"b"}, {"a"}}, QDate(2026, 1, 1));
  padded.append(QByteArray(10, '\0'));
  const QString q = path("Sample/Padded.dbf");
  ASSERT_TRUE(writeWholeFile(q, padded));
  EXPECT_EQ(sortTables({q}, {0}).sorted.size(), 1);
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, TheSortWindowsHelpShowsTheTextBesideTheProgram) {
  QFile::copy(QStringLiteral(VH_SOURCE_DIR "/help/SortDel.hlp"), path("SortDel.hlp"));
  start();
  frmSortDel::setRunner([](frmSortDel &w) {
    w.cmdDoHelp->click();
    EXPECT_FALSE(w.Text1->isHidden());
    EXPECT_TRUE(w.Text1->toPlainText().startsWith(QStringLiteral("SORT AND DELETE RECORDS")));
    EXPECT_TRUE(w.cmdDoExit->isHidden());
    w.cmdClose->click();
    EXPECT_TRUE(w.Text1->isHidden());
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::vault::test

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, EscStopsASortBeforeTheNextTable) {
  const QString a = path("Sample/A.dbf"), b = path("Sample/B.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(a, {QStringLiteral("N")}, {3}, {{"b"}, {"a"}}));
  ASSERT_TRUE(dbase::writeCharacterTable(b, {QStringLiteral("N")}, {3}, {{"d"}, {"c"}}));
  const QByteArray before = fileBytes(a);
  startWith({{line::StandardFileDialog, "1"}});
  answers = {QFileInfo(a).absolutePath() + QChar(0) + QStringLiteral("A.dbf") + QChar(0) + QStringLiteral("B.dbf")};
  bool stayedOpen = false;
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.show();
    w.cmdDoSort->click();
    ASSERT_EQ(w.lstDbsToSort->count(), 2);
    w.lstSortFields->item(0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    w.cmdSortRecsOk->click();
    stayedOpen = w.isVisible();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(messageTexts().back(), QStringLiteral("0 database(s) sorted\r\n"));
  EXPECT_EQ(fileBytes(a), before);
}

TEST_F(VaultTest, ClicksInsideASortRunAreNotTakenAsCommands) {
  const QString a = path("Sample/A.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(a, {QStringLiteral("N")}, {3}, {{"b"}, {"a"}}));
  startWith({{line::StandardFileDialog, "1"}});
  answers = {QFileInfo(a).absolutePath() + QChar(0) + QStringLiteral("A.dbf")};
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.show();
    w.cmdDoSort->click();
    ASSERT_EQ(w.lstDbsToSort->count(), 1);
    w.lstSortFields->item(0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Yes);
    // "Sort" clicked again while the run goes.
    const QPointF at(4, 4);
    QCoreApplication::postEvent(w.cmdSortRecsOk, new QMouseEvent(QEvent::MouseButtonPress, at, w.cmdSortRecsOk->mapToGlobal(at),
                                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w.cmdSortRecsOk, new QMouseEvent(QEvent::MouseButtonRelease, at, w.cmdSortRecsOk->mapToGlobal(at),
                                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    w.cmdSortRecsOk->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  // One question and one report: no second run inside the first.
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
  EXPECT_EQ(texts.back(), QStringLiteral("1 database(s) sorted\r\n"));
}

// Notes what the sort window's count shows whenever a message comes up.
class CountAtEachMessage : public PromptInterceptor {
 public:
  explicit CountAtEachMessage(QLabel *label) : label_(label) { setPromptInterceptor(this); }
  ~CountAtEachMessage() override { setPromptInterceptor(&vh::test::PromptRecorder::current()); }
  int message(const MessageRequest &request) override {
    shown << label_->text();
    return vh::test::PromptRecorder::current().message(request);
  }
  std::optional<QString> input(const InputRequest &request) override {
    return vh::test::PromptRecorder::current().input(request);
  }
  QStringList shown;

 private:
  QLabel *label_;
};

TEST_F(SortDeleteTest, TheSortShowsTheRecordsOfTheTableItWroteLast) {
  const QString p = namesTable("Names.dbf", {"d", "c", "b", "a", "e"});
  startWith({{line::StandardFileDialog, "1"}});
  answers = {p};
  QStringList shown;
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoSort->click();
    w.lstSortFields->item(0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    CountAtEachMessage counts(w.lblSortRecords);
    w.cmdSortRecsOk->click();
    shown = counts.shown;
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  // The question, then the closing box over the whole count.
  EXPECT_EQ(shown, (QStringList{QString(), QStringLiteral("5")}));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("1 database(s) sorted\r\n"));
}

TEST_F(SortDeleteTest, ATableShortOfItsCountIsNamedAsDamagedWithBothCountsAndLeftAsItWas) {
  QByteArray lying = dbase::characterTableBytes({QStringLiteral("NAME")}, {4}, {{"b"}, {"a"}}, QDate(2026, 1, 1));
  lying[4] = char(9);  // nine records said, two held
  const QString p = path("Sample/Lying.dbf");
  ASSERT_TRUE(writeWholeFile(p, lying));
  startWith({{line::StandardFileDialog, "1"}});
  const struct {
    bool sorting;
    QString outcome;
  } cases[] = {{true, QStringLiteral("The sorting operation will be aborted now.")},
               {false, QStringLiteral("No record deletion carried out.")}};
  for (const auto &c : cases) {
    prompts().clear();
    answers = {p};
    bool backOnChoice = false;
    frmSortDel::setRunner([&](frmSortDel &w) {
      (c.sorting ? w.cmdDoSort : w.cmdDoDelete)->click();
      backOnChoice = w.frmChoice->isVisibleTo(&w);
    });
    ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
    EXPECT_TRUE(backOnChoice);
    ASSERT_EQ(prompts().messages.size(), 1);
    const MessageRequest &m = prompts().messages[0];
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("This database is corrupt:   ") + p +
                                  QStringLiteral("\r\n\r\nNumber of records as reported by header:  9\r\n"
                                                 "Number of records as read from file:  2\r\n\r\n") +
                                  c.outcome))
        << m.text.toStdString();
    EXPECT_EQ(m.icon, mb::Critical);
    EXPECT_EQ(fileBytes(p), lying);
  }
}

TEST_F(SortDeleteTest, AStructureThatCannotBeReadIsNamedOnce) {
  QByteArray bad = dbase::characterTableBytes({QStringLiteral("NAME")}, {4}, {{"b"}}, QDate(2026, 1, 1));
  bad[8] = char(40);  // a header too short to hold its field's descriptor
  bad[9] = 0;
  const QString p = path("Sample/Bad.dbf");
  ASSERT_TRUE(writeWholeFile(p, bad));
  startWith({{line::StandardFileDialog, "1"}});
  answers = {p};
  frmSortDel::setRunner([&](frmSortDel &w) { w.cmdDoDelete->click(); });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Error reading structure of : ") + p});
}

TEST_F(SortDeleteTest, ThePurgeQuestionGivesTheInitiallyTaggedCountWithItsBlank) {
  const QString p = namesTable("Names.dbf", {"a", "b"});
  startWith({{line::StandardFileDialog, "1"}});
  answers = {p};
  frmSortDel::setRunner([&](frmSortDel &w) {
    w.cmdDoDelete->click();
    prompts().queueAnswer(mb::No);
    w.cmdDelRecsOk->click();
  });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Delete  >  0  <  records from this database ?\r\n\r\n") + p +
                                       QStringLiteral("\r\n\r\nInitially marked for deletion :   0\r\n"));
}

}  // namespace
}  // namespace vh::vault::test
