#include "corpus/word_lists/concordance_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_calculation_options.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/context_window.h"
#include "corpus/word_lists/word_list_dialogs.h"
#include "corpus/word_lists/word_list_window.h"
#include "corpus/word_lists/word_tokens_window.h"
#include "corpus/word_lists/test_concordance_window.h"

namespace vh::corpus {
namespace {

using test::PromptRecorder;

TEST_F(ConcordanceWindowTest, TheMenuBuildsEveryWordOfTheCorpus) {
  runWindow([&](frmConcord &w) {
    build(w);
    const ConcordanceOutcome &o = w.outcome();
    ASSERT_TRUE(o.started);
    EXPECT_FALSE(o.stopped);
    EXPECT_GT(w.list().rowCount(), 100);
    EXPECT_EQ(o.lines, w.list().rowCount());
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" [ grid rows: %1 ]").arg(QLocale(QLocale::English).toString(w.list().rowCount())));
    EXPECT_TRUE(w.frameStats->isVisible());
    EXPECT_TRUE(w.txtStats->toPlainText().contains(QStringLiteral("All words (tokens)       ")));
    EXPECT_TRUE(w.txtStats->toPlainText().contains(QStringLiteral("(no list used)")));
    EXPECT_EQ(w.model->rowCount(), w.list().rowCount());
    EXPECT_EQ(w.ProgressBar1->value(), w.ProgressBar1->maximum());
    w.cmdStatsClose->click();
    EXPECT_FALSE(w.frameStats->isVisible());
  });
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ConcordanceWindowTest, AnInputListKeepsItsWordsOnly) {
  useInputList({QStringLiteral("the")});
  runWindow([&](frmConcord &w) {
    EXPECT_EQ(w.InputWordList->count(), 1);
    EXPECT_EQ(w.lblUseStopWordList->text(), QStringLiteral("NO"));
    build(w);
    const ConcordanceList &list = w.list();
    ASSERT_GT(list.rowCount(), 0);
    // Each plain text gives one line for each "the" standing alone in it.
    QMap<QString, int> perFile;
    for (int r = 0; r < list.rowCount(); ++r) ++perFile[list.cell(r, FileName)];
    int plain = 0;
    for (auto it = perFile.cbegin(); it != perFile.cend(); ++it)
      if (it.key().endsWith(QLatin1String(".txt"))) plain += it.value();
    EXPECT_EQ(plain, occurrencesInSample(QStringLiteral("the")));
    for (int r = 0; r < list.rowCount(); ++r) EXPECT_EQ(list.cell(r, Word).toLower(), QStringLiteral("the"));
    EXPECT_TRUE(w.txtStats->toPlainText().contains(QStringLiteral("Input word list: \n\nthe\n")));
  });
}

// A case-sensitive stop list, as the settings file has it from an earlier
// session, drops only the words spelt as listed.
TEST_F(ConcordanceWindowTest, ACaseSensitiveStopListDropsOnlyItsOwnSpelling) {
  QFile f(path("stop.lst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("The\r\n");
  f.close();
  window->settings.set(line::StopWordListPath, path("stop.lst"));
  window->settings.set(line::UseStopWordList, 1);
  window->settings.set(line::StopWordCaseSensitive, 1);
  window->settings.set(cc_line::UseInputList, 0);
  runWindow([&](frmConcord &w) {
    EXPECT_EQ(w.lblUseStopWordList->text(), QStringLiteral("YES"));
    build(w);
    int lower = 0, listed = 0;
    for (int r = 0; r < w.list().rowCount(); ++r) {
      if (w.list().cell(r, Word) == QStringLiteral("the")) ++lower;
      if (w.list().cell(r, Word) == QStringLiteral("The")) ++listed;
    }
    EXPECT_GT(lower, 0);
    EXPECT_EQ(listed, 0);
  });
}

TEST_F(ConcordanceWindowTest, SortFindDeleteAndClearFromTheirCommands) {
  useInputList({QStringLiteral("the"), QStringLiteral("and")});
  runWindow([&](frmConcord &w) {
    build(w);
    const ConcordanceList &list = w.list();
    ASSERT_GT(list.rowCount(), 3);
    // "Location" sorts as a number; the first click descends.
    w.ConcordListView->horizontalHeader()->sectionClicked(Location);
    for (int r = 1; r < list.rowCount(); ++r)
      EXPECT_GE(list.cell(r - 1, Location).toLongLong(), list.cell(r, Location).toLongLong());
    EXPECT_TRUE(list.checked(0));
    w.ConcordListView->horizontalHeader()->sectionClicked(Location);
    for (int r = 1; r < list.rowCount(); ++r)
      EXPECT_LE(list.cell(r - 1, Location).toLongLong(), list.cell(r, Location).toLongLong());
    // Sort by word, then find "and" twice: the second find is the next row.
    w.ConcordListView->horizontalHeader()->sectionClicked(Word);
    w.ConcordListView->horizontalHeader()->sectionClicked(Word);  // ascending: "and" first
    w.selectRow(0);
    frmFindStingInList::setRunner([](frmFindStingInList &f) {
      Host::current().setValue(QStringLiteral("ListSearchText"), QStringLiteral("AND"));
      Host::current().DialogResult = 1;
      f.accept();
    });
    w.menuAction(QStringLiteral("&Find string in Word field"))->trigger();
    EXPECT_EQ(w.selectedRow(), 1);
    w.menuAction(QStringLiteral("&Find string in Word field"))->trigger();
    EXPECT_EQ(w.selectedRow(), 2);
    // Delete the checked rows.
    const int before = list.rowCount();
    w.menuAction(QStringLiteral("&Uncheck all rows"))->trigger();
    w.menuAction(QStringLiteral("&Delete rows"))->trigger();
    EXPECT_EQ(list.rowCount(), before);  // nothing checked, nothing goes
    w.model->setData(w.model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    w.model->setData(w.model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    w.menuAction(QStringLiteral("&Delete rows"))->trigger();
    EXPECT_EQ(list.rowCount(), before - 2);
    EXPECT_EQ(w.outcome().lines, before - 2);
    EXPECT_TRUE(list.checked(0));
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" [ grid rows: %1 ]").arg(before - 2));
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("Clea&r current list"))->trigger();
    EXPECT_EQ(list.rowCount(), 0);
  });
}

// Words with umlauts sort with their letters, as in the program's other
// lists, not after "z" by their character codes.
TEST_F(ConcordanceWindowTest, TheWordColumnSortsUmlautsWithTheirLetters) {
  QFile f(path("umlauts.lst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  int location = 0;
  for (const char *word : {"zeta", "\xdc" "ber", "apfel", "\xc4" "rger", "Ufer", "beta"})
    f.write(QByteArray("left \t") + word + "\t right\t" + QByteArray::number(location++) + "\tt.txt\tnode\r\n");
  f.close();
  runWindow([&](frmConcord &w) {
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("umlauts.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), 6);
    const auto words = [&w] {
      QStringList out;
      for (int r = 0; r < w.list().rowCount(); ++r) out << w.list().cell(r, Word);
      return out;
    };
    w.ConcordListView->horizontalHeader()->sectionClicked(Word);  // the first click descends
    const QString ueber = QStringLiteral("\u00dcber"), aerger = QStringLiteral("\u00c4rger");
    EXPECT_EQ(words(), QStringList({"zeta", "Ufer", ueber, "beta", aerger, "apfel"}));
    w.ConcordListView->horizontalHeader()->sectionClicked(Word);
    EXPECT_EQ(words(), QStringList({"apfel", aerger, "beta", ueber, "Ufer", "zeta"}));
    EXPECT_TRUE(w.list().checked(0));
  });
}

TEST_F(ConcordanceWindowTest, NoCommandChangesTheListWhileTheBuildRuns) {
  // A text without comment codes while they are to be removed: the build
  // warns, and in that warning the user tries the list commands and Stop.
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->comments.checkCommentCodes = true;
  state->comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
  frmConcord *open = nullptr;
  struct Interceptor : PromptInterceptor {
    std::function<void()> onMessage;
    QStringList texts;
    int message(const MessageRequest &r) override {
      texts << r.text;
      if (onMessage) onMessage();
      return mb::Ok;
    }
    std::optional<QString> input(const InputRequest &r) override { return r.defaultText; }
  } interceptor;
  bool acted = false;
  int interrupted = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++interrupted; });
  interceptor.onMessage = [&] {
    if (acted || !open) return;
    acted = true;
    EXPECT_TRUE(open->running());
    const int rows = open->list().rowCount();
    // Esc on the Stop button (which has the focus during a build) stops.
    QApplication::setActiveWindow(open);
    open->cmdStop->setFocus();
    QTest::keyClick(open->cmdStop, Qt::Key_Escape);
    EXPECT_TRUE(open->running());  // only the build clears it
    open->menuAction(QStringLiteral("Check &all rows"))->trigger();
    open->menuAction(QStringLiteral("&Delete rows"))->trigger();
    open->menuAction(QStringLiteral("Clea&r current list"))->trigger();
    EXPECT_EQ(open->list().rowCount(), rows);
    EXPECT_EQ(open->list().checkedCount(), 0);
  };
  PromptInterceptor *previous = promptInterceptor();
  setPromptInterceptor(&interceptor);
  setSearchDialogRunner([](QDialog &) { return 0; });
  runWindow([&](frmConcord &w) {
    open = &w;
    build(w);
    EXPECT_TRUE(acted);
    EXPECT_TRUE(w.outcome().stopped);
    EXPECT_FALSE(w.running());
    EXPECT_EQ(interrupted, 1);
    EXPECT_FALSE(w.frameStats->isVisible());  // no statistics after a stop
    ASSERT_GT(w.list().rowCount(), 0);  // the first text's lines stay
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" [ grid rows: %1 ]").arg(w.list().rowCount()));
    for (const QString &t : interceptor.texts) EXPECT_FALSE(t.contains(QStringLiteral("still in progress")));
  });
  setSearchDialogRunner({});
  setPromptInterceptor(previous);
}

