#pragma once
// The figures of the statistics window: what the last search handed over
// per text, the dividers, the formatted columns, and the outputs made from
// the table as it stands (text report, delimited table, R script, direct
// copy).  The table has no closing rows: totals and means are computed
// from its text rows whenever an output needs them.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vh::corpus {

// What the last search left for the statistics window, one entry per text
// with returns (and per input form found), index-aligned.
struct StatisticsHandOver {
  QStringList nodeLabels, fileNames, series, wordTotals, sentenceTotals, sentencePercents, sentenceSeries;
  QStringList inputFormsFound, nodesWithInputForm, inputFormsStats, inputFormWordTotal;
  bool inputFormStatsAvailable = false;
  // The window whose search the lists (and the program's report) are of;
  // none when that is not known.
  const void *source = nullptr;
};
StatisticsHandOver &statisticsHandOver();

struct Divider {
  int value = 0;
  QString label;  // "n/1,000"
  QString entry;  // " 1000"
};
// The dividers by index; none outside the tables (0..8 words, 0..7 sentences).
std::optional<Divider> wordDividerAt(int index);
std::optional<Divider> sentenceDividerAt(int index);
inline constexpr int kWordDividers = 9, kSentenceDividers = 8;

// A number with at least `whole` digits before the point (zeros in front)
// and `decimals` after it, rounded; "" for no value.
QString paddedFigure(std::optional<double> value, int whole, int decimals);
// A recalculated per-N figure: four decimals, no padding.
QString recalculatedFigure(std::optional<double> value);

// The figures of one text.
struct TextFigures {
  QString label;
  bool figures = false;  // false: a label only (no series handed over)
  double returns = 0, words = 0, sentences = 0, sentenceReturns = 0;
  QString sentencePercent;
  // Undefined shares (a total of 0) have no value.
  std::optional<double> percent() const;
  std::optional<double> perWords(int divider) const;
  std::optional<double> perSentences(int divider) const;
};
// The rows of the hand-over: entries with a blank label are left out; the
// index of each row's entry comes with it.
QList<QPair<int, TextFigures>> textFiguresOf(const StatisticsHandOver &in);

// The table as an output reads it: headers, the cells of each row as
// shown, ticks.
struct StatsTableText {
  QStringList headers;
  QList<QStringList> rows;
  QList<bool> ticked;
  bool sentenceColumns = false;
};

struct StatsOutputContext {
  QString summary;            // the summary pane's text
  QString wordLabel = QStringLiteral("n/1,000");
  QString sentenceLabel = QStringLiteral("n/100");
  QString searchStringsLine;  // "Search string(s): ..."
};

// The totals and means of the text rows as they stand; empty when no row
// carries a figure.
struct StatsClosing {
  int rows = 0;
  double returns = 0, words = 0, sentences = 0;
  std::optional<double> meanPercent, meanPerWords, meanSentencePercent, meanPerSentences;
};
StatsClosing closingOf(const StatsTableText &table);

// The number a figure cell of the table shows; none for an empty cell or
// any other text.
std::optional<double> statisticsFigureOf(const QString &cell);

QString statisticsTextReport(const StatsTableText &table, const StatsOutputContext &context);

struct TableTextOptions {
  int separator = 5;  // 5 tab, 6 ", ", 7 "; "
  bool fieldPerLine = false, newLineAfterRow = false, onlyChecked = false;
};
QString statisticsTableText(const StatsTableText &table, const TableTextOptions &options);

// A text as an R string literal: quoted, with backslash, quote and control
// characters escaped.
QString rString(const QString &text);
// A vector name as R takes it: backquoted unless it is a plain name.
QString rName(const QString &name);
// The script for the R workspace; advanced: the advanced search is the
// source (sentence lines when the table has its columns).
QString statisticsRScript(const StatsTableText &table, const StatsOutputContext &context, bool advanced,
                          const QDateTime &when);

// The ticked rows, tab-separated; rows gets their number.
QString statisticsDirectCopy(const StatsTableText &table, int *rows);

}  // namespace vh::corpus
