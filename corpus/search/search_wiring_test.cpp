#include "corpus/search/search_wiring.h"

#include <array>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QCheckBox>
#include <QTableWidget>
#include <QLabel>
#include <QTextCursor>
#include <QMenu>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextEdit>

#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/drives.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/search/cocoa_window.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/snap_editor.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/frame/text_viewer.h"
#include "corpus/frame/storage_area.h"
#include "corpus/file_interface/custom_function.h"
#include "corpus/file_interface/file_info_window.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/node_files_window.h"
#include <QComboBox>
#include <QPlainTextEdit>
#include "corpus/search/confirm_parameters_window.h"
#include "corpus/search/search_parameters_window.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/statistics_window.h"
#include "corpus/search/collocates_window.h"
#include "corpus/frame/internal_editor.h"
#include "common/text_windows/wallpaper_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/search/markup_codes_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/ask_excel_window.h"
#include "common/testing/xlsx_reader.h"
#include "common/core/launcher.h"
#include <QRadioButton>
#include "corpus/search/r_workspace_window.h"
#include <QHeaderView>
#include <QTreeWidget>
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/test_calculation_options.h"
#include "corpus/search/test_search_wiring.h"
#include "corpus/frame/settings_window.h"
#include "corpus/search/delimiters_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/search/search_configuration.h"

namespace vh::corpus {
namespace {

TEST_F(SearchWiringTest, TheAdvancedSearchCommandOpensTheWindowFromMenuToolbarAndSideBar) {
  QStringList seen;
  frmRetrieve::setRunner([&](frmRetrieve &w) { seen << w.objectName() + "|" + w.windowTitle(); });
  window->menuAction(QStringLiteral("&Advanced search"))->trigger();
  window->toolButton(QStringLiteral("btnLocate"))->click();
  window->runListBarEntry(5);
  EXPECT_EQ(seen, QStringList(3, QStringLiteral("frmRetrieve|Advanced search")));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The returns text pane opens in the colour and font chosen for the returns
// text, not only after a change made while the window is open.
TEST_F(SearchWiringTest, TheAdvancedSearchsReturnsTextOpensInTheReturnsTextColourAndFont) {
  const QColor chosen(0x20, 0x60, 0xA0);
  window->settings.set(line::ReturnsTextColour, qint64(colourValue(chosen)));
  window->settings.set(line::ReturnsTextFontName, QStringLiteral("DejaVu Sans Mono"));
  window->settings.set(line::ReturnsTextFontSize, 17);
  window->settings.set(line::TextBackColour, qint64(colourValue(QColor(Qt::yellow))));
  window->settings.set(line::TextFontName, QStringLiteral("DejaVu Serif"));
  window->settings.set(line::TextFontSize, 9);
  withAdvancedSearch([&](frmRetrieve &w) {
    QWidget *pane = w.TxtCtrlBox->editor();
    EXPECT_EQ(pane->palette().color(QPalette::Base), chosen);
    EXPECT_EQ(w.lblLeftMargin->palette().color(QPalette::Window), chosen);
    EXPECT_EQ(pane->font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(pane->font().pointSize(), 17);
  });

  // Nothing chosen for the returns text: the pane keeps its own look.
  window->settings.set(line::ReturnsTextColour, 0);
  window->settings.set(line::ReturnsTextFontName, QString());
  window->settings.set(line::ReturnsTextFontSize, 0);
  withAdvancedSearch([&](frmRetrieve &w) {
    QWidget *pane = w.TxtCtrlBox->editor();
    EXPECT_NE(pane->palette().color(QPalette::Base), chosen);
    EXPECT_NE(pane->font().family(), QStringLiteral("DejaVu Sans Mono"));
  });
}

// The settings window's two buttons open the delimiter and markup-code
// dialogs over it, and a delimiter typed there is the one the program keeps.
TEST_F(SearchWiringTest, TheSettingsWindowsDelimiterAndMarkupButtonsOpenTheirDialogs) {
  installSettingsWindow(*window);
  QStringList shown;
  setSearchDialogRunner([&](QDialog &d) {
    shown << d.objectName() + "|" + (d.parentWidget() ? d.parentWidget()->objectName() : QString());
    if (auto *delimiters = qobject_cast<frmDelimiters *>(&d)) {
      delimiters->txtThisPunctuationToSpaces->setText(QStringLiteral("!?"));
      delimiters->cmdOk->click();
    }
    return int(QDialog::Accepted);
  });
  frmSettings::setRunner([&](frmSettings &w) {
    // Shown as the program shows it: modal over the main window.
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.cmdPuncDelimit->click();
    w.cmdMarkup->click();
    w.hide();
  });
  window->menuAction(QStringLiteral("Settings"))->trigger();
  frmSettings::setRunner({});
  EXPECT_EQ(shown, QStringList({"frmDelimiters|frmSettings", "frmCommentCodes|frmSettings"}));
  EXPECT_EQ(window->settings.text(line::PunctuationToSpaces), QStringLiteral("!?"));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

// The editor button of the markup codes window opens the code list's notes
// ("<list>_(explain).rtf") in the internal editor, and the window's folder
// is the same afterwards.
TEST_F(SearchWiringTest, TheMarkupCodesEditorButtonOpensTheListsNotesInTheInternalEditor) {
  writeFile("codes.lst", "<<\t>>\r\n");
  writeFile("codes_(explain).rtf", "{\\rtf1\\ansi What the codes mean\\par}");
  window->settings.set(line::CommentCodeList, path("codes.lst"));
  QString caption, text;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    caption = e.windowTitle();
    text = e.ThisTextCtrl->text();
  });
  int codesShown = 0;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *codes = qobject_cast<frmCommentCodes *>(&d)) {
      ++codesShown;
      codes->show();
      codes->imgEditor->click();
    }
    return int(QDialog::Rejected);
  });
  const QString folder = QDir::currentPath();
  withAdvancedSearch([&](frmRetrieve &w) {
    QAction *item = w.menuAction(QStringLiteral("MnuSearch_Comments"));
    ASSERT_TRUE(item);
    item->trigger();
  });
  frm_RTF_HTM::setRunner({});
  setSearchDialogRunner({});
  EXPECT_EQ(codesShown, 1);
  EXPECT_EQ(caption, path("codes_(explain).rtf"));
  EXPECT_TRUE(text.contains("What the codes mean")) << text.toStdString();
  EXPECT_EQ(QDir::currentPath(), folder);
}

TEST_F(SearchWiringTest, ASearchFillsTheGridWithEveryOccurrenceInTheTexts) {
  for (const QString &word : {QStringLiteral("rain"), QStringLiteral("clock"), QStringLiteral("garden")}) {
    const int expected = occurrencesInSample(word);
    ASSERT_GT(expected, 0) << word.toStdString();
    withAdvancedSearch([&](frmRetrieve &w) {
      search(w, word);
      EXPECT_EQ(w.returns()->ReturnsGrid->RowCount(), expected) << word.toStdString();
      EXPECT_EQ(w.returns()->ReturnCount(), expected);
      EXPECT_EQ(w.txtFinds->text(), QString::number(expected));
      EXPECT_TRUE(w.lblStatistics->text().startsWith("Finds: " + QString::number(expected) + "   Texts searched: "))
          << w.lblStatistics->text().toStdString();
      EXPECT_TRUE(w.cmdBegin->isEnabled());
      EXPECT_FALSE(w.cmdStop->isEnabled());
      EXPECT_FALSE(w.frameProgress->isVisible());
      for (int row = 1; row <= expected; ++row)
        EXPECT_EQ(w.returns()->ReturnsGrid->CellText(row, 2).toLower(), word) << row;
    });
  }
}

// The message of a run without a find comes over a window that shows
// itself idle again: no progress frame, Do search usable, Stop not.
TEST_F(SearchWiringTest, TheNoMatchMessageComesOverAnIdleWindow) {
  struct StateAtMessage : vh::test::PromptRecorder {
    frmRetrieve *window = nullptr;
    QList<std::array<bool, 3>> states;  // progress shown, Do search, Stop
    int message(const MessageRequest &request) override {
      if (window && request.text.startsWith(QStringLiteral("No match for these input string(s) :")))
        states.append({window->frameProgress->isVisible(), window->cmdBegin->isEnabled(),
                       window->cmdStop->isEnabled()});
      return PromptRecorder::message(request);
    }
  } recorder;
  setPromptInterceptor(&recorder);
  withAdvancedSearch([&](frmRetrieve &w) {
    recorder.window = &w;
    search(w, QStringLiteral("zqxzqx"));
    recorder.window = nullptr;
  });
  setPromptInterceptor(&vh::test::PromptRecorder::current());
  ASSERT_EQ(recorder.states.size(), 1);
  EXPECT_EQ(recorder.states[0], (std::array<bool, 3>{false, true, false}));
}

TEST_F(SearchWiringTest, ClickingAReturnSelectsTheFindInTheMainWindowsTextPane) {
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    const QList<Return> &returns = w.lastOutcome().returns;
    ASSERT_GE(returns.size(), 2);
    // The last return first, so the pane must change to another place.
    for (int row : {int(returns.size()), 1}) {
      const Return &r = returns[row - 1];
      clickRow(w, row);
      TextControl *pane = window->textPane();
      EXPECT_EQ(pane->selStart(), r.position) << row;
      EXPECT_EQ(pane->selLength(), r.length) << row;
      EXPECT_EQ(pane->selText().toLower(), "rain") << row;
      EXPECT_EQ(window->selectedNode(), r.node) << row;
      EXPECT_EQ(window->NodeFilePath, QDir(path("Sample")).filePath(QString(r.fileName).replace('\\', '/')));
      // The window's own pane shows the same text with the same selection.
      EXPECT_EQ(w.TxtCtrlBox->selStart(), r.position);
      EXPECT_EQ(w.TxtCtrlBox->selText().toLower(), "rain");
      // The tool bar's box names the text the find stands in, by its path.
      EXPECT_EQ(QDir::cleanPath(w.txtCurrentFile->text()), QDir::cleanPath(window->NodeFilePath)) << row;
      EXPECT_EQ(w.txtCurrentFile->toolTip(), w.txtCurrentFile->text()) << row;
    }
  });
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

TEST_F(SearchWiringTest, APairLeavesStringTwoSelected) {
  window->clickNode(3);  // harbour_letter.txt
  const QString text = window->textPane()->text();
  ShownFind find;
  find.node = 3;
  find.position = text.indexOf("the");
  find.length = 3;
  find.position2 = text.indexOf("the", find.position + 3);
  find.length2 = 3;
  ASSERT_GE(find.position2, 0);
  window->clickNode(2);
  ASSERT_TRUE(showFindInMainWindow(*window, find));
  EXPECT_EQ(window->textPane()->selStart(), find.position2);
  EXPECT_EQ(window->textPane()->selLength(), 3);

  ShownFind byPath;
  byPath.path = path("Sample/letters/harbour_letter.txt");
  byPath.position = 4;
  byPath.length = 2;
  window->clickNode(2);
  ASSERT_TRUE(showFindInMainWindow(*window, byPath));
  EXPECT_EQ(window->selectedNode(), 3);
  EXPECT_EQ(window->textPane()->selStart(), 4);

  byPath.path = path("Sample/elsewhere.txt");
  EXPECT_FALSE(showFindInMainWindow(*window, byPath));
}

TEST_F(SearchWiringTest, EscapeDuringARunStopsItAndClosingIsRefusedUntilItEnds) {
  SearchParameters store;
  store.searchString1 = QStringLiteral("e");
  store.searchRange = FromFirstFile;
  CorpusSettings settings;
  ReturnsHandOver values;
  RetrieveWindowServices services;
  services.corpus = [this] { return searchCorpusOf(*window); };
  frmRetrieve *shown = nullptr;
  bool refused = false;
  services.searchOptions = [&] {
    SearchOptions o;
    o.loadText = [&](const QString &file, QString &plain, QString *) {
      if (shown && !refused) {
        shown->close();
        refused = shown->isVisible();
        QTest::keyClick(shown->txtStr1, Qt::Key_Escape);
      }
      QFile f(file);
      if (!f.open(QIODevice::ReadOnly)) return false;
      plain = QString::fromLatin1(f.readAll());
      return true;
    };
    return o;
  };
  int interrupts = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++interrupts; });
  frmRetrieve w(store, settings, values, services);
  shown = &w;
  w.show();
  w.StartAdvancedSearch();
  EXPECT_TRUE(refused);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, "Search is still in progress.\r\n\r\nWait until completed or cancel.\r\n"
                                        "by clicking on Stop button.\t");
  EXPECT_TRUE(w.lastOutcome().stopped);
  EXPECT_EQ(interrupts, 1);  // the interrupt notice
  EXPECT_TRUE(w.isVisible());  // Esc stopped the run, it did not close the window
  EXPECT_EQ(w.returns()->ReturnsGrid->RowCount(), int(w.lastOutcome().returns.size()));
  QTest::keyClick(w.txtStr1, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());  // idle, Esc closes
}

TEST_F(SearchWiringTest, RangeTextFollowsTheParameters) {
  const struct {
    int range;
    const char *text;
  } cases[] = {{CheckedFiles, " checked files"},
               {FromFirstFile, " from first file"},
               {FromHereToEnd, " from here to end"},
               {BranchOnly, " only current branch"},
               {JustCurrentText, " current text"}};
  for (const auto &c : cases) {
    searchState(*window)->parameters.searchRange = c.range;
    withAdvancedSearch([&](frmRetrieve &w) { EXPECT_EQ(w.txtRange->text(), c.text); });
  }
}

TEST_F(SearchWiringTest, WindowSizeAndSplitterStayWithinTheirLimits) {
  withAdvancedSearch([&](frmRetrieve &w) {
    w.resize(300, 200);
    EXPECT_EQ(w.width(), 12280 / 15 + 1);  // 818.67 pixels, rounded up
    EXPECT_GE(w.height(), 400);
    const int before = w.splitterTop();
    w.dragSplitter(10);
    EXPECT_EQ(w.splitterTop(), before);
    w.dragSplitter(w.imgSplitH->parentWidget()->height() - 10);
    EXPECT_EQ(w.splitterTop(), before);
    w.dragSplitter(200);
    EXPECT_EQ(w.splitterTop(), 200);
    EXPECT_EQ(w.Frame2->geometry().bottom() + 1, 200 - 4);
    EXPECT_EQ(w.Frame3->y(), 200 + 5 + 2);
  });
}

