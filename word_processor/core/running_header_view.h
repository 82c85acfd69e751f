#pragma once
// A running header or footer stands in the text as the runs of its kind,
// the way the rich-text reader gives them, at the start of the body.  They
// are no body text: on screen they take no room, the caret and typing stay
// out of them, and a plain text file, which has no place for them, is
// written without them.

#include <QString>

class QTextCharFormat;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// A run of a header or footer (of any page kind); footnotes are not.
bool isRunningHeaderFormat(const QTextCharFormat &format);
// Once per control and text: after each load and after a header was put in.
void keepRunningHeadersOutOfText(TextControl &text);

}  // namespace vh::scribe
