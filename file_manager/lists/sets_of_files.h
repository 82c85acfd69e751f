#pragma once
// Sets of files: the rows of the sets-of-files grid (title, file names,
// folders, program), their ".sof" file, and the pairing of a row's folders
// and names into paths.  No widgets.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::shelver {

struct FileSet {
  QString title = QStringLiteral("New Row");
  QString files;    // one name a line (CR LF between lines)
  QString paths;    // one folder a line; line k belongs to name line k
  QString program;  // empty: each file by its type
  friend bool operator==(const FileSet &, const FileSet &) = default;
};

struct SetsOfFilesRead {
  QList<FileSet> rows;
  // Why the file cannot be taken as it stands ("" when it can): a file of
  // another kind, one without any "]Row:" line, a "]Col:" line with no row
  // or column to close, text outside every cell.  Such a file is neither
  // shown nor written over.  A file that ends inside a cell keeps that text.
  QString problem;
};
SetsOfFilesRead parseSetsOfFiles(const QByteArray &bytes);

// Each row: ";", "]Row: r", and for each column its trimmed text, then
// "]Col: c".
QStringList setsOfFilesLines(const QList<FileSet> &rows);
// Why the rows cannot be written so that they read back as they are: a
// line of a cell that begins with ";" (read as a comment) or with "]Row:"
// or "]Col:".  "" when they can.
QString setsOfFilesProblem(const QList<FileSet> &rows);

// The lines of a cell: CR LF ends a line, a lone CR or LF is dropped, the
// last line counts without a line break.
QStringList cellLines(const QString &cell);
// Folder line k joined to name line k (a folder gets a final separator when
// `addSeparator`); names beyond the last folder are dropped, folders
// without a name stay bare; blank results are left out.
QStringList pairedPaths(const FileSet &row, bool addSeparator);

// The path lines of a text appended to the row: the name after the last
// separator to the files, the folder up to and including it to the paths.
// A line of tabs, a row copied from the file-list window, gives the file
// of its name and folder cells.
void addPathsToRow(FileSet &row, const QString &text);
// One file added: its name and its folder.
void addFileToRow(FileSet &row, const QString &path);

// The entries of a plain list, one path a line: every row's pairs.
QStringList plainListLines(const QList<FileSet> &rows);

}  // namespace vh::shelver
