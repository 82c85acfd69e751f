#pragma once
// The rows of "Sections in text": the sections the text control keeps (the
// parts section breaks divide), each with its share of the text, the
// beginning of its text and where it starts.

#include <QString>

namespace vh::scribe {

// The beginning of a section as the list shows it: a line feed, a
// paragraph end or a tab becomes one blank, and a heading's "§" goes with
// the level character ("1" to "6", "a" to "f") after it; any other "§"
// stays, as does the character after it.
QString sectionPreview(const QString &source);

// One row: " " + number + " | " + percent + "%" + " -> " + preview + " | "
// + start, blanks after the number and after the "%" where the number or
// the percent has fewer than two digits.  `textLength` 0 counts as 100 percent of nothing (0).
QString sectionListEntry(int number, int length, int textLength, const QString &preview, int start);

// The start a row names (the number after its last "|"); -1 when none.
int sectionEntryStart(const QString &entry);

}  // namespace vh::scribe
