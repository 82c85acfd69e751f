#pragma once
// VH_Pagewright's form of the suite's file dialog: its kinds of use with
// their captions, its pattern list, its command bar, menus and keys.  The
// request fields of the program state go in as the dialog's host values
// and its answer comes back into them.

#include <QString>

namespace vh {
class frmMyGetFile;
}

namespace vh::pagewright {

class Pagewright;

// The pattern box's entries, in their order.
QStringList pickerPatterns();
// The caption after a listing of `fileCount` files for a kind (save mode
// for kind 0); each listing sets it anew.
QString pickerCaption(int kind, int saveMode, int fileCount, double totalBytes);
// The list's dates: day or month first, 24-hour or AM/PM clock.
QString pickerDateFormat(bool dayFirst, bool twentyFourHour);
// F3: "*.*" and the HTML pattern change places; any other stays.
QString toggledHtmlPattern(const QString &pattern);

// Closes a picker still shown (the directory lister, which does not block
// the program), so that the next request has the picker to itself.
void CloseShownPicker();

// Installs the form, its commands and keys for the program's picker.
void installPagewrightPicker(Pagewright &g);
void uninstallPagewrightPicker();

// "Find file in list" over the picker's list: from the row after the
// current one, the first name holding the text (case ignored) becomes the
// only selection.
void FindNameInFileList(frmMyGetFile &dialog);
// Selects the file named `name` in the list; when it is not there, offers
// the first file whose name holds the name without its extension.
void FindNearestMatch(frmMyGetFile &dialog, const QString &name);

// Viewing from the picker: the file at `path` (the picker's selected one)
// with what suits its type; mode 0 asks whether a web page goes to the
// browser.  With an empty path (an empty list) the plain viewer opens on a
// new text.
void ViewFileByType(Pagewright &g, const QString &path, int mode);
// The shared windows' "&View file" on the host's "TextWindowFile" (asked
// about when very large): rich text and documents in the formatted viewer,
// every other text in the plain viewer.
void ViewTextWindowFile(Pagewright &g);
// The plain viewer on a file, or on a new text; with the program, its
// "&Clip" collects into the program's cumulative clipboard.
void ShowPlainViewer(const QString &path, bool newText, Pagewright *g = nullptr);
// The selected names into the clipboard: "&Buffer file names" (with the
// question of full information) and "&Buffer short form".
void BufferFileNames(frmMyGetFile &dialog);
void BufferShortForm(frmMyGetFile &dialog);
// "&Which PDF viewer": the program chosen becomes settings line 95.
void ChoosePdfViewer(Pagewright &g);
// Command-bar row "Your Browser": the browser with the name box's file, or
// alone.
void AskOpenInBrowser(Pagewright &g, frmMyGetFile &dialog);
// The program of a settings line, else its drive-folder form; empty when
// neither exists.
QString existingProgram(const QString &path);

}  // namespace vh::pagewright
