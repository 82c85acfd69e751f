#include "common/database_windows/table_source.h"

#include <QApplication>
#include <algorithm>

#include "common/platform/system/message_box.h"
#include "common/database_windows/table_messages.h"

namespace vh {

namespace {

// A memo typed in the grid's box has bare line feeds; the table keeps the
// CR LF of every other text the suite writes.
QString withCrLf(const QString &text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return t;
}

}  // namespace

TableSource::TableSource(std::unique_ptr<dbase::Table> table) : table_(std::move(table)) { refresh(); }

void TableSource::refresh() {
  shown_.clear();
  const quint32 n = table_->recordCount();
  shown_.reserve(n);
  for (quint32 r = 0; r < n; ++r)
    if (!table_->isDeleted(r)) shown_.push_back(r);
}

int TableSource::fieldCount() const { return table_->fieldCount(); }
QString TableSource::fieldName(int field) const { return table_->fields().value(field).name; }
int TableSource::rowCount() const { return int(shown_.size()); }

qint64 TableSource::bookmark(int row) const {
  return row >= 0 && row < int(shown_.size()) ? qint64(shown_[size_t(row)]) : -1;
}

int TableSource::rowOfBookmark(qint64 bookmark) const {
  const auto it = std::lower_bound(shown_.begin(), shown_.end(), quint32(std::max<qint64>(0, bookmark)));
  return it != shown_.end() && qint64(*it) == bookmark ? int(it - shown_.begin()) : -1;
}

QString TableSource::text(int row, int field) const {
  const qint64 b = bookmark(row);
  return b < 0 ? QString() : table_->value(quint32(b), field);
}

bool TableSource::multiLine(int field) const { return table_->fields().value(field).type == 'M'; }

bool TableSource::acceptValue(int, int field, const QString &text) {
  const QString value = multiLine(field) ? withCrLf(text) : text;
  const dbase::ValueCheck check = table_->check(field, value);
  if (check.fits()) return true;
  QApplication::beep();
  msgBox(valueRefusalText(table_->fields()[field], check), mb::OkOnly | mb::Critical);
  return false;
}

bool TableSource::writeRow(int row, const QHash<int, QString> &values) {
  const qint64 b = bookmark(row);
  if (b < 0) return false;
  QHash<int, QString> stored;
  for (auto it = values.begin(); it != values.end(); ++it)
    stored.insert(it.key(), multiLine(it.key()) ? withCrLf(it.value()) : it.value());
  dbase::Problem problem;
  if (table_->writeRecord(quint32(b), stored, &problem)) return true;
  msgBox(writeFailureText(table_->path(), problem), mb::OkOnly | mb::Critical);
  return false;
}

}  // namespace vh
