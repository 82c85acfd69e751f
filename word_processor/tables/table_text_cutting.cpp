#include "word_processor/tables/table_text_cutting.h"

#include <algorithm>
#include <cmath>

#include "common/platform/system/positional_settings.h"

namespace vh::scribe {

namespace {

constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kQuote = QLatin1Char('"');

// The position after the line end at i (CR LF counts once).
qsizetype afterLineEnd(const QString &text, qsizetype i) {
  if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) return i + 2;
  return i + 1;
}

void padRows(TableCut &cut) {
  for (auto &row : cut.rows)
    while (row.size() < cut.columns) row.append(TextSpan{row.isEmpty() ? 0 : row.last().end, row.isEmpty() ? 0 : row.last().end});
}

bool needsQuotes(const QString &cell, QChar separator) {
  for (QChar c : cell)
    if (c == separator || c == kQuote || isLineEnd(c)) return true;
  return false;
}

}  // namespace

bool isLineEnd(QChar c) {
  return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2029) || c == QChar(0x2028);
}

QList<TextSpan> textLines(const QString &text) {
  QList<TextSpan> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size();) {
    if (!isLineEnd(text[i])) {
      ++i;
      continue;
    }
    lines.append(TextSpan{int(start), int(i)});
    i = afterLineEnd(text, i);
    start = i;
  }
  if (start < text.size()) lines.append(TextSpan{int(start), int(text.size())});
  return lines;
}

TableTextShape analyseTableText(const QString &text) {
  qsizetype i = 0;
  while (i < text.size() && isLineEnd(text[i])) ++i;
  int runs = 0;
  bool inRun = false;
  for (; i < text.size() && !isLineEnd(text[i]); ++i) {
    const bool tab = text[i] == kTab;
    if (tab && !inRun) ++runs;
    inRun = tab;
  }
  if (runs == 0) return {false, 0};
  return {true, runs + 1};
}

TableCut cutHorizontal(const QString &text, int columns) {
  TableCut cut;
  cut.columns = std::max(1, columns);
  const QList<TextSpan> lines = textLines(text);
  cut.rows.reserve(lines.size());
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const TextSpan line = lines[n];
    QList<TextSpan> row;
    int cellStart = line.start;
    for (int j = line.start; j < line.end;) {
      if (text[j] != kTab) {
        ++j;
        continue;
      }
      row.append(TextSpan{cellStart, j});
      while (j < line.end && text[j] == kTab) ++j;
      cellStart = j;
    }
    row.append(TextSpan{cellStart, line.end});
    if (row.size() > cut.widestCells) {
      cut.widestCells = int(row.size());
      cut.widestLine = int(n + 1);
    }
    cut.rows.append(std::move(row));
  }
  cut.columns = std::max(cut.columns, std::min(cut.widestCells, kMostTableColumns));
  padRows(cut);
  return cut;
}

TableCut cutVertical(const QString &text, int columns) {
  TableCut cut;
  cut.columns = std::max(1, columns);
  const QList<TextSpan> lines = textLines(text);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    if (k % cut.columns == 0) cut.rows.append(QList<TextSpan>());
    cut.rows.last().append(lines[k]);
  }
  cut.widestCells = lines.isEmpty() ? 0 : cut.columns;
  cut.widestLine = lines.isEmpty() ? 0 : 1;
  padRows(cut);
  return cut;
}

QString tooWideMessage(const TableCut &cut) {
  return QStringLiteral("Line %1 holds %2 cells; a table can have at most %3 columns.\r\n\r\nNo table was made.")
      .arg(cut.widestLine)
      .arg(cut.widestCells)
      .arg(kMostTableColumns);
}

double cellValue(const QString &cell) { return leadingNumber(cell, true); }

bool cellIsNumber(const QString &cell) {
  const double v = cellValue(cell);
  return std::isfinite(v) && v > 0;
}

bool cellSortsBefore(const QString &a, const QString &b) {
  const bool na = cellIsNumber(a), nb = cellIsNumber(b);
  if (na != nb) return na;
  if (na) {
    const double va = cellValue(a), vb = cellValue(b);
    if (va != vb) return va < vb;
  }
  if (const int c = a.compare(b, Qt::CaseInsensitive); c != 0) return c < 0;
  return a < b;
}

QString gridNumberText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  QString text = QString::number(std::fabs(value), 'f', 4);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point < 0) point = text.size();
  for (qsizetype i = point - 3; i > 0; i -= 3) text.insert(i, QLatin1Char(','));
  if (value < 0 && text != QLatin1String("0")) text.prepend(QLatin1Char('-'));
  return text;
}

QString tableTextFile(const QList<QStringList> &rows, QChar separator) {
  QString out;
  for (const QStringList &row : rows) {
    for (qsizetype k = 0; k < row.size(); ++k) {
      if (k) out += separator;
      const QString &cell = row[k];
      const bool lastEmpty = k + 1 == row.size() && cell.isEmpty();
      if (lastEmpty || needsQuotes(cell, separator)) {
        QString quoted = cell;
        quoted.replace(kQuote, QStringLiteral("\"\""));
        out += kQuote + quoted + kQuote;
      } else {
        out += cell;
      }
    }
    out += QStringLiteral("\r\n");
  }
  return out;
}

TableTextRead readTableTextFile(const QString &text, QChar separator) {
  TableTextRead read;
  int line = 1;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    if (isLineEnd(text[i])) {
      i = afterLineEnd(text, i);
      ++line;
      continue;
    }
    QStringList row;
    bool rowDone = false;
    while (!rowDone) {
      QString cell;
      bool quotedOk = false;
      if (i < n && text[i] == kQuote) {
        // A quoted cell, which may hold line ends; without its closing
        // quote it is read as plain text instead.
        qsizetype j = i + 1;
        QString inner;
        int linesInside = 0;
        while (j < n) {
          if (text[j] == kQuote) {
            if (j + 1 < n && text[j + 1] == kQuote) {
              inner += kQuote;
              j += 2;
              continue;
            }
            quotedOk = true;
            break;
          }
          if (isLineEnd(text[j]) && (text[j] != QLatin1Char('\n') || j == 0 || text[j - 1] != QLatin1Char('\r')))
            ++linesInside;
          inner += text[j++];
        }
        if (quotedOk) {
          cell = inner;
          i = j + 1;
          line += linesInside;
        } else if (!read.unclosedLine) {
          read.unclosedLine = line;
        }
      }
      // The rest of the cell up to its separator or the line's end.
      while (i < n && !isLineEnd(text[i])) {
        if (text[i] == separator) {
          // The line's last character belongs to its last cell.
          if (i + 1 >= n || isLineEnd(text[i + 1])) {
            cell += separator;
            ++i;
            continue;
          }
          break;
        }
        cell += text[i++];
      }
      row.append(cell);
      if (i < n && text[i] == separator) {
        ++i;
      } else {
        rowDone = true;
      }
    }
    read.columns = std::max(read.columns, int(row.size()));
    read.rows.append(std::move(row));
    if (i < n) {
      i = afterLineEnd(text, i);
      ++line;
    }
  }
  return read;
}

}  // namespace vh::scribe
