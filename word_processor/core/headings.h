#pragma once
// Headings made with one key (Alt+1 to Alt+6, Ctrl+Alt+1 to 6): the
// paragraph at the caret takes its level's font, size, style and colour,
// and may get table-of-contents markers, centring and the heading spacing.
// The fonts come from the heading-font file; a style sheet holds them with
// the default and custom fonts and the paragraph presets.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/platform/system/positional_settings.h"

namespace vh {
class TextControl;
}

namespace vh::scribe {

struct HeadingFont {
  QString name;
  int size = 0;
  int bold = 0;
  int italic = 0;
  long colour = 0;
};

// What the heading-font file holds.  Each value starts as the caller's
// current one: a line that holds no number leaves its value as it was.
struct HeadingFontSet {
  HeadingFont fonts[4];
  int resetFormatting = 0, tocWithHeading = 0, centre = 0, closingMarker = 0;
  HeadingFont plain;
  int plainCentre = 0;
  double plainBefore = 0, plainAfter = 0;
  double spacingBefore = 0, spacingAfter = 0;
  QString plainMarker;
};

// The file's lines over `set` (ANSI, CR LF or LF; lines past 35 ignored).
// False when the file is no heading-font file at all: empty, or a font
// name that is not text (a zero byte).
bool parseHeadingFontFile(const QByteArray &bytes, HeadingFontSet &set);
// A value as the heading-font and style sheet files hold it.
QString numberText(double v);

// What keeps a file of value lines from being written anew; `line` is
// the 1-based line it was found on.
enum class ValueFileFault { None, NotText, MoreThanValues, NotANumber };
struct ValueFileCheck {
  ValueFileFault fault = ValueFileFault::None;
  int line = 0;
  bool whole() const { return fault == ValueFileFault::None; }
};
// The file as `frmFontsForAltDigit` writes it, 35 lines.
QByteArray headingFontFileBytes(const HeadingFontSet &set);
// True when writing the file anew loses nothing of it: no text after its
// 35 lines and a number (or nothing) on every line that holds one.  Any
// other text file can still be read, but is not to be written over.
bool headingFontFileIsWhole(const QByteArray &bytes);
ValueFileCheck checkHeadingFontFile(const QByteArray &bytes);

// A style sheet's 29 lines (1-based: element 0 unused, 31 elements).  A
// shorter file leaves the rest empty; lines past 29 are not read.
QStringList parseStyleSheet(const QByteArray &bytes);
// The file of a sheet: lines 1 to 29, each ended by CR LF.
QByteArray styleSheetBytes(const QStringList &sheet);
// True when the sheet written anew loses nothing of the file: no text
// after line 29 and numbers (or nothing) where numbers go.
bool styleSheetIsWhole(const QByteArray &bytes);
ValueFileCheck checkStyleSheet(const QByteArray &bytes);

// The tab-width entry (" 1½ cm") as twips, 0 for no entry of the list.
int tabEntryTwips(const QString &entry);

// A line spacing by its name: "Single" 100 %, "half" 150 %, "Double"
// 200 %, else the name's number in twips when above 0; none of them (an
// exact spacing with no number) leaves the spacing as it is.
struct LineSpacingChoice {
  int percent = 0;
  std::optional<int> twips;
};
LineSpacingChoice lineSpacingFromName(const QString &name);
// Puts the choice on the text's selection; false when it names none.
bool applyLineSpacing(TextControl &t, const LineSpacingChoice &choice);

// What the style sheet's paragraph lines ask of a text, without a text.
struct StylePresets {
  double spacingBefore = 0, spacingAfter = 0;  // as written; no number is 0
  int lineSpacingPercent = 0;               // 100, 150, 200, or 0 for none
  std::optional<int> lineSpacingTwips;      // a number other than 0
  std::optional<int> alignment;             // TextControl::Alignment
  int tabTwips = 0;                         // 0: the tab step stays
};
StylePresets stylePresets(const QStringList &sheet);

// The marker and heading options the heading command follows.
struct HeadingOptions {
  QString marker1, marker2;
  bool useMarker2 = false;
  bool tocWithHeading = false;
  bool centre = false;
  bool closingMarker = false;
  bool smartCase = false;
  bool faded = false;
  long fadedColour = 0xC0C0C0;
  int markerSize = 0;  // 0: the marker keeps the heading's size
  double spacingBefore = 0, spacingAfter = 0;
};

// The paragraph at the caret (or the selection from its paragraph's start)
// as a heading of `level` (1 to 6; above 3 the fourth font): old markers
// at its ends go, the font is applied and, when the options say so, the
// markers are put in, the heading centred and spaced.  Nothing else of the
// text changes: no character before the caret is taken away.
void applyHeadingLevel(TextControl &t, int level, bool withMarker, const HeadingFont &font,
                       const HeadingOptions &options);

// --- The program's own values (settings and the active text) ---

// The heading-font set as the settings and the last file read hold it.
HeadingFontSet currentHeadingFonts();
HeadingOptions currentHeadingOptions();
// The set as the program's values (settings and the values of the run).
void SetHeadingFonts(const HeadingFontSet &set);
// The heading-font file of settings line 898 written whole from the
// program's values; its message and false when it cannot be.
bool WriteHeadingFontFile();
// GLOBAL.ReadHeadingFontFile: the file of settings line 898 into the
// settings and the program's heading values; its message and false when
// it cannot be read.  `check` gets what the bytes read would lose if
// written anew.
bool ReadHeadingFontFile(ValueFileCheck *check = nullptr);
// GLOBAL.ApplyHeadingLevel on the active text.
void ApplyHeadingLevel(int level, bool withMarker);
// GLOBAL.ReadStyleSheetFile / ApplyStyleSheet: the style sheet of settings
// line 820 into the heading, default and custom fonts; with apply also
// onto the active text's selection.  A file that cannot be read changes
// nothing and says so (false).
bool ReadStyleSheetFile(bool apply);
// The same for the sheet at `path` (the one a window shows).
bool ReadStyleSheetFileAt(const QString &path, bool apply, ValueFileCheck *check = nullptr);
void ApplyStyleSheet(const QStringList &sheet, bool apply);
// frmStyleSheets.CollectStyleSheet: the heading, default and custom fonts
// the program holds (bold and italic as -1 or 0) and the paragraph lines
// of the sheet last read, as a sheet's 29 lines (1-based).
QStringList CollectStyleSheet();
// frmStyleSheets.WriteStyleSheet: that sheet written whole to the path, or
// not at all (false).
bool WriteStyleSheetFile(const QString &path);
// The sheet as a window shows it: the fonts the program holds, the
// paragraph spacing of settings lines 826 and 827 and the window's line
// spacing, alignment and tab texts.
QStringList CollectStyleSheet(const QString &lineSpacing, const QString &alignment, const QString &tabSetting);
bool WriteStyleSheetFile(const QString &path, const QStringList &sheet, QString *error = nullptr);
// The tab-width list entry of a width ("1 cm", "½ ins"); empty when no
// entry has it.
QString tabEntryText(int twips, bool metricFirst = true);
// GLOBAL.WarnNoTocMarkers.
void WarnNoTocMarkers();

}  // namespace vh::scribe
