#pragma once
// The generated text-database table the table benchmarks open and save,
// and the same data as CSV for the python csv module they are measured
// beside.  Header-only, as the benchmarks do not link the test harness.

#include <QByteArray>
#include <QString>

#include "common/table_files/table_file.h"

namespace vh::bench {

// rows x columns of two harbour words and a number, every seventh row's
// third cell with a second line; every third row ticked, every eleventh
// bold and, when italicEvery is above 0, every italicEvery-th italic.
inline TableFile benchTable(int rows, int columns, const QString &fontName, int italicEvery = 0) {
  static const char *words[] = {"harbour", "lantern", "ferry", "tide", "gull", "rope", "net", "quay",
                                "anchor", "keel", "mast", "sail", "buoy", "dock", "wharf", "pier"};
  TableFile t;
  t.header = {16777215, fontName, 12, 24};
  for (int c = 0; c < columns; ++c) t.columns.push_back({QStringLiteral("Column %1").arg(c + 1), 120});
  t.rows.resize(rows);
  for (int r = 0; r < rows; ++r) {
    TableFileRow &row = t.rows[size_t(r)];
    row.check = r % 3 == 0 ? 1 : 0;
    row.bold = r % 11 == 0;
    if (italicEvery > 0) row.italic = r % italicEvery == 0;
    row.backColour = 16777215;
    row.foreColour = 0;
    for (int c = 0; c < columns; ++c) {
      QString cell = QString::fromLatin1(words[(r + c) % 16]) + QLatin1Char(' ') +
                     QString::fromLatin1(words[(r * 7 + c * 3) % 16]) + QLatin1Char(' ') + QString::number(r * 10 + c);
      if (r % 7 == 0 && c == 2) cell += QStringLiteral("\r\nsecond line of note ") + QString::number(r);
      row.cells.push_back(cell);
    }
  }
  return t;
}

// The table as CSV in UTF-8: the column names, then each row's cells,
// quoted where they hold a comma, a quote or a line end.
inline QByteArray csvOf(const TableFile &t) {
  QByteArray out;
  out.reserve(16 * 1024 * 1024);
  auto field = [&out](const QString &s) {
    const QByteArray b = s.toUtf8();
    if (b.contains(',') || b.contains('"') || b.contains('\n') || b.contains('\r')) {
      out += '"';
      out += QByteArray(b).replace("\"", "\"\"");
      out += '"';
    } else {
      out += b;
    }
  };
  for (int c = 0; c < t.columns.size(); ++c) {
    if (c) out += ',';
    field(t.columns[c].name);
  }
  out += "\r\n";
  for (const TableFileRow &r : t.rows) {
    for (int c = 0; c < r.cells.size(); ++c) {
      if (c) out += ',';
      field(r.cells[c]);
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace vh::bench
