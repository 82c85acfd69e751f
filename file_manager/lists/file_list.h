#pragma once
// The rows of the file-list window and their files: the full form (five
// cells a line, tab-separated) and the path form (folder and name), the
// path lines the user takes over from the clipboard, and the text of the
// ticked rows for the clipboard.  No widgets: the window and the tests
// work on the same rows.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/drives.h"

namespace vh::shelver {

struct FileListRow {
  QString name, folder, size, type, date;
  // Fields a line holds after its fifth, as read: no cell shows them, and
  // the full form writes them back behind the five.
  QString further;
  // The comment lines (";" first) that stood just above the row: no row
  // shows them, and every form writes them back above it.
  QStringList comments;
  bool ticked = false;
  bool highlighted = false;
  // A deleted row keeps its place, its cells "---", until the list is written.
  bool deleted = false;
  enum class Icon { None, Present, Missing };
  Icon icon = Icon::None;

  QString path() const { return folder + name; }
  // Where the row's file lies on this machine (see localListPath).
  QString localPath() const;
  QString localFolder() const;
  friend bool operator==(const FileListRow &, const FileListRow &) = default;
};

// Where a path's folder ends: its last "/" or "\\" (-1 when none).
qsizetype lastPathSeparator(const QString &path);

// A path as a list holds it, where it lies on this machine: one in Windows
// form ("C:\texts\a.txt", "L:\Drive_X\...") through the drive table,
// its names in the case the folders hold them; a native path as it stands.
// The rows keep the text as read, so a list is written back in its own form.
QString localListPath(const QString &path);
QString localListPath(const QString &path, const QList<Drive> &drives);

// The program folder's default list, "NewFileList.lst".
QString defaultFileListPath();

// A row for one path: the name after the last separator, the folder up to
// and including it, the size as "###,###,###", the kind of its extension
// and its date "yyyy/mm/dd hh:mm"; size and date stay empty when the file
// cannot be read.
FileListRow rowForPath(const QString &path);

// A row for one entry taken over from the clipboard: a path as rowForPath
// makes it, or, for a line of tabs (rows copied from a list), the row of
// those cells.
FileListRow rowForClipboardEntry(const QString &entry);

// The icon a row read from a list carries: present or missing when it has
// both a name and a folder, none otherwise.
FileListRow::Icon iconFor(const FileListRow &row);

// A list or set file larger than this is not read: a corpus text chosen
// as a list by mistake would become millions of rows, for minutes and
// gigabytes.  64 MB holds some 600,000 rows.
inline constexpr qint64 kMaxListFileBytes = 64 * 1024 * 1024;
// Why the file at `path` is too large to be read as `what` ("a list of
// files"), with its size and "It is left as it is."; "" when it is not.
QString tooLargeListReason(const QString &path, const QString &what);

struct FileListRead {
  QList<FileListRow> rows;
  // The comment lines after the last row.
  QStringList closingComments;
  // Why the bytes are not a list ("" when they are): a file of some other
  // kind is neither read nor written over.
  QString problem;
};
// Every line that does not begin with ";" is a row.  A line of tabs gives
// its fields to the cells; a line without a tab is a path (folder and name
// split), or a bare name when it holds no separator; an empty line is a
// blank row.
FileListRead parseFileList(const QByteArray &bytes);

// The lines of the full form (deleted rows left out; a blank row is four
// tabs) and of the path form (only rows whose folder exists), each row's
// comments above it, also of a row left out, and the closing comments last.
QStringList fullFormLines(const QList<FileListRow> &rows, const QStringList &closingComments = {});
QStringList pathFormLines(const QList<FileListRow> &rows, const QStringList &closingComments = {});
// Why these rows cannot be written so that they read back as they are: a
// cell holding a tab or a line break, a line that would read as a comment.
// "" when they can.
QString fileListRowsProblem(const QList<FileListRow> &rows, bool fullInfo);

// The path lines of a retrieved clipboard text: CR, LF or CR LF end an
// entry; an entry that is blank adds nothing; the last entry counts
// without a line break.  Every character, ";" too, stays in its entry.
QStringList clipboardEntries(const QString &text);

// The ticked rows, their five cells joined by tabs, each followed by CR LF.
QString tickedRowsText(const QList<FileListRow> &rows);
int tickedCount(const QList<FileListRow> &rows);

// The row moves one place up or down with its cells, icon and tick; false
// at the ends of the list.
bool moveRow(QList<FileListRow> &rows, int row, int by);
// The ticked rows become "---" rows, unticked, without icons; how many.
int markTickedDeleted(QList<FileListRow> &rows);

}  // namespace vh::shelver
