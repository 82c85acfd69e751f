#pragma once
// The corpus program on the sample corpus with the word list's wiring, the
// list built from the first file: for the word list's tests and the
// screenshot tool.

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_calculation_options.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/word_lists/test_word_lists.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/text_statistics_window.h"
#include "corpus/word_lists/word_list_window.h"

namespace vh::corpus {

class WordListWindowTest : public WordListsTest {
 protected:
  void SetUp() override {
    WordListsTest::SetUp();
    installWordListWiring(*window);
    // From the first file, whatever node is selected.
    window->settings.set(62, 2);
    window->settings.set(158, 1);  // the frequency column
    window->settings.set(151, 1);  // finds of all files combined
    prompts().messages.clear();
  }
  void TearDown() override {
    frmWordList::setRunner({});
    frmInterrupt::setRunner({});
    stopServingCalculator();
    WordListsTest::TearDown();
  }

  // How often a word occurs in the plain texts of the sample, counted on
  // its own: blanks split, the default punctuation and delimiters are no
  // part of a word, letter case does not count.
  // The same count in the named files only.
  int occurrencesIn(const QStringList &files, const QString &word) {
    int n = 0;
    for (const QString &file : files) {
      QFile f(file);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      for (QString token : QString::fromLatin1(f.readAll()).split(QRegularExpression("[ \t\r\n\f]+"))) {
        token.remove(QRegularExpression(R"([.,:;!?"#()\[\]'])"));
        if (token.compare(word, Qt::CaseInsensitive) == 0) ++n;
      }
    }
    return n;
  }
  int occurrencesInSample(const QString &word) {
    QStringList files;
    QDirIterator it(path("Sample"), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return occurrencesIn(files, word);
  }

  int frequencyOf(const frmWordList &w, const QString &word) {
    for (int r = 0; r < w.WordListView->rowCount(); ++r)
      if (w.WordListView->item(r, 0)->text() == word) return w.WordListView->item(r, 1)->text().toInt();
    return 0;
  }

};

}  // namespace vh::corpus
