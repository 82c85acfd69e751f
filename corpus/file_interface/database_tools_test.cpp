#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "common/database_windows/structure_panel.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/layout_check.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/file_interface/test_database_tables.h"
#include "common/database_windows/database_info.h"
#include "common/database_windows/record_form.h"
#include "common/platform/system/units.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/string_find_window.h"

namespace vh::corpus {
namespace {

class TableToolsTest : public DatabaseTablesTest {
 protected:
  void TearDown() override {
    setFileDialogRunner({});
    DatabaseTablesTest::TearDown();
  }
  void open(const std::function<void(frmDataBase &)> &drive) { openTable("Tables/a.dbf", drive); }
};

TEST(TableSearch, FindsAfterTheCurrentCellThenInLaterRecords) {
  // The records of a.dbf without a window.
  QTemporaryDir dir;
  const QString file = dir.filePath("t.dbf");
  ASSERT_TRUE(dbase::Table::create(file, kFields));
  {
    auto t = dbase::Table::open(file, dbase::Table::Mode::Exclusive);
    for (const QStringList &r : QList<QStringList>{{"Bonn", "Bonn", "1"}, {"x", "Rome", "2"}, {"y", "bonn", "3"}})
      ASSERT_TRUE(t->appendRecord(r));
  }
  TableSource source(dbase::Table::open(file, dbase::Table::Mode::ReadOnly));
  struct Case {
    const char *what;
    int row, column;
    bool all;
    const char *field;
    bool cs;
    int foundRow, foundField;
  };
  const Case cases[] = {
      {"first cell", 0, 0, true, "", true, 0, 0},
      {"after the first cell, same record", 0, 1, true, "", true, 0, 1},
      {"case-sensitive skips bonn", 0, 2, true, "", true, -1, -1},
      {"case-insensitive finds bonn", 0, 2, true, "", false, 2, 1},
      {"one field only", 0, 0, false, "CITY", true, 0, 1},
      {"a field of no such name", 0, 0, false, "TOWN", false, -1, -1},
  };
  for (const Case &c : cases) {
    const GridFind f = findInTable(source, c.row, c.column, "Bonn", c.all, c.field, c.cs);
    EXPECT_EQ(f.row, c.foundRow) << c.what;
    EXPECT_EQ(f.field, c.foundField) << c.what;
  }
}

TEST(TableSearch, HistoryTakesNoDoublesAndStopsAt64) {
  EXPECT_EQ(searchHistoryWith("a\rb\r", "c"), "a\rb\rc\r");
  EXPECT_EQ(searchHistoryWith("a\rb\r", "b"), "a\rb\r");
  QString full;
  for (int i = 0; i < 64; ++i) full += QString::number(i) + '\r';
  EXPECT_EQ(searchHistoryWith(full, "new"), full);
}

TEST_F(TableToolsTest, FindStringAndNextFindFromTheMenu) {
  loadTables();
  window.settings.searchHistory = "Oslo\r";
  open([&](frmDataBase &w) {
    // Next find with nothing to find asks like Find string.
    w.action("mnuSearch_Next")->trigger();
    ASSERT_TRUE(w.FrameSearch->isVisible());
    EXPECT_EQ(w.lstHistory->count(), 1);
    EXPECT_EQ(w.txtFieldForSearch->text(), "NAME");
    w.FrameSearch->findChild<QPushButton *>("cmdCancelSearch")->click();
    EXPECT_EQ(w.SearchState, 1);
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(w.FrameSearch->isVisible());
    w.txtSearchString->setText("Smith");
    QTest::keyClick(w.txtSearchString, Qt::Key_Return);
    EXPECT_FALSE(w.FrameSearch->isVisible());
    EXPECT_EQ(w.currentRow(), 1);  // after the current cell of record 1: Smithson
    EXPECT_EQ(w.grdDataGrid->Col(), 0);
    // Not case-sensitive unless asked: SMITH is next, then nothing more.
    w.action("mnuSearch_Next")->trigger();
    EXPECT_EQ(w.currentRow(), 2);
    w.action("mnuSearch_Next")->trigger();
    EXPECT_EQ(w.currentRow(), 2);
    EXPECT_TRUE(messages().contains("No (further) match for this string !\r\n\r\n\"Smith\"\r\n"));
    // All fields, case-sensitive, from the first record: Oslo's record.
    w.grdDataGrid->setBookmark(w.source()->bookmark(0));
    w.action("mnuSearch_Find")->trigger();
    w.txtSearchString->setText("Oslo");
    w.chkCaseSensitive->setChecked(true);
    w.chkSearchAllFields->setChecked(true);
    w.cmdStartSearch->click();
    EXPECT_EQ(w.currentRow(), 2);
    EXPECT_EQ(w.grdDataGrid->Col(), 1);
    EXPECT_EQ(w.SearchAllFields, 1);
  });
  EXPECT_EQ(window.settings.searchHistory, "Oslo\rSmith\r");
}

TEST_F(TableToolsTest, FieldsForViewKeepsTheChosenColumns) {
  loadTables();
  open([&](frmDataBase &w) {
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(w.FrameStructure->isVisible());
    EXPECT_EQ(w.FrameStructure->lblFieldToView->text(), "Click fields to view");
    EXPECT_TRUE(w.FrameStructure->lblCaption->isVisible());
    EXPECT_EQ(w.FrameStructure->lblCaption->text(), "Structure of current database");
    ASSERT_EQ(w.FrameStructure->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(w.FrameStructure->ListView1->topLevelItem(2)->text(1), "N");
    w.FrameStructure->ListView1->topLevelItem(0)->setSelected(true);
    w.FrameStructure->ListView1->topLevelItem(2)->setSelected(true);
    prompts().queueAnswer(mb::No);
    w.FrameStructure->cmdHide->click();
    EXPECT_FALSE(w.FrameStructure->isVisible());
    EXPECT_TRUE(w.grdDataGrid->ColumnVisible(0));
    EXPECT_FALSE(w.grdDataGrid->ColumnVisible(1));
    EXPECT_TRUE(w.grdDataGrid->ColumnVisible(2));
    // The structure view leaves the columns as they are.
    w.action("mnuFile_Structure")->trigger();
    EXPECT_TRUE(w.FrameStructure->lblFieldToView->text().isEmpty());
    w.FrameStructure->cmdHide->click();
    EXPECT_FALSE(w.grdDataGrid->ColumnVisible(1));
    // A second Fields for view shows every column without the panel.
    w.action("mnuDisplay_FieldsForView")->trigger();
    EXPECT_FALSE(w.FrameStructure->isVisible());
    EXPECT_TRUE(w.grdDataGrid->ColumnVisible(1));
  });
  EXPECT_TRUE(messages().contains("Arrange fields on line proportionately to their lengths ?"));
}

TEST_F(TableToolsTest, ProportionalColumnsFitTheWindow) {
  loadTables();
  open([&](frmDataBase &w) {
    w.resize(700, 500);
    QApplication::processEvents();
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(w.FrameStructure->isVisible());
    w.FrameStructure->ListView1->topLevelItem(0)->setSelected(true);
    w.FrameStructure->ListView1->topLevelItem(1)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    w.FrameStructure->cmdHide->click();
    QApplication::processEvents();
    const int name = w.grdDataGrid->view()->columnWidth(0), city = w.grdDataGrid->view()->columnWidth(1);
    EXPECT_GT(name, city);  // NAME is 20 long, CITY 12
    EXPECT_LE(name + city, w.grdDataGrid->view()->viewport()->width());
  });
}

// The help text is not read from a CD-ROM drive: the CD-ROM warning names
// it and the help panel stays away.
// The table's text stands below the grid, which makes room for it, across
// the whole window, also once the window has been made larger.
TEST_F(TableToolsTest, TheTextStandsBelowTheShortenedGridAcrossTheWindow) {
  loadTables();
  writeFile("Tables/a.RTF", "{\\rtf1\\ansi Notes.\\par}");
  QStringList problems;
  open([&](frmDataBase &w) {
    w.action("mnuText")->trigger();
    ASSERT_TRUE(w.FrameText->isVisible());
    for (QSize size : {QSize(900, 640), QSize(1200, 760)}) {
      w.showNormal();
      w.resize(size);
      QApplication::processEvents();
      const QRect grid = w.grdDataGrid->geometry(), text = w.FrameText->geometry();
      if (grid.bottom() >= text.top())
        problems << QStringLiteral("the grid reaches under the text at %1x%2").arg(size.width()).arg(size.height());
      if (text.width() < w.width() - 4)
        problems << QStringLiteral("the text is %1 of %2 wide").arg(text.width()).arg(w.width());
      if (text.bottom() > w.height() || text.height() < w.height() / 3)
        problems << QStringLiteral("the text stands at %1..%2 in %3").arg(text.top()).arg(text.bottom()).arg(w.height());
    }
    w.cmdTextHide->click();
    QApplication::processEvents();
    EXPECT_GE(w.grdDataGrid->geometry().bottom(), w.height() - 4);
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The table's own text is found under its name in any case, as the file
// system of the tables' home ignores it: notes.rtf beside notes.dbf.
TEST_F(TableToolsTest, TheTablesTextIsFoundWhateverTheCaseOfItsName) {
  loadTables();
  writeFile("Tables/a.rtf", "{\\rtf1\\ansi Notes in lower case.\\par}");
  bool shown = false;
  QString text;
  open([&](frmDataBase &w) {
    w.action("mnuText")->trigger();
    shown = w.FrameText->isVisible();
    text = w.rtfText->text();
  });
  EXPECT_TRUE(shown) << messages().join("|").toStdString();
  EXPECT_TRUE(text.contains("Notes in lower case.")) << text.toStdString();
}

// A save of the table's text says so for a second: "Saving text to disk...".
TEST_F(TableToolsTest, SavingTheTextSaysSoForASecond) {
  loadTables();
  writeFile("Tables/a.RTF", "{\\rtf1\\ansi Notes.\\par}");
  bool during = false, after = true;
  QString notice;
  open([&](frmDataBase &w) {
    w.action("mnuText")->trigger();
    ASSERT_TRUE(w.FrameText->isVisible());
    QTest::keyClicks(w.rtfText->editor(), "More ");
    QTest::keyClick(w.rtfText->editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.TextChanged, 0);
    during = w.FrameSave->isVisible();
    if (QLabel *label = w.FrameSave->findChild<QLabel *>()) notice = label->text();
    QTest::qWait(1300);
    after = w.FrameSave->isVisible();
  });
  EXPECT_TRUE(during);
  EXPECT_EQ(notice, "Saving text to disk...");
  EXPECT_FALSE(after);
  EXPECT_TRUE(QString::fromLatin1(readFile("Tables/a.RTF")).contains("More"));
}

// The text's own keys reach it though the table's menu and the program hold
// keys of the same name: Ctrl+F12 saves at once, Ctrl+F finds in the text.
TEST_F(TableToolsTest, CtrlF12SavesTheTextAndCtrlFFindsInIt) {
  loadTables();
  writeFile("Tables/a.RTF", "{\\rtf1\\ansi Notes.\\par}");
  int finds = 0;
  frmQuickStringFind::setRunner([&](frmQuickStringFind &) { ++finds; });
  bool searchFrameShown = true;
  int changedAfterSave = 1;
  open([&](frmDataBase &w) {
    w.activateWindow();
    w.action("mnuText")->trigger();
    ASSERT_TRUE(w.FrameText->isVisible());
    QTest::keyClicks(w.rtfText->editor(), "Kept ");
    ASSERT_EQ(w.TextChanged, 1);
    QTest::keyClick(w.rtfText->editor(), Qt::Key_F12, Qt::ControlModifier);
    changedAfterSave = w.TextChanged;
    QTest::keyClick(w.rtfText->editor(), Qt::Key_F, Qt::ControlModifier);
    searchFrameShown = w.FrameSearch->isVisible();
  });
  frmQuickStringFind::setRunner({});
  EXPECT_EQ(changedAfterSave, 0);
  EXPECT_TRUE(QString::fromLatin1(readFile("Tables/a.RTF")).contains("Kept")) << readFile("Tables/a.RTF").toStdString();
  EXPECT_EQ(finds, 1);
  EXPECT_FALSE(searchFrameShown);
}

TEST_F(TableToolsTest, HelpOnACdRomIsNotRead) {
  loadTables();
  writeFile("DATABASE.TIP", "Tips for the table window\r\n");
  Drive root;
  root.letter = QChar('C');
  root.root = "/";
  Drive cd;
  cd.letter = QChar('E');
  cd.root = folder();
  cd.type = DriveType::CdRom;
  bool shown = true;
  open([&](frmDataBase &w) {
    w.HelpPath = path("DATABASE.TIP");
    setDriveTableOverride({root, cd});
    prompts().clear();
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F1);
    clearDriveTableOverride();
    shown = w.FrameHelp->isVisible();
  });
  clearDriveTableOverride();
  EXPECT_FALSE(shown);
  ASSERT_EQ(messages().size(), 1) << messages().join("|").toStdString();
  EXPECT_TRUE(messages()[0].startsWith("This file appears to be on a CD-ROM ( Drive: E: )")) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[0].contains("DATABASE.TIP"));
}

TEST_F(TableToolsTest, HelpShowsTheTipsFileOrSaysItIsMissing) {
  loadTables();
  open([&](frmDataBase &w) {
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F1);
    EXPECT_FALSE(w.FrameHelp->isVisible());
    writeFile("DATABASE.TIP", "Tips for the table window\r\n");
    w.HelpPath = path("DATABASE.TIP");
    w.action("mnuHelp")->trigger();
    EXPECT_TRUE(w.FrameHelp->isVisible());
    EXPECT_TRUE(w.txtHelp->toPlainText().startsWith("Tips for the table window"));
  });
  EXPECT_TRUE(messages().join("|").contains("DATABASE.TIP")) << messages().join("|").toStdString();
}

// Tips written in the Windows code page show their umlauts, as do tips in
// UTF-8.
TEST_F(TableToolsTest, HelpShowsTipsInEitherEncoding) {
  loadTables();
  const struct {
    QByteArray bytes;
    QString shown;
  } cases[] = {
      {QByteArray("Tipps f\xfcr Gr\xf6\xdf" "e\r\n"), QString::fromUtf8("Tipps f\u00fcr Gr\u00f6\u00dfe")},
      {QByteArray("Tipps f\xc3\xbcr Gr\xc3\xb6\xc3\x9f" "e\r\n"), QString::fromUtf8("Tipps f\u00fcr Gr\u00f6\u00dfe")},
  };
  for (const auto &c : cases) {
    writeFile("DATABASE.TIP", c.bytes);
    QString shown;
    open([&](frmDataBase &w) {
      w.HelpPath = path("DATABASE.TIP");
      w.action("mnuHelp")->trigger();
      shown = w.txtHelp->toPlainText();
    });
    EXPECT_TRUE(shown.startsWith(c.shown)) << shown.toStdString();
  }
}

TEST_F(TableToolsTest, TheTablesTextIsShownSavedAndNotGivenUpWhenASaveFails) {
  loadTables();
  open([&](frmDataBase &w) {
    // No notes yet: the window says where they would be.
    w.action("mnuText")->trigger();
    EXPECT_FALSE(w.FrameText->isVisible());
    writeFile("Tables/a.RTF", "{\\rtf1\\ansi Notes on the people.\\par}");
    w.TextFilePath = path("Tables/a.RTF");
    w.action("mnuText")->trigger();
    ASSERT_TRUE(w.FrameText->isVisible());
    EXPECT_TRUE(w.rtfText->text().contains("Notes on the people."));
    // Not with the text shown: the search does nothing.
    w.action("mnuSearch_Find")->trigger();
    EXPECT_FALSE(w.FrameSearch->isVisible());
    w.rtfText->setFocus();
    QTest::keyClicks(w.rtfText->editor(), "More. ");
    EXPECT_EQ(w.TextChanged, 1);
    // A save that cannot be written keeps the mark and the frame.
    QDir(folder()).mkpath("Tables/blocked.txt");
    setFileDialogRunner([&](const FileDialogAsk &ask) {
      EXPECT_EQ(ask.title, "Save text to file");
      return QStringList{path("Tables/blocked.txt")};
    });
    prompts().queueAnswer(mb::Yes);
    w.cmdTextHide->click();
    EXPECT_TRUE(w.FrameText->isVisible());
    EXPECT_EQ(w.TextChanged, 1);
    // Saved under a name ending in .txt it is plain text.
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("Tables/a notes.txt")}; });
    w.cmdTextSave->click();
    EXPECT_EQ(w.TextChanged, 0);
    w.cmdTextHide->click();
    EXPECT_FALSE(w.FrameText->isVisible());
  });
  EXPECT_TRUE(messages().join("|").contains("No RTF text file matching the present database can be accessed!"));
  const QString saved = QString::fromLatin1(readFile("Tables/a notes.txt"));
  EXPECT_TRUE(saved.contains("Notes on the people.")) << saved.toStdString();
  EXPECT_FALSE(saved.contains("\\rtf"));
}

