#include "common/platform/widgets/column_widths.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <numeric>

namespace vh {
namespace {

struct Case {
  const char *what;
  std::vector<int> widths, needs, expected;
};

TEST(ColumnWidthsTest, PartsHoldUnlessACaptionWouldBeCut) {
  const Case cases[] = {
      {"every caption fits its part", {200, 300, 100}, {50, 60, 40}, {200, 300, 100}},
      {"a narrow column is paid for by the others' room", {148, 228, 30, 68}, {40, 62, 50, 40}, {139, 218, 50, 67}},
      {"a hidden column stays hidden", {400, 0, 0, 100}, {40, 70, 50, 40}, {400, 0, 0, 100}},
      {"too little room: every caption whole, past the room", {30, 30}, {50, 60}, {50, 60}},
      {"partly paid when the room runs short", {100, 20}, {90, 60}, {90, 60}},
  };
  for (const Case &c : cases) {
    const std::vector<int> got = keepCaptionsWhole(c.widths, c.needs);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST(ColumnWidthsTest, TheRoomIsKeptWhenTheOthersCanPay) {
  const std::vector<int> widths{148, 228, 30, 68}, needs{40, 62, 50, 40};
  const std::vector<int> got = keepCaptionsWhole(widths, needs);
  EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0), std::accumulate(widths.begin(), widths.end(), 0));
}

TEST(ColumnWidthsTest, AHeaderGetsItsPartsWithItsCaptionsWhole) {
  QStandardItemModel model(1, 3);
  model.setHorizontalHeaderLabels({QStringLiteral("File"), QStringLiteral("Location"), QStringLiteral("Offset")});
  QTreeView view;
  view.setModel(&model);
  view.header()->setStretchLastSection(false);
  const std::vector<int> needs = headerCaptionNeeds(view.header());
  ASSERT_EQ(needs.size(), 3u);
  EXPECT_GT(needs[2], QFontMetrics(view.header()->font()).horizontalAdvance(QStringLiteral("Offset")));
  setSharedColumnWidths(view.header(), {300, 200, 10});
  EXPECT_EQ(view.header()->sectionSize(2), needs[2]);
  EXPECT_EQ(view.header()->sectionSize(0) + view.header()->sectionSize(1) + view.header()->sectionSize(2), 510);
}

}  // namespace
}  // namespace vh
