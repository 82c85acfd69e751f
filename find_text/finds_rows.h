#pragma once
// The rows of the finds list and their list file: one line a row, name,
// folder, date and location separated by tabs.

#include <QString>
#include <QStringList>

namespace vh::seeker {

struct FindRecord;

struct FindsRow {
  QString name;
  QString folder;    // without its closing "/", except a drive root
  QString date;      // "d mmm yyyy, hh:mm"
  QString location;  // the first find's place, or ""
};

// The row of a find: a file that is no longer there keeps only its name.
FindsRow rowOfFind(const FindRecord &find);

// The file a row stands for; empty when the row has no folder or no name,
// so that no command builds a path for it.
QString rowPath(const QString &name, const QString &folder);

// The folder of a path as the folder column shows it.
QString folderColumnText(const QString &folder);

// A list-file line: the four fields with a tab between them, a tab or
// line break inside a field as listFieldText writes it.
QString findsListLine(const FindsRow &row);
// A line read back: name, folder, date and, after the last tab, the
// location.  A line with fewer than three tabs gives only a name.
FindsRow parseFindsListLine(const QString &line);
// Whether a row stands in a list file as it is, with no tab or line break
// written in another form.
bool fitsFindsList(const FindsRow &row);

// The date column's form.
QString findsDateText(const QDateTime &when);

}  // namespace vh::seeker
