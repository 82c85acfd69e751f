#include "report_forms/new_table/foundry_window.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <sys/stat.h>

#include "common/database_windows/table_structure.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/message_box.h"
#include "common/testing/model_header.h"
#include "report_forms/new_table/test_foundry.h"

namespace vh::foundry {
namespace {

using test::modelHeader;

QStringList rowNames(const frmFoundry &w) {
  QStringList names;
  for (const FieldRow &r : w.rows()) names << r.name;
  return names;
}

TEST_F(FoundryTest, StartsWithEightyEmptyRowsAndAsksNothing) {
  frmFoundry &w = start();
  EXPECT_EQ(w.windowTitle(), "VH Foundry");
  EXPECT_TRUE(prompts().messages.isEmpty());
  const QList<FieldRow> rows = w.rows();
  ASSERT_EQ(rows.size(), 80);
  for (const FieldRow &r : rows) EXPECT_EQ(r, (FieldRow{"---", "C", "24", "0"}));
  EXPECT_EQ(w.cntFieldNumber->text(), "1");
  EXPECT_EQ(w.txtDbName->text(), QDir::toNativeSeparators(path("Untitled.dbf")));
  EXPECT_EQ(w.ListView1->headerItem()->text(0), "Field name");
  EXPECT_EQ(w.ListView1->headerItem()->text(3), "Decimal");
  // Each command has its menu item and its tool-bar button.
  for (const char *name : {"mnuExit", "mnuHelp", "mnuSave", "mnuModel", "mnuEditField"}) EXPECT_NE(w.action(name), nullptr);
  EXPECT_EQ(w.cmdSave->toolTip(), "Save structure to disk");
  EXPECT_GE(w.width(), 400);
}

TEST_F(FoundryTest, FieldsEditedInTheWindowAreSavedAndTheCodecReadsTheTableBack) {
  frmFoundry &w = start();
  editRow(0, {"NAME", "C", "20", "0"});
  editRow(1, {"Price", "N", "8", "2"});
  // A date, logical or memo field takes its one length, whatever was chosen.
  editRow(2, {"BORN", "D", "5", "0"});
  editRow(3, {"ALIVE", "L", "30", "0"});
  editRow(4, {"NOTES", "M", "1", "3"});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.StructureAltered);
  EXPECT_EQ(editorOpenedWith[0], (FieldRow{"---", "C", "24", "0"}));
  // A name typed without an extension is saved with ".dbf".
  answers.push_back(path("Birds"));
  w.cmdSave->click();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].title, "Save table as dBASE database");
  EXPECT_EQ(dialogs[0].fileName, path("Untitled.dbf"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(w.StructureAltered);
  EXPECT_EQ(w.CurrentTablePath, path("Birds.dbf"));
  EXPECT_EQ(w.txtDbName->text(), QDir::toNativeSeparators(path("Birds.dbf")));

  const QByteArray bytes = readFile("Birds.dbf");
  ASSERT_EQ(bytes.size(), 32 * 5 + 35);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x83);
  EXPECT_EQ(static_cast<unsigned char>(bytes[8]) + 256 * static_cast<unsigned char>(bytes[9]), 32 * 5 + 34);
  EXPECT_TRUE(QFileInfo::exists(path("Birds.dbt")));
  dbase::Problem problem;
  auto table = dbase::Table::open(path("Birds.dbf"), dbase::Table::Mode::ReadOnly, &problem);
  ASSERT_TRUE(table) << problem.detail.toStdString();
  EXPECT_EQ(table->recordCount(), 0u);
  ASSERT_EQ(table->fieldCount(), 5);
  const QList<std::tuple<QString, char, int, int>> expected = {
      {"NAME", 'C', 20, 0}, {"Price", 'N', 8, 2}, {"BORN", 'D', 8, 0}, {"ALIVE", 'L', 1, 0}, {"NOTES", 'M', 10, 0}};
  for (int i = 0; i < 5; ++i) {
    const dbase::Field &f = table->fields()[i];
    EXPECT_EQ(f.name, std::get<0>(expected[i]));
    EXPECT_EQ(f.type, std::get<1>(expected[i]));
    EXPECT_EQ(f.length, std::get<2>(expected[i]));
    EXPECT_EQ(f.decimals, std::get<3>(expected[i]));
  }
  // The table the program wrote is a model it takes back unchanged.
  answers.push_back(path("Birds.dbf"));
  w.cmdModelDb->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.rows()[1], (FieldRow{"Price", "N", "8", "2"}));
  EXPECT_EQ(w.rows()[4], (FieldRow{"NOTES", "M", "10", "0"}));
  EXPECT_EQ(w.rows()[5].name, "---");
}