TEST_F(SearchWiringTest, ItemsWhoseWindowsAreStillToComeSaySo) {
  withAdvancedSearch([&](frmRetrieve &w) {
    prompts().messages.clear();
    w.toolButton("cmdCopyToClip")->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    // The report needs a run; its window is still to come.
    w.menuAction(QStringLiteral("MnuSearch_Statistics"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No search carried out yet."));
    w.txtStr1->setText(QStringLiteral("the"));
    searchState(*window)->parameters.searchString1 = QStringLiteral("the");
    searchState(*window)->parameters.searchRange = 2;
    w.StartAdvancedSearch();
    ASSERT_GT(w.lastOutcome().totalFinds, 0);
    prompts().messages.clear();
    int statistics = 0;
    frmShowStats::setRunner([&](frmShowStats &) { ++statistics; });
    w.cmdRecalcStats->click();
    frmShowStats::setRunner({});
    EXPECT_EQ(statistics, 1);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_TRUE(w.statisticsReport().report.contains(QStringLiteral("Returns total:  ") +
                                                     groupedNumber(w.lastOutcome().totalFinds)));
    EXPECT_FALSE(w.statisticsReport().nodeLabels.isEmpty());
  });
}

TEST_F(SearchWiringTest, ReturnsGoIntoTheInternalEditorAsATable) {
  installInternalEditor(*window);
  bool tickedOnly = true;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *rtf = qobject_cast<frmRTFexport *>(&d)) {
      rtf->chkSelectedRows->setChecked(tickedOnly);
      rtf->chkSelectedCols->setChecked(true);
      rtf->lstColumns->clearSelection();
      rtf->lstColumns->item(1)->setSelected(true);  // Find
      rtf->lstColumns->item(5)->setSelected(true);  // Node label
      rtf->chkRemoveDelimiters->setChecked(true);
      rtf->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  QList<QStringList> shown;
  int editors = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    ++editors;
    shown.clear();
    const QTextDocument *doc = e.ThisTextCtrl->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      QTextCursor c(b);
      if (QTextTable *t = c.currentTable(); t && shown.isEmpty())
        for (int r = 0; r < t->rows(); ++r) {
          QStringList cells;
          for (int col = 0; col < t->columns(); ++col) {
            // Every cell 2,000 twips wide, as a saved RTF file gives it.
            EXPECT_EQ(rtf::cellValues(t, r, col, 9000).width, 2000) << r << " " << col;
            QTextCursor cell = t->cellAt(r, col).firstCursorPosition();
            cell.setPosition(t->cellAt(r, col).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells << cell.selectedText();
          }
          shown << cells;
        }
    }
  });
  QStringList gridFind, gridLabel;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 2);
    g.setCellCheckState(2, 1, 1);
    g.setCellCheckState(3, 1, 1);
    for (int r : {2, 3}) {
      gridFind << g.CellText(r, 2);
      gridLabel << g.CellText(r, 6);
    }
    w.menuAction(QStringLiteral("MnuReturns_SaveToTable"))->trigger();
    ASSERT_EQ(shown.size(), 2);
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(shown[r].size(), 2);
      EXPECT_FALSE(gridFind[r].isEmpty());
      // The find without its delimiters, the label as the grid shows it.
      EXPECT_EQ(shown[r].value(0), QString(gridFind[r]).remove(u'[').remove(u']')) << r;
      EXPECT_EQ(shown[r].value(1), gridLabel[r]) << r;
    }
    // Without the ticks option every row goes.
    tickedOnly = false;
    shown.clear();
    w.menuAction(QStringLiteral("MnuReturns_SaveToTable"))->trigger();
    EXPECT_EQ(shown.size(), g.RowCount());
  });
  frm_RTF_HTM::setRunner({});
  frm_RTF_HTM::setPreparer({});
  EXPECT_EQ(editors, 2);
}

TEST_F(SearchWiringTest, ReturnsSavedAsATableFromTheMenuReloadWithTheirTicks) {
  const QString tbx = path("saved.tbx");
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
    search(w, QStringLiteral("the"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 2);
    g.setCellCheckState(2, 1, 1);
    QStringList before;
    for (int r = 1; r <= g.RowCount(); ++r) before << g.CellText(r, 2) + "|" + g.CellText(r, 4);
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // not into the text database program
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    ASSERT_TRUE(QFile::exists(tbx));
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Load this file with text database editor?"));

    g.Clear();
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(g.RowCount(), before.size());
    QStringList after;
    for (int r = 1; r <= g.RowCount(); ++r)
      after << g.CellText(r, 2) + "|" + g.CellText(r, 4);
    EXPECT_EQ(after, before);
    EXPECT_EQ(w.returns()->tickedCount(), 1);
    EXPECT_TRUE(w.returns()->isTicked(2));

    // A file that holds no returns leaves the grid as it is.
    QFile other(path("other.tbx"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("no table here\r\n");
    other.close();
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("other.tbx")}; });
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    w.toolButton("btnLoadReturns")->click();
    EXPECT_EQ(g.RowCount(), before.size());
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("This file holds no returns"));
  });
  setFileDialogRunner({});
}

TEST_F(SearchWiringTest, TheStatisticsOfARunFollowDividerSortsAndDeletionsAndGoToR) {
  QString script;
  frmRworkspace::setRunner([&](frmRworkspace &r) {
    script = r.RScriptText->text();
    r.RScriptText->setText(QString());
  });
  int opened = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    searchState(*window)->parameters.showStatistics = 0;
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.lastOutcome().textsWithFinds, 1);
    frmShowStats::setRunner([&](frmShowStats &s) {
      ++opened;
      s.show();
      ASSERT_EQ(s.ListView1->columnCount(), 8);
      const int rows = s.ListView1->topLevelItemCount();
      ASSERT_EQ(rows, w.statisticsReport().nodeLabels.size());
      // Sorted by returns, descending at the first click, as numbers.
      s.ListView1->header()->sectionClicked(1);
      for (int r = 1; r < rows; ++r)
        EXPECT_GE(s.ListView1->topLevelItem(r - 1)->text(1).toInt(), s.ListView1->topLevelItem(r)->text(1).toInt());
      // Another divider: each row's per-N figure is its own text's.
      QStringList before;
      for (int r = 0; r < rows; ++r) before << s.ListView1->topLevelItem(r)->text(4);
      s.cmdDivider->click();
      EXPECT_TRUE(s.DividerFrame->isVisible());
      s.lstDividerValue->setCurrentRow(3);  // 10,000
      s.cmdAccept->click();
      EXPECT_EQ(s.ListView1->headerItem()->text(4), "n/10,000");
      for (int r = 0; r < rows; ++r) {
        const double was = before[r].toDouble(), now = s.ListView1->topLevelItem(r)->text(4).toDouble();
        if (!before[r].isEmpty()) { EXPECT_NEAR(now, was * 10, 0.001) << r; }
      }
      EXPECT_EQ(window->settings.number(stats_line::WordDividerIndex), 3);
      // Deleting the ticked first row.
      s.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
      prompts().queueAnswer(mb::Yes);
      s.menuAction("mnuDelete")->trigger();
      EXPECT_EQ(s.ListView1->topLevelItemCount(), rows - 1);
      // The spreadsheet: the headers, the rows, the search strings below.
      frmAskExcel::setRunner([this](frmAskExcel &a) {
        a.txtFileName->setText(QStringLiteral("Search_Statistics.xls"));
        a.lblFolder->setText(path(""));
        a.optAllRows->setChecked(true);
        a.cmdProceed->click();
      });
      setProgramStarter([](const ProgramStart &) { return true; });
      s.menuAction("mnuExcel")->trigger();
      setProgramStarter({});
      frmAskExcel::setRunner({});
      const vh::test::XlsxSheet sheet = vh::test::readXlsx(path("Search_Statistics.xlsx"));
      ASSERT_TRUE(sheet.ok);
      EXPECT_EQ(sheet.cells["A1"].text, "File name");
      EXPECT_EQ(sheet.cells["E1"].text, "n/10,000");
      EXPECT_EQ(sheet.cells["A2"].text, s.ListView1->topLevelItem(0)->text(0));
      EXPECT_EQ(sheet.lastRow, rows + 1);
      EXPECT_TRUE(sheet.cells[QStringLiteral("A%1").arg(rows + 1)].text.startsWith("Search string(s): "));
      // The R script of the rows as they stand.
      s.menuAction("mnuRworkspace")->trigger();
      EXPECT_TRUE(script.contains("`N_10,000` <- c("));
      EXPECT_TRUE(script.contains("sentences <- c("));
      EXPECT_TRUE(script.contains("# Text total: " + QString::number(rows - 1)));
      // "&Save text to file" (Ctrl+S) writes the text report to the file chosen.
      const QString report = path("statistics_report.txt");
      setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{report}; });
      QAction *saveText = s.menuAction("mnuSaveText");
      EXPECT_EQ(saveText->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
      saveText->trigger();
      setFileDialogRunner({});
      QFile written(report);
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      EXPECT_EQ(QString::fromLatin1(written.readAll()), s.textReport());
      s.close();
    });
    w.menuAction(QStringLiteral("MnuSearch_Statistics"))->trigger();
    frmShowStats::setRunner({});
  });
  EXPECT_EQ(opened, 1);

  // The main window's command shows the same figures without sentences.
  frmShowStats::setRunner([&](frmShowStats &s) {
    ++opened;
    EXPECT_EQ(s.ListView1->columnCount(), 5);
    EXPECT_GT(s.ListView1->topLevelItemCount(), 1);
    EXPECT_TRUE(s.rtfTextBox->toPlainText().contains("Returns total:"));
    script.clear();
    s.menuAction("mnuRworkspace")->trigger();  // no search window: nothing
    EXPECT_TRUE(script.isEmpty());
  });
  window->menuAction(QStringLiteral("Show &last statistics"))->trigger();
  frmShowStats::setRunner({});
  frmRworkspace::setRunner({});
  EXPECT_EQ(opened, 2);
}

