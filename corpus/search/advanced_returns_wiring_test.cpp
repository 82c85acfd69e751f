// The advanced search's returns reached through the corpus program's own
// menus and buttons: where their exports go and what the user is told.

#include "common/core/host.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/suite_paths.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/search/test_search_wiring.h"

namespace vh::corpus {
namespace {

class AdvancedReturnsWiringTest : public SearchWiringTest {
 protected:
  void TearDown() override {
    pageShower() = {};
    setUrlOpener({});
    setFileDialogRunner({});
    setSearchDialogRunner({});
    SearchWiringTest::TearDown();
  }

  // The HTML options are confirmed as they stand.
  static void proceedWithHtmlOptions() {
    setSearchDialogRunner([](QDialog &d) {
      if (auto *html = qobject_cast<frmHTMLoutput *>(&d)) {
        html->proceed();
        return int(QDialog::Accepted);
      }
      return int(QDialog::Rejected);
    });
  }
};

TEST_F(AdvancedReturnsWiringTest, AnHtmlTableOpensInTheProgramsOwnBrowserWindow) {
  const QString htm = path("returns.htm");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{htm}; });
  proceedWithHtmlOptions();
  QStringList shownPages;
  pageShower() = [&](const QString &page, int) { shownPages << page; };
  int desktopOpened = 0;
  setUrlOpener([&](const QUrl &) {
    ++desktopOpened;
    return true;
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 1);

    window->settings.set(returns_line::UseSuiteBrowser, 0);
    prompts().messages.clear();
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
    ASSERT_TRUE(QFile::exists(htm));
    EXPECT_EQ(shownPages, QStringList{htm});

    // Asked for the suite's browser where there is none: the program's own
    // window shows the page, without a word about the missing program.
    window->settings.set(returns_line::UseSuiteBrowser, 1);
    ASSERT_FALSE(locateSuiteProgram(suiteProgramPath(QStringLiteral("VH_Roamer"))).found);
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
    EXPECT_EQ(shownPages, (QStringList{htm, htm}));
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  });
  EXPECT_EQ(desktopOpened, 0);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A dataset read as UTF-8 may give its texts labels that Windows-1252
// cannot hold: the text file and the HTML table keep them.
TEST_F(AdvancedReturnsWiringTest, LabelsOutsideWindows1252SurviveTheTextFileAndTheHtmlTable) {
  const QString txt = path("returns.txt");
  const QString htm = path("returns.htm");
  QString chosen = txt;
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{chosen}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optRTFText->click();
      save->proceed();
      return int(QDialog::Accepted);
    }
    if (auto *html = qobject_cast<frmHTMLoutput *>(&d)) {
      html->optAllRows->setChecked(true);
      html->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  pageShower() = [](const QString &, int) {};
  window->settings.set(returns_line::UseSuiteBrowser, 0);
  const QString label = QStringLiteral("Ωδή στη βροχή (1911)");
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GE(g.RowCount(), 1);
    g.setCellValue(1, 6, label);
    prompts().queueAnswer(mb::No);  // not into the text tool
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    chosen = htm;
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
  });
  QFile text(txt);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_TRUE(decodePlainText(text.readAll()).text.contains(label + QStringLiteral("\r\n")));
  QFile page(htm);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QByteArray bytes = page.readAll();
  // A browser takes the mark for the page's encoding.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("<TD>") + label + QStringLiteral("</TD>")));
}

// Returns whose cells Windows-1252 holds are written in it, as before.
TEST_F(AdvancedReturnsWiringTest, PlainReturnsStayInWindows1252) {
  const QString txt = path("plain.txt");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{txt}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optRTFText->click();
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GE(g.RowCount(), 1);
    g.setCellValue(1, 6, QStringLiteral("Caf\u00e9 \u20ac"));
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
  });
  QFile text(txt);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_TRUE(text.readAll().contains("Caf\xE9 \x80\r\n"));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A returns table of one find of "rain" in "The late rain falls.", whose
