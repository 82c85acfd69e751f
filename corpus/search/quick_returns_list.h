#pragma once
// The quick search's returns list: a list view over the run's compact rows.
// The rows stay where the search keeps them; the list holds only a tick a
// row and reads each row's text when it is shown, so a long search costs
// no second copy of its texts.

#include <QAbstractListModel>
#include <QList>
#include <QListView>

class QHeaderView;

#include "corpus/search/quick_search.h"

namespace vh::corpus {

// The rows as a checkable list: display text, a tick a row.
class QuickReturnsModel : public QAbstractListModel {
  Q_OBJECT
 public:
  QuickReturnsModel(QuickReturns &rows, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The rows were replaced or emptied: every tick goes.
  void rowsReplaced();
  bool isTicked(int row) const { return row >= 0 && row < ticks_.size() && ticks_[row]; }
  void setTicked(int row, bool on);
  void setAllTicked(bool on);
  QList<int> tickedRows() const;
  // The rows at these places (ascending) leave the rows and the list.
  void removeRowsAt(const QList<int> &rows);

 private:
  QuickReturns &rows_;
  QList<bool> ticks_;
};

// The list view, one column "Returns": the few row-wise calls the window
// and its commands make.  A list view with a heading of its own rather
// than a tree view: a tree view keeps about fifty bytes for every row it
// lays out, as much as a quarter of what a kept return costs, where a list
// of rows of one size keeps none.
class QuickReturnsList : public QListView {
  Q_OBJECT
 public:
  QuickReturnsList(QuickReturns &rows, QWidget *parent = nullptr);

  QuickReturnsModel &rowsModel() { return model_; }
  int count() const { return model_.rowCount(); }
  QModelIndex indexOfRow(int row) const { return model_.index(row, 0); }
  QString rowText(int row) const { return model_.data(indexOfRow(row)).toString(); }
  void rowsReplaced();

  bool isTicked(int row) const { return model_.isTicked(row); }
  void setTicked(int row, bool on) { model_.setTicked(row, on); }
  void setAllTicked(bool on) { model_.setAllTicked(on); }
  QList<int> tickedRows() const { return model_.tickedRows(); }
  void removeRowsAt(const QList<int> &rows) { model_.removeRowsAt(rows); }

  int currentRow() const;
  // As a list widget's: with no command the current row alone is selected
  // in a list that selects single rows, added to the selection in one that
  // selects many.
  void setCurrentRow(int row);
  void setCurrentRow(int row, QItemSelectionModel::SelectionFlags command);
  bool isRowSelected(int row) const;
  void setRowSelected(int row, bool on);
  int selectedCount() const;
  void scrollToRow(int row) { scrollTo(indexOfRow(row)); }

  QHeaderView *header() const { return header_; }
  // The width every row is laid out in: the heading's column.
  int columnWidth() const;

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void updateGeometries() override;

 private:
  // The column fills the list, wider when its rows need it.
  void fitColumn();
  void setColumnWidth(int width);
  // The widest of the rows in view and a page on each side of them, as a
  // tree view measures its column.
  int widestRowNearView() const;
  QuickReturnsModel model_;
  QHeaderView *header_ = nullptr;
};

}  // namespace vh::corpus
