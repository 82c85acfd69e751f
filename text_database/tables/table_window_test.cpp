#include "text_database/frame/cabinet_settings_window.h"
#include "text_database/tables/table_window.h"

#include "common/platform/system/units.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QScreen>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStringEncoder>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTreeWidget>
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"
#include "common/table_files/table_file.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/text_windows/cell_viewer.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/viewer_dialogs/recent_files.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet {
namespace {

using test::CabinetTest;

TableFile readBack(const QString &file) {
  QFile f(file);
  f.open(QIODevice::ReadOnly);
  return readTableFile(f.readAll()).table;
}

// A tick as the user sets it: through the grid's model.
void tickRow(TableWindow *t, int row) {
  QAbstractItemModel *m = t->iGrid1->view()->model();
  m->setData(m->index(row - 1, 0), Qt::Checked, Qt::CheckStateRole);
}

void ctrlShiftReturn(QLineEdit *box) {
  QTest::keyRelease(box, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
}

TEST_F(CabinetTest, TheCommandLineTableOpensInItsTab) {
  start({sample()});
  ASSERT_EQ(openWindows(), 1);
  TableWindow *t = active();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->TxtDbFile, sample());
  EXPECT_EQ(t->windowTitle(), "Glossary.tbx");
  EXPECT_EQ(t->Slot(), 1);
  EXPECT_EQ(frame->state.DocumentSlots[0].FilePath, sample());
  EXPECT_EQ(t->iGrid1->RowCount(), 10);
  EXPECT_EQ(t->iGrid1->ColCount(), 3);
  EXPECT_EQ(t->ColumnNames[1], "Meaning");
  EXPECT_EQ(t->ColumnWidths[1], "600");
  EXPECT_EQ(t->iGrid1->CellText(9, 1), QString::fromUtf8("café"));
  EXPECT_EQ(t->iGrid1->CellCheckState(1, 1), 1);
  EXPECT_EQ(t->SetRowHeight, 24);
  EXPECT_EQ(t->ZoomSlider->value(), 24);
  EXPECT_EQ(t->txtRowHeight->text(), "24");
  EXPECT_EQ(t->TableAltered, 0);
  EXPECT_TRUE(frame->tabStripOn());
  EXPECT_TRUE(recentFileTable()[1].startsWith(sample() + " | 0*"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The path in the caption when the setting asks for it.
  frame.reset();
  frame = std::make_unique<CabinetFrame>();
  host = std::make_unique<CabinetHost>(*frame);
  Host::install(host.get());
  installTableWiring(*frame);
  startWith({{line::PathInCaption, "1"}}, {sample()});
  EXPECT_EQ(active()->windowTitle(), sample());
}

TEST_F(CabinetTest, TheOpenWithWindowKeepsItsListRowAndHeightOnTheProgramsLines) {
  start();
  writeFile("progs.lst", "A\r\n/a/\r\n;\r\nB\r\n/b/\r\n;\r\n");
  frame->settings.set(line::OpenWithListFile, path("progs.lst"));
  frame->settings.set(line::OpenWithLastIndex, 1);
  host->setValue(QStringLiteral("OpenWithFile"), path("a.unknown"));
  QString list;
  int row = -1;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    list = o.listPath();
    row = o.ListView1->indexOfTopLevelItem(o.ListView1->currentItem());
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuExit->trigger();
  });
  host->showOpenWithDialog();
  EXPECT_EQ(list, path("progs.lst"));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(frame->settings.lines().number(line::OpenWithLastIndex), 0);
  EXPECT_GT(frame->settings.lines().number(line::OpenWithHeight), 0);
  // The line left empty, as a new installation has it: no list is named.
  frame->settings.set(line::OpenWithListFile, QString());
  prompts().clear();
  host->showOpenWithDialog();
  frmOpenFileWith::setRunner({});
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
}

// A kept height taller than the screen (a larger screen's) opens the
// window within reach, and the height it closes at is kept instead.
TEST_F(CabinetTest, TheOpenWithWindowOpensWithinTheScreenWhateverHeightItKept) {
  start();
  writeFile("progs.lst", "A\r\n/a/\r\n;\r\n");
  frame->settings.set(line::OpenWithListFile, path("progs.lst"));
  frame->settings.set(line::OpenWithHeight, 900000);
  host->setValue(QStringLiteral("OpenWithFile"), path("a.unknown"));
  int shownHeight = 0;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    shownHeight = o.height();
    o.mnuExit->trigger();
  });
  host->showOpenWithDialog();
  frmOpenFileWith::setRunner({});
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  EXPECT_GT(shownHeight, 0);
  EXPECT_LE(shownHeight, screen.height());
  EXPECT_LE(frame->settings.lines().number(line::OpenWithHeight), pixelsToTwips(screen.height()));
}

TEST_F(CabinetTest, TheSampleTableShowsEveryCellWholeAtItsStoredWidths) {
  start({sample()});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  vh::Grid *grid = t->iGrid1;
  for (int row = 1; row <= grid->RowCount(); ++row) {
    for (int col = 1; col <= grid->ColCount(); ++col) {
      // Each line of a cell of several reads whole once its row is high
      // enough, in the cell's own font (bold, italic), after its indent and
      // check box, with a little room at either side.
      const QFontMetrics metrics(grid->CellFont(row, col));
      for (const QString &line : grid->CellText(row, col).split(QStringLiteral("\r\n"))) {
        const int needed = metrics.horizontalAdvance(line) + grid->CellIndent(row, col) +
                           (grid->CellCheckVisible(row, col) ? 20 : 0) + 8;
        EXPECT_LE(needed, grid->ColWidth(col)) << line.toStdString();
      }
    }
  }
}

