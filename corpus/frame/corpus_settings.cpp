#include "corpus/frame/corpus_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"
#include "corpus/frame/corpus_messages.h"

namespace vh::corpus {

namespace {

struct LineDef {
  int line;
  char type;
  const char *name;
  // "@name" stands for the program folder joined with that name.
  const char *defaultValue;
};

// Every line of the file in order: type, name (empty for reserved lines
// and the second line of a twin) and default.
constexpr LineDef kLines[] = {
    {1, 'T', "SavedDrive", ""},
    {2, 'T', "SavedFolder", ""},
    {3, 'T', "ProgramFolder", "@"},
    {4, 'L', "DataBaseLeft", "0"},
    {5, 'L', "DataBaseWidth", "0"},
    {6, 'L', "DataBaseHeight", "0"},
    {7, 'T', "DataBaseFontName", ""},
    {8, 'I', "DataBaseFontSize", "0"},
    {9, 'I', "DataBaseFontStyle", "0"},
    {10, 'I', "DataBaseRowHeightStep", "0"},
    {11, 'I', "DataBaseColumnWidthStep", "0"},
    {12, 'I', "", "0"},
    {13, 'I', "TreeFontSize", "0"},
    {14, 'I', "", "0"},
    {15, 'T', "", "@VHSPLASH.JPG"},
    {16, 'I', "FileListSortColumn", "0"},
    {17, 'I', "FileListSortDescending", "0"},
    {18, 'I', "DateStyle", "0"},
    {19, 'I', "TimeStyle", "0"},
    {20, 'T', "SearchString1", ""},
    {21, 'T', "SearchString2", ""},
    {22, 'I', "ReturnsSeparator", "0"},
    {23, 'I', "", "0"},
    {24, 'I', "ListNoFinds", "0"},
    // A first search finds something: the whole corpus, not the heading
    // node that is selected when a dataset opens.
    {25, 'I', "SearchRange", "2"},
    {26, 'L', "StatsSplitter", "0"},
    {27, 'T', "SentenceDelimiters", ".!?"},
    {28, 'T', "WordDelimiters", "'\",.;:#"},
    {29, 'T', "Punctuation", ".,:;!?\"#()[]"},
    {30, 'I', "InterveningItems", "4"},
    {31, 'I', "InterveningItemType", "0"},
    {32, 'I', "InterveningSpaces", "1"},
    {33, 'I', "QuickCompareMode", "1"},
    {34, 'T', "CommentIndicator", ";"},
    {35, 'I', "FlankingWords", "4"},
    {36, 'T', "FindDelimiterLeft", "["},
    {37, 'T', "FindDelimiterRight", "]"},
    {38, 'I', "SearchPosition1", "0"},
    {39, 'I', "SearchPosition2", "0"},
    {40, 'I', "", "0"},
    {41, 'I', "", "0"},
    {42, 'I', "FrameSearch", "0"},
    {43, 'I', "SentenceBoundary", "0"},
    {44, 'T', "", ""},
    {45, 'T', "", ""},
    {46, 'I', "UseInputList1", "0"},
    {47, 'I', "UseInputList2", "0"},
    {48, 'I', "UseCocoa", "0"},
    {49, 'T', "ReturnsOutputFile", ""},
    {50, 'T', "", ""},
    {51, 'T', "SearchHistoryFile", "@VH_RetrieveHistory.lst"},
    {52, 'I', "NodeIcons", "0"},
    {53, 'T', "YourProgramPath", ""},
    {54, 'I', "QuickDisplay", "0"},
    {55, 'T', "TextFontName", "Courier New"},
    {56, 'I', "TextFontSize", "9"},
    {57, 'I', "TextFontStyle", "0"},
    {58, 'T', "", ""},
    {59, 'T', "WordListFile", ""},
    {60, 'T', "WordListOutputFile", ""},
    {61, 'T', "WordListTableFile", ""},
    {62, 'I', "WordListRange", "2"},
    {63, 'I', "", "0"},
    {64, 'T', "StopWordListFile", ""},
    {65, 'I', "UseStopWordList", "0"},
    {66, 'I', "", "0"},
    {67, 'I', "DbLocateCompareMode", "1"},
    {68, 'I', "DbLocateAllFields", "1"},
    {69, 'T', "WebsiteListFile", ""},
    {70, 'T', "BrowserHomeAddress", "https://www.varnholt.example/"},
    {71, 'L', "TreeBackColour", "0"},
    {72, 'L', "TextBackColour", "0"},
    {73, 'L', "ReturnsTextColour", "0"},
    {74, 'L', "", "0"},
    {75, 'I', "", "0"},
    {76, 'I', "", "0"},
    {77, 'I', "ClearPrevious", "0"},
    {78, 'T', "SearchParametersFileName", ""},
    {79, 'I', "", "0"},
    {80, 'I', "", "1"},
    {81, 'I', "", "1"},
    {82, 'I', "", "1"},
    {83, 'I', "", "1"},
    {84, 'I', "", "1"},
    {85, 'I', "", "1"},
    {86, 'I', "", "1"},
    {87, 'I', "", "1"},
    {88, 'I', "", "0"},
    {89, 'I', "UseDelimiters", "0"},
    {90, 'I', "", "1"},
    {91, 'I', "", "1"},
    {92, 'I', "", "1"},
    {93, 'I', "", "1"},
    {94, 'I', "", "1"},
    {95, 'I', "", "1"},
    {96, 'I', "", "1"},
    {97, 'I', "", "1"},
    {98, 'T', "MacroFile", "@VH_EDIT.MAC"},
    {99, 'I', "ColumnTitles", "0"},
    {100, 'I', "MacroDateFormat", "0"},
    {101, 'I', "MacroTimeFormat", "0"},
    {102, 'I', "ReturnsSortColumn", "0"},
    {103, 'I', "ReturnsSortDescending", "0"},
    {104, 'I', "CollocateFields", "0"},
    {105, 'I', "CollocateFlanks", "0"},
    {106, 'T', "ReportFormFile", "@DEFAULT.DBR"},
    {107, 'I', "", "0"},
    {108, 'I', "AskHowToLoad", "1"},
    {109, 'T', "CurrentCorpus", ""},
    {110, 'L', "", "0"},
    {111, 'I', "ExtractFilter1", "0"},
    {112, 'I', "ExtractFilter2", "0"},
    {113, 'I', "ExtractFilter3", "0"},
    {114, 'I', "ExtractFilter4", "0"},
    {115, 'I', "ExtractFilter5", "0"},
    {116, 'I', "ExtractFilter6", "0"},
    {117, 'T', "ExtractFilter7", ""},
    {118, 'T', "ExtractFilter8", ""},
    {119, 'T', "ExtractFilter9", ""},
    {120, 'I', "ExtractFilter10", "0"},
    {121, 'I', "ExtractFilter11", "0"},
    {122, 'L', "", "0"},
    {123, 'I', "WordListUseInput", "0"},
    {124, 'I', "", "0"},
    {125, 'I', "FlankingWordsCounter", "1"},
    {126, 'I', "ReturnsSaveFormat", "1"},
    {127, 'I', "CopySelectedRows", "0"},
    {128, 'I', "ExportCheckedColumns", "0"},
    {129, 'I', "", "0"},
    {130, 'T', "WordListFile1", ""},
    {131, 'T', "WordListFile2", ""},
    {132, 'I', "KeepLineBreaks", "0"},
    {133, 'I', "ReturnSentences", "0"},
    {134, 'T', "LineDelimiter", ""},
    {135, 'I', "ShowStatistics", "0"},
    {136, 'I', "", "0"},
    {137, 'I', "FastRetrieval", "0"},
    {138, 'I', "ConfirmComplexSearch", "0"},
    {139, 'I', "", "0"},
    {140, 'I', "", "0"},
    {141, 'I', "ConfirmParameters", "0"},
    {142, 'I', "GridClickViewsCell", "0"},
    {143, 'T', "MediaPlayerPath", ""},
    {144, 'I', "", "0"},
    {145, 'I', "QuickFlankChars", "32"},
    {146, 'I', "QuickOutputMode", "0"},
    {147, 'I', "QuickRange", "3"},
    {148, 'T', "QuickSearchString", ""},
    {149, 'I', "QuickUseDelimiters", "0"},
    {150, 'I', "QuickNumbering", "0"},
    {151, 'I', "CombineReturns", "0"},
    {152, 'I', "QuickWholeWord", "0"},
    {153, 'I', "NoOwnFileInterface", "0"},
    {154, 'I', "QuickFileDisplay", "0"},
    {155, 'T', "QuickWordListFile", ""},
    {156, 'I', "QuickUseWordList", "0"},
    {157, 'I', "PlainList", "0"},
    {158, 'I', "WordListFrequency", "0"},
    {159, 'I', "WordListFileColumn", "0"},
    {160, 'I', "WordListNodeLabel", "0"},
    {161, 'I', "WordListLocation", "0"},
    {162, 'I', "FileWindowMaximised", "0"},
    {163, 'I', "WordListReverse", "0"},
    {164, 'I', "", "0"},
    {165, 'I', "", "0"},
    {166, 'L', "SecondaryBackColour", "0"},
    {167, 'L', "FindStringTop", "0"},
    {168, 'L', "FindStringLeft", "0"},
    {169, 'I', "FindUpward", "0"},
    {170, 'I', "FindCompareMode", "0"},
    {171, 'T', "FindString", ""},
    {172, 'L', "ViewCellTop", "0"},
    {173, 'L', "ViewCellLeft", "0"},
    {174, 'T', "ReturnsFindString", ""},
    {175, 'T', "", ""},
    {176, 'I', "", "0"},
    {177, 'I', "", "0"},
    {178, 'L', "CollocatesSplitter", "0"},
    {179, 'I', "ConfirmDelete", "0"},
    {180, 'I', "StopWordsHeedCase", "0"},
    {181, 'I', "CheckBeforeSearch", "0"},
    {182, 'I', "SearchWordCount", "0"},
    {183, 'I', "SearchSentenceCount", "0"},
    {184, 'I', "CheckCommentCodes", "0"},
    {185, 'I', "IgnoreCommentLines", "0"},
    {186, 'T', "", ""},
    {187, 'I', "QuickCheckAtStart", "0"},
    {188, 'T', "FileNameSection", ""},
    {189, 'I', "UseFileNameSection", "0"},
    {190, 'T', "DbLocateString", ""},
    {191, 'I', "TextFontChosen", "0"},
    {192, 'I', "", "0"},
    {193, 'L', "", "0"},
    {194, 'I', "", "0"},
    {195, 'I', "", "0"},
    {196, 'I', "", "0"},
    {197, 'L', "", "0"},
    {198, 'L', "", "0"},
    {199, 'I', "", "0"},
    {200, 'L', "", "0"},
    {201, 'T', "ListerProgram", ""},
    {202, 'T', "ListerExtension", ""},
    {203, 'L', "MainLeft", "0"},
    {204, 'L', "MainTop", "0"},
    {205, 'L', "MainWidth", "0"},
    {206, 'L', "MainHeight", "0"},
    {207, 'I', "OnlySelectedLines", "0"},
    {208, 'T', "CopyMoveFolder", ""},
    {209, 'I', "FindAllTexts", "0"},
    {210, 'I', "FindAutomatically", "0"},
    {211, 'I', "ReportNonFinds", "0"},
    {212, 'F', "FileWindowFontSize", "0"},
    {213, 'T', "FileWindowFontName", ""},
    {214, 'I', "ConversionType", "0"},
    {215, 'I', "MainSplitterX", "0"},
    {216, 'T', "TreeFontName", ""},
    {217, 'I', "FileWindowSplitter", "0"},
    {218, 'I', "ExportTextOnly", "0"},
    {219, 'I', "MainSplitterY", "0"},
    {220, 'T', "GridFontName", ""},
    {221, 'I', "GridFontSize", "0"},
    {222, 'I', "", "0"},
    {223, 'I', "", "0"},
    {224, 'I', "", "0"},
    {225, 'I', "", "0"},
    {226, 'T', "CommentCodeFile", "@VH_CCODE.LST"},
    {227, 'I', "", "0"},
    {228, 'L', "ViewCellHeight", "0"},
    {229, 'I', "ReturnsRowHeight", "0"},
    {230, 'I', "", "0"},
    {231, 'I', "", "0"},
    {232, 'I', "", "0"},
    {233, 'I', "LoadHtmlAsText", "0"},
    {234, 'I', "HtmlTableBorder", "0"},
    {235, 'I', "HtmlAllRows", "0"},
    {236, 'L', "HtmlTableColour", "0"},
    {237, 'I', "HtmlExtraCell", "0"},
    {238, 'I', "UseOwnBrowser", "0"},
    {239, 'I', "", "0"},
    {240, 'I', "SaveFrequency", "0"},
    {241, 'I', "SavePercentage", "0"},
    {242, 'I', "SaveFile", "0"},
    {243, 'I', "SaveLabel", "0"},
    {244, 'I', "SaveLocation", "0"},
    {245, 'I', "WordListSaveSelected", "0"},
    {246, 'I', "WordListSaveHtml", "0"},
    {247, 'I', "WordListKeywordBlue", "0"},
    {248, 'I', "StartFromDirLevel", "0"},
    {249, 'L', "", "0"},
    {250, 'I', "", "0"},
    {251, 'L', "", "0"},
    {252, 'L', "", "0"},
    {253, 'I', "MaximiseAtStartup", "0"},
    {254, 'I', "", "0"},
    {255, 'I', "WordListDivider", "0"},
    {256, 'T', "PdfViewerProgram", ""},
    {257, 'L', "QuickFindLeft", "0"},
    {258, 'L', "QuickFindTop", "0"},
    {259, 'L', "QuickFindWidth", "0"},
    {260, 'L', "QuickFindHeight", "0"},
    {261, 'T', "DatasetPicture", "@Varnholt.jpg"},
    {262, 'I', "CommaDecimal", "0"},
    {263, 'I', "AddFileToCollocates", "0"},
    {264, 'I', "RemoveDelimiters", "0"},
    {265, 'I', "KeywordHighlighting", "0"},
    {266, 'T', "StorageFile", "@Cumulative_Clipboard.rtf"},
    {267, 'T', "ReturnsSearchString", ""},
    {268, 'I', "", "0"},
    {269, 'I', "SaveReverse", "0"},
    {270, 'L', "WordListLeft", "0"},
    {271, 'L', "WordListTop", "0"},
    {272, 'L', "WordListWidth", "0"},
    {273, 'L', "WordListHeight", "0"},
    {274, 'L', "SearchWordListLeft", "0"},
    {275, 'L', "SearchWordListTop", "0"},
    {276, 'L', "SearchWordListWidth", "0"},
    {277, 'L', "SearchWordListHeight", "0"},
    {278, 'L', "", "0"},
    {279, 'L', "", "0"},
    {280, 'L', "", "0"},
    {281, 'L', "", "0"},
    {282, 'L', "DataBaseTop", "0"},
    {283, 'I', "WordListPercentage", "0"},
    {284, 'N', "WordListRawSearch", "0"},
    {285, 'L', "KeynessLeft", "0"},
    {286, 'L', "KeynessTop", "0"},
    {287, 'L', "KeynessWidth", "0"},
    {288, 'L', "KeynessHeight", "0"},
    {289, 'T', "KeynessTextFile", "@Keyness.txt"},
    {290, 'T', "KeynessTableFile", "@Keyness.dbf"},
    {291, 'T', "KeynessSheetFile", "@Keyness.xls"},
    {292, 'L', "ClusterLeft", "0"},
    {293, 'L', "ClusterTop", "0"},
    {294, 'L', "ClusterWidth", "0"},
    {295, 'L', "ClusterHeight", "0"},
    {296, 'I', "ClusterSize", "0"},
    {297, 'I', "ClusterRange", "0"},
    {298, 'B', "ClusterRemovePunctuation", "0"},
    {299, 'T', "PunctuationToSpaces", "!?:;"},
    {300, 'T', "PunctuationToUnderscores", "'\"`\u00b4.,"},
    {301, 'I', "ClusterContextSize", "0"},
    {302, 'L', "ShowTextLeft", "0"},
    {303, 'L', "ShowTextTop", "0"},
    {304, 'L', "ShowTextWidth", "0"},
    {305, 'L', "ShowTextHeight", "0"},
    {306, 'L', "StorageLeft", "0"},
    {307, 'L', "StorageTop", "0"},
    {308, 'L', "StorageWidth", "0"},
    {309, 'L', "StorageHeight", "0"},
    {310, 'L', "SecondaryLeft", "0"},
    {311, 'L', "SecondaryTop", "0"},
    {312, 'L', "SecondaryWidth", "0"},
    {313, 'L', "SecondaryHeight", "0"},
    {314, 'T', "FileListFontName", ""},
    {315, 'I', "FileListFontSize", "0"},
    {316, 'I', "TreeFontBold", "0"},
    {317, 'I', "FileListFontBold", "0"},
    {318, 'I', "SentenceDivider", "0"},
    {319, 'L', "StatsLeft", "0"},
    {320, 'L', "StatsTop", "0"},
    {321, 'L', "StatsWidth", "0"},
    {322, 'L', "StatsHeight", "0"},
    {323, 'L', "", "0"},
    {324, 'L', "", "0"},
    {325, 'L', "", "0"},
    {326, 'L', "", "0"},
    {327, 'L', "BrowserLeft", "0"},
    {328, 'L', "BrowserTop", "0"},
    {329, 'L', "BrowserWidth", "0"},
    {330, 'L', "BrowserHeight", "0"},
    {331, 'I', "QuickKeepOpen", "0"},
    {332, 'I', "", "0"},
    {333, 'I', "ClusterFrequencyLimit", "0"},
    {334, 'I', "QuickSpacesWildcards", "0"},
    {335, 'I', "", "0"},
    {336, 'I', "", "0"},
    {337, 'L', "QuickStringFindTop", "0"},
    {338, 'L', "QuickStringFindLeft", "0"},
    {339, 'I', "WarnCommentChecks", "0"},
    {340, 'I', "WordListRelFrequency", "0"},
    {341, 'I', "SaveRelFrequency", "0"},
    {342, 'I', "SaveWordsInFile", "0"},
    {343, 'T', "OutputFolder", ""},
    {344, 'I', "QuickAcrossLineBreaks", "0"},
    {345, 'L', "ConcordLeft", "0"},
    {346, 'L', "ConcordTop", "0"},
    {347, 'L', "ConcordWidth", "0"},
    {348, 'L', "ConcordHeight", "0"},
    {349, 'L', "ClusterContextLeft", "0"},
    {350, 'L', "ClusterContextTop", "0"},
    {351, 'L', "ClusterContextWidth", "0"},
    {352, 'L', "ClusterContextHeight", "0"},
    {353, 'T', "ConcordOutputFile", ""},
    {354, 'I', "ConcordRange", "0"},
    {355, 'I', "", "0"},
    {356, 'I', "ConcordUseInput", "0"},
    {357, 'I', "ConcordSaveSelected", "0"},
    {358, 'I', "IgnoreNumerals", "0"},
    {359, 'I', "ConcordSaveHtml", "0"},
    {360, 'I', "ConcordKeywordBlue", "0"},
    {361, 'I', "ConcordTableBorder", "0"},
    {362, 'I', "ConcordContextSize", "0"},
    {363, 'T', "RawStripCharacters", ""},
    {364, 'I', "RawStrip", "0"},
    {365, 'I', "ShowErrorMessages", "0"},
    {366, 'T', "ConcordFontName", ""},
    {367, 'I', "ConcordFontSize", "0"},
    {368, 'T', "ReturnsListFontName", "Courier New"},
    {369, 'I', "ReturnsListFontSize", "9"},
    {370, 'I', "", "0"},
    {371, 'I', "QuickSaveSelectedRows", "0"},
    {372, 'I', "QuickSaveInfoFile", "0"},
    {373, 'L', "RetrieveLeft", "0"},
    {374, 'L', "RetrieveTop", "0"},
    {375, 'L', "RetrieveWidth", "0"},
    {376, 'L', "RetrieveHeight", "0"},
    {377, 'I', "ReturnsListFontBold", "1"},
    {378, 'I', "TextFontBold", "0"},
    {379, 'T', "MenuFontName", ""},
    {380, 'I', "MenuFontSize", "0"},
    {381, 'I', "MenuFontBold", "0"},
    {382, 'I', "CheckFilesWithFinds", "0"},
    {383, 'L', "FileWindowWidth", "0"},
    {384, 'L', "FileWindowHeight", "0"},
    {385, 'L', "FileWindowTop", "0"},
    {386, 'L', "FileWindowLeft", "0"},
    {387, 'T', "ReturnsTextFontName", ""},
    {388, 'I', "ReturnsTextFontSize", "0"},
    {389, 'I', "ReturnsTextFontBold", "0"},
    {390, 'T', "WordListGridFontName", ""},
    {391, 'I', "WordListGridFontSize", "0"},
    {392, 'I', "WordListGridFontBold", "0"},
    {393, 'L', "EnterFileNameWidth", "0"},
    {394, 'I', "EnterFileNameFontSize", "0"},
    {395, 'L', "AsciiBoxTop", "0"},
    {396, 'L', "AsciiBoxLeft", "0"},
    {397, 'L', "AsciiBoxHeight", "0"},
    {398, 'L', "AsciiBoxWidth", "0"},
    {399, 'L', "RWorkspaceTop", "0"},
    {400, 'L', "RWorkspaceLeft", "0"},
    {401, 'L', "RWorkspaceHeight", "0"},
    {402, 'L', "RWorkspaceWidth", "0"},
    {403, 'T', "RWorkspaceFile", ""},
    {404, 'T', "RWorkspaceFontName", ""},
    {405, 'I', "RWorkspaceFontSize", "0"},
    {406, 'T', "SpecialFolder", ""},
    {407, 'L', "SpecialLeft", "0"},
    {408, 'L', "SpecialTop", "0"},
    {409, 'L', "SpecialWidth", "0"},
    {410, 'L', "SpecialHeight", "0"},
    {411, 'T', "LeftComment", ""},
    {412, 'T', "RightComment", ""},
    {413, 'I', "ConfirmEachFile", "0"},
    {414, 'I', "SpecialState", "0"},
    {415, 'T', "SpecialFileSpec", ""},
    {416, 'I', "SaveToNewFile", "0"},
    {417, 'I', "CaseSensitiveReplace", "0"},
    {418, 'T', "NameMatch", ""},
    {419, 'I', "AdditiveMatch", "0"},
    {420, 'I', "DeselectNoFinds", "0"},
    {421, 'T', "CustomBrowserPath", ""},
    {422, 'I', "QuickLineAdvance", "0"},
    {423, 'T', "DefaultExtension", ""},
    {424, 'I', "IndividualFileIcons", "0"},
    {425, 'I', "ListBarShown", "0"},
    {426, 'I', "", "0"},
    {427, 'T', "ListFindString", ""},
    {428, 'L', "GridReturnsColour", "0"},
    {429, 'T', "", ""},
    {430, 'I', "", "0"},
    {431, 'T', "SelectionFile", ""},
    {432, 'T', "OpenWithListFile", ""},
    {433, 'L', "OpenWithHeight", "0"},
    {434, 'I', "TextViewMode", "0"},
    {435, 'L', "RecentTop", "0"},
    {436, 'L', "RecentLeft", "0"},
    {437, 'L', "RecentHeight", "0"},
    {438, 'L', "RecentWidth", "0"},
    {439, 'I', "AutoReleaseList", "0"},
    {440, 'T', "ReturnPassword", ""},
    {441, 'I', "WallpaperStretch", "0"},
    {442, 'I', "FindOnlyBranch", "0"},
    {443, 'L', "ListFieldsWidth", "0"},
    {444, 'L', "ListFieldsHeight", "0"},
    {445, 'L', "ListFieldsTop", "0"},
    {446, 'L', "ListFieldsLeft", "0"},
    {447, 'L', "FieldContentsTop", "0"},
    {448, 'L', "FieldContentsLeft", "0"},
    {449, 'L', "FieldContentsWidth", "0"},
    {450, 'I', "UseChosenBrowser", "0"},
    {451, 'L', "QuickFindSplitter", "0"},
    {452, 'L', "NodeFileTop", "0"},
    {453, 'L', "NodeFileLeft", "0"},
    {454, 'L', "NodeFileHeight", "0"},
    {455, 'L', "NodeFileWidth", "0"},
    {456, 'L', "RetrieveSplitter", "0"},
    {457, 'L', "ViewEditFieldWidth", "0"},
    {458, 'L', "ViewEditFieldHeight", "0"},
    {459, 'L', "ViewEditFieldTop", "0"},
    {460, 'L', "ViewEditFieldLeft", "0"},
    {461, 'I', "ExportCheckedRows", "0"},
    {462, 'I', "TickRowsWithFinds", "0"},
    {463, 'I', "", "0"},
    {464, 'L', "CollocatesLeft", "0"},
    {465, 'L', "CollocatesTop", "0"},
    {466, 'L', "CollocatesWidth", "0"},
    {467, 'L', "CollocatesHeight", "0"},
    {468, 'L', "", "0"},
    {469, 'L', "ViewCellWidth", "0"},
    {470, 'I', "OnlyVisibleColumns", "0"},
    {471, 'I', "ReturnsColumnWidth1", "0"},
    {472, 'I', "ReturnsColumnWidth2", "0"},
    {473, 'I', "ReturnsColumnWidth3", "0"},
    {474, 'I', "ReturnsColumnWidth4", "0"},
    {475, 'I', "ReturnsColumnWidth5", "0"},
    {476, 'I', "ReturnsColumnWidth6", "0"},
    {477, 'T', "SearchConfigFile", ""},
    {478, 'T', "ConfigFolder", ""},
    {479, 'L', "WordTokensLeft", "0"},
    {480, 'L', "WordTokensTop", "0"},
    {481, 'L', "WordTokensWidth", "0"},
    {482, 'L', "WordTokensHeight", "0"},
    {483, 'L', "WordTokensSplitter", "0"},
    {484, 'I', "CollocatesPercent", "0"},
    {485, 'I', "StatsGridRowHeight", "0"},
    {486, 'T', "StatsOutputFile", ""},
    {487, 'I', "NewLineAfterField", "0"},
    {488, 'I', "NewLineAfterRow", "0"},
    {489, 'I', "StatsSeparator", "0"},
    {490, 'I', "StatsSaveSelected", "0"},
    {491, 'I', "", "0"},
    {492, 'T', "FaqWindowFile", "@FAQs_Varnholt.rtf"},
    {493, 'I', "NoHelpTips", "0"},
    {494, 'L', "FaqWindowLeft", "0"},
    {495, 'L', "FaqWindowTop", "0"},
    {496, 'L', "FaqWindowWidth", "0"},
    {497, 'L', "FaqWindowHeight", "0"},
    {498, 'L', "FaqWindowSplitter", "0"},
    {499, 'T', "FaqWindowFindString", ""},
    {500, 'L', "FullScreenLeft", "0"},
    {501, 'L', "FullScreenTop", "0"},
    {502, 'L', "FullScreenWidth", "0"},
    {503, 'L', "FullScreenHeight", "0"},
    {504, 'L', "WebListTop", "0"},
    {505, 'L', "WebListLeft", "0"},
    {506, 'L', "WebListWidth", "0"},
    {507, 'L', "WebListHeight", "0"},
    {508, 'T', "WebProgram1", ""},
    {509, 'T', "WebProgram2", ""},
    {510, 'T', "WebProgram3", ""},
    {511, 'I', "WebProgramChoice", "0"},
    {512, 'I', "ExcelSelectedRows", "0"},
};
static_assert(sizeof(kLines) / sizeof(kLines[0]) == kSettingsLines);

QString programFile(const QString &name) { return QDir(programFolder()).filePath(name); }

// A companion file up to the program's limit: a line ends at CR, CR LF or
// the file's end.  Given `beyond`, the lines past the limit go there, so
// that saving the file keeps them; a file that could not be read is
// withheld from saving (readListFile does that).
QStringList companionLines(const QString &path, int limit, QStringList *beyond = nullptr) {
  if (beyond) beyond->clear();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
  if (auto d = driveOfPath(QFileInfo(path).absoluteFilePath()); d && d->type == DriveType::CdRom) {
    warnFileOnCdRom(path);
    return {};
  }
  ListFileOptions options;
  if (!beyond) options.maxLines = limit;
  QStringList lines = readListFile(path, options).lines;
  if (beyond && lines.size() > limit) {
    *beyond = lines.mid(limit);
    lines.resize(limit);
  }
  return lines;
}

bool writeWhole(const QString &path, const QByteArray &bytes) {
  if (isListFileWithheld(path)) {
    reportSaveDeleteFailure(path, false, withheldListFileReason(path));
    return false;
  }
  // The suite's whole-file writer: a list the disk takes only part of never
  // replaces the old one, also when that part was still in a buffer.
  QString error;
  if (path.isEmpty() || !writeWholeFile(path, bytes, &error)) {
    reportSaveDeleteFailure(path, false, error);
    return false;
  }
  return true;
}

}  // namespace

CorpusSettings::CorpusSettings() : lines_(kSettingsLines) {
  for (const LineDef &d : kLines) {
    const auto type = SettingType(d.type);
    QString def = QString::fromUtf8(d.defaultValue);
    if (def.startsWith(QLatin1Char('@'))) def = def.size() == 1 ? programFolder() : programFile(def.mid(1));
    QVariant v;
    switch (type) {
      case SettingType::Text:
      case SettingType::NumText: v = def; break;
      case SettingType::Single: v = def.toFloat(); break;
      default: v = def.toLongLong(); break;
    }
    lines_.declare(d.line, type, v, QString::fromLatin1(d.name));
  }
  // Both panes start white: a black default made the text unreadable on a
  // first run without a settings file.
  lines_.declare(line::TreeBackColour, SettingType::Int32, kWhite, QStringLiteral("TreeBackColour"));
  lines_.declare(line::TextBackColour, SettingType::Int32, kWhite, QStringLiteral("TextBackColour"));
  lines_.declareTwin(26, 468);
  lines_.declareTwin(220, 429);
  lines_.declareTwin(221, 430);
  lines_.declareTwin(76, 463);
  cocoaHeaders = QStringList(kCocoaEntries, QString());
  macroTable = QStringList(kMacroEntries, QString());
}

void CorpusSettings::nameProgramFilesRelatively() {
  for (const LineDef &d : kLines)
    if (d.defaultValue[0] == '@') set(d.line, QString::fromUtf8(d.defaultValue + 1));
}

QString CorpusSettings::defaultPath() { return programFile(QStringLiteral("Varnholt.INI")); }
QString CorpusSettings::cocoaListPath() { return programFile(QStringLiteral("COCOA.LST")); }

bool CorpusSettings::read(const QString &path, bool startedWithArgument) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    showCannotLocate(path);
    return false;
  }
  const PositionalSettings::ReadReport report = lines_.readFile(path);
  if (!report.opened) {
    showErrorReadingSettings();
    return false;
  }
  if (report.tooLarge) showSettingsPartlyRead(path);
  for (const LineDef &d : kLines) {
    if (d.defaultValue[0] != '@') continue;
    const QString stored = text(d.line);
    set(d.line, d.line == line::ProgramFolder && stored.isEmpty() ? programFolder() : pathInProgramFolder(stored));
  }
  hashPlainPassword();
  loadSearchHistory();
  loadCocoaList();
  const QString saved = text(line::SavedFolder);
  if (!startedWithArgument && !saved.isEmpty() && QFileInfo(saved).isDir()) QDir::setCurrent(saved);
  return true;
}

