#pragma once
// VH_Pagewright's settings: 238 positional lines in "VH_Pagewright.ini"
// beside the program, read once at start-up and written at every exit
// attempt.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::pagewright {

inline constexpr int kSettingsLines = 238;

namespace line {
inline constexpr int CurrentDrive = 1, CurrentFolder = 2;
inline constexpr int MacroFile = 5;
inline constexpr int YourProgramPath = 6;
inline constexpr int TemplateInsertOption = 37;
inline constexpr int ListerProgramPath = 52, ListerProgramExtension = 53;
inline constexpr int LoadCurrentFileWithProgram = 138, YourProgramFile = 139;
inline constexpr int UserBrowserPath = 211;
inline constexpr int EmailProgramPath = 233;
inline constexpr int CharTableSize = 8;
inline constexpr int FileDateFormat = 9, FileTimeFormat = 10, FilePatternIndex = 11;
inline constexpr int ProgramFolder = 12;
inline constexpr int LastFindText = 13, LastReplaceText = 14;
inline constexpr int EmailList = 15, WebList = 16, TextArray = 17, TemplateList = 18;
inline constexpr int DocumentFont = 24, DocumentFontSize = 25;
inline constexpr int Unused26 = 26;
inline constexpr int SourceBackColour = 27;
inline constexpr int CodeDatabase = 29;
inline constexpr int TextPadBackColour = 30;
inline constexpr int UseWindowsDialogs = 33;
inline constexpr int AutoReleaseRecentList = 35;  // "Empty list when full ?": a full recent list keeps eight
inline constexpr int BackupMinutes = 38, AutoDeleteBackups = 39;
inline constexpr int ShadeOpenedText = 51;
inline constexpr int BackupFolder = 72;
inline constexpr int PickerPath = 74, PickerTop = 75, PickerLeft = 76, PickerHeight = 77, PickerWidth = 78;
inline constexpr int PickerFontName = 79, PickerFontSize = 80;
inline constexpr int SyntaxColouringOn = 82;
inline constexpr int CodeListFile = 85;
inline constexpr int PdfViewerPath = 95;
inline constexpr int HeldWordList = 94, HeldWordListTwin = 147;
inline constexpr int HeldWordListAutoSave = 146;
inline constexpr int HeldWordListLeft = 148, HeldWordListTop = 149, HeldWordListWidth = 150, HeldWordListHeight = 151;
inline constexpr int TempStorageTop = 104, TempStorageLeft = 105, TempStorageHeight = 106, TempStorageWidth = 107;
inline constexpr int TextArrayTop = 122, TextArrayLeft = 123, TextArrayHeight = 124, TextArrayWidth = 125;
inline constexpr int CharTableFont = 7;
inline constexpr int LoadListLeft = 96, LoadListTop = 97, LoadListWidth = 98, LoadListHeight = 99;
inline constexpr int ViewAndPasteTop = 134, ViewAndPasteLeft = 135, ViewAndPasteHeight = 136, ViewAndPasteWidth = 137;
inline constexpr int ShowFileErrors = 100;
inline constexpr int NameBoxFontName = 108, NameBoxFontSize = 109;
inline constexpr int FullListMode = 152;
inline constexpr int LoadedPanelPosition = 153;
inline constexpr int LoadedFontName = 154, LoadedFontSize = 155, LoadedFontStyle = 156;
inline constexpr int LoadedColumnNo = 157, LoadedColumnFile = 158, LoadedColumnPath = 159;
inline constexpr int LoadedPanelShown = 160, LoadedPanelSize = 161, LoadedListBackColour = 162;
inline constexpr int MenuFontName = 169, MenuFontSize = 170, MenuFontBold = 171;
inline constexpr int ShowOfficeFiles = 172, ShowTextFiles = 173, ShowPdfFiles = 174, ShowImageFiles = 175,
                     ShowHtmlFiles = 176;
inline constexpr int LoadListLong = 179;
inline constexpr int MainBackColour = 180;
inline constexpr int MainLeft = 182, MainTop = 183, MainHeight = 184, MainWidth = 185;
inline constexpr int ControlFontName = 186, ControlFontSize = 187, ControlFontBold = 188, UseControlFont = 189;
inline constexpr int ShowInfoOnSave = 190, NameWindowWidth = 191;
inline constexpr int ConfirmNoSave = 196;
inline constexpr int GraphicalLeft = 197, GraphicalTop = 198, GraphicalWidth = 199, GraphicalHeight = 200;
inline constexpr int GraphicalFontName = 201, GraphicalFontSize = 202, GraphicalFontBold = 203;
inline constexpr int GraphicalZoom = 204, GraphicalHideToolbar = 205, GraphicalHideDomBar = 206;
inline constexpr int DefaultDirectory = 216, DefaultDirectoryTwin = 221, ShortTermFolder = 222;
inline constexpr int OpenWithListFile = 181, OpenWithHeight = 194;
inline constexpr int WebListBrowser1 = 142, WebListBrowser2 = 143, WebListBrowser3 = 144, WebListChoice = 145;
inline constexpr int WebListTop = 212, WebListLeft = 213, WebListHeight = 214, WebListWidth = 215;
inline constexpr int OverwriteTop = 217, OverwriteLeft = 218, OverwriteWidth = 219, OverwriteHeight = 220;
inline constexpr int ShowQuickView = 223, QuickViewWidthFactor = 224, ListCheckBoxes = 226;
inline constexpr int SmartQuotesWhenTyping = 69, SmallBulletToHardSpace = 70;
inline constexpr int HelpBackColour = 23, ViewerBackColour = 40;
inline constexpr int SideBarShown = 228, SideBarWidthStep = 229;
inline constexpr int DockstripFontName = 230, DockstripFontSize = 231, DockstripFontBold = 232;
inline constexpr int DoubleCheckExit = 234;
inline constexpr int WallpaperFile = 235, WallpaperStretch = 236, ScreenLockPassword = 237;
inline constexpr int UseMarkupColouring = 238;
inline constexpr int EmailSender = 22;
inline constexpr int CopyTargetFolder = 73;
inline constexpr int RecentWidth = 102, RecentHeight = 103, CompactRecentColumns = 168;
inline constexpr int FavouritesList = 163, FavouritesLeft = 164, FavouritesTop = 165, FavouritesHeight = 166,
                     FavouritesWidth = 167;
}  // namespace line

// The 238 lines with their types, forms and the start values that do not
// depend on the running program (the paths beside the program and the
// current folder are set by the start-up).
PositionalSettings pagewrightSettingsLayout();

// The start values that are paths beside the program.
void setProgramFolderStartValues(PositionalSettings &settings, const QString &programFolder);
// Those lines as read: a bare file name (no folder in it) stands for that
// file beside the program; a path or an empty line stays as it is.
void resolveProgramFolderFiles(PositionalSettings &settings, const QString &programFolder);

// The file an installation lays beside the program: the start values, the
// files beside the program by their bare names, no folder of the machine
// that built it.
QByteArray pagewrightShippedSettings();

}  // namespace vh::pagewright