// Location is `location`.
QByteArray rainTable(const QString &text, const QString &location) {
  return QStringLiteral(
             ";\r\n; Values\r\n;\r\n!16777215\r\n!Arial\r\n!9\r\n! "
             "279\r\n;\r\n; Column names\r\n;\r\n"
             "!Left flank\r\n!800\r\n!Find\r\n!400\r\n!Right "
             "flank\r\n!800\r\n!Location\r\n!400\r\n"
             "!File name\r\n!400\r\n!Node label\r\n!400\r\n;\r\n; File "
             "data\r\n;\r\n"
             "@row_1\r\n?0\r\n\xA7-1\r\n\xA7-1\r\n@col_1\r\nThe "
             "late\r\n@col_2\r\nrain\r\n@col_3\r\nfalls.\r\n"
             "@col_4\r\n%2\r\n@col_5\r\n%1\r\n@col_6\r\nElsewhere\r\n\r\n")
      .arg(text, location)
      .toLatin1();
}

// A run's location ("offset : find") and the quick search's position (a
// bare number) each select their find, whether the grid last took returns
// handed over by the quick search or not.
TEST_F(AdvancedReturnsWiringTest, AReloadedReturnSelectsItsFindAfterAHandOverAndFromAHandOversSave) {
  const QString text = writeFile("elsewhere/other.txt", "The late rain falls.\r\n");
  const QString runTable = writeFile("run.tbx", rainTable(text, QStringLiteral("8 : 1")));
  const QString handedTable = writeFile("handed.tbx", rainTable(text, QStringLiteral("9")));
  QString chosen;
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{chosen}; });
  auto reloadAndClick = [&](frmRetrieve &w, const QString &table) {
    chosen = table;
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), 1);
    clickRow(w, 1);
    EXPECT_EQ(w.TxtCtrlBox->selText(), QStringLiteral("rain")) << table.toStdString();
  };

  // The quick search hands a return over; a run's table is loaded after it.
  ReturnsHandOver &handOver = returnsHandOver();
  handOver.TransferredRows = {{QStringLiteral("The late"), QStringLiteral("rain"), QStringLiteral(" falls."),
                               QStringLiteral("9"), text, QStringLiteral("Elsewhere")}};
  handOver.TransferredString = QStringLiteral("rain");
  handOver.ReturnsTransferred = true;
  withAdvancedSearch([&](frmRetrieve &w) {
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), 1);
    clickRow(w, 1);
    EXPECT_EQ(w.TxtCtrlBox->selText(), QStringLiteral("rain"));
    reloadAndClick(w, runTable);
  });

  // The handed-over returns saved and loaded again in a later opening.
  withAdvancedSearch([&](frmRetrieve &w) {
    w.txtStr1->clear();
    QTest::keyClicks(w.txtStr1, QStringLiteral("rain"));
    reloadAndClick(w, handedTable);
    reloadAndClick(w, runTable);
  });
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// "Show find in window" names the return's text by a path that can be
// opened: the dataset's backslashes are this system's separators, and a
// text named by its whole path is not put under the dataset folder.
TEST_F(AdvancedReturnsWiringTest, TheCellViewNamesTheTextByAPathThatCanBeOpened) {
  QStringList shown;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *cell = qobject_cast<frmViewCell *>(&d)) shown << cell->txtCurrentCell->toPlainText();
    return int(QDialog::Accepted);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GE(g.RowCount(), 2);
    ASSERT_TRUE(g.CellText(1, 5).contains(QLatin1Char('\\'))) << g.CellText(1, 5).toStdString();
    g.setCurRow(1);
    w.menuAction(QStringLiteral("MnuReturns_CopyToText"))->trigger();
    const QString other = writeFile("elsewhere/other.txt", "The late rain falls.\r\n");
    g.setCellValue(2, 5, other);
    g.setCurRow(2);
    w.menuAction(QStringLiteral("MnuReturns_CopyToText"))->trigger();
    ASSERT_EQ(shown.size(), 2);
    const QString first = QDir::cleanPath(path("Sample") + QLatin1Char('/') + g.CellText(1, 5).replace('\\', '/'));
    ASSERT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("\nFile: ") + first + QStringLiteral("\n"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral("\nFile: ") + other + QStringLiteral("\n"))) << shown[1].toStdString();
  });
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The statistics under an HTML table are those of the run whose returns it
// holds, not of an earlier run of the same window.
TEST_F(AdvancedReturnsWiringTest, TheHtmlTablesStatisticsAreThoseOfTheRunItHolds) {
  const QString htm = path("returns.htm");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{htm}; });
  proceedWithHtmlOptions();
  pageShower() = [](const QString &, int) {};
  window->settings.set(returns_line::UseSuiteBrowser, 0);
  frmShowStats::setRunner([](frmShowStats &) {});
  searchState(*window)->parameters.showStatistics = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    w.cmdRecalcStats->click();
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 3);
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
    const QString finds = groupedNumber(w.lastOutcome().totalFinds);
    QFile page(htm);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("Search string:  &quot;the&quot;"))) << html.right(600).toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("&quot;rain&quot;")));
    EXPECT_TRUE(html.contains(QStringLiteral("Returns total:  ") + finds + QStringLiteral("<BR>")));
    page.close();

    // A run that empties the grid first and finds nothing: its own figures
    // under the empty table, not those of the run before it.
    searchState(*window)->parameters.clearPrevious = 1;
    search(w, QStringLiteral("xyzzy"));
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), 0);
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString empty = QString::fromLatin1(page.readAll());
    EXPECT_TRUE(empty.contains(QStringLiteral("Search string:  &quot;xyzzy&quot;"))) << empty.toStdString();
    EXPECT_FALSE(empty.contains(QStringLiteral("&quot;the&quot;")));
  });
  frmShowStats::setRunner({});
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// "Reca&lc" tells the strings the run sought, though String 1's box has
// been changed since.
TEST_F(AdvancedReturnsWiringTest, RecalcTellsTheStringsOfTheRunNotTheBoxesEditedSince) {
  int reports = 0;
  frmShowStats::setRunner([&](frmShowStats &) { ++reports; });
  searchState(*window)->parameters.showStatistics = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    w.txtStr1->clear();
    QTest::keyClicks(w.txtStr1, QStringLiteral("the"));
    w.cmdRecalcStats->click();
    EXPECT_EQ(reports, 1);
    const QString report = w.statisticsReport().report;
    EXPECT_TRUE(report.contains(QStringLiteral("Search string:  \"rain\"\r\n"))) << report.toStdString();
    EXPECT_EQ(w.statisticsReport().searchStringsLine, QStringLiteral("Search string(s): \"rain\""));
  });
  frmShowStats::setRunner({});
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The search summary that ends a text file names the strings of the run
// whose returns it holds: not the boxes as edited since, nor a later run
// that found nothing and left the grid as it was.
TEST_F(AdvancedReturnsWiringTest, TheTextFilesSummaryNamesTheStringsOfTheRun) {
  const QString txt = path("returns.txt");
  const QString afterNoFind = path("after_no_find.txt");
  QString chosen = txt;
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{chosen}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optRTFText->click();
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  int rows = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    searchState(*window)->parameters.clearPrevious = 0;
    search(w, QStringLiteral("rain"));
    rows = w.returns()->ReturnsGrid->RowCount();
    ASSERT_GT(rows, 0);
    w.txtStr1->clear();
    QTest::keyClicks(w.txtStr1, QStringLiteral("the"));
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();

    search(w, QStringLiteral("xyzzy"));
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), rows);
    chosen = afterNoFind;
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
  });
  QFile text(txt);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  const QByteArray bytes = text.readAll();
  EXPECT_TRUE(bytes.contains("String 1 :   rain\r\n")) << bytes.right(200).toStdString();
  QFile later(afterNoFind);
  ASSERT_TRUE(later.open(QIODevice::ReadOnly));
  const QByteArray laterBytes = later.readAll();
  EXPECT_TRUE(laterBytes.contains("String 1 :   rain\r\n")) << laterBytes.right(200).toStdString();
  const QByteArray findsLine = "Total number of finds   " + QByteArray::number(rows) + "\r\n";
  EXPECT_TRUE(laterBytes.contains(findsLine)) << laterBytes.toStdString();
  EXPECT_FALSE(laterBytes.contains("xyzzy"));

  // A run that empties the grid first and finds nothing leaves no returns:
  // the summary is that run's, with no finds.
  const QString emptied = path("emptied.txt");
  chosen = emptied;
  withAdvancedSearch([&](frmRetrieve &w) {
    searchState(*window)->parameters.clearPrevious = 1;
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    search(w, QStringLiteral("xyzzy"));
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), 0);
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
  });
  QFile none(emptied);
  ASSERT_TRUE(none.open(QIODevice::ReadOnly));
  const QByteArray noneBytes = none.readAll();
  EXPECT_TRUE(noneBytes.contains("Total number of finds   0\r\n")) << noneBytes.toStdString();
  EXPECT_TRUE(noneBytes.contains("String 1 :   xyzzy\r\n")) << noneBytes.toStdString();
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Returns saved with only some of their columns come back under their own
// titles, and a click still shows their find.
TEST_F(AdvancedReturnsWiringTest, ReturnsSavedWithSomeColumnsReloadUnderTheirOwnTitles) {
  const QString tbx = path("some.tbx");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{tbx}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optReloadable->click();
      save->chkSelectedCols->setChecked(true);
      for (int c : {0, 2, 3}) save->lstColumns->item(c)->setSelected(false);
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GE(g.RowCount(), 2);
    QList<QStringList> before;
    for (int r = 1; r <= g.RowCount(); ++r) before << QStringList{g.CellText(r, 2), g.CellText(r, 5), g.CellText(r, 6)};
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    ASSERT_TRUE(QFile::exists(tbx));

    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(g.RowCount(), before.size());
    for (int r = 1; r <= g.RowCount(); ++r) {
      EXPECT_EQ(g.CellText(r, 1), QString()) << r;
      EXPECT_EQ(g.CellText(r, 2), before[r - 1][0]) << r;
      EXPECT_EQ(g.CellText(r, 3), QString()) << r;
      EXPECT_EQ(g.CellText(r, 5), before[r - 1][1]) << r;
      EXPECT_EQ(g.CellText(r, 6), before[r - 1][2]) << r;
    }
    prompts().messages.clear();
    clickRow(w, 1);
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  });
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Switching the format changes the extension of the proposed file's name,
// not the path at a dot in one of its folders.
TEST_F(AdvancedReturnsWiringTest, TheFormatSwitchChangesOnlyTheFileNamesExtension) {
  const QString folder = path("my.corpus");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString txt = folder + QStringLiteral("/Retrieve_Output.txt");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{txt}; });
  QStringList proposed;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optRTFText->click();
      proposed << save->txtOutputFile->text();
      save->optReloadable->click();
      proposed << save->txtOutputFile->text();
      save->optRTFText->click();
      proposed << save->txtOutputFile->text();
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    ASSERT_TRUE(QFile::exists(txt));
    proposed.clear();
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
  });
  EXPECT_EQ(proposed, (QStringList{txt, folder + QStringLiteral("/Retrieve_Output.tbx"), txt}));
  // A name typed without an extension keeps its name.
  EXPECT_EQ(frmDisksaveType::nameForFormat(folder + QStringLiteral("/rain"), true),
            folder + QStringLiteral("/rain.tbx"));
  EXPECT_EQ(frmDisksaveType::nameForFormat(QStringLiteral("rain"), false), QStringLiteral("rain.txt"));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Returns reloaded in a window that has made no run name their texts
