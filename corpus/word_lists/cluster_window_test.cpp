#include "corpus/word_lists/cluster_window.h"
#include "corpus/word_lists/context_window.h"
#include "common/platform/widgets/text_control.h"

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
#include <QTreeView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/core/find_string_in_list.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_wiring.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/word_lists/test_cluster_window.h"

namespace vh::corpus {
namespace {

TEST_F(ClusterWindowTest, SizesOneAndThreeFrequencyLimitContextSaveAndReload) {
  int opened = 0;
  frmCluster::setRunner([&](frmCluster &w) {
    ++opened;
    w.show();
    // The first activation shows the parameter frame.
    EXPECT_TRUE(w.frameParameters->isVisible());
    EXPECT_TRUE(w.txtTip->text().startsWith("Lexical clustering scans entire text(s)"));
    w.cmdCancelOp->click();

    build(w, 1);
    ASSERT_GT(w.rows().size(), 100);
    EXPECT_FALSE(w.running());
    EXPECT_FALSE(searchInProgress());
    EXPECT_EQ(w.windowTitle(), clusterRowsCaption(w.rows().size()));
    // Every row is one word and its context.
    for (qsizetype r = 0; r < w.rows().size(); r += 37) {
      const QString row = w.rows().rowText(r);
      EXPECT_TRUE(row.contains(" => ")) << row.toStdString();
      EXPECT_FALSE(w.rows().clusterText(r).contains(u' ')) << row.toStdString();
    }
    // A click on the header turns the order round, twice back again.
    const QString firstRow = w.rows().rowText(0), lastRow = w.rows().rowText(w.rows().size() - 1);
    w.lvContext->header()->sectionClicked(0);
    EXPECT_EQ(w.rows().rowText(0), lastRow);
    w.lvContext->header()->sectionClicked(0);
    EXPECT_EQ(w.rows().rowText(0), firstRow);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("List contexts by frequency")->trigger();
    EXPECT_TRUE(w.frameContext->isVisible());
    const QList<ClusterFrequencyLine> words = w.frequencyLines();
    qint64 total = 0;
    for (const ClusterFrequencyLine &l : words) {
      total += l.count;
      if (l.cluster.compare("the", Qt::CaseInsensitive) == 0) {
        EXPECT_EQ(l.count, rowsOfCluster(w, "the"));
      }
    }
    EXPECT_EQ(total, w.rows().size());
    // One click on "Frequency" puts the most frequent first, as numbers.
    w.lvListByFrequency->horizontalHeader()->sectionClicked(1);
    const QList<ClusterFrequencyLine> sorted = w.frequencyLines();
    for (int i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i - 1].count, sorted[i].count);
    w.cmdFrequencyExit->click();

    // Size 3, frequency limit 2.
    frmClusterSize::setRunner([](frmClusterSize &d) {
      EXPECT_EQ(d.List1->count(), 257);
      EXPECT_EQ(d.List1->item(5)->text(), QStringLiteral("       5"));
      d.List1->setCurrentRow(2);
      d.cmdAccept->click();
    });
    w.menuAction("&Build list of lexical clusters")->trigger();
    w.cmdLimitReturns->click();
    EXPECT_EQ(window->settings.number(cl_line::FrequencyLimit), 2);
    build(w, 3);
    ASSERT_GT(w.rows().size(), 50);
    for (qsizetype r = 0; r < w.rows().size(); r += 29)
      EXPECT_EQ(w.rows().clusterText(r).count(u' '), 2) << w.rows().rowText(r).toStdString();
    prompts().queueAnswer(mb::Yes);
    w.menuAction("List contexts by frequency")->trigger();
    const QList<ClusterFrequencyLine> limited = w.frequencyLines();
    ASSERT_FALSE(limited.isEmpty());
    for (const ClusterFrequencyLine &l : limited) {
      EXPECT_GE(l.count, 2);
      EXPECT_EQ(l.count, rowsOfCluster(w, l.cluster)) << l.cluster.toStdString();
    }
    w.cmdFrequencyExit->click();

    // A cluster opened in its text: the context window shows the text with
    // the cluster selected (punctuation between its words stays in the text).
    w.lvContext->setCurrentIndex(w.lvContext->model()->index(0, 0));
    const ClusterPlace place = w.rows().place(0, window->BaseFolder, &window->NodeTable_);
    EXPECT_TRUE(place.valid());
    EXPECT_GE(place.node, 1);
    EXPECT_GT(place.length, 0);
    QFile text(place.path);
    EXPECT_TRUE(text.exists()) << place.path.toStdString();
    const auto lettersOf = [](const QString &s) {
      QString out;
      for (const QChar c : s)
        if (c.isLetterOrNumber()) out += c.toLower();
      return out;
    };
    int contextShown = 0;
    QString selected, contextPath;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      ++contextShown;
      c.show();
      selected = c.TXTextControl1->selText();
      contextPath = c.request().filePath;
    });
    prompts().messages.clear();
    QTest::keyClick(w.lvContext, Qt::Key_Return);
    frmClusterContext::setRunner({});
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(contextShown, 1);
    EXPECT_EQ(contextPath, place.path);
    EXPECT_EQ(selected.size(), place.length);
    EXPECT_EQ(lettersOf(selected), lettersOf(w.rows().clusterText(0))) << selected.toStdString();