// "Calculation options" of the advanced search, its statistics and its
// collocates opens the plain calculator, which answers the window keys
// (Ctrl+G the storage area, Esc closes it).
TEST_F(SearchWiringTest, CalculationOptionsOfTheSearchWindowsOpenThePlainCalculator) {
  installStorageArea(*window);
  int shown = 0;
  servePlainCalculator(*window, shown, [](frmCalcOptions &calc) {
    calc.txtOperand1->setText(QStringLiteral("10"));
    calc.txtOperand2->setText(QStringLiteral("50"));
    calc.cmdPercent->click();
    EXPECT_EQ(calc.txtResult->text(), QStringLiteral("5.0000"));
    calc.show();
    QTest::keyClick(&calc, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(&calc, Qt::Key_Escape);
    EXPECT_FALSE(calc.isVisible());
  });
  int storage = 0;
  frmClipTmp::setRunner([&](frmClipTmp &) { ++storage; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *restructure = qobject_cast<frmRestructure *>(&d)) {
      restructure->Option[1]->setChecked(true);
      restructure->cboBothFlanks->setCurrentIndex(0);
      restructure->chkOnlySelected->setChecked(false);
      restructure->ok();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  const auto fromMenu = [](auto &w) {
    QAction *item = w.menuAction(QStringLiteral("mnuCalcOptions"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("Ca&lculation options"));
    w.show();
    item->trigger();
    w.close();
  };
  frmShowStats::setRunner(fromMenu);
  frmCollocates::setRunner(fromMenu);
  withAdvancedSearch([&](frmRetrieve &w) {
    QAction *item = w.menuAction(QStringLiteral("MnuMisc_CalcOptions"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("&Calculation options"));
    item->trigger();
    search(w, QStringLiteral("the"));
    w.menuAction(QStringLiteral("MnuSearch_Statistics"))->trigger();
    w.menuAction(QStringLiteral("MnuDisplay_RestructureGrid"))->trigger();
  });
  frmShowStats::setRunner({});
  frmCollocates::setRunner({});
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(storage, 3);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(SearchWiringTest, CollocationsOfTheGridFromTheMenu) {
  restructureIntoTwoFields();
  int shown = 0;
  frmCollocates::setRunner([&](frmCollocates &c) {
    ++shown;
    EXPECT_EQ(c.CollocatesListView->headerItem()->text(2), "Find");
    EXPECT_GT(c.CollocatesListView->topLevelItemCount(), 2);
    EXPECT_TRUE(c.rtfCollocates->toPlainText().contains("Relative frequencies of collocates"));
    ASSERT_FALSE(c.counts().right.isEmpty());
    EXPECT_FALSE(c.counts().right[0].isEmpty());
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    w.menuAction(QStringLiteral("MnuDisplay_RestructureGrid"))->trigger();
  });
  frmCollocates::setRunner({});
  EXPECT_EQ(shown, 1);
}

// A span the restructuring dialog offers no option for (5 read from the
// settings file) is kept by "&Ok", and the collocates take that many
// positions on each flank, as the dialog said.
TEST_F(SearchWiringTest, TheCollocatesTakeTheSpanTheRestructuringKept) {
  window->settings.set(returns_line::CollocateSpan, 5);
  window->settings.set(returns_line::CollocateFlanks, 0);
  window->settings.set(returns_line::RestructureOnlySelected, 0);
  setSearchDialogRunner([](QDialog &d) {
    if (auto *restructure = qobject_cast<frmRestructure *>(&d)) {
      restructure->cmdOk->click();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  QStringList headers;
  frmCollocates::setRunner([&](frmCollocates &c) {
    for (int i = 0; i < c.CollocatesListView->columnCount(); ++i) headers << c.CollocatesListView->headerItem()->text(i);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    w.menuAction(QStringLiteral("MnuDisplay_RestructureGrid"))->trigger();
  });
  frmCollocates::setRunner({});
  setSearchDialogRunner({});
  EXPECT_EQ(window->settings.number(returns_line::CollocateSpan), 5);
  EXPECT_EQ(headers, QStringList({"Left_5", "Left_4", "Left_3", "Left_2", "Left_1", "Find", "Right_1", "Right_2",
                                  "Right_3", "Right_4", "Right_5"}));
}

TEST_F(SearchWiringTest, TheCollocatesWindowKeepsItsDividerAndPlaceWhicheverWayItCloses) {
  setSearchDialogRunner([](QDialog &d) {
    if (auto *restructure = qobject_cast<frmRestructure *>(&d)) {
      restructure->chkOnlySelected->setChecked(false);
      restructure->ok();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  window->settings.set(returns_line::RestructureOnlySelected, 0);
  window->settings.set(collocates_line::SplitterTop, 0);
  int firstTop = 0, movedTop = 0, reopenedTop = 0, fieldWidth = 0, frameWidth = 0;
  auto open = [&](const std::function<void(frmCollocates &)> &drive) {
    frmCollocates::setRunner([&](frmCollocates &c) {
      c.resize(900, 640);
      c.show();
      QApplication::processEvents();
      drive(c);
      QTest::keyClick(&c, Qt::Key_Escape);
    });
    withAdvancedSearch([&](frmRetrieve &w) {
      if (w.returns()->ReturnsGrid->RowCount() < 2) search(w, QStringLiteral("the"));
      w.menuAction(QStringLiteral("MnuDisplay_RestructureGrid"))->trigger();
    });
  };
  open([&](frmCollocates &c) {
    firstTop = c.dividerTop();
    frameWidth = c.frameGeometry().width();
    fieldWidth = c.CollocatesListView->columnWidth(0);
    c.imgSplitH->setSizes({c.imgSplitH->sizes()[0] + 80, c.imgSplitH->sizes()[1] - 80});
    movedTop = c.dividerTop();
  });
  frmCollocates::setRunner({});
  // A stored 0 is below 240 pixels: the divider starts halfway down.
  EXPECT_GT(firstTop, 240);
  EXPECT_EQ(fieldWidth, 1800 / 15);
  // Esc closed the window: its divider and place were kept.
  EXPECT_EQ(window->settings.number(collocates_line::SplitterTop), movedTop);
  EXPECT_NEAR(double(window->settings.number(collocates_line::Width)), frameWidth * 15.0, 8 * 15.0);
  open([&](frmCollocates &c) { reopenedTop = c.dividerTop(); });
  frmCollocates::setRunner({});
  EXPECT_EQ(reopenedTop, movedTop);
}

TEST_F(SearchWiringTest, ReturnsExportedToASpreadsheetReadBack) {
  frmAskExcel::setRunner([this](frmAskExcel &a) {
    a.txtFileName->setText(QStringLiteral("Search_Results.xls"));
    a.lblFolder->setText(path(""));
    a.cmdProceed->click();
  });
  window->settings.set(512, 1);  // only ticked rows
  QStringList started;
  setProgramStarter([&](const ProgramStart &start) {
    started << start.arguments;
    return true;
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 3);
    g.setCellCheckState(2, 1, 1);
    g.setCellCheckState(3, 1, 1);
    w.menuAction(QStringLiteral("MnuReturns_ExcelExport"))->trigger();
    const vh::test::XlsxSheet sheet = vh::test::readXlsx(path("Search_Results.xlsx"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells["A1"].text, "Left flank");
    EXPECT_EQ(sheet.cells["F1"].text, "Node label");
    EXPECT_EQ(sheet.lastRow, 3);
    EXPECT_EQ(sheet.cells["A2"].text, g.CellText(2, 1));
    EXPECT_EQ(sheet.cells["F3"].text, g.CellText(3, 6));
  });
  setProgramStarter({});
  frmAskExcel::setRunner({});
}

// Every column of the returns workbook is 48 wide; "Left flank" stands
// right, "Find" centred, the others as the sheet has them, title and
// cells alike; columns 1, 3 and 4 alone land in A, B and D.
TEST_F(SearchWiringTest, ReturnsWorkbookColumnsWidthsAndAlignment) {
  int exports = 0;
  frmAskExcel::setRunner([&](frmAskExcel &a) {
    ++exports;
    a.txtFileName->setText(exports == 1 ? QStringLiteral("all.xls") : QStringLiteral("some.xls"));
    a.lblFolder->setText(path(""));
    if (exports == 2)
      for (int i = 0; i < a.lstColumns->count(); ++i) a.lstColumns->item(i)->setSelected(i == 0 || i == 2 || i == 3);
    a.cmdProceed->click();
  });
  window->settings.set(512, 0);  // all rows
  setProgramStarter([](const ProgramStart &) { return true; });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 1);
    w.menuAction(QStringLiteral("MnuReturns_ExcelExport"))->trigger();
    const vh::test::XlsxSheet all = vh::test::readXlsx(path("all.xlsx"));
    ASSERT_TRUE(all.ok);
    for (int c = 1; c <= 6; ++c) EXPECT_NEAR(all.columnWidths.value(c), 48, 1) << c;
    const QString titleAlign[] = {"right", "center", "", "", "", ""};
    const char *letters[] = {"A", "B", "C", "D", "E", "F"};
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(all.cells[QString::fromLatin1(letters[c]) + "1"].align, titleAlign[c]) << letters[c];
      EXPECT_EQ(all.cells[QString::fromLatin1(letters[c]) + "2"].align, titleAlign[c]) << letters[c];
    }
    EXPECT_EQ(all.cells["D2"].text, g.CellText(1, 4));

    w.menuAction(QStringLiteral("MnuReturns_ExcelExport"))->trigger();
    const vh::test::XlsxSheet some = vh::test::readXlsx(path("some.xlsx"));
    ASSERT_TRUE(some.ok);
    EXPECT_EQ(some.cells["A1"].text, "Left flank");
    EXPECT_EQ(some.cells["B1"].text, "Right flank");
    EXPECT_EQ(some.cells["D1"].text, "Location");
    EXPECT_FALSE(some.cells.contains("C1"));
    EXPECT_EQ(some.cells["D2"].text, g.CellText(1, 4));
  });
  setProgramStarter({});
  frmAskExcel::setRunner({});
}

TEST_F(SearchWiringTest, CheckedReturnsGoToTheClipboardAndAnEscapedHtmlTable) {
  const QString htm = path("returns.htm");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{htm}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *html = qobject_cast<frmHTMLoutput *>(&d)) {
      html->optSelectedRows->setChecked(true);
      html->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  window->settings.set(returns_line::UseSuiteBrowser, 0);
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 1);
    prompts().messages.clear();
    w.menuAction(QStringLiteral("mnuExportToClipboard"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No returns checked or list is empty.");
    g.setCellCheckState(1, 1, 1);
    g.setCellValue(1, 3, QStringLiteral("a <b> & c"));
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("mnuExportToClipboard"))->trigger();
    const QString clip = QApplication::clipboard()->text();
    EXPECT_TRUE(clip.startsWith("Left flank: ")) << clip.toStdString();
    EXPECT_TRUE(clip.contains("Right flank: a <b> & c\r\n"));
    EXPECT_TRUE(clip.endsWith("\r\n\r\n"));

    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
    QFile f(htm);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromLatin1(f.readAll());
    EXPECT_EQ(page.count("<TR>"), 1);
    EXPECT_TRUE(page.contains("<TD>a &lt;b&gt; &amp; c</TD>"));
  });
  setFileDialogRunner({});
}

TEST_F(SearchWiringTest, TheParametersWindowKeepsTheCocoaFilterSwitchedOnByTheCocoaWindow) {
  int cocoaShown = 0;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d)) {
      params->LocString1->setText("rain");
      EXPECT_FALSE(params->chkCocoa->isChecked());
      params->findChild<QPushButton *>("cmdCocoa")->click();
      EXPECT_TRUE(params->chkCocoa->isChecked());
      params->cmdConclude->click();
      return params->result();
    }
    if (auto *cocoa = qobject_cast<frmCocoa *>(&d)) {
      ++cocoaShown;
      cocoa->cmdOK->click();
      return cocoa->result();
    }
    ADD_FAILURE() << d.objectName().toStdString();
    return 0;
  });
  SearchState *state = searchState(*window);
  state->parameters.useCocoa = 0;
  openSearchParameters(*window, nullptr);
  EXPECT_EQ(cocoaShown, 1);
  EXPECT_EQ(state->parameters.useCocoa, 1);
}


// A clicked return: the find marked yellow in the window's pane, the pane
// focused; the pane's keys and the Retrieve menu of grid and pane work.
TEST_F(SearchWiringTest, AClickedReturnIsMarkedAndFocusedAndThePanesAnswerTheirKeysAndMenu) {
  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("Settings"), [&ran] { ran << "Settings"; });
  withAdvancedSearch([&](frmRetrieve &w) {
    QApplication::setActiveWindow(&w);
    search(w, QStringLiteral("rain"));
    const Return first = w.lastOutcome().returns.value(0);
    clickRow(w, 1);
    QTextCursor at(w.TxtCtrlBox->document());
    at.setPosition(int(first.position) + 1);
    EXPECT_EQ(at.charFormat().background().color(), QColor(Qt::yellow));
    EXPECT_EQ(w.TxtCtrlBox->selText().toLower(), "rain");
    EXPECT_TRUE(w.TxtCtrlBox->editor()->hasFocus());

    // Alt+X back to the grid, and from the grid to the pane.
    QTest::keyClick(w.TxtCtrlBox->editor(), Qt::Key_X, Qt::AltModifier);
    QTableView *view = w.returns()->ReturnsGrid->view();
    EXPECT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(w.TxtCtrlBox->editor()->hasFocus());
    // Alt+F3: page view and back.
    QTest::keyClick(w.TxtCtrlBox->editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(w.TxtCtrlBox->viewMode(), int(TextControl::PageView));
    QTest::keyClick(w.TxtCtrlBox->editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(w.TxtCtrlBox->viewMode(), int(TextControl::NormalView));

    // The right button in the grid and in the pane: the Retrieve menu.
    QStringList offered;
    ClickOptions::setRunner([&offered](QMenu &menu) -> QAction * {
      for (QAction *a : menu.actions()) offered << a->text();
      for (QAction *a : menu.actions())
        if (a->text() == "Settings") return a;
      return nullptr;
    });
    const QRect cell = view->visualRect(view->model()->index(0, 1));
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, cell.center());
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, cell.center());
    QTest::mousePress(w.TxtCtrlBox->editor()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    ClickOptions::setRunner({});
    EXPECT_EQ(ran, (QStringList{"Settings", "Settings"}));
    EXPECT_TRUE(offered.contains("Do search"));
  });
  CorpusCommands::shared().clearProvided();
}

// With the markup removed for the run, the pane shows the text without it,
// so the selection falls on the find and not on what the markup displaced.
TEST_F(SearchWiringTest, AFindOfARunWithoutMarkupIsSelectedInTheTextWithoutIt) {
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->comments.checkCommentCodes = true;
  state->comments.pairs = {{QStringLiteral("<"), QStringLiteral(">")}};
  window->settings.set(line::CheckCommentCodes, 1);
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("pilot"));
    ASSERT_EQ(w.lastOutcome().returns.size(), occurrencesInSample("pilot"));
    clickRow(w, 1);
    EXPECT_EQ(w.TxtCtrlBox->selText(), "pilot");
    EXPECT_FALSE(w.TxtCtrlBox->text().contains("<A Ilse Brandt>"));
    EXPECT_TRUE(w.TxtCtrlBox->text().contains("Dear Marten"));
  });
}

// A text missing from the disk: the main window asks whether to go on,
// and No ends the run with what it had found.
TEST_F(SearchWiringTest, AMissingTextAsksWhetherToGoOnAndNoEndsTheRun) {
  ASSERT_TRUE(QFile::remove(path("Sample/letters/garden_note.txt")));
  ASSERT_TRUE(QFile::remove(path("Sample/essays/clocks.txt")));
  prompts().queueAnswer(mb::No);
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    for (const Return &r : w.lastOutcome().returns) {
      EXPECT_FALSE(r.fileName.contains("garden")) << r.fileName.toStdString();
      EXPECT_FALSE(r.fileName.contains("essays")) << r.fileName.toStdString();
    }
    EXPECT_FALSE(w.lastOutcome().returns.isEmpty());
  });
  int asked = 0;
  for (const auto &m : prompts().messages) {
    asked += m.text.contains("Continue with search ?");
    EXPECT_FALSE(m.text.startsWith("Cannot load the following file")) << m.text.toStdString();
  }
  EXPECT_EQ(asked, 1);
}


// The parameters window's helpers open their windows in the running
// program: the character table, the clipboard, the confirmation.
TEST_F(SearchWiringTest, TheParametersWindowsHelpersOpenTheirWindows) {
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->parameters.confirmParameters = 1;
  QApplication::clipboard()->setText(QStringLiteral("alpha\r\nbeta\r\n"));
  QString picked, confirmedRange;
  int clipboardShown = 0;
  frmASCIIBox::setRunner([&picked](frmASCIIBox &box) {
    box.Grid1->setCurrentCell(1, 1);
    box.pick();
    picked = box.ChosenCharacter;
  });
  frmShowClipboard::setRunner([&clipboardShown](frmShowClipboard &box) {
    ++clipboardShown;
    box.cmdProceed->click();
  });
  frmConfirmParameters::setRunner([&confirmedRange](frmConfirmParameters &box) {
    confirmedRange = box.lblSearchRange->text();
    box.cmdBacktrack->click();
  });
  bool stayed = false;
  setSearchDialogRunner([&](QDialog &dialog) {
    auto &params = static_cast<frmParams &>(dialog);
    params.LocString1->setText(QStringLiteral("walk"));
    params.findChild<QPushButton *>(QStringLiteral("cmdFont1"))->click();
    params.findChild<QPushButton *>(QStringLiteral("cmdFillFromClipboard1"))->click();
    EXPECT_EQ(params.InputWordList[0]->count(), 2);
    EXPECT_TRUE(params.chkUseInputList[0]->isChecked());
    // "Backtrack" in the confirmation keeps the window open.
    params.cmdConclude->click();
    stayed = params.result() != QDialog::Accepted;
    return 0;
  });
  openSearchParameters(*window, nullptr);
  setSearchDialogRunner({});
  frmASCIIBox::setRunner({});
  frmShowClipboard::setRunner({});
  frmConfirmParameters::setRunner({});
  ASSERT_FALSE(picked.isEmpty());
  EXPECT_EQ(state->parameters.searchString1, "walk" + picked);
  EXPECT_EQ(clipboardShown, 1);
  EXPECT_FALSE(confirmedRange.isEmpty());
  EXPECT_TRUE(stayed);
}


// "Edit" opens the input list's file in the snap editor; what it writes
// becomes the list.
TEST_F(SearchWiringTest, EditOpensTheInputListInTheSnapEditorAndReloadsIt) {
  writeFile("Sample/words.lst", "one\r\n");
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->parameters.inputList(1).file = path("Sample/words.lst");
  QString shownText;
  frmSnapEdit::setRunner([&shownText](frmSnapEdit &editor) {
    shownText = editor.txtSnapEdit->toPlainText();
    editor.txtSnapEdit->setPlainText(QStringLiteral("one\ntwo\nthree"));
    editor.write();
  });
  int listed = -1;
  setSearchDialogRunner([&listed](QDialog &dialog) {
    auto &params = static_cast<frmParams &>(dialog);
    params.findChild<QPushButton *>(QStringLiteral("cmdEditList1"))->click();
    listed = params.InputWordList[0]->count();
    return 0;
  });
  openSearchParameters(*window, nullptr);
  setSearchDialogRunner({});
  frmSnapEdit::setRunner({});
  EXPECT_EQ(shownText, "one\n");
  EXPECT_EQ(readFile("Sample/words.lst"), "one\r\ntwo\r\nthree");
  EXPECT_EQ(listed, 3);
}


