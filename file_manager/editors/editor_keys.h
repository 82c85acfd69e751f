#pragma once
// The keys of VH_Shelver's internal editor: one table of key bindings that
// the text's key-down event runs, the quick-find box beside the ruler, and
// the small commands that exist only as keys (the key strings, bracket
// pairs, the section between two ToC markers, covering the main window).
// A row names its command: a command of this file, a command another
// library provides (setEditorCommand), or the editor's menu item of that
// caption, so a key and its menu item always run one command.

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "common/text_windows/key_press_strings_window.h"

class QWidget;

namespace vh {
class TextControl;
class frm_RTF_HTM;
}  // namespace vh

namespace vh::shelver {

class frmFileManager;
class ShelverSettings;

// The modifier rule of a row besides an exact shift sum (1 Shift, 2 Ctrl,
// 4 Alt).
inline constexpr int kAnyModifiers = -1;  // whatever is held
inline constexpr int kSomeModifier = -2;  // any, but not the key alone
inline constexpr int kAnyButAlt = -3;     // alone, Shift, Ctrl, but no Alt

struct EditorKey {
  int key;    // virtual-key code
  int shift;  // shift sum or one of the rules above
  const char *command;
  bool passOn = false;  // the text control gets the key after the command
};

// The rows in the order they are tested.
const std::vector<EditorKey> &editorKeyTable();
// The first row the key matches; nullptr for none.
const EditorKey *editorKeyRow(int key, int shift);

// The editor's menu item for a number of the "Text" menu the right button
// pops up (1 open ... 15 exit); "" for 0, nothing chosen.
QString editorClickCommand(int choice);

// Another library's command that a key of the table runs, by its name
// (an empty handler removes it); a name nothing provides and no menu item
// carries says the option is not available.
using EditorCommand = std::function<void(frm_RTF_HTM &)>;
void setEditorCommand(const QString &name, EditorCommand handler);
// Whether the editor `w` runs something for `name`.
bool editorCommandResolves(frm_RTF_HTM &w, const QString &name);
// Runs the command the table names for `w`.
void runEditorCommand(frm_RTF_HTM &w, const QString &name);
// Tests only: sees each command a key reaches before it runs; true keeps
// it from running.
void setEditorCommandObserver(std::function<bool(const QString &name)> observer);

// --- The commands that exist only as keys, on a text control ---

// "//" (0), "[]" (1) or "{}" (2) with the caret between, only when nothing
// is selected; false when nothing was typed.
bool EnterBrackets(TextControl &text, int which);
// A tag pair: with nothing selected both are typed and the caret stands
// between them; else the selection stands between them and the caret
// behind the opening tag.
void TypeTagPair(TextControl &text, const QString &open, const QString &close);
// The section from the last `marker` at or before `caret` up to the next
// one: start and length in the text's positions.  Before the first marker
// it starts at 0; without a following marker it runs to the text's end.
std::pair<int, int> sectionAtCaret(const QString &text, int caret, const QString &marker);

// Gives the editor its key table, its quick-find box and the commands
// the table names that this file builds.
void installEditorKeys(frm_RTF_HTM &w, frmFileManager &main);

}  // namespace vh::shelver
