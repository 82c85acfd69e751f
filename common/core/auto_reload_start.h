#pragma once
// The start file of an auto-reload list: a POSIX shell script that runs a
// program with "/A-" and the list's path as one argument, so that the
// program opens the list's texts as it starts.  Shared by the editors that
// keep auto-reload lists.

#include <QString>

namespace vh {

// `box` with `ending` appended unless it ends so already (any case).
QString withListEnding(const QString &box, const QString &ending);
// The start file named after a list: its path less its ending, with ".sh".
QString startFileForList(const QString &listPath);
// A word as a POSIX shell reads it back unchanged.
QString shellQuoted(const QString &word);
// The start file's text: a shell script that runs `program` with "/A-" and
// the list as one quoted argument.
QString autoReloadStartScript(const QString &program, const QString &listFile);
// Written whole and made executable; false with the reason.
bool writeAutoReloadStartFile(const QString &path, const QString &program, const QString &listFile, QString *error);

}  // namespace vh
