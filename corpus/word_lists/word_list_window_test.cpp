#include "corpus/word_lists/word_list_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/delimiters_window.h"
#include "corpus/search/search_wiring.h"
#include "corpus/frame/test_calculation_options.h"
#include "corpus/word_lists/text_statistics_window.h"
#include "corpus/word_lists/word_list_dialogs.h"
#include "corpus/word_lists/test_word_list_window.h"

namespace vh::corpus {
namespace {

TEST_F(WordListWindowTest, TheMenuCommandBuildsTheListOfTheCorpus) {
  window->clickNode(3);
  const int startNode = window->selectedNode();
  int opened = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    ++opened;
    w.show();
    prompts().queueAnswer(mb::Yes);  // no input forms: every word
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    ASSERT_GE(w.WordListView->rowCount(), 100);
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" [ grid rows: %1 ]").arg(w.WordListView->rowCount()));
    EXPECT_EQ(w.lblRowTotal->text(), QString::number(w.outcome().typeCount));
    EXPECT_FALSE(w.outcome().stopped);
    // Words of the plain texts only (the rich-text ones lack them),
    // counted on their own.
    for (const char *word : {"march", "as", "until", "minutes", "rain"}) {
      EXPECT_GT(occurrencesInSample(word), 0) << word;
      EXPECT_EQ(frequencyOf(w, word), occurrencesInSample(word)) << word;
    }
    EXPECT_TRUE(w.frameStats->isVisible());
    EXPECT_TRUE(w.txtStats->toPlainText().startsWith("\n Unique words (types)     "));
    EXPECT_TRUE(w.txtStats->toPlainText().contains(" No. of files examined    "));
    EXPECT_TRUE(w.lblUniqueWords->isVisible());
    EXPECT_FALSE(w.lblCalculating->isVisible());
    EXPECT_FALSE(w.lblFileName->text().isEmpty());
    // The bar went one step a text, to the number of texts.
    EXPECT_EQ(w.ProgressBar1->maximum(), w.outcome().textsExamined);
    EXPECT_EQ(w.ProgressBar1->value(), w.ProgressBar1->maximum());
    // Closing the statistics clears the figures and goes back to the list.
    w.cmdStatsClose->click();
    EXPECT_FALSE(w.frameStats->isVisible());
    EXPECT_TRUE(w.lblFileName->text().isEmpty());
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(opened, 1);
  // The walk showed each text; the main window is back where it started.
  EXPECT_EQ(window->selectedNode(), startNode);
  EXPECT_EQ(prompts().messages.size(), 1);  // the question, nothing else
}

// The list frame's caption after a build with the grid, and the figures of
// the rows going into the list: "Calculating words" while each text's rows
// go in, "Unique words total" for a combined list; the scan position keeps
// its own figure.
TEST_F(WordListWindowTest, ListFrameCaptionAndRowFigures) {
  struct Case {
    const char *name;
    bool location, combined, plain;
    const char *caption;
  };
  const Case cases[] = {
      {"combined grid", false, true, false, " Click on column to sort "},
      {"per text with locations", true, false, false,
       " Click on column to sort ; double click to show find locations from grid "},
      {"plain list", false, true, true, ""}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    window->settings.set(wl_line::FieldLocation, c.location ? 1 : 0);
    window->settings.set(wl_line::CombineFinds, c.combined ? 1 : 0);
    window->settings.set(wl_line::PlainList, c.plain ? 1 : 0);
    int opened = 0;
    frmWordList::setRunner([&](frmWordList &w) {
      ++opened;
      w.show();
      prompts().queueAnswer(mb::Yes);
      w.cmdBuild->click();
      w.cmdAccept->click();
      ASSERT_FALSE(w.outcome().stopped);
      ASSERT_GT(w.outcome().typeCount, 200);
      EXPECT_TRUE(w.Frame1->isVisible());
      EXPECT_EQ(w.Frame1->title(), QString::fromLatin1(c.caption));
      const QString scan = w.lblScanPosition->text();
      EXPECT_TRUE(scan.isEmpty() || scan.startsWith(QStringLiteral("[ "))) << scan.toStdString();
      EXPECT_EQ(w.lblUniqueWords->text(), groupedNumber(w.outcome().typeCount));
      if (!c.combined) {
        // The last figure of the last text's rows, a multiple of 200.
        const QString figure = w.lblCalculating->text();
        ASSERT_FALSE(figure.isEmpty());
        EXPECT_EQ(QString(figure).remove(u',').toLongLong() % kRowFigureStep, 0) << figure.toStdString();
      }
      // A new build starts with an empty caption; a stopped one keeps it.
      frmInterrupt::setRunner([](frmInterrupt &) {});
      QTimer::singleShot(0, &w, [&w] { w.cmdStop->click(); });
      prompts().queueAnswer(mb::Yes);
      w.cmdBuild->click();
      w.cmdAccept->click();
      ASSERT_TRUE(w.outcome().stopped);
      EXPECT_TRUE(w.Frame1->title().isEmpty());
      w.close();
    });
    window->menuAction(QStringLiteral("Make a &word list"))->trigger();
    EXPECT_EQ(opened, 1);
  }
}

