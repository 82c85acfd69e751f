#pragma once
// Every program VH_Cabinet starts goes through the suite's launcher with
// this program's fall-back: a program found neither where its path says
// nor in the drive-folder forms is looked for in the install folder of the
// maker's second program family before the program's own folder.  A start
// is always a new start: a program that keeps one running copy settles
// that itself.

#include <QString>

#include "common/core/launcher.h"

namespace vh::cabinet {

inline constexpr char kSecondFamilyFolder[] = "C:\\Pellbrook";
inline constexpr char kSecondFamilyLauncher[] = "C:\\Drive_G\\Pellbrook\\Pellbrook\\Pellbrook.exe";
inline constexpr char kTextToolProgram[] = "C:\\Drive_G\\Varnholt\\VH_Workbench\\VH_Workbench.exe";

LaunchOptions cabinetLaunchOptions();
bool RunCabinetProgram(const QString &path, const QString &argument = QString());

}  // namespace vh::cabinet
