#include "corpus/search/blitz_search.h"

#include <QCoreApplication>

#include "common/datasets/dataset.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/search_helpers.h"

namespace vh::corpus {

namespace {

const QString kBlitzCrLf = QStringLiteral("\r\n");

}  // namespace

qint32 blitzFindInText(const QString &text, const QString &string, qint32 from, bool caseSensitive, bool up) {
  if (string.isEmpty())
    return 0;
  const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  from = std::max<qint32>(from, 1);
  if (!up) {
    const qsizetype at = text.indexOf(string, from - 1, cs);
    return at < 0 ? 0 : qint32(at + 1);
  }
  // The nearest occurrence that ends before the previous find begins.
  const qsizetype previousStart = qsizetype(from) - 1 - string.size();
  if (previousStart <= 0)
    return 0;
  const qsizetype lastStart = previousStart - string.size();
  if (lastStart < 0)
    return 0;
  const qsizetype at = text.lastIndexOf(string, lastStart, cs);
  return at < 0 ? 0 : qint32(at + 1);
}

qint32 blitzTextTotal(const NodeTable &nodes, int startNode, bool onlyBranch) {
  if (nodes.count() == 0)
    return 0;
  startNode = std::clamp(startNode, 1, nodes.count());
  if (onlyBranch)
    return countBranchTexts(nodes, startNode);
  qint32 total = 0;
  for (int j = startNode; j <= nodes.count(); ++j)
    total += nodes.at(j).FileName.contains(QLatin1String(kPlaceholderName), Qt::CaseInsensitive) ? 0 : 1;
  return total;
}

QString blitzSummary(const BlitzRunOutcome &o) {
  return QString(QStringLiteral("- ")).repeated(37) + kBlitzCrLf + kBlitzCrLf + QStringLiteral("[ Total of ") +
         QString::number(o.finds) + QStringLiteral(" finds in ") + QString::number(o.filesWithFinds) +
         QStringLiteral(" files of ") + QString::number(o.filesSearched) + QStringLiteral(" searched ]") + kBlitzCrLf +
         kBlitzCrLf;
}

BlitzRunOutcome runBlitzSearch(const NodeTable &nodes, const QString &datasetFolder, int startNode,
                               const BlitzRunOptions &o) {
  BlitzRunOutcome out;
  out.report = kBlitzCrLf + QStringLiteral("Results of search for \"") + o.string + u'"' + kBlitzCrLf + kBlitzCrLf;
  const int count = nodes.count();
  if (count == 0 || o.string.isEmpty())
    return out;
  startNode = std::clamp(startNode, 1, count);
  out.total = blitzTextTotal(nodes, startNode, o.onlyBranch);
  const int last = o.onlyBranch ? nodes.branchEnd(startNode) : count;
  const Qt::CaseSensitivity cs = o.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const qsizetype len = o.string.size();
  const auto stop = [&] {
    QCoreApplication::processEvents();
    if (o.stopRequested && o.stopRequested())
      out.stopped = true;
    return out.stopped;
  };
  for (int j = startNode; j <= last; ++j) {
    const NodeRecord &r = nodes.at(j);
    if (stop())
      return out;
    if (namesNoSearchText(r.FileName))
      continue;
    out.lastNode = j;
    const QString path = resolveListedPath(datasetFolder, r.FileName);
    QString text;
    const bool loaded = o.loadText && o.loadText(j, path, text);
    ++out.filesSearched;
    if (o.progress)
      o.progress(j, fileNameWithoutFolder(r.FileName), out.filesSearched, out.finds);
    if (!loaded) {
      // Said in the report, so that no heading carries another text's finds.
      out.report += QString::number(out.filesSearched) + QStringLiteral(")  ") + path + QStringLiteral(" :") +
                    kBlitzCrLf + kBlitzCrLf + QStringLiteral("[ file could not be loaded ]") + kBlitzCrLf + kBlitzCrLf;
      continue;
    }
    qint32 here = 0;
    qsizetype from = 0;
    for (;;) {
      if (stop())
        return out;
      const qsizetype at = text.indexOf(o.string, from, cs);
      if (at < 0)
        break;
      ++out.finds;
      ++here;
      if (o.findCounted)
        o.findCounted(out.finds);
      if (here == 1) {
        ++out.filesWithFinds;
        const qint32 number = o.reportNonFinds ? out.filesSearched : out.filesWithFinds;
        out.report += QString::number(number) + QStringLiteral(")  ") + path + QStringLiteral(" :") + kBlitzCrLf + kBlitzCrLf;
      }
      if (o.showFind)
        o.showFind(j, qint32(at), qint32(len));
      // Go on right after the find, so that one following directly counts.
      from = at + len;
      const qsizetype leftFrom = std::max<qsizetype>(0, at - 120);
      const QString left = text.mid(leftFrom, at - leftFrom);
      const qsizetype follow = text.size() - (at + len);
      QString right = text.mid(at + len, follow > 121 ? 120 : -1);
      while (right.endsWith(QChar(0)))
        right.chop(1);
      out.report += QStringLiteral("   . . . ") + left + QStringLiteral(" *") + text.mid(at, len) + QStringLiteral("* ") +
                    right + QStringLiteral(" . . .") + kBlitzCrLf + kBlitzCrLf;
      if (!o.autoContinue && o.continueAfterFind && !o.continueAfterFind()) {
        out.declined = true;
        return out;
      }
    }
    if (here > 0) {
      out.report += QStringLiteral("[ ") + QString::number(here) + QStringLiteral(" find(s) in above file ]") +
                    kBlitzCrLf + kBlitzCrLf;
    } else if (o.reportNonFinds) {
      out.report += QString::number(out.filesSearched) + QStringLiteral(")  ") + path + QStringLiteral(" :") + kBlitzCrLf +
                    kBlitzCrLf + QStringLiteral("[ no find in above file ]") + kBlitzCrLf + kBlitzCrLf;
    }
  }
  return out;
}

}  // namespace vh::corpus
