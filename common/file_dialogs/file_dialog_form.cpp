#include "common/file_dialogs/file_dialog_form.h"

namespace vh {

namespace {
std::optional<FileDialogForm> &installedForm() {
  static std::optional<FileDialogForm> form;
  return form;
}
}  // namespace

void setFileDialogForm(std::optional<FileDialogForm> form) { installedForm() = std::move(form); }

const FileDialogForm *fileDialogForm() { return installedForm() ? &*installedForm() : nullptr; }

}  // namespace vh