// Every alteration of the table's text counts, a typed blank or a paste
// from the text's own menu too: leaving the text asks before it is dropped.
TEST_F(TableToolsTest, AnyAlterationOfTheTextIsAskedAboutBeforeItIsDropped) {
  loadTables();
  writeFile("Tables/a.RTF", "{\\rtf1\\ansi Notes.\\par}");
  QStringList said;
  open([&](frmDataBase &w) {
    w.action("mnuText")->trigger();
    ASSERT_TRUE(w.FrameText->isVisible());
    EXPECT_EQ(w.TextChanged, 0);
    QTest::keyClick(w.rtfText->editor(), Qt::Key_Space);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    w.cmdTextHide->click();
    said = messages();
    EXPECT_TRUE(w.FrameText->isVisible());
    prompts().queueAnswer(mb::No);
    w.cmdTextHide->click();
    EXPECT_FALSE(w.FrameText->isVisible());
    w.action("mnuText")->trigger();
    ASSERT_TRUE(w.FrameText->isVisible());
    EXPECT_EQ(w.TextChanged, 0);
    QApplication::clipboard()->setText("Pasted.");
    w.rtfText->editor()->paste();
    EXPECT_EQ(w.TextChanged, 1);
    prompts().queueAnswer(mb::No);
    w.cmdTextHide->click();
    EXPECT_FALSE(w.FrameText->isVisible());
  });
  const QString question = path("Tables/a.RTF").toUpper() +
                           "\r\n\r\nThis text has been altered. Save it to disk?\r\n";
  EXPECT_EQ(said, QStringList{question});
  EXPECT_EQ(messages().count(question), 3) << messages().join("|").toStdString();
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

TEST_F(TableToolsTest, TheWindowsPanelsShowTheirControlsWhole) {
  writeFile("Tables/a.RTF", "{\\rtf1\\ansi Notes.\\par}");
  loadTables();
  QStringList problems;
  open([&](frmDataBase &w) {
    w.TextFilePath = path("Tables/a.RTF");
    for (QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) {
      w.setWindowState(Qt::WindowNoState);
      w.resize(size);
      QApplication::processEvents();
      w.action("mnuSearch_Find")->trigger();
      problems << test::controlProblems(w.FrameSearch);
      w.cmdCancelSearch->click();
      w.action("mnuDisplay_FieldsForView")->trigger();
      problems << test::controlProblems(w.FrameStructure);
      w.FrameStructure->hide();
      w.FieldsForViewMode = 0;
      w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
      prompts().queueAnswer(mb::Yes);
      prompts().queueInput(QString("Panel.DBF"));
      w.action("mnuCopy_Selected")->trigger();
      problems << test::controlProblems(w.FrameClone);
      w.cmdHideSecond->click();
      w.action("mnuText")->trigger();
      problems << test::controlProblems(w.FrameText);
      w.cmdTextHide->click();
    }
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// While the table's text fills the window's lower half, the commands whose
// panels and windows would stand over it or take the grid away do nothing;
// while the second table is shown, the index card and the one-record view
// do nothing either.  Once both are put away the same commands act again.
TEST_F(TableToolsTest, TheTextAndTheSecondTableKeepTheCommandsThatWouldCoverThem) {
  writeFile("Tables/a.RTF", "{\\rtf1\\ansi Notes.\\par}");
  loadTables();
  int fontDialogs = 0, browseViews = 0;
  setFontDialogRunner([&](const QFont &, QWidget *) -> std::optional<QFont> {
    ++fontDialogs;
    return std::nullopt;
  });
  frmFullScreen::setRunner([&](frmFullScreen &f) {
    ++browseViews;
    f.close();
  });
  QStringList acted;
  open([&](frmDataBase &w) {
    struct Case {
      const char *what;
      std::function<void()> give;
      std::function<bool()> acted;
    };
    QTableView *view = w.grdDataGrid->view();
    const Case cases[] = {
        {"Database structure", [&] { w.action("mnuFile_Structure")->trigger(); },
         [&] { return w.FrameStructure->isVisible(); }},
        {"Font for cell", [&] { w.action("mnuDisplay_Font")->trigger(); }, [&] { return fontDialogs > 0; }},
        {"Browse view", [&] { w.action("mnuBrowse")->trigger(); }, [&] { return browseViews > 0; }},
        {"Index card", [&] { w.action("mnuIndexCard")->trigger(); }, [&] { return w.frameRecord->isVisible(); }},
        {"double-click in the grid",
         [&] {
           QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(0, 0)).center());
         },
         [&] { return w.frameRecord->isVisible(); }},
        {"Mark filtered records", [&] { w.action("mnuCopy_Filter")->trigger(); },
         [&] { return w.FrameFilter->isVisible(); }},
        {"F5", [&] { QTest::keyClick(view, Qt::Key_F5); }, [&] { return w.FrameFilter->isVisible(); }},
    };
    w.action("mnuText")->trigger();
    ASSERT_TRUE(w.FrameText->isVisible());
    for (const Case &c : cases) {
      c.give();
      QApplication::processEvents();
      if (c.acted()) acted << QStringLiteral("with the text: ") + c.what;
    }
    w.cmdTextHide->click();
    ASSERT_FALSE(w.FrameText->isVisible());
    ASSERT_EQ(fontDialogs + browseViews, 0);

    w.grdDataGrid->SelBookmarksAdd(w.source()->bookmark(0));
    prompts().queueAnswer(mb::Yes);
    prompts().queueInput(QString("Second.DBF"));
    w.action("mnuCopy_Selected")->trigger();
    ASSERT_TRUE(w.FrameClone->isVisible());
    for (const Case &c : {cases[2], cases[3], cases[4]}) {
      c.give();
      QApplication::processEvents();
      if (c.acted()) acted << QStringLiteral("with the second table: ") + c.what;
    }
    w.cmdHideSecond->click();

    // Put away, they act.
    w.action("mnuIndexCard")->trigger();
    EXPECT_TRUE(w.frameRecord->isVisible());
    w.cmdExit->click();
    w.action("mnuFile_Structure")->trigger();
    EXPECT_TRUE(w.FrameStructure->isVisible());
    w.FrameStructure->hide();
    w.action("mnuDisplay_Font")->trigger();
    EXPECT_EQ(fontDialogs, 1);
    w.action("mnuBrowse")->trigger();
    EXPECT_EQ(browseViews, 1);
  });
  setFontDialogRunner({});
  frmFullScreen::setRunner({});
  EXPECT_TRUE(acted.isEmpty()) << acted.join("\n").toStdString();
}

// "&Accept" without a first value: the request is said, nothing is marked,
// and the run ends as every run does, with its count and the frame put away.
TEST_F(TableToolsTest, MarkingWithoutAFirstValueEndsWithItsCount) {
  loadTables();
  open([&](frmDataBase &w) {
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F5);
    ASSERT_TRUE(w.FrameFilter->isVisible());
    w.FrameFilter->cmdSet[0]->click();
    prompts().clear();
    w.FrameFilter->cmdAccept->click();
    EXPECT_FALSE(w.FrameFilter->isVisible());
    EXPECT_TRUE(w.grdDataGrid->SelBookmarks().isEmpty());
  });
  EXPECT_EQ(messages(), (QStringList{"You must enter something for first field.", "Records matching the filter :\t0\t"}));
}

// The widths file is not read from a CD-ROM drive: the warning names it and
// the columns keep their widths; from a fixed drive it is read.
TEST_F(TableToolsTest, ColumnWidthsOnACdRomAreNotRead) {
  loadTables();
  writeFile("Varnholt.CLW", "2000\r\n3000\r\n");
  databaseSession() = DatabaseSession();
  Drive root;
  root.letter = QChar('C');
  root.root = "/";
  Drive cd;
  cd.letter = QChar('E');
  cd.root = folder();
  cd.type = DriveType::CdRom;
  setDriveTableOverride({root, cd});
  int onCd = -1, fromDisk = -1;
  prompts().clear();
  open([&](frmDataBase &w) {
    onCd = w.grdDataGrid->ColumnWidth(0);
    clearDriveTableOverride();
    w.action("mnuDisplay_GetWidths")->trigger();
    fromDisk = w.grdDataGrid->ColumnWidth(0);
  });
  clearDriveTableOverride();
  databaseSession() = DatabaseSession();
  ASSERT_EQ(messages().size(), 1) << messages().join("|").toStdString();
  EXPECT_TRUE(messages()[0].startsWith("This file appears to be on a CD-ROM ( Drive: E: )")) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[0].contains("Varnholt.CLW"));
  EXPECT_NE(onCd, twipsToPixels(2000));
  EXPECT_EQ(fromDisk, twipsToPixels(2000));
}