// During a build the close box and "E&xit" are refused with the warning
// and the build goes on to its end; Esc with the focus in the list stops it.
TEST_F(ConcordanceWindowTest, ClosingDuringABuildWarnsAndEscStops) {
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->comments.checkCommentCodes = true;
  state->comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
  frmConcord *open = nullptr;
  struct Interceptor : PromptInterceptor {
    std::function<void(const QString &)> onMessage;
    QStringList texts;
    int message(const MessageRequest &r) override {
      texts << r.text;
      if (onMessage) onMessage(r.text);
      return mb::Ok;
    }
    std::optional<QString> input(const InputRequest &r) override { return r.defaultText; }
  } interceptor;
  int interrupted = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++interrupted; });
  bool escape = false, tried = false;
  int warnings = 0;
  interceptor.onMessage = [&](const QString &text) {
    if (!open || !open->running() || text.contains(QStringLiteral("still in progress"))) return;
    if (tried && !escape) return;
    tried = true;
    QApplication::setActiveWindow(open);
    if (!escape) {
      open->cmdStop->setFocus();
      const int before = int(interceptor.texts.size());
      open->close();  // the close box
      open->concToolbar->findChild<QWidget *>(QStringLiteral("btnExit"))
          ? static_cast<void>(QTest::mouseClick(open->concToolbar->findChild<QWidget *>(QStringLiteral("btnExit")),
                                                Qt::LeftButton))
          : static_cast<void>(ADD_FAILURE());
      for (qsizetype i = before; i < interceptor.texts.size(); ++i)
        if (interceptor.texts[i].startsWith(QStringLiteral("Concordance generation is still in progress."))) ++warnings;
      EXPECT_TRUE(open->isVisible());
      return;
    }
    open->ConcordListView->setFocus();
    QTest::keyClick(open->ConcordListView, Qt::Key_Escape);
    escape = false;
  };
  PromptInterceptor *previous = promptInterceptor();
  setPromptInterceptor(&interceptor);
  setSearchDialogRunner([](QDialog &) { return 0; });
  runWindow([&](frmConcord &w) {
    open = &w;
    build(w);
    EXPECT_EQ(warnings, 2);
    EXPECT_FALSE(w.outcome().stopped);  // refused closes do not stop the build
    EXPECT_EQ(interrupted, 0);
    // Again, and Esc in the list stops it without the warning.
    interceptor.texts.clear();
    escape = true;
    w.MakeConcordance();
    w.cmdAccept->click();
    EXPECT_TRUE(w.outcome().stopped);
    EXPECT_EQ(interrupted, 1);
    for (const QString &t : interceptor.texts) EXPECT_FALSE(t.contains(QStringLiteral("still in progress")));
  });
  setSearchDialogRunner({});
  setPromptInterceptor(previous);
}

TEST_F(ConcordanceWindowTest, ALineOpensItsTextWithTheWordSelectedAlsoWithCommentsStripped) {
  // A passage between comment codes before the word shifts its position in
  // the scanned text; the context window shows the text the same way.
  QFile f(path("Sample/notes/recipe_card.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Bake <<remove this long passage please>> the zucchini loaf.\r\nServe zucchini cold.\r\n");
  f.close();
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->comments.checkCommentCodes = true;
  state->comments.pairs = {{QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("yes")}};
  setSearchDialogRunner([](QDialog &) { return 0; });
  useInputList({QStringLiteral("zucchini")});
  runWindow([&](frmConcord &w) {
    build(w);
    ASSERT_EQ(w.list().rowCount(), 2);
    int shown = 0;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      ++shown;
      c.show();
      EXPECT_EQ(c.TXTextControl1->selText(), QStringLiteral("zucchini"));
      EXPECT_FALSE(c.TXTextControl1->text().contains(QStringLiteral("remove this")));
      EXPECT_EQ(c.lblCurrentString->text(), QStringLiteral("zucchini"));
      c.cmdCopyFind->click();
      const char *expected = shown == 1 ? " ... Bake  the *zucchini* loaf." : "loaf.\nServe *zucchini* cold.";
      EXPECT_TRUE(c.txtForClip->toPlainText().contains(QString::fromLatin1(expected)))
          << c.txtForClip->toPlainText().toStdString();
    });
    w.selectRow(0);
    QTest::keyClick(w.ConcordListView, Qt::Key_Return);
    w.selectRow(1);
    w.menuAction(QStringLiteral("Show &word in text"))->trigger();
    EXPECT_EQ(shown, 2);
  });
  setSearchDialogRunner({});
}

