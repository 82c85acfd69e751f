#pragma once
// The website list file: per entry three lines (name, address, "1" when
// ticked, else "0"), then a line "***", then one group line each (the
// addresses of a group separated by blanks).  Lines beginning ";" are
// comments.  Windows-1252 text with CR LF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh {

// The name of separator entries: nine dots with three blanks between them.
inline const QString kWebListSeparator = QStringLiteral(".   .   .   .   .   .   .   .   .");
// What a deleted entry or group line shows until the list is saved.
inline const QString kWebListDeleted = QStringLiteral("---");

struct WebListEntry {
  QString name, address;
  bool ticked = false;
  bool isSeparator() const { return name.startsWith(kWebListSeparator); }
};

struct WebList {
  QList<WebListEntry> entries;
  QStringList groups;
  // The "***" line was there (a list without it has no group lines).
  bool hadGroupMark = false;
  // Lines of the file that a list written over it would not hold: the
  // comment lines the reader passed over, and the lines of entries and group
  // lines named "---", which read as deleted ones.
  int linesNotKept = 0;
};

// A file of at most this size is read; a larger one is refused.
inline constexpr qint64 kWebListMaxBytes = 16 * 1024 * 1024;

// The lines of a file as the reader takes them: an entry's three lines (a
// last entry cut short keeps what it has), a tick only for "1" (trimmed)
// with an address that is not a separator; group lines trimmed.
WebList parseWebList(const QByteArray &bytes);
// The file's bytes: entries not named exactly "---", "***", the group
// lines that are neither "---" nor blank (trimmed), one empty line.
QByteArray serializeWebList(const WebList &list);

// A file holding a zero byte is no list of websites (Damaged).
enum class WebListRead { Read, Missing, Unreadable, TooLarge, Damaged };
WebListRead readWebListFile(const QString &path, WebList &list, QString *error = nullptr);
// Whole or not at all.
bool writeWebListFile(const QString &path, const WebList &list, QString *error = nullptr);

// The addresses "load checked items" opens, in list order: the ticked
// entries that are not separators; the selected entry alone when none is
// ticked or `selectedOnly` (none when it is a separator).  `tickedCount`
// gets the number of ticked non-separator entries.
QStringList webListAddresses(const QList<WebListEntry> &entries, int selected, bool selectedOnly,
                             int *tickedCount = nullptr);
// A group line's addresses (blank-separated); none for a separator line.
QStringList groupLineAddresses(const QString &line);
// An address the browser would take for a switch.
bool isRefusedAddress(const QString &address);

}  // namespace vh
