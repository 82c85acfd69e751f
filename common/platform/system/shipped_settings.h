#pragma once
// The body of a program's default_settings.cpp, the small program the
// build runs to lay the settings file an installation ships beside the
// program.  Its one argument names the program folder; the settings file
// is written there unless a file is there already, which is the user's own
// and stays as it is.  Shipped defaults name no folder of the machine that
// built them: a program's own files relative to its folder, or nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh {

// `path` gives the settings file once the program folder is set; `write`
// writes it there, true on success, else the reason in `error`.  0 when the
// file is there afterwards, 1 when it could not be written, 2 for a wrong
// command line.
using ShippedSettingsWriter = std::function<bool(const QString &path, QString *error)>;
int layShippedSettings(int argc, char *argv[], const std::function<QString()> &path,
                       const ShippedSettingsWriter &write);
// The same on the arguments already taken (the program's name, then the
// folder).
int layShippedSettings(const QStringList &arguments, const std::function<QString()> &path,
                       const ShippedSettingsWriter &write);
// A writer of settings bytes made beforehand, written whole.
ShippedSettingsWriter shippedBytes(const std::function<QByteArray()> &contents);

// A settings value naming a file, as read: a bare name (no folder in it,
// the form shipped settings give a program's own files) stands for that
// file in the program folder; a path or an empty value stays as it is.
QString fileBesideProgram(const QString &value, const QString &programFolder);

}  // namespace vh
