#pragma once
// The corpus program on the sample corpus with the lexical clusters' wiring:
// for the cluster window's tests and the screenshot tool.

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
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include "common/core/find_string_in_list.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/xlsx_reader.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/word_lists/test_word_lists.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/cluster_window.h"
#include "corpus/word_lists/context_window.h"

namespace vh::corpus {

class ClusterWindowTest : public WordListsTest {
 protected:
  void SetUp() override {
    WordListsTest::SetUp();
    installClusterWiring(*window);
    prompts().messages.clear();
  }
  void TearDown() override {
    frmCluster::setRunner({});
    frmClusterSize::setRunner({});
    frmInterrupt::setRunner({});
    WordListsTest::TearDown();
  }
  static void build(frmCluster &w, int size) {
    w.menuAction("&Build list of lexical clusters")->trigger();
    EXPECT_TRUE(w.frameParameters->isVisible());
    w.Option[size - 1]->click();
    w.optFromFirst->setChecked(true);
    w.cmdAccept->click();
  }
  // The frequency a cluster has in the list by counting its rows.
  static qint64 rowsOfCluster(const frmCluster &w, const QString &cluster) {
    qint64 n = 0;
    for (qsizetype r = 0; r < w.rows().size(); ++r)
      if (w.rows().clusterText(r).compare(cluster, Qt::CaseInsensitive) == 0) ++n;
    return n;
  }
};

}  // namespace vh::corpus
