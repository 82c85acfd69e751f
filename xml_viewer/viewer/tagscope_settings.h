#pragma once
// VH_Tagscope.ini: 68 lines, one value a line, the meaning fixed by the
// line's position.  Read once at start, written whole once at exit.  The
// window places are 32-bit (a window wider than 32,767 twips is stored as
// well); the text of every line is what it always was.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::xml {

namespace line {
inline constexpr int CurrentFolder = 1, MainLeft = 2, MainTop = 3, MainWidth = 4, MainHeight = 5, Reserved06 = 6,
                     Reserved07 = 7, Reserved08 = 8, SectionFontSize = 9, SectionFontName = 10, TreeFontName = 11,
                     TreeFontSize = 12, TreeFontBold = 13, TreeBackColour = 14, TextFontName = 15, TextFontSize = 16,
                     TextFontBold = 17, TextBackColour = 18, XmlFontName = 19, XmlFontSize = 20, XmlFontBold = 21,
                     XmlBackColour = 22, SidePanelFontName = 23, SidePanelFontSize = 24, SidePanelFontBold = 25,
                     SplitterPosition = 26, IconStyle = 27, ChooserPath = 28, ChooserLeft = 29, ChooserTop = 30,
                     ChooserWidth = 31, ChooserHeight = 32, MenuFontName = 33, MenuFontSize = 34, MenuFontBold = 35,
                     BrowserPath = 36, YourProgramPath = 37, ChooserSplitter = 38, ListerFontName = 39,
                     ListerFontSize = 40, ListerFontBold = 41, TextWindowTop = 42, TextWindowLeft = 43,
                     TextWindowHeight = 44, TextWindowWidth = 45, TabStep = 46, TreeFindString = 47,
                     ClipViewTop = 48, ClipViewLeft = 49, ClipViewWidth = 50, ClipViewHeight = 51,
                     FindStringTop = 52, FindStringLeft = 53, LocateTop = 54, LocateLeft = 55, LocateWidth = 56,
                     LocateHeight = 57, LocateIgnoreCase = 58, LocateCollectFinds = 59, LocateWholeWord = 60,
                     LocateFlankingChars = 61, LocateHighlightFinds = 62, LocateNoWildcards = 63,
                     LocateDelimiters = 64, LocateDelimiters2 = 65, LocateHighlightBack = 66,
                     LocateHighlightText = 67, LocateString = 68;
inline constexpr int Count = 68;
}  // namespace line

// The 68 lines with their types and the values a first start has.
void declareTagscopeSettings(PositionalSettings &settings);

// The settings file in the program folder.
QString settingsPath();
// The file an installation lays beside the program: every line at the
// value a first start has, no folder named.
QByteArray tagscopeShippedSettings();

struct SettingsReadResult {
  bool found = false;
  bool changedFolder = false;
};
// Reads the file into `settings`.  A missing file gets the cannot-locate
// box and leaves the initial values.  Afterwards the saved folder becomes
// the current one, unless a file was named on the command line.
SettingsReadResult ReadParameterFile(PositionalSettings &settings, const QString &path, bool commandLineGiven);
// Numbers the file writes as "&H" and hexadecimal digits (part of the read).
void readHexNumbers(PositionalSettings &settings, const QString &path);
// Writes the 68 lines whole; a failure gets the "Cannot save this file :" box.
bool SaveParameterFile(const PositionalSettings &settings, const QString &path);

}  // namespace vh::xml