TEST_F(FoundryTest, TheEditorRefusesWhatNoTableCanHoldAndLeavesTheRow) {
  frmFoundry &w = start();
  editRow(0, {"NAME", "C", "20", "0"});
  struct Case {
    FieldRow edit;
    const char *said;
  } cases[] = {
      {{"name", "C", "10", "0"}, "Row 1 already holds the field \"NAME\""},
      {{QString::fromUtf8("\xe5\x90\x8d"), "C", "10", "0"}, "cannot store"},
      {{"A\tB", "C", "10", "0"}, "cannot store"},
      {{"PRICE", "N", "3", "2"}, "cannot be stored"},
      {{"PRICE", "N", "2", "2"}, "cannot be stored"},
      {{"WIDE", "N", "30", "0"}, "cannot be stored"},
  };
  for (const Case &c : cases) {
    prompts().clear();
    editRow(1, c.edit);
    ASSERT_EQ(prompts().messages.size(), 1) << c.said;
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.said))) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(w.rows()[1], FieldRow{}) << c.said;
  }
  // A name of eleven characters typed is cut to ten after the error box.
  prompts().clear();
  frmInput::setRunner([](frmInput &d) {
    d.txtFieldName->clear();
    QTest::keyClicks(d.txtFieldName, QStringLiteral("ABCDEFGHIJK"));
    d.mnuAccept->trigger();
  });
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(2));
  run("mnuEditField");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Field name cannot be longer than 10 characters.");
  EXPECT_EQ(w.rows()[2].name, "ABCDEFGHIJ");
  // A length outside the list from a model shows the entry 1.
  w.setRow(3, {"ODD", "C", "300", "9"});
  frmInput::setRunner([](frmInput &d) {
    EXPECT_EQ(d.cboFieldLength->currentText(), "1");
    EXPECT_EQ(d.cboFieldDecimal->currentText(), "0");
    d.mnuCancel->trigger();
  });
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(3));
  run("mnuEditField");
}

TEST_F(FoundryTest, ATypeTheEditorDoesNotOfferIsKeptWhenNoneIsChosen) {
  frmFoundry &w = start();
  // A model's float field: the editor lists no F, so no type is selected.
  w.setRow(0, {"RATE", "F", "10", "2"});
  editRow(0, {"PRICE", "", "10", "2"});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(w.rows()[0], (FieldRow{"PRICE", "F", "10", "2"}));
  EXPECT_TRUE(w.StructureAltered);
  // What the row's type cannot hold is still refused.
  prompts().clear();
  editRow(0, {"PRICE", "", "30", "2"});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("A field of type \"F\", length 30, decimals 2 cannot be stored."))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(w.rows()[0], (FieldRow{"PRICE", "F", "10", "2"}));
}

