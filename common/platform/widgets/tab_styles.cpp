#include "common/platform/widgets/tab_styles.h"

#include <QMdiArea>
#include <QTabBar>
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

namespace {
int cycleIndex(int style) {
  const auto *at = std::find(std::begin(kTabStyleCycle), std::end(kTabStyleCycle), style);
  return at == std::end(kTabStyleCycle) ? 0 : int(at - std::begin(kTabStyleCycle));
}
}  // namespace

bool isTabStyle(int style) {
  return std::find(std::begin(kTabStyleCycle), std::end(kTabStyleCycle), style) != std::end(kTabStyleCycle);
}

QColor tabStripColour(int style) {
  // Greys, blues and a warm tone, light enough for dark captions.
  static const QColor kColours[] = {QColor(0xf0, 0xf0, 0xf0), QColor(0xdc, 0xe6, 0xf4), QColor(0xe4, 0xe4, 0xe4),
                                    QColor(0xfb, 0xe5, 0xcc), QColor(0xd6, 0xe2, 0xf0), QColor(0xe8, 0xee, 0xf6)};
  return kColours[cycleIndex(style) % int(std::size(kColours))];
}

void applyTabStyle(QMdiArea *area, int style) {
  if (!area) return;
  const int i = cycleIndex(style);
  area->setTabShape(i % 2 ? QTabWidget::Triangular : QTabWidget::Rounded);
  area->setDocumentMode((i / 2) % 2 == 1);
}

bool tabStripBaseForStyle(int style) { return style <= 10; }

void showTabStripBase(QMdiArea *area, bool on) {
  if (!area) return;
  if (auto *bar = area->findChild<QTabBar *>()) bar->setDrawBase(on);
}

void applyTabStyle(QTabWidget *tabs, int style) {
  if (!tabs) return;
  const int i = cycleIndex(style);
  // Rounded or triangular, with or without the document frame, on each of
  // the strip's four sides in turn.
  tabs->setTabShape(i % 2 ? QTabWidget::Triangular : QTabWidget::Rounded);
  tabs->setDocumentMode((i / 2) % 2 == 1);
  static constexpr QTabWidget::TabPosition kSides[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                       QTabWidget::East};
  tabs->setTabPosition(kSides[(i / 4) % 4]);
}

}  // namespace vh
