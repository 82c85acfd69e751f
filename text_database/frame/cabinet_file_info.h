#pragma once
// VH_Cabinet's file-information window: the file's name, folder, size and
// date under "File name", "File path", "File size" and "Archived", with
// "&Put in clipboard" and "&Close".  Every window of the program that
// tells of a file shows this form; the callers fill the suite's six texts
// (name, date, size, folder, time, date now), of which it shows four.

#include <QStringList>

#include "common/file_dialogs/file_information_window.h"

namespace vh::cabinet {

// "&Put in clipboard": a blank line, "File: ", "Path: ", "Size: " with the
// size written "###,###" and " bytes", "Archived: ", and two line ends.
QString cabinetFileInfoClipText(const QStringList &texts);
ShortFormLayout cabinetFileInfoLayout();

}  // namespace vh::cabinet
