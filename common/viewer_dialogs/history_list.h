#pragma once
// The addresses VH_Roamer has opened in new tabs: name, address and the
// day of the first opening, three lines an entry in
// "VH_Roamer_History.lst".

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh {

struct HistoryEntry {
  QString Name;
  QString Url;
  QString Date;
  bool operator==(const HistoryEntry &other) const = default;
};

inline constexpr int kMaxHistoryEntries = 32767;

// "yyyy/mm/dd".
QString historyDate(const QDate &day);
// Name, address, date triples of a list file's fields; an entry left
// incomplete at the end is dropped, or with `keepIncompleteLast` kept with
// its missing fields empty; at most kMaxHistoryEntries.
QList<HistoryEntry> historyFromFields(const QStringList &fields, bool keepIncompleteLast = false);
// The file's lines.  A blank line is never read back as a field, so a
// blank name is written as the address, a blank date as "- - -", and an
// entry without address is left out (`leftOut` counts them).
QStringList historyLines(const QList<HistoryEntry> &list, int *leftOut = nullptr);
// The file manager's lists, read a line a field in turn (readPageListLines):
// triples taken in turn, an incomplete last one kept with empty fields, no
// limit on their number; written with every field as it is, so that they
// read back the same.
QList<HistoryEntry> historyInTurn(const QStringList &lines);
QStringList historyLinesInTurn(const QList<HistoryEntry> &list);
// Appends a visit unless the address is empty, already listed (exactly,
// case and all), holds a line break or the list is full; a blank name
// (or one with a line break) becomes the address.
// True when appended.
// The address is kept without a password written into it.
bool recordVisit(QList<HistoryEntry> &list, const QString &address, const QString &name, const QDate &day);
// An address as the lists keep it: a password written into it
// ("http://user:secret@host/") is left out, so that no list file holds it
// in the clear; every other address stays exactly as it was opened.
QString addressWithoutPassword(const QString &address);
bool historyHolds(const QList<HistoryEntry> &list, const QString &address);

}  // namespace vh
