#include "common/platform/widgets/tab_styles.h"

#include <QTabWidget>
#include <algorithm>
#include <iterator>

namespace vh {

namespace {
constexpr int kTabStyleCycle[] = {0, 1, 5, 6, 7, 10, 11, 12, 13, 14, 20, 25, 30, 31, 32, 33, 40};
}  // namespace

int CycleTabStyle(int style, bool forwards) {
  const int n = int(std::size(kTabStyleCycle));
  const auto *at = std::find(std::begin(kTabStyleCycle), std::end(kTabStyleCycle), style);
  if (at == std::end(kTabStyleCycle)) return 0;
  const int i = int(at - std::begin(kTabStyleCycle));
  return kTabStyleCycle[forwards ? (i + 1) % n : (i + n - 1) % n];
}

void applyTabStyle(QTabWidget *tabs, int style) {
  if (!tabs) return;
  const auto *at = std::find(std::begin(kTabStyleCycle), std::end(kTabStyleCycle), style);
  const int i = at == std::end(kTabStyleCycle) ? 0 : int(at - std::begin(kTabStyleCycle));
  // Rounded or triangular, with or without the document frame, on each of
  // the strip's four sides in turn.
  tabs->setTabShape(i % 2 ? QTabWidget::Triangular : QTabWidget::Rounded);
  tabs->setDocumentMode((i / 2) % 2 == 1);
  static constexpr QTabWidget::TabPosition kSides[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                       QTabWidget::East};
  tabs->setTabPosition(kSides[(i / 4) % 4]);
}

}  // namespace vh
