// "Convert to text table": the rows of the table as a formatted table of
// rich text, built in a hidden text control and handed to the text edit
// window.  The table window itself is not changed.

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/format_table_window.h"
#include "text_database/frame/cabinet_frame.h"
#include "common/table_files/table_text.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet {

namespace {

// The cell attributes of the text control.
constexpr int kCellPosition = 0, kCellWidth = 1, kCellBorder = 2, kCellBack = 4, kGapLeft = 9, kGapRight = 11;
constexpr int kDefaultCellWidth = 1800;

TableFormatValues formatValues(const CabinetSettings &s) {
  TableFormatValues v;
  v.firstLineDark = int(s.number(line::FormatFirstLineDark));
  v.alternateLines = int(s.number(line::FormatAlternateLines));
  v.titlesRow = int(s.number(line::FormatTitlesRow));
  v.firstLineFore = long(s.number(line::FormatFirstLineFore));
  v.firstLineBack = long(s.number(line::FormatFirstLineBack));
  v.alternateColour = long(s.number(line::FormatAlternateColour));
  v.leftMargin = int(s.number(line::FormatLeftMargin));
  v.borderWidth = int(s.number(line::FormatBorderWidth));
  v.textGap = int(s.number(line::FormatTextGap));
  return v;
}

void keepFormatValues(CabinetSettings &s, const TableFormatValues &v) {
  s.set(line::FormatFirstLineDark, v.firstLineDark);
  s.set(line::FormatAlternateLines, v.alternateLines);
  s.set(line::FormatTitlesRow, v.titlesRow);
  s.set(line::FormatFirstLineFore, qint64(v.firstLineFore));
  s.set(line::FormatFirstLineBack, qint64(v.firstLineBack));
  s.set(line::FormatAlternateColour, qint64(v.alternateColour));
  s.set(line::FormatLeftMargin, v.leftMargin);
  s.set(line::FormatBorderWidth, v.borderWidth);
  s.set(line::FormatTextGap, v.textGap);
}

// A cell's value without one trailing LF, then one trailing CR.
QString cellForTable(QString text) {
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
  return text;
}

}  // namespace

void TableWindow::mnuEdit_MakeTable_Clack() {
  const int range = ChooseRange();
  if (range < 0) return;
  TableFormatValues format = formatValues(frame_.settings);
  const int proceed = frmFormatTable::ask(format, this);
  keepFormatValues(frame_.settings, format);
  if (proceed != 1) return;

  const Grid &g = *iGrid1;
  const int rows = g.RowCount(), cols = g.ColCount();
  const int titles = format.titlesRow == 1 ? 1 : 0;
  const int firstLine = format.firstLineDark == 1 ? 1 : 0;
  // A table that cannot be made is said so, and the table window stays.
  if (cols < 1) {
    msgBox(QStringLiteral("This table has no columns to make a text table of."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (range == 1 && tickedRowCount(g) == 0 && titles == 0) {
    msgBox(QStringLiteral("No rows contain checks."), mb::OkOnly | mb::Information);
    return;
  }
  QList<int> taken;
  for (int r = 1; r <= rows; ++r)
    if (rowInRange(g, r, range) || (r == 1 && titles == 1)) taken << r;

  WaitCursor wait;
  TextControl tx;
  tx.hide();
  tx.setText(QString());
  tx.setFontSize(10);
  tx.setSelText(QStringLiteral("\r\n\r\n"));
  tx.setSelStart(2);
  const int id = tx.tableInsert(int(taken.size()) + titles, cols);
  if (id == 0) {
    // Said with the reason; the table window stays as it was.
    msgBox(QStringLiteral("A text table of [ %1 ] rows and [ %2 ] columns cannot be made:\r\n\r\n"
                          "a text table holds 1 to 32767 rows.")
               .arg(taken.size() + titles)
               .arg(cols),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  tx.beginTableUpdate();
  if (titles == 1)
    for (int c = 1; c <= cols; ++c) tx.setTableCellText(id, 1, c, ColumnNames.value(c - 1));
  int n = 1;
  for (int r : std::as_const(taken)) {
    // A row marked for deletion keeps its place as an empty row.
    if (!rowMarkedForDeletion(g, r))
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
  const QByteArray rtf = tx.rtfSelText();
  showRtfInTextWindow(rtf);
  iGrid1->setFocus();
}

}  // namespace vh::cabinet
