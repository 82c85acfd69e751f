#include "corpus/word_lists/word_list_table.h"

#include <cmath>
#include <utility>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

namespace {
const QString kTableCrLf = QStringLiteral("\r\n");
constexpr int kDividers[8] = {1000, 2500, 5000, 10000, 15000, 20000, 50000, 100000};
// The output order of the fields after "Word".
constexpr int kOutputKinds[8] = {wl_kind::Frequency, wl_kind::Relative, wl_kind::Percentage, wl_kind::File,
                                 wl_kind::Label,     wl_kind::Location, wl_kind::Reverse,    wl_kind::WordTotal};

std::optional<qint64> wholeCount(const QString &cell) {
  bool ok = false;
  const qint64 v = cell.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return v;
}
}  // namespace

std::optional<WordDivider> wordDividerOfIndex(qint64 index) {
  if (index < 0 || index > 7) return std::nullopt;
  const int value = kDividers[index];
  return WordDivider{value, QStringLiteral("n/") + QString::number(value)};
}

QString wordListKindTitle(int kind, const QString &dividerLabel) {
  switch (kind) {
    case wl_kind::Frequency: return QStringLiteral("Frequency");
    case wl_kind::Relative: return dividerLabel;
    case wl_kind::Percentage: return QStringLiteral("Percentage");
    case wl_kind::File: return QStringLiteral("File");
    case wl_kind::Label: return QStringLiteral("Label");
    case wl_kind::Location: return QStringLiteral("Location");
    case wl_kind::Reverse: return QStringLiteral("Reverse");
    case wl_kind::WordTotal: return QStringLiteral("Word_Total");
    default: return QString();
  }
}

QStringList wordListTitles(const WordListOptions &o, const QString &dividerLabel) {
  QStringList titles{QStringLiteral("Word")};
  const bool on[8] = {o.fieldFrequency, o.fieldRelativeFrequency, o.fieldPercentage, o.fieldFiles,
                      o.fieldNodeLabel, o.fieldLocation,          o.fieldReverse,    true};
  for (int k = 0; k < 8; ++k)
    if (on[k]) titles << wordListKindTitle(kOutputKinds[k], dividerLabel);
  return titles;
}

QStringList wordListCells(const WordListRow &row, const WordListOptions &o) {
  QStringList cells{row.word};
  if (o.fieldFrequency) cells << QString::number(row.frequency);
  if (o.fieldRelativeFrequency) cells << row.relativeFrequency;
  if (o.fieldPercentage) cells << row.percentage;
  if (o.fieldFiles) cells << row.files;
  if (o.fieldNodeLabel) cells << row.labels;
  if (o.fieldLocation) cells << row.locations;
  if (o.fieldReverse) cells << row.reverse;
  cells << QString::number(row.wordTotal);
  return cells;
}

int findColumnOfKind(const QStringList &titles, int kind) {
  for (int c = 1; c < titles.size(); ++c) {
    if (kind == wl_kind::Relative ? titles[c].startsWith(QLatin1String("n/"))
                                  : titles[c] == wordListKindTitle(kind, QString()))
      return c;
  }
  return -1;
}

QString WordListTable::cell(int row, int column) const {
  if (row < 0 || row >= rows.size() || column < 0) return QString();
  const QStringList &r = rows[row];
  return column < r.size() ? r[column] : QString();
}

void sortWordListTable(WordListTable &table, int column, bool descending) {
  if (table.rows.size() < 2) return;
  SortTable sort;
  sort.rows = table.rows;
  sort.column = column;
  sort.descending = descending;
  sort.numeric = isNumberText(table.cell(0, column));
  // Short rows sort as empty cells.
  for (QStringList &r : sort.rows)
    while (r.size() <= column) r << QString();
  sortTableRows(sort, 0, int(sort.rows.size()) - 1);
  table.rows = std::move(sort.rows);
  table.checked = QList<bool>(table.rows.size(), false);
  table.checked[0] = true;
}

