#include "text_tool/analysis/text_cleanup.h"

#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/widgets/text_control.h"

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
  qsizetype deleted = 0;
  QTextCursor undo(control.document());
  undo.beginEditBlock();
  for (qsizetype k = runs.size() - 1; k >= 0; --k) {
    control.setSelStart(int(runs[k].start));
    control.setSelLength(int(runs[k].length));
    deleted += control.selText().size();
    control.setSelText(QString());
  }
  undo.endEditBlock();
  return deleted;
}

}  // namespace vh::workbench
