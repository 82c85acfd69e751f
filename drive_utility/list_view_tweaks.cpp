#include "drive_utility/list_view_tweaks.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace vh::drive_utility {

QHeaderView *cLV::GetHeaderHandle(QTreeWidget *CListView) const { return CListView ? CListView->header() : nullptr; }

int cLV::FlatListView(QTreeWidget *CListView, QWidget *) const {
  QHeaderView *header = GetHeaderHandle(CListView);
  if (!header) return 0;
  // Qt's headers are drawn as buttons only while their sections take
  // clicks: flat is not clickable.
  header->setSectionsClickable(false);
  header->viewport()->update();
  return 0;
}

void cLV::OptimalHeaderWidth(QTreeWidget *CListView) const {
  if (!CListView) return;
  for (int c = 1; c < CListView->columnCount(); ++c) CListView->resizeColumnToContents(c);
}

}  // namespace vh::drive_utility
