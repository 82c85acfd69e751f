#include "common/platform/documents/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <map>
#include <xlsxwriter.h>
#include <minizip/unzip.h>

#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

// The spreadsheet's default palette, index 1 first.
constexpr QRgb kXlsxPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  // 1-8
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  // 9-16
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  // 17-24
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  // 25-32
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  // 33-40
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  // 41-48
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,  // 49-56
};

// libxlsxwriter takes 0 for "no colour", so black has a value of its own.
lxw_color_t lxwColour(int paletteIndex) {
  const QRgb rgb = xlsxPaletteColour(paletteIndex) & 0xFFFFFF;
  return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

bool isDefaultStyle(const XlsxStyle &s) {
  return s.fontName.isEmpty() && s.fontSize <= 0 && !s.bold && !s.italic && s.fontColourIndex == 0 &&
         s.fillColourIndex == 0 && s.align == XlsxStyle::Align::General && s.numberFormat.isEmpty();
}

QByteArray styleKey(const XlsxStyle &s) {
  return s.fontName.toUtf8() + '\0' + QByteArray::number(s.fontSize) + '\0' + char('0' + s.bold) +
         char('0' + s.italic) + QByteArray::number(s.fontColourIndex) + '/' +
         QByteArray::number(s.fillColourIndex) + '/' + char('0' + int(s.align)) + '\0' + s.numberFormat.toUtf8();
}

// What a cell can hold: no NUL (the library takes C strings) and at most
// kXlsxMaxCellText characters.
QByteArray cellText(const QString &text, bool *cut) {
  QString t = text;
  t.remove(QChar(0));
  *cut = false;
  if (t.size() > kXlsxMaxCellText) {
    qsizetype units = 0;
    int chars = 0;
    while (units < t.size() && chars < kXlsxMaxCellText) {
      units += (t.at(units).isHighSurrogate() && units + 1 < t.size() && t.at(units + 1).isLowSurrogate()) ? 2 : 1;
      ++chars;
    }
    if (units < t.size()) {
      t.truncate(units);
      *cut = true;
    }
  }
  return t.toUtf8();
}

// Whether a part read from the start ends whole, to the end of its root
// element: `head` holds its first bytes, `tail` its last, `total` its size.
bool xmlEndsWhole(const QByteArray &head, const QByteArray &tail, qint64 total) {
  // The root element: the first one after the declaration.
  qsizetype at = 0;
  while ((at = head.indexOf('<', at)) >= 0 && at + 1 < head.size() &&
         (head.at(at + 1) == '?' || head.at(at + 1) == '!'))
    ++at;
  if (at < 0) return false;
  qsizetype nameEnd = at + 1;
  while (nameEnd < head.size() && !QByteArrayLiteral(" \t\r\n/>").contains(head.at(nameEnd))) ++nameEnd;
  const QByteArray root = head.mid(at + 1, nameEnd - at - 1);
  const QByteArray end = tail.trimmed();
  // A part cut short ends before its root element does.
  if (!root.isEmpty() && end.endsWith(QByteArray("</" + root + ">"))) return true;
  const qsizetype startTagEnd = head.indexOf('>', nameEnd);
  return total == head.size() && startTagEnd > 0 && head.at(startTagEnd - 1) == '/' &&
         head.mid(startTagEnd + 1).trimmed().isEmpty();
}

// libxlsxwriter writes each part into a temporary file of its own and
// does not check those writes: on a full disk, or past the user's limit on
// file sizes, a part is cut short and the workbook still closes without an
// error. The name of the first part that does not end whole, or of the
// zip itself.
QString damagedPart(const QString &zipPath) {
  const QString unreadable = QStringLiteral("the workbook's table of contents");
  unzFile zip = unzOpen64(QFile::encodeName(zipPath).constData());
  if (!zip) return unreadable;
  QString damaged;
  int e = unzGoToFirstFile(zip);
  if (e != UNZ_OK) damaged = unreadable;
  // Only the start (the root element's name) and the end are kept.
  constexpr qsizetype kKept = 4096;
  QByteArray chunk(1 << 16, Qt::Uninitialized);
  for (; e == UNZ_OK && damaged.isEmpty(); e = unzGoToNextFile(zip)) {
    char name[512];
    if (unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
      damaged = unreadable;
      break;
    }
    const QByteArray partName(name);
    if (!partName.endsWith(".xml") && !partName.endsWith(".rels")) continue;
    QByteArray head, tail;
    qint64 total = 0;
    bool read = unzOpenCurrentFile(zip) == UNZ_OK;
    for (int n; read && (n = unzReadCurrentFile(zip, chunk.data(), unsigned(chunk.size()))) != 0;) {
      if (n < 0) {
        read = false;
        break;
      }
      if (head.size() < kKept) head.append(chunk.constData(), qMin(qsizetype(n), kKept - head.size()));
      tail.append(chunk.constData(), n);
      if (tail.size() > kKept) tail.remove(0, tail.size() - kKept);
      total += n;
    }
    // Closing checks the part's CRC, which a part cut short in the zip fails.
    if (unzCloseCurrentFile(zip) != UNZ_OK) read = false;
    if (!read || !xmlEndsWhole(head, tail, total)) damaged = QString::fromUtf8(partName);
  }
  if (damaged.isEmpty() && e != UNZ_END_OF_LIST_OF_FILE) damaged = unreadable;
  unzClose(zip);
  return damaged;
}

}  // namespace

