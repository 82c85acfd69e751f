#pragma once
// The user's Alt-letter shortcuts: twelve keys, each with a settings line
// holding an action number 0 to 15 (0 none: the key keeps its own
// meaning), as the key-shortcuts window lists them.

#include <QString>
#include <QStringList>

namespace vh::scribe {

inline constexpr int kAltShortcutKeys = 12, kAltShortcutActions = 16;
// The settings line of the n-th key (0 to 11: A, S, D, Y, Z, X, C, J, K, M,
// Q, Backspace), and of a key code (0 for a key without one).
int altShortcutLineAt(int index);
int altShortcutLine(int keyCode);
// "  Alt-A" .. "  Alt-Back", and "  (no shortcut)" .. "  Force Font".
const QStringList &altShortcutKeyCaptions();
const QStringList &altShortcutFunctionNames();
// The document command an action runs (empty for 0 and unknown numbers).
QString altShortcutCommand(int action);
// What the n-th key does in the text while no shortcut is set for it
// (empty for a key without a command of its own).
QString altShortcutOwnMeaning(int index);
// The question before a shortcut takes the n-th key from its own command,
// "" when the key has none or the action gives it back (0).
QString altShortcutTakeOverQuestion(int index, int action);

}  // namespace vh::scribe
