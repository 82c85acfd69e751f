// The table window's commands on whole records: selecting, and the
// record tools both database programs share on the window's table.

#include <QApplication>
#include <QTableView>

#include "common/core/control_helpers.h"
#include "common/database_windows/record_tools.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_frame.h"

namespace vh::vault {

qint64 TableWindow::currentRecord() const { return source_ ? grdDataGrid->Bookmark() : -1; }

void TableWindow::showRecordsAgain(qint64 record) {
  const QList<qint64> selected = grdDataGrid->SelBookmarks();
  grdDataGrid->Rebind();
  grdDataGrid->SelBookmarksAdd(selected);
  if (record >= 0) grdDataGrid->setBookmark(record);
  if (slot_ >= 1 && slot_ <= frame_.TableSlots.size() && source_)
    frame_.TableSlots[slot_ - 1].RecordCount = quint32(source_->rowCount());
}

void TableWindow::SelectAllRecords() {
  if (!source_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QList<qint64> all;
  all.reserve(source_->rowCount());
  for (int r = 0; r < source_->rowCount(); ++r) all.push_back(source_->bookmark(r));
  grdDataGrid->SelBookmarksAdd(all);
  MoveToFirstRecord();
  QApplication::restoreOverrideCursor();
}

void TableWindow::SelectCurrentRow() {
  const qint64 b = currentRecord();
  if (b >= 0) grdDataGrid->SelBookmarksAdd(b);
}

RecordTarget TableWindow::recordTarget() {
  RecordTarget t;
  t.source = source_.get();
  t.grid = grdDataGrid;
  t.window = this;
  t.readOnly = ReadOnly;
  t.showRecordsAgain = [this](qint64 record) { showRecordsAgain(record); };
  t.countChanged = [this] {
    if (slot_ >= 1 && slot_ <= frame_.TableSlots.size() && source_)
      frame_.TableSlots[slot_ - 1].RecordCount = quint32(source_->rowCount());
  };
  t.showStorage = [this](bool retrieve) { showStorage(retrieve); };
  return t;
}

void TableWindow::EmptyCurrentRow() { vh::EmptyCurrentRow(recordTarget()); }
void TableWindow::CopyToRowBuffer() { vh::CopyToRowBuffer(recordTarget()); }
void TableWindow::RetrieveRowBuffer() { vh::RetrieveRowBuffer(recordTarget()); }
void TableWindow::DuplicateCurrentRow() { vh::DuplicateCurrentRow(recordTarget()); }
void TableWindow::DeleteSelectedRecords() { vh::DeleteSelectedRecords(recordTarget()); }
void TableWindow::EditAsCard() { vh::EditAsCard(recordTarget()); }

void TableWindow::MoveRows(int rows) {
  if (!source_ || source_->rowCount() == 0) return;
  const int row = std::max(0, source_->rowOfBookmark(currentRecord()));
  const int to = std::clamp(row + rows, 0, source_->rowCount() - 1);
  grdDataGrid->setBookmark(source_->bookmark(to));
  grdDataGrid->setFocus();
}

}  // namespace vh::vault
