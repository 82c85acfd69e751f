#pragma once
// "VH_Eraser.ini": fifteen values, one a line, in a fixed order; every
// value starts empty or 0.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::eraser {

namespace line {
inline constexpr int ListPath = 1, MainTop = 2, MainLeft = 3, MainWidth = 4, MainHeight = 5;
inline constexpr int MirrorDrives = 6, AutoSaveOnExit = 7, FindText = 8;
inline constexpr int ClipTop = 9, ClipLeft = 10, ClipWidth = 11, ClipHeight = 12;
inline constexpr int OpenWithList = 13, OpenWithHeight = 14, FileInfoWidth = 15;
inline constexpr int Count = 15;
}  // namespace line

// Declares the lines of a PositionalSettings made with line::Count lines.
void declareEraserSettings(PositionalSettings &s);
// The program folder + "VH_Eraser.ini".
QString settingsPath();
// The program folder + "ToDeleteList.lst".
QString defaultListPath();

// The list path of the settings as the start-up takes it: a path that
// names no file is looked for in the drive folders ("Drive_" + its drive's
// letter at the root of each drive, from C on); when that finds nothing
// either, or the path is empty, the default list.
QString resolveListPath(const QString &saved);

}  // namespace vh::eraser
