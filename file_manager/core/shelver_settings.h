#pragma once
// VH_Shelver.ini: 858 positional lines in the program folder, read once at
// start-up and written whole at exit.  Lines this installation does not use
// yet are carried as they were read, so a file the program shares with an
// older or fuller installation loses nothing.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "common/platform/system/positional_settings.h"

namespace vh::shelver {

namespace line {
inline constexpr int CurrentDrive = 1, CurrentFolder = 2, Pattern = 3;
inline constexpr int ShowArchived = 4, ShowHidden = 5, ShowSystem = 6, ShowReadOnly = 7;
inline constexpr int SortColumn = 8, SortOrder = 9, DayFirst = 10, TwentyFourHour = 11;
inline constexpr int BackupLog = 14, BackupDrive = 23, BackupTemplate = 24;
inline constexpr int Column1Width = 45, Column2Width = 46, Column3Width = 47, Column4Width = 48, FurtherColumnWidth = 49;
inline constexpr int TreeColour = 59, SavedFolder = 69, StartFolder = 70;
inline constexpr int BatchExecList = 85, BatchCopyList = 86, BatchBackupList = 87;
inline constexpr int MainLeft = 89, MainTop = 90, MainWidth = 91, MainHeight = 92;
inline constexpr int ConfirmExit = 101, TextEditor = 102, ProgramFolder = 105, ExtProgList = 106, WebmailAddress = 110;
inline constexpr int AskWordForDoc = 122, AskHtmlAsText = 123, EditHtmlOnClick = 125;
inline constexpr int FolderOpTarget = 127, AskFurtherCopies = 128, ListFileName = 143, RelocateAfterCopy = 406;
inline constexpr int SplitterLeft = 129, ViewStyle = 130, ListFontName = 136, ListFontSize = 137;
inline constexpr int TopicalList = 139, ExternalGraphics = 146, PdfProgram = 157;
inline constexpr int ShowErrorMessages = 229, ListBoxFontName = 285, ListBoxFontSize = 286;
inline constexpr int EmailProgram = 306, ListColour = 307, BoxColour = 308, CheckBoxes = 309;
inline constexpr int WindowPercentChoice = 497, WallpaperFile = 107, ReturnPassword = 245, WallpaperStretch = 334;
inline constexpr int ScreenMode = 333, BrowserProgram = 356, YourPrograms = 379;
inline constexpr int LogLoadedFiles = 418, VideoProgram = 443, FindText = 456, ListFontBold = 457,
                     ListFontItalic = 458, OpenWithPrograms = 465;
inline constexpr int OpenWithHeight = 335;
inline constexpr int WebListFile = 250, WebListTop = 251, WebListLeft = 252, WebListWidth = 253, WebListHeight = 254,
                     WebListBrowser1 = 255, WebListBrowser2 = 256, WebListBrowser3 = 257, WebListChoice = 258,
                     WebBrowser = 537;
inline constexpr int CustomListFile = 348, CustomPanelTop = 472, CustomPanelLeft = 473, CustomPanelHeight = 474,
                     CustomPanelWidth = 475, CustomGrid1Row = 476, CustomGrid2Row = 700;
inline constexpr int MenuFontName = 477, MenuFontSize = 478, MenuFontBold = 479;
// The colours and fonts of "Set colours and font": the main window's button
// colour and its switches, the control font and the side bar's font.
inline constexpr int ButtonColour = 498, ButtonColoursShown = 705, Windows10Style = 706,
                     DockstripUsesButtonColour = 832, ControlFontName = 558, ControlFontSize = 559,
                     ControlFontBold = 560, UseControlFont = 561, DockstripFontName = 739, DockstripFontSize = 740,
                     DockstripFontBold = 741;
inline constexpr int FileTypeBar = 492, RtfEditor = 496, AutoListOnTreeMove = 515, AudioProgram = 521;
inline constexpr int InternalPdfViewer = 572, AlwaysPdfProgram = 573, NotesFile = 587, TopicalNotes = 590;
// The find windows: their place, direction, case, whole word and the last replacement.
inline constexpr int FindWindowTop = 577, FindWindowLeft = 578, FindUpward = 579, FindCaseSensitive = 580,
                     FindWholeWord = 583, ReplaceText = 584;
inline constexpr int LegacyBrowser = 617, InternalDocViewer = 618, HelpFile = 681, IndividualIcons = 688;
inline constexpr int DockstripShown = 318, ButtonSize = 481;
inline constexpr int ToolBar = 699, UnicodeCheck = 702, SearchText = 723, DateFilterBefore = 727;
inline constexpr int StartupWindow = 735, QuickViewShown = 748, QuickViewStep = 749, QuickViewMode = 750,
                     TileViewOnTreeClick = 780;
inline constexpr int QuickViewFind = 305;
inline constexpr int CalendarMonthName = 19, CalendarDay = 21, CalendarYear = 22;
inline constexpr int DateFilterTop = 323, DateFilterLeft = 324, DateFilterHeight = 325, DateFilterWidth = 326,
                     DateFilterDayIndex = 327, DateFilterMonthIndex = 328, DateFilterYearIndex = 329,
                     DateFilterRemoveSelection = 331, DateFilterUseCheckBoxes = 332, DateFilterPattern = 726;
inline constexpr int AutoLoadProgram = 576;
// "Confirm no save of file" of the closing box of an altered text.
inline constexpr int ConfirmNoSave = 598;
inline constexpr int LogOnlyUpdate = 416, AccessLogFile = 417;
inline constexpr int RecycleBinLeft = 839, RecycleBinTop = 840, RecycleBinWidth = 841, RecycleBinHeight = 842,
                     RecycleBinFind = 843;
inline constexpr int DirInfoTop = 792, DirInfoLeft = 793, DirInfoWidth = 794, DirInfoHeight = 795;
inline constexpr int CompositeName = 829;
inline constexpr int MainCommandsRow = 672, MainCommandsHeight = 673, MainCommandsWidth = 674, MainCommandsTop = 675,
                     MainCommandsLeft = 676, MainCommandsColour = 677, MainCommandsListColour = 678,
                     MainCommandsFont = 679, MainCommandsFontSize = 680, MainCommandsSplitter = 687;
inline constexpr int WordEditor = 786, ReturnString = 662, ShortTermFolder = 698, F1TopicalNotes = 589;
}  // namespace line

inline constexpr int kSettingsLines = 858;

class ShelverSettings {
 public:
  // Declares the 858 lines with their start values; the paths of the
  // program's own files come from the program folder now.
  ShelverSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  // A check box: ticked when the line holds 1.  The four display filters
  // are flags, true only for a line that is exactly "1".
  bool flag(int line) const;
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }
  void setFlag(int line, bool on);

