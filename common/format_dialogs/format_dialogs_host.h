#pragma once
// The shared windows of the text-format dialogs that the host opens by
// name: the quick font window ("QuickFont", Host::showQuickFontDialog) and
// the align-and-indent window ("AlignIndent", Host::showAlignIndentDialog).
// A program's host installs them when it is made, beside the shared text
// windows.

#include "common/core/host.h"

namespace vh {

void installSharedFormatDialogs(Host &host);

}  // namespace vh
