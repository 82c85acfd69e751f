#include "corpus/search/quick_search_window.h"
#include "common/core/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QProgressBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QUrl>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/text_viewer.h"
#include "corpus/search/blitz_window.h"
#include "corpus/search/quick_returns.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/search/cocoa_window.h"
#include "corpus/search/quick_search_wiring.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/collocates_window.h"
#include "corpus/search/statistics_window.h"
#include "corpus/search/r_workspace_window.h"
#include "corpus/search/advanced_search_window.h"
#include "common/platform/widgets/grid.h"
#include "corpus/frame/test_calculation_options.h"
#include <QTreeWidget>
#include "corpus/search/search_wiring.h"
#include "corpus/file_interface/file_info_window.h"
#include "corpus/file_interface/file_interface.h"

namespace vh::corpus {
namespace {

class QuickSearchWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/corpus/sample"), QStringLiteral("Sample"));
    QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/DUMMY.RTF"), path("DUMMY.RTF"));
    // A text with a word pair split over two lines and a commented passage.
    QFile notes(path("Sample/notes/recipe_card.txt"));
    ASSERT_TRUE(notes.open(QIODevice::Append));
    notes.write("\r\nthe quern\r\nstone <<quern secret>> quern end\r\n");
    notes.close();
    AskLoadDialog::setRunner([](AskLoadDialog &) {});
    frmQuickHelp::setRunner([](frmQuickHelp &) {});
    window = std::make_unique<CorpusMainWindow>();
    window->runImageViewer = [](const QString &) {};
    window->runSoundPlayer = [](const QString &) {};
    window->startUp({path("Sample/ZRN.VHX")});
    installSearchWiring(*window);
    installQuickSearchWiring(*window);
    setFileDialogRunner([this](const FileDialogAsk &ask) {
      asked << ask;
      return fileAnswer;
    });
    setQuickDialogRunner([this](QDialog &d) {
      if (auto *html = qobject_cast<frmHTMLoutput *>(&d)) {
        html->proceed();
        return true;
      }
      if (auto *options = qobject_cast<frmQuickFindOptions *>(&d)) {
        if (optionsDrive) optionsDrive(*options);
        return true;
      }
      if (auto *find = qobject_cast<frmReturnsSearch *>(&d)) {
        find->txtFindStringInReturns->setText(returnsSearch);
        find->chkAutoSearchInReturns->setChecked(true);
        find->ok();
        return true;
      }
      return false;
    });
    setUrlOpener([this](const QUrl &url) {
      opened << url.toLocalFile();
      return true;
    });
    pageShower() = [this](const QString &page, int) { opened << page; };
    setProgramStarter([this](const ProgramStart &start) {
      started << start.arguments;
      return true;
    });
    frmInterrupt::setRunner([](frmInterrupt &) {});
    frmShowStats::setRunner([this](frmShowStats &stats) { statisticsShown << stats.windowTitle(); });
    prompts().messages.clear();
  }
  void TearDown() override {
    frmQuickFind::setRunner({});
    frmFindString::setRunner({});
    frmAskExcel::setRunner({});
    frmQuickFindSave::setRunner({});
    frmShowText::setRunner({});
    frmInterrupt::setRunner({});
    frmShowStats::setRunner({});
    stopServingCalculator();
    setQuickDialogRunner({});
    setFileDialogRunner({});
    setUrlOpener({});
    pageShower() = {};
    setProgramStarter({});
    keptQuickReturns() = KeptReturns();
    window.reset();
    frmQuickHelp::setRunner({});
    AskLoadDialog::setRunner({});
    ProgramFolderTest::TearDown();
  }

  // Opens the quick search through the main window's command and runs
  // drive on the window while it is shown.
  int withQuickSearch(const std::function<void(frmQuickFind &)> &drive) {
    int opened = 0;
    frmQuickFind::setRunner([&](frmQuickFind &w) {
      ++opened;
      w.show();
      drive(w);
      // A first close may only fold the text pane away.
      w.close();
      if (w.isVisible()) w.close();
    });
    CorpusCommands::shared().run(QStringLiteral("QuickSearch"));
    return opened;
  }
  // The report's line of finds names the string (after the figure that
  // ends lead, when given).
  static void expectReportFor(const frmQuickFind &w, const QString &string, const QString &lead = {}) {
    const QString line = lead + QStringLiteral(" finds for string(s):  \"") + string + u'"';
    EXPECT_TRUE(w.searchReport.contains(line, Qt::CaseInsensitive)) << w.searchReport.toStdString();
  }
  // The transfer and the restructuring dialogs confirmed for every row.
  static bool proceedWithEveryRow(QDialog &d) {
    if (auto *transfer = qobject_cast<frmTransferReturns *>(&d)) {
      transfer->chkOnlySelected->setChecked(false);
      transfer->proceed();
      return true;
    }
    if (auto *restructure = qobject_cast<frmRestructure *>(&d)) {
      restructure->chkOnlySelected->setChecked(false);
      restructure->ok();
      return true;
    }
    return false;
  }
  // The save's confirmation: every row, with the report file or without.
  static void confirmSaveAll(bool withReport = true) {
    frmQuickFindSave::setRunner([withReport](frmQuickFindSave &save) {
      save.chkOnlySaveRows->setChecked(false);
      save.chkSaveSelectionInfo->setChecked(withReport);
      save.cmdProceed->click();
    });
  }
  void search(frmQuickFind &w, const QString &text, int range = 2) {
    w.LocString->setText(text);
    w.optRange[range]->setChecked(true);
    prompts().messages.clear();
    QTest::mouseClick(w.cmdLocate, Qt::LeftButton);
  }
  int occurrencesInTexts(const QString &word, bool wholeWord) {
    int n = 0;
    for (const char *f : {"letters/harbour_letter.txt", "letters/garden_note.txt", "essays/on_walking.txt",
                          "essays/clocks.txt", "essays/libraries.txt", "notes/weather_diary.txt",
                          "notes/recipe_card.txt", "notes/meeting_minutes.txt", "notes/travel_postcard.txt"}) {
      QFile file(path(QStringLiteral("Sample/") + QString::fromLatin1(f)));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      const QString text = QString::fromLatin1(file.readAll());
      const QRegularExpression re(wholeWord ? QStringLiteral("\\b") + word + QStringLiteral("\\b") : word,
                                  QRegularExpression::CaseInsensitiveOption);
      n += int(text.count(re));
    }
    return n;
  }
  std::unique_ptr<CorpusMainWindow> window;
  QList<FileDialogAsk> asked;
  QStringList fileAnswer;
  QStringList opened;
  QList<QStringList> started;
  QString returnsSearch;
  std::function<void(frmQuickFindOptions &)> optionsDrive;
  QStringList statisticsShown;
};

TEST_F(QuickSearchWindowTest, CommandOpensTheWindowAndPlainRunsListOrCountEveryFind) {
  const int expected = occurrencesInTexts(QStringLiteral("the"), false);
  ASSERT_GT(expected, 10);
  int rtfFinds = 0;
  EXPECT_EQ(withQuickSearch([&](frmQuickFind &w) {
              EXPECT_EQ(w.windowTitle(), QStringLiteral("Quick search"));
              w.Check2->setChecked(true);  // delimiters
              search(w, QStringLiteral("the"));
              EXPECT_FALSE(w.operationRunning());
              ASSERT_GT(w.ListView1->count(), expected);  // the RTF text has finds too
              for (const QuickReturn &r : w.rows())
                if (r.fileName.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) ++rtfFinds;
              EXPECT_EQ(w.ListView1->count() - rtfFinds, expected);
              EXPECT_TRUE(w.ListView1->rowText(0).contains(QStringLiteral("[the]")));
              EXPECT_EQ(w.lblFinds->text(), QString::number(w.ListView1->count()));
              EXPECT_TRUE(w.searchReport.contains(QStringLiteral(" finds for string(s):  \"the\"")));
              // Frequency count: no rows, the run's total in the report.
              window->settings.set(quick_line::QuickFindMode, 1);
              search(w, QStringLiteral("the"));
              EXPECT_EQ(w.ListView1->count(), 0);
              EXPECT_EQ(w.lastOutcome().totalFinds, expected + rtfFinds);
              EXPECT_TRUE(w.searchReport.contains(QString::number(expected + rtfFinds) +
                                                  QStringLiteral(" finds for string(s):")));
              EXPECT_TRUE(w.lastOutcome().wordsSentences.contains(QStringLiteral("harbour_letter.txt\t\t")));
            }),
            1);
}

// The texts are matched as Windows ANSI bytes, where every letter ANSI
// lacks is one and the same: a Cyrillic string is refused by name rather
// than finding every word of its length; an umlaut is searched as ever.
TEST_F(QuickSearchWindowTest, AStringWithACharacterOutsideAnsiIsRefusedByName) {
  EXPECT_EQ(withQuickSearch([&](frmQuickFind &w) {
              search(w, QStringLiteral("мельник"));
              ASSERT_EQ(prompts().messages.size(), 1);
              EXPECT_TRUE(prompts().messages[0].text.startsWith(
                  QStringLiteral("Search string contains a character outside Windows ANSI: \"м\" !")))
                  << prompts().messages[0].text.toStdString();
              EXPECT_EQ(w.ListView1->count(), 0);
              EXPECT_FALSE(w.lastOutcome().started);
              search(w, QStringLiteral("Grüße"));
              for (const auto &m : prompts().messages)
                EXPECT_FALSE(m.text.contains(QStringLiteral("outside Windows ANSI")));
            }),
            1);
}

TEST_F(QuickSearchWindowTest, ARunWithFindsOpensTheStatisticsOfItsReportAndARunWithoutFindsDoesNot) {
  window->show();
  QApplication::setActiveWindow(window.get());
  int opened = 0;
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    ++opened;
    w.show();
    QApplication::setActiveWindow(&w);
    window->settings.set(quick_line::QuickFindMode, 2);
    w.optRange[2]->setChecked(true);
    w.LocString->setText(QStringLiteral("rain"));
    w.LocString->setFocus();
    QString reportShown;
    frmShowStats::setRunner([&](frmShowStats &stats) {
      statisticsShown << stats.windowTitle();
      reportShown = Host::current().value(QStringLiteral("SearchReport")).toString();
    });
    QTest::keyClick(w.LocString, Qt::Key_Return);
    ASSERT_GT(w.ListView1->count(), 0);
    EXPECT_EQ(statisticsShown.size(), 1);
    EXPECT_FALSE(reportShown.isEmpty());
    EXPECT_EQ(reportShown, w.searchReport);
    // Nothing found: the question on unsuccessful searches, no statistics.
    prompts().queueAnswer(mb::No);
    w.LocString->setText(QStringLiteral("qqzzxq"));
    QTest::keyClick(w.LocString, Qt::Key_F12);
    EXPECT_EQ(w.ListView1->count(), 0);
    EXPECT_EQ(statisticsShown.size(), 1);
    // "&Statistics" opens it on demand.
    w.action(QStringLiteral("mnuStatistics"))->trigger();
    EXPECT_EQ(statisticsShown.size(), 2);
    w.close();
    if (w.isVisible()) w.close();
  });
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
}

TEST_F(QuickSearchWindowTest, TheSearchBoxTakesTheCharacterTableAndSwitchesToTheListOrTheBrowserWindow) {
  window->show();
  QApplication::setActiveWindow(window.get());
  int browserAsked = 0;
  CorpusCommands::shared().provide(QStringLiteral("SetBrowser"), [&browserAsked] { ++browserAsked; });
  QString picked;
  frmASCIIBox::setRunner([&picked](frmASCIIBox &box) {
    box.Grid1->setCurrentCell(1, 1);
    box.pick();
    picked = box.ChosenCharacter;
  });
  int opened = 0;
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    ++opened;
    w.show();
    QApplication::setActiveWindow(&w);
    w.LocString->setText(QStringLiteral("walking"));
    w.LocString->setFocus();
    // Shift+F6: the chosen character in place of the box's selection.
    w.LocString->setSelection(4, 3);
    QTest::keyClick(w.LocString, Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(w.LocString->text(), QStringLiteral("walk") + picked);
    EXPECT_TRUE(w.LocString->hasFocus());
    // Alt+B: the "Set your browser" window.
    QTest::keyClick(w.LocString, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(browserAsked, 1);
    // Ctrl+Alt+S: from the box to the returns list.
    QTest::keyClick(w.LocString, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(w.ListView1->hasFocus());
    w.close();
    if (w.isVisible()) w.close();
  });
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  frmASCIIBox::setRunner({});
  CorpusCommands::shared().provide(QStringLiteral("SetBrowser"), {});
  EXPECT_EQ(opened, 1);
}

// The menu's "Switch grid <> text" names Ctrl-Shift-S: the key switches
// between the list and the pane wherever the focus is.
TEST_F(QuickSearchWindowTest, CtrlShiftSSwitchesBetweenTheListAndThePane) {
  EXPECT_EQ(withQuickSearch([&](frmQuickFind &w) {
              QApplication::setActiveWindow(&w);
              w.ListView1->setFocus();
              QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
              EXPECT_TRUE(w.tmpRTFbox->hasFocus() || w.tmpRTFbox->editor()->hasFocus());
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
              EXPECT_TRUE(w.ListView1->hasFocus());
              w.LocString->setFocus();
              QTest::keyClick(w.LocString, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
              EXPECT_TRUE(w.ListView1->hasFocus());
            }),
            1);
}

// The character table opens with no key sequence shown; each pick shows the
// sequence of its character, and the last pick is the one handed back.
TEST_F(QuickSearchWindowTest, TheCharacterTableShowsTheKeysOfEachPickAndHandsBackTheLast) {
  window->show();
  QApplication::setActiveWindow(window.get());
  QStringList labels;
  frmASCIIBox::setRunner([&labels](frmASCIIBox &box) {
    labels << box.lblKeyStroke->text();
    box.Grid1->setCurrentCell(3, 3);  // A, code 65
    box.pick();
    labels << box.lblKeyStroke->text();
    box.Grid1->setCurrentCell(20, 1);  // e with acute accent, code 233
    box.pick();
    labels << box.lblKeyStroke->text();
  });
  QString typed;
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.LocString->setText(QStringLiteral("caf"));
    w.LocString->setFocus();
    w.LocString->end(false);
    QTest::keyClick(w.LocString, Qt::Key_F6, Qt::ShiftModifier);
    typed = w.LocString->text();
    w.close();
    if (w.isVisible()) w.close();
  });
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  frmASCIIBox::setRunner({});
  EXPECT_EQ(labels, (QStringList{QString(), " Alt+65 ", " Alt+0233 "}));
  EXPECT_EQ(typed, QString::fromUtf8("caf\u00e9"));
}

TEST_F(QuickSearchWindowTest, TheHtmlTableOpensInTheProgramsBrowserUnlessTheSuiteBrowserIsThereAndWanted) {
  QStringList pages;
  const PageShower before = pageShower();
  pageShower() = [&pages](const QString &page, int) { pages << page; };
  const QString htm = path("Quick_Search_Returns.htm");
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    window->settings.set(quick_line::HtmlAllRows, 1);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    fileAnswer = {htm};
    // Wanted but not installed: the program's own browser window, no message.
    window->settings.set(quick_line::UseSuiteBrowser, 1);
    prompts().messages.clear();
    QTest::keyClick(w.ListView1, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(htm));
    EXPECT_EQ(pages, QStringList({htm}));
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(started.isEmpty());
    // Installed but not wanted: the program's own browser window again.
    const QString roamer = suiteProgramPath(QStringLiteral("VH_Roamer"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(roamer).path()));
    QFile program(roamer);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    window->settings.set(quick_line::UseSuiteBrowser, 0);
    QTest::keyClick(w.ListView1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(pages.size(), 2);
    EXPECT_TRUE(started.isEmpty());
    // Installed and wanted: the suite's browser program gets the page.
    window->settings.set(quick_line::UseSuiteBrowser, 1);
    QTest::keyClick(w.ListView1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(pages.size(), 2);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].contains(htm)) << started[0].join(u' ').toStdString();
    EXPECT_TRUE(opened.isEmpty());
  });
  pageShower() = before;
}

