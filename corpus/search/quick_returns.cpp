#include "corpus/search/quick_returns.h"

#include "common/core/file_helpers.h"

#include "common/core/dispatcher.h"

#include <QApplication>
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/platform/documents/xlsx_writer.h"
#include "corpus/frame/text_utilities.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {

const QString kRowsCrLf = QStringLiteral("\r\n");

// Why the lines read are no returns the save wrote, "" when they are: the
// save ends every row with a line end and every row with its tail.
QString returnsFileProblem(const QByteArray &bytes, const LoadedReturns &read, const QString &commentIndicator) {
  if (!bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith('\n')) {
    const qsizetype lastEnd = std::max(bytes.lastIndexOf('\r'), bytes.lastIndexOf('\n'));
    const QStringList last = splitListLines(bytes.mid(lastEnd + 1));
    const QString line = last.value(0);
    if (!line.isEmpty() && !line.startsWith(QLatin1String("###:")) &&
        (commentIndicator.isEmpty() || !line.startsWith(commentIndicator)))
      return QStringLiteral("The file ends inside a row (its last line has no line end): it was cut short, and its "
                            "last row would be read wrong.");
  }
  bool namesAText = read.rows.isEmpty();
  for (qsizetype i = 0; i < read.rows.size() && !namesAText; ++i) namesAText = read.rows.nodeAt(i) > 0;
  if (!namesAText)
    return QStringLiteral("No line of the file ends as a row of returns does (\"   (file [text:find] :  position) - "
                          "label\"): it is not a file of quick-search returns.");
  return QString();
}


}  // namespace

QuickReturn parseQuickRow(const QString &line, const QString &delimiterLeft, const QString &delimiterRight) {
  QuickReturn row;
  row.text = line;
  qsizetype contextEnd = line.size();
  const qsizetype locationMark = line.lastIndexOf(QStringLiteral("] :  "));
  const qsizetype open = locationMark < 0 ? -1 : line.lastIndexOf(QStringLiteral("   ("), locationMark);
  if (open >= 0) {
    const qsizetype bracket = line.lastIndexOf(QStringLiteral(" ["), locationMark);
    const qsizetype labelMark = line.indexOf(QStringLiteral(") - "), locationMark);
    if (bracket > open) {
      const QString inside = line.mid(bracket + 2, locationMark - bracket - 2);
      const qsizetype colon = inside.indexOf(u':');
      bool nodeOk = false, numberOk = false;
      const int node = inside.left(colon).toInt(&nodeOk);
      const qint64 number = colon < 0 ? 0 : inside.mid(colon + 1).toLongLong(&numberOk);
      const qsizetype posEnd = labelMark >= 0 ? labelMark : line.indexOf(u')', locationMark);
      bool posOk = false;
      const qint64 position = line.mid(locationMark + 5, posEnd < 0 ? -1 : posEnd - locationMark - 5).toLongLong(&posOk);
      if (nodeOk && colon > 0 && posOk && node > 0 && position >= 0) {
        row.node = node;
        row.findInText = numberOk ? number : 0;
        row.position = position;
        row.fileName = line.mid(open + 4, bracket - open - 4);
        row.nodeLabel = labelMark >= 0 ? line.mid(labelMark + 4) : QString();
        contextEnd = open;
        row.tailStart = qint32(open);
      }
    }
  }
  const QStringView context = QStringView(line).left(contextEnd);
  const qsizetype l = delimiterLeft.isEmpty() ? -1 : context.indexOf(delimiterLeft);
  const qsizetype r = l < 0 || delimiterRight.isEmpty() ? -1 : context.indexOf(delimiterRight, l + delimiterLeft.size());
  if (l >= 0 && r >= 0) {
    row.find = context.mid(l + delimiterLeft.size(), r - l - delimiterLeft.size()).toString();
    row.findFieldStart = qint32(l);
    row.findFieldLength = qint32(r + delimiterRight.size() - l);
    row.length = int(row.find.size());
  }
  return row;
}

