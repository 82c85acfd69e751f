#pragma once
// Finding a help topic in the help text: the topic is a command code
// ("1.1", "6.1.1", "10 Keystrokes") or a window's section number, found
// whole, so "1.1" is never taken for "1.10", "1.1.2" or "11.1".

#include <QString>

namespace vh::scribe {

// The first place (from 0) where `topic` stands whole, ignoring case; -1
// when it does not, or when the topic is empty.
int findHelpTopic(const QString &text, const QString &topic);

}  // namespace vh::scribe
