#pragma once
// Spreadsheet exports: a real .xlsx workbook of one sheet, written with
// libxlsxwriter.  Cells hold values only (a text that begins with "=" stays
// a text, never a formula); the look is given per cell by column widths,
// alignment, fonts and fill colours, colours by the index of the
// spreadsheet's default palette as the programs name them.  The file is
// written whole or not at all.

#include <QRgb>
#include <QString>
#include <memory>

namespace vh {

// The sheet's limits: rows and columns, characters in one cell.
inline constexpr int kXlsxMaxRows = 1048576;
inline constexpr int kXlsxMaxColumns = 16384;
inline constexpr int kXlsxMaxCellText = 32767;

// The colour of index 1 to 56 of the spreadsheet's default palette; an
// index outside it gives black.
QRgb xlsxPaletteColour(int index);

// The name an export is written under: ".xls" becomes ".xlsx" and a name
// without either gets ".xlsx".
QString xlsxFileName(const QString &path);

struct XlsxStyle {
  enum class Align { General, Left, Centre, Right };
  QString fontName;          // empty: the sheet's default font
  double fontSize = 0;       // points; 0: the default size
  bool bold = false;
  bool italic = false;
  int fontColourIndex = 0;   // palette index; 0: automatic
  int fillColourIndex = 0;   // palette index of a solid fill; 0: none
  Align align = Align::General;
  QString numberFormat;      // "0%", say; empty: General
};

class XlsxWriter {
 public:
  struct Options {
    // Rows are written from the first to the last, each one once: the sheet
    // is streamed to disk instead of held in memory (for long lists).  A
    // cell of a row before the last one written is then refused.
    bool rowsInOrder = false;
    QString sheetName;  // empty: "Sheet1"
  };

  // The file is `xlsxFileName(path)`; nothing is written before close().
  explicit XlsxWriter(const QString &path);
  XlsxWriter(const QString &path, const Options &options);
  ~XlsxWriter();
  XlsxWriter(const XlsxWriter &) = delete;
  XlsxWriter &operator=(const XlsxWriter &) = delete;

  QString path() const;

  // Columns and rows count from 0 (row 0 is the sheet's row 1).
  bool setColumnWidth(int firstColumn, int lastColumn, double width);
  // A text longer than a cell holds is cut to kXlsxMaxCellText characters.
  // False, and nothing written, for a cell past the sheet's limits or, with
  // rowsInOrder, before the current row.
  bool writeText(int row, int column, const QString &text, const XlsxStyle &style = {});
  bool writeNumber(int row, int column, double value, const XlsxStyle &style = {});

  // The rows the sheet holds (the last row written + 1).
  int rowCount() const;
  // A cell was refused because it lay past the last row of the sheet.
  bool rowLimitReached() const;
  // How many texts were cut to what a cell holds.
  int cutTexts() const;

  // Writes the workbook: the old file of that name stays until the new one
  // is complete.  False with the reason when it fails.
  bool close(QString *error = nullptr);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace vh
