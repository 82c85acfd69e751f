#pragma once
// "Convert to text table" of the text database program and of the word
// processor's text database window: rows of a grid as a formatted table of
// rich text, laid out in a hidden text control by the "Format parameters"
// values (format_table_window.h): the first cell of each row at the left
// margin, each cell as wide as six times its grid column (1800 twips for a
// column of no width), the chosen border width and text offset, a title
// row, a coloured first line and alternate lines.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/text_windows/format_table_window.h"

namespace vh {

class Grid;

struct GridTextTable {
  QList<int> rows;     // grid rows (from 1), in table order
  QStringList titles;  // the table's first row when the format asks for titles
  // A row that keeps its place in the table but none of its cells (a row
  // marked for deletion).
  std::function<bool(int row)> leftEmpty;
};

// The table's rich text, two empty paragraphs before it; empty, with the
// reason in `error`, when the text control cannot make a table of that many
// rows and columns.
QByteArray gridTextTableRtf(const Grid &grid, const GridTextTable &table, const TableFormatValues &format,
                            QString *error);

}  // namespace vh