// Closing the report after a build goes back to the list in view, so
// that its keys work at once.
TEST_F(WordListWindowTest, ClosingTheStatisticsPutsTheFocusOnTheListInView) {
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain list" : "grid");
    window->settings.set(wl_line::PlainList, plain ? 1 : 0);
    QWidget *focus = nullptr, *inView = nullptr;
    frmWordList::setRunner([&](frmWordList &w) {
      w.show();
      QApplication::setActiveWindow(&w);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      prompts().queueAnswer(mb::Yes);
      w.cmdAccept->click();  // the parameter frame's "&Proceed"
      ASSERT_TRUE(w.frameStats->isVisible());
      w.cmdStatsClose->click();
      focus = QApplication::focusWidget();
      inView = plain ? static_cast<QWidget *>(w.WordListFindsList) : w.WordListView;
      EXPECT_TRUE(inView->isVisible());
      w.close();
    });
    window->menuAction(QStringLiteral("Make a &word list"))->trigger();
    ASSERT_TRUE(inView);
    EXPECT_EQ(focus, inView);
  }
}

TEST_F(WordListWindowTest, TheToolbarButtonOpensItAndNoAnswersEndsBeforeAnything) {
  int opened = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    ++opened;
    prompts().queueAnswer(mb::No);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    EXPECT_EQ(w.WordListView->rowCount(), 0);
    EXPECT_FALSE(w.outcome().started);
    EXPECT_FALSE(w.frameProgress->isVisible());
  });
  window->toolButton(QStringLiteral("btnWordList"))->click();
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("You have chosen *not* to use a list of input forms."));
}

TEST_F(WordListWindowTest, StopEndsTheBuildWithTheNoticeAndNoStatistics) {
  QStringList notices;
  frmInterrupt::setRunner([&](frmInterrupt &n) { notices << n.lblMessage->text(); });
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    // Pressed as soon as the build first yields; its whole caption is
    // readable at the window's opening width.
    bool stopShown = false, captionFits = false;
    QTimer::singleShot(0, w.cmdStop, [&] {
      stopShown = w.cmdStop->isVisible();
      captionFits = w.cmdStop->width() >= w.cmdStop->fontMetrics().horizontalAdvance(w.cmdStop->text().remove('&'));
      w.cmdStop->click();
    });
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(captionFits);
    EXPECT_TRUE(w.outcome().stopped);
    EXPECT_FALSE(w.frameStats->isVisible());
    EXPECT_NE(w.windowTitle().left(13), QStringLiteral(" [ grid rows:"));
    EXPECT_FALSE(w.running());
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(notices, QStringList{"Word list cancelled by user !"});
}