// The returns' small windows answer the program's window keys once the
// search commands are installed, as at start-up.
TEST_F(SearchWiringTest, TheReturnsWindowsAnswerTheProgramsWindowKeys) {
  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&ran] { ran << "StorageArea"; });
  CorpusCommands::shared().provide(QStringLiteral("RunWordProcessor"), [&ran] { ran << "RunWordProcessor"; });
  ReturnsHandOver values;
  CorpusSettings settings;
  frmTransferReturns dialog(values, settings);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_G, Qt::ControlModifier);
  QTest::keyClick(&dialog, Qt::Key_K, Qt::ControlModifier);
  CorpusCommands::shared().clearProvided();
  EXPECT_EQ(ran, (QStringList{"StorageArea", "RunWordProcessor"}));
}


// The run shows the texts it takes up; when the window closes, the main
// window shows the node the search worked on last.
TEST_F(SearchWiringTest, TheRunShowsItsTextsAndTheMainWindowKeepsTheLastNode) {
  window->clickNode(1);
  int last = 0;
  QString paneDuringRun;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    last = w.lastSearchedNode();
    paneDuringRun = w.TxtCtrlBox->text();
  });
  EXPECT_GT(last, 1);
  EXPECT_FALSE(paneDuringRun.isEmpty());
  EXPECT_EQ(window->selectedNode(), last);
}


// The parameters window's menu bar reaches the program's tools.
TEST_F(SearchWiringTest, TheParametersWindowsMenusReachTheProgramsTools) {
  QStringList ran;
  for (const char *id : {"SetBrowser", "ExploreCurrentFolder", "DirectoryLister", "SetMyProgram", "ContextHelp"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&ran, id] { ran << QString::fromLatin1(id); });
  QStringList captions;
  setSearchDialogRunner([&captions](QDialog &dialog) {
    for (QAction *a : dialog.findChild<QMenuBar *>()->actions()) {
      captions << a->text();
      if (a->text() != "&History" && a->text() != "&Exit") a->trigger();
    }
    return 0;
  });
  openSearchParameters(*window, nullptr);
  setSearchDialogRunner({});
  CorpusCommands::shared().clearProvided();
  EXPECT_EQ(captions, (QStringList{"&History", "&Browser", "E&xplorer", "&Dir lister", "&Your program", "Hel&p", "&Exit"}));
  EXPECT_EQ(ran, (QStringList{"SetBrowser", "ExploreCurrentFolder", "DirectoryLister", "SetMyProgram", "ContextHelp"}));
}

// "Show text in separate window" (Ctrl+F5): the node's file in the text
// viewer, whose F8 cuts the comment passages out and shows them again; the
// option is back as it was when the viewer closes.
TEST_F(SearchWiringTest, TheTextViewerShowsTheNodesFileAndTogglesItsCommentPassages) {
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->comments.pairs = {{QStringLiteral("<"), QStringLiteral(">")}};
  int node = 0;
  for (int i = 1; i <= window->NodeCount && !node; ++i)
    if (window->NodeTable_.at(i).FileName.contains(QLatin1String("harbour_letter"))) node = i;
  ASSERT_GT(node, 0);
  window->clickNode(node);
  int shown = 0;
  frmShowText::setRunner([&](frmShowText &v) {
    ++shown;
    v.show();
    QApplication::setActiveWindow(&v);
    EXPECT_EQ(v.windowTitle(), window->NodeFilePath);
    EXPECT_TRUE(v.TermDocument->text().contains("<A Ilse Brandt>"));
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_F8);
    EXPECT_FALSE(v.TermDocument->text().contains("<A Ilse Brandt>"));
    EXPECT_TRUE(v.TermDocument->text().contains("Dear Marten"));
    EXPECT_EQ(window->settings.number(line::CheckCommentCodes), 1);
    EXPECT_EQ(v.TermDocument->selStart(), 0);
    v.cmdCodes->click();
    EXPECT_TRUE(v.TermDocument->text().contains("<A Ilse Brandt>"));
    v.cmdCodes->click();
    v.close();
  });
  window->menuAction(QStringLiteral("Show text in separate &window"))->trigger();
  QTest::keyClick(window->tree(), Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(state->comments.checkCommentCodes);
  EXPECT_EQ(window->settings.number(line::CheckCommentCodes), 0);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

// The viewer's Ctrl+F: "Find string" selects each find in the viewer's text,
// where it is seen while the find window keeps the focus for the next
// Enter; afterwards the text hides an unfocused selection again.
TEST_F(SearchWiringTest, EachFindOfFindStringIsSeenInTheViewerWhileTheFindWindowHasTheFocus) {
  int node = 0;
  for (int i = 1; i <= window->NodeCount && !node; ++i)
    if (window->NodeTable_.at(i).FileName.contains(QLatin1String("harbour_letter"))) node = i;
  ASSERT_GT(node, 0);
  window->clickNode(node);
  int finds = 0;
  const auto seen = [](TextControl &t) {
    const QPalette p = t.editor()->palette();
    return p.color(QPalette::Inactive, QPalette::Highlight) != p.color(QPalette::Inactive, QPalette::Base);
  };
  frmShowText::setRunner([&](frmShowText &v) {
    v.show();
    QApplication::setActiveWindow(&v);
    v.TermDocument->editor()->setFocus();
    frmQuickStringFind::setRunner([&](frmQuickStringFind &f) {
      f.show();
      f.cboFindString->setEditText(QStringLiteral("wear"));
      for (int i = 0; i < 2; ++i) {
        QApplication::setActiveWindow(&f);
        f.cboFindString->lineEdit()->setFocus();
        QTest::keyClick(f.cboFindString->lineEdit(), Qt::Key_Return);
        ASSERT_FALSE(v.TermDocument->editor()->hasFocus());
        if (v.TermDocument->selText() == "wear" && seen(*v.TermDocument)) ++finds;
      }
      f.close();
    });
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_F, Qt::ControlModifier);
    frmQuickStringFind::setRunner({});
    v.TermDocument->editor()->clearFocus();
    EXPECT_FALSE(seen(*v.TermDocument));
    v.close();
  });
  window->menuAction(QStringLiteral("Show text in separate &window"))->trigger();
  EXPECT_EQ(finds, 2);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

// A handed text (the word count's report) in the viewer: F8 cuts the
// passages between the codes out and F8 again brings them back, and the
// option is as it was once the viewer has closed.
TEST_F(SearchWiringTest, TheViewersCodesToggleOnAHandedTextComesBackAndLeavesTheOptionAsItWas) {
  installFileInfoWiring(*window);
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->comments.pairs = {{QStringLiteral("("), QStringLiteral(")")}};
  state->comments.checkCommentCodes = false;
  window->settings.set(line::CheckCommentCodes, 0);
  int node = 0;
  for (int i = 1; i <= window->NodeCount && !node; ++i)
    if (window->NodeTable_.at(i).FileName.contains(QLatin1String("harbour_letter"))) node = i;
  ASSERT_GT(node, 0);
  window->clickNode(node);
  // A text without codes would show the code table: it is left at once.
  int tables = 0;
  setSearchDialogRunner([&](QDialog &) { return ++tables, int(QDialog::Rejected); });
  int shown = 0;
  frmShowText::setRunner([&](frmShowText &v) {
    ++shown;
    v.show();
    QApplication::setActiveWindow(&v);
    const QString first = v.TermDocument->text();
    EXPECT_TRUE(first.contains("harbour (1901)")) << first.toStdString();
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_F8);
    EXPECT_TRUE(state->comments.checkCommentCodes);
    EXPECT_FALSE(v.TermDocument->text().contains("(1901)"));
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_F8);
    EXPECT_EQ(v.TermDocument->text(), first);
    QTest::keyClick(v.TermDocument->editor(), Qt::Key_F8);
    v.close();
  });
  window->menuAction(QStringLiteral("W&ord count for current file"))->trigger();
  setSearchDialogRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(tables, 0);
  EXPECT_FALSE(state->comments.checkCommentCodes);
  EXPECT_EQ(window->settings.number(line::CheckCommentCodes), 0);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  CorpusCommands::shared().clearProvided();
}

// The word count leaves out what the searches leave out: the passages
// between comment codes and the comment lines, while their options are on.
TEST_F(SearchWiringTest, TheWordCountLeavesOutCommentedPassagesAndLines) {
  installFileInfoWiring(*window);
  SearchState *state = searchState(*window);
  ASSERT_TRUE(state);
  state->comments.pairs = {{QStringLiteral("<"), QStringLiteral(">")}};
  state->comments.commentIndicator = QStringLiteral(";");
  QFile f(path("counted.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("One <two three> four.\r\n;five six seven\r\nEight nine.\r\n");
  f.close();
  window->NodeFilePath = path("counted.txt");
  QString body;
  frmShowText::setRunner([&](frmShowText &v) { body = v.TermDocument->text(); });
  const auto count = [&](bool codes, bool lines) {
    state->comments.checkCommentCodes = codes;
    state->comments.checkCommentLines = lines;
    body.clear();
    window->menuAction(QStringLiteral("W&ord count for current file"))->trigger();
    return QRegularExpression(QStringLiteral("Word total:  ([0-9,]*)")).match(body).captured(1);
  };
  EXPECT_EQ(count(false, false), "9");
  EXPECT_EQ(count(true, false), "7");
  EXPECT_EQ(count(false, true), "6");
  EXPECT_EQ(count(true, true), "4");
  // "File size" is the length of what is left: "One  four.\r\nEight nine.\r\n".
  EXPECT_TRUE(body.contains(QStringLiteral("File size:  25"))) << body.toStdString();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  CorpusCommands::shared().clearProvided();
}

// "Text in window" of a return: the viewer on the return's file, whose
// "Original position" (F9) selects the same occurrence of String 1.
TEST_F(SearchWiringTest, TextInWindowOfAReturnGoesBackToItsFind) {
  int shown = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("whether"));
    const QList<Return> &returns = w.lastOutcome().returns;
    int row = 0;
    for (int i = returns.size(); i >= 1 && !row; --i)
      if (QString(returns[i - 1].fileName).contains(QLatin1String("harbour_letter"))) row = i;
    ASSERT_GT(row, 0);
    const Return r = returns[row - 1];
    clickRow(w, row);
    frmShowText::setRunner([&](frmShowText &v) {
      ++shown;
      v.show();
      QApplication::setActiveWindow(&v);
      EXPECT_TRUE(v.windowTitle().endsWith(QLatin1String("harbour_letter.txt")));
      EXPECT_EQ(v.TermDocument->selStart(), 0);
      QTest::keyClick(v.TermDocument->editor(), Qt::Key_F9);
      EXPECT_EQ(v.TermDocument->selStart(), r.position);
      EXPECT_EQ(v.TermDocument->selText(), "whether");
      // The first of the two lies before it.
      EXPECT_GT(v.TermDocument->text().indexOf(QLatin1String("whether")), -1);
      EXPECT_LT(v.TermDocument->text().indexOf(QLatin1String("whether")), r.position);
      v.close();
    });
    w.cmdTextInWindow->click();
  });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

// "Find in text" of the advanced search: the find-string window on the
// window's own text pane.
TEST_F(SearchWiringTest, FindInTextSearchesTheAdvancedSearchsTextPane) {
  int shown = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("pilot"));
    clickRow(w, 1);
    ASSERT_EQ(w.TxtCtrlBox->selText(), "pilot");
    frmQuickStringFind::setRunner([&](frmQuickStringFind &f) {
      ++shown;
      // The selection is the string proposed.
      EXPECT_EQ(f.cboFindString->currentText(), "pilot");
      f.cboFindString->setEditText(QStringLiteral("whether"));
      f.cmdFind->click();
    });
    const int before = w.TxtCtrlBox->selStart();
    w.cmdGotoString->click();
    EXPECT_EQ(w.TxtCtrlBox->selText(), "whether");
    EXPECT_GT(w.TxtCtrlBox->selStart(), before);
  });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

// Help's "&Removing Varnholt": the notes beside the program in the text
// viewer; Database's "&Make a new database" starts the new-table program.
TEST_F(SearchWiringTest, RemovingVarnholtShowsItsNotesAndMakeANewDatabaseStartsTheNewTableProgram) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/RemovingVarnholt.rtf"), path("RemovingVarnholt.rtf")));
  QString title, text;
  frmShowText::setRunner([&](frmShowText &v) {
    title = v.windowTitle();
    text = v.TermDocument->text();
  });
  window->menuAction(QStringLiteral("&Removing Varnholt"))->trigger();
  EXPECT_EQ(title, path("RemovingVarnholt.rtf"));
  EXPECT_TRUE(text.contains("delete its program folder")) << text.toStdString();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();

  // Not installed here: the launcher says where it looked, not "not available".
  window->menuAction(QStringLiteral("&Make a new database"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Foundry"));
}

// A file that is not there: the viewer says so and opens empty.
TEST_F(SearchWiringTest, TheTextViewerOnAMissingFileSaysTheNameIsInvalid) {
  int shown = 0;
  frmShowText::setRunner([&](frmShowText &v) {
    ++shown;
    EXPECT_TRUE(v.TermDocument->text().isEmpty());
  });
  ShowTextRequest request;
  request.file = path("gone.txt");
  showTextViewer(*window, request, window.get());
  request.file.clear();
  showTextViewer(*window, request, window.get());
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "This file name is invalid:\r\n\r\n" + path("gone.txt") +
                                            "\r\n\r\nIf you started from search finds, click on a grid row\r\n"
                                            "to view the file containing this find.");
  EXPECT_TRUE(prompts().messages[1].text.contains("\r\n\r\n(empty file name)\r\n\r\n"));
}

