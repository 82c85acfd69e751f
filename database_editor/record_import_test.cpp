// The imports of the table window: delimited lines and index cards cut
// into records, and records added from text and from another table
// through the program's menu commands, fields by position.

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/test_write_limit.h"
#include "database_editor/record_import.h"
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

TEST(SplitImportLine, CutsAtCommasOutsideTheQuoteCharacter) {
  const struct {
    const char *line;
    char quote;
    QList<bool> numeric;
    QStringList values;
  } cases[] = {
      {"|Smith, John|,42", '|', {false, true}, {"Smith, John", "42"}},
      {"a\tb\tc", '\t', {false, false}, {"abc"}},
      {"a,b,c", ',', {false, false, false}, {"abc"}},
      {"a,b,c,d", '|', {false, false}, {"a", "b"}},
      {"a,b,", '|', {false, false, false}, {"a", "b"}},
      {"", '|', {false}, {}},
      {"x,12abc,,-3.5e", '|', {false, true, true, true}, {"x", "12", "0", "-3.5"}},
      // A last value enclosed in the quote character, as the program's own
      // delimited text writes it, is kept.
      {"7,|Rome|", '|', {true, false}, {"7", "Rome"}},
      {"|only|", '|', {false}, {"only"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(splitImportLine(QString::fromLatin1(c.line), QLatin1Char(c.quote), c.numeric), c.values) << c.line;
}

TEST(IndexCards, EndAtASeparatorOrAfterTwentyFourLines) {
  EXPECT_EQ(indexCards({"a", "b", "c", "=====", "d", "e", "f", "====="}),
            (QList<QStringList>{{"a", "b", "c"}, {"d", "e", "f"}}));
  QStringList thirty;
  for (int i = 1; i <= 30; ++i) thirty << QString::number(i);
  const QList<QStringList> cards = indexCards(thirty);
  ASSERT_EQ(cards.size(), 2);
  EXPECT_EQ(cards[0].size(), 24);
  EXPECT_EQ(cards[1], (QStringList{"25", "26", "27", "28", "29", "30"}));
  EXPECT_EQ(indexCards({}), QList<QStringList>{});
  EXPECT_EQ(indexCards({"x", "", "=", "y"}), (QList<QStringList>{{"x", ""}, {"y"}}));
}

TEST(IndexCards, TheSeparatorAfterAFullCardClosesItAndAddsNoEmptyCard) {
  QStringList full;
  for (int i = 1; i <= 24; ++i) full << QString::number(i);
  const QStringList lines = full + QStringList{"=====", "a", "b", "=====", "====="};
  const QList<QStringList> cards = indexCards(lines);
  ASSERT_EQ(cards.size(), 3);
  EXPECT_EQ(cards[0], full);
  EXPECT_EQ(cards[1], (QStringList{"a", "b"}));
  // A separator after one that closed a card is an empty card, as before.
  EXPECT_EQ(cards[2], QStringList{});
}

class RecordImportTest : public VaultTest {
 protected:
  // NAME C(12), AGE N(4), BORN D.
  QString people(const QString &name) {
    const QString p = path("Sample/" + name);
    EXPECT_TRUE(dbase::Table::create(p, {{"NAME", 'C', 12, 0}, {"AGE", 'N', 4, 0}, {"BORN", 'D', 8, 0}}));
    return p;
  }
  QStringList row(TableWindow *t, int r) {
    QStringList l;
    for (int k = 0; k < t->source()->fieldCount(); ++k) l << t->source()->text(r, k);
    return l;
  }
};

TEST_F(RecordImportTest, DelimitedTextAddsRecordsAtTheEndFromTheMenu) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->source()->appendRecord({"First", "1", ""}, nullptr));
  t->showRecordsAgain(-1);
  writeFile("in.txt", "|Smith, John|,42,1999-02-03\r\n|Doe|,x7,not a date\r\n\r\n");
  answers = {path("in.txt")};
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  ASSERT_EQ(t->source()->rowCount(), 4);
  EXPECT_EQ(row(t, 0), (QStringList{"First", "1", ""}));
  EXPECT_EQ(row(t, 1), (QStringList{"Smith, John", "42", "1999-02-03"}));
  // The date the field does not take is left out and named.
  EXPECT_EQ(row(t, 2), (QStringList{"Doe", "0", ""}));
  EXPECT_EQ(row(t, 3), (QStringList{"", "", ""}));
  EXPECT_TRUE(messageTexts().last().contains(QStringLiteral("not a date")));
  // Written to the table, not only shown.
  const QByteArray onDisk = readFile("Sample/People.dbf");
  ASSERT_GT(onDisk.size(), 8);
  EXPECT_EQ(quint8(onDisk[4]), 4);
}

TEST_F(RecordImportTest, ACancelledDelimiterWindowOrAMissingFileAddsNothing) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  writeFile("in.txt", "a\r\n");
  answers = {path("in.txt")};
  frmDelimDb::setRunner([](frmDelimDb &w) { w.cmdCancel->click(); });
  ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  EXPECT_EQ(t->source()->rowCount(), 0);
  prompts().clear();
  answers = {path("nothing/here.ixc")};
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  EXPECT_EQ(t->source()->rowCount(), 0);
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("Cannot open the following file :\r\n\r\n")));
}

