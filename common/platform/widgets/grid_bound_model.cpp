#include "common/platform/widgets/grid_bound_model.h"

#include <QColor>
#include <algorithm>

#include "common/platform/widgets/grid_record_source.h"

namespace vh {

namespace {
// A pale blue behind the current record: plain enough to read every cell,
// strong enough to follow the record through the table.
constexpr QRgb kMarkedRowColour = 0xD6E9FF;
}  // namespace

GridBoundModel::GridBoundModel(GridRecordSource *source, QObject *parent)
    : QAbstractTableModel(parent), source_(source) {}

int GridBoundModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid() || !source_) return 0;
  return source_->rowCount() + (addNew_ ? 1 : 0) - rowsHeldBack_;
}

void GridBoundModel::setAddNew(bool addNew) {
  if (addNew == addNew_ || !source_) return;
  const int row = source_->rowCount();
  if (addNew) {
    beginInsertRows(QModelIndex(), row, row);
    addNew_ = true;
    endInsertRows();
    return;
  }
  if (editRow_ == row) cancelRow();
  beginRemoveRows(QModelIndex(), row, row);
  addNew_ = false;
  endRemoveRows();
}

bool GridBoundModel::isNewRow(int row) const { return addNew_ && source_ && row == source_->rowCount(); }

int GridBoundModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() || !source_ ? 0 : source_->fieldCount();
}

QVariant GridBoundModel::data(const QModelIndex &index, int role) const {
  if (role == Qt::BackgroundRole && index.isValid() && index.row() == markedRow_)
    return QColor(kMarkedRowColour);
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
  const int row = index.row(), field = index.column();
  const auto pending = row == editRow_ ? buffer_.constFind(field) : buffer_.constEnd();
  QString text = pending != buffer_.constEnd() ? *pending : isNewRow(row) ? QString() : source_->text(row, field);
  // One line in the cell; the editor gets the whole text.
  if (role == Qt::DisplayRole && source_->multiLine(field)) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  return text;
}

bool GridBoundModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(editable_ || isNewRow(index.row()))) return false;
  const int row = index.row(), field = index.column();
  const QString text = value.toString();
  if (editRow_ != row && editRow_ >= 0 && !commitRow()) return false;
  const bool newRow = isNewRow(row);
  if (buffer_.isEmpty() && text == (newRow ? QString() : source_->text(row, field))) return false;  // nothing changed
  editRow_ = row;
  buffer_[field] = text;
  if (source_->acceptValue(row, field, text))
    refused_.remove(field);
  else
    refused_.insert(field);
  Q_EMIT dataChanged(index, index);
  Q_EMIT headerDataChanged(Qt::Vertical, row, row);
  Q_EMIT afterColUpdate(row, field);
  return true;
}

Qt::ItemFlags GridBoundModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_ || isNewRow(index.row())) f |= Qt::ItemIsEditable;
  return f;
}

QVariant GridBoundModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || !source_) return QVariant();
  if (orientation == Qt::Horizontal) return source_->fieldName(section);
  // The row in edit is marked as a data-bound grid marks it.
  if (section == editRow_) return QStringLiteral("\u270E");
  if (isNewRow(section)) return QStringLiteral("*");
  return section == markedRow_ ? QVariant(QStringLiteral("\u25B6")) : QVariant();
}

void GridBoundModel::setMarkedRow(int row) {
  if (row == markedRow_) return;
  const int before = markedRow_;
  markedRow_ = row;
  const int last = std::max(0, columnCount() - 1);
  for (int r : {before, row}) {
    if (r < 0 || r >= rowCount()) continue;
    Q_EMIT dataChanged(index(r, 0), index(r, last), {Qt::BackgroundRole});
    Q_EMIT headerDataChanged(Qt::Vertical, r, r);
  }
}

int GridBoundModel::firstRefusedField() const {
  return refused_.isEmpty() ? -1 : *std::min_element(refused_.begin(), refused_.end());
}

bool GridBoundModel::commitRow() {
  if (editRow_ < 0) return true;
  const int field = firstRefusedField();
  // The user is told again what the field cannot hold.
  if (field >= 0 && !source_->acceptValue(editRow_, field, buffer_.value(field))) return false;
  refused_.clear();
  const int row = editRow_;
  if (isNewRow(row)) {
    if (!source_->appendRow(buffer_)) return false;
    editRow_ = -1;
    buffer_.clear();
    // The new row is the record now; a fresh new row follows it.
    rowsHeldBack_ = 1;
    beginInsertRows(QModelIndex(), row + 1, row + 1);
    rowsHeldBack_ = 0;
    endInsertRows();
  } else {
    if (!source_->writeRow(row, buffer_)) return false;
    editRow_ = -1;
    buffer_.clear();
  }
  Q_EMIT dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
  Q_EMIT headerDataChanged(Qt::Vertical, row, row);
  return true;
}

void GridBoundModel::cancelRow() {
  if (editRow_ < 0) return;
  const int row = editRow_;
  editRow_ = -1;
  buffer_.clear();
  refused_.clear();
  Q_EMIT dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
  Q_EMIT headerDataChanged(Qt::Vertical, row, row);
}

void GridBoundModel::reload() {
  beginResetModel();
  editRow_ = -1;
  if (markedRow_ >= rowCount()) markedRow_ = -1;
  buffer_.clear();
  refused_.clear();
  endResetModel();
}

}  // namespace vh

#include "moc_grid_bound_model.cpp"
