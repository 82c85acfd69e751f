#include "corpus/search/returns_files.h"

#include <QFileInfo>
#include <QHash>

#include "common/datasets/dataset.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/positional_settings.h"

#include "corpus/frame/text_utilities.h"
#include "corpus/search/quick_search.h"
#include "corpus/search/returns_dialogs.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool columnWritten(const ReturnsCellOptions &o, int c) { return o.columns[size_t(c)] != 0; }

}  // namespace

QString exportedCell(const QString &cell, const ReturnsCellOptions &options) {
  QString text = options.removeDelimiters ? stripFindDelimiters(cell, options.delimiterLeft, options.delimiterRight)
                                          : cell;
  return options.trim ? text.trimmed() : text;
}

QList<QStringList> returnsTableCells(const QList<ReturnsRow> &rows, const ReturnsCellOptions &options,
                                     bool onlyTicked) {
  QList<QStringList> table;
  for (const ReturnsRow &row : rows) {
    if (onlyTicked && !row.ticked) continue;
    QStringList cells;
    for (int c = 0; c < row.cells.size() && c < int(options.columns.size()); ++c)
      if (columnWritten(options, c)) cells << lineBreaksToSpaces(exportedCell(row.cells[c], options));
    table << cells;
  }
  return table;
}

QString returnsSeparator(int index) {
  switch (index) {
    case 0: return kCrLf + kCrLf;
    case 1: return kCrLf + QLatin1Char('\f') + kCrLf;
    case 2: return kCrLf + QStringLiteral("- - - ").repeated(20) + kCrLf;
    case 3: return kCrLf + QStringLiteral("= = = ").repeated(20) + kCrLf;
    default: return {};
  }
}

QString returnsTextFile(const QList<ReturnsRow> &rows, const ReturnsTextOptions &options, const QString &summary) {
  const QStringList &titles = returnsColumnTitles();
  const QString separator = returnsSeparator(options.separator);
  QString out;
  for (const ReturnsRow &row : rows) {
    for (int c = 0; c < kReturnsColumns; ++c) {
      if (!columnWritten(options.cells, c)) continue;
      if (options.columnTitles) out += titles[c] + QStringLiteral(" :");
      out += exportedCell(row.cells.value(c), options.cells);
      out += kCrLf;
    }
    out += separator;
  }
  return out + summary + kCrLf + kCrLf;
}

ReturnsTable returnsTable(const QList<ReturnsRow> &rows, const ReturnsCellOptions &options, const QList<int> &widths) {
  ReturnsTable t;
  const QStringList &titles = returnsColumnTitles();
  for (int c = 0; c < kReturnsColumns; ++c)
    if (columnWritten(options, c)) t.columns.push_back({titles[c], widths.value(c, kTableFileDefaultColumnWidth)});
  for (const ReturnsRow &row : rows) {
    QStringList cells;
    for (int c = 0; c < kReturnsColumns; ++c)
      if (columnWritten(options, c)) cells << exportedCell(row.cells.value(c), options);
    t.rows << cells;
    t.ticks << row.ticked;
  }
  return t;
}

QString listSearchParameters(const SearchSummaryInputs &in) {
  QString s = kCrLf + QStringLiteral("Total of input items    ") + QString::number(in.inputItems) + kCrLf + kCrLf +
              QStringLiteral("Total number of finds   ") + QString::number(in.totalFinds) + kCrLf + kCrLf +
              QStringLiteral("Strings used for search ") + kCrLf + kCrLf;
  s += in.useList1 ? QStringLiteral("Input list 1 :  ") + in.list1.join(QStringLiteral(", "))
                   : QStringLiteral("String 1 :   ") + in.string1;
  s += kCrLf + kCrLf;
  if (in.useList2)
    s += kCrLf + kCrLf + QStringLiteral("Input list 2 :  ") + in.list2.join(QStringLiteral(", "));
  else
    s += QStringLiteral("String 2 :   ") + (in.string2.isEmpty() ? QStringLiteral("-----") : in.string2);
  return s + kCrLf + kCrLf;
}

