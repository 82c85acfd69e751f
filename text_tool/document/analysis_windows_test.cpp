// The word list and cluster windows as the user reaches them: from the
// Tools menu of the main window, on the active text.

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/text_windows/macro_settings_window.h"

#include "common/core/control_helpers.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/analysis/cluster_window.h"
#include "text_tool/analysis/macro_window.h"
#include "text_tool/analysis/punctuation_window.h"
#include "text_tool/analysis/text_cleanup.h"
#include "text_tool/analysis/word_list_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class AnalysisWindowsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmWordList::setRunner(nullptr);
    frmCluster::setRunner(nullptr);
    frmGridSave::setRunner(nullptr);
    frmPunctuation::setRunner(nullptr);
    frmShowText::setRunner(nullptr);
    frmTreeHelp::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void SetUp() override {
    WorkbenchTest::SetUp();
    // The word list's statistics come in the text viewer.
    frmShowText::setRunner([this](frmShowText &w) {
      shownTitles << w.windowTitle();
      shownTexts << w.rtfText->toPlainText();
    });
  }
  void openText(const char *name, const QByteArray &bytes) {
    start();
    openEach({writeFile(name, bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  QStringList shownTitles, shownTexts;
};

QStringList gridRows(const Grid &g) {
  QStringList rows;
  for (int r = 1; r <= g.RowCount(); ++r)
    rows << g.CellText(r, 1) + QLatin1Char('|') + g.CellText(r, 2) + QLatin1Char('|') + g.CellText(r, 3);
  return rows;
}

TEST_F(AnalysisWindowsTest, WordListOfTheActiveTextFromTheToolsMenu) {
  openText("texts/words.txt", "The cat, the dog.\r\nthe CAT\r\n");
  const QString file = active()->Caption();
  QStringList rows;
  QString statistics;
  int shown = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Word list generation"));
    w.txtPunctuation->setText(QStringLiteral(".,"));
    w.chkStoreFilename->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    rows = gridRows(*w.WordListView);
    EXPECT_FALSE(w.frameArrangingList->isVisible());
    EXPECT_EQ(w.lblWordsInFile->text(), QStringLiteral("6"));
    ASSERT_EQ(shownTexts.size(), 1);
    statistics = shownTexts.last();
    // "St&atistics" shows the same text again.
    w.cmdStatistics->click();
    EXPECT_EQ(shownTexts.size(), 2);
    EXPECT_EQ(shownTexts.value(1), statistics);
    w.cmdExit->click();
  });
  // The key its caption names counts the words in the text.
  EXPECT_TRUE(frame->action(QStringLiteral("MenuTools_WordList"))->shortcut().isEmpty());
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(rows, QStringList({"cat|0002|" + file, "dog|0001|" + file, "The|0003|" + file}));
  EXPECT_TRUE(statistics.startsWith(QStringLiteral("\nTotal of unique words (types)   3     \n\n"
                                                   "Total number of words (tokens)  6     \n\n"
                                                   "Time taken for search  =  ")));
  EXPECT_TRUE(statistics.endsWith(QStringLiteral(" secs.")));
  EXPECT_EQ(shownTitles.value(0), QStringLiteral("Word list statistics"));
  // Only the start question came as a message box.
  EXPECT_EQ(prompts().messages.size(), 1);
  // The first question warns of a full list and defaults to No.
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Unless you use an input word list")));
  // The options outlive the window.
  EXPECT_EQ(frame->GLOBAL.settings.number(line::WordListFileName), 1);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::WordListPunctuation), QStringLiteral(".,"));
  // The text itself is untouched.
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("The cat, the dog.\r\nthe CAT\r\n"));
}

TEST_F(AnalysisWindowsTest, WordListFiltersByTheStoredStopList) {
  const QString stopFile = writeFile("lists/stop.lst", "the\r\n");
  openText("texts/words.txt", "The cat the dog\r\n");
  frame->GLOBAL.settings.set(line::StopWordListFile, stopFile);
  frame->GLOBAL.settings.set(line::UseStopWordList, 1);
  QStringList rows;
  frmWordList::setRunner([&](frmWordList &w) {
    EXPECT_EQ(w.StopWordList, QStringList({"the"}));
    EXPECT_TRUE(w.chkUseStopWordList->isChecked());
    // The stop list is refused while the input list is on.
    w.chkUseInput->click();
    w.chkUseStopWordList->click();  // off
    w.chkUseStopWordList->click();  // on again: refused
    EXPECT_FALSE(w.chkUseStopWordList->isChecked());
    EXPECT_EQ(frame->GLOBAL.settings.number(line::UseStopWordList), 0);
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Not valid when using an input word list !"));
    w.chkUseInput->click();
    w.chkUseStopWordList->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    rows = gridRows(*w.WordListView);
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(rows, QStringList({"cat|0001|", "dog|0001|"}));
}

TEST_F(AnalysisWindowsTest, WordListShowsTheFileItRead) {
  openText("texts/long.txt", QByteArray("ab ").repeated(1000));
  const QString file = active()->Caption();
  QString current, length, position, words;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    current = w.lblCurrentFile->text();
    length = w.lblFileLength->text();
    position = w.lblPosition->text();
    words = w.lblWordsInFile->text();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(current, file);
  EXPECT_EQ(length, QStringLiteral("3,000"));
  EXPECT_EQ(position, QStringLiteral("3,000"));
  EXPECT_EQ(words, QStringLiteral("1,000"));
  ASSERT_EQ(shownTexts.size(), 1);
  EXPECT_TRUE(shownTexts[0].contains(QStringLiteral("Total of unique words (types)   1     ")));
}

TEST_F(AnalysisWindowsTest, KeysOfTheTextOpenTheWindows) {
  openText("texts/words.txt", "one two\r\n");
  int lists = 0, clusters = 0;
  frmWordList::setRunner([&](frmWordList &) { ++lists; });
  frmCluster::setRunner([&](frmCluster &) { ++clusters; });
  QWidget *editor = active()->rtfRichTextBox1->editor();
  QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(editor, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(clusters, 1);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("one two\r\n"));
}

TEST_F(AnalysisWindowsTest, WordListAnsweredNoBuildsNothing) {
  openText("texts/words.txt", "one two\r\n");
  int rows = -1;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::No);
    w.cmdBegin->click();
    rows = w.WordListView->RowCount();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(prompts().messages.size(), 1);
}

TEST_F(AnalysisWindowsTest, ThreeWordClustersFromTheToolsMenu) {
  openText("texts/clusters.txt", "the cat sat on the mat\r\nThe cat sat  down\r\n");
  QStringList byCluster, byFrequency;
  QString statistics;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[2]->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    byCluster = w.rows(*w.lstClusters);
    statistics = prompts().messages.last().text;
    w.cmdSortFrequency->click();
    byFrequency = w.rows(*w.lstFrequency);
    EXPECT_FALSE(w.lstClusters->isVisibleTo(&w));
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  EXPECT_EQ(frame->action(QStringLiteral("MenuTools_Clustering"))->shortcut(), QKeySequence(QStringLiteral("Shift+F3")));
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(byCluster, QStringList({"cat sat down\t1", "cat sat on  \t1", "mat The cat \t1", "on the mat  \t1",
                                    "sat on the  \t1", "The cat sat \t2", "the mat The \t1"}));
  EXPECT_EQ(byFrequency.first(), QStringLiteral("0002\tThe cat sat"));
  EXPECT_EQ(byFrequency.size(), 7);
  EXPECT_TRUE(statistics.contains(QStringLiteral("Word total \t10\t")));
  EXPECT_TRUE(statistics.contains(QStringLiteral("Examined    \t8\t")));
  EXPECT_TRUE(statistics.endsWith(QStringLiteral("Lexical cluster analysis concluded.\t\r\n\r\n")));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::ClusterLength), 3);
}

