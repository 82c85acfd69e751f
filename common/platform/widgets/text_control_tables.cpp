// The tables of TextControl: QTextTables whose cells keep their own
// positions, widths, borders, backgrounds and text gaps (rtf_tables.h),
// named by identifiers that stay while a table does.

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_internal.h"

namespace vh {

namespace {

// Identifiers live on the table objects and the document, not in the
// text: asking for one changes nothing a save or an undo would see.
constexpr char kTableIdName[] = "vh.tableId";
constexpr char kNextTableIdName[] = "vh.nextTableId";
constexpr char kGridlinesName[] = "vh.tableGridlines";
constexpr char kBatchDepthName[] = "vh.tableUpdateDepth";

void collectTables(QTextFrame *frame, QList<QTextTable *> &tables) {
  for (QTextFrame *child : frame->childFrames()) {
    if (auto *table = qobject_cast<QTextTable *>(child)) tables.append(table);
    collectTables(child, tables);
  }
}

QList<QTextTable *> tablesOf(QTextDocument *doc) {
  QList<QTextTable *> tables;
  collectTables(doc->rootFrame(), tables);
  return tables;
}

int newTableId(QTextDocument *doc) {
  const int id = std::max(1, doc->property(kNextTableIdName).toInt());
  doc->setProperty(kNextTableIdName, id + 1);
  return id;
}

// The identifier of a table; tables that have none yet get theirs in the
// order of the text, so the tables of a loaded text are 1, 2, 3 ...
int idOf(QTextTable *table) {
  if (!table) return 0;
  const int id = table->property(kTableIdName).toInt();
  if (id > 0) return id;
  QTextDocument *doc = table->document();
  for (QTextTable *t : tablesOf(doc))
    if (t->property(kTableIdName).toInt() <= 0) t->setProperty(kTableIdName, newTableId(doc));
  return table->property(kTableIdName).toInt();
}

bool validCell(const QTextTable *table, int row, int column) {
  return table && row >= 1 && column >= 1 && row <= table->rows() && column <= table->columns();
}

// The cells of a selection: false when it spans no cells of a table.
bool selectedCells(const QTextCursor &c, int &firstRow, int &rows, int &firstColumn, int &columns) {
  if (!c.hasComplexSelection()) return false;
  c.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
  return rows > 0 && columns > 0;
}

int textWidthOf(const TextControl &control) {
  return std::max(1440, control.pageWidth() - control.pageMarginL() - control.pageMarginR());
}

// The cells of a row from `from` on stand side by side, the first of them
// at `position`.
void packRow(QTextTable *table, int row, int from, int position, int textWidth) {
  for (int c = from; c < table->columns(); ++c) {
    QTextTableCell cell = table->cellAt(row, c);
    if (cell.row() != row || cell.column() != c) continue;
    const rtf::CellValues v = rtf::cellValues(table, row, c, textWidth);
    if (v.position != position || !cell.format().hasProperty(rtf::kCellPositionProperty))
      rtf::setCellLength(cell, rtf::CellPosition, position);
    if (!cell.format().hasProperty(rtf::kCellWidthProperty)) rtf::setCellLength(cell, rtf::CellWidth, v.width);
    position += v.width;
  }
}

QTextTable *tableOfControl(const TextControl &control, int id) {
  if (id == 0) return control.editor()->textCursor().currentTable();
  if (id < 0) return nullptr;
  for (QTextTable *t : tablesOf(control.document()))
    if (idOf(t) == id) return t;
  return nullptr;
}

}  // namespace

int TextControl::tableInsert(int rows, int columns, int position) {
  if (rows < 1 || columns < 1 || columns > rtf::kMaxTableColumns || rows > 32767) return 0;
  if (d->editor->isReadOnly()) return 0;
  QTextCursor c = d->editor->textCursor();
  if (position >= 0) c.setPosition(d->positions.toQt(position));
  c.clearSelection();
  if (c.currentTable()) return 0;
  QTextTableFormat format;
  format.setBorder(0);
  format.setCellSpacing(0);
  format.setCellPadding(0);
  format.setBorderCollapse(true);
  c.beginEditBlock();
  QTextTable *table = c.insertTable(rows, columns, format);
  // A new table fills the text's width in equal columns, without borders,
  // with Word's gap beside the text of each cell.
  const int width = textWidthOf(*this) / columns;
  for (int col = 0; col < columns; ++col) {
    QTextTableCellFormat cellFormat = table->cellAt(0, col).format().toTableCellFormat();
    cellFormat.setProperty(rtf::kCellPositionProperty, width * col);
    cellFormat.setProperty(rtf::kCellWidthProperty, width);
    cellFormat.setProperty(rtf::kCellBorderProperty, 0);
    cellFormat.setProperty(rtf::kCellGapLeftProperty, 108);
    cellFormat.setProperty(rtf::kCellGapTopProperty, 0);
    cellFormat.setProperty(rtf::kCellGapRightProperty, 108);
    cellFormat.setProperty(rtf::kCellGapBottomProperty, 0);
    cellFormat.setLeftPadding(108 / rtf::kTwipsPerPixel);
    cellFormat.setRightPadding(108 / rtf::kTwipsPerPixel);
    cellFormat.setTopPadding(0);
    cellFormat.setBottomPadding(0);
    for (int row = 0; row < rows; ++row) table->cellAt(row, col).setFormat(cellFormat);
  }
  rtf::applyTableGeometry(table);
  c.endEditBlock();
  table->setProperty(kTableIdName, newTableId(document()));
  d->editor->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
  return idOf(table);
}

int TextControl::tableRows(int table) const {
  const QTextTable *t = tableOfControl(*this, table);
  return t ? t->rows() : 0;
}

int TextControl::tableColumns(int table) const {
  const QTextTable *t = tableOfControl(*this, table);
  return t ? t->columns() : 0;
}

int TextControl::tableCellAttribute(int table, int row, int column, int attribute) const {
  const QTextTable *t = tableOfControl(*this, table);
  if (!validCell(t, row, column)) return -1;
  const rtf::CellValues v = rtf::cellValues(t, row - 1, column - 1, textWidthOf(*this));
  switch (attribute) {
    case rtf::CellPosition: return v.position;
    case rtf::CellWidth: return v.width;
    case rtf::CellBorder: return v.border;
    case rtf::CellGapLeft: return v.gapLeft;
    case rtf::CellGapTop: return v.gapTop;
    case rtf::CellGapRight: return v.gapRight;
    case rtf::CellGapBottom: return v.gapBottom;
    case rtf::CellBackground:
      return int(colourValue(v.background.isValid() ? v.background : d->editor->palette().color(QPalette::Base)));
    default: return -1;
  }
}

bool TextControl::setTableCellAttribute(int table, int row, int column, int attribute, int value) {
  QTextTable *t = tableOfControl(*this, table);
  if (!validCell(t, row, column)) return false;
  QTextTableCell cell = t->cellAt(row - 1, column - 1);
  if (attribute == rtf::CellBackground) {
    if (value < 0) return false;
    rtf::setCellBackground(cell, colourFromValue(value));
    return true;
  }
  if (!rtf::cellAttributeProperty(attribute)) return false;
  if ((attribute == rtf::CellPosition || attribute == rtf::CellWidth) &&
      !cell.format().hasProperty(rtf::kCellPositionProperty)) {
    // A table from elsewhere: its cells take their present places first,
    // so that changing one value keeps the others.
    const rtf::CellValues v = rtf::cellValues(t, row - 1, column - 1, textWidthOf(*this));
    rtf::setCellLength(cell, rtf::CellPosition, v.position);
    rtf::setCellLength(cell, rtf::CellWidth, v.width);
  }
  if (attribute == rtf::CellWidth && value < 1) return false;
  if (attribute != rtf::CellPosition && attribute != rtf::CellWidth) {
    rtf::setCellLength(cell, attribute, value);
    return true;
  }
  // The cells of a row stand side by side: a cell that grows, shrinks or
  // moves takes the cells after it along.
  const int textWidth = textWidthOf(*this);
  const rtf::CellValues old = rtf::cellValues(t, row - 1, column - 1, textWidth);
  const int shift = attribute == rtf::CellWidth ? value - old.width : value - old.position;
  std::vector<rtf::CellValues> after;
  for (int c = column; c < t->columns(); ++c) after.push_back(rtf::cellValues(t, row - 1, c, textWidth));
  QTextCursor edit(document());
  edit.beginEditBlock();
  rtf::setCellLength(cell, attribute, value);
  if (shift != 0)
    for (int c = column; c < t->columns(); ++c) {
      QTextTableCell next = t->cellAt(row - 1, c);
      if (next.row() != row - 1 || next.column() != c) continue;
      const rtf::CellValues &v = after[size_t(c - column)];
      if (!next.format().hasProperty(rtf::kCellWidthProperty)) rtf::setCellLength(next, rtf::CellWidth, v.width);
      rtf::setCellLength(next, rtf::CellPosition, v.position + shift);
    }
  rtf::applyTableGeometry(t);
  edit.endEditBlock();
  return true;
}

QString TextControl::tableCellText(int table, int row, int column) const {
  const QTextTable *t = tableOfControl(*this, table);
  if (!validCell(t, row, column)) return QString();
  const QTextTableCell cell = t->cellAt(row - 1, column - 1);
  return d->positions.text(cell.firstPosition(), cell.lastPosition());
}

bool TextControl::setTableCellText(int table, int row, int column, const QString &text) {
  QTextTable *t = tableOfControl(*this, table);
  if (!validCell(t, row, column)) return false;
  const QTextTableCell cell = t->cellAt(row - 1, column - 1);
  QTextCursor c(document());
  c.setPosition(cell.firstPosition());
  c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
  c.insertText(controlTextToQt(text));
  return true;
}

int TextControl::tableCellStart(int table, int row, int column) const {
  const QTextTable *t = tableOfControl(*this, table);
  if (!validCell(t, row, column)) return 0;
  return d->positions.toControl(t->cellAt(row - 1, column - 1).firstPosition()) + 1;
}

int TextControl::tableAtInputPos() const {
  const QTextCursor c = d->editor->textCursor();
  QTextTable *table = c.currentTable();
  if (!table) return 0;
  if (c.hasSelection()) {
    QTextCursor other(document());
    other.setPosition(c.anchor());
    if (other.currentTable() != table) return 0;
    const QTextTableCell a = table->cellAt(c.anchor()), b = table->cellAt(c.position());
    if (!(a == b)) return 0;
  }
  return idOf(table);
}

int TextControl::tableFromSelection() const {
  const QTextCursor c = d->editor->textCursor();
  QTextTable *table = c.currentTable();
  if (!table) return 0;
  QTextCursor other(document());
  other.setPosition(c.anchor());
  return other.currentTable() == table ? idOf(table) : 0;
}

int TextControl::tableRowAtInputPos() const {
  const QTextCursor c = d->editor->textCursor();
  const QTextTable *table = c.currentTable();
  return table ? table->cellAt(c).row() + 1 : 0;
}

int TextControl::tableColAtInputPos() const {
  const QTextCursor c = d->editor->textCursor();
  const QTextTable *table = c.currentTable();
  return table ? table->cellAt(c).column() + 1 : 0;
}

bool TextControl::tableSelectCells(int table, int firstRow, int firstColumn, int lastRow, int lastColumn) {
  QTextTable *t = tableOfControl(*this, table);
  if (!validCell(t, firstRow, firstColumn) || !validCell(t, lastRow, lastColumn)) return false;
  QTextCursor c(document());
  c.setPosition(t->cellAt(firstRow - 1, firstColumn - 1).firstPosition());
  c.setPosition(t->cellAt(lastRow - 1, lastColumn - 1).lastPosition(), QTextCursor::KeepAnchor);
  d->editor->setTextCursor(c);
  return true;
}

bool TextControl::tableCellSelect(int table, int row, int column) {
  return tableSelectCells(table, row, column, row, column);
}

bool TextControl::tableInsertLines(int where, int count) {
  const QTextCursor c = d->editor->textCursor();
  QTextTable *t = c.currentTable();
  if (!t || count < 1 || (where != 1 && where != 2)) return false;
  const int row = t->cellAt(c).row();
  const int at = where == 1 ? row : row + 1;
  QTextCursor edit(document());
  edit.beginEditBlock();
  t->insertRows(at, count);
  // The new rows take the cells' values of the row they were made beside.
  const int model = where == 1 ? row + count : row;
  for (int r = at; r < at + count; ++r)
    for (int col = 0; col < t->columns(); ++col) {
      const QTextTableCell from = t->cellAt(model, col);
      QTextTableCell to = t->cellAt(r, col);
      if (from.row() == model && from.column() == col && to.row() == r && to.column() == col &&
          to.columnSpan() == from.columnSpan())
        to.setFormat(from.format());
    }
  edit.endEditBlock();
  return true;
}

bool TextControl::tableDeleteLines() {
  const QTextCursor c = d->editor->textCursor();
  QTextTable *t = c.currentTable();
  if (!t) return false;
  int firstRow = t->cellAt(c).row(), rows = 1, firstColumn = 0, columns = 0;
  selectedCells(c, firstRow, rows, firstColumn, columns);
  t->removeRows(firstRow, rows);
  return true;
}

bool TextControl::tableCanInsertColumn() const {
  const QTextTable *t = d->editor->textCursor().currentTable();
  return t && t->columns() < rtf::kMaxTableColumns;
}

bool TextControl::tableInsertColumn(int where) {
  const QTextCursor c = d->editor->textCursor();
  QTextTable *t = c.currentTable();
  if (!t || !tableCanInsertColumn() || (where != 1 && where != 2)) return false;
  const int column = t->cellAt(c).column();
  const int at = where == 1 ? column : column + 1;
  const int textWidth = textWidthOf(*this);
  QTextCursor edit(document());
  edit.beginEditBlock();
  std::vector<int> starts;
  for (int r = 0; r < t->rows(); ++r) starts.push_back(rtf::cellValues(t, r, 0, textWidth).position);
  t->insertColumns(at, 1);
  const int model = where == 1 ? column + 1 : column;
  for (int r = 0; r < t->rows(); ++r) {
    const QTextTableCell from = t->cellAt(r, model);
    QTextTableCell to = t->cellAt(r, at);
    if (from.row() == r && from.column() == model && to.row() == r && to.column() == at) to.setFormat(from.format());
    packRow(t, r, 0, starts[size_t(r)], textWidth);
  }
  rtf::applyTableGeometry(t);
  edit.endEditBlock();
  return true;
}

bool TextControl::tableDeleteColumn() {
  const QTextCursor c = d->editor->textCursor();
  QTextTable *t = c.currentTable();
  if (!t) return false;
  int firstRow = 0, rows = 0, firstColumn = t->cellAt(c).column(), columns = 1;
  selectedCells(c, firstRow, rows, firstColumn, columns);
  if (firstColumn == 0 && columns >= t->columns()) return tableDelete(idOf(t));
  const int textWidth = textWidthOf(*this);
  QTextCursor edit(document());
  edit.beginEditBlock();
  std::vector<int> starts;
  for (int r = 0; r < t->rows(); ++r) starts.push_back(rtf::cellValues(t, r, 0, textWidth).position);
  t->removeColumns(firstColumn, columns);
  for (int r = 0; r < t->rows(); ++r) packRow(t, r, 0, starts[size_t(r)], textWidth);
  rtf::applyTableGeometry(t);
  edit.endEditBlock();
  return true;
}

bool TextControl::tableDelete(int table) {
  QTextTable *t = tableOfControl(*this, table);
  if (!t) return false;
  t->removeRows(0, t->rows());
  return true;
}

bool TextControl::tableGridlines() const { return property(kGridlinesName).toBool(); }

void TextControl::setTableGridlines(bool shown) {
  setProperty(kGridlinesName, shown);
  d->editor->viewport()->update();
}

bool TextControl::tableAttrDialog() { return TableFormatDialog::run(*this, this); }

// The run is one edit block of the document: its layout (and every
// listener of its changes) learns of the changes once, at the end.  A run
// changes formats only, so the positions the control gives stay true
// while it lasts.
bool TextControl::tableFillCells(int table, const std::function<void(int row, int column, QTextCursor &at)> &fill) {
  QTextTable *t = tableOfControl(*this, table);
  if (!t || d->editor->isReadOnly()) return false;
  QTextCursor edit(document());
  edit.beginEditBlock();
  for (int r = 0; r < t->rows(); ++r)
    for (int c = 0; c < t->columns(); ++c) {
      const QTextTableCell cell = t->cellAt(r, c);
      if (cell.row() != r || cell.column() != c) continue;
      QTextCursor at = cell.firstCursorPosition();
      fill(r + 1, c + 1, at);
    }
  edit.endEditBlock();
  return true;
}

void TextControl::beginTableUpdate() {
  const int depth = property(kBatchDepthName).toInt();
  setProperty(kBatchDepthName, depth + 1);
  if (depth > 0) return;
  QTextCursor(document()).beginEditBlock();
}

void TextControl::endTableUpdate() {
  const int depth = property(kBatchDepthName).toInt();
  if (depth <= 0) return;
  setProperty(kBatchDepthName, depth - 1);
  if (depth > 1) return;
  QTextCursor(document()).endEditBlock();
}

// Dotted lines round the cells of every table, drawn over the text where
// the cells have no border of their own.
void TextControl::paintTableGridlines(QWidget *viewport) const {
  if (!tableGridlines()) return;
  const QList<QTextTable *> tables = tablesOf(document());
  if (tables.isEmpty()) return;
  QAbstractTextDocumentLayout *layout = document()->documentLayout();
  QPainter painter(viewport);
  painter.translate(-d->editor->horizontalScrollBar()->value(), -d->editor->verticalScrollBar()->value());
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0, Qt::DotLine));
  const qreal scale = d->zoomDevice.zoom / 100.0;
  for (QTextTable *t : tables) {
    for (int r = 0; r < t->rows(); ++r) {
      qreal top = 1e12, bottom = -1e12;
      QList<QRectF> cells;
      for (int col = 0; col < t->columns(); ++col) {
        const QTextTableCell cell = t->cellAt(r, col);
        QRectF box;
        for (QTextBlock b = document()->findBlock(cell.firstPosition()); b.isValid() && b.position() <= cell.lastPosition();
             b = b.next())
          box |= layout->blockBoundingRect(b);
        const QTextTableCellFormat f = cell.format().toTableCellFormat();
        box.adjust(-f.leftPadding() * scale, -f.topPadding() * scale, f.rightPadding() * scale, f.bottomPadding() * scale);
        top = std::min(top, box.top());
        bottom = std::max(bottom, box.bottom());
        cells << box;
      }
      for (const QRectF &box : std::as_const(cells)) painter.drawRect(QRectF(box.left(), top, box.width(), bottom - top));
    }
  }
}

}  // namespace vh