TEST_F(FoundryTest, AModelsNumberFieldsKeepTheirDecimalsAndOthersWriteNone) {
  frmFoundry &w = start();
  ASSERT_TRUE(dbase::Table::create(path("model.dbf"), {{"RATE", 'F', 10, 2}, {"PRICE", 'N', 8, 3}}));
  answers.push_back(path("model.dbf"));
  run("mnuModel");
  EXPECT_EQ(w.rows()[0], (FieldRow{"RATE", "F", "10", "2"}));
  // A character field keeps its decimals in the list only.
  editRow(2, {"CODE", "C", "4", "2"});
  answers.push_back(path("copy.dbf"));
  run("mnuSave");
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  auto table = dbase::Table::open(path("copy.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->fieldCount(), 3);
  EXPECT_EQ(table->fields()[0].type, 'F');
  EXPECT_EQ(table->fields()[0].decimals, 2);
  EXPECT_EQ(table->fields()[1].decimals, 3);
  EXPECT_EQ(static_cast<unsigned char>(readFile("copy.dbf")[32 * 3 + 17]), 0);
}

TEST_F(FoundryTest, AModelsFieldsFillTheFirstRowsAndTheRestHoldNone) {
  frmFoundry &w = start();
  for (int i = 0; i < 5; ++i) editRow(i, {QStringLiteral("OLD%1").arg(i), "C", "5", "0"});
  // Both header lengths a writer gives, 32 n + 33 and 32 n + 34, name n fields.
  writeFile("three.dbf", modelHeader(3, 32 * 3 + 34) + '\0');
  answers.push_back(path("three.dbf"));
  run("mnuModel");
  ASSERT_EQ(warnLabels.size(), 1);
  EXPECT_EQ(warnLabels[0], "Database structure altered?    YES");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(rowNames(w).mid(0, 6), QStringList({"FIELD1", "FIELD2", "FIELD3", "---", "---", "---"}));
  EXPECT_EQ(w.rows()[0], (FieldRow{"FIELD1", "C", "10", "0"}));
  EXPECT_FALSE(w.StructureAltered);
  EXPECT_EQ(w.cntFieldNumber->text(), "1");
  EXPECT_EQ(w.CurrentTablePath, path("Untitled.dbf"));
}

TEST_F(FoundryTest, ABrokenModelIsNamedAndChangesNothing) {
  frmFoundry &w = start();
  editRow(0, {"KEEP", "C", "5", "0"});
  QByteArray truncated = modelHeader(4);
  truncated.truncate(32 * 3);
  QByteArray lying = modelHeader(2, 32 * 40 + 33);
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *said;
  } cases[] = {
      {"eighty-one.dbf", modelHeader(81), "contains too many fields !"},
      {"most.dbf", modelHeader(255), "Fields here :   255"},
      {"lying.dbf", lying, "damaged"},
      {"truncated.dbf", truncated, "damaged"},
      {"text.dbf", QByteArray("This is a letter, not a table.\r\nRegards\r\n"), "damaged"},
      {"empty.dbf", QByteArray(), "damaged"},
  };
  const QList<FieldRow> before = w.rows();
  for (const Case &c : cases) {
    prompts().clear();
    writeFile(QLatin1String(c.name), c.bytes);
    answers.push_back(path(QLatin1String(c.name)));
    run("mnuModel");
    ASSERT_EQ(prompts().messages.size(), 1) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.said))) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(w.rows(), before) << c.name;
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes);
  }
  prompts().clear();
  answers.push_back(path("missing.dbf"));
  run("mnuModel");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  // A folder of that name is no table either.
  QDir(folder()).mkdir("folder.dbf");
  prompts().clear();
  answers.push_back(path("folder.dbf"));
  run("mnuModel");
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w.rows(), before);
  // A pipe or a device is named as what it is, and not read.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.dbf")).constData(), 0600), 0);
  for (const QString &odd : {path("pipe.dbf"), QStringLiteral("/dev/zero")}) {
    prompts().clear();
    answers.push_back(odd);
    run("mnuModel");
    ASSERT_EQ(prompts().messages.size(), 1) << odd.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains("device or a pipe")) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(w.rows(), before);
  }
  // Cancelling the question or the dialog takes nothing.
  prompts().clear();
  frmWarn::setRunner([](frmWarn &d) { d.cmdCancel->click(); });
  const auto asked = dialogs.size();
  run("mnuModel");
  EXPECT_EQ(dialogs.size(), asked);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FoundryTest, ASaveThatCannotBeWrittenIsReportedAndLeavesTheStructureAltered) {
  frmFoundry &w = start();
  editRow(0, {"NOTES", "M", "10", "0"});
  writeFile("plain.txt", "not a folder");
  QDir(folder()).mkdir("taken.dbf");
  for (const QString &target : {path("plain.txt/new.dbf"), path("taken.dbf")}) {
    prompts().clear();
    answers.push_back(target);
    EXPECT_FALSE(w.SaveStructure());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(target));
    // This program's box ends with the reason.
    EXPECT_TRUE(prompts().messages[0].text.contains("\r\n\r\nThe error was probably triggered for the following reason : "
                                                    "\r\n\r\n\""));
    EXPECT_TRUE(prompts().messages[0].text.endsWith("\"\r\n\r\n")) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(w.StructureAltered);
    EXPECT_EQ(w.CurrentTablePath, path("Untitled.dbf"));
  }
  // No memo file is left behind by a table that was not written.
  EXPECT_FALSE(QFileInfo::exists(path("taken.dbt")));
  // A pipe where the memo file would go is refused and left where it is.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("piped.dbt")).constData(), 0600), 0);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  answers.push_back(path("piped.dbf"));
  EXPECT_FALSE(w.SaveStructure());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :")) << prompts().messages[1].text.toStdString();
  EXPECT_TRUE(QFileInfo(path("piped.dbt")).exists());
  EXPECT_FALSE(QFileInfo::exists(path("piped.dbf")));
  EXPECT_TRUE(w.StructureAltered);
}

