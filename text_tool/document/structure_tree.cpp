#include "text_tool/document/structure_tree.h"

#include <algorithm>

#include "common/text_windows/toc_numbering.h"

namespace vh::workbench {
namespace {

qsizetype lineEndFrom(const QString &text, qsizetype p) {
  qsizetype end = text.indexOf(QLatin1Char('\n'), p);
  if (end < 0) end = text.size();
  if (end > p && text[end - 1] == QLatin1Char('\r')) --end;
  return end;
}

}  // namespace

QList<StructureNode> structureNodes(const QString &text, const QString &marker1, const QString &marker2,
                                    int markerChoice) {
  QList<StructureNode> nodes;
  const QChar m1 = marker1.isEmpty() ? QChar() : marker1.front();
  const QChar m2 = marker2.isEmpty() ? QChar() : marker2.front();
  const auto isMarker = [&](QChar c) {
    if (c.isNull()) return false;
    if (markerChoice == 2) return !m2.isNull() && c == m2;
    if (markerChoice == 3) return (!m1.isNull() && c == m1) || (!m2.isNull() && c == m2);
    return !m1.isNull() && c == m1;
  };
  qsizetype p = 0;
  while (p < text.size()) {
    if (!isMarker(text[p])) {
      ++p;
      continue;
    }
    const qsizetype end = lineEndFrom(text, p);
    const int level = p + 1 < end ? tocLevelOf(text[p + 1]) : 0;
    QString heading = text.mid(p + 2, std::max<qsizetype>(0, end - p - 2));
    const qsizetype closing = heading.indexOf(text[p]);
    if (closing >= 0) heading.truncate(closing);
    heading.replace(QLatin1Char('\t'), QStringLiteral("    "));
    nodes.append({heading, level > 0 ? level : 1, int(p)});
    const qsizetype next = text.indexOf(QLatin1Char('\n'), p);
    if (next < 0) break;
    p = next + 1;
  }
  return nodes;
}

QList<int> structureParents(const QList<StructureNode> &nodes) {
  QList<int> parents;
  QList<int> open;  // the last node seen of each level on the way down
  for (int i = 0; i < nodes.size(); ++i) {
    while (!open.isEmpty() && nodes[open.back()].level >= nodes[i].level) open.pop_back();
    parents.append(open.isEmpty() ? -1 : open.back());
    open.append(i);
  }
  return parents;
}

int terminalNodes(const QList<StructureNode> &nodes) {
  const QList<int> parents = structureParents(nodes);
  QList<bool> hasChild(nodes.size(), false);
  for (int p : parents) {
    if (p >= 0) hasChild[p] = true;
  }
  return int(std::count(hasChild.cbegin(), hasChild.cend(), false));
}

QString treeClipboardText(const QList<StructureNode> &nodes, const QList<bool> &shown) {
  QString out;
  for (int i = 0; i < nodes.size(); ++i) {
    if (i < shown.size() && !shown[i]) continue;
    out += QString(nodes[i].level - 1, QLatin1Char('\t')) + nodes[i].text + QStringLiteral("\r\n");
  }
  return out;
}

QString treeFileText(const QList<StructureNode> &nodes) {
  QString out;
  for (const StructureNode &n : nodes) out += QString((n.level - 1) * 8, QLatin1Char(' ')) + n.text + QStringLiteral("\r\n");
  return out;
}

QString proposedTreeFileName(const QString &textPath) {
  const qsizetype slash = textPath.lastIndexOf(QLatin1Char('/'));
  const QString folder = textPath.left(slash + 1);
  const QString name = textPath.mid(slash + 1);
  return folder + name.left(name.lastIndexOf(QLatin1Char('.')) + 1) + QStringLiteral("_(tree).txt");
}

QString currentHeading(const QString &text, int caret, const QString &marker1) {
  if (marker1.isEmpty() || text.isEmpty()) return QString();
  const qsizetype at = std::clamp<qsizetype>(caret, 0, text.size());
  const qsizetype start = at == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), at - 1) + 1;
  const qsizetype end = lineEndFrom(text, start);
  const QString line = text.mid(start, end - start);
  if (line.size() < 4 || line.front().toLower() != marker1.front().toLower()) return QString();
  if (line[1] < QLatin1Char('0') || line[1] > QLatin1Char('9')) return QString();
  QString heading = line.mid(2);
  const qsizetype closing = heading.indexOf(line.front());
  if (closing >= 0) heading.truncate(closing);
  heading.replace(QLatin1Char('\t'), QStringLiteral("    "));
  return heading;
}

}  // namespace vh::workbench