// Every kind of text of the sample (plain and rich text): a line opened in
// its text selects its own word, at the start, the middle and the end.
TEST_F(ConcordanceWindowTest, EveryTextsLinesSelectTheirWordInTheContextWindow) {
  runWindow([&](frmConcord &w) {
    build(w);
    const ConcordanceList &list = w.list();
    QMap<QString, QList<int>> rowsOfFile;
    for (int r = 0; r < list.rowCount(); ++r) rowsOfFile[list.cell(r, FileName)] << r;
    ASSERT_GE(rowsOfFile.size(), 9);
    EXPECT_TRUE(std::any_of(rowsOfFile.keyBegin(), rowsOfFile.keyEnd(),
                            [](const QString &f) { return f.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive); }));
    QString selected;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      c.show();
      selected = c.TXTextControl1->selText();
    });
    for (auto it = rowsOfFile.cbegin(); it != rowsOfFile.cend(); ++it) {
      const QList<int> &rows = it.value();
      for (const int r : {rows.first(), rows.at(rows.size() / 2), rows.last()}) {
        selected.clear();
        w.selectRow(r);
        w.menuAction(QStringLiteral("Show &word in text"))->trigger();
        EXPECT_EQ(selected, list.cell(r, Word)) << it.key().toStdString() << " row " << r;
      }
    }
  });
}

TEST_F(ConcordanceWindowTest, SaveReloadHtmlAndSpreadsheet) {
  useInputList({QStringLiteral("the")});
  runWindow([&](frmConcord &w) {
    build(w);
    const int rows = w.list().rowCount();
    ASSERT_GT(rows, 0);
    QList<QStringList> before;
    for (int r = 0; r < rows; ++r) before << w.list().rowCells(r);
    // Text list file.
    window->settings.set(cc_line::HtmlOutput, 0);
    frmConcordSave::setRunner([](frmConcordSave &d) { d.cmdAccept->click(); });
    dialogAnswer = {path("conc.lst")};
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("&Save word list as text/HTML"))->trigger();
    ASSERT_TRUE(QFile::exists(path("conc.lst")));
    // Read back: the same cells.
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), rows);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(w.list().rowCells(r), before[r]) << r;
    // A reloaded line opens its text too.
    int shown = 0;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      ++shown;
      c.show();
      EXPECT_EQ(c.TXTextControl1->selText().toLower(), QStringLiteral("the"));
    });
    w.selectRow(0);
    w.menuAction(QStringLiteral("Show &word in text"))->trigger();
    EXPECT_EQ(shown, 1);
    // HTML.
    window->settings.set(cc_line::HtmlOutput, 1);
    dialogAnswer = {path("conc.html")};
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("&Save word list as text/HTML"))->trigger();
    QFile html(path("conc.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("<TABLE cellpadding=6 border="));
    // The spreadsheet, read back.
    frmAskExcel::setRunner([&](frmAskExcel &d) {
      d.txtFileName->setText(QStringLiteral("conc.xlsx"));
      d.lblFolder->setText(path(QString()));
      d.proceed();
    });
    w.menuAction(QStringLiteral("Export &returns to Excel"))->trigger();
    const test::XlsxSheet sheet = test::readXlsx(askExcelState().ExcelFilePath);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells.value("A1").text, QStringLiteral("Left flank"));
    EXPECT_EQ(sheet.cells.value("B1").text, QStringLiteral("Word"));
    EXPECT_EQ(sheet.lastRow, rows + 1);
    EXPECT_EQ(sheet.cells.value("B2").text, before[0][Word]);
    EXPECT_EQ(sheet.cells.value("D2").text, before[0][Location]);
    EXPECT_EQ(sheet.cells.value("E2").text, before[0][FileName]);
  });
}

// A picture or other file with zero bytes chosen for "&Open word list from
// disk" is refused before the built list is cleared; a saved list whose
// line ends an editor turned into lone CRs reads back line by line.
TEST_F(ConcordanceWindowTest, AFileOfZeroBytesLeavesTheListAndLoneCrLineEndsReadBack) {
  useInputList({QStringLiteral("the")});
  writeFile(QStringLiteral("picture.lst"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  runWindow([&](frmConcord &w) {
    build(w);
    const int rows = w.list().rowCount();
    ASSERT_GT(rows, 0);
    const QStringList first = w.list().rowCells(0);
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("picture.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    EXPECT_EQ(w.list().rowCount(), rows);
    EXPECT_EQ(w.list().rowCells(0), first);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("Can't open file : ") + path("picture.lst")));

    writeFile(QStringLiteral("cr.lst"), QByteArray("; Word,Location\r;\rdie\t7\rStra\xdf" "e\t12\r\r; Words in this list 2\r"));
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("cr.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), 2);
    EXPECT_EQ(w.list().rowCells(0)[Word], QStringLiteral("die"));
    EXPECT_EQ(w.list().rowCells(0)[Location], QStringLiteral("7"));
    EXPECT_EQ(w.list().rowCells(1)[Word], QStringLiteral("Stra\u00dfe"));
  });
}

// A list that cannot be written is told as a failed save, never as a file
// created, in the text and the HTML layout alike.
TEST_F(ConcordanceWindowTest, AListThatCannotBeWrittenIsToldAsNotSaved) {
  useInputList({QStringLiteral("the")});
  QFile blocker(path("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  runWindow([&](frmConcord &w) {
    build(w);
    ASSERT_GT(w.list().rowCount(), 0);
    frmConcordSave::setRunner([](frmConcordSave &d) { d.cmdAccept->click(); });
    for (const int html : {0, 1}) {
      window->settings.set(cc_line::HtmlOutput, html);
      const QString target = path(html ? "blocker/conc.html" : "blocker/conc.lst");
      dialogAnswer = {target};
      prompts().messages.clear();
      QTest::keyClick(w.ConcordListView, Qt::Key_S, Qt::ControlModifier);
      ASSERT_EQ(prompts().messages.size(), 1) << html;
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :\r\n\r\n") + target))
          << prompts().messages[0].text.toStdString();
      EXPECT_FALSE(QFileInfo::exists(target));
      EXPECT_FALSE(w.frameRunningCount->isVisible());
    }
  });
}

// "scarf; I told her": with two characters of context the left flank of
// "I" is "; ", so its saved line begins with the comment indicator.
TEST_F(ConcordanceWindowTest, ALineWhoseLeftFlankBeginsWithTheCommentIndicatorComesBack) {
  useInputList({QStringLiteral("I")});
  runWindow([&](frmConcord &w) {
    w.txtContextSize->setText(QStringLiteral("2"));
    build(w);
    const int rows = w.list().rowCount();
    QList<QStringList> before;
    int semicolonLines = 0;
    for (int r = 0; r < rows; ++r) {
      before << w.list().rowCells(r);
      if (before.last()[LeftFlank].startsWith(u';')) ++semicolonLines;
    }
    ASSERT_GT(semicolonLines, 0);
    window->settings.set(cc_line::HtmlOutput, 0);
    frmConcordSave::setRunner([](frmConcordSave &d) { d.cmdAccept->click(); });
    dialogAnswer = {path("semicolon.lst")};
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("&Save word list as text/HTML"))->trigger();
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("semicolon.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), rows);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(w.list().rowCells(r), before[r]) << r;
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" [ grid rows: %1 ]").arg(rows));
  });
}

