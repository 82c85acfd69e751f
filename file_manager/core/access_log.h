#pragma once
// The log of files the user opened: one line a file, "path | yyyy.mm.dd
// hh.mm", kept in the file of settings line 417 and read at start.  An
// opened file is recorded only while "Only update files in list" is
// ticked; its old line then takes the new time, so a path has one line.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vh::shelver {

inline const QString kAccessLogSeparator = QStringLiteral(" | ");

// "path | 2025.02.17 09.05".
QString accessLogEntry(const QString &path, const QDateTime &when);
// The time part of an entry: "2025.02.17 09.05".
QString accessLogTime(const QDateTime &when);

// An entry's path and time: the texts before and after its last " | ",
// each trimmed (a file name may hold " | ", a time never does).  An entry
// without " | " is a path without a time, one beginning "| " a time
// without a path, so no line of a log is ever read as nothing.
struct AccessLogParts {
  QString path;
  QString time;
  friend bool operator==(const AccessLogParts &, const AccessLogParts &) = default;
};
AccessLogParts splitAccessLogEntry(const QString &entry);
// The entry that reads back as these parts: path + " | " + time, or the
// path alone when there is no time.
QString joinAccessLogEntry(const QString &path, const QString &time);
// The path part of an entry (splitAccessLogEntry).
QString accessLogPath(const QString &entry);

// A log file above this size is no log of opened files: it is not read,
// and so never written over.
inline constexpr qint64 kAccessLogMaxBytes = 64 * 1024 * 1024;

class AccessLog {
 public:
  QStringList entries;
  // Entries in use; -1 while the log was not read for recording.
  int count = -1;

  // The lines of a log file as the list reader gives its bytes (a line
  // ends at CR LF, a lone CR or a lone LF): empty lines dropped, every
  // other line an entry as it stands.
  void parse(const QByteArray &bytes);
  // Records an access of the path: the entry with that path (exactly,
  // letter case counts; a line without a time counts by its path) takes
  // the new time where it stands, else a new entry goes last.  False (nothing recorded) when recording is off, the
  // log was not read, or the path is empty or holds a line break, which
  // would split it into two lines of the file.
  bool record(const QString &path, const QDateTime &when, bool onlyUpdateTicked);
  // The file's bytes: each entry trimmed, blank ones left out, CR LF after
  // each.
  QByteArray serialize() const;
};

// Where the log file of the setting lies: the path as it stands when a file
// is there, else its drive-folder and drive-letter forms; "" for an empty
// setting.
QString locateAccessLog(const QString &setting);

// Reads the log file at start (quietly when it is missing while the
// window is starting, else the cannot-locate box titled "Log of files
// previously accessed"); the located path replaces the setting.  A log
// saved as UTF-16 or UTF-32 is read by its characters.  A file that cannot
// be read whole, one above kAccessLogMaxBytes, one holding zero bytes, a
// pipe or a device is said in a box (also at start) and leaves the log as
// it was; such a file is never written over (SaveAccessLog).  A folder
// under the name counts as no file there.
bool ReadAccessLog(AccessLog &log, QString &setting, bool starting);
// Writes the log whole or not at all; a failure, or a file the reader
// refused, is told in the file-error box and the old file stays.
bool SaveAccessLog(const AccessLog &log, const QString &setting);

}  // namespace vh::shelver