bool recomputeRelativeFrequency(WordListTable &table, const WordDivider &divider) {
  const int rel = findColumnOfKind(table.titles, wl_kind::Relative);
  const int freq = findColumnOfKind(table.titles, wl_kind::Frequency);
  const int total = findColumnOfKind(table.titles, wl_kind::WordTotal);
  if (rel < 0 || freq < 0 || total < 0) return false;
  table.titles[rel] = divider.label;
  for (QStringList &r : table.rows) {
    while (r.size() <= rel) r << QString();
    const auto f = wholeCount(freq < r.size() ? r[freq] : QString());
    const auto t = wholeCount(total < r.size() ? r[total] : QString());
    if (!f || !t || *t == 0) {
      r[rel].clear();
      continue;
    }
    r[rel] = QString::number(double(*f) / (double(*t) / divider.value), 'f', 4);
  }
  return true;
}

int findWordInRows(const WordListTable &table, const QString &text, int selectedRow) {
  for (int r = std::max(0, selectedRow + 1); r < table.rows.size(); ++r)
    if (table.cell(r, 0).contains(text, Qt::CaseInsensitive)) return r;
  return -1;
}

QList<TokenLocation> parseLocationCell(const QString &cell) {
  QList<TokenLocation> out;
  for (const QString &piece : cell.split(u',')) {
    const qsizetype colon = piece.indexOf(u':');
    if (colon < 0) continue;
    QString index = piece.left(colon);
    index.remove(u' ');
    bool okIndex = false, okPos = false;
    const int n = index.toInt(&okIndex);
    const qint64 pos = piece.mid(colon + 1).trimmed().toLongLong(&okPos);
    if (!okIndex || !okPos || n < 0 || pos < 0) continue;
    out << TokenLocation{n, pos};
  }
  return out;
}

QList<int> outputColumns(const QStringList &titles, const WordListOutputChoice &choice) {
  QList<int> columns;
  for (int kind : kOutputKinds) {
    if (!choice.fields[kind]) continue;
    const int c = findColumnOfKind(titles, kind);
    if (c > 0) columns << c;
  }
  return columns;
}

namespace {
QString summaryText(const WordListSummary &summary, const QString &ci, bool onlySelected, int written) {
  QString out = kTableCrLf + ci + QStringLiteral(" Unique words  ") + groupedNumber(summary.typeCount) + kTableCrLf + kTableCrLf + ci +
                QStringLiteral(" All words  ") + groupedNumber(summary.tokenTotal) + kTableCrLf + kTableCrLf;
  if (onlySelected) out += ci + QStringLiteral("Selected for export  ") + groupedNumber(written) + kTableCrLf + kTableCrLf;
  if (summary.useInputWordList)
    out += ci + QStringLiteral(" Input list used for word list :") + kTableCrLf + kTableCrLf + ci + QStringLiteral(" ") +
           summary.inputForms.join(QStringLiteral(", "));
  return out;
}
}  // namespace

QString wordListText(const WordListTable &table, const WordListOutputChoice &choice, const WordListSummary &summary,
                     const QString &ci, bool forFile, int *writtenRows,
                     const std::function<void(int row)> &everyHundredRows) {
  const QList<int> columns = outputColumns(table.titles, choice);
  QString out;
  if (forFile) {
    // The titles of the columns written, so that a reload puts every cell
    // under its own title.
    out += ci + QStringLiteral(" Word");
    for (int c : columns) out += QStringLiteral(" ") + table.titles[c];
    out += kTableCrLf + ci + kTableCrLf;
  }
  int written = 0;
  for (int r = 0; r < table.rows.size(); ++r) {
    if (everyHundredRows && (r + 1) % 100 == 0) everyHundredRows(r + 1);
    if (choice.onlySelectedRows && !(r < table.checked.size() && table.checked[r])) continue;
    out += table.cell(r, 0).trimmed();
    for (int c : columns) out += u'\t' + table.cell(r, c).trimmed();
    out += kTableCrLf;
    ++written;
  }
  if (writtenRows) *writtenRows = written;
  return out + summaryText(summary, ci, choice.onlySelectedRows, written);
}

QStringList plainListTitles(const WordListOptions &o) {
  QStringList titles{QStringLiteral("Word")};
  const std::pair<bool, int> fields[] = {{o.fieldFrequency, wl_kind::Frequency}, {o.fieldPercentage, wl_kind::Percentage},
                                         {o.fieldFiles, wl_kind::File},          {o.fieldNodeLabel, wl_kind::Label},
                                         {o.fieldLocation, wl_kind::Location},   {o.fieldReverse, wl_kind::Reverse}};
  for (const auto &[on, kind] : fields)
    if (on) titles << wordListKindTitle(kind, QString());
  return titles;
}

