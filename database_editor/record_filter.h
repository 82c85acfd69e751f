#pragma once
// The filter condition of the table window: up to three rows of a field,
// a relation and contents, joined by two connectors, tested against each
// record in the program rather than by a query.

#include <QString>
#include <QStringList>

#include "common/platform/documents/dbase_table.h"

namespace vh::vault {

inline const QStringList &filterRelations() {
  static const QStringList r = {"=", "#", "<", "<=", ">", ">="};
  return r;
}
inline const QStringList &filterConnectors() {
  static const QStringList c = {"and", "or", "and not"};
  return c;
}

struct FilterRow {
  QString field;
  QString relation = QStringLiteral("=");
  QString contents;
};

struct FilterCondition {
  FilterRow rows[3];
  QString connect1 = QStringLiteral("and");
  QString connect2 = QStringLiteral("and");
};

// The condition ready to test: each row on its own field, whatever the
// order of the rows.
struct CompiledFilter {
  struct Row {
    int field = -1;
    int relation = 0;  // index in filterRelations()
    QString contents;
    double number = 0;
  };
  QList<Row> rows;        // the rows in use, row 1 first
  QList<int> connectors;  // index in filterConnectors(), one fewer than rows
};

// Checks the condition against the table: empty first contents, a field
// no table field has, a relation or connector not in the lists, and
// contents that are no number for a number field are refused with the
// message that says which.  A row after row 1 is in use when its contents
// are not empty.
bool compileFilter(const FilterCondition &condition, const dbase::Table &table, CompiledFilter *out, QString *refusal);
bool recordMatches(const CompiledFilter &filter, const dbase::Table &table, quint32 record);

}  // namespace vh::vault