TEST_F(QuickSearchWindowTest, TheRunShowsItsFirstRowAsAClickWouldWithTheSelectedCountAndTheMarkupSetting) {
  selectNodeInViews(*window, 13);  // the recipe card, with its commented passage
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    SearchState *state = searchState(*window);
    state->comments.checkCommentCodes = false;
    state->comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
    // The pane was last shown with the markup taken out ...
    search(w, QStringLiteral("quern"), 0);
    ASSERT_GT(w.rows().size(), 0);
    w.action(QStringLiteral("mnuShowMarkup"))->trigger();
    EXPECT_FALSE(w.tmpRTFbox->text().contains(QStringLiteral("secret")));
    // ... the next run shows its first row as the comment setting says.
    search(w, QStringLiteral("quern"), 0);
    ASSERT_GT(w.rows().size(), 0);
    EXPECT_EQ(w.lblSelectedItems->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.tmpRTFbox->text().contains(QStringLiteral("secret")));
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Text with find: ")));
  });
}

TEST_F(QuickSearchWindowTest, OnlyTheSelectedRowsAreSavedWhenAskedNotTheRowsOnlyTicked) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.ListView1->count(), 4);
    w.ListView1->clearSelection();
    w.ListView1->setTicked(0, true);
    w.ListView1->setRowSelected(2, true);
    w.ListView1->setRowSelected(4, true);
    frmQuickFindSave::setRunner([](frmQuickFindSave &s) {
      s.chkOnlySaveRows->setChecked(true);
      s.chkSaveSelectionInfo->setChecked(false);
      s.cmdProceed->click();
    });
    fileAnswer = {path("Selected.lst")};
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
    frmQuickFindSave::setRunner({});
    QFile saved(path("Selected.lst"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(saved.readAll()),
              w.ListView1->rowText(2) + QStringLiteral("\r\n") + w.ListView1->rowText(4) + QStringLiteral("\r\n"));
  });
}

TEST_F(QuickSearchWindowTest, TheToolBarPutsSymbolsInTheBoxOpensTheEditorAndTheHelpAndArrangesTheWindow) {
  QList<QPair<QString, int>> pages;
  const PageShower before = pageShower();
  pageShower() = [&pages](const QString &page, int anchor) { pages << qMakePair(page, anchor); };
  QStringList commands;
  for (const char *id : {"InternalEditor", "ContextHelp"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&commands, id] { commands << QString::fromLatin1(id); });
  QString picked;
  frmASCIIBox::setRunner([&picked](frmASCIIBox &box) {
    box.Grid1->setCurrentCell(1, 1);
    box.pick();
    picked = box.ChosenCharacter;
  });
  window->show();
  window->setGeometry(100, 100, 1000, 600);
  withQuickSearch([&](frmQuickFind &w) {
    const auto button = [&w](const char *name) {
      auto *b = w.findChild<QToolButton *>(QString::fromLatin1(name));
      EXPECT_TRUE(b) << name;
      return b;
    };
    for (const char *name :
         {"cmdFont1", "cmdQFont1", "cmdEditor", "cmdResetSplitter", "cmdCentreOnScreen", "btnHelp", "imgQuickHelp"}) {
      QToolButton *b = button(name);
      ASSERT_TRUE(b);
      EXPECT_TRUE(b->isVisibleTo(&w)) << name;
    }
    w.LocString->setText(QStringLiteral("rai"));
    QTest::mouseClick(button("cmdFont1"), Qt::LeftButton);
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(w.LocString->text(), QStringLiteral("rai") + picked);
    QTest::mouseClick(button("cmdEditor"), Qt::LeftButton);
    QTest::mouseClick(button("btnHelp"), Qt::LeftButton);
    EXPECT_EQ(commands, QStringList({"InternalEditor", "ContextHelp"}));
    QTest::mouseClick(button("imgQuickHelp"), Qt::LeftButton);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].first, contextHelpPage());
    EXPECT_EQ(pages[0].second, 5);
    // The divider back in the middle, the window centred on the main window.
    const QList<int> sizes = w.imgSplitH->sizes();
    w.imgSplitH->setSizes({sizes[0] + sizes[1] - 60, 60});
    QTest::mouseClick(button("cmdResetSplitter"), Qt::LeftButton);
    EXPECT_LE(std::abs(w.imgSplitH->sizes()[0] - w.imgSplitH->sizes()[1]), 1);
    w.move(0, 0);
    QWidget *const mainBefore = Host::current().mainWindow();
    Host::current().setMainWindow(window.get());
    QTest::mouseClick(button("cmdCentreOnScreen"), Qt::LeftButton);
    Host::current().setMainWindow(mainBefore);
    EXPECT_LE((w.frameGeometry().center() - window->frameGeometry().center()).manhattanLength(), 4);
  });
  frmASCIIBox::setRunner({});
  for (const char *id : {"InternalEditor", "ContextHelp"}) CorpusCommands::shared().provide(QString::fromLatin1(id), {});
  pageShower() = before;
}

TEST_F(QuickSearchWindowTest, AnArrowKeyInTheListShowsTheNextRowAsAClickWould) {
  selectNodeInViews(*window, 13);  // the recipe card, with its commented passage
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    SearchState *state = searchState(*window);
    state->comments.checkCommentCodes = false;
    state->comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
    search(w, QStringLiteral("quern"), 0);
    ASSERT_GT(w.rows().size(), 1);
    w.action(QStringLiteral("mnuShowMarkup"))->trigger();
    ASSERT_FALSE(w.tmpRTFbox->text().contains(QStringLiteral("secret")));
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_Down);
    EXPECT_EQ(w.ListView1->currentRow(), 1);
    EXPECT_TRUE(w.tmpRTFbox->text().contains(QStringLiteral("secret")));
    EXPECT_EQ(w.tmpRTFbox->text().mid(w.tmpRTFbox->selStart(), 5), QStringLiteral("quern"));
  });
}

TEST_F(QuickSearchWindowTest, ANewSettingsFileSearchesFromHereToEnd) {
  EXPECT_EQ(CorpusSettings().number(quick_line::QuickSearchRange), 3);
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_TRUE(w.optRange[3]->isChecked());
    EXPECT_EQ(w.optRange[3]->text(), QStringLiteral("From here to end"));
  });
}

TEST_F(QuickSearchWindowTest, TheReturnsListShowsItsColumnReturnsWideEnoughForItsRows) {
  withQuickSearch([&](frmQuickFind &w) {
    QApplication::processEvents();
    auto *header = w.ListView1->findChild<QHeaderView *>();
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->isVisibleTo(&w));
    EXPECT_EQ(w.ListView1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Returns"));
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.ListView1->count(), 0);
    QApplication::processEvents();
    // No row is cut short: the column is at least as wide as they need.
    EXPECT_GE(header->sectionSize(0), w.ListView1->fontMetrics().horizontalAdvance(w.ListView1->rowText(0)));
    EXPECT_GE(header->sectionSize(0), w.ListView1->viewport()->width() - 11);
  });
}

TEST_F(QuickSearchWindowTest, F6TellsTheShareOfSelectedRowsWithoutALeadingZero) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("e"));
    const int n = w.ListView1->count();
    ASSERT_GT(n, 200);
    w.ListView1->clearSelection();
    w.ListView1->setRowSelected(1, true);
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_F6);
    const QString share = formatNumber(100.0 / n, QStringLiteral(".0"));
    ASSERT_TRUE(share.startsWith(u'.'));
    EXPECT_EQ(returnsHandOver().HowManySelectedText, QStringLiteral("1 items (") + share +
                                                         QStringLiteral("%) selected from a total of ") +
                                                         formatNumber(n, QStringLiteral("###,###")));
  });
}

TEST_F(QuickSearchWindowTest, TheReportNamesTheDatasetsHomeFolderOfItsTexts) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    EXPECT_TRUE(w.searchReport.contains(QStringLiteral("\r\nHome folder: ") + window->BaseFolder + QStringLiteral("\r\n")))
        << w.searchReport.toStdString();
    // A home folder of the dataset's own, not the dataset file's folder.
    window->BaseFolder = path("Sample/letters");
    w.searchReport.clear();
    w.action(QStringLiteral("mnuStatistics"))->trigger();
    EXPECT_TRUE(w.searchReport.contains(QStringLiteral("\r\nHome folder: ") + path("Sample/letters") + QStringLiteral("\r\n")))
        << w.searchReport.toStdString();
  });
}

TEST_F(QuickSearchWindowTest, TheProgressFrameCountsTheWordsOfTheTextSearched) {
  selectNodeInViews(*window, 13);  // the recipe card
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    auto *count = w.findChild<QLabel *>(QStringLiteral("lblWordCount"));
    ASSERT_TRUE(count);
    const QList<QLabel *> captions = w.frameProgress->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                            [](const QLabel *l) { return l->text() == QStringLiteral("Counting words"); }));
    search(w, QStringLiteral("quern"), 0);
    ASSERT_GT(w.rows().size(), 0);
    ASSERT_GT(w.lastOutcome().totalWords, 0);
    EXPECT_EQ(count->text(), formatNumber(double(w.lastOutcome().totalWords), QStringLiteral("###,###,###")));
  });
}

TEST_F(QuickSearchWindowTest, HelpOnAnUnsuccessfulSearchOpensItsPartOfTheHelpPage) {
  QList<QPair<QString, int>> pages;
  const PageShower before = pageShower();
  pageShower() = [&pages](const QString &page, int anchor) { pages << qMakePair(page, anchor); };
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    w.LocString->setText(QStringLiteral("qqzzxq"));
    w.optRange[2]->setChecked(true);
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    QTest::mouseClick(w.cmdLocate, Qt::LeftButton);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("No (further) match for this input string :")));
    EXPECT_EQ(prompts().messages.size(), 1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].first, contextHelpPage());
    EXPECT_EQ(pages[0].second, 6);
  });
  pageShower() = before;
}

TEST_F(QuickSearchWindowTest, ARunEmptiesTheProgramsReportSoANewSearchWithoutFindsLeavesNoOldOne) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    EXPECT_FALSE(Host::current().value(QStringLiteral("SearchReport")).toString().isEmpty());
    prompts().queueAnswer(mb::No);
    search(w, QStringLiteral("qqzzxq"));
    EXPECT_EQ(w.ListView1->count(), 0);
    EXPECT_TRUE(w.searchReport.isEmpty());
    EXPECT_TRUE(Host::current().value(QStringLiteral("SearchReport")).toString().isEmpty());
  });
}

TEST_F(QuickSearchWindowTest, TheStatisticsAfterARunWithoutFindsShowNoTextsOfTheRunBefore) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    EXPECT_FALSE(statisticsHandOver().nodeLabels.isEmpty());
    EXPECT_FALSE(statisticsHandOver().wordTotals.isEmpty());
    prompts().queueAnswer(mb::No);
    search(w, QStringLiteral("qqzzxq"));
    QStringList labelsShown, wordsShown;
    frmShowStats::setRunner([&](frmShowStats &) {
      labelsShown = statisticsHandOver().nodeLabels;
      wordsShown = statisticsHandOver().wordTotals;
    });
    w.action(QStringLiteral("mnuStatistics"))->trigger();
    labelsShown.removeAll(QString());
    EXPECT_TRUE(labelsShown.isEmpty()) << labelsShown.join(u',').toStdString();
    EXPECT_TRUE(wordsShown.isEmpty()) << wordsShown.join(u',').toStdString();
  });
}

TEST_F(QuickSearchWindowTest, TheCountsStandBesideTheirCaptionsFindsAndSelected) {
  withQuickSearch([&](frmQuickFind &w) {
    QStringList captions;
    for (const QLabel *l : w.findChildren<QLabel *>()) captions << l->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Finds"))) << captions.join(u'|').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("Selected")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Use word list for search ?")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Enter string to be found")));
  });
}

TEST_F(QuickSearchWindowTest, SelectAllRowsTicksEveryRowAndHandsTheListTheFocus) {
  window->show();
  QApplication::setActiveWindow(window.get());
  int opened = 0;
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    ++opened;
    w.show();
    QApplication::setActiveWindow(&w);
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 1);
    w.LocString->setFocus();
    ASSERT_TRUE(w.LocString->hasFocus());
    w.action(QStringLiteral("mnuSelectAll"))->trigger();
    EXPECT_EQ(w.tickedRows().size(), w.ListView1->count());
    EXPECT_TRUE(w.ListView1->hasFocus());
    w.close();
    if (w.isVisible()) w.close();
  });
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
}

TEST_F(QuickSearchWindowTest, CopyingTheCheckedRowsSelectsThemSoTheCountTellsThem) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.ListView1->count(), 4);
    w.ListView1->clearSelection();
    w.ListView1->setTicked(1, true);
    w.ListView1->setTicked(3, true);
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(w.ListView1->isRowSelected(1));
    EXPECT_TRUE(w.ListView1->isRowSelected(3));
    EXPECT_FALSE(w.ListView1->isRowSelected(2));
    QTest::keyClick(w.ListView1, Qt::Key_F6);
    EXPECT_TRUE(returnsHandOver().HowManySelectedText.startsWith(QStringLiteral("2 items (")))
        << returnsHandOver().HowManySelectedText.toStdString();
  });
}

TEST_F(QuickSearchWindowTest, TheWindowShowsEveryControlWholeAtItsOpeningSizeAndOnBothScreens) {
  EXPECT_EQ(withQuickSearch([&](frmQuickFind &w) {
              QApplication::processEvents();
              // Every button stands in the window's layout: none is left over
              // at the top left.
              const std::function<bool(const QLayout *, const QWidget *)> holds = [&](const QLayout *l,
                                                                                       const QWidget *b) {
                for (int i = 0; l && i < l->count(); ++i) {
                  QLayoutItem *item = l->itemAt(i);
                  if (item->widget() == b || holds(item->layout(), b)) return true;
                }
                return false;
              };
              for (QPushButton *b : w.findChildren<QPushButton *>()) {
                if (b->isVisibleTo(&w)) {
                  EXPECT_TRUE(holds(b->parentWidget()->layout(), b)) << b->text().toStdString();
                }
              }
              EXPECT_EQ(vh::test::controlProblems(&w).join(QLatin1Char('\n')).toStdString(), "")
                  << w.width() << " x " << w.height();
              for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow}) {
                EXPECT_EQ(vh::test::layoutProblemsAt(&w, size).join(QLatin1Char('\n')).toStdString(), "")
                    << size.width();
              }
            }),
            1);
}