TEST_F(WordListWindowTest, TheFileWindowsWordListCountsTheChosenFilesOnly) {
  installOwnFileInterface();
  const QString letters = path("Sample/letters");
  const QStringList names{"garden_note.txt", "harbour_letter.txt"};
  const QStringList files{letters + "/garden_note.txt", letters + "/harbour_letter.txt"};
  int lists = 0, emptyLists = 0;
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    f.goToFolder(letters);
    f.selectNames(names);
    f.cmdWordList->click();
    // An empty folder listing offers nothing to count.
    f.goToFolder(path("Sample/media"));
    f.txtSearchSpec->setEditText("*.none");
    f.txtSearchSpec->lineEdit()->returnPressed();
    f.cmdWordList->click();
    f.cmdCancel->click();
  });
  const int startNode = window->selectedNode();
  frmWordList::setRunner([&](frmWordList &w) {
    ++lists;
    if (!w.fileWordListMode()) ++emptyLists;
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    EXPECT_EQ(w.outcome().textsExamined, 2);
    EXPECT_EQ(w.ProgressBar1->maximum(), 2);
    for (const char *word : {"the", "beans", "herring", "ferry"}) {
      EXPECT_GT(occurrencesIn(files, word), 0) << word;
      EXPECT_EQ(frequencyOf(w, word), occurrencesIn(files, word)) << word;
    }
    // A word of the corpus that these two files lack is not listed.
    EXPECT_EQ(frequencyOf(w, "minutes"), occurrencesIn(files, "minutes"));
    w.close();
  });
  window->menuAction("&Directory lister")->trigger();
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(emptyLists, 0);
  // The main window walked none of its own texts.
  EXPECT_EQ(window->selectedNode(), startNode);
  setFileInterfaceDriver({});
  setOwnFileInterface({});
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

TEST_F(WordListWindowTest, TheFileWindowsTextStatisticsSharesTheListsWidthAmongItsColumns) {
  installOwnFileInterface();
  const QString letters = path("Sample/letters");
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    f.goToFolder(letters);
    f.selectNames({"garden_note.txt", "harbour_letter.txt"});
    for (QAction *a : f.menuBar->findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Text statistics")) a->trigger();
    f.cmdCancel->click();
  });
  int rows = 0;
  QList<int> widths;
  int listWidth = 0;
  frmWordsLines::setRunner([&](frmWordsLines &s) {
    s.show();
    s.resize(900, 500);
    rows = s.ListView1->topLevelItemCount();
    listWidth = s.ListView1->viewport()->width();
    for (int c = 0; c < 5; ++c) widths << s.ListView1->columnWidth(c);
  });
  window->menuAction("&Directory lister")->trigger();
  frmWordsLines::setRunner({});
  setFileInterfaceDriver({});
  setOwnFileInterface({});
  EXPECT_EQ(rows, 2);
  ASSERT_EQ(widths.size(), 5);
  // File name 16/64, the figures 12/80, 11/80, 10/80 and 10/86 of the width.
  EXPECT_NEAR(widths[0], listWidth * 16 / 64, 2);
  EXPECT_NEAR(widths[1], listWidth * 12 / 80, 2);
  EXPECT_NEAR(widths[3], listWidth * 10 / 80, 2);
  // The last one takes what is left over.
  EXPECT_GE(widths[4], listWidth * 10 / 86 - 2);
}

// The window's "Ca&lculation options" opens the plain calculator.
TEST_F(WordListWindowTest, CalculationOptionsOpenThePlainCalculator) {
  int shown = 0;
  servePlainCalculator(*window, shown, [](frmCalcOptions &calc) { calc.cmdCancel->click(); });
  int opened = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    ++opened;
    QAction *item = nullptr;
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("Ca&lculation options")) item = a;
    ASSERT_TRUE(item);
    item->trigger();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(shown, 1);
}

// Shift+F1, the quick-help button and "&Sorting lists" open the help page
// at the word list's part and at the part on sorting; F1 stays the full
// help text.
TEST_F(WordListWindowTest, HelpOpensThePageAtTheWordListAndTheSortingParts) {
  QList<std::pair<QString, int>> pages;
  pageShower() = [&pages](const QString &page, int anchor) { pages.append({page, anchor}); };
  int fullHelp = 0;
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), [&] { ++fullHelp; });
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.frameParameters->hide();
    w.WordListView->setFocus();
    QTest::keyClick(w.WordListView, Qt::Key_F1, Qt::ShiftModifier);
    w.findChild<QAbstractButton *>(QStringLiteral("btnQuickHelp"))->click();
    w.menuAction("&Sorting lists")->trigger();
    QTest::keyClick(w.WordListView, Qt::Key_F1);
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  pageShower() = {};
  const QString help = contextHelpPage();
  EXPECT_EQ(fullHelp, 1);
  EXPECT_EQ(pages, (QList<std::pair<QString, int>>{{help, 13}, {help, 13}, {help, 70}}));
}