// relative to the open dataset: they are found there whatever folder is
// current.
TEST_F(AdvancedReturnsWiringTest, ReloadedReturnsFindTheirTextsUnderTheDatasetFolder) {
  const QString tbx = path("rain.tbx");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{tbx}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optReloadable->click();
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    ASSERT_FALSE(QDir::isAbsolutePath(w.returns()->ReturnsGrid->CellText(1, 5)));
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
  });
  const QString elsewhere = path("elsewhere");
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  const QString before = QDir::currentPath();
  withAdvancedSearch([&](frmRetrieve &w) {
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    QDir::setCurrent(elsewhere);
    prompts().messages.clear();
    clickRow(w, 1);
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    EXPECT_EQ(w.TxtCtrlBox->selText().toLower(), QStringLiteral("rain"));
  });
  QDir::setCurrent(before);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The colour and font a reloaded table gives the grid are that table's:
// the next run's returns show in the grid's own again.
TEST_F(AdvancedReturnsWiringTest, ARunAfterAReloadShowsTheGridsOwnColourAndFont) {
  const QString text = writeFile("elsewhere/other.txt", "The late rain falls.\r\n");
  QByteArray table = rainTable(text, QStringLiteral("8 : 1"));
  table.replace("!16777215\r\n!Arial\r\n!9\r\n", "!255\r\n!Courier New\r\n!17\r\n");
  const QString tbx = writeFile("red.tbx", table);
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{tbx}; });
  withAdvancedSearch([&](frmRetrieve &w) {
    Grid &g = *w.returns()->ReturnsGrid;
    search(w, QStringLiteral("rain"));
    const long back = g.BackColor();
    const QFont font = g.Font();
    ASSERT_NE(back, 255);
    ASSERT_NE(font.pointSizeF(), 17.0);
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.BackColor(), 255);
    EXPECT_EQ(g.Font().pointSizeF(), 17.0);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(g.RowCount(), 1);
    EXPECT_EQ(g.BackColor(), back);
    EXPECT_EQ(g.Font().family(), font.family());
    EXPECT_EQ(g.Font().pointSizeF(), font.pointSizeF());
  });
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Reloaded rows come without the figures of the search that gave them: an
// HTML table of them carries no statistics of the window's earlier run.
TEST_F(AdvancedReturnsWiringTest, AnHtmlTableOfReloadedReturnsCarriesNoStatisticsOfAnEarlierRun) {
  const QString text = writeFile("elsewhere/other.txt", "The late rain falls.\r\n");
  const QString table = writeFile("run.tbx", rainTable(text, QStringLiteral("8 : 1")));
  const QString htm = path("reloaded.htm");
  QString chosen;
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{chosen}; });
  proceedWithHtmlOptions();
  pageShower() = [](const QString &, int) {};
  window->settings.set(returns_line::UseSuiteBrowser, 0);
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 1);
    chosen = table;
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), 1);
    w.menuAction(QStringLiteral("MnuReturns_MarkAll"))->trigger();
    chosen = htm;
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
  });
  QFile page(htm);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromLatin1(page.readAll());
  EXPECT_TRUE(html.contains(QStringLiteral("<TD>The late</TD>"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("Search string"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("&quot;the&quot;")));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// "St&atistics" after a run whose figures were never shown builds that
// run's, not the earlier run's the program still holds; shown once, they
// are shown again as they were.
TEST_F(AdvancedReturnsWiringTest, StatisticsAfterARunWithoutTheReportShowTheFiguresOfThatRun) {
  QStringList shown;
  frmShowStats::setRunner(
      [&](frmShowStats &) { shown << Host::current().value(QStringLiteral("SearchReport")).toString(); });
  searchState(*window)->parameters.showStatistics = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    w.cmdRecalcStats->click();
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 1);
    w.cmdShowStats->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("Search string:  \"the\"\r\n"))) << shown[1].toStdString();
    const QString finds = groupedNumber(w.lastOutcome().totalFinds);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("Returns total:  ") + finds + QStringLiteral("\r\n")));
    w.cmdShowStats->click();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2], shown[1]);
  });
  frmShowStats::setRunner({});
}

