#pragma once
// The e-mail address list file: per entry its name, its address and an
// empty line.  Lines beginning ";" and empty lines are skipped when read,
// the others taken in pairs (a last name without its address gets an empty
// one).  Windows-1252 text with CR LF.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vh::pagewright {

struct EmailEntry {
  QString name, address;
  bool operator==(const EmailEntry &) const = default;
};

// What a deleted entry shows until the list is written: "---" as its name
// and as its address.  An entry of the file named "---" alone (a
// separator the user keeps) is no deleted one.
inline const QString kEmailDeleted = QStringLiteral("---");
inline bool isDeletedEmailEntry(const QString &name, const QString &address) {
  return name == kEmailDeleted && address == kEmailDeleted;
}
// A larger file is no list of addresses.
inline constexpr qint64 kEmailListMaxBytes = 16 * 1024 * 1024;

QList<EmailEntry> parseEmailList(const QByteArray &bytes);
// The entries not marked deleted, each as name, address and an empty line.
QByteArray serializeEmailList(const QList<EmailEntry> &entries);

// Why an entry cannot be written so that it reads back as itself (an empty
// name or address, one beginning ";", a line break in it), naming the
// entry; "" when it can.  A deleted entry is never written and never
// refused.
QString emailEntryRefusal(const EmailEntry &entry);

// "\"name\" <address>"
QString emailQuotedForm(const EmailEntry &entry);

// A file holding a zero byte is no list (Damaged).
enum class EmailListRead { Read, Missing, Unreadable, TooLarge, Damaged };
EmailListRead readEmailListFile(const QString &path, QList<EmailEntry> &entries, QString *error = nullptr);
// Whole or not at all: a failed write leaves the old file.
bool writeEmailListFile(const QString &path, const QList<EmailEntry> &entries, QString *error = nullptr);

}  // namespace vh::pagewright