bool CorpusSettings::write(const QString &path) {
  const QString current = QDir::currentPath();
  set(line::SavedFolder, current);
  const auto drive = driveOfPath(current);
  set(line::SavedDrive, drive ? QString(drive->letter) + QLatin1Char(':') : QString());
  hashPlainPassword();
  QString error;
  const bool ok = lines_.writeFile(path, &error);
  if (!ok) reportSaveDeleteFailure(path, false, error);
  saveCocoaList();
  saveSearchHistory();
  return ok;
}

void CorpusSettings::loadSearchHistory() {
  const QString p = text(line::SearchHistoryFile);
  historyBeyondLimit_ = {};
  if (p.isEmpty() || !QFileInfo(p).isFile()) return;
  historyBeyondLimit_.path = p;
  const QStringList l = companionLines(p, kSearchHistoryLines, &historyBeyondLimit_.lines);
  searchHistory.clear();
  for (const QString &s : l) searchHistory += s + QLatin1Char('\r');
}

bool CorpusSettings::saveSearchHistory() {
  const QString path = text(line::SearchHistoryFile);
  QByteArray bytes;
  const QStringList entries = searchHistory.split(QLatin1Char('\r'));
  for (qsizetype i = 0; i < entries.size(); ++i) {
    bytes += encodeFileLine(entries[i]);
    if (i + 1 < entries.size()) bytes += '\r';
  }
  if (WritesOverLoadedFile(path, historyBeyondLimit_.path) && !historyBeyondLimit_.lines.isEmpty()) {
    if (!bytes.isEmpty() && !bytes.endsWith('\r')) bytes += '\r';
    for (const QString &l : std::as_const(historyBeyondLimit_.lines)) bytes += encodeFileLine(l) + '\r';
  }
  return writeWhole(path, bytes);
}