// The window is not made smaller than its panels: the filter frame and the
// index card stand whole in it.
TEST_F(TableToolsTest, TheWindowKeepsItsLeastSize) {
  loadTables();
  open([&](frmDataBase &w) {
    w.resize(200, 150);
    QApplication::processEvents();
    EXPECT_GE(w.width(), twipsToPixels(9840));
    EXPECT_GE(w.height(), twipsToPixels(7600));
    for (QFrame *frame : {static_cast<QFrame *>(w.FrameFilter), w.frameRecord}) {
      frame == w.frameRecord ? w.action("mnuIndexCard")->trigger() : w.action("mnuCopy_Filter")->trigger();
      EXPECT_TRUE(w.rect().contains(frame->geometry())) << frame->objectName().toStdString();
      frame == w.frameRecord ? w.cmdExit->click() : w.FrameFilter->cmdCancel->click();
    }
  });
}

// The information window answers the program's window keys: Ctrl+G opens
// the storage area from it, Esc closes it.
// The menu's "&Display" keeps Alt+D, and the index card's "E&xit" and
// "&Last" keep Alt+X and Alt+L while it is shown; otherwise those keys are
// the program's.
TEST_F(TableToolsTest, TheMenuAndTheIndexCardKeepTheirAltKeys) {
  loadTables();
  int desktop = 0, explored = 0, lister = 0;
  CorpusCommands::shared().provide(QStringLiteral("ToggleDesktop"), [&] { ++desktop; });
  CorpusCommands::shared().provide(QStringLiteral("ExploreCurrentFolder"), [&] { ++explored; });
  CorpusCommands::shared().provide(QStringLiteral("DirectoryLister"), [&] { ++lister; });
  int exploredWithoutCard = 0;
  open([&](frmDataBase &w) {
    QWidget *grid = w.grdDataGrid->view();
    QTest::keyClick(grid, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(grid, Qt::Key_X, Qt::AltModifier);
    exploredWithoutCard = explored;
    w.action("mnuIndexCard")->trigger();
    ASSERT_TRUE(w.frameRecord->isVisible());
    QTest::keyClick(w.cmdNext, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(w.cmdNext, Qt::Key_L, Qt::AltModifier);
    w.HideIndexCard();
    QTest::keyClick(grid, Qt::Key_L, Qt::AltModifier);
  });
  EXPECT_EQ(desktop, 0);
  EXPECT_EQ(exploredWithoutCard, 1);
  EXPECT_EQ(explored, 1);
  EXPECT_EQ(lister, 1);
}

TEST_F(TableToolsTest, TheInformationWindowAnswersTheWindowKeys) {
  exportChoices() = ExportChoices{};  // as the program starts
  loadTables();
  int storage = 0;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] { ++storage; });
  bool closed = false;
  QString caption;
  frmDBInfo::setRunner([&](frmDBInfo &info) {
    caption = info.windowTitle();
    info.show();
    QApplication::setActiveWindow(&info);
    QTest::keyClick(info.Command1, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(info.Command1, Qt::Key_Escape);
    closed = !info.isVisible();
  });
  open([&](frmDataBase &w) { w.action("mnuFile_Info")->trigger(); });
  frmDBInfo::setRunner({});
  EXPECT_EQ(storage, 1);
  EXPECT_TRUE(closed);
  // Before any export of this run, too.
  EXPECT_EQ(caption, "Database information");
}

// A filter value is one line: Enter adds no line break to it and Tab goes
// on, so the value typed is the value sought.
// The pick lists of the filter answer the keys as well as the mouse: a
// move in the list picks the entry it comes to, as a click does.
TEST_F(TableToolsTest, TheFilterListsPickByKeys) {
  loadTables();
  QString field, relation, connector;
  open([&](frmDataBase &w) {
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F5);
    FilterFrame &f = *w.FrameFilter;
    QTest::keyClick(f.cmdSet[0], Qt::Key_Space);
    ASSERT_TRUE(f.lstFields->isEnabled());
    QTest::keyClick(f.lstFields, Qt::Key_Down);
    field = f.lblField[0]->text();
    EXPECT_FALSE(f.lstFields->isEnabled());
    QTest::keyClick(f.cmdSet[3], Qt::Key_Space);
    QTest::keyClick(f.lstRelation, Qt::Key_End);
    relation = f.txtOperator[0]->toPlainText();
    QTest::keyClick(f.cmdSet[6], Qt::Key_Space);
    QTest::keyClick(f.lstConnectors, Qt::Key_Down);
    connector = f.txtConnect[0]->toPlainText();
  });
  EXPECT_EQ(field, "CITY");
  EXPECT_EQ(relation, ">=");
  EXPECT_EQ(connector, "or");
}

