// The pictures of the corpus program's search the documentation shows: the
// advanced search with its returns, the statistics of the last search and
// the collocates of the restructured grid.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "corpus/search/test_search_wiring.h"

namespace vh::corpus {
namespace {

TEST_F(SearchWiringTest, PictureOfTheAdvancedSearchWithReturns) {
  withAdvancedSearch([&](frmRetrieve &w) {
    w.resize(1100, 720);
    w.resetSplitter();
    search(w, QStringLiteral("the"));
    clickRow(w, 3);
    w.TxtCtrlBox->editor()->setFocus();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("corpus-advanced-search.png"));
  });
}

TEST_F(SearchWiringTest, PictureOfTheLastStatistics) {
  withAdvancedSearch([&](frmRetrieve &w) {
    searchState(*window)->parameters.showStatistics = 0;
    search(w, QStringLiteral("the"));
  });
  int shown = 0;
  frmShowStats::setRunner([&](frmShowStats &s) {
    ++shown;
    s.resize(900, 620);
    s.show();
    QApplication::processEvents();
    vh::test::keepPicture(s, QStringLiteral("varnholt-statistics.png"));
  });
  window->menuAction(QStringLiteral("Show &last statistics"))->trigger();
  frmShowStats::setRunner({});
  EXPECT_EQ(shown, 1);
}

TEST_F(SearchWiringTest, PictureOfTheCollocates) {
  restructureIntoTwoFields();
  int shown = 0;
  frmCollocates::setRunner([&](frmCollocates &c) {
    ++shown;
    c.resize(900, 620);
    c.show();
    QApplication::processEvents();
    vh::test::keepPicture(c, QStringLiteral("varnholt-collocates.png"));
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    w.menuAction(QStringLiteral("MnuDisplay_RestructureGrid"))->trigger();
  });
  frmCollocates::setRunner({});
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace vh::corpus
