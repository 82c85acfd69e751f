#pragma once
// The corpus program on the sample corpus with the concordance's wiring,
// opened from the main window's menu: for the concordance's tests and the
// screenshot tool.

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
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include "corpus/word_lists/list_window_helpers.h"
#include <gtest/gtest.h>

#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_calculation_options.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/word_lists/test_word_lists.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/concordance_window.h"
#include "corpus/word_lists/context_window.h"
#include "corpus/word_lists/word_list_dialogs.h"
#include "corpus/word_lists/word_list_window.h"
#include "corpus/word_lists/word_tokens_window.h"

namespace vh::corpus {

class ConcordanceWindowTest : public WordListsTest {
 protected:
  void SetUp() override {
    WordListsTest::SetUp();
    installWordListWiring(*window);
    installConcordanceWiring(*window);
    window->settings.set(cc_line::Scope, 2);  // from the first file
    prompts().messages.clear();
  }
  void TearDown() override {
    frmConcord::setRunner({});
    frmConcordSave::setRunner({});
    frmClusterContext::setRunner({});
    frmWordTokens::setRunner({});
    frmWordList::setRunner({});
    frmFindStingInList::setRunner({});
    frmAskExcel::setRunner({});
    frmInterrupt::setRunner({});
    WordListsTest::TearDown();
  }
  void useInputList(const QStringList &words) {
    QFile f(path("input.lst"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(words.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    f.close();
    window->settings.set(wl_line::InputWordListPath, path("input.lst"));
    window->settings.set(cc_line::UseInputList, 1);
  }
  // Opens the window from the main window's menu and runs the body in it.
  void runWindow(const std::function<void(frmConcord &)> &body) {
    int opened = 0;
    frmConcord::setRunner([&](frmConcord &w) {
      ++opened;
      w.show();
      body(w);
      w.close();
    });
    window->menuAction(QStringLiteral("Make a c&oncordance"))->trigger();
    EXPECT_EQ(opened, 1);
  }
  static void build(frmConcord &w) {
    EXPECT_TRUE(w.frameParameters->isVisible());  // first shown with the parameters
    w.cmdAccept->click();
  }
  // The word occurrences of the plain texts of the sample, case ignored.
  int occurrencesInSample(const QString &word) {
    int n = 0;
    QDirIterator it(path("Sample"), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      for (const QString &token : QString::fromLatin1(f.readAll()).split(QRegularExpression("[ \t\r\n\f]+")))
        if (token.compare(word, Qt::CaseInsensitive) == 0) ++n;
    }
    return n;
  }
};

}  // namespace vh::corpus
