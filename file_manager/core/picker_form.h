#pragma once
// The tree file picker in VH_Shelver's form (its menus, keys and side bar),
// as the main window provides it to the windows of the core; until it
// does, the suite's own form.

#include <functional>

#include "common/core/tree_file_picker.h"

namespace vh::shelver {

// The picker's patterns, in the pattern box's order.
QStringList shelverPickerPatterns();

// F3 in the name box by "EditorSaveKind" (1 or 2): the name with its new
// ending and the pattern to show; a name or kind the cycle does not know
// stays, with an empty pattern.
struct PickerNameCycle {
  QString name;
  QString pattern;
};
PickerNameCycle cycleNameForEditor(const QString &name, int editorSaveKind);

TreePickerOptions shelverPickerForm();
void setShelverPickerForm(std::function<TreePickerOptions()> form);

}  // namespace vh::shelver
