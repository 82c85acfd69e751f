#pragma once
// The body of a program's default_settings.cpp, the small program the
// build runs to lay the settings file an installation ships beside the
// program.  Its one argument names the program folder; the settings file
// is written there from `write` unless a file is there already, which is
// the user's own and stays as it is.  Shipped defaults name no folder of
// the machine that built them: a program's own files relative to its
// folder, or nothing.

#include <QString>
#include <functional>

namespace vh {

// `path` gives the settings file once the program folder is set;
// `write` writes it there, true on success, else the reason in `error`.
int layShippedSettings(int argc, char *argv[], const std::function<QString()> &path,
                       const std::function<bool(const QString &path, QString *error)> &write);

}  // namespace vh
