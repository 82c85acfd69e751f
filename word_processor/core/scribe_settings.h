#pragma once
// VH_Scribe's settings file "VH_Scribe.ini": 1,245 values, one a line,
// the meaning of each fixed by its line number.  Read once at start-up and
// written once at exit; between the two every setting is a program-wide
// value that its windows copy in and out.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "common/core/window_placement.h"
#include "common/platform/system/positional_settings.h"

namespace vh::scribe {

inline constexpr int kSettingsLines = 1245;
inline const QString kSettingsFileName = QStringLiteral("VH_Scribe.ini");

// The lines the program's code names.
namespace line {
inline constexpr int DefaultFolder = 1, ShowToolBar = 2;
inline constexpr int DefaultMarginLeft = 3, DefaultMarginTop = 4, DefaultMarginRight = 5, DefaultMarginBottom = 6;
inline constexpr int DefaultZoom = 12, TocMarker = 17, BackupInterval = 19, StandingBackground = 21;
inline constexpr int CommentMarker = 77;
inline constexpr int StandardFileDialog = 39, TemplateInsertMode = 42, DeleteBackupsAtExit = 43;
// The date and time stamp window's forms chosen last.
inline constexpr int DateFormatIndex = 8, TimeFormatIndex = 9;
// The folder of the mini texts (and of the clip boxes).
inline constexpr int MiniTextsFolder = 423;
inline constexpr int AutoCorrectionPunctuation = 53, HeaderDistance = 55;
inline constexpr int BackupFolder = 59, DefaultTabWidth = 60, TextLeftOffset = 61, PageViewZoom = 62,
                     DraftViewZoom = 63;
inline constexpr int AutoReloadPending = 89, CommandLineAutoReloadList = 96, DefaultFontName = 100;
inline constexpr int SecondOutlineMarker = 132, TocMarkerSelection = 134;
inline constexpr int MainLeft = 151, MainTop = 152, MainWidth = 153, MainHeight = 154;
inline constexpr int FileDialogFontSize = 164, FileDialogFontName = 165;
inline constexpr int EmptyRecentWhenFull = 176, Centimetres = 179, PaperName = 180, PaperWidth = 181,
                     PaperHeight = 182, TabWidthAsDefault = 183;
inline constexpr int LastFindString = 246, LastReplaceString = 247;
inline constexpr int DefaultPaperWidth = 264, AskWordForDoc = 265, DefaultFontSize = 297;
inline constexpr int OutlineSplitter = 327, OutlineMargin = 333;
inline constexpr int ShowErrorMessages = 462, StartWithEmptyText = 487;
inline constexpr int SuperscriptOffset = 46, ConversionTableFile = 696, KeywordBeginMarker = 101;
inline constexpr int InputFontName = 489, InputFontSize = 490;
inline constexpr int BlitzFindString = 504, ShowLoadedFiles = 505, LoadedFilesColour = 510,
                     LoadedFilesSize = 511;
inline constexpr int SelectionHighlighting = 517, ConfirmExit = 533, AutoReloadAtStart = 548,
                     ScreenLockPassword = 550;
inline constexpr int LoadedFilesPosition = 563, LoadedFilesFontName = 564, LoadedFilesFontSize = 565,
                     LoadedFilesFontStyle = 566, LoadedFilesColumn1 = 567, LoadedFilesColumn2 = 568,
                     LoadedFilesColumn3 = 569;
inline constexpr int MenuFontName = 584, MenuFontSize = 585, MenuFontBold = 586;
inline constexpr int StartWindow = 605, AutoReloadListFile = 671;
inline constexpr int TextInfoWidth = 674, TextInfoHeight = 675, TextInfoTop = 676, TextInfoLeft = 677;
inline constexpr int FileInfoAfterSave = 689, BackupFoldersFile = 690, TrackChanges = 704,
                     CountParagraphs = 705, MinParagraphSize = 729;
inline constexpr int PropertiesOnSave = 766, UserName = 769, DarkPageBackground = 776,
                     TextInfoNameColumn = 791, TextInfoPathColumn = 792, BackgroundForAllTexts = 793;
inline constexpr int StyleSheetFile = 820, StyleSheetAtStart = 821, SpaceBeforeLine = 826, SpaceAfterLine = 827;
inline constexpr int HelpTextFile = 930, LoadListSplitter = 937;
inline constexpr int OverwriteTop = 973, OverwriteLeft = 974, OverwriteWidth = 975, OverwriteHeight = 976;
inline constexpr int DefaultPaperHeight = 994, HideCommentColouring = 1006, ViewMode = 1007,
                     DefaultHeaderGap = 1009, SideBarWidth = 1011, ButtonColours = 1014, Windows10Style = 1019;
inline constexpr int UseGeneralBackupFolder = 1053, BackupAsRtf = 1103, AlwaysSaveBackup = 1133;
inline constexpr int TableGridLines = 1222;
// The file that collects untitled texts when they are saved.
inline constexpr int BucketFile = 1245;
// The lists and file choosers.
inline constexpr int RecentHeight = 319, RecentWidth = 320, RecentGridColour = 606, RecentFontName = 607,
                     RecentFontSize = 608;
inline constexpr int PickerLeft = 346, PickerTop = 347, PickerWidth = 348, PickerHeight = 349,
                     PickerSplitter = 1082;
inline constexpr int TopicalListFile = 381, TopicalMaximised = 382, TopicalTop = 385, TopicalLeft = 386,
                     TopicalWidth = 387, TopicalHeight = 388, TopicalNameOnly = 535, TopicalFontSize = 383,
                     TopicalFontName = 384, TopicalColumn1 = 655, TopicalGridColour = 326,
                     TopicalButtonColour = 1184, TopicalPreview = 1110, TopicalSplitH = 1244, TopicalSplitV = 588,
                     SideBarStep = 1106, DockstripButtonColour = 136, NoteForeColour = 867, NoteBackColour = 868,
                     TextSnippet1 = 267, VideoProgram = 562, YourProgramPath = 13, YourProgramGetsFile = 468,
                     WallpaperFile = 99, WallpaperStretch = 551;
inline constexpr int NameDialogWidth = 695;
// The held word list: its file, font, place and autosave.
inline constexpr int HeldWordListFile = 257, HeldWordListFontName = 258, HeldWordListFontSize = 259,
                     HeldWordListLeft = 543, HeldWordListTop = 544, HeldWordListWidth = 545,
                     HeldWordListHeight = 546, HeldWordListAutoSave = 547;
// The list file the held positions were saved to or loaded from last.
inline constexpr int HeldPositionsListFile = 323;
// The cell viewer of the text database window: its font and place.
inline constexpr int CellViewFontName = 71, CellViewFontSize = 72, CellViewTop = 1196, CellViewLeft = 1197,
                     CellViewWidth = 1198, CellViewHeight = 1199;
// The colours the locate window marks its finds with.
inline constexpr int LocateHighlightBack = 870, LocateHighlightFore = 871;
inline constexpr int ImageFolder = 435;  // the folder of the last image inserted
// The symbol tables.
inline constexpr int ShowTextPath = 237, SymbolTablePath = 270, SymbolTableZoom = 643, MakeTranscription = 911;
// The replacement of a symbol font's characters.
inline constexpr int ReplacementListPath = 794, FindFont = 795, ReplaceFont = 796, ReplacementLeft = 797,
                     ReplacementTop = 798, ReplacementWidth = 799, ReplacementHeight = 800;
// The small strings window.
inline constexpr int SmallStringsFile = 137, SmallStringsRow = 138, SmallStringsLeft = 851, SmallStringsTop = 852,
                     SmallStringsWidth = 853, SmallStringsHeight = 854, SmallStringsFont = 855;
// The text database window: the files of slots 1 to 4 (66 to 69), the
// current slot (kept twice), the window, the find box, the side bar's font.
inline constexpr int TextDbFile1 = 66, TextDbSlot = 70, TextDbSlotCopy = 1201, TextDbLeft = 128, TextDbTop = 129,
                     TextDbWidth = 130, TextDbHeight = 131, TextDbFindString = 1200, SideBarFontName = 1097,
                     SideBarFontSize = 1098, SideBarFontBold = 1099, BrowserProgram = 638;
// The replace sections window (top 802 before left 801).
inline constexpr int SectionsLeft = 801, SectionsTop = 802, SectionsWidth = 803, SectionsHeight = 804;
// The removal or collection of attribute runs.
inline constexpr int AttrFontName = 1034, AttrKind = 1035, AttrFontSize = 1036, AttrCheckFontSize = 1037,
                     AttrReplaceWithNumber = 1038, AttrLeftFlank = 1039, AttrRightFlank = 1040,
                     AttrHighlightColour = 1041, AttrHighlightBackground = 1042, AttrJustCollect = 1043,
                     AttrAddNumbering = 1044;
// The text array and the text blocks with their block editor.
inline constexpr int TextArrayFile = 18, TextArrayAutoSave = 849, TextArrayLeft = 366, TextArrayTop = 367,
                     TextArrayWidth = 368, TextArrayHeight = 369;
inline constexpr int TextBlocksRowHeight = 1228, TextBlocksRow = 1229, TextBlocksFile = 1230, TextBlocksTop = 1231,
                     TextBlocksLeft = 1232, TextBlocksWidth = 1233, TextBlocksHeight = 1234, TextBlocksAutoSave = 1235,
                     TextBlockEditTop = 359, TextBlockEditLeft = 401, TextBlockEditWidth = 402,
                     TextBlockEditHeight = 403;
inline constexpr int CurrentFilesList = 534, CurrentFilesWidth = 1060, CurrentFilesLeft = 1061, CurrentFilesTop = 1062;
}  // namespace line

class ScribeSettings {
 public:
  // Every line at its value before the file is read; paths of the program
  // folder's files are taken from `programFolder` (bare names without one,
  // as the shipped file holds them).
  explicit ScribeSettings(const QString &programFolder = QString());

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  double real(int line) const { return lines_.value(line).toDouble(); }
  void set(int line, const QVariant &value) { lines_.setValue(line, value); }
  // A number-text line as its number (an empty one is 0).
  int numberText(int line) const { return text(line).toInt(); }
  // A window's place kept in four lines, in twips.
  void setPlace(const TwipsRect &place, int leftLine, int topLine, int widthLine, int heightLine) {
    set(leftLine, place.left);
    set(topLine, place.top);
    set(widthLine, place.width);
    set(heightLine, place.height);
  }

  struct ReadOutcome {
    bool found = false;
    bool tooLarge = false;
    bool unreadable = false;  // it exists, but could not be read
  };
  // Reads the file over the current values; a missing file leaves them.
  // A line of a program-folder file that holds a bare file name names that
  // file in the program folder.
  ReadOutcome read(const QString &path);
  // The file read last exists but was not read whole (unreadable, or
  // larger than any settings file): writing this run's values over it
  // would lose the user's own, so the exit leaves it as it is.
  bool fileLeftAsItIs() const { return !lines_.unreadFile().isEmpty(); }
  void parse(const QByteArray &bytes);
  // The last find and replace strings lose every control character; every
  // other text loses line breaks and zero bytes; then all 1,245 lines are
  // written, whole or not at all.
  bool write(const QString &path, QString *error = nullptr);
  // The values as the writer leaves them before it writes (the cleaning
  // above, number texts never set as 0).
  void prepareForWrite();

  // The twelve settings kept on two lines each.
  static const int kTwins[12][2];

 private:
  void resolveProgramFiles();
  PositionalSettings lines_;
  QString programFolder_;
};

// The default punctuation of the auto-correction when its line is empty.
QString defaultAutoCorrectionPunctuation();

}  // namespace vh::scribe