TEST_F(RecordImportTest, ATextMarkedAsUnicodeIsDecodedAndOneWithZeroBytesTakesNothing) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
  });
  const QString text = QStringLiteral("|M\u00fcller|,7\r\n|K\u00f6ln|,8\r\n");
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"utf16le.txt", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)},
      {"utf16be.txt", QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(text))},
      {"utf8bom.txt", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
  };
  int rows = 0;
  for (const auto &c : cases) {
    writeFile(c.name, c.bytes);
    answers = {path(c.name)};
    ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
    ASSERT_EQ(t->source()->rowCount(), rows + 2) << c.name;
    EXPECT_EQ(row(t, rows), (QStringList{QStringLiteral("M\u00fcller"), "7", ""})) << c.name;
    EXPECT_EQ(row(t, rows + 1), (QStringList{QStringLiteral("K\u00f6ln"), "8", ""})) << c.name;
    rows += 2;
  }
  // Index cards are read the same way.
  const QString card = QStringLiteral("Z\u00fcrich\r\n9\r\n=====\r\n");
  writeFile("card16.txt", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(card.utf16()), card.size() * 2));
  answers = {path("card16.txt")};
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  ASSERT_EQ(t->source()->rowCount(), rows + 1);
  EXPECT_EQ(row(t, rows), (QStringList{QStringLiteral("Z\u00fcrich"), "9", ""}));
  const QByteArray before = readFile("Sample/People.dbf");
  // No zero byte among the records' letters.
  EXPECT_FALSE(before.mid(t->source()->table().headerLength()).contains('\0'));
  // Zero bytes with no mark: neither a delimited text nor index cards.
  writeFile("binary.txt", QByteArray("|ab\0cd|,1\r\n\0\0\r\n", 14));
  prompts().clear();
  answers = {path("binary.txt")};
  ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  answers = {path("binary.txt")};
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  EXPECT_EQ(t->source()->rowCount(), rows + 1);
  EXPECT_EQ(readFile("Sample/People.dbf"), before);
  ASSERT_EQ(messageTexts().size(), 2);
  for (const QString &m : messageTexts())
    EXPECT_EQ(m, QStringLiteral("Cannot open the following file :\r\n\r\n") + path("binary.txt") +
                     QStringLiteral("\r\n\r\nIt holds zero bytes: it is no text file.\r\n"));
}