TEST_F(AnalysisWindowsTest, TheClusterWindowsHelpShowsTheProgramsHelpTextInTheHelpTree) {
  openText("texts/clusters.txt", "the cat sat\r\n");
  // The help text the program ships, beside the program as it is installed.
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/text_tool/VH_Workbench_Help.rtf"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QString help = writeFile("VH_Workbench_Help.rtf", shipped.readAll());
  QString shownFile;
  QStringList titles;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    shownFile = h.helpFile;
    for (const HelpTopic &t : h.topics) titles << t.title;
  });
  frmCluster::setRunner([&](frmCluster &w) {
    w.M_Help->trigger();
    // Without the file the window names it and stays.
    QFile::remove(help);
    w.M_Help->trigger();
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(QFileInfo(shownFile), QFileInfo(help));
  EXPECT_TRUE(titles.contains(QStringLiteral("Lexical clusters"))) << titles.join(u'|').toStdString();
  EXPECT_TRUE(titles.contains(QStringLiteral("Cluster contexts")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Cannot locate"))) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_Workbench_Help.rtf")));
  // The text's "View &help text" shows the same help text.
  writeFile("VH_Workbench_Help.rtf", "{\\rtf1\\ansi \\u167?Keys\\par}");
  shownFile.clear();
  ASSERT_TRUE(trigger(QStringLiteral("MenuMisc_Help")));
  EXPECT_EQ(QFileInfo(shownFile), QFileInfo(help));
}

TEST_F(AnalysisWindowsTest, ClustersOfAllLoadedTexts) {
  start();
  openEach({writeFile("texts/a.txt", "red fox\r\n"), writeFile("texts/b.txt", "Red Fox runs\r\n")});
  prompts().clear();
  QStringList rows;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[1]->click();
    w.chkAnalyseAllTexts->setChecked(true);
    w.chkRemovePunctuation->setChecked(false);
    w.Proceed();
    rows = w.rows(*w.lstClusters);
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(rows, QStringList({"Fox runs\t1", "red fox \t2"}));
}

TEST_F(AnalysisWindowsTest, EscapeDuringARunStopsItAndCountsTheTextsFinished) {
  start();
  openEach({writeFile("texts/a.txt", "red fox\r\n"), writeFile("texts/b.txt", "Red Fox runs far\r\n"),
            writeFile("texts/c.txt", "the red fox sleeps\r\n")});
  prompts().clear();
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  QStringList rows;
  QString statistics;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[1]->click();
    w.chkAnalyseAllTexts->setChecked(true);
    w.chkRemovePunctuation->setChecked(false);
    const QString firstText = frame->GLOBAL.activeDocument()->windowTitle();
    // The key comes as a user's would, at the run's first look at the
    // event loop after the first text is done.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
      if (!w.frameNotify->isHidden() && w.frameNotify->title() == firstText) {
        watch.stop();
        QTest::keyClick(w.cmdOk, Qt::Key_Escape);
      }
    });
    watch.start();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    rows = w.rows(*w.lstClusters);
    statistics = prompts().messages.last().text;
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  frmInterrupt::setRunner(nullptr);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(statistics.endsWith(QStringLiteral("Analysis interrupted by user !\t\r\n\r\n"))) << statistics.toStdString();
  EXPECT_TRUE(statistics.contains(QStringLiteral("Files Searched \t1\t"))) << statistics.toStdString();
  // What the finished text gave is kept.
  EXPECT_FALSE(rows.isEmpty());
}