TEST_F(TableToolsTest, AFilterValueIsOneLine) {
  loadTables();
  QString typed;
  open([&](frmDataBase &w) {
    QTest::keyClick(w.grdDataGrid->view(), Qt::Key_F5);
    w.FrameFilter->cmdSet[0]->click();
    QPlainTextEdit *box = w.FrameFilter->txtFieldContents[0];
    box->setFocus();
    QTest::keyClicks(box, "Smith");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QTest::keyClick(box, Qt::Key_Tab);
    typed = box->toPlainText();
    prompts().clear();
    w.FrameFilter->cmdAccept->click();
  });
  EXPECT_EQ(typed, "Smith");
  EXPECT_EQ(messages(), QStringList{"Records matching the filter :\t2\t"});
}

// The widths file keeps the width of a column put out of view by "&Fields
// for view", so that the column has it again when it is shown.
// A window that shows no table has no widths to store: the one widths
// file of all tables keeps the widths stored before.
TEST_F(TableToolsTest, SavingWidthsWithoutATableKeepsTheStoredWidths) {
  loadTables();
  databaseSession() = DatabaseSession();
  QByteArray damaged = readFile("Tables/a.dbf");
  damaged[8] = char(0xFF);
  writeFile("Tables/damaged.dbf", damaged);
  writeFile("Varnholt.CLW", "1500\r\n2500\r\n");
  bool opened = false;
  openTable("Tables/damaged.dbf", [&](frmDataBase &w) {
    opened = !w.tableOpen();
    prompts().clear();
    w.action("mnuDisplay_SaveWidths")->trigger();
  });
  databaseSession() = DatabaseSession();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(readFile("Varnholt.CLW"), "1500\r\n2500\r\n");
}

