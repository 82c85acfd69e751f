#pragma once
// Tables as word processors keep them: every cell has its own horizontal
// position and width, border width, background and four text gaps, in
// twips, so two rows of one table may differ.  A QTextTable has one width
// per column and one left edge; the cells' own values are kept on their
// cell formats (the properties below) and the table is laid out from them
// (applyTableGeometry: the left edge from the first cell, each column's
// width from the first row that has that column's cell alone).  The RTF
// reader and writer give the cells' values back as \trleft, \cellx,
// \clbrdr, \clcbpat and \clpad, so a saved table shows in other word
// processors as it was made.

#include <QByteArray>
#include <QColor>
#include <QTextFormat>
#include <functional>
#include <vector>

class QTextTable;
class QTextTableCell;

namespace vh::rtf {

// Twips, on a cell's format.  Position: the cell's left edge from the
// left edge of the text; the four gaps: the space between the cell's
// edge and its text, left, top, right, bottom.
inline constexpr int kCellPositionProperty = QTextFormat::UserProperty + 0x5301;
inline constexpr int kCellWidthProperty = QTextFormat::UserProperty + 0x5302;
inline constexpr int kCellBorderProperty = QTextFormat::UserProperty + 0x5303;
inline constexpr int kCellGapLeftProperty = QTextFormat::UserProperty + 0x5304;
inline constexpr int kCellGapTopProperty = QTextFormat::UserProperty + 0x5305;
inline constexpr int kCellGapRightProperty = QTextFormat::UserProperty + 0x5306;
inline constexpr int kCellGapBottomProperty = QTextFormat::UserProperty + 0x5307;

// The cell values by the numbers a text control names them with.
enum CellAttribute {
  CellPosition = 0, CellWidth = 1, CellBorder = 2, CellBackground = 4,
  CellGapLeft = 9, CellGapTop = 10, CellGapRight = 11, CellGapBottom = 12
};
// The property of a length attribute; 0 for another number.
int cellAttributeProperty(int attribute);

// What a cell holds of each length, twips: its own value, else what the
// table's layout gives it.
struct CellValues {
  int position = 0, width = 0, border = 0;
  int gapLeft = 0, gapTop = 0, gapRight = 0, gapBottom = 0;
  QColor background;  // invalid: none
};
CellValues cellValues(const QTextTable *table, int row, int column, int textWidth);

// Sets one length of a cell (twips; negative lengths other than a position
// become 0) with what Qt shows of it: the padding for a gap, the border.
void setCellLength(QTextTableCell &cell, int attribute, int twips);
void setCellBackground(QTextTableCell &cell, const QColor &colour);

// The table's left edge and column widths from its cells' own values;
// nothing for a table whose cells have none.
void applyTableGeometry(QTextTable *table);

// The largest number of columns a row may have (Word's limit).
inline constexpr int kMaxTableColumns = 63;

// A row definition as RTF gives it (\trowd ... \cellx), read word by word.
struct RowDefinition {
  struct Cell {
    int right = 0;  // \cellx
    int border = -1;
    int background = -1;  // colour index
    int gapLeft = -1, gapTop = -1, gapRight = -1, gapBottom = -1;
  };
  int left = 0;     // \trleft
  int gap = -1;     // \trgaph: the default left and right gap
  std::vector<Cell> cells;
  Cell next;        // the cell being defined
  // Which border a \brdrw belongs to: none, a cell's, the row's or a
  // paragraph's.
  enum class Border : unsigned char { None, Cell, Other } border = Border::None;
  void clear() { *this = RowDefinition(); }
};

// Gives the cells of a table row the values of the definition; colours
// by their index in the file's colour table (0, the automatic colour, is
// an invalid colour: no background).
void applyRowDefinition(QTextTable *table, int row, const RowDefinition &definition,
                        const std::vector<QColor> &colours);

// The row definition of a table row as RTF, ending with the last \cellx;
// colourIndex gives a colour's number in the colour table.
QByteArray writeRowDefinition(const QTextTable *table, int row, int textWidth,
                              const std::function<int(const QColor &)> &colourIndex);

}  // namespace vh::rtf