TEST_F(QuickSearchWindowTest, WildcardAndFormListRuns) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("*ing"));
    EXPECT_TRUE(w.Check3->isChecked());
    ASSERT_GT(w.rows().size(), 0);
    for (const QuickReturn &r : w.rows()) EXPECT_TRUE(r.find.endsWith(QStringLiteral("ing"), Qt::CaseInsensitive)) << r.find.toStdString();
    search(w, QStringLiteral("**a"));
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Search string contains more than one asterisk !"));
    // The form list from a list file chosen in the parameters window.
    QFile list(path("forms.lst"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("; forms\r\nharbour\r\nferry\r\nzzzz\r\n");
    list.close();
    fileAnswer = {path("forms.lst")};
    QStringList shownForms;
    optionsDrive = [&](frmQuickFindOptions &options) {
      QTest::mouseClick(options.cmdOpenList, Qt::LeftButton);
      shownForms = options.forms();
      options.Check5->click();
      options.optCollectInList->setChecked(true);
      options.accept();
    };
    QTest::mouseClick(w.cmdOptions, Qt::LeftButton);
    EXPECT_EQ(shownForms, QStringList({"harbour", "ferry", "zzzz"}));
    EXPECT_EQ(w.inputForms.size(), 3);
    EXPECT_EQ(w.LocString->text(), QStringLiteral("(word list)"));
    w.optRange[2]->setChecked(true);
    w.Check3->setChecked(false);  // "*ing" made the search whole-word
    QTest::mouseClick(w.cmdLocate, Qt::LeftButton);
    EXPECT_EQ(w.rows().size(), occurrencesInTexts(QStringLiteral("harbour"), false) + occurrencesInTexts(QStringLiteral("ferry"), false));
    EXPECT_TRUE(w.lastOutcome().formsFound.contains(QStringLiteral("\"harbour\" [")));
    EXPECT_TRUE(w.searchReport.contains(QStringLiteral("Strings found during search: ")));
    window->settings.set(quick_line::QuickUseWordList, 0);
  });
}

TEST_F(QuickSearchWindowTest, ClickShowsTheFindInThePaneAlsoWithMarkupRemovedAndLinesJoined) {
  selectNodeInViews(*window, 13);  // the recipe card
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    window->settings.set(quick_line::FindsAcrossLineBreaks, 1);
    SearchState *state = searchState(*window);
    state->comments.checkCommentCodes = true;
    state->comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
    // Only the text with the codes: a text without them turns the option off.
    search(w, QStringLiteral("quern stone"), 0);
    ASSERT_EQ(w.rows().size(), 1);
    const QuickReturn row = w.rows()[0];
    Q_EMIT w.ListView1->clicked(w.ListView1->indexOfRow(0));
    EXPECT_EQ(w.tmpRTFbox->text().mid(int(row.position), 11), QStringLiteral("quern stone"));
    EXPECT_FALSE(w.tmpRTFbox->text().contains(QStringLiteral("secret"))) << w.tmpRTFbox->text().right(80).toStdString()
                                                                         << " title " << w.windowTitle().toStdString();
    // "quern" in the commented passage is not found; the one after it is.
    search(w, QStringLiteral("quern end"), 0);
    ASSERT_EQ(w.rows().size(), 1);
    w.ListView1->setCurrentRow(0);
    w.showFindInText(0);
    EXPECT_EQ(w.tmpRTFbox->text().mid(int(w.rows()[0].position), 9), QStringLiteral("quern end"));
    state->comments.checkCommentCodes = false;
    window->settings.set(quick_line::FindsAcrossLineBreaks, 0);
  });
}

// A find searched with the commented passages removed, shown with them
// ("Show markup"), is looked up by its number as the run counted: a search
// that ignored case finds "end" for "END".
TEST_F(QuickSearchWindowTest, AFindShownWithTheOtherMarkupChoiceIsCountedAsTheRunCompared) {
  selectNodeInViews(*window, 13);  // the recipe card
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    SearchState *state = searchState(*window);
    state->comments.checkCommentCodes = true;
    state->comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
    w.Check1->setChecked(false);
    search(w, QStringLiteral("END"), 0);
    ASSERT_EQ(w.rows().size(), 1);
    w.ListView1->setCurrentRow(0);
    Q_EMIT w.ListView1->clicked(w.ListView1->indexOfRow(0));
    EXPECT_FALSE(w.tmpRTFbox->text().contains(QStringLiteral("secret")));
    w.findChild<QAction *>(QStringLiteral("mnuShowMarkup"))->trigger();
    const QString text = w.tmpRTFbox->text();
    ASSERT_TRUE(text.contains(QStringLiteral("secret")));
    EXPECT_EQ(w.tmpRTFbox->selStart(), text.indexOf(QStringLiteral("quern end")) + 6);
    state->comments.checkCommentCodes = false;
  });
}

TEST_F(QuickSearchWindowTest, SaveAndLoadWithReportThenTablesReadBack) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    w.Check2->setChecked(true);
    search(w, QStringLiteral("the"));
    const int rows = w.ListView1->count();
    ASSERT_GT(rows, 0);
    const QString report = w.searchReport;
    // Save with the report file.
    confirmSaveAll();
    fileAnswer = {path("Results.lst")};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(path("Results.lst")));
    ASSERT_TRUE(QFile::exists(path("Results_(stats).lst")));
    // A failed load keeps the returns.
    prompts().queueAnswer(mb::Yes);
    fileAnswer = {path("missing.lst")};
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    EXPECT_EQ(w.ListView1->count(), rows);
    // Clear, then load them back.
    prompts().queueAnswer(mb::Yes);
    w.clearReturns();
    EXPECT_EQ(w.ListView1->count(), 0);
    w.searchReport.clear();
    fileAnswer = {path("Results.lst")};
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    ASSERT_EQ(w.ListView1->count(), rows);
    EXPECT_EQ(w.searchReport, report + QStringLiteral("\r\n"));
    EXPECT_GT(w.rows()[0].node, 0);
    w.showFindInText(0);
    EXPECT_EQ(w.tmpRTFbox->text().mid(int(w.rows()[0].position), 3).toLower(), QStringLiteral("the"));

    // HTML, all rows.
    window->settings.set(quick_line::HtmlAllRows, 1);
    fileAnswer = {path("Quick_Search_Returns.htm")};
    QStringList pages;
    const PageShower before = pageShower();
    pageShower() = [&pages](const QString &page, int) { pages << page; };
    w.exportHtml();
    pageShower() = before;
    QFile html(path("Quick_Search_Returns.htm"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromLatin1(html.readAll());
    EXPECT_EQ(page.count(QStringLiteral("<TR>\r\n<TD><div align=Right>")), rows);
    EXPECT_EQ(pages, QStringList({path("Quick_Search_Returns.htm")}));

    // Spreadsheet: every column, the .xls name made .xlsx.
    frmAskExcel::setRunner([this](frmAskExcel &a) {
      a.txtFileName->setText(QStringLiteral("Search_Results.xls"));
      a.lblFolder->setText(path(""));
      a.cmdProceed->click();
    });
    prompts().messages.clear();
    QTest::mouseClick(w.btnSaveToExcel, Qt::LeftButton);
    const vh::test::XlsxSheet sheet = vh::test::readXlsx(path("Search_Results.xlsx"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells["B1"].text, QStringLiteral("Find"));
    EXPECT_EQ(sheet.lastRow, rows + 1);
    EXPECT_EQ(sheet.cells["B2"].text.toLower(), QStringLiteral("[the]"));
  });
}

TEST_F(QuickSearchWindowTest, ClosingKeepsFewReturnsForTheNextOpening) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("ferry"));
  });
  int kept = 0;
  withQuickSearch([&](frmQuickFind &w) { kept = w.ListView1->count(); });
  EXPECT_GT(kept, 0);
  // 500 rows or more: nothing new is kept; an earlier closing's rows stay.
  withQuickSearch([&](frmQuickFind &w) {
    QList<QuickReturn> many(500, w.rows().value(0));
    w.setRows(many);
  });
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_EQ(w.ListView1->count(), kept);
    w.setRows(QuickReturns());
  });
  // With none kept before, the list is empty at the next opening.
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_EQ(w.ListView1->count(), 0);
    QuickReturn row;
    row.text = QStringLiteral("a row");
    w.setRows(QList<QuickReturn>(500, row));
  });
  withQuickSearch([&](frmQuickFind &w) { EXPECT_EQ(w.ListView1->count(), 0); });
}

// Kept returns name their texts by the nodes of the dataset they were made
// in: with another dataset open they do not come back, where a click would
// show that dataset's node of the same number.
TEST_F(QuickSearchWindowTest, KeptReturnsComeBackOnlyWithTheDatasetTheyWereMadeIn) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
  });
  writeFile(QStringLiteral("Sample/Other.VHX"),
            ";\r\n$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nTimes New Roman\r\n11\r\n100\r\n***\r\n3\r\n1\r\n"
            "Clocks only\r\nessays\\clocks.txt\r\n***\r\n    Again clocks\r\nessays\\clocks.txt\r\n***\r\n");
  window->settings.set(line::CurrentCorpus, path("Sample/Other.VHX"));
  ASSERT_TRUE(window->loadDataset(false, true));
  ASSERT_TRUE(window->DatasetPath.endsWith(QStringLiteral("Other.VHX"))) << window->DatasetPath.toStdString();
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_EQ(w.ListView1->count(), 0);
    EXPECT_FALSE(w.cmdTransfer->isEnabled());
  });
}

// "View file in text window" goes back to the find itself: a search that
// ignored case found "The" for "the", and the viewer's original position is
// that word, not the same-numbered "the" spelled as searched; also when the
// returns were kept for a next opening.
TEST_F(QuickSearchWindowTest, TheTextWindowReturnsToTheFindOfASearchThatIgnoredCase) {
  QList<qint64> shownAt;
  QStringList shownText;
  frmShowText::setRunner([&](frmShowText &v) {
    v.originalPosition();
    shownAt << v.TermDocument->selStart();
    shownText << v.TermDocument->selText();
  });
  QuickReturn capital;
  int capitalRow = -1;
  for (const bool reopen : {false, true}) {
    SCOPED_TRACE(reopen ? "kept" : "run");
    withQuickSearch([&](frmQuickFind &w) {
      if (!reopen) {
        window->settings.set(quick_line::QuickFindMode, 2);
        w.Check1->setChecked(false);
        search(w, QStringLiteral("the"));
        // A find spelled "The" in a plain text, not the text's first "the".
        for (int i = 0; i < w.ListView1->count() && capitalRow < 0; ++i) {
          const QuickReturn r = w.rows()[i];
          if (r.findInText < 2 || !r.fileName.endsWith(QStringLiteral(".txt"))) continue;
          QFile text(path(QStringLiteral("Sample/") + QString(r.fileName).replace(u'\\', u'/')));
          if (text.open(QIODevice::ReadOnly) && text.readAll().mid(r.position, 3) == "The") capitalRow = i;
        }
      }
      ASSERT_GE(capitalRow, 0);
      capital = w.rows()[capitalRow];
      w.ListView1->setCurrentRow(capitalRow);
      w.findChild<QAction *>(QStringLiteral("mnuShowText"))->trigger();
    });
    ASSERT_EQ(shownAt.size(), reopen ? 2 : 1);
    EXPECT_EQ(shownAt.last(), capital.position);
    EXPECT_EQ(shownText.last(), QStringLiteral("The"));
  }
}

TEST_F(QuickSearchWindowTest, TheReportOfARunOutlivesTheWindowAndStatisticsShowItAtTheNextOpening) {
  QString report;
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    report = w.searchReport;
  });
  ASSERT_FALSE(report.contains(QStringLiteral("Texts searched:  0\r\n")));
  QString shown;
  frmShowStats::setRunner([&](frmShowStats &) { shown = Host::current().value(QStringLiteral("SearchReport")).toString(); });
  QString pageFinds;
  withQuickSearch([&](frmQuickFind &w) {
    w.action(QStringLiteral("mnuStatistics"))->trigger();
    // The page quotes the run's total too.
    fileAnswer = {path("kept.htm")};
    w.action(QStringLiteral("mnuExportHtml"))->trigger();
  });
  EXPECT_EQ(shown, report);
  QFile page(path("kept.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromLatin1(page.readAll());
  const qsizetype at = report.indexOf(QStringLiteral(" finds for string(s)"));
  const qsizetype line = report.lastIndexOf(QStringLiteral("\r\n"), at) + 2;
  const QString finds = report.mid(line, at - line);
  ASSERT_GT(finds.toInt(), 0);
  EXPECT_TRUE(html.contains(QStringLiteral(" finds in this table from a total of ") + finds + QStringLiteral(" finds<P>")))
      << html.toStdString();
}

TEST_F(QuickSearchWindowTest, BlitzSearchOneTextAndThroughTexts) {
  // Through texts, from the first node.
  window->settings.set(blitz_line::AllTexts, 1);
  window->settings.set(blitz_line::AutoContinue, 1);
  int opened = 0;
  frmFindString::setRunner([&](frmFindString &f) {
    ++opened;
    f.show();
    EXPECT_FALSE(f.cmdTop->isEnabled());
    f.cboFindString->setEditText(QStringLiteral("ferry"));
    prompts().queueAnswer(mb::No);
    f.cmdFind->click();
    f.close();
  });
  selectNodeInViews(*window, 1);
  CorpusCommands::shared().run(QStringLiteral("BlitzSearch"));
  EXPECT_EQ(opened, 1);
  const QString report = QApplication::clipboard()->text();
  EXPECT_TRUE(report.startsWith(QStringLiteral("\r\nResults of search for \"ferry\"\r\n\r\n"))) << report.toStdString();
  const int expected = occurrencesInTexts(QStringLiteral("ferry"), false);
  EXPECT_TRUE(report.contains(QStringLiteral("[ Total of ") + QString::number(expected) + QStringLiteral(" finds in ")))
      << report.toStdString();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("[ ") + QString::number(expected) +
                                                        QStringLiteral(" ] finds made during this search.")));

  // One text: the next occurrence in the shown text is selected.
  window->settings.set(blitz_line::AllTexts, 0);
  window->textPane()->setText(QStringLiteral("a cat and a Cat"));
  blitzState().BlitzSearchPosition = 1;
  frmFindString::setRunner([&](frmFindString &f) {
    f.chkCase->setChecked(false);
    f.cboFindString->setEditText(QStringLiteral("cat"));
    f.cmdFind->click();
    EXPECT_EQ(window->textPane()->selStart(), 2);
    f.cmdFind->click();
    EXPECT_EQ(window->textPane()->selStart(), 12);
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::Yes);
    f.cmdFind->click();  // none further: offered to start from the top
    EXPECT_EQ(blitzState().BlitzSearchPosition, 0);
    f.close();
  });
  CorpusCommands::shared().run(QStringLiteral("BlitzSearch"));
}

