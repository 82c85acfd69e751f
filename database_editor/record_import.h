#pragma once
// Records read from text for the table window's imports: a comma-separated
// line cut into the values of one record, and index-card text cut into
// cards of one value a line.  Values go to the table's fields by position.

#include <QList>
#include <QString>
#include <QStringList>

namespace vh::vault {

// One record's values from a line.  Commas separate the values; `quote`
// (a TAB or the delimiter character) encloses a stretch in which commas
// belong to the value and is never part of one.  numeric[k] says whether
// field k is a number: it takes the number the value begins with ("0"
// when it begins with none).  Values beyond the fields are dropped; a
// value that runs to the end of the line is kept even when the line ends
// in the quote character.
QStringList splitImportLine(const QString &line, QChar quote, const QList<bool> &numeric);

// The cards of index-card text: a card ends after a line that begins with
// "=" (its separator, not a value), after its 24th line or at the end of
// the lines.
QList<QStringList> indexCards(const QStringList &lines);

// "Cannot open the following file :" with the path, and why when known.
void TellCannotOpenFile(const QString &path, const QString &reason = QString());

}  // namespace vh::vault
