#pragma once
// VH_Shelver's list of main commands, "VH_Shelver_Commands.lst" in the
// program folder: three lines an entry (the command or a heading, its key
// shortcut, its code "menu.item"), lines beginning with ";" skipped; and
// the codes the main window runs for an entry chosen there.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::shelver {

struct MainCommandEntry {
  QString name, key, code;
  // A heading: a name without a key shortcut, in a whole entry.
  bool heading = false;
  // The entry had all three lines.
  bool whole = true;
};
QList<MainCommandEntry> parseMainCommands(const QByteArray &bytes);

// The menu caption a code "m.i" names (menus 1 "&File" to 6 "&Options"),
// "" for a code that runs nothing (6.2, out of range, not a code).
QString mainMenuCaptionForCode(const QString &code);
// The key codes the list may hand back (compared exactly).
QStringList mainCommandKeyCodes();

}  // namespace vh::shelver
