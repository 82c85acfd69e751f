#pragma once
// The text tool's wildcard search for the locate window: "?" stands for one
// character, "*" for a run of at least one.  It works on the text itself
// (not on a one-byte copy of it), so a character outside Windows-1252
// matches only itself and positions are those of the text control.

#include <QString>
#include <QStringView>

namespace vh::workbench {

struct StarMatch {
  qsizetype start = -1;   // -1: no match
  qsizetype length = 0;   // characters from the start to the end of the match
  QString captured;       // what the pattern matched, a star's first character as "*"
};

// The longest capture a candidate may make; a longer one fails that
// candidate and the search goes on behind it.
inline constexpr qsizetype kStarCaptureLimit = 64;

// ignoreCase: letters match whatever their case, also where a star stops.
// wholeWord: "?" and "*" never take a blank, tab, CR, FF or LF, and a star
// before one of them ends there.  A star at the end of the pattern takes
// the rest of the word (up to such a character or the end of the text).
StarMatch findStarPattern(QStringView text, qsizetype start, QStringView pattern, bool ignoreCase, bool wholeWord);

// The word test of a find: the characters before and after it are a
// delimiter (or the text's edge).  `isDelimiter` is the word-delimiter
// setting's test; blank, tab, FF, LF and CR always count.
bool isWholeWordAt(QStringView text, qsizetype start, qsizetype length, QStringView delimiters);

}  // namespace vh::workbench