TEST_F(CabinetTest, CommandLinesInQuotesWithBlanksRelativeOrNamingTwoFiles) {
  const QString spaced = copyOfSample("my table.tbx");
  QDir::setCurrent(folder());
  start({"\"Sample/Glossary.tbx\""});
  ASSERT_EQ(openWindows(), 1);
  // A name relative to where the program started is made whole.
  EXPECT_EQ(active()->TxtDbFile, sample());
  frame->openTextDatabases(QStringLiteral("\"") + spaced + QStringLiteral("\""), 1);
  EXPECT_EQ(active()->TxtDbFile, spaced);  // recorded without the quotes
  EXPECT_TRUE(recentFileTable()[1].startsWith(spaced + " | "));

  CabinetFrame second;
  CabinetHost secondHost(second);
  Host::install(&secondHost);
  installTableWiring(second);
  second.startUp({"my", "table.tbx"});  // blanks in one name
  EXPECT_EQ(second.mdiArea->subWindowList().size(), 1);
  CabinetFrame third;
  CabinetHost thirdHost(third);
  Host::install(&thirdHost);
  installTableWiring(third);
  third.startUp({spaced, sample()});  // two names are one name, which does not exist
  EXPECT_TRUE(third.mdiArea->subWindowList().isEmpty());
  Host::install(host.get());
  // That one name is said to be missing.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(spaced + " " + sample()));
}

TEST_F(CabinetTest, TicksRowHeightSaveReopenCompare) {
  const QString file = copyOfSample("work.tbx");
  const TableFile before = readBack(file);
  start({file});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  tickRow(t, 2);
  tickRow(t, 10);
  EXPECT_EQ(t->TableAltered, 1);
  t->TableAltered = 0;
  t->txtRowHeight->setText("3 0");  // blanks anywhere
  ctrlShiftReturn(t->txtRowHeight);
  EXPECT_EQ(t->SetRowHeight, 30);
  EXPECT_EQ(t->ZoomSlider->value(), 30);
  EXPECT_EQ(t->iGrid1->RowHeight(7), 30);
  EXPECT_EQ(t->TableAltered, 1);
  // "&Save database to disk", as the main window's menu reaches it.
  ASSERT_TRUE(QMetaObject::invokeMethod(t, "mnuFile_Save_Clack"));
  EXPECT_EQ(t->TableAltered, 0);
  EXPECT_EQ(infoWindows, 0);  // no report unless the setting asks for it

  TableFile after = readBack(file);
  EXPECT_EQ(after.header.rowHeight, 30);
  EXPECT_EQ(after.rows[1].check, 1);
  EXPECT_EQ(after.rows[9].check, 1);
  // Apart from the height and the two ticks the table is as it was.
  TableFile expected = before;
  expected.header.rowHeight = 30;
  expected.rows[1].check = 1;
  expected.rows[9].check = 1;
  EXPECT_EQ(after, expected);

  // Reopened in a new window (the first closed), it shows the same.
  t->mnuFile_Exit_Clack();
  QCoreApplication::processEvents();
  frame->openTextDatabases(file, 1);
  TableWindow *again = active();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Slot(), 1);  // the freed slot is taken again
  EXPECT_EQ(again->SetRowHeight, 30);
  EXPECT_EQ(again->iGrid1->RowHeight(3), 30);
  EXPECT_EQ(again->iGrid1->CellCheckState(2, 1), 1);
  EXPECT_EQ(again->iGrid1->CellText(3, 2),
            "How much more often a word occurs in one corpus than in a reference corpus.\r\n"
            "Compare the log-likelihood of both counts.");
}

// The file keeps the table's row height and its own header: a row that
// stands at another height as the current row, and a header without a
// font, come back as they were.
TEST_F(CabinetTest, ASaveWritesTheTablesRowHeightAndKeepsTheHeader) {
  const QString file = path("plain.tbx");
  const QByteArray bytes =
      ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n"
      "!16777215\r\n!\r\n!0\r\n!465\r\n"
      ";\r\n; Column names\r\n;\r\n!Word\r\n!800\r\n;\r\n; File data\r\n;\r\n"
      "@row_1\r\n?0000\r\n\xA7" "16777215\r\n\xA7" "0\r\n@col_1\r\nalpha\r\n"
      "@row_2\r\n?0000\r\n\xA7" "16777215\r\n\xA7" "0\r\n@col_1\r\nbeta\r\n"
      ";\r\n; End of File: " + file.toUtf8() + "\r\n;\r\n";
  writeFile("plain.tbx", bytes);
  start({file});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->SetRowHeight, 30);
  EXPECT_EQ(t->iGrid1->Font().family(), "Cambria");  // the grid keeps its own font
  t->iGrid1->setRowHeight(2, 24);
  t->iGrid1->setCurRow(2);
  t->TableAltered = 1;
  waits.clear();
  t->mnuFile_Save_Clack();
  EXPECT_EQ(waits, QList<float>({0.5f}));  // the save's pause
  EXPECT_EQ(t->TableAltered, 0);
  EXPECT_EQ(t->SetRowHeight, 30);
  EXPECT_EQ(readFile("plain.tbx"), bytes);
}

TEST_F(CabinetTest, TheEndAsksForEachChangedTableThenWritesSettingsAndRecentList) {
  const QString a = copyOfSample("a.tbx");
  const QString b = copyOfSample("b.tbx");
  start({a});
  frame->openTextDatabases(b, 1);
  ASSERT_EQ(openWindows(), 2);
  auto *ta = qobject_cast<TableWindow *>(frame->tableWindowInSlot(1));
  auto *tb = qobject_cast<TableWindow *>(frame->tableWindowInSlot(2));
  tickRow(ta, 3);
  tickRow(tb, 2);
  // Yes for the first, Cancel for the second: the program runs on.
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(ta->TableAltered, 0);  // saved
  EXPECT_EQ(readBack(a).rows[2].check, 1);
  EXPECT_EQ(tb->TableAltered, 1);
  EXPECT_TRUE(frame->tabStripOn());
  EXPECT_EQ(readFile("VH_Cabinet.ini"), test::settingsFile({}));  // nothing written yet
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text,
            "The text database has been changed.\r\n\r\n" + b + "\r\n\r\nDo you want to save the changes?\r\n");
  EXPECT_EQ(prompts().messages[1].buttons, mb::YesNoCancel);
  EXPECT_EQ(prompts().messages[1].icon, mb::Question);

  // No: the table closes unsaved, and the end goes on.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(readBack(b).rows[1].check, 0);
  const QByteArray ini = readFile("VH_Cabinet.ini");
  EXPECT_EQ(ini.count("\r\n"), 215);
  const QByteArray rec = readFile("VH_Cabinet.rec");
  EXPECT_EQ(rec.count("\r\n"), 2);
  EXPECT_TRUE(rec.startsWith(QByteArray(b.toUtf8() + " | 0*")));
  EXPECT_TRUE(rec.contains(QByteArray("\r\n" + a.toUtf8() + " | 0*")));
}