// Ctrl+Q of the main window opens the window; the keys of its menus reach
// the returns commands that have no button.
TEST_F(QuickSearchWindowTest, CtrlQOpensTheWindowWhoseMenuKeysWorkOnTheReturns) {
  window->show();
  QApplication::setActiveWindow(window.get());
  int opened = 0;
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    ++opened;
    w.show();
    QApplication::setActiveWindow(&w);
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("rain"));
    const int n = w.ListView1->count();
    ASSERT_GT(n, 2);
    // The rows in runs of one text for the statistics.
    int inSeries = 0;
    for (const QString &c : w.findSeries.counts) inSeries += c.toInt();
    EXPECT_EQ(inSeries, n);
    EXPECT_EQ(w.findSeries.labels.first(), window->NodeTable_.at(w.rows().first().node).Label);
    EXPECT_TRUE(w.lblNumberOfFile->text().endsWith(QStringLiteral(" of ") + QString::number(w.lastOutcome().textsInRange) +
                                                   QStringLiteral("   (from first file)")))
        << w.lblNumberOfFile->text().toStdString();
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.tickedRows().size(), n);
    prompts().messages.clear();
    QTest::keyClick(w.ListView1, Qt::Key_B, Qt::ControlModifier);
    const QString clip = QApplication::clipboard()->text();
    EXPECT_TRUE(clip.startsWith(w.rows().first().text + QStringLiteral("\r\n")));
    EXPECT_TRUE(clip.endsWith(QStringLiteral("\r\nNo. of items: ") + QString::number(n) + QStringLiteral("\r\n")));
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("To retrieve contents, press Ctrl-V")));
    // Shift+F9 shows the file-information window on the current return's text.
    installFileInfoWiring(*window);
    QString infoPath;
    frmFileInfo::setRunner([&infoPath](frmFileInfo &info) { infoPath = info.Text1->text(); });
    const int messagesBefore = prompts().messages.size();
    QTest::keyClick(w.ListView1, Qt::Key_F9, Qt::ShiftModifier);
    frmFileInfo::setRunner({});
    EXPECT_EQ(prompts().messages.size(), messagesBefore);
    EXPECT_FALSE(infoPath.isEmpty());
    EXPECT_TRUE(infoPath.endsWith(QStringLiteral(".txt"))) << infoPath.toStdString();
    // "Select files with finds" needs the file list on show.
    prompts().messages.clear();
    QTest::keyClick(w.ListView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(prompts().messages.isEmpty());
    // "Clear returns grid" asks first.
    prompts().queueAnswer(mb::No);
    w.action(QStringLiteral("mnuClearGrid"))->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Clear grid of ") + QString::number(n) + QStringLiteral(" items ?"));
    EXPECT_EQ(w.ListView1->count(), n);
    prompts().queueAnswer(mb::Yes);
    w.action(QStringLiteral("mnuClearGrid"))->trigger();
    EXPECT_EQ(w.ListView1->count(), 0);
    EXPECT_TRUE(w.rows().isEmpty());
    EXPECT_TRUE(w.lblFinds->text().isEmpty());
    w.action(QStringLiteral("mnuClearGrid"))->trigger();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Grid does not contain any items."));
  });
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
}

// F1 in the list and the pane lists the commands; the chosen one runs, and
// is offered first the next time.
TEST_F(QuickSearchWindowTest, F1ListsTheCommandsAndRunsTheChosenOne) {
  QStringList viewed;
  frmShowText::setRunner([&](frmShowText &v) { viewed << v.file(); });
  QList<int> preselected;
  int answer = 4;  // "  Show text         Ctrl-F5"
  frmQuickFind_Help::setRunner([&](frmQuickFind_Help &h) {
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Commands"));
    EXPECT_EQ(h.lstCommands->count(), 9);
    preselected << h.lstCommands->currentRow() + 1;
    if (answer == 0) {
      h.cmdCancel->click();
      return;
    }
    h.lstCommands->setCurrentRow(answer - 1);
    QTest::keyClick(h.lstCommands, Qt::Key_Return);
  });
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    w.ListView1->setCurrentRow(0);
    QTest::keyClick(w.ListView1, Qt::Key_F1);
    ASSERT_EQ(viewed.size(), 1);
    // The text window gets the row's file, not the pane.
    EXPECT_TRUE(viewed[0].endsWith(w.rows().first().fileName.section(u'\\', -1))) << viewed[0].toStdString();
    answer = 0;
    QTest::keyClick(w.tmpRTFbox->editor(), Qt::Key_F1);
    EXPECT_EQ(viewed.size(), 1);
  });
  frmQuickFind_Help::setRunner({});
  ASSERT_EQ(preselected.size(), 2);
  EXPECT_EQ(preselected[1], 4);
  EXPECT_EQ(frmQuickFind_Help::entries().at(3), QStringLiteral("  Show text         Ctrl-F5"));
}

// A find far down its text stands a quarter of the pane below its top;
// Alt+F3 switches the pane to page view without its margin and back.
TEST_F(QuickSearchWindowTest, TheShownFindStandsAQuarterDownAndAltF3SwitchesTheView) {
  QFile clocks(path("Sample/essays/clocks.txt"));
  ASSERT_TRUE(clocks.open(QIODevice::Append));
  for (int i = 0; i < 400; ++i) clocks.write("a filler line of the clock essay\r\n");
  clocks.write("the zebraquagga stands here\r\n");
  for (int i = 0; i < 100; ++i) clocks.write("a filler line after it\r\n");
  clocks.close();
  withQuickSearch([&](frmQuickFind &w) {
    w.resize(900, 700);
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("zebraquagga"));
    ASSERT_EQ(w.ListView1->count(), 1);
    QApplication::processEvents();
    TextControl &pane = *w.tmpRTFbox;
    ASSERT_GT(pane.viewHeight(), 0);
    EXPECT_GT(pane.scrollPosY(), 0);
    const int below = pane.linePosY(pane.selStart()) - pane.scrollPosY();
    EXPECT_NEAR(below, pane.viewHeight() / 4, pane.viewHeight() / 10);
    // The file's last line break and two more.
    const QString shown = pane.text();
    int breaks = 0;
    for (qsizetype i = shown.size() - 1; i >= 0 && (shown[i] == u'\n' || shown[i] == u'\r'); --i)
      if (shown[i] == u'\n' || i + 1 == shown.size() || shown[i + 1] != u'\n') ++breaks;
    EXPECT_EQ(breaks, 3);
    EXPECT_TRUE(w.lblLeftMargin->isVisible());
    QTest::keyClick(pane.editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(pane.viewMode(), 2);
    EXPECT_FALSE(w.lblLeftMargin->isVisible());
    QTest::keyClick(pane.editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(pane.viewMode(), 0);
    EXPECT_TRUE(w.lblLeftMargin->isVisible());
  });
}

// In list display the run ticks the texts with finds and, when asked to,
// unticks the searched texts without; a form over 64 characters is cut
// after a warning.
TEST_F(QuickSearchWindowTest, FileListTicksFollowTheFindsAndLongFormsAreCut) {
  const QString form64 = QStringLiteral("abcdefgh").repeated(8);
  QFile notes(path("Sample/notes/recipe_card.txt"));
  ASSERT_TRUE(notes.open(QIODevice::Append));
  notes.write(("\r\n" + form64 + "\r\n").toLatin1());
  notes.close();
  QFile list(path("long.lst"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write((form64 + "qrstuv\r\n").toLatin1());
  list.close();
  window->toggleTreeListDisplay();
  ASSERT_NE(window->FileDisplayMode, 0);
  QListWidget *files = window->fileList();
  for (int i = 0; i < files->count(); ++i)
    if (files->item(i)->flags() & Qt::ItemIsUserCheckable) files->item(i)->setCheckState(Qt::Checked);
  window->settings.set(line::DeselectFilesWithoutFinds, 1);
  QSet<int> withFinds;
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    prompts().queueAnswer(mb::Yes);
    w.action(QStringLiteral("mnuSelectFilesWithFinds"))->trigger();
    search(w, QStringLiteral("harbour"));
    for (const QuickReturn &r : w.rows()) withFinds << r.node;
    ASSERT_FALSE(withFinds.isEmpty());
    for (int i = 0; i < files->count(); ++i) {
      const QString name = window->NodeTable_.at(i + 1).FileName;
      if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) continue;
      EXPECT_EQ(files->item(i)->checkState() == Qt::Checked, withFinds.contains(i + 1)) << name.toStdString();
    }
    // The long form.
    fileAnswer = {path("long.lst")};
    optionsDrive = [&](frmQuickFindOptions &options) {
      QTest::mouseClick(options.cmdOpenList, Qt::LeftButton);
      options.Check5->click();
      options.accept();
    };
    QTest::mouseClick(w.cmdOptions, Qt::LeftButton);
    w.optRange[2]->setChecked(true);
    prompts().messages.clear();
    QTest::mouseClick(w.cmdLocate, Qt::LeftButton);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.first().text.startsWith(
        QStringLiteral("The search string (70 chars.) is longer than the maximum of 64 characters\r\n\r\n") + form64 +
        QStringLiteral("qrstuv\r\n\r\nIt will now be truncated to this maximum.")));
    ASSERT_EQ(w.rows().size(), 1);
    EXPECT_TRUE(w.rows().first().fileName.endsWith(QStringLiteral("recipe_card.txt")));
    window->settings.set(quick_line::QuickUseWordList, 0);
  });
  // After the first run: ticks by "harbour"; the second run ticked its own
  // text only and unticked the others.
  const NodeTable &nodes = window->NodeTable_;
  for (int i = 0; i < files->count(); ++i) {
    const QString name = nodes.at(i + 1).FileName;
    if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) continue;
    EXPECT_EQ(files->item(i)->checkState() == Qt::Checked, name.endsWith(QStringLiteral("recipe_card.txt")))
        << name.toStdString();
  }
}

// Ctrl+Shift+F5 opens the spreadsheet dialog for the returns; the dialog
// answers the program's window keys.
TEST_F(QuickSearchWindowTest, ExcelKeyOpensTheExportDialogWithTheWindowKeys) {
  int storage = 0;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&storage] { ++storage; });
  QStringList columns;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    for (int i = 0; i < a.lstColumns->count(); ++i) columns << a.lstColumns->item(i)->text();
    a.show();
    QTest::keyClick(&a, Qt::Key_G, Qt::ControlModifier);
    a.cmdCancel->click();
  });
  withQuickSearch([&](frmQuickFind &w) {
    QApplication::setActiveWindow(&w);
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  });
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), {});
  EXPECT_EQ(columns, QStringList({"Left flank", "Find", "Right flank", "Location", "File name", "Node label"}));
  EXPECT_EQ(storage, 1);
}

// An empty list exports as a workbook of the titles alone, in the
// columns chosen, through the window's button and its menu entry.
TEST_F(QuickSearchWindowTest, AnEmptyListExportsTheTitlesAlone) {
  int asked = 0;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    ++asked;
    a.txtFileName->setText(asked == 1 ? QStringLiteral("empty.xls") : QStringLiteral("empty_menu.xls"));
    a.lblFolder->setText(path(""));
    for (int i = 0; i < a.lstColumns->count(); ++i) a.lstColumns->item(i)->setSelected(i == 1 || i == 4);
    a.cmdProceed->click();
  });
  withQuickSearch([&](frmQuickFind &w) {
    ASSERT_EQ(w.ListView1->count(), 0);
    prompts().messages.clear();
    QTest::mouseClick(w.btnSaveToExcel, Qt::LeftButton);
    for (const auto &m : prompts().messages) EXPECT_NE(m.text.toStdString(), "Grid does not contain any items.");
    w.findChild<QAction *>(QStringLiteral("mnuExportExcel"))->trigger();
  });
  EXPECT_EQ(asked, 2);
  for (const char *name : {"empty.xlsx", "empty_menu.xlsx"}) {
    const vh::test::XlsxSheet sheet = vh::test::readXlsx(path(QString::fromLatin1(name)));
    ASSERT_TRUE(sheet.ok) << name;
    EXPECT_EQ(sheet.lastRow, 1) << name;
    EXPECT_EQ(sheet.cells["A1"].text, QStringLiteral("Find"));
    EXPECT_EQ(sheet.cells["C1"].text, QStringLiteral("File name"));
    EXPECT_EQ(sheet.cells.size(), 2);
  }
}

// A workbook that is there already is only written over after the
// question, which names the file written, not the name typed.
TEST_F(QuickSearchWindowTest, AnExistingWorkbookIsWrittenOverOnlyAfterTheQuestion) {
  writeFile(QStringLiteral("again.xlsx"), "the user's own workbook");
  bool stayed = false;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    a.show();
    a.txtFileName->setText(QStringLiteral("again.xls"));
    a.lblFolder->setText(path(""));
    prompts().queueAnswer(mb::No);
    a.cmdProceed->click();
    stayed = a.isVisible();
    a.cmdCancel->click();
  });
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    prompts().messages.clear();
    QTest::mouseClick(w.btnSaveToExcel, Qt::LeftButton);
  });
  EXPECT_TRUE(stayed);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + QDir::cleanPath(path("")) + "/again.xlsx");
  QFile kept(path("again.xlsx"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("the user's own workbook"));
}

// A link whose target is gone stands for a file: the workbook and a returns
// file saved through the program's own file window are written through it
// only after the question, which No answers by writing nothing.
TEST_F(QuickSearchWindowTest, ALinkWhoseTargetIsGoneIsWrittenThroughOnlyAfterTheQuestion) {
  QDir(folder()).mkpath(QStringLiteral("chosen"));
  QDir(folder()).mkpath(QStringLiteral("Sample/letters"));
  ASSERT_TRUE(QFile::link(path("Sample/letters/made_by_link.txt"), path("chosen/again.xlsx")));
  ASSERT_TRUE(QFile::link(path("Sample/letters/made_by_link.lst"), path("chosen/Ferry.lst")));
  installOwnFileInterface();
  const struct Restore {
    ~Restore() {
      setFileInterfaceDriver({});
      setOwnFileInterface({});
      frmQuickFindSave::setRunner({});
    }
  } restore;
  bool stayed = false, fileWindowStayed = false;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    a.show();
    a.txtFileName->setText(QStringLiteral("again.xls"));
    a.lblFolder->setText(path("chosen"));
    prompts().queueAnswer(mb::No);
    a.cmdProceed->click();
    stayed = a.isVisible();
    a.cmdCancel->click();
  });
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    f.goToFolder(path("chosen"));
    f.txtInputLine->setText(QStringLiteral("Ferry.lst"));
    prompts().queueAnswer(mb::No);
    f.cmdOk->click();
    fileWindowStayed = f.isVisible();
    f.cmdCancel->click();
  });
  confirmSaveAll(false);
  QStringList asked;
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    prompts().messages.clear();
    w.findChild<QAction *>(QStringLiteral("mnuExportExcel"))->trigger();
    w.findChild<QAction *>(QStringLiteral("mnuSaveReturns"))->trigger();
    for (const MessageRequest &m : prompts().messages) asked << m.text;
  });
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(fileWindowStayed);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0], QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + path("chosen") + "/again.xlsx");
  EXPECT_TRUE(asked[1].startsWith(QStringLiteral("The following file exists on disk :\r\n\r\nFerry.lst")))
      << asked[1].toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("Sample/letters/made_by_link.txt")));
  EXPECT_FALSE(QFileInfo::exists(path("Sample/letters/made_by_link.lst")));
}

// A workbook that cannot be written is told with the suite's save-failure
// box and its reason, as the returns file and the page are.
TEST_F(QuickSearchWindowTest, AWorkbookThatCannotBeWrittenTellsTheSaveFailureWithItsReason) {
  writeFile(QStringLiteral("plain"), "a file, not a folder");
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    a.txtFileName->setText(QStringLiteral("Search_Results.xls"));
    a.lblFolder->setText(path("plain"));
    a.cmdProceed->click();
  });
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    prompts().messages.clear();
    QTest::keyClick(w.ListView1, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  const MessageRequest &m = prompts().messages[0];
  EXPECT_TRUE(m.text.startsWith(QStringLiteral("Cannot save this file :\r\n\r\n") + path("plain/Search_Results.xlsx") +
                                QStringLiteral("\r\n\r\nThe error was probably triggered for the following reason : ")))
      << m.text.toStdString();
  EXPECT_EQ(m.icon, mb::Critical);
  EXPECT_FALSE(QFileInfo::exists(path("plain/Search_Results.xlsx")));
}