// A write that fails part way (here the file-size limit) takes back the
// records the import added before it: table and memo file stay byte for
// byte as they were, and the user is told so rather than left with half
// of the file imported.
TEST_F(RecordImportTest, AnImportThatFailsPartWayIsTakenBackWhole) {
  startWith({{line::StandardFileDialog, "1"}});
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
  });
  QByteArray lines;
  for (int i = 0; i < 40; ++i) lines += "|name" + QByteArray::number(i) + "|,|note " + QByteArray::number(i) + "|\r\n";
  writeFile("in.txt", lines);
  const struct {
    const char *table;
    bool memo;
  } cases[] = {{"Plain.dbf", false}, {"Memo.dbf", true}};
  for (const auto &c : cases) {
    const QString p = path(QStringLiteral("Sample/") + c.table);
    ASSERT_TRUE(dbase::Table::create(p, {{"NAME", 'C', 12, 0}, {"NOTE", c.memo ? 'M' : 'C', c.memo ? 10 : 12, 0}}));
    TableWindow *t = frame->OpenTable(p);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->source()->appendRecord({"kept", "first"}, nullptr));
    t->showRecordsAgain(-1);
    const QString memoPath = t->source()->table().memoPath();
    const QByteArray dbf = readFile(p), dbt = c.memo ? readFile(memoPath) : QByteArray();
    // Room for three more records in the file that grows fastest.
    const qint64 room = c.memo ? dbt.size() + 3 * 512 : dbf.size() + 3 * t->source()->table().recordLength();
    prompts().clear();
    answers = {path("in.txt")};
    {
      vh::test::WriteLimit limit{rlim_t(room)};
      ASSERT_TRUE(limit.active());
      ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
    }
    EXPECT_EQ(t->source()->rowCount(), 1) << c.table;
    EXPECT_EQ(t->grdDataGrid->view()->model()->rowCount(), 1) << c.table;
    EXPECT_EQ(readFile(p), dbf) << c.table;
    if (c.memo) EXPECT_EQ(readFile(memoPath), dbt);
    ASSERT_EQ(messageTexts().size(), 2) << c.table;
    EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("The record could not be written to:")));
    EXPECT_EQ(messageTexts()[1], QStringLiteral("The import stopped at record 4 of 40.\r\n\r\nThe 3 records added before "
                                                "were taken back:\r\n\r\n") +
                                     p + QStringLiteral("\r\n\r\nis as it was before the import."));
    // The table goes on taking records.
    answers = {path("in.txt")};
    ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
    EXPECT_EQ(t->source()->rowCount(), 41) << c.table;
    EXPECT_EQ(row(t, 40), (QStringList{"name39", "note 39"})) << c.table;
  }
}

// Esc during a long import stops it, and what it added is taken back.
TEST_F(RecordImportTest, AnImportWhoseFirstRecordFailsSaysNothingWasAdded) {
  startWith({{line::StandardFileDialog, "1"}});
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
  });
  writeFile("in.txt", "a,1\r\nb,2\r\n");
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  const QByteArray dbf = readFile("Sample/People.dbf");
  answers = {path("in.txt")};
  prompts().clear();
  {
    vh::test::WriteLimit limit{rlim_t(dbf.size())};
    ASSERT_TRUE(limit.active());
    ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  }
  EXPECT_EQ(t->source()->rowCount(), 0);
  EXPECT_EQ(readFile("Sample/People.dbf"), dbf);
  ASSERT_EQ(messageTexts().size(), 2);
  EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("The record could not be written to:")));
  EXPECT_EQ(messageTexts()[1], QStringLiteral("The import stopped at record 1 of 2.\r\n\r\nNo record was added:\r\n\r\n") +
                                   t->tablePath() + QStringLiteral("\r\n\r\nis as it was before the import."));
}

