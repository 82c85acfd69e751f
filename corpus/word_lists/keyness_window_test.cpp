#include "corpus/word_lists/keyness_window.h"
#include "corpus/word_lists/keyness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QStringDecoder>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/documents/dbase_table.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/xlsx_reader.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/test_keyness_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "corpus/word_lists/cluster_window.h"
#include "corpus/frame/corpus_host.h"

namespace vh::corpus {
namespace {

TEST_F(KeynessWindowTest, TwoListsComparedAndEveryOutputReadBack) {
  // The target as the word list saves it (titles on its header line), the
  // reference without any header.
  writeFile("target.lst", "; Word n/1000 Frequency\r\n;\r\nthe\t50.5\t12\r\ncat\t1.2\t3\r\nThe\t0.1\t1\r\n=x\t0\t2\r\n");
  writeFile("reference.lst", "the\t10\r\ndog\t4\r\nthe\t99\r\n");
  int opened = 0;
  frmKeyness::setRunner([&](frmKeyness &w) {
    ++opened;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Examine texts for \"keyness\""));
    dialogAnswer = {path("target.lst")};
    w.menuAction("Load list from target c&orpus")->trigger();
    dialogAnswer = {path("reference.lst")};
    w.menuAction("Load lis&t  from reference corpus")->trigger();
    EXPECT_EQ(rows(w.ListView1), QStringList({"the|12", "cat|3", "The|1", "=x|2"}));
    EXPECT_EQ(rows(w.ListView2), QStringList({"the|10", "dog|4", "the|99"}));
    // The reference list has no "Frequency" title: said once.
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("titled \"Frequency\""));

    // "No" to the question leaves the output alone.
    prompts().queueAnswer(mb::No);
    w.menuAction("&Examine input lists for \"keyness\"")->trigger();
    EXPECT_EQ(w.ListView3->rowCount(), 0);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("&Examine input lists for \"keyness\"")->trigger();
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Examine input lists for keyness now?"));
    EXPECT_EQ(rows(w.ListView3), QStringList({"the|12|10|2|-2", "cat|3|0|3|-3", "The|1|0|1|-1", "=x|2|0|2|-2",
                                              "dog|0|4|-4|4"}));
    EXPECT_FALSE(w.cmdStop->isVisible());

    // Sorting: "Frequency_2" ascending, then descending; "Word" by text.
    w.ListView3->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(w.ListView3->item(w.ListView3->rowCount() - 1, 0)->text(), "the");
    w.ListView3->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(w.ListView3->item(0, 0)->text(), "the");
    w.ListView3->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(w.ListView3->item(0, 0)->text(), "=x");
    EXPECT_EQ(w.ListView3->item(1, 0)->text(), "cat");

