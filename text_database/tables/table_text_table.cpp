// "Convert to text table": the rows of the table as a formatted table of
// rich text, built in a hidden text control and handed to the text edit
// window.  The table window itself is not changed.

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/format_table_window.h"
#include "common/text_windows/grid_text_table.h"
#include "text_database/frame/cabinet_frame.h"
#include "common/table_files/table_text.h"
#include "text_database/tables/table_window.h"

namespace vh::cabinet {

namespace {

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
  // A table that cannot be made is said so, and the table window stays.
  if (cols < 1) {
    msgBox(QStringLiteral("This table has no columns to make a text table of."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (range == 1 && tickedRowCount(g) == 0 && titles == 0) {
    msgBox(QStringLiteral("No rows contain checks."), mb::OkOnly | mb::Information);
    return;
  }
  GridTextTable table;
  for (int r = 1; r <= rows; ++r)
    if (rowInRange(g, r, range) || (r == 1 && titles == 1)) table.rows << r;
  for (int c = 1; c <= cols; ++c) table.titles << ColumnNames.value(c - 1);
  // A row marked for deletion keeps its place as an empty row.
  table.leftEmpty = [&g](int r) { return rowMarkedForDeletion(g, r); };
  QString error;
  QByteArray rtf;
  {
    WaitCursor wait;
    rtf = gridTextTableRtf(g, table, format, &error);
  }
  if (rtf.isEmpty()) {
    // Said with the reason; the table window stays as it was.
    msgBox(error, mb::OkOnly | mb::Exclamation);
    return;
  }
  showRtfInTextWindow(rtf);
  iGrid1->setFocus();
}

}  // namespace vh::cabinet
