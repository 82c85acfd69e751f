#pragma once
// The column-widths file (.clw): one line per grid column, its width in
// twips as a decimal number, CR LF after each.

#include <QList>
#include <QString>

namespace vh {

// VH_Vault reads the widths of 48 columns; the table viewer of every
// field a table has.
inline constexpr int kMaxColumnWidths = 48;

// Widths 0 to maxColumns - 1 from the file's lines; a line that holds no
// positive number gives 0 (the column keeps its width).
QList<int> parseColumnWidths(const QByteArray &bytes, int maxColumns = kMaxColumnWidths);
// Whole or not at all.
bool writeColumnWidthsFile(const QString &path, const QList<double> &widths, QString *error = nullptr);

}  // namespace vh
