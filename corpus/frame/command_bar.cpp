#include "corpus/frame/command_bar.h"

#include <QLabel>
#include <QListWidget>

#include "common/platform/system/units.h"
#include "corpus/frame/main_window_layout.h"

namespace vh::corpus {

void dressCommandBar(QListWidget *bar, QLabel *title) {
  const QColor back = colourFromValue(kSideBarBack);
  const QColor hover = colourFromValue(kSideBarHoverBack);
  const QString sheet = QStringLiteral("background: %1; color: white;").arg(back.name());
  if (title) title->setStyleSheet(sheet);
  bar->setStyleSheet(QStringLiteral("QListWidget { %1 border: none; } "
                                    "QListWidget::item:hover { background: %2; color: black; }")
                         .arg(sheet, hover.name()));
  bar->setViewMode(QListView::IconMode);
  bar->setFlow(QListView::TopToBottom);
  bar->setWrapping(false);
  bar->setMovement(QListView::Static);
  bar->setGridSize(QSize(146, 64));
  bar->setIconSize(QSize(32, 32));
  bar->setWordWrap(true);
  bar->setMouseTracking(true);
  bar->setCursor(Qt::PointingHandCursor);
  bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QListWidgetItem *addCommandBarRow(QListWidget *bar, const QIcon &icon, const QString &caption) {
  auto *item = new QListWidgetItem(icon, caption, bar);
  // The caption right under its own icon, the pair centred in its row.
  item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
  item->setSizeHint(QSize(146, 52));
  return item;
}

}  // namespace vh::corpus
