// The statistics window as the user reaches it: the main window's "Show
// last statistics" on figures a search left, or the advanced search's
// statistics after a run.

#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QTreeWidget>
#include <QTest>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/wallpaper_window.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/search/quick_search_window.h"
#include "corpus/search/test_search_wiring.h"

namespace vh::corpus {
namespace {

class StatisticsWindowTest : public SearchWiringTest {
 protected:
  void TearDown() override {
    frmShowStats::setRunner({});
    statisticsHandOver() = StatisticsHandOver();
    SearchWiringTest::TearDown();
  }

  // What a search leaves: three texts, the second with 12 returns in
  // 24,000 words.
  void leaveFigures() {
    StatisticsHandOver &h = statisticsHandOver();
    h = StatisticsHandOver();
    h.nodeLabels = {QStringLiteral("A letter from the harbour (1901)"), QStringLiteral("On walking in the rain (1911)"),
                    QStringLiteral("Rye bread (1926)")};
    h.fileNames = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
    h.series = {QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("7")};
    h.wordTotals = {QStringLiteral("457"), QStringLiteral("24000"), QStringLiteral("1310")};
    Host::current().setValue(QStringLiteral("SearchReport"), QStringLiteral("Returns total:  22\r\nSecond line"));
    Host::current().setValue(QStringLiteral("SearchStringsLine"), QStringLiteral("Search string(s): \"the\""));
  }