// "Reca&lc" after a run that found nothing reports its counts as 0, not as
// empty figures.
TEST_F(AdvancedReturnsWiringTest, TheReportOfARunWithoutFindsCountsZero) {
  QStringList shown;
  frmShowStats::setRunner(
      [&](frmShowStats &) { shown << Host::current().value(QStringLiteral("SearchReport")).toString(); });
  searchState(*window)->parameters.showStatistics = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("qzxjv"));
    ASSERT_EQ(w.lastOutcome().totalFinds, 0);
    w.cmdRecalcStats->click();
  });
  frmShowStats::setRunner({});
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("Returns total:  0\r\n"))) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].contains(QStringLiteral("Texts with finds: 0\r\n"))) << shown[0].toStdString();
  EXPECT_FALSE(shown[0].contains(QStringLiteral("Texts searched:   \r\n"))) << shown[0].toStdString();
}

}  // namespace
}  // namespace vh::corpus

#include "corpus/file_interface/file_interface.h"

namespace vh::corpus {
namespace {

// A link standing under the name typed in the program's own file window,
// its target gone, is a name in use: saving the returns asks before
// writing, and Cancel writes nothing, not even where the link points.
TEST_F(AdvancedReturnsWiringTest, AReturnsSaveThroughADanglingLinkAsksFirst) {
  const QString folder = path("saved");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString target = path("elsewhere.tbx");
  ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/link.tbx")));
  installOwnFileInterface();
  const struct Restore {
    ~Restore() {
      setFileInterfaceDriver({});
      setOwnFileInterface({});
    }
  } restore;
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    f.goToFolder(folder);
    f.txtInputLine->setText(QStringLiteral("link.tbx"));
    f.cmdOk->click();
  });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optReloadable->click();
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    prompts().messages.clear();
    prompts().queueAnswer(mb::Cancel);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The following file exists on disk :\r\n\r\nlink.tbx")))
      << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(target));
}

