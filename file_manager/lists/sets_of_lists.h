#pragma once
// The group file of the sets of lists: one full path of a list of current
// files (".cfl") a line, CR LF after every line, no comments and no header;
// and the rows the window shows for its paths.  No widgets: the window, the
// tests and the fuzz target work on the same functions.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vh::shelver {

// Every line of the file is a path, an empty line too; a last line without
// its end is read all the same.
QStringList parseGroupFile(const QByteArray &bytes);
// The paths, each followed by CR LF; a path Windows-1252 cannot hold is
// written as UTF-8, which parseGroupFile reads back.
QByteArray groupFileBytes(const QStringList &paths);

// A row of the grid: the name after the path's last separator, the folder
// up to and including it, the size "###,###,###" and the date and time of
// the file in the system's short form (both empty when the file is not
// there).
struct GroupListRow {
  QString name, folder, size, modified;
  QString path() const { return folder + name; }
};
GroupListRow groupListRow(const QString &path);

}  // namespace vh::shelver
