#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "common/database_windows/database_info.h"
#include "common/database_windows/record_form.h"
#include "common/testing/layout_check.h"
#include "corpus/file_interface/test_database_tables.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {
namespace {

class RecordViewTest : public DatabaseTablesTest {
 protected:
  void TearDown() override {
    frmFullScreen::setRunner({});
    DatabaseTablesTest::TearDown();
  }
  // Opens `table` through F4 and its "&Browse view", hands the form to
  // `drive`, and gives back the grid's record count after the form closed.
  quint32 browse(const QString &table, std::function<void(frmFullScreen &)> drive) {
    window.settings.set(line::NoOwnFileInterface, 1);
    dialogAnswer = {path(table)};
    quint32 afterForm = 0;
    frmFullScreen::setRunner([&](frmFullScreen &f) {
      f.show();
      drive(f);
      f.close();
    });
    onTable = [&](frmDataBase &w) {
      w.show();
      w.action("mnuBrowse")->trigger();
      afterForm = w.DbRecordCount;
      EXPECT_TRUE(w.grdDataGrid->isVisible());
      w.close();
    };
    QTest::keyClick(&window, Qt::Key_F4);
    return afterForm;
  }
};

TEST(RecordForm, FirstFieldListEntriesAndTheirNumbers) {
  EXPECT_EQ(firstFieldListEntry("Smith", 3), "Smith             3");
  EXPECT_EQ(firstFieldListEntry("   ", 12), "! Empty             12");
  EXPECT_EQ(numberOfFirstFieldListEntry("Van der Berg             17"), 17);
  EXPECT_EQ(numberOfFirstFieldListEntry("no number"), 0);
}

TEST_F(RecordViewTest, BrowseViewPagesEditsAddsDeletesCopiesAndFinds) {
  loadTables();
  const quint32 after = browse("Tables/a.dbf", [&](frmFullScreen &f) {
    ASSERT_EQ(f.lstFirstFieldName->count(), 3);
    EXPECT_EQ(f.lstFirstFieldName->item(1)->text(), firstFieldListEntry("Smithson", 2));
    EXPECT_EQ(f.lblStatus->text(), " Record 1 of 3");
    ASSERT_EQ(f.txtFieldData.size(), 3);
    EXPECT_EQ(f.lblFieldName[1]->text(), "CITY");
    EXPECT_EQ(f.txtFieldData[1]->text().trimmed(), "Bonn");
    f.cmdNext->click();
    EXPECT_EQ(f.txtFieldData[0]->text().trimmed(), "Smithson");
    f.cmdLast->click();
    EXPECT_EQ(f.lblStatus->text(), " Record 3 of 3");
    f.cmdFirst->click();
    // Editing: the typed city is written when the user pages on.
    f.cmdEdit->click();
    f.FocusField(1);
    f.txtFieldData[1]->selectAll();
    QTest::keyClicks(f.txtFieldData[1], "Paris");
    QTest::keyClick(f.txtFieldData[1], Qt::Key_PageDown);
    EXPECT_EQ(f.CurrentRecord, 2);
    // A letter in a number is refused and the record stays.
    f.cmdEdit->click();
    f.FocusField(2);
    f.txtFieldData[2]->selectAll();
    QTest::keyClicks(f.txtFieldData[2], "1x");
    f.cmdNext->click();
    EXPECT_EQ(f.CurrentRecord, 2);
    f.txtFieldData[2]->setText("13");
    f.cmdUpdate->click();
    // The list's entry leads to its record.
    QTest::mouseClick(f.lstFirstFieldName->viewport(), Qt::LeftButton, {},
                      f.lstFirstFieldName->visualItemRect(f.lstFirstFieldName->item(2)).center());
    EXPECT_EQ(f.CurrentRecord, 3);
    // Find goes on from the record shown, case-sensitive, and does not wrap.
    f.cmdFirst->click();
    f.txtFindString->setText("Smith");
    QTest::keyClick(f.txtFindString, Qt::Key_Return);
    EXPECT_EQ(f.CurrentRecord, 2);
    f.cmdFind->click();
    EXPECT_EQ(f.CurrentRecord, 2);
    f.cmdFind->click();
    EXPECT_EQ(f.CurrentRecord, 2);
    f.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Smithson\r\nRome\r\n13\r\n");
    f.cmdAdd->click();
    EXPECT_EQ(f.lblStatus->text(), " Record 4 of 4");
    EXPECT_EQ(f.txtFieldData[0]->text().trimmed(), "New Record 1");
    // Delete asks, No by default keeps the record.
    prompts().queueAnswer(mb::No);
    f.cmdDelete->click();
    EXPECT_EQ(f.RecordCount, 4);
    f.cmdFirst->click();
    prompts().queueAnswer(mb::Yes);
    f.cmdDelete->click();
    EXPECT_EQ(f.RecordCount, 3);
    EXPECT_EQ(f.lstFirstFieldName->count(), 3);
  });
  EXPECT_EQ(after, 3u);
  EXPECT_EQ(tableRows("Tables/a.dbf"), (QStringList{"Smithson|Rome|13", "SMITH|Oslo|50", "New Record 1||"}));
  const QStringList said = messages();
  EXPECT_TRUE(said.contains("Only numeric data allowed in this field !")) << said.join("|").toStdString();
  EXPECT_TRUE(said.contains("No (further) find for:\r\n\r\n\"Smith\"")) << said.join("|").toStdString();
  EXPECT_TRUE(said.contains("Delete this record?"));
  EXPECT_TRUE(said.contains("You can retrieve this record by pressing Ctrl-V or using the \"Paste\" option."));
  // The form's place is kept for the next opening.
  EXPECT_GT(window.settings.number(fsline::Width), 0);
}

TEST_F(RecordViewTest, MemoValuesAreShownEditedCopiedAndFound) {
  loadTables();
  makeMemoTable(path("Tables/birds.dbf"));
  browse("Tables/birds.dbf", [&](frmFullScreen &f) {
    ASSERT_EQ(f.txtFieldData.size(), 2);
    EXPECT_EQ(f.txtFieldData[1]->text(), "Small and loud");
    f.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Wren\r\nSmall and loud\r\n");
    // A typed memo is written on Update.
    f.cmdEdit->click();
    f.FocusField(1);
    f.txtFieldData[1]->selectAll();
    QTest::keyClicks(f.txtFieldData[1], "Sings at dawn");
    f.cmdUpdate->click();
    // Find shows the memo it matched.
    f.txtFindString->setText("Hoots");
    f.cmdFind->click();
    EXPECT_EQ(f.CurrentRecord, 2);
    EXPECT_EQ(f.txtFieldData[1]->text(), "Hoots at night");
    // A memo over two lines is kept as it is when another field is edited.
    f.cmdLast->click();
    f.cmdEdit->click();
    f.FocusField(0);
    f.txtFieldData[0]->selectAll();
    QTest::keyClicks(f.txtFieldData[0], "Rook");
    f.cmdUpdate->click();
  });
  EXPECT_EQ(tableRows("Tables/birds.dbf"),
            (QStringList{"Wren|Sings at dawn", "Owl|Hoots at night", "Rook|Clever\r\nand black"}));
}

TEST_F(RecordViewTest, AnEmptyTableOffersOnlyAddAndExit) {
  makeTable("Tables/empty.dbf", {});
  loadTables();
  bool checked = false;
  const quint32 after = browse("Tables/empty.dbf", [&](frmFullScreen &f) {
    for (QPushButton *b : {f.cmdEdit, f.cmdUpdate, f.cmdDelete, f.cmdPrevious, f.cmdNext, f.cmdFirst, f.cmdLast,
                           f.cmdCopy, f.cmdFind, f.cmdInfo})
      EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f.cmdAdd->isEnabled());
    EXPECT_TRUE(f.cmdExit->isEnabled());
    f.cmdAdd->click();
    EXPECT_TRUE(f.cmdNext->isEnabled());
    EXPECT_EQ(f.lblStatus->text(), " Record 1 of 1");
    checked = true;
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(after, 1u);
  EXPECT_TRUE(messages().contains("Database is empty ! \r\n\r\nEnter records and try again."));
}

TEST_F(RecordViewTest, TheFormShowsItsControlsWholeOnBothScreens) {
  loadTables();
  QStringList problems;
  browse("Tables/a.dbf", [&](frmFullScreen &f) {
    for (QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) problems << test::layoutProblemsAt(&f, size);
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

TEST_F(RecordViewTest, FieldsBeyondTheAreaScrollIntoView) {
  QList<dbase::Field> many;
  for (int i = 0; i < 60; ++i) many.push_back({QStringLiteral("F%1").arg(i), 'C', 10, 0, 0});
  ASSERT_TRUE(dbase::Table::create(path("Tables/wide.dbf"), many));
  {
    auto t = dbase::Table::open(path("Tables/wide.dbf"), dbase::Table::Mode::Exclusive);
    QStringList values;
    for (int i = 0; i < 60; ++i) values << QStringLiteral("v%1").arg(i);
    ASSERT_TRUE(t->appendRecord(values));
  }
  loadTables();
  browse("Tables/wide.dbf", [&](frmFullScreen &f) {
    f.resize(900, 500);
    QApplication::processEvents();
    ASSERT_EQ(f.txtFieldData.size(), 60);
    EXPECT_GT(f.picFields->verticalScrollBar()->maximum(), 0);
    f.cmdEdit->click();
    for (int i = 0; i < 59; ++i) QTest::keyClick(f.txtFieldData[i], Qt::Key_Down);
    QLineEdit *last = f.txtFieldData[59];
    EXPECT_EQ(last->text(), "v59");
    const QPoint at = last->mapTo(f.picFields->viewport(), QPoint(0, 0));
    EXPECT_GE(at.y(), 0);
    EXPECT_LE(at.y() + last->height(), f.picFields->viewport()->height());
  });
}

// A number wider than its field is refused in the form's words; the table
// keeps its value, and a number that fits is written.
TEST_F(RecordViewTest, ANumberWiderThanItsFieldIsRefused) {
  loadTables();
  QStringList said;
  browse("Tables/a.dbf", [&](frmFullScreen &f) {
    f.cmdEdit->click();
    f.txtFieldData[2]->setFocus();
    f.txtFieldData[2]->selectAll();
    QTest::keyClicks(f.txtFieldData[2], "12345");
    prompts().clear();
    EXPECT_FALSE(f.Update());
    said = messages();
    f.txtFieldData[2]->selectAll();
    QTest::keyClicks(f.txtFieldData[2], "123");
    EXPECT_TRUE(f.Update());
  });
  EXPECT_EQ(said, QStringList{"Text line too long for this field ( max. 3 chars. )"});
  EXPECT_EQ(tableRows("Tables/a.dbf").value(0), "Smith|Bonn|123");
}

// A value typed into the form is kept when the form is left straight after,
// by "E&xit", Escape or the close box, as when the user pages on; one the
// field cannot take keeps the form open with its message.
TEST_F(RecordViewTest, LeavingTheFormKeepsTheTypedValue) {
  loadTables();
  QStringList said;
  bool stayedOpen = false;
  browse("Tables/a.dbf", [&](frmFullScreen &f) {
    f.cmdEdit->click();
    f.FocusField(2);
    f.txtFieldData[2]->selectAll();
    QTest::keyClicks(f.txtFieldData[2], "4x");
    prompts().clear();
    f.cmdExit->click();
    stayedOpen = f.isVisible();
    said = messages();
    f.txtFieldData[2]->selectAll();
    QTest::keyClicks(f.txtFieldData[2], "41");
    f.cmdExit->click();
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(said, QStringList{"Only numeric data allowed in this field !"});
  EXPECT_EQ(tableRows("Tables/a.dbf").value(0), "Smith|Bonn|41");
  browse("Tables/a.dbf", [&](frmFullScreen &f) {
    f.cmdNext->click();
    f.cmdEdit->click();
    f.FocusField(1);
    f.txtFieldData[1]->selectAll();
    QTest::keyClicks(f.txtFieldData[1], "Paris");
    QTest::keyClick(f.txtFieldData[1], Qt::Key_Escape);
  });
  EXPECT_EQ(tableRows("Tables/a.dbf").value(1), "Smithson|Paris|12");
  browse("Tables/a.dbf", [&](frmFullScreen &f) {
    f.cmdLast->click();
    f.cmdEdit->click();
    f.FocusField(1);
    f.txtFieldData[1]->selectAll();
    QTest::keyClicks(f.txtFieldData[1], "Lima");
  });
  EXPECT_EQ(tableRows("Tables/a.dbf").value(2), "SMITH|Lima|50");
}

// The information window opened from the form counts the records the
// table holds then, the one just added too.
TEST_F(RecordViewTest, TheInformationWindowCountsARecordAddedInTheForm) {
  loadTables();
  QString info;
  frmDBInfo::setRunner([&](frmDBInfo &d) { info = d.lblInfo->text(); });
  browse("Tables/a.dbf", [&](frmFullScreen &f) {
    f.cmdAdd->click();
    f.cmdUpdate->click();
    f.cmdInfo->click();
  });
  frmDBInfo::setRunner({});
  EXPECT_TRUE(info.contains("Records   4")) << info.toStdString();
}

// The one-record view answers the program's window keys, while its own
// buttons keep their Alt keys: Alt+X is "E&xit" there, not the folder.
TEST_F(RecordViewTest, TheFormAnswersTheWindowKeysAndKeepsItsButtonKeys) {
  loadTables();
  int storage = 0, explored = 0;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] { ++storage; });
  CorpusCommands::shared().provide(QStringLiteral("ExploreCurrentFolder"), [&] { ++explored; });
  browse("Tables/a.dbf", [&](frmFullScreen &f) {
    QApplication::setActiveWindow(&f);
    QTest::keyClick(f.txtFieldData[0], Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(f.txtFieldData[0], Qt::Key_X, Qt::AltModifier);
  });
  EXPECT_EQ(storage, 1);
  EXPECT_EQ(explored, 0);
}

}  // namespace
}  // namespace vh::corpus
