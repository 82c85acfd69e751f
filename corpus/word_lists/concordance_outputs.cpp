#include "corpus/word_lists/concordance_outputs.h"

#include <algorithm>

#include "corpus/frame/text_utilities.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {
const QString kOutCrLf = QStringLiteral("\r\n");
const QString kHtmlStyle = QStringLiteral("\"font-family:'Cambria';font-size:12pt;\"");

bool rowWritten(const ConcordanceList &list, const ConcordanceOutputChoice &choice, int row) {
  return !choice.onlySelectedRows || list.checked(row);
}

QString cleanCell(const ConcordanceList &list, const ConcordanceOutputChoice &choice, int row, int column) {
  return stripFindDelimiters(list.cell(row, column), choice.findDelimiterLeft, choice.findDelimiterRight);
}
}  // namespace

QString concordanceText(const ConcordanceList &list, const ConcordanceOutputChoice &choice, const QString &ci,
                        bool forFile, qint64 sourceLines, int *writtenRows,
                        const std::function<void(int rowsHandled)> &progress) {
  const QStringList titles = concordanceTitles();
  QString out;
  if (forFile) {
    // The titles of the columns written, so a reload puts each field under
    // its own title.
    QStringList written;
    for (int c = 0; c < 6; ++c)
      if (choice.columns[c]) written << titles[c];
    out += ci + u' ' + written.join(u',') + kOutCrLf + ci + kOutCrLf;
  }
  int count = 0;
  for (int r = 0; r < list.rowCount(); ++r) {
    if (progress && (r + 1) % 100 == 0) progress(r + 1);
    if (!rowWritten(list, choice, r)) continue;
    QString line;
    for (int c = 0; c < 6; ++c)
      if (choice.columns[c]) line += cleanCell(list, choice, r, c) + u'\t';
    if (line.endsWith(u'\t')) line.chop(1);
    out += line + kOutCrLf;
    ++count;
  }
  if (writtenRows) *writtenRows = count;
  out += kOutCrLf + ci + QStringLiteral(" Words in this list    ") + groupedNumber(count) + kOutCrLf + ci +
         QStringLiteral(" Total in source list  ") + groupedNumber(sourceLines) + kOutCrLf + kOutCrLf;
  return out;
}

QString concordanceHtml(const ConcordanceList &list, const ConcordanceOutputChoice &choice, qint64 sourceLines,
                        int *writtenRows) {
  const QStringList titles = concordanceTitles();
  QString out = kOutCrLf + QStringLiteral("<TABLE cellpadding=6 border=") + QString::number(choice.border) +
                QStringLiteral(" FONT STYLE=") + kHtmlStyle + u'>';
  const QString colour = choice.keywordBlue ? QStringLiteral("#0000FF") : QStringLiteral("#000000");
  out += QStringLiteral("<TR>") + kOutCrLf;
  for (int c = 0; c < 6; ++c)
    if (choice.columns[c]) out += QStringLiteral("<TD>") + titles[c] + QStringLiteral("</TD>") + kOutCrLf;
  out += QStringLiteral("</TR>") + kOutCrLf;
  int count = 0;
  for (int r = 0; r < list.rowCount(); ++r) {
    if (!rowWritten(list, choice, r)) continue;
    out += QStringLiteral("<TR>") + kOutCrLf;
    for (int c = 0; c < 6; ++c) {
      if (!choice.columns[c]) continue;
      const QString value = escapeHtml(cleanCell(list, choice, r, c));
      if (c == Word)
        out += QStringLiteral("<TD><FONT COLOR=\"") + colour + QStringLiteral("\">") + value +
               QStringLiteral("</FONT></TD>") + kOutCrLf;
      else
        out += QStringLiteral("<TD>") + value + QStringLiteral("</TD>") + kOutCrLf;
    }
    out += QStringLiteral("</TR>") + kOutCrLf;
    ++count;
  }
  if (writtenRows) *writtenRows = count;
  out += QStringLiteral("</TABLE><P><BR><FONT STYLE=") + kHtmlStyle + u'>' + kOutCrLf;
  out += QStringLiteral("Words in this list&nbsp;&nbsp;&nbsp;&nbsp;") + groupedNumber(count) + QStringLiteral("<P>") +
         kOutCrLf;
  out += QStringLiteral("Total in source list&nbsp;&nbsp;") + groupedNumber(sourceLines) + QStringLiteral("<P>") +
         kOutCrLf;
  return out;
}

