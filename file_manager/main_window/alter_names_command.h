#pragma once
// "Alter &file names" of the main window's Edit menu: the selected files of
// the list in frmAlterFileNames, the list read again afterwards when a run
// ended.

namespace vh::shelver {

class frmFileManager;

inline constexpr char kAlterFileNames[] = "Alter &file names";

void installAlterNamesCommand(frmFileManager &main);
void OpenAlterFileNames(frmFileManager &main);

}  // namespace vh::shelver
