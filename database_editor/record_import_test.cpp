// The imports of the table window: delimited lines and index cards cut
// into records, and records added from text and from another table
// through the program's menu commands, fields by position.

#include <QFile>
#include <gtest/gtest.h>

#include "common/platform/documents/dbase_table.h"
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

TEST_F(RecordImportTest, ATableOpenedForReadingTakesNoImport) {
  startWith({{line::StandardFileDialog, "1"}});
  const QString p = people("People.dbf");
  TableWindow::setTableOpener([](const QString &path, dbase::Table::Mode mode, dbase::Problem *problem) {
    if (mode == dbase::Table::Mode::Exclusive) {
      if (problem) *problem = dbase::Problem{dbase::Error::NoAccess, QStringLiteral("Read-only file system")};
      return std::unique_ptr<dbase::Table>();
    }
    return dbase::Table::open(path, mode, problem);
  });
  TableWindow *t = frame->OpenTable(p);
  TableWindow::setTableOpener(nullptr);
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->ReadOnly);
  const QByteArray before = readFile("Sample/People.dbf");
  writeFile("cards.ixc", "Ann\r\n");
  answers = {path("cards.ixc")};
  ASSERT_TRUE(trigger("MnuCopy_IndexCard"));
  EXPECT_EQ(readFile("Sample/People.dbf"), before);
  EXPECT_TRUE(dialogs.isEmpty());
}

}  // namespace
}  // namespace vh::vault::test