  // The window from the main window's menu, driven while it is shown.
  void withLastStatistics(const std::function<void(frmShowStats &)> &drive) {
    int opened = 0;
    frmShowStats::setRunner([&](frmShowStats &s) {
      ++opened;
      s.show();
      QApplication::processEvents();
      drive(s);
      s.close();
    });
    window->menuAction(QStringLiteral("Show &last statistics"))->trigger();
    frmShowStats::setRunner({});
    EXPECT_EQ(opened, 1);
  }
};

// However narrow the window, the zero-padded figures stay readable: the
// label column gives up the room they need.
TEST_F(StatisticsWindowTest, FiguresStayWholeInTheSmallestWindow) {
  leaveFigures();
  withLastStatistics([&](frmShowStats &s) {
    s.resize(1, 1);
    QApplication::processEvents();
    ASSERT_EQ(s.ListView1->columnCount(), 5);
    EXPECT_EQ(s.ListView1->topLevelItem(1)->text(2), QStringLiteral("0024000"));
    EXPECT_EQ(s.ListView1->topLevelItem(1)->text(4), QStringLiteral("000000.5000"));
    auto *view = static_cast<QAbstractItemView *>(s.ListView1);
    for (int c = 1; c < 5; ++c)
      EXPECT_GE(s.ListView1->columnWidth(c), view->sizeHintForColumn(c)) << "column " << c;
    int all = 0;
    for (int c = 0; c < 5; ++c) all += s.ListView1->columnWidth(c);
    EXPECT_LE(all, s.ListView1->viewport()->width() + 2);
  });
}

// "&Copy" and "C&ut" of the text menu put the summary's lines on the
// clipboard as lines; the cut leaves the pane without them.
TEST_F(StatisticsWindowTest, CopyAndCutOfTheSummaryKeepItsLineEnds) {
  leaveFigures();
  withLastStatistics([&](frmShowStats &s) {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    s.menuAction(QStringLiteral("mnuSelectAll"))->trigger();
    s.menuAction(QStringLiteral("mnuCopy"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\nReturns total:  22\nSecond line"));
    QTextCursor cursor = s.rtfTextBox->textCursor();
    cursor.setPosition(1);
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    s.rtfTextBox->setTextCursor(cursor);
    s.menuAction(QStringLiteral("mnuCut"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Returns total:  22\n"));
    EXPECT_EQ(s.rtfTextBox->toPlainText(), QStringLiteral("\nSecond line"));
  });
}

// Ctrl+D opens the divider panel with both of its questions whole, and
// "&Accept" with another divider renames the column and recalculates it.
TEST_F(StatisticsWindowTest, TheDividerPanelShowsItsQuestionsWhole) {
  leaveFigures();
  window->settings.set(stats_line::WordDividerIndex, 0);
  withLastStatistics([&](frmShowStats &s) {
    QApplication::setActiveWindow(&s);
    s.ListView1->setFocus();
    QTest::keyClick(s.ListView1, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(s.DividerFrame->isVisible());
    const QList<QLabel *> questions = s.DividerFrame->findChildren<QLabel *>();
    ASSERT_EQ(questions.size(), 2);
    for (const QLabel *q : questions) {
      EXPECT_TRUE(q->text().startsWith(QStringLiteral("Returns per number of  ")));
      EXPECT_GE(q->width(), q->sizeHint().width()) << q->text().toStdString();
    }
    const QRect panel = s.DividerFrame->geometry();
    EXPECT_TRUE(s.rect().contains(panel));
    s.lstDividerValue->setCurrentRow(2);
    s.cmdAccept->click();
    EXPECT_FALSE(s.DividerFrame->isVisible());
    EXPECT_EQ(s.ListView1->headerItem()->text(4), QStringLiteral("n/5,000"));
    EXPECT_EQ(s.ListView1->topLevelItem(1)->text(4), QStringLiteral("2.5000"));
  });
}

// A mouse click on the middle of a column's header.
void clickHeader(QTreeWidget *tree, int column) {
  QHeaderView *header = tree->header();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 4));
}

QString firstCells(const QTreeWidget *tree, int column) {
  QStringList l;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) l << tree->topLevelItem(r)->text(column).left(4);
  return l.join(u',');
}

// A click on a header of the statistics table sorts it, descending first;
// a click on the input forms' grid sorts that.
TEST_F(StatisticsWindowTest, AClickOnAHeaderSortsTheTable) {
  leaveFigures();
  StatisticsHandOver &h = statisticsHandOver();
  h.inputFormsFound = {QStringLiteral("rain"), QStringLiteral("harbour"), QStringLiteral("bread")};
  h.nodesWithInputForm = {QStringLiteral("b;"), QStringLiteral("a;"), QStringLiteral("c;")};
  h.inputFormsStats = {QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("1")};
  h.inputFormWordTotal = {QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100")};
  h.inputFormStatsAvailable = true;
  withLastStatistics([&](frmShowStats &s) {
    clickHeader(s.ListView1, 1);  // "Returns": 12, 7, 3
    EXPECT_EQ(firstCells(s.ListView1, 0), QStringLiteral("On w,Rye ,A le"));
    clickHeader(s.ListView1, 1);
    EXPECT_EQ(firstCells(s.ListView1, 0), QStringLiteral("A le,Rye ,On w"));

    s.cmdWordListData->click();
    QApplication::processEvents();
    ASSERT_TRUE(s.InputFormsGrid->isVisible());
    clickHeader(s.InputFormsGrid, 2);  // "Finds": 4, 9, 1
    EXPECT_EQ(firstCells(s.InputFormsGrid, 0), QStringLiteral("brea,rain,harb"));
    clickHeader(s.InputFormsGrid, 2);
    EXPECT_EQ(firstCells(s.InputFormsGrid, 0), QStringLiteral("harb,rain,brea"));
  });
}

// The statistics table has one sort order, which every header click
// flips: after a descending sort by one column, a click on another sorts
// that one ascending.
TEST_F(StatisticsWindowTest, EachHeaderClickFlipsTheOneSortOrder) {
  leaveFigures();
  withLastStatistics([&](frmShowStats &s) {
    clickHeader(s.ListView1, 1);  // "Returns": 12, 7, 3
    EXPECT_EQ(firstCells(s.ListView1, 0), QStringLiteral("On w,Rye ,A le"));
    clickHeader(s.ListView1, 0);
    EXPECT_EQ(firstCells(s.ListView1, 0), QStringLiteral("A le,On w,Rye "));
    clickHeader(s.ListView1, 2);  // "Word total": 457, 24000, 1310
    EXPECT_EQ(firstCells(s.ListView1, 0), QStringLiteral("On w,Rye ,A le"));
  });
}

// "Show wallpaper" (F7) locks the screen with the picture the settings
// name, from the statistics window as from the main window.
TEST_F(StatisticsWindowTest, F7ShowsTheWallpaperOfTheSettings) {
  CorpusHost host(*window);
  Host::install(&host);
  window->settings.set(line::DatasetPicture, path("Sample/media/harbour.png"));
  leaveFigures();
  QStringList shown;
  frmWallpaper::setRunner([&](frmWallpaper &) { shown << Host::current().setting(wallpaperrole::File).toString(); });
  withLastStatistics([&](frmShowStats &s) {
    QApplication::setActiveWindow(&s);
    s.ListView1->setFocus();
    prompts().messages.clear();
    QTest::keyClick(s.ListView1, Qt::Key_F7);
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  });
  window->menuAction(QStringLiteral("Show wallpaper"))->trigger();
  EXPECT_EQ(shown, QStringList(2, path("Sample/media/harbour.png")));

  // With a return password set, only that password leads back.
  window->settings.setReturnPassword(QStringLiteral("harbour"));
  QList<bool> mayLeave;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    prompts().queueInput(QStringLiteral("ferry"));
    mayLeave << w.mayLeave();
    prompts().queueInput(QStringLiteral(" harbour "));
    mayLeave << w.mayLeave();
  });
  prompts().messages.clear();
  window->menuAction(QStringLiteral("Show wallpaper"))->trigger();
  frmWallpaper::setRunner({});
  Host::install(nullptr);
  EXPECT_EQ(mayLeave, QList<bool>({false, true}));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Wrong password!"));
}

// The command bar looks as the main window's does: each row with its icon,
// on grey.
TEST_F(StatisticsWindowTest, TheCommandBarRowsCarryAnIconOnGrey) {
  leaveFigures();
  withLastStatistics([&](frmShowStats &s) {
    QListWidget *bar = s.iGridListBar;
    ASSERT_EQ(bar->count(), 12);
    EXPECT_EQ(bar->item(3)->text(), QStringLiteral("Save text"));
    for (int i = 0; i < bar->count(); ++i) EXPECT_FALSE(bar->item(i)->icon().isNull()) << i;
    const QRect row = bar->visualItemRect(bar->item(1));
    const QImage picture = bar->viewport()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(row.left() + 2, row.bottom() - 1), QColor(0x93, 0x94, 0x9D));
  });
}

// The input forms' grid: dark blue lines between its cells on a pale cream
// ground, a bold header, the grid font of the settings window.
TEST_F(StatisticsWindowTest, TheInputFormsGridWearsItsColoursAndTheSettingsFont) {
  leaveFigures();
  StatisticsHandOver &h = statisticsHandOver();
  h.inputFormsFound = {QStringLiteral("rain"), QStringLiteral("harbour")};
  h.nodesWithInputForm = {QStringLiteral("b;"), QStringLiteral("a;")};
  h.inputFormsStats = {QStringLiteral("4"), QStringLiteral("9")};
  h.inputFormWordTotal = {QStringLiteral("100"), QStringLiteral("100")};
  h.inputFormStatsAvailable = true;
  window->settings.set(220, QStringLiteral("DejaVu Serif"));
  window->settings.set(221, 13);
  withLastStatistics([&](frmShowStats &s) {
    s.cmdWordListData->click();
    QApplication::processEvents();
    QTreeWidget *grid = s.InputFormsGrid;
    EXPECT_EQ(grid->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(grid->font().pointSize(), 13);
    EXPECT_TRUE(grid->header()->font().bold());
    const QImage picture = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualItemRect(grid->topLevelItem(0));
    const QRect below = grid->viewport()->rect().adjusted(0, cell.bottom() + grid->visualItemRect(grid->topLevelItem(1)).height() + 8, 0, 0);
    ASSERT_FALSE(below.isEmpty());
    EXPECT_EQ(picture.pixelColor(below.left() + 4, below.top() + 2), QColor(0xFF, 0xFF, 0xF7));
    EXPECT_EQ(picture.pixelColor(cell.left() + grid->columnWidth(0) / 2, cell.bottom()), QColor(0x00, 0x00, 0xC0));
  });
}

// Dragging the slider sets the rows' height, keeps it for the next
// opening, and gives the grid the focus back when the slider is let go.
TEST_F(StatisticsWindowTest, TheSliderSetsTheRowHeightAndHandsTheFocusBackToTheGrid) {
  leaveFigures();
  StatisticsHandOver &h = statisticsHandOver();
  h.inputFormsFound = {QStringLiteral("rain"), QStringLiteral("harbour")};
  h.nodesWithInputForm = {QStringLiteral("b;"), QStringLiteral("a;")};
  h.inputFormsStats = {QStringLiteral("4"), QStringLiteral("9")};
  h.inputFormWordTotal = {QStringLiteral("100"), QStringLiteral("100")};
  h.inputFormStatsAvailable = true;
  window->settings.set(stats_line::InputFormsRowHeight, 30);
  withLastStatistics([&](frmShowStats &s) {
    QApplication::setActiveWindow(&s);
    s.cmdWordListData->click();
    QApplication::processEvents();
    EXPECT_EQ(s.InputFormsGrid->visualItemRect(s.InputFormsGrid->topLevelItem(1)).height(), 30);
    s.InputFormsGrid->setCurrentItem(s.InputFormsGrid->topLevelItem(1));
    QSlider *slider = s.ZoomSlider;
    slider->setFocus();
    // A drag: the handle held down, moved, let go.
    slider->setSliderDown(true);
    slider->setSliderPosition(60);
    slider->setSliderDown(false);
    QApplication::processEvents();
    const int height = slider->value();
    EXPECT_EQ(height, 60);
    EXPECT_EQ(window->settings.number(stats_line::InputFormsRowHeight), height);
    EXPECT_EQ(s.InputFormsGrid->visualItemRect(s.InputFormsGrid->topLevelItem(1)).height(), height);
    EXPECT_EQ(s.focusWidget(), s.InputFormsGrid);
    EXPECT_EQ(s.InputFormsGrid->currentItem(), s.InputFormsGrid->topLevelItem(1));
  });
}

// "Centre &window" of the statistics opened from the main window sizes the
// window to 9.5/10 of the quick search window's place and centres it there.
TEST_F(StatisticsWindowTest, CentringFromTheMainWindowTakesTheQuickSearchsPlace) {
  leaveFigures();
  // A quick search window that kept no place leaves the window as it is.
  for (const int line : {quick_line::WindowLeft, quick_line::WindowTop, quick_line::WindowWidth, quick_line::WindowHeight})
    window->settings.set(line, 0);
  withLastStatistics([&](frmShowStats &s) {
    s.setGeometry(40, 30, 700, 500);
    s.cmdCentreOnScreen->click();
    EXPECT_EQ(s.geometry(), QRect(40, 30, 700, 500));
  });
  window->settings.set(quick_line::WindowLeft, 0);
  window->settings.set(quick_line::WindowTop, 0);
  window->settings.set(quick_line::WindowWidth, 10500);
  window->settings.set(quick_line::WindowHeight, 7500);
  withLastStatistics([&](frmShowStats &s) {
    s.resize(900, 700);
    s.cmdCentreOnScreen->click();
    EXPECT_EQ(s.size(), QSize(665, 475));
    // Within the width of the window's frame.
    const QPoint offset = s.geometry().center() - QRect(0, 0, 700, 500).center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
  });
}

// Alt+L and Alt+W in the summary pane reach the directory lister and the
// website list, as elsewhere in the window, and type nothing into the
// summary.
TEST_F(StatisticsWindowTest, AltKeysInTheSummaryPaneAreTheWindowsKeys) {
  leaveFigures();
  QStringList ran;
  for (const char *c : {"DirectoryLister", "WebsiteList"})
    CorpusCommands::shared().provide(QString::fromLatin1(c), [&ran, c] { ran << QString::fromLatin1(c); });
  withLastStatistics([&](frmShowStats &s) {
    QApplication::setActiveWindow(&s);
    s.rtfTextBox->setFocus();
    const QString summary = s.rtfTextBox->toPlainText();
    QTest::keyClick(s.rtfTextBox, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(s.rtfTextBox, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(ran, QStringList({QStringLiteral("DirectoryLister"), QStringLiteral("WebsiteList")}));
    EXPECT_EQ(s.rtfTextBox->toPlainText(), summary);
    // Alt+X stays the window's focus key.
    ran.clear();
    QTest::keyClick(s.rtfTextBox, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(s.focusWidget(), s.ListView1);
  });
  for (const char *c : {"DirectoryLister", "WebsiteList"}) CorpusCommands::shared().provide(QString::fromLatin1(c), {});
}

// The text report and the table text keep every character of the labels
// and of the summary: a text Windows-1252 holds is written in it, one with
// a character it lacks (a label of a dataset read as UTF-8) in UTF-8,
// rather than with question marks in their place.
TEST_F(StatisticsWindowTest, TheSavedReportAndTableKeepEveryCharacter) {
  struct Case {
    const char *name;
    QString label;
    QByteArray inFile;  // the label as the saved files hold it
  };
  const QList<Case> cases = {{"Windows-1252", QString::fromUtf8("Grüße (1901)"), QByteArray("Gr\xfc\xdf" "e (1901)")},
                             {"beyond it", QString::fromUtf8("Αθήνα → Köln (1902)"),
                              QString::fromUtf8("Αθήνα → Köln (1902)").toUtf8()}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    leaveFigures();
    statisticsHandOver().nodeLabels[0] = c.label;
    const QString report = path("report.txt"), table = path("table.txt");
    QFile::remove(report);
    QFile::remove(table);
    frmShowStatsCopy::setRunner([](frmShowStatsCopy &d) { d.proceed(); });
    withLastStatistics([&](frmShowStats &s) {
      setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{report}; });
      s.cmdSaveText->click();
      setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{table}; });
      QApplication::setActiveWindow(&s);
      QTest::keyClick(&s, Qt::Key_F12);
    });
    setFileDialogRunner({});
    frmShowStatsCopy::setRunner({});
    for (const QString &file : {report, table}) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
      const QByteArray bytes = f.readAll();
      EXPECT_TRUE(bytes.contains(c.inFile)) << file.toStdString();
      EXPECT_FALSE(bytes.contains('?')) << file.toStdString();
    }
  }
}

// The spreadsheet holds the figures as numbers, as the table means them:
// "0012" returns are 12, which the sheet can sum; an empty figure stays
// empty, and a label stays a text even when it reads as a number.
TEST_F(StatisticsWindowTest, TheSpreadsheetHoldsTheFiguresAsNumbers) {
  leaveFigures();
  statisticsHandOver().nodeLabels[2] = QStringLiteral("1926");
  const QString file = path("Search_Statistics.xlsx");
  QFile::remove(file);
  frmAskExcel::setRunner([this](frmAskExcel &a) {
    a.txtFileName->setText(QStringLiteral("Search_Statistics.xls"));
    a.lblFolder->setText(path(""));
    a.optAllRows->setChecked(true);
    a.cmdProceed->click();
  });
  setProgramStarter([](const ProgramStart &) { return true; });
  withLastStatistics([&](frmShowStats &s) { s.menuAction("mnuExcel")->trigger(); });
  setProgramStarter({});
  frmAskExcel::setRunner({});
  const vh::test::XlsxSheet sheet = vh::test::readXlsx(file);
  ASSERT_TRUE(sheet.ok);
  struct Case {
    const char *cell;
    bool isText;
    QString value;
  };
  const QList<Case> cases = {{"A1", true, "File name"},  {"B1", true, "Returns"}, {"A2", true, "A letter from the harbour (1901)"},
                             {"B2", false, "3"},         {"C2", false, "457"},    {"B3", false, "12"},
                             {"C3", false, "24000"},     {"A4", true, "1926"},    {"B4", false, "7"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.cell);
    const vh::test::XlsxCell cell = sheet.cells.value(QString::fromLatin1(c.cell));
    EXPECT_EQ(cell.isText, c.isText);
    EXPECT_EQ(cell.text, c.value);
  }
  // The share of a text is its own figure, not a text of padded digits.
  const vh::test::XlsxCell percent = sheet.cells.value(QStringLiteral("D3"));
  EXPECT_FALSE(percent.isText);
  EXPECT_NEAR(percent.text.toDouble(), 0.05, 1e-9);
  EXPECT_TRUE(sheet.cells.value(QStringLiteral("A5")).text.startsWith("Search string(s): "));
}

// A workbook name that is a link to the open dataset would write the sheet
// over the corpus: refused before the overwrite question, the dataset left
// as it was and the dialog open for another name.
TEST_F(StatisticsWindowTest, TheSpreadsheetIsNeverWrittenOverTheOpenDatasetThroughALink) {
  leaveFigures();
  const QString dataset = path("Sample/ZRN.VHX");
  QFile in(dataset);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray before = in.readAll();
  in.close();
  ASSERT_TRUE(QFile::link(dataset, path("Search_Statistics.xlsx")));
  int proceeds = 0;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    a.txtFileName->setText(QStringLiteral("Search_Statistics.xls"));
    a.lblFolder->setText(path(""));
    a.cmdProceed->click();
    ++proceeds;
    a.cmdCancel->click();
  });
  setProgramStarter([](const ProgramStart &) { return true; });
  prompts().messages.clear();
  withLastStatistics([&](frmShowStats &s) { s.menuAction("mnuExcel")->trigger(); });
  setProgramStarter({});
  frmAskExcel::setRunner({});
  EXPECT_EQ(proceeds, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("It is the open dataset")))
      << prompts().messages[0].text.toStdString();
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("Overwrite")));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), before);
}

}  // namespace
}  // namespace vh::corpus
