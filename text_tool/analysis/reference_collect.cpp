#include "text_tool/analysis/reference_collect.h"

#include <QSet>
#include <algorithm>

namespace vh::workbench {

namespace {

bool isSeparator(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\f') ||
         c == QLatin1Char('\t');
}

bool isCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

bool hasDigit(const QString &s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The word that ends before the separators left of `end`: its start, or
// -1 when there is none.  `end` becomes the start of the word.
qsizetype wordBefore(const QString &t, qsizetype &end, QString &word) {
  qsizetype i = end;
  while (i > 0 && isSeparator(t.at(i - 1))) --i;
  const qsizetype wordEnd = i;
  while (i > 0 && !isSeparator(t.at(i - 1))) --i;
  if (i == wordEnd) return -1;
  word = t.mid(i, wordEnd - i);
  end = i;
  return i;
}

}  // namespace

QString NormaliseSpacing(const QString &text) {
  QString out;
  out.reserve(text.size());
  bool blank = false;
  for (QChar c : text) {
    if (isSeparator(c)) {
      blank = true;
      continue;
    }
    if (blank && !out.isEmpty()) out += QLatin1Char(' ');
    blank = false;
    out += c;
  }
  return out;
}

int contextSizeOf(const QString &box) {
  const QString t = box.trimmed();
  qsizetype i = 0;
  if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) ++i;
  qsizetype j = i;
  while (j < t.size() && t.at(j).isDigit() && t.at(j).unicode() < 128) ++j;
  if (j == i) return 0;
  bool ok = false;
  const int v = t.left(j).toInt(&ok);
  return ok ? std::clamp(v, -32768, 32767) : 0;
}

QList<ReferenceItem> collectReferences(const QString &t, int contextSize, bool alwaysLeft,
                                       const std::function<bool()> &stop) {
  QList<ReferenceItem> items;
  qsizetype pos = 0;
  for (;;) {
    if (stop && (items.size() & 0xFF) == 0 && stop()) break;
    const qsizetype p = t.indexOf(QLatin1Char('('), pos);
    if (p < 0) break;
    const qsizetype q = t.indexOf(QLatin1Char(')'), p);
    if (q < 0) break;
    pos = q;
    if (q - p - 1 < 4) continue;
    const QChar first = t.at(p + 1);
    const QString b = t.mid(p, q - p + 1);
    QString left, locate = b;
    if (alwaysLeft) {
      // Characters, not string units: one beyond the Basic Multilingual
      // Plane is never cut in half at the left edge.
      qsizetype from = p;
      int counted = 0;
      while (counted < contextSize && from > 0) {
        --from;
        if (from > 0 && t.at(from).isLowSurrogate() && t.at(from - 1).isHighSurrogate()) --from;
        ++counted;
      }
      if (!isCapital(first) && first.unicode() <= 126 && contextSize > 0) {
        left = t.mid(from, p - from);
        const qsizetype close = left.lastIndexOf(QLatin1Char(')'));
        if (close >= 0) left = left.mid(close + 1);
      }
      if (contextSize > 0 && counted == contextSize) locate = t.mid(from, p - from) + b;
    } else if (first.isDigit() && first.unicode() < 128) {
      qsizetype end = p;
      QString w1, w2, w3;
      if (wordBefore(t, end, w1) >= 0) {
        qsizetype start = end;
        const qsizetype afterW1 = end;
        if (wordBefore(t, end, w2) >= 0 && (w2 == QLatin1String("and") || w2 == QLatin1String("&")) &&
            wordBefore(t, end, w3) >= 0) {
          left = w3 + QLatin1Char(' ') + w2 + QLatin1Char(' ') + w1 + QLatin1Char(' ');
          start = end;
        } else {
          left = w1 + QLatin1Char(' ');
          start = afterW1;
        }
        // From the first word of the left part through the bracket.
        locate = t.mid(start, q - start + 1);
      }
    }
    if (!hasDigit(b)) continue;
    items.append({NormaliseSpacing(left + b), locate});
  }
  return items;
}

QStringList endMarkerNames() {
  return {QStringLiteral(" Hard line end (CR+LF)"), QStringLiteral(" Soft line end (LF)"),
          QStringLiteral(" Paragraph end (CR)"),    QStringLiteral(" Second space"),
          QStringLiteral(" Semi-colon"),            QStringLiteral(" Full stop"),
          QStringLiteral(" Comma")};
}

QString endMarkerString(int index) {
  switch (index) {
    case 0: return QStringLiteral("\r\n");
    case 1: return QStringLiteral("\n");
    case 2: return QStringLiteral("\r");
    case 3: return QStringLiteral("  ");
    case 4: return QStringLiteral(";");
    case 5: return QStringLiteral(".");
    case 6: return QStringLiteral(",");
    default: return QString();
  }
}

QList<ReferenceItem> findReferences(const QString &t, const QString &start, int markerIndex,
                                    const std::function<bool()> &stop) {
  QList<ReferenceItem> items;
  const QString marker = endMarkerString(markerIndex);
  if (start.isEmpty() || marker.isEmpty()) return items;
  qsizetype pos = 0;
  for (qsizetype round = 0; round < t.size(); ++round) {
    if (stop && (round & 0xFF) == 0 && stop()) break;
    const qsizetype a = t.indexOf(start, pos);
    if (a < 0) break;
    // The end marker behind the start string: one the start string holds
    // would cut the stretch inside it.
    const qsizetype behind = a + start.size();
    qsizetype e = -1;
    if (markerIndex == 3) {
      const qsizetype space = t.indexOf(QLatin1Char(' '), behind);
      if (space >= 0) e = t.indexOf(QLatin1Char(' '), space + 1);
    } else {
      e = t.indexOf(marker, behind);
    }
    if (e < 0) break;
    const QString piece = t.mid(a, e - a + 1);
    items.append({piece, piece});
    // On behind the stretch, never at the same start again.
    pos = std::max(e, a + 1);
  }
  return items;
}

namespace {

QString cleanItem(const QString &s) {
  QString r;
  const qsizetype n = s.size();
  qsizetype i = 0;
  if (n == 0) return r;
  const QChar c0 = s.at(0);
  if (c0 == QLatin1Char('(')) {
    i = 1;
  } else if (isCapital(c0) || c0.unicode() > 125) {
    r += c0;
    i = 1;
  } else {
    qsizetype k = 1;
    while (k < n - 1 && !isCapital(s.at(k))) ++k;
    if (k >= n - 1) return r;
    r += s.at(k);
    i = k + 1;
  }
  while (i < n) {
    const QChar c = s.at(i);
    const bool pastThree = i + 1 > 3;
    if (pastThree && i > 0 && s.at(i - 1).isDigit() &&
        (c == QLatin1Char(':') || (c == QLatin1Char(' ') && i + 1 < n && s.at(i + 1) == QLatin1Char(':'))))
      break;
    if (c == QLatin1Char(' ') && i + 1 < n && s.at(i + 1) == QLatin1Char('(')) {
      r += QLatin1Char(' ');
      i += 2;
      continue;
    }
    if (c != QLatin1Char(')')) r += c;
    ++i;
  }
  return r;
}

}  // namespace

void sortReferences(QList<ReferenceItem> &items) {
  std::stable_sort(items.begin(), items.end(), [](const ReferenceItem &a, const ReferenceItem &b) {
    return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
  });
}

QList<ReferenceItem> rearrangeReferences(const QList<ReferenceItem> &items) {
  QList<ReferenceItem> taken;
  QSet<QString> seen;
  for (const ReferenceItem &item : items) {
    QString rest = cleanItem(item.text);
    QStringList pieces;
    for (int cut = 0; cut < 4; ++cut) {
      const qsizetype k = rest.lastIndexOf(QLatin1Char(';'));
      if (k < 0) break;
      pieces.prepend(rest.mid(k + 1));
      rest = rest.left(k);
    }
    pieces.prepend(rest);
    for (qsizetype k = pieces.size() - 1; k >= 0; --k) {
      const QString piece = pieces[k].trimmed();
      if (piece.isEmpty() || seen.contains(piece)) continue;
      seen.insert(piece);
      taken.append({piece, item.locate});
    }
  }
  sortReferences(taken);
  return taken;
}

QList<ReferenceItem> removeReferences(const QList<ReferenceItem> &items, const QList<int> &rows) {
  QList<ReferenceItem> left;
  for (qsizetype i = 0; i < items.size(); ++i)
    if (!rows.contains(int(i))) left.append(items[i]);
  sortReferences(left);
  return left;
}

}  // namespace vh::workbench
