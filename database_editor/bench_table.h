#pragma once
// The table the database benchmarks measure on: 100,000 records of C30,
// N9.2, D, L and M (about 6 MB of records and 51 MB of memos), written by
// our codec.

#include <QString>
#include <QStringList>

#include "common/platform/documents/dbase_table.h"

namespace vh::vault {

inline constexpr int kBenchRecords = 100000;

inline bool makeBenchTable(const QString &path) {
  using vh::dbase::Field;
  const QList<Field> fields = {{"NAME", 'C', 30, 0, 0}, {"AMOUNT", 'N', 9, 2, 0}, {"BORN", 'D', 8, 0, 0},
                               {"ACTIVE", 'L', 1, 0, 0}, {"NOTES", 'M', 10, 0, 0}};
  if (!vh::dbase::Table::create(path, fields)) return false;
  auto t = vh::dbase::Table::open(path, vh::dbase::Table::Mode::Exclusive);
  if (!t) return false;
  const QString words = QStringLiteral("harbour lantern ferry tide gull rope net quay anchor ");
  for (int i = 0; i < kBenchRecords; ++i) {
    QString memo;
    while (memo.size() < 420) memo += words.mid((i * 7 + memo.size()) % 40, 13);
    const QStringList values = {QStringLiteral("Record number %1 ±").arg(i), QString::number((i % 99999) / 100.0, 'f', 2),
                                QStringLiteral("%1-%2-%3").arg(1900 + i % 120).arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                                i % 2 ? QStringLiteral("T") : QStringLiteral("F"), memo.left(420)};
    if (!t->appendRecord(values)) return false;
  }
  return true;
}

}  // namespace vh::vault
