#include "corpus/frame/secondary_window_place.h"

#include <QWidget>

#include "common/core/window_placement.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {

void placeFromSettings(QWidget *window, const CorpusSettings &settings, PlaceLines lines) {
  const TwipsRect saved{int(settings.number(lines.left)), int(settings.number(lines.top)),
                        int(settings.number(lines.width)), int(settings.number(lines.height))};
  const std::optional<TwipsRect> area = workAreaOf(window, window->parentWidget());
  if (!area) return;
  applyPlacement(window, FitFormIntoWorkArea(saved, *area, false));
}

void keepPlaceInSettings(const QWidget *window, CorpusSettings &settings, PlaceLines lines) {
  const TwipsRect p = placementOf(window);
  settings.set(lines.left, p.left);
  settings.set(lines.top, p.top);
  settings.set(lines.width, p.width);
  settings.set(lines.height, p.height);
}

}  // namespace vh::corpus
