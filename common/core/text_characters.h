#pragma once
// Characters of a control's text that a string does not show as they are:
// a character beyond the Basic Multilingual Plane takes two places of a
// QString and is one character, and a picture or another object is one
// U+FFFC.

#include <QString>
#include <QStringView>

namespace vh {

// The string index just after the character at `at` (two on for a pair):
// a step that cut a pair in two would leave a broken character on either
// side.
inline qsizetype characterEnd(QStringView text, qsizetype at) {
  return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? at + 2 : at + 1;
}

// An object is no word: it parts the words beside it as a blank does.
inline void blankObjects(QString &text) { text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' ')); }

}  // namespace vh