// The spreadsheet export asks the same before a workbook is written
// through a link whose target is gone.
TEST_F(AdvancedReturnsWiringTest, ASpreadsheetThroughADanglingLinkIsWrittenOnlyAfterTheQuestion) {
  const QString target = path("elsewhere.xlsx");
  ASSERT_TRUE(QFile::link(target, path("link.xlsx")));
  int asked = 0;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    ++asked;
    a.txtFileName->setText(QStringLiteral("link.xlsx"));
    a.lblFolder->setText(path(""));
    a.cmdProceed->click();
    // Kept open by the answer No: closed without an export.
    if (askExcelState().DialogResult != 1) a.cmdCancel->click();
  });
  const struct Restore {
    ~Restore() { frmAskExcel::setRunner({}); }
  } restore;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_ExcelExport"))->trigger();
  });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(QFileInfo::exists(target));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file already exists. Overwrite it?")))
      << prompts().messages[0].text.toStdString();
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// "&Load previous set of  returns" takes a returns file only when it is
// whole and its returns are the open dataset's: a file cut short, one of
// another dataset's texts or of a text under another label is refused
// with its message, and the grid keeps the returns it shows.
TEST_F(AdvancedReturnsWiringTest, AReturnsFileCutShortOrOfAnotherDatasetIsRefused) {
  const QString saved = path("saved.tbx");
  QString chosen = saved;
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{chosen}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->optReloadable->click();
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 1);
    const int rows = g.RowCount();
    const QString lastLabel = g.CellText(rows, 6);
    prompts().queueAnswer(mb::No);  // not into the text database program
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    // The saved file loads back whole.
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(g.RowCount(), rows);
    ASSERT_EQ(prompts().messages.size(), 1) << prompts().messages.last().text.toStdString();

    QByteArray otherLabel = whole;
    otherLabel.replace(lastLabel.toUtf8(), "A text of another corpus");
    QByteArray otherName = whole;
    otherName.replace("essays\\", "chapters\\");
    ASSERT_NE(otherName, whole);
    struct Case {
      const char *what;
      QByteArray bytes;
      const char *message;
    };
    const Case cases[] = {
        {"cut inside its last cell", whole.left(whole.size() - 6), "This file is cut short"},
        {"cut before its last cell", whole.left(whole.lastIndexOf("@col_")), "This file is cut short"},
        {"another dataset's texts", otherName, "These returns do not fit the open dataset"},
        {"a text under another label", otherLabel, "These returns do not fit the open dataset"},
    };
    for (const Case &c : cases) {
      SCOPED_TRACE(c.what);
      chosen = writeFile(QStringLiteral("refused.tbx"), c.bytes);
      g.setCellValue(1, 1, QStringLiteral("kept"));
      prompts().messages.clear();
      prompts().queueAnswer(mb::Yes);
      w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
      EXPECT_EQ(prompts().messages.size(), 2);
      const QString said = prompts().messages.value(1).text;
      EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.message))) << said.toStdString();
      EXPECT_TRUE(said.endsWith(chosen));
      EXPECT_EQ(g.RowCount(), rows);
      EXPECT_EQ(g.CellText(1, 1), QStringLiteral("kept"));
    }
  });
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A return longer than a spreadsheet cell holds is cut in the workbook,
// and the export says so instead of passing the sheet off as the grid.
TEST_F(AdvancedReturnsWiringTest, AReturnCutToWhatASpreadsheetCellHoldsIsTold) {
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    a.txtFileName->setText(QStringLiteral("long.xlsx"));
    a.lblFolder->setText(path(""));
    a.optAllRows->setChecked(true);
    a.cmdProceed->click();
  });
  // The spreadsheet program is not started.
  setProgramStarter([](const ProgramStart &) { return true; });
  const struct Restore {
    ~Restore() {
      frmAskExcel::setRunner({});
      setProgramStarter({});
    }
  } restore;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 0);
    g.setCellValue(1, 6, QStringLiteral("Ä").repeated(kXlsxMaxCellText + 10));
    prompts().messages.clear();
    w.menuAction(QStringLiteral("MnuReturns_ExcelExport"))->trigger();
  });
  ASSERT_TRUE(QFileInfo::exists(path("long.xlsx")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      QStringLiteral("A spreadsheet cell holds at most 32,767 characters.\r\n\r\n1 cell was cut to that length in:")))
      << prompts().messages[0].text.toStdString();
}

}  // namespace
}  // namespace vh::corpus

