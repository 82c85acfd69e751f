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

}  // namespace vh::chore
