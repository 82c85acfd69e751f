#pragma once
// Clean-ups of the active text that change only the characters they mark,
// in the text itself, so the rest keeps its letters and its formatting.

#include <QList>
#include <QString>

namespace vh {
class TextControl;
}

namespace vh::workbench {

// A stretch of the text: its start (from 0) and length.
struct TextRun {
  qsizetype start = 0;
  qsizetype length = 0;
  bool operator==(const TextRun &) const = default;
};

// The characters that excess white space removal drops: a blank after a
// blank, a CR after a CR and an LF after an LF with only line ends (CR,
// LF) between them; tabs stay.  So runs of blanks become one blank and a
// run of line ends one CR LF.
QList<TextRun> excessWhiteSpace(const QString &text);

// Deletes the runs (indices of the control's text) from the control in one
// edit and one undo step, but for the line ends at the edges of tables and
// frames; returns the number of characters deleted.
qsizetype deleteRuns(TextControl &control, const QList<TextRun> &runs);

}  // namespace vh::workbench
