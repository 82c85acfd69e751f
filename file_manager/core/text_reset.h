#pragma once
// The reset of a text's formatting that the file manager's text windows
// (the preview's text and the internal editor) share.

#include <QString>

namespace vh {
class TextControl;
}

namespace vh::shelver {

// "Reset all formatting along with default font?": the selection (the whole
// text when nothing is selected) takes the font; Yes also black on white
// without character styles.  Marks it altered; Cancel changes nothing.
void ResetTextFormatting(TextControl &text, const QString &fontName, double fontSize);

}  // namespace vh::shelver
