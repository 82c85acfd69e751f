#pragma once
// The outputs of the headings tree as texts: the tree with its heading
// markup, the tree file's lines, the PDF's lines, the sum of "page:"
// entries and the branch sizes.  Levels count letters as the tree does
// ("a" to "f" are levels 1 to 6).

#include <QList>
#include <QString>

#include "common/text_windows/document_structure.h"

namespace vh::scribe {

using TreeRow = OutlineRow;

// Level 1: a line feed, "<B><H2>", the text, "</H2></B>" CR LF; deeper: a
// tab per level below it and the text; every node then CR LF.
QString treeMarkupText(const QList<TreeRow> &rows);
// One line a node, eight blanks per level below the first.
inline QString treeFileText(const QList<TreeRow> &rows) { return outlineFileText(rows); }
// "–>" after level - 2 tabs below the first level.
QString treePdfText(const QList<TreeRow> &rows);
// The numbers after each "page:" (any case), the total rounded after each.
double sumPageReferences(const QList<TreeRow> &rows);
// "Size of current branch:" and the rest for the 1-based node `s`; the
// branch ends before the next node at the same level or above.
QString branchSizeText(const QList<TreeRow> &rows, int s);
// The sections of chosen nodes: from node i's 0-based marker offset up to
// the next node's marker, the last to the end of the text.
struct TreeSection {
  int start = 0, length = 0;
};
TreeSection treeSection(const QList<int> &markerPositions, int index, int textLength);

}  // namespace vh::scribe
