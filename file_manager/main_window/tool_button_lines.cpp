#include "file_manager/main_window/tool_button_lines.h"

#include <algorithm>

namespace vh::shelver {

int toolButtonLinesWidth(const QList<int> &widths, int columns, int spacing) {
  if (widths.isEmpty() || columns <= 0) return 0;
  columns = std::min(columns, int(widths.size()));
  int total = spacing * (columns - 1);
  for (int c = 0; c < columns; ++c) {
    int widest = 0;
    for (qsizetype i = c; i < widths.size(); i += columns) widest = std::max(widest, widths[i]);
    total += widest;
  }
  return total;
}

int toolButtonColumnsToFit(const QList<int> &widths, int spacing, int room, int mostColumns) {
  const int count = int(widths.size());
  for (int columns = std::min(mostColumns, count); columns > 1; --columns) {
    if (toolButtonLinesWidth(widths, columns, spacing) > room) continue;
    // The lines this takes share the buttons evenly rather than leave a
    // last line of one or two.
    const int lines = (count + columns - 1) / columns;
    const int even = (count + lines - 1) / lines;
    return toolButtonLinesWidth(widths, even, spacing) <= room ? even : columns;
  }
  return 1;
}

}  // namespace vh::shelver