LoadedReturns parseReturnsFile(const QByteArray &bytes, const QString &commentIndicator,
                               const QString &delimiterLeft, const QString &delimiterRight) {
  LoadedReturns out;
  out.ok = true;
  // Lines as every list of the suite is read: a lone CR ends one too, and
  // a line the save wrote in UTF-8 comes back as it was.
  const QStringList lines = splitListLines(bytes);
  for (const QString &line : lines) {
    if (line.startsWith(QLatin1String("###:"))) {
      if (line.size() >= 5 && line.at(4) == u'1' && !out.ticked.isEmpty())
        out.ticked.last() = true;
      continue;
    }
    if (line.isEmpty() || (!commentIndicator.isEmpty() && line.startsWith(commentIndicator)))
      continue;
    out.rows.append(parseQuickRow(line, delimiterLeft, delimiterRight));
    out.ticked.append(false);
  }
  return out;
}

LoadedReturns loadReturnsFile(const QString &path, const QString &commentIndicator, const QString &delimiterLeft,
                              const QString &delimiterRight) {
  QByteArray bytes;
  LoadedReturns out;
  // A program or picture chosen by mistake would become rows of garbage.
  ListReadRules rules{QStringLiteral("The file holds NUL bytes: it is not a list of returns.")};
  // A list an editor saved as "Unicode" and cut inside a character is told
  // as such: the user can mend it.
  rules.notText = wideListFileText();
  if (readListBytes(path, &bytes, &out.error, rules) != ListFileStatus::Ok) {
    if (out.error.isEmpty()) out.error = QStringLiteral("The file does not exist.");
    return out;
  }
  LoadedReturns read = parseReturnsFile(bytes, commentIndicator, delimiterLeft, delimiterRight);
  // A text chosen by mistake, or a copy cut short, would take the list's
  // place with rows that name no text or a last row gone wrong.
  if (const QString problem = returnsFileProblem(bytes, read, commentIndicator); !problem.isEmpty()) {
    out.error = problem;
    return out;
  }
  return read;
}

bool saveReturnsFile(const QString &path, const QStringList &rowTexts, const QString &commentIndicator,
                     QString *error) {
  // A row whose context begins as a comment or a mark line would be skipped
  // when the file is loaded: a blank before it keeps it a row, and its tail
  // still tells its text and place.
  QStringList lines = rowTexts;
  for (QString &line : lines)
    if ((!commentIndicator.isEmpty() && line.startsWith(commentIndicator)) || line.startsWith(QLatin1String("###:")))
      line.prepend(u' ');
  // A file name or label Windows-1252 cannot hold keeps its line in UTF-8,
  // so that the row still names its text when it is loaded again.
  return writeWholeFile(path, joinListLines(lines), error);
}

bool saveReportFile(const QString &path, const QString &report, QString *error) {
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  return writeWholeFile(path, joinListLines(report.split(lineEnd)), error);
}

bool loadReportFile(const QString &path, QString *report) {
  const ListFileContents read = readListFile(path);
  if (!read.ok()) return false;
  QString text;
  for (const QString &line : read.lines) text += line + kRowsCrLf;
  *report = text;
  return true;
}

QString reportFileName(const QString &returnsPath) {
  const qsizetype slash = std::max(returnsPath.lastIndexOf(u'/'), returnsPath.lastIndexOf(u'\\'));
  const qsizetype dot = returnsPath.lastIndexOf(u'.');
  if (dot <= slash + 1)
    return returnsPath + QStringLiteral("_(stats)");
  return returnsPath.left(dot) + QStringLiteral("_(stats)") + returnsPath.mid(dot);
}

