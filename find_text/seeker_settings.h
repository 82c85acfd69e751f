#pragma once
// VH_Seeker.INI: 229 positional lines in the program folder, read once at
// start-up and written whole at exit.  Each line keeps its number for
// good; the windows of the program read and set the lines that concern
// them through the numbers below.

#include <QString>
#include <QVariant>

#include "common/platform/system/positional_settings.h"

class QWidget;

namespace vh::seeker {

class SeekerSettings;

namespace line {
inline constexpr int StartDrive = 1, StartFolder = 2, AllFilesPattern = 3;
inline constexpr int DateFilterOn = 4, DateFilterMonthName = 5, DateFilterMonth = 6, DateFilterDay = 7,
                     DateFilterYear = 8;
// Favourite location n (1 to 10) is line FirstFavourite + n - 1.
inline constexpr int FirstFavourite = 128;
inline constexpr int BrowserProgram = 184;
inline constexpr int FileTemplates = 10, MyProgram = 12, ListColour = 13, FindsListColour = 14;
inline constexpr int JustCollectFileNames = 15, CaseSensitive = 16;
inline constexpr int ExclusionsOn = 18, FirstExclusion = 19, LastExclusion = 50;
inline constexpr int SearchString = 51, HaltAtFinds = 52;
inline constexpr int StorageMark = 65, AltMacroFile = 66, TextArrayFile = 75, TextEditor = 76;
inline constexpr int AskContinueAfterHalt = 77, ReplaceString = 78, DoReplace = 79, ConfirmReplacements = 80;
inline constexpr int HtmlAsHtml = 81, UseListOfFiles = 84, ListOfFilesPath = 85, DateFilterAfter = 86;
inline constexpr int LoadDocWithWord = 92;
inline constexpr int CustomFont = 69, LastListFont = 70, TemplateKind = 87, TypeRtf = 88, TypeDoc = 89, TypeTxt = 90, TypeHtml = 91,
                     CustomTemplate = 93;
inline constexpr int MainTop = 94, MainLeft = 95, MainWidth = 96, MainHeight = 97;
inline constexpr int NumberAsText = 99;
inline constexpr int FindListFile = 98, WholeWord = 100, ListAutoReplace = 101, ListAutoSave = 102,
                     ListTextVisible = 103, WordDelimiters = 106, StandardFontName = 110, StandardFontSize = 111;
inline constexpr int LocateString = 112, LocateWidth = 113, LocateHeight = 114, LocateTop = 115, LocateLeft = 116;
inline constexpr int LocateLeftSize = 146, LocateRightSize = 147, LocateTemplate = 148, LocateLeftDelimiter = 149,
                     LocateRightDelimiter = 150;
inline constexpr int FileFindWidth = 117, FileFindHeight = 118, FileFindTop = 119, FileFindLeft = 120;
inline constexpr int FileFindListFile = 124, FileFindSizeLimit = 125, FileFindSizeOn = 126, FileFindSizeText = 127,
                     FileFindTemplate = 187, FileFindPartOfName = 188;
inline constexpr int ListReplaceTop = 190, ListReplaceLeft = 191, ListReplaceHeight = 192, ListReplaceWidth = 193,
                     ReplaceListFile = 194, ListTemplate = 195, ListCombined = 196, ListSplitter = 197;
inline constexpr int PdfViewer = 121, DesktopFontName = 122, DesktopFontSize = 123;
inline constexpr int OnlySearchCurrentDir = 142, ShowFileErrors = 143, TextBoxFontName = 144, TextBoxFontSize = 145;
inline constexpr int FindsHeight = 155, FindsWidth = 156;
inline constexpr int MenuFontName = 157, MenuFontSize = 158, MenuFontBold = 159;
inline constexpr int SideBarFontName = 201, SideBarFontSize = 202, SideBarFontBold = 203;
inline constexpr int ButtonColour = 165;
inline constexpr int OfficeAccess = 166, OfficePublisher = 167, OfficeExcel = 168, OfficePowerPoint = 169,
                     OfficeWord = 170;
inline constexpr int LastFtsFile = 185, FilePattern = 189;
inline constexpr int InputFrameWidth = 186, ShowStringsAtStart = 198, OpenWithList = 199, SideBarStep = 200;
inline constexpr int HistoryFile = 204, OnlyNegativeFinds = 205;
inline constexpr int PeekText = 206, PeekFindString = 207, FindsSplitter = 208, FindsListFile = 209;
inline constexpr int FindsColumn1Width = 210, FindsColumn4Width = 213, FindsAutoSave = 214;
inline constexpr int ConfirmLeft = 221, ConfirmTop = 222, ConfirmHeight = 223, ConfirmWidth = 224,
                     ConfirmSplitter = 225;
inline constexpr int SectionsLeft = 226, SectionsTop = 227, SectionsHeight = 228, SectionsWidth = 229;
}  // namespace line

// A window's place kept in four lines (twips): restored into the work area
// when it was ever stored, else at the window's own size; stored back.
struct PlaceLines {
  int left, top, width, height;
};
void restorePlace(QWidget *window, const SeekerSettings &settings, const PlaceLines &lines);
void storePlace(const QWidget *window, SeekerSettings &settings, const PlaceLines &lines);

inline constexpr int kSettingsLines = 229;
inline constexpr int kExclusionEntries = line::LastExclusion - line::FirstExclusion + 1;  // 32
// Button colour value that means "none".
inline constexpr qint64 kNoButtonColour = -1;

class SeekerSettings {
 public:
  // Declares the 229 lines with the defaults set before the file is read;
  // program-folder paths are taken from the program folder now.
  SeekerSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  bool flag(int line) const { return lines_.number(line) == 1; }
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }

  // "<program folder>/VH_Seeker.INI".
  static QString defaultPath();
  // The file an installation lays beside the program: every line at its
  // default, the program-folder paths (lines 66 and 204) left empty so that
  // the file names no folder of the machine it was made on.
  static QByteArray shippedDefaults();

  // Reads the file: a missing one says so with the cannot-locate box and
  // keeps the defaults; one that cannot be opened keeps them silently.  A
  // line ends at CR LF, CR or LF; zero bytes are dropped; a value a line
  // cannot give keeps the setting as it was.  Then the defaults that apply
  // to empty values.  True when the file was read.
  bool read(const QString &path);
  // Applies the "after" defaults to values read empty.
  void applyDefaultsForEmptyValues();

  // Cleans the lines that must not carry control characters and derives
  // the start drive; then every line in its form, CR LF after each.
  QByteArray serialize();
  // Whole or not at all: the old file stays until the new one is complete.
  // A failure is reported with the file-error box (when line 143 allows).
  bool write(const QString &path);

  // "Str" lines put a blank before a number that is not negative.
  static bool writtenWithSignBlank(int line);

 private:
  PositionalSettings lines_;
};

}  // namespace vh::seeker
