#pragma once
// What the folder tree, the directory lister and the text windows ask the
// desktop about a file or folder: its display name, type, attributes and
// small icon.  The desktop's file-type database and icon theme answer; the
// icons are kept in one list for the program's run, so an icon is known by
// its index in it.

#include <QIcon>
#include <QString>
#include <functional>

class QPainter;

namespace vh {

// Which parts of ShellFileInfo a query fills (summed).
namespace shgfi {
inline constexpr int Icon = 0x100, DisplayName = 0x200, TypeName = 0x400, Attributes = 0x800,
                     SysIconIndex = 0x4000, SmallIcon = 0x1;
}
// Attribute bits of a file or folder.
namespace sfgao {
inline constexpr quint32 Link = 0x00010000, ReadOnly = 0x00040000, Hidden = 0x00080000,
                         Folder = 0x20000000, FileSystem = 0x40000000, HasSubfolder = 0x80000000;
}

struct ShellFileInfo {
  QIcon icon;
  int iconIndex = 0;       // in systemImageList()
  quint32 attributes = 0;  // sfgao bits
  QString displayName;     // the name as the desktop shows it
  QString typeName;        // "Folder", the file type's description
};

// Fills info for the path by the flags; 0 when the path names nothing.
int GetShellFileInfo(const QString &path, int flags, ShellFileInfo &info);
// The attribute bits; 0 on failure.
quint32 GetShellAttributes(const QString &path);
// The index of the path's icon in systemImageList(); 0 on failure and for
// a file whose type has no icon of its own in the desktop's theme.
int GetSystemIconIndex(const QString &path, int flags = 0);
// The display name; "" on failure.
QString GetShellDisplayName(const QString &path);
// The icons known so far, by index (index 0 is the plain file's).
const QList<QIcon> &systemImageList();
// A handle of the icon list; never 0.
int GetSystemImageList(int flags = 0);
// Overlay images drawn over an icon: 1 a link (a folder or file that
// points elsewhere).
inline constexpr int kLinkOverlay = 1;
// An overlay index as the state bits of a tree item, and back.
inline int IndexToOverlayMask(int index) { return index * 256; }
inline int OverlayIndexOfMask(int mask) { return (mask >> 8) & 0x0F; }
// The icon with the overlay of that index drawn in its lower left corner
// (the icon itself for index 0).
QIcon IconWithOverlay(const QIcon &icon, int overlayIndex);
// The icon at 16, 24 and 32 pixels with a mark drawn over each size; the
// drawing gets the painter and the size of one pixel of the 16-pixel
// design.
QIcon IconDrawnOver(const QIcon &icon, const std::function<void(QPainter &, qreal unit)> &draw);
// The path with a folder separator at its end ("/" for an empty one).
QString AddTrailingBackslash(const QString &path);

}  // namespace vh
