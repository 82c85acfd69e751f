#include "word_processor/core/system_separators.h"

namespace vh::scribe {

namespace {

// What stands between the first run of field letters and the next one;
// quoted text in the format counts as written.
QString separatorIn(const QString &format) {
  qsizetype i = 0;
  while (i < format.size() && !format.at(i).isLetter()) ++i;
  while (i < format.size() && format.at(i).isLetter()) ++i;
  QString out;
  for (; i < format.size() && !format.at(i).isLetter(); ++i)
    if (format.at(i) != QLatin1Char('\'')) out += format.at(i);
  return out;
}

}  // namespace

QString dateSeparatorOf(const QLocale &locale) {
  const QString s = separatorIn(locale.dateFormat(QLocale::ShortFormat)).trimmed();
  return s.isEmpty() ? QStringLiteral("/") : s;
}

QString timeSeparatorOf(const QLocale &locale) {
  const QString s = separatorIn(locale.timeFormat(QLocale::ShortFormat)).trimmed();
  return s.isEmpty() ? QStringLiteral(":") : s;
}

}  // namespace vh::scribe
