#pragma once
// The desktop wallpaper of the preview and the tile view, and the
// wallpaper database: a text file, newest entry first, of the pictures
// made the desktop's background, each with its date and time.  The entry
// is offered only after the desktop took the picture; the file is written
// whole (the new entry in the file's own encoding, after its byte-order
// mark, then the file's bytes as they were), so a failed write leaves it
// as it was, and one that cannot be read whole (a pipe, a device, a wide
// file cut inside a character) is never written.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QWidget;

namespace vh::shelver {

class frmFileManager;

inline const QString kWallpaperDatabaseName = QStringLiteral("WallpaperDatabase.wdb");

// A name the wallpaper takes: it ends in ".JPG", ".JPEG", ".BMP", ".PNG" or
// ".GIF" (case ignored); "photo.jpg.txt" does not.
bool isWallpaperImage(const QString &name);

// One entry: the name, the folder with its final separator, "d mmmm yyyy,
// hh:mm", an empty line, the dashed line and another empty line, each
// ending in CR LF; Windows-1252, or UTF-8 where a name needs it.
QByteArray wallpaperDatabaseEntry(const QString &picturePath, const QDateTime &when);

// Puts the entry on top of the database; a file not there yet is made
// with it.  A database that exists but cannot be read, or is no file, is
// left untouched and said; a failed write is said and keeps the old file.
bool RecordInWallpaperDatabase(const QString &databasePath, const QString &picturePath, const QDateTime &when,
                               QWidget *parent = nullptr);

// Sets the picture as the desktop's background (a pipe or device named
// like a picture is refused before the desktop sees it); after success says so and
// offers the database (the program folder's by default) in the tree
// picker; a refusal, or no desktop portal, gets the failure box and no
// entry.
void SetDesktopBackground(frmFileManager &main, const QString &picturePath, QWidget *parent = nullptr);

}  // namespace vh::shelver