    // Text file: all rows.
    prompts().queueAnswer(mb::No);  // all rows
    dialogAnswer = {path("keyness.txt")};
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save output list as text")->trigger();
    QFile text(path("keyness.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = text.readAll().split('\n');
    EXPECT_EQ(lines[0], QByteArray("Word\tFrequency 1\tFrequency 2\tDifference (1-2)\tDifference (2-1)\r"));
    EXPECT_EQ(lines.size(), 7);  // header, five rows, nothing after the last line end
    EXPECT_EQ(window->settings.text(kn_line::TextFile), path("keyness.txt"));

    // Only the selected rows to the clipboard.
    w.ListView3->clearSelection();
    w.ListView3->selectRow(1);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("Copy output list to clip&board")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Word\tFrequency 1\tFrequency 2\tDifference (1-2)\tDifference (2-1)\r\ncat\t3\t0\t3\t-3\r\n"));

    // The dBASE table gets its extension.
    prompts().queueAnswer(mb::No);
    dialogAnswer = {path("keyness")};
    prompts().queueAnswer(mb::No);  // not in the database window
    w.menuAction("Save output text as &database")->trigger();
    QFile dbf(path("keyness.dbf"));
    ASSERT_TRUE(dbf.open(QIODevice::ReadOnly));
    const QByteArray b = dbf.readAll();
    EXPECT_EQ(uchar(b[4]), 5);
    EXPECT_EQ(b.size(), 194 + 5 * 113 + 1);
    EXPECT_EQ(b.mid(195, 2), QByteArray("=x"));

    // The workbook.
    frmAskExcel::setRunner([&](frmAskExcel &a) {
      a.txtFileName->setText("keyness.xls");
      a.lblFolder->setText(path(""));
      a.optAllRows->setChecked(true);
      a.cmdProceed->click();
    });
    w.menuAction("Export &returns to Excel")->trigger();
    const test::XlsxSheet sheet = test::readXlsx(path("keyness.xlsx"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells.value("D1").text, "Difference (1-2)");
    EXPECT_EQ(sheet.cells.value("A2").text, "=x");
    EXPECT_TRUE(sheet.cells.value("A2").isText);
    EXPECT_EQ(sheet.lastRow, 6);

    // Delete removes the selected row; the information frame counts.
    w.ListView3->setCurrentCell(0, 0);
    QTest::keyClick(w.ListView3, Qt::Key_Delete);
    EXPECT_EQ(w.ListView3->rowCount(), 4);
    w.menuAction("&Information on all word lists")->trigger();
    EXPECT_TRUE(w.frameInfo->isVisible());
    EXPECT_TRUE(w.lblInfo->text().contains(path("target.lst")));
    EXPECT_TRUE(w.lblInfo->text().contains("Output word list  (bottom of screen)\n   No. of items:  4"));
    w.cmdClose->click();
    EXPECT_FALSE(w.frameInfo->isVisible());
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  EXPECT_EQ(opened, 1);
  // The toolbar button opens it too.
  frmKeyness::setRunner([&](frmKeyness &) { ++opened; });
  window->toolButton(QStringLiteral("btnKeyness"))->click();
  EXPECT_EQ(opened, 2);
}

TEST_F(KeynessWindowTest, ATableNameGivenItsExtensionIsNotReplacedUnasked) {
  writeFile("keyness.dbf", "the old table");
  bool ran = false;
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.ListView3->setRowCount(1);
    for (int c = 0; c < 5; ++c) w.ListView3->setItem(0, c, new QTableWidgetItem(QString::number(c)));
    w.ListView3->setFocus();
    // The name is typed without its extension; No keeps the old table.
    dialogAnswer = {path("keyness")};
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // all rows
    prompts().queueAnswer(mb::No);  // do not overwrite
    QTest::keyClick(w.ListView3, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[1].text, "This file already exists. Overwrite it?\r\n\r\n" + path("keyness.dbf"));
    QFile old(path("keyness.dbf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old table");
    old.close();
    // Yes writes the table over it.
    prompts().queueAnswer(mb::No);   // all rows
    prompts().queueAnswer(mb::Yes);  // overwrite
    prompts().queueAnswer(mb::No);   // not in the database window
    QTest::keyClick(w.ListView3, Qt::Key_D, Qt::ControlModifier);
    QFile table(path("keyness.dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_EQ(table.read(1), QByteArray(1, 3));
    ran = true;
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  EXPECT_TRUE(ran);
}

// A dBASE table holds each value whole or is not written: a word it would
// cut or whose letters it would turn into "?" leaves the old table as it
// was and says why; a long number is rounded to the digits its field holds.
TEST_F(KeynessWindowTest, AValueTheTableCannotHoldLeavesTheOldTable) {
  struct Case {
    const char *name;
    QStringList row;
    const char *told;  // in the failure box; nullptr: written
  };
  const QList<Case> cases = {
      {"Cyrillic word", {QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430"), "1", "0", "1", "-1"},
       "cannot be stored in a dBASE table"},
      {"word of 65 letters", {QString(65, u'w'), "1", "0", "1", "-1"}, "the field holds 64"},
      {"frequency text of 13 letters", {"w", "thirteen-char", "0", "1", "-1"}, "the field holds 12"},
      {"long difference rounded", {"Stra\u00dfe", "1", "3", "-0.333333333333333", "0.333333333333333"}, nullptr},
  };
  bool ran = false;
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      writeFile("keyness.dbf", "the old table");
      w.ListView3->setRowCount(1);
      for (int col = 0; col < 5; ++col) w.ListView3->setItem(0, col, new QTableWidgetItem(c.row[col]));
      w.ListView3->setFocus();
      dialogAnswer = {path("keyness.dbf")};
      prompts().messages.clear();
      prompts().queueAnswer(mb::No);  // all rows
      prompts().queueAnswer(mb::No);  // not in the database window
      QTest::keyClick(w.ListView3, Qt::Key_D, Qt::ControlModifier);
      ASSERT_EQ(prompts().messages.size(), 2);
      QFile table(path("keyness.dbf"));
      ASSERT_TRUE(table.open(QIODevice::ReadOnly));
      const QByteArray b = table.readAll();
      if (c.told) {
        EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :"));
        EXPECT_TRUE(prompts().messages[1].text.contains(QLatin1String(c.told)))
            << prompts().messages[1].text.toStdString();
        EXPECT_EQ(b, "the old table");
      } else {
        EXPECT_TRUE(prompts().messages[1].text.startsWith("Load output database with internal editor?"));
        ASSERT_EQ(b.size(), 194 + 113 + 1);
        EXPECT_EQ(b.mid(195, 8), QByteArray("Stra\xdf" "e  "));
        EXPECT_EQ(b.mid(195 + 64 + 24, 12), QByteArray("-0.333333333"));
        EXPECT_EQ(b.mid(195 + 64 + 36, 12), QByteArray("0.3333333333"));
      }
    }
    // A table held open by the database window is not replaced under it.
    {
      const auto held = dbase::Table::open(path("keyness.dbf"), dbase::Table::Mode::Exclusive);
      ASSERT_TRUE(held);
      QFile before(path("keyness.dbf"));
      ASSERT_TRUE(before.open(QIODevice::ReadOnly));
      const QByteArray bytes = before.readAll();
      w.ListView3->item(0, 0)->setText(QStringLiteral("other"));
      prompts().messages.clear();
      prompts().queueAnswer(mb::No);  // all rows
      QTest::keyClick(w.ListView3, Qt::Key_D, Qt::ControlModifier);
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :"));
      QFile after(path("keyness.dbf"));
      ASSERT_TRUE(after.open(QIODevice::ReadOnly));
      EXPECT_EQ(after.readAll(), bytes);
    }
    ran = true;
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  EXPECT_TRUE(ran);
}

// A text file of umlauts and Cyrillic is one encoding throughout, so that
// the editor it is offered to shows both; the word-list reader reads it back.
TEST_F(KeynessWindowTest, ATextFileOfUmlautsAndCyrillicIsOneEncoding) {
  bool ran = false;
  const QStringList words = {QStringLiteral("Stra\u00dfe"), QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430"),
                             QStringLiteral("plain")};
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.ListView3->setRowCount(int(words.size()));
    for (int r = 0; r < words.size(); ++r) {
      w.ListView3->setItem(r, 0, new QTableWidgetItem(words[r]));
      for (int c = 1; c < 5; ++c) w.ListView3->setItem(r, c, new QTableWidgetItem(QString::number(c)));
    }
    dialogAnswer = {path("mixed.txt")};
    prompts().queueAnswer(mb::No);  // all rows
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save output list as text")->trigger();
    ran = true;
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  ASSERT_TRUE(ran);
  QFile f(path("mixed.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  EXPECT_FALSE(utf8.hasError());
  for (const QString &word : words) EXPECT_TRUE(text.contains(u'\n' + word + u'\t')) << word.toStdString();
  QStringList read;
  for (const KeynessEntry &e : readKeynessList(bytes, QStringLiteral(";")).rows) read << e.word;
  EXPECT_EQ(read.mid(1), words);  // after the title line, which holds no comment indicator
}

// No output of the keyness window is written over the open dataset or a
// text of it reached through a link, whose name the question showed.
TEST_F(KeynessWindowTest, NoOutputReplacesTheOpenDatasetThroughALink) {
  const QString dataset = path("Sample/ZRN.VHX");
  QFile d(dataset);
  ASSERT_TRUE(d.open(QIODevice::ReadOnly));
  const QByteArray datasetBytes = d.readAll();
  ASSERT_TRUE(QFile::link(dataset, path("link.txt")));
  ASSERT_TRUE(QFile::link(dataset, path("link.dbf")));
  ASSERT_TRUE(QFile::link(path("Sample/essays/clocks.txt"), path("clocks.xlsx")));
  bool ran = false;
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.ListView3->setRowCount(1);
    for (int c = 0; c < 5; ++c) w.ListView3->setItem(0, c, new QTableWidgetItem(QString::number(c)));
    w.ListView3->setFocus();
    dialogAnswer = {path("link.txt")};
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // all rows
    prompts().queueAnswer(mb::No);  // the failure box, or no view of a file written
    QTest::keyClick(w.ListView3, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.contains("It is the open dataset"));
    dialogAnswer = {path("link.dbf")};
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // all rows
    prompts().queueAnswer(mb::No);  // the failure box, or no view of a file written
    QTest::keyClick(w.ListView3, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.contains("It is the open dataset"));
    frmAskExcel::setRunner([&](frmAskExcel &a) {
      a.txtFileName->setText("clocks.xlsx");
      a.lblFolder->setText(path(""));
      a.cmdProceed->click();
    });
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);  // overwrite the workbook named
    prompts().queueAnswer(mb::No);
    w.menuAction("Export &returns to Excel")->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.contains("It is a text of the open dataset"));
    ran = true;
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  EXPECT_TRUE(ran);
  QFile d2(dataset), text(path("Sample/essays/clocks.txt"));
  ASSERT_TRUE(d2.open(QIODevice::ReadOnly) && text.open(QIODevice::ReadOnly));
  EXPECT_EQ(d2.readAll(), datasetBytes);
  EXPECT_FALSE(text.readAll().startsWith("PK"));
}

TEST_F(KeynessWindowTest, AnUnreadableListLeavesTheRowsAndSays) {
  writeFile("t.lst", "a\t1\r\n");
  frmKeyness::setRunner([&](frmKeyness &w) {
    dialogAnswer = {path("t.lst")};
    w.menuAction("Load list from target c&orpus")->trigger();
    ASSERT_EQ(w.ListView1->rowCount(), 1);
    // A folder by the name of a list cannot be read as one.
    QDir(path("")).mkdir("folder.lst");
    prompts().messages.clear();
    dialogAnswer = {path("folder.lst")};
    w.menuAction("Load list from target c&orpus")->trigger();
    EXPECT_EQ(w.ListView1->rowCount(), 1);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file : "));
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
}

// A picture or other file with zero bytes chosen as a word list is refused
// and the list loaded before stays.
TEST_F(KeynessWindowTest, AFileOfZeroBytesIsNoWordListAndLeavesTheRows) {
  writeFile("t.lst", "a\t1\r\n");
  writeFile("picture.lst", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  frmKeyness::setRunner([&](frmKeyness &w) {
    for (const char *command : {"Load list from target c&orpus", "Load lis&t  from reference corpus"}) {
      QTableWidget *list = QString(command).contains("target") ? w.ListView1 : w.ListView2;
      dialogAnswer = {path("t.lst")};
      w.menuAction(command)->trigger();
      ASSERT_EQ(list->rowCount(), 1) << command;
      prompts().messages.clear();
      dialogAnswer = {path("picture.lst")};
      w.menuAction(command)->trigger();
      EXPECT_EQ(list->rowCount(), 1) << command;
      EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("a"));
      ASSERT_EQ(prompts().messages.size(), 1) << command;
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Can't open file : ") + path("picture.lst")));
    }
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
}

TEST_F(KeynessWindowTest, ListFontAndPlaceComeFromTheSettingsAndBothStorageButtonsView) {
  window->settings.set(kn_line::ListFontName, QStringLiteral("Courier New"));
  window->settings.set(kn_line::ListFontSize, 13);
  window->settings.set(kn_line::ListFontBold, 1);
  window->settings.set(kn_line::WindowWidth, 0);
  int storage = 0;
  QList<int> modes;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] {
    ++storage;
    modes << Host::current().value(QStringLiteral("StorageAreaMode")).toInt();
  });
  QSize closedAt;
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.show();
    for (const QTableWidget *list : {w.ListView1, w.ListView2, w.ListView3}) {
      EXPECT_EQ(list->font().family(), QStringLiteral("Courier New"));
      EXPECT_EQ(list->font().pointSize(), 13);
      EXPECT_TRUE(list->font().bold());
    }
    for (const char *name : {"btnCumulativeClip", "btnCumCLip"}) {
      auto *button = w.findChild<QAbstractButton *>(QString::fromLatin1(name));
      ASSERT_NE(button, nullptr) << name;
      button->click();
    }
    // Keys typed in the output list reach the window's commands.
    QApplication::setActiveWindow(&w);
    w.ListView3->setRowCount(2);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 5; ++c) w.ListView3->setItem(r, c, new QTableWidgetItem(QString::number(r + c)));
    w.ListView3->setFocus();
    QTest::keyClick(w.ListView3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.selectedRows(), QList<bool>({true, true}));
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView3, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(prompts().messages.last().text.startsWith("To retrieve contents, press Ctrl-V"));
    w.resize(w.width() + 40, w.height() + 30);
    closedAt = w.size();
    // "E&xit this level" closes and keeps the place.
    w.menuAction("E&xit this level")->trigger();
    EXPECT_FALSE(w.isVisible());
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  EXPECT_EQ(storage, 2);
  EXPECT_EQ(modes, QList<int>({9, 9}));
  EXPECT_GT(window->settings.number(kn_line::WindowWidth), 0);
  // The next opening takes the size kept.
  QSize openedAt;
  frmKeyness::setRunner([&](frmKeyness &w) { openedAt = w.size(); });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  EXPECT_EQ(openedAt, closedAt);
}

TEST_F(KeynessWindowTest, HelpOpensTheHelpPageAtTheKeynessAndTheSortingParts) {
  QList<std::pair<QString, int>> pages;
  pageShower() = [&pages](const QString &page, int anchor) { pages.append({page, anchor}); };
  // F1 stays the full help text of the program.
  int fullHelp = 0;
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), [&] { ++fullHelp; });
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.ListView3->setFocus();
    QTest::keyClick(w.ListView3, Qt::Key_F1, Qt::ShiftModifier);
    w.findChild<QAbstractButton *>(QStringLiteral("btnQuickHelp"))->click();
    w.menuAction("&Sorting lists")->trigger();
    QTest::keyClick(w.ListView3, Qt::Key_F1);
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  pageShower() = {};
  const QString help = contextHelpPage();
  EXPECT_EQ(fullHelp, 1);
  EXPECT_EQ(pages, (QList<std::pair<QString, int>>{{help, 18}, {help, 18}, {help, 70}}));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(KeynessWindowTest, ShowWallpaperOfTheKeynessAndClusterWindowsShowsTheCorpusPicture) {
  installClusterWiring(*window);
  // The program's host, as the program installs it.
  CorpusHost host(*window);
  Host::install(&host);
  window->settings.set(261, path("corpus.jpg"));
  QStringList pictures;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    pictures << Host::current().setting(wallpaperrole::File).toString() + "|" +
                    (w.parentWidget() ? w.parentWidget()->objectName() : QString());
  });
  // Both shown as the program shows them: modal over the main window.
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    QApplication::setActiveWindow(&w);
    w.ListView3->setFocus();
    QTest::keyClick(w.ListView3, Qt::Key_F7);
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  frmCluster::setRunner([&](frmCluster &w) {
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.menuAction("Show wallpaper")->trigger();
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  frmWallpaper::setRunner({});
  frmCluster::setRunner({});
  Host::install(nullptr);
  EXPECT_EQ(pictures, QStringList({path("corpus.jpg") + "|frmKeyness", path("corpus.jpg") + "|frmCluster"}));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

TEST_F(KeynessWindowTest, TheWallpaperAsksForTheReturnPasswordOnlyWhenOneIsSet) {
  CorpusHost host(*window);
  Host::install(&host);
  QList<bool> leftAt;
  int inputsBefore = 0;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    inputsBefore = int(prompts().inputs.size());
    leftAt << w.mayLeave();
  });
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    QApplication::setActiveWindow(&w);
    w.ListView3->setFocus();
    // No password: left at once, nothing asked.
    QTest::keyClick(w.ListView3, Qt::Key_F7);
    EXPECT_EQ(int(prompts().inputs.size()), inputsBefore);
    window->settings.setReturnPassword(QStringLiteral("lantern"));
    prompts().queueInput(QStringLiteral("wrong"));
    QTest::keyClick(w.ListView3, Qt::Key_F7);
    ASSERT_EQ(int(prompts().inputs.size()), inputsBefore + 1);
    EXPECT_EQ(prompts().inputs.last().prompt, "Enter password to return to program.");
    EXPECT_EQ(prompts().messages.last().text, "Wrong password!");
    prompts().queueInput(QStringLiteral(" lantern "));
    QTest::keyClick(w.ListView3, Qt::Key_F7);
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
  frmWallpaper::setRunner({});
  Host::install(nullptr);
  EXPECT_EQ(leftAt, QList<bool>({true, false, true}));
}

TEST_F(KeynessWindowTest, TheInformationFrameHidesTheListsBehindIt) {
  frmKeyness::setRunner([&](frmKeyness &w) {
    w.show();
    for (QTableWidget *list : {w.ListView1, w.ListView2, w.ListView3}) {
      QPalette p = list->palette();
      p.setColor(QPalette::Base, Qt::red);
      list->setPalette(p);
    }
    QApplication::setActiveWindow(&w);
    w.ListView3->setFocus();
    QTest::keyClick(w.ListView3, Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(w.frameInfo->isVisible());
    QApplication::processEvents();
    const QImage picture = w.grab(w.frameInfo->geometry()).toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) red += picture.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    EXPECT_EQ(red, 0);
    w.close();
  });
  window->menuAction(QStringLiteral("\"&Keyness\" in texts"))->trigger();
}

}  // namespace
}  // namespace vh::corpus