TEST_F(TableToolsTest, SavedWidthsKeepAHiddenColumnsWidth) {
  loadTables();
  databaseSession() = DatabaseSession();
  int shownAgain = -1;
  open([&](frmDataBase &w) {
    w.grdDataGrid->setColumnWidth(1, twipsToPixels(3000));
    w.action("mnuDisplay_FieldsForView")->trigger();
    w.FrameStructure->ListView1->topLevelItem(0)->setSelected(true);
    w.FrameStructure->ListView1->topLevelItem(2)->setSelected(true);
    prompts().queueAnswer(mb::No);  // not spread by length
    w.HideStructure();
    ASSERT_TRUE(w.grdDataGrid->view()->isColumnHidden(1));
    prompts().queueAnswer(mb::No);
    w.action("mnuDisplay_SaveWidths")->trigger();
    w.grdDataGrid->setColumnWidth(1, twipsToPixels(1000));
    w.action("mnuDisplay_GetWidths")->trigger();
    w.action("mnuDisplay_FieldsForView")->trigger();  // all columns again
    shownAgain = w.grdDataGrid->ColumnWidth(1);
  });
  databaseSession() = DatabaseSession();
  const QList<QByteArray> lines = readFile("Varnholt.CLW").split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[1].trimmed().toInt(), pixelsToTwips(twipsToPixels(3000)));
  EXPECT_EQ(shownAgain, twipsToPixels(3000));
}

}  // namespace
}  // namespace vh::corpus
