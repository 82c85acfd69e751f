#include "file_manager/core/picker_form.h"

namespace vh::shelver {
namespace {

std::function<TreePickerOptions()> &form() {
  static std::function<TreePickerOptions()> f;
  return f;
}

}  // namespace

TreePickerOptions shelverPickerForm() { return form() ? form()() : TreePickerOptions{}; }

void setShelverPickerForm(std::function<TreePickerOptions()> f) { form() = std::move(f); }

}  // namespace vh::shelver
