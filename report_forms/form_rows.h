#pragma once
// The rows of the report-form editor: one fixed-column text per entry,
// labelled with the model table's field name.  Columns (from 1): the field
// name in 1 to 12, blanks to 20, the format's name in 21 to 37, the left
// flank's first 16 characters in 38 to 53, a blank, the right flank in 55
// to 70, a blank, and the line end's name from 72 on.

#include <QString>

#include "common/report_forms/report_form.h"

namespace vh::tabulist {

inline constexpr int kFormRows = 81;

// The label above the rows.
QString formHeaderText();
// A whole row for an entry.
QString formRowText(const QString &fieldName, const ReportField &entry);
// One column group of a row rewritten: 1 the format name, 2 the left flank,
// 3 the right flank, 4 the line end's name.
QString withEntryColumn(const QString &row, int column, const QString &value);
// The row with the model's field name in front: the name padded to 14
// characters and the row's text from position 15 on.
QString withFieldName(const QString &row, const QString &name);

}  // namespace vh::tabulist
