#pragma once
// What a vh::Grid in bound mode shows: the records of a table, read on
// demand as rows come into view.  Edits of a row are kept in the grid's row
// buffer and handed to the source together when the user leaves the row,
// as a data-bound grid writes its record through its data control.
//
// Rows and fields are 0-based here; a row's bookmark is what the source
// calls the record (its record number), which stays the record's when rows
// come and go.

#include <QHash>
#include <QString>

namespace vh {

class GridRecordSource {
 public:
  virtual ~GridRecordSource() = default;

  virtual int fieldCount() const = 0;
  virtual QString fieldName(int field) const = 0;
  virtual int rowCount() const = 0;
  virtual qint64 bookmark(int row) const = 0;
  // -1 when the record is not shown.
  virtual int rowOfBookmark(qint64 bookmark) const = 0;
  virtual QString text(int row, int field) const = 0;
  // A field whose values hold line breaks, edited in a box of several lines.
  virtual bool multiLine(int field) const { return false; }
  // Whether a typed value can be stored; when it cannot, the source tells
  // the user why and the row stays in edit with the typed text.
  virtual bool acceptValue(int row, int field, const QString &text) = 0;
  // Writes the row's edited fields; false (after telling the user) when it
  // could not, and the row stays in edit.
  virtual bool writeRow(int row, const QHash<int, QString> &values) = 0;
  // Adds a record of the values typed into the grid's new row; false
  // (after telling the user) when it could not, and the row stays in edit.
  // The record comes after the rows there are.
  virtual bool appendRow(const QHash<int, QString> &values) { return false; }
};

}  // namespace vh