// A save through the program's own file window writes the returns under
// the name given there.
TEST_F(QuickSearchWindowTest, ReturnsAreSavedWhereTheOwnFileWindowSays) {
  QDir(folder()).mkpath(QStringLiteral("chosen"));
  const QString saved = QDir::cleanPath(path("chosen")) + QStringLiteral("/Ferry.lst");
  int fileWindows = 0;
  installOwnFileInterface();
  const struct Restore {
    ~Restore() {
      setFileInterfaceDriver({});
      setOwnFileInterface({});
      frmQuickFindSave::setRunner({});
    }
  } restore;
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    ++fileWindows;
    f.goToFolder(path("chosen"));
    f.txtInputLine->setText(QStringLiteral("Ferry.lst"));
    f.cmdOk->click();
  });
  frmQuickFindSave::setRunner([](frmQuickFindSave &s) {
    s.chkOnlySaveRows->setChecked(false);
    s.chkSaveSelectionInfo->setChecked(false);
    s.cmdProceed->click();
  });
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
  });
  EXPECT_EQ(fileWindows, 1);
  EXPECT_TRUE(asked.isEmpty());
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << saved.toStdString();
  EXPECT_TRUE(f.readAll().toLower().contains("ferry"));
}

// "&Specify folder" asks for a folder, through the standard dialog or the
// program's own file window, and the workbook goes there; the output
// folder of the settings stays.  Cancelled, the folder shown stays; none
// shown at all, the workbook goes to the current folder.
TEST_F(QuickSearchWindowTest, SpecifyFolderChoosesTheWorkbooksFolder) {
  QDir(folder()).mkpath(QStringLiteral("chosen"));
  const QString chosen = QDir::cleanPath(path("chosen"));
  window->settings.set(line::OutputFolder, path("Sample"));
  struct Case {
    const char *how;
    bool ownWindow;
    bool cancel;
    bool emptied;
    QString expected;
  };
  const Case cases[] = {{"standard dialog", false, false, false, chosen + "/standard.xlsx"},
                        {"own file window", true, false, false, chosen + "/own.xlsx"},
                        {"cancelled", false, true, false, path("Sample") + "/cancelled.xlsx"},
                        {"no folder", false, false, true, QStringLiteral("none.xlsx")}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.how);
    asked.clear();
    fileAnswer = c.cancel ? QStringList() : QStringList{chosen};
    int ownWindows = 0;
    if (c.ownWindow) {
      installOwnFileInterface();
      setFileInterfaceDriver([&](frmMyGetFile &f) {
        ++ownWindows;
        EXPECT_EQ(f.listedFolder(), QDir::cleanPath(path("Sample")));
        f.goToFolder(chosen);
        f.cmdOk->click();
      });
    }
    QString shownBefore, shownAfter, currentThen;
    frmAskExcel::setRunner([&](frmAskExcel &a) {
      currentThen = QDir::currentPath();
      a.lblFolder->setText(path("Sample"));
      a.txtFileName->setText(QFileInfo(c.expected).completeBaseName() + QStringLiteral(".xls"));
      shownBefore = a.lblFolder->text();
      if (c.emptied)
        a.lblFolder->clear();
      else
        a.cmdGetDir->click();
      shownAfter = a.lblFolder->text();
      a.cmdProceed->click();
    });
    withQuickSearch([&](frmQuickFind &w) {
      search(w, QStringLiteral("ferry"));
      ASSERT_GT(w.ListView1->count(), 0);
      QTest::mouseClick(w.btnSaveToExcel, Qt::LeftButton);
    });
    setFileInterfaceDriver({});
    setOwnFileInterface({});
    const QString expected = c.emptied ? currentThen + QStringLiteral("/none.xlsx") : c.expected;
    EXPECT_TRUE(QFileInfo::exists(expected)) << expected.toStdString();
    EXPECT_EQ(window->settings.text(line::OutputFolder), path("Sample"));
    if (!c.emptied) {
      EXPECT_EQ(ownWindows, c.ownWindow ? 1 : 0);
      ASSERT_EQ(asked.size(), c.ownWindow ? 0 : 1);
      if (!c.ownWindow) {
        EXPECT_TRUE(asked[0].folder);
      }
      EXPECT_EQ(QDir::cleanPath(shownAfter), c.cancel ? QDir::cleanPath(shownBefore) : chosen);
    }
  }
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The collocates of the quick search take each find as it stands between
// the find delimiters: a word delimiter inside it (the apostrophe) stays,
// while the words beside it are cleaned of theirs.
TEST_F(QuickSearchWindowTest, CollocatesKeepTheQuickSearchsFindAsItWasFound) {
  setQuickDialogRunner(proceedWithEveryRow);
  int collocates = 0;
  frmCollocates::setRunner([&](frmCollocates &c) {
    ++collocates;
    ASSERT_EQ(c.CollocatesListView->topLevelItemCount(), 1);
    EXPECT_EQ(c.CollocatesListView->headerItem()->text(3), QStringLiteral("Find"));
    EXPECT_EQ(c.CollocatesListView->topLevelItem(0)->text(3), QStringLiteral("reader's"));
    EXPECT_TRUE(c.rtfCollocates->toPlainText().contains(QStringLiteral("Find :  reader's\n")));
    for (int col : {0, 1, 2, 4, 5, 6}) EXPECT_FALSE(c.CollocatesListView->topLevelItem(0)->text(col).contains(u'\''));
  });
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("reader's"));
    ASSERT_EQ(w.ListView1->count(), 1);
    w.cmdCollocation->click();
  });
  frmCollocates::setRunner({});
  setQuickDialogRunner({});
  EXPECT_EQ(collocates, 1);
}

TEST_F(QuickSearchWindowTest, TransferHandsTheReturnsToTheAdvancedSearchAndCollocationsCountThem) {
  setQuickDialogRunner(proceedWithEveryRow);
  int collocates = 0;
  frmCollocates::setRunner([&](frmCollocates &c) {
    ++collocates;
    EXPECT_EQ(c.CollocatesListView->columnCount(), 7);  // three fields each side
    // The find of every row is the searched word, without its delimiters.
    for (int r = 0; r < c.CollocatesListView->topLevelItemCount(); ++r)
      EXPECT_EQ(c.CollocatesListView->topLevelItem(r)->text(3).toLower(), "rain") << r;
  });
  QList<QStringList> grid;
  QString string1, shownFind;
  frmRetrieve::setRunner([&](frmRetrieve &w) {
    const Grid &g = *w.returns()->ReturnsGrid;
    for (int r = 1; r <= g.RowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c <= 6; ++c) cells << g.CellText(r, c);
      grid << cells;
    }
    string1 = w.txtStr1->text();
    // A handed-over return shows its find, the quick search's string.
    w.show();
    w.returns()->ReturnsGrid->setCurRow(1);
    w.returns()->ShowFindInText();
    shownFind = w.TxtCtrlBox->selText();
    w.close();
  });
  int n = 0;
  QuickReturns rows;
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("rain"));
    n = w.ListView1->count();
    ASSERT_GT(n, 2);
    rows = w.rows();
    w.cmdCollocation->click();
    w.cmdTransfer->click();
    EXPECT_FALSE(w.isVisible());
    // The progress frame told the hand-over row by row and is gone again.
    EXPECT_EQ(w.frameProgress->title(), "Transferring returns to retrieval level");
    EXPECT_EQ(w.lblNoOfFinds->text(), QString::number(n));
    EXPECT_TRUE(w.frameProgress->isHidden());
    EXPECT_FALSE(w.lblLookingFor->isHidden());
  });
  frmRetrieve::setRunner({});
  frmCollocates::setRunner({});
  EXPECT_EQ(collocates, 1);
  ASSERT_EQ(grid.size(), n);
  EXPECT_EQ(string1, "rain");
  EXPECT_EQ(shownFind.toLower(), "rain");
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(grid[i][1].toLower(), "rain") << i;
    EXPECT_EQ(grid[i][4], rows[i].fileName) << i;
    EXPECT_EQ(grid[i][5], rows[i].nodeLabel) << i;
    EXPECT_EQ(grid[i][3], QString::number(rows[i].position)) << i;
  }
  EXPECT_FALSE(returnsHandOver().ReturnsTransferred);
}

// 8,000 returns go to the advanced search, every one of them also when
// three were ticked and all were asked for; 8,001 are refused with the
// warning and the window stays open.
TEST_F(QuickSearchWindowTest, EightThousandReturnsAreHandedOverWholeAndOneMoreIsRefused) {
  // The user's click on "Only transfer selected lines of input ?", which the
  // ticked rows switched on.
  setQuickDialogRunner([](QDialog &d) {
    auto *transfer = qobject_cast<frmTransferReturns *>(&d);
    if (!transfer) return false;
    EXPECT_TRUE(transfer->chkOnlySelected->isChecked());
    transfer->chkOnlySelected->click();
    transfer->proceed();
    return true;
  });
  int gridRows = -1;
  frmRetrieve::setRunner([&](frmRetrieve &w) { gridRows = w.returns()->ReturnsGrid->RowCount(); });
  for (const int count : {8000, 8001}) {
    SCOPED_TRACE(count);
    gridRows = -1;
    bool stayed = false;
    withQuickSearch([&](frmQuickFind &w) {
      search(w, QStringLiteral("rain"));
      const QuickReturns found = w.rows();
      ASSERT_GT(found.size(), 0);
      QuickReturns many;
      for (int i = 0; i < count; ++i) many << found[i % found.size()];
      w.setRows(many, {true, false, true, false, true});
      prompts().messages.clear();
      w.cmdTransfer->click();
      stayed = w.isVisible();
    });
    if (count == 8000) {
      EXPECT_FALSE(stayed);
      EXPECT_EQ(gridRows, 8000);
      EXPECT_EQ(returnsHandOver().TransferRowCount, 8000);
    } else {
      EXPECT_TRUE(stayed);
      EXPECT_EQ(gridRows, -1);
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Too many returns for transfer (more than 8,000 lines)."));
    }
  }
  frmRetrieve::setRunner({});
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Qt ignores a shortcut that two actions of one window share: every key
// of the search windows' menus must be there once.
QStringList duplicatedShortcuts(const QWidget &window) {
  QHash<QString, QString> seen;
  QStringList twice;
  for (const QAction *a : window.findChildren<QAction *>()) {
    if (a->shortcut().isEmpty()) continue;
    const QString key = a->shortcut().toString();
    if (seen.contains(key)) twice << key + ": " + seen[key] + ", " + a->objectName();
    seen.insert(key, a->objectName());
  }
  return twice;
}

TEST_F(QuickSearchWindowTest, EveryMenuKeyOfTheSearchWindowsIsTheirsOnce) {
  withQuickSearch([&](frmQuickFind &w) { EXPECT_EQ(duplicatedShortcuts(w), QStringList()); });
  frmRetrieve::setRunner([&](frmRetrieve &w) { EXPECT_EQ(duplicatedShortcuts(w), QStringList()); });
  CorpusCommands::shared().run(QStringLiteral("AdvancedSearch"));
  frmRetrieve::setRunner({});
  StatisticsHandOver lists;
  frmShowStats stats(window->settings, lists, QString(), QString(), true, StatsSource::AdvancedSearch);
  EXPECT_EQ(duplicatedShortcuts(stats), QStringList());
  frmCollocates collocates(window->settings, CollocateOptions{}, {});
  EXPECT_EQ(duplicatedShortcuts(collocates), QStringList());
  frmRworkspace r(window->settings, QString());
  EXPECT_EQ(duplicatedShortcuts(r), QStringList());
  r.RScriptText->setText(QString());
}

TEST_F(QuickSearchWindowTest, TheListKeepsItsOwnKeysAndTheMenuKeysReachTheirCommands) {
  int help = 0, storage = 0;
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), [&] { ++help; });
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] { ++storage; });
  int commandLists = 0;
  frmQuickFind_Help::setRunner([&](frmQuickFind_Help &) { ++commandLists; });
  int rWindows = 0;
  frmRworkspace::setRunner([&](frmRworkspace &r) {
    ++rWindows;
    r.RScriptText->setText(QString());
  });
  withQuickSearch([&](frmQuickFind &w) {
    QApplication::setActiveWindow(&w);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_F1);
    EXPECT_EQ(commandLists, 1);
    EXPECT_EQ(help, 0);
    QTest::keyClick(w.ListView1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(storage, 1);
    w.LocString->setFocus();
    QTest::keyClick(w.LocString, Qt::Key_F1);
    EXPECT_EQ(help, 1);
    QTest::keyClick(w.LocString, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(rWindows, 1);
  });
  frmQuickFind_Help::setRunner({});
  frmRworkspace::setRunner({});
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), {});
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), {});
}

// Alt+B is the "Set your browser" key of the list, the pane and the search
// box; no button's mnemonic takes it from them.
TEST_F(QuickSearchWindowTest, AltBInTheListThePaneAndTheSearchBoxOpensTheBrowserChoice) {
  int browser = 0, storage = 0;
  CorpusCommands::shared().provide(QStringLiteral("SetBrowser"), [&] { ++browser; });
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] { ++storage; });
  withQuickSearch([&](frmQuickFind &w) {
    QApplication::setActiveWindow(&w);
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    for (QWidget *target : {static_cast<QWidget *>(w.ListView1), static_cast<QWidget *>(w.tmpRTFbox->editor()),
                            static_cast<QWidget *>(w.LocString)}) {
      target->setFocus();
      const int before = browser;
      QTest::keyClick(target, Qt::Key_B, Qt::AltModifier);
      EXPECT_EQ(browser, before + 1) << target->metaObject()->className();
    }
    EXPECT_EQ(storage, 0);
  });
  CorpusCommands::shared().provide(QStringLiteral("SetBrowser"), {});
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), {});
}

// The list's and the pane's function keys are theirs without Ctrl, Shift
// or Alt only: Ctrl+Shift+F8 is no Explorer, Ctrl+F4 no copy of the find;
// Ctrl+Shift+F9 is Explorer.  A click in the empty list says it is empty.
TEST_F(QuickSearchWindowTest, TheListsFunctionKeysTakeNoOtherModifiersAndAnEmptyListSaysSo) {
  int explorer = 0, copies = 0;
  CorpusCommands::shared().provide(QStringLiteral("ExploreCurrentFolder"), [&] { ++explorer; });
  frmShowText::setRunner([&](frmShowText &) { ++copies; });
  withQuickSearch([&](frmQuickFind &w) {
    QApplication::setActiveWindow(&w);
    prompts().messages.clear();
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(prompts().messages.size(), 1);
    if (!prompts().messages.isEmpty())
      EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Grid does not contain any items."));
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(explorer, 0);
    QTest::keyClick(w.ListView1, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(copies, 0);
    QTest::keyClick(w.ListView1, Qt::Key_F4);
    EXPECT_EQ(copies, 1);
    QTest::keyClick(w.ListView1, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(explorer, 1);
  });
  frmShowText::setRunner({});
  CorpusCommands::shared().provide(QStringLiteral("ExploreCurrentFolder"), {});
}

TEST_F(QuickSearchWindowTest, PlaceSizeAndDividerComeBackAtTheNextOpening) {
  window->settings.set(quick_line::CloseDespiteTextPane, 1);
  int keptTop = 0;
  QSize minimum;
  TwipsRect place;
  withQuickSearch([&](frmQuickFind &w) {
    minimum = w.minimumSize();
    w.resize(830, 580);
    QApplication::processEvents();
    w.setDividerTop(w.dividerTop() + 60);
    keptTop = w.dividerTop();
    place = placementOf(&w);  // the whole window, its frame included
  });
  // 12360 x 8424 twips at 15 twips a pixel.
  EXPECT_EQ(minimum, QSize(824, 562));
  EXPECT_GE(place.width, 830 * 15);
  EXPECT_EQ(window->settings.number(quick_line::WindowWidth), place.width);
  EXPECT_EQ(window->settings.number(quick_line::WindowHeight), place.height);
  EXPECT_EQ(window->settings.number(quick_line::SplitterTop), keptTop);
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_EQ(w.dividerTop(), keptTop);
    // Closer than 40 pixels to the top or the bottom: the divider stays.
    w.setDividerTop(30);
    EXPECT_EQ(w.dividerTop(), keptTop);
    w.setDividerTop(w.height() - 30);
    EXPECT_EQ(w.dividerTop(), keptTop);
  });
  // A stored divider out of reach leaves the window's own division.
  window->settings.set(quick_line::SplitterTop, 5);
  withQuickSearch([&](frmQuickFind &w) { EXPECT_GT(w.dividerTop(), 40); });
}