QString plainListText(const QStringList &lines, const QList<bool> &selected, const QStringList &titles,
                      const WordListOutputChoice &choice, const WordListSummary &summary, const QString &ci,
                      bool forFile) {
  QString out;
  if (forFile)
    out += ci + QStringLiteral(" ") + (titles.isEmpty() ? QStringLiteral("Word") : titles.join(u' ')) + kTableCrLf + ci +
           kTableCrLf;
  int written = 0;
  for (int i = 0; i < lines.size(); ++i) {
    if (choice.onlySelectedRows && !(i < selected.size() && selected[i])) continue;
    out += lines[i].trimmed() + kTableCrLf;
    ++written;
  }
  return out + summaryText(summary, ci, choice.onlySelectedRows, written);
}

int linesReadAsComments(const QStringList &lines, const QList<bool> &selected, bool onlySelected, const QString &ci) {
  if (ci.isEmpty()) return 0;
  int count = 0;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if ((!onlySelected || (i < selected.size() && selected[i])) && lines[i].trimmed().startsWith(ci)) ++count;
  return count;
}

QString wordListHtml(const WordListTable &table, const WordListOutputChoice &choice, const WordListSummary &summary) {
  const QList<int> columns = outputColumns(table.titles, choice);
  QString out = kTableCrLf + QStringLiteral("<TABLE cellpadding=6 border=") + QString::number(choice.border) +
                QStringLiteral(" FONT STYLE=\"font-family:'T';font-size:12pt;\">");
  out += QStringLiteral("<TR>") + kTableCrLf + QStringLiteral("<TD>") + escapeHtml(table.titles.value(0)) +
         QStringLiteral("</TD>") + kTableCrLf;
  for (int c : columns) out += QStringLiteral("<TD>") + escapeHtml(table.titles[c]) + QStringLiteral("</TD>") + kTableCrLf;
  out += QStringLiteral("</TR>") + kTableCrLf;
  const QString colour = choice.keywordBlue ? QStringLiteral("#0000FF") : QStringLiteral("#000000");
  int written = 0;
  for (int r = 0; r < table.rows.size(); ++r) {
    if (choice.onlySelectedRows && !(r < table.checked.size() && table.checked[r])) continue;
    out += QStringLiteral("<TR>") + kTableCrLf + QStringLiteral("<TD><FONT COLOR=\"") + colour + QStringLiteral("\">") +
           escapeHtml(table.cell(r, 0).trimmed()) + QStringLiteral("</FONT></TD>") + kTableCrLf;
    for (int c : columns)
      out += kTableCrLf + QStringLiteral("<TD>") + escapeHtml(table.cell(r, c).trimmed()) + QStringLiteral("</TD>") + kTableCrLf;
    out += QStringLiteral("</TR>") + kTableCrLf;
    ++written;
  }
  out += QStringLiteral("</TABLE><P><BR>") + kTableCrLf + QStringLiteral("Total of unique words&nbsp;&nbsp;") +
         groupedNumber(summary.typeCount) + QStringLiteral("<P>") + kTableCrLf +
         QStringLiteral("Total number of words&nbsp;&nbsp;") + groupedNumber(summary.tokenTotal) +
         QStringLiteral("<P>") + kTableCrLf;
  if (choice.onlySelectedRows)
    out += QStringLiteral("Selected for export&nbsp;&nbsp;&nbsp;") + groupedNumber(written) + QStringLiteral("<P>") +
           kTableCrLf;
  if (summary.useInputWordList)
    out += QStringLiteral("Input list use for word list : <P>") + kTableCrLf + kTableCrLf +
           escapeHtml(summary.inputForms.join(QStringLiteral(", "))) + QStringLiteral("</FONT><P><BR>");
  return out;
}

