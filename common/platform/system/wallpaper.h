#pragma once
// The desktop's wallpaper, through xdg-desktop-portal's Wallpaper interface
// on the session bus: the picture goes as an open file descriptor (the
// portal refuses file: addresses from programs outside a sandbox).  No
// portal, or a refusal: false.  Tests replace the setter.

#include <QString>
#include <functional>

namespace vh {

bool SetDesktopWallpaper(const QString &path);

using WallpaperSetter = std::function<bool(const QString &path)>;
void setWallpaperSetter(WallpaperSetter setter);  // empty restores the portal

}  // namespace vh
