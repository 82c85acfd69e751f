#pragma once
// What the side bar starts: the programs of the maker's other suite
// (siblings) by their default paths, two programs of this suite, the office
// programs, the file manager, the user's browser with the webmail address,
// and the deadlines and addresses files in their programs.  Every start
// passes its arguments as a list, never through a shell.

#include <QString>
#include <QStringList>

#include "common/platform/system/positional_settings.h"

namespace vh::dockstrip {

// The siblings by what they do; each lies in
// "C:\Drive_G\Pellbrook\<folder>\<folder>.exe".
enum class Sibling {
  FileOrganiser,
  DesktopTool,
  FileManager,
  FileScanner,
  LoadedPrograms,
  WordProcessor,
  NotesEditor,
  TextTool,
  QuickFinder,
  ClipboardViewer,
  Diary,
  ToDoList,
  EmailManager,
  GridTreeEditor,
  AddressGrid,
  ImageEditor,
  Calculator,
  TextFinder,
  FileFinder,
  ChoreBoard,
  DiskProbe,
  Launcher,
};
QString siblingFolderName(Sibling sibling);
QString siblingDefaultPath(Sibling sibling);

// Where a sibling is started from: its default path through the fall-back
// folders; Chore_Board and Disk_Probe from this suite when those hold none.
QString resolveSibling(Sibling sibling);

// Starts a sibling in its own folder, with the argument as one argument
// when given.  A sibling found nowhere: the cannot-locate box naming the
// last place tried, and nothing starts.
bool StartSibling(Sibling sibling, const QString &argument = QString());

// "WINWORD.EXE", "EXCEL.EXE", "POWERPNT.EXE": the cannot-locate box when
// the office program is missing.
bool StartOfficeProgram(const QString &exeName);

// The deadlines file in the grid-tree editor when it ends in ".vav" (any
// case), else in the text tool; nothing when the setting is empty or names
// no file.
bool LoadDeadlinesFile(const PositionalSettings &s);
// The addresses file in the address grid; nothing when unset or missing.
bool LoadAddressesFile(const PositionalSettings &s);
// The browser with the webmail address as one argument: nothing for an
// empty address; the cannot-locate box for a browser that is unset or
// missing; an address beginning with "-" refused with a message.
bool OpenWebmail(const PositionalSettings &s);

}  // namespace vh::dockstrip
