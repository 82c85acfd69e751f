#pragma once
// Opening a found file with the program for its type, by its extension:
// the suite's own programs (word processor, text tool, database editor,
// image viewer, sound player), the office suite, the PDF, video and
// browser programs of the settings, the desktop for shortcuts.  Every
// program is started with an argument list, never through a shell, and a
// start the system refuses is said.

#include <QString>

namespace vh::hunter {

class HunterSettings;

// Where a file of that name goes.
enum class ViewRoute {
  Nothing,         // no extension
  Desktop,         // ".LNK", ".URL", ".PBK": the desktop's opener
  Office,          // the office program for the extension
  ItsOwnProgram,   // ".EXE", ".COM", ".BAT": the file itself
  SoundPlayer,     // ToneCue
  DatabaseEditor,  // VH_Vault
  ImageViewer,     // PixelGlance
  WordProcessor,   // VH_Scribe
  PdfProgram,      // the settings' PDF program
  VideoProgram,    // the settings' video program
  TextEditor,      // VH_Workbench
  Browser,         // the settings' browser
};
// By the upper-cased text from the name's last "." on; a "." inside a
// folder name is no extension.
ViewRoute viewRouteFor(const QString &path);

// Opens the file by its route.  Nothing happens for an empty path or a
// name without an extension.
void LoadFileByType(const QString &path, const HunterSettings &settings);
// The same with the settings of the program's main window, for its other
// windows (the list windows, the tree file picker).
void LoadFileByType(const QString &path);
// The office program for ".DOC", ".XLS", ... (its location of the
// settings, else LibreOffice); any other extension the text tool.
void OpenWithOfficeProgram(const QString &path);
// The small explorer on the folder of a file, or on a folder.
void RunSmallExplorerOnPath(const QString &path);

}  // namespace vh::hunter
