#pragma once
// A list of named pages kept in a list file of two lines an entry: the
// name, then the address.  Blank lines are skipped wherever they stand, so
// a blank field cannot be stored: the writer gives a nameless entry its
// address as name and leaves out an entry without address.

#include <QList>
#include <QString>
#include <QStringList>

namespace vh {

struct BookmarkEntry {
  QString Name;
  QString Url;
  bool operator==(const BookmarkEntry &other) const = default;
};

// The lists' counts are 16-bit numbers.
inline constexpr int kMaxBookmarkEntries = 32767;
// No list of pages is that long; a file of this size or more is not read.
inline constexpr qint64 kPageListFileLimit = 64LL * 1024 * 1024;

// The lines of a page list that carry a field: every line but an empty
// one or one of spaces alone, taken whole.
QStringList pageListFields(const QStringList &lines);
// The lines pageListFields leaves out (empty, or spaces alone): what a
// writer must never put where a field is to be read back.
bool isBlankPageListLine(const QString &line);

struct PageListRead {
  enum Status { Ok, Missing, Unreadable } status = Missing;
  QStringList fields;
  QString error;  // the reason when Unreadable
};
// Reads a page list's fields; a folder, a file of kPageListFileLimit bytes
// or more, one with a zero byte or one the system refuses is Unreadable.
PageListRead readPageListFields(const QString &path);

// Name and address pairs; a name left without address at the end is
// dropped; at most kMaxBookmarkEntries.
QList<BookmarkEntry> bookmarksFromFields(const QStringList &fields);
// True when `fields` make more than `maxEntries` entries of
// `fieldsPerEntry` fields: a list of 16-bit count takes the first ones, and
// a file written back from it would lose all the others.
bool pageListOverfull(const QStringList &fields, int fieldsPerEntry, int maxEntries);
// Why such a file is left as it is; `entries` names what the list holds.
QString overfullPageListReason(int maxEntries, const QString &entries);
// The file's lines.  `leftOut` counts the entries without address.
QStringList bookmarkLines(const QList<BookmarkEntry> &list, int *leftOut = nullptr);

// The file manager's reading of a page list: every line is a field in
// turn, an empty one too, so that what is written back stands where it
// stood.  Same statuses as readPageListFields.
PageListRead readPageListLines(const QString &path);
// Pairs of lines taken in turn; a name left without address at the end
// is kept with an empty address.  No limit on their number.
QList<BookmarkEntry> bookmarksInTurn(const QStringList &lines);
// Name and address of every entry as they are (bookmarksInTurn reads them
// back the same).
QStringList bookmarkLinesInTurn(const QList<BookmarkEntry> &list);

}  // namespace vh
