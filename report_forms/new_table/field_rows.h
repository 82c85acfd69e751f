#pragma once
// The 80 rows of VH_Foundry's field list as plain values: which leading
// rows make the table's fields, the rows a model table gives, the checks of
// an edited field, and the names the save proposes and writes.

#include <QList>
#include <QString>

#include "common/database_windows/table_structure.h"

namespace vh::foundry {

inline constexpr int kFieldRows = 80;
inline constexpr char kNoField[] = "---";

struct FieldRow {
  QString name = QString::fromLatin1(kNoField);
  QString type = QStringLiteral("C");
  QString length = QStringLiteral("24");
  QString decimals = QStringLiteral("0");
  friend bool operator==(const FieldRow &, const FieldRow &) = default;
};

// A row that ends the field list: named "---" or with an empty name.
bool endsFields(const FieldRow &row);
// The fields: the leading rows up to the first row that ends them.
QList<HeaderField> tableFieldsOfRows(const QList<FieldRow> &rows);
// A model table's fields in the first rows; every later row holds no field,
// so that no row of an earlier structure follows the model's fields.
QList<FieldRow> rowsOfModel(const QList<HeaderField> &fields);

// The length a type always has (D 8, L 1, M 10); 0 for the others.
int fixedLengthOfType(const QString &type);
// Why the row `index` cannot take these values: a name the header cannot
// hold, the name of another row (case ignored), or a type, length and
// decimals the table cannot store; "" when it can.  An empty name or type
// keeps the row's own; "---" takes the row out of the fields and is not
// checked.
QString editedFieldProblem(const QList<FieldRow> &rows, int index, const FieldRow &edit);

// The save's proposed name: the path up to and including its last "."
// followed by "dbf" (only "dbf" when it holds none).
QString suggestedSaveName(const QString &currentPath);
// The chosen name, with ".dbf" appended when its file name has no ".".
QString withTableExtension(const QString &chosen);

// The label of the save question.
QString structureAlteredLabel(bool altered);

}  // namespace vh::foundry
