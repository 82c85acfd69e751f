#pragma once
// The temporary storage of both database programs: whole records held in
// memory for the run, put in from one table and taken back into any
// other, field by position; and frmLimbo, the window that lists them.
// A record deleted in the window is marked as such, apart from its
// values, so no value it held is ever mistaken for the mark.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QTreeWidget;

namespace vh {

struct StoredRecord {
  QStringList values;
  bool deleted = false;
  // Deleted from its table when it was stored, and not taken back whole
  // into one since: the storage holds the only copy.
  bool onlyCopy = false;
};

struct RecordStorage {
  QList<StoredRecord> records;
  // Set when the window closes with a transfer button.
  bool transferRequested = false;
  // The records to take back (indexes into `records`), none deleted.
  QList<int> marked;
  // "Transfer and delete in grid": the records taken back are marked
  // deleted in the storage afterwards.
  bool clearAfterRetrieval = false;
};
RecordStorage &recordStorage();
// Asked at a program's exit: the storage lives only for the run, so
// records that were deleted from their table when stored would be lost.
// True when none are held, or the user answers that they may go.
bool mayLoseStoredOnlyCopies();

// The widths (pixels) the storage's columns take records back in: the
// widths last read from the column-widths file (twips, by column) for the
// first 48 fields, 0 (four list widths shared out) for a field past them
// or without a stored width.
QList<int> storedStorageWidths(const QList<int> &storedTwips, int fieldCount);

class frmLimbo : public QDialog, public ModalDriver<frmLimbo> {
 public:
  // retrieve: the window offers the transfer back; otherwise it only shows
  // the storage.  Columns are headed by the field names, 10/12 as wide as
  // given (pixels); a column given 0 gets four list widths shared out.
  // backColour: the list's background as the settings hold it, 0 for
  // the system's.
  frmLimbo(bool retrieve, const QStringList &fieldNames, const QList<int> &columnWidths, long backColour = 0,
           QWidget *parent = nullptr);
  static void showModal(bool retrieve, const QStringList &fieldNames, const QList<int> &columnWidths,
                        long backColour = 0, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QPushButton *cmdExit, *cmdTransfer, *cmdTransferDelete, *cmdDelete, *cmdClear;

  void Transfer(bool clearAfter);
  void DeleteSelected();
  void ClearStorage();

 private:
  void fill();
};

}  // namespace vh
