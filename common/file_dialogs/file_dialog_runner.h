#pragma once
// Shows the suite's own file dialog modally on the host's request values.
// Tests install a runner that answers in its place, so no test waits in
// the dialog's modal loop.

#include <functional>

class QWidget;

namespace vh {

void runOwnFileDialog(QWidget *parent);
// An empty function restores the dialog.
void setOwnFileDialogRunner(std::function<void()> runner);

}  // namespace vh
