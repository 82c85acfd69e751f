#pragma once
// What the file dialog exchanges with its caller, kept apart from the
// window so that every mode and result can be checked without a screen:
// the captions and titles of each mode, the start folder, and how each way
// of ending the dialog leaves the host values.

#include <QString>
#include <QStringList>
#include <functional>

namespace vh {

// FileDialogMode values with a meaning of their own.
namespace fdmode {
inline constexpr int Ordinary = 0, ListFile = 1, YourProgram = 2, TableFile = 3, InsertFile = 4,
                     GraphicsProgram = 5, WordList = 6, StopWordList = 7, ViewOnly = 8, SetFolder = 11,
                     SavePdf = 22, Lister = 99, CustomPattern = 999;
}
// FileDialogSaveMode values.
namespace fdsave {
inline constexpr int Load = 0, Save = 1, Append = 2, Return = 3;
}

// Window title before the count suffix.
QString fileDialogTitle(int mode, int saveMode);
// Caption of the accept button and of the popup menu's first item.
QString acceptCaption(int mode, int saveMode);
// Tooltip of the proceed tool button.
QString proceedTooltip(int saveMode);
bool acceptHidden(int mode);   // the lister of programs without a return mode
bool acceptEnabled(int mode);  // viewing only never accepts
// "  ( 12 files, size: 3,456 )"
QString listingTitleSuffix(int fileCount, double totalBytes);

// The pattern box's list, in its order.
QStringList standardPatterns();
// The same without the suite's own list and table files (".cfl", ".tbx"):
// the list of the programs that do not make them.
QStringList standardPatternsWithoutSuiteFiles();

// The first folder that applies: the user's default folder, in the save
// modes the caller's target folder, the last folder, else the current one.
QString chooseStartFolder(const QString &defaultFolder, int saveMode, const QString &targetFolder,
                          const QString &lastFolder, const QString &currentFolder);

// The name box's text for a proposed save name: the part after the last
// folder separator.
QString bareSaveName(const QString &proposed);

// Refuses a name the dialog cannot save under: empty, "." or "..", a
// forbidden character, or anything that would leave the listed folder.
// Shows the message itself and answers false.
bool checkSaveName(const QString &name);

// Folder + "/" + name, without a doubled separator at a root.
QString joinFolderName(const QString &folder, const QString &name);

// The ending of a file that another program opens rather than the caller
// (the user's own extension, setting "OwnExtension", counts too; endings
// in the host value "NativeExtensions", ";"-separated, never do).
bool isForeignType(const QString &path);

// How foreign files are opened; tests replace it.  An empty function
// restores the dispatcher (its word-processor edition, with mode 1).
void setForeignFileOpener(std::function<void(const QString &path)> opener);
void openForeignFile(const QString &path);

// The outcomes of one opening, written into the installed host's values.
class FileDialogContract {
 public:
  // Load: results emptied; nothing counts as accepted until an accept
  // action says so.
  void begin();
  // Save mode 1 once the name was checked and, for an existing file, the
  // overwrite was confirmed.
  void acceptSave(const QString &path);
  // Save mode 2.
  void acceptAppend(const QString &path);
  void acceptFolder(const QString &folder);
  // The selected rows' names in list order.  Answers false when a foreign
  // file went to its own program (the dialog stays open); true when the
  // dialog is to close.
  bool takeFiles(const QString &folder, const QStringList &names, int mode, const QString &pattern);
  // Cancel, the close box, "Exit this level", an overwrite cancelled.
  void cancel();
};

}  // namespace vh
