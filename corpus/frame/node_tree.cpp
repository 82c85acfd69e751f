#include "corpus/frame/node_tree.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>

#include "common/platform/system/suite_paths.h"

namespace vh::corpus {

namespace {
constexpr int kNodeRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

// The program folder's icons when they are there, else the style's own.
QIcon nodeIcon(bool heading) {
  const QString file = heading ? QStringLiteral("FolderClosed.ico") : QStringLiteral("BookClosed.ico");
  const QString path = QDir(programFolder()).filePath(file);
  if (QFileInfo::exists(path)) return QIcon(path);
  return QApplication::style()->standardIcon(heading ? QStyle::SP_DirClosedIcon : QStyle::SP_FileIcon);
}
}  // namespace

const NodeRecord &NodeTable::at(int node) const {
  static const NodeRecord empty;
  return valid(node) ? nodes_[node - 1] : empty;
}

int NodeTable::maxLevel() const {
  int m = 0;
  for (const NodeRecord &r : nodes_) m = qMax(m, r.Level);
  return m;
}

int NodeTable::branchEnd(int node) const {
  const int level = at(node).Level;
  for (int n = node + 1; n <= count(); ++n)
    if (at(n).Level <= level) return n - 1;
  return count();
}

QList<int> nodeParents(const QList<NodeRecord> &nodes) {
  QList<int> parents;
  parents.reserve(nodes.size());
  for (qsizetype i = 0; i < nodes.size(); ++i) {
    const int level = nodes[i].Level;
    if (i == 0 || level <= 1) {
      parents << 0;
      continue;
    }
    int parent = 1;
    for (qsizetype j = i - 1; j >= 0; --j) {
      if (nodes[j].Level < level) {
        parent = int(j) + 1;
        break;
      }
    }
    parents << parent;
  }
  return parents;
}

QString nodeKey(int node) { return QStringLiteral("X_") + QString::number(node); }

int nodeOfItem(const QTreeWidgetItem *item) { return item ? item->data(0, kNodeRole).toInt() : 0; }

void fillTree(QTreeWidget *tree, const NodeTable &table, int levelsVisible) {
  tree->setUpdatesEnabled(false);
  tree->clear();
  const QList<int> parents = nodeParents(table.records());
  QList<QTreeWidgetItem *> items;
  items.reserve(table.count());
  const QIcon folder = nodeIcon(true), book = nodeIcon(false);
  for (int i = 1; i <= table.count(); ++i) {
    const NodeRecord &r = table.at(i);
    const int p = parents[i - 1];
    auto *item = p == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items[p - 1]);
    item->setText(0, r.TreeText);
    item->setData(0, kNodeRole, i);
    item->setData(0, kKeyRole, nodeKey(i));
    item->setIcon(0, r.Heading ? folder : book);
    items << item;
  }
  for (int i = 1; i <= table.count(); ++i) items[i - 1]->setExpanded(table.at(i).Level < levelsVisible);
  if (!items.isEmpty()) tree->setCurrentItem(items.first());
  tree->setUpdatesEnabled(true);
}

void addFileListEntry(QListWidget *list, const QString &text) {
  // Made whole before it joins the list: a check box set on a listed entry
  // reports a change of its check, and the check handler walks the whole
  // list for each, which made a large dataset take minutes to open.
  auto *item = new QListWidgetItem(text);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  list->addItem(item);
}

void fillFileList(QListWidget *list, const NodeTable &table) {
  list->clear();
  for (const NodeRecord &r : table.records()) {
    QString line = r.LabelLine;
    if (line.endsWith(QLatin1String("\r\n"))) line.chop(2);
    addFileListEntry(list, line);
  }
  if (list->count() > 0) list->setCurrentRow(0);
}

int countBranchTexts(const NodeTable &table, int selected) {
  if (!table.valid(selected)) return 0;
  const int a = table.at(selected).Level;
  const auto counts = [&](int i) {
    return !table.at(i).FileName.contains(QLatin1String(kPlaceholderName), Qt::CaseInsensitive);
  };
  int count = 0;
  bool deeper = false;
  for (int i = selected; i <= table.count() && table.at(i).Level >= a; ++i) {
    if (table.at(i).Level > a) deeper = true;
    if (counts(i)) ++count;
  }
  if (!deeper) return count;
  count = counts(selected) ? 1 : 0;
  for (int i = selected + 1; i <= table.count() && table.at(i).Level > a; ++i)
    if (counts(i)) ++count;
  return count;
}

QString treeAsText(const NodeTable &table) {
  QString out;
  for (const NodeRecord &r : table.records()) {
    qsizetype lead = 0;
    while (lead < r.TreeText.size() && r.TreeText[lead] == QLatin1Char(' ')) ++lead;
    out += QString(r.Level - 1, QLatin1Char('\t')) + r.TreeText.mid(lead) + QStringLiteral("\r\n");
  }
  return out;
}

int findInTree(const NodeTable &table, int selected, const QString &text, bool caseInsensitive) {
  for (int i = qMax(selected + 1, 1); i <= table.count(); ++i)
    if (table.at(i).TreeText.contains(text, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive)) return i;
  return 0;
}

Expansion expansionFor(const NodeTable &table, int expansionLevel, bool levelAlreadySet, const QString &rememberedText) {
  Expansion e;
  const int m = table.maxLevel();
  int level = qMin(expansionLevel, m);
  if (!levelAlreadySet) level = level == m ? 1 : level + 1;
  e.level = qMax(level, 1);
  int lastWithText = 0;
  e.select = 0;
  for (int i = 1; i <= table.count(); ++i) {
    if (table.at(i).TreeText != rememberedText) continue;
    lastWithText = i;
    if (table.at(i).Level <= e.level) e.select = i;
  }
  if (e.select == 0) {
    for (int i = lastWithText; i >= 2 && e.select == 0; --i)
      if (table.at(i).Level <= e.level) e.select = i;
  }
  if (e.select == 0) e.select = 1;
  return e;
}

void applyExpansion(QTreeWidget *tree, const NodeTable &table, int expansionLevel) {
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it) (*it)->setExpanded(table.at(nodeOfItem(*it)).Level < expansionLevel);
}

QTreeWidgetItem *treeItemOfNode(QTreeWidget *tree, int node) {
  if (node < 1) return nullptr;
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it)
    if (nodeOfItem(*it) == node) return *it;
  return nullptr;
}

}  // namespace vh::corpus
