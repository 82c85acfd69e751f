// Find and replace in the table viewer, from its Search menu, on small
// tables read back with the codec.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_viewer.h"
#include "common/database_windows/test_database_windows.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/grid.h"

namespace vh {
namespace {

struct Frame {
  Frame(QString s, QString r = QString(), QString f = QString(), bool all = true, bool cs = false, bool conf = false)
      : search(std::move(s)), replace(std::move(r)), field(std::move(f)), allFields(all), caseSensitive(cs),
        confirm(conf) {}
  QString search, replace, field;
  bool allFields, caseSensitive, confirm;
  bool wholeCells = false;
};

class ViewerSearchTest : public test::DatabaseWindowsTest {
 protected:
  void SetUp() override {
    DatabaseWindowsTest::SetUp();
    exportChoices() = ExportChoices{};
    exportChoices().program = DatabaseProgram::Tabulist;
    viewerSession() = ViewerSession{};
    viewerSearch() = ViewerSearch{};
  }
  void TearDown() override {
    frmDatabase::setSearchFrameRunner(nullptr);
    viewer.reset();
    DatabaseWindowsTest::TearDown();
  }
  // A table of a text field and a number field: a first record the
  // searches start after (from its last cell), then these texts.
  void makeTable(QStringList texts) {
    texts.prepend(QStringLiteral("-"));
    ASSERT_TRUE(dbase::Table::create(path("Sample/Words.dbf"), {{"TEXT", 'C', 20, 0, 0}, {"NUM", 'N', 5, 0, 0}}));
    auto t = dbase::Table::open(path("Sample/Words.dbf"), dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    for (const QString &text : texts) ASSERT_TRUE(t->appendRecord({text, "1"}));
  }
  frmDatabase &open(const QString &name) {
    viewer = std::make_unique<frmDatabase>(path("Sample"), name);
    viewer->show();
    return *viewer;
  }
  // The next search frame is filled so and started.
  void answer(const Frame &f) {
    frmDatabase::setSearchFrameRunner([f, this](frmDatabase &v) {
      ++framesShown;
      v.txtSearchString->setText(f.search);
      v.txtReplace->setText(f.replace);
      if (!f.field.isEmpty()) v.txtFieldForSearch->setText(f.field);
      v.chkSearchAllFields->setChecked(f.allFields);
      v.chkCaseSensitive->setChecked(f.caseSensitive);
      v.chkConfirmReplace->setChecked(f.confirm);
      v.chkAlwaysReplace->setChecked(f.wholeCells);
      v.cmdStartSearch->click();
    });
  }
  void run(const char *name) { ASSERT_TRUE(viewer->runCommand(QLatin1String(name))) << name; }
  QString cell(int row, int field) const { return viewer->source()->text(row, field).trimmed(); }
  void standOn(int row, int col) {
    viewer->grdDataGrid->setBookmark(viewer->source()->bookmark(row));
    viewer->grdDataGrid->setCol(col);
  }
  QString tableText(quint32 record) {
    viewer->close();
    viewer.reset();
    auto t = dbase::Table::open(path("Sample/Words.dbf"), dbase::Table::Mode::ReadOnly);
    return t ? t->value(record, 0).trimmed() : QStringLiteral("(unreadable)");
  }

  std::unique_ptr<frmDatabase> viewer;
  int framesShown = 0;
};

TEST_F(ViewerSearchTest, FindGoesFromTheCellAfterTheCurrentOneAndNextFindGoesOn) {
  frmDatabase &v = open("Birds.dbf");
  standOn(0, 0);
  answer({"laridae"});
  run("mnuSearch_Find");
  EXPECT_EQ(framesShown, 1);
  EXPECT_FALSE(v.FrameSearch->isVisible());
  const int first = v.source()->rowOfBookmark(v.grdDataGrid->Bookmark());
  EXPECT_EQ(cell(first, 1), "Laridae");
  EXPECT_EQ(v.grdDataGrid->Col(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Next find asks nothing and goes on from there.
  int found = 1;
  for (;;) {
    prompts().clear();
    run("mnuSearch_Next");
    if (!prompts().messages.isEmpty()) break;
    ++found;
    EXPECT_EQ(cell(v.source()->rowOfBookmark(v.grdDataGrid->Bookmark()), 1), "Laridae");
    ASSERT_LT(found, 10);
  }
  EXPECT_EQ(framesShown, 1);
  int expected = 0;
  for (int r = 0; r < v.source()->rowCount(); ++r) expected += cell(r, 1) == "Laridae" ? 1 : 0;
  EXPECT_EQ(found, expected);
  EXPECT_EQ(prompts().messages[0].text, "No (further) match for this string !\r\n\r\n\"laridae\"\r\n");
  // Case counts when asked to.
  standOn(0, 0);
  prompts().clear();
  answer({"laridae", "", "", true, true});
  run("mnuSearch_Find");
  ASSERT_EQ(prompts().messages.size(), 1);
  // The history holds each text once.
  EXPECT_EQ(viewerSearch().SearchHistory, "laridae\r");
}

TEST_F(ViewerSearchTest, ReplaceReplacesExactlyWhatWasFoundAndWritesTheTable) {
  makeTable({"a cat", "cat food", "banana"});
  open("Words.dbf");
  standOn(0, 0);
  // The found text's blank is replaced, and nothing more.
  viewer->grdDataGrid->setCol(-1);
  answer({" cat", "X"});
  run("mnuSearch_Replace");
  EXPECT_EQ(cell(1, 0), "aX");
  EXPECT_EQ(cell(2, 0), "cat food");
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Replacing a by aa goes on after each inserted text.
  standOn(0, 1);
  answer({"a", "aa", "TEXT", false});
  run("mnuSearch_Replace");
  EXPECT_EQ(cell(3, 0), "baanaanaa");
  EXPECT_EQ(cell(1, 0), "aaX");
  EXPECT_EQ(tableText(3), "baanaanaa");
}

TEST_F(ViewerSearchTest, ConfirmationsDecideEachOccurrenceAndCancelEndsAtOnce) {
  makeTable({"banana", "cabana"});
  open("Words.dbf");
  standOn(0, 1);
  // No to the first "an" of banana, Yes to the second, then Cancel.
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Cancel);
  answer({"an", "AN", "TEXT", false, false, true});
  run("mnuSearch_Replace");
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Replace this text\r\n\r\n\t\"an\"\r\n\r\nwith the following"));
  EXPECT_TRUE(prompts().messages[0].text.endsWith("in the this field\r\n\r\n\tTEXT"));
  EXPECT_EQ(cell(1, 0), "banANa");
  EXPECT_EQ(cell(2, 0), "cabana");
  // The grid stays on the record of the declined occurrence.
  EXPECT_EQ(viewer->source()->rowOfBookmark(viewer->grdDataGrid->Bookmark()), 2);
}

TEST_F(ViewerSearchTest, AValueTheFieldRefusesIsNamedWithItsRecordAndField) {
  makeTable({"one", "two"});
  open("Words.dbf");
  standOn(0, 1);
  answer({"1", "not a number", "NUM", false});
  run("mnuSearch_Replace");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Record 2, NUM")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains("Record 3, NUM"));
  EXPECT_EQ(cell(1, 1), "1");
}

TEST_F(ViewerSearchTest, WholeCellsGetTheReplacementOfTheNamedFieldOnly) {
  makeTable({"one", "two", "three"});
  open("Words.dbf");
  standOn(0, 1);
  // Not with every field; the question decides the rest.
  int starts = 0;
  frmDatabase::setSearchFrameRunner([&](frmDatabase &v) {
    v.txtSearchString->setText("");
    v.txtReplace->setText("same");
    v.txtFieldForSearch->setText("TEXT");
    v.chkAlwaysReplace->setChecked(true);
    v.chkSearchAllFields->setChecked(true);
    v.cmdStartSearch->click();
    ++starts;
    EXPECT_TRUE(v.FrameSearch->isVisible());
    v.chkSearchAllFields->setChecked(false);
    test::PromptRecorder::current().queueAnswer(mb::Yes);
    v.cmdStartSearch->click();
  });
  run("mnuSearch_Replace");
  EXPECT_EQ(starts, 1);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Automatic insertion cannot be applied to all fields !");
  EXPECT_EQ(prompts().messages[1].text, "Are you sure you wish to use automatic insertion of new field contents ?");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(cell(r, 0), "same");
  EXPECT_EQ(cell(1, 1), "1");
}

// Esc during a replacement through a large table stops it between
// records; the box counts what was stored, the table holds exactly that,
// and the key does not close the viewer afterwards.
TEST_F(ViewerSearchTest, EscStopsAReplacementAndTheBoxCountsWhatWasStored) {
  QStringList texts;
  for (int i = 0; i < 2000; ++i) texts << QStringLiteral("cat %1").arg(i);
  makeTable(texts);
  frmDatabase &v = open("Words.dbf");
  standOn(0, 1);
  frmDatabase::setSearchFrameRunner([](frmDatabase &w) {
    w.txtSearchString->setText("cat");
    w.txtReplace->setText("dog");
    w.txtFieldForSearch->setText("TEXT");
    w.chkSearchAllFields->setChecked(false);
    w.chkConfirmReplace->setChecked(false);
    w.cmdStartSearch->click();
    QCoreApplication::postEvent(w.grdDataGrid->view(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  run("mnuSearch_Replace");
  int dogs = 0;
  for (int r = 1; r <= 2000; ++r) dogs += cell(r, 0).startsWith("dog") ? 1 : 0;
  ASSERT_GT(dogs, 0);
  EXPECT_LT(dogs, 2000);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The search was stopped at record"))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("%1 replacements were stored in %1 records.").arg(dogs)))
      << prompts().messages[0].text.toStdString();
  QCoreApplication::processEvents();
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(tableText(2000), "cat 1999");
}

// A replacement the table takes no write for (another program wrote to it
// meanwhile; a memo the file-size limit keeps out) ends the walk at the
// first: one box says why and one what was stored, not a box for every
// record left, and the table stays as the other program or the last
// stored write left it.
TEST_F(ViewerSearchTest, AReplacementTheTableTakesNoWriteForEndsTheWalk) {
  for (const bool otherProgram : {true, false}) {
    SCOPED_TRACE(otherProgram);
    const QString p = path("Sample/Notes.dbf");
    QFile::remove(p);
    QFile::remove(path("Sample/Notes.dbt"));
    ASSERT_TRUE(dbase::Table::create(p, {{"TEXT", 'C', 20, 0, 0}, {"NOTE", 'M', 10, 0, 0}}));
    {
      auto t = dbase::Table::open(p, dbase::Table::Mode::Exclusive);
      for (int i = 0; i < 50; ++i) ASSERT_TRUE(t->appendRecord({QStringLiteral("cat %1").arg(i), "a cat memo"}));
    }
    open("Notes.dbf");
    standOn(0, 1);
    prompts().clear();
    answer({"cat", "dog", otherProgram ? "TEXT" : "NOTE", false});
    QByteArray dbf;
    {
      std::optional<test::WriteLimit> limit;
      if (otherProgram) {
        QFile other(p);
        ASSERT_TRUE(other.open(QIODevice::ReadWrite));
        other.seek(other.size() - 1);
        other.write(QByteArray(1 + 22, ' '));
        other.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
      } else {
        limit.emplace(QFileInfo(path("Sample/Notes.dbt")).size());
      }
      dbf = readFile(p);
      run("mnuSearch_Replace");
    }
    ASSERT_EQ(prompts().messages.size(), 2) << prompts().messages.value(2).text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(otherProgram ? "changed by another program" : "Notes.dbt"))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.contains("0 replacements were stored in 0 records."))
        << prompts().messages[1].text.toStdString();
    viewer->close();
    viewer.reset();
    EXPECT_EQ(readFile(p), dbf);
    auto t = dbase::Table::open(p, dbase::Table::Mode::ReadOnly);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->memo(1, 1), "a cat memo");
  }
}

TEST_F(ViewerSearchTest, WhileTheFrameWaitsTheViewerTakesNoOtherCommandAndDoesNotClose) {
  frmDatabase &v = open("Birds.dbf");
  bool menusShut = false, gridShut = false, stillOpen = false;
  frmDatabase::setSearchFrameRunner([&](frmDatabase &w) {
    menusShut = !w.menuBar->isEnabled();
    gridShut = !w.grdDataGrid->isEnabled();
    w.close();
    stillOpen = w.isVisible();
    w.cmdCancelSearch->click();
  });
  run("mnuSearch_Find");
  EXPECT_TRUE(menusShut);
  EXPECT_TRUE(gridShut);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(v.menuBar->isEnabled());
  EXPECT_TRUE(prompts().messages.isEmpty());
  // An empty text starts no search; a long one finds nothing and says so.
  answer({""});
  run("mnuSearch_Find");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(v.SearchRequest, 1);
  answer({QString(10000, QLatin1Char('x'))});
  run("mnuSearch_Find");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No (further) match"));
}

TEST_F(ViewerSearchTest, TheHistoryTakesSixtyFourTextsEachOnce) {
  QString history;
  for (int i = 0; i < 64; ++i) history += QStringLiteral("t%1\r").arg(i);
  viewerSearch().SearchHistory = history;
  open("Birds.dbf");
  answer({"new text"});
  run("mnuSearch_Find");
  EXPECT_EQ(viewerSearch().SearchHistory, history);
  EXPECT_EQ(viewerSearch().SearchString, "new text");
  viewerSearch().SearchHistory = "a\r";
  answer({"a"});
  run("mnuSearch_Find");
  EXPECT_EQ(viewerSearch().SearchHistory, "a\r");
  // Clear: Yes empties the list in the frame.
  frmDatabase::setSearchFrameRunner([](frmDatabase &w) {
    test::PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdClearHistory->click();
    EXPECT_EQ(w.lstHistory->count(), 0);
    w.cmdCancelSearch->click();
  });
  run("mnuSearch_Find");
}

}  // namespace
}  // namespace vh
