// The collocates window on returns a search handed over.

#include "corpus/search/test_search_wiring.h"

namespace vh::corpus {
namespace {

using CollocatesWindowTest = SearchWiringTest;

QString column(const QTreeWidget *tree, int c) {
  QStringList l;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) l << tree->topLevelItem(r)->text(c);
  return l.join(u',');
}

// A click on a header of the grid sorts the rows by that column,
// descending at the first click and ascending at the next.
TEST_F(CollocatesWindowTest, AClickOnAHeaderSortsTheGrid) {
  CollocateOptions o;
  o.span = 1;
  const QList<CollocateSource> returns = {{QStringLiteral("the old"), QStringLiteral("dog"), QStringLiteral("barked")},
                                          {QStringLiteral("a young"), QStringLiteral("dog"), QStringLiteral("ran")},
                                          {QStringLiteral("the big"), QStringLiteral("dog"), QStringLiteral("slept")}};
  frmCollocates w(window->settings, o, returns);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(column(w.CollocatesListView, 0), QStringLiteral("old,young,big"));
  QHeaderView *header = w.CollocatesListView->header();
  const auto click = [&](int c) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, 4));
  };
  click(0);
  EXPECT_EQ(column(w.CollocatesListView, 0), QStringLiteral("young,old,big"));
  click(0);
  EXPECT_EQ(column(w.CollocatesListView, 0), QStringLiteral("big,old,young"));
  w.close();
}

}  // namespace
}  // namespace vh::corpus
