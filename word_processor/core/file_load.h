#pragma once
// Opening files into document windows: the open command with its dialog,
// one file into a new window in the format of its ending, the load and
// save switches of a text control, the empty new text and the commands of
// the document window that lead to the open dialog.

#include <QString>

// The format of a name by its ending: the suite's one table.
#include "common/platform/documents/text_format.h"

namespace vh {
class TextControl;
}

namespace vh::scribe {

class DocumentWindowBase;

// Opens the path, or with an empty path asks for files; `path` becomes the
// last path handled.
void LoadTextFiles(QString &path);
void LoadTextFiles(const QString &path);
// One file into a new window; nullptr (after a message saying why, and
// with no window left behind) when it could not be read.
DocumentWindowBase *LoadFileIntoNewWindow(const QString &path, int &format);
void SetLoadSaveAttributes(TextControl *control, int format);
bool ConfirmTextFileType(const QString &path);
DocumentWindowBase *NewUntitledDocument();
// The name of an untitled text in a slot: backup folder + "Untitled_n.rtf".
QString untitledCaption(int slot);
void OpenTemplate();
// The commands of the document window.
void OpenInSameFolder(DocumentWindowBase *window);
void OpenFromFavouriteLocations();
// Twips of a page value of the settings (in the user's unit, centimetres or
// inches); 0 for an empty line.
int settingTwips(int settingsLine);
// "Load  >   3   <  text files?"
QString loadManyQuestion(int count);
QString notTextQuestion(const QString &path);
QString loadFailedText(const QString &path, const QString &reason);
// The refusal of a file whose name says text but which holds binary data.
QString notWhatItsNameSaysText(const QString &path);

}  // namespace vh::scribe
