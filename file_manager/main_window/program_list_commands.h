#pragma once
// The main window's ways into the list of programs for file types
// (frmExt_And_Prog): the settings window's "&Programs for files" (F4), the
// two-drive display's entry and the open-with window's Ctrl+T, each with
// the program's own file picker.

#include <QList>
#include <QString>

class QWidget;

namespace vh {
struct OpenWithOptions;
struct OpenWithProgram;
}

namespace vh::shelver {

class frmFileManager;
struct ExtProgOptions;

ExtProgOptions shelverExtProgOptions(frmFileManager &main);
void ShowProgramsForFileTypes(frmFileManager &main, QWidget *parent);

// The file manager's additions to the open-with window: "&Select from set
// of programs" (F8, frmSpaceBarAction on the file), "Load with &custom
// program" (F9, any program file through the picker), "Programs for file
// &types" (Ctrl+T), the Outlook rule, and the row the user's EXT_PROG.LST
// names for the file's type.
void addShelverOpenWithCommands(frmFileManager &main, OpenWithOptions &options);
// The row of `programs` whose name is the file name of the program that
// `entries` (EXT_PROG.LST) names for the file's extension; -1 when none.
// A Word, PowerPoint, Excel or Access file (DOC, DOCX, PPT, PPTX, XLS,
// XLSX, MDB, ACCDB) takes the last row of that office program instead,
// whatever the list names.
struct ExtensionProgram;
int rowForExtensionProgram(const QString &file, const QList<ExtensionProgram> &entries,
                           const QList<OpenWithProgram> &programs);

}  // namespace vh::shelver
