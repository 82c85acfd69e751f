#include "corpus/search/advanced_report.h"

#include "common/platform/system/vb_format.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {

const QString kReportCrLf = QStringLiteral("\r\n");

QString quotedTerms(const QStringList &terms) {
  QStringList quoted;
  for (const QString &t : terms) quoted << u'"' + t + u'"';
  return quoted.join(QStringLiteral(", "));
}

// 100 x part / whole with four decimals; no share of nothing.
QString shareOf(qint64 part, qint64 whole) {
  if (whole <= 0) return part == 0 ? QStringLiteral("0.0000") : QStringLiteral("-");
  return QString::number(100.0 * double(part) / double(whole), 'f', 4);
}

// A count with its thousands marked; a count of nothing still reads 0,
// since an empty figure would say nothing was counted at all.
QString countText(qint64 value) { return value == 0 ? QStringLiteral("0") : groupedNumber(value); }

}  // namespace

void buildNodeSeries(const QStringList &firstCells, const QStringList &nodeLabels, AdvancedReport &report) {
  report.nodeLabels.clear();
  report.series.clear();
  int run = 0;
  QString label;
  for (qsizetype i = 0; i < nodeLabels.size(); ++i) {
    if (firstCells.value(i) == QLatin1String("------")) continue;
    if (run > 0 && nodeLabels[i] == label) {
      ++run;
      continue;
    }
    if (run > 0) report.series << QString::number(run);
    label = nodeLabels[i];
    report.nodeLabels << label;
    run = 1;
  }
  if (run > 0) report.series << QString::number(run);
}

AdvancedReport buildAdvancedReport(const AdvancedReportInputs &in, const QStringList &firstCells,
                                   const QStringList &nodeLabels) {
  AdvancedReport out;
  QString terms = quotedTerms(in.strings1);
  qsizetype termCount = in.strings1.size();
  if (in.doubleSearch && !in.strings2.isEmpty()) {
    terms += QStringLiteral("; ") + quotedTerms(in.strings2);
    termCount += in.strings2.size();
  }
  out.searchStringsLine = QStringLiteral("Search string(s): ") + cleanLineBreaks(terms);
  static const char *const ranges[] = {"Only current text", "Only this branch", "From first file",
                                       "From here to end of tree", "Only checked files"};
  const QString rangeText = QString::fromLatin1(ranges[std::clamp(in.range, 0, 4)]);
  const QString percentage = in.doubleSearch
                                 ? shareOf(in.totalFinds, in.totalSentences) + QStringLiteral("% of sentences")
                                 : shareOf(in.totalFinds, in.totalWords) + QStringLiteral("% of words");
  out.report = QStringLiteral("Original search results.") + kReportCrLf +
               QStringLiteral("[recalculation is reflected in the table below and the total here.]") + kReportCrLf +
               kReportCrLf + QStringLiteral("Search string") +
               (termCount == 2 ? QStringLiteral("s: ") : QStringLiteral(":  ")) + terms +
               (termCount == 2 ? QStringLiteral(" (two strings for frame search)") : QString()) + kReportCrLf +
               QStringLiteral("Starting point: ") + in.startingPoint + kReportCrLf + QStringLiteral("Search range:   ") +
               rangeText + kReportCrLf + QStringLiteral("Returns total:  ") + countText(in.totalFinds) +
               kReportCrLf + kReportCrLf + QStringLiteral("Percentage:       ") + percentage + kReportCrLf +
               kReportCrLf + QStringLiteral("Texts searched:   ") + countText(in.textsLoaded) + kReportCrLf +
               QStringLiteral("Texts with finds: ") + countText(in.textsWithFinds) + kReportCrLf +
               (in.wordsSentences.isEmpty() ? in.findsPerFile : in.wordsSentences) + kReportCrLf +
               QStringLiteral("Time taken for search  =  ") + formatNumber(in.seconds, QStringLiteral("####.##")) + QStringLiteral(" secs.") +
               kReportCrLf;
  buildNodeSeries(firstCells, nodeLabels, out);
  return out;
}

}  // namespace vh::corpus