// A character beyond the Basic Multilingual Plane is one position in the
// list's locations and in the text control, but two units of the text:
// "Copy c&urrent find" frames the word itself and keeps the character whole.
TEST_F(ConcordanceWindowTest, CopyCurrentFindFramesTheWordAfterACharacterBeyondTheBasicPlane) {
  QFile t(path("emoji.txt"));
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write(QStringLiteral("\U0001F600 alpha beta gamma\r\n").toUtf8());
  t.close();
  QFile f(path("emoji.lst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; Left flank,Word,Right flank,Location,File name,Node label\r\n;\r\n");
  // "? alpha beta gamma" as the build's buffer holds it: "beta" at 8.
  f.write(("? alpha \tbeta\t gamma\t8\t" + path("emoji.txt") + "\tEmoji\r\n").toUtf8());
  f.close();
  runWindow([&](frmConcord &w) {
    w.cmdCancelOp->click();
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("emoji.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), 1);
    int shown = 0;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      ++shown;
      c.show();
      EXPECT_EQ(c.TXTextControl1->selText(), QStringLiteral("beta"));
      c.cmdCopyFind->click();
      EXPECT_EQ(c.txtForClip->toPlainText(), QStringLiteral("\nText: ") + path("emoji.txt") +
                                                  QStringLiteral("\n\n ... \U0001F600 alpha *beta* gamma\n ... \n"));
    });
    w.selectRow(0);
    QApplication::setActiveWindow(&w);
    w.ConcordListView->setFocus();
    QTest::keyClick(w.ConcordListView, Qt::Key_Return);
    EXPECT_EQ(shown, 1);
  });
}

TEST_F(ConcordanceWindowTest, AReloadedLineThatNamesNoTextOrLiesPastItsEndSelectsNothing) {
  QFile f(path("bad.lst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; Left flank,Word,Right flank,Location,File name,Node label\r\n;\r\n"
          "a\tthe\tb\t99999999\tessays/clocks.txt\tx\r\n"
          "a\tthe\tb\tnot a number\tessays/clocks.txt\tx\r\n"
          "a\tthe\tb\t5\tno/such/file.txt\tx\r\n");
  f.close();
  runWindow([&](frmConcord &w) {
    w.cmdCancelOp->click();
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("bad.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), 3);
    // The note about the location that is no number.
    EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("no location that is a number")));
    int shown = 0;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      ++shown;
      c.show();
      EXPECT_TRUE(c.TXTextControl1->selText().isEmpty());
    });
    for (int r = 0; r < 3; ++r) {
      w.selectRow(r);
      w.menuAction(QStringLiteral("Show &word in text"))->trigger();
    }
    EXPECT_EQ(shown, 3);
  });
}

TEST_F(ConcordanceWindowTest, TheWordListsF4OpensTheTokensOfTheWord) {
  window->settings.set(62, 2);
  window->settings.set(158, 1);
  window->settings.set(151, 1);
  window->settings.set(161, 1);  // locations
  int shown = 0;
  frmWordTokens::setRunner([&](frmWordTokens &t) {
    ++shown;
    t.show();
    ASSERT_GT(t.LV_Locations->rowCount(), 0);
    const QString word = t.LV_Locations->item(0, 2)->text();
    EXPECT_EQ(t.rtfLocationBox->selLength(), 0);  // the caret at the token
    const int at = t.rtfLocationBox->selStart();
    EXPECT_EQ(t.rtfLocationBox->text().mid(at, word.size()).toLower(), word.toLower());
    EXPECT_EQ(QString::number(at), t.LV_Locations->item(0, 1)->text());
  });
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();
    ASSERT_GT(w.WordListView->rowCount(), 0);
    w.WordListView->selectRow(0);
    w.menuAction(QStringLiteral("View &locations by file"))->trigger();
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(shown, 1);
}

// The columns of the token list keep their shares of its width (11, 2 and
// 3 in 24) as the window opens and whenever it is resized, so positions
// stay readable.
TEST_F(ConcordanceWindowTest, TheTokenListsColumnsTakeTheirSharesOfItsWidth) {
  window->settings.set(62, 2);
  window->settings.set(158, 1);
  window->settings.set(151, 1);
  window->settings.set(161, 1);  // locations
  int shown = 0;
  const auto expectShares = [](QTableWidget *list) {
    const int w = list->viewport()->width();
    ASSERT_GT(w, 300);
    EXPECT_EQ(list->columnWidth(0), w * 11 / 24);
    EXPECT_EQ(list->columnWidth(1), w * 2 / 24);
    EXPECT_EQ(list->columnWidth(2), w * 3 / 24);
  };
  frmWordTokens::setRunner([&](frmWordTokens &t) {
    ++shown;
    t.show();
    QApplication::processEvents();
    expectShares(t.LV_Locations);
    t.resize(t.width() + 200, t.height());
    QApplication::processEvents();
    expectShares(t.LV_Locations);
  });
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();
    ASSERT_GT(w.WordListView->rowCount(), 0);
    w.WordListView->selectRow(0);
    QApplication::setActiveWindow(&w);
    w.WordListView->setFocus();
    QTest::keyClick(w.WordListView, Qt::Key_F4);
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(shown, 1);
}

// The window's "Ca&lculation options" opens the plain calculator.
// Every token of a frequent word, in plain and rich texts: Enter in the
// token list puts the caret on it; "Copy c&urrent find" frames it.
TEST_F(ConcordanceWindowTest, EveryTokenOfAWordIsFoundAtItsPlace) {
  window->settings.set(62, 2);
  window->settings.set(158, 1);
  window->settings.set(151, 1);
  window->settings.set(161, 1);  // locations
  int shown = 0;
  frmWordTokens::setRunner([&](frmWordTokens &t) {
    ++shown;
    t.show();
    QApplication::setActiveWindow(&t);
    const int rows = t.LV_Locations->rowCount();
    ASSERT_GT(rows, 5);
    QSet<QString> files;
    for (int r = 0; r < rows; ++r) {
      files << t.LV_Locations->item(r, 0)->text();
      t.LV_Locations->setCurrentCell(r, 0);
      t.LV_Locations->setFocus();
      QTest::keyClick(t.LV_Locations, Qt::Key_Return);
      const int at = t.rtfLocationBox->selStart();
      EXPECT_EQ(QString::number(at), t.LV_Locations->item(r, 1)->text()) << r;
      EXPECT_EQ(t.rtfLocationBox->text().mid(at, 3).toLower(), QStringLiteral("the"))
          << t.LV_Locations->item(r, 0)->text().toStdString() << " " << at;
    }
    EXPECT_TRUE(std::any_of(files.cbegin(), files.cend(),
                            [](const QString &f) { return f.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive); }));
    t.cmdCopyFind->click();
    EXPECT_TRUE(t.Frame7->isVisible());
    const QString clip = t.txtForClip->toPlainText();
    EXPECT_TRUE(clip.contains(QStringLiteral("*the*"), Qt::CaseInsensitive)) << clip.toStdString();
    const QString last = t.LV_Locations->item(rows - 1, 0)->text();
    EXPECT_TRUE(clip.startsWith(QStringLiteral("\nText: ") + last.mid(last.lastIndexOf(u'\\') + 1)))
        << clip.toStdString();
  });
  frmWordList::setRunner([&](frmWordList &w) {
    w.show();
    prompts().queueAnswer(mb::Yes);
    w.cmdAccept->click();
    int the = -1;
    for (int r = 0; r < w.WordListView->rowCount(); ++r)
      if (w.WordListView->item(r, 0) && w.WordListView->item(r, 0)->text().trimmed().compare("the", Qt::CaseInsensitive) == 0)
        the = r;
    ASSERT_GE(the, 0);
    w.WordListView->selectRow(the);
    QApplication::setActiveWindow(&w);
    w.WordListView->setFocus();
    QTest::keyClick(w.WordListView, Qt::Key_F4);
    w.close();
  });
  window->menuAction(QStringLiteral("Make a &word list"))->trigger();
  EXPECT_EQ(shown, 1);
}

