#include "text_tool/analysis/text_cleanup.h"

#include <QTextDocument>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh::workbench {

QList<TextRun> excessWhiteSpace(const QString &text) {
  QList<TextRun> runs;
  bool blank = false, cr = false, lf = false;
  auto drop = [&runs](qsizetype i) {
    if (!runs.isEmpty() && runs.last().start + runs.last().length == i)
      ++runs.last().length;
    else
      runs.append({i, 1});
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == ' ') {
      if (blank) drop(i);
      blank = true;
      cr = lf = false;
    } else if (c == '\r') {
      if (cr) drop(i);
      cr = true;
      blank = false;
    } else if (c == '\n') {
      if (lf) drop(i);
      lf = true;
      blank = false;
    } else {
      blank = cr = lf = false;
    }
  }
  return runs;
}

qsizetype deleteRuns(TextControl &control, const QList<TextRun> &runs) {
  const QString text = control.text();
  // A line end at a table's or frame's edge stays: deleting it would join
  // what Qt keeps apart, and Qt deletes the whole table in its place.
  const std::vector<qsizetype> edges = lineEndsAtFlowEdges(*control.document(), text);
  QList<std::pair<int, int>> pieces;
  qsizetype deleted = 0;
  for (const TextRun &run : runs) {
    const qsizetype end = run.start + run.length;
    for (qsizetype i = run.start; i < end;) {
      if (touchesFlowEdge(edges, i, i + 1)) {
        ++i;
        continue;
      }
      qsizetype j = i + 1;
      while (j < end && !touchesFlowEdge(edges, j, j + 1)) ++j;
      pieces.append({int(i), int(j - i)});
      deleted += j - i;
      i = j;
    }
  }
  // One edit for them all: a long text is laid out once, not once a run.
  // The runs are string indices, which the control maps to its positions
  // (a character beyond the Basic Multilingual Plane one).
  if (!pieces.isEmpty()) control.replaceStringRanges(text, pieces, QString());
  return deleted;
}

}  // namespace vh::workbench
