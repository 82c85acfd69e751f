#include "corpus/search/statistics_figures.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vh::corpus {

namespace {

const QString kStatsCrLf = QStringLiteral("\r\n");

struct DividerEntry {
  int value;
  const char *label;
};
constexpr DividerEntry kWordTable[] = {{1000, "n/1,000"},     {2500, "n/2,500"},   {5000, "n/5,000"},
                                       {10000, "n/10,000"},   {15000, "n/15,000"}, {20000, "n/20,000"},
                                       {50000, "n/50,000"},   {100000, "n/100,000"}, {1000000, "n/1,000,000"}};
constexpr DividerEntry kSentenceTable[] = {{100, "n/100"},     {250, "n/250"},     {500, "n/500"},
                                           {1000, "n/1,000"},  {1500, "n/1,500"},  {2000, "n/2,000"},
                                           {5000, "n/5,000"},  {10000, "n/10,000"}};

Divider dividerOf(const DividerEntry &e) {
  return Divider{e.value, QString::fromLatin1(e.label), QLatin1Char(' ') + QString::number(e.value)};
}

// The lists hold decimal text; anything else counts as 0.
double decimalOf(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0;
}

std::optional<double> numberOf(const QString &cell) {
  bool ok = false;
  const double v = cell.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> mean(double sum, int count) {
  if (count == 0) return std::nullopt;
  return sum / count;
}

// A figure of a closing line, four decimals; "" for none.
QString closingFigure(std::optional<double> v) { return v ? QString::number(*v, 'f', 4) : QString(); }
QString wholeFigure(double v) { return QString::number(v, 'f', 0); }

}  // namespace

StatisticsHandOver &statisticsHandOver() {
  static StatisticsHandOver values;
  return values;
}

std::optional<Divider> wordDividerAt(int index) {
  if (index < 0 || index >= kWordDividers) return std::nullopt;
  return dividerOf(kWordTable[index]);
}

std::optional<Divider> sentenceDividerAt(int index) {
  if (index < 0 || index >= kSentenceDividers) return std::nullopt;
  return dividerOf(kSentenceTable[index]);
}

QString paddedFigure(std::optional<double> value, int whole, int decimals) {
  if (!value) return {};
  const double v = *value;
  QString s = QString::number(std::fabs(v), 'f', decimals);
  const qsizetype point = decimals > 0 ? s.indexOf(u'.') : s.size();
  if (point < whole) s.prepend(QString(whole - point, QLatin1Char('0')));
  // A value rounded to zero carries no sign.
  if (v < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]")))) s.prepend(u'-');
  return s;
}

QString recalculatedFigure(std::optional<double> value) { return paddedFigure(value, 1, 4); }

std::optional<double> TextFigures::percent() const {
  if (words == 0 || returns == 0) return std::nullopt;
  return 100.0 / (words / returns);
}

std::optional<double> TextFigures::perWords(int divider) const {
  if (words == 0 || divider == 0) return std::nullopt;
  return returns / (words / divider);
}

std::optional<double> TextFigures::perSentences(int divider) const {
  if (sentences == 0 || divider == 0) return std::nullopt;
  return sentenceReturns / (sentences / divider);
}

QList<QPair<int, TextFigures>> textFiguresOf(const StatisticsHandOver &in) {
  QList<QPair<int, TextFigures>> rows;
  for (int i = 0; i < in.nodeLabels.size(); ++i) {
    if (in.nodeLabels[i].trimmed().isEmpty()) continue;
    TextFigures f;
    f.label = in.nodeLabels[i];
    if (!in.series.isEmpty()) {
      f.figures = true;
      f.returns = decimalOf(in.series.value(i));
      f.words = decimalOf(in.wordTotals.value(i));
      f.sentences = decimalOf(in.sentenceTotals.value(i));
      f.sentenceReturns = decimalOf(in.sentenceSeries.value(i));
      f.sentencePercent = in.sentencePercents.value(i);
    }
    rows.append({i, f});
  }
  return rows;
}

StatsClosing closingOf(const StatsTableText &table) {
  StatsClosing c;
  double percent = 0, perWords = 0, sentencePercent = 0, perSentences = 0;
  int nPercent = 0, nPerWords = 0, nSentencePercent = 0, nPerSentences = 0;
  const auto add = [](const QStringList &row, int col, double &sum, int &n) {
    if (const auto v = numberOf(row.value(col))) {
      sum += *v;
      ++n;
    }
  };
  for (const QStringList &row : table.rows) {
    ++c.rows;
    c.returns += numberOf(row.value(1)).value_or(0);
    c.words += numberOf(row.value(2)).value_or(0);
    add(row, 3, percent, nPercent);
    add(row, 4, perWords, nPerWords);
    if (table.sentenceColumns) {
      c.sentences += numberOf(row.value(5)).value_or(0);
      add(row, 6, sentencePercent, nSentencePercent);
      add(row, 7, perSentences, nPerSentences);
    }
  }
  c.meanPercent = mean(percent, nPercent);
  c.meanPerWords = mean(perWords, nPerWords);
  c.meanSentencePercent = mean(sentencePercent, nSentencePercent);
  c.meanPerSentences = mean(perSentences, nPerSentences);
  return c;
}

std::optional<double> statisticsFigureOf(const QString &cell) { return numberOf(cell); }

QString statisticsTextReport(const StatsTableText &table, const StatsOutputContext &context) {
  QString rows = kStatsCrLf;
  for (const QStringList &row : table.rows) {
    rows += QStringLiteral("File: ") + row.value(0) + kStatsCrLf;
    rows += QStringLiteral("Returns: ") + row.value(1) + kStatsCrLf;
    rows += QStringLiteral("Word total: ") + row.value(2) + kStatsCrLf;
    rows += QStringLiteral("Percent: ") + row.value(3) + kStatsCrLf;
    rows += context.wordLabel + QStringLiteral(" words: ") + row.value(4) + kStatsCrLf;
    if (table.sentenceColumns) {
      rows += QStringLiteral("Sentences: ") + row.value(5) + kStatsCrLf;
      rows += QStringLiteral("Percent: ") + row.value(6) + kStatsCrLf;
      rows += context.sentenceLabel + QStringLiteral(" sentences: ") + row.value(7) + kStatsCrLf;
    }
    rows += kStatsCrLf;
  }
  const StatsClosing c = closingOf(table);
  rows += QStringLiteral("----------") + kStatsCrLf;
  rows += QStringLiteral("Totals") + kStatsCrLf + QStringLiteral("Returns: ") + wholeFigure(c.returns) + kStatsCrLf +
          QStringLiteral("Word total: ") + wholeFigure(c.words) + kStatsCrLf;
  if (table.sentenceColumns) rows += QStringLiteral("Sentences: ") + wholeFigure(c.sentences) + kStatsCrLf;
  rows += kStatsCrLf;
  rows += QStringLiteral("Means") + kStatsCrLf;
  rows += QStringLiteral("Returns: ") + closingFigure(mean(c.returns, c.rows)) + kStatsCrLf;
  rows += QStringLiteral("Word total: ") + closingFigure(mean(c.words, c.rows)) + kStatsCrLf;
  rows += QStringLiteral("Percent: ") + closingFigure(c.meanPercent) + kStatsCrLf;
  rows += context.wordLabel + QStringLiteral(" words: ") + closingFigure(c.meanPerWords) + kStatsCrLf;
  if (table.sentenceColumns) {
    rows += QStringLiteral("Sentences: ") + closingFigure(mean(c.sentences, c.rows)) + kStatsCrLf;
    rows += QStringLiteral("Percent: ") + closingFigure(c.meanSentencePercent) + kStatsCrLf;
    rows += context.sentenceLabel + QStringLiteral(" sentences: ") + closingFigure(c.meanPerSentences) + kStatsCrLf;
  }
  rows += kStatsCrLf;
  return context.summary + kStatsCrLf + QStringLiteral("+-").repeated(22) + QStringLiteral("+") + kStatsCrLf +
         kStatsCrLf + rows;
}

QString statisticsTableText(const StatsTableText &table, const TableTextOptions &options) {
  QString separator = options.separator == 6   ? QStringLiteral(", ")
                      : options.separator == 7 ? QStringLiteral("; ")
                                               : QStringLiteral("\t");
  if (options.fieldPerLine) separator = kStatsCrLf;
  const QString rowEnd = options.newLineAfterRow ? kStatsCrLf : QString();
  QString out = table.headers.join(separator) + kStatsCrLf + kStatsCrLf;
  for (qsizetype r = 0; r < table.rows.size(); ++r) {
    if (options.onlyChecked && !table.ticked.value(r)) continue;
    out += table.rows[r].join(separator) + rowEnd + kStatsCrLf;
  }
  return out;
}

QString rString(const QString &text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\': out += QStringLiteral("\\\\"); break;
      case u'"': out += QStringLiteral("\\\""); break;
      case u'\n': out += QStringLiteral("\\n"); break;
      case u'\r': out += QStringLiteral("\\r"); break;
      case u'\t': out += QStringLiteral("\\t"); break;
      default:
        if (c.unicode() < 0x20)
          out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  return out + u'"';
}

QString rName(const QString &name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9._]*$"));
  if (plain.match(name).hasMatch()) return name;
  QString escaped = name;
  escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('`'), QLatin1String("\\`"));
  return u'`' + escaped + u'`';
}

