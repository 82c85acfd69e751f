#pragma once
// VH_Roamer's settings: 125 positional lines in "VH_Roamer.ini" beside the
// program, read once at start-up and written once at exit.

#include "common/platform/system/positional_settings.h"

namespace vh::roamer {

inline constexpr int kSettingsLines = 125;

namespace line {
inline constexpr int YourHomepage = 1, DateDayFirst = 2, Clock24Hours = 3, YourFavourite = 4;
inline constexpr int TabArrangement = 5, Reserved06 = 6;
inline constexpr int MainLeft = 16, MainTop = 17, MainWidth = 18, MainHeight = 19;
inline constexpr int StatusBarVisible = 20;
inline constexpr int MaximiseWindowAtStartup = 25;
inline constexpr int AutoStart = 39, AutoStartPage = 40;
inline constexpr int BookmarkFilePath = 45, HistoryFilePath = 46, ShowLogWindow = 47;
inline constexpr int VideoPermission = 52, PopupPolicy = 53;
inline constexpr int ConfirmWindowClose = 56;
inline constexpr int AskAboutNewPage = 70;
inline constexpr int ConfirmExit = 75;
inline constexpr int MenuFontName = 84, MenuFontSize = 85, MenuFontBold = 86;
inline constexpr int WindowSizeChoice = 87, WindowSizePercent = 88;
inline constexpr int ButtonColour = 90;
inline constexpr int LoadFavouriteSiteOnStart = 116;
inline constexpr int ZoomLevel = 117;
inline constexpr int TabStyle = 119;
inline constexpr int DefaultNewPage = 120;
inline constexpr int ButtonSizeStep = 121;
}  // namespace line

// The 125 lines with their types; every value starts empty or 0 but the
// zoom step, which starts at 1.
PositionalSettings roamerSettingsLayout();

}  // namespace vh::roamer