// F7 shows the corpus picture as the screen lock, which a wrong return
// password keeps and the right one opens.
TEST_F(WordListWindowTest, ShowWallpaperLocksTheScreenWithTheCorpusPicture) {
  CorpusHost host(*window);
  Host::install(&host);
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  ASSERT_TRUE(picture.save(path("harbour.png")));
  window->settings.set(line::DatasetPicture, path("harbour.png"));
  window->settings.setReturnPassword(QStringLiteral("harbour"));
  int shown = 0;
  bool pictureShown = false, keptAfterWrongPassword = false, openedAfterRightOne = false;
  frmWallpaper::setRunner([&](frmWallpaper &lock) {
    ++shown;
    lock.show();
    pictureShown = !lock.pictureRect().isEmpty();
    prompts().queueInput(QStringLiteral("herring"));
    lock.requestClose();
    keptAfterWrongPassword = lock.result() != QDialog::Accepted;
    prompts().queueInput(QStringLiteral(" harbour "));
    lock.requestClose();
    openedAfterRightOne = lock.result() == QDialog::Accepted;
  });
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.frameParameters->hide();
    w.WordListView->setFocus();
    QTest::keyClick(w.WordListView, Qt::Key_F7);
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  frmWallpaper::setRunner(nullptr);
  Host::install(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(pictureShown);
  EXPECT_TRUE(keptAfterWrongPassword);
  EXPECT_TRUE(openedAfterRightOne);
  bool wrongPasswordSaid = false;
  for (const auto &m : prompts().messages)
    if (m.text == QStringLiteral("Wrong password!")) wrongPasswordSaid = true;
  EXPECT_TRUE(wrongPasswordSaid);
}

// Without a return password the screen lock closes at once, unasked.
TEST_F(WordListWindowTest, WithoutAReturnPasswordTheScreenLockClosesUnasked) {
  CorpusHost host(*window);
  Host::install(&host);
  window->settings.set(line::ReturnPassword, QString());
  bool opened = false;
  frmWallpaper::setRunner([&](frmWallpaper &lock) {
    lock.requestClose();
    opened = lock.result() == QDialog::Accepted;
  });
  frmWordList::setRunner([&](frmWordList &w) { w.menuAction("Show wallpaper")->trigger(); });
  prompts().inputs.clear();
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  frmWallpaper::setRunner(nullptr);
  Host::install(nullptr);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(prompts().inputs.isEmpty());
}

// "No" to the question about a list of every word leaves the list in view
// and its figures as they were.
TEST_F(WordListWindowTest, NoToTheQuestionKeepsTheListAndItsFigures) {
  QString before, after;
  int rowsBefore = 0, rowsAfter = -1;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    rowsBefore = w.WordListView->rowCount();
    before = w.txtStats->toPlainText();
    w.cmdStatsClose->click();
    prompts().queueAnswer(mb::No);
    w.cmdBuild->click();
    w.cmdAccept->click();
    rowsAfter = w.WordListView->rowCount();
    w.btnShowStats->click();
    after = w.txtStats->toPlainText();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  ASSERT_GT(rowsBefore, 10);
  EXPECT_EQ(rowsAfter, rowsBefore);
  EXPECT_TRUE(before.contains(QStringLiteral(" Unique words (types)     ") + QString::number(rowsBefore)));
  EXPECT_EQ(after, before);
}

// "Remove the following characters from all words", set in the delimiter
// window that the word list's own menu opens, takes those characters out of
// every word of the next build: the headers' "<A" and "Brandt>" count as
// "a" and "brandt".
TEST_F(WordListWindowTest, TheDelimiterWindowsStripCharactersLeaveEveryWordOfTheNextBuild) {
  const auto marked = [](const frmWordList &w) {
    QStringList found;
    for (int r = 0; r < w.WordListView->rowCount(); ++r) {
      const QString word = w.WordListView->item(r, 0)->text();
      if (word.contains(u'<') || word.contains(u'>')) found << word;
    }
    return found;
  };
  int shown = 0;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *delimiters = qobject_cast<frmDelimiters *>(&d)) {
      ++shown;
      delimiters->chkYesRawStrip->click();
      delimiters->txtRawStripCharacters->setText(QStringLiteral("<>"));
      delimiters->cmdOk->click();
    }
    return int(QDialog::Accepted);
  });
  QStringList before, after;
  int aBefore = 0, aAfter = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();
    before = marked(w);
    aBefore = frequencyOf(w, QStringLiteral("a"));
    w.cmdStatsClose->click();
    w.menuAction(QStringLiteral("Delimiters, &punctuation"))->trigger();
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();
    after = marked(w);
    aAfter = frequencyOf(w, QStringLiteral("a"));
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  setSearchDialogRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.number(line::RawStrip), 1);
  EXPECT_FALSE(before.isEmpty());
  EXPECT_TRUE(after.isEmpty()) << after.join(u' ').toStdString();
  EXPECT_GT(aAfter, aBefore);
}

