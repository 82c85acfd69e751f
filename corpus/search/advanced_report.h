#pragma once
// The report of an advanced search run: what was sought where, the
// returns and their share of the words or sentences of the texts with
// finds, and the runs of grid rows with the same node label that the
// statistics window charts.  "Recalc" builds it again from the grid as it
// stands.

#include <QString>
#include <QStringList>

namespace vh::corpus {

struct AdvancedReportInputs {
  QStringList strings1;      // String 1, or the items of input list 1
  QStringList strings2;      // String 2, or the items of input list 2; empty outside a double search
  bool doubleSearch = false;
  QString startingPoint;     // the label of the first node
  int range = 2;
  qint64 totalFinds = 0;
  qint64 totalWords = 0;
  qint64 totalSentences = 0;
  int textsLoaded = 0;
  int textsWithFinds = 0;
  QString wordsSentences;    // txtWordsSentences
  QString findsPerFile;      // FindsPerFile, when the box is empty
  double seconds = 0;
};

struct AdvancedReport {
  QString report;            // SearchReport
  QString searchStringsLine; // SearchStringsLine
  QStringList nodeLabels;    // lstNodeLabel
  QStringList series;        // lstSeries and lstSentenceSeries alike
};

// The series of the grid's node labels in row order; rows emptied with
// "Empty current row" (their first cell "------") count nowhere.
void buildNodeSeries(const QStringList &firstCells, const QStringList &nodeLabels, AdvancedReport &report);

AdvancedReport buildAdvancedReport(const AdvancedReportInputs &in, const QStringList &firstCells,
                                   const QStringList &nodeLabels);

}  // namespace vh::corpus
