#pragma once
// The column-widths file (.clw): one line per grid column, its width in
// twips as a decimal number, CR LF after each.

#include <QList>
#include <QString>

namespace vh::vault {

inline constexpr int kMaxColumnWidths = 48;

// Widths 0 to 47 from the file's lines; a line that holds no positive
// number gives 0 (the column keeps its width).  nullopt-like: ok false
// when the file cannot be read.
QList<int> parseColumnWidths(const QByteArray &bytes);
// Whole or not at all.
bool writeColumnWidthsFile(const QString &path, const QList<double> &widths, QString *error = nullptr);

}  // namespace vh::vault
