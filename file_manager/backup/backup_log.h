#pragma once
// The backup log: a plain-text report of one run (its settings, source and
// targets, one line per file with size and date, the totals of each source)
// and the reading back of its file lines for the results window.
//
// Lines are ANSI with CR LF; a line that the ANSI code page cannot hold
// (a name in another script) is written as UTF-8, and the reader takes a
// line that is valid UTF-8 with bytes above 127 as UTF-8, so a path read
// back is the path written.

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vh::shelver {

inline constexpr int kLogSeparatorLength = 104;
QString logSeparator();

// "###,###,###", "0" for a text the picture leaves empty.
QString logSizeText(qint64 size);
// "dd.mm.yyyy  hh:mm" (day first) or "mm/dd/yyyy  hh:mm", padded to 20.
QString logDateField(const QDateTime &modified, bool dayFirst);
// The same for a time in seconds since the epoch.
QString logDateField(qint64 seconds, bool dayFirst);
// The blanks and dots between a path and its size for a line whose path,
// size and date field come to `length` characters.
QString logFiller(int length);
// path + filler + size + date field.
QString logFileLine(const QString &path, qint64 size, const QDateTime &modified, bool dayFirst);
// The same from the size's text and the date field already made.
QString logFileLine(const QString &path, const QString &sizeText, const QString &dateField);

// The paths a file line can name, the longest first: a path that ends in
// blanks leaves the line open to more than one reading.  Empty for a line
// that is no file line.
QStringList logLinePathCandidates(const QString &line);
// The first candidate for which exists() holds (by default: a file of that
// path exists), nullopt when none does.
std::optional<QString> logLinePath(const QString &line,
                                   const std::function<bool(const QString &)> &exists = {});

// One line's bytes: ANSI when the code page holds it, else UTF-8; no line end.
QByteArray encodeLogLine(const QString &line);
QString decodeLogLine(const QByteArray &bytes);
// The file lines' paths of a whole log, in order, each at most once per
// line (the results window's retrospective table).
QStringList logFilePaths(const QByteArray &log, const std::function<bool(const QString &)> &exists = {});

// Writes the log whole or not at all: the lines are kept until close,
// which puts the new log in the old one's place only once it is complete.
// Until then the log's folder holds an empty file beside it, which no
// backup takes.  A failed write keeps the old log and is told by close.
class BackupLogWriter {
 public:
  // False with the reason when the log's place cannot take a new file.
  bool open(const QString &path, QString *error);
  bool isOpen() const;
  void line(const QString &text = QString());
  // True when the whole log is in place; else the old log stays and
  // error() tells why.
  bool close();
  QString error() const { return error_; }
  ~BackupLogWriter();

 private:
  // The empty temporary that held the log's place goes; its path stays.
  QString dropTemporary();
  QSaveFile *file_ = nullptr;
  QByteArray pending_;
  bool failed_ = false;
  QString error_;
};

}  // namespace vh::shelver
