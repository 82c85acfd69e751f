#include "common/table_files/table_file.h"

#include <QStringDecoder>
#include <QStringView>
#include <cmath>
#include <limits>

#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

constexpr char16_t kSection = u'\u00a7';  // "§", the colour line's mark

// The text of the file: UTF-8 when it is valid UTF-8, else Windows-1252.
// A byte-order mark, which no writer of the format puts there, is dropped
// so that the first line still reads as a comment.
QString decodeTableFile(const QByteArray &bytes) {
  const char *data = bytes.constData();
  qsizetype size = bytes.size();
  if (size >= 3 && bytes.startsWith("\xEF\xBB\xBF")) {
    data += 3;
    size -= 3;
  }
  bool high = false;
  for (qsizetype i = 0; i < size; ++i)
    if (static_cast<unsigned char>(data[i]) >= 0x80) {
      high = true;
      break;
    }
  if (!high) return QString::fromLatin1(data, size);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(QByteArrayView(data, size));
  if (!utf8.hasError()) return text;
  return fromAnsi(data, size);
}

// Lines end at CR LF, a lone CR or a lone LF; a line end at the very end
// makes no further line.
std::vector<QStringView> splitLines(const QString &text) {
  std::vector<QStringView> lines;
  lines.reserve(size_t(text.size() / 24 + 1));
  const QChar *d = text.constData();
  const qsizetype n = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = d[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    lines.emplace_back(d + start, i - start);
    if (c == u'\r' && i + 1 < n && d[i + 1].unicode() == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(d + start, n - start);
  return lines;
}

bool startsWith(QStringView line, char16_t c) { return !line.isEmpty() && line.front().unicode() == c; }
bool isMarker(QStringView line, const char *marker) { return line.startsWith(QLatin1String(marker)); }

// A line that ends a cell's text: the start of another record.
bool endsCellText(QStringView line) {
  if (line.isEmpty()) return false;
  const char16_t c = line.front().unicode();
  return c == u'@' || c == u'?' || c == u';' || c == kSection;
}

// The number of a header, column or colour line, made whole (halves to
// the even neighbour); nullopt when it lies outside [lo, hi].
std::optional<qint64> wholeNumber(QStringView text, double divisor, double lo, double hi) {
  const double v = leadingNumber(text.toString(), NumberRule::Full);
  if (!std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v / divisor);
  if (r < lo || r > hi) return std::nullopt;
  return qint64(r);
}

constexpr double kInt16Min = -32768, kInt16Max = 32767;
constexpr double kInt32Min = -2147483648.0, kInt32Max = 2147483647.0;

}  // namespace

QString tableFileColumnLimitText() {
  return QStringLiteral("Numbers of columns in this table exceeds the maximum of ") + QLatin1Char(' ') +
         QString::number(kTableFileMaxColumns);
}

TableFileReadResult readTableFile(const QByteArray &bytes) {
  TableFileReadResult result;
  TableFile &t = result.table;
  const QString text = decodeTableFile(bytes);
  const std::vector<QStringView> lines = splitLines(text);

  int headerLine = 1;
  bool nameNext = true;
  bool columnsMade = false;
  bool headerMarked = true;
  TableFileRow *row = nullptr;
  int cell = 0;
  bool cellPending = false;
  bool firstColourLine = true;

  const size_t count = lines.size();
  for (size_t i = 0; i < count; ++i) {
    const QStringView line = lines[i];
    if (startsWith(line, u';')) continue;

    if (headerLine <= 4) {
      // Whatever the line holds, it is the next header value.
      if (!startsWith(line, u'!')) headerMarked = false;
      const QStringView value = line.isEmpty() ? line : line.mid(1);
      switch (headerLine) {
        case 1:
          if (auto v = wholeNumber(value, 1, kInt32Min, kInt32Max)) t.header.backColour = qint32(*v);
          break;
        case 2: t.header.fontName = value.toString(); break;
        case 3:
          if (auto v = wholeNumber(value, 1, kInt16Min, kInt16Max)) t.header.fontSize = qint16(*v);
          break;
        case 4:
          // 15.5, not 15: the unit the writers multiply by.  A height below
          // one would hide every row.
          if (auto v = wholeNumber(value, 15.5, 1, kInt16Max)) t.header.rowHeight = qint16(*v);
          break;
      }
      ++headerLine;
      continue;
    }

    if (!columnsMade && startsWith(line, u'!')) {
      if (nameNext) {
        if (t.columns.size() == kTableFileMaxColumns) {
          result.tooManyColumns = true;
          t.columns.clear();
          t.rows.clear();
          result.looksLikeTable = headerMarked;
          return result;
        }
        t.columns.push_back(TableFileColumn{line.mid(1).toString(), kTableFileDefaultColumnWidth});
      } else if (auto v = wholeNumber(line.mid(1), 8, 0, kInt32Max)) {
        t.columns.back().width = int(*v);
      }
      nameNext = !nameNext;
      continue;
    }
    // The first line that is no column record closes the column list.
    columnsMade = true;

    if (isMarker(line, "@row")) {
      t.rows.emplace_back();
      row = &t.rows.back();
      cell = 0;
      cellPending = false;
      firstColourLine = true;
      continue;
    }
    if (startsWith(line, u'?')) {
      if (row) {
        if (line.size() > 1 && line[1] == u'1') row->check = 1;
        else if (line.size() > 1 && line[1] == u'0') row->check = 0;
        if (line.size() > 2 && line[2] == u'I') row->italic = true;
        if (line.size() > 3 && line[3] == u'B') row->bold = true;
        if (line.size() > 4 && line[4] == u'X') row->strikeout = true;
      }
      cellPending = false;
      continue;
    }
    if (startsWith(line, kSection)) {
      if (!row) continue;
      const auto v = wholeNumber(line.mid(1), 1, kInt32Min, kInt32Max);
      const bool take = v && *v != kTableFileKeepColour;
      if (firstColourLine) {
        if (take) row->backColour = qint32(*v);
        firstColourLine = false;
      } else if (take) {
        row->foreColour = qint32(*v);
        row->centred = true;
      }
      continue;
    }
    if (isMarker(line, "@col")) {
      ++cell;
      cellPending = true;
      continue;
    }
    if (cellPending && row && cell <= t.columns.size()) {
      // The cell's text runs up to the next record; a line that begins
      // another record ends it and is handled in its turn.
      QString cellText;
      size_t j = i;
      if (!endsCellText(line)) {
        cellText = line.toString();
        for (j = i + 1; j < count && !endsCellText(lines[j]); ++j) {
          cellText += QLatin1String("\r\n");
          cellText += lines[j];
        }
      }
      if (row->cells.size() < cell) row->cells.resize(cell);
      row->cells[cell - 1] = std::move(cellText);
      cellPending = false;
      i = j - 1;
      continue;
    }
    // Anything else (the text of cells beyond the last column, stray
    // lines) is passed over.
  }
  result.looksLikeTable = headerMarked && headerLine > 4;
  return result;
}

// --- Writing ---

QString tableFileCellText(const QString &text, bool *changed) {
  // A text that ends with a line break keeps it: it is written as a last
  // empty line, which the reader gives back, so that saving a table again
  // and again never wears its texts down.
  const QString &s = text;
  bool blankAdded = false;
  QString out;
  out.reserve(s.size() + 8);
  bool lineStart = true;
  bool firstLine = true;
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = s[i];
    if (lineStart) {
      const char16_t u = c.unicode();
      if (u == u';' || u == u'@' || u == u'?' || u == kSection || (firstLine && u == u'!')) {
        out += QLatin1Char(' ');
        blankAdded = true;
      }
      lineStart = false;
    }
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (c == QLatin1Char('\r') && i + 1 < n && s[i + 1] == QLatin1Char('\n')) ++i;
      out += QLatin1String("\r\n");
      lineStart = true;
      firstLine = false;
      continue;
    }
    out += c;
  }
  if (changed) *changed = blankAdded;
  return out;
}