// Drags the divider's handle with the left button to the window's height y.
static void dragDivider(frmQuickFind &w, int y) {
  QWidget *handle = w.imgSplitH->handle(1);
  const QPoint from(handle->width() / 2, handle->height() / 2);
  const QPoint to = handle->mapFrom(&w, QPoint(w.width() / 2, y)) + QPoint(0, from.y());
  const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), QPointF(handle->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(handle, &e);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  QApplication::processEvents();
}

TEST_F(QuickSearchWindowTest, OnlyADragOfTheDividerIsKeptAndTheBoxesAreStoredAtOnce) {
  window->settings.set(quick_line::CloseDespiteTextPane, 1);
  window->settings.set(quick_line::SplitterTop, 0);
  window->settings.set(quick_line::QuickSearchString, QStringLiteral("ferry"));
  window->settings.set(quick_line::QuickSearchRange, 2);
  int dragged = 0;
  withQuickSearch([&](frmQuickFind &w) {
    w.resize(830, 580);
    QApplication::processEvents();
    const int before = w.dividerTop();
    dragDivider(w, before - 30);
    dragged = w.dividerTop();
    EXPECT_NEAR(dragged, before - 30, 2);
    EXPECT_EQ(window->settings.number(quick_line::SplitterTop), dragged);
    // 30 pixels from the top or the bottom: the divider and its setting stay.
    dragDivider(w, 30);
    EXPECT_EQ(w.dividerTop(), dragged);
    dragDivider(w, w.height() - 30);
    EXPECT_EQ(w.dividerTop(), dragged);
    EXPECT_EQ(window->settings.number(quick_line::SplitterTop), dragged);
    // The reset divides the window anew but keeps the dragged place stored.
    w.action(QStringLiteral("mnuResetSplitter"))->trigger();
    EXPECT_NE(w.dividerTop(), dragged);
    EXPECT_EQ(window->settings.number(quick_line::SplitterTop), dragged);

    // The option boxes and the range are their settings at once.
    w.Check3->click();
    EXPECT_EQ(window->settings.number(quick_line::WildcardWholeWord), 1);
    EXPECT_EQ(window->settings.number(quick_line::SpacesMatchWildcards), 0);
    w.Check5->click();
    EXPECT_EQ(window->settings.number(quick_line::SpacesMatchWildcards), 1);
    EXPECT_EQ(window->settings.number(quick_line::WildcardWholeWord), 0);
    w.Check2->click();
    EXPECT_EQ(window->settings.number(quick_line::MarkFindsWithDelimiters), w.Check2->isChecked() ? 1 : 0);
    w.Check4->click();
    EXPECT_EQ(window->settings.number(quick_line::NumberFinds), w.Check4->isChecked() ? 1 : 0);
    w.optRange[4]->click();
    EXPECT_EQ(window->settings.number(quick_line::QuickSearchRange), 4);
    // A string typed but never searched for is not the kept search string.
    EXPECT_EQ(w.LocString->text(), QStringLiteral("ferry"));
    w.LocString->setText(QStringLiteral("typed only"));
  });
  EXPECT_EQ(window->settings.number(quick_line::SplitterTop), dragged);
  EXPECT_EQ(window->settings.text(quick_line::QuickSearchString), QStringLiteral("ferry"));
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_EQ(w.dividerTop(), dragged);
    EXPECT_TRUE(w.optRange[4]->isChecked());
    EXPECT_TRUE(w.Check5->isChecked());
    EXPECT_FALSE(w.Check3->isChecked());
  });
}

TEST_F(QuickSearchWindowTest, FirstCloseFoldsTheTextPaneUnlessTheSettingsSayClose) {
  window->settings.set(quick_line::CloseDespiteTextPane, 0);
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    w.show();
    search(w, QStringLiteral("ferry"));
    ASSERT_TRUE(w.frameCurrentText->isVisible());
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.frameCurrentText->isVisible());
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  CorpusCommands::shared().run(QStringLiteral("QuickSearch"));
  // The returns were kept as on every closing.
  EXPECT_FALSE(keptQuickReturns().rows.isEmpty());

  window->settings.set(quick_line::CloseDespiteTextPane, 1);
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    w.show();
    ASSERT_TRUE(w.frameCurrentText->isVisible());
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  CorpusCommands::shared().run(QStringLiteral("QuickSearch"));
}

TEST_F(QuickSearchWindowTest, EscapeFoldsTheTextPaneFirstAndClosesTheWindowAtTheSecondPress) {
  window->settings.set(quick_line::CloseDespiteTextPane, 0);
  int opened = 0;
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    ++opened;
    w.show();
    QApplication::setActiveWindow(&w);
    search(w, QStringLiteral("ferry"));
    ASSERT_TRUE(w.frameCurrentText->isVisible());
    for (QWidget *focus : {static_cast<QWidget *>(w.ListView1), static_cast<QWidget *>(w.LocString),
                           static_cast<QWidget *>(w.tmpRTFbox->editor())}) {
      w.frameCurrentText->show();
      focus->setFocus();
      QTest::keyClick(focus, Qt::Key_Escape);
      EXPECT_TRUE(w.isVisible()) << focus->objectName().toStdString();
      EXPECT_FALSE(w.frameCurrentText->isVisible());
    }
    QTest::keyClick(w.LocString, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  CorpusCommands::shared().run(QStringLiteral("QuickSearch"));
  EXPECT_EQ(opened, 1);
}

TEST_F(QuickSearchWindowTest, EscapeDuringARunStopsItWithoutTheWarningOnClosing) {
  window->settings.set(quick_line::QuickFindMode, 2);
  bool stopped = false, openAfter = false;
  withQuickSearch([&](frmQuickFind &w) {
    QApplication::setActiveWindow(&w);
    bool pressed = false;
    QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&] {
      if (pressed || !w.operationRunning()) return;
      pressed = true;
      w.LocString->setFocus();
      QTest::keyClick(w.LocString, Qt::Key_Escape);
    });
    search(w, QStringLiteral("the"));
    ASSERT_TRUE(pressed);
    stopped = w.lastOutcome().stopped;
    openAfter = w.isVisible();
  });
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(openAfter);
  for (const auto &m : prompts().messages)
    EXPECT_FALSE(m.text.startsWith(QStringLiteral("Search is still in progress."))) << m.text.toStdString();
}

TEST_F(QuickSearchWindowTest, StatisticsOrALoadAskedForDuringARunLeaveTheRunItsOwnReportAndRows) {
  window->settings.set(quick_line::QuickFindMode, 2);
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("rain"));
    ASSERT_TRUE(w.cmdShowStats->isEnabled());
    // A returns file with its report, as the save leaves it.
    confirmSaveAll();
    fileAnswer = {path("Rain.lst")};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(path("Rain_(stats).lst")));
    bool asked = false;
    QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&] {
      if (asked || !w.operationRunning()) return;
      asked = true;
      QTest::mouseClick(w.cmdShowStats, Qt::LeftButton);
      QTest::mouseClick(w.cmdRecalcStats, Qt::LeftButton);
      fileAnswer = {path("Rain.lst")};
      QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    });
    search(w, QStringLiteral("ferry"));
    ASSERT_TRUE(asked);
    ASSERT_GT(w.ListView1->count(), 0);
    for (const QuickReturn &row : w.rows()) EXPECT_TRUE(row.find.compare(QStringLiteral("ferry"), Qt::CaseInsensitive) == 0);
    expectReportFor(w, QStringLiteral("ferry"), QStringLiteral("\r\n") + QString::number(w.ListView1->count()));
  });
}

TEST_F(QuickSearchWindowTest, RecalcAfterALoadKeepsTheFiguresOfTheRunWhoseReportStands) {
  window->settings.set(quick_line::QuickFindMode, 2);
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    const StatisticsHandOver run = statisticsHandOver();
    ASSERT_FALSE(run.wordTotals.isEmpty());
    const QString report = w.searchReport;
    // Saved without a report file: the load leaves the report as it stands.
    confirmSaveAll(false);
    fileAnswer = {path("Ferry.lst")};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    prompts().queueAnswer(mb::Yes);
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    ASSERT_EQ(w.searchReport, report);
    StatisticsHandOver shown;
    frmShowStats::setRunner([&](frmShowStats &) { shown = statisticsHandOver(); });
    QTest::mouseClick(w.cmdRecalcStats, Qt::LeftButton);
    EXPECT_EQ(shown.nodeLabels, run.nodeLabels);
    EXPECT_EQ(shown.series, run.series);
    EXPECT_EQ(shown.wordTotals, run.wordTotals);
  });
}

TEST_F(QuickSearchWindowTest, TheHtmlPageOfLoadedReturnsKeepsTheSummaryOfTheRunPerText) {
  window->settings.set(quick_line::QuickFindMode, 2);
  window->settings.set(quick_line::HtmlAllRows, 1);
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    const QString summary = w.lastOutcome().wordsSentences;
    ASSERT_TRUE(summary.contains(u'\t'));
    const QString firstText = summary.left(summary.indexOf(u'\t'));
    confirmSaveAll(false);
    fileAnswer = {path("Ferry.lst")};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    prompts().queueAnswer(mb::Yes);
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    ASSERT_GT(w.ListView1->count(), 0);
    fileAnswer = {path("Ferry.htm")};
    w.action(QStringLiteral("mnuExportHtml"))->trigger();
    QFile page(path("Ferry.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(page.readAll()).contains(firstText + QStringLiteral("</TD>\r\n<TD><DIV ALIGN=Left>")));
  });
}

TEST_F(QuickSearchWindowTest, LoadedReturnsGoToTheAdvancedSearchWithTheirOwnFindAsString1) {
  window->settings.set(quick_line::QuickFindMode, 2);
  setQuickDialogRunner(proceedWithEveryRow);
  QString string1;
  frmRetrieve::setRunner([&](frmRetrieve &w) { string1 = w.txtStr1->text(); });
  withQuickSearch([&](frmQuickFind &w) {
    w.Check2->setChecked(true);
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    confirmSaveAll(false);
    fileAnswer = {path("Ferry.lst")};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    search(w, QStringLiteral("rain"));
    prompts().queueAnswer(mb::Yes);
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    ASSERT_GT(w.ListView1->count(), 0);
    w.action(QStringLiteral("mnuTransfer"))->trigger();
  });
  frmRetrieve::setRunner({});
  EXPECT_EQ(string1.toLower(), QStringLiteral("ferry"));
}

TEST_F(QuickSearchWindowTest, AReportBuiltAfterALoadNamesTheStringOfTheLoadedReturns) {
  window->settings.set(quick_line::QuickFindMode, 2);
  withQuickSearch([&](frmQuickFind &w) {
    w.Check2->setChecked(true);
    search(w, QStringLiteral("ferry"));
    confirmSaveAll(false);
    fileAnswer = {path("Ferry.lst")};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    // Nothing found: no report stands when the returns come in.
    prompts().queueAnswer(mb::No);
    search(w, QStringLiteral("qqzzxq"));
    ASSERT_TRUE(w.searchReport.isEmpty());
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    ASSERT_GT(w.ListView1->count(), 0);
    w.action(QStringLiteral("mnuStatistics"))->trigger();
    expectReportFor(w, QStringLiteral("ferry"));
  });
}

TEST_F(QuickSearchWindowTest, AFoldedTextPaneComesBackWithTheNextFindShownOrTheResetDivision) {
  window->settings.set(quick_line::CloseDespiteTextPane, 0);
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    w.close();
    ASSERT_TRUE(w.isVisible());
    ASSERT_FALSE(w.frameCurrentText->isVisible());
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, {}, w.ListView1->visualRect(w.ListView1->indexOfRow(0)).center());
    EXPECT_TRUE(w.frameCurrentText->isVisible());
    EXPECT_TRUE(w.tmpRTFbox->text().contains(QStringLiteral("ferry"), Qt::CaseInsensitive));
    w.close();
    ASSERT_FALSE(w.frameCurrentText->isVisible());
    w.action(QStringLiteral("mnuResetSplitter"))->trigger();
    EXPECT_TRUE(w.frameCurrentText->isVisible());
  });
}

TEST_F(QuickSearchWindowTest, ClosingDuringARunWarnsAndTheRunGoesOn) {
  window->settings.set(quick_line::CloseDespiteTextPane, 1);
  window->settings.set(quick_line::QuickFindMode, 2);
  const int expected = occurrencesInTexts(QStringLiteral("the"), false);
  bool openDuringRun = false, progressShown = false;
  QString lookingFor;
  withQuickSearch([&](frmQuickFind &w) {
    // The first progress of the run asks to close.
    bool asked = false;
    QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&] {
      if (asked || !w.operationRunning()) return;
      asked = true;
      progressShown = w.frameProgress->isVisible();
      lookingFor = w.lblLookingFor->text();
      w.close();
      openDuringRun = w.isVisible();
    });
    search(w, QStringLiteral("the"));
    EXPECT_GT(w.ListView1->count(), expected);  // not cut short
  });
  EXPECT_TRUE(openDuringRun);
  EXPECT_TRUE(progressShown);
  EXPECT_EQ(lookingFor, QStringLiteral("\"the\""));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.first().text,
            QStringLiteral("Search is still in progress.\r\n\r\nWait until completed or cancel.\r\n"
                           "(press Escape or click on button)\t"));
}

TEST_F(QuickSearchWindowTest, TheReturnsListTakesTheListFontOfTheSettings) {
  window->settings.set(quick_line::ListFontName, QStringLiteral("DejaVu Sans Mono"));
  window->settings.set(quick_line::ListFontSize, 13);
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_EQ(w.ListView1->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(w.ListView1->font().pointSize(), 13);
  });
}

