#pragma once
// The command list "VH_Scribe_Commands.lst" of the Main commands window:
// records of three lines (caption, key-shortcut text, command code);
// lines beginning with ";" are comments and belong to no record.  A
// record with a caption and neither key nor code is a group heading.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vh::scribe {

inline const QString kCommandListFileName = QStringLiteral("VH_Scribe_Commands.lst");

struct CommandRecord {
  QString caption, keyText, code;
  // The icon the row shows: "arrow" a heading, "flash" a command, "" none
  // (an empty caption, or a record the file's end cut short).
  QString icon;
  bool heading() const { return icon == QLatin1String("arrow"); }
};

// The records of the file's bytes (ANSI, CR LF or LF).  At most
// kMaxCommandRecords are taken; the rest of a larger file is left.
inline constexpr int kMaxCommandRecords = 5000;
QList<CommandRecord> parseCommandList(const QByteArray &bytes, bool *cut = nullptr);
// The file's bytes for the records (each three lines, CR LF).
QByteArray commandListBytes(const QList<CommandRecord> &records, const QString &headerComment = QString());

}  // namespace vh::scribe