// Opens the editor of a cell as a double click does and types into it,
// leaving it open: a menu key or tool button does not close it.
QWidget *typeIntoCellLeavingItOpen(TableWindow *t, int row, int col, const QString &text) {
  QAbstractItemView *view = t->iGrid1->view();
  const QModelIndex cell = view->model()->index(row - 1, col - 1);
  view->setCurrentIndex(cell);
  view->edit(cell);
  QWidget *editor = QApplication::focusWidget();
  if (auto *line = qobject_cast<QLineEdit *>(editor)) line->setText(text);
  else if (auto *box = qobject_cast<QPlainTextEdit *>(editor)) box->setPlainText(text);
  else return nullptr;
  return editor;
}

TEST_F(CabinetTest, TextStillBeingTypedIntoACellIsAskedAboutAndSavedByEveryWayOut) {
  // Each way the user leaves or saves the table while a cell's editor is
  // still open, through the program's own menu items and pop-up entry.
  struct Case {
    const char *way;
    const char *item;  // the menu item, or a pop-up entry's index
    int popup;
    bool asks;  // the closing question comes first
  };
  const Case cases[] = {{"exit", "mnuFile_Exit", -1, true},
                        {"close tab", "mnuFile_Close", -1, true},
                        {"save", "mnuFile_Save", -1, false},
                        {"save all", "mnuFile_SaveAll", -1, false},
                        {"pop-up exit", nullptr, 17, true}};
  start();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.way);
    const QString a = copyOfSample(QStringLiteral("typing_%1.tbx").arg(QLatin1String(c.item ? c.item : "popup")));
    // An ended program's frame is only hidden: it takes the next table.
    frame->openTextDatabases(a, 1);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QPointer<TableWindow> t = active();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->TableAltered, 0);
    ASSERT_TRUE(typeIntoCellLeavingItOpen(t, 3, 2, QStringLiteral("typed, not yet entered")));
    prompts().clear();
    if (c.asks) prompts().queueAnswer(mb::Yes);
    if (c.item) {
      QAction *item = frame->findChild<QAction *>(QLatin1String(c.item));
      ASSERT_TRUE(item);
      item->trigger();
    } else {
      frame->mnuPopup_Click(c.popup);
    }
    if (c.asks) {
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The text database has been changed."));
    }
    const TableFile back = readBack(a);
    ASSERT_GE(back.rows.size(), 3);
    ASSERT_GE(back.rows[2].cells.size(), 2);
    EXPECT_EQ(back.rows[2].cells[1], "typed, not yet entered");
    if (t && !c.asks) {
      EXPECT_EQ(t->TableAltered, 0);
    }
  }
}

// A zero character pasted into a cell would make the saved table read as
// binary, refused at every later open: the cell keeps the rest of the text.
TEST_F(CabinetTest, AZeroCharacterPastedIntoACellNeverReachesTheSavedTable) {
  start();
  const QString a = copyOfSample(QStringLiteral("zero.tbx"));
  frame->openTextDatabases(a, 1);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  ASSERT_TRUE(typeIntoCellLeavingItOpen(t, 3, 2, QStringLiteral("be") + QChar(0) + QStringLiteral("fore")));
  QAction *save = frame->findChild<QAction *>(QStringLiteral("mnuFile_Save"));
  ASSERT_TRUE(save);
  save->trigger();
  EXPECT_FALSE(readFile(a).contains('\0'));
  const TableFile back = readBack(a);
  ASSERT_GE(back.rows.size(), 3);
  ASSERT_GE(back.rows[2].cells.size(), 2);
  EXPECT_EQ(back.rows[2].cells[1], "before");
}

TEST_F(CabinetTest, F4InACellBeingTypedIntoShowsAndWritesBackTheTypedText) {
  start({sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  TableWindow *t = active();
  ASSERT_TRUE(t);
  const QString before = t->iGrid1->CellText(3, 2);
  QWidget *editor = typeIntoCellLeavingItOpen(t, 3, 2, QStringLiteral("typed, not yet entered"));
  ASSERT_TRUE(editor);
  QString shown;
  int viewers = 0;
  frmViewCell::setRunner([&](frmViewCell &w) {
    ++viewers;
    shown = w.txtCurrentCell->toPlainText();
    w.txtCurrentCell->moveCursor(QTextCursor::End);
    w.txtCurrentCell->insertPlainText(QStringLiteral(" and more"));
    w.findChild<QAction *>("mnu_WriteBack")->trigger();
  });
  QTest::keyClick(editor, Qt::Key_F4);
  frmViewCell::setRunner(nullptr);
  QCoreApplication::processEvents();
  ASSERT_EQ(viewers, 1);
  EXPECT_EQ(shown, QStringLiteral("typed, not yet entered"));
  EXPECT_EQ(t->iGrid1->CellText(3, 2), QStringLiteral("typed, not yet entered and more"));
  EXPECT_NE(t->iGrid1->CellText(3, 2), before);
  EXPECT_EQ(t->TableAltered, 1);
}

TEST_F(CabinetTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtTheEnd) {
  QFile::remove(path("VH_Cabinet.ini"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("VH_Cabinet.ini")));
  start();
  prompts().clear();
  EXPECT_TRUE(frame->close());
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains("could not be read when the program started")) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(path("VH_Cabinet.ini")).symLinkTarget(), "/proc/self/mem");
}

// The end keeps the tab style as read and the window's place; a window
// ended while minimised keeps the place it returns to.
TEST_F(CabinetTest, TheEndKeepsTheTabStyleAndThePlaceOfAMinimisedWindow) {
  startWith({{line::TabStyle, "13"}, {line::FrameLeft, "1500"}, {line::FrameTop, "900"},
             {line::FrameWidth, "6000"}, {line::FrameHeight, "4500"}});
  frame->show();
  QCoreApplication::processEvents();
  const TwipsRect normal = placementOf(frame.get());
  EXPECT_EQ(normal.width, 6000);
  EXPECT_EQ(normal.height, 4500);
  frame->showMinimized();
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->close());
  const QList<QByteArray> lines = readFile("VH_Cabinet.ini").split('\n');
  EXPECT_EQ(lines[line::TabStyle - 1], "13\r");
  EXPECT_EQ(lines[line::FrameLeft - 1], QByteArray::number(normal.left) + "\r");
  EXPECT_EQ(lines[line::FrameTop - 1], QByteArray::number(normal.top) + "\r");
  EXPECT_EQ(lines[line::FrameWidth - 1], "6000\r");
  EXPECT_EQ(lines[line::FrameHeight - 1], "4500\r");
}