TEST_F(FoundryTest, AnExistingTableIsReplacedWholeAndAnAppendedNameIsAskedAbout) {
  frmFoundry &w = start();
  editRow(0, {"CODE", "C", "4", "0"});
  const QByteArray old = modelHeader(2) + QByteArray(30, 'x');
  writeFile("old.dbf", old);
  // "old" becomes "old.dbf", which exists: No keeps it.
  prompts().queueAnswer(mb::No);
  answers.push_back(path("old"));
  EXPECT_FALSE(w.SaveStructure());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("already exists"));
  EXPECT_EQ(readFile("old.dbf"), old);
  EXPECT_TRUE(w.StructureAltered);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  answers.push_back(path("old"));
  EXPECT_TRUE(w.SaveStructure());
  auto table = dbase::Table::open(path("old.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->fieldCount(), 1);
  EXPECT_EQ(table->fields()[0].name, "CODE");
  EXPECT_EQ(readFile("old.dbf").size(), 32 + 35);
  // The next save proposes the name saved to.
  answers.push_back(std::nullopt);
  w.SaveStructure();
  EXPECT_EQ(dialogs.back().fileName, path("old.dbf"));
}

TEST_F(FoundryTest, ATableWithMemosReplacedByOneWithoutLeavesNoMemoFileBehind) {
  frmFoundry &w = start();
  editRow(0, {"NOTE", "M", "10", "0"});
  answers.push_back(path("notes.dbf"));
  w.findChild<QAction *>("mnuSave")->trigger();
  ASSERT_TRUE(QFile::exists(path("notes.dbt")));
  // The same name, now without a memo field: the table and its memo file
  // are replaced whole.
  editRow(0, {"NOTE", "C", "20", "0"});
  answers.push_back(path("notes.dbf"));
  w.findChild<QAction *>("mnuSave")->trigger();
  EXPECT_FALSE(w.StructureAltered);
  EXPECT_FALSE(QFile::exists(path("notes.dbt")));
  auto table = dbase::Table::open(path("notes.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->fields()[0].type, 'C');
  // A memo file beside a name that held no table is not the new table's
  // to remove.
  writeFile("fresh.dbt", "someone else's");
  answers.push_back(path("fresh.dbf"));
  w.findChild<QAction *>("mnuSave")->trigger();
  EXPECT_EQ(readFile("fresh.dbt"), "someone else's");
}

TEST_F(FoundryTest, ATableOpenInAProgramIsNotReplacedUnderIt) {
  frmFoundry &w = start();
  // A table with a record and its memo, open for editing as a table window
  // holds it.
  ASSERT_TRUE(dbase::Table::create(path("held.dbf"), {{"NAME", 'C', 8, 0}, {"NOTE", 'M', 10, 0}}));
  {
    auto t = dbase::Table::open(path("held.dbf"), dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRecord({"Wren", "a long note"}));
  }
  const QByteArray table = readFile("held.dbf"), memos = readFile("held.dbt");
  auto holder = dbase::Table::open(path("held.dbf"), dbase::Table::Mode::Exclusive);
  ASSERT_TRUE(holder);
  // With and without a memo field of its own, the new table is refused and
  // the held table and its memo file stay as they were.
  for (const FieldRow &row : {FieldRow{"CODE", "C", "4", "0"}, FieldRow{"TEXT", "M", "10", "0"}}) {
    editRow(0, row);
    prompts().clear();
    answers.push_back(path("held.dbf"));
    run("mnuSave");
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains("open in a program")) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile("held.dbf"), table);
    EXPECT_EQ(readFile("held.dbt"), memos);
    EXPECT_TRUE(w.StructureAltered);
    EXPECT_EQ(w.CurrentTablePath, path("Untitled.dbf"));
  }
  // The holder's edits still reach the file.
  ASSERT_TRUE(holder->writeRecord(0, {{0, QStringLiteral("Robin")}}));
  holder.reset();
  auto again = dbase::Table::open(path("held.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->value(0, 0), "Robin");
  EXPECT_EQ(again->value(0, 1), "a long note");
  again.reset();
  // Let go, it is replaced.
  prompts().clear();
  answers.push_back(path("held.dbf"));
  run("mnuSave");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(w.StructureAltered);
  auto replaced = dbase::Table::open(path("held.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->recordCount(), 0u);
  EXPECT_EQ(replaced->fields()[0].name, "TEXT");
}

TEST_F(FoundryTest, AMemoFileBesideANewNameIsReplacedOnlyAfterTheQuestion) {
  frmFoundry &w = start();
  editRow(0, {"NOTE", "M", "10", "0"});
  writeFile("orphan.dbt", "kept texts");
  // No: nothing is written, the memo file stays as it was.
  prompts().queueAnswer(mb::No);
  answers.push_back(path("orphan.dbf"));
  w.findChild<QAction *>("mnuSave")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("orphan.dbt"))) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("orphan.dbt"), "kept texts");
  EXPECT_FALSE(QFileInfo::exists(path("orphan.dbf")));
  EXPECT_TRUE(w.StructureAltered);
  // Yes: the new table and its empty memo file are written.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  answers.push_back(path("orphan.dbf"));
  w.findChild<QAction *>("mnuSave")->trigger();
  EXPECT_FALSE(w.StructureAltered);
  EXPECT_NE(readFile("orphan.dbt"), "kept texts");
  auto table = dbase::Table::open(path("orphan.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->fields()[0].type, 'M');
}

TEST_F(FoundryTest, AStructureNoTableCanHoldIsNamedBeforeANameIsAsked) {
  frmFoundry &w = start();
  // A model may give what the editor never offers: an unknown type, a date
  // of the wrong length, two names equal but for case.
  const struct {
    QList<FieldRow> rows;
    const char *said;
  } cases[] = {
      {{{"A", "X", "5", "0"}}, "Field 1 (\"A\"): type \"X\""},
      {{{"A", "C", "5", "0"}, {"WHEN", "D", "6", "0"}}, "Field 2 (\"WHEN\")"},
      {{{"Same", "C", "5", "0"}, {"SAME", "C", "5", "0"}}, "Fields 1 and 2 have the same name"},
  };
  for (const auto &c : cases) {
    prompts().clear();
    for (int i = 0; i < 80; ++i) w.setRow(i, i < c.rows.size() ? c.rows[i] : FieldRow{});
    const auto asked = dialogs.size();
    EXPECT_FALSE(w.SaveStructure());
    EXPECT_EQ(dialogs.size(), asked);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.said))) << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains("Nothing was written."));
  }
}

