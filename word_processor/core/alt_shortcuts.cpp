#include "word_processor/core/alt_shortcuts.h"

#include "common/platform/system/keys.h"

namespace vh::scribe {

namespace {
struct AltKey {
  int key;
  int line;
};
constexpr AltKey kKeys[kAltShortcutKeys] = {{'A', 857}, {'S', 858}, {'D', 859}, {'Y', 860}, {'Z', 861},  {'X', 862},
                                             {'C', 863}, {'J', 864}, {'K', 865}, {'M', 866}, {'Q', 1012}, {vk::Backspace, 1013}};
const char *const kCommands[kAltShortcutActions] = {
    nullptr, "mnuEdit_ViewAndPaste_Clack", "ShowBlockBuffers", "ShowUndoBuffers", "mnuMacro_TxtArr_Clack",
    "mnuInsert_WordList_Clack", "mnuSmallStrings_Clack", "mnuEdit_Symbol_Clack", "mnuInsert_FromSymbolTables_Clack",
    "ApplyFormattingMacro", "SetForegroundColour", "ResetColours", "SwapCharacters", "ShowWordCount",
    "EnterBrackets1", "ShowForceFont"};
// In the order of kKeys.
const char *const kOwnMeanings[kAltShortcutKeys] = {
    "Type 2 smart quotes", "Switch letters", "Formatting macro", "Alt-Y colours", "Default zoom",
    "Switch focus between text and panel", "Comment marker", "Joker string", "Keyword marker", "More commands",
    "Default font", "Mini text files"};
}  // namespace

int altShortcutLineAt(int index) { return index >= 0 && index < kAltShortcutKeys ? kKeys[index].line : 0; }

int altShortcutLine(int keyCode) {
  for (const AltKey &k : kKeys)
    if (k.key == keyCode) return k.line;
  return 0;
}

const QStringList &altShortcutKeyCaptions() {
  static const QStringList captions = {"  Alt-A", "  Alt-S", "  Alt-D", "  Alt-Y", "  Alt-Z", "  Alt-X",
                                       "  Alt-C", "  Alt-J", "  Alt-K", "  Alt-M", "  Alt-Q", "  Alt-Back"};
  return captions;
}

const QStringList &altShortcutFunctionNames() {
  static const QStringList names = {"  (no shortcut)",     "  View & Paste",  "  Block Buffers",  "  Undo Buffers",
                                    "  Text Array",        "  Word List",     "  Small Strings",  "  Ascii Table",
                                    "  Unicode Table",     "  Formatting Macro", "  Set Colours", "  Default Colours",
                                    "  Switch Letters",    "  Words in Text", "  Brackets: []",   "  Force Font"};
  return names;
}

QString altShortcutOwnMeaning(int index) {
  return index >= 0 && index < kAltShortcutKeys && kOwnMeanings[index] ? QLatin1String(kOwnMeanings[index]) : QString();
}

QString altShortcutTakeOverQuestion(int index, int action) {
  const QString own = altShortcutOwnMeaning(index);
  if (own.isEmpty() || action <= 0 || action >= kAltShortcutActions) return QString();
  return altShortcutKeyCaptions()[index].trimmed() + QStringLiteral(" runs \"") + own +
         QStringLiteral("\" in the text.\r\n\r\nGive the key to \"") + altShortcutFunctionNames()[action].trimmed() +
         QStringLiteral("\" instead?");
}

QString altShortcutCommand(int action) {
  return action > 0 && action < kAltShortcutActions ? QLatin1String(kCommands[action]) : QString();
}

}  // namespace vh::scribe
