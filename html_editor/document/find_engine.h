#pragma once
// The find-and-replace engine of the HTML source and the automatic
// replacements, on plain text: the document windows hand it the source
// box's text and apply what it finds.  Offsets are indices of the text,
// 0-based unless a name says "1-based".

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include "common/platform/widgets/layout_pause.h"

class QTextDocument;

namespace vh::pagewright {

// The instance searched from the 1-based position `start`: downward the
// first that begins at or after it, upward the last that ends at or
// before it.  Its 1-based position, 0 for none (and always for an empty
// find string, which would otherwise match everywhere and never end).
int findInstance(const QString &text, const QString &find, int start, bool upward, Qt::CaseSensitivity cs);

// Where a downward run goes on after an instance at `s`: right after the
// inserted text when it was exchanged, right after the instance when it
// was kept.  A run that goes on at or past the end of the text is over.
inline int resumeAfterExchange(int s, qsizetype replaceLength) { return s + int(replaceLength); }
inline int resumeAfterDecline(int s, qsizetype findLength) { return s + int(findLength); }

// Replace All and the automatic replacements run through the shared
// list's replacementFinds / replacedAt / replacePairs
// (common/text_windows/auto_replace_list.h): left to right, no two
// instances overlapping, never inside an inserted text.

// The lines of a replacement list file with the empty ones left out, as
// this program's list reads them (an empty line is no value here).
QByteArray withoutEmptyLines(const QByteArray &bytes);

// The start of line `n` (1-based) as the status bar counts lines (a CR,
// with the LF after it, ends a line); -1 when the text has fewer lines.
int lineStartOffset(const QString &text, int n);
// The number a go-to-line box holds: the numeric value of its first six
// characters ("12a" is 12, "abc" 0, "-3" -3).
int lineNumberOf(const QString &box);

// The report after a find that found nothing (more).
QString noFurtherFindText(const QString &find, int count);


}  // namespace vh::pagewright