TEST_F(RecordImportTest, EscStopsALongImportAndTakesItBack) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  QByteArray lines;
  for (int i = 0; i < 600; ++i) lines += "|name" + QByteArray::number(i) + "|," + QByteArray::number(i) + "\r\n";
  writeFile("in.txt", lines);
  const QByteArray before = readFile("Sample/People.dbf");
  frmDelimDb::setRunner([t](frmDelimDb &w) {
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
    // Pressed while the records are being added.
    QCoreApplication::postEvent(t->grdDataGrid->view(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  answers = {path("in.txt")};
  prompts().clear();
  ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  EXPECT_EQ(t->source()->rowCount(), 0);
  EXPECT_EQ(readFile("Sample/People.dbf"), before);
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_EQ(messageTexts()[0], QStringLiteral("The import was stopped at record 257 of 600.\r\n\r\nThe 256 records added "
                                              "before were taken back:\r\n\r\n") +
                                   t->tablePath() + QStringLiteral("\r\n\r\nis as it was before the import."));
  // Without Esc the whole file comes in.
  frmDelimDb::setRunner([](frmDelimDb &w) { w.cmdProceed->click(); });
  answers = {path("in.txt")};
  ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  EXPECT_EQ(t->source()->rowCount(), 600);
}

TEST_F(RecordImportTest, IndexCardsFillTheFieldsInOrder) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  writeFile("cards.ixc", "Ann\r\n30\r\n2001-01-01\r\nextra\r\n=====\r\nBob\r\n\r\n=====\r\n");
  answers = {path("cards.ixc")};
  prompts().clear();
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  // No column-widths file is kept for tables, so none is looked for.
  EXPECT_TRUE(messageTexts().isEmpty());
  ASSERT_EQ(t->source()->rowCount(), 2);
  EXPECT_EQ(row(t, 0), (QStringList{"Ann", "30", "2001-01-01"}));
  EXPECT_EQ(row(t, 1), (QStringList{"Bob", "", ""}));
}

TEST_F(RecordImportTest, TheEndMarkOfADosTextAddsNoRecord) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
  });
  // The mark after the last line, twice, and one inside a value, which is
  // text and stays.
  writeFile("dos.txt", "alpha,1\r\nbe\x1Ata,2\r\n\x1A\x1A");
  answers = {path("dos.txt")};
  ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  ASSERT_EQ(t->source()->rowCount(), 2);
  EXPECT_EQ(row(t, 1), (QStringList{QStringLiteral("be\x1Ata"), "2", ""}));
  writeFile("dos.ixc", "Ann\r\n30\r\n=====\r\n\x1A");
  answers = {path("dos.ixc")};
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  ASSERT_EQ(t->source()->rowCount(), 3);
  EXPECT_EQ(row(t, 2), (QStringList{"Ann", "30", ""}));
}

TEST_F(RecordImportTest, AMemoTextHoldingTheEndMarkIsRefusedNotStoredCut) {
  startWith({{line::StandardFileDialog, "1"}});
  const QString p = path("Sample/Notes.dbf");
  ASSERT_TRUE(dbase::Table::create(p, {{"NAME", 'C', 12, 0}, {"NOTE", 'M', 10, 0}}));
  TableWindow *t = frame->OpenTable(p);
  ASSERT_TRUE(t);
  frmDelimDb::setRunner([](frmDelimDb &w) {
    w.txtDelimiterCharacter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
  });
  writeFile("notes.txt", "kept,whole note\r\ncut,half\x1Agone\r\n");
  answers = {path("notes.txt")};
  prompts().clear();
  ASSERT_TRUE(trigger("MnuCopy_FromDelimitedText"));
  ASSERT_EQ(t->source()->rowCount(), 2);
  auto onDisk = dbase::Table::fromBytes(readFile("Sample/Notes.dbf"), readFile("Sample/Notes.dbt"));
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->value(0, 1), QStringLiteral("whole note"));
  // Left out and named, never stored as "half".
  EXPECT_EQ(onDisk->value(1, 0), QStringLiteral("cut"));
  EXPECT_EQ(onDisk->value(1, 1), QString());
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().last().contains(QStringLiteral("NOTE: half"))) << messageTexts().last().toStdString();
}

TEST_F(RecordImportTest, CardsOfTwentyFourLinesWithSeparatorsAddNoEmptyRecords) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  QByteArray text;
  for (const char *name : {"Ann", "Bob"}) {
    text += QByteArray(name) + "\r\n30\r\n2001-01-01\r\n";
    for (int i = 4; i <= 24; ++i) text += "more\r\n";
    text += "==========\r\n";
  }
  writeFile("full.ixc", text);
  answers = {path("full.ixc")};
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  ASSERT_EQ(t->source()->rowCount(), 2);
  EXPECT_EQ(row(t, 0), (QStringList{"Ann", "30", "2001-01-01"}));
  EXPECT_EQ(row(t, 1), (QStringList{"Bob", "30", "2001-01-01"}));
}

TEST_F(RecordImportTest, AnotherTablesRecordsComeByPositionAndTheTableItselfOnlyOnce) {
  startWith({{line::StandardFileDialog, "1"}});
  const QString other = path("Sample/Other.dbf");
  ASSERT_TRUE(dbase::writeCharacterTable(other, {"WHO", "YEARS"}, {10, 3}, {{"Cleo", "41"}, {"Dan", "abc"}}));
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  answers = {other};
  ASSERT_TRUE(trigger("MnuCopy_FromDatabase"));
  ASSERT_EQ(t->source()->rowCount(), 2);
  EXPECT_EQ(row(t, 0), (QStringList{"Cleo", "41", ""}));
  EXPECT_EQ(row(t, 1), (QStringList{"Dan", "", ""}));
  // Its own records, as they stood: doubled once, the import ends.
  answers = {t->tablePath()};
  ASSERT_TRUE(trigger("MnuCopy_FromDatabase"));
  EXPECT_EQ(t->source()->rowCount(), 4);
  EXPECT_EQ(row(t, 3), (QStringList{"Dan", "", ""}));
}

