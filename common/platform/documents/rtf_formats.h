#pragma once
// What the reader and the writer agree on beyond Qt's own format
// properties: RTF kinds of underline and baseline offsets that Qt cannot
// show are kept in user properties, so that a text read and written again
// keeps them.

#include <QTextFormat>

namespace vh::rtf {

// Underline kinds Qt draws as a single line; the property holds the kind.
enum class UnderlineKind { Double = 1, Words = 2, Thick = 3 };
inline constexpr int kUnderlineKindProperty = QTextFormat::UserProperty + 0x5201;

// Raise (positive) or lowering (negative) of the baseline in half-points,
// from \up and \dn; Qt shows it as superscript or subscript.
inline constexpr int kBaselineOffsetProperty = QTextFormat::UserProperty + 0x5202;

// RTF lengths are twips; Qt's indents and spacing here are pixels at 96 dpi.
inline constexpr double kTwipsPerPixel = 15.0;

}  // namespace vh::rtf
