#pragma once
// The suite's data grid: a QTableView over GridModel, addressed the way the
// programs address their grids.
//
// Rows and columns are numbered from 1; 0 in CurRow/CurCol and in the mouse
// signals means "no cell".  Widths and heights are pixels.  Colours are
// Windows colour values (units.h).  Image-list entries are numbered from 1;
// CellIcon 0 shows none.  Calls naming a cell, row or column that does not
// exist do nothing and read as empty, so a caller's failing step is skipped.
//
// Between BeginUpdate and EndUpdate (they nest) the view is neither told nor
// repainted; the whole change appears at the last EndUpdate.
//
// Signals carrying references (KeyDown) only work over direct connections.

#include <QFont>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QPainter;
class QStyleOptionViewItem;
class QTableView;

namespace vh {

class GridModel;
class GridRecordSource;

// Horizontal and vertical alignment codes of CellAlignH / CellAlignV.
namespace grid {
inline constexpr int AlignLeft = 0, AlignHCenter = 1, AlignRight = 2;
inline constexpr int AlignTop = 0, AlignVCenter = 1, AlignBottom = 2;
// GridLines codes.
inline constexpr int LinesNone = 0, LinesHorizontal = 1, LinesVertical = 2, LinesBoth = 3;
// Mouse button codes of MouseDown/MouseUp, added together.
inline constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;
// What a cell's text is painted from: a long text on one line (cut at the
// right with "...") is given only a beginning already wider than the cell,
// which the style cuts at the same place without laying out the rest.
void shortenLongCellText(QStyleOptionViewItem *option);
// Paints a cell as the widget's style paints a view item, except that a
// text of one line in a cell with no tick box and no picture is laid out
// once (the style lays it out four or five times a paint): the same
// pixels, background, selection, focus frame and alignment included.
// Any other cell, or under a style whose item painting is not known to
// be the same, goes to the style whole.
void paintCell(QPainter *painter, const QStyleOptionViewItem &option);
// Whether paintCell takes the cut of the cell's text at once, laying out
// only the cut: a one-line text too long for its cell, left to right and
// cut at the right, drawn with its "..." by the font's own Latin face.
bool cutIsLaidOutAlone(const QStyleOptionViewItem &option);
}  // namespace grid

class Grid;

// The column header band: Header().setVisible(false), Header().Height().
class GridHeader {
 public:
  bool Visible() const;
  void setVisible(bool visible);
  int Height() const;
  void setHeight(int pixels);

 private:
  friend class Grid;
  explicit GridHeader(Grid *grid) : grid_(grid) {}
  Grid *grid_;
};

class Grid : public QWidget {
  Q_OBJECT
 public:
  explicit Grid(QWidget *parent = nullptr);
  ~Grid() override;

  // --- Structure ---
  void Clear(bool removeColumns = false);  // rows always; columns on request
  void BeginUpdate();
  void EndUpdate();
  void Refresh();

  int AddCol(const QString &key = QString(), const QString &headerText = QString(), int width = -1);
  void RemoveCol(int col);
  int AddRow();  // appends; returns the new row's number
  void RemoveRow(int row);
  // Two rows change places with all they carry (texts, ticks, fonts,
  // colours, heights, visibility).
  void SwapRows(int a, int b);
  // The first cell after (row, col) in reading order whose text holds
  // `text` (1-based row and column; position 0-based), searched in the
  // cell store; false for none.
  bool FindText(int row, int col, const QString &text, Qt::CaseSensitivity cs, int *foundRow, int *foundCol,
                qsizetype *position) const;
  int RowCount() const;
  void setRowCount(int count);
  // The grid's rows replaced at once by these texts, row by row and column
  // by column (see GridModel::loadRows): no tick boxes, looks or heights of
  // their own, one reset for the whole table however many rows it has.
  void LoadRows(const QList<QStringList> &rows);
  void LoadRows(int count, const std::function<const QStringList &(int)> &row);
  int ColCount() const;
  void setColCount(int count);

  QString ColKey(int col) const;
  int ColWidth(int col) const;
  void setColWidth(int col, int pixels);
  QString ColHeaderText(int col) const;
  void setColHeaderText(int col, const QString &text);

