#pragma once
// The suite's history of web pages and files (MY_WEB.LST and its kind):
// three lines an entry, the address, when it was last visited, a comment.
// Read whole, written whole; an entry marked deleted ("---" as address)
// is left out when the list is written.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vh {

struct WebHistoryEntry {
  QString address;
  QString lastAccessed;
  QString comment;
  bool operator==(const WebHistoryEntry &) const = default;
};

inline const QString kDeletedHistoryEntry = QStringLiteral("---");

// Lines end at CR LF, CR or LF; a last entry cut short keeps the lines it
// has and leaves the others empty.
QList<WebHistoryEntry> parseWebHistory(const QByteArray &bytes);
// A file larger than this is no history list and is left unread.
inline constexpr qint64 kWebHistoryMaxBytes = 8LL * 1024 * 1024;
enum class WebHistoryRead { Read, Missing, Unreadable, TooLarge };
WebHistoryRead readWebHistory(const QString &path, QList<WebHistoryEntry> &entries, QString *error = nullptr);

// One line of the file: line breaks inside become blanks, so a note never
// moves the entries after it.  A tab stays: it ends no line.
QString webHistoryLine(const QString &text);
// The bytes of the entries not marked deleted, each value on one line.
QByteArray serializeWebHistory(const QList<WebHistoryEntry> &entries);
// Whole or not at all: the old file stays until the new one is complete.
bool writeWebHistory(const QString &path, const QList<WebHistoryEntry> &entries, QString *error = nullptr);

}  // namespace vh