TEST_F(RecordImportTest, APipeOrAFolderChosenAsTheSourceTableIsNamedForWhatItIs) {
  startWith({{line::StandardFileDialog, "1"}});
  TableWindow *t = frame->OpenTable(people("People.dbf"));
  ASSERT_TRUE(t);
  const QString pipe = path("Sample/Pipe.dbf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(path("Sample/Folder.dbf")));
  const struct {
    QString chosen;
    QString reason;
  } cases[] = {{pipe, QStringLiteral("It is a device or a pipe, not a file.")},
               {path("Sample/Folder.dbf"), QStringLiteral("It is a folder.")},
               {path("Sample/Gone.dbf"), QStringLiteral("the file does not exist")}};
  for (const auto &c : cases) {
    prompts().clear();
    answers = {c.chosen};
    ASSERT_TRUE(trigger("MnuCopy_FromDatabase"));
    ASSERT_EQ(messageTexts().size(), 1) << c.chosen.toStdString();
    EXPECT_TRUE(messageTexts()[0].contains(c.reason)) << messageTexts()[0].toStdString();
    EXPECT_TRUE(messageTexts()[0].contains(c.chosen));
  }
  EXPECT_EQ(t->source()->rowCount(), 0);
}

TEST_F(RecordImportTest, MemosTheSourceCannotReadAreNamedAsImportedEmpty) {
  startWith({{line::StandardFileDialog, "1"}});
  const QString source = path("Sample/Damaged.dbf");
  ASSERT_TRUE(dbase::Table::create(source, {{"NAME", 'C', 12, 0}, {"NOTE", 'M', 10, 0}}));
  {
    auto w = dbase::Table::open(source, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(w->appendRecord({"good", "read whole"}));
    ASSERT_TRUE(w->appendRecord({"bad", "lost with its block"}));
  }
  // The second memo's block is cut off its memo file.
  const QString memo = path("Sample/Damaged.dbt");
  ASSERT_TRUE(QFile::resize(memo, 2 * 512));
  const QString target = path("Sample/Target.dbf");
  ASSERT_TRUE(dbase::Table::create(target, {{"NAME", 'C', 12, 0}, {"NOTE", 'M', 10, 0}}));
  TableWindow *t = frame->OpenTable(target);
  ASSERT_TRUE(t);
  answers = {source};
  prompts().clear();
  ASSERT_TRUE(trigger("MnuCopy_FromDatabase"));
  ASSERT_EQ(t->source()->rowCount(), 2);
  EXPECT_EQ(row(t, 0), (QStringList{"good", "read whole"}));
  EXPECT_EQ(row(t, 1), (QStringList{"bad", ""}));
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral("1 memo text(s) of the imported records could not be read")))
      << messageTexts()[0].toStdString();
  EXPECT_TRUE(messageTexts()[0].contains(memo));
}

TEST_F(RecordImportTest, ATableOpenedForReadingTakesNoImport) {
  startWith({{line::StandardFileDialog, "1"}});
  const QString p = people("People.dbf");
  openTablesAsOnAReadOnlyMedium();
  TableWindow *t = frame->OpenTable(p);
  TableWindow::setTableOpener(nullptr);
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->ReadOnly);
  const QByteArray before = readFile("Sample/People.dbf");
  writeFile("cards.ixc", "Ann\r\n");
  answers = {path("cards.ixc")};
  prompts().clear();
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  EXPECT_EQ(readFile("Sample/People.dbf"), before);
  EXPECT_TRUE(dialogs.isEmpty());
  // Said, not a command that does nothing.
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_EQ(messageTexts()[0], QStringLiteral("This database is opened read-only: no records can be imported into "
                                              "it.\r\n\r\n") + t->tablePath());
}

}  // namespace
}  // namespace vh::vault::test
