#pragma once
// "Dockstrip.ini": fourteen values, one a line, in the program's folder;
// lines beginning with ";" are comments and take no position.  Also the
// Program Files folder the office programs are looked for below.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::dockstrip {

namespace line {
enum {
  Top = 1,
  Left,
  Height,
  Width,
  BrowserPath,
  OwnProgramPath,
  OwnProgramFile,
  OwnProgramFileFolder,
  LoadFileFlag,
  DeadlinesFile,
  AddressesFile,
  WebmailAddress,
  WebsiteListFile,
  ListBarRow,
  Count = ListBarRow
};
}

void declareDockstripSettings(PositionalSettings &s);
QString settingsPath();

// Reads the file: a missing one is named in the cannot-locate box and every
// value keeps its default.
void ReadSettingsFile(PositionalSettings &s);
// Writes the file whole; a failure shows "Error saving this file :" and
// the old file stays.
bool WriteSettingsFile(const PositionalSettings &s);
QString saveErrorText(const QString &path);

// The path with a closing separator unless its trimmed form has one.
QString AppendBackslash(const QString &path);
// The folder that holds the suite, with a closing "/"; "" when it has none.
QString FindProgramFilesFolder();

}  // namespace vh::dockstrip
