// The table window's commands on whole records: selecting, emptying,
// copying through the row buffer, duplicating, deleting and editing as a
// card.  Fields are matched by position; a value a field cannot hold is
// left out and named afterwards, never written half.

#include <QApplication>
#include <QTableView>

#include "common/core/control_helpers.h"
#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/table_source.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/grid.h"
#include "database_editor/table_window.h"
#include "database_editor/vault_frame.h"

namespace vh::vault {

namespace {

bool isNumberField(const dbase::Field &f) { return f.type == 'N' || f.type == 'F'; }

// The number a text reads as, in the form a numeric field takes.
QString numberText(const QString &text) { return QString::number(leadingNumber(text), 'g', 15); }

}  // namespace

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

void TableWindow::EmptyCurrentRow() {
  if (!source_ || ReadOnly || !CommitEdits()) return;
  const qint64 b = currentRecord();
  if (b < 0) return;
  QApplication::beep();
  if (msgBox(QStringLiteral("Delete contents of current row ?"), mb::YesNo | mb::Question | mb::DefaultButton2) !=
      mb::Yes)
    return;
  QHash<int, QString> values;
  const QList<dbase::Field> &fields = source_->table().fields();
  for (int k = 0; k < fields.size(); ++k) {
    if (isNumberField(fields[k])) values.insert(k, QStringLiteral("0"));
    else if (fields[k].type == 'C') values.insert(k, QStringLiteral(" "));
  }
  QStringList refused;
  source_->writeFields(b, values, &refused);
  grdDataGrid->Refresh();
  TellRefusedValues(refused);
  grdDataGrid->setFocus();
}

void TableWindow::CopyToRowBuffer() {
  if (!source_ || !CommitEdits()) return;
  const int row = source_->rowOfBookmark(currentRecord());
  if (row < 0) return;
  RecordHandOver &h = recordHandOver();
  h.RowBuffer.clear();
  for (int k = 0; k < FieldCount; ++k) h.RowBuffer.push_back(source_->text(row, k).trimmed().isEmpty()
                                                                 ? QString()
                                                                 : source_->text(row, k));
  h.DialogResult = -99;
  frmRowBuffer::showModal(this);
  h.DialogResult = 0;
  grdDataGrid->setFocus();
}

void TableWindow::RetrieveRowBuffer() {
  if (!source_ || ReadOnly || !CommitEdits()) return;
  RecordHandOver &h = recordHandOver();
  h.DialogResult = 0;
  frmRowBuffer::showModal(this);
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result <= 0) return;
  const QList<dbase::Field> &fields = source_->table().fields();
  QStringList values;
  for (int k = 0; k < fields.size() && k < h.RowBuffer.size(); ++k)
    values.push_back(isNumberField(fields[k]) ? numberText(h.RowBuffer[k]) : h.RowBuffer[k]);
  QStringList refused;
  qint64 record = currentRecord();
  if (result == 2 || record < 0) {
    if (!source_->appendRecord(values, &refused, &record)) return;
    showRecordsAgain(record);
  } else {
    QHash<int, QString> changed;
    for (int k = 0; k < values.size(); ++k) changed.insert(k, values[k]);
    source_->writeFields(record, changed, &refused);
    grdDataGrid->Refresh();
  }
  TellRefusedValues(refused);
  grdDataGrid->setFocus();
}

void TableWindow::DuplicateCurrentRow() {
  if (!source_ || ReadOnly || !CommitEdits()) return;
  const int row = source_->rowOfBookmark(currentRecord());
  if (row < 0) return;
  QStringList values;
  for (int k = 0; k < FieldCount; ++k) values.push_back(source_->text(row, k));
  QStringList refused;
  qint64 record = -1;
  if (!source_->appendRecord(values, &refused, &record)) return;
  showRecordsAgain(record);
  TellRefusedValues(refused);
}

void TableWindow::DeleteSelectedRecords() {
  if (!source_ || ReadOnly || !CommitEdits()) return;
  const QList<qint64> selected = grdDataGrid->SelBookmarks();
  QApplication::beep();
  if (msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) + QStringLiteral(" selected records ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  // The record after the current one, or the one before at the end.
  const int row = std::max(0, source_->rowOfBookmark(currentRecord()));
  source_->deleteRecords(selected);
  grdDataGrid->Rebind();
  const int rows = source_->rowCount();
  if (rows > 0) grdDataGrid->setBookmark(source_->bookmark(std::min(row, rows - 1)));
  if (slot_ >= 1 && slot_ <= frame_.TableSlots.size()) frame_.TableSlots[slot_ - 1].RecordCount = quint32(rows);
}

void TableWindow::EditAsCard() {
  if (!source_ || !CommitEdits()) return;
  if (FieldCount >= 25) {
    QApplication::beep();
    msgBox(QStringLiteral("This option is only available for databases with not more than 24 fields !"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const qint64 record = currentRecord();
  const int row = source_->rowOfBookmark(record);
  if (row < 0) return;
  RecordHandOver &h = recordHandOver();
  h.CardFieldNames.clear();
  h.CardFieldValues.clear();
  QStringList before;
  for (int k = 0; k < FieldCount; ++k) {
    h.CardFieldNames.push_back(source_->fieldName(k).trimmed());
    QString v = source_->text(row, k);
    while (v.endsWith(QLatin1Char(' '))) v.chop(1);
    h.CardFieldValues.push_back(v);
    before.push_back(v);
  }
  h.CardFieldCount = FieldCount;
  h.DialogResult = 0;
  frmCardEdit::showModal(this);
  if (h.DialogResult != 1 || ReadOnly) return;
  h.DialogResult = 0;
  // Every box that changed is written, an emptied one too.
  QHash<int, QString> changed;
  for (int k = 0; k < h.CardFieldCount && k < h.CardFieldValues.size(); ++k)
    if (h.CardFieldValues[k] != before.value(k)) changed.insert(k, h.CardFieldValues[k]);
  QStringList refused;
  source_->writeFields(record, changed, &refused);
  grdDataGrid->Refresh();
  grdDataGrid->setFocus();
  TellRefusedValues(refused);
}

void TableWindow::MoveRows(int rows) {
  if (!source_ || source_->rowCount() == 0) return;
  const int row = std::max(0, source_->rowOfBookmark(currentRecord()));
  const int to = std::clamp(row + rows, 0, source_->rowCount() - 1);
  grdDataGrid->setBookmark(source_->bookmark(to));
  grdDataGrid->setFocus();
}

}  // namespace vh::vault