XlsxOutcome writeConcordanceXlsx(const QString &path, const ConcordanceList &list, const ConcordanceXlsxChoice &choice) {
  XlsxOutcome out;
  XlsxWriter writer(path, XlsxWriter::Options{true, {}});
  out.path = writer.path();
  static const int kFills[6] = {35, 12, 35, 12, 32, 32};
  const QStringList titles = concordanceTitles();
  QList<int> columns;
  for (int c = 0; c < 6; ++c)
    if (choice.columns[c]) columns << c;
  for (int k = 0; k < columns.size(); ++k) {
    XlsxStyle header = spreadsheetHeaderStyle();
    header.fillColourIndex = kFills[columns[k]];
    header.align = columns[k] == LeftFlank ? XlsxStyle::Align::Right
                   : columns[k] == Word    ? XlsxStyle::Align::Centre
                                           : XlsxStyle::Align::General;
    writer.writeText(0, k, titles[columns[k]], header);
    writer.setColumnWidth(k, k, 48);
  }
  XlsxStyle rightAligned;
  rightAligned.align = XlsxStyle::Align::Right;
  XlsxStyle word;
  word.align = XlsxStyle::Align::Centre;
  if (choice.highlightWord) word.fontColourIndex = 5;
  const int sheetRows = std::clamp(choice.sheetRows, 1, kXlsxMaxRows);
  int sheetRow = 1;
  for (int r = 0; r < list.rowCount(); ++r) {
    if (choice.onlySelectedRows && !list.checked(r)) continue;
    // A concordance may hold more lines than a sheet has rows: the rest is
    // left out and the user told.
    if (sheetRow >= sheetRows) {
      out.rowLimitReached = true;
      break;
    }
    for (int k = 0; k < columns.size(); ++k) {
      const int c = columns[k];
      QString value = list.cell(r, c);
      if ((c == Word && choice.removeDelimiters) || c == RightFlank)
        value = stripFindDelimiters(value, choice.findDelimiterLeft, choice.findDelimiterRight);
      writer.writeText(sheetRow, k, value, c == LeftFlank ? rightAligned : c == Word ? word : XlsxStyle{});
    }
    ++sheetRow;
    ++out.rowsWritten;
  }
  out.rowLimitReached = out.rowLimitReached || writer.rowLimitReached();
  out.cutTexts = writer.cutTexts();
  out.ok = writer.close(&out.error);
  return out;
}

LoadedConcordance readConcordanceText(const QString &text, const QString &ci, int rowLimit) {
  LoadedConcordance out;
  const QStringList titles = concordanceTitles();
  // Field i of a line goes to column map[i]; old files, without titles, by order.
  QList<int> map{0, 1, 2, 3, 4, 5};
  bool headerSeen = false;
  qsizetype at = 0;
  const qsizetype n = text.size();
  while (at < n) {
    qsizetype end = at;
    while (end < n && text[end] != u'\n' && text[end] != u'\r') ++end;
    const QString line = text.mid(at, end - at);
    at = end;
    if (at < n && text[at] == u'\r') ++at;
    if (at < n && text[at] == u'\n') ++at;
    if (line.trimmed().isEmpty()) continue;
    // The list's own comment lines hold no TAB; a row does, also one whose
    // first cell happens to begin with the indicator (a left flank cut
    // just after a ";").
    if (!ci.isEmpty() && line.startsWith(ci) && !line.contains(u'\t')) {
      if (headerSeen) continue;
      const QStringList names = line.mid(ci.size()).split(u',');
      QList<int> found;
      for (const QString &name : names) {
        const int c = int(titles.indexOf(name.trimmed()));
        if (c < 0 || found.contains(c)) {
          found.clear();
          break;
        }
        found << c;
      }
      if (!found.isEmpty()) {
        map = found;
        headerSeen = true;
      }
      continue;
    }
    if (out.rows.size() >= rowLimit) {
      out.truncated = true;
      break;
    }
    const QStringList fields = line.split(u'\t');
    QStringList cells(6);
    if (fields.size() > map.size()) ++out.extraFields;
    for (int i = 0; i < fields.size() && i < map.size(); ++i) cells[map[i]] = fields[i];
    if (!parseConcordanceLocation(cells[Location])) ++out.badLocations;
    out.rows << cells;
  }
  return out;
}

QString concordanceLoadNote(const LoadedConcordance &loaded, int rowLimit) {
  QString note;
  if (loaded.truncated)
    note += QStringLiteral("The list holds more than ") + groupedNumber(rowLimit) +
            QStringLiteral(" lines: only the first ") + groupedNumber(rowLimit) + QStringLiteral(" were loaded.") +
            kOutCrLf;
  if (loaded.badLocations > 0)
    note += groupedNumber(loaded.badLocations) +
            QStringLiteral(" line(s) have no location that is a number: their word cannot be shown in its text.") +
            kOutCrLf;
  if (loaded.extraFields > 0)
    note += groupedNumber(loaded.extraFields) +
            QStringLiteral(" line(s) have more fields than the list has columns: the extra fields were left out.") +
            kOutCrLf;
  return note;
}

}  // namespace vh::corpus
