#include "common/file_dialogs/file_dialog_runner.h"

#include "common/file_dialogs/file_dialog.h"

namespace vh {

namespace {

std::function<void()> &ownDialogRunner() {
  static std::function<void()> runner;
  return runner;
}

}  // namespace

void setOwnFileDialogRunner(std::function<void()> runner) { ownDialogRunner() = std::move(runner); }

void runOwnFileDialog(QWidget *parent) {
  if (ownDialogRunner()) {
    ownDialogRunner()();
    return;
  }
  frmMyGetFile dialog(parent);
  frmMyGetFile::showModal(dialog);
}

}  // namespace vh
