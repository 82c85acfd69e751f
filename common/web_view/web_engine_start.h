#pragma once
// What a program that shows pages in Qt WebEngine does before its
// QApplication exists.

#include <QStringList>

namespace vh {

// Chromium refuses to start as root unless its sandbox is off; the
// programs set that for user id 0 (a value the user set stays), and share
// one OpenGL context between their page views.
void prepareWebEngine();

// The command line after the program's name, as given.  Qt hands every
// switch after "--webEngineArgs" to Chromium, so such a program gives its
// QApplication only its own name and reads its arguments from here.
QStringList originalArguments(int argc, char **argv);

}  // namespace vh