TEST_F(ConcordanceWindowTest, CalculationOptionsOpenThePlainCalculator) {
  int shown = 0;
  servePlainCalculator(*window, shown, [](frmCalcOptions &calc) { calc.cmdCancel->click(); });
  runWindow([&](frmConcord &w) { w.menuAction(QStringLiteral("Ca&lculation options"))->trigger(); });
  EXPECT_EQ(shown, 1);
  stopServingCalculator();
}

// The concordance builds its menus and tool bar with the other list
// windows, yet keeps its own menu titles, its file manager key and its
// button names.
TEST_F(ConcordanceWindowTest, ItsMenusAndToolBarKeepTheirTitlesKeysAndNames) {
  int fileManager = 0;
  CorpusCommands::shared().provide(QStringLiteral("RunFileManager"), [&] { ++fileManager; });
  runWindow([&](frmConcord &w) {
    QStringList titles;
    for (QAction *a : w.menuBar->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Action"), QStringLiteral("S&ettings"),
                                   QStringLiteral("&Display"), QStringLiteral("&Miscelleneous")}));
    QAction *manager = w.menuAction(QStringLiteral("Load file &manager"));
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    manager->trigger();
    EXPECT_EQ(w.concToolbar->objectName(), QStringLiteral("concToolbar"));
    QStringList buttons;
    for (QAction *a : w.concToolbar->actions())
      if (QWidget *button = w.concToolbar->widgetForAction(a)) buttons << button->objectName();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("btnLoadList"), QStringLiteral("btnSaveList"),
                                    QStringLiteral("btnSaveToExcel"), QStringLiteral("btnBuildList"),
                                    QStringLiteral("btnShowStats"), QStringLiteral("cmdGotoText"),
                                    QStringLiteral("cmdFind"), QStringLiteral("btnCopyToClip"),
                                    QStringLiteral("btnCumCLip"), QStringLiteral("btnFields"),
                                    QStringLiteral("btnMarkup"), QStringLiteral("cmdCentreOnScreen"),
                                    QStringLiteral("btnQuickHelp"), QStringLiteral("btnHelp"),
                                    QStringLiteral("btnTextEditor"), QStringLiteral("btnExit")}));
  });
  EXPECT_EQ(fileManager, 1);
}

// The keys of the menus reach their commands with the focus in the list.
TEST_F(ConcordanceWindowTest, TheListsKeysCheckDeleteCountOpenAndClear) {
  useInputList({QStringLiteral("the")});
  runWindow([&](frmConcord &w) {
    build(w);
    w.cmdStatsClose->click();
    const ConcordanceList &list = w.list();
    const int rows = list.rowCount();
    ASSERT_GT(rows, 3);
    QApplication::setActiveWindow(&w);
    w.ConcordListView->setFocus();
    QTest::keyClick(w.ConcordListView, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.checkedCount(), rows);
    QTest::keyClick(w.ConcordListView, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(list.checkedCount(), 0);
    w.model->setData(w.model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    const QStringList third = list.rowCells(3);
    QTest::keyClick(w.ConcordListView, Qt::Key_Delete);
    ASSERT_EQ(list.rowCount(), rows - 1);
    EXPECT_EQ(list.rowCells(2), third);
    EXPECT_TRUE(list.checked(1));  // the row above the removed one
    prompts().messages.clear();
    QTest::keyClick(w.ConcordListView, Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("No. of rows in grid: %1\t\r\n\r\nSelected rows: 1\r\n").arg(rows - 1));
    // Enter opens the selected line's text with its word selected.
    int shown = 0;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      ++shown;
      c.show();
      EXPECT_EQ(c.TXTextControl1->selText().toLower(), QStringLiteral("the"));
    });
    w.selectRow(1);
    QTest::keyClick(w.ConcordListView, Qt::Key_Return);
    EXPECT_EQ(shown, 1);
    // F12 shows the parameters again; Shift+Del asks, and No keeps the list.
    QTest::keyClick(w.ConcordListView, Qt::Key_F12);
    EXPECT_TRUE(w.frameParameters->isVisible());
    w.cmdCancelOp->click();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.ConcordListView, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(list.rowCount(), rows - 1);
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Clear current list?"));
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ConcordListView, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(list.rowCount(), 0);
  });
}

