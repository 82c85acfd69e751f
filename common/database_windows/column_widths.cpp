#include "common/database_windows/column_widths.h"

#include <cmath>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

QList<int> parseColumnWidths(const QByteArray &bytes, int maxColumns) {
  QList<int> widths;
  ListFileOptions upTo;
  upTo.maxLines = maxColumns;
  const QStringList lines = splitListLines(bytes, upTo);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double v = roundHalfEven(leadingNumber(lines[i]));
    widths.push_back(std::isfinite(v) && v > 0 && v < 1e7 ? int(v) : 0);
  }
  return widths;
}

bool writeColumnWidthsFile(const QString &path, const QList<double> &widths, QString *error) {
  QStringList lines;
  for (double w : widths) lines.push_back(QString::number(w, 'g', 12));
  return writeListFile(path, lines, error);
}

}  // namespace vh