// The file window's text-viewer entries reach the viewer once the
// searches are wired: the node list's "&Info" with the file's data, the
// custom function's "Show &tips" with its help file.
TEST_F(SearchWiringTest, NodeInfoAndCustomFunctionTipsOpenInTheTextViewer) {
  installNodeFilesWiring(*window);
  installCustomFunctionWiring(*window);
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_CustomFunction_Help.rtf"),
                          path("VH_CustomFunction_Help.rtf")));
  QStringList texts, titles;
  frmShowText::setRunner([&](frmShowText &v) {
    titles << v.windowTitle();
    texts << v.TermDocument->text();
  });
  frmNodeFile::setRunner([](frmNodeFile &f) {
    // The first node with a text of its own (headings have the placeholder).
    for (int row = 0; row < f.lstNodeFiles->count(); ++row)
      if (!f.lstNodeFiles->item(row)->text().endsWith(QLatin1String("DUMMY.RTF"))) {
        f.lstNodeFiles->setCurrentRow(row);
        break;
      }
    f.cmdInfo->click();
  });
  window->menuAction(QStringLiteral("&Nodes and associated files in set"))->trigger();
  frmSpecialFunction::setRunner([](frmSpecialFunction &f) {
    for (QAction *a : f.menuBar->actions())
      if (a->text() == QLatin1String("Show &tips")) a->trigger();
  });
  window->menuAction(QStringLiteral("&Custom function"))->trigger();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].contains("Archived: ")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].contains("Size: ")) << texts[0].toStdString();
  EXPECT_EQ(titles[1], path("VH_CustomFunction_Help.rtf"));
  EXPECT_TRUE(texts[1].contains("Extract text between delimiters")) << texts[1].toStdString();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
}

// "Find in ret&urns" with depositing puts the finds on top of the
// program's storage area and says how many went there.
TEST_F(SearchWiringTest, FindsDepositedFromTheReturnsLandInTheStorageArea) {
  installStorageArea(*window);
  storageState() = StorageState{};
  QStringList shown;
  int mode = -2;
  frmClipTmp::setRunner([&](frmClipTmp &s) {
    shown << s.rtfClipboard->text();
    mode = storageState().mode;
  });
  setSearchDialogRunner([](QDialog &dialog) {
    auto *find = dynamic_cast<frmReturnsSearch *>(&dialog);
    if (!find) return int(QDialog::Rejected);
    find->txtFindStringInReturns->setText(QStringLiteral("rain"));
    find->chkAutoSearchInReturns->setChecked(true);
    find->chkAutoDepositReturnsInClipboard->setChecked(true);
    find->cmdOk->click();
    return dialog.result();
  });
  int rows = 0;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    rows = w.returns()->ReturnsGrid->RowCount();
    prompts().messages.clear();
    w.cmdSearchInReturns->click();
  });
  ASSERT_GT(rows, 0);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(mode, storagemode::AddPlain);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("[ %1 ] finds for: \"rain\"").arg(rows))) << shown[0].toStdString();
  EXPECT_FALSE(storageState().contents.isEmpty());
  EXPECT_EQ(storageState().altered, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("[ %1 ] finds deposited in storage area.").arg(rows));
}

// "&To storage area" in the text viewer hands the selection over to the
// storage area, which shows it at its top; a later plain opening adds
// nothing again.
TEST_F(SearchWiringTest, TheTextViewerHandsItsSelectionToTheStorageArea) {
  installStorageArea(*window);
  storageState() = StorageState{};
  QStringList shown;
  frmClipTmp::setRunner([&](frmClipTmp &s) { shown << s.rtfClipboard->text(); });
  frmShowText::setRunner([](frmShowText &v) {
    v.TermDocument->selectAll();
    v.cmdCumClip->click();
  });
  ShowTextRequest request;
  request.direct = true;
  request.body = QStringLiteral("a passage worth keeping");
  showTextViewer(*window, request, window.get());
  window->menuAction(QStringLiteral("&Goto storage area"))->trigger();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].contains("a passage worth keeping")) << shown[0].toStdString();
  EXPECT_EQ(shown[1].count("a passage worth keeping"), 1) << shown[1].toStdString();
}

// The quick-help button and the grid's own keys reach the program's
// windows: the help page, the font of the returns list, the browser choice.
TEST_F(SearchWiringTest, TheHelpButtonAndTheGridKeysReachTheirWindows) {
  int help = 0, browser = 0, fonts = 0;
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), [&] { ++help; });
  CorpusCommands::shared().provide(QStringLiteral("SetBrowser"), [&] { ++browser; });
  setFontDialogRunner([&](const QFont &, QWidget *) -> std::optional<QFont> {
    ++fonts;
    return QFont(QStringLiteral("Courier New"), 15);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    prompts().messages.clear();
    w.btnQuickHelp->click();
    EXPECT_EQ(help, 1);
    QTableView *view = w.returns()->ReturnsGrid->view();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(browser, 1);
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(fonts, 1);
    EXPECT_EQ(w.returns()->ReturnsGrid->Font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(w.returns()->ReturnsGrid->Font().pointSize(), 15);
    EXPECT_EQ(window->settings.text(returns_grid_line::GridFontName), QStringLiteral("Courier New"));
    for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("not available")) << m.text.toStdString();
  });
  setFontDialogRunner({});
  CorpusCommands::shared().provide(QStringLiteral("ContextHelp"), {});
  CorpusCommands::shared().provide(QStringLiteral("SetBrowser"), {});
}

// Reloaded returns are a search done: the report counts them, and the
// grid takes the colour and font the file's header gives.
TEST_F(SearchWiringTest, ReloadedReturnsGiveTheReportAndTheGridTheFilesLook) {
  const QString tbx = path("look.tbx");
  QFile file(tbx);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(";\r\n; Values\r\n;\r\n!12632256\r\n!Courier New\r\n!13\r\n! 279\r\n;\r\n; Column names\r\n;\r\n"
             "!Left flank\r\n!800\r\n!Find\r\n!400\r\n!Right flank\r\n!800\r\n!Location\r\n!400\r\n"
             "!File name\r\n!400\r\n!Node label\r\n!400\r\n;\r\n; File data\r\n;\r\n");
  for (int r = 1; r <= 3; ++r) {
    file.write(QStringLiteral("@row_%1\r\n?0\r\n\xA7-1\r\n\xA7-1").arg(r).toLatin1());
    // Texts of the open dataset under their labels: returns of another
    // dataset are not loaded.
    const QStringList cells{"left", "[rain]", "right", QStringLiteral("%1 : 1").arg(r * 10),
                            r < 3 ? "letters\\harbour_letter.txt" : "essays\\on_walking.txt",
                            r < 3 ? "A letter from the harbour (1901)" : "On walking in the rain (1911)"};
    for (int c = 0; c < cells.size(); ++c)
      file.write(QStringLiteral("\r\n@col_%1\r\n%2").arg((r - 1) * 6 + c + 1).arg(cells[c]).toLatin1());
    file.write("\r\n\r\n");
  }
  file.close();
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{tbx}; });
  int statistics = 0;
  frmShowStats::setRunner([&](frmShowStats &) { ++statistics; });
  withAdvancedSearch([&](frmRetrieve &w) {
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.BackColor(), 12632256);
    EXPECT_EQ(g.Font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(g.Font().pointSize(), 13);
    // The columns share out a little more than the grid's width, Left and
    // Right flank five times as wide as Find.
    int widths = 0;
    for (int c = 1; c <= 6; ++c) widths += g.ColWidth(c);
    EXPECT_GE(widths, g.width());
    EXPECT_LE(widths, g.width() * 11 / 10);
    EXPECT_NEAR(g.ColWidth(1), 5 * g.ColWidth(2), 5);
    prompts().messages.clear();
    w.cmdRecalcStats->click();
    for (const auto &m : prompts().messages) EXPECT_NE(m.text, QStringLiteral("No search carried out yet."));
    EXPECT_EQ(statistics, 1);
    EXPECT_EQ(w.statisticsReport().nodeLabels,
              QStringList({"A letter from the harbour (1901)", "On walking in the rain (1911)"}));
  });
  frmShowStats::setRunner({});
  setFileDialogRunner({});
}

// Saving through the program's own file window writes the file named
// there, also after a reload chose another file in the same window.
TEST_F(SearchWiringTest, ReturnsSavedThroughTheOwnFileWindowGoWhereItSays) {
  const QString folder = path("saved");
  ASSERT_TRUE(QDir().mkpath(folder));
  installOwnFileInterface();
  QString name;
  setFileInterfaceDriver([&](frmMyGetFile &f) {
    f.goToFolder(folder);
    f.selectNames({name});
    f.txtInputLine->setText(name);
    f.cmdOk->click();
  });
  bool table = true;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      (table ? save->optReloadable : save->optRTFText)->click();
      save->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 2);
    const int rows = g.RowCount();
    name = QStringLiteral("first.tbx");
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(folder + "/first.tbx"));
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.contains(folder + "/first.tbx"));
    QFile saved(folder + "/first.tbx");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(g.RowCount(), rows);

    table = false;
    name = QStringLiteral("second.txt");
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    EXPECT_TRUE(QFileInfo::exists(folder + "/second.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
  });
  setFileInterfaceDriver({});
  setOwnFileInterface({});
  setSearchDialogRunner({});
}

// "&Cocoa settings" of the advanced search turns the filter off unless its
// window is confirmed.
TEST_F(SearchWiringTest, TheCocoaItemOfTheAdvancedSearchKeepsTheFilterOnlyWhenConfirmed) {
  struct Case {
    const char *how;
    bool confirm;
    int useCocoa;
  };
  for (const Case c : {Case{"cancelled", false, 0}, Case{"confirmed", true, 1}}) {
    SCOPED_TRACE(c.how);
    int shown = 0;
    setSearchDialogRunner([&](QDialog &d) {
      if (auto *cocoa = qobject_cast<frmCocoa *>(&d)) {
        ++shown;
        if (c.confirm) {
          cocoa->ok();
          return int(QDialog::Accepted);
        }
      }
      return int(QDialog::Rejected);
    });
    searchState(*window)->parameters.useCocoa = 1;
    withAdvancedSearch([&](frmRetrieve &w) { w.menuAction(QStringLiteral("MnuSearch_Cocoa"))->trigger(); });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(searchState(*window)->parameters.useCocoa, c.useCocoa);
  }
  setSearchDialogRunner({});
}

// Leaves the program and reads the settings file its exit wrote.
void closeAndReadSettings(CorpusMainWindow &main, CorpusSettings &written) {
  main.confirmExit = [] { return true; };
  EXPECT_TRUE(main.close());
  EXPECT_TRUE(written.read(CorpusSettings::defaultPath(), false));
}

// What the advanced search window changes in the search parameters, the
// string typed there and the COCOA filter its "&Cocoa settings" switches on,
// is in the settings file the exit writes, without the parameters window
// opened in between.
TEST_F(SearchWiringTest, SearchParametersChangedInTheAdvancedSearchAreKeptAtTheExit) {
  setSearchDialogRunner([](QDialog &d) {
    if (auto *cocoa = qobject_cast<frmCocoa *>(&d)) {
      cocoa->ok();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    w.txtStr1->clear();
    QTest::keyClicks(w.txtStr1, QStringLiteral("harbour"));
    w.menuAction(QStringLiteral("MnuSearch_Cocoa"))->trigger();
  });
  setSearchDialogRunner({});
  CorpusSettings written;
  closeAndReadSettings(*window, written);
  EXPECT_EQ(written.text(line::SearchString1), QStringLiteral("harbour"));
  EXPECT_EQ(written.number(line::UseCocoa), 1);
}

// A session that never used the searches writes the parameters the settings
// file held, not the start-up ones.
TEST_F(SearchWiringTest, AnExitWithoutASearchKeepsTheParametersOfTheSettingsFile) {
  window->settings.set(line::SearchString1, QStringLiteral("clocks"));
  window->settings.set(line::FlankingWords, 9);
  CorpusSettings written;
  closeAndReadSettings(*window, written);
  EXPECT_EQ(written.text(line::SearchString1), QStringLiteral("clocks"));
  EXPECT_EQ(written.number(line::FlankingWords), 9);
}

// "Show statistics at end" shows the report after a run with finds; a run
// without any ends with its no-match message alone.
TEST_F(SearchWiringTest, StatisticsAtTheEndFollowOnlyARunWithFinds) {
  struct Case {
    const char *word;
    int reports;
  };
  for (const Case c : {Case{"rain", 1}, Case{"zqxjv", 0}}) {
    SCOPED_TRACE(c.word);
    int reports = 0;
    frmShowStats::setRunner([&](frmShowStats &) { ++reports; });
    searchState(*window)->parameters.showStatistics = 1;
    withAdvancedSearch([&](frmRetrieve &w) {
      prompts().messages.clear();
      search(w, QLatin1String(c.word));
      EXPECT_EQ(w.lastOutcome().anyFind(), c.reports == 1);
    });
    EXPECT_EQ(reports, c.reports);
    if (c.reports == 0) {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("No match for these input string(s) :"));
    }
  }
  frmShowStats::setRunner({});
}

// Returns reloaded in a window that has made no run of its own show their
// find, String 1, marked in the text.
TEST_F(SearchWiringTest, AReloadedReturnShowsItsFindInAWindowWithoutARun) {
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
  QList<Return> returns;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    returns = w.lastOutcome().returns;
    prompts().queueAnswer(mb::No);
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
  });
  ASSERT_GE(returns.size(), 2);
  ASSERT_TRUE(QFileInfo::exists(tbx));
  withAdvancedSearch([&](frmRetrieve &w) {
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), int(returns.size()));
    for (int row : {2, 1}) {
      clickRow(w, row);
      EXPECT_EQ(w.TxtCtrlBox->selText().toLower(), "rain") << row;
      EXPECT_EQ(window->textPane()->selStart(), returns[row - 1].position) << row;
    }
  });
  setSearchDialogRunner({});
  setFileDialogRunner({});
}

// A returns table may name a text that the open corpus does not hold: a
// click on its row shows that text in the window's pane with the find
// selected.
TEST_F(SearchWiringTest, AReloadedReturnOfATextOutsideTheCorpusShowsInThePane) {
  const QString text = writeFile("elsewhere/other.txt", "The late rain falls.\r\n");
  const QString tbx = writeFile(
      "other.tbx",
      QStringLiteral(";\r\n; Values\r\n;\r\n!16777215\r\n!Arial\r\n!9\r\n! 279\r\n;\r\n; Column names\r\n;\r\n"
                     "!Left flank\r\n!800\r\n!Find\r\n!400\r\n!Right flank\r\n!800\r\n!Location\r\n!400\r\n"
                     "!File name\r\n!400\r\n!Node label\r\n!400\r\n;\r\n; File data\r\n;\r\n"
                     "@row_1\r\n?0\r\n\xA7-1\r\n\xA7-1\r\n@col_1\r\nThe late\r\n@col_2\r\nrain\r\n@col_3\r\nfalls.\r\n"
                     "@col_4\r\n8 : 1\r\n@col_5\r\n%1\r\n@col_6\r\nElsewhere\r\n\r\n")
          .arg(text)
          .toLatin1());
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{tbx}; });
  withAdvancedSearch([&](frmRetrieve &w) {
    w.txtStr1->clear();
    QTest::keyClicks(w.txtStr1, QStringLiteral("rain"));
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(w.returns()->ReturnsGrid->RowCount(), 1);
    prompts().messages.clear();
    clickRow(w, 1);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_TRUE(w.TxtCtrlBox->text().startsWith(QStringLiteral("The late rain falls.")))
        << w.TxtCtrlBox->text().toStdString();
    EXPECT_EQ(w.TxtCtrlBox->selText(), QStringLiteral("rain"));
    EXPECT_EQ(w.txtCurrentFile->text(), text);
  });
  setFileDialogRunner({});
}

