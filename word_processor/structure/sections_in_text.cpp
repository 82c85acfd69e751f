#include "word_processor/structure/sections_in_text.h"

#include <algorithm>
#include <cmath>

namespace vh::scribe {

QString sectionPreview(const QString &source) {
  QString out;
  out.reserve(source.size());
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    if (c == QChar(0x00A7)) {
      // A heading mark: the "§" with its level character; one at the end
      // may have lost its level to the preview's length.
      if (i + 1 >= source.size()) continue;
      const char16_t level = source[i + 1].unicode();
      if ((level >= u'1' && level <= u'6') || (level >= u'a' && level <= u'f')) {
        ++i;
        continue;
      }
    }
    if (c == QLatin1Char('\r') && i + 1 < source.size() && source[i + 1] == QLatin1Char('\n')) ++i;
    if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QChar(0x2029) ||
        c == QChar(0x2028))
      out += QLatin1Char(' ');
    else
      out += c;
  }
  return out;
}

QString sectionListEntry(int number, int length, int textLength, const QString &preview, int start) {
  const long percent = textLength > 0 ? std::lround(100.0 * length / textLength) : 0;
  const QString p = QString::number(percent);
  return QLatin1Char(' ') + QString::number(number).leftJustified(2) + QStringLiteral(" | ") + p + QLatin1Char('%') +
         QString(std::max<qsizetype>(0, 2 - p.size()), QLatin1Char(' ')) + QStringLiteral(" -> ") + preview +
         QStringLiteral(" | ") + QString::number(start);
}

int sectionEntryStart(const QString &entry) {
  const qsizetype bar = entry.lastIndexOf(QLatin1Char('|'));
  if (bar < 0) return -1;
  bool ok = false;
  const int start = entry.mid(bar + 1).trimmed().toInt(&ok);
  return ok ? start : -1;
}

}  // namespace vh::scribe