TEST_F(CabinetTest, AFailedSaveKeepsTheOldFileAndTheTableChanged) {
  const QString file = copyOfSample("keep.tbx");
  const QByteArray before = readFile("keep.tbx");
  start({file});
  TableWindow *t = active();
  tickRow(t, 5);
  {
    vh::test::WriteLimit limit(100);
    ASSERT_TRUE(limit.active());
    t->mnuFile_Save_Clack();
  }
  EXPECT_EQ(readFile("keep.tbx"), before);
  EXPECT_EQ(t->TableAltered, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :\r\n\r\n" + file));
  // Save As to a new name that fails: the window stays bound to its file.
  prompts().clear();
  chooseAnswer(path("elsewhere.tbx"));
  Host::current().DialogResult = 0;
  {
    vh::test::WriteLimit limit(100);
    t->mnuFile_SaveAs_Clack();
  }
  EXPECT_EQ(t->TxtDbFile, file);
  EXPECT_EQ(t->windowTitle(), "keep.tbx");
  EXPECT_EQ(frame->state.DocumentSlots[0].FilePath, file);
  EXPECT_NE(Host::current().DialogResult, 1);
  EXPECT_FALSE(QFile::exists(path("elsewhere.tbx")));
  // The closing question's Yes with a failing save keeps the window.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  {
    vh::test::WriteLimit limit(100);
    EXPECT_FALSE(t->QueryClose());
  }
}

TEST_F(CabinetTest, SaveAsTakesTheNewNameOnlyAfterAWrite) {
  start({sample()});
  TableWindow *t = active();
  chooseAnswer(path("renamed.tbx"));
  t->mnuFile_SaveAs_Clack();
  EXPECT_EQ(chooserTitles, QStringList{"Save database to disk"});
  EXPECT_EQ(t->TxtDbFile, path("renamed.tbx"));
  EXPECT_EQ(t->windowTitle(), path("renamed.tbx"));  // the full path, whatever the setting
  EXPECT_EQ(frame->state.DocumentSlots[0].FilePath, path("renamed.tbx"));
  EXPECT_EQ(frame->state.DocumentSlots[0].FileName, "renamed.tbx");
  EXPECT_EQ(Host::current().DialogResult, 1);
  EXPECT_EQ(frame->settings.text(line::PickerPattern), "0");
  EXPECT_EQ(readBack(path("renamed.tbx")), readBack(sample()));
}

TEST_F(CabinetTest, SaveAsGivesANameWithoutTheTableEndingItSoTheTableOpensAgain) {
  struct Case {
    const char *typed, *written;
  } cases[] = {{"Kopie", "Kopie.tbx"},
               {"Kopie.txt", "Kopie.txt.tbx"},
               {"Liste.TBX", "Liste.TBX"},
               {"Wörter.tbx", "Wörter.tbx"}};
  start({sample()});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    TableWindow *t = active();
    ASSERT_TRUE(t);
    chooseAnswer(path(QString::fromUtf8(c.typed)));
    QAction *saveAs = frame->findChild<QAction *>("mnuFile_SaveAs");
    ASSERT_TRUE(saveAs);
    saveAs->trigger();
    const QString written = path(QString::fromUtf8(c.written));
    EXPECT_EQ(t->TxtDbFile, written);
    EXPECT_EQ(t->windowTitle(), written);
    EXPECT_EQ(readBack(written), readBack(sample()));
    if (QString::fromUtf8(c.typed) != QString::fromUtf8(c.written)) {
      EXPECT_FALSE(QFileInfo::exists(path(QString::fromUtf8(c.typed))));
    }
    // The file opens as the table it holds, from the program's own chooser.
    t->mnuFile_Exit_Clack();
    ASSERT_EQ(openWindows(), 0);
    chooseAnswer(written);
    QAction *open = frame->findChild<QAction *>("mnuFile_Open");
    ASSERT_TRUE(open);
    open->trigger();
    ASSERT_EQ(openWindows(), 1);
    EXPECT_EQ(active()->TxtDbFile, written);
    EXPECT_EQ(active()->iGrid1->RowCount(), readBack(sample()).rows.size());
  }
}