// The spreadsheet export's advice counts the rows the grid holds, not those
// the build left before rows were deleted or the list was cleared.
TEST_F(ConcordanceWindowTest, TheSpreadsheetAdviceCountsTheRowsLeftInTheGrid) {
  useInputList({QStringLiteral("the")});
  runWindow([&](frmConcord &w) {
    build(w);
    w.cmdStatsClose->click();
    const int rows = w.list().rowCount();
    ASSERT_GT(rows, 2);
    int asked = 0;
    frmAskExcel::setRunner([&](frmAskExcel &d) {
      ++asked;
      d.cancel();
    });
    const auto advice = [](int n) {
      return QStringLiteral("There are [ %1 ] rows in this grid.\r\n\r\nIt is recommended to export only a "
                            "selection to Excel. Specify this on the next screen.")
          .arg(n == 0 ? QString() : QString::number(n));
    };
    QApplication::setActiveWindow(&w);
    w.ConcordListView->setFocus();
    w.model->setData(w.model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    w.model->setData(w.model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::keyClick(w.ConcordListView, Qt::Key_Delete);
    ASSERT_EQ(w.list().rowCount(), rows - 2);
    prompts().messages.clear();
    QTest::keyClick(w.ConcordListView, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, advice(rows - 2));
    EXPECT_EQ(asked, 1);
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("Clea&r current list"))->trigger();
    ASSERT_EQ(w.list().rowCount(), 0);
    prompts().messages.clear();
    w.menuAction(QStringLiteral("Export &returns to Excel"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, advice(0));
  });
}

// Ctrl+S writes the list with the " Saving concordance " counter over the
// window until the file is told about; Ctrl+L copies the same rows.
TEST_F(ConcordanceWindowTest, SavingShowsItsCounterUntilTheFileIsTold) {
  useInputList({QStringLiteral("the")});
  struct Interceptor : PromptInterceptor {
    std::function<void(const QString &)> onMessage;
    int message(const MessageRequest &r) override {
      if (onMessage) onMessage(r.text);
      return mb::No;
    }
    std::optional<QString> input(const InputRequest &r) override { return r.defaultText; }
  } interceptor;
  runWindow([&](frmConcord &w) {
    build(w);
    w.cmdStatsClose->click();
    const int rows = w.list().rowCount();
    ASSERT_GT(rows, 0);
    window->settings.set(cc_line::HtmlOutput, 0);
    window->settings.set(cc_line::OnlySelectedRows, 0);
    frmConcordSave::setRunner([](frmConcordSave &d) { d.cmdAccept->click(); });
    dialogAnswer = {path("counted.lst")};
    bool told = false;
    interceptor.onMessage = [&](const QString &text) {
      if (!text.startsWith(QStringLiteral("Text file created: "))) return;
      told = true;
      EXPECT_TRUE(w.frameRunningCount->isVisible());
      EXPECT_EQ(w.frameRunningCount->title(), QStringLiteral(" Saving concordance "));
      EXPECT_EQ(w.lblTotalCount->text(), QLocale(QLocale::English).toString(rows));
    };
    PromptInterceptor *previous = promptInterceptor();
    setPromptInterceptor(&interceptor);
    QApplication::setActiveWindow(&w);
    w.ConcordListView->setFocus();
    QTest::keyClick(w.ConcordListView, Qt::Key_S, Qt::ControlModifier);
    setPromptInterceptor(previous);
    EXPECT_TRUE(told);
    EXPECT_FALSE(w.frameRunningCount->isVisible());
    QFile saved(path("counted.lst"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.count("\r\n"), rows + 6);  // two header, the rows, an empty and two summary lines, an empty
    QTest::keyClick(w.ConcordListView, Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(w.frameRunningCount->isVisible());
    EXPECT_EQ(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), rows + 4);
  });
}

// The program's own file window answers a save with the name it was given,
// so the list is written where the user said, text and HTML alike.
TEST_F(ConcordanceWindowTest, ListsAreSavedWhereTheOwnFileWindowSays) {
  useInputList({QStringLiteral("the")});
  ASSERT_TRUE(QDir().mkpath(path("out")));
  struct Case {
    const char *how;
    int html;
    const char *name;
    const char *told;
    QByteArray content;
  };
  const Case cases[] = {{"text list", 0, "own.lst", "Text file created: ", "Words in this list"},
                        {"HTML table", 1, "own.html", "HTML file created:", "<TABLE cellpadding=6 border="}};
  QString typed;
  int fileWindows = 0;
  installOwnFileInterface();
  const struct Restore {
    ~Restore() {
      setFileInterfaceDriver({});
      setOwnFileInterface({});
    }
  } restore;
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    ++fileWindows;
    f.goToFolder(path("out"));
    f.txtInputLine->setText(typed);
    f.cmdOk->click();
  });
  runWindow([&](frmConcord &w) {
    build(w);
    ASSERT_GT(w.list().rowCount(), 0);
    frmConcordSave::setRunner([](frmConcordSave &d) { d.cmdAccept->click(); });
    for (const Case &c : cases) {
      SCOPED_TRACE(c.how);
      typed = QString::fromLatin1(c.name);
      const QString saved = path("out") + u'/' + typed;
      window->settings.set(cc_line::HtmlOutput, c.html);
      prompts().messages.clear();
      prompts().queueAnswer(mb::No);
      const int before = fileWindows;
      w.menuAction(QStringLiteral("&Save word list as text/HTML"))->trigger();
      EXPECT_EQ(fileWindows, before + 1);
      QFile f(saved);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << saved.toStdString();
      EXPECT_TRUE(f.readAll().contains(c.content));
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QString::fromLatin1(c.told)));
      EXPECT_TRUE(prompts().messages[0].text.contains(u'"' + saved + u'"'));
      EXPECT_EQ(window->settings.text(cc_line::OutputFileName), saved);
    }
  });
  EXPECT_TRUE(asked.isEmpty());  // never the standard dialog
}

// The overwrite question names the link chosen, not the open dataset or
// the corpus text it leads to: no output is written over either.
TEST_F(ConcordanceWindowTest, NoOutputReplacesTheOpenDatasetOrItsTextsThroughALink) {
  useInputList({QStringLiteral("the")});
  const QString dataset = path("Sample/ZRN.VHX"), text = path("Sample/letters/harbour_letter.txt");
  QFile d(dataset), t(text);
  ASSERT_TRUE(d.open(QIODevice::ReadOnly) && t.open(QIODevice::ReadOnly));
  const QByteArray datasetBytes = d.readAll(), textBytes = t.readAll();
  ASSERT_TRUE(QFile::link(dataset, path("to_dataset.lst")));
  ASSERT_TRUE(QFile::link(text, path("to_text.html")));
  ASSERT_TRUE(QFile::link(dataset, path("to_dataset.xlsx")));
  runWindow([&](frmConcord &w) {
    build(w);
    ASSERT_GT(w.list().rowCount(), 0);
    frmConcordSave::setRunner([](frmConcordSave &dlg) { dlg.cmdAccept->click(); });
    const struct {
      int html;
      const char *name;
    } saves[] = {{0, "to_dataset.lst"}, {1, "to_text.html"}};
    for (const auto &c : saves) {
      window->settings.set(cc_line::HtmlOutput, c.html);
      dialogAnswer = {path(c.name)};
      prompts().messages.clear();
      prompts().queueAnswer(mb::No);  // the failure box, or no view of a file written
      w.menuAction(QStringLiteral("&Save word list as text/HTML"))->trigger();
      ASSERT_EQ(prompts().messages.size(), 1) << c.name;
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")))
          << prompts().messages[0].text.toStdString();
    }
    frmAskExcel::setRunner([&](frmAskExcel &dlg) {
      dlg.txtFileName->setText(QStringLiteral("to_dataset.xlsx"));
      dlg.lblFolder->setText(path(QString()));
      dlg.proceed();
    });
    prompts().messages.clear();
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::Yes);  // the workbook's own overwrite question
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("Export &returns to Excel"))->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot save this file :")))
        << prompts().messages.last().text.toStdString();
  });
  QFile d2(dataset), t2(text);
  ASSERT_TRUE(d2.open(QIODevice::ReadOnly) && t2.open(QIODevice::ReadOnly));
  EXPECT_EQ(d2.readAll(), datasetBytes);
  EXPECT_EQ(t2.readAll(), textBytes);
}