// The menu's keys reach their commands with the focus in the text pane or
// in a string box, whose own editing keys would take Ctrl+A and Ctrl+E.
TEST_F(SearchWiringTest, TheMenuKeysGoAheadOfTheEditingKeysOfThePaneAndTheStringBoxes) {
  int editor = 0;
  CorpusCommands::shared().provide(QStringLiteral("InternalEditor"), [&editor] { ++editor; });
  withAdvancedSearch([&](frmRetrieve &w) {
    QApplication::setActiveWindow(&w);
    search(w, QStringLiteral("rain"));
    Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 1);
    clickRow(w, 1);
    ASSERT_TRUE(w.TxtCtrlBox->editor()->hasFocus());
    QTest::keyClick(w.TxtCtrlBox->editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.returns()->tickedCount(), g.RowCount());
    for (QWidget *box : {static_cast<QWidget *>(w.TxtCtrlBox->editor()), static_cast<QWidget *>(w.txtStr1)}) {
      box->setFocus();
      const int before = editor;
      QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
      EXPECT_EQ(editor, before + 1) << box->objectName().toStdString();
    }
    // The boxes keep their keys that no menu item has.
    w.txtStr1->setFocus();
    w.txtStr1->selectAll();
    QTest::keyClick(w.txtStr1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("rain"));
  });
  CorpusCommands::shared().clearProvided();
}

// The save window's keys reach the program with the focus in the file name
// box too.  Under X11's key scheme a line edit takes Ctrl+E and Ctrl+K for
// its cursor; the filter on the box stands in for that here, where the
// test platform's scheme leaves those keys alone.
TEST_F(SearchWiringTest, TheSaveWindowsKeysGoAheadOfTheFileNameBoxsOwnKeys) {
  int editor = 0;
  CorpusCommands::shared().provide(QStringLiteral("InternalEditor"), [&editor] { ++editor; });
  struct LineEditKeys : QObject {
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() != QEvent::KeyPress) return false;
      const auto *key = static_cast<QKeyEvent *>(event);
      return key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_E || key->key() == Qt::Key_K);
    }
  } lineEditKeys;
  int shown = 0;
  bool closed = false;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      ++shown;
      save->show();
      QApplication::setActiveWindow(save);
      save->txtOutputFile->setFocus();
      save->txtOutputFile->installEventFilter(&lineEditKeys);
      QTest::keyClick(save->txtOutputFile, Qt::Key_E, Qt::ControlModifier);
      QTest::keyClick(save->txtOutputFile, Qt::Key_Escape);
      closed = !save->isVisible();
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    prompts().messages.clear();
    w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty());
  });
  setSearchDialogRunner({});
  CorpusCommands::shared().clearProvided();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(editor, 1);
  EXPECT_TRUE(closed);
}

// Returns are not reloaded from a CD-ROM: the warning comes instead, and
// the grid keeps its rows.
TEST_F(SearchWiringTest, ReturnsOnACdRomAreNotReloaded) {
  const QString tbx = writeFile("cd/rain.tbx", "@row_1\r\n?1\r\n@col_1\r\nleft\r\n");
  Drive cd;
  cd.letter = QLatin1Char('D');
  cd.root = path("cd");
  cd.type = DriveType::CdRom;
  setDriveTableOverride({cd});
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{tbx}; });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    const int rows = w.returns()->ReturnsGrid->RowCount();
    ASSERT_GT(rows, 1);
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    w.menuAction(QStringLiteral("MnuProfile_ReloadFind"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("This file appears to be on a CD-ROM")))
        << prompts().messages[1].text.toStdString();
    EXPECT_EQ(w.returns()->ReturnsGrid->RowCount(), rows);
  });
  setFileDialogRunner({});
  clearDriveTableOverride();
}


// The mode a run switched on is the settings window's to switch off again:
// closing the search window afterwards leaves it off.
TEST_F(SearchWiringTest, FastRetrievalSwitchedOffAfterARunStaysOff) {
  // As the program starts with the mode off.
  window->settings.set(line::FastTextRetrieval, 0);
  searchState(*window)->parameters.load(window->settings);
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    ASSERT_EQ(window->settings.number(line::FastTextRetrieval), 1);
    window->settings.set(line::FastTextRetrieval, 0);
  });
  EXPECT_EQ(window->settings.number(line::FastTextRetrieval), 0);
}

// A run matches bytes: it switches fast retrieval on, so the parameters
// window opened from the search window says so and lets the markup codes
// in, and the setting is kept.
TEST_F(SearchWiringTest, ARunSwitchesFastRetrievalOnForTheParametersItShows) {
  window->settings.set(line::FastTextRetrieval, 0);
  window->settings.set(line::CollectSearchStatistics, 0);
  QString caption;
  int markupWindows = 0;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d)) {
      caption = params->windowTitle();
      params->findChild<QPushButton *>(QStringLiteral("cmdCommentCodes"))->click();
    } else if (qobject_cast<frmCommentCodes *>(&d)) {
      ++markupWindows;
    }
    return int(QDialog::Rejected);
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    prompts().messages.clear();
    w.menuAction(QStringLiteral("MnuSearch_Parameters"))->trigger();
  });
  setSearchDialogRunner({});
  EXPECT_TRUE(caption.startsWith(QStringLiteral("Fast retrieval mode: YES"))) << caption.toStdString();
  EXPECT_EQ(markupWindows, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(window->settings.number(line::FastTextRetrieval), 1);
  EXPECT_EQ(window->settings.number(line::CollectSearchStatistics), 1);
}

// What the run looks for is in view from its start, before its first text
// is loaded, and the string boxes keep the strings while that text is
// matched.
TEST_F(SearchWiringTest, TheRunShowsWhatItLooksForBeforeItsFirstText) {
  SearchParameters store;
  store.searchString1 = QStringLiteral("rain");
  store.searchString2 = QStringLiteral("day");
  store.frameSearch = 1;
  store.searchRange = FromFirstFile;
  CorpusSettings settings;
  ReturnsHandOver values;
  RetrieveWindowServices services;
  services.corpus = [this] { return searchCorpusOf(*window); };
  frmRetrieve *shown = nullptr;
  QStringList lookingFor, strings1, strings2;
  services.searchOptions = [&] {
    SearchOptions o;
    o.yieldIntervalMs = 0;
    o.loadText = [&](const QString &file, QString &plain, QString *) {
      lookingFor << shown->lblLookingFor->text();
      strings1 << shown->txtStr1->text();
      strings2 << shown->txtStr2->text();
      QFile f(file);
      if (!f.open(QIODevice::ReadOnly)) return false;
      plain = QString::fromLatin1(f.readAll());
      return true;
    };
    return o;
  };
  frmRetrieve w(store, settings, values, services);
  shown = &w;
  w.show();
  int blanked = 0;
  for (QLineEdit *box : {w.txtStr1, w.txtStr2})
    QObject::connect(box, &QLineEdit::textChanged, &w, [&blanked](const QString &text) { blanked += text.isEmpty(); });
  w.StartAdvancedSearch();
  EXPECT_EQ(blanked, 0);
  ASSERT_GT(lookingFor.size(), 1);
  for (int i = 0; i < lookingFor.size(); ++i) {
    EXPECT_EQ(lookingFor[i], QStringLiteral("\"rain\"  +  \"day\"")) << i;
    EXPECT_EQ(strings1[i], QStringLiteral("rain")) << i;
    EXPECT_EQ(strings2[i], QStringLiteral("day")) << i;
  }
}

// A stopped run gives the window back before the notice of the stop: the
// buttons of an idle search, no progress frame.
TEST_F(SearchWiringTest, TheStopNoticeComesOverAnIdleWindow) {
  SearchParameters store;
  store.searchString1 = QStringLiteral("e");
  store.searchRange = FromFirstFile;
  CorpusSettings settings;
  ReturnsHandOver values;
  RetrieveWindowServices services;
  services.corpus = [this] { return searchCorpusOf(*window); };
  frmRetrieve *shown = nullptr;
  services.searchOptions = [&] {
    SearchOptions o;
    o.loadText = [&](const QString &file, QString &plain, QString *) {
      shown->cmdStop->click();
      QFile f(file);
      if (!f.open(QIODevice::ReadOnly)) return false;
      plain = QString::fromLatin1(f.readAll());
      return true;
    };
    return o;
  };
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &notice) {
    ++notices;
    EXPECT_FALSE(shown->searchRunning());
    EXPECT_TRUE(shown->cmdBegin->isEnabled());
    EXPECT_TRUE(shown->cmdParameters->isEnabled());
    EXPECT_FALSE(shown->cmdStop->isEnabled());
    EXPECT_FALSE(shown->frameProgress->isVisible());
    EXPECT_TRUE(notice.lblFinds->text().startsWith(QStringLiteral(" Finds thus far:  "))) << notice.lblFinds->text().toStdString();
  });
  frmRetrieve w(store, settings, values, services);
  shown = &w;
  w.show();
  w.StartAdvancedSearch();
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(w.lastOutcome().stopped);
}

// A run stopped before its first find says after the notice of the stop
// that nothing was found, and in how many texts.
TEST_F(SearchWiringTest, ARunStoppedBeforeAnyFindEndsWithTheNoMatchMessage) {
  SearchParameters store;
  store.searchString1 = QStringLiteral("e");
  store.searchRange = FromFirstFile;
  CorpusSettings settings;
  ReturnsHandOver values;
  RetrieveWindowServices services;
  services.corpus = [this] { return searchCorpusOf(*window); };
  frmRetrieve *shown = nullptr;
  services.searchOptions = [&] {
    SearchOptions o;
    o.loadText = [&](const QString &file, QString &plain, QString *) {
      shown->cmdStop->click();
      QFile f(file);
      if (!f.open(QIODevice::ReadOnly)) return false;
      plain = QString::fromLatin1(f.readAll());
      return true;
    };
    return o;
  };
  qsizetype messagesAtNotice = -1;
  frmInterrupt::setRunner([&](frmInterrupt &) { messagesAtNotice = prompts().messages.size(); });
  frmRetrieve w(store, settings, values, services);
  shown = &w;
  w.show();
  prompts().messages.clear();
  w.StartAdvancedSearch();
  ASSERT_TRUE(w.lastOutcome().stopped);
  ASSERT_EQ(w.lastOutcome().totalFinds, 0);
  EXPECT_EQ(messagesAtNotice, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text.toStdString(), "No match for these input string(s) :\r\n\r\n1)  \"e\"\t\r\n\r\n2)   ----- \t"
                                        "\r\n\r\nTexts searched :  " + std::to_string(w.lastOutcome().textsSearched) + "\t");
  EXPECT_EQ(w.returns()->ReturnsGrid->RowCount(), 0);
}


// The settings window's "Markup codes" opens the code list, whose switches
// the searches then use.
TEST_F(SearchWiringTest, TheSettingsWindowsMarkupCodesButtonOpensTheCodeList) {
  installSettingsWindow(*window);
  int codesShown = 0;
  setSearchDialogRunner([&](QDialog &d) {
    auto *codes = qobject_cast<frmCommentCodes *>(&d);
    if (!codes) {
      ADD_FAILURE() << d.objectName().toStdString();
      return 0;
    }
    ++codesShown;
    codes->show();
    codes->chkCheckForCommentCodes->setChecked(true);
    codes->cmdQuit->click();
    return codes->result();
  });
  prompts().queueAnswer(mb::No);  // the warning before searches
  frmSettings::setRunner([](frmSettings &s) { s.cmdMarkup->click(); });
  window->menuAction(QStringLiteral("Settings"))->trigger();
  frmSettings::setRunner({});
  setSearchDialogRunner({});
  EXPECT_EQ(codesShown, 1);
  EXPECT_TRUE(searchState(*window)->comments.checkCommentCodes);
  for (const auto &m : prompts().messages)
    EXPECT_FALSE(m.text.contains(QStringLiteral("not available"), Qt::CaseInsensitive)) << m.text.toStdString();
}


// The help buttons of the parameters window, of the COCOA window and of
// the markup codes window open the context help at their own topics; the
// retrieval-mode button opens the settings and the caption follows them.
TEST_F(SearchWiringTest, TheParametersWindowsHelpButtonsShowTheirTopicsAndTheRetrievalModeButtonTheSettings) {
  installSettingsWindow(*window);
  window->settings.set(line::FastTextRetrieval, 1);
  const PageShower before = pageShower();
  QStringList opened;
  pageShower() = [&](const QString &page, int anchor) {
    opened << QFileInfo(page).fileName() + "#P_" + QString::number(anchor);
  };
  frmSettings::setRunner([this](frmSettings &) { window->settings.set(line::FastTextRetrieval, 0); });
  QString captionBefore, captionAfter;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d)) {
      for (const char *name : {"imgQuickHelp", "imgQuickHelp2"}) {
        auto *help = params->findChild<QAbstractButton *>(QString::fromLatin1(name));
        if (!help) {
          ADD_FAILURE() << name;
          continue;
        }
        help->click();
      }
      params->findChild<QPushButton *>(QStringLiteral("cmdCocoa"))->click();
      params->findChild<QPushButton *>(QStringLiteral("cmdCommentCodes"))->click();
      captionBefore = params->windowTitle();
      if (auto *mode = params->findChild<QAbstractButton *>(QStringLiteral("imgRetrievalMode")))
        mode->click();
      else
        ADD_FAILURE() << "imgRetrievalMode";
      captionAfter = params->windowTitle();
      return 0;
    }
    if (auto *cocoa = qobject_cast<frmCocoa *>(&d)) {
      cocoa->imgQuickHelp->click();
      return 0;
    }
    if (auto *codes = qobject_cast<frmCommentCodes *>(&d)) {
      codes->imgQuickHelp->click();
      return 0;
    }
    ADD_FAILURE() << d.objectName().toStdString();
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  pageShower() = before;
  frmSettings::setRunner({});
  setSearchDialogRunner({});
  EXPECT_EQ(opened, (QStringList{"ContextHelp.htm#P_8", "ContextHelp.htm#P_9", "ContextHelp.htm#P_12",
                                 "ContextHelp.htm#P_11"}));
  EXPECT_TRUE(captionBefore.startsWith(QStringLiteral("Fast retrieval mode: YES"))) << captionBefore.toStdString();
  EXPECT_TRUE(captionAfter.startsWith(QStringLiteral("Fast retrieval mode: NO"))) << captionAfter.toStdString();
}


