#pragma once
// The storage area (cumulative clipboard) of the corpus program: the
// shared frmClipTmp in the program's small form, a rich-text scratch area
// that lives as long as the program runs.  Windows put text into it, each
// new piece on top followed by a separator line; the user edits it, saves
// it, loads a file into it and inserts it into the internal editor.  Its
// contents between openings and whether they changed since the last save
// are kept in StorageState.

#include <QString>

#include "common/text_windows/storage_area.h"

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;
struct FileDialogState;

// The program's one storage area.
StorageState &storageState();

// CR LF, "+-" forty times and "+", CR LF.
QString storageSeparator();
// The file Save proposes: the setting, "@" standing for the program folder.
QString storageFilePath(const CorpusSettings &settings);

// The shared storage area in the corpus program's form: "Storage area
// (cumulative clipboard)", the program's menus and keys, its file dialogs
// and settings.
StorageAreaForm corpusStorageForm(CorpusSettings &settings, FileDialogState &fileDialog);
// Shows it modally; `editor`, the internal editor's text, receives the
// insert commands (without one they are unavailable).
void showStorageArea(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog,
                     QWidget *parent = nullptr, TextControl *editor = nullptr);

// "&Goto storage area" (Ctrl+G), the toolbar's cumulative clipboard and
// the context menus' "Storage area": the area opened to look at.
void installStorageArea(CorpusMainWindow &window);
// Hands a piece of text to the storage area and shows it (mode 0 plain
// text, 1 RTF).
void depositInStorage(const QString &text, bool rtf, CorpusMainWindow &window);

}  // namespace vh::corpus
