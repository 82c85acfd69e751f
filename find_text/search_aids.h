#pragma once
// The rules of the small windows that prepare a search: the history of
// search strings, the file template built from its type boxes, and the
// date filter's day and year as the options window takes them.

#include <QString>
#include <QStringList>

namespace vh::seeker {

// The history file: every non-empty line is an entry, in file order.
// False when it cannot be read.
bool readHistory(const QString &path, QStringList *entries);
// Whole or not at all; an entry Windows-1252 cannot hold is written as
// UTF-8, which the reader recognises.  False with the reason.
bool writeHistory(const QString &path, const QStringList &entries, QString *error);
// The entries with a string added at the end when it is not empty and not
// yet an entry (compared with case).
QStringList withHistoryString(QStringList entries, const QString &string);

// The template of the ticked type boxes (RTF, DOC(X), TXT, HTML), joined in
// that order without a closing ";"; empty when none is ticked.
QString templateOfTypes(bool rtf, bool doc, bool txt, bool html);

// A day of the date filter is a whole number from 1 to 31, a year four
// digits; the texts may carry blanks around them.
bool validFilterDay(const QString &text);
bool validFilterYear(const QString &text);

}  // namespace vh::seeker
