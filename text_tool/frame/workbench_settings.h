#pragma once
// VH_Workbench's settings: 601 positional lines (line N holds setting N),
// kept in VH_Workbench.ini in the program folder: read once at start,
// written whole at exit.

#include <QString>
#include <QVariant>

#include "common/platform/system/password_hash.h"
#include "common/platform/system/positional_settings.h"

namespace vh::workbench {

// Lines the program reads or writes by number.
namespace line {
inline constexpr int CurrentDrive = 1, CurrentFolder = 2;
// The date and time stamp window's forms chosen last.
inline constexpr int DateFormatIndex = 3, TimeFormatIndex = 4;
// The template list file and whether a chosen template is inserted.
inline constexpr int TemplateListFile = 72, TemplateInsertMode = 83;
// The drafts window's width, height, top and left.
inline constexpr int DraftsWidth = 539, DraftsHeight = 540, DraftsTop = 541, DraftsLeft = 542;
inline constexpr int FindString = 13, ReplaceString = 14;
// The find-string dialog's top and left.
inline constexpr int FindStringTop = 138, FindStringLeft = 139;
// The caret where the fast find's first search of a showing began, to
// which its "Out&set" returns.
inline constexpr int FastFindOutset = 297;
// The find and replace window: an option it clears when it opens for
// replacing, its place beside the main window (0 to 4), its top, left and
// width, and the caret where the search began.
inline constexpr int FindWindowOption = 106, FindWindowPlace = 140, FindWindowTop = 188, FindWindowLeft = 189,
                     FindOutset = 298, FindWindowWidth = 459;
inline constexpr int WindowArrangement = 22, PageLength = 24;
inline constexpr int SortOrder = 290, SortParagraphs = 360;
inline constexpr int HtmlAddHeader = 293, HtmlBreaksToParagraphs = 294, HtmlSpanNotFont = 295, HtmlSmartQuotes = 296;
inline constexpr int TocMarker = 65, TocMarkerTwin = 113, TocMarkerTwo = 133, UseTocMarkerTwo = 134,
                     TocMarkerChoice = 135, TocFaded = 136, TocLetters = 137;
inline constexpr int AltMacroFile = 68;
inline constexpr int VideoViewer = 362, SmartQuotesWhenTyping = 434, SelectionIntoFindString = 545,
                     FolderOfLastFile = 528, DockstripButtonColour = 587, ViewHtmlAsText = 589;
inline constexpr int FadingColour = 34, KeywordBegin = 66, KeywordEnd = 67;
// The structure tree (its node pictures: 1 arrows, 2 folders, 3 books).
inline constexpr int StructureNodeIcons = 5;
inline constexpr int StructureFontStyle = 19, StructureWidth = 164, StructureHeight = 165, StructureTop = 166,
                     StructureLeft = 167, StructureSingleClick = 168, StructureFontName = 443, StructureFontSize = 444;
inline constexpr int NumberingLeft = 330, NumberingTop = 331, NumberingWidth = 332, NumberingHeight = 333;
// The marker numbering window: its kind (1 marker character), delimiters,
// switches, anchor, pointer and marker.
inline constexpr int MarkerNumberingType = 87, MarkerLeftDelimiter = 88, MarkerRightDelimiter = 89,
                     MarkerNoDelimiters = 90, MarkerAnchor = 91, MarkerPointer = 92, MarkerLinked = 93,
                     MarkerCharacter = 149;
inline constexpr int PlaceholderLeft = 107, PlaceholderRight = 108;
inline constexpr int CollationNumbers = 390, CollationEmptyLine = 391;
inline constexpr int SortParagraphNumbering = 361;
inline constexpr int CommentMarker = 105;
// The Ctrl+G target: the four Return strings, its kind and the joker string.
inline constexpr int CustomFontName = 115, CustomFontSize = 496;
inline constexpr int TextBoxFontName = 291, TextBoxFontSize = 292;
// The width the small name windows share (rename, duplicate, new and rename folder).
inline constexpr int NameDialogWidth = 458;
// The folders of today: the window's place, its list file; the short-term
// folder it offers.
inline constexpr int FoldersTodayTop = 566, FoldersTodayLeft = 567, FoldersTodayHeight = 568, FoldersTodayWidth = 569;
inline constexpr int FoldersTodayList = 586, ShortTermFolder = 533;
inline constexpr int ReturnString1 = 98, CtrlGKind = 103, JokerString = 104;
inline constexpr int AutoCorrectWhileTyping = 109, AutoCorrectListFile = 110;
inline constexpr int OutlineColour = 199, OutlineFontSize = 200, OutlineFontName = 201, OutlineFontStyle = 202,
                     OutlineSearchText = 203;
inline constexpr int LocateTop = 232, LocateLeft = 233, LocateWidth = 234, LocateHeight = 235;
inline constexpr int LocateFontName = 236, LocateFontSize = 237;
inline constexpr int LocateContext = 185, LocateString = 190, SearchAllTexts = 229, LocateCollect = 230, LocateWholeWord = 231;
inline constexpr int LocateDelimiters = 440;
inline constexpr int F1OpensNotes = 463, TopicalNotesFile = 464;
inline constexpr int BucketFile = 597;
inline constexpr int DocumentBackColour = 15, HighlightColour = 16;
inline constexpr int DefaultFontName = 27, DefaultFontSize = 28;
inline constexpr int TextMacroFile = 220;
inline constexpr int NoExtendedFileInterface = 79;
inline constexpr int BackupInterval = 84, DeleteBackupsAtExit = 85, SuperscriptOffset = 86;
inline constexpr int TextArrayFile = 69;
// The reference collector's Find: its start string and end marker.
inline constexpr int CollectStartString = 186, CollectEndMarker = 187;
// The case alteration's mode.
inline constexpr int CaseMode = 219;
// The code check: its two list files, the character range and the two checks.
inline constexpr int CodesFile = 73, OtherCharsFile = 74, CodeRangeStart = 75, CodeRangeEnd = 76, DoCodeCheck = 77,
                     DoCharCheck = 78;
// The small-strings list file and the font its strings are inserted in.
inline constexpr int SmallStringsFile = 70, SmallStringsFont = 71;
inline constexpr int AutoCorrectPunctuation = 111;
inline constexpr int AutoReplaceConfirm = 171, AutoReplaceListFile = 172, AutoReplaceTop = 486, AutoReplaceLeft = 487,
                     AutoReplaceHeight = 488, AutoReplaceWidth = 489, AutoReplaceCaseSensitive = 490;
inline constexpr int OutlineWidth = 197, OutlineWidthTwo = 198;
inline constexpr int BrowserFromWebList = 321, BrowserProgram = 515;
inline constexpr int BriefHelpChoice = 544;
inline constexpr int WebmailAddress = 327;
inline constexpr int InsertionColour = 131, DeletionColour = 132;
inline constexpr int BackupFolder = 124, BackupFolderTwin = 543;
inline constexpr int TabWidth = 128, TabWidthAsDefault = 30, CharacterTableFont = 418;
// The character table's place (twips) and the cell chosen in it last.
inline constexpr int CharacterTableTop = 346, CharacterTableLeft = 347, CharacterTableHeight = 348,
                     CharacterTableWidth = 349, CharacterTableRow = 409, CharacterTableColumn = 410;
inline constexpr int Reserved147 = 147, AutoReloadArgument = 148;
// The chooser's own program and the extension of the files it views
// ("&Set customised program && extension").
inline constexpr int ListerProgram = 150, ListerExtension = 151;
// The own program, whether it gets the current file, the list of "&Your
// current text files" and the e-mail program.
// The tile view's programs for external edit.
inline constexpr int TileProgText = 157, TileProgHtml = 158, TileProgImage = 159, TileProgDoc = 160,
                     TileProgOther = 161;
inline constexpr int YourProgram = 6, LoadCurrentFileWithProgram = 277, YourFilesList = 314, EmailProgram = 397;
inline constexpr int MainLeft = 152, MainTop = 153, MainWidth = 154, MainHeight = 155;
inline constexpr int FileDialogFolder = 173;
inline constexpr int FileDialogTop = 174, FileDialogLeft = 175, FileDialogHeight = 176, FileDialogWidth = 177;
inline constexpr int FileDialogFontName = 178, FileDialogFontSize = 179, FileDialogSplitter = 180;
inline constexpr int SimpleFileList = 182, FullListScreen = 341;
// The file chooser's QuickView pane (shown, width factor 1..48, page view)
// and its last find text.  Lines 599 to 601 held the command bar's font,
// which now is the side bar's (546 to 548); they are kept as read.
inline constexpr int QuickViewOn = 553, QuickViewWidthFactor = 554, QuickViewPageMode = 555, QuickViewFindText = 598;
inline constexpr int DayFirstDates = 9, TwentyFourHourTimes = 10, SavedPatternIndex = 11, DefaultDirectory = 12;
// The pattern text the chooser took last, for a typed pattern that is none of
// the box's entries (line 11 keeps only an entry's place); a line that no
// other setting uses.
inline constexpr int SavedPattern = 280;
inline constexpr int ToolbarButtonSize = 407, ShowOfficeFiles = 411, ShowTextFiles = 412, ShowPdfFiles = 413,
                     ShowImageFiles = 414, IndividualIcons = 527, CheckUnicodeNames = 534, ListCheckBoxes = 556,
                     ShowHtmlFiles = 585;
inline constexpr int LeftOffsetPlain = 204, LeftOffsetOutline = 205;
inline constexpr int LoadListLeft = 252, LoadListTop = 253, LoadListWidth = 254, LoadListHeight = 255;
inline constexpr int MiniTextsTop = 259, MiniTextsLeft = 260, MiniTextsWidth = 261, MiniTextsHeight = 262,
                     MiniTextsFolder = 263;
inline constexpr int QuickFindText = 299;
inline constexpr int LoadedFilesPanelShown = 300;
inline constexpr int LoadedFilesColour = 305, LoadedFilesSize = 306, LoadedFilesPosition = 366,
                     LoadedFilesFontName = 367, LoadedFilesFontSize = 368, LoadedFilesFontBold = 369,
                     LoadedFilesColumn1 = 370, LoadedFilesColumn2 = 371, LoadedFilesColumn3 = 372;
inline constexpr int ConfirmExit = 313;
inline constexpr int AutoReloadMode = 329;
inline constexpr int SideBarShown = 373;
inline constexpr int MenuFontName = 404, MenuFontSize = 405, MenuFontBold = 406;
inline constexpr int LoadListLong = 416;
inline constexpr int ButtonColour = 417, DockstripWidthState = 537;
inline constexpr int ConvertQuotesOnRtfLoad = 435;
inline constexpr int ControlFontName = 436, ControlFontSize = 437, ControlFontBold = 438, UseControlFont = 439;
inline constexpr int AutoReloadListFile = 445, AutoReloadBatchFile = 446, AutoReloadBatchOption = 447;
inline constexpr int AutoReloadLeft = 470, AutoReloadTop = 471, AutoReloadWidth = 472, AutoReloadHeight = 473;
// The recent-files window: its empty-when-full option, width and height,
// compact columns, the preview's find text and the splitter (pixels).
inline constexpr int RecentEmptyWhenFull = 81, RecentWidth = 246, RecentHeight = 247, RecentCompactColumns = 398,
                     RecentFindText = 550, RecentSplitter = 551;
inline constexpr int ShowInfoAfterSaving = 452;
inline constexpr int BackupFoldersList = 453;
inline constexpr int ConfirmNoSave = 468;
inline constexpr int RulerUnit = 478;
// The text buffers window's place (the undo buffers' too).
inline constexpr int BuffersTop = 206, BuffersLeft = 207, BuffersWidth = 208, BuffersHeight = 209;
// The print preview's place.
inline constexpr int PrintPreviewTop = 474, PrintPreviewLeft = 475, PrintPreviewHeight = 476, PrintPreviewWidth = 477;
inline constexpr int ColoursFlipped = 491;
inline constexpr int ClipBoxesLeft = 492, ClipBoxesTop = 493, ClipBoxesWidth = 494, ClipBoxesHeight = 495;
// The paragraph window: tab count, its three check boxes, its place.
inline constexpr int ParagraphTabCount = 479, ParagraphRightIndent = 480, ParagraphHanging = 481,
                     ParagraphBullet = 482, ParagraphTop = 248, ParagraphLeft = 249;
// The secondary text window: its background colour and its place.
inline constexpr int TextWindowBackColour = 94, TextWindowWidth = 342, TextWindowHeight = 343, TextWindowTop = 344,
                     TextWindowLeft = 345;
inline constexpr int OpenWithListFile = 396, OpenWithHeight = 462;
inline constexpr int WebListFile = 126, WebListBrowser2 = 322, WebListBrowser3 = 323, WebListBrowserChoice = 324;
inline constexpr int WebListTop = 511, WebListLeft = 512, WebListHeight = 513, WebListWidth = 514;
inline constexpr int CustomListFile = 311, CustomListFileTwin = 565;
inline constexpr int CustomPanelTop = 559, CustomPanelLeft = 560, CustomPanelHeight = 561, CustomPanelWidth = 562,
                     CustomGrid1Row = 563, CustomGrid2Row = 564;
inline constexpr int OfficeAccess = 419, OfficePublisher = 420, OfficeExcel = 421, OfficePowerPoint = 422,
                     OfficeWord = 423;
inline constexpr int LoadListSplitter = 525;
inline constexpr int OverwriteTop = 529, OverwriteLeft = 530, OverwriteWidth = 531, OverwriteHeight = 532;
inline constexpr int TextRightMargin = 526;
inline constexpr int ToolbarShown = 535;
inline constexpr int DisplayButtonsInColour = 536;
inline constexpr int WindowsTenStyle = 538;
inline constexpr int StartWithEmptyText = 596;
// The topical list's place, font, columns, splitters, command bar and the
// note's zoom.
inline constexpr int TopicalMaximised = 239, TopicalFontSize = 240, TopicalFontName = 241, TopicalTop = 242,
                     TopicalLeft = 243, TopicalWidth = 244, TopicalHeight = 245, TopicalNameOnly = 319,
                     TopicalSplitH = 408, TopicalColumn1 = 424, TopicalColumn4 = 427, TopicalBarStep = 552,
                     TopicalSplitV = 594, TopicalNoteZoom = 595;
inline constexpr int SideBarFontName = 546, SideBarFontSize = 547, SideBarFontBold = 548;
// The tree file picker's place and splitter.
inline constexpr int PickerLeft = 315, PickerTop = 316, PickerWidth = 317, PickerHeight = 318, PickerSplitter = 572;
inline constexpr int TopicalListFile = 238, TopicalListColour = 312, TopicalPreview = 549, ColourWindowFore = 516,
                     ColourWindowBack = 517;
// The quick font window's "Use this colour:" and "&No change" (its text
// colour is the colour windows' foreground, line 516).
inline constexpr int QuickFontUseColour = 519, QuickFontNoChange = 523;
inline constexpr int WindowSizeChoice = 415;
inline constexpr int ReturnPassword = 334, WallpaperStretch = 335, WallpaperFile = 336;
// The word list window.
inline constexpr int ClusterRowsFile = 41, ClusterContextsFile = 42;
inline constexpr int InputWordListFile = 43, WordListTableFile = 44, WordListFile = 45, StopWordListFile = 46;
inline constexpr int UseStopWordList = 47, UseInputWordList = 48, WordListFileName = 49;
inline constexpr int KeepPunctuation = 50, HeedCase = 51, CommentMark = 52, WordListPunctuation = 53;
inline constexpr int CommentMarkTwin = 59;
// The held word list.
inline constexpr int HeldListFile = 194, HeldListFontName = 195, HeldListFontSize = 196;
inline constexpr int HeldListTop = 212, HeldListLeft = 213, HeldListWidth = 214, HeldListHeight = 215;
// Interactive tagging.
inline constexpr int SearchCompare = 40, TagColour = 141, UseTagColour = 142;
inline constexpr int TaggingMode = 375, TagInputKind = 376, StoredTag = 377, TagWordListFile = 378, TagListFile = 379;
// The macro window.
inline constexpr int MacroFile = 504, ConfirmMacroSteps = 507, AutoSaveMacro = 508, ConfirmMacroStart = 509;
// The cluster window.
inline constexpr int ClusterLength = 384, PunctuationToBlanks = 385, PunctuationToUnderscores = 386;
inline constexpr int ClusterRemovePunctuation = 387, ClusterAllTexts = 389;
// The second delimiter setting, which with the punctuation of line 53 makes
// the word boundaries of automatic tagging and normalising.
inline constexpr int SecondDelimiters = 54;
// Automatic tagging.
inline constexpr int AutoTagListFile = 392, AutoTagConfirm = 393, AutoTagUseColour = 394, AutoTagWordsOnly = 395;
// Normalising.
inline constexpr int NormalListFile = 381, NormalConfirm = 382, NormalHighlight = 383, NormalWordsOnly = 388;
// The text statistics window.
inline constexpr int StatSentenceDelimiters = 57, StatWordDelimiters = 58, StatLineDelimiter = 60;
inline constexpr int StatPunctuation = 441, StatUniqueWords = 442;
// The topical notes.
inline constexpr int NotesAutoSave = 465, NotesBackColour = 466;
inline constexpr int NotesWidth = 454, NotesHeight = 455, NotesTop = 456, NotesLeft = 457;
// The text blocks window: row height, last row, file, place (top, left,
// width, height in twips) and the automatic save on closing.
inline constexpr int TextBlocksRowHeight = 573, TextBlocksRow = 574, TextBlocksFile = 575, TextBlocksTop = 576,
                     TextBlocksLeft = 577, TextBlocksWidth = 578, TextBlocksHeight = 579, TextBlocksAutoSave = 580;
}  // namespace line

inline constexpr int kSettingsLines = 601;

// The form of the screen lock's return password on line 334: salt and key
// in Base64, 600,000 iterations for a new record; a record of another
// count, or in hexadecimal as earlier runs wrote it, still unlocks.
PasswordRecordShape workbenchPasswordShape();
inline constexpr long kWhite = 16777215;

class WorkbenchSettings {
 public:
  // Declares the lines with their defaults (paths in the program folder
  // come from the program folder at construction).
  WorkbenchSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }

  // VH_Workbench.ini in the program folder.
  static QString defaultPath();
  // The program's own files by their bare names, as a shipped file holds
  // them; reading puts them back in the program folder.
  void nameProgramFilesRelatively();
  // A missing file is named in the cannot-locate box and every value keeps
  // its default; a file of any length and either line end is read.  The
  // folder of line 2 becomes current when it is still there.
  void read(const QString &path);
  // Whole or not at all; a failure shows the failed-save box.  Takes the
  // current folder into lines 1 and 2 and cleans the find strings first.
  bool write(const QString &path);

  // What start-up sets after reading whatever the file held, and the
  // checks it applies to the values read.
  void applyStartValues();

 private:
  PositionalSettings lines_;
};

}  // namespace vh::workbench
