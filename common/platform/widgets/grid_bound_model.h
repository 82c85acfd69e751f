#pragma once
// The model of a vh::Grid in bound mode: rows read from a GridRecordSource
// when the view asks for them, and one row buffer for the row being edited.

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

namespace vh {

class GridRecordSource;

class GridBoundModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridBoundModel(GridRecordSource *source, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  GridRecordSource *source() const { return source_; }
  void setEditable(bool editable) { editable_ = editable; }
  bool editable() const { return editable_; }
  // An empty row after the records, typed into to add one.
  void setAddNew(bool addNew);
  bool addNew() const { return addNew_; }
  // The row of the new record (when there is one), after the records.
  bool isNewRow(int row) const;

  // The row being edited, -1 when none.
  int editRow() const { return editRow_; }
  bool hasRefusedValue() const { return !refused_.isEmpty(); }
  int firstRefusedField() const;
  // Hands the row buffer to the source; true when nothing was pending or
  // it was written.
  bool commitRow();
  void cancelRow();
  // The source changed under the view: everything is read anew.
  void reload();
  // The row shown as the current record (tint and record-selector arrow);
  // -1 marks none.
  void setMarkedRow(int row);
  int markedRow() const { return markedRow_; }

 Q_SIGNALS:
  // A typed value went into the row buffer (field 0-based).
  void afterColUpdate(int row, int field);

 private:
  GridRecordSource *source_;
  bool editable_ = true;
  bool addNew_ = false;
  // Held back from the row count while a written new row becomes a record
  // and the next new row is announced to the view.
  int rowsHeldBack_ = 0;
  int editRow_ = -1;
  int markedRow_ = -1;
  QHash<int, QString> buffer_;
  QSet<int> refused_;
};

}  // namespace vh