ReloadedReturns reloadReturns(const QByteArray &bytes, const QString &commentIndicator) {
  ReloadedReturns out;
  // Read byte by byte, its zero bytes would make no line a returns line.
  if (startsWithWideMark(bytes)) {
    out.error = QStringLiteral("This file is saved as UTF-16 or UTF-32 (\"Unicode\") text, which is not read as "
                               "returns: save it as ANSI or UTF-8 text to load it.");
    return out;
  }
  const ReturnsTableReadResult read = readReturnsTableFile(bytes, commentIndicator, kMaxReloadedReturns);
  if (!read.rowSeen) {
    out.error = QStringLiteral("This file holds no returns (no \"@row\" line was found).");
    return out;
  }
  // Rows up to the break would pass for all the returns, the last one cut.
  if (read.cutShort) {
    out.error = QStringLiteral("This file is cut short: its last return breaks off, so no returns are loaded from it.");
    return out;
  }
  out.truncated = read.truncated;
  out.backColour = read.table.backColour;
  out.fontName = read.table.fontName.trimmed();
  out.fontSize = read.table.fontSize;
  // A save of only some columns names each by its title: its cells go back
  // under that title.  A file whose columns are not all returns columns is
  // read in order, from the first grid column.
  QList<int> placeOf;
  for (const TableFileColumn &c : read.table.columns) {
    const int at = int(returnsColumnTitles().indexOf(c.name.trimmed()));
    if (at < 0 || placeOf.contains(at)) {
      placeOf.clear();
      break;
    }
    placeOf << at;
  }
  for (qsizetype i = 0; i < read.table.rows.size(); ++i) {
    const QStringList &readCells = read.table.rows[i];
    QStringList cells;
    if (placeOf.isEmpty()) {
      cells = readCells;
    } else {
      for (int c = 0; c < kReturnsColumns; ++c) cells << QString();
      for (qsizetype c = 0; c < readCells.size() && c < placeOf.size(); ++c) cells[placeOf[c]] = readCells[c];
    }
    while (cells.size() < kReturnsColumns) cells << QString();
    cells.resize(kReturnsColumns);
    // Each line read ends with CR LF; kept after the last line it would
    // show in the grid and grow the cell by one line at every save and
    // reload.
    for (QString &cell : cells)
      if (cell.endsWith(kCrLf)) cell.chop(2);
    out.rows << cells;
    out.ticks << (read.table.ticks[i] ? QStringLiteral("1") : QStringLiteral("0"));
  }
  return out;
}

int rowOutsideDataset(const QList<QStringList> &rows, const QList<DatasetText> &texts, const QString &datasetFolder) {
  constexpr int kFileCell = 4, kLabelCell = 5;
  // Windows names ignore case and take either separator.
  auto key = [](const QString &name) {
    return QString(name.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/')).toCaseFolded();
  };
  auto pathOf = [&datasetFolder](const QString &name) {
    return QFileInfo(resolveListedPath(datasetFolder, name.trimmed())).absoluteFilePath();
  };
  // The labels under each name and each file the dataset names.
  QHash<QString, QStringList> byName, byPath;
  for (const DatasetText &t : texts) {
    if (t.fileName.trimmed().isEmpty()) continue;
    byName[key(t.fileName)] << t.label.trimmed();
    byPath[pathOf(t.fileName).toCaseFolded()] << t.label.trimmed();
  }
  if (byName.isEmpty()) return -1;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const QString name = rows[r].value(kFileCell).trimmed();
    if (name.isEmpty()) continue;
    const QStringList *labels = nullptr;
    if (auto it = byName.constFind(key(name)); it != byName.cend()) labels = &*it;
    else if (auto at = byPath.constFind(pathOf(name).toCaseFolded()); at != byPath.cend()) labels = &*at;
    if (!labels) {
      // A whole path names its text wherever the returns were made.
      if (!name.startsWith(QLatin1Char('\\')) && isAbsoluteListPath(name)) continue;
      return int(r);
    }
    const QString label = rows[r].value(kLabelCell).trimmed();
    if (!label.isEmpty() && !labels->contains(label)) return int(r);
  }
  return -1;
}

