#pragma once
// VH_Vault's settings file "VH_Vault.ini": 124 positional lines, read once
// at start-up and written whole at exit.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::vault {

// Lines the program reads or writes by number.
namespace line {
// Where the file dialog's table viewer stood when it closed.
inline constexpr int ViewerLeft = 1, ViewerWidth = 2, ViewerState = 3;
inline constexpr int GridFontName = 4, GridFontSize = 5, GridFontStyle = 6;
inline constexpr int CellHeightStep = 7, CellWidthStep = 8;
inline constexpr int SavedDrive = 9, SavedFolder = 10, SavedPattern = 11;
inline constexpr int YourProgram = 12, LocateIgnoreCase = 14, GridBackColour = 15;
inline constexpr int ReportFormPath = 17, MacroFile = 18, ShortcutFile = 19;
inline constexpr int ShapeSize = 24, SymbolSize = 25, HelpColour = 27;
inline constexpr int Delimiter = 29, LocateInFieldOnly = 30, LocateText = 83, LocateFieldIndex = 84,
                     UseTabDelimiter = 85;
inline constexpr int ContentsSearchText = 31;
inline constexpr int ExportToClipboard = 32, ExportFontSize = 39, ExportHangingIndent = 41,
                     ExportNumberPlaceholder = 43, UseSmartQuotes = 52;
inline constexpr int UseColumnWidthsFile = 33, StandardFileDialog = 34;
inline constexpr int LeftMarker = 44, RightMarker = 45;
inline constexpr int StorageBackColour = 47, DoubleClickAction = 48;
inline constexpr int ProgramFolder = 51;
inline constexpr int FrameLeft = 53, FrameTop = 54, FrameWidth = 55, FrameHeight = 56;
inline constexpr int CopyMoveFolder = 57, FileDialogFolder = 58;
inline constexpr int FileDialogTop = 59, FileDialogLeft = 60, FileDialogHeight = 61, FileDialogWidth = 62;
inline constexpr int FileDialogFontName = 63, FileDialogFontSize = 64, FileDialogSplitter = 65;
inline constexpr int StartMaximised = 66;
inline constexpr int WordListLeft = 68, WordListTop = 69, WordListWidth = 70, WordListHeight = 71;
inline constexpr int ColumnWidthsFile = 72;
inline constexpr int ShowFileErrors = 77;
inline constexpr int FileDialogFullView = 86;
inline constexpr int PanelDockSide = 91, PanelFontName = 92, PanelFontSize = 93, PanelFontStyle = 94;
inline constexpr int PanelColumnNo = 95, PanelColumnFile = 96, PanelColumnPath = 97;
inline constexpr int PanelShown = 98, PanelSizeStep = 99, PanelBackColour = 100;
inline constexpr int MenuFontName = 101, MenuFontSize = 102, MenuFontBold = 103;
inline constexpr int WindowSizeStep = 106;
inline constexpr int LoadListLong = 107, LoadListLeft = 108, LoadListTop = 109, LoadListHeight = 110,
                     LoadListWidth = 111;
inline constexpr int ButtonColour = 112, NameWindowWidth = 113;
inline constexpr int SideBarFontName = 116, SideBarFontSize = 117, SideBarFontBold = 118;
inline constexpr int SideBarShown = 119, SideBarWidthStep = 120;
inline constexpr int WallpaperFile = 121, WallpaperStretch = 122, WebBrowser = 123, ReturnPassword = 124;
}  // namespace line

inline constexpr int kSettingsLines = 124;

// A file in the program's folder.
QString vaultFile(const QString &name);

class VaultSettings {
 public:
  // Declares the 124 lines with their defaults; program-folder defaults
  // come from the program folder at construction.
  VaultSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }

  // "<program folder>/VH_Vault.ini".
  static QString defaultPath();

  // Reads the whole file, every line whole, a last line without its line
  // end too; a number out of range keeps the default.  The program folder
  // is never taken from the file.  A missing file gives the cannot-locate
  // message; an unreadable one keeps the defaults silently.  A file saved
  // as UTF-16 or UTF-32 is read by its characters; one not read whole (a
  // read error, cut inside a character, far too large) is left as it is by
  // write().  True when read whole.
  bool read(const QString &path);
  // Writes all 124 lines whole or not at all; the current folder goes into
  // lines 9 to 11.  A failure is reported when line 77 asks for it.
  bool write(const QString &path);

  // The screen-lock password, kept only in protected form.
  void setReturnPassword(const QString &plain);

 private:
  PositionalSettings lines_;
};

}  // namespace vh::vault
