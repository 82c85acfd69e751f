#include "common/testing/drawn_contrast.h"

#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace vh::test {

namespace {
double luminance(const QColor &c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

double drawnRowContrast(QAbstractItemView *view, const QModelIndex &index) {
  const QImage image = view->viewport()->grab().toImage();
  QRect row = view->visualRect(index);
  row.setLeft(0);
  row.setRight(image.width() - 1);
  row = row.adjusted(0, 0, 0, -2).intersected(image.rect());
  double lo = 1, hi = 0;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x <= row.right(); ++x) {
      const double l = luminance(image.pixelColor(x, y));
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
  return row.isEmpty() ? 1.0 : (hi + 0.05) / (lo + 0.05);
}

}  // namespace vh::test