TEST_F(AnalysisWindowsTest, WordListOutputsAndTheWordFinder) {
  openText("texts/words.txt", "The cat, the dog.\r\nthe CAT\r\n");
  const QString listFile = path("out/list.lst"), table = path("out/words.dbf");
  QDir().mkpath(path("out"));
  QByteArray copied;
  QString foundFirst, foundNext;
  int firstAt = -1, nextAt = -1, afterLastAt = -1;
  QStringList sorted, resorted;
  QStringList failed;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    ASSERT_EQ(w.WordListView->RowCount(), 3);  // cat, dog, The
    // Rows 1 and 3 chosen.
    for (int c = 1; c <= 3; ++c) {
      w.WordListView->setCellSelected(1, c, true);
      w.WordListView->setCellSelected(3, c, true);
    }
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // the selected rows alone
    answers.push_back(DialogAnswer{{listFile}});
    w.cmdSaveList->click();
    prompts().queueAnswer(mb::No);  // every row
    answers.push_back(DialogAnswer{{table}});
    w.cmdSaveTable->click();
    prompts().queueAnswer(mb::No);  // all three fields
    w.cmdCopy->click();
    copied = QGuiApplication::clipboard()->text().toLatin1();
    // A save that cannot be made names the file and keeps the one before.
    prompts().queueAnswer(mb::No);
    answers.push_back(DialogAnswer{{path("texts/words.txt/list.lst")}});
    const int before = int(prompts().messages.size());
    w.cmdSaveList->click();
    for (int m = before; m < prompts().messages.size(); ++m) failed << prompts().messages[m].text;

    w.WordListView->setCurRow(1);  // cat
    w.cmdFind->click();
    EXPECT_TRUE(w.frameTextBox->isVisibleTo(&w));
    EXPECT_EQ(w.lblKeyWord->text(), QStringLiteral("cat"));
    foundFirst = w.WordListText->textCursor().selectedText();
    firstAt = w.WordListText->textCursor().selectionStart();
    w.cmdFindNextString->click();
    foundNext = w.WordListText->textCursor().selectedText();
    nextAt = w.WordListText->textCursor().selectionStart();
    w.cmdFindNextString->click();
    afterLastAt = w.WordListText->textCursor().selectionStart();
    w.cmdHideTextBox->click();
    EXPECT_FALSE(w.frameTextBox->isVisibleTo(&w));

    // "&Expand" takes the work area and gives the word column the most room;
    // "R&educe" goes back to the size before.
    w.show();
    QApplication::processEvents();
    const QSize normal = w.size();
    w.cmdWindow->click();
    EXPECT_EQ(w.cmdWindow->text(), QStringLiteral("R&educe"));
    EXPECT_GE(w.width(), normal.width());
    EXPECT_GT(w.WordListView->ColWidth(1), 3 * w.WordListView->ColWidth(2));
    w.cmdWindow->click();
    EXPECT_EQ(w.cmdWindow->text(), QStringLiteral("&Expand"));
    EXPECT_EQ(w.size(), normal);

    // The first click sorts descending, the next ascending, whichever column.
    Q_EMIT w.WordListView->view()->horizontalHeader()->sectionClicked(1);
    sorted = gridRows(*w.WordListView);
    Q_EMIT w.WordListView->view()->horizontalHeader()->sectionClicked(0);
    resorted = gridRows(*w.WordListView);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(readFile("out/list.lst"), QByteArray("cat\t0002\t\r\nThe\t0003\t\r\n\r\nTotal of unique words  3\r\n\r\n"
                                                 "Total number of words  6\r\n\r\n"
                                                 "Words selected for export to file  2\r\n\r\n"));
  // The name chosen is kept even when the file could not be made.
  EXPECT_EQ(frame->GLOBAL.settings.text(line::WordListFile), path("texts/words.txt/list.lst"));
  const QByteArray dbf = readFile("out/words.dbf");
  ASSERT_EQ(dbf.size(), 162 + 3 * 193 + 1);
  EXPECT_EQ(dbf.at(0), 3);
  EXPECT_EQ(dbf.at(4), 3);
  EXPECT_EQ(dbf.mid(163, 4), QByteArray("cat "));
  EXPECT_EQ(dbf.mid(163 + 48, 5), QByteArray("0002 "));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::WordListTableFile), table);
  EXPECT_EQ(copied, QByteArray("cat\t0002\t\r\nThe\t0003\t\r\n"));
  ASSERT_EQ(failed.size(), 2);  // the question, then the failure
  EXPECT_TRUE(failed.value(1).contains(QStringLiteral("words.txt/list.lst"))) << failed.value(1).toStdString();
  EXPECT_FALSE(failed.value(1).contains(QStringLiteral("created"))) << failed.value(1).toStdString();
  EXPECT_EQ(foundFirst, QStringLiteral("cat"));
  EXPECT_EQ(firstAt, 4);
  EXPECT_EQ(foundNext, QStringLiteral("CAT"));
  EXPECT_GT(nextAt, firstAt);
  EXPECT_EQ(afterLastAt, nextAt);
  EXPECT_EQ(sorted.value(0).left(9), QStringLiteral("The|0003|"));
  EXPECT_EQ(resorted.value(0).left(9), QStringLiteral("cat|0002|"));
}

// A Greek text's word list, saved from the window the Tools menu opens,
// reads back with its words, not question marks.
TEST_F(AnalysisWindowsTest, TheSavedWordListOfAGreekTextKeepsItsWords) {
  openText("texts/greek.txt", QStringLiteral("\u03bb\u03cc\u03b3\u03bf\u03c2 \u03bb\u03cc\u03b3\u03bf\u03c2\r\n").toUtf8());
  const QString listFile = path("out/greek.lst");
  QDir().mkpath(path("out"));
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    prompts().queueAnswer(mb::No);  // every row
    answers.push_back(DialogAnswer{{listFile}});
    w.cmdSaveList->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  const QString saved = QString::fromUtf8(readFile("out/greek.lst"));
  EXPECT_TRUE(saved.startsWith(QStringLiteral("\u03bb\u03cc\u03b3\u03bf\u03c2\t0002\t\r\n"))) << saved.toStdString();
}