  int RowHeight(int row) const;
  void setRowHeight(int row, int pixels);
  int DefaultRowHeight() const;  // height of rows added from now on
  void setDefaultRowHeight(int pixels);
  bool RowVisible(int row) const;
  void setRowVisible(int row, bool visible);
  // The row as high as its cells' texts need in their columns' widths
  // (wrapped at words), never lower than `minimum` pixels.
  void AutoHeightRow(int row, int minimum);

  // --- Current cell and selection ---
  int CurRow() const;
  void setCurRow(int row);
  int CurCol() const;
  void setCurCol(int col);
  // Makes the cell current and the only one highlighted (its row in row
  // mode), as a click on it does: a command that moves the current cell
  // shows where it went.
  void setCurCell(int row, int col);
  bool CellSelected(int row, int col) const;
  void setCellSelected(int row, int col, bool selected);
  void EnsureVisibleRow(int row);

  // --- Cells ---
  QVariant CellValue(int row, int col) const;
  void setCellValue(int row, int col, const QVariant &value);
  QString CellText(int row, int col) const;  // as shown
  // The cell's text put at the end of `out`, without a copy of its own.
  void AppendCellText(int row, int col, QString &out) const;
  int CellIcon(int row, int col) const;
  void setCellIcon(int row, int col, int image);
  int CellCheckState(int row, int col) const;  // 0 clear, 1 ticked, 2 indeterminate
  void setCellCheckState(int row, int col, int state);
  bool CellCheckVisible(int row, int col) const;
  void setCellCheckVisible(int row, int col, bool visible);
  // Off: a click or Space leaves the tick boxes alone, for a window whose
  // own handler ticks them together with what else marks a row.
  bool UserChecks() const;
  void setUserChecks(bool on);
  int CellAlignH(int row, int col) const;
  void setCellAlignH(int row, int col, int align);
  int CellAlignV(int row, int col) const;
  void setCellAlignV(int row, int col, int align);
  int CellIndent(int row, int col) const;  // pixels before the text
  void setCellIndent(int row, int col, int pixels);
  long CellBackColor(int row, int col) const;  // the grid's BackColor unless set
  void setCellBackColor(int row, int col, long colour);
  long CellForeColor(int row, int col) const;  // the text colour unless set
  void setCellForeColor(int row, int col, long colour);
  QFont CellFont(int row, int col) const;  // the grid's Font unless set
  void setCellFont(int row, int col, const QFont &font);

  // --- The whole grid ---
  // The grid's font is the widget's: QWidget::setFont sets it.
  QFont Font() const { return font(); }
  long BackColor() const;
  void setBackColor(long colour);
  bool Editable() const;
  void setEditable(bool editable);
  bool MultiSelect() const;
  void setMultiSelect(bool multi);
  bool RowMode() const;
  void setRowMode(bool wholeRows);
  int GridLines() const;
  void setGridLines(int lines);
  // A cell's picture above its text, both centred, the text wrapped (as a
  // side bar of picture buttons shows them); off by default.
  bool IconAboveText() const;
  void setIconAboveText(bool on);
  long GridLineColor() const;
  void setGridLineColor(long colour);
  GridHeader &Header() { return header_; }
  const GridHeader &Header() const { return header_; }
  bool AllowSorting() const;
  void setAllowSorting(bool allow);
  void SetImageList(const QList<QIcon> &images);
  QIcon image(int number) const;  // 1-based, null when out of range

  // A tree column (0 none): its cells are indented by their row's level and
  // show the row's button; a collapsed row hides the rows below it that are
  // deeper than it, up to the next row of its level or above.  A click on the
  // button opens or closes the row.
  int TreeCol() const;
  void setTreeCol(int col);
  int TreeLevelIndent() const;  // pixels per level
  void setTreeLevelIndent(int pixels);
  int TreeButtonSize() const;
  void setTreeButtonSize(int pixels);
  int RowLevel(int row) const;
  void setRowLevel(int row, int level);
  bool RowTreeButton(int row) const;
  void setRowTreeButton(int row, bool shown);
  bool RowExpanded(int row) const;
  void setRowExpanded(int row, bool expanded);
  // Rows shown or hidden again by every row's expansion.
  void ApplyTree();

