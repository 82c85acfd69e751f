#pragma once
// The headings tree of the document-structure windows (VH_Scribe's and
// VH_Shelver's frmDocStruct): the nodes of a heading scan in a tree
// widget, keyed "X_1" onward, with the lists kept beside them in node
// order (marker position, level character, level), the choice of the node
// to select when the tree is opened up or closed down to a level, and the
// tree's outline as text.  The windows differ in their menus, settings and
// outputs; what they do with the tree itself is here once.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/text_windows/heading_scan.h"

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

struct OutlineRow {
  QString text;
  int level = 1;
  bool terminal = true;
};
// One line a node: (level - 1) tabs, the text, CR LF.
QString outlineClipboardText(const QList<OutlineRow> &rows);
// One line a node: eight blanks per level below the first, the text, CR LF.
QString outlineFileText(const QList<OutlineRow> &rows);

// A node picture of the structure windows' icon sets: the file of that name
// in `folder`, the program's folder ("BookClosed.ico", "FolderOpen.ico",
// ...), else the style's picture of the same kind, since the suite ships no
// such files.
QIcon structureNodePicture(const QString &folder, const QString &fileName);

class StructureTree {
 public:
  QTreeWidget *tree = nullptr;
  // Node i (from 1) is item i - 1 of each list.
  QList<QTreeWidgetItem *> nodes;
  QStringList treePosition;  // the marker's 1-based position, decimal
  QStringList treeLevels;    // the level character as written
  QList<int> Levels;
  // Where each title ends in the text (an index just after it): a title
  // shows a tab as four blanks, so its shown length is not its length there.
  QList<int> titleStarts, titleEnds;
  int counts[7] = {0, 0, 0, 0, 0, 0, 0};  // per level 1 to 6
  int deepest = 1;

  // Empties the tree and its lists and adds the scan's headings; `icon`
  // gives the picture of node i (from 1), none for an empty title.
  void fill(const HeadingScan &scan, const std::function<QIcon(int n, const Heading &)> &icon);
  void clear();
  bool empty() const { return nodes.isEmpty(); }
  int size() const { return int(nodes.size()); }
  QTreeWidgetItem *node(int n) const;  // nullptr when there is none
  int nodeNumber(const QTreeWidgetItem *item) const;  // 0 for none
  int current() const;                                // 0 for none
  int position(int n) const;                          // the marker's, 1-based
  // The index of node n's title, and the index just after it, in the
  // text it was read from.
  int titleStart(int n) const;
  int titleEnd(int n) const;
  QString text(int n) const;
  // The highest level of all nodes, 1 for an empty tree.
  int deepestLevel() const;
  int terminalCount() const;
  // Nodes above `depth` open, the others closed.
  void expandAbove(int depth);
  // The node to select once the tree shows `depth` levels: the last node
  // titled `remembered` (any case) of at most that level; else, from the
  // last node so titled, the nearest one before it of at most that level;
  // the first node when none is so titled.  0 for an empty tree.
  int expansionTarget(const QString &remembered, int depth) const;
  // The first node titled `title` (any case); 0 for none.
  int firstTitled(const QString &title) const;
  // The first node after `n` whose title holds `needle` (any case); 0 for
  // none.
  int findAfter(int n, const QString &needle) const;
  // Makes node n the current one and scrolls to it.
  void select(int n);
  QList<OutlineRow> rows() const;
};

}  // namespace vh
