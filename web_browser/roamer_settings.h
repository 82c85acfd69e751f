#pragma once
// VH_Roamer's settings: 125 positional lines in "VH_Roamer.ini" beside the
// program, read once at start-up and written once at exit.

#include "common/platform/system/positional_settings.h"

namespace vh::roamer {

inline constexpr int kSettingsLines = 125;
// No settings file is that long: one of this size or more is not taken
// apart.
inline constexpr qint64 kSettingsFileLimit = 32768;

namespace line {
inline constexpr int YourHomepage = 1, DateDayFirst = 2, Clock24Hours = 3, YourFavourite = 4;
inline constexpr int TabArrangement = 5, Reserved06 = 6, ChooserMaximised = 8;
inline constexpr int ViewerProgram = 12, ViewerExtension = 13;
inline constexpr int MainLeft = 16, MainTop = 17, MainWidth = 18, MainHeight = 19;
inline constexpr int StatusBarVisible = 20;
inline constexpr int LastTargetFolder = 22, ChooserSplitterLeft = 23, ChooserPattern = 24;
inline constexpr int MaximiseWindowAtStartup = 25;
inline constexpr int AutoStart = 39, AutoStartPage = 40;
inline constexpr int BookmarkFilePath = 45, HistoryFilePath = 46, ShowLogWindow = 47;
inline constexpr int SandboxLeft = 48, SandboxTop = 49, SandboxWidth = 50, SandboxHeight = 51;
inline constexpr int VideoPermission = 52, PopupPolicy = 53;
inline constexpr int ConfirmWindowClose = 56;
inline constexpr int FindText = 57, FindMatchCase = 58, FindWholeWord = 59, FindHighlightAll = 60, FindDownwards = 61;
inline constexpr int AskAboutNewPage = 70;
inline constexpr int ConfirmExit = 75, ConfirmDeletions = 76, FileListOnly = 77, EmailProgram = 78;
inline constexpr int MenuFontName = 84, MenuFontSize = 85, MenuFontBold = 86;
inline constexpr int WindowSizeChoice = 87, WindowSizePercent = 88;
inline constexpr int ButtonColour = 90;
inline constexpr int MsgBoxWidth = 96, ConfirmNoSave = 97;
inline constexpr int LoadFavouriteSiteOnStart = 116;
inline constexpr int ZoomLevel = 117;
inline constexpr int TabStyle = 119;
inline constexpr int DefaultNewPage = 120;
inline constexpr int ButtonSizeStep = 121;
inline constexpr int ShortTermFolder = 122, ListBarFontName = 123, ListBarFontSize = 124, ListBarFontBold = 125;
}  // namespace line

// The 125 lines with their types; every value starts empty or 0 but the
// zoom step, which starts at 1.  Here in full, so that the small program
// laying out the shipped file needs no more than the settings code.
inline PositionalSettings roamerSettingsLayout() {
  // One character a line, in file order: T text, I 16-bit, L 32-bit, D real.
  constexpr char kLineTypes[] =
      "TIITIIIITITTTLILLLLITTITITTTILLLLILLLLITLLLLTTILLLLIILLITIIIIILL"
      "LLILLILLLLIIITTLLLLTIIIIILTIIIILILLLLIIIIIIITIIIIIIIDTITITTII";
  static_assert(sizeof(kLineTypes) - 1 == kSettingsLines);
  PositionalSettings s(kSettingsLines);
  for (int l = 1; l <= kSettingsLines; ++l) {
    const SettingType type = SettingType(kLineTypes[l - 1]);
    s.declare(l, type, type == SettingType::Text ? QVariant(QString()) : QVariant(0));
  }
  s.declare(line::ZoomLevel, SettingType::Double, 1.0);
  // An address with a line break must not move every later line.
  s.setLineBreaksDroppedOnWrite(true);
  return s;
}

// The file an installation ships: the designed colours instead of black
// bars, the status bar shown, a page that wants a window of its own asked
// about, the find window searching downwards; every path empty, so that the lists lie beside the program.
inline PositionalSettings roamerShippedSettings() {
  PositionalSettings s = roamerSettingsLayout();
  s.setValue(line::StatusBarVisible, 1);
  s.setValue(line::ButtonColour, -1);
  s.setValue(line::PopupPolicy, 2);
  s.setValue(line::FindDownwards, 1);
  return s;
}

}  // namespace vh::roamer