#include <sys/stat.h>

namespace vh::corpus {
namespace {

// A pipe or a device chosen to load returns from is refused at once: the
// window neither waits for a writer nor reads without end, and the grid
// keeps its returns.
TEST_F(AdvancedReturnsWiringTest, APipeOrADeviceChosenToLoadReturnsIsRefused) {
  const QString fifo = path("returns.tbx");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QString chosen;
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{chosen}; });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    const int rows = g.RowCount();
    ASSERT_GT(rows, 0);
    for (const QString &source : {fifo, QStringLiteral("/dev/zero")}) {
      SCOPED_TRACE(source.toStdString());
      chosen = source;
      prompts().messages.clear();
      prompts().queueAnswer(mb::Yes);
      w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Cannot open this file :\r\n\r\n") + source +
                                                QStringLiteral("\r\n\r\nIt is a device or a pipe, not a file."));
      EXPECT_EQ(g.RowCount(), rows);
    }
  });
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A spreadsheet export without a file name is refused in its window, which
// stays open; no nameless workbook is written into the folder.
TEST_F(AdvancedReturnsWiringTest, ASpreadsheetWithoutAFileNameIsRefused) {
  QDir(folder()).mkpath(QStringLiteral("sheets"));
  int asked = 0;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    ++asked;
    a.txtFileName->setText(QStringLiteral("  "));
    a.lblFolder->setText(path("sheets"));
    a.cmdProceed->click();
    if (askExcelState().DialogResult != 1) a.cmdCancel->click();
  });
  setProgramStarter([](const ProgramStart &) { return true; });
  const struct Restore {
    ~Restore() {
      frmAskExcel::setRunner({});
      setProgramStarter({});
    }
  } restore;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    prompts().messages.clear();
    w.menuAction(QStringLiteral("MnuReturns_ExcelExport"))->trigger();
  });
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(QDir(path("sheets")).entryList(QDir::Files | QDir::Hidden).isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("You must enter at least one character as a name."));
}

}  // namespace
}  // namespace vh::corpus
