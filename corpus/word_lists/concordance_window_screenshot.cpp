// The picture of the corpus program's concordance the documentation shows:
// two words of an input list, sorted by the word.

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>

#include "common/testing/screenshot.h"
#include "corpus/word_lists/test_concordance_window.h"

namespace vh::corpus {
namespace {

TEST_F(ConcordanceWindowTest, PictureOfTheConcordance) {
  useInputList({QStringLiteral("the"), QStringLiteral("harbour")});
  runWindow([&](frmConcord &w) {
    w.resize(1000, 640);
    build(w);
    w.cmdStatsClose->click();
    w.ConcordListView->horizontalHeader()->sectionClicked(Word);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-concordance.png"));
  });
}

}  // namespace
}  // namespace vh::corpus