// A page holding umlauts and Cyrillic is one encoding throughout, so that a
// browser shows both: UTF-8 behind its mark.
TEST_F(ConcordanceWindowTest, AnHtmlTableWithUmlautsAndCyrillicIsOneEncoding) {
  writeFile(QStringLiteral("mixed.lst"),
            QByteArray("; Left flank,Word,Right flank,Location,File name,Node label\r\n;\r\n") +
                QStringLiteral("vor der\tBr\u00fccke\t& <b>\t12\tletters\\a.txt\tStra\u00dfe\r\n").toLatin1() +
                QStringLiteral("\u0432\t\u041c\u043e\u0441\u043a\u0432\u0430\t\"q\"\t3\tletters\\b.txt\t\u0413\u043e\u0440\u043e\u0434\r\n")
                    .toUtf8());
  runWindow([&](frmConcord &w) {
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("mixed.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), 2);
    ASSERT_EQ(w.list().rowCells(1)[Word], QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430"));
    frmConcordSave::setRunner([](frmConcordSave &dlg) { dlg.cmdAccept->click(); });
    window->settings.set(cc_line::HtmlOutput, 1);
    dialogAnswer = {path("mixed.html")};
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("&Save word list as text/HTML"))->trigger();
  });
  QFile f(path("mixed.html"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_TRUE(bytes.startsWith("\xef\xbb\xbf"));
  const QString page = QString::fromUtf8(bytes.mid(3));
  EXPECT_TRUE(page.contains(QStringLiteral("Br\u00fccke")));
  EXPECT_TRUE(page.contains(QStringLiteral("Stra\u00dfe")));
  EXPECT_TRUE(page.contains(QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430")));
  EXPECT_TRUE(page.contains(QStringLiteral("\u0413\u043e\u0440\u043e\u0434")));
  EXPECT_TRUE(page.contains(QStringLiteral("&amp; &lt;b&gt;")));
  EXPECT_TRUE(page.contains(QStringLiteral("&quot;q&quot;")));
}

// A flank longer than a sheet's cell holds is cut there, and the user is
// told so instead of taking the sheet for the whole list.
TEST_F(ConcordanceWindowTest, AFlankCutToWhatASheetCellHoldsIsTold) {
  writeFile(QStringLiteral("long.lst"), "; Left flank,Word,Right flank,Location,File name,Node label\r\n;\r\n" +
                                            QByteArray(kXlsxMaxCellText + 10, 'x') +
                                            "\tword\tright\t3\tletters\\a.txt\tA\r\nshort\tword\tright\t9\ta.txt\tA\r\n");
  runWindow([&](frmConcord &w) {
    prompts().queueAnswer(mb::Yes);
    dialogAnswer = {path("long.lst")};
    w.menuAction(QStringLiteral("&Open word list from disk"))->trigger();
    ASSERT_EQ(w.list().rowCount(), 2);
    frmAskExcel::setRunner([&](frmAskExcel &d) {
      d.txtFileName->setText(QStringLiteral("long.xlsx"));
      d.lblFolder->setText(path(QString()));
      d.proceed();
    });
    prompts().messages.clear();
    w.menuAction(QStringLiteral("Export &returns to Excel"))->trigger();
    bool told = false;
    for (const auto &m : prompts().messages)
      told = told || m.text.startsWith(QStringLiteral("A spreadsheet cell holds at most 32,767 characters."));
    EXPECT_TRUE(told);
    const test::XlsxSheet sheet = test::readXlsx(path("long.xlsx"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells.value("A2").text.size(), kXlsxMaxCellText);
    EXPECT_EQ(sheet.cells.value("A3").text, QStringLiteral("short"));
  });
}

// The context size is the number its box begins with.
TEST_F(ConcordanceWindowTest, TheContextSizeIsTheNumberItsBoxBeginsWith) {
  useInputList({QStringLiteral("the")});
  struct Case {
    const char *box;
    int size;
  };
  for (const Case c : {Case{"7 chars", 7}, Case{"abc", 0}, Case{"-4", 0}, Case{" 12", 12}}) {
    runWindow([&](frmConcord &w) {
      w.txtContextSize->setText(QString::fromLatin1(c.box));
      build(w);
      ASSERT_GT(w.list().rowCount(), 0);
      EXPECT_EQ(window->settings.number(cc_line::ContextSize), c.size) << c.box;
      int longest = 0;
      for (int r = 0; r < w.list().rowCount(); ++r) longest = std::max<int>(longest, int(w.list().cell(r, LeftFlank).size()));
      EXPECT_EQ(longest, c.size) << c.box;
    });
  }
}

// The popup of the list: its entries run their commands.
TEST_F(ConcordanceWindowTest, ThePopupRowsInGridCountsTheRows) {
  useInputList({QStringLiteral("the")});
  runWindow([&](frmConcord &w) {
    build(w);
    ClickOptions::setRunner([](QMenu &menu) -> QAction * {
      for (QAction *a : menu.actions())
        if (a->text() == QStringLiteral("Rows in grid")) return a;
      return nullptr;
    });
    prompts().messages.clear();
    QTest::mouseClick(w.ConcordListView->viewport(), Qt::RightButton);
    ClickOptions::setRunner({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No. of rows in grid: ")));
  });
}

TEST_F(ConcordanceWindowTest, TheContextEntryOfTheListsOpensANodesText) {
  int shown = 0;
  frmClusterContext::setRunner([&](frmClusterContext &c) {
    ++shown;
    c.show();
    EXPECT_EQ(c.TXTextControl1->selStart(), 2);
    EXPECT_EQ(c.TXTextControl1->selLength(), 3);
    EXPECT_TRUE(c.windowTitle().endsWith(QStringLiteral("harbour_letter.txt")));
    // A find within the first 72 characters: the clip text from the start.
    c.cmdCopyFind->click();
    EXPECT_TRUE(c.Frame7->isVisible());
    EXPECT_TRUE(c.txtForClip->toPlainText().contains(QStringLiteral(" ... ") + c.TXTextControl1->text().left(2) + u'*'));
  });
  openContextAtNode(*window, 3, 2, 3, QStringLiteral("x"), nullptr);
  // A node that names no text opens nothing.
  openContextAtNode(*window, 999, 2, 3, QStringLiteral("x"), nullptr);
  openContextAtNode(*window, 0, 2, 3, QStringLiteral("x"), nullptr);
  EXPECT_EQ(shown, 1);
}

TEST_F(ConcordanceWindowTest, TokensOfNoNodeOrPastTheEndSelectNothing) {
  int shown = 0;
  frmWordTokens::setRunner([&](frmWordTokens &t) {
    ++shown;
    t.show();
    ASSERT_EQ(t.LV_Locations->rowCount(), 3);
    EXPECT_TRUE(t.rowPath(0).isEmpty());
    EXPECT_TRUE(t.rtfLocationBox->text().isEmpty());  // row 1 names no node
    t.LV_Locations->selectRow(1);
    t.cmdGotoTextLocation->click();
    EXPECT_FALSE(t.rtfLocationBox->text().isEmpty());
    EXPECT_EQ(t.rtfLocationBox->selLength(), 0);  // past the end: nothing selected
    t.LV_Locations->selectRow(2);
    t.cmdGotoTextLocation->click();
    const int at = t.rtfLocationBox->selStart();
    EXPECT_EQ(at, 2);
    t.cmdCopyFind->click();
    EXPECT_TRUE(t.txtForClip->toPlainText().startsWith(QStringLiteral("\nText: harbour_letter.txt\n")));
    EXPECT_TRUE(t.txtForClip->toPlainText().contains(QStringLiteral(" ... ") + t.rtfLocationBox->text().left(2) + u'*'));
  });
  frmWordTokens::open(*window, {QStringLiteral("the"), QStringLiteral("999:5, 3:100000000, 3:2"), false, {}}, nullptr);
  EXPECT_EQ(shown, 1);
}

TEST_F(ConcordanceWindowTest, AnInputListThatCannotBeReadIsToldAndKeepsTheList) {
  QDir().mkpath(path("not_a_list.lst"));
  window->settings.set(wl_line::InputWordListPath, path("not_a_list.lst"));
  window->settings.set(cc_line::UseInputList, 1);
  runWindow([&](frmConcord &w) {
    EXPECT_EQ(w.InputWordList->count(), 0);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The input word list could not be read:")));
    // A list taken from the clipboard stays when a reload fails.
    w.InputWordList->addItem(QStringLiteral("kept"));
    w.LoadInputWordList();
    EXPECT_EQ(w.InputWordList->count(), 1);
  });
}

// A file holding NUL bytes (a picture chosen under "All files") and a pipe
// are no lists of lines: the list stays as it was and the box says why.
TEST_F(ConcordanceWindowTest, AFileThatIsNoListOfLinesLeavesTheInputListAsItWas) {
  QFile bin(path("picture.lst"));
  ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
  bin.write(QByteArray("abc\0def\r\nzwei\r\n", 15));
  bin.close();
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lst")).constData(), 0600), 0);
  for (const QString name : {QStringLiteral("picture.lst"), QStringLiteral("pipe.lst")}) {
    prompts().clear();
    window->settings.set(wl_line::InputWordListPath, path(name));
    window->settings.set(cc_line::UseInputList, 0);
    runWindow([&](frmConcord &w) {
      w.InputWordList->addItem(QStringLiteral("kept"));
      w.LoadInputWordList();
      ASSERT_EQ(w.InputWordList->count(), 1) << name.toStdString();
      EXPECT_EQ(w.InputWordList->item(0)->text(), QStringLiteral("kept"));
      ASSERT_EQ(prompts().messages.size(), 1) << name.toStdString();
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The input word list could not be read:")));
      EXPECT_TRUE(prompts().messages[0].text.contains(name == QStringLiteral("pipe.lst") ? QStringLiteral("pipe")
                                                                                         : QStringLiteral("NUL")))
          << prompts().messages[0].text.toStdString();
    });
  }
}

// F12 after a build shows the parameters whole, centred over the progress,
// the list and the statistics, at the size the window opens with, instead
// of squeezing them into what the other frames leave.
TEST_F(ConcordanceWindowTest, F12AfterABuildShowsTheParametersWholeOverTheWindow) {
  useInputList({QStringLiteral("the")});
  runWindow([&](frmConcord &w) {
    w.resize(960, 540);
    build(w);
    ASSERT_GT(w.list().rowCount(), 0);
    ASSERT_TRUE(w.frameStats->isVisible());
    QApplication::setActiveWindow(&w);
    w.ConcordListView->setFocus();
    QTest::keyClick(w.ConcordListView, Qt::Key_F12);
    QApplication::processEvents();
    QGroupBox *frame = w.frameParameters;
    ASSERT_TRUE(frame->isVisible());
    EXPECT_TRUE(w.rect().contains(frame->geometry()));
    EXPECT_GE(frame->height(), frame->minimumSizeHint().height());
    EXPECT_GE(frame->width(), frame->minimumSizeHint().width());
    const QPoint centre = frame->geometry().center() - w.rect().center();
    EXPECT_LE(std::abs(centre.x()), 2);
    EXPECT_LE(std::abs(centre.y()), 2);
    // Every control of the frame at its full height, none hidden behind another frame.
    for (QWidget *c : frame->findChildren<QWidget *>()) {
      if (!c->isVisible() || c->parentWidget() != frame) continue;
      EXPECT_GE(c->height(), c->minimumSizeHint().height()) << c->objectName().toStdString();
      const QPoint middle = c->mapTo(&w, c->rect().center());
      QWidget *there = w.childAt(middle);
      EXPECT_TRUE(there == c || c->isAncestorOf(there)) << c->objectName().toStdString();
    }
    // Proceed from there builds again, and the frame is gone.
    w.cmdAccept->click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_GT(w.list().rowCount(), 0);
  });
}

// Alt+F3 in the text switches to the page view without the left strip; back
// from the find dialog the window shows its find in the normal view again,
// and with it the strip, so the next Alt+F3 leaves the normal view again.
TEST_F(ConcordanceWindowTest, TheContextWindowsStripComesBackWithTheNormalView) {
  useInputList({QStringLiteral("the")});
  runWindow([&](frmConcord &w) {
    build(w);
    ASSERT_GT(w.list().rowCount(), 0);
    int shown = 0;
    frmClusterContext::setRunner([&](frmClusterContext &c) {
      ++shown;
      c.show();
      QApplication::setActiveWindow(&c);
      QWidget *text = c.TXTextControl1->editor();
      ASSERT_TRUE(text);
      EXPECT_TRUE(c.lbllLeftMargin->isVisible());
      QTest::keyClick(text, Qt::Key_F3, Qt::AltModifier);
      EXPECT_EQ(c.TXTextControl1->viewMode(), TextControl::PageView);
      EXPECT_FALSE(c.lbllLeftMargin->isVisible());
      frmQuickStringFind::setRunner([](frmQuickStringFind &f) { f.reject(); });
      c.cmdFindString->click();
      frmQuickStringFind::setRunner({});
      EXPECT_EQ(c.TXTextControl1->viewMode(), TextControl::NormalView);
      EXPECT_TRUE(c.lbllLeftMargin->isVisible());
      EXPECT_EQ(c.TXTextControl1->selText().toLower(), QStringLiteral("the"));
      QTest::keyClick(text, Qt::Key_F3, Qt::AltModifier);
      EXPECT_EQ(c.TXTextControl1->viewMode(), TextControl::PageView);
      EXPECT_FALSE(c.lbllLeftMargin->isVisible());
    });
    w.selectRow(0);
    QTest::keyClick(w.ConcordListView, Qt::Key_Return);
    EXPECT_EQ(shown, 1);
  });
}

// The context help opens the help page at the concordance's own part, from
// its key, its tool bar button and the parameters' "Help"; the full help
// text opens the page as a whole.
TEST_F(ConcordanceWindowTest, TheContextHelpOpensTheConcordancesPartOfTheHelpPage) {
  QFile page(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("id=\"P_80\"")) << "the page has no part for the anchor";
  QStringList opened;
  const PageShower before = pageShower();
  pageShower() = [&](const QString &shown, int anchor) {
    opened << QFileInfo(shown).fileName() + "#P_" + QString::number(anchor);
  };
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), [&] { opened << QStringLiteral("full help"); });
  runWindow([&](frmConcord &w) {
    QApplication::setActiveWindow(&w);
    w.txtContextSize->setFocus();
    w.cmdHelp->click();
    w.cmdCancelOp->click();
    QTest::keyClick(w.ConcordListView, Qt::Key_F1, Qt::ShiftModifier);
    auto *button = w.concToolbar->findChild<QAbstractButton *>(QStringLiteral("btnQuickHelp"));
    ASSERT_TRUE(button);
    button->click();
    QTest::keyClick(w.ConcordListView, Qt::Key_F1);
  });
  pageShower() = before;
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), {});
  EXPECT_EQ(opened, (QStringList{"ContextHelp.htm#P_80", "ContextHelp.htm#P_80", "ContextHelp.htm#P_80",
                                 "full help"}));
}

TEST(WordTokens, LocationCellsGiveOneRowAPair) {
  const QList<TokenRow> rows = tokenRowsOfCell(QStringLiteral("3:120, 3:455, 7:12"));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].text, 3);
  EXPECT_EQ(rows[0].position, 120);
  EXPECT_EQ(rows[1].position, 455);
  EXPECT_EQ(rows[2].text, 7);
  EXPECT_EQ(rows[2].position, 12);
  EXPECT_TRUE(tokenRowsOfCell(QStringLiteral("12, x")).isEmpty());
  EXPECT_EQ(tokenRowsOfCell(QStringLiteral("99999999999999999999:1")).value(0).text, -1);
}

}  // namespace
}  // namespace vh::corpus