LoadedWordList readWordListText(const QString &text, const QString &ci) {
  LoadedWordList out;
  QString unified = text;
  unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  unified.replace(u'\r', u'\n');
  const QStringList lines = unified.split(u'\n');
  if (!lines.isEmpty()) {
    const qsizetype word = lines.first().indexOf(QLatin1String("Word"));
    if (word >= 0) out.titles = lines.first().mid(word).trimmed().split(u' ');
  }
  if (out.titles.isEmpty()) out.titles << QStringLiteral("Word");
  for (const QString &line : lines) {
    if (line.trimmed().isEmpty() || (!ci.isEmpty() && line.startsWith(ci))) continue;
    if (out.rows.size() >= kWordListRowLimit) {
      out.truncated = true;
      break;
    }
    QStringList cells = line.split(u'\t');
    for (QString &c : cells) c = c.trimmed();
    // Fields beyond the titles have no column to go to.
    if (cells.size() > out.titles.size()) cells = cells.mid(0, out.titles.size());
    out.rows << cells;
  }
  return out;
}

QString wordListFileProblem(const QByteArray &bytes, const QString &ci) {
  const QStringList lines = splitListLines(bytes);
  const QString header = lines.value(0);
  if (ci.isEmpty() || !header.startsWith(ci) || !header.mid(ci.size()).contains(QLatin1String("Word")))
    return QStringLiteral("Its first line is not the header of a word list (the comment indicator \"") + ci +
           QStringLiteral("\" and the column names from \"Word\" on): it is not a list saved by the word list.");
  // The save ends every row with a line end; only the line of input forms
  // after it may go without one.
  if (!bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith('\n')) {
    const QString last = lines.value(lines.size() - 1);
    if (!last.trimmed().isEmpty() && !last.startsWith(ci))
      return QStringLiteral("The file ends inside a row (its last line has no line end): it was cut short, and its "
                            "last row would be read wrong.");
  }
  return QString();
}

WordListDbf wordListDbf(const WordListTable &table, const WordListOutputChoice &choice) {
  WordListDbf out;
  out.names << QStringLiteral("WORD");
  out.widths << 64;
  QList<int> columns{0};
  struct FieldOf {
    int kind;
    const char *name;
    int width;
  };
  static const FieldOf kFields[] = {{wl_kind::Frequency, "FREQUENCY", 16}, {wl_kind::Relative, nullptr, 16},
                                    {wl_kind::Percentage, "PERCENT", 16},  {wl_kind::File, "FILE_NAME", 72},
                                    {wl_kind::Label, "LABEL", 72},         {wl_kind::Location, "LOCATION", 96},
                                    {wl_kind::Reverse, "REVERSE", 64},     {wl_kind::WordTotal, "WORD_TOTAL", 16}};
  for (const FieldOf &f : kFields) {
    if (!choice.fields[f.kind]) continue;
    const int c = findColumnOfKind(table.titles, f.kind);
    if (c < 0) continue;
    out.names << (f.name ? QString::fromLatin1(f.name) : table.titles[c]);
    out.widths << f.width;
    columns << c;
  }
  for (int r = 0; r < table.rows.size(); ++r) {
    if (choice.onlySelectedRows && !(r < table.checked.size() && table.checked[r])) continue;
    QStringList record;
    for (int c : columns) record << table.cell(r, c).trimmed();
    out.records << record;
  }
  return out;
}

QString wordListDbfMisfitText(const WordListDbf &dbf, const dbase::CharacterMisfit &misfit) {
  const QString crlf = QStringLiteral("\r\n");
  const QString word = dbf.records.value(misfit.record).value(0).trimmed();
  const QString field = dbf.names.value(misfit.field);
  QString reason;
  if (misfit.check.kind == dbase::ValueCheck::Unencodable)
    reason = QStringLiteral("It holds the character \"") + misfit.check.character +
             QStringLiteral("\", which a dBASE table (Windows-1252) cannot hold.");
  else
    reason = QStringLiteral("It has ") + QString::number(misfit.check.length) +
             QStringLiteral(" characters; the field holds ") + QString::number(dbf.widths.value(misfit.field)) +
             QStringLiteral(".");
  return QStringLiteral("The word list cannot be saved as a dBASE table without altering it:") + crlf + crlf +
         QStringLiteral("Word:  ") + word + crlf + QStringLiteral("Field:  ") + field + crlf + crlf + reason + crlf +
         crlf + QStringLiteral("Leave that field out in the output options, or shorten the word. Nothing was written.");
}

}  // namespace vh::corpus
