#include "text_tool/analysis/text_cleanup.h"

#include <QTextCursor>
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
  // The runs are indices of the control's text, where a character beyond
  // the Basic Multilingual Plane takes two; the control counts it once.
  const QString text = control.text();
  const StringPositions places(text);
  // A line end at a table's or frame's edge stays: deleting it would join
  // what Qt keeps apart, and Qt deletes the whole table in its place.
  const std::vector<qsizetype> edges = lineEndsAtFlowEdges(*control.document(), text);
  QList<TextRun> pieces;
  for (const TextRun &run : runs) {
    const qsizetype end = run.start + run.length;
    for (qsizetype i = run.start; i < end;) {
      if (touchesFlowEdge(edges, i, i + 1)) {
        ++i;
        continue;
      }
      qsizetype j = i + 1;
      while (j < end && !touchesFlowEdge(edges, j, j + 1)) ++j;
      pieces.append({i, j - i});
      i = j;
    }
  }
  qsizetype deleted = 0;
  QTextCursor undo(control.document());
  undo.beginEditBlock();
  for (qsizetype k = pieces.size() - 1; k >= 0; --k) {
    const int from = places.position(pieces[k].start), to = places.position(pieces[k].start + pieces[k].length);
    control.setSelStart(from);
    control.setSelLength(to - from);
    deleted += to - from;
    control.setSelText(QString());
  }
  undo.endEditBlock();
  return deleted;
}

}  // namespace vh::workbench
