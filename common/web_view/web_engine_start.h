#pragma once
// What a program that shows pages in Qt WebEngine does before its
// QApplication exists.

// originalArguments, the command line such a program reads, is there.
#include "common/platform/system/program_start.h"

namespace vh {

// Chromium refuses to start as root unless its sandbox is off; the
// programs set that for user id 0 (a value the user set stays), and share
// one OpenGL context between their page views.
void prepareWebEngine();

}  // namespace vh