QRgb xlsxPaletteColour(int index) {
  if (index < 1 || index > 56) return qRgb(0, 0, 0);
  return kXlsxPalette[index - 1] | 0xFF000000u;
}

QString xlsxFileName(const QString &path) {
  if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return path;
  if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return path + QLatin1Char('x');
  return path + QStringLiteral(".xlsx");
}

struct XlsxWriter::Impl {
  QString path;
  Options options;
  QTemporaryFile temp;
  lxw_workbook *workbook = nullptr;
  lxw_worksheet *sheet = nullptr;
  QString openError;
  std::map<QByteArray, lxw_format *> formats;
  int rows = 0;
  bool limitReached = false;
  int cut = 0;

  lxw_format *format(const XlsxStyle &s) {
    if (isDefaultStyle(s)) return nullptr;
    const QByteArray key = styleKey(s);
    if (auto it = formats.find(key); it != formats.end()) return it->second;
    lxw_format *f = workbook_add_format(workbook);
    if (!s.fontName.isEmpty()) format_set_font_name(f, s.fontName.toUtf8().constData());
    if (s.fontSize > 0) format_set_font_size(f, s.fontSize);
    if (s.bold) format_set_bold(f);
    if (s.italic) format_set_italic(f);
    if (!s.numberFormat.isEmpty()) format_set_num_format(f, s.numberFormat.toUtf8().constData());
    if (s.fontColourIndex > 0) format_set_font_color(f, lxwColour(s.fontColourIndex));
    if (s.fillColourIndex > 0) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, lxwColour(s.fillColourIndex));
    }
    switch (s.align) {
      case XlsxStyle::Align::General: break;
      case XlsxStyle::Align::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
      case XlsxStyle::Align::Centre: format_set_align(f, LXW_ALIGN_CENTER); break;
      case XlsxStyle::Align::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
    }
    formats.emplace(key, f);
    return f;
  }

  // Whether a cell may be written; a refusal past the last row is noted.
  bool accepts(int row, int column) {
    if (!sheet) return false;
    if (row >= kXlsxMaxRows) {
      limitReached = true;
      return false;
    }
    if (row < 0 || column < 0 || column >= kXlsxMaxColumns) return false;
    if (options.rowsInOrder && row < rows - 1) return false;
    return true;
  }
  void wrote(int row) { rows = std::max(rows, row + 1); }
};

XlsxWriter::XlsxWriter(const QString &path) : XlsxWriter(path, Options{}) {}

