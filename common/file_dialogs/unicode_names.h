#pragma once
// The names of a folder's files as the file system holds them, and which
// of them the system code page (Windows-1252) cannot hold: the names the
// programs' file lists cannot show or hand on by name.  A name is tested
// character by character against the code page, so a name that holds a
// question mark of its own is not taken for one that lost a character.
// Names that are not valid UTF-8 are marked too: no program can open them
// by a name it was given as text.

#include <QList>
#include <QString>

namespace vh {

struct FolderName {
  QString name;           // as Qt reads it (invalid UTF-8 shows replacement characters)
  bool unicode = false;   // a character the code page cannot hold
  bool undecodable = false;  // the bytes are not valid UTF-8
};

struct FolderNames {
  QList<FolderName> names;  // in the order the file system gives them
  qint64 unicodeCount = 0;
  bool readable = true;
  QString error;  // why the folder could not be read
};

// The files of the folder (hidden ones too; no folders, no recursion), one
// reading of the folder.
FolderNames readFolderNames(const QString &folder);

bool isUnicodeName(const QString &name);
// The name as the code page shows it: every character it cannot hold as
// "?".
QString ansiFormOfName(const QString &name);

// "10 / 2": all names, and those the code page cannot hold.
QString unicodeCountText(qint64 all, qint64 unicode);

}  // namespace vh