QString returnsOfAnotherDatasetText(const QStringList &row, const QString &path) {
  const QString name = row.value(4).trimmed(), label = row.value(5).trimmed();
  return QStringLiteral("These returns do not fit the open dataset: it has no text") + kCrLf + kCrLf + name +
         (label.isEmpty() ? QString() : kCrLf + QStringLiteral("labelled \"") + label + u'"') + kCrLf + kCrLf +
         QStringLiteral("They come from another dataset, or from this one before it changed, and are not loaded.") +
         kCrLf + kCrLf + path;
}

QString statisticsReportHtml(const QString &report) {
  static const QString kNote =
      QStringLiteral("[recalculation is reflected in the table below and the total here.]");
  QString part;
  if (const qsizetype at = report.indexOf(kNote); at >= 0) {
    part = report.mid(at + kNote.size() + 1);
    part = escapeHtml(part);
    part.remove(u'\n');
    part.replace(u'\r', QStringLiteral("<BR>"));
  }
  return QStringLiteral("<FONT STYLE=\"font-family:'T';font-size:12pt;\"><P>") + part + QStringLiteral("<BR>");
}

QString returnsHtml(const QList<ReturnsRow> &rows, const ReturnsHtmlOptions &options, const QString &statisticsHtml) {
  const QString font = QStringLiteral("FONT STYLE=\"font-family:'Cambria';font-size:12pt;\"");
  QString out = QStringLiteral("<TABLE cellpadding=2 border=") + QString::number(options.border) + u' ' + font +
                u'>' + kCrLf;
  for (const ReturnsRow &row : rows) {
    if (!options.allRows && !row.ticked) continue;
    out += QStringLiteral("<TR>") + kCrLf;
    for (int c = 0; c < kReturnsColumns; ++c) {
      if (!columnWritten(options.cells, c)) continue;
      const QString text = escapeHtml(exportedCell(row.cells.value(c), options.cells));
      if (c == 1)
        out += QStringLiteral("<TD><FONT COLOR=\"") + options.findColour + QStringLiteral("\">") + text +
               QStringLiteral("</FONT></TD>") + kCrLf;
      else
        out += QStringLiteral("<TD>") + text + QStringLiteral("</TD>") + kCrLf;
    }
    out += QStringLiteral("</TR>") + kCrLf;
  }
  out += QStringLiteral("</TABLE><P><") + font + u'>' + kCrLf + statisticsHtml + QStringLiteral("</FONT>") + kCrLf;
  return out;
}

QStringList transferredCells(const QuickReturn &row, bool numbered, bool withDelimiters, const QString &left,
                             const QString &right) {
  QString before = row.leftContext();
  if (numbered) {
    // The number the run put first, not a ")  " of the text: rows made
    // before numbering was switched on have none.
    qsizetype digits = 0;
    while (digits < before.size() && before.at(digits).isDigit()) ++digits;
    if (digits > 0 && QStringView(before).mid(digits).startsWith(QLatin1String(")  "))) before = before.mid(digits + 3);
  }
  QString find = row.findField();
  // Only a find the row frames loses the delimiters: one shown bare may
  // itself begin or end with their characters ("[note]" looked for with
  // "Use delimiters with finds" off).
  const bool framed = find.size() == left.size() + row.find.size() + right.size() && find.startsWith(left) &&
                      find.endsWith(right);
  if (framed) find = find.mid(left.size(), row.find.size());
  if (withDelimiters) find = left + find + right;
  return {before, find, row.rightContext(), row.position >= 0 ? QString::number(row.position) : QString(),
          row.fileName, row.nodeLabel};
}

QString returnsClipboardText(const QList<ReturnsRow> &rows) {
  const QStringList &titles = returnsColumnTitles();
  QString out;
  for (const ReturnsRow &row : rows) {
    if (!row.ticked) continue;
    for (int c = 0; c < kReturnsColumns; ++c) out += titles[c] + QStringLiteral(": ") + row.cells.value(c) + kCrLf;
    out += kCrLf;
  }
  return out;
}

}  // namespace vh::corpus
