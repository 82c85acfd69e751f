#include "common/database_windows/table_source.h"

#include <QApplication>
#include <algorithm>
#include <system_error>
#include <thread>

#include "common/platform/system/message_box.h"
#include "common/database_windows/table_messages.h"

namespace vh {

namespace {

// Below this many bytes of records a second thread costs more than it saves.
constexpr qsizetype kHalvedLook = 1 << 20;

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

QHash<int, QString> TableSourceFitting(const dbase::Table &table, const QHash<int, QString> &values,
                                      QStringList *refused);

TableSource::TableSource(std::unique_ptr<dbase::Table> table) : table_(std::move(table)) { refresh(); }

void TableSource::refresh() {
  shown_.clear();
  const quint32 n = table_->recordCount();
  // The deletion marks straight from the records' bytes: a call a record
  // costs more than the look itself.  A table with none marked keeps no
  // list (the row is the record number), for most tables have none and
  // a list of every record would be written only to be read back.
  const QByteArrayView bytes = table_->recordBytes();
  const char *mark = bytes.data();
  const qsizetype stride = table_->recordLength();
  // The marks are a byte a record spread over the whole table, so the
  // look is bound by reading memory: a large table is looked over in two
  // halves at once.
  const auto firstMarked = [mark, stride](quint32 from, quint32 to) {
    while (from < to && mark[qsizetype(from) * stride] != '*') ++from;
    return from;
  };
  quint32 first = n;
  if (qsizetype(n) * stride >= kHalvedLook) {
    const quint32 half = n / 2;
    quint32 second = n;
    try {
      std::thread other([&] { second = firstMarked(half, n); });
      first = firstMarked(0, half);
      other.join();
      if (first == half) first = second;
    } catch (const std::system_error &) {
      first = firstMarked(0, n);  // no thread to be had: one look
    }
  } else {
    first = firstMarked(0, n);
  }
  if (first == n) {
    allShown_ = n;
    return;
  }
  allShown_ = -1;
  shown_.reserve(n);
  for (quint32 r = 0; r < first; ++r) shown_.push_back(r);
  for (quint32 r = first + 1; r < n; ++r)
    if (mark[qsizetype(r) * stride] != '*') shown_.push_back(r);
}

int TableSource::fieldCount() const { return table_->fieldCount(); }
QString TableSource::fieldName(int field) const { return table_->fields().value(field).name; }
int TableSource::rowCount() const { return allShown_ >= 0 ? int(allShown_) : int(shown_.size()); }

qint64 TableSource::bookmark(int row) const {
  if (row < 0 || row >= rowCount()) return -1;
  return allShown_ >= 0 ? qint64(row) : qint64(shown_[size_t(row)]);
}

int TableSource::rowOfBookmark(qint64 bookmark) const {
  if (allShown_ >= 0) return bookmark >= 0 && bookmark < allShown_ ? int(bookmark) : -1;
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
  msgBox(writeFailureText(table_->path(), problem, true), mb::OkOnly | mb::Critical);
  return false;
}

bool TableSource::appendRow(const QHash<int, QString> &values) {
  QStringList record;
  for (int k = 0; k < fieldCount(); ++k) record.push_back(values.value(k));
  QStringList refused;
  if (!appendRecord(record, &refused)) return false;
  TellRefusedValues(refused);
  return true;
}

QHash<int, QString> TableSourceFitting(const dbase::Table &table, const QHash<int, QString> &values,
                                      QStringList *refused) {
  QHash<int, QString> fitting;
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (it.key() < 0 || it.key() >= table.fieldCount()) continue;
    const dbase::Field &f = table.fields()[it.key()];
    const QString value = f.type == 'M' ? withCrLf(it.value()) : it.value();
    if (table.check(it.key(), value).fits())
      fitting.insert(it.key(), value);
    else if (refused)
      refused->push_back(f.name + QStringLiteral(": ") + it.value());
  }
  return fitting;
}

bool TableSource::appendRecord(const QStringList &values, QStringList *refused, qint64 *bookmark) {
  QHash<int, QString> given;
  for (int k = 0; k < std::min<int>(int(values.size()), fieldCount()); ++k)
    if (!values[k].isEmpty()) given.insert(k, values[k]);
  const QHash<int, QString> fitting = TableSourceFitting(*table_, given, refused);
  QStringList record;
  for (int k = 0; k < fieldCount(); ++k) record.push_back(fitting.value(k));
  quint32 added = 0;
  dbase::Problem problem;
  if (!table_->appendRecord(record, &added, &problem)) {
    msgBox(writeFailureText(table_->path(), problem), mb::OkOnly | mb::Critical);
    return false;
  }
  if (allShown_ >= 0 && qint64(added) == allShown_) {
    ++allShown_;
  } else {
    if (allShown_ >= 0) {
      for (quint32 r = 0; r < quint32(allShown_); ++r) shown_.push_back(r);
      allShown_ = -1;
    }
    shown_.push_back(added);
  }
  if (bookmark) *bookmark = qint64(added);
  return true;
}

bool TableSource::writeFields(qint64 bookmark, const QHash<int, QString> &values, QStringList *refused) {
  if (bookmark < 0 || rowOfBookmark(bookmark) < 0) return false;
  const QHash<int, QString> fitting = TableSourceFitting(*table_, values, refused);
  if (fitting.isEmpty()) return true;
  dbase::Problem problem;
  if (table_->writeRecord(quint32(bookmark), fitting, &problem)) return true;
  msgBox(writeFailureText(table_->path(), problem), mb::OkOnly | mb::Critical);
  return false;
}

int TableSource::deleteRecords(const QList<qint64> &bookmarks) {
  int done = 0;
  for (qint64 b : bookmarks) {
    if (b < 0 || rowOfBookmark(b) < 0) continue;
    dbase::Problem problem;
    if (!table_->setDeleted(quint32(b), true, &problem)) {
      msgBox(writeFailureText(table_->path(), problem), mb::OkOnly | mb::Critical);
      break;
    }
    ++done;
  }
  refresh();
  return done;
}

void TellRefusedValues(const QStringList &refused) {
  if (refused.isEmpty()) return;
  QStringList shown = refused.mid(0, 20);
  if (refused.size() > 20) shown.push_back(QStringLiteral("... and ") + QString::number(refused.size() - 20) +
                                           QStringLiteral(" more"));
  QApplication::beep();
  msgBox(QStringLiteral("These values were not taken by their fields and were left out:\r\n\r\n") +
             shown.join(QStringLiteral("\r\n")),
         mb::OkOnly | mb::Exclamation);
}

}  // namespace vh