QString statisticsRScript(const StatsTableText &table, const StatsOutputContext &context, bool advanced,
                          const QDateTime &when) {
  const bool sentences = advanced && table.sentenceColumns;
  const auto vector = [&table](int column, bool quoted) -> QString {
    QStringList values;
    for (const QStringList &row : table.rows) {
      const QString cell = row.value(column);
      // A figure left empty (a total of 0) is missing, not a number.
      values << (quoted ? rString(cell) : (numberOf(cell) ? cell.trimmed() : QStringLiteral("NA")));
    }
    return QStringLiteral("c(") + values.join(u',') + u')';
  };
  const QString h5 = table.headers.value(4), h8 = table.headers.value(7);
  const StatsClosing c = closingOf(table);
  QString s;
  const auto line = [&s](const QString &text) { s += text + kStatsCrLf; };
  line(QStringLiteral("# ") + QString(62, QLatin1Char('+')));
  line(QStringLiteral("# Search done: ") + QLocale::c().toString(when.date(), QStringLiteral("d MMM yyyy")) +
       QStringLiteral("; ") + when.time().toString(QStringLiteral("hh:mm")));
  line(QStringLiteral("# ") + context.searchStringsLine + QStringLiteral("; return values:"));
  line({});
  line(QStringLiteral("file_name <- ") + vector(0, true));
  line(QStringLiteral("returns <- ") + vector(1, false));
  line(QStringLiteral("word_total <- ") + vector(2, false));
  line(rName(QStringLiteral("N_") + h5.mid(2)) + QStringLiteral(" <- ") + vector(4, false));
  if (sentences) {
    line(QStringLiteral("sentences <- ") + vector(5, false));
    line(rName(QStringLiteral("N_") + h8.mid(2)) + QStringLiteral(" <- ") + vector(7, false));
  }
  line({});
  line(QStringLiteral("# Text total: ") + QString::number(table.rows.size()));
  line(QStringLiteral("# Returns: ") + wholeFigure(c.returns));
  line(QStringLiteral("# Word total: ") + wholeFigure(c.words));
  line(QStringLiteral("# ") + h5 + QStringLiteral(" mean: ") + closingFigure(c.meanPerWords));
  if (sentences) {
    line(QStringLiteral("# Sentence total: ") + wholeFigure(c.sentences));
    line(QStringLiteral("# ") + h8 + QStringLiteral(" mean: ") + closingFigure(c.meanPerSentences));
  }
  line({});
  QStringList titles;
  for (int col : sentences ? QList<int>{0, 1, 2, 4, 5, 7} : QList<int>{0, 1, 2, 4})
    titles << rString(table.headers.value(col));
  line(QStringLiteral("# Titles of columns in returns grid: ") + titles.join(u','));
  line({});
  return s;
}

QString statisticsDirectCopy(const StatsTableText &table, int *rows) {
  QString out;
  int n = 0;
  for (qsizetype r = 0; r < table.rows.size(); ++r) {
    if (!table.ticked.value(r)) continue;
    out += table.rows[r].join(u'\t') + kStatsCrLf;
    ++n;
  }
  if (rows) *rows = n;
  return out;
}

}  // namespace vh::corpus
