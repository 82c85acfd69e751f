#include "corpus/frame/secondary_window_place.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {

namespace {

// What the window's contents need at the least at the given width, with a
// frame that is hidden now but shown as the window opens.
QSize contentsNeed(const QWidget *window, const QWidget *shownOnOpening, int width) {
  QSize need = window->minimumSizeHint().expandedTo(window->minimumSize());
  int height = window->minimumSizeHint().height();
  const QLayout *layout = window->layout();
  if (layout && layout->hasHeightForWidth()) {
    // Rows that wrap (a tool bar's buttons) need more room the narrower
    // the window is; the menu bar and margins come on top.
    const QMargins m = window->contentsMargins();
    const int inner = width - m.left() - m.right();
    height = std::max(height, layout->totalHeightForWidth(width) - layout->heightForWidth(inner) +
                                  layout->minimumHeightForWidth(inner));
  }
  need.setHeight(std::max(need.height(), height));
  if (!shownOnOpening || !shownOnOpening->isHidden()) return need;
  const QSize frame = shownOnOpening->minimumSizeHint();
  const QMargins margins = layout ? layout->contentsMargins() : QMargins();
  const int spacing = layout ? std::max(0, layout->spacing()) : 0;
  return QSize(std::max(need.width(), frame.width() + margins.left() + margins.right()),
               std::max(need.height(), height + spacing + frame.height()));
}

}  // namespace

void placeFromSettings(QWidget *window, const CorpusSettings &settings, PlaceLines lines,
                       const QWidget *shownOnOpening) {
  const TwipsRect saved{int(settings.number(lines.left)), int(settings.number(lines.top)),
                        int(settings.number(lines.width)), int(settings.number(lines.height))};
  const std::optional<TwipsRect> area = workAreaOf(window, window->parentWidget());
  if (!area) return;
  TwipsRect place = FitFormIntoWorkArea(saved, *area, false);
  if (saved.width <= 0 || saved.height <= 0) {
    // A window never saved opens large enough to show its contents whole,
    // where the work area has the room: its share of a small screen can be
    // lower than its panes and buttons need.
    const int width = std::max(
        place.width, pixelsToTwips(contentsNeed(window, shownOnOpening, twipsToPixels(place.width)).width()));
    const QSize need = contentsNeed(window, shownOnOpening, twipsToPixels(width));
    const int height = std::max(place.height, pixelsToTwips(need.height()));
    if (width != place.width || height != place.height)
      place = FitFormIntoWorkArea({saved.left, saved.top, width, height}, *area, false);
  }
  applyPlacement(window, place);
}

void keepPlaceInSettings(const QWidget *window, CorpusSettings &settings, PlaceLines lines) {
  const TwipsRect p = placementOf(window);
  settings.set(lines.left, p.left);
  settings.set(lines.top, p.top);
  settings.set(lines.width, p.width);
  settings.set(lines.height, p.height);
}

}  // namespace vh::corpus
