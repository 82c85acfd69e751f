#include "word_processor/structure/structure_outputs.h"

#include <cmath>

namespace vh::scribe {

QString treeMarkupText(const QList<TreeRow> &rows) {
  QString out;
  for (const TreeRow &r : rows) {
    if (r.level == 1) out += QStringLiteral("\n<B><H2>");
    if (r.level > 1) out += QString(r.level - 1, u'\t');
    out += r.text;
    if (r.level == 1) out += QStringLiteral("</H2></B>\r\n");
    out += QStringLiteral("\r\n");
  }
  return out;
}

QString treePdfText(const QList<TreeRow> &rows) {
  QString out;
  for (const TreeRow &r : rows) {
    if (r.level > 1) out += QString(r.level - 2, u'\t') + QStringLiteral("\u2013>");
    out += r.text + QStringLiteral("\r\n");
  }
  return out;
}

namespace {
// The decimal number at `i` (blanks before it skipped), as far as it goes.
double numberAt(const QString &s, qsizetype i) {
  while (i < s.size() && s.at(i) == u' ') ++i;
  qsizetype j = i;
  if (j < s.size() && (s.at(j) == u'-' || s.at(j) == u'+')) ++j;
  bool point = false;
  while (j < s.size() && (s.at(j).isDigit() || (s.at(j) == u'.' && !point))) {
    if (s.at(j) == u'.') point = true;
    ++j;
  }
  bool ok = false;
  const double v = s.mid(i, j - i).toDouble(&ok);
  return ok ? v : 0;
}
}  // namespace

double sumPageReferences(const QList<TreeRow> &rows) {
  double total = 0;
  for (const TreeRow &r : rows) {
    const qsizetype at = r.text.indexOf(QStringLiteral("page:"), 0, Qt::CaseInsensitive);
    if (at < 0) continue;
    total = std::round(total + numberAt(r.text, at + 5));
  }
  return total;
}

QString branchSizeText(const QList<TreeRow> &rows, int s) {
  const int n = int(rows.size());
  int terminal = 0;
  for (const TreeRow &r : rows) terminal += r.terminal ? 1 : 0;
  int b = 0, bt = 0, at = 0;
  if (s >= 1 && s <= n) {
    const int level = rows[s - 1].level;
    for (int i = s; i < n && rows[i].level > level; ++i) {
      ++b;
      bt += rows[i].terminal ? 1 : 0;
    }
    for (int i = 0; i < s; ++i) at += rows[i].terminal ? 1 : 0;
  }
  const int a = std::clamp(s, 0, n);
  auto three = [](int nodes, int term) {
    return QStringLiteral("\t%1 nodes\r\n\t%2 terminal\r\n\t%3 non-terminal\r\n").arg(nodes).arg(term).arg(nodes - term);
  };
  return QStringLiteral("Size of current branch:  \r\n") + three(b, bt) + QStringLiteral("\r\nTree as far as current node:  \r\n") +
         three(a, at) + QStringLiteral("\r\nTree from here to end:  \r\n") + three(n - a, terminal - at) +
         QStringLiteral("\r\nSize of whole tree:  \r\n") + three(n, terminal);
}

TreeSection treeSection(const QList<int> &markerPositions, int index, int textLength) {
  TreeSection s;
  if (index < 0 || index >= markerPositions.size()) return s;
  s.start = std::clamp(markerPositions[index] - 1, 0, textLength);
  const int end = index + 1 < markerPositions.size() ? markerPositions[index + 1] - 1 : textLength;
  s.length = std::clamp(end, s.start, textLength) - s.start;
  return s;
}

}  // namespace vh::scribe