TEST_F(QuickSearchWindowTest, TheParametersWindowStoresItsNumbersWithinTheirLinesAndTheModeOnClosing) {
  window->settings.set(quick_line::CloseDespiteTextPane, 1);
  window->settings.set(quick_line::QuickFindMode, 2);
  window->settings.set(quick_line::QuickCheckSettingsAtStart, 0);
  window->settings.set(quick_line::FindsAcrossLineBreaks, 0);
  struct Typed {
    const char *text;
    int stored;
  };
  int opened = 0;
  const Typed flanks[] = {{"40", 40}, {"12.6 characters", 13}, {"99999", 32767}, {"-70000", -32768}, {"wide", 0}};
  withQuickSearch([&](frmQuickFind &w) {
    optionsDrive = [&](frmQuickFindOptions &options) {
      for (const Typed &t : flanks) {
        options.txtFlankChars->setText(QString::fromLatin1(t.text));
        EXPECT_EQ(window->settings.number(quick_line::FlankCharacters), t.stored) << t.text;
        // The settings file takes the value back when it is read.
        EXPECT_TRUE(window->settings.lines().assign(quick_line::FlankCharacters,
                                                    window->settings.text(quick_line::FlankCharacters)))
            << t.text;
        options.txtLineAdvance->setText(QString::fromLatin1(t.text));
        EXPECT_EQ(window->settings.number(quick_line::LineAdvance), t.stored) << t.text;
      }
      options.txtFlankChars->setText(QStringLiteral("32"));
      // The check boxes are their settings at once; the mode on closing.
      options.Check6->click();
      EXPECT_EQ(window->settings.number(quick_line::QuickCheckSettingsAtStart), 1);
      options.chkFindsAcrossLineBreaks->click();
      EXPECT_EQ(window->settings.number(quick_line::FindsAcrossLineBreaks), 1);
      options.optOnlyCount->setChecked(true);
      EXPECT_EQ(window->settings.number(quick_line::QuickFindMode), 2);
      options.accept();
      EXPECT_EQ(window->settings.number(quick_line::QuickFindMode), 1);
      ++opened;
    };
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.LocString->setFocus();
    QTest::keyClick(w.LocString, Qt::Key_F5);
  });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(window->settings.number(quick_line::QuickFindMode), 1);
  EXPECT_EQ(window->settings.number(quick_line::FlankCharacters), 32);
  window->settings.set(quick_line::QuickCheckSettingsAtStart, 0);
  window->settings.set(quick_line::FindsAcrossLineBreaks, 0);
}

TEST_F(QuickSearchWindowTest, FormsHandedOverShowTheWordListStateAtTheFirstActivation) {
  window->settings.set(quick_line::CloseDespiteTextPane, 1);
  window->settings.set(quick_line::QuickUseWordList, 0);
  window->settings.set(quick_line::QuickSearchString, QString());
  bool shown = false;
  frmQuickFind::setRunner([&](frmQuickFind &w) {
    w.show();
    shown = true;
    EXPECT_EQ(w.lblYesNo->text(), QStringLiteral("YES"));
    EXPECT_EQ(w.LocString->text(), QStringLiteral("(word list)"));
    EXPECT_TRUE(w.cmdLocate->isEnabled());
    w.close();
  });
  openQuickSearch(*window, {QStringLiteral("harbour"), QStringLiteral("ferry")});
  EXPECT_TRUE(shown);
  // Without forms the box shows the kept string and the state says NO.
  window->settings.set(quick_line::QuickSearchString, QStringLiteral("ferry"));
  withQuickSearch([&](frmQuickFind &w) {
    EXPECT_EQ(w.lblYesNo->text(), QStringLiteral("NO"));
    EXPECT_EQ(w.LocString->text(), QStringLiteral("ferry"));
  });
}

TEST_F(QuickSearchWindowTest, TheTextPaneTakesTheReturnsTextFontOfTheSettings) {
  window->settings.set(quick_line::CloseDespiteTextPane, 1);
  window->settings.set(quick_line::QuickFindMode, 2);
  window->settings.set(quick_line::ReturnsTextFontName, QStringLiteral("DejaVu Sans Mono"));
  window->settings.set(quick_line::ReturnsTextFontSize, 13);
  window->settings.set(quick_line::ReturnsTextFontBold, 1);
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    const QFont font = w.tmpRTFbox->editor()->document()->defaultFont();
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(font.pointSize(), 13);
    EXPECT_TRUE(font.bold());
  });
  // A size out of reach keeps the pane's own size; not bold stays plain.
  window->settings.set(quick_line::ReturnsTextFontSize, 5000);
  window->settings.set(quick_line::ReturnsTextFontBold, 0);
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    const QFont font = w.tmpRTFbox->editor()->document()->defaultFont();
    EXPECT_GT(font.pointSize(), 0);
    EXPECT_LT(font.pointSize(), 200);
    EXPECT_FALSE(font.bold());
  });
}

// The window's "&Calculation options" opens the plain calculator.
TEST_F(QuickSearchWindowTest, CalculationOptionsOpenThePlainCalculator) {
  int shown = 0;
  servePlainCalculator(*window, shown, [](frmCalcOptions &calc) {
    calc.txtOperand1->setText(QStringLiteral("1"));
    calc.txtOperand2->setText(QStringLiteral("4"));
    calc.cmdDivide->click();
    EXPECT_EQ(calc.txtResult->text(), QStringLiteral(".2500"));
    calc.cmdCancel->click();
  });
  EXPECT_EQ(withQuickSearch([&](frmQuickFind &w) {
              auto *item = w.findChild<QAction *>(QStringLiteral("mnuCalcOptions"));
              ASSERT_TRUE(item);
              EXPECT_EQ(item->text(), QStringLiteral("&Calculation options"));
              item->trigger();
            }),
            1);
  EXPECT_EQ(shown, 1);
}

// The list's rows are the search's rows: ticked by their check boxes (a
// click, the space bar), selected beside the ticks, copied in list order,
// and on "Delete" only the ticked ones go, the rest keeping their text and
// selection; the list's pop-up menu works on the same rows.
TEST_F(QuickSearchWindowTest, TickedAndSelectedRowsAreCopiedAndOnlyTickedRowsAreDeleted) {
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    window->settings.set(quick_line::AlwaysConfirmDelete, 1);
    search(w, QStringLiteral("the"));
    const int n = w.ListView1->count();
    ASSERT_GT(n, 6);
    ASSERT_EQ(w.rows().size(), n);
    QStringList texts;
    for (int i = 0; i < n; ++i) texts << w.rows()[i].text;
    for (int i = 0; i < n; ++i) ASSERT_EQ(w.ListView1->rowText(i), texts[i]) << i;
    EXPECT_TRUE(w.tickedRows().isEmpty());

    // Row 1 ticked with the space bar, row 3 by a click on its check box.
    w.ListView1->setFocus();
    w.ListView1->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(w.ListView1, Qt::Key_Space);
    EXPECT_TRUE(w.ListView1->isTicked(1));
    w.ListView1->scrollToRow(3);
    QStyleOptionViewItem option;
    option.initFrom(w.ListView1);
    option.rect = w.ListView1->visualRect(w.ListView1->indexOfRow(3));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = w.ListView1->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, w.ListView1);
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_TRUE(w.ListView1->isTicked(3));
    EXPECT_EQ(w.tickedRows(), (QList<int>{1, 3}));
    // Row 5 selected besides, with Ctrl and a click on its text.
    w.ListView1->scrollToRow(5);
    const QRect five = w.ListView1->visualRect(w.ListView1->indexOfRow(5));
    QTest::mouseClick(w.ListView1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(five.left() + five.width() / 2, five.center().y()));
    EXPECT_FALSE(w.ListView1->isTicked(5));
    EXPECT_TRUE(w.ListView1->isRowSelected(5));
    EXPECT_EQ(w.selectedRows(), (QList<int>{1, 3, 5}));

    w.copyRowsToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), texts[1] + QStringLiteral("\r\n") + texts[3] + QStringLiteral("\r\n") +
                                                     texts[5] + QStringLiteral("\r\n\r\nNo. of items: 3\r\n"));

    // Not confirmed: nothing goes.
    prompts().queueAnswer(mb::No);
    QTest::mouseClick(w.cmdDeleteItems, Qt::LeftButton);
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Remove [ 2 ] items from returns grid?"));
    EXPECT_EQ(w.ListView1->count(), n);
    prompts().queueAnswer(mb::Yes);
    QTest::mouseClick(w.cmdDeleteItems, Qt::LeftButton);
    QStringList left = texts;
    left.removeAt(3);
    left.removeAt(1);
    ASSERT_EQ(w.ListView1->count(), n - 2);
    ASSERT_EQ(w.rows().size(), n - 2);
    for (int i = 0; i < n - 2; ++i) {
      EXPECT_EQ(w.ListView1->rowText(i), left[i]) << i;
      EXPECT_EQ(w.rows()[i].text, left[i]) << i;
    }
    EXPECT_TRUE(w.tickedRows().isEmpty());
    // The row that was fifth is third now and still selected.
    EXPECT_TRUE(w.ListView1->isRowSelected(3));
    EXPECT_EQ(w.selectedRows(), (QList<int>{3}));

    // The pop-up menu of the list: "Select all" ticks every row.
    QStringList entries;
    QTimer::singleShot(0, &w, [&entries] {
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->objectName(), QStringLiteral("Popup1"));
      for (QAction *a : menu->actions())
        if (!a->isSeparator()) entries << a->text();
      for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Select all")) a->trigger();
      menu->close();
    });
    Q_EMIT w.ListView1->customContextMenuRequested(w.ListView1->visualRect(w.ListView1->indexOfRow(0)).center());
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Find in returns"), QStringLiteral("Find in text"),
                                    QStringLiteral("Select all"), QStringLiteral("Copy rows"),
                                    QStringLiteral("Export to HTML"), QStringLiteral("Export to Excel"),
                                    QStringLiteral("View file info"), QStringLiteral("Statistics"),
                                    QStringLiteral("Parameters"), QStringLiteral("Screen division")}));
    EXPECT_EQ(w.tickedRows().size(), n - 2);
    EXPECT_EQ(w.lblSelectedItems->text(), QString::number(n - 2));
  });
}

// A returns file or page that cannot be written is told with the program's
// save failure, and nothing is written or opened.
TEST_F(QuickSearchWindowTest, AFailedSaveOrPageTellsTheSaveFailureAndWritesNothing) {
  frmQuickFindSave::setRunner([](frmQuickFindSave &s) {
    s.chkOnlySaveRows->setChecked(false);
    s.chkSaveSelectionInfo->setChecked(false);
    s.cmdProceed->click();
  });
  for (const bool page : {false, true}) {
    SCOPED_TRACE(page ? "page" : "returns");
    const QString target = path(page ? "no/such/folder/R.htm" : "no/such/folder/R.lst");
    fileAnswer = {target};
    withQuickSearch([&](frmQuickFind &w) {
      window->settings.set(quick_line::QuickFindMode, 2);
      search(w, QStringLiteral("ferry"));
      ASSERT_GT(w.ListView1->count(), 0);
      prompts().messages.clear();
      opened.clear();
      if (page)
        QTest::mouseClick(w.cmdHtml, Qt::LeftButton);
      else
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
      ASSERT_EQ(prompts().messages.size(), 1);
      const MessageRequest &m = prompts().messages[0];
      EXPECT_TRUE(m.text.startsWith(QStringLiteral("Cannot save this file :\r\n\r\n") + target +
                                    QStringLiteral("\r\n\r\nThe error was probably triggered for the following reason : ")))
          << m.text.toStdString();
      EXPECT_EQ(m.icon, mb::Critical);
      EXPECT_TRUE(opened.isEmpty());
    });
    EXPECT_FALSE(QFileInfo::exists(target));
  }
}

// No output of the quick search replaces the open dataset or one of its
// texts, named as it is or through a link, even when the save question is
// answered Yes: the returns file, its report, the page and the workbook,
// reached through the buttons, the menu and the export chooser.
TEST_F(QuickSearchWindowTest, NoOutputReplacesTheOpenDatasetOrOneOfItsTexts) {
  const QStringList corpusFiles = {path("Sample/ZRN.VHX"), path("Sample/notes/recipe_card.txt"),
                                   path("Sample/essays/clocks.txt")};
  QList<QByteArray> before;
  for (const QString &f : corpusFiles) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    before << file.readAll();
  }
  ASSERT_TRUE(QFile::link(path("Sample/essays/clocks.txt"), path("clocks.lst")));
  ASSERT_TRUE(QFile::link(path("Sample/ZRN.VHX"), path("Report_(stats).lst")));
  ASSERT_TRUE(QFile::link(path("Sample/notes/recipe_card.txt"), path("book.xlsx")));
  confirmSaveAll();
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    a.show();
    a.txtFileName->setText(QStringLiteral("book.xls"));
    a.lblFolder->setText(path(""));
    prompts().queueAnswer(mb::Yes);
    a.cmdProceed->click();
  });
  // The page's options and the export chooser's first entry, "Save to text file".
  setQuickDialogRunner([](QDialog &d) {
    if (auto *html = qobject_cast<frmHTMLoutput *>(&d)) {
      html->proceed();
      return true;
    }
    if (auto *chooser = qobject_cast<frmRetrieveExport *>(&d)) {
      chooser->List1->setCurrentRow(0);
      chooser->proceed();
      return true;
    }
    return false;
  });
  const auto refused = [this](const QString &target) {
    ASSERT_FALSE(prompts().messages.isEmpty());
    const QString text = prompts().messages.last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot save this file :\r\n\r\n") + target)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("open dataset"))) << text.toStdString();
  };
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    for (const QString &target : {corpusFiles[0], corpusFiles[1], path("clocks.lst")}) {
      SCOPED_TRACE(target.toStdString());
      prompts().messages.clear();
      fileAnswer = {target};
      w.findChild<QAction *>(QStringLiteral("mnuSaveReturns"))->trigger();
      refused(target);
      prompts().messages.clear();
      opened.clear();
      QTest::mouseClick(w.cmdHtml, Qt::LeftButton);
      refused(target);
      EXPECT_TRUE(opened.isEmpty());
    }
    // The returns go where they may; their report not over the dataset.
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    fileAnswer = {path("Report.lst")};
    QTest::mouseClick(w.cmdExportResults, Qt::LeftButton);
    QFile saved(path("Report.lst"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("ferry"));
    refused(path("Report_(stats).lst"));
    prompts().messages.clear();
    QTest::mouseClick(w.btnSaveToExcel, Qt::LeftButton);
    refused(path("book.xlsx"));
  });
  for (int i = 0; i < corpusFiles.size(); ++i) {
    QFile file(corpusFiles[i]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before[i]) << corpusFiles[i].toStdString();
  }
  frmAskExcel::setRunner({});
}

// The report beside the returns has a name the user never chose: a file of
// that name, a link to the dataset or one whose target is gone, is written
// over only when the user says so, and a link back to the returns file is
// never written through.
TEST_F(QuickSearchWindowTest, TheReportFileReplacesAFileOfItsNameOnlyWhenAsked) {
  QFile dataset(path("Sample/ZRN.VHX"));
  ASSERT_TRUE(dataset.open(QIODevice::ReadOnly));
  const QByteArray datasetBytes = dataset.readAll();
  dataset.close();
  writeFile(QStringLiteral("Mine_(stats).lst"), "my own notes\r\n");
  ASSERT_TRUE(QFile::link(path("Sample/ZRN.VHX"), path("Linked_(stats).lst")));
  ASSERT_TRUE(QFile::link(path("gone/nothing.lst"), path("Dangling_(stats).lst")));
  ASSERT_TRUE(QFile::link(path("Self.lst"), path("Self_(stats).lst")));
  confirmSaveAll();
  struct Case {
    const char *returns, *report;
    int answer;          // to the question; 0: no question is asked
    bool reportWritten;
  };
  const Case cases[] = {
      {"Mine.lst", "Mine_(stats).lst", mb::No, false},
      {"Linked.lst", "Linked_(stats).lst", mb::No, false},
      {"Dangling.lst", "Dangling_(stats).lst", mb::No, false},
      {"Self.lst", "Self_(stats).lst", 0, false},
      {"Mine.lst", "Mine_(stats).lst", mb::Yes, true},
      {"New.lst", "New_(stats).lst", 0, true},
  };
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("ferry"));
    ASSERT_GT(w.ListView1->count(), 0);
    for (const Case &c : cases) {
      SCOPED_TRACE(c.returns);
      prompts().messages.clear();
      if (c.answer) prompts().queueAnswer(c.answer);
      fileAnswer = {path(c.returns)};
      w.findChild<QAction *>(QStringLiteral("mnuSaveReturns"))->trigger();
      QFile saved(path(c.returns));
      ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
      EXPECT_TRUE(saved.readAll().contains("ferry"));
      if (c.answer) {
        ASSERT_EQ(prompts().messages.size(), 1);
        EXPECT_EQ(prompts().messages[0].text,
                  QStringLiteral("This file already exists. Overwrite it?\r\n\r\n") + path(c.report));
      } else if (!c.reportWritten) {
        ASSERT_EQ(prompts().messages.size(), 1);
        EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The report file is the returns file itself")))
            << prompts().messages[0].text.toStdString();
      } else {
        EXPECT_TRUE(prompts().messages.isEmpty());
      }
      if (c.reportWritten) {
        QFile report(path(c.report));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        EXPECT_TRUE(report.readAll().startsWith("Zovuzo file: "));
      }
    }
  });
  ASSERT_TRUE(dataset.open(QIODevice::ReadOnly));
  EXPECT_EQ(dataset.readAll(), datasetBytes);
  EXPECT_FALSE(QFileInfo::exists(path("gone")));
  EXPECT_TRUE(QFileInfo(path("Dangling_(stats).lst")).isSymLink());
}

