#pragma once
// The entries of VH_Eraser's list, without a window: what a path names on
// disk, the "File info", "Date" and "Size" texts, the list file
// ("ToDeleteList.lst") and the names taken from the clipboard.  Only a path
// that names an existing regular file, taken literally, is ever marked
// found; the deletion run and the check marks rest on that one test.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "common/platform/system/drives.h"

namespace vh::eraser {

inline const QString kPlaceholder = QStringLiteral("- - -");
inline const QString kDefaultListName = QStringLiteral("ToDeleteList.lst");

struct Entry {
  QString path;  // as the user gave it
  QString info;  // "File info"
  QString date;  // "Date": yyyy-mm-dd
  QString size;  // "Size": zero-padded to nine digits, "" when unknown
  bool found = false;
  bool checked = false;
  friend bool operator==(const Entry &, const Entry &) = default;
};

// The file a list path stands for: an absolute native path as it stands, a
// Windows-form path (X:\a\b) through the drive table; "" for anything else
// (a relative name, an empty line), which names no file.
QString nativePathOf(const QString &listPath);
// The same against a drive table the caller holds, for many paths at once.
QString nativePathOf(const QString &listPath, const QList<Drive> &table);
// The lookup "with normal attributes": a regular file, or a symbolic link
// that does not lead to a folder (the link itself is what goes), whose name
// does not begin with "." (hidden).  Never a folder.
bool isListableFile(const QString &nativePath);
// nativePathOf + isListableFile.
bool namesExistingFile(const QString &listPath);
bool namesExistingFile(const QString &listPath, const QList<Drive> &table);

// "dd/mm/yyyy hh:mm:ss" of the file's last change: day first, as the date
// rule below reads it.
QString dateTimeText(const QDateTime &when);
// "Date: " + date-time text + "; Size : " + the size grouped by thousands
// ("" for an empty file), as entries from the clipboard and from disk get
// it; "" when the file cannot be read.
QString clipboardInfoText(const QString &nativePath);

// The "Date" and "Size" columns from an info text holding "Date:".  A date
// of day, month and year separated by "/" or "." reads day first
// (12.03.2015 -> 2015-03-12); a date already in the form yyyy-mm-dd stays;
// anything else gives "".  The size is the text after the last ":" with
// "," and "." left out, zero-padded to nine digits, "" when it is not a
// number.
QString dateColumnOf(const QString &info);
QString sizeColumnOf(const QString &info);
// For the sort of the "Size" column: the number, -1 when there is none.
qint64 sizeColumnValue(const QString &size);

// An entry from the clipboard or from disk: the path, the info text of
// clipboardInfoText, its columns and the found mark.
Entry entryFromDisk(const QString &path);

// Whether the bytes can be a list file: text, without the control bytes
// (a zero byte above all) that only a binary file holds.  A DOS end-of-file
// mark at the very end is text too.
bool looksLikeListFile(const QByteArray &bytes);

// The list file.  Comment lines (";") and lines of blanks are left out; a
// path line is followed by its info line when that holds "Date:", and
// otherwise the entry's info is made from the file and the line begins
// the next entry.  Entries come unchecked.
QList<Entry> parseListFile(const QByteArray &bytes);
// Five lines an entry ("; ", "; Item No.: n", "; ", path, info), n counting
// every entry (placeholders too, which are not written), then the trailer
// naming the file's own path.  CR LF line ends.
QByteArray serializeListFile(const QList<Entry> &entries, const QString &listPath);
// Why a name cannot stand in the list file: blank, beginning with ";", a
// line break, or a control character that makes the reader take the file
// for a binary one (see looksLikeListFile); "" when it can.
QString entryNameProblem(const QString &path);
// Why the list file would not give these entries back: a written path that
// is blank, begins with ";" or holds a line break, or that holds "Date:"
// right after an entry written without info (it would be read as that
// info).  The problem and, on a line of its own, the path; "" when the
// file reads back as it stands.
QString listFileProblem(const QList<Entry> &entries);

// The clipboard window's reduction: the lines (cut at CR or LF, as text
// from either system has them) that name an existing file, each followed by
// CR LF.  A line that is a file's address ("file:///...") stands for the
// file's path.
struct KeptLines {
  QString text;
  bool any = false;
};
KeptLines keepExistingFileLines(const QString &text);
// The file a "file:" address names; "" for another address, and for one
// with a "#" or "?" part: a file name holding those characters unencoded
// would otherwise lose its rest and name another file.
QString fileOfAddress(const QUrl &url);

// The paths in a retrieved clipboard text: one a line; "name | folder"
// gives folder + name; blanks around a line's path are kept except where a
// "|" form trims them; ";" is part of the name.
QStringList clipboardPaths(const QString &text);

}  // namespace vh::eraser
