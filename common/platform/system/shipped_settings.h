#pragma once
// The body of a program's default_settings.cpp: the small program the build
// runs with the program folder as its one argument, which lays the settings
// file an installation ships into that folder.  A file that is already
// there is the user's own and stays as it is.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh {

// arguments are the program's own (its name, then the folder); path gives
// the settings file's path and contents its bytes, both asked once the
// program folder has been set to the folder.  0 when the file is there
// afterwards, 1 when it could not be written, 2 for a wrong command line.
int layShippedSettings(const QStringList &arguments, const std::function<QString()> &path,
                       const std::function<QByteArray()> &contents);

}  // namespace vh
