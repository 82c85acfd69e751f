#pragma once
// Small routines the text windows lean on: the load and save format of a
// file by its name, the drive-folder form of a folder, the terminal, and
// measures typed in dialogs in the user's page units.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "common/core/launcher.h"  // OpenCommandPrompt
#include "common/core/overwrite_prompt.h"  // WritesOverLoadedFile, NotReadWholeText
#include "common/core/text_helpers.h"
#include "common/file_dialogs/file_pick.h"  // pickTextWindowFile
#include "common/platform/documents/text_document_io.h"  // the format codes
#include "common/platform/documents/text_format.h"  // TextFormatFromExtension

class QLineEdit;
class QTextDocument;
class QWidget;

namespace vh {

class TextControl;
struct TwipsRect;



// The font and mail keys the suite's text windows share: Ctrl+Alt+O puts
// the font settings' custom font on the selection, Alt+Q their default font
// (and, when they say so, plain black type on white), Ctrl+Alt+F5 opens the
// webmail page.  Font tells the caller the text may have changed.
enum class SharedTextKey { None, Font, Mail };
SharedTextKey HandleSharedTextKey(TextControl &t, int key, int shiftSum);
// The two fonts of those keys on the selection, from the host's values
// "CustomFontName" / "CustomFontSize" and "DefaultFontName" /
// "DefaultFontSize" with "DefaultFontResets" (1: also black on white, no
// bold, italic, underline, strike-through or raised or lowered type).  A
// font without a name or size leaves that part of the selection's font.
void ApplyCustomFont(TextControl &t);
void ApplyDefaultFont(TextControl &t);

// A folder (or, with forFiles, a file) that does not exist, converted
// between its drive form and its drive-folder form: <root of L>/Drive_X/rest
// becomes <root of X>/rest, and a path on drive X becomes <root of C>/Drive_X/rest,
// neither checked for existence (callers need only a start folder).  An
// existing path, an empty one or one no drive holds comes back unchanged.
// Windows forms (X:\a) are read through the drive table.
QString MapDriveFolderForm(const QString &path, bool forFiles = false);


// True for an existing folder; false on any error.
bool IsDirectory(const QString &path);
// The text up to its first NUL.
QString StripNulls(const QString &text);
// True for an existing folder; otherwise the error box
// "The folder '<path>' doesn't exist!" titled with the active window's
// caption, and false.
bool FolderExists(const QString &path);

// Lets the field take digits only.
void SetDigitsOnly(QLineEdit *field);
// True (after the warning, titled with the field's window caption) when
// the field's text is not a decimal number.
bool IsInvalidDecimal(QLineEdit *field);

// The number at the start of a typed measure, its first "," read as the
// decimal point; 0 when none.
double MeasureTextToNumber(const QString &text);
// A typed measure in the page units (host value "PageUnits": 1 inches,
// 2 centimetres) as twips, halves to the even neighbour.  Another unit:
// "Internal Error in DlgString2Twips()" and 0.
int DlgString2Twips(const QString &text);
// Twips as the text of a measure in the page units, two decimals.  Another
// unit: "Internal Error in Twips2DlgString()" and "".
QString Twips2DlgString(double twips);

// Scrolls the text so that the line holding the position stands a quarter
// of the control's visible height below its top edge; a position outside
// the text changes nothing.
void ScrollTextToPosition(TextControl &control, int charPos);

// --- "Program window size" ---
// The window-size chooser's answer (host values "ScreenSizeKind",
// "ScreenSizePlacement", "ScreenSizePercent", "ScreenSizeMaxHeight",
// "ScreenSizeCentreText").
struct ScreenSizeChoice {
  int kind = 0;         // 1 a placement, 2 a percentage, else nothing
  int placement = 0;    // index in the placement list
  int percent = 0;      // the share of the work area chosen, 30 to 95
  bool maxHeight = false;
  bool centreText = false;
};
// The placements and percentages as the chooser lists them.
QStringList screenSizePlacements();
QStringList screenSizePercentages();
// The frame's new place, or nullopt for no choice: the one placement rule
// of every program's window-size command (halves are halves of the work
// area wherever it begins).
std::optional<TwipsRect> screenSizeChoicePlace(const ScreenSizeChoice &choice, const TwipsRect &frame,
                                               const TwipsRect &workArea);
// "Program window si&ze": shows the program's chooser
// (Host::showWindowSizeChooser) and places the frame by the answer,
// restored from maximised first; "Also centre text" centres the active
// document's text (Host::centreActiveDocumentText).  True when the frame
// was placed.
bool ApplyScreenSizeChoice(QWidget *frame);

// --- Images in a text ---
// Asks for an image ("Select image to insert", starting in the kept
// "ImageFolder", mapped to its drive-folder form when it is gone) and
// inserts it: asCharacter at the caret, else at the text position that lies
// at (x, y + the scroll position), twips.  The image's folder becomes
// "ImageFolder"; the current folder is the same afterwards.  False when
// nothing was inserted.
bool InsertImageFromFile(bool asCharacter, TextControl &control, int x, int y);
// The same without naming a file first: the component asks with its own
// (the system's) open dialog.
bool InsertImageObject(bool asCharacter, TextControl &control, int x, int y);
// The pattern of the image pickers.
inline constexpr const char *kImagePattern = "*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico";
// The pictures of [from, to) of `source` given to `into` under their names,
// so that a copy of that stretch in another text shows them (a document
// holds its pictures itself, not in the characters that stand for them).
void CarryPictures(const QTextDocument &source, int from, int to, QTextDocument &into);

// The text component's table dialog on the table at the caret, or the
// warning that the caret is in no table.  True when the dialog changed it.
bool FormatTableOrWarn(TextControl &text, QWidget *parent);

// The directory lister (the suite's file dialog, "Directory lister", "*.*")
// on the folder, or on the current folder when it does not exist; the
// current folder is the same afterwards.
void ListFolderInTree(const QString &folder);

// The web address or file name in the selection (mode 0) or the whole text
// (mode 1), shown in the field-contents window (host value
// "FieldContentsText"); mode 0 without a selection says so instead.
// `adjust`, when given, may change the link found (a program's default
// folder for bare file names) before it is shown.
void FollowLinkInText(TextControl &control, int mode, const std::function<QString(const QString &)> &adjust = {});
// The address or file name a text names: the first web address (http://,
// https://, ftp://, www., mailto:), else the first word that reads as a
// path or a file name with an ending; "" for none.
QString linkInText(const QString &text);

// --- Case changes ---
// The selection's characters replaced by what `convert` makes of the
// selected text, each keeping its own character format (a bold word in a
// plain sentence stays bold when the sentence goes to upper case).  Where
// the converted text is not as long as the selection, each character is
// converted alone.  The selection covers the new characters afterwards;
// false when nothing changed.
bool ReplaceSelectionCharacters(TextControl &control, const std::function<QString(const QString &)> &convert);

// --- The quick font window's choice on a selection ---
// What the window left in the host values "QuickFontName", "QuickFontSize",
// "QuickFontAttrIndex", "NoStyleChange", "FontStyleFlags", "UseThisColour"
// and "TextForeColour".
struct QuickFontAnswer {
  QString name;  // empty: the selection keeps its font
  double size = 0;  // 0 or less: the selection keeps its size
  // 1 plain characters, 2 upper case, 3 lower case, 4 title case, 5 small
  // capitals; 0 none.
  int conversion = 0;
  bool keepsStyles = false;  // "NoStyleChange": styles, offset, case and colour stay
  // Bold, italic, underline, strike-through, raised, lowered: 1 for on.
  std::array<int, 6> styles{};
  std::optional<long> colour;  // "Use this colour" ticked: the text colour
};
QuickFontAnswer ReadQuickFontAnswer();

// The ways the text windows differ in taking the answer.
struct QuickFontTaking {
  // Plain characters: each window has its own idea of plain (colours,
  // small capitals, the box's background).
  std::function<void()> plain;
  int offset = 60;  // twips a raised or lowered selection moves
  bool takesColour = false;
  // Case changes keep each character's format; otherwise the selection is
  // replaced whole, all of it in one character format.
  bool caseByCharacter = true;
  // Small capitals lower the letters first, where they are a style alone
  // in some programs.
  bool smallCapsLowerTheLetters = true;
};

// Bold, italic, underline and strike-through of a selection, in the order
// of the quick font's boxes: how each is read and set.
struct CharacterStyleAccess {
  int (TextControl::*get)() const;
  void (TextControl::*set)(int);
};
const std::array<CharacterStyleAccess, 4> &characterStyleAccess();

// Bold, italic, underline and strike-through as the quick font's boxes
// say (1 ticked).  A style the selection has in part opens unticked; left
// so, the characters that have it keep it, where setting it would take it
// off them all.
void SetQuickFontStyles(TextControl &control, const std::array<int, 4> &ticked);

// Puts the answer on the control's selection (its font, size, styles,
// offset, case and, where taken, colour); true when the colour was taken.
bool ApplyQuickFontAnswer(TextControl &control, const QuickFontAnswer &answer, const QuickFontTaking &taking);

// --- Writing a loaded file back ---
// Whether a web page holds what a rich text made of it does not keep
// (scripts, style sheets, comments, forms, embedded objects and media):
// written back from the text, the page would be without them.
bool PageHoldsWhatTheTextDrops(QByteArrayView page);
// Why the text a control has just loaded from the file could not be
// written back as that same file, "" when it can: a Word file read through
// the converter, a file named as rich text that holds plain text, and rich
// text or HTML holding characters that format cannot keep (control
// characters, noncharacters, characters the decoding replaced, broken
// surrogate pairs), and a plain text whose bytes fit no character of its
// encoding (a broken UTF-16 pair, a character cut off at its end).
// Whatever it names would be lost by a save over it.
QString WriteBackLoss(const TextControl &loaded, const QString &path, int format);
// The same for a text window's whole load: a load that reported a fault
// (`readInPart`) was read only in part, and a PDF or spreadsheet is shown
// as its text only, so writing that text under the file's name would put a
// text where the document was.  With `lineEndsToo` a plain text whose
// lines end in more than one way counts as lost as well: a save ends them
// all alike (a window that asks about that itself leaves it out).
QString LoadedFileLoss(const TextControl &loaded, const QString &path, int format, bool readInPart,
                       bool lineEndsToo = false);
// What a save of a plain text would change where nobody edited it: the
// text control takes U+2028, U+2029, U+FDD0 and U+FDD1 for line ends and
// writes line breaks in their place.  Empty when `text` holds none.
QString lineEndCharactersLoss(const QString &text);
// What LoadedFileLoss names for a plain text whose lines end in more than
// one way, for a window that has the file's text in hand already.
QString mixedLineEndsLoss();
// Tells why the text is not saved over `path`, the `loss` that names it,
// before the window asks for another name.
void SayNotSavedOverLoadedFile(const QString &path, const QString &loss, QWidget *parent);

}  // namespace vh