// A text whose file name and label Windows-1252 cannot hold keeps them in
// the returns file, its report and the HTML page, so that the loaded rows
// still show their text.
TEST_F(QuickSearchWindowTest, NamesBeyondWindows1252KeepTheirLettersInTheReturnsFileItsReportAndThePage) {
  const QString name = QStringLiteral("Дом_Ärger.txt"), label = QStringLiteral("Дом – Ärger");
  writeFile(QStringLiteral("Sample/") + name, "Die quernsteine am Hafen.\r\n");
  QFile dataset(path("Sample/ZRN.VHX"));
  ASSERT_TRUE(dataset.open(QIODevice::Append));
  dataset.write((QStringLiteral("    ") + label + QStringLiteral("\r\n") + name + QStringLiteral("\r\n***\r\n")).toUtf8());
  dataset.close();
  ASSERT_TRUE(window->loadDataset(false, true));
  confirmSaveAll();
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("quernsteine"));
    ASSERT_EQ(w.ListView1->count(), 1);
    ASSERT_EQ(w.rows()[0].fileName, name);
    fileAnswer = {path("Results.lst")};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    QFile saved(path("Results.lst"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains((name + QStringLiteral(" [")).toUtf8()));
    QFile report(path("Results_(stats).lst"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains(name.toUtf8()));
    const QString reportBefore = w.searchReport;

    prompts().queueAnswer(mb::Yes);  // discard the returns
    w.searchReport.clear();
    QTest::keyClick(w.ListView1, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(w.ListView1->count(), 1);
    EXPECT_EQ(w.rows()[0].fileName, name);
    EXPECT_EQ(w.rows()[0].nodeLabel, label);
    EXPECT_EQ(w.searchReport, reportBefore + QStringLiteral("\r\n"));
    w.showFindInText(0);
    EXPECT_EQ(w.tmpRTFbox->text().mid(int(w.rows()[0].position), 11), QStringLiteral("quernsteine"));

    window->settings.set(quick_line::HtmlAllRows, 1);
    window->settings.set(quick_line::HtmlTextColumn, 1);
    fileAnswer = {path("Quick_Search_Returns.htm")};
    QTest::keyClick(w.ListView1, Qt::Key_H, Qt::ControlModifier);
    QFile html(path("Quick_Search_Returns.htm"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains(name.toUtf8()));
  });
}

// A row whose context begins with the comment marker or as a mark line is
// still a row when its file is loaded again.
TEST_F(QuickSearchWindowTest, RowsBeginningAsACommentOrAMarkLineComeBackFromTheirFile) {
  writeFile(QStringLiteral("Sample/semicolon.txt"), ";quernsteine am Hafen.\r\n");
  writeFile(QStringLiteral("Sample/marks.txt"), "###:1 quernsteine am Kai.\r\n");
  QFile dataset(path("Sample/ZRN.VHX"));
  ASSERT_TRUE(dataset.open(QIODevice::Append));
  dataset.write("    Semicolon\r\nsemicolon.txt\r\n***\r\n    Marks\r\nmarks.txt\r\n***\r\n");
  dataset.close();
  ASSERT_TRUE(window->loadDataset(false, true));
  confirmSaveAll(false);
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    w.Check2->setChecked(true);
    search(w, QStringLiteral("quernsteine"));
    ASSERT_EQ(w.ListView1->count(), 2);
    ASSERT_TRUE(w.rows()[0].text.startsWith(u';')) << w.rows()[0].text.toStdString();
    ASSERT_TRUE(w.rows()[1].text.startsWith(QStringLiteral("###:1"))) << w.rows()[1].text.toStdString();
    const QuickReturn first = w.rows()[0], second = w.rows()[1];
    fileAnswer = {path("Results.lst")};
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);

    prompts().queueAnswer(mb::Yes);  // discard the returns
    QTest::keyClick(w.ListView1, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(w.ListView1->count(), 2);
    EXPECT_EQ(w.rows()[0].text.trimmed(), first.text);
    EXPECT_EQ(w.rows()[0].node, first.node);
    EXPECT_EQ(w.rows()[0].position, first.position);
    EXPECT_EQ(w.rows()[0].find, first.find);
    EXPECT_EQ(w.rows()[1].node, second.node);
    EXPECT_EQ(w.rows()[1].find, second.find);
  });
}

// Returns files as other writers leave them: lines ended by a lone CR are
// rows of their own; a file holding NUL bytes is no list of returns and
// leaves the returns as they are.
TEST_F(QuickSearchWindowTest, ALoadTakesLinesEndedByACrAloneAndRefusesAFileWithNulBytes) {
  const QByteArray row1 = "one [ferry] two   (letters\\harbour_letter.txt [3:1] :  38) - A letter";
  const QByteArray row2 = "three [ferry] four   (letters\\harbour_letter.txt [3:2] :  50) - A letter";
  writeFile(QStringLiteral("Cr.lst"), row1 + "\r" + row2 + "\r");
  writeFile(QStringLiteral("Nul.lst"), row1 + QByteArray("\r\n\0\0", 4) + row2 + "\r\n");
  withQuickSearch([&](frmQuickFind &w) {
    fileAnswer = {path("Cr.lst")};
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    ASSERT_EQ(w.ListView1->count(), 2);
    EXPECT_EQ(w.rows()[0].text, QString::fromLatin1(row1));
    EXPECT_EQ(w.rows()[1].position, 50);

    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);  // discard the returns
    fileAnswer = {path("Nul.lst")};
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("Cannot open this file :\r\n\r\n") + path("Nul.lst")))
        << prompts().messages[1].text.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.contains(QStringLiteral("NUL bytes")));
    EXPECT_EQ(w.ListView1->count(), 2);
  });
}

// "&Load returns" refuses a text chosen by mistake, a returns file cut
// short inside a row and one saved as UTF-16 cut inside a character, each
// with its reason; the list keeps the returns it showed.
TEST_F(QuickSearchWindowTest, LoadReturnsRefusesWhatIsNoReturnsFileAndKeepsTheList) {
  const QByteArray row = "one [ferry] two   (letters\\harbour_letter.txt [3:1] :  38) - A letter";
  writeFile(QStringLiteral("Good.lst"), row + "\r\n" + row + "\r\n");
  QFile::copy(path("Sample/essays/clocks.txt"), path("Text.lst"));
  writeFile(QStringLiteral("Cut.lst"), row + "\r\n" + row.left(25));
  QByteArray wide("\xff\xfe", 2);
  for (const char c : QByteArray(row + "\r\n")) wide += QByteArray(1, c) + QByteArray(1, '\0');
  wide.chop(1);  // cut inside its last character
  writeFile(QStringLiteral("Wide.lst"), wide);
  struct Case {
    const char *file, *reason;
  };
  const Case cases[] = {{"Text.lst", "No line of the file ends as a row of returns does"},
                        {"Cut.lst", "The file ends inside a row"},
                        {"Wide.lst", "The list is saved as UTF-16 or UTF-32"}};
  withQuickSearch([&](frmQuickFind &w) {
    fileAnswer = {path("Good.lst")};
    w.findChild<QAction *>(QStringLiteral("mnuLoadReturns"))->trigger();
    ASSERT_EQ(w.ListView1->count(), 2);
    for (const Case &c : cases) {
      SCOPED_TRACE(c.file);
      prompts().messages.clear();
      prompts().queueAnswer(mb::Yes);  // discard the returns
      fileAnswer = {path(c.file)};
      w.findChild<QAction *>(QStringLiteral("mnuLoadReturns"))->trigger();
      ASSERT_EQ(prompts().messages.size(), 2);
      const QString text = prompts().messages[1].text;
      EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot open this file :\r\n\r\n") + path(c.file) +
                                  QStringLiteral("\r\n\r\n") + QString::fromLatin1(c.reason)))
          << text.toStdString();
      ASSERT_EQ(w.ListView1->count(), 2);
      EXPECT_EQ(w.rows()[1].position, 38);
    }
  });
}

// A returns file on a CD-ROM drive is refused with the CD-ROM warning; the
// list keeps its returns.
TEST_F(QuickSearchWindowTest, ReturnsOnACdRomAreNotLoaded) {
  QDir(folder()).mkpath(QStringLiteral("disc"));
  QFile disc(path("disc/Other.lst"));
  ASSERT_TRUE(disc.open(QIODevice::WriteOnly));
  disc.write("a [ferry] b   (letters\\harbour_letter.txt [3:1] :  10) - A letter\r\n");
  disc.close();
  Drive cd;
  cd.letter = QLatin1Char('D');
  cd.root = path("disc");
  cd.type = DriveType::CdRom;
  withQuickSearch([&](frmQuickFind &w) {
    window->settings.set(quick_line::QuickFindMode, 2);
    search(w, QStringLiteral("the"));
    const int rows = w.ListView1->count();
    ASSERT_GT(rows, 1);
    setDriveTableOverride({cd});
    fileAnswer = {path("disc/Other.lst")};
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);  // discard the returns
    QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
    clearDriveTableOverride();
    EXPECT_EQ(w.ListView1->count(), rows);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("This file appears to be on a CD-ROM")));
  });
}

// The quick search keeps the fast-retrieval setting as the settings window
// left it, whatever an earlier search of the run set in the parameters: an
// advanced search switches the mode on, the settings window off again.
TEST_F(QuickSearchWindowTest, ClosingKeepsTheFastRetrievalSettingAsTheSettingsHaveIt) {
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  for (const int setting : {0, 1}) {
    window->settings.set(line::FastTextRetrieval, 1 - setting);
    state->parameters.takeSettingsWindowLines(window->settings);
    window->settings.set(line::FastTextRetrieval, setting);
    EXPECT_EQ(withQuickSearch([](frmQuickFind &) {}), 1);
    EXPECT_EQ(window->settings.number(line::FastTextRetrieval), setting);
  }
}

// "C&ocoa settings" of the parameters window: confirming the COCOA window
// switches the filter on, and "Use Cocoa headers" shows it.
TEST_F(QuickSearchWindowTest, TheCocoaWindowConfirmedTicksUseCocoaHeaders) {
  searchState(*window)->parameters.useCocoa = 0;
  int cocoaShown = 0;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *cocoa = qobject_cast<frmCocoa *>(&d)) {
      ++cocoaShown;
      cocoa->cmdOK->click();
    }
    return 0;
  });
  bool ticked = false;
  optionsDrive = [&](frmQuickFindOptions &options) {
    EXPECT_FALSE(options.chkCocoa->isChecked());
    options.cmdCocoa->click();
    ticked = options.chkCocoa->isChecked();
    options.accept();
  };
  withQuickSearch([&](frmQuickFind &w) { QTest::mouseClick(w.cmdOptions, Qt::LeftButton); });
  setSearchDialogRunner({});
  EXPECT_EQ(cocoaShown, 1);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(searchState(*window)->parameters.useCocoa, 1);
}

// A search without finds offers the help on unsuccessful searches, which
// opens the context help at its part for the quick search.
TEST_F(QuickSearchWindowTest, HelpOnUnsuccessfulSearchesOpensTheQuickSearchPart) {
  const PageShower before = pageShower();
  QStringList shown;
  pageShower() = [&](const QString &page, int anchor) {
    shown << QFileInfo(page).fileName() + "#P_" + QString::number(anchor);
  };
  withQuickSearch([&](frmQuickFind &w) {
    prompts().queueAnswer(mb::Yes);
    search(w, QStringLiteral("qqxqqzz"));
  });
  pageShower() = before;
  EXPECT_EQ(shown, QStringList{"ContextHelp.htm#P_6"});
  QFile page(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("id=\"P_6\"")));
}

// The forms file of the parameters window leaves out the lines that begin
// with the comment marker as written, capitals counting.
TEST_F(QuickSearchWindowTest, TheFormsFileSkipsCommentLinesWithTheMarkerAsWritten) {
  window->settings.set(line::CommentIndicator, QStringLiteral("REM"));
  QFile list(path("forms.lst"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("REM the forms\r\nremote\r\n\r\nharbour\r\n");
  list.close();
  fileAnswer = {path("forms.lst")};
  QStringList shownForms;
  optionsDrive = [&](frmQuickFindOptions &options) {
    QTest::mouseClick(options.cmdOpenList, Qt::LeftButton);
    shownForms = options.forms();
    options.accept();
  };
  withQuickSearch([&](frmQuickFind &w) { QTest::mouseClick(w.cmdOptions, Qt::LeftButton); });
  EXPECT_EQ(shownForms, (QStringList{"remote", "harbour"}));
}


// The program shows one report: after the advanced search showed its own,
// the quick search's "&Statistics" shows the quick search's report again,
// with its own series, not the advanced search's.
TEST_F(QuickSearchWindowTest, StatisticsShowTheQuickSearchsReportAfterTheAdvancedSearchShowedItsOwn) {
  QStringList reports, labels;
  frmShowStats::setRunner([&](frmShowStats &) {
    reports << Host::current().value(QStringLiteral("SearchReport")).toString();
    labels << statisticsHandOver().nodeLabels.join(u'|');
  });
  withQuickSearch([&](frmQuickFind &w) {
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.ListView1->count(), 0);
    w.action(QStringLiteral("mnuStatistics"))->trigger();
  });
  ASSERT_FALSE(reports.isEmpty());
  const QString quickReport = reports.last(), quickLabels = labels.last();
  ASSERT_FALSE(quickReport.isEmpty());
  ASSERT_FALSE(quickLabels.isEmpty());
  frmRetrieve::setRunner([&](frmRetrieve &w) {
    w.show();
    QTest::keyClicks(w.txtStr1, QStringLiteral("the"));
    w.cmdBegin->click();
    w.cmdRecalcStats->click();
    w.close();
  });
  window->menuAction(QStringLiteral("&Advanced search"))->trigger();
  frmRetrieve::setRunner({});
  ASSERT_NE(reports.last(), quickReport);
  withQuickSearch([&](frmQuickFind &w) { w.action(QStringLiteral("mnuStatistics"))->trigger(); });
  EXPECT_EQ(reports.last(), quickReport);
  EXPECT_EQ(labels.last(), quickLabels);
}

}  // namespace
}  // namespace vh::corpus