    // Statistics.
    w.menuAction("Statistics for current list")->trigger();
    EXPECT_TRUE(w.frameStats->isVisible());
    EXPECT_TRUE(w.txtStats->toPlainText().contains("Cluster size \t3\t"));
    EXPECT_TRUE(w.txtStats->toPlainText().contains("Items in list \t"));
    w.cmdCloseStats->click();

    // Save all rows, clear, reload: the same rows.
    const QStringList saved = w.rowTexts();
    prompts().queueAnswer(mb::No);  // all rows
    dialogAnswer = {path("clusters.lst")};
    prompts().queueAnswer(mb::No);  // not in the editor
    w.menuAction("&Save output list as text/HTML")->trigger();
    QFile file(path("clusters.lst"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray tail =
        QByteArray("; Cluster size limit:  2 or greater\r\n; No. of clusters: ") + clusterCountText(saved.size()).toLatin1();
    EXPECT_TRUE(bytes.endsWith(QByteArray(tail + "\r\n")));
    prompts().queueAnswer(mb::Yes);
    w.menuAction("Clea&r current list")->trigger();
    EXPECT_EQ(w.rows().size(), 0);
    dialogAnswer = {path("clusters.lst")};
    w.menuAction("&Open cluster list")->trigger();
    EXPECT_EQ(w.rowTexts(), saved);
    // A loaded row hands over the same place as the built one did.
    const ClusterPlace loaded = w.rows().place(0, window->BaseFolder, &window->NodeTable_);
    EXPECT_EQ(loaded.path, place.path);
    EXPECT_EQ(loaded.position, place.position);
    EXPECT_EQ(loaded.length, place.length);
    EXPECT_EQ(loaded.node, place.node);
    // "No" to the clear question appends.
    prompts().queueAnswer(mb::No);
    dialogAnswer = {path("clusters.lst")};
    w.menuAction("&Open cluster list")->trigger();
    EXPECT_EQ(w.rows().size(), 2 * saved.size());

    // Only the ticked rows to the clipboard.
    w.menuAction("&Uncheck all rows")->trigger();
    w.lvContext->model()->setData(w.lvContext->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("Checked items to clip&board")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("; Cluster and context:\r\n") + saved.value(1) +
                                                     QStringLiteral("\r\n\r\n; No. of clusters: 1\r\n"));

    // The workbook.
    prompts().queueAnswer(mb::No);
    dialogAnswer = {path("clusters.xls")};
    w.menuAction("Export &returns to E&xcel")->trigger();
    const test::XlsxSheet sheet = test::readXlsx(path("clusters.xlsx"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells.value("A1").text, "Cluster and context");
    EXPECT_EQ(sheet.cells.value("A2").text, saved.value(0).trimmed());
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  EXPECT_EQ(opened, 1);
  frmCluster::setRunner([&](frmCluster &) { ++opened; });
  window->toolButton(QStringLiteral("btnClusters"))->click();
  EXPECT_EQ(opened, 2);
}

TEST_F(ClusterWindowTest, StopLeavesTheBuildRunningUntilItEndsAndRefusesClearing) {
  QStringList notices;
  // A stopped build leaves the time of the last completed one.
  ElapsedSeconds() = 7;
  frmInterrupt::setRunner([&](frmInterrupt &n) { notices << n.lblMessage->text(); });
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    bool runningAfterStop = false, busyAfterStop = false;
    QTimer::singleShot(0, w.cmdStop, [&] {
      w.cmdStop->click();
      runningAfterStop = w.running();
      busyAfterStop = searchInProgress();
      // Clearing is refused meanwhile: no question.
      const qsizetype before = prompts().messages.size();
      w.ClearList();
      EXPECT_EQ(prompts().messages.size(), before);
    });
    build(w, 2);
    EXPECT_TRUE(runningAfterStop);
    EXPECT_TRUE(busyAfterStop);
    EXPECT_FALSE(w.running());
    EXPECT_FALSE(searchInProgress());
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  EXPECT_EQ(notices, QStringList{"Lexical clustering cancelled !"});
  EXPECT_EQ(ElapsedSeconds(), 7);
}

TEST_F(ClusterWindowTest, AnUnreadableTextIsReportedAndCutWithNothingElse) {
  // The first letter's file is gone.
  ASSERT_TRUE(QFile::remove(path("Sample/letters/harbour_letter.txt")));
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    build(w, 2);
    ASSERT_GT(w.rows().size(), 0);
    bool reported = false;
    for (const MessageRequest &m : prompts().messages)
      if (m.text.startsWith("These texts could not be read") && m.text.contains("harbour_letter.txt")) reported = true;
    EXPECT_TRUE(reported);
    for (qsizetype r = 0; r < w.rows().size(); ++r)
      EXPECT_FALSE(w.rows().rowText(r).endsWith("harbour_letter.txt]"));
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

TEST_F(ClusterWindowTest, PopupFindDeleteAndTheLimitDialogsCancel) {
  window->settings.set(cl_line::ConfirmDelete, 1);
  window->settings.set(cl_line::FrequencyLimit, 5);
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    build(w, 1);
    ASSERT_GT(w.rows().size(), 10);
    // The popup's "Show statistics".
    ClickOptions::setRunner([](QMenu &menu) {
      for (QAction *a : menu.actions())
        if (a->text() == QStringLiteral("Show statistics")) return a;
      return static_cast<QAction *>(nullptr);
    });
    QTest::mouseClick(w.lvContext->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    ClickOptions::setRunner({});
    EXPECT_TRUE(w.frameStats->isVisible());
    w.cmdCloseStats->click();

    // Find looks in the cluster part of the rows only.
    const QString target = w.rows().clusterText(w.rows().size() - 1);
    w.lvContext->setCurrentIndex(w.lvContext->model()->index(0, 0));
    frmFindStingInList::setRunner([&](frmFindStingInList &f) {
      f.txtStrToFind->setText(target);
      f.cmdSearch->click();
    });
    w.menuAction("&Find cluster in list")->trigger();
    const int found = w.lvContext->currentIndex().row();
    EXPECT_GT(found, 0);
    EXPECT_EQ(w.rows().clusterText(found).compare(target, Qt::CaseInsensitive) == 0 ||
                  w.rows().clusterText(found).contains(target, Qt::CaseInsensitive),
              true);
    frmFindStingInList::setRunner({});

    // Delete asks first; No keeps the row, Yes removes it.
    const qsizetype before = w.rows().size();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.lvContext, Qt::Key_Delete);
    EXPECT_EQ(w.rows().size(), before);
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Delete this item from grid?"));
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.lvContext, Qt::Key_Delete);
    EXPECT_EQ(w.rows().size(), before - 1);
    EXPECT_EQ(w.windowTitle(), clusterRowsCaption(before - 1));

    // The limit dialog opens on 5; Cancel keeps it.
    frmClusterSize::setRunner([](frmClusterSize &d) {
      EXPECT_EQ(d.List1->currentRow(), 5);
      d.List1->setCurrentRow(9);
      d.cmdCancel->click();
    });
    w.menuAction("&Build list of lexical clusters")->trigger();
    w.cmdLimitReturns->click();
    EXPECT_EQ(window->settings.number(cl_line::FrequencyLimit), 5);
    w.cmdCancelOp->click();
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

TEST_F(ClusterWindowTest, FrequenciesOfALoadedListSortAsNumbers) {
  // 12,345 rows of one cluster and 9,999 of another, in one saved list.
  QByteArray list(";\r\n; Cluster and context\r\n;\r\n");
  for (int i = 0; i < 12345; ++i) list += "big one         =>  <big one>  || " + QByteArray::number(i) + " [a.txt]\r\n";
  for (int i = 0; i < 9999; ++i) list += "Small one       =>  <Small one>  || " + QByteArray::number(i) + " [b.txt]\r\n";
  for (int i = 0; i < 3; ++i) list += "small ONE       =>  <small ONE>  || " + QByteArray::number(i) + " [c.txt]\r\n";
  QFile f(path("big.lst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(list);
  f.close();
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.cmdCancelOp->click();
    dialogAnswer = {path("big.lst")};
    w.menuAction("&Open cluster list")->trigger();
    ASSERT_EQ(w.rows().size(), 12345 + 9999 + 3);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("List contexts by frequency")->trigger();
    // One click on "Frequency": the most frequent first, counted as numbers.
    w.lvListByFrequency->horizontalHeader()->sectionClicked(1);
    const QList<ClusterFrequencyLine> lines = w.frequencyLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].cluster, QStringLiteral("big one"));
    EXPECT_EQ(lines[0].count, 12345);
    // Letter case aside, with the spelling of its first row.
    EXPECT_EQ(lines[1].cluster, QStringLiteral("Small one"));
    EXPECT_EQ(lines[1].count, 10002);
    EXPECT_EQ(w.lvListByFrequency->model()->index(0, 1).data().toString(), QStringLiteral("12345"));
    EXPECT_EQ(w.lvListByFrequency->model()->index(1, 1).data().toString(), QStringLiteral("10002"));
    // A second click turns it round.
    w.lvListByFrequency->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(w.frequencyLines()[0].count, 10002);
    prompts().queueAnswer(mb::No);  // all rows
    w.cmdFrequencyToClipboard->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\r\n; Cluster and frequency\r\n\r\nSmall one\t10002\r\nbig one\t12345\r\n\r\n; No. of "
                             "clusters: 2\r\n"));
    // Esc in the frequency list closes its frame, not the window.
    QTest::keyClick(w.lvListByFrequency, Qt::Key_Escape);
    EXPECT_FALSE(w.frameContext->isVisible());
    EXPECT_TRUE(w.isVisible());
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

// The context size is the number its box begins with, as in the
// concordance: each row's context reaches that many characters back.
TEST_F(ClusterWindowTest, TheContextSizeIsTheNumberItsBoxBeginsWith) {
  struct Case {
    const char *box;
    int size;
  };
  for (const Case c : {Case{"12 chars", 12}, Case{" 7", 7}, Case{"abc", 0}, Case{"-4", 0}}) {
    frmCluster::setRunner([&](frmCluster &w) {
      w.show();
      w.cmdCancelOp->click();
      w.menuAction("&Build list of lexical clusters")->trigger();
      w.txtContextSize->setText(QString::fromLatin1(c.box));
      EXPECT_EQ(window->settings.number(cl_line::ContextSize), c.size) << c.box;
      w.Option[0]->click();
      w.optFromFirst->setChecked(true);
      w.cmdAccept->click();
      ASSERT_GT(w.rows().size(), 0) << c.box;
      ASSERT_NE(w.rows().build(), nullptr);
      EXPECT_EQ(w.rows().build()->contextSize, c.size) << c.box;
      // The text between " => " and the marker before the cluster: the
      // context size, or all there is before a cluster near the start.
      int longest = 0;
      for (qsizetype r = 0; r < w.rows().size(); ++r) {
        const QString row = w.rows().rowText(r);
        const qsizetype from = row.indexOf(QStringLiteral(" => ")) + 4;
        const qsizetype marker = row.indexOf(QStringLiteral(" <"), from);
        ASSERT_GE(marker, from) << row.toStdString();
        longest = std::max(longest, int(marker - from));
      }
      EXPECT_EQ(longest, c.size) << c.box;
      w.close();
    });
    window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  }
  EXPECT_EQ(window->settings.number(cl_line::ContextSize), 0);
}

TEST_F(ClusterWindowTest, ClosingDuringABuildIsRefusedButKeepsPlaceAndOptions) {
  window->settings.set(cl_line::GridFontName, QStringLiteral("Courier New"));
  window->settings.set(cl_line::GridFontSize, 14);
  window->settings.set(cl_line::GridFontBold, 1);
  window->settings.set(cl_line::RemovePunctuation, 0);
  window->settings.set(cl_line::WindowWidth, 0);
  frmInterrupt::setRunner([](frmInterrupt &) {});
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    EXPECT_EQ(w.lvContext->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(w.lvContext->font().pointSize(), 14);
    EXPECT_TRUE(w.lvContext->font().bold());
    bool refused = false;
    QTimer::singleShot(0, w.cmdStop, [&] {
      w.chkRemovePunctuation->setChecked(true);
      prompts().messages.clear();
      w.close();
      refused = w.isVisible() && w.running();
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_EQ(prompts().messages.last().text,
                QStringLiteral("Lexical clustering still in progress.\r\n\r\nWait until completed or cancel\t\r\nby "
                               "clicking on Stop button.\t"));
      // Stored all the same.
      EXPECT_EQ(window->settings.number(cl_line::RemovePunctuation), 1);
      EXPECT_GT(window->settings.number(cl_line::WindowWidth), 0);
      w.cmdStop->click();
    });
    build(w, 2);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(w.running());
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

TEST_F(ClusterWindowTest, TurningTheListRoundKeepsEachFrequencyWithItsCluster) {
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.cmdCancelOp->click();
    build(w, 1);
    ASSERT_GT(w.rows().size(), 100);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("List contexts by frequency")->trigger();
    const QList<ClusterFrequencyLine> before = w.frequencyLines();
    ASSERT_GT(before.size(), 10);
    w.cmdFrequencyExit->click();
    // The header click turns the rows round; the counted list is shown
    // again without counting anew.
    w.lvContext->header()->sectionClicked(0);
    prompts().queueAnswer(mb::Yes);
    w.menuAction("List contexts by frequency")->trigger();
    const QList<ClusterFrequencyLine> after = w.frequencyLines();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].cluster, before[i].cluster);
      EXPECT_EQ(after[i].count, rowsOfCluster(w, after[i].cluster)) << after[i].cluster.toStdString();
    }
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

TEST_F(ClusterWindowTest, AWindowStillShownWhenItGoesEndsWithoutTouchingItsRows) {
  qsizetype rows = 0;
  for (int round = 0; round < 5; ++round) {
    // The program quitting over the window: it goes while still shown.
    frmCluster::setRunner([&](frmCluster &w) {
      w.show();
      w.cmdCancelOp->click();
      build(w, 2);
      rows = w.rows().size();
      w.lvContext->header()->sectionClicked(0);
    });
    window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
    EXPECT_GT(rows, 100);
  }
}

TEST_F(ClusterWindowTest, TheExitButtonDuringABuildSaysWhyTheWindowStays) {
  frmInterrupt::setRunner([](frmInterrupt &) {});
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    auto *exit = w.findChild<QAbstractButton *>(QStringLiteral("btnExit"));
    ASSERT_NE(exit, nullptr);
    bool stayed = false;
    QTimer::singleShot(0, w.cmdStop, [&] {
      prompts().messages.clear();
      exit->click();
      stayed = w.isVisible() && w.running();
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Lexical clustering still in progress.")));
      w.cmdStop->click();
    });
    build(w, 2);
    EXPECT_TRUE(stayed);
    // Once the build has ended the button closes the window.
    exit->click();
    EXPECT_FALSE(w.isVisible());
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

TEST_F(ClusterWindowTest, FindLooksInClustersOnlyAndNotPastTheLastRow) {
  QFile f(path("few.lst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; Cluster and context\r\n"
          "alpha      => x  <alpha> beta || 0 [a.txt]\r\n"
          "gamma      => alpha  <gamma> beta || 9 [a.txt]\r\n"
          "omega      => beta  <omega>  || 20 [a.txt]\r\n");
  f.close();
  int storage = 0;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] { ++storage; });
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.cmdCancelOp->click();
    dialogAnswer = {path("few.lst")};
    w.menuAction("&Open cluster list")->trigger();
    ASSERT_EQ(w.rows().size(), 3);
    // Keys typed in the list reach the window's commands.
    QApplication::setActiveWindow(&w);
    w.lvContext->setFocus();
    QTest::keyClick(w.lvContext, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.rows().checked(0) && w.rows().checked(1) && w.rows().checked(2), true);
    QTest::keyClick(w.lvContext, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(w.rows().checked(0) || w.rows().checked(1) || w.rows().checked(2), false);
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.lvContext, Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Clear current list?"));
    EXPECT_EQ(w.rows().size(), 3);
    // A plain key leaves no modifier held for what follows.
    QTest::keyClick(w.lvContext, Qt::Key_Home);
    // "beta" stands only in the contexts.
    w.lvContext->setCurrentIndex(w.lvContext->model()->index(0, 0));
    frmFindStingInList::setRunner([&](frmFindStingInList &d) {
      d.txtStrToFind->setText(QStringLiteral("beta"));
      d.cmdSearch->click();
    });
    prompts().messages.clear();
    w.menuAction("&Find cluster in list")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No (further) find for:\r\n\r\n\"beta\""));
    // From the last row nothing is searched.
    w.lvContext->setCurrentIndex(w.lvContext->model()->index(2, 0));
    prompts().messages.clear();
    w.findChild<QAbstractButton *>(QStringLiteral("cmdFind"))->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Move to beginning of list for search."));
    frmFindStingInList::setRunner({});
    // A list only loaded: no words or files of a build; the time of the
    // program's last completed build, whichever window ran it.
    ElapsedSeconds() = 12.5;
    w.menuAction("Statistics for current list")->trigger();
    const QString stats = w.txtStats->toPlainText();
    EXPECT_TRUE(stats.contains("Word total \t\t")) << stats.toStdString();
    EXPECT_TRUE(stats.contains("Items in list \t3\t")) << stats.toStdString();
    EXPECT_TRUE(stats.contains("Files searched \t0\t")) << stats.toStdString();
    EXPECT_TRUE(stats.contains("Time taken   \t12.5 secs.")) << stats.toStdString();
    for (const char *name : {"btnCumulativeClip", "btnCumCLip"}) {
      auto *button = w.findChild<QAbstractButton *>(QString::fromLatin1(name));
      ASSERT_NE(button, nullptr) << name;
      button->click();
    }
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  EXPECT_EQ(storage, 2);
}

TEST_F(ClusterWindowTest, HelpOpensTheHelpPageAtTheClustersPart) {
  QList<std::pair<QString, int>> pages;
  pageShower() = [&pages](const QString &page, int anchor) { pages.append({page, anchor}); };
  // F1 stays the full help text of the program.
  int fullHelp = 0;
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), [&] { ++fullHelp; });
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.cmdCancelOp->click();
    QApplication::setActiveWindow(&w);
    w.lvContext->setFocus();
    QTest::keyClick(w.lvContext, Qt::Key_F1, Qt::ShiftModifier);
    w.findChild<QAbstractButton *>(QStringLiteral("btnQuickHelp"))->click();
    QTest::keyClick(w.lvContext, Qt::Key_F1);
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  pageShower() = {};
  const QString help = contextHelpPage();
  EXPECT_EQ(fullHelp, 1);
  EXPECT_EQ(pages, (QList<std::pair<QString, int>>{{help, 19}, {help, 19}}));
}

TEST_F(ClusterWindowTest, AWorkbookNamedByItsNewEndingIsNotReplacedUnasked) {
  QFile list(path("few.lst"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("alpha      => x  <alpha> beta || 0 [a.txt]\r\n");
  list.close();
  QFile old(path("few.xlsx"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old workbook");
  old.close();
  bool ran = false;
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.cmdCancelOp->click();
    dialogAnswer = {path("few.lst")};
    w.menuAction("&Open cluster list")->trigger();
    ASSERT_EQ(w.rows().size(), 1);
    QApplication::setActiveWindow(&w);
    w.lvContext->setFocus();
    // The dialog was asked about "few.xls"; the workbook is written as
    // "few.xlsx", which is there already.  No keeps it.
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // all rows
    prompts().queueAnswer(mb::No);  // do not overwrite
    dialogAnswer = {path("few.xls")};
    QTest::keyClick(w.lvContext, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[1].text, "This file already exists. Overwrite it?\r\n\r\n" + path("few.xlsx"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old workbook");
    old.close();
    // Yes writes the workbook over it.
    prompts().queueAnswer(mb::No);   // all rows
    prompts().queueAnswer(mb::Yes);  // overwrite
    dialogAnswer = {path("few.xls")};
    QTest::keyClick(w.lvContext, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    const test::XlsxSheet sheet = test::readXlsx(path("few.xlsx"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells.value("A2").text, "alpha      => x  <alpha> beta || 0 [a.txt]");
    ran = true;
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  EXPECT_TRUE(ran);
}

// The save question names the link chosen: no output of the cluster
// window is written over the open dataset or a text of it behind a link.
TEST_F(ClusterWindowTest, NoOutputReplacesTheOpenDatasetOrItsTextsThroughALink) {
  QFile list(path("few.lst"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("alpha      => x  <alpha> beta || 0 [a.txt]\r\n");
  list.close();
  const QString dataset = path("Sample/ZRN.VHX"), text = path("Sample/letters/garden_note.txt");
  QFile d(dataset), t(text);
  ASSERT_TRUE(d.open(QIODevice::ReadOnly) && t.open(QIODevice::ReadOnly));
  const QByteArray datasetBytes = d.readAll(), textBytes = t.readAll();
  ASSERT_TRUE(QFile::link(dataset, path("to_dataset.lst")));
  ASSERT_TRUE(QFile::link(text, path("to_text.lst")));
  ASSERT_TRUE(QFile::link(dataset, path("to_dataset.xlsx")));
  bool ran = false;
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.cmdCancelOp->click();
    dialogAnswer = {path("few.lst")};
    w.menuAction("&Open cluster list")->trigger();
    ASSERT_EQ(w.rows().size(), 1);
    QApplication::setActiveWindow(&w);
    w.lvContext->setFocus();
    const auto refused = [&](const char *what) {
      ASSERT_FALSE(prompts().messages.isEmpty()) << what;
      EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :")) << what;
      EXPECT_TRUE(prompts().messages.last().text.contains("of the open dataset") ||
                  prompts().messages.last().text.contains("the open dataset,"))
          << prompts().messages.last().text.toStdString();
    };
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // all rows
    prompts().queueAnswer(mb::No);  // the failure box, or no view of a file written
    dialogAnswer = {path("to_dataset.lst")};
    w.menuAction("&Save output list as text/HTML")->trigger();
    refused("cluster list");
    w.menuAction("List contexts by frequency")->trigger();
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // all rows
    dialogAnswer = {path("to_text.lst")};
    w.cmdFrequencySaveContext->click();
    refused("frequency list");
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);   // all rows
    prompts().queueAnswer(mb::Yes);  // overwrite the workbook named
    prompts().queueAnswer(mb::No);
    dialogAnswer = {path("to_dataset.xls")};
    w.menuAction("Export &returns to E&xcel")->trigger();
    refused("workbook");
    ran = true;
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  EXPECT_TRUE(ran);
  QFile d2(dataset), t2(text);
  ASSERT_TRUE(d2.open(QIODevice::ReadOnly) && t2.open(QIODevice::ReadOnly));
  EXPECT_EQ(d2.readAll(), datasetBytes);
  EXPECT_EQ(t2.readAll(), textBytes);
}

// With a default text extension the walk begins at the first text below a
// heading whose own file is no text, but "Branch only" still means the
// heading's branch: every text below it and none of the next branch.
TEST_F(ClusterWindowTest, BranchOnlyFromAHeadingWithoutATextTakesTheWholeBranch) {
  startOnBranchUnderAPicture();
  installClusterWiring(*window);
  ASSERT_EQ(window->NodeCount, 6);
  ASSERT_EQ(window->TextExtension, QStringLiteral("txt"));
  selectNodeInViews(*window, 2);
  QSet<QString> files;
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.Option[0]->click();
    w.optOnlyBranch->setChecked(true);
    w.cmdAccept->click();
    for (qsizetype r = 0; r < w.rows().size(); ++r) {
      const QString row = w.rows().rowText(r);
      files.insert(row.mid(row.lastIndexOf(u'[') + 1).chopped(1));
    }
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  EXPECT_EQ(files, (QSet<QString>{QStringLiteral("Sample\\letters\\harbour_letter.txt"),
                                  QStringLiteral("Sample\\letters\\garden_note.txt")}));
}


// A character listed both to become a blank and to become "_" becomes a
// blank, as the concordance converts it.
TEST_F(ClusterWindowTest, PunctuationListedForBothBecomesABlank) {
  QSet<QString> clusters;
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.chkRemovePunctuation->setChecked(true);
    w.txtThisPunctuationToSpaces->setText(QStringLiteral(":"));
    w.txtThisPunctuationToUnderScores->setText(QStringLiteral(":"));
    build(w, 1);
    for (qsizetype r = 0; r < w.rows().size(); ++r) clusters.insert(w.rows().clusterText(r));
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
  // "1 March: fog until noon" in the weather diary.
  EXPECT_TRUE(clusters.contains(QStringLiteral("March")));
  EXPECT_FALSE(clusters.contains(QStringLiteral("March_")));
}

// A cluster list an editor left with lone CR line ends, holding a row whose
// cluster begins with the comment indicator (punctuation kept: "; and"),
// loads the rows it holds; a file with zero bytes is refused and the rows
// stay.
TEST_F(ClusterWindowTest, ASavedListLoadsItsRowsWhateverItsLineEndsAndAFileOfZeroBytesIsRefused) {
  const QString first = QStringLiteral("; and then               =>  the stove <; and then> we || 12 [letters\\a.txt]");
  const QString second = QStringLiteral("the ferry                =>  and <the ferry> keeps || 40 [letters\\a.txt]");
  writeFile(QStringLiteral("cr.lst"), (QStringLiteral(";\r; Cluster and context\r;\r") + first + u'\r' + second +
                                       QStringLiteral("\r\r; No. of clusters: 2\r"))
                                          .toLatin1());
  writeFile(QStringLiteral("picture.lst"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  frmCluster::setRunner([&](frmCluster &w) {
    w.show();
    w.cmdCancelOp->click();
    dialogAnswer = {path("cr.lst")};
    w.menuAction("&Open cluster list")->trigger();
    ASSERT_EQ(w.rowTexts(), QStringList({first, second}));
    EXPECT_EQ(w.rows().clusterText(0), QStringLiteral("; and then"));
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);  // clear before loading
    dialogAnswer = {path("picture.lst")};
    w.menuAction("&Open cluster list")->trigger();
    EXPECT_EQ(w.rowTexts(), QStringList({first, second}));
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("Can't open file : ") + path("picture.lst")));
    EXPECT_TRUE(prompts().messages[1].text.contains(QStringLiteral("it is not a list of lines")));
    w.close();
  });
  window->menuAction(QStringLiteral("Analyse lexical cl&usters"))->trigger();
}

}  // namespace
}  // namespace vh::corpus
