#pragma once
// The storage behind vh::Grid: the texts a table was loaded with in one
// text, row after row (a cell is a stretch of it); one flat vector per column
// for the values given to cells one by one (left empty until a cell of the
// column gets one) and one for the rarely used per-cell looks, one vector
// each for row heights and row visibility.  Indices here are 0-based; Grid
// converts.
//
// Between beginUpdate() and endUpdate() the model tells its views nothing:
// the counts they see stay frozen and the whole change is published once at
// the end, so filling a quarter of a million rows costs one reset instead of
// one header insertion per row.

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vh {

struct GridCellStyle {
  int icon = 0;  // 1-based into the image list, 0 none
  int checkState = 0;
  bool checkVisible = false;
  int alignH = -1;  // -1: the grid's default
  int alignV = -1;
  int indent = 0;  // pixels before the cell's text
  // Kept on the tree column's cells, so they move with their rows.
  int treeLevel = 0;
  bool treeButton = false;
  bool treeExpanded = true;
  std::optional<long> backColor;  // Windows colour values
  std::optional<long> foreColor;
  std::optional<QFont> font;
};

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(QObject *parent = nullptr);
  ~GridModel() override;

  // QAbstractTableModel
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The real counts, also while an update holds back what views see.
  int rows() const { return rows_; }
  int cols() const { return int(columns_.size()); }
  bool validCell(int row, int col) const { return validRow(row) && validCol(col); }
  bool validRow(int row) const;
  bool validCol(int col) const { return col >= 0 && col < cols(); }

  void beginUpdate();
  // Returns true when the counts changed or rows moved while updating, so
  // the views were reset and the caller has to lay rows out again.
  bool endUpdate();
  bool updating() const { return updateDepth_ > 0; }
  // Publishes a pending change at once, inside an update too: selection and
  // the current cell need indices that the views already know.
  bool publish();

  void clear(bool removeColumns);
  // Every row replaced at once by `count` rows whose texts `row(r)` gives
  // by column (a row with fewer texts than columns leaves the rest empty;
  // texts past the last column are left out): each row visible, at the
  // default height, without a look of its own.  Views see one reset (or,
  // inside an update, one change at its end), no signal per cell.
  void loadRows(int count, const std::function<const QStringList &(int)> &row);
  void setRowCount(int count);
  void setColCount(int count);
  int addColumn(const QString &key, const QString &headerText, int width);
  void removeColumn(int col);
  int addRow();
  void removeRow(int row);

  QString columnKey(int col) const;
  QString headerText(int col) const;
  void setHeaderText(int col, const QString &text);
  int columnWidth(int col) const;
  void setColumnWidth(int col, int width);

  int rowHeight(int row) const;
  void setRowHeight(int row, int height);
  int defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultRowHeight(int height) { defaultRowHeight_ = height; }
  bool rowVisible(int row) const;
  void setRowVisible(int row, bool visible);
  // The height every row has, or 0 when the heights differ.
  int uniformRowHeight() const;

  QVariant value(int row, int col) const;
  void setValue(int row, int col, const QVariant &value);
  QString text(int row, int col) const;
  // text() put at the end of `out`, without a copy of its own.
  void appendText(int row, int col, QString &out) const;
  // The cell's own look; a default one when it has none.
  const GridCellStyle &style(int row, int col) const;
  // Changes the look of a cell and tells the views.
  template <typename F>
  void changeStyle(int row, int col, F change) {
    if (!validCell(row, col)) return;
    auto &slot = columns_[size_t(col)].styles[size_t(row)];
    if (!slot) slot = std::make_unique<GridCellStyle>();
    change(*slot);
    cellChanged(row, col);
  }

  void setEditable(bool editable);
  bool editable() const { return editable_; }
  void setUserChecks(bool on) { userChecks_ = on; }
  bool userChecks() const { return userChecks_; }

  // Orders the rows by one column; rows keep their looks, heights and
  // visibility.  Numbers sort by value, before texts; texts ignore case.
  void sortByColumn(int col, bool ascending);
  // Two rows change places whole: values, looks, heights and visibility.
  void swapRows(int a, int b);
  // The first cell after (row, col), in reading order (the rest of the row,
  // then the rows below from their first column), whose text holds `text`:
  // its row, column and where the text begins; nullopt for none.  A large
  // table is searched in parts side by side.
  struct TextFind {
    int row = 0;
    int col = 0;
    qsizetype position = -1;
  };
  std::optional<TextFind> findText(int row, int col, const QString &text, Qt::CaseSensitivity cs) const;

  static QString textOf(const QVariant &value);
  static bool isNumber(const QVariant &value);

 Q_SIGNALS:
  // The user committed an edit of the cell.
  void committed(int row, int col);
  // Heights or visibility of rows changed outside an update.
  void rowHeightChanged(int row);
  void rowVisibilityChanged(int row);
  // Heights or visibility of rows changed inside an update just ended.
  void rowLayoutChanged();

 private:
  struct Column {
    QString key;
    QString header;
    int width = 0;
    // A cell's own value; none at all while no cell of the column has one.
    // A cell without one shows its loaded text, if any.
    std::vector<QVariant> values;
    std::vector<std::unique_ptr<GridCellStyle>> styles;
    int loaded = -1;  // the column's place in the loaded rows, -1 none
  };
  // A cell's stretch of loadedText_; a cell given a value of its own
  // afterwards keeps its place with no length.
  struct Stretch {
    qsizetype at = 0;
    qsizetype size = 0;
  };

  void resizeColumnStorage(Column &column) const;
  const QVariant *ownValue(int row, int col) const;
  QVariant &ownSlot(int row, int col);
  const Stretch *loadedStretch(int row, int col) const;
  // The cell's value from now on, in place of its loaded text.
  void putOwnValue(int row, int col, const QVariant &value);
  // What a find needs to know of the columns, worked out once a find.
  struct FindColumns {
    std::vector<int> ofLoaded;  // where each loaded column stands now, -1 removed
    std::vector<int> withValues;  // columns some cell of which has a value of its own
  };
  bool rowHasOwnValue(int row, const FindColumns &columns) const;
  std::optional<TextFind> findInLoaded(int row, int count, int fromCol, const QString &text, Qt::CaseSensitivity cs,
                                       const FindColumns &columns) const;
  std::optional<TextFind> findInRow(int row, int fromCol, const QString &text, Qt::CaseSensitivity cs,
                                    const FindColumns &columns) const;
  std::optional<TextFind> findInRows(int from, int to, const QString &text, Qt::CaseSensitivity cs,
                                     const FindColumns &columns) const;
  void compact() const;
  void cellChanged(int row, int col);
  void structureChanging();

  std::vector<Column> columns_;
  int rows_ = 0;
  // The texts of the rows loadRows took, each row's cells one after
  // another, so a find reads a row as one run of text instead of asking
  // every cell; loadedColumns_ stretches a row.
  QString loadedText_;
  std::vector<Stretch> loadedCells_;
  int loadedColumns_ = 0;
  std::vector<int> loadedRow_;  // per row: its row in loadedCells_, -1 none
  std::vector<int> heights_;
  std::vector<char> visible_;
  int defaultRowHeight_ = 20;
  int defaultColumnWidth_ = 80;
  bool editable_ = false;
  bool userChecks_ = true;

  // Rows removed inside an update from the bottom up, as ticked rows are
  // deleted, wait here (descending) and leave storage in one pass: erasing
  // each at once costs a pass over every later row.  Rows above the last
  // one removed keep their places, so only reaching past it settles them.
  std::vector<int> pendingRemovals_;

  int updateDepth_ = 0;
  bool structureDirty_ = false;
  bool dataDirty_ = false;
  bool rowLayoutDirty_ = false;
  int publishedRows_ = 0;
  int publishedCols_ = 0;
};

}  // namespace vh
