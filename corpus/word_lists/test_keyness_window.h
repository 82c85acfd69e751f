#pragma once
// The corpus program on the sample corpus with the keyness wiring: for the
// keyness window's tests and the screenshot tool.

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
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/xlsx_reader.h"
#include "corpus/frame/ask_excel_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/word_lists/test_word_lists.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/keyness_window.h"

namespace vh::corpus {

class KeynessWindowTest : public WordListsTest {
 protected:
  void SetUp() override {
    WordListsTest::SetUp();
    installKeynessWiring(*window);
    prompts().messages.clear();
  }
  void TearDown() override {
    frmKeyness::setRunner({});
    frmAskExcel::setRunner({});
    WordListsTest::TearDown();
  }
  void writeFile(const QString &name, const QByteArray &bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static QStringList rows(const QTableWidget *list) {
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < list->columnCount(); ++c) cells << list->item(r, c)->text();
      out << cells.join(u'|');
    }
    return out;
  }
};

}  // namespace vh::corpus