// With the system's file dialog in place of the program's own, the folder
// button of the configuration chooser asks for a folder, and the chooser
// then lists that folder's configurations.
TEST_F(SearchWiringTest, TheConfigurationChoosersFolderButtonAsksTheSystemDialogForAFolder) {
  window->settings.set(line::NoOwnFileInterface, 1);
  writeFile("configs/first.cfg", "=> Search range:\r\nFrom first file\r\n");
  writeFile("configs/second.cfg", "=> Search range:\r\nOnly checked files\r\n");
  QList<bool> askedForFolder;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    askedForFolder << ask.folder;
    return QStringList{path("configs")};
  });
  QStringList listed;
  frmConfigGetFile::setRunner([&](frmConfigGetFile &chooser) {
    chooser.cmdGetPath->click();
    for (int i = 0; i < chooser.File1->count(); ++i) listed << chooser.File1->item(i)->text();
    chooser.cmdCancel->click();
  });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d))
      params->findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  setSearchDialogRunner({});
  frmConfigGetFile::setRunner({});
  setFileDialogRunner({});
  EXPECT_EQ(askedForFolder, QList<bool>{true});
  EXPECT_EQ(listed, (QStringList{"first.cfg", "second.cfg"}));
  EXPECT_EQ(window->settings.text(config_line::ConfigurationFolder), path("configs"));
}


// The Fast Retrieval Mode and "Confirm parameters" live in the settings
// window too: what it sets stays set when a search window closes, and the
// parameters window follows it at once.
TEST_F(SearchWiringTest, WhatTheSettingsWindowSetsStaysWhenTheSearchWindowsClose) {
  installSettingsWindow(*window);
  window->settings.set(line::FastTextRetrieval, 0);
  window->settings.set(line::ConfirmParameters, 0);
  // A first opening of the parameters window, nothing changed.
  setSearchDialogRunner([](QDialog &) { return 0; });
  openSearchParameters(*window, nullptr);
  // The settings window, from the main window, switches both on.
  frmSettings::setRunner([this](frmSettings &) {
    window->settings.set(line::FastTextRetrieval, 1);
    window->settings.set(line::ConfirmParameters, 1);
  });
  window->menuAction(QStringLiteral("Settings"))->trigger();
  bool confirmTicked = false;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d)) confirmTicked = params->chkConfirmParameters->isChecked();
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  EXPECT_TRUE(confirmTicked);
  EXPECT_EQ(window->settings.number(line::FastTextRetrieval), 1);
  EXPECT_EQ(window->settings.number(line::ConfirmParameters), 1);

  // Switched off again from the parameters window's own "Settings": its
  // "Markup codes" then refuses at once, and the settings stay off.
  frmSettings::setRunner([this](frmSettings &) {
    window->settings.set(line::FastTextRetrieval, 0);
    window->settings.set(line::ConfirmParameters, 0);
  });
  int codesShown = 0;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d)) {
      params->findChild<QPushButton *>(QStringLiteral("cmdGridOptions"))->click();
      confirmTicked = params->chkConfirmParameters->isChecked();
      prompts().messages.clear();
      params->findChild<QPushButton *>(QStringLiteral("cmdCommentCodes"))->click();
    } else if (qobject_cast<frmCommentCodes *>(&d)) {
      ++codesShown;
    }
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  frmSettings::setRunner({});
  setSearchDialogRunner({});
  EXPECT_FALSE(confirmTicked);
  EXPECT_EQ(codesShown, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.first().text, QStringLiteral("Option only allowed in the Fast Retrieval Mode."));
  EXPECT_EQ(window->settings.number(line::FastTextRetrieval), 0);
  EXPECT_EQ(window->settings.number(line::ConfirmParameters), 0);
}

// "Wallpaper" (F7) of the search window covers the screen with the picture
// the settings name, and the return password of the settings opens it again.
TEST_F(SearchWiringTest, TheWallpaperOfTheSearchWindowShowsThePictureOfTheSettings) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(path("wall.png")));
  window->settings.set(line::DatasetPicture, path("wall.png"));
  window->settings.setReturnPassword(QStringLiteral("harbour"));
  CorpusHost host(*window);
  Host::install(&host);
  int shown = 0;
  bool pictureShown = false, wrongRefused = false, rightOpens = false;
  frmWallpaper::setRunner([&](frmWallpaper &screen) {
    ++shown;
    pictureShown = screen.showPicture() && !screen.pictureRect().isEmpty();
    prompts().queueInput(QStringLiteral("lantern"));
    wrongRefused = !screen.mayLeave();
    prompts().queueInput(QStringLiteral("harbour"));
    rightOpens = screen.mayLeave();
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    QApplication::setActiveWindow(&w);
    prompts().messages.clear();
    QTest::keyClick(w.txtStr1, Qt::Key_F7);
  });
  frmWallpaper::setRunner({});
  Host::install(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(pictureShown);
  EXPECT_TRUE(wrongRefused);
  EXPECT_TRUE(rightOpens);
  for (const auto &m : prompts().messages)
    EXPECT_NE(m.text, QStringLiteral("This option is not available in the Varnholt suite.")) << m.text.toStdString();
}

// The ticks of the file list follow the finds only while the list is
// shown: in the tree's display the list's ticks, which "Checked files"
// searches, stay as the user set them.
TEST_F(SearchWiringTest, TheFileListsTicksFollowTheFindsOnlyWhileTheListIsShown) {
  window->settings.set(line::SelectFilesWithFinds, 1);
  window->settings.set(line::DeselectFilesWithoutFinds, 1);
  searchState(*window)->parameters.selectFilesWithFinds = 1;
  QListWidget *list = window->fileList();
  const auto ticks = [list] {
    QList<bool> t;
    for (int i = 0; i < list->count(); ++i) t << (list->item(i)->checkState() == Qt::Checked);
    return t;
  };
  ASSERT_EQ(window->FileDisplayMode, 0);
  for (const bool tick : {true, false}) {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    const QList<bool> before = ticks();
    withAdvancedSearch([&](frmRetrieve &w) {
      search(w, QStringLiteral("rain"));
      ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    });
    EXPECT_EQ(ticks(), before) << tick;
  }
  // Shown, the list ticks the texts with finds.
  CorpusCommands::shared().run(QStringLiteral("ToggleTreeListDisplay"));
  ASSERT_NE(window->FileDisplayMode, 0);
  for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
  QSet<QString> withFinds;
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("rain"));
    for (int r = 1; r <= w.returns()->ReturnsGrid->RowCount(); ++r) withFinds << w.returns()->ReturnsGrid->CellText(r, 5);
  });
  ASSERT_FALSE(withFinds.isEmpty());
  for (int node = 1; node <= window->NodeTable_.count(); ++node)
    EXPECT_EQ(list->item(node - 1)->checkState() == Qt::Checked, withFinds.contains(window->NodeTable_.at(node).FileName))
        << node;
}

// Texts loaded directly are listed by their file names: the returns name
// their texts as the list shows them.
TEST_F(SearchWiringTest, ReturnsOfTextsLoadedDirectlyAreLabelledAsTheListShowsThem) {
  const QString letters = path("Sample/letters");
  window->DirectLoadMode = 1;
  window->loadTextsDirectly({letters + "/harbour_letter.txt", letters + "/garden_note.txt"});
  ASSERT_EQ(window->fileList()->count(), 2);
  const QStringList shown{window->fileList()->item(0)->text(), window->fileList()->item(1)->text()};
  ASSERT_EQ(shown, QStringList({QStringLiteral("harbour_letter.txt"), QStringLiteral("garden_note.txt")}));
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    const Grid &g = *w.returns()->ReturnsGrid;
    ASSERT_GT(g.RowCount(), 0);
    QSet<QString> labels;
    for (int r = 1; r <= g.RowCount(); ++r) labels << g.CellText(r, 6);
    EXPECT_EQ(labels, QSet<QString>({shown[0], shown[1]}));
    EXPECT_EQ(w.lastOutcome().startLabel, shown[0]);
  });
}

// However fast the run goes, its pane ends on the last text it searched,
// the one the current-file box names.
TEST_F(SearchWiringTest, TheRunEndsWithItsLastTextInThePane) {
  int essays = 0;
  for (int node = 1; node <= window->NodeTable_.count(); ++node)
    if (window->NodeTable_.at(node).TreeText.trimmed() == QStringLiteral("Essays")) essays = node;
  ASSERT_GT(essays, 0);
  selectNodeInViews(*window, essays);
  int last = essays;
  while (window->NodeTable_.valid(last + 1) && window->NodeTable_.at(last + 1).Level > window->NodeTable_.at(essays).Level)
    ++last;
  ASSERT_GT(last, essays + 1);
  const QString path = resolveListedPath(window->BaseFolder, window->NodeTable_.at(last).FileName);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString lastText = QString::fromLatin1(file.readAll());
  withAdvancedSearch([&](frmRetrieve &w) {
    searchState(*window)->parameters.searchRange = BranchOnly;
    w.txtStr1->clear();
    QTest::keyClicks(w.txtStr1, QStringLiteral("the"));
    w.cmdBegin->click();
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    EXPECT_EQ(w.lastSearchedNode(), last);
    EXPECT_TRUE(w.txtCurrentFile->text().startsWith(QFileInfo(path).fileName() + QStringLiteral(" | ")))
        << w.txtCurrentFile->text().toStdString();
    EXPECT_EQ(w.TxtCtrlBox->text(), paneLineEnds(lastText));
  });
}

// A run stopped after finds ends as a finished one does: its returns in
// the grid and, when the parameters ask for it, its statistics.
TEST_F(SearchWiringTest, ARunStoppedAfterFindsShowsItsStatistics) {
  SearchParameters store;
  store.searchString1 = QStringLiteral("e");
  store.searchRange = FromFirstFile;
  store.showStatistics = 1;
  CorpusSettings settings;
  ReturnsHandOver values;
  RetrieveWindowServices services;
  services.corpus = [this] { return searchCorpusOf(*window); };
  int reports = 0;
  services.showStatistics = [&reports](QWidget *) { ++reports; };
  frmRetrieve *shown = nullptr;
  int loaded = 0;
  services.searchOptions = [&] {
    SearchOptions o;
    o.loadText = [&](const QString &file, QString &plain, QString *) {
      if (++loaded == 2) shown->cmdStop->click();
      QFile f(file);
      if (!f.open(QIODevice::ReadOnly)) return false;
      plain = QString::fromLatin1(f.readAll());
      return true;
    };
    return o;
  };
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  frmRetrieve w(store, settings, values, services);
  shown = &w;
  w.show();
  w.StartAdvancedSearch();
  ASSERT_TRUE(w.lastOutcome().stopped);
  ASSERT_GT(w.lastOutcome().totalFinds, 0);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(w.returns()->ReturnsGrid->RowCount(), int(w.lastOutcome().returns.size()));
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(w.statisticsReport().report.contains(QStringLiteral("Returns total:  ") +
                                                   groupedNumber(w.lastOutcome().totalFinds)));
}

}  // namespace
}  // namespace vh::corpus

#include "common/testing/layout_check.h"

namespace vh::corpus {
namespace {

// The parameters window, opened from the advanced search, keeps within the
// smaller of the suite's screens and shows its input lists readably.
TEST_F(SearchWiringTest, TheParametersWindowFitsTheSmallScreenWithReadableInputLists) {
  QStringList small, large;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d)) {
      params->show();
      small = vh::test::layoutProblemsAt(params, vh::test::kSmallScreenWindow);
      large = vh::test::layoutProblemsAt(params, vh::test::kLargeScreenWindow);
    }
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  setSearchDialogRunner({});
  EXPECT_TRUE(small.isEmpty()) << small.join('\n').toStdString();
  EXPECT_TRUE(large.isEmpty()) << large.join('\n').toStdString();
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// From the advanced search's parameters: a configuration saved with a
// Cyrillic search string and a list path with an umlaut and a blank loads
// them back as they were typed.
TEST_F(SearchWiringTest, AConfigurationKeepsEveryCharacterFromSaveToLoad) {
  QDir().mkpath(path("configs"));
  window->settings.set(config_line::ConfigurationFolder, path("configs"));
  const QString word = QStringLiteral("\u0441\u043b\u043e\u0432\u043e");
  const QString list = path(QStringLiteral("W\u00f6rter liste.lst"));
  window->settings.set(line::NoOwnFileInterface, 1);
  setFileDialogRunner(
      [this](const FileDialogAsk &) { return QStringList{path(QStringLiteral("configs/\u0444\u0430\u0439\u043b"))}; });
  frmConfigGetFile::setRunner([](frmConfigGetFile &chooser) { chooser.cmdLoadPreset->click(); });
  QString loadedWord, loadedList;
  setSearchDialogRunner([&](QDialog &d) {
    auto *params = qobject_cast<frmParams *>(&d);
    if (!params) return 0;
    params->LocString1->setText(word);
    params->filWordList[0]->setText(list);
    prompts().queueAnswer(mb::No);
    params->findChild<QPushButton *>(QStringLiteral("cmdSaveConfig"))->click();
    params->LocString1->setText(QStringLiteral("other"));
    params->filWordList[0]->clear();
    params->findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
    loadedWord = params->LocString1->text();
    loadedList = params->filWordList[0]->text();
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  setSearchDialogRunner({});
  frmConfigGetFile::setRunner({});
  setFileDialogRunner({});
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("configs/\u0444\u0430\u0439\u043b.cfg"))));
  EXPECT_EQ(loadedWord, word);
  EXPECT_EQ(loadedList, list);
}


