#include "list_processor/roster_layout.h"

#include <QtGlobal>
#include <algorithm>

namespace vh::roster {

namespace {

constexpr int kListLeft = 120;
constexpr int kStartMargin = 360;

std::array<TwipsRect, 3> sideBySide(int w, int h) {
  const int height = h - kListTop - 40;
  return {TwipsRect{kListLeft, kListTop, qRound(w / 3.0 - 120), height},
          TwipsRect{qRound(w / 3.0 + 80), kListTop, qRound(w / 3.0 - 180), height},
          TwipsRect{qRound(2.0 * w / 3.0), kListTop, qRound(w / 3.0 - 120), height}};
}

}  // namespace

int headerWidthFor(int listWidth, int listsStacked) { return qRound(listWidth / 12.0 * (10 + listsStacked)); }

ListsLayout arrangeLists(int innerWidth, int innerHeight, int listsStacked, const std::array<TwipsRect, 3> &current) {
  ListsLayout l;
  l.frameWidth = innerWidth - 240;
  l.frameHeight = innerHeight - kListsFrameTop - 120;
  const int w = l.frameWidth, h = l.frameHeight, t = kListTop;
  const std::array<TwipsRect, 3> besides = sideBySide(w, h);
  if (listsStacked == 1) {
    const int a = h - t - 1040;
    l.availableHeight = a;
    const double third = a / 3.0;
    const int top2 = qRound(t + third);
    l.lists[0] = {kListLeft, t, w - 240, qRound(third)};
    l.lists[1] = {kListLeft, top2, w - 240, qRound(t + third - 40)};
    l.lists[2] = {kListLeft, qRound(t + third + third + 440), w - 240, qRound(t + third + 80)};
  } else if (listsStacked == 0) {
    l.lists = besides;
  } else {
    l.lists = current;
  }
  for (int i = 0; i < 3; ++i) l.headerWidths[i] = headerWidthFor(l.lists[i].width, listsStacked);

  // The tool buttons keep their row above the lists.  Stacked, each list's
  // buttons keep the places they have side by side: on one list's place
  // they would cover one another and two lists' buttons could not be
  // reached.
  const std::array<TwipsRect, 3> &under = listsStacked == 1 ? besides : l.lists;
  const int getFileInset[3] = {440, 480, 520};
  for (int i = 0; i < 3; ++i) {
    l.markAllLefts[i] = i == 0 ? 120 : under[i].left;
    l.toClipLefts[i] = i == 0 ? 600 : under[i].left + 480;
    l.getFileLefts[i] = under[i].left + under[i].width - getFileInset[i];
  }
  l.emptyOutputLeft = under[2].left + 960;
  return l;
}

TwipsRect checkStartPlace(const TwipsRect &place, const TwipsRect &wa) {
  TwipsRect r = place;
  const int right = wa.left + wa.width, bottom = wa.top + wa.height;
  if (r.left < wa.left + 1 || r.left >= right - kStartMargin) r.left = wa.left + kStartMargin;
  if (r.top < wa.top + 1 || r.top >= bottom - kStartMargin) r.top = wa.top + kStartMargin;
  if (r.width < 1 || r.left + r.width >= right) {
    r.width = wa.width - 2 * kStartMargin;
    r.left = wa.left + kStartMargin;
  }
  if (r.height < 1 || r.top + r.height >= bottom) {
    r.height = wa.height - 2 * kStartMargin;
    r.top = wa.top + kStartMargin;
  }
  return r;
}

TwipsRect firstStartPlace(const TwipsRect &wa) {
  TwipsRect r;
  r.width = std::min(std::max(wa.width * 3 / 4, kMinimumWidth), wa.width);
  r.height = std::min(std::max(wa.height * 3 / 4, kMinimumHeight), wa.height);
  return centredInWorkArea(r, wa);
}

TwipsRect centredInWorkArea(const TwipsRect &place, const TwipsRect &wa) {
  TwipsRect r = place;
  r.top = wa.top + (wa.height - place.height) / 2;
  r.left = wa.left + (wa.width - place.width) / 2;
  return r;
}

int centredStart(int areaExtent, int frameExtent) { return (areaExtent - frameExtent) / 2; }

}  // namespace vh::roster
