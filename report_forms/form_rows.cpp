#include "report_forms/form_rows.h"

namespace vh::tabulist {

namespace {

// A text cut or padded with blanks to the width.
QString fitted(const QString &text, int width) { return text.left(width).leftJustified(width); }

QString padded(QString row) { return row.size() < 71 ? row.leftJustified(71) : row; }

}  // namespace

QString formHeaderText() {
  return QStringLiteral(
      "Field name                               RTF codes for field              Left flank                         "
      "Right flank                      End of Line");
}

QString formRowText(const QString &fieldName, const ReportField &entry) {
  return fitted(fieldName, 12) + QString(8, QLatin1Char(' ')) + fitted(rtfCodeName(entry.RtfCode), 17) +
         fitted(entry.LeftFlank, 16) + QLatin1Char(' ') + fitted(entry.RightFlank, 16) + QLatin1Char(' ') +
         endOfLineName(entry.EndOfLine);
}

QString withEntryColumn(const QString &row, int column, const QString &value) {
  QString r = padded(row);
  switch (column) {
    case 1: r.replace(20, 17, fitted(value, 17)); break;
    case 2: r.replace(37, 16, fitted(value, 16)); break;
    case 3: r.replace(54, 16, fitted(value, 16)); break;
    case 4: r = r.left(71) + value; break;
    default: break;
  }
  return r;
}

QString withFieldName(const QString &row, const QString &name) {
  return name.leftJustified(14) + padded(row).mid(14);
}

}  // namespace vh::tabulist