// The word list table holds Windows-1252 only, 48 letters a word: a Cyrillic
// word and a longer one saved from the window are said to be written as "?"
// and cut, not reported as saved whole.
TEST_F(AnalysisWindowsTest, TheWordListTableSaysWhichRowsLostLetters) {
  openText("texts/mixed.txt", (QStringLiteral("M\u00fcller \u041f\u0440\u0438\u0432\u0435\u0442 M\u00fcller ") +
                               QString(49, QLatin1Char('w')) + QStringLiteral("\r\n"))
                                  .toUtf8());
  const QString table = path("out/words.dbf");
  QDir().mkpath(path("out"));
  QStringList said;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    prompts().clear();
    prompts().queueAnswer(mb::No);  // every row
    answers.push_back(DialogAnswer{{table}});
    w.cmdSaveTable->click();
    for (const auto &m : prompts().messages) said << m.text;
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  ASSERT_EQ(said.size(), 3);
  EXPECT_TRUE(said[1].startsWith(QStringLiteral("Database "))) << said[1].toStdString();
  EXPECT_TRUE(said[2].contains(QStringLiteral("which a dBASE table cannot hold: 2"))) << said[2].toStdString();
  EXPECT_TRUE(said[2].contains(table));
  // The umlaut is held by the code page: M\xFCller stays whole.
  EXPECT_TRUE(readFile("out/words.dbf").contains("M\xFCller"));
}

TEST_F(AnalysisWindowsTest, TheWordListsChosenInTheWindowAreKeptAndRead) {
  openText("texts/words.txt", "alpha beta gamma\r\n");
  const QString input = writeFile("lists/input.lst", "beta\r\ngamma\r\n");
  QStringList loaded;
  frmWordList::setRunner([&](frmWordList &w) {
    answers.push_back(DialogAnswer{{input}});
    w.cmdGetInput->click();
    loaded = w.InputWordList;
    // Cancelled: the list keeps its entries.
    answers.push_back(std::nullopt);
    w.cmdGetStop->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(loaded, QStringList({"beta", "gamma"}));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::InputWordListFile), input);
}

TEST_F(AnalysisWindowsTest, ClusterRowsGoToTheirFilesAsShownOrDelimited) {
  openText("texts/clusters.txt", "the cat sat on the mat\r\nThe cat sat  down\r\n");
  const QString rowsFile = path("rows.txt");
  writeFile("rows.txt", "kept\r\n");
  QStringList named;
  QByteArray refused, shown, delimited, byFrequency;
  frmGridSave::setRunner([&](frmGridSave &g) {
    named << g.windowTitle() + QLatin1Char('|') + g.lblSelRows->text() + QLatin1Char('|') + g.txtGridSave->text();
    g.txtGridSave->setText(rowsFile);
    g.cmdAccept->click();
  });
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[2]->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    const auto choose = [](QListView *l, std::initializer_list<int> rows) {
      l->selectionModel()->clearSelection();
      for (int r : rows) l->selectionModel()->select(l->model()->index(r, 0), QItemSelectionModel::Select);
    };
    choose(w.lstClusters, {0, 5});
    // An existing file is asked about; No leaves it.
    prompts().queueAnswer(mb::No);
    w.M_Save->trigger();
    refused = readFile("rows.txt");
    prompts().queueAnswer(mb::Yes);
    w.M_Save->trigger();
    shown = readFile("rows.txt");
    prompts().queueAnswer(mb::Yes);
    w.M_SaveAsDelimitedText->trigger();
    delimited = readFile("rows.txt");
    w.cmdSortFrequency->click();
    choose(w.lstFrequency, {0});
    prompts().queueAnswer(mb::Yes);
    w.M_SaveAsDelimitedText->trigger();
    byFrequency = readFile("rows.txt");
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  frmGridSave::setRunner(nullptr);
  ASSERT_EQ(named.size(), 4);
  EXPECT_EQ(named[0], QStringLiteral("Entry name for grid contents disk file|Selected rows : 2|"));
  EXPECT_EQ(named[1].section(QLatin1Char('|'), 2), rowsFile);
  EXPECT_EQ(refused, QByteArray("kept\r\n"));
  EXPECT_EQ(shown, QByteArray("cat sat down\t1\r\nThe cat sat \t2\r\n"));
  EXPECT_EQ(delimited, QByteArray("|cat sat down|,|1|\r\n|The cat sat|,|2|\r\n"));
  EXPECT_EQ(byFrequency, QByteArray("|2|,|The cat sat|\r\n"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::ClusterRowsFile), rowsFile);
}

