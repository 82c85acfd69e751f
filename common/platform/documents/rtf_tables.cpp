#include "common/platform/documents/rtf_tables.h"

#include <QTextTable>

#include <algorithm>
#include <cmath>

#include "common/platform/documents/rtf_formats.h"

namespace vh::rtf {

namespace {

int pixelsToTwips(qreal pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }
qreal twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// Lengths of a table beyond 100 inches are taken as 100 inches.
constexpr int kLargestTwips = 144000;

bool anchoredAlone(const QTextTableCell &cell, int row, int column) {
  return cell.isValid() && cell.row() == row && cell.column() == column && cell.columnSpan() == 1;
}

bool hasOwn(const QTextTableCell &cell, int property) { return cell.format().hasProperty(property); }

int ownTwips(const QTextTableCell &cell, int property) { return cell.format().intProperty(property); }

// The width the table's layout gives a column, twips.
int columnWidth(const QTextTable *table, int column, int textWidth) {
  const QList<QTextLength> constraints = table->format().columnWidthConstraints();
  if (column < constraints.size()) {
    const QTextLength &length = constraints[column];
    if (length.type() == QTextLength::FixedLength) return pixelsToTwips(length.rawValue());
    if (length.type() == QTextLength::PercentageLength) return int(textWidth * length.rawValue() / 100.0);
  }
  return textWidth / std::max(1, table->columns());
}

}  // namespace

int cellAttributeProperty(int attribute) {
  switch (attribute) {
    case CellPosition: return kCellPositionProperty;
    case CellWidth: return kCellWidthProperty;
    case CellBorder: return kCellBorderProperty;
    case CellGapLeft: return kCellGapLeftProperty;
    case CellGapTop: return kCellGapTopProperty;
    case CellGapRight: return kCellGapRightProperty;
    case CellGapBottom: return kCellGapBottomProperty;
    default: return 0;
  }
}

CellValues cellValues(const QTextTable *table, int row, int column, int textWidth) {
  CellValues out;
  if (!table || row < 0 || row >= table->rows() || column < 0 || column >= table->columns()) return out;
  const QTextTableFormat tableFormat = table->format();
  // Positions follow from the cells before: walk the row from its start.
  int position = pixelsToTwips(tableFormat.leftMargin());
  for (int c = 0; c <= column; ++c) {
    const QTextTableCell cell = table->cellAt(row, c);
    const bool own = anchoredAlone(cell, row, c);
    if (own && hasOwn(cell, kCellPositionProperty)) position = ownTwips(cell, kCellPositionProperty);
    const int width = own && hasOwn(cell, kCellWidthProperty) ? ownTwips(cell, kCellWidthProperty)
                                                                : columnWidth(table, c, textWidth);
    if (c == column) {
      out.position = position;
      out.width = width;
    }
    position += width;
  }
  const QTextTableCell cell = table->cellAt(row, column);
  const QTextTableCellFormat format = cell.format().toTableCellFormat();
  const int padding = pixelsToTwips(tableFormat.cellPadding());
  auto length = [&](int property, int fallback) { return format.hasProperty(property) ? format.intProperty(property) : fallback; };
  out.border = length(kCellBorderProperty, pixelsToTwips(tableFormat.border()));
  out.gapLeft = length(kCellGapLeftProperty, format.hasProperty(QTextFormat::TableCellLeftPadding) ? pixelsToTwips(format.leftPadding()) : padding);
  out.gapTop = length(kCellGapTopProperty, format.hasProperty(QTextFormat::TableCellTopPadding) ? pixelsToTwips(format.topPadding()) : padding);
  out.gapRight = length(kCellGapRightProperty, format.hasProperty(QTextFormat::TableCellRightPadding) ? pixelsToTwips(format.rightPadding()) : padding);
  out.gapBottom = length(kCellGapBottomProperty, format.hasProperty(QTextFormat::TableCellBottomPadding) ? pixelsToTwips(format.bottomPadding()) : padding);
  if (format.background().style() != Qt::NoBrush) out.background = format.background().color();
  return out;
}

void setCellLength(QTextTableCell &cell, int attribute, int twips) {
  const int property = cellAttributeProperty(attribute);
  if (!property || !cell.isValid()) return;
  twips = std::clamp(twips, attribute == CellPosition ? -kLargestTwips : 0, kLargestTwips);
  QTextTableCellFormat format = cell.format().toTableCellFormat();
  format.setProperty(property, twips);
  const qreal pixels = twipsToPixels(twips);
  switch (attribute) {
    case CellBorder:
      format.setBorder(pixels);
      format.setBorderStyle(twips > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
      format.setBorderBrush(QBrush(Qt::black));
      break;
    case CellGapLeft: format.setLeftPadding(pixels); break;
    case CellGapTop: format.setTopPadding(pixels); break;
    case CellGapRight: format.setRightPadding(pixels); break;
    case CellGapBottom: format.setBottomPadding(pixels); break;
    default: break;
  }
  cell.setFormat(format);
}

void setCellBackground(QTextTableCell &cell, const QColor &colour) {
  if (!cell.isValid()) return;
  QTextCharFormat format = cell.format();
  if (colour.isValid())
    format.setBackground(colour);
  else
    format.clearBackground();
  cell.setFormat(format);
}

void applyTableGeometry(QTextTable *table) {
  if (!table || table->rows() < 1) return;
  const QTextTableCell first = table->cellAt(0, 0);
  bool any = false;
  for (int c = 0; c < table->columns() && !any; ++c) any = hasOwn(table->cellAt(0, c), kCellWidthProperty);
  if (!any) return;
  QTextTableFormat format = table->format();
  QList<QTextLength> widths = format.columnWidthConstraints();
  widths.resize(table->columns(), QTextLength());
  for (int c = 0; c < table->columns(); ++c) {
    for (int r = 0; r < table->rows(); ++r) {
      const QTextTableCell cell = table->cellAt(r, c);
      if (anchoredAlone(cell, r, c) && hasOwn(cell, kCellWidthProperty)) {
        widths[c] = QTextLength(QTextLength::FixedLength, twipsToPixels(std::max(1, ownTwips(cell, kCellWidthProperty))));
        break;
      }
    }
  }
  format.setColumnWidthConstraints(widths);
  const int left = hasOwn(first, kCellPositionProperty) ? ownTwips(first, kCellPositionProperty) : 0;
  format.setLeftMargin(twipsToPixels(std::max(0, left)));
  format.setAlignment(Qt::AlignLeft);
  format.setWidth(QTextLength());
  format.setBorder(0);
  format.setCellSpacing(0);
  format.setBorderCollapse(true);
  if (format != table->format()) table->setFormat(format);
}

void applyRowDefinition(QTextTable *table, int row, const RowDefinition &definition, const std::vector<QColor> &colours) {
  if (!table || row < 0 || row >= table->rows()) return;
  int left = definition.left;
  const int columns = std::min<int>(table->columns(), int(definition.cells.size()));
  for (int c = 0; c < columns; ++c) {
    const RowDefinition::Cell &d = definition.cells[size_t(c)];
    QTextTableCell cell = table->cellAt(row, c);
    if (!anchoredAlone(cell, row, c)) {
      left = d.right;
      continue;
    }
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    const int position = std::clamp(left, -kLargestTwips, kLargestTwips);
    // A right edge left of the cell's start (a damaged row) gives a
    // narrow cell rather than a negative one.
    const int width = std::clamp(d.right - left, 1, kLargestTwips);
    format.setProperty(kCellPositionProperty, position);
    format.setProperty(kCellWidthProperty, width);
    const int border = std::clamp(d.border, 0, kLargestTwips);
    format.setProperty(kCellBorderProperty, border);
    format.setBorder(twipsToPixels(border));
    format.setBorderStyle(border > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    format.setBorderBrush(QBrush(Qt::black));
    const int defaultGap = definition.gap >= 0 ? definition.gap : 108;
    auto gap = [&](int value, int fallback) { return std::clamp(value >= 0 ? value : fallback, 0, kLargestTwips); };
    const int gl = gap(d.gapLeft, defaultGap), gt = gap(d.gapTop, 0), gr = gap(d.gapRight, defaultGap),
              gb = gap(d.gapBottom, 0);
    format.setProperty(kCellGapLeftProperty, gl);
    format.setProperty(kCellGapTopProperty, gt);
    format.setProperty(kCellGapRightProperty, gr);
    format.setProperty(kCellGapBottomProperty, gb);
    format.setLeftPadding(twipsToPixels(gl));
    format.setTopPadding(twipsToPixels(gt));
    format.setRightPadding(twipsToPixels(gr));
    format.setBottomPadding(twipsToPixels(gb));
    if (d.background >= 0 && size_t(d.background) < colours.size() && colours[size_t(d.background)].isValid())
      format.setBackground(colours[size_t(d.background)]);
    cell.setFormat(format);
    left = d.right;
  }
}

QByteArray writeRowDefinition(const QTextTable *table, int row, int textWidth,
                              const std::function<int(const QColor &)> &colourIndex) {
  QByteArray out;
  if (!table || row < 0 || row >= table->rows()) return out;
  const CellValues first = cellValues(table, row, 0, textWidth);
  const int left = std::clamp(first.position, -kLargestTwips, kLargestTwips);
  out += "\\trowd\\trgaph" + QByteArray::number(std::clamp(first.gapLeft, 0, kLargestTwips)) + "\\trleft" + QByteArray::number(left);
  int edge = left;
  for (int c = 0; c < table->columns(); ++c) {
    CellValues v = cellValues(table, row, c, textWidth);
    // The lengths as a reader takes them back.
    for (int *length : {&v.border, &v.gapLeft, &v.gapTop, &v.gapRight, &v.gapBottom})
      *length = std::clamp(*length, 0, kLargestTwips);
    if (v.background.isValid()) out += "\\clcbpat" + QByteArray::number(colourIndex(v.background));
    if (v.border > 0) {
      const QByteArray line = "\\brdrs\\brdrw" + QByteArray::number(v.border);
      out += "\\clbrdrt" + line + "\\clbrdrl" + line + "\\clbrdrb" + line + "\\clbrdrr" + line;
    }
    // Word reads \clpadt as the left gap and \clpadl as the top one, and
    // so do the readers that follow it; the gaps are written its way.
    out += "\\clpadt" + QByteArray::number(v.gapLeft) + "\\clpadft3\\clpadl" + QByteArray::number(v.gapTop) +
           "\\clpadfl3\\clpadr" + QByteArray::number(v.gapRight) + "\\clpadfr3\\clpadb" +
           QByteArray::number(v.gapBottom) + "\\clpadfb3";
    // Each cell starts where the one before it ended: the file has right
    // edges only, so a cell's position is the previous edge.
    // Readers take no edge beyond 100 inches; the last cells of a row that
    // long end there.
    edge = std::min(kLargestTwips, std::max(edge + 1, v.position + std::max(1, v.width)));
    out += "\\cellx" + QByteArray::number(edge);
  }
  return out;
}

}  // namespace vh::rtf