// "Get file from directory" opens the program's file window in the folder
// of the configurations, and the folder the program was in is back after.
TEST_F(SearchWiringTest, GetFileFromDirectoryStartsInTheConfigurationFolder) {
  writeFile("configs/first.cfg", "=> Search range:\r\nFrom first file\r\n");
  window->settings.set(config_line::ConfigurationFolder, path("configs"));
  QString startedIn;
  int mode = 0;
  setOwnFileInterface([&](FileDialogState &state, CorpusSettings &, QWidget *) {
    mode = state.FileDialogMode;
    startedIn = QDir::currentPath();
    state.DialogResult = 0;
  });
  frmConfigGetFile::setRunner([](frmConfigGetFile &chooser) {
    chooser.cmdGetFromDir->click();
    chooser.cmdCancel->click();
  });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d))
      params->findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
    return 0;
  });
  const QString before = QDir::currentPath();
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  setSearchDialogRunner({});
  frmConfigGetFile::setRunner({});
  setOwnFileInterface({});
  EXPECT_EQ(mode, 21);
  EXPECT_EQ(QFileInfo(startedIn).canonicalFilePath(), QFileInfo(path("configs")).canonicalFilePath());
  EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The help page that the program lays out beside itself has a part for
// each topic the search parameter windows open.
TEST(SearchHelpPage, HasAPartForEachTopicOfTheParameterWindows) {
  QFile page(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  for (int topic : {8, 9, kMarkupHelpTopic, kCocoaHelpTopic}) {
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"P_%1\"").arg(topic))) << topic;
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"#P_%1\"").arg(topic))) << topic;
  }
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// "&Save" of the markup codes window asks with its own title and the list
// files first, adds ".lst" to a name typed without one, and writes the
// list there.
TEST_F(SearchWiringTest, TheMarkupCodesSaveDialogHasItsTitleAndAddsTheListExtension) {
  FileDialogAsk asked;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    asked = ask;
    return QStringList{path("mycodes.lst")};
  });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *codes = qobject_cast<frmCommentCodes *>(&d)) {
      codes->lvwCodes->selectRow(0);
      codes->Text1->setText(QStringLiteral("<note>"));
      codes->cmdOpeningCode->click();
      codes->cmdSave->click();
    }
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.menuAction(QStringLiteral("MnuSearch_Comments"))->trigger(); });
  setSearchDialogRunner({});
  setFileDialogRunner({});
  EXPECT_EQ(asked.title, QStringLiteral("Save list of markup codes to disk"));
  EXPECT_TRUE(asked.saving);
  EXPECT_TRUE(asked.filter.startsWith(QStringLiteral("List files (*.lst)|*.lst|"))) << asked.filter.toStdString();
  EXPECT_EQ(asked.defaultSuffix, QStringLiteral("lst"));
  EXPECT_TRUE(QFile::exists(path("mycodes.lst")));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// "&History" shows the history frame in the middle of the parameters
// window, over its controls, without making the window any larger.
TEST_F(SearchWiringTest, TheHistoryFrameShowsInTheMiddleOfTheParametersWindow) {
  window->settings.searchHistory = QStringLiteral("rain\rsnow\r");
  QStringList problems;
  QSize before, after;
  QPoint frameCentre, windowCentre;
  bool shown = false;
  QString copied;
  setSearchDialogRunner([&](QDialog &d) {
    auto *params = qobject_cast<frmParams *>(&d);
    if (!params) return 0;
    params->show();
    problems = vh::test::layoutProblemsAt(params, vh::test::kSmallScreenWindow);
    before = params->size();
    QAction *history = nullptr;
    for (QAction *a : params->findChild<QMenuBar *>()->actions())
      if (a->text() == QStringLiteral("&History")) history = a;
    if (!history) {
      ADD_FAILURE() << "no &History";
      return 0;
    }
    history->trigger();
    QApplication::processEvents();
    after = params->size();
    shown = params->frameHistory->isVisible();
    frameCentre = params->frameHistory->geometry().center();
    windowCentre = params->rect().center();
    problems << vh::test::layoutProblemsAt(params, vh::test::kSmallScreenWindow);
    params->findChild<QPushButton *>(QStringLiteral("cmdCopyTo1"))->click();
    copied = params->LocString1->text();
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  setSearchDialogRunner({});
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
  EXPECT_TRUE(shown);
  EXPECT_EQ(after, before);
  EXPECT_LE((frameCentre - windowCentre).manhattanLength(), 4);
  EXPECT_EQ(copied, QStringLiteral("rain"));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The list that the markup window's message offers for comment lines
// without markup comes with the program and holds no pairs.
TEST_F(SearchWiringTest, TheSuppliedEmptyMarkupListLoadsWithoutPairs) {
  const QString list = QStringLiteral(VH_PROJECT_DIR "/corpus/Empty_Markup_Codes.lst");
  ASSERT_TRUE(commentLinesNeedMarkupText().contains(QFileInfo(list).fileName()));
  QList<CommentCodePair> pairs{{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("yes")}};
  ASSERT_TRUE(loadCommentCodeList(list, QStringLiteral(";"), pairs));
  EXPECT_TRUE(pairs.isEmpty());
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A pair saved without its option ever set comes back working as it did,
// and the pairs after it keep their codes.
TEST_F(SearchWiringTest, MarkupPairsSavedWithoutAnOptionReloadInTheirPlaces) {
  setFileDialogRunner([this](const FileDialogAsk &) { return QStringList{path("pairs.lst")}; });
  QList<CommentCodePair> reloaded;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *codes = qobject_cast<frmCommentCodes *>(&d)) {
      const auto setRow = [codes](int row, const QString &open, const QString &close) {
        codes->lvwCodes->selectRow(row);
        codes->Text1->setText(open);
        codes->cmdOpeningCode->click();
        codes->Text1->setText(close);
        codes->cmdClosingCode->click();
      };
      setRow(0, QStringLiteral("<a>"), QStringLiteral("</a>"));
      setRow(1, QStringLiteral("<b>"), QStringLiteral("</b>"));
      codes->cmdIgnoreEnclosedText->click();  // row 1: "yes"
      codes->cmdIgnoreEnclosedText->click();  // and back to "no"
      codes->cmdSave->click();
      QList<CommentCodePair> pairs;
      EXPECT_TRUE(loadCommentCodeList(path("pairs.lst"), QStringLiteral(";"), pairs));
      reloaded = pairs;
    }
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.menuAction(QStringLiteral("MnuSearch_Comments"))->trigger(); });
  setSearchDialogRunner({});
  setFileDialogRunner({});
  ASSERT_EQ(reloaded.size(), 2);
  EXPECT_EQ(reloaded[0].startCode, QStringLiteral("<a>"));
  EXPECT_EQ(reloaded[0].endCode, QStringLiteral("</a>"));
  EXPECT_EQ(reloaded[0].option, QStringLiteral("yes"));  // the whole passage dropped, as before the save
  EXPECT_EQ(reloaded[1].startCode, QStringLiteral("<b>"));
  EXPECT_EQ(reloaded[1].endCode, QStringLiteral("</b>"));
  EXPECT_EQ(reloaded[1].option, QStringLiteral("no"));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The COCOA window shows each parameter and its meaning whole, without a
// sideways scroll.
TEST_F(SearchWiringTest, TheCocoaWindowShowsEveryParameterWhole) {
  int horizontalRange = -1;
  QStringList problems;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *cocoa = qobject_cast<frmCocoa *>(&d)) {
      cocoa->show();
      problems = vh::test::layoutProblemsAt(cocoa, vh::test::kSmallScreenWindow);
      cocoa->resize(cocoa->minimumSizeHint());
      QApplication::processEvents();
      horizontalRange = cocoa->lstPrompt->horizontalScrollBar()->maximum();
    }
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.menuAction(QStringLiteral("MnuSearch_Cocoa"))->trigger(); });
  setSearchDialogRunner({});
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
  EXPECT_EQ(horizontalRange, 0);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The chooser lists the configurations in alphabetical order, capitals or
// not, and shows the first one.
TEST_F(SearchWiringTest, TheConfigurationChooserListsItsFilesAlphabetically) {
  writeFile("configs/Zeta.cfg", "=> Search range:\r\nFrom first file\r\n");
  writeFile("configs/alpha.cfg", "=> Search range:\r\nOnly checked files\r\n");
  window->settings.set(config_line::ConfigurationFolder, path("configs"));
  QStringList listed;
  QString shown;
  frmConfigGetFile::setRunner([&](frmConfigGetFile &chooser) {
    for (int i = 0; i < chooser.File1->count(); ++i) listed << chooser.File1->item(i)->text();
    shown = chooser.txtConfigFile->toPlainText();
    chooser.cmdCancel->click();
  });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d))
      params->findChild<QPushButton *>(QStringLiteral("cmdLoadConfig"))->click();
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  setSearchDialogRunner({});
  frmConfigGetFile::setRunner({});
  EXPECT_EQ(listed, (QStringList{"alpha.cfg", "Zeta.cfg"}));
  EXPECT_TRUE(shown.contains(QStringLiteral("Only checked files"))) << shown.toStdString();
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A row with an opening code but no closing code removes nothing in the
// searches; saving leaves it out, and the pairs after it keep their codes.
TEST_F(SearchWiringTest, AMarkupRowWithoutAClosingCodeDoesNotShiftTheSavedPairs) {
  setFileDialogRunner([this](const FileDialogAsk &) { return QStringList{path("pairs.lst")}; });
  QList<CommentCodePair> reloaded;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *codes = qobject_cast<frmCommentCodes *>(&d)) {
      codes->lvwCodes->selectRow(0);
      codes->Text1->setText(QStringLiteral("<a>"));
      codes->cmdOpeningCode->click();
      codes->lvwCodes->selectRow(1);
      codes->Text1->setText(QStringLiteral("<b>"));
      codes->cmdOpeningCode->click();
      codes->Text1->setText(QStringLiteral("</b>"));
      codes->cmdClosingCode->click();
      codes->cmdIgnoreEnclosedText->click();
      codes->cmdIgnoreEnclosedText->click();  // "no"
      codes->cmdSave->click();
      EXPECT_TRUE(loadCommentCodeList(path("pairs.lst"), QStringLiteral(";"), reloaded));
    }
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.menuAction(QStringLiteral("MnuSearch_Comments"))->trigger(); });
  setSearchDialogRunner({});
  setFileDialogRunner({});
  ASSERT_EQ(reloaded.size(), 1);
  EXPECT_EQ(reloaded[0].startCode, QStringLiteral("<b>"));
  EXPECT_EQ(reloaded[0].endCode, QStringLiteral("</b>"));
  EXPECT_EQ(reloaded[0].option, QStringLiteral("no"));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A name typed without ".cfg" is saved with it; when that file exists
// already, it is replaced only after the user agrees.
TEST_F(SearchWiringTest, SavingAConfigurationAsksBeforeReplacingTheFileWithItsExtension) {
  window->settings.set(line::NoOwnFileInterface, 1);
  const QString existing = writeFile("configs/mine.cfg", "=> Search range:\r\nOnly checked files\r\n");
  setFileDialogRunner([this](const FileDialogAsk &) { return QStringList{path("configs/mine")}; });
  QString afterNo;
  bool savedSaidAfterNo = true;
  setSearchDialogRunner([&](QDialog &d) {
    if (auto *params = qobject_cast<frmParams *>(&d)) {
      params->LocString1->setText(QStringLiteral("rain"));
      prompts().messages.clear();
      prompts().queueAnswer(mb::No);
      params->findChild<QPushButton *>(QStringLiteral("cmdSaveConfig"))->click();
      QFile f(existing);
      if (f.open(QIODevice::ReadOnly)) afterNo = QString::fromLatin1(f.readAll());
      savedSaidAfterNo = false;
      for (const auto &m : prompts().messages)
        if (m.text.startsWith(QStringLiteral("Configuration file saved:"))) savedSaidAfterNo = true;
      prompts().queueAnswer(mb::Yes);  // replace
      prompts().queueAnswer(mb::No);   // explore
      params->findChild<QPushButton *>(QStringLiteral("cmdSaveConfig"))->click();
    }
    return 0;
  });
  withAdvancedSearch([](frmRetrieve &w) { w.cmdParameters->click(); });
  setSearchDialogRunner({});
  setFileDialogRunner({});
  EXPECT_EQ(afterNo, QStringLiteral("=> Search range:\r\nOnly checked files\r\n"));
  EXPECT_FALSE(savedSaidAfterNo);
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("=> Search string 1:\r\nrain\r\n"));
  EXPECT_FALSE(QFile::exists(path("configs/mine")));
}

// No output of the advanced search replaces the open dataset or one of its
// texts, named as it is or through a link, even when the save question was
// answered: the returns file, the page and the workbook, from the menu.
TEST_F(SearchWiringTest, NoOutputReplacesTheOpenDatasetOrOneOfItsTexts) {
  const QStringList corpusFiles = {path("Sample/ZRN.VHX"), path("Sample/letters/harbour_letter.txt")};
  QList<QByteArray> before;
  for (const QString &f : corpusFiles) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    before << file.readAll();
  }
  ASSERT_TRUE(QFile::link(path("Sample/letters/harbour_letter.txt"), path("letter.htm")));
  ASSERT_TRUE(QFile::link(path("Sample/ZRN.VHX"), path("book.xlsx")));
  QString target;
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{target}; });
  setSearchDialogRunner([](QDialog &d) {
    if (auto *save = qobject_cast<frmDisksaveType *>(&d)) {
      save->proceed();
      return int(QDialog::Accepted);
    }
    if (auto *html = qobject_cast<frmHTMLoutput *>(&d)) {
      html->proceed();
      return int(QDialog::Accepted);
    }
    return int(QDialog::Rejected);
  });
  frmAskExcel::setRunner([this](frmAskExcel &a) {
    a.txtFileName->setText(QStringLiteral("book.xls"));
    a.lblFolder->setText(path(""));
    prompts().queueAnswer(mb::Yes);
    a.cmdProceed->click();
  });
  const auto refused = [this](const QString &at) {
    ASSERT_FALSE(prompts().messages.isEmpty());
    const QString text = prompts().messages.last().text;
    EXPECT_TRUE(text.contains(at)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("open dataset"))) << text.toStdString();
  };
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 0);
    for (const QString &t : {corpusFiles[0], corpusFiles[1], path("letter.htm")}) {
      SCOPED_TRACE(t.toStdString());
      target = t;
      prompts().messages.clear();
      w.menuAction(QStringLiteral("MnuReturns_SaveToDisk"))->trigger();
      refused(t);
      prompts().messages.clear();
      w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
      refused(t);
    }
    prompts().messages.clear();
    w.menuAction(QStringLiteral("MnuReturns_ExcelExport"))->trigger();
    refused(path("book.xlsx"));
  });
  for (int i = 0; i < corpusFiles.size(); ++i) {
    QFile file(corpusFiles[i]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before[i]) << corpusFiles[i].toStdString();
  }
  setFileDialogRunner({});
  frmAskExcel::setRunner({});
}

}  // namespace
}  // namespace vh::corpus
