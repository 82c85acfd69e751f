#pragma once
// The records of an open dBASE table as the database programs' grids
// show them (VH_Vault's table window, the table viewer): every record not
// marked deleted, in file order, named by its record number.

#include <memory>
#include <vector>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/widgets/grid_record_source.h"

namespace vh {

// The box that names the values fields did not take, or nothing when all
// were taken.
void TellRefusedValues(const QStringList &refused);

class TableSource : public GridRecordSource {
 public:
  explicit TableSource(std::unique_ptr<dbase::Table> table);

  dbase::Table &table() { return *table_; }
  const dbase::Table &table() const { return *table_; }
  // Re-reads which records are shown (after records came or went).
  void refresh();

  int fieldCount() const override;
  QString fieldName(int field) const override;
  int rowCount() const override;
  qint64 bookmark(int row) const override;
  int rowOfBookmark(qint64 bookmark) const override;
  QString text(int row, int field) const override;
  bool multiLine(int field) const override;
  // Refusals are told in the words of table_messages.h.
  bool acceptValue(int row, int field, const QString &text) override;
  bool writeRow(int row, const QHash<int, QString> &values) override;
  bool appendRow(const QHash<int, QString> &values) override;

  // Whole-record commands (copies, duplicates, transfers): a value its
  // field cannot hold is left out rather than stopping the record, and
  // named in `refused` as "FIELD: value" so the caller can say which.
  // Appends a record, fields by position (the missing ones blank).
  bool appendRecord(const QStringList &values, QStringList *refused, qint64 *bookmark = nullptr);
  // Writes fields of a record in place.
  bool writeFields(qint64 bookmark, const QHash<int, QString> &values, QStringList *refused);
  // Marks records deleted, in order, up to the first the table refuses;
  // the count that were.
  int deleteRecords(const QList<qint64> &bookmarks);

 private:
  std::unique_ptr<dbase::Table> table_;
  // The records shown, in order; while no record is marked deleted the
  // list stays empty and allShown_ counts the records (row = record).
  std::vector<quint32> shown_;
  qint64 allShown_ = 0;
};

}  // namespace vh