  // "<program folder>/VH_Shelver.ini".
  static QString defaultPath();
  // The file an installation lays beside the program: the start values,
  // the files beside the program by their bare names (read back as those
  // files), no folder of the machine that built it.
  static QByteArray shippedDefaults();

  // Reads the file.  A missing one says so in the cannot-locate box titled
  // "Initialisation file" and keeps the start values; one that cannot be
  // opened or read (a pipe, a device or a folder under its name too) keeps
  // them silently, and is then never written over.  A value a line cannot give keeps the
  // setting's value.  Then the values the main window checks are brought
  // into their ranges.
  // A file larger than any settings file, or one in UTF-16 or UTF-32 whose
  // units make no characters, is read as far as it goes and then kept as
  // it is, like one that cannot be read.
  bool read(const QString &path);
  PositionalSettings::ReadReport parse(const QByteArray &bytes);
  // The checks after reading: sort column 0..3, order and date styles 0..1,
  // the QuickView box's width step 1..48.
  void checkRanges();

  QByteArray serialize() const;
  // Whole or not at all; a failure is reported with the file-error box,
  // and so is a file read() could not read, which is left as it is.
  bool write(const QString &path) const;

 private:
  // The values of lines just read made fit for this run, then checkRanges.
  void takeLinesRead();
  PositionalSettings lines_;
};

}  // namespace vh::shelver