QString tableFileChangedCellsText(const QList<TableFileChangedCell> &cells) {
  QString text = QStringLiteral(
      "A line of the text in these cells began with a character that the table file takes for the start of a "
      "record (\";\", \"@\", \"?\", \"\u00a7\", or \"!\" on a cell's first line).  A blank now stands before each "
      "such line, so that the text is kept:\r\n\r\n");
  const qsizetype shown = std::min<qsizetype>(cells.size(), 20);
  for (qsizetype i = 0; i < shown; ++i)
    text += QStringLiteral("Row ") + QString::number(cells[i].row) + QStringLiteral(", column ") +
            QString::number(cells[i].column) + QLatin1String("\r\n");
  if (cells.size() > shown)
    text += QStringLiteral("... and [ ") + QString::number(cells.size() - shown) + QStringLiteral(" ] more\r\n");
  return text;
}

namespace {

// A header or column value on one line: a line break in it would move
// every later line of the file.
QString oneLine(const QString &text) {
  QString s = text;
  s.replace(QLatin1String("\r\n"), QLatin1String(" "));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s;
}

QString rowHeightText(int height) {
  // height x 15.5 with "." as the point and no trailing zeros.
  const qint64 twice = qint64(height) * 31;
  QString s = QString::number(twice / 2);
  if (twice % 2 != 0) {
    if (twice < 0 && twice / 2 == 0) s = QStringLiteral("-0");
    s += QStringLiteral(".5");
  }
  return s;
}

// Windows-1252 when it holds every character and its bytes cannot be
// taken for UTF-8 on reading; else UTF-8.
QByteArray encodeTableFile(const QString &text, bool *utf8) {
  QByteArray out;
  out.resize(text.size());
  char *dst = out.data();
  bool high = false;
  const QChar *src = text.constData();
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = src[i].unicode();
    if (c < 0x80) {
      dst[i] = char(c);
      continue;
    }
    const int b = unicodeToAnsi(c);
    if (b < 0) {
      *utf8 = true;
      return text.toUtf8();
    }
    dst[i] = char(b);
    high = true;
  }
  if (high) {
    QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString probe = check.decode(out);  // decoding happens on conversion
    if (!check.hasError()) {
      *utf8 = true;
      return text.toUtf8();
    }
  }
  *utf8 = false;
  return out;
}

}  // namespace

