#include "corpus/frame/main_window_layout.h"

#include <algorithm>
#include <cmath>

#include "common/platform/system/units.h"

namespace vh::corpus {

namespace {
int paneLeftOf(bool sideBar) { return sideBar ? kEdgeGap + kSideBarWidth + 2 : kEdgeGap; }
}  // namespace

int minimumSplitterX(bool sideBar) {
  return sideBar ? kEdgeGap + kSideBarWidth + kSplitterMargin : kSplitterMargin;
}

int clampSplitterX(int x, int clientWidth, bool sideBar) {
  const int lo = minimumSplitterX(sideBar);
  const int hi = std::max(lo, clientWidth - kSplitterMargin);
  return std::clamp(x, lo, hi);
}

int clampSplitterY(int y, int clientHeight) {
  const int lo = kSplitterMargin;
  const int hi = std::max(lo, clientHeight - kSplitterMargin);
  return std::clamp(y, lo, hi);
}

std::optional<int> dragSplitterX(int x, int clientWidth, bool sideBar) {
  if (x < minimumSplitterX(sideBar) || x > clientWidth - kSplitterMargin) return std::nullopt;
  return x;
}

std::optional<int> dragSplitterY(int y, int clientHeight) {
  if (y < kSplitterMargin || y > clientHeight - kSplitterMargin) return std::nullopt;
  return y;
}

int defaultSplitterX(int clientWidth, bool sideBar) {
  const int paneLeft = paneLeftOf(sideBar);
  return paneLeft + int(std::lround((clientWidth - paneLeft) * kDefaultTreeShare));
}

int defaultSplitterY(int clientHeight) { return int(std::lround(clientHeight / 2.0)); }

int resetSplitterX(int clientWidth) { return int(std::lround(clientWidth / 2.0)); }
int resetSplitterY(int clientHeight) { return int(std::lround(clientHeight / 2.0)); }

PaneGeometry arrangePanes(const LayoutState &s) {
  PaneGeometry g;
  const int W = std::max(0, s.clientWidth), H = std::max(0, s.clientHeight);
  const int T = kToolbarHeight, M = kMarginStripWidth;
  const int paneLeft = paneLeftOf(s.sideBar);
  g.toolbar = QRect(0, 0, W, T);
  if (s.sideBar) {
    g.sideBarTitle = QRect(kEdgeGap, T + 1, kSideBarWidth, kSideBarTitleHeight);
    const int top = g.sideBarTitle.bottom() + 1;
    g.sideBar = QRect(kEdgeGap, top, kSideBarWidth, std::max(0, H - top));
  }
  g.splitterX = clampSplitterX(s.splitterX > 0 ? s.splitterX : defaultSplitterX(W, s.sideBar), W, s.sideBar);
  g.splitterY = clampSplitterY(s.splitterY > 0 ? s.splitterY : defaultSplitterY(H), H);

  int textLeft = 0, textTop = T, textHeight = std::max(0, H - T - kEdgeGap);
  if (s.spanTree) {
    const QRect across(paneLeft, T, std::max(0, W - paneLeft - kEdgeGap), std::max(0, H - T));
    if (s.fileDisplayMode == 0) {
      g.tree = across;
      g.treeVisible = true;
    } else {
      g.list = across;
      g.listVisible = true;
    }
    g.text = QRect(W + M, textTop, W, textHeight);
    g.margin = QRect(W, textTop, M, textHeight);
    return g;
  }
  if (s.fileDisplayMode == 2) {
    g.list = QRect(paneLeft, T, std::max(0, W - paneLeft - kEdgeGap), std::max(0, g.splitterY - T));
    textLeft = paneLeft + M;
    if (!s.fullScreen) {
      g.listVisible = true;
      g.horizontalSplitterVisible = true;
      g.horizontalSplitter = QRect(0, g.splitterY, W, kHorizontalSplitterHeight);
      textTop = g.splitterY + kHorizontalSplitterHeight;
      textHeight = std::max(0, H - textTop - kEdgeGap);
    }
  } else {
    const int l = g.splitterX;
    const int paneWidth = std::max(0, s.sideBar ? l - kSideBarWidth - 8 : l - 8);
    const QRect pane(paneLeft, T, paneWidth, std::max(0, H - T));
    (s.fileDisplayMode == 0 ? g.tree : g.list) = pane;
    if (s.fullScreen) {
      textLeft = s.sideBar ? kEdgeGap + kSideBarWidth + 4 + M : kEdgeGap + M;
    } else {
      (s.fileDisplayMode == 0 ? g.treeVisible : g.listVisible) = true;
      g.verticalSplitterVisible = true;
      g.verticalSplitter = QRect(l, T, kVerticalSplitterWidth, std::max(0, H - T));
      textLeft = l + kVerticalSplitterWidth + 4 + M;
    }
  }
  g.text = QRect(textLeft, textTop, std::max(0, W - textLeft - kEdgeGap), textHeight);
  g.margin = QRect(textLeft - M, textTop, M, textHeight);
  return g;
}

QStringList windowSizeEntries() {
  return {QStringLiteral("   Same size as screen"),      QStringLiteral("   Vertical half, left"),
          QStringLiteral("   Horizontal half, top"),     QStringLiteral("   Vertical half, right"),
          QStringLiteral("   Horizontal half, below"),   QStringLiteral("   Quarter of screen size"),
          QStringLiteral("   Centred, 66% of screen"),   QStringLiteral("   Centred, 80% of screen"),
          QStringLiteral("   Centred, 90% of screen"),   QStringLiteral("   Centred, max height")};
}

TwipsRect windowSizePlace(int index, const TwipsRect &wa, const TwipsRect &current) {
  const int L = wa.left, T = wa.top, W = wa.width, H = wa.height;
  const auto part = [](int whole, double share) { return int(std::lround(whole * share)); };
  switch (index) {
    case 0: return {L, T, W, H};
    case 1: return {L, T, W / 2, H};
    case 2: return {L, T, W, H / 2};
    case 3: return {L + W / 2, T, W / 2, H};
    case 4: return {L, T + H / 2, W, H / 2};
    case 5: return {L + W / 4, T + H / 4, W / 2, H / 2};
    case 6: return {L + W / 10, T + H / 10, W - part(W, 0.34), H - part(H, 0.34)};
    case 7: return {L + W / 10, T + H / 10, W - part(W, 0.2), H - part(H, 0.2)};
    case 8: return {L + W / 10, T + H / 10, W - part(W, 0.1), H - part(H, 0.1)};
    case 9: {
      const int width = std::min(current.width, W);
      return {L + (W - width) / 2, T, width, H};
    }
    default: return current;
  }
}

TextPage textPageBelowToolbar(const QRect &text) {
  return {100, int(pixelsToTwips(text.width()) * 1.1), -1};
}

TextPage textPageBesidePane() { return {90, 0, -1}; }

TextPage textPageFullScreen(const QRect &text) { return {100, pixelsToTwips(text.width()), 160}; }

}  // namespace vh::corpus
