#pragma once
// "VH_Abacus.ini": 45 values, one a line, in a fixed order.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::abacus {

namespace line {
inline constexpr int MainLeft = 1, MainTop = 2, MainWidth = 3, MainHeight = 4;
inline constexpr int Reserved5 = 5, Reserved6 = 6, Reserved7 = 7;
inline constexpr int CommaDecimal = 8, ConfirmExit = 9, TextBoxFile = 10, AutoLoad = 11, FindString = 12;
inline constexpr int Operand1 = 13, Operand2 = 14;
inline constexpr int RunLeft = 15, RunTop = 16, RunWidth = 17, RunHeight = 18, RunListFile = 19;
inline constexpr int MainColour = 20, RunColour = 21, Precision = 22;
inline constexpr int HistLeft = 23, HistTop = 24, HistWidth = 25, HistHeight = 26, HistColour = 27;
inline constexpr int FindTop = 28, FindLeft = 29;
inline constexpr int PadLeft = 30, PadTop = 31, PadColour = 32, Reserved33 = 33;
inline constexpr int DockstripStep = 34, YourProgram = 35, GridFile = 36, ExcelCheckedOnly = 37;
inline constexpr int ExcelFolder = 38, ExcelName = 39, ExcelPath = 40, Splitter = 41;
inline constexpr int Deposit = 42, ResultToCurrent = 43, AutoSave = 44, RunAutoLoad = 45;
inline constexpr int Count = 45;
}  // namespace line

// The 45 lines with their start values; colours start at -1 (none set),
// so a first start paints nothing.
void declareAbacusSettings(PositionalSettings &s, const QString &programFolder);

QString settingsPath();

}  // namespace vh::abacus
