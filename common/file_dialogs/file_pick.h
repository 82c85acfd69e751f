#pragma once
// Asking for one file to open or save: the suite's file dialog through its
// contract, or the system's dialog when the suite's is already open (it
// cannot be shown twice).  Tests put a picker of their own in its place.

#include <QString>
#include <functional>
#include <optional>

namespace vh {

struct TextWindowPick {
  bool save = false;
  QString pattern;
  QString title;
  QString proposed;     // the path proposed
  QString startFolder;  // "" = the dialog's own choice
  // The program's common dialog (RunFileDialog) instead of the suite's file
  // dialog: it shows `title`, and `pattern` is a filter list in the
  // programs' form, "RTF files (*.rtf)|*.rtf|All files (*.*)|*.*".
  bool commonDialog = false;
};
// The chosen path, nullopt when nothing was chosen.
using TextWindowPicker = std::function<std::optional<QString>(const TextWindowPick &)>;
void setTextWindowPicker(TextWindowPicker picker);  // empty restores the default
// Asks for a file; the current folder is the same afterwards.
std::optional<QString> pickTextWindowFile(const TextWindowPick &pick);
// The same through a program's own picker (`own`) where no picker was put
// in the suite's dialog's place.
std::optional<QString> pickTextWindowFile(const TextWindowPick &pick, const TextWindowPicker &own);
// True while the suite's file dialog is shown.
bool suiteFileDialogOpen();

}  // namespace vh
