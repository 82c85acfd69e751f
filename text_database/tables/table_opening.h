#pragma once
// The module FILE of VH_Cabinet: every way of opening a table ends here
// (the open command, the command line, the recent list, a hand-over).  It
// keeps the window table (one numbered slot per table window, reused
// lowest first) and the recent-tables list "VH_Cabinet.rec".

#include <QString>
#include <functional>
#include <QStringList>

namespace vh::cabinet {

class CabinetFrame;
class TableWindow;

// Makes the frame open, close and list tables through this module.
void installTableWiring(CabinetFrame &frame);

// Opens the table at `path` in a new window (newWindow 1, as every caller
// passes), or, with an empty path, the tables chosen in the file chooser.
// A table already open is refused with a message and the loaded-tables
// list; it and every name after it stay closed.
void OpenTextDatabases(CabinetFrame &frame, const QString &path, int newWindow);
// A new, empty table window "Untitled_<slot>.tbx" as the active tab.
TableWindow *NewTableWindow(CabinetFrame &frame, int unused = 0);
TableWindow *CreateTableWindow(CabinetFrame &frame);
// The lowest free slot, taken; a new slot when none is free.
int TakeFreeTableSlot(CabinetFrame &frame);
// Closes the only window when it is an untitled table whose slot is not
// marked changed (its own closing question still runs).
void CloseUntouchedUntitledTable(CabinetFrame &frame);

// Enters a table in the recent list: an entry for the same path is
// renewed in place, else the new entry goes first and the oldest beyond 72
// drops out.  Empty paths and names beginning "Untitled" are not entered.
void AddToRecentTables(const QString &path, qint64 position);
// Writes the list whole or not at all; false after the failed-save box.
bool SaveRecentTablesList(CabinetFrame &frame);

TableWindow *activeTable(const CabinetFrame &frame);

// The tree file chooser on table files ("*.tbx"), with the program's
// settings line of the pattern set for it and reset to "0" afterwards, and
// the current folder restored.  Returns the chosen path ("" when
// cancelled); `chosen` receives every file selected in open mode.
// `pattern` names other files than tables (the spreadsheet export's);
// `saveNameRule` gives the path a save is written under (its ending), so
// that the overwrite question and the returned path are that file's;
// `proposedFolderStarts` opens the chooser in `currentFile`'s folder.
QString ChooseTableFile(CabinetFrame &frame, const QString &title, bool saveMode, const QString &currentFile,
                        QStringList *chosen = nullptr, const QString &pattern = QStringLiteral("*.tbx"),
                        std::function<QString(const QString &)> saveNameRule = {}, bool proposedFolderStarts = false);

}  // namespace vh::cabinet
