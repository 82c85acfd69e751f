#pragma once
// The corpus program on the sample corpus with its search wiring installed,
// every dialog of a search left to the test: for the search tests and the
// screenshot tool.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QTreeWidget>

#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/secondary_text_window.h"
#include "corpus/file_interface/custom_function.h"
#include "corpus/file_interface/file_info_window.h"
#include "corpus/file_interface/node_files_window.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/snap_editor.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/frame/test_calculation_options.h"
#include "corpus/frame/text_viewer.h"
#include "corpus/search/cocoa_window.h"
#include "corpus/search/collocates_window.h"
#include "corpus/search/confirm_parameters_window.h"
#include "corpus/search/r_workspace_window.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/search_parameters_window.h"
#include "corpus/search/search_wiring.h"
#include "corpus/search/statistics_window.h"

namespace vh::corpus {

class SearchWiringTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/corpus/sample"), QStringLiteral("Sample"));
    QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/DUMMY.RTF"), path("DUMMY.RTF"));
    AskLoadDialog::setRunner([](AskLoadDialog &) {});
    frmQuickHelp::setRunner([](frmQuickHelp &) {});
    window = std::make_unique<CorpusMainWindow>();
    window->runImageViewer = [](const QString &) {};
    window->runSoundPlayer = [](const QString &) {};
    window->startUp({path("Sample/ZRN.VHX")});
    installSearchWiring(*window);
    prompts().messages.clear();
  }
  void TearDown() override {
    frmShowText::setRunner({});
    frmClipTmp::setRunner({});
    frmNodeFile::setRunner({});
    frmSpecialFunction::setRunner({});
    frmQuickStringFind::setRunner({});
    frmRetrieve::setRunner({});
    frmInterrupt::setRunner({});
    stopServingCalculator();
    setSearchDialogRunner({});
    window.reset();
    frmQuickHelp::setRunner({});
    AskLoadDialog::setRunner({});
    ProgramFolderTest::TearDown();
  }

  // Occurrences of a word, in any case, in the plain-text files of the
  // sample: what a search from the first file must return.
  int occurrencesInSample(const QString &word) {
    int n = 0;
    QDirIterator it(path("Sample"), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    const QRegularExpression re(QRegularExpression::escape(word), QRegularExpression::CaseInsensitiveOption);
    while (it.hasNext()) {
      QFile f(it.next());
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      n += int(QString::fromLatin1(f.readAll()).count(re));
    }
    return n;
  }

  // Opens the advanced search through the main window's command and runs
  // `drive` on the window while it is shown.
  void withAdvancedSearch(const std::function<void(frmRetrieve &)> &drive) {
    int opened = 0;
    frmRetrieve::setRunner([&](frmRetrieve &w) {
      ++opened;
      w.show();
      drive(w);
      w.close();
    });
    window->menuAction(QStringLiteral("&Advanced search"))->trigger();
    EXPECT_EQ(opened, 1);
  }

  void search(frmRetrieve &w, const QString &word) {
    SearchState *state = searchState(*window);
    ASSERT_TRUE(state);
    state->parameters.searchRange = FromFirstFile;
    w.txtStr1->clear();
    QTest::keyClicks(w.txtStr1, word);
    w.cmdBegin->click();
  }

  // The grid's restructuring is answered with two fields, over every row.
  void restructureIntoTwoFields() {
    setSearchDialogRunner([](QDialog &d) {
      if (auto *restructure = qobject_cast<frmRestructure *>(&d)) {
        restructure->Option[1]->setChecked(true);  // 2 fields
        restructure->cboBothFlanks->setCurrentIndex(0);
        restructure->chkOnlySelected->setChecked(false);
        restructure->ok();
        return int(QDialog::Accepted);
      }
      return int(QDialog::Rejected);
    });
    window->settings.set(returns_line::RestructureOnlySelected, 0);
  }

  void clickRow(frmRetrieve &w, int row) {
    QTableView *view = w.returns()->ReturnsGrid->view();
    const QRect cell = view->visualRect(view->model()->index(row - 1, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  }

  std::unique_ptr<CorpusMainWindow> window;
};

}  // namespace vh::corpus
