#pragma once
// The standard open and save dialogs of the corpus program, used when its
// own file interface is switched off or not at hand.  The caller states the
// purpose by mode; the choice comes back in the shared file-dialog values.

#include <QString>
#include <QStringList>
#include <functional>

namespace vh::corpus {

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

// The filter of a mode; empty for a mode that keeps the previous filter.
QString fileDialogFilter(int mode);
QString fileDialogTitle(int mode, bool saving);

// What a dialog returns: the chosen paths, empty when cancelled.
struct FileDialogAsk {
  QString title, filter, proposedName;
  bool saving = false, multiple = false;
};
using FileDialogRunner = std::function<QStringList(const FileDialogAsk &)>;
// Tests replace the real dialog; an empty runner restores it.
void setFileDialogRunner(FileDialogRunner runner);

// Shows the dialog for the state's request and fills its results; resets
// FileDialogSaving.
void showWindowsFileDialog(FileDialogState &state);

}  // namespace vh::corpus
