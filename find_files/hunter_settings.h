#pragma once
// VH_Hunter.ini: 124 positional lines in the program folder, read once at
// start-up and written whole at exit.  Each window of the program reads and
// sets its own lines through the numbers below.

#include <QFont>
#include <QString>
#include <QVariant>

#include "common/platform/system/positional_settings.h"

namespace vh::hunter {

namespace line {
inline constexpr int StartDrive = 1, StartFolder = 2, Fragment = 3, FileNameList = 4;
inline constexpr int SortColumn = 5, SortOrder = 6, DisplayFontName = 7, DisplayFontSize = 8;
inline constexpr int MainLeft = 9, MainTop = 10, MainHeight = 11, MainWidth = 12;
inline constexpr int Column1Width = 13, Column2Width = 14, Column3Width = 15, Column4Width = 16;
inline constexpr int DisplayBackColour = 21, YourProgram = 26, Splitter = 28;
inline constexpr int Template = 34, VideoViewer = 35, PdfViewer = 36, CaseSensitive = 37;
inline constexpr int MenuFontName = 39, MenuFontSize = 40, MenuFontBold = 41;
inline constexpr int WindowPositionChoice = 43, WindowSizeChoice = 44, ButtonColour = 45;
inline constexpr int OfficeAccess = 46, OfficePublisher = 47, OfficeExcel = 48, OfficePowerPoint = 49, OfficeWord = 50;
inline constexpr int NameDialogWidth = 55, CustomTemplate = 56, CustomFragment = 57, YourBrowser = 64, StartAfterTemplateWindow = 65;
inline constexpr int DateFilterOn = 66, DateFilterDay = 67, DateFilterMonth = 68, DateFilterYear = 69,
                     DateFilterBefore = 70;
inline constexpr int QuickViewShown = 88, QuickViewWidth = 89, QuickViewMode = 90, TickBoxes = 91, QuickViewSearch = 92;
inline constexpr int SideBarStep = 93, SideBarFontName = 94, SideBarFontSize = 95, SideBarFontBold = 96;
inline constexpr int OpenWithRow = 86, OpenWithHeight = 87;
inline constexpr int SettingsWindowWidth = 97, OpenWithList = 98, FindInListText = 99, TemplateWindowAtStart = 101;
inline constexpr int SideBarShown = 106;
// The search aid windows: the find window over the "Files found" list and
// the window of name fragments.
inline constexpr int ListFindText = 82, ListFindTop = 83, ListFindLeft = 84, ListFindWidth = 85;
inline constexpr int FragmentListFile = 100, FragmentsLeft = 102, FragmentsTop = 103, FragmentsHeight = 104,
                     FragmentsWidth = 105;
inline constexpr int FavouritesLeft = 107, FavouritesTop = 108, FavouritesHeight = 109, FavouritesWidth = 110;
inline constexpr int FavouritesListFile = 111, FavouritesSelected = 112, FavouritesSplitter = 113;
inline constexpr int InfoWindowWidth = 114;
// The list windows and the folder windows.
inline constexpr int PickerLeft = 22, PickerTop = 23, PickerHeight = 24, PickerWidth = 25, FolderSearchText = 38;
inline constexpr int CloneLeft = 58, CloneTop = 59, CloneHeight = 60, CloneWidth = 61, CsvSeparator = 62,
                     CsvQuote = 63;
inline constexpr int CompareLeft = 71, CompareTop = 72, CompareHeight = 73, CompareWidth = 74, CompareFolder = 75,
                     CompareTemplate = 76, ConfirmDeletion = 77;
inline constexpr int DuplicatesLeft = 78, DuplicatesTop = 79, DuplicatesHeight = 80, DuplicatesWidth = 81;
inline constexpr int TodaysFoldersList = 115, TodaysFoldersTop = 116, TodaysFoldersLeft = 117,
                     TodaysFoldersHeight = 118, TodaysFoldersWidth = 119;
}  // namespace line

inline constexpr int kSettingsLines = 124;
// Button colour value that means "none chosen".
inline constexpr qint64 kNoButtonColour = -1;
// A settings file is a few kilobytes; a larger one is read only this far.
inline constexpr qint64 kMaxSettingsBytes = 1 << 20;

class HunterSettings {
 public:
  // Declares the 124 lines with the defaults set before the file is read;
  // the program-folder paths of lines 4 and 98 come from the program
  // folder now.
  HunterSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  bool flag(int line) const { return lines_.number(line) == 1; }
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }

  // "<program folder>/VH_Hunter.ini".
  static QString defaultPath();
  // The file an installation lays beside the program: every line at its
  // default, the program-folder paths (lines 4 and 98) left empty so that
  // the file names no folder of the machine it was made on.
  static QByteArray shippedDefaults();

  // Reads the file: a missing one says so with the cannot-locate box and
  // keeps the defaults; one that cannot be opened keeps them silently.  A
  // line ends at CR LF, CR or LF; zero bytes are dropped; a value a line
  // cannot give keeps the setting as it was, and so does one outside the
  // range its window takes.  Then an empty template becomes "*.*" and an
  // empty file-name list or open-with list the program folder's.  A file
  // saved as UTF-16 or UTF-32 (its byte-order mark first) is read by its
  // characters; one whose units make no characters is not read and is
  // left as it is at the exit.  True when the file was read.
  bool read(const QString &path);
  // The reading of the file's bytes, without the file.
  void parse(QByteArray bytes);

  // Makes the drive of line 1 and then the folder of line 2 the process's
  // current folder; a step that fails is skipped.
  void enterStoredFolder() const;

  // Every line in its written form, CR LF after each; text values lose
  // their line breaks.
  QByteArray serialize() const;
  // Whole or not at all: the old file stays until the new one is complete.
  // A failure is reported with the program's file-error box.
  bool write(const QString &path) const;

  // Number lines written with a blank before a value that is not negative.
  static bool writtenWithSignBlank(int line);

  // The date filter's limit (yyyymmdd) from the day, month and year list
  // positions of lines 67 to 69, as the template window computes it.
  qint64 dateLimit() const;

  // `base` in the display font of lines 7 and 8: the face named there, the
  // size when it is 1 to 99 points; the rest of `base` as it was.
  QFont displayFont(QFont base) const;

 private:
  PositionalSettings lines_;
};

}  // namespace vh::hunter