void CorpusSettings::loadCocoaList(const QString &path) {
  cocoaBeyondLimit_.path = path;
  const QStringList l = companionLines(path, kCocoaEntries, &cocoaBeyondLimit_.lines);
  for (qsizetype k = 0; k < l.size(); ++k) cocoaHeaders[k] = l[k];
}

bool CorpusSettings::saveCocoaList(const QString &path) {
  QStringList lines = cocoaHeaders;
  if (WritesOverLoadedFile(path, cocoaBeyondLimit_.path)) lines += cocoaBeyondLimit_.lines;
  return writeWhole(path, joinListLines(lines));
}

void CorpusSettings::loadMacroFile() {
  const QStringList l = companionLines(text(line::MacroFile), kMacroEntries);
  for (qsizetype k = 0; k < l.size(); ++k) macroTable[k] = l[k];
}

void CorpusSettings::setReturnPassword(const QString &plain) { set(line::ReturnPassword, hashPassword(plain)); }

bool CorpusSettings::passwordMatches(const QString &typed) const {
  return verifyPassword(typed, text(line::ReturnPassword));
}

void CorpusSettings::hashPlainPassword() {
  set(line::ReturnPassword, protectedPassword(text(line::ReturnPassword)));
}

QFont menuFontOf(const CorpusSettings &settings, QFont base) {
  constexpr int kMenuFontName = 379, kMenuFontSize = 380, kMenuFontBold = 381;
  if (const QString name = settings.text(kMenuFontName); !name.isEmpty()) base.setFamily(name);
  if (const qint64 size = settings.number(kMenuFontSize); size > 0 && size < 200) base.setPointSize(int(size));
  base.setBold(settings.number(kMenuFontBold) == 1);
  return base;
}

}  // namespace vh::corpus
