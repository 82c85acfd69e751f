#pragma once
// The commands on whole records that both database programs give a table
// in a grid (VH_Vault's table window, the table viewer): emptying,
// copying through the row buffer, duplicating, deleting, editing as a
// card, and putting records into the temporary storage and taking them
// back.  Fields are matched by position; a value a field cannot hold is
// left out and named afterwards, never written half.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vh {

class Grid;
class TableSource;

struct RecordTarget {
  TableSource *source = nullptr;
  Grid *grid = nullptr;
  QWidget *window = nullptr;
  // The table could be opened for reading only: nothing is written.
  bool readOnly = false;
  // After records came or went: the grid reads the table anew and stands
  // on the record (-1: where it can).
  std::function<void(qint64 record)> showRecordsAgain;
  // After records were deleted (the grid read anew): the window's count.
  std::function<void()> countChanged;
  // Shows the storage window (retrieve: with its transfer buttons).
  std::function<void(bool retrieve)> showStorage;
};

void EmptyCurrentRow(const RecordTarget &t);
void CopyToRowBuffer(const RecordTarget &t);
void RetrieveRowBuffer(const RecordTarget &t);
void DuplicateCurrentRow(const RecordTarget &t);
// With no row selected: the warning that nothing is selected.
void DeleteSelectedRecords(const RecordTarget &t);
// Alt+X: exactly one selected row is deleted without a question.
void QuickDeleteSelectedRecord(const RecordTarget &t);
void EditAsCard(const RecordTarget &t);
// The selected records into the storage (the question whether to delete
// them from the table too), then the storage shown.
void PutInStorage(const RecordTarget &t);
// The storage shown with its transfer buttons; the records chosen there
// appended to the table.
void TakeFromStorage(const RecordTarget &t);

// The values of a row's record, field by position.
QStringList recordValues(const TableSource &source, int row);

}  // namespace vh