TEST_F(CabinetTest, SavingANewTableGoesOverToSaveAs) {
  start();
  TableWindow *t = NewTableWindow(*frame);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->windowTitle(), "Untitled_1.tbx");
  t->TableAltered = 1;
  t->mnuFile_Save_Clack();  // the chooser is cancelled
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot save this file: \r\n\r\n\r\n\r\nTry saving it explicitly.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(choosers, 1);
  EXPECT_EQ(t->TableAltered, 1);
  // Closing with Yes and cancelling the chooser cancels the closing.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  EXPECT_FALSE(t->QueryClose());
  prompts().queueAnswer(mb::No);
  EXPECT_TRUE(t->QueryClose());
  // The question that other commands ask: unchanged goes on at once.
  t->TableAltered = 0;
  prompts().clear();
  EXPECT_EQ(t->AskSaveChangedTable(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CabinetTest, RowHeightFromTheSliderAndTheBox) {
  start({sample()});
  TableWindow *t = active();
  t->ZoomSlider->setSliderDown(true);
  t->ZoomSlider->setValue(12);
  EXPECT_EQ(t->SetRowHeight, 24);
  EXPECT_EQ(t->TableAltered, 0);
  t->ZoomSlider->setValue(13);
  EXPECT_EQ(t->SetRowHeight, 13);
  EXPECT_EQ(t->txtRowHeight->text(), "13");
  EXPECT_EQ(t->iGrid1->RowHeight(1), 24);  // rows follow when the button is released
  t->ZoomSlider->setValue(360);
  t->ZoomSlider->setSliderDown(false);
  EXPECT_EQ(t->iGrid1->RowHeight(10), 360);
  EXPECT_EQ(t->TableAltered, 1);

  struct Case {
    const char *text;
    bool refused;
    int height;
  };
  const Case cases[] = {{"500", false, 500}, {"abc", true, 500}, {"0", true, 500}, {"-4", true, 500},
                        {"&H20", false, 32}, {"40000", true, 32}, {"2.5", false, 2}};
  for (const Case &c : cases) {
    prompts().clear();
    t->txtRowHeight->setText(c.text);
    ctrlShiftReturn(t->txtRowHeight);
    EXPECT_EQ(prompts().messages.size(), c.refused ? 1 : 0) << c.text;
    EXPECT_EQ(t->iGrid1->RowHeight(4), c.height) << c.text;
  }
  // Return alone, or with other modifiers, does nothing.
  t->txtRowHeight->setText("77");
  QTest::keyRelease(t->txtRowHeight, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(t->SetRowHeight, 2);
  // Saving writes the table's row height, whatever the current row's is.
  t->iGrid1->setCurRow(3);
  t->iGrid1->setRowHeight(3, 40);
  chooseAnswer(path("h.tbx"));
  t->mnuFile_SaveAs_Clack();
  EXPECT_EQ(t->SetRowHeight, 2);
  EXPECT_EQ(readBack(path("h.tbx")).header.rowHeight, 2);
}

TEST_F(CabinetTest, AFileAlreadyOpenIsRefusedAndTheListShown) {
  start({sample()});
  frame->openTextDatabases(sample(), 1);
  EXPECT_EQ(openWindows(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The following file has already been loaded: \r\n\r\n" + sample() + "\t\r\n");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(loadLists, 1);
  // A file of the same name in another folder opens.
  QDir(folder()).mkpath("other");
  const QString other = copyOfSample("other/Glossary.tbx");
  frame->openTextDatabases(other, 1);
  EXPECT_EQ(openWindows(), 2);
}

TEST_F(CabinetTest, ALinkToAFileAlreadyOpenIsRefusedToo) {
  start({sample()});
  ASSERT_TRUE(QFile::link(sample(), path("link.tbx")));
  frame->openTextDatabases(path("link.tbx"), 1);
  EXPECT_EQ(openWindows(), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The following file has already been loaded: "));
  // A new table's name is no file: a file of that name in the current
  // folder opens.
  prompts().clear();
  TableWindow *fresh = NewTableWindow(*frame);
  ASSERT_TRUE(fresh);
  QDir::setCurrent(folder());
  const QString untitled = copyOfSample(fresh->windowTitle());
  frame->openTextDatabases(untitled, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(openWindows(), 3);
}

TEST_F(CabinetTest, SaveAsOverAFileOpenInAnotherTabWritesNothing) {
  const QString a = copyOfSample("a.tbx"), b = copyOfSample("b.tbx");
  const QByteArray before = readFile("a.tbx");
  start({a});
  frame->openTextDatabases(b, 1);
  ASSERT_EQ(openWindows(), 2);
  TableWindow *tb = active();
  ASSERT_EQ(tb->TxtDbFile, b);
  tickRow(tb, 2);
  ASSERT_EQ(tb->TableAltered, 1);
  prompts().clear();
  chooseAnswer(a);
  prompts().queueAnswer(mb::Yes);  // the chooser's "Overwrite disk version" question
  QAction *saveAs = frame->findChild<QAction *>("mnuFile_SaveAs");
  ASSERT_TRUE(saveAs);
  saveAs->trigger();
  EXPECT_EQ(readFile("a.tbx"), before);
  EXPECT_EQ(tb->TxtDbFile, b);
  EXPECT_EQ(tb->TableAltered, 1);
  EXPECT_EQ(frame->state.DocumentSlots[1].FilePath, b);
  EXPECT_NE(Host::current().DialogResult, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith("This file is open in another tab:\r\n\r\n" + a))
      << prompts().messages.back().text.toStdString();
  // F10 in the grid goes the same way; another name saves.
  prompts().clear();
  chooseAnswer(path("c.tbx"));
  int key = 121, mask = 0;
  tb->iGrid1_KeyDown(key, mask);
  EXPECT_EQ(tb->TxtDbFile, path("c.tbx"));
  EXPECT_EQ(tb->TableAltered, 0);
  EXPECT_EQ(readFile("a.tbx"), before);
}

TEST_F(CabinetTest, ATableOfTheTextToolsSmallerLayoutIsNeverWrittenOver) {
  // Five header values, then one title line per column and no widths.
  const QByteArray smaller =
      ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n"
      "!16777215\r\n!Cambria\r\n!12\r\n!300\r\n!1200\r\n;\r\n; Column names\r\n;\r\n!Word\r\n"
      ";\r\n; File data\r\n;\r\n@row_1\r\n@col_1\r\nharbour\r\n;\r\n; End of File: x\r\n;\r\n";
  writeFile("words.tbx", smaller);
  start({path("words.tbx")});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  QAction *addRow = frame->findChild<QAction *>("mnuEdit_AddOneRow");
  QAction *save = frame->findChild<QAction *>("mnuFile_Save");
  ASSERT_TRUE(addRow && save);
  addRow->trigger();
  ASSERT_EQ(t->TableAltered, 1);
  prompts().clear();
  save->trigger();
  EXPECT_EQ(readFile("words.tbx"), smaller);
  EXPECT_EQ(t->TableAltered, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This table file is not written over:\r\n\r\n" + path("words.tbx")))
      << prompts().messages[0].text.toStdString();
  // Under another name it saves, and the file read stays as it was.
  chooseAnswer(path("words2.tbx"));
  t->mnuFile_SaveAs_Clack();
  EXPECT_EQ(t->TableAltered, 0);
  EXPECT_TRUE(QFileInfo(path("words2.tbx")).isFile());
  EXPECT_EQ(readFile("words.tbx"), smaller);
}

// A table kept in UTF-8, in UTF-16 or with LF line ends is saved in that
// form, where a save turned it into Windows-1252 with CR LF; a UTF-16 table
// opens with its rows, where it was refused as no table.
TEST_F(CabinetTest, ASaveKeepsTheEncodingAndLineEndsOfTheFileRead) {
  // The trailer names the file, as a save writes it.
  auto text = [this](const char *name) -> QString {
    return QString::fromUtf8(
               ";\r\n; Values for colour, font type, font size, cell height, cell width\r\n;\r\n"
               "!16777215\r\n!Cambria\r\n!12\r\n!372\r\n;\r\n; Column names\r\n;\r\n!Wort\r\n!800\r\n;\r\n"
               "; File data\r\n;\r\n@row_1\r\n?0000\r\n\xC2\xA7" "16777215\r\n\xC2\xA7" "0\r\n@col_1\r\n"
               "M\xC3\xBCller\r\n;\r\n; End of File: ") +
           path(name) + QStringLiteral("\r\n;\r\n");
  };
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
  const QByteArray wide = utf16.encode(text("utf16.tbx"));
  const struct {
    const char *name;
    QByteArray bytes;
  } files[] = {
      {"utf8.tbx", text("utf8.tbx").toUtf8()},
      {"utf16.tbx", wide},
      {"lf.tbx", QByteArray(text("lf.tbx").toLatin1()).replace("\r\n", "\n")},
  };
  start();
  for (const auto &f : files) {
    writeFile(f.name, f.bytes);
    OpenTextDatabases(*frame, path(f.name), 1);
    TableWindow *t = active();
    ASSERT_TRUE(t) << f.name;
    ASSERT_EQ(t->iGrid1->RowCount(), 1) << f.name;
    EXPECT_EQ(t->iGrid1->CellText(1, 1), QString::fromUtf8("M\xC3\xBCller")) << f.name;
    QAction *save = frame->findChild<QAction *>("mnuFile_Save");
    ASSERT_TRUE(save);
    prompts().clear();
    t->TableAltered = 1;
    save->trigger();
    EXPECT_EQ(t->TableAltered, 0) << f.name;
    EXPECT_EQ(readFile(f.name), f.bytes) << f.name;
    EXPECT_TRUE(prompts().messages.isEmpty()) << f.name;
  }
}

// Line ends of several kinds cannot all be written back: the file stays as
// it is, the table stays changed, and Save as writes it under another name.
TEST_F(CabinetTest, ATableFileWithLineEndsOfSeveralKindsIsNeverWrittenOver) {
  const QByteArray bytes =
      ";\r\n!16777215\r\n!Cambria\r\n!12\r\n!372\r\n!Wort\r\n!800\r\n@row_1\r\n@col_1\r\neins\nzwei\r\n"
      ";\r\n; End of File: x\r\n;\r\n";
  writeFile("mixed.tbx", bytes);
  start({path("mixed.tbx")});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->iGrid1->CellText(1, 1), "eins\r\nzwei");
  QAction *save = frame->findChild<QAction *>("mnuFile_Save");
  ASSERT_TRUE(save);
  t->TableAltered = 1;
  prompts().clear();
  save->trigger();
  EXPECT_EQ(readFile("mixed.tbx"), bytes);
  EXPECT_EQ(t->TableAltered, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, tableFileNotHeldWholeText(path("mixed.tbx")));
  chooseAnswer(path("mixed2.tbx"));
  t->mnuFile_SaveAs_Clack();
  EXPECT_EQ(t->TableAltered, 0);
  EXPECT_TRUE(QFileInfo(path("mixed2.tbx")).isFile());
  EXPECT_EQ(readFile("mixed.tbx"), bytes);
  // A UTF-8 table with a Windows-1252 byte in it shows its umlauts as other
  // characters: it is not written over either.
  const QByteArray twoEncodings =
      ";\r\n!16777215\r\n!Cambria\r\n!12\r\n!372\r\n!Wort\r\n!800\r\n@row_1\r\n@col_1\r\nM\xC3\xBCller \x92" "1\r\n"
      ";\r\n; End of File: x\r\n;\r\n";
  writeFile("two.tbx", twoEncodings);
  OpenTextDatabases(*frame, path("two.tbx"), 1);
  t = active();
  ASSERT_EQ(t->TxtDbFile, path("two.tbx"));
  t->TableAltered = 1;
  prompts().clear();
  save->trigger();
  EXPECT_EQ(readFile("two.tbx"), twoEncodings);
  EXPECT_EQ(t->TableAltered, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, tableFileNotHeldWholeText(path("two.tbx")));
}

TEST_F(CabinetTest, SeveralTablesFromTheChooser) {
  const QString a = copyOfSample("a.tbx"), b = copyOfSample("b.tbx"), c = copyOfSample("c.tbx");
  start();
  chooser = [](frmGetFileFromTree &w) {
    for (int i = 0; i < w.ListItems->topLevelItemCount(); ++i) w.ListItems->topLevelItem(i)->setSelected(true);
    w.txtFileName->setText("a.tbx");
    w.Accept();
  };
  Host::current().keepValue("PickerFolder", folder());
  prompts().queueAnswer(mb::No);
  frame->openTextDatabases(QString(), 1);
  EXPECT_EQ(chooserTitles, QStringList{"Select a text database to edit"});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Load  >   3   <  text databases?");
  EXPECT_EQ(openWindows(), 0);
  prompts().queueAnswer(mb::Yes);
  frame->openTextDatabases(QString(), 1);
  EXPECT_EQ(openWindows(), 3);
  EXPECT_EQ(loadLists, 1);
  EXPECT_EQ(frame->settings.text(line::PickerPattern), "0");
  // The second of four already open: only the first of them opens.
  const QString d = copyOfSample("d.tbx");
  qobject_cast<TableWindow *>(frame->tableWindowInSlot(1))->mnuFile_Exit_Clack();  // a.tbx
  QCoreApplication::processEvents();
  prompts().queueAnswer(mb::Yes);
  frame->openTextDatabases(QString(), 1);
  EXPECT_EQ(openWindows(), 3);  // a.tbx again, then b.tbx refused
  EXPECT_EQ(qobject_cast<TableWindow *>(frame->tableWindowInSlot(1))->TxtDbFile, a);
  EXPECT_EQ(qobject_cast<TableWindow *>(frame->tableWindowInSlot(2))->TxtDbFile, b);
  EXPECT_EQ(qobject_cast<TableWindow *>(frame->tableWindowInSlot(3))->TxtDbFile, c);
  EXPECT_FALSE(frame->tableWindowInSlot(4));
  EXPECT_TRUE(QFileInfo::exists(d));
}

TEST_F(CabinetTest, SlotsAreReusedLowestFirst) {
  start();
  NewTableWindow(*frame);
  TableWindow *second = NewTableWindow(*frame);
  NewTableWindow(*frame);
  second->mnuFile_Exit_Clack();
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->state.DocumentSlots[1].Free, -1);
  EXPECT_EQ(frame->state.DocumentSlots[1].FilePath, "Untitled_2.tbx");  // the path stays
  TableWindow *next = NewTableWindow(*frame);
  EXPECT_EQ(next->Slot(), 2);
  EXPECT_EQ(next->windowTitle(), "Untitled_2.tbx");
  EXPECT_EQ(frame->state.DocumentSlots.size(), 3);
}

TEST_F(CabinetTest, ATableThatCannotBeReadKeepsNoPath) {
  QByteArray columns;
  for (int k = 1; k <= 25; ++k) columns += "!c\r\n!80\r\n";
  writeFile("wide.tbx", ";\r\n!16777215\r\n!Arial\r\n!10\r\n!372\r\n" + columns + "@row_1\r\n@col_1\r\nx\r\n");
  writeFile("letter.tbx", "Dear Sir,\r\nthank you for the tables.\r\n");
  start({path("wide.tbx")});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Numbers of columns in this table exceeds the maximum of  24");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_EQ(t->iGrid1->ColCount(), 0);
  EXPECT_TRUE(t->TxtDbFile.isEmpty());
  EXPECT_EQ(t->windowTitle(), "wide.tbx");
  frame->openTextDatabases(path("letter.tbx"), 1);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "The following file is not a text database table:\r\n\r\n" + path("letter.tbx"));
  // Neither enters the recent list, and Ctrl+S cannot write over them.
  for (const QString &entry : recentFileTable()) EXPECT_TRUE(entry.isEmpty()) << entry.toStdString();
  active()->TableAltered = 1;
  active()->mnuFile_Save_Clack();  // goes over to Save As, which is cancelled
  EXPECT_EQ(readFile("letter.tbx"), "Dear Sir,\r\nthank you for the tables.\r\n");
  // A file of another kind opens an empty window named after it.
  writeFile("notes.txt", "plain");
  frame->openTextDatabases(path("notes.txt"), 1);
  EXPECT_EQ(active()->windowTitle(), "notes.txt");
  EXPECT_EQ(active()->iGrid1->ColCount(), 0);
  EXPECT_TRUE(recentFileTable()[1].startsWith(path("notes.txt")));
}

// A name that held no file when it was opened keeps no path: the file
// that appears under it later (a drive mounted, a copy finished) is not
// written over by the empty table.  A pipe under a table's name says why
// it is not read.
TEST_F(CabinetTest, ATableNotThereWhenOpenedIsNeverSavedOverTheFileThatAppearsLater) {
  start();
  OpenTextDatabases(*frame, path("later.tbx"), 1);
  TableWindow *t = active();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->windowTitle(), "later.tbx");
  EXPECT_TRUE(t->TxtDbFile.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  const QByteArray table = readFile("Sample/Glossary.tbx");
  writeFile("later.tbx", table);
  t->TableAltered = 1;
  QAction *save = frame->findChild<QAction *>("mnuFile_Save");
  ASSERT_TRUE(save);
  save->trigger();  // goes over to Save As, which is cancelled
  EXPECT_EQ(readFile("later.tbx"), table);
  EXPECT_EQ(t->TableAltered, 1);

  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.tbx")).constData(), 0600), 0);
  prompts().clear();
  OpenTextDatabases(*frame, path("pipe.tbx"), 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot load the following file:\r\n\r\n" + path("pipe.tbx")));
  EXPECT_TRUE(prompts().messages[0].text.endsWith(notAFileReason()));
  EXPECT_TRUE(active()->TxtDbFile.isEmpty());
  EXPECT_EQ(QFileInfo(path("pipe.tbx")).isFile(), false);
}

TEST_F(CabinetTest, ATableFileHoldingBinaryDataIsRefusedAndNeverWrittenOver) {
  // A table's header and first row, then bytes that are no text.
  const QByteArray bytes = QByteArray(";\r\n!16777215\r\n!Arial\r\n!10\r\n!372\r\n!c\r\n!80\r\n@row_1\r\n@col_1\r\nx") +
                           QByteArray("\0\x01\x02\xff\0\r\n", 7);
  writeFile("damaged.tbx", bytes);
  start({path("damaged.tbx")});
  ASSERT_TRUE(active());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The following file is not a text database table:\r\n\r\n" + path("damaged.tbx"));
  EXPECT_EQ(active()->iGrid1->ColCount(), 0);
  EXPECT_TRUE(active()->TxtDbFile.isEmpty());
  active()->TableAltered = 1;
  active()->mnuFile_Save_Clack();  // goes over to Save As, which is cancelled
  EXPECT_EQ(readFile("damaged.tbx"), bytes);
}

TEST_F(CabinetTest, RecordMarksInCellsAreKeptAndNamed) {
  const QString file = copyOfSample("marks.tbx");
  start({file});
  TableWindow *t = active();
  t->iGrid1->setCellValue(2, 2, QStringLiteral(";not a comment"));
  t->iGrid1->setCellValue(4, 1, QStringLiteral("first\r\n@row_9"));
  t->mnuFile_Save_Clack();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("Row 2, column 2\r\nRow 4, column 1\r\n"));
  EXPECT_EQ(t->iGrid1->CellText(2, 2), " ;not a comment");  // as the file keeps it
  const TableFile back = readBack(file);
  ASSERT_EQ(back.rows.size(), 10u);
  EXPECT_EQ(back.rows[1].cells[1], " ;not a comment");
  EXPECT_EQ(back.rows[3].cells[0], "first\r\n @row_9");
  EXPECT_EQ(t->TableAltered, 0);
}

TEST_F(CabinetTest, TheFileReportAfterSavingAndOnRequest) {
  const QString file = copyOfSample("report.tbx");
  startWith({{line::InfoAfterSave, "1"}}, {file});
  TableWindow *t = active();
  t->TableAltered = 1;
  t->mnuFile_Save_Clack();
  EXPECT_EQ(infoTitles, QStringList{"Database saved to disk!"});
  ASSERT_TRUE(QMetaObject::invokeMethod(t, "mnuFile_FileInfo_Clack"));
  ASSERT_EQ(infoTitles.size(), 2);
  EXPECT_NE(infoTitles[1], "Database saved to disk!");
  const TableFileFacts facts = tableFileFacts(file, 10, 3);
  EXPECT_EQ(facts.fileName, "report.tbx");
  EXPECT_EQ(facts.filePath, folder());
  EXPECT_TRUE(facts.sizeText.endsWith(" bytes"));
  EXPECT_EQ(QString(facts.sizeText).remove(',').remove(" bytes").toLongLong(), QFileInfo(file).size());
  EXPECT_TRUE(tableFileFactsText(facts).startsWith("\r\nFile: report.tbx\r\nPath: " + folder() +
                                                   "\r\nRows: 10\r\nCols.: 3\r\nSize: "));
  // During the save that closing asks for, the report offers Cancel, and
  // Cancel keeps the window open.
  info = [](frmTxtDbInfo &w) {
    EXPECT_TRUE(w.cmdCancel->isVisibleTo(&w));
    w.cmdCancel->click();
  };
  t->TableAltered = 1;
  prompts().queueAnswer(mb::Yes);
  EXPECT_FALSE(t->QueryClose());
  EXPECT_EQ(t->TableAltered, 0);
  info = [](frmTxtDbInfo &w) { EXPECT_FALSE(w.cmdCancel->isVisibleTo(&w)); };
  t->mnuFile_FileInfo_Clack();
}

// The report after a save opens wide enough that its caption, which says
// the table was saved, stands whole beside the title bar's icon and
// buttons.
TEST_F(CabinetTest, TheReportAfterASaveShowsItsCaptionWhole) {
  startWith({{line::InfoAfterSave, "1"}}, {copyOfSample("wide.tbx")});
  int width = 0, captionWidth = 0;
  info = [&](frmTxtDbInfo &w) {
    w.show();
    QApplication::processEvents();
    QFont bold = w.font();
    bold.setBold(true);
    captionWidth = QFontMetrics(bold).horizontalAdvance(w.windowTitle());
    width = w.width();
    w.cmdClose->click();
  };
  active()->TableAltered = 1;
  QAction *save = frame->findChild<QAction *>("mnuFile_Save");
  ASSERT_TRUE(save);
  save->trigger();
  ASSERT_EQ(infoTitles, QStringList{"Database saved to disk!"});
  EXPECT_GE(width, captionWidth + 96);
}

TEST_F(CabinetTest, CancelInTheReportOfASaveAsThatClosingAsksForKeepsTheTableOpen) {
  startWith({{line::InfoAfterSave, "1"}});
  QDir::setCurrent(folder());
  frmDesignTable::setRunner([](frmDesignTable &w) {
    w.cmdAutoLabel_Click();
    w.cmdMake_Click();
  });
  frame->findChild<QAction *>("mnuEdit_DesignDb")->trigger();
  frmDesignTable::setRunner(nullptr);
  TableWindow *t = active();
  ASSERT_TRUE(t);
  // A new table has no file of its own: the save turns into Save As.
  chooseAnswer(path("mine.tbx"));
  info = [](frmTxtDbInfo &w) {
    EXPECT_TRUE(w.cmdCancel->isVisibleTo(&w));
    w.cmdCancel->click();
  };
  prompts().queueAnswer(mb::Yes);
  frame->findChild<QAction *>("mnuFile_Close")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(infoTitles, QStringList{"Database saved to disk!"});
  EXPECT_TRUE(QFileInfo::exists(path("mine.tbx")));
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active(), t);
  EXPECT_EQ(t->windowTitle(), path("mine.tbx"));
  // Closed again, the report's Close lets it go.
  info = {};
  t->TableAltered = 1;
  prompts().queueAnswer(mb::Yes);
  frame->findChild<QAction *>("mnuFile_Close")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(CabinetTest, ToolButtons) {
  start({sample()});
  TableWindow *t = active();
  // The settings button opens the program's settings window.
  int settingsShown = 0;
  frmSettings::setRunner([&settingsShown](frmSettings &) { ++settingsShown; });
  prompts().clear();
  t->cmdSettings->click();
  frmSettings::setRunner(nullptr);
  EXPECT_EQ(settingsShown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The find button with an empty find box does nothing.
  prompts().clear();
  t->txtFindString->clear();
  t->cmdFind->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The websites button shows the website list of the program's list file.
  writeFile("sites.lst", "News\r\nhttps://news.example\r\n1\r\n***\r\n");
  frame->settings.set(line::WebListFile, path("sites.lst"));
  QString caption;
  frmWebList::setRunner([&caption](frmWebList &w) {
    caption = w.windowTitle();
    w.close();
  });
  t->cmdWebsites->click();
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(caption, "Website list :  " + path("sites.lst") + "  ( 1 entries )");
  EXPECT_EQ(t->cmdHelp->toolTip(), "Help");
  EXPECT_EQ(t->ZoomSlider->toolTip(), "Move to change row height");
  EXPECT_EQ(t->txtRowHeight->toolTip(), "Row height (set with Ctrl-Shift+Return)");

  int wallpapers = 0;
  frmWallpaper::setRunner([&wallpapers](frmWallpaper &) { ++wallpapers; });
  t->cmdWallpaper->click();
  frmWallpaper::setRunner(nullptr);
  EXPECT_EQ(wallpapers, 1);

  // Help opens the help text in the text tool.
  QDir(folder()).mkpath("VH_Workbench");
  writeFile("VH_Workbench/VH_Workbench", "#!/bin/sh\n");
  QFile::setPermissions(path("VH_Workbench/VH_Workbench"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  t->cmdHelp->click();
  setProgramStarter(nullptr);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("VH_Workbench/VH_Workbench"));
  EXPECT_EQ(started[0].arguments, QStringList{path("VH_Cabinet_Help.rtf")});
}

TEST_F(CabinetTest, EditsAndTicksChangeTheTable) {
  start({sample()});
  TableWindow *t = active();
  QAbstractItemModel *m = t->iGrid1->view()->model();
  m->setData(m->index(0, 1), QStringLiteral("edited"), Qt::EditRole);
  EXPECT_EQ(t->TableAltered, 1);
  t->TableAltered = 0;
  tickRow(t, 2);
  EXPECT_EQ(t->TableAltered, 1);
  EXPECT_EQ(t->iGrid1->CellCheckState(2, 1), 1);
}

}  // namespace
}  // namespace vh::cabinet
