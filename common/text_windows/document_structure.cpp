#include "common/text_windows/document_structure.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

namespace vh {

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;
}  // namespace

QString outlineClipboardText(const QList<OutlineRow> &rows) {
  QString out;
  for (const OutlineRow &r : rows) out += QString(std::max(0, r.level - 1), u'\t') + r.text + QStringLiteral("\r\n");
  return out;
}

QString outlineFileText(const QList<OutlineRow> &rows) {
  QString out;
  for (const OutlineRow &r : rows) out += QString(std::max(0, r.level - 1) * 8, u' ') + r.text + QStringLiteral("\r\n");
  return out;
}

QIcon structureNodePicture(const QString &folder, const QString &fileName) {
  const QString path = folder + QLatin1Char('/') + fileName;
  if (QFileInfo(path).isFile()) return QIcon(path);
  const bool open = fileName.contains(QLatin1String("Open"), Qt::CaseInsensitive) ||
                    fileName.contains(QLatin1String("_open"), Qt::CaseInsensitive);
  QStyle::StandardPixmap kind = open ? QStyle::SP_FileDialogContentsView : QStyle::SP_FileIcon;
  if (fileName.startsWith(QLatin1String("Arrow"))) kind = open ? QStyle::SP_ArrowDown : QStyle::SP_ArrowRight;
  else if (fileName.contains(QLatin1String("Folder"))) kind = open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon;
  const QIcon picture = QApplication::style()->standardIcon(kind);
  // A style whose picture is drawn on demand gets a fixed one, so that the
  // tree's item keeps it.
  return picture.availableSizes().isEmpty() ? QIcon(picture.pixmap(16, 16)) : picture;
}

void StructureTree::clear() {
  if (tree) tree->clear();
  nodes.clear();
  treePosition.clear();
  treeLevels.clear();
  Levels.clear();
  titleStarts.clear();
  titleEnds.clear();
  std::fill(std::begin(counts), std::end(counts), 0);
  deepest = 1;
}

void StructureTree::fill(const HeadingScan &scan, const std::function<QIcon(int, const Heading &)> &icon) {
  clear();
  for (int i = 0; i < scan.nodes.size(); ++i) {
    const Heading &h = scan.nodes[i];
    auto *item = h.parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(nodes[h.parent]);
    item->setText(0, h.text);
    item->setData(0, kNodeRole, i + 1);
    item->setData(0, Qt::UserRole, QString(QStringLiteral("X_") + QString::number(i + 1)));
    if (!h.text.isEmpty() && icon) item->setIcon(0, icon(i + 1, h));
    nodes.append(item);
    treePosition << QString::number(h.position);
    treeLevels << QString(h.levelChar);
    Levels << h.level;
    titleStarts << h.start;
    titleEnds << h.end;
  }
  std::copy(std::begin(scan.counts), std::end(scan.counts), counts);
  deepest = scan.deepest;
}

QTreeWidgetItem *StructureTree::node(int n) const { return n >= 1 && n <= nodes.size() ? nodes[n - 1] : nullptr; }

int StructureTree::nodeNumber(const QTreeWidgetItem *item) const { return item ? item->data(0, kNodeRole).toInt() : 0; }

int StructureTree::current() const { return tree ? nodeNumber(tree->currentItem()) : 0; }

int StructureTree::position(int n) const { return n >= 1 && n <= treePosition.size() ? treePosition[n - 1].toInt() : 0; }

int StructureTree::titleStart(int n) const {
  return n >= 1 && n <= titleStarts.size() ? titleStarts[n - 1] : position(n) + 1;
}

int StructureTree::titleEnd(int n) const {
  return n >= 1 && n <= titleEnds.size() ? titleEnds[n - 1] : titleStart(n) + int(text(n).size());
}

QString StructureTree::text(int n) const { return node(n) ? node(n)->text(0) : QString(); }

int StructureTree::deepestLevel() const {
  int d = 1;
  for (int l : Levels) d = std::max(d, l);
  return d;
}

int StructureTree::terminalCount() const {
  return int(std::count_if(nodes.begin(), nodes.end(), [](const QTreeWidgetItem *n) { return n->childCount() == 0; }));
}

void StructureTree::expandAbove(int depth) {
  for (int i = 0; i < nodes.size(); ++i) nodes[i]->setExpanded(Levels[i] < depth);
}

int StructureTree::expansionTarget(const QString &remembered, int depth) const {
  if (nodes.isEmpty()) return 0;
  int target = 0, lastSame = 0;
  for (int i = 1; i <= nodes.size(); ++i) {
    if (nodes[i - 1]->text(0).compare(remembered, Qt::CaseInsensitive) != 0) continue;
    lastSame = i;
    if (Levels[i - 1] <= depth) target = i;
  }
  if (target > 0) return target;
  target = lastSame > 0 ? lastSame : 1;
  while (target >= 2 && Levels[target - 1] > depth) --target;
  return target;
}

int StructureTree::firstTitled(const QString &title) const {
  if (title.isEmpty()) return 0;
  for (int i = 1; i <= nodes.size(); ++i)
    if (nodes[i - 1]->text(0).compare(title, Qt::CaseInsensitive) == 0) return i;
  return 0;
}

int StructureTree::findAfter(int n, const QString &needle) const {
  for (int i = std::max(n, 0) + 1; i <= nodes.size(); ++i)
    if (nodes[i - 1]->text(0).contains(needle, Qt::CaseInsensitive)) return i;
  return 0;
}

void StructureTree::select(int n) {
  QTreeWidgetItem *item = node(n);
  if (!item || !tree) return;
  tree->setCurrentItem(item);
  tree->scrollToItem(item);
}

QList<OutlineRow> StructureTree::rows() const {
  QList<OutlineRow> out;
  for (int i = 0; i < nodes.size(); ++i) out.append({nodes[i]->text(0), Levels[i], nodes[i]->childCount() == 0});
  return out;
}

}  // namespace vh
