#pragma once
// What every program does before it creates its QApplication.

namespace vh {

// Wayland ignores where a program places its windows, and the programs
// restore their saved places; so they run on X11 (XWayland) wherever an X
// display exists, unless the user chose a platform.
void preferX11Platform();

}  // namespace vh