QString quickParameterSummary(bool wholeWord, bool ignoreCase, bool useWordList, bool acrossLineBreaks,
                              bool commentCodes, bool commentLines) {
  const auto yn = [](bool b) { return b ? QStringLiteral("YES") : QStringLiteral("NO"); };
  return QStringLiteral("String is whole word?  ") + yn(wholeWord) + kRowsCrLf +
         QStringLiteral("Ignore case for search?  ") + yn(ignoreCase) + kRowsCrLf +
         QStringLiteral("Use list of forms for search?  ") + yn(useWordList) + u'\t' + kRowsCrLf +
         QStringLiteral("Finds allowed across line breaks?  ") + yn(acrossLineBreaks) + kRowsCrLf +
         QStringLiteral("Ignore text between markup codes?  ") + yn(commentCodes) + u'\t' + kRowsCrLf +
         QStringLiteral("Ignore text on comment lines?  ") + yn(commentLines) + u'\t' + kRowsCrLf;
}

QuickReport buildQuickReport(const QuickReportInputs &in) {
  QuickReport out;
  const QString terms = describeQuickSearchTerms(in.useWordList, in.forms, in.searchString);
  const QString finds = QString::number(in.finds);
  QString formsLine;
  if (in.useWordList) {
    QString found = kRowsCrLf + in.formsFound;
    if (found.endsWith(QLatin1String(", ")))
      found.chop(2);
    formsLine = QStringLiteral("Strings found during search: ") + kRowsCrLf + found + kRowsCrLf + QStringLiteral("( ") +
                QString::number(in.forms.size()) + QStringLiteral(" types, ") + finds +
                QStringLiteral(" tokens - click on \"Individual word forms\" above for details )") + kRowsCrLf + kRowsCrLf;
  }
  out.searchStringsLine = QStringLiteral("Search string(s): ") + cleanLineBreaks(terms);
  static const char *const ranges[] = {"Only current text", "Only this branch", "From first file",
                                       "From here to end of tree", "Only checked files"};
  const QString rangeText = QString::fromLatin1(ranges[std::clamp(in.range, 0, 4)]);
  out.report = QStringLiteral("Zovuzo file: ") + fileNameWithoutFolder(in.datasetPath) + kRowsCrLf +
               QStringLiteral("Home folder: ") + in.datasetFolder + kRowsCrLf + kRowsCrLf +
               QStringLiteral("Starting point: ") + in.startingLabel + kRowsCrLf + QStringLiteral("Search range:   ") +
               rangeText + kRowsCrLf + kRowsCrLf + finds + QStringLiteral(" finds for string(s):  ") + terms + kRowsCrLf +
               kRowsCrLf + formsLine + QStringLiteral("Texts searched:  ") + QString::number(in.textsInRange) +
               kRowsCrLf + QStringLiteral("Time taken:      ") + fixed2(in.seconds) + QStringLiteral(" secs.") +
               kRowsCrLf + kRowsCrLf + QStringLiteral("Parameter settings:") + kRowsCrLf + kRowsCrLf +
               in.parameterSummary;
  if (in.appendSummary)
    out.report += kRowsCrLf + in.wordsSentences;
  return out;
}

FindSeries buildFindSeries(const QList<int> &rowNodes, const NodeTable &nodes) {
  FindSeries s;
  if (rowNodes.isEmpty()) {
    s.labels << QString();
    s.fileNames << QString();
    s.counts << QStringLiteral("0");
    return s;
  }
  QString label;
  int count = 0;
  for (qsizetype i = 0; i < rowNodes.size(); ++i) {
    const NodeRecord &r = nodes.at(rowNodes[i]);
    if (i == 0 || r.Label != label) {
      if (i > 0)
        s.counts << QString::number(count);
      label = r.Label;
      s.labels << label;
      s.fileNames << fileNameWithoutFolder(r.FileName);
      count = 0;
    }
    ++count;
  }
  s.counts << QString::number(count);
  return s;
}