TEST_F(FoundryTest, WithNoFieldASaveWritesTheBareHeader) {
  frmFoundry &w = start();
  answers.push_back(path("none.dbf"));
  EXPECT_TRUE(w.SaveStructure());
  const QByteArray bytes = readFile("none.dbf");
  ASSERT_EQ(bytes.size(), 35);
  EXPECT_EQ(bytes[8], char(34));
  EXPECT_EQ(bytes[10], char(1));
  EXPECT_EQ(bytes.right(3), QByteArray("\x0D\x00\x1A", 3));
}

TEST_F(FoundryTest, TheRowNumberFollowsClicksAndKeys) {
  frmFoundry &w = start();
  w.ListView1->setFocus();
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(4));
  Q_EMIT w.ListView1->itemClicked(w.ListView1->topLevelItem(4), 0);
  EXPECT_EQ(w.cntFieldNumber->text(), "5");
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(6));
  // The row selected before the key moves on.
  QTest::keyClick(w.ListView1, Qt::Key_Down);
  EXPECT_EQ(w.cntFieldNumber->text(), "7");
  EXPECT_EQ(w.selectedRow(), 7);
}

TEST_F(FoundryTest, HelpShowsTheHelpFileOrSaysItIsMissing) {
  frmFoundry &w = start();
  w.cmdHelp->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("VH_Foundry_Help.rtf")));
  QFile::copy(QStringLiteral(VH_SOURCE_DIR "/VH_Foundry_Help.rtf"), path("VH_Foundry_Help.rtf"));
  // The help text alone: no tree, "&Find" from the start, "&Next" on, a
  // failed search named, and the search text kept for the next opening.
  bool treeShown = true;
  QString found;
  frmTreeHelp::setRunner([&](frmTreeHelp &d) {
    treeShown = d.tvTopics->isVisibleTo(&d);
    ASSERT_NE(d.cmdFind, nullptr);
    d.txtFind->setText("memo");
    d.cmdFind->click();
    found = d.rtfHelp->textCursor().selectedText();
    d.cmdNext->click();
    d.txtFind->setText("zebra");
    d.cmdNext->click();
    d.cmdExit->click();
  });
  prompts().clear();
  run("mnuHelp");
  EXPECT_FALSE(treeShown);
  EXPECT_EQ(found.toLower(), "memo");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No (further) find for :  \r\n\r\n\"zebra\"");
  QString kept;
  frmTreeHelp::setRunner([&](frmTreeHelp &d) { kept = d.txtFind->text(); });
  run("mnuHelp");
  EXPECT_EQ(kept, "zebra");
}

