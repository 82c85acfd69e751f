#pragma once
// Starting the suite's other programs from the corpus program: the common
// launcher with the corpus program's rule for the files it hands on (a
// name without a folder, or a file found nowhere else, is taken from the
// program's own folder).

#include <QString>

namespace vh::corpus {

// The program by its title ("VH_Scribe"); with restoreFolder the current
// folder is the same afterwards.
void runSiblingProgram(const QString &title, const QString &argument = QString(), bool restoreFolder = true);

}  // namespace vh::corpus
