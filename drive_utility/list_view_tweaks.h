#pragma once
// List-view tweaks (cLV): flat column headers for the drive list.

class QTreeWidget;
class QHeaderView;
class QWidget;

namespace vh::drive_utility {

class cLV {
 public:
  QHeaderView *GetHeaderHandle(QTreeWidget *CListView) const;
  // Gives the header the flat look and has it drawn anew; returns 0.
  int FlatListView(QTreeWidget *CListView, QWidget *COwner) const;
  // The columns after the first take the width of their contents.
  void OptimalHeaderWidth(QTreeWidget *CListView) const;
};

}  // namespace vh::drive_utility
