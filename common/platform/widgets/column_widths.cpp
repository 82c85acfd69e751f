#include "common/platform/widgets/column_widths.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace vh {

std::vector<int> keepCaptionsWhole(std::vector<int> widths, const std::vector<int> &needs) {
  const size_t n = std::min(widths.size(), needs.size());
  long owed = 0;
  for (size_t i = 0; i < n; ++i) {
    if (widths[i] <= 0 || widths[i] >= needs[i]) continue;
    owed += needs[i] - widths[i];
    widths[i] = needs[i];
  }
  long spare = 0;
  for (size_t i = 0; i < n; ++i)
    if (widths[i] > needs[i]) spare += widths[i] - needs[i];
  if (owed == 0 || spare == 0) return widths;
  const long paid = std::min(owed, spare);
  long left = paid;
  for (size_t i = 0; i < n; ++i) {
    if (widths[i] <= needs[i]) continue;
    const long give = long(widths[i] - needs[i]) * paid / spare;
    widths[i] -= int(give);
    left -= give;
  }
  // What the rounding left over comes off the first columns with room.
  for (size_t i = 0; i < n && left > 0; ++i) {
    if (widths[i] <= needs[i]) continue;
    const long give = std::min<long>(left, widths[i] - needs[i]);
    widths[i] -= int(give);
    left -= give;
  }
  return widths;
}

std::vector<int> headerCaptionNeeds(const QHeaderView *header) {
  std::vector<int> needs;
  const QAbstractItemModel *model = header->model();
  if (!model) return needs;
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int section = 0; section < header->count(); ++section) {
    const QString caption = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    const QVariant font = model->headerData(section, header->orientation(), Qt::FontRole);
    const QFontMetrics fm = font.canConvert<QFont>() ? QFontMetrics(font.value<QFont>()) : header->fontMetrics();
    int widest = 0;
    for (const QString &line : caption.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    int need = caption.isEmpty() ? 0 : widest + 2 * margin;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section) need += fm.height() + 2 * margin;
    needs.push_back(need);
  }
  return needs;
}

void setSharedColumnWidths(QHeaderView *header, const std::vector<int> &widths) {
  const std::vector<int> whole = keepCaptionsWhole(widths, headerCaptionNeeds(header));
  const int n = std::min(header->count(), int(whole.size()));
  for (int section = 0; section < n; ++section) header->resizeSection(section, whole[size_t(section)]);
}

}  // namespace vh
