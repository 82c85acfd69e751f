#pragma once
// Reads back a workbook a test had written: an .xlsx is a zip of XML parts,
// taken out with Debian's unzip.  The first sheet's cells by their names
// ("A1"), with the font, fill and alignment of each, and the column widths.

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vh::test {

// One part of the zip ("xl/worksheets/sheet1.xml"); empty when missing.
QByteArray unzipEntry(const QString &zipPath, const QString &entry);
// The names of the zip's parts.
QStringList zipEntries(const QString &zipPath);

struct XlsxCell {
  QString text;        // a text, or a number as written in the sheet
  bool isText = false;
  bool isFormula = false;
  QString fontName;
  double fontSize = 0;
  bool bold = false;
  bool italic = false;
  QString fontRgb;     // "FF0000FF" (alpha first), "" when automatic
  QString fillRgb;     // of a solid fill, "" when none
  QString align;       // "left", "center", "right" or ""
};

struct XlsxSheet {
  bool ok = false;     // the zip and its sheet could be read
  QMap<QString, XlsxCell> cells;
  QHash<int, double> columnWidths;  // by column number, 1 for A
  int lastRow = 0;                  // the highest row number holding a cell
  // The texts of column A from row `first` on, in row order.
  QStringList columnA(int first = 1) const;
};

XlsxSheet readXlsx(const QString &path);

}  // namespace vh::test
