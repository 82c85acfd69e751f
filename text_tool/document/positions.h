#pragma once
// Positions in a text of the document window: the page of a line, the
// position report, the place a line number names, and the next instance of
// a string before or after the selection.  Offsets are those of the text
// box's plain text (paragraphs end in CR LF), from 0.

#include <QList>
#include <QString>

namespace vh::workbench {

// The whole page (from 1) that holds a line (from 0); a page length below
// 1 counts as 1.
int pageOfLine(int line, int pageLength);

struct PositionFacts {
  int line = 0, lastLine = 0;  // from 0
  int pageLength = 1;
  int offset = 0, length = 0;
};
// The report's title and text.
QString positionReportTitle(int pageLength);
QString positionReportText(const PositionFacts &facts);

// The number of lines of the text (a last line without its end counts).
int lineCountOf(const QString &text);
// Where the caret goes for line n (from 1): the end of that line, before
// its line break; -1 for a number no line has.
int endOfLine(const QString &text, int n);

// Forwards: the first instance that begins after the selection (at the
// caret when nothing is selected); backwards:
// the last that ends at or before the caret.  -1 when there is none (or the
// string is empty).
int nextInstance(const QString &text, const QString &what, int selStart, int selLength, bool forwards);

// The scale of the ruler over a width, both in twips, by eighths of the
// unit (1440 an inch, 567 a centimetre): a whole unit is numbered, the
// others are ticks of 96 (odd eighths), 120 (quarters) or 160 (halves)
// twips.
struct RulerMark {
  int x = 0;       // twips from the ruler's left
  int tick = 0;    // tick length in twips; 0 for a number
  int number = 0;  // the unit's number; 0 for a tick
};
QList<RulerMark> rulerMarks(int widthTwips, int unitTwips);

}  // namespace vh::workbench
