#pragma once
// The corpus program's settings file "Varnholt.INI": 512 positional lines,
// read once at start and written at exit, with its companion files (the
// search history, the COCOA header list and the edit macros).

#include <QFont>
#include <QString>
#include <QStringList>

#include "common/platform/system/password_hash.h"
#include "common/platform/system/positional_settings.h"

namespace vh::corpus {

// Lines the program itself reads or writes by number; every other line is
// reached by its name through CorpusSettings::lines().
namespace line {
inline constexpr int SavedDrive = 1, SavedFolder = 2, ProgramFolder = 3;
inline constexpr int TreeFontSize = 13;
inline constexpr int CommentIndicator = 34;
inline constexpr int SearchHistoryFile = 51, NodeIcons = 52;
inline constexpr int TextFontName = 55, TextFontSize = 56, TextFontStyle = 57;
inline constexpr int TreeBackColour = 71, TextBackColour = 72;
inline constexpr int MacroFile = 98;
inline constexpr int AskHowToLoad = 108, CurrentCorpus = 109;
inline constexpr int NoOwnFileInterface = 153;
inline constexpr int SecondaryBackColour = 166;
inline constexpr int TextFontChosen = 191;
inline constexpr int MainLeft = 203, MainTop = 204, MainWidth = 205, MainHeight = 206;
inline constexpr int TreeFontName = 216;
inline constexpr int LoadHtmlAsText = 233;
inline constexpr int StartFromDirLevel = 248, MaximiseAtStartup = 253;
inline constexpr int DatasetPicture = 261;
inline constexpr int SecondaryLeft = 310, SecondaryTop = 311, SecondaryWidth = 312, SecondaryHeight = 313;
inline constexpr int FileListFontName = 314, FileListFontSize = 315;
inline constexpr int OutputFolder = 343;
inline constexpr int ShowErrorMessages = 365;
inline constexpr int RWorkspaceFile = 403;
inline constexpr int TextViewMode = 434;
inline constexpr int ReturnPassword = 440;
inline constexpr int WallpaperStretch = 441;
inline constexpr int NoHelpTips = 493;
// The search parameters.
inline constexpr int SearchString1 = 20, SearchString2 = 21, ListNoFinds = 24, SearchRange = 25;
inline constexpr int SentenceDelimiters = 27, WordDelimiters = 28, Punctuation = 29;
inline constexpr int InterveningItems = 30, InterveningItemType = 31, AllowIntervening = 32, IgnoreCase = 33;
inline constexpr int FlankingWords = 35, FindDelimiterLeft = 36, FindDelimiterRight = 37;
inline constexpr int SearchPosition1 = 38, SearchPosition2 = 39, FrameSearch = 42, SentenceBoundary = 43;
inline constexpr int UseInputList1 = 46, UseInputList2 = 47, UseCocoa = 48;
inline constexpr int ClearPrevious = 77, ParametersFileName = 78, UseDelimiters = 89;
inline constexpr int InputListFile1 = 130, InputListFile2 = 131;
inline constexpr int KeepLineBreaks = 132, ReturnSentences = 133, EndOfLineCharacter = 134, ShowStatistics = 135;
inline constexpr int FastTextRetrieval = 137, ConfirmParameters = 141;
inline constexpr int FileNameSection = 188, CheckFileNameSection = 189;
// The advanced search window.
inline constexpr int ConfirmComplexSearches = 138, CheckParametersBeforeSearch = 181;
inline constexpr int CollectSearchStatistics = 182, CountWordsPerText = 183;
inline constexpr int RetrieveLeft = 373, RetrieveTop = 374, RetrieveWidth = 375, RetrieveHeight = 376;
inline constexpr int SelectFilesWithFinds = 382, DeselectFilesWithoutFinds = 420;
inline constexpr int ReturnsTextColour = 73, ReturnsTextFontName = 387, ReturnsTextFontSize = 388;
// The delimiters.
inline constexpr int PunctuationToSpaces = 299, PunctuationToUnderscores = 300;
inline constexpr int RawStripCharacters = 363, RawStrip = 364;
// The comment and markup codes.
inline constexpr int CheckCommentCodes = 184, CheckCommentLines = 185, CommentCodeList = 226, MarkupWarning = 339;
// The stop words.
inline constexpr int StopWordListPath = 64, UseStopWordList = 65, StopWordCaseSensitive = 180;
}  // namespace line

inline constexpr int kSettingsLines = 512;
inline constexpr int kSearchHistoryLines = 128;
inline constexpr int kCocoaEntries = 26;
inline constexpr int kMacroEntries = 256;
// Windows colour value of white (red + 256 green + 65536 blue).
inline constexpr qint64 kWhite = 16777215;

class CorpusSettings {
 public:
  // Declares the 512 lines with their defaults; program-folder defaults
  // are taken from the program folder at the time of construction.
  CorpusSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }

  // "<program folder>/Varnholt.INI" and "<program folder>/COCOA.LST".
  static QString defaultPath();
  static QString cocoaListPath();

  // The lines that name the program's own files (and its folder) as the
  // shipped file holds them: each file by its name alone, the folder empty,
  // so that no folder of the machine that built the suite is written.
  void nameProgramFilesRelatively();

  // Reads the settings file and tells the user what went wrong: a missing
  // file, one that cannot be read, and (once) the lines it could not take.
  // A file named without a folder is taken in the program folder, an empty
  // program folder is the one the program runs from.  Then loads the
  // search history and the COCOA list and, unless the program was started
  // with a dataset, returns to the folder saved last.
  // Returns true when the file was read.
  bool read(const QString &path, bool startedWithArgument);
  // Writes the settings whole or not at all, then the COCOA list and the
  // search history.  Returns true when the settings file was written.
  bool write(const QString &path);

  // Companion files.
  QString searchHistory;        // one entry per CR-ended line
  QStringList cocoaHeaders;     // kCocoaEntries entries
  QStringList macroTable;       // kMacroEntries entries
  // A history file with more lines than the history keeps, or one that
  // cannot be read, is left as it lies when the settings are written:
  // writing the kept lines back would cut the file short.
  void loadSearchHistory();
  // Writes the history to its file (the "Save list" of the parameters
  // window names it), whatever was read from there before.
  bool saveSearchHistory();
  bool searchHistoryReadWhole() const { return searchHistoryReadWhole_; }
  // The COCOA list likewise: a longer or unreadable file is not written back.
  void loadCocoaList(const QString &path = cocoaListPath());
  bool saveCocoaList(const QString &path = cocoaListPath());
  void loadMacroFile();

  // The screen-lock password: stored only as a salted PBKDF2-HMAC-SHA-256
  // hash.  A plain text found on its line is trimmed and hashed at once.
  void setReturnPassword(const QString &plain);
  bool passwordMatches(const QString &typed) const;

 private:
  PositionalSettings lines_;
  bool searchHistoryReadWhole_ = true;
  bool cocoaListReadWhole_ = true;
  void hashPlainPassword();
};

// The menu font of the settings (name, size, bold) over the given font, as
// every window of the program shows its menus.
QFont menuFontOf(const CorpusSettings &settings, QFont base);

}  // namespace vh::corpus