TEST_F(AnalysisWindowsTest, ClusterSavesAskBeforeWritingThroughALinkWhoseTargetIsGone) {
  openText("texts/clusters.txt", "the cat sat on the mat\r\nThe cat sat  down\r\n");
  QDir().mkpath(path("elsewhere"));
  const QString target = path("elsewhere/made.txt");
  const QString link = path("dangling.txt");
  ASSERT_TRUE(QFile::link(target, link));
  frmGridSave::setRunner([&](frmGridSave &g) {
    g.txtGridSave->setText(link);
    g.cmdAccept->click();
  });
  frmContextSave::setRunner([&](frmContextSave &n) {
    n.txtContext->setText(link);
    n.cmdAccept->click();
  });
  QStringList asked;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[2]->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    w.lstClusters->selectionModel()->select(w.lstClusters->model()->index(0, 0), QItemSelectionModel::Select);
    for (QAction *save : {w.M_Save, w.M_SaveAsDelimitedText}) {
      prompts().clear();
      prompts().queueAnswer(mb::No);
      save->trigger();
      asked << (prompts().messages.isEmpty() ? QString() : prompts().messages.last().text);
    }
    w.M_ViewContext->trigger();
    w.lstContext->item(0)->setSelected(true);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    w.cmdSaveContext->click();
    asked << (prompts().messages.isEmpty() ? QString() : prompts().messages.last().text);
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  frmGridSave::setRunner(nullptr);
  frmContextSave::setRunner(nullptr);
  ASSERT_EQ(asked.size(), 3);
  for (const QString &question : asked)
    EXPECT_TRUE(question.startsWith(QStringLiteral("Do you wish to overwrite this file? "))) << question.toStdString();
  // No to each question: nothing was made where the link points.
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(AnalysisWindowsTest, ClusterSavesToAFolderNameSayItIsAFolder) {
  openText("texts/clusters.txt", "the cat sat on the mat\r\nThe cat sat  down\r\n");
  QDir().mkpath(path("afolder"));
  const QString folder = path("afolder");
  frmGridSave::setRunner([&](frmGridSave &g) {
    g.txtGridSave->setText(folder);
    g.cmdAccept->click();
  });
  frmContextSave::setRunner([&](frmContextSave &n) {
    n.txtContext->setText(folder);
    n.cmdAccept->click();
  });
  QStringList said;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[2]->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    w.lstClusters->selectionModel()->select(w.lstClusters->model()->index(0, 0), QItemSelectionModel::Select);
    prompts().clear();
    w.M_Save->trigger();
    w.M_ViewContext->trigger();
    w.lstContext->item(0)->setSelected(true);
    w.cmdSaveContext->click();
    for (const auto &m : prompts().messages) said << m.text;
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  frmGridSave::setRunner(nullptr);
  frmContextSave::setRunner(nullptr);
  // One message each, naming the folder; no overwrite question first.
  ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
  for (const QString &m : said) EXPECT_TRUE(m.startsWith(QStringLiteral("A folder of this name exists:"))) << m.toStdString();
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(AnalysisWindowsTest, AClustersContextsOpenItsTextAndGoToTheirFile) {
  openText("texts/clusters.txt", "the cat sat on the mat\r\nThe cat sat  down\r\n");
  const int slot = active()->Tag;
  QStringList contexts;
  QString current, occurrence, position, caption, frequencyRow, fromBar, lastSelected;
  QByteArray saved;
  frmClusterContext::setRunner([&](frmClusterContext &c) {
    caption = c.windowTitle();
    occurrence = c.RichTextBox1->selText();
    position = c.lblPosition->text();
    c.mnuExit->trigger();
  });
  frmContextSave::setRunner([&](frmContextSave &n) {
    EXPECT_EQ(n.lblSelRows->text().toStdString(), "Selected rows : 2");
    n.txtContext->setText(path("contexts.txt"));
    n.cmdAccept->click();
  });
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[2]->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    for (int i = 0; i < w.lstContext->count(); ++i) contexts << w.lstContext->item(i)->text();
    // Enter on "The cat sat" (row 6 of the cluster list) shows its first
    // context, letter case aside.
    w.lstClusters->setCurrentIndex(w.lstClusters->model()->index(5, 0));
    w.lstClusters->setFocus();
    QTest::keyClick(w.lstClusters, Qt::Key_Return);
    EXPECT_TRUE(w.frameContext->isVisibleTo(&w));
    current = w.lstContext->currentItem() ? w.lstContext->currentItem()->text() : QString();
    // The occurrence on the text's second line.
    w.lstContext->setCurrentRow(6);
    w.cmdGotoText->click();
    // Nothing selected: said, and no naming dialog.
    w.lstContext->clearSelection();
    prompts().clear();
    w.cmdSaveContext->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("You must select some rows before saving to disk !"));
    w.lstContext->item(0)->setSelected(true);
    w.lstContext->item(1)->setSelected(true);
    w.cmdSaveContext->click();
    // Over an existing file the question has Yes preset.
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdSaveContext->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Do you wish to overwrite this file? ")));
    EXPECT_EQ(prompts().messages[0].defaultButton, 1);
    w.cmdContextExit->click();
    EXPECT_FALSE(w.frameContext->isVisibleTo(&w));
    // Several rows selected: the last of them in list order, whatever row
    // is current.
    w.lstClusters->setCurrentIndex(w.lstClusters->model()->index(0, 0));
    w.lstClusters->selectionModel()->select(w.lstClusters->model()->index(5, 0), QItemSelectionModel::Select);
    w.M_ViewContext->trigger();
    lastSelected = w.lstContext->currentItem() ? w.lstContext->currentItem()->text() : QString();
    w.cmdContextExit->click();
    // "&Context" on the menu bar itself, from the frequency list: the
    // cluster after the four-digit count and the tab.
    EXPECT_TRUE(w.findChild<QMenuBar *>()->actions().contains(w.M_ViewContext));
    EXPECT_EQ(w.M_ViewContext->text(), QStringLiteral("&Context"));
    w.cmdSortFrequency->click();
    w.lstFrequency->setCurrentIndex(w.lstFrequency->model()->index(0, 0));
    frequencyRow = w.lstFrequency->currentIndex().data().toString();
    w.M_ViewContext->trigger();
    EXPECT_TRUE(w.frameContext->isVisibleTo(&w));
    fromBar = w.lstContext->currentItem() ? w.lstContext->currentItem()->text() : QString();
    w.cmdContextExit->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(lastSelected, contexts[5]);  // the first line of "The cat sat"
  EXPECT_TRUE(fromBar.startsWith(frequencyRow.mid(5), Qt::CaseInsensitive))
      << fromBar.toStdString() << " / " << frequencyRow.toStdString();
  frmClusterContext::setRunner(nullptr);
  frmContextSave::setRunner(nullptr);
  ASSERT_EQ(contexts.size(), 8);
  const QString s = QString::number(slot);
  EXPECT_EQ(contexts[0], QStringLiteral("cat sat down   :      the cat sat on the mat  The <<cat sat  down>>     || 28 [") + s + "]");
  // The line break between the two lines shows as two blanks.
  EXPECT_EQ(contexts[6], QStringLiteral("The cat sat   :      the cat sat on the mat  <<The cat sat>>  down     || 24 [") + s + "]");
  EXPECT_EQ(current, contexts[5]);
  EXPECT_EQ(current, QStringLiteral("the cat sat   :      <<the cat sat>> on the mat  The cat sat  down     || 0 [") + s + "]");
  EXPECT_EQ(occurrence, QStringLiteral("The cat sat"));
  EXPECT_EQ(position.toStdString(), "Cluster at 24 of 43 bytes.");
  EXPECT_EQ(caption, active()->Caption());
  EXPECT_EQ(readFile("contexts.txt"), (contexts[0] + "\r\n" + contexts[1] + "\r\n").toLatin1());
  EXPECT_EQ(frame->GLOBAL.settings.text(line::ClusterContextsFile), path("contexts.txt"));
}

TEST_F(AnalysisWindowsTest, TheWordListsHelpShowsTheProgramsHelpTextInTheHelpTree) {
  openText("texts/words.txt", "one two\r\n");
  const QString help = writeFile("VH_Workbench_Help.rtf", "{\\rtf1\\ansi \\u167?Word lists\\par}");
  QString shownFile;
  frmTreeHelp::setRunner([&](frmTreeHelp &h) { shownFile = h.helpFile; });
  frmWordList::setRunner([&](frmWordList &w) {
    w.cmdHelp->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordList")));
  EXPECT_EQ(QFileInfo(shownFile), QFileInfo(help));
  for (const QString &m : messageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("not available"))) << m.toStdString();
}

// What the shipped help text says of the word list and the cluster rows
// is what the windows do.
TEST_F(AnalysisWindowsTest, TheHelpTextDescribesTheWordListAndTheDelimitedRowsAsTheyAre) {
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/text_tool/VH_Workbench_Help.rtf"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray help = shipped.readAll();
  EXPECT_TRUE(help.contains("counts the words of the active text."));
  EXPECT_FALSE(help.contains("or of all loaded texts"));
  EXPECT_FALSE(help.contains("with a tab between cluster and count"));
  EXPECT_TRUE(help.contains("(|the cat|,|2|)"));
}

// The heading markers the user set are what punctuation removal blanks
// (with a level digit after them), in the text and before a cluster count.
TEST_F(AnalysisWindowsTest, PunctuationRemovalBlanksTheHeadingMarkersOfTheSettings) {
  frame->GLOBAL.settings.set(line::PunctuationToBlanks, QStringLiteral(","));
  frame->GLOBAL.settings.set(line::PunctuationToUnderscores, QString());
  openText("texts/p.txt", "@2Intro, \u00a71x #3y\r\n");
  // The first marker as the ToC marker window sets it for the run.
  frame->GLOBAL.settings.set(line::TocMarker, QStringLiteral("@"));
  frame->GLOBAL.settings.set(line::TocMarkerTwin, QStringLiteral("@"));
  frmPunctuation::setRunner([&](frmPunctuation &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdRemoveNow->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Punctuation")));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QString::fromUtf8("  Intro  \u00a71x   y\r\n"));

  openEach({writeFile("texts/q.txt", "@1alpha beta\r\n")});
  QStringList rows;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[0]->click();
    w.chkRemovePunctuation->setChecked(true);
    w.chkAnalyseAllTexts->setChecked(false);
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    rows = w.rows(*w.lstClusters);
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(rows, QStringList({"alpha\t1", "beta \t1"}));
}

// A context line shows the text as the count saw it, a tab as a blank; a
// cluster counted 10,000 times or more finds its contexts from the
// frequency list too.
TEST_F(AnalysisWindowsTest, ContextsShowTabsAsBlanksAndAFiveDigitCountFindsItsCluster) {
  QByteArray text = "b\tc ";
  for (int i = 0; i < 10000; ++i) text += "z ";
  openText("texts/many.txt", text + "\r\n");
  QString first, fromFrequency, frequencyRow;
  frmCluster::setRunner([&](frmCluster &w) {
    w.Option[0]->click();
    w.chkRemovePunctuation->setChecked(false);
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    first = w.lstContext->item(0)->text();
    w.cmdSortFrequency->click();
    w.lstFrequency->setCurrentIndex(w.lstFrequency->model()->index(0, 0));
    frequencyRow = w.lstFrequency->currentIndex().data().toString();
    w.M_ViewContext->trigger();
    fromFrequency = w.lstContext->currentItem() ? w.lstContext->currentItem()->text() : QString();
    w.cmdContextExit->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_EQ(first.left(first.indexOf(QStringLiteral("   || "))), QStringLiteral("b   :      <<b>> c ") +
                QStringList(19, QStringLiteral("z")).join(u' '));
  EXPECT_EQ(frequencyRow, QStringLiteral("10000\tz"));
  EXPECT_TRUE(fromFrequency.startsWith(QStringLiteral("z   :      "))) << fromFrequency.toStdString();
}

TEST_F(AnalysisWindowsTest, LaterToolsSayTheyAreNotAvailable) {
  openText("texts/a.txt", "text\r\n");
  ASSERT_TRUE(trigger(QStringLiteral("mnuFormat_Macro")));
  auto *macro = qobject_cast<frmMacroFunction *>(frame->GLOBAL.MacroWindow.data());
  ASSERT_NE(macro, nullptr);
  // The macro options open the suite's options window; the survey of
  // files belongs to a window not built yet.
  int optionsShown = 0;
  frmMacroSettings::setRunner([&](frmMacroSettings &) { ++optionsShown; });
  prompts().clear();
  QAction *settings = macro->findChild<QAction *>(QStringLiteral("mnuSettings"));
  ASSERT_NE(settings, nullptr);
  settings->trigger();
  frmMacroSettings::setRunner(nullptr);
  EXPECT_EQ(optionsShown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  prompts().clear();
  macro->cmdSurveyFiles->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This minor option in not available in the Varnholt suite."));
  macro->close();
  QApplication::processEvents();
}

TEST_F(AnalysisWindowsTest, ExcessWhiteSpaceGoesAndTheRestStays) {
  openText("texts/w.txt", "one   two\r\n\r\n\r\nthree\tfour  \u00c5\u017c\r\n");
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WhiteSpace")));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QString::fromUtf8("one   two\r\n\r\n\r\nthree\tfour  \u00c5\u017c\r\n"));
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Remove excess spaces / linebreaks ?\r\n\r\nN.B.: This option is for plain texts, any formatting "
                           "will be lost.\r\n\r\n") + active()->Caption() + QStringLiteral("\r\n"));
  EXPECT_EQ(statusText("altered"), QString());
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WhiteSpace")));
  // Letters outside Windows-1252 keep their form; tabs stay.
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QString::fromUtf8("one two\r\nthree\tfour \u00c5\u017c\r\n"));
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
}

TEST_F(AnalysisWindowsTest, PunctuationRemovedInTheTextItself) {
  openText("texts/p.txt", "Well-known, \u00a71cats. \u017c\u00e9!\r\n");
  bool enabled = false;
  frmPunctuation::setRunner([&](frmPunctuation &w) {
    enabled = w.cmdRemoveNow->isEnabled();
    w.txtPunctuationToSpaces->setText(QStringLiteral(",.!"));
    w.txtPunctuationToUnderScores->setText(QStringLiteral("-"));
    prompts().queueAnswer(mb::Yes);
    w.cmdRemoveNow->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Punctuation")));
  EXPECT_TRUE(enabled);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QString::fromUtf8("Well_known    cats  \u017c\u00e9 \r\n"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Punctuation removed.\r\n\r\nItems removed\t5\t")));
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, -1);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::PunctuationToUnderscores), QStringLiteral("-"));

  // From the cluster window the strings are only edited.
  frmPunctuation::setRunner([&](frmPunctuation &w) {
    enabled = w.cmdRemoveNow->isEnabled();
    w.txtPunctuationToSpaces->setText(QStringLiteral(";"));
    w.cmdExit->click();
  });
  frmCluster::setRunner([&](frmCluster &w) { w.M_Punctuation->trigger(); });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Clustering")));
  EXPECT_FALSE(enabled);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::PunctuationToBlanks), QStringLiteral(";"));
}

TEST_F(AnalysisWindowsTest, EscapeStopsThePunctuationRemovalAndLeavesTheTextAsItWas) {
  QString original;
  for (int i = 0; i < 3000; ++i) original += QStringLiteral("a,b. ");
  original += QStringLiteral("\r\n");
  openText("texts/p.txt", original.toUtf8());
  const QString before = active()->rtfRichTextBox1->text();
  bool escaped = false, closedEarly = false;
  int notices = 0;
  QString notice;
  frmInterrupt::setRunner([&](frmInterrupt &n) {
    ++notices;
    notice = n.lblMessage->text();
  });
  frmPunctuation::setRunner([&](frmPunctuation &w) {
    w.show();
    w.txtPunctuationToSpaces->setText(QStringLiteral(",."));
    prompts().queueAnswer(mb::Yes);
    // Escape is pressed once the removal is under way.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &w, [&] {
      if (!w.isRemoving() || escaped) return;
      escaped = true;
      QTest::keyClick(&w, Qt::Key_Escape);
      closedEarly = !w.isVisible();
    });
    poll.start(0);
    w.cmdRemoveNow->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Punctuation")));
  frmInterrupt::setRunner(nullptr);
  EXPECT_TRUE(escaped);
  EXPECT_FALSE(closedEarly);
  // The stop is told as every stopped run of the program is.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(notice, QStringLiteral("Operation cancelled by user !"));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), before);
  EXPECT_EQ(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
  for (const QString &m : messageTexts()) EXPECT_FALSE(m.startsWith(QStringLiteral("Punctuation removed."))) << m.toStdString();
}

TEST_F(AnalysisWindowsTest, ClusterAndPunctuationWindowsTakeTheColoursAndFontsOfTheSettings) {
  openText("texts/a.txt", "red fox\r\n");
  WorkbenchSettings &set = frame->GLOBAL.settings;
  set.set(line::WindowsTenStyle, 1);
  set.set(line::MenuFontName, QStringLiteral("Liberation Mono"));
  set.set(line::MenuFontSize, 14);
  set.set(line::MenuFontBold, 1);
  set.set(line::UseControlFont, 1);
  set.set(line::ControlFontName, QStringLiteral("Liberation Serif"));
  set.set(line::ControlFontSize, 13);
  set.set(line::ControlFontBold, 1);
  const QColor accept = colourFromValue(kAcceptTypeButtonColour);
  const auto userFont = [](const QWidget *w) {
    return w->font().family() == QLatin1String("Liberation Serif") && w->font().pointSize() == 13 && w->font().bold();
  };
  bool clusterSeen = false, punctuationSeen = false;
  frmPunctuation::setRunner([&](frmPunctuation &w) {
    punctuationSeen = true;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.cmdExit->palette().color(QPalette::Button), QColor(Qt::white));
    for (const QWidget *c : {static_cast<QWidget *>(w.cmdRemoveNow), static_cast<QWidget *>(w.cmdExit),
                             static_cast<QWidget *>(w.txtPunctuationToSpaces), static_cast<QWidget *>(w.lblStopRemoval)})
      EXPECT_TRUE(userFont(c)) << c->objectName().toStdString() << " " << c->font().family().toStdString();
    EXPECT_LE(w.minimumSizeHint().width(), 1280);
    EXPECT_LE(w.minimumSizeHint().height(), 720 - 60);
    w.cmdExit->click();
  });
  frmCluster::setRunner([&](frmCluster &w) {
    clusterSeen = true;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.cmdOk->palette().color(QPalette::Button), accept);
    EXPECT_EQ(w.cmdExit->palette().color(QPalette::Button), QColor(Qt::white));
    const QMenuBar *bar = w.findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(bar->font().pointSize(), 14);
    EXPECT_TRUE(bar->font().bold());
    for (const QMenu *m : bar->findChildren<QMenu *>()) EXPECT_EQ(m->font().pointSize(), 14);
    // With the larger fonts the window still fits the smaller screen whole.
    const QSize least = w.minimumSize().expandedTo(w.minimumSizeHint());
    EXPECT_LE(least.width(), 1280);
    EXPECT_LE(least.height(), 720 - 60);
    for (const QWidget *c : {static_cast<QWidget *>(w.cmdOk), static_cast<QWidget *>(w.cmdSortFrequency),
                             static_cast<QWidget *>(w.Option[7]), static_cast<QWidget *>(w.chkAnalyseAllTexts),
                             static_cast<QWidget *>(w.lstClusters), static_cast<QWidget *>(w.lblWordTotal)})
      EXPECT_TRUE(userFont(c)) << c->objectName().toStdString() << " " << c->font().family().toStdString();
    w.M_Punctuation->trigger();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_TRUE(clusterSeen);
  EXPECT_TRUE(punctuationSeen);
  // Reached from the document window, the punctuation window is set up the same way.
  punctuationSeen = false;
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Punctuation")));
  EXPECT_TRUE(punctuationSeen);
}

// "&Goto text" reads place and length back from the context line: quotes
// written as << and >> in the text, before, in or after the occurrence,
// leave them as they were.
TEST(ClusterContextLines, PlaceAndLengthSurviveMarksInTheText) {
  const QString tail = QStringLiteral(" and then a long way further on, well past the reach of any context");
  const struct {
    const char *name;
    QString cluster, text, occurrence;
  } cases[] = {
      {"plain", QStringLiteral("the cat"), QStringLiteral("so the cat sat") + tail, QStringLiteral("the cat")},
      {"a quoted cluster", QStringLiteral("sagt <<ja>>"), QStringLiteral("er sagt <<ja>> und geht") + tail,
       QStringLiteral("sagt <<ja>>")},
      {"a quote before", QStringLiteral("und geht"), QStringLiteral("er sagt <<ja>> und geht") + tail,
       QStringLiteral("und geht")},
      {"a quote after", QStringLiteral("er sagt"), QStringLiteral("er sagt <<ja>> und geht") + tail,
       QStringLiteral("er sagt")},
      {"a quote at the end", QStringLiteral("sagt <<ja>>"), QStringLiteral("er sagt <<ja>>"),
       QStringLiteral("sagt <<ja>>")},
      {"far into the text", QStringLiteral("<<ja>> und"), tail + QStringLiteral(" er sagt <<ja>> und <<nein>> dann") + tail,
       QStringLiteral("<<ja>> und")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const qsizetype start = c.text.indexOf(c.occurrence);
    ASSERT_GE(start, 0);
    const QString line = clusterContextLine(c.cluster, c.text, start, start + c.occurrence.size(), 3);
    const ClusterContextPlace p = placeOfContextLine(line);
    EXPECT_EQ(p.position, start) << line.toStdString();
    EXPECT_EQ(p.length, c.occurrence.size()) << line.toStdString();
    EXPECT_EQ(p.slot, 3);
  }
}

// Clusters the code page holds are saved in it; a save with a word it
// cannot hold (Greek, Cyrillic) is written in UTF-8, never as question marks.
TEST(ClusterSaves, KeepEveryWordReadable) {
  const struct {
    QString row;
    QByteArray plain, delimited;
  } cases[] = {
      {QStringLiteral("caf\u00e9 noir\t2"), QByteArray("caf\xe9 noir\t2\r\n"), QByteArray("|caf\xe9 noir|,|2|\r\n")},
      {QStringLiteral("\u03bb\u03cc\u03b3\u03bf\u03c2 \u03ba\u03b1\u03b9\t3"),
       QStringLiteral("\u03bb\u03cc\u03b3\u03bf\u03c2 \u03ba\u03b1\u03b9\t3\r\n").toUtf8(),
       QStringLiteral("|\u03bb\u03cc\u03b3\u03bf\u03c2 \u03ba\u03b1\u03b9|,|3|\r\n").toUtf8()},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(clusterRowsFileBytes({c.row}), c.plain) << c.row.toStdString();
    EXPECT_EQ(clusterRowsDelimitedBytes({c.row}, false), c.delimited) << c.row.toStdString();
  }
}

TEST(ExcessWhiteSpace, Runs) {
  struct Case {
    QString text;
    QList<TextRun> runs;
  };
  const QList<Case> cases = {
      {QString(), {}},
      {QStringLiteral("a b"), {}},
      {QStringLiteral("a  b   c"), {{2, 1}, {5, 2}}},
      {QStringLiteral("a\r\n\r\nb"), {{3, 2}}},
      {QStringLiteral("a\r\n \r\nb"), {}},
      {QStringLiteral("a\t\tb"), {}},
      {QStringLiteral("  "), {{1, 1}}},
  };
  for (const Case &c : cases) EXPECT_EQ(excessWhiteSpace(c.text), c.runs) << c.text.toStdString();
}

}  // namespace
}  // namespace vh::workbench::test
