#pragma once
// What every program does before it creates its QApplication.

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

}  // namespace vh
