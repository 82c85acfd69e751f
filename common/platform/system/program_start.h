#pragma once
// What every program does before it creates its QApplication.

#include <QStringList>

namespace vh {

// Wayland ignores where a program places its windows, and the programs
// restore their saved places; so they run on X11 (XWayland) wherever an X
// display exists, unless the user chose a platform.
void preferX11Platform();

// A program that reads and writes files of tens of megabytes at a time
// (the text database's tables) keeps the memory it frees for its next
// large buffer: by default each buffer above 128 KB gets fresh pages from
// the system and gives them back when freed, and touching fresh pages
// again costs more than the work done in them.  Buffers above 512 MB are
// still mapped apart; more than 256 MB free at the heap's top go back.
void keepFreedMemoryForReuse();

// A write past the user's file-size limit (ulimit -f) fails with its error
// rather than ending the program through SIGXFSZ, so the program says the
// file could not be written and keeps what it holds.
void failWritesPastFileSizeLimit();

// What Qt WebEngine needs before the QApplication exists, also in a program
// that loads the engine only when it shows its first page: one OpenGL
// context shared by the page views, and, for user id 0, Chromium's sandbox
// off (it refuses to start as root in it; a value the user set stays).
void prepareForWebPages();

// The command line after the program's name, as given.  Qt hands every
// switch after "--webEngineArgs" to Chromium, so a program that shows pages
// gives its QApplication only its own name and reads its arguments from
// here.
QStringList originalArguments(int argc, char **argv);

}  // namespace vh