  // The view inside, for focus, layout and tests.
  QTableView *view() const;
  // Keys the grid's KeyDown receiver acts on that must reach it before the
  // window's shortcuts and menu mnemonics (Alt+C while a menu is "&Copy").
  void KeepKeysFromShortcuts(const QList<QKeyCombination> &keys);

  // --- Bound mode ---
  // The grid shows the records of a source, read as rows come into view;
  // the members above that store cells do not apply.  Columns here are
  // 0-based and rows are named by their bookmarks, as a data-bound grid
  // names them.  The source must outlive the binding; nullptr unbinds.
  void SetRecordSource(GridRecordSource *source);
  GridRecordSource *RecordSource() const;
  // Reads everything anew after the source changed; an edit in progress
  // is dropped.
  void Rebind();
  int Col() const;  // current column, -1 none
  void setCol(int col);
  int LeftCol() const;  // first column in view
  void setLeftCol(int col);
  int VisibleCols() const;  // columns at least partly in view
  qint64 Bookmark() const;  // of the current row, -1 none
  void setBookmark(qint64 bookmark);
  int ColumnWidth(int col) const;  // pixels
  void setColumnWidth(int col, int pixels);
  // Bound mode: each column as wide as its title and the texts of the
  // records read so far need (up to a third of the view), then, when they
  // leave room, the view's width shared out among them.
  void FitColumnWidths();
  // Bound mode: the current record is marked as a whole row (a tinted row
  // and an arrow in its record selector), not by its cell alone.
  void setShowCurrentRow(bool show);
  bool ColumnVisible(int col) const;
  void setColumnVisible(int col, bool visible);
  QString ColumnValue(int col) const;  // in the current row, the row buffer's when edited
  QString ColumnCellValue(int col, qint64 bookmark) const;
  // The rows selected by their record selectors, in the order selected.
  QList<qint64> SelBookmarks() const;
  void SelBookmarksAdd(qint64 bookmark);
  // Many at once, in one selection change (every record of a table).
  void SelBookmarksAdd(const QList<qint64> &bookmarks);
  void SelBookmarksRemove(int index);
  int SelStartCol() const;  // -1 when no column is selected
  int SelEndCol() const;
  int RowHeightAll() const;
  void setRowHeightAll(int pixels);
  bool AllowUpdate() const;
  void setAllowUpdate(bool allow);
  // Bound mode: an empty row (marked "*") after the records; the values
  // typed into it become a new record when the row is left.  It has no
  // bookmark.  Off when the grid is bound anew.
  bool AllowAddNew() const;
  void setAllowAddNew(bool allow);
  // The row buffer: whether a row is in edit; writing it (false when the
  // source refused, and the row stays in edit); dropping it.
  bool EditPending() const;
  // Bound mode: opens the current cell's editor with its whole text
  // selected, so what is typed next replaces it.
  void EditCurrentCellSelected();
  // Any mode: hands the text of an open cell editor to the grid and closes
  // the editor (a menu command does not take the focus from it).
  void FinishEdit();
  bool CommitRow();
  void CancelRow();

 Q_SIGNALS:
  void Click(int row, int col);
  void DblClick(int row, int col);
  // vkCode and shift as keys.h gives them; a receiver that sets vkCode to
  // 0 consumes the key.  Mouse signals carry the same modifier sum.
  void KeyDown(int &vkCode, int &shift);
  void MouseDown(int button, int shift, int row, int col);
  void MouseUp(int button, int shift, int row, int col);
  void MouseEnter(int row, int col);
  void MouseLeave(int row, int col);
  // Sent before the grid sorts, so a receiver may still switch AllowSorting.
  void ColHeaderClick(int col);
  void AfterCommitEdit(int row, int col);
  // Bound mode: a typed value went into the row buffer (column 0-based).
  void AfterColUpdate(int col);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  friend class GridHeader;
  struct Private;
  void applyRowLayout();
  void applyColumnWidths();
  void headerClicked(int section);
  void boundCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
  QModelIndex boundIndex(qint64 bookmark, int col) const;
  Private *d;
  GridHeader header_{this};
};

}  // namespace vh
