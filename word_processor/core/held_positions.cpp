#include "word_processor/core/held_positions.h"

#include <QRegularExpression>
#include <algorithm>

#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh::scribe {

QString paddedOffset(int offset) {
  QString s = QLatin1Char(' ') + QString::number(offset);
  while (s.size() < 7) s += QLatin1Char(' ');
  return s;
}

HeldEntry splitHeldEntry(const QString &entry) {
  HeldEntry e;
  const qsizetype first = entry.indexOf(QLatin1Char('|'));
  if (first < 0) {
    e.offset = entry.trimmed();
    return e;
  }
  const qsizetype last = entry.lastIndexOf(QLatin1Char('|'));
  e.offset = entry.left(first).trimmed();
  if (last == first) {
    e.description = entry.mid(first + 1).trimmed();
    return e;
  }
  e.description = entry.mid(first + 1, last - first - 1).trimmed();
  e.raw = entry.mid(last + 1).trimmed();
  return e;
}

QList<HeldEntry> parseHeldText(const QString &text) {
  QList<HeldEntry> out;
  for (const QString &entry : text.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
    if (!entry.trimmed().isEmpty()) out << splitHeldEntry(entry);
  return out;
}

HeldEntry handedOverEntry(const QString &entry, const QString &raw) {
  HeldEntry e;
  const qsizetype bar = entry.indexOf(QLatin1Char('|'));
  e.offset = (bar < 0 ? entry : entry.left(bar)).trimmed();
  e.description = bar < 0 ? QString() : entry.mid(bar + 1).trimmed();
  e.raw = raw;
  return e;
}

QString holdDisplayEntry(int position, int page, int line, bool pageView, const QString &excerpt) {
  const QString label = pageView ? QStringLiteral("Page %1; Line %2:  ").arg(page).arg(line)
                                 : QStringLiteral("Line %1:  ").arg(line);
  return paddedOffset(position) + QStringLiteral("| ") + label + excerpt;
}

HoldExcerpt holdExcerpt(const QString &text, int from) {
  // Positions, not string units: a character beyond the basic plane is one
  // of the 96, as the text control counts it.
  const StringPositions positions(text);
  const qsizetype begin = std::clamp(positions.index(std::max(from, 0)), qsizetype(0), text.size());
  const qsizetype end = std::clamp(positions.index(std::max(from, 0) + 96), begin, text.size());
  QString shown = text.mid(begin, end - begin);
  HoldExcerpt out;
  const qsizetype cut = shown.indexOf(QRegularExpression(QStringLiteral("[\t\r\n\v]")));
  out.firstLine = cut < 0 ? shown : shown.left(cut);
  for (QChar &c : shown)
    if (c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v') c = u' ';
  out.shown = shown;
  return out;
}

int holdPosition(const QString &text, int caret) {
  const StringPositions positions(text);
  if (caret < 97 || caret > StringPositions::length(text)) return caret;
  // The 96 characters that end two before the caret, as string indices.
  const qsizetype from = positions.index(caret - 98), to = positions.index(caret - 2);
  const qsizetype lf = text.lastIndexOf(QLatin1Char('\n'), to - 1);
  if (lf < from) return caret;
  return positions.position(lf + 1);
}

HeldListRead readHeldList(const QByteArray &bytes) {
  HeldListRead out;
  // Lines end in CR LF, LF or a lone CR.
  QList<QByteArray> raw;
  qsizetype from = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes.at(i) != '\r' && bytes.at(i) != '\n') continue;
    raw << bytes.mid(from, i - from);
    if (bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
    from = i + 1;
  }
  if (from < bytes.size()) raw << bytes.mid(from);
  QStringList all;
  for (const QByteArray &line : raw) all << decodeFileLine(line);
  // A list written here has three lines an entry, empty cells too: taken
  // as it stands.  Any other file loses its blank lines first.
  QStringList lines;
  if (all.size() % 3 == 0) {
    lines = all;
  } else {
    for (const QString &line : all)
      if (!line.trimmed().isEmpty()) lines << line;
  }
  QStringList notNumbers;
  for (qsizetype i = 0; i < lines.size(); i += 3) {
    HeldEntry e;
    e.description = lines.at(i).trimmed();
    if (i + 1 < lines.size()) e.offset = lines.at(i + 1).trimmed();
    if (i + 2 < lines.size()) e.raw = lines.at(i + 2).trimmed();
    bool ok = false;
    const qlonglong v = e.offset.toLongLong(&ok);
    if (!ok || v < 0) notNumbers << QString::number(out.entries.size() + 1);
    out.entries << e;
  }
  if (lines.size() % 3 != 0)
    out.problems << QStringLiteral("The list file ends with an entry of fewer than three lines; its missing cells are left empty.");
  if (!notNumbers.isEmpty())
    out.problems << QStringLiteral("The offset of entry ") + notNumbers.join(QStringLiteral(", ")) +
                        QStringLiteral(" is not a number; those entries cannot be jumped to.");
  return out;
}

QByteArray heldListFile(const QList<HeldEntry> &entries) {
  QByteArray out;
  for (const HeldEntry &e : entries) {
    if (!e.ticked) continue;
    // A line break inside a cell would shift every entry after it.
    for (const QString &cell : {e.description, e.offset, e.raw}) {
      QString one = cell;
      one.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
      out += encodeFileLine(one.trimmed()) + "\r\n";
    }
  }
  return out;
}

int tickedCount(const QList<HeldEntry> &entries) {
  return int(std::count_if(entries.cbegin(), entries.cend(), [](const HeldEntry &e) { return e.ticked; }));
}

int entryOffset(const HeldEntry &entry, int length, bool *clamped) {
  if (clamped) *clamped = false;
  bool ok = false;
  const qlonglong v = entry.offset.trimmed().toLongLong(&ok);
  if (!ok || v < 0) return -1;
  if (v > length) {
    if (clamped) *clamped = true;
    return length;
  }
  return int(v);
}

std::array<int, 3> heldColumnWidths(int width) {
  // 1/18 : 1/120 : 1/420 is 140 : 21 : 6 of 167.
  const int w = std::max(0, width);
  const int first = w * 140 / 167, second = w * 21 / 167;
  return {first, second, w - first - second};
}

}  // namespace vh::scribe
