#include "report_forms/new_table/field_rows.h"

#include <QFileInfo>

namespace vh::foundry {

bool endsFields(const FieldRow &row) { return row.name.isEmpty() || row.name == QLatin1String(kNoField); }

QList<HeaderField> tableFieldsOfRows(const QList<FieldRow> &rows) {
  QList<HeaderField> fields;
  for (const FieldRow &row : rows) {
    if (endsFields(row)) break;
    fields.push_back({row.name, row.type, row.length.trimmed().toInt(), row.decimals.trimmed().toInt()});
  }
  return fields;
}

QList<FieldRow> rowsOfModel(const QList<HeaderField> &fields) {
  QList<FieldRow> rows(kFieldRows);
  for (int k = 0; k < fields.size() && k < kFieldRows; ++k) {
    const HeaderField &f = fields[k];
    rows[k] = {f.name, f.type, QString::number(f.length), QString::number(f.decimals)};
  }
  return rows;
}

int fixedLengthOfType(const QString &type) {
  const QString t = type.trimmed();
  if (t == QLatin1String("D")) return 8;
  if (t == QLatin1String("L")) return 1;
  if (t == QLatin1String("M")) return 10;
  return 0;
}

QString editedFieldProblem(const QList<FieldRow> &rows, int index, const FieldRow &edit) {
  const QString name = edit.name.isEmpty() ? rows.value(index).name : edit.name;
  if (name == QLatin1String(kNoField)) return QString();
  const QString nameProblem = fieldNameProblem(name);
  if (!nameProblem.isEmpty()) return nameProblem;
  for (int i = 0; i < rows.size(); ++i) {
    if (i == index || endsFields(rows[i])) continue;
    if (rows[i].name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
      return QStringLiteral("Row %1 already holds the field \"%2\" (case does not count in a dBASE table).")
          .arg(i + 1)
          .arg(rows[i].name.trimmed());
  }
  // No type chosen keeps the row's own, one the editor does not offer
  // (a model's F field, say).
  const QString type = edit.type.isEmpty() ? rows.value(index).type : edit.type;
  const QString shape = fieldShapeProblem(type, edit.length.toInt(), edit.decimals.toInt());
  return shape.isEmpty() ? shape : QStringLiteral("A field of ") + shape;
}

QString suggestedSaveName(const QString &currentPath) {
  const qsizetype dot = currentPath.lastIndexOf(QLatin1Char('.'));
  return (dot < 0 ? QString() : currentPath.left(dot + 1)) + QStringLiteral("dbf");
}

QString withTableExtension(const QString &chosen) {
  if (chosen.isEmpty() || QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) return chosen;
  return chosen + QStringLiteral(".dbf");
}

QString structureAlteredLabel(bool altered) {
  return QStringLiteral("Database structure altered?    ") + (altered ? QStringLiteral("YES") : QStringLiteral("NO"));
}

}  // namespace vh::foundry