QString quickReturnsHtml(const QuickReturns &rows, const QuickHtmlOptions &o, int *rowsWritten) {
  const QString font = QStringLiteral("FONT STYLE=\"font-family:'T';font-size:12pt;\"");
  QString html = QStringLiteral("<TABLE cellpadding=2 border=") + QString::number(o.border) + u' ' + font + u'>';
  int written = 0;
  for (const QuickReturn &row : rows) {
    QString find = row.findField();
    if (find.startsWith(o.delimiterLeft) && find.endsWith(o.delimiterRight) &&
        find.size() >= o.delimiterLeft.size() + o.delimiterRight.size())
      find = find.mid(o.delimiterLeft.size(), find.size() - o.delimiterLeft.size() - o.delimiterRight.size());
    html += QStringLiteral("<TR>\r\n<TD><div align=Right>") + escapeHtml(row.leftContext()) +
            QStringLiteral("</div></TD>\r\n<TD><FONT COLOR=\"") + escapeHtml(o.findColour) + QStringLiteral("\">") +
            escapeHtml(find) + QStringLiteral("</FONT></TD>\r\n<TD>") + escapeHtml(row.rightContext()) +
            QStringLiteral("</TD>\r\n");
    if (o.textColumn) {
      const QString file = escapeHtml(fileNameWithoutFolder(row.fileName));
      const QString cell = o.border == 1 ? QString(QStringLiteral("&nbsp;") + file + QStringLiteral("&nbsp;"))
                                         : QString(QStringLiteral("&nbsp;&nbsp;") + file);
      html += QStringLiteral("<TD>") + cell + QStringLiteral("</TD>\r\n</TR>");
    } else {
      html += QStringLiteral("</TR>");
    }
    html += kRowsCrLf;
    ++written;
  }
  if (rowsWritten)
    *rowsWritten = written;
  html += QStringLiteral("</TABLE><P>\r\n");
  QString strings;
  if (o.useWordList) {
    strings = escapeHtml(o.formsFound);
    // Each quoted form in italics.
    bool open = true;
    qsizetype at;
    while ((at = strings.indexOf(QStringLiteral("&quot;"))) >= 0) {
      strings.replace(at, 6, open ? QStringLiteral("<I>") : QStringLiteral("</I>"));
      open = !open;
    }
  } else {
    strings = QStringLiteral("<I>") + escapeHtml(o.searchText.trimmed()) + QStringLiteral("</I>");
  }
  QString summary = escapeHtml(o.parameterSummary);
  summary.remove(u'\n');
  summary.replace(u'\r', QStringLiteral("<BR>"));
  html += u'<' + font + QStringLiteral("><P>Search string(s):&nbsp;&nbsp;&nbsp;") + strings + QStringLiteral("<P>") +
          groupedNumber(written) + QStringLiteral(" finds in this table from a total of ") + escapeHtml(o.totalFinds) +
          QStringLiteral(" finds<P>Parameter settings:<P>") + summary + QStringLiteral("<P>");
  QString table = QStringLiteral("<TABLE border=\"0\" ") + font +
                  QStringLiteral(">\r\n<TR>\r\n<TD><I>Text(s)</I></TD>\r\n<TD>&nbsp;&nbsp;<I>Finds</I></TD>\r\n</TR>\r\n<TR>\r\n<TD>");
  bool firstTab = true;
  for (const QChar c : o.wordsSentences) {
    if (c == u'\r') {
      table += QStringLiteral("</DIV></TD>\r\n</TR>\r\n<TR>\r\n<TD>");
      firstTab = true;
    } else if (c == u'\n') {
    } else if (c == u'\t' && firstTab) {
      table += QStringLiteral("</TD>\r\n<TD><DIV ALIGN=Left>&nbsp;&nbsp;\r\n");
      firstTab = false;
    } else {
      table += escapeHtml(QString(c));
    }
  }
  table += QStringLiteral("</TD>\r\n<TD>\r\n</TABLE>\r\n");
  html += table + QStringLiteral("<P></FONT>");
  return html;
}