TEST_F(FoundryTest, ExitAsksToSaveThenToEndAndEveryRequestRunsItOnce) {
  frmFoundry &w = start();
  int exitAsked = 0;
  QString exitLabel;
  frmDoExit::setRunner([&](frmDoExit &d) {
    ++exitAsked;
    d.cmdNo->click();
  });
  w.cmdQuit->click();
  EXPECT_EQ(exitAsked, 1);
  ASSERT_EQ(warnLabels.size(), 1);
  EXPECT_EQ(warnLabels[0], "Database structure altered?    NO");
  EXPECT_TRUE(w.isVisible());
  // Cancel in the save question keeps the program without asking to end.
  frmWarn::setRunner([](frmWarn &d) { d.cmdCancel->click(); });
  w.close();
  EXPECT_EQ(exitAsked, 1);
  EXPECT_TRUE(w.isVisible());
  // "&Yes Save" saves first; a cancelled save dialog does not stop the exit.
  editRow(0, {"KEEP", "C", "5", "0"});
  frmWarn::setRunner([](frmWarn &d) { d.cmdYesSave->click(); });
  frmDoExit::setRunner([&](frmDoExit &d) {
    ++exitAsked;
    d.cmdYes->click();
  });
  answers.push_back(path("kept.dbf"));
  run("mnuExit");
  EXPECT_EQ(exitAsked, 2);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(QFileInfo::exists(path("kept.dbf")));
}

}  // namespace
}  // namespace vh::foundry
