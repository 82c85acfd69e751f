// frmHunter: the "Files found" list's own commands - sorting by a column,
// the tick boxes' two commands and taking a row out of the list.

#include <QApplication>
#include <QItemSelectionModel>
#include <QTreeView>

#include "common/platform/system/message_box.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_routines.h"

namespace vh::hunter {

void frmHunter::ListView1_ColumnClick(int column) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool sorted = found_->sortByColumn(column);
  QApplication::restoreOverrideCursor();
  if (!sorted) return;
  settings_.set(line::SortColumn, found_->sortColumn());
  settings_.set(line::SortOrder, found_->sortOrder());
}

void frmHunter::mnuView_SelectCheckedItems_Click() {
  if (!found_->tickBoxes()) return;
  QItemSelectionModel *selection = ListView1->selectionModel();
  if (msgBox(QStringLiteral("Deselect any previously selected rows?"), mb::YesNo | mb::Question,
             QString::fromLatin1(kConfirmTitle), this) == mb::Yes)
    selection->clearSelection();
  QItemSelection ticked;
  int count = 0;
  for (int r = 0; r < found_->rowCount(); ++r) {
    if (!found_->isTicked(r)) continue;
    ++count;
    // Neighbouring ticked rows make one range: a list of thousands of
    // ticks is selected at once.
    if (!ticked.isEmpty() && ticked.last().bottom() == r - 1)
      ticked.last() = QItemSelectionRange(ticked.last().topLeft(), found_->index(r, FoundFilesModel::ColumnCount - 1));
    else
      ticked.append(QItemSelectionRange(found_->index(r, 0), found_->index(r, FoundFilesModel::ColumnCount - 1)));
  }
  selection->select(ticked, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  msgBox(QString::number(count) + QStringLiteral(" rows selected."), mb::OkOnly | mb::Information);
  ListView1->setFocus();
}

void frmHunter::mnuView_RemoveChecking_Click() {
  if (!found_->tickBoxes()) return;
  int count = 0;
  for (int r = 0; r < found_->rowCount(); ++r)
    if (found_->isTicked(r)) ++count;
  if (count > 0 &&
      msgBox(QStringLiteral("Remove  [  %1  ]  ticks from check boxes?").arg(count), mb::YesNo | mb::Question,
             QString::fromLatin1(kConfirmTitle), this) == mb::Yes)
    found_->untickAll();
  ListView1->setFocus();
}

void frmHunter::mnuView_RemoveFromList_Click() {
  const QModelIndex current = ListView1->currentIndex();
  if (current.isValid()) {
    const int row = current.row();
    found_->removeListRow(row);
    // The row that moved into the place is selected and current; after
    // the last row there is none.
    if (row < found_->rowCount())
      ListView1->selectionModel()->setCurrentIndex(found_->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  ListView1->setFocus();
}

}  // namespace vh::hunter
