#include "task_launcher/launcher_layout.h"

#include <algorithm>

namespace vh::chore {

int stepLinkImageSize(int size, int step) {
  if (step == 1) {
    if (size <= kLinkSizes.front()) return kLinkSizes[1];
    for (size_t i = 1; i + 1 < kLinkSizes.size(); ++i)
      if (size == kLinkSizes[i]) return kLinkSizes[i + 1];
    return size;
  }
  if (step == 2) {
    if (size > kLinkSizes[kLinkSizes.size() - 2]) return kLinkSizes[kLinkSizes.size() - 2];
    for (size_t i = kLinkSizes.size() - 2; i >= 1; --i)
      if (size == kLinkSizes[i]) return kLinkSizes[i - 1];
    return size;
  }
  return size;
}

double linkLeft(int index, int innerWidth) {
  const double spacing = double(innerWidth - kFirstLinkLeft) / kLinkCount;
  return kFirstLinkLeft + index * spacing;
}

int panelWidth(int innerWidth) { return innerWidth - 2 * kPanelLeft; }

int dockedTop(bool dockedAtTop, const TwipsRect &workArea, int windowHeight) {
  if (dockedAtTop) return workArea.top + workArea.height - windowHeight;
  return workArea.top;
}

TwipsRect fitStripIntoWorkArea(TwipsRect r, const TwipsRect &area) {
  const int m = kMainWindowMargin;
  if (r.width > area.width) {
    r.left = area.left + m;
    r.width = area.width - 2 * m;
  }
  if (r.height > area.height) {
    r.top = area.top + m;
    r.height = area.height - 2 * m;
  }
  if (r.left + r.width > area.left + area.width) r.left = area.left + area.width - r.width - m;
  if (r.top + r.height > area.top + area.height) r.top = area.top + area.height - r.height - m;
  r.left = std::max(r.left, area.left);
  r.top = std::max(r.top, area.top);
  return r;
}

}  // namespace vh::chore
