#pragma once
// The standard open and save dialogs of the corpus program, used when its
// own file interface is switched off or not at hand.  The caller states the
// purpose by mode; the choice comes back in the shared file-dialog values.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vh::corpus {

class CorpusSettings;

// The modes the search windows ask for.
inline constexpr int kFileModeSaveHistory = 4;
inline constexpr int kFileModeOpenList = 6;
// A folder to write outputs to; the choice is left in OutputFolder.
inline constexpr int kFileModeOutputFolder = 100;

struct FileDialogState {
  int FileDialogMode = 0;
  int FileDialogSaving = 0;
  QString FileDialogFileName;
  QString ChosenFile;
  QStringList ChosenFiles;
  int ChosenFileCount = 0;
  int DialogResult = 0;
  int DirectLoadMode = 0;
  // Used by the program's own file interface only.
  int FileDialogCancelled = 0;
  QString FileDialogStartFolder;  // the caller's wish; emptied when the window closes
  QString FileDialogFolder;       // the folder shown at the first activation
  int QuickMakeHint = 0;
};

// "List files (*.lst)|*.lst|All files (*.*)|*.*"
QString listFileFilter();
// Rich-text, text and list files, then all files.
QString textFileFilter();

// The filter of a mode; empty for a mode that keeps the previous filter.
QString fileDialogFilter(int mode);
QString fileDialogTitle(int mode, bool saving);

// What a dialog returns: the chosen paths, empty when cancelled.
struct FileDialogAsk {
  QString title, filter, proposedName;
  bool saving = false, multiple = false;
  bool folder = false;  // a folder is chosen, not a file
  // Saving: added to a name typed without an extension ("R", no dot) before
  // the dialog asks whether to replace an existing file.
  QString defaultSuffix;
};
using FileDialogRunner = std::function<QStringList(const FileDialogAsk &)>;
// Tests replace the real dialog; an empty runner restores it.  Without a
// runner the suite's system dialog answers (vh::RunFileDialog, whose hook
// tests may set instead).
void setFileDialogRunner(FileDialogRunner runner);

// The standard dialog itself, for the few windows that always use it; the
// chosen paths, empty when cancelled.
QStringList askStandardFileDialog(const FileDialogAsk &ask);

// The paths of a choice of several files: either one full path, or a
// folder followed by the file names, all NUL-separated.
QStringList splitMultipleChoice(const QString &answer);

// Shows the standard dialog for the state's request and fills its results;
// resets FileDialogSaving.  The output-folder mode asks for a folder, which
// becomes ChosenFile.
void showWindowsFileDialog(FileDialogState &state);

// The program's own file interface, run modally on the same state.  Until
// one is installed the standard dialog stands in for it.
using OwnFileInterface = std::function<void(FileDialogState &, CorpusSettings &, QWidget *owner)>;
void setOwnFileInterface(OwnFileInterface ownInterface);

// The one way the program asks for a file: the standard dialog when the
// setting "Don't use program's own file/folder interface ?" is on, else the
// own file interface.  The current folder is the same afterwards.  Either
// way a folder chosen in the output-folder mode is left in OutputFolder.
void runFileDialogRequest(FileDialogState &state, CorpusSettings &settings, QWidget *owner = nullptr);

// The file a finished request chose, empty when it was cancelled.  A save's
// file is in FileDialogFileName, because the program's own file window
// leaves ChosenFile alone when it is asked for a name to save as; a load's
// is in ChosenFile.
QString requestedFile(const FileDialogState &state, bool saving);

// The directory lister (mode 99) through the same switch.
void showDirectoryLister(FileDialogState &state, CorpusSettings &settings, QWidget *owner = nullptr);

}  // namespace vh::corpus
