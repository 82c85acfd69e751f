#include "common/core/command_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "common/core/control_helpers.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
constexpr long kHoverColour = 16252927;  // &HF7FFFF

class IconAboveText : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->decorationAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    option->features |= QStyleOptionViewItem::WrapText;
  }
};
}  // namespace

void HoverCommandRow(QTableWidget *grid, int &hovered, int row, const QBrush &restoreBack, const QBrush &restoreFore) {
  if (!grid) return;
  if (QTableWidgetItem *left = grid->item(hovered, 0)) {
    left->setBackground(restoreBack);
    left->setForeground(restoreFore);
  }
  hovered = row;
  QTableWidgetItem *entered = grid->item(row, 0);
  if (!entered) {
    grid->unsetCursor();
    return;
  }
  grid->setCursor(SideBarHandCursor());
  entered->setBackground(colourFromValue(kHoverColour));
  entered->setForeground(QColor(Qt::black));
}

CommandGrid::CommandGrid(QWidget *parent) : QTableWidget(parent) {
  setColumnCount(1);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(false);
  setMouseTracking(true);
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { runRow(row + 1); });
  connect(this, &QTableWidget::cellEntered, this,
          [this](int row, int) { HoverCommandRow(this, hovered_, row, restoreBack, restoreFore); });
}

void CommandGrid::setIconAboveText(bool above) {
  if (above)
    setItemDelegate(new IconAboveText(this));
  else
    setItemDelegate(new QStyledItemDelegate(this));
  setWordWrap(above);
}

void CommandGrid::runRow(int row) {
  const int current = currentRow();
  if (onRun && row >= 1 && row <= rowCount()) onRun(row);
  if (current >= 0 && current < rowCount()) setCurrentCell(current, 0);
}

bool CommandGrid::event(QEvent *event) {
  // The focus keys belong to the grid while it has the focus, before a
  // button's or a menu's mnemonic of the same letter.
  if (event->type() == QEvent::ShortcutOverride && onFocusSwitch) {
    const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((code.key == 'S' && code.shift == (shift::Ctrl | shift::Alt)) || (code.key == 'X' && code.shift == shift::Alt)) {
      event->accept();
      return true;
    }
  }
  return QTableWidget::event(event);
}

void CommandGrid::keyPressEvent(QKeyEvent *event) {
  const KeyCode code = keyCodeOf(*event);
  if ((code.key == 'S' && code.shift == (shift::Ctrl | shift::Alt)) || (code.key == 'X' && code.shift == shift::Alt)) {
    if (onFocusSwitch) onFocusSwitch();
    event->accept();
    return;
  }
  if ((code.key == vk::Space || code.key == vk::Enter) && code.shift == 0) {
    runRow(currentRow() + 1);
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void CommandGrid::leaveEvent(QEvent *event) {
  HoverCommandRow(this, hovered_, -1, restoreBack, restoreFore);
  QTableWidget::leaveEvent(event);
}

bool CommandGrid::viewportEvent(QEvent *event) {
  if (event->type() == QEvent::Leave) HoverCommandRow(this, hovered_, -1, restoreBack, restoreFore);
  return QTableWidget::viewportEvent(event);
}

}  // namespace vh
