#pragma once
// Small routines the text windows lean on: the load and save format of a
// file by its name, the drive-folder form of a folder, the terminal, and
// measures typed in dialogs in the user's page units.

#include <QString>

#include "common/platform/documents/text_document_io.h"  // the format codes

class QLineEdit;

namespace vh {

// The file manager, the find-files program and the clipboard viewer also
// take form and project files (FRM, VBP) for plain text in strict mode;
// the text tool's strict mode takes Basic sources and classes (BAS, CLS)
// as well, and beside rich text nothing that is not a text it edits.
enum class TextFormatVariant { Standard, AlsoFormFiles, AlsoProgramSources };

// The format code for a file name, decided by its ending alone (no dot
// needed: "MYRTF" is rich text).  mode 1 is strict: an ending that is not
// a known text gives NotText instead of Plain.
int TextFormatFromExtension(const QString &fileName, int mode,
                            TextFormatVariant variant = TextFormatVariant::Standard);

// A folder (or, with forFiles, a file) that does not exist, converted
// between its drive form and its drive-folder form: <root of L>/Drive_X/rest
// becomes <root of X>/rest, and a path on drive X becomes <root of C>/Drive_X/rest,
// neither checked for existence (callers need only a start folder).  An
// existing path, an empty one or one no drive holds comes back unchanged.
// Windows forms (X:\a) are read through the drive table.
QString MapDriveFolderForm(const QString &path, bool forFiles = false);

// Opens the user's terminal in the folder (the current one when empty):
// x-terminal-emulator, else $TERMINAL.  Neither found: the cannot-locate
// box naming the terminal looked for.  False when nothing started.
bool OpenCommandPrompt(const QString &folder = QString());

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

}  // namespace vh

namespace vh {
// Opens the desktop's file manager on the folder, or on the current folder
// when it is empty or gone; a failure is not reported.
void OpenFolderInFileManager(const QString &folder);
}  // namespace vh
