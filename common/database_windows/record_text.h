#pragma once
// The text of one record as the record card shows it: a line per field,
// the field name padded to the longest name, a tab and the value; an empty
// value gives the name alone; with names hidden only the values, and no
// line for an empty one.  Lines end in CR LF.

#include <QString>
#include <QStringList>

namespace vh {

QString buildRecordText(const QStringList &names, const QStringList &values, bool namesHidden);

}  // namespace vh
