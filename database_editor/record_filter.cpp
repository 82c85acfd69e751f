#include "database_editor/record_filter.h"

#include <QRegularExpression>

namespace vh::vault {

namespace {

bool filterNumberField(const dbase::Field &f) { return f.type == 'N' || f.type == 'F'; }

bool filterRowHolds(const CompiledFilter::Row &row, const dbase::Table &table, quint32 record) {
  const dbase::Field &f = table.fields()[row.field];
  const QString v = table.value(record, row.field);
  if (f.type == 'C') {
    if (v.trimmed().isEmpty()) return false;
    if (row.relation == 0) return v.contains(row.contents);
    if (row.relation == 1) return !v.contains(row.contents);
    return false;
  }
  if (filterNumberField(f)) {
    if (v.trimmed().isEmpty()) return false;
    bool ok = false;
    const double x = v.trimmed().toDouble(&ok);
    if (!ok) return false;
    switch (row.relation) {
      case 0: return x == row.number;
      case 1: return x != row.number;
      case 2: return x < row.number;
      case 3: return x <= row.number;
      case 4: return x > row.number;
      case 5: return x >= row.number;
      default: return false;
    }
  }
  return false;
}

}  // namespace

bool compileFilter(const FilterCondition &condition, const dbase::Table &table, CompiledFilter *out, QString *refusal) {
  *out = CompiledFilter();
  if (condition.rows[0].contents.isEmpty()) {
    *refusal = QStringLiteral("You must enter something for first field !");
    return false;
  }
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
  for (int i = 0; i < 3; ++i) {
    const FilterRow &r = condition.rows[i];
    if (i > 0 && r.contents.isEmpty()) break;
    if (i > 0) {
      const QString c = (i == 1 ? condition.connect1 : condition.connect2).trimmed().toLower();
      const int ci = int(filterConnectors().indexOf(c));
      if (ci < 0) {
        *refusal = QStringLiteral("The connector before row ") + QString::number(i + 1) + QStringLiteral(" (\"") +
                   (i == 1 ? condition.connect1 : condition.connect2) +
                   QStringLiteral("\") is not one of: and, or, and not.");
        return false;
      }
      out->connectors.push_back(ci);
    }
    CompiledFilter::Row row;
    row.field = table.fieldIndex(r.field.trimmed());
    if (row.field < 0) {
      *refusal = QStringLiteral("Row ") + QString::number(i + 1) + QStringLiteral(" names no field of this database: \"") +
                 r.field + QStringLiteral("\".");
      return false;
    }
    row.relation = int(filterRelations().indexOf(r.relation.trimmed()));
    if (row.relation < 0) {
      *refusal = QStringLiteral("The relation of row ") + QString::number(i + 1) + QStringLiteral(" (\"") + r.relation +
                 QStringLiteral("\") is not one of: = # < <= > >=.");
      return false;
    }
    row.contents = r.contents;
    const dbase::Field &f = table.fields()[row.field];
    if (filterNumberField(f)) {
      if (!number.match(r.contents).hasMatch()) {
        *refusal = QStringLiteral("The field ") + f.name + QStringLiteral(" holds numbers; the contents of row ") +
                   QString::number(i + 1) + QStringLiteral(" (\"") + r.contents + QStringLiteral("\") are no number.");
        return false;
      }
      row.number = r.contents.trimmed().toDouble();
    }
    out->rows.push_back(row);
  }
  return true;
}

bool recordMatches(const CompiledFilter &filter, const dbase::Table &table, quint32 record) {
  if (filter.rows.isEmpty()) return false;
  bool r = filterRowHolds(filter.rows[0], table, record);
  for (int i = 1; i < filter.rows.size(); ++i) {
    const int connector = filter.connectors[i - 1];
    // "and" and "and not" after a false result end the condition: rows
    // 1 and 2 joined by "and", row 3 by "or" read as 1 and (2 or 3).
    if (connector != 1 && !r) return false;
    const bool holds = filterRowHolds(filter.rows[i], table, record);
    r = connector == 0 ? holds : connector == 1 ? r || holds : !holds;
  }
  return r;
}

}  // namespace vh::vault
