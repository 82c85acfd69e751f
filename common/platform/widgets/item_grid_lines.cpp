#include "common/platform/widgets/item_grid_lines.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vh {

namespace {

class ItemGridLineDelegate : public QStyledItemDelegate {
 public:
  ItemGridLineDelegate(int lines, const QColor &colour, QObject *parent)
      : QStyledItemDelegate(parent), lines_(lines), colour_(colour) {}

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(colour_.isValid() ? colour_ : option.palette.color(QPalette::Mid));
    const QRect r = option.rect;
    if (lines_ & item_lines::Below) painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (lines_ & item_lines::Right) painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
  }

 private:
  int lines_;
  QColor colour_;
};

}  // namespace

void showItemGridLines(QAbstractItemView *view, int lines, const QColor &colour) {
  view->setItemDelegate(new ItemGridLineDelegate(lines, colour, view));
}

}  // namespace vh