XlsxWriter::XlsxWriter(const QString &path, const Options &options) : d_(std::make_unique<Impl>()) {
  d_->path = xlsxFileName(path);
  d_->options = options;
  // The library writes its zip to a name of its own; the result replaces
  // the target only when it is complete.
  d_->temp.setFileTemplate(QDir::temp().filePath(QStringLiteral("vh-export-XXXXXX.xlsx")));
  if (!d_->temp.open()) {
    d_->openError = d_->temp.errorString();
    return;
  }
  d_->temp.close();
  lxw_workbook_options lxwOptions{};
  lxwOptions.constant_memory = options.rowsInOrder ? LXW_TRUE : LXW_FALSE;
  lxwOptions.use_zip64 = LXW_TRUE;
  d_->workbook = workbook_new_opt(QFile::encodeName(d_->temp.fileName()).constData(), &lxwOptions);
  if (!d_->workbook) {
    d_->openError = QStringLiteral("The workbook could not be created.");
    return;
  }
  const QByteArray sheetName = options.sheetName.toUtf8();
  d_->sheet = workbook_add_worksheet(d_->workbook, sheetName.isEmpty() ? nullptr : sheetName.constData());
}

XlsxWriter::~XlsxWriter() {
  // A writer that was never closed leaves nothing behind.
  if (d_->workbook) {
    workbook_close(d_->workbook);
    d_->workbook = nullptr;
  }
}

QString XlsxWriter::path() const { return d_->path; }

bool XlsxWriter::setColumnWidth(int firstColumn, int lastColumn, double width) {
  if (!d_->sheet || firstColumn < 0 || lastColumn < firstColumn || lastColumn >= kXlsxMaxColumns) return false;
  return worksheet_set_column(d_->sheet, lxw_col_t(firstColumn), lxw_col_t(lastColumn), width, nullptr) ==
         LXW_NO_ERROR;
}

bool XlsxWriter::writeText(int row, int column, const QString &text, const XlsxStyle &style) {
  if (!d_->accepts(row, column)) return false;
  bool cut = false;
  const QByteArray utf8 = cellText(text, &cut);
  // An empty text makes no cell, as in the spreadsheet program, but a
  // styled one keeps its look.
  lxw_error e;
  if (utf8.isEmpty())
    e = worksheet_write_blank(d_->sheet, lxw_row_t(row), lxw_col_t(column), d_->format(style));
  else
    e = worksheet_write_string(d_->sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), d_->format(style));
  if (e != LXW_NO_ERROR) return false;
  if (cut) ++d_->cut;
  d_->wrote(row);
  return true;
}

bool XlsxWriter::writeNumber(int row, int column, double value, const XlsxStyle &style) {
  if (!d_->accepts(row, column)) return false;
  if (worksheet_write_number(d_->sheet, lxw_row_t(row), lxw_col_t(column), value, d_->format(style)) !=
      LXW_NO_ERROR)
    return false;
  d_->wrote(row);
  return true;
}

int XlsxWriter::rowCount() const { return d_->rows; }
bool XlsxWriter::rowLimitReached() const { return d_->limitReached; }
int XlsxWriter::cutTexts() const { return d_->cut; }

bool XlsxWriter::close(QString *error) {
  if (!d_->workbook) {
    if (error) *error = d_->openError.isEmpty() ? QStringLiteral("The workbook is already closed.") : d_->openError;
    return false;
  }
  const lxw_error e = workbook_close(d_->workbook);
  d_->workbook = nullptr;
  d_->sheet = nullptr;
  d_->formats.clear();
  if (e != LXW_NO_ERROR) {
    if (error) *error = QString::fromUtf8(lxw_strerror(e));
    return false;
  }
  QFile written(d_->temp.fileName());
  if (!written.open(QIODevice::ReadOnly)) {
    if (error) *error = written.errorString();
    return false;
  }
  const QByteArray bytes = written.readAll();
  written.close();
  if (const QString part = damagedPart(d_->temp.fileName()); !part.isEmpty()) {
    if (error)
      *error = QStringLiteral("Part of the workbook (%1) could not be written whole; the disk or the temporary "
                              "folder may be full.")
                   .arg(part);
    return false;
  }
  return writeWholeFile(d_->path, bytes, error);
}

}  // namespace vh
