#pragma once
// The headings of a text as the structure tree shows them: one node per
// table-of-contents entry, nested by level, with the offset of its marker;
// the tree as clipboard text and as a text file, and the name proposed for
// that file.

#include <QList>
#include <QString>

namespace vh::workbench {

struct StructureNode {
  QString text;      // the heading after the marker and its level character
  int level = 1;     // 1 to 6
  int marker = 0;    // 0-based offset of the marker in the text
};

// markerChoice 1 marker 1, 2 marker 2, 3 either.  Entries without a level
// character count as level 1.
QList<StructureNode> structureNodes(const QString &text, const QString &marker1, const QString &marker2,
                                    int markerChoice);
// The node tree's parents: the index of each node's parent, -1 for none.
QList<int> structureParents(const QList<StructureNode> &nodes);
// Nodes with no child.
int terminalNodes(const QList<StructureNode> &nodes);
// (level - 1) tabs + the text + CR LF for every node listed by `shown`.
QString treeClipboardText(const QList<StructureNode> &nodes, const QList<bool> &shown);
// (level - 1) x 8 blanks + the text + CR LF for every node.
QString treeFileText(const QList<StructureNode> &nodes);
// The file the tree is proposed to go to: beside the text, its file name up
// to and including its last "." followed by "_(tree).txt"; a dot in a
// folder's name plays no part.
QString proposedTreeFileName(const QString &textPath);
// The heading of the line around `caret` (0-based) when that line begins
// with marker 1, is at least four characters long and has a digit as its
// level character; "" otherwise.
QString currentHeading(const QString &text, int caret, const QString &marker1);

}  // namespace vh::workbench
