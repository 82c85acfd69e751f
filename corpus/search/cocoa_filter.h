#pragma once
// The COCOA header filter: a text is searched only when the tags of its
// header agree with every value the user entered.  A value is compared with
// a whole tag, angle brackets included.

#include <QString>
#include <QStringList>
#include <array>

namespace vh::corpus {

inline constexpr int kCocoaParameterCount = 26;
inline constexpr int kCocoaHeaderScanLimit = 2048;

using CocoaStrings = std::array<QString, kCocoaParameterCount>;

// The 26 items the COCOA window lists ("1  <B = 'name of text file'>" ...).
QStringList cocoaParameterItems();

// The tags that begin at the text's first position or directly after a
// CR LF, each from "<" up to and including the next ">", trimmed; at most
// 26, and none that begins past the 2,048th character.  The text is the
// plain text of the loaded file.
CocoaStrings readCocoaHeader(const QString &plainText);

enum class CocoaTrim { RightOnly, BothEnds };

// True when the text may be searched: every value that is not blank equals
// the tag at its index, compared in capitals after trimming.  The advanced
// search trims only the right end, the quick search both.
bool passesCocoaFilter(bool useCocoa, const CocoaStrings &values, const CocoaStrings &header,
                       CocoaTrim trim);

// "COCOA.LST": line k holds value k.  Loading stops after 26 lines and
// leaves the values alone when the file is missing or unreadable (false).
bool loadCocoaValues(const QString &path, CocoaStrings &values);
// Written whole or not at all; false (with the reason) when it fails.
bool saveCocoaValues(const QString &path, const CocoaStrings &values, QString *error = nullptr);

}  // namespace vh::corpus
