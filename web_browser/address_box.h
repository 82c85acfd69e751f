#pragma once
// An address box and the list file behind it: the main window's box keeps
// "VH_Roamer_DropDownList-1.lst", the favourite-site window's
// "VH_Roamer_DropDownList-2.lst".

#include <QString>
#include <QStringList>

class QComboBox;

namespace vh::roamer {

// Adds the file's entries to the box, its shown text kept, and returns the
// file's comment lines for writeAddressListFile.  A missing file adds
// nothing; one that cannot be read, or holds more entries than the box, is
// said and withheld, so that nothing writes over it later.
QStringList readAddressListFile(const QString &path, QComboBox &box);
// The box's list file anew: the comments read with it first, then the
// entries (see writeRoamerListFile).
bool writeAddressListFile(const QString &path, const QStringList &comments, const QComboBox &box);
// Any of the browser's list files (address boxes, history, bookmarks): whole
// or not at all; a failure is said and the old file stays.  A file withheld
// at reading was said then and is left as it is without a second word.
bool writeRoamerListFile(const QString &path, const QStringList &entries);
// The message for a list file that cannot be read.
QString unreadableListText(const QString &path, const QString &error);
// The box's entries in list order.
QStringList addressBoxEntries(const QComboBox &box);
// Appends the address unless an entry equals it exactly, or the list file
// could not give it back as itself; the shown text stays.
void addAddressToBox(QComboBox &box, const QString &address);

}  // namespace vh::roamer
