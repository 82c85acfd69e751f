#pragma once
// VH_Grower.ini: 38 lines, one value a line, read once at start-up and
// written once at a confirmed exit.  In between the windows keep their
// values in the program's values (the places of this run, the picker's
// folder, the selection mode, the side bar's width).

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::grower {

class frmGrower;

namespace growerline {
inline constexpr int DatasetFolder = 1, WindowState = 2, MultiSelectOn = 3, Reserved4 = 4, Reserved5 = 5,
                     MainTop = 6, PreviewTop = 10, PickerLeft = 14, BrowserLeft = 18, SoundWidth = 22,
                     SoundTop = 23, SoundLeft = 24, ImageLeft = 25, TextLeft = 29, CheckFilesWidth = 33,
                     PickerSplitter = 34, DockstripWidthState = 35, TextViewMode = 36, OpenWithList = 37,
                     OpenWithHeight = 38, Count = 38;
}

// The file's lines with their types and start values.
PositionalSettings GrowerSettingsLayout();
// The program folder + "/VH_Grower.ini".
QString GrowerSettingsPath();

// The lines from the window and the program's values, and back.
void TakeSettingsFrom(const frmGrower &window, PositionalSettings &s);
void ApplySettingsTo(frmGrower &window, const PositionalSettings &s);

}  // namespace vh::grower
