#pragma once
// A folder of a fixed name in a place every user can write to (the
// system's temporary folder), taken only in the form no one else can use:
// made 0700; found there already, it must be a folder itself (no link)
// owned by this user.  One of ours that others could enter or write to is
// narrowed to 0700, since what goes in it is the user's text; one they
// could write to is then emptied of all but the user's own plain files (a
// link planted there under the export's name would be written through),
// or refused when something in it cannot be taken out.  Anything else is
// refused and nothing is written.  The place is sticky, so once the folder
// is checked no other user can swap it for another.

#include <QString>
#include <functional>
#include <sys/types.h>

namespace vh {

// True when `path` is a folder of this user's, 0700, ready for files;
// false with the message the user is told, which names the folder.
bool takePrivateFolder(const QString &path, QString *message);

// Stands for the test of the folder's owner (owner == this user), which a
// test run as root cannot make fail with a real folder; {} restores it.
void setPrivateFolderOwnerCheck(std::function<bool(uid_t owner)> check);

}  // namespace vh
