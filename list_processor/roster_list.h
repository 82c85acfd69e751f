#pragma once
// One of the three lists: a model holding the items in one buffer and a
// view of one column, so a million items load, sort and select without a
// widget item or a string per row.  The model keeps its rows sorted while its sorting is on,
// in the direction the last header click chose.

#include <QAbstractListModel>
#include <QStringList>
#include <QTreeView>
#include <functional>

#include "list_processor/item_list.h"
#include "list_processor/roster_settings.h"

namespace vh::roster {

enum class SortOrder { None, Ascending, Descending };

class RosterListModel : public QAbstractListModel {
 public:
  explicit RosterListModel(const QString &header, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const ItemList &items() const { return items_; }
  qsizetype count() const { return items_.size(); }
  // Replaces every row; sorted when sorting is on.
  void setItems(ItemList items);
  // Replaces every row and sets the sort mode.  A sort asks `goOn` between
  // its steps; when it answers false the list keeps its rows and its mode.
  bool setItems(ItemList items, bool sortingOn, const std::function<bool()> &goOn);
  void clear() { setItems({}); }

  bool sortingOn() const { return sorting_; }
  SortOrder order() const { return order_; }
  // Sorting off keeps the rows in the order they were given.
  void setSortingOn(bool on);
  // A header click: sorting on, the direction reversed (ascending becomes
  // descending, anything else ascending).
  void sortByHeaderClick();

 private:
  void sortRows();

  QString header_;
  ItemList items_;
  bool sorting_ = false;
  SortOrder order_ = SortOrder::None;
};

// The longest part of an item a row shows; the item itself is kept whole.
inline constexpr int kShownItemChars = 2000;

class RosterListView : public QTreeView {
  Q_OBJECT
 public:
  RosterListView(const QString &headerText, QWidget *parent = nullptr);

  RosterListModel *listModel() const { return model_; }
  // The selected rows in list order.
  QList<qsizetype> selectedRows() const;
  qsizetype selectedCount() const;
  void selectAllRows();

 Q_SIGNALS:
  // Ctrl+A (and no other modifier) in the list.
  void selectAllKey();

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  RosterListModel *model_;
};

// The size a font of the given points shows at: the screen draws it in
// whole pixels, so 11 points show as 11.25 and 14 as 14.25.
double shownPointSize(double points);

// Puts a list's font and background colour onto a widget: an empty font
// name, a size of 0 and a colour that is no colour value are skipped; any
// non-zero bold or italic counts.  The text colour is not touched.
void applyListDisplay(QWidget *widget, const ListDisplay &display);

}  // namespace vh::roster