// The statistics stand over the middle of the window and leave the list's
// height as it is; the figures of the build stay under the list.
TEST_F(WordListWindowTest, StatisticsStandOverTheMiddleOfTheWindow) {
  int listHighWithout = 0, listHighWith = 0;
  QPoint frameCentre, windowCentre;
  bool shown = false, progressBelowList = false;
  frmWordList::setRunner([&](frmWordList &w) {
    w.resize(900, 640);
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed"
    w.layout()->activate();
    progressBelowList =
        w.frameProgress->isVisible() && w.frameProgress->geometry().top() > w.Frame1->geometry().bottom();
    w.cmdStatsClose->click();
    w.layout()->activate();
    listHighWithout = w.Frame1->height();
    w.btnShowStats->click();
    w.layout()->activate();
    shown = w.frameStats->isVisible();
    listHighWith = w.Frame1->height();
    frameCentre = w.frameStats->geometry().center();
    windowCentre = w.rect().center();
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_TRUE(shown);
  EXPECT_GT(listHighWithout, 0);
  EXPECT_EQ(listHighWith, listHighWithout);
  EXPECT_LE((frameCentre - windowCentre).manhattanLength(), 2);
  // The build's figures stay along the bottom, under the list.
  EXPECT_TRUE(progressBelowList);
}

// While a build runs, the commands that would replace or change the list
// do nothing: the list that comes out is the build's.
TEST_F(WordListWindowTest, CommandsThatChangeTheListWaitWhileABuildRuns) {
  int dividerShown = 0;
  frmNdivider::setRunner([&](frmNdivider &d) {
    ++dividerShown;
    d.cmdClose->click();
  });
  bool ranDuringBuild = false;
  qsizetype promptsDuringBuild = -1;
  int rows = -1;
  qint64 types = 0;
  frmWordList::setRunner([&](frmWordList &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();  // the parameter frame's "&Proceed": a list to change
    w.cmdStatsClose->click();
    prompts().messages.clear();
    QTimer::singleShot(0, &w, [&] {
      ranDuringBuild = w.running();
      w.menuAction("&Open word list from disk")->trigger();
      w.menuAction("Clea&r current list")->trigger();
      w.menuAction("Divider value")->trigger();
      promptsDuringBuild = prompts().messages.size();
    });
    prompts().queueAnswer(mb::Yes);
    w.cmdBuild->click();
    w.cmdAccept->click();
    rows = w.WordListView->rowCount();
    types = w.outcome().typeCount;
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  frmNdivider::setRunner({});
  ASSERT_TRUE(ranDuringBuild);
  EXPECT_EQ(promptsDuringBuild, 1);  // only the build's own question
  EXPECT_EQ(dividerShown, 0);
  EXPECT_GT(rows, 10);
  EXPECT_EQ(rows, types);
}

}  // namespace
}  // namespace vh::corpus
