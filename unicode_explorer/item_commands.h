#pragma once
// What the list's context menu does to files, without a window: file URLs
// on the clipboard for Copy and Cut, Paste into a folder, Rename, and the
// trash folder that "/RB" opens.

#include <QString>
#include <QStringList>
#include <functional>

class QMimeData;

namespace vh::glyphatlas {

// The files as the desktop's file managers put them on the clipboard: URLs,
// with the marker of a cut for the GNOME family.
QMimeData *fileClipboardData(const QStringList &paths, bool cut);
struct ClipboardFiles {
  QStringList paths;
  bool cut = false;
  // Files whose paths are not UTF-8, as their lossy text with a mark: the
  // text names another file, so they are not pasted.
  QStringList unnamed;
};
ClipboardFiles clipboardFiles(const QMimeData *data);

// Asked with each item before it is copied, with each entry inside a
// copied folder, and again and again while a large file is copied; false
// stops the paste.
using PasteGoing = std::function<bool(const QString &item)>;

// Copies (or for a cut, moves) each file or folder into the folder.  An
// item whose name is taken there, or that would go into itself by any path
// (through a link too), is left alone; a pipe or a device is not copied.
// A large file is copied beside the caller's thread while keepGoing is
// asked; a stop ends the paste after the file under way, which is written
// whole.  The texts of the failures, one an item; empty when all went.
QStringList pasteFiles(const ClipboardFiles &files, const QString &folder, const PasteGoing &keepGoing = {});

// Renames an entry inside its folder; "" when done, else why not.
QString renameEntry(const QString &folder, const QString &oldName, const QString &newName);
// The same for an entry and folder named by their bytes, whose names may
// not be UTF-8: the way to give such a file a name that is.
QString renameEntryBytes(const QByteArray &folder, const QByteArray &oldName, const QString &newName);

// The folder of the freedesktop trash that holds the trashed items.
QString trashFilesFolder();

// The message for an operation on a name that is not valid UTF-8.
QString invalidNameText(const QString &shownName);

}  // namespace vh::glyphatlas