TableFileWriteResult writeTableFile(const TableFile &table, const QString &path) {
  TableFileWriteResult result;
  QString out;
  qsizetype estimate = 512;
  for (const TableFileRow &r : table.rows) {
    estimate += 40;
    for (const QString &c : r.cells) estimate += c.size() + 10;
  }
  out.reserve(estimate);
  const QLatin1String crlf("\r\n");
  auto line = [&](const QString &s) {
    out += s;
    out += crlf;
  };

  line(QStringLiteral(";"));
  line(QStringLiteral("; Values for colour, font type, font size, cell height, cell width"));
  line(QStringLiteral(";"));
  line(QLatin1Char('!') + QString::number(table.header.backColour));
  line(QLatin1Char('!') + oneLine(table.header.fontName));
  line(QLatin1Char('!') + QString::number(table.header.fontSize));
  line(QLatin1Char('!') + rowHeightText(table.header.rowHeight));
  line(QStringLiteral(";"));
  line(QStringLiteral("; Column names"));
  line(QStringLiteral(";"));
  for (const TableFileColumn &c : table.columns) {
    line(QLatin1Char('!') + oneLine(c.name));
    line(QLatin1Char('!') + QString::number(qint64(c.width) * 8));
  }
  line(QStringLiteral(";"));
  line(QStringLiteral("; File data"));
  line(QStringLiteral(";"));

  const qsizetype columns = table.columns.size();
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const TableFileRow &row = table.rows[r];
    if (!row.cells.isEmpty() && row.cells.front() == kTableFileDeletedRow) continue;
    const int number = int(r) + 1;
    out += QLatin1String("@row_");
    out += QString::number(number);
    out += crlf;
    if (row.check == 0 || row.check == 1) {
      out += QLatin1Char('?');
      out += QLatin1Char(row.check == 1 ? '1' : '0');
      out += QLatin1Char(row.italic ? 'I' : '0');
      out += QLatin1Char(row.bold ? 'B' : '0');
      out += QLatin1Char(row.strikeout ? 'X' : '0');
      out += crlf;
    }
    out += QChar(kSection);
    out += QString::number(row.backColour.value_or(kTableFileKeepColour));
    out += crlf;
    out += QChar(kSection);
    out += QString::number(row.foreColour.value_or(kTableFileKeepColour));
    out += crlf;
    for (qsizetype m = 0; m < columns; ++m) {
      out += QLatin1String("@col_");
      out += QString::number(m + 1);
      out += crlf;
      bool changed = false;
      const QString cell = m < row.cells.size() ? tableFileCellText(row.cells[m], &changed) : QString();
      if (changed) result.changedCells.push_back({number, int(m) + 1});
      out += cell;
      out += crlf;
    }
  }

  line(QStringLiteral(";"));
  line(QStringLiteral("; End of File: ") + oneLine(path));
  line(QStringLiteral(";"));
  result.bytes = encodeTableFile(out, &result.utf8);
  return result;
}

}  // namespace vh
