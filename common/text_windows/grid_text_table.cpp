#include "common/text_windows/grid_text_table.h"

#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

// The cell attributes of the text control.
constexpr int kCellPosition = 0, kCellWidth = 1, kCellBorder = 2, kCellBack = 4, kGapLeft = 9, kGapRight = 11;
constexpr int kDefaultCellWidth = 1800;

// A cell's value without one trailing LF, then one trailing CR.
QString cellForTable(QString text) {
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
  return text;
}

}  // namespace

QByteArray gridTextTableRtf(const Grid &g, const GridTextTable &table, const TableFormatValues &format,
                            QString *error) {
  const int cols = g.ColCount();
  const int titles = format.titlesRow == 1 ? 1 : 0;
  const int firstLine = format.firstLineDark == 1 ? 1 : 0;
  TextControl tx;
  tx.hide();
  tx.setText(QString());
  tx.setFontSize(10);
  tx.setSelText(QStringLiteral("\r\n\r\n"));
  tx.setSelStart(2);
  const int id = tx.tableInsert(int(table.rows.size()) + titles, cols);
  if (id == 0) {
    if (error)
      *error = QStringLiteral("A text table of [ %1 ] rows and [ %2 ] columns cannot be made:\r\n\r\n"
                              "a text table holds 1 to 32767 rows.")
                   .arg(table.rows.size() + titles)
                   .arg(cols);
    return QByteArray();
  }
  tx.beginTableUpdate();
  if (titles == 1)
    for (int c = 1; c <= cols; ++c) tx.setTableCellText(id, 1, c, table.titles.value(c - 1));
  int n = 1;
  for (int r : table.rows) {
    if (!table.leftEmpty || !table.leftEmpty(r))
      for (int c = 1; c <= cols; ++c) tx.setTableCellText(id, n + titles, c, cellForTable(g.CellValue(r, c).toString()));
    ++n;
  }
  const int tableRows = tx.tableRows(id);
  for (int r = 1; r <= tableRows; ++r) {
    // The cells of a row stand side by side: the first takes the margin,
    // the widths place the others.
    tx.setTableCellAttribute(id, r, 1, kCellPosition, format.leftMargin);
    for (int c = 1; c <= cols; ++c) {
      tx.setTableCellAttribute(id, r, c, kCellWidth, g.ColWidth(c) > 0 ? g.ColWidth(c) * 6 : kDefaultCellWidth);
      if (format.borderWidth > 0) tx.setTableCellAttribute(id, r, c, kCellBorder, format.borderWidth);
      if (format.textGap > 0) {
        tx.setTableCellAttribute(id, r, c, kGapLeft, format.textGap);
        tx.setTableCellAttribute(id, r, c, kGapRight, format.textGap);
      }
      if (format.alternateLines == 1 && (r + firstLine) % 2 == 0)
        tx.setTableCellAttribute(id, r, c, kCellBack, int(format.alternateColour));
    }
  }
  if (firstLine == 1)
    for (int c = 1; c <= cols; ++c) tx.setTableCellAttribute(id, 1, c, kCellBack, int(format.firstLineBack));
  tx.endTableUpdate();
  if (firstLine == 1) {
    // The title cell's own text takes the colour, not the first place the
    // same text stands in.
    for (int c = 1; c <= cols; ++c) {
      if (!tx.tableCellSelect(id, 1, c) || tx.selLength() == 0) continue;
      tx.setForeColor(format.firstLineFore);
    }
  }
  tx.setSelStart(0);
  tx.setSelLength(0);
  return tx.rtfSelText();
}

}  // namespace vh
