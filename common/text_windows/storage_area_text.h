#pragma once
// The storage area's rules apart from its window: how a deposited
// selection is written into the collection, the tree of stored selections
// read back from the markers in the text, the section around the caret,
// and the program-wide values the storage area shares with its callers
// (kept as host values, the settings among them bound by each program).

#include <functional>
#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

namespace vh {

class TextControl;

// "+-" 24 times and "+": the line between stored selections.
QString storageSeparatorLine();
// The file a first opening falls back on: the program folder's
// "Cumulative_Clip.rtf".
QString defaultStorageFilePath();

// The notice's three options and the label of the tree node.
struct StorageDepositOptions {
  bool textAtStart = false;
  bool addTreeMarker = false;
  bool useSeparator = false;
  QString treeLabel;  // "Heading" when blank
  QString separator;  // the line between selections; storageSeparatorLine() when empty
  bool greyMarker = true;  // the marker small and grey, else in the text's own look
  int breaksBeforeMarker = 1;  // line breaks before the marker line
  // A blank label leaves the marker and its level alone on the heading, so
  // the deposit's first line becomes the heading (else "Heading" is used).
  bool blankLabelTakesFirstLine = false;
  // Above 0: the whole heading line (its line breaks, marker, level and
  // label) in this size, and what follows it in `bodyFontSize`; 0: the
  // marker alone small, the label in the text's own size.
  double headingFontSize = 0;
  double bodyFontSize = 0;
  // Line breaks between the deposit and the separator, and after it.
  int breaksBeforeSeparator = 1;
  int breaksAfterSeparator = 2;
  // The separator in plain characters (not bold, italic, underlined or
  // struck through), whatever the deposit's last characters were.
  bool plainSeparator = false;
};

// Writes a deposited selection into the collection: at its start (after a
// new empty line) or at its end, with the grey marker and label before it
// and the separator after it as the options say.  kind 0 is plain text,
// any other kind rich text.
void depositIntoStorage(TextControl &text, const QString &deposit, int kind, const StorageDepositOptions &options,
                        QChar marker, double markerFontSize);

// One node of the selection tree.
struct StorageTreeNode {
  QString key;       // "X_" + n
  QString text;      // the heading, tabs as four blanks
  int level = 1;     // 1..6
  int position = 0;  // 1-based position of the marker in the text
  // The same as a text control counts it, where a character beyond the
  // basic plane is one place and two units of the text.
  int place = 0;
  int parent = -1;   // index of the parent node, -1 at the root
  int heading = 0;   // the running number n of the key, also counting headings left out
};
// The nodes of the markers in the text, in text order.  With `strict` a
// heading whose level above has no node yet is left out (it gets no node,
// but still counts as a heading) and a second marker on a heading's line
// starts no heading; else such a heading hangs under the nearest
// shallower node and the second marker starts one.
QList<StorageTreeNode> buildStorageTree(const QString &text, QChar marker, bool strict = false);

// The section around the caret: from the last marker before it (the start
// of the text when there is none) up to the next marker after it (the end
// when there is none).  first = start, second = length.
std::pair<int, int> storageSectionAround(const QString &text, int caret, QChar marker);
// The same in a text control's positions, where a character beyond the
// basic plane is one place and two units of `text`: the caret, and the
// section found.
std::pair<int, int> storageSectionAtCaret(const QString &text, int caret, QChar marker);

// True when two paths name the same file (through links, "..", and the
// case the file system keeps), also when neither exists yet.
bool sameStorageFile(const QString &a, const QString &b);

// Runs a load or save of `text`, hearing what the control complains of:
// its last words go to *heard.
bool hearingErrors(TextControl &text, const std::function<bool()> &run, QString *heard);
// Loads `path` into `text` in `format`, with the page it names unless
// `withPage` is off: false, with the control's own words in *problem, when
// nothing could be read or only a part of it.
bool loadTextWhole(TextControl &text, const QString &path, int format, QString *problem, bool withPage = true);
// Saves `text` to `path` in `format`, whole or not at all, with the
// control's page as the file's page: false, with the control's words, when
// nothing was written.
bool saveTextHeard(TextControl &text, const QString &path, int format, QString *problem);
// "Cannot save this file :" with the path and the possible reason.
QString cannotSaveFileText(const QString &path, const QString &reason);
// The formats a text is read and written back in without losing it:
// plain text, RTF, HTML, DOC and DOCX.
bool isAppendableTextFormat(int format);
// Puts `rtf` at the head of the file `path`, after an empty first line and
// followed by `separator` and two line ends, read and written again in its
// own format through `scratch`; a file that does not exist yet is made.
// False, with the reason, when its kind takes no text (an ending that names
// no text, a binary file named as plain text), when it cannot be read whole
// or would not be written back as it is (LoadedFileLoss: it is left as it
// is), or when it cannot be written.  With `savingNotice` the hourglass and
// that label show while the file is written, and stay their time after a
// write.  With `keepPage` the page the file names (size and margins) is
// taken with its text and written back as its page; without, the file gets
// the page `scratch` has.  Every program's "append text to file" is this.
bool appendTextToFile(TextControl &scratch, const QString &path, const QByteArray &rtf, const QString &separator,
                      QString *problem, QWidget *savingNotice = nullptr, bool keepPage = true);

// The HTML codes "<I>", "<B>", "<U>", "<SUP>", "<SUB>" and "<H1>" to
// "<H4>" (any case) paired by name: a closing code closes the nearest open
// code of its own name, codes of other names between them stay open; a
// code without its partner stays text.
struct HtmlTagPairSpan {
  int kind = 0;  // 0 I, 1 B, 2 U, 3 SUP, 4 SUB, 5 to 8 H1 to H4
  int openAt = 0, openLength = 0, closeAt = 0, closeLength = 0;
};
QList<HtmlTagPairSpan> htmlTagPairsByName(const QString &text);
// The whole text's pairs turned into formatting (italic, bold, underline,
// the baseline raised or lowered by `superscriptOffset` twips, headings
// bold and 2, 4, 6 or 8 points above the size where they open) and their
// codes removed; true when any was.
bool convertHtmlTagsByName(TextControl &text, int superscriptOffset);
// The command: "No text selected!" without a selection, else the question
// "Convert HTML codes to formatting attributes?" and the conversion of the
// whole text under the hourglass; the caret back at the selection's start.
bool ConvertHtmlTagsByNameCommand(TextControl &text, int superscriptOffset, QWidget *parent);

// The program-wide values by name.
namespace clipvalue {
inline constexpr const char *FilePath = "ClipFilePath";          // settings
inline constexpr const char *LoadPending = "ClipLoadPending";    // run: invalid = 1
inline constexpr const char *KeptRtf = "ClipKeptRtf";            // run
inline constexpr const char *CaretPos = "ClipCaretPos";          // settings
inline constexpr const char *Zoom = "ClipZoom";                  // settings
inline constexpr const char *AutoSave = "ClipAutoSave";          // settings
inline constexpr const char *DepositText = "ClipDepositText";
inline constexpr const char *DepositKind = "ClipDepositKind";
inline constexpr const char *InsertTarget = "ClipInsertTarget";
inline constexpr const char *SectionCount = "ClipSectionCount";  // run
inline constexpr const char *TreeLabel = "ClipTreeLabel";        // settings
inline constexpr const char *AddTreeMarker = "ClipAddTreeMarker";  // settings
inline constexpr const char *UseSeparator = "ClipUseSeparator";    // settings
inline constexpr const char *TextAtStart = "ClipTextAtStart";      // settings
inline constexpr const char *SplitterPos = "ClipSplitterPos";      // settings
// A storage file whose first load failed this run: auto-save never
// writes over it, since the window does not hold what the file holds.
inline constexpr const char *UnreadFile = "ClipUnreadFile";
}  // namespace clipvalue

// The program's ToC-marker character (first character of its setting,
// "§" by default) and the marker's font size.
QChar tocMarkerChar();
double tocMarkerFontSize();

// A window opens the storage area as the caller `code`: its text's
// selection (as rich text; nothing without one) is handed in, and the
// storage area inserts back into the text registered under `code`.
void showStorageAreaFor(int code, TextControl &text);
// A window opens the clipboard viewer as the caller `callerCode`, with the
// viewer's host mode where it needs one; both are cleared afterwards.  The
// viewer's DialogResult (1 after a Retrieve).
int showClipboardViewerFor(int callerCode, int hostMode = 0);

}  // namespace vh
