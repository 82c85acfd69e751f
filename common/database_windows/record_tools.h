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
#include <memory>

#include "common/platform/documents/dbase_table.h"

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

// A table opened for reading only takes no change: true after the box
// that says so, which an editing command shows instead of doing nothing
// (and before its editor opens, so nothing is typed in vain).
bool RefuseChangeToReadOnly(const RecordTarget &t);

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
// them from the table too; one whose memo text could not be read is kept,
// and said so), then the storage shown.
void PutInStorage(const RecordTarget &t);
// The storage shown with its transfer buttons; the records chosen there
// appended to the table.  Esc stops between records, and says how many
// stay in the storage.
void TakeFromStorage(const RecordTarget &t);

// The path of the second table that selected records are copied into:
// the typed name in the table's folder, its ending from the first "." (or
// the last, cutAtFirstDot false) made ".dbf".  A name with a folder part,
// one with characters no file name holds, or the table's own name (case
// ignored) is refused with a message: "".
QString secondTablePath(const QString &name, const QString &folder, const QString &ownPath, bool cutAtFirstDot);
// The question before an existing table is made anew.
QString tableExistsQuestion(const QString &name);
// The box for an empty copy that could not be written.
void TellCopyNotMade(const QString &target, const dbase::Problem &problem);

// The second table the selected records go into, chosen in the output
// dialog (frmChooseDbOutput) with the selected count: its path through
// `targetOf` (which refuses with a message: ""), and `make` false when an
// existing table is to be appended to.  "" when nothing is selected (said
// so), the choice was cancelled or refused; the output name is then what
// it was before.
QString ChooseSecondTable(const RecordTarget &t, const QString &folder, bool *make,
                          const std::function<QString(const QString &name)> &targetOf);

// The selected records of the target copied, field by position, into the
// table at `path`, which is first made empty with the table's fields when
// `make` (whole, its memo file too).  The copy is shown through `show`;
// then the question whether to delete the records that were copied, with
// their number: only those whose every value the second table took, and
// whose memo texts could be read, are deleted; the others are named.
// Esc stops the copy between records, and the records not copied stay.  False when the second
// table could not be made or opened (after the message that says why).
bool CopySelectedToTable(const RecordTarget &t, const QString &path, bool make,
                         const std::function<void(std::unique_ptr<TableSource>)> &show);

// The values of a row's record, field by position.
QStringList recordValues(const TableSource &source, int row);

}  // namespace vh
