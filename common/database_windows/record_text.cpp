#include "common/database_windows/record_text.h"

#include <algorithm>

namespace vh {

QString buildRecordText(const QStringList &names, const QStringList &values, bool namesHidden) {
  qsizetype width = 1;
  for (const QString &n : names) width = std::max(width, n.size());
  QString text;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString v = values.value(i);
    if (v.isEmpty()) {
      if (!namesHidden) text += names[i] + QStringLiteral("\r\n");
      continue;
    }
    if (namesHidden)
      text += v + QStringLiteral("\r\n");
    else
      text += names[i].leftJustified(width) + QLatin1Char('\t') + v + QStringLiteral("\r\n");
  }
  return text;
}

}  // namespace vh
