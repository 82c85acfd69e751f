#pragma once
// The tree file picker in VH_Shelver's form (its menus, keys and side bar),
// as the main window provides it to the windows of the core; until it
// does, the suite's own form.

#include <functional>

#include "common/core/tree_file_picker.h"

namespace vh::shelver {

TreePickerOptions shelverPickerForm();
void setShelverPickerForm(std::function<TreePickerOptions()> form);

}  // namespace vh::shelver