XlsxStyle spreadsheetHeaderStyle() {
  XlsxStyle header;
  header.fontName = QStringLiteral("Arial");
  header.fontSize = 10;
  header.bold = true;
  header.fontColourIndex = 5;
  header.fillColourIndex = 35;
  return header;
}

bool finishSpreadsheetExport(XlsxWriter &writer, int rowsWritten, bool cutAtRowLimit) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool ok = writer.close(&error);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    ReportSaveDeleteFailure(writer.path(), false, error);
    return false;
  }
  // A sheet whose long cells (a frequent word's locations) lost their ends
  // is said to have lost them.
  ShowExportedSpreadsheet(writer.path(), rowsWritten, cutAtRowLimit, writer.cutTexts());
  return true;
}

const ReturnsSheetLayout &quickReturnsSheetLayout() {
  using A = XlsxStyle::Align;
  static const ReturnsSheetLayout layout{{48, 16, 48, 12, 60, 60},
                                         {A::Right, A::Centre, A::General, A::General, A::General, A::General},
                                         {A::Right, A::Centre, A::General, A::Left, A::General, A::General}};
  return layout;
}

const ReturnsSheetLayout &advancedReturnsSheetLayout() {
  using A = XlsxStyle::Align;
  static const ReturnsSheetLayout layout{{48, 48, 48, 48, 48, 48},
                                         {A::Right, A::Centre, A::General, A::General, A::General, A::General},
                                         {A::Right, A::Centre, A::General, A::General, A::General, A::General}};
  return layout;
}

XlsxOutcome writeReturnsXlsx(const QString &path, const QList<QStringList> &rows, const QStringList &titles,
                             const QuickXlsxOptions &o, const ReturnsSheetLayout &layout) {
  XlsxOutcome out;
  XlsxWriter writer(path, XlsxWriter::Options{true, {}});
  out.path = writer.path();
  const XlsxStyle header = spreadsheetHeaderStyle();
  int column[6];
  int next = 0;
  for (int k = 0; k < 6; ++k) {
    column[k] = -1;
    if (!o.columns[size_t(k)])
      continue;
    column[k] = next;
    next = k + 1;
    XlsxStyle h = header;
    h.align = layout.titleAlign[size_t(k)];
    writer.setColumnWidth(column[k], column[k], layout.widths[size_t(k)]);
    writer.writeText(0, column[k], titles.value(k), h);
  }
  XlsxStyle cell[6];
  for (int k = 0; k < 6; ++k)
    cell[k].align = layout.cellAlign[size_t(k)];
  if (o.highlightFind)
    cell[1].fontColourIndex = 5;
  int sheetRow = 1;
  for (const QStringList &values : rows) {
    if (sheetRow >= kXlsxMaxRows) {
      out.rowLimitReached = true;
      break;
    }
    for (int k = 0; k < 6; ++k)
      if (column[k] >= 0)
        writer.writeText(sheetRow, column[k], values.value(k), cell[k]);
    ++sheetRow;
    ++out.rowsWritten;
  }
  out.cutTexts = writer.cutTexts();
  out.ok = writer.close(&out.error);
  return out;
}

XlsxOutcome writeQuickReturnsXlsx(const QString &path, const QuickReturns &rows, const QuickXlsxOptions &o) {
  QList<QStringList> cells;
  cells.reserve(rows.size());
  for (const QuickReturn &row : rows) {
    QString find = row.findField();
    if (o.removeDelimiters) find = stripFindDelimiters(find, o.delimiterLeft, o.delimiterRight);
    cells << QStringList{row.leftContext().trimmed(),
                         find.trimmed(),
                         row.rightContext().trimmed(),
                         row.position >= 0 ? QString::number(row.position) : QString(),
                         row.fileName.trimmed(),
                         row.nodeLabel.trimmed()};
  }
  static const QStringList titles = {"Left context", "Find", "Right context", "Location", "File name", "Node label"};
  return writeReturnsXlsx(path, cells, titles, o, quickReturnsSheetLayout());
}

}  // namespace vh::corpus
