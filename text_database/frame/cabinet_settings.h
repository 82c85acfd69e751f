#pragma once
// VH_Cabinet's settings file "VH_Cabinet.ini": 215 positional lines, read
// once at start-up and written whole at the end of the program.  A line
// ends at a carriage return (an LF right after it belongs to the line end,
// any other LF to the value); numbers are read by the full number rule
// (blanks anywhere, "&H", "&O", a "D" exponent) and a number out of its
// line's range leaves the line's value as it was.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::cabinet {

// Lines the program reads or writes by number.
namespace line {
inline constexpr int CurrentDrive = 1, CurrentFolder = 2;
inline constexpr int FrameLeft = 3, FrameTop = 4, FrameWidth = 5, FrameHeight = 6;
inline constexpr int MenuFontName = 7, MenuFontSize = 8, MenuFontBold = 9;
inline constexpr int TabStyle = 10;
inline constexpr int PickerLeft = 11, PickerTop = 12, PickerWidth = 13, PickerHeight = 14;
inline constexpr int PickerPattern = 15;
inline constexpr int WordDelimiters = 33;
inline constexpr int RecentAtStart = 43;
inline constexpr int LoadListLeft = 46, LoadListTop = 47, LoadListWidth = 48, LoadListHeight = 49;
inline constexpr int TabWidth = 53;
inline constexpr int RecentHeight = 69, RecentWidth = 70, RecentHeight2 = 71, RecentWidth2 = 72;
inline constexpr int RecentCompactColumns = 73, RecentGridColour = 74, RecentFontName = 75, RecentFontSize = 76;
inline constexpr int PdfProgram = 51;
inline constexpr int EditWindowZoom = 52;
inline constexpr int EditWindowTop = 130, EditWindowLeft = 131, EditWindowWidth = 132, EditWindowHeight = 133;
inline constexpr int OpenWithListFile = 64, OpenWithLastIndex = 157, OpenWithHeight = 189;
inline constexpr int WebmailAddress = 81;
inline constexpr int PickerFolder = 82;
inline constexpr int BrowserProgram = 111, WebListBrowser = 113;
inline constexpr int UseCustomBrowser = 110, WebListFile = 112, WebListBrowser2 = 114, WebListBrowser3 = 115,
                     WebListChoice = 116;
inline constexpr int WebListTop = 145, WebListLeft = 146, WebListHeight = 147, WebListWidth = 148;
inline constexpr int ViewCellWidth = 158, ViewCellHeight = 159, ViewCellTop = 160, ViewCellLeft = 161;
inline constexpr int ViewCellFontName = 163, ViewCellFontSize = 164;
inline constexpr int WallpaperFile = 126, WallpaperStretch = 127, ScreenLockPassword = 128;
inline constexpr int YourProgram = 129;
inline constexpr int SmartQuotes = 45;
inline constexpr int OfficeWord = 38, OfficeExcel = 39, OfficePowerPoint = 40, OfficePublisher = 41, OfficeAccess = 42;
inline constexpr int AskWordForDoc = 165;
inline constexpr int CtrlShiftReturnText = 77, AltReturnText = 78;
inline constexpr int DockstripFontName = 167, DockstripFontSize = 168, DockstripFontBold = 169;
inline constexpr int LoadListLong = 134;
inline constexpr int SideBarShown = 170, ListBarWidthState = 171;
inline constexpr int AllowSorting = 184, InfoAfterSave = 185;
inline constexpr int PickerPatternBox = 186, PickerSplitter = 187, PickerBackColour = 199;
inline constexpr int CurrentTextColour = 149, CurrentBackColour = 150;
inline constexpr int AltGTextColour = 83, AltGBackColour = 84, AltYTextColour = 85, AltYBackColour = 86,
                     ColourWindowTop = 88, ColourWindowLeft = 89, AltYMarkerSymbols = 90;
inline constexpr int DialogFindText = 172, DialogReplaceText = 173, IgnoreCase = 174;
inline constexpr int FormatFirstLineDark = 175, FormatAlternateLines = 176, FormatTitlesRow = 177,
                     FormatFirstLineFore = 178, FormatFirstLineBack = 179, FormatAlternateColour = 180,
                     FormatLeftMargin = 181, FormatBorderWidth = 182, FormatTextGap = 183;
inline constexpr int RangeChoice = 206;
inline constexpr int CopyDelimiter = 214, CopyBreakFromFieldThree = 215;
inline constexpr int FindText = 207;
inline constexpr int FindStringTop = 57, FindStringWidth = 58, FindStringLeft = 59;
inline constexpr int SearchUp = 60, SearchCaseSensitive = 61, SearchWholeWord = 62, SearchWholeWordCopy = 135;
inline constexpr int SymbolTablesLeft = 29, SymbolTablesTop = 30, SymbolTablesHeight = 31, SymbolTablesWidth = 32;
inline constexpr int SymbolTableFile = 63, SymbolTableZoom = 188;
inline constexpr int ClipboardViewerTop = 138, ClipboardViewerLeft = 139, ClipboardViewerWidth = 140,
                     ClipboardViewerHeight = 141;
inline constexpr int WordListLeft = 25, WordListTop = 26, WordListHeight = 27, WordListWidth = 28,
                     WordListFile = 142;
inline constexpr int SuperscriptOffset = 117, MarkupKind = 200, HeadingFont = 202, HeadingBold = 203,
                     MarkupCodesLeft = 204, MarkupCodesTop = 205;
inline constexpr int PathInCaption = 208;
inline constexpr int FavouritesLeft = 17, FavouritesTop = 18, FavouritesHeight = 19, FavouritesWidth = 20,
                     FavouritesListFile = 50;
inline constexpr int CopyMoveLeft = 65, CopyMoveTop = 66, CopyMoveHeight = 67, CopyMoveWidth = 68;
inline constexpr int EnterNameWidth = 195, EnterNameFontSize = 196, NameDialogWidth = 136;
// The closing box of an altered text: its width and "Confirm no save of file".
inline constexpr int ClosingBoxWidth = 193, ConfirmNoSave = 194;
inline constexpr int FolderListFile = 209, FoldersTodayTop = 210, FoldersTodayLeft = 211, FoldersTodayHeight = 212,
                     FoldersTodayWidth = 213;
inline constexpr int DeleteTabsFirst = 44, MeasuringUnit = 119, DefaultTabWidth = 190, TabWidthAsDefault = 191,
                     UndoIndentsOnReset = 192;
inline constexpr int LeftIndentTabs = 91, RightIndentTabs = 92, HangingIndent = 93, ParaSpacingTop = 94,
                     ParaSpacingLeft = 95, AlignIndentTop = 96, AlignIndentLeft = 97;
inline constexpr int DateWindowTop = 137, DateWindowLeft = 143;
inline constexpr int CharBoxTop = 34, CharBoxLeft = 35, CharBoxHeight = 36, CharBoxWidth = 37;
inline constexpr int ElementsTop = 144, ElementsLeft = 151, ElementsWidth = 154, ElementsHeight = 162;
inline constexpr int UseChosenColour = 152, NoStyleChange = 153, QuickFontTop = 155, QuickFontLeft = 156;
}  // namespace line

inline constexpr int kSettingsLines = 215;
inline constexpr int kDefaultTabWidth = 720;

// The 19 word-delimiter characters the start-up sets: ' " , . ; : # / ( )
// [ ] { } blank TAB form feed LF CR.
QString defaultWordDelimiters();

// A file in the program's folder.
QString cabinetFile(const QString &name);

class CabinetSettings {
 public:
  // Declares the 215 lines with their kinds and defaults.
  CabinetSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }

  // "<program folder>/VH_Cabinet.ini".
  static QString defaultPath();

  // A missing file says so ("Cannot load the following file:" with the
  // path and the current folder) and keeps the defaults; a file that
  // cannot be read keeps them silently.  The screen-lock password is kept
  // only in its protected form.  True when the file was read.
  bool read(const QString &path);
  // All 215 lines, whole or not at all; the current drive and folder go
  // into lines 1 and 2.  A failure shows the failed-save box and leaves the
  // old file as it was.  True when written.
  bool write(const QString &path);

 private:
  PositionalSettings lines_;
};

}  // namespace vh::cabinet
